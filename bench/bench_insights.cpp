// The insight operations on a ten-year profile, each beside its floor. Statistics
// and correlations: the same figures from a hand-written aggregation loop over the
// kept day rows through the SQLite C API (AggregationFloor, checked equal to ours
// and to the same loop over every record). The other operations: SQL written for
// the floor from the schema, run through the C API on the same file, which finds
// the figures without the sentences. x_floor is operation time / floor time.
// The insights keep a period's results while the records stay as they are; so
// that every timed call makes them, an untimed write before it moves the records'
// generation without changing a figure.
// Targets: statistics and correlations of the whole history within 1.5x.
#include "AggregationFloor.h"
#include "BenchVerdict.h"
#include "PairedTiming.h"
#include "ProfileGenerator.h"
#include "RatioReporter.h"
#include "TestDataDirectory.h"
#include "database/DatabaseLibrary.h"
#include "foundation/ApplicationInfo.h"
#include "insights/InsightsLibrary.h"

#include <QCoreApplication>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

namespace {
using Clock = std::chrono::steady_clock;
using Operation = std::function<void()>;

// A floating-point duration keeps the fraction of a second, so 2.5 ms becomes 0.0025 instead of
// being cut to a whole tick count.
double secondsBetween(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

// Steps every statement to its end and reads every column, as a caller must.
void runFloor(sqlite3 *database, const QByteArrayList &statements)
{
    for (const QByteArray &sql : statements) {
        sqlite3_stmt *statement = nullptr;
        // Each statement is prepared anew on every call, so the floor's time includes compiling
        // the SQL as well as stepping it.
        if (sqlite3_prepare_v2(database, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
            qFatal("floor statement failed: %s", sqlite3_errmsg(database));
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                // Each value is read in the type SQLite reports for it, so no conversion is added
                // to the floor's time. NULL, as AVG gives over no rows, and blobs fall to the
                // default branch and are not read.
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
                default:
                    break;
                }
            }
        }
        // Must happen for each prepared statement: sqlite3_close in the Profile destructor refuses
        // to close a connection that still has unfinalized statements.
        sqlite3_finalize(statement);
    }
}

// One generated profile with the library objects on it and a bare read-only connection.
class Profile
{
public:
    // The insights keep a pointer to m_database, so m_database has to stay declared before
    // m_insights: it is then built first and destroyed last.
    Profile(const QString &name, int years) : m_database(ApplicationInfo::VERSION, name), m_insights(&m_database)
    {
        const QString path = DatabaseLibrary::createWriteablePath(name + QStringLiteral(".sqlite"));
        // The order of the two operands matters: the generator runs only once the database has
        // loaded without errors, because || stops at the first failure. Either failure ends the
        // process, so no benchmark runs on a half-filled profile.
        if (m_database.loadUpdateOrCreateDatabase(path).hasErrors() || !ProfileGenerator().generate(database(), years))
            qFatal("could not generate the profile %s", qPrintable(name));
        // Opened last on purpose. SQLITE_OPEN_READONLY does not create a file, so the database has
        // to exist by now, and the floor can then only read what the library and the generator
        // wrote.
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_floor, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            qFatal("could not open the floor connection");
    }
    ~Profile() { sqlite3_close(m_floor); }

