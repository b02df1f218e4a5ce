// The insight operations on a ten-year profile, each beside its floor. Statistics
// and correlations: the same figures from a hand-written aggregation loop over
// the SQLite C API (AggregationFloor, checked equal to ours). The other operations:
// the same SQL statements, captured while the operation ran, executed through
// the C API on the same file. x_floor is operation time / floor time.
// Targets: statistics and correlations of the whole history within 1.5x.
#include "AggregationFloor.h"
#include "BenchVerdict.h"
#include "PairedTiming.h"
#include "ProfileGenerator.h"
#include "RatioReporter.h"
#include "StatementRecorder.h"
#include "TestDataDirectory.h"
#include "database/DatabaseLibrary.h"
#include "foundation/ApplicationInfo.h"
#include "insights/InsightsLibrary.h"

#include <QCoreApplication>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

namespace {
using Clock = std::chrono::steady_clock;
using Operation = std::function<void()>;

double secondsBetween(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

// Steps every statement to its end and reads every column, as a caller must.
void runFloor(sqlite3 *database, const QByteArrayList &statements)
{
    // The text's length is passed along, and the null tail pointer means that just the first
    // statement in each captured text is compiled.
    for (const QByteArray &sql : statements) {
        sqlite3_stmt *statement = nullptr;
        // qFatal ends the process, so a statement that no longer prepares cannot quietly make the
        // floor cheaper.
        if (sqlite3_prepare_v2(database, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
            qFatal("floor statement failed: %s", sqlite3_errmsg(database));
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                // Reading by the stored type avoids a conversion inside SQLite, such as turning an
                // integer into text, which would add work to the floor.
                switch (sqlite3_column_type(statement, column)) {
                case SQLITE_INTEGER:
                    benchmark::DoNotOptimize(sqlite3_column_int64(statement, column));
                    break;
                case SQLITE_FLOAT:
                    benchmark::DoNotOptimize(sqlite3_column_double(statement, column));
                    break;
                case SQLITE_TEXT:
                    benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
                    break;
                // NULL and BLOB values end up here and are not read.
                default:
                    break;
                }
            }
        }
        // Releases the statement before the next one is prepared. One left unfinalized would also
        // make sqlite3_close in ~Profile refuse with SQLITE_BUSY.
        sqlite3_finalize(statement);
    }
}

// One generated profile with the library objects on it and a bare read-only connection.
class Profile
{
public:
    // The order matters: the library creates and fills the file first, because the floor
    // connection is opened read-only and SQLite does not create a missing file in that mode.
    Profile(const QString &name, int years) : m_database(ApplicationInfo::VERSION, name), m_insights(&m_database)
    {
        const QString path = DatabaseLibrary::createWriteablePath(name + QStringLiteral(".sqlite"));
        // The short circuit keeps the generator from running on a database that failed to load.
        if (m_database.loadUpdateOrCreateDatabase(path).hasErrors() || !ProfileGenerator().generate(database(), years))
            qFatal("could not generate the profile %s", qPrintable(name));
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_floor, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            qFatal("could not open the floor connection");
    }
    // Runs before the members are destroyed, so the bare connection is closed while m_database
    // still exists.
    ~Profile() { sqlite3_close(m_floor); }

    InsightsLibrary &insights() { return m_insights; }
    DatabaseLibrary &library() { return m_database; }
    QSqlDatabase database() const { return m_database.database(); }
    sqlite3 *floor() const { return m_floor; }

    // Runs the operation once for real. The recorder is a local that is gone on return, so it does
    // not take part in the runs that measure times afterwards.
    QByteArrayList capture(const Operation &operation) const
    {
        StatementRecorder recorder(database());
        operation();
        return recorder.statements();
    }

private:
    // Must stay declared before m_insights, which is constructed from its address and has to be
    // destroyed first.
    DatabaseLibrary m_database;
    InsightsLibrary m_insights;
    sqlite3 *m_floor = nullptr;
};

// Members are built from top to bottom, so the directory exists before either profile creates its
// file and outlives both.
struct Profiles
{
    TestDataDirectory directory;
    Profile tenYears{QStringLiteral("ten-years"), 10};
    Profile oneYear{QStringLiteral("one-year"), 1};
};

// The first call generates both profiles, even when the caller wants just one. Each benchmark
// calls this before its timed loop, so the generation is not counted.
Profiles &profiles()
{
    static Profiles instance;
    return instance;
}

// Times the operation and its floor in turns; a second operation, when given, is timed
// beside them and reported against the first.
void measure(benchmark::State &state, Profile &profile, const Operation &operation, const Operation &other = {})
{
    // This untimed run also warms up the operation. The captured list is replayed unchanged in
    // every iteration.
    const QByteArrayList statements = profile.capture(operation);
    double operationSeconds = 0;
    double otherSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        operation();
        const Clock::time_point operationDone = Clock::now();
        // An empty std::function tests false. The two time points then lie next to each other, and
        // the near-zero otherSeconds is not reported.
        if (other)
            other();
        const Clock::time_point otherDone = Clock::now();
        runFloor(profile.floor(), statements);
        const Clock::time_point end = Clock::now();
        // The benchmarks that end up here are registered with UseManualTime, so this is the time
        // the library shows. The other operation and the floor are left out of it.
        state.SetIterationTime(secondsBetween(start, operationDone));
        operationSeconds += secondsBetween(start, operationDone);
        otherSeconds += secondsBetween(operationDone, otherDone);
        floorSeconds += secondsBetween(otherDone, end);
    }
    state.counters["floor_ms"] = floorSeconds * 1000 / double(state.iterations());
    // A ratio of sums, so slow iterations weigh more than in a mean of ratios: 10 and 90 ms
    // against floors of 10 and 30 ms give 100 / 40 = 2.5, not (1 + 3) / 2 = 2.
    state.counters["x_floor"] = operationSeconds / floorSeconds;
    state.counters["statements"] = double(statements.size());
    if (other) {
        state.counters["other_ms"] = otherSeconds * 1000 / double(state.iterations());
        state.counters["x_other"] = operationSeconds / otherSeconds;
    }
}

// The start page's refresh: the insights and the trigger statistic of its default 14 days.
void refreshDashboard(Profile &profile)
{
    // The periods of 30, 90 and 14 days all fit into the one-year profile, so x_other well above 1
    // points to work that grows with the older history.
    benchmark::DoNotOptimize(profile.insights().getStatistics(30));
    benchmark::DoNotOptimize(profile.insights().getCorrelations(90));
    benchmark::DoNotOptimize(profile.insights().getEarlyWarning());
    benchmark::DoNotOptimize(profile.library().getTriggerStatistic(14));
}

// x_other is the refresh on ten years against the refresh on one year.
void dashboardTenAgainstOne(benchmark::State &state)
{
    Profile &ten = profiles().tenYears;
    Profile &one = profiles().oneYear;
    // The SQL for the floor is captured from the ten-year refresh alone; the one-year refresh is
    // just timed.
    measure(
        state, ten, [&ten] { refreshDashboard(ten); }, [&one] { refreshDashboard(one); });
}

// Our result without its sentences and display names, items in a fixed order.
QJsonObject figuresOf(const QString &result)
{
    // Text that is not a JSON object gives an empty object here, which then differs from any
    // result with figures.
    QJsonObject object = QJsonDocument::fromJson(result.toUtf8()).object();
    for (const QString &list : {QStringLiteral("triggers"), QStringLiteral("scales"), QStringLiteral("items")}) {
        // A missing list stays missing instead of becoming an empty one, so a list present on one
        // side alone still shows up as a difference.
        if (!object.contains(list))
            continue;
        QList<QJsonObject> rows;
        for (const QJsonValue &row : object.value(list).toArray()) {
            QJsonObject plain = row.toObject();
            // Removing an absent key does nothing, so both our result and the floor's can pass
            // through here.
            plain.remove(QStringLiteral("displayName"));
            plain.remove(QStringLiteral("text"));
            rows.append(plain);
        }
        // Items that compare equal have no defined order among themselves.
        if (list == QStringLiteral("items"))
            std::sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
                return a.value("kind").toString() + a.value("name").toString()
                       < b.value("kind").toString() + b.value("name").toString();
            });
        // Triggers and scales keep the order they came in, so for them the order is part of the
        // comparison.
        QJsonArray array;
        for (const QJsonObject &row : rows)
            array.append(row);
        object.insert(list, array);
    }
    return object;
}

