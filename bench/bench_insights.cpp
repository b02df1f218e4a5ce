// The insight operations on a ten-year profile, each beside its floor: the
// same SQL statements, captured while the operation ran, executed through
// the SQLite C API on the same file. x_floor is operation time / floor time.
#include "ApplicationInfo.h"
#include "DatabaseLibrary.h"
#include "InsightsLibrary.h"
#include "ProfileGenerator.h"
#include "StatementRecorder.h"
#include "TestDataDirectory.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <memory>

namespace
{
using Clock = std::chrono::steady_clock;
using Operation = std::function<void()>;

double secondsBetween(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

// Steps every statement to its end and reads every column, as a caller must.
void runFloor(sqlite3 *database, const QByteArrayList &statements)
{
    for (const QByteArray &sql : statements) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(database, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
            qFatal("floor statement failed: %s", sqlite3_errmsg(database));
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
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
        sqlite3_finalize(statement);
    }
}

// One generated profile with the library objects on it and a bare read-only connection.
class Profile
{
public:
    Profile(const QString &name, int years)
        : m_database(ApplicationInfo::VERSION, name)
        , m_insights(&m_database)
    {
        const QString path = DatabaseLibrary::createWriteablePath(name + QStringLiteral(".sqlite"));
        if (m_database.loadUpdateOrCreateDatabase(path).hasErrors() || !ProfileGenerator().generate(database(), years))
            qFatal("could not generate the profile %s", qPrintable(name));
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_floor, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            qFatal("could not open the floor connection");
    }
    ~Profile() { sqlite3_close(m_floor); }

    InsightsLibrary &insights() { return m_insights; }
    QSqlDatabase database() const { return m_database.database(); }
    sqlite3 *floor() const { return m_floor; }

    QByteArrayList capture(const Operation &operation) const
    {
        StatementRecorder recorder(database());
        operation();
        return recorder.statements();
    }

private:
    DatabaseLibrary m_database;
    InsightsLibrary m_insights;
    sqlite3 *m_floor = nullptr;
};

struct Profiles {
    TestDataDirectory directory;
    Profile tenYears { QStringLiteral("ten-years"), 10 };
    Profile oneYear { QStringLiteral("one-year"), 1 };
};

Profiles &profiles()
{
    static Profiles instance;
    return instance;
}

// Times the operation and its floor in turns; a second operation, when given, is timed
// beside them and reported against the first.
void measure(benchmark::State &state, Profile &profile, const Operation &operation, const Operation &other = {})
{
    const QByteArrayList statements = profile.capture(operation);
    double operationSeconds = 0;
    double otherSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        operation();
        const Clock::time_point operationDone = Clock::now();
        if (other)
            other();
        const Clock::time_point otherDone = Clock::now();
        runFloor(profile.floor(), statements);
        const Clock::time_point end = Clock::now();
        state.SetIterationTime(secondsBetween(start, operationDone));
        operationSeconds += secondsBetween(start, operationDone);
        otherSeconds += secondsBetween(operationDone, otherDone);
        floorSeconds += secondsBetween(otherDone, end);
    }
    state.counters["floor_ms"] = floorSeconds * 1000 / double(state.iterations());
    state.counters["x_floor"] = operationSeconds / floorSeconds;
    state.counters["statements"] = double(statements.size());
    if (other) {
        state.counters["other_ms"] = otherSeconds * 1000 / double(state.iterations());
        state.counters["x_other"] = operationSeconds / otherSeconds;
    }
}

// The start page's refresh; the trigger statistic is the record query the page reads beside the insights.
void refreshDashboard(Profile &profile)
{
    benchmark::DoNotOptimize(profile.insights().getStatistics(30));
    benchmark::DoNotOptimize(profile.insights().getCorrelations(90));
    benchmark::DoNotOptimize(profile.insights().getEarlyWarning());
    QSqlQuery query(profile.database());
    query.prepare(QStringLiteral(
        "SELECT 0 AS id, date('now') AS stamp, triggers_data.default_triggers_name AS name, "
        "ROUND(AVG(triggers_data.position), 0) AS position FROM triggers INNER JOIN triggers_data ON "
        "triggers_data.triggers_id = triggers.id WHERE date(stamp) <= date('now') AND date(stamp) > date('now', ?)"
        "GROUP BY triggers_data.default_triggers_name ORDER BY triggers.id, stamp DESC, name"));
    query.addBindValue(QStringLiteral("-14 day"));
    query.exec();
    while (query.next())
        benchmark::DoNotOptimize(query.value(3));
}

// x_other is the refresh on ten years against the refresh on one year.
void dashboardTenAgainstOne(benchmark::State &state)
{
    Profile &ten = profiles().tenYears;
    Profile &one = profiles().oneYear;
    measure(
        state, ten, [&ten] { refreshDashboard(ten); }, [&one] { refreshDashboard(one); });
}

void registerPeriods(const char *name, const std::function<QString(InsightsLibrary &, int)> &call)
{
    for (int days : { 30, 90, 365, 0 }) {
        const std::string label = std::string(name) + "/" + (days > 0 ? std::to_string(days) + "days" : "history");
        benchmark::RegisterBenchmark(label.c_str(),
            [call, days](benchmark::State &state) {
                Profile &profile = profiles().tenYears;
                measure(state, profile, [&] { benchmark::DoNotOptimize(call(profile.insights(), days)); });
            })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

void registerSingle(const char *name, const std::function<QString(InsightsLibrary &)> &call)
{
    benchmark::RegisterBenchmark(name,
        [call](benchmark::State &state) {
            Profile &profile = profiles().tenYears;
            measure(state, profile, [&] { benchmark::DoNotOptimize(call(profile.insights())); });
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
    const QString weekStart = today.addDays(1 - today.dayOfWeek() - 14).toString(Qt::ISODate);
    const QDate month = today.addMonths(-1);
    const QString monthStart = QDate(month.year(), month.month(), 1).toString(Qt::ISODate);
    const QString monthEnd = QDate(month.year(), month.month(), month.daysInMonth()).toString(Qt::ISODate);

    registerPeriods("Statistics", [](InsightsLibrary &insights, int days) { return insights.getStatistics(days); });
    registerPeriods("Correlations", [](InsightsLibrary &insights, int days) { return insights.getCorrelations(days); });
    registerSingle("EarlyWarning", [](InsightsLibrary &insights) { return insights.getEarlyWarning(); });
    registerSingle("WeekReview", [weekStart](InsightsLibrary &insights) { return insights.getWeekReview(weekStart); });
    registerSingle("DaysOfOneMonth",
        [monthStart, monthEnd](InsightsLibrary &insights) { return insights.getDays(monthStart, monthEnd); });
    benchmark::RegisterBenchmark("Dashboard/TenYearsAgainstOne", dashboardTenAgainstOne)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