    InsightsLibrary &insights() { return m_insights; }
    DatabaseLibrary &library() { return m_database; }
    QSqlDatabase database() const { return m_database.database(); }
    sqlite3 *floor() const { return m_floor; }
    // Leaves every figure as it was, but no result kept before holds any more.
    void touchRecords() const
    {
        // Assigning a column to itself still counts as a write in SQLite, while the row keeps its
        // value. Only the row with the highest id is rewritten, which keeps the untimed step short
        // on ten years of records.
        if (!QSqlQuery(database())
                 .exec(QStringLiteral("UPDATE moods SET emotion = emotion WHERE id = (SELECT MAX(id) FROM moods)")))
            qFatal("could not touch the records");
    }

private:
    DatabaseLibrary m_database;
    InsightsLibrary m_insights;
    sqlite3 *m_floor = nullptr;
};

// The directory is declared first so that it is built before the profiles create their files and
// destroyed only after both have closed their connections.
struct Profiles
{
    TestDataDirectory directory;
    Profile tenYears{QStringLiteral("ten-years"), 10};
    Profile oneYear{QStringLiteral("one-year"), 1};
};

// The profiles are generated on the first call, which comes from inside a running benchmark, and
// are then shared by all later ones. Generation therefore happens before that benchmark's timed
// loop, and a run whose filter matches no benchmark generates nothing.
Profiles &profiles()
{
    static Profiles instance;
    return instance;
}

// Times the operation and its floor in turns; a second operation, when given, is timed
// beside them and reported against the first.
// Untimed, prepare runs before the operation and before the second one.
void measure(
    benchmark::State &state, const Operation &operation, const Operation &floor, const Operation &other = {},
    const Operation &prepare = [] {})
{
    double operationSeconds = 0;
    double otherSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        prepare();
        const Clock::time_point start = Clock::now();
        operation();
        const Clock::time_point operationDone = Clock::now();
        // Repeated because the first operation may have filled results that the second would
        // otherwise find ready. It lies between two clock readings that are never subtracted from
        // each other, so its time is counted nowhere.
        prepare();
        const Clock::time_point otherStart = Clock::now();
        if (other)
            other();
        const Clock::time_point otherDone = Clock::now();
        floor();
        const Clock::time_point end = Clock::now();
        // Only the first operation is reported as the benchmark's own time, which is why the
        // benchmarks using this function are registered with UseManualTime. The floor and the
        // second operation reach the report through the counters below.
        state.SetIterationTime(secondsBetween(start, operationDone));
        operationSeconds += secondsBetween(start, operationDone);
        otherSeconds += secondsBetween(otherStart, otherDone);
        // The floor starts right where the second operation ended, so otherDone serves both
        // intervals and no untimed step may be put between them.
        floorSeconds += secondsBetween(otherDone, end);
    }
    state.counters["floor_ms"] = floorSeconds * 1000 / double(state.iterations());
    // A ratio of sums, not a mean of per-iteration ratios, so long iterations weigh more:
    // operations of 3 ms and 5 ms against floors of 2 ms and 2 ms give 8 / 4 = 2.0.
    state.counters["x_floor"] = operationSeconds / floorSeconds;
    if (other) {
        state.counters["other_ms"] = otherSeconds * 1000 / double(state.iterations());
        state.counters["x_other"] = operationSeconds / otherSeconds;
    }
}

// The start page's refresh: the insights and the trigger statistic of its default 14 days.
void refreshDashboard(Profile &profile)
{
    // The periods 30, 90 and 14 are repeated in dashboardFloor. Change them in both places, or
    // x_floor compares different amounts of work.
    benchmark::DoNotOptimize(profile.insights().getStatistics(30));
    benchmark::DoNotOptimize(profile.insights().getCorrelations(90));
    benchmark::DoNotOptimize(profile.insights().getEarlyWarning());
    benchmark::DoNotOptimize(profile.library().getTriggerStatistic(14));
}

// ISO dates have a fixed width with the year first, so comparing them as text in SQL orders them
// by time. They hold only digits and hyphens, so they can be placed between quotes in a statement
// without escaping.
QByteArray dayText(const QDate &day)
{
    return day.toString(Qt::ISODate).toLatin1();
}

// Averages of the daily averages of a day range, and the average of its trigger values.
QByteArrayList rangeAveragesFloor(const QDate &from, const QDate &to)
{
    // The inner query averages per day first, so a day counts once however many entries it has:
    // entries 2 and 4 on one day and 9 on another give (3 + 9) / 2 = 6, not 5. The end is the day
    // after "to", exclusive, so that stamps with any time on the last day are included.
    return {"SELECT COUNT(*), AVG(e), AVG(n), AVG(s) FROM (SELECT AVG(emotion) AS e, AVG(energy) AS n, AVG(stress) "
            "AS s FROM moods WHERE stamp >= '"
                + dayText(from) + "' AND stamp < '" + dayText(to.addDays(1)) + "' GROUP BY substr(stamp, 1, 10))",
            "SELECT AVG(position) FROM triggers JOIN triggers_data ON triggers_data.triggers_id = triggers.id WHERE "
            "date(triggers.stamp) BETWEEN '"
                + dayText(from) + "' AND '" + dayText(to) + "'"};
}