// Registers four benchmarks per name, such as Statistics/30days and Statistics/history. main
// builds the same names again for the reporter, so both places must change together.
void registerAggregated(const char *name, bool correlations)
{
    // Zero days asks for the whole history and gets the label "history".
    for (int days : {30, 90, 365, 0}) {
        const std::string label = std::string(name) + "/" + (days > 0 ? std::to_string(days) + "days" : "history");
        benchmark::RegisterBenchmark(
            label.c_str(),
            [correlations, days](benchmark::State &state) {
                // The lambda runs long after registration has returned, which is why it captures
                // correlations and days by value.
                Profile &profile = profiles().tenYears;
                InsightsLibrary &insights = profile.insights();
                const auto ours = [&insights, correlations, days] {
                    return correlations ? insights.getCorrelations(days) : insights.getStatistics(days);
                };
                AggregationFloor floor(profile.floor());
                // Fills the floor's figures, which correlations() and statistics() read on the
                // next line.
                floor.compute(days);
                const QJsonObject expected = correlations ? floor.correlations() : floor.statistics(days);
                // The floor's figures are written to JSON text and parsed again, so both sides go
                // through the same conversion before they are compared. A mismatch ends the
                // process before anything is timed.
                if (figuresOf(ours()) != figuresOf(QString::fromUtf8(QJsonDocument(expected).toJson())))
                    qFatal("the aggregation floor does not find the figures of %s",
                           correlations ? "correlations" : "statistics");
                // The floor's timed part is compute alone; turning its figures into JSON is not
                // included, while ours returns finished text.
                PairedTiming::run(
                    state, [&ours] { benchmark::DoNotOptimize(ours()); }, [&floor, days] { floor.compute(days); });
            })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(15);
    }
}

