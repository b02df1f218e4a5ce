// Record operations that a user meets on a ten-year profile. The month and year
// lists are timed at ten years against the same call at one year (target: the
// same cost, ratio near 1.0). Saving one check-in (a committed write through
// createMood and setMoodScales) is timed against one INSERT committed through
// the SQLite C API on the same file (reported only). The table export and the
// data export of the whole decade report their peak memory against their result.
#include "BenchVerdict.h"
#include "PairedTiming.h"
#include "PeakMemory.h"
#include "ProfileGenerator.h"
#include "RatioReporter.h"
#include "TestDataDirectory.h"
#include "database/DatabaseLibrary.h"
#include "foundation/ApplicationInfo.h"
#include "security/DataExportLibrary.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <functional>

namespace {
// Fixed, so the generated rows and the year and month that main asks for match on whatever day the
// benchmark runs.
const QDate LAST_DAY(2026, 6, 30);

class Profile
{
public:
    // Keeps the path because saveCheckIn opens a second connection to the same file.
    Profile(const QString &name, int years) : m_database(ApplicationInfo::VERSION, name)
    {
        m_path = DatabaseLibrary::createWriteablePath(name + QStringLiteral(".sqlite"));
        // The generator runs only after a load without errors, and it ends the data at LAST_DAY.
        if (m_database.loadUpdateOrCreateDatabase(m_path).hasErrors()
            || !ProfileGenerator().generate(m_database.database(), years, LAST_DAY))
            qFatal("could not generate the profile %s", qPrintable(name));
    }
    DatabaseLibrary &library() { return m_database; }
    QString path() const { return m_path; }

private:
    DatabaseLibrary m_database;
    QString m_path;
};

// The directory comes first so that it is in place before the profiles create their files, and is
// destroyed after them.
struct Profiles
{
    TestDataDirectory directory;
    Profile tenYears{QStringLiteral("ten-years"), 10};
    Profile oneYear{QStringLiteral("one-year"), 1};
};

// Built on the first call, which the benchmarks make before their timing or memory measurement
// starts.
Profiles &profiles()
{
    static Profiles instance;
    return instance;
}

using ListCall = std::function<QString(DatabaseLibrary &)>;

// The one-year call takes the floor's place, so the ratio tells how much the nine additional years
// cost for a list of the same period.
void tenAgainstOne(benchmark::State &state, const ListCall &call)
{
    Profiles &p = profiles();
    // Same shape of data, not the same rows: each profile has its own random course.
    if (call(p.tenYears.library()).size() < 100 || call(p.oneYear.library()).size() < 100)
        qFatal("a list of the last year is empty");
    // The check above has already made both calls once, so neither side starts cold.
    PairedTiming::run(
        state, [&] { benchmark::DoNotOptimize(call(p.tenYears.library())); },
        [&] { benchmark::DoNotOptimize(call(p.oneYear.library())); });
}

void saveCheckIn(benchmark::State &state)
{
    Profile &profile = profiles().tenYears;
    sqlite3 *db = nullptr;
    // Opened without SQLITE_OPEN_CREATE, so a wrong path fails here instead of making a new, empty
    // file.
    if (sqlite3_open_v2(QFile::encodeName(profile.path()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
        != SQLITE_OK)
        qFatal("could not open the floor connection");
    sqlite3_stmt *insert = nullptr;
    // Prepared once outside the timing, so the floor pays for binding, stepping and resetting but
    // not for parsing the SQL.
    sqlite3_prepare_v2(db, "INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES (?, 1, 60, 30, '')", -1,
                       &insert, nullptr);
    // Both sides save the same check-in: this stamp, emotion 1, energy 60, stress 30 and no notes.
    // Ours also stores one scale value.
    const QDateTime stamp(LAST_DAY, QTime(21, 0));
    const QByteArray stampText = stamp.toString(Qt::ISODate).toUtf8();
    PairedTiming::run(
        state,
        [&] {
            const int id = profile.library().createMood(stamp, 1, 60, 30, QString());
            // setMoodScales needs the id of the new mood, so an id of zero or less stops the
            // benchmark before that call.
            if (id <= 0 || !profile.library().setMoodScales(id, {QVariantMap{{"id", 1}, {"value", 5}}}))
                qFatal("could not save the check-in");
        },
        [&] {
            // SQLITE_STATIC makes SQLite use the bytes without copying them, so stampText has to
            // live until the statement is finalized.
            sqlite3_bind_text(insert, 1, stampText.constData(), int(stampText.size()), SQLITE_STATIC);
            // An INSERT returns no rows, so SQLITE_DONE means success. No transaction is open on
            // this connection, so each step commits by itself.
            if (sqlite3_step(insert) != SQLITE_DONE)
                qFatal("floor insert failed: %s", sqlite3_errmsg(db));
            // Without the reset, the next sqlite3_bind_text would be refused with SQLITE_MISUSE.
            sqlite3_reset(insert);
        });
    // The statement goes first, because sqlite3_close refuses a connection that still has one.
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

void tableExportPeak(benchmark::State &state, const QString &table)
{
    DatabaseLibrary &library = profiles().tenYears.library();
    // Two bytes for each UTF-16 unit: a text of 1,000 units counts as 2,000 bytes. This first
    // export is released before the measured one starts.
    const qint64 bytes = library.exportData(table, QStringLiteral("csv")).size() * 2;
    PeakMemory::measure(
        state, [&] { benchmark::DoNotOptimize(library.exportData(table, QStringLiteral("csv"))); }, bytes);
}

void trustedExportPeak(benchmark::State &state)
{
    DataExportLibrary exporter(&profiles().tenYears.library());
    // These ten years end on LAST_DAY, but as literals; whoever moves LAST_DAY must move them too.
    const QString options = QStringLiteral(R"({"from": "2016-07-01", "to": "2026-06-30", "moods": true,
        "triggers": true, "activities": true, "routines": true, "notes": true, "language": "en"})");
    // The first export supplies the file whose size is the reference. An empty path means that it
    // failed.
    const QString path = exporter.createExport(options, QStringLiteral("bench password"));
    if (path.isEmpty())
        qFatal("the data export failed");
    PeakMemory::measure(
        state, [&] { benchmark::DoNotOptimize(exporter.createExport(options, QStringLiteral("bench password"))); },
        QFileInfo(path).size());
}
}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int year = LAST_DAY.year();
    const int month = LAST_DAY.month();
    // Manual time goes with the benchmarks that time two sides in turns. The peak-memory ones
    // below are registered without it.
    const auto paired = [](benchmark::internal::Benchmark *benchmark, int pairs) {
        benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(pairs);
    };
    // The lambdas copy year and month, since they run after registration.
    paired(benchmark::RegisterBenchmark("moods/month", tenAgainstOne,
                                        [=](DatabaseLibrary &l) { return l.getMoods(year, month); }),
           15);
    paired(
        benchmark::RegisterBenchmark("moods/year", tenAgainstOne, [=](DatabaseLibrary &l) { return l.getMoods(year); }),
        9);
    paired(benchmark::RegisterBenchmark("moods/months", tenAgainstOne,
                                        [=](DatabaseLibrary &l) { return l.getMoodsMonths(year); }),
           9);
    paired(benchmark::RegisterBenchmark("triggers/month", tenAgainstOne,
                                        [=](DatabaseLibrary &l) { return l.getTriggers(year, month); }),
           15);
    paired(benchmark::RegisterBenchmark("triggers/year", tenAgainstOne,
                                        [=](DatabaseLibrary &l) { return l.getTriggers(year); }),
           9);
    paired(benchmark::RegisterBenchmark("triggers/months", tenAgainstOne,
                                        [=](DatabaseLibrary &l) { return l.getTriggersMonths(year); }),
           9);
    // Benchmarks run in the order of registration. This one adds rows in June 2026 to the ten-year
    // profile, so it must come after the lists, which would otherwise be longer there than at one
    // year.
    paired(benchmark::RegisterBenchmark("checkin/save", saveCheckIn), 30);
    for (const char *table : {"moods", "triggers", "scales", "activities"}) {
        benchmark::RegisterBenchmark((std::string("exportData/") + table + "/peak").c_str(), tableExportPeak,
                                     QString::fromLatin1(table))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::RegisterBenchmark("createExport/peak", trustedExportPeak)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // These names must match the registered ones exactly, as they tie each line to its benchmark.
    for (const char *name :
         {"moods/month", "moods/year", "moods/months", "triggers/month", "triggers/year", "triggers/months"})
        reporter.addPairedRatio(QByteArray(name) + " at ten years / at one year (target <= 1.30)", name);
    reporter.addPairedRatio("createMood + setMoodScales / one C API INSERT committed (reported only)", "checkin/save");
    for (const char *table : {"moods", "triggers", "scales", "activities"}) {
        const QByteArray name = QByteArray("exportData/") + table + "/peak";
        reporter.addPairedRatio(
            QByteArray("exportData ") + table + " of ten years, peak memory / its text (reported only)", name);
    }
    reporter.addPairedRatio("createExport of ten years, peak memory / the file (reported only)", "createExport/peak");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return BenchVerdict::exitCode();
}