QByteArrayList earlyWarningFloor()
{
    // Two adjoining ranges that share no day: the last 3 days including today, and the 29 days
    // from 31 to 3 days ago. Each range yields two statements, four in all.
    const QDate today = QDate::currentDate();
    return rangeAveragesFloor(today.addDays(-2), today) + rangeAveragesFloor(today.addDays(-31), today.addDays(-3));
}

QByteArrayList weekReviewFloor(const QDate &start)
{
    // The week is start to start + 6, both included. For a start on the 8th it ends on the 14th,
    // the first statement covers the 1st up to but not including the 15th, and the FILTER clauses
    // split trigger values into this week and what came before it. The statement per trigger name
    // reaches back 28 days instead of 7. TOTAL gives 0 rather than NULL when the week has no
    // activities, and the CASE leaves out costs of activities not done.
    const QByteArray from = dayText(start), to = dayText(start.addDays(6));
    return {"SELECT substr(stamp, 1, 10), AVG(emotion), AVG(energy), AVG(stress) FROM moods WHERE stamp >= '"
                + dayText(start.addDays(-7)) + "' AND stamp < '" + dayText(start.addDays(7)) + "' GROUP BY 1",
            "SELECT AVG(position) FILTER (WHERE d >= '" + from + "'), AVG(position) FILTER (WHERE d < '" + from
                + "') FROM (SELECT date(triggers.stamp) AS d, position FROM triggers JOIN triggers_data ON "
                  "triggers_data.triggers_id = triggers.id WHERE date(triggers.stamp) BETWEEN '"
                + dayText(start.addDays(-7)) + "' AND '" + to + "')",
            "SELECT default_triggers_name, AVG(position) FILTER (WHERE date(triggers.stamp) >= '" + from
                + "'), AVG(position) FILTER (WHERE date(triggers.stamp) < '" + from
                + "') FROM triggers JOIN triggers_data ON triggers_data.triggers_id = triggers.id WHERE "
                  "date(triggers.stamp) BETWEEN '"
                + dayText(start.addDays(-28)) + "' AND '" + to + "' GROUP BY 1",
            "SELECT COUNT(*), TOTAL(done), TOTAL(CASE WHEN done = 1 AND cost > 0 THEN cost END) FROM activities "
            "WHERE day BETWEEN '"
                + from + "' AND '" + to + "'",
            "SELECT COUNT(*) FROM routine_done WHERE day BETWEEN '" + from + "' AND '" + to + "'"};
}

QByteArrayList monthDaysFloor(const QDate &first, const QDate &last)
{
    // Both days are included. The moods statement reaches that with an exclusive bound on the day
    // after "last", the triggers statement by cutting the stamp to its date before BETWEEN.
    return {"SELECT substr(stamp, 1, 10), AVG(emotion), AVG(energy), AVG(stress), COUNT(*) FROM moods WHERE stamp >= '"
                + dayText(first) + "' AND stamp < '" + dayText(last.addDays(1)) + "' GROUP BY 1",
            "SELECT date(triggers.stamp), AVG(position) FROM triggers JOIN triggers_data ON triggers_data.triggers_id "
            "= triggers.id WHERE date(triggers.stamp) BETWEEN '"
                + dayText(first) + "' AND '" + dayText(last) + "' GROUP BY 1"};
}

QByteArrayList triggerStatisticFloor(int days)
{
    // The lower bound is exclusive, so the period has exactly "days" days including today: with 14
    // days on the 20th, it runs from the 7th to the 20th.
    const QDate today = QDate::currentDate();
    return {"SELECT default_triggers_name, ROUND(AVG(position)) FROM triggers JOIN triggers_data ON "
            "triggers_data.triggers_id = triggers.id WHERE date(triggers.stamp) > '"
            + dayText(today.addDays(-days)) + "' AND date(triggers.stamp) <= '" + dayText(today) + "' GROUP BY 1"};
}