// Sets no iteration count, so the library picks one and may call the lambda several times, each
// time with a fresh capture.
void registerSingle(const char *name, const std::function<QString(InsightsLibrary &)> &call)
{
    benchmark::RegisterBenchmark(name,
                                 [call](benchmark::State &state) {
                                     Profile &profile = profiles().tenYears;
                                     measure(state, profile,
                                             [&] { benchmark::DoNotOptimize(call(profile.insights())); });
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}
}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QDate today = QDate::currentDate();
    // Monday of the week two weeks back, a week that is already over. On Wednesday 17 June 2026,
    // dayOfWeek is 3, so 1 - 3 - 14 = -16 days gives Monday 1 June.
    const QString weekStart = today.addDays(1 - today.dayOfWeek() - 14).toString(Qt::ISODate);
    // addMonths clamps to the month's length: 31 March becomes the last day of February, so the
    // range below is still the whole previous month.
    const QDate month = today.addMonths(-1);
    const QString monthStart = QDate(month.year(), month.month(), 1).toString(Qt::ISODate);
    const QString monthEnd = QDate(month.year(), month.month(), month.daysInMonth()).toString(Qt::ISODate);

    registerAggregated("Statistics", false);
    registerAggregated("Correlations", true);
    registerSingle("EarlyWarning", [](InsightsLibrary &insights) { return insights.getEarlyWarning(); });
    // The date strings are captured by value, as the call is stored and made later.
    registerSingle("WeekReview", [weekStart](InsightsLibrary &insights) { return insights.getWeekReview(weekStart); });
    registerSingle("DaysOfOneMonth", [monthStart, monthEnd](InsightsLibrary &insights) {
        return insights.getDays(monthStart, monthEnd);
    });
    benchmark::RegisterBenchmark("Dashboard/TenYearsAgainstOne", dashboardTenAgainstOne)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

    RatioReporter reporter;
    for (const char *name : {"Statistics", "Correlations"}) {
        for (const char *period : {"30days", "90days", "365days", "history"}) {
            const QByteArray benchmarkName = QByteArray(name) + '/' + period;
            // The target changes just the label's wording; the pair is added in the same way for
            // each period.
            const bool target = qstrcmp(period, "history") == 0;
            reporter.addPairedRatio(benchmarkName + " / C API aggregation loop"
                                        + (target ? " (target <= 1.50)" : " (reported only)"),
                                    benchmarkName);
        }
    }
    for (const char *name : {"EarlyWarning", "WeekReview", "DaysOfOneMonth", "Dashboard/TenYearsAgainstOne"})
        reporter.addPairedRatio(QByteArray(name) + " / its own SQL through the C API (reported only)", name);
    // The ratios are added before the run and printed after it, once the reporter has received the
    // results.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return BenchVerdict::exitCode();
}