// The start page's figures the plain way: the aggregation loop over the day rows
// for 30 and 90 days, and the SQL of the early warning and the trigger statistic.
void dashboardFloor(Profile &profile)
{
    // Built anew on each call, so its construction is part of the floor's time. The statistics are
    // read before the second computeFromDayRows, since the floor's figures belong to the period
    // computed last.
    AggregationFloor floor(profile.floor());
    floor.computeFromDayRows(30);
    benchmark::DoNotOptimize(floor.statistics(30));
    floor.computeFromDayRows(90);
    benchmark::DoNotOptimize(floor.correlations());
    runFloor(profile.floor(), earlyWarningFloor() + triggerStatisticFloor(14));
}

// x_other is the refresh on ten years against the refresh on one year.
void dashboardTenAgainstOne(benchmark::State &state)
{
    Profile &ten = profiles().tenYears;
    Profile &one = profiles().oneYear;
    // The last argument writes to both profiles, and measure calls it before each of the two
    // refreshes, so neither the ten-year nor the one-year refresh can answer from results kept by
    // the previous iteration.
    measure(
        state, [&ten] { refreshDashboard(ten); }, [&ten] { dashboardFloor(ten); }, [&one] { refreshDashboard(one); },
        [&ten, &one] {
            ten.touchRecords();
            one.touchRecords();
        });
}

// Our result without its sentences and display names, items in a fixed order.
QJsonObject figuresOf(const QString &result)
{
    QJsonObject object = QJsonDocument::fromJson(result.toUtf8()).object();
    for (const QString &list : {QStringLiteral("triggers"), QStringLiteral("scales"), QStringLiteral("items")}) {
        // A missing list stays missing instead of becoming an empty array, so a result that lacks
        // a list still differs from one that has it empty.
        if (!object.contains(list))
            continue;
        QList<QJsonObject> rows;
        for (const QJsonValue &row : object.value(list).toArray()) {
            QJsonObject plain = row.toObject();
            plain.remove(QStringLiteral("displayName"));
            plain.remove(QStringLiteral("text"));
            rows.append(plain);
        }
        // Items that compare equal have no defined order among themselves.
        if (list == QStringLiteral("items"))
            std::sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
                // Kind and name joined form the sort key. Only "items" is sorted; triggers and
                // scales keep their order, so a difference in their order counts as a difference
                // in the figures.
                return a.value("kind").toString() + a.value("name").toString()
                       < b.value("kind").toString() + b.value("name").toString();
            });
        QJsonArray array;
        for (const QJsonObject &row : rows)
            array.append(row);
        object.insert(list, array);
    }
    return object;
}

void registerAggregated(const char *name, bool correlations)
{
    // Zero days stands for the whole history and gets the label "history". The labels, such as
    // "Statistics/30days", have to match the names main builds for the reporter.
    for (int days : {30, 90, 365, 0}) {
        const std::string label = std::string(name) + "/" + (days > 0 ? std::to_string(days) + "days" : "history");
        benchmark::RegisterBenchmark(
            label.c_str(),
            [correlations, days](benchmark::State &state) {
                // This body runs after registerAggregated has returned, hence the captures by
                // value of correlations and days.
                Profile &profile = profiles().tenYears;
                InsightsLibrary &insights = profile.insights();
                const auto ours = [&insights, correlations, days] {
                    return correlations ? insights.getCorrelations(days) : insights.getStatistics(days);
                };
                AggregationFloor floor(profile.floor());
                const auto floorFigures = [&floor, correlations, days] {
                    const QJsonObject found = correlations ? floor.correlations() : floor.statistics(days);
                    // The floor's figures are written to JSON text and parsed again, as ours are,
                    // so both sides have been through the same number formatting before they are
                    // compared exactly.
                    return figuresOf(QString::fromUtf8(QJsonDocument(found).toJson()));
                };
                // The reference figures come from every record. The floor then computes the same
                // period from the day rows, and both that result and ours must equal the reference
                // before anything is timed. A mismatch ends the process, so no ratio is printed
                // against a floor that computes something else.
                floor.compute(days);
                const QJsonObject fromRecords = floorFigures();
                floor.computeFromDayRows(days);
                if (figuresOf(ours()) != fromRecords || floorFigures() != fromRecords)
                    qFatal("the aggregation floor does not find the figures of %s",
                           correlations ? "correlations" : "statistics");
                // The touch passed last matters from the first timed call on, because the check
                // above has already asked the insights for this very period. The floor needs no
                // such step: it computes its figures again on each call.
                PairedTiming::run(
                    state, [&ours] { benchmark::DoNotOptimize(ours()); },
                    [&floor, days] { floor.computeFromDayRows(days); }, [&profile] { profile.touchRecords(); });
            })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(15);
    }
}

void registerSingle(const char *name, const std::function<QString(InsightsLibrary &)> &call,
                    const QByteArrayList &floorStatements)
{
    // The call and the statements are copied into the lambda because it runs long after this
    // function has returned. The dates inside the statements are therefore those of registration,
    // the same ones main gives to the matching insight call.
    benchmark::RegisterBenchmark(name,
                                 [call, floorStatements](benchmark::State &state) {
                                     Profile &profile = profiles().tenYears;
                                     measure(
                                         state, [&] { benchmark::DoNotOptimize(call(profile.insights())); },
                                         [&] { runFloor(profile.floor(), floorStatements); });
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}
}

int main(int argc, char **argv)
{
    // Created before any profile, since Qt's database drivers are loaded as plugins and expect an
    // application object.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QDate today = QDate::currentDate();
    // Monday of the week two weeks before the current one. On Wednesday the 17th, dayOfWeek is 3,
    // so 1 - 3 - 14 = -16 gives Monday the 1st. The week under review is thus complete, whatever
    // day the benchmark runs.
    const QDate weekDay = today.addDays(1 - today.dayOfWeek() - 14);
    const QString weekStart = weekDay.toString(Qt::ISODate);
    // addMonths moves to the last valid day when the target month is shorter, so 31 March lands on
    // the end of February and not in March again. Only the year and month are used from it.
    const QDate month = today.addMonths(-1);
    const QDate firstDay(month.year(), month.month(), 1);
    const QDate lastDay(month.year(), month.month(), month.daysInMonth());
    const QString monthStart = firstDay.toString(Qt::ISODate);
    const QString monthEnd = lastDay.toString(Qt::ISODate);

    registerAggregated("Statistics", false);
    registerAggregated("Correlations", true);
    registerSingle(
        "EarlyWarning", [](InsightsLibrary &insights) { return insights.getEarlyWarning(); }, earlyWarningFloor());
    registerSingle(
        "WeekReview", [weekStart](InsightsLibrary &insights) { return insights.getWeekReview(weekStart); },
        weekReviewFloor(weekDay));
    registerSingle(
        "DaysOfOneMonth",
        [monthStart, monthEnd](InsightsLibrary &insights) { return insights.getDays(monthStart, monthEnd); },
        monthDaysFloor(firstDay, lastDay));
    benchmark::RegisterBenchmark("Dashboard/TenYearsAgainstOne", dashboardTenAgainstOne)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

    RatioReporter reporter;
    for (const char *name : {"Statistics", "Correlations"}) {
        for (const char *period : {"30days", "90days", "365days", "history"}) {
            // Has to equal the label made in registerAggregated, since the reporter is given this
            // name to tie the ratio to its benchmark.
            const QByteArray benchmarkName = QByteArray(name) + '/' + period;
            // qstrcmp compares the characters; == on the two pointers would compare addresses.
            // Only the whole history carries a target, the shorter periods are reported for
            // information.
            const bool target = qstrcmp(period, "history") == 0;
            reporter.addPairedRatio(benchmarkName + " / C API aggregation loop over the day rows"
                                        + (target ? " (target <= 1.50)" : " (reported only)"),
                                    benchmarkName);
        }
    }
    for (const char *name : {"EarlyWarning", "WeekReview", "DaysOfOneMonth"})
        reporter.addPairedRatio(QByteArray(name) + " / SQL written for the floor through the C API (target <= 1.50)",
                                name);
    reporter.addPairedRatio("Dashboard / day-row loop and floor SQL of its four calls (target <= 1.50)",
                            "Dashboard/TenYearsAgainstOne");
    // The registered bodies run here, and the reporter receives their results, so the ratios can
    // be printed only afterwards.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    // The verdict of the run becomes the process's exit code, so a calling script can act on it
    // without reading the printed ratios.
    return BenchVerdict::exitCode();
}
