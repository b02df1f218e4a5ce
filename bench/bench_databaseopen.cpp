// Opening databases as a user meets it: the first start on a fresh data folder
// (all twelve migration scripts, each in its own transaction) and the upgrade of a
// ten-year database written by version 0.0.5. First start's floor: SQLite itself
// making the finished schema and its seed rows from one dump of them (tables,
// rows, indexes, triggers, as sqlite3's .dump orders them), in one transaction.
// The upgrade is read beside our own scripts run in one C API transaction, which
// is no independent floor (reported only).
#include "BenchVerdict.h"
#include "PairedTiming.h"
#include "RatioReporter.h"
#include "database/DatabaseLibrary.h"
#include "database/Version.h"
#include "foundation/ApplicationInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>

namespace {
constexpr int YEARS = 10;

// The scripts above the given version, in the order of their versions.
QStringList scriptsAbove(const Version &stored)
{
    QList<QPair<Version, QString>> scripts;
    const QDir folder(QStringLiteral(":/system/database"));
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files)) {
        const Version version(file.completeBaseName());
        if (version.isOk() && version > stored && !(version > Version(ApplicationInfo::VERSION)))
            scripts.append({version, file.filePath()});
    }
    std::sort(scripts.begin(), scripts.end(), [](const auto &a, const auto &b) { return b.first > a.first; });
    QStringList texts;
    for (const auto &script : qAsConst(scripts)) {
        QFile file(script.second);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(script.second));
        texts.append(QString::fromUtf8(file.readAll()));
    }
    return texts;
}

void scriptsFloor(const QString &path, const QStringList &scripts)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_exec(db, "PRAGMA foreign_keys = ON; BEGIN", nullptr, nullptr, nullptr);
    for (const QString &script : scripts) {
        for (const QString &statement : script.split(QStringLiteral("--X"))) {
            const QByteArray sql = statement.trimmed().toUtf8();
            char *error = nullptr;
            if (!sql.isEmpty() && sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK)
                qFatal("floor script failed: %s", error);
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The finished schema and its rows as one script, taken from a database the program made.
QByteArray schemaDump(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QByteArray tables, rows, indexes, triggers;
    sqlite3_stmt *objects = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' "
                       "ORDER BY rowid",
                       -1, &objects, nullptr);
    while (sqlite3_step(objects) == SQLITE_ROW) {
        const QByteArray type = reinterpret_cast<const char *>(sqlite3_column_text(objects, 0));
        const QByteArray name = reinterpret_cast<const char *>(sqlite3_column_text(objects, 1));
        const QByteArray sql = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(objects, 2))) + ";\n";
        if (type == "table") {
            tables += sql;
            sqlite3_stmt *columns = nullptr;
            sqlite3_prepare_v2(db,
                               ("SELECT group_concat('quote(' || name || ')', ' || '','' || ') FROM "
                                "pragma_table_info('"
                                + name + "')")
                                   .constData(),
                               -1, &columns, nullptr);
            QByteArray quoted;
            if (sqlite3_step(columns) == SQLITE_ROW)
                quoted = reinterpret_cast<const char *>(sqlite3_column_text(columns, 0));
            sqlite3_finalize(columns);
            sqlite3_stmt *values = nullptr;
            sqlite3_prepare_v2(db, ("SELECT " + quoted + " FROM " + name).constData(), -1, &values, nullptr);
            while (sqlite3_step(values) == SQLITE_ROW)
                rows += "INSERT INTO " + name + " VALUES ("
                        + reinterpret_cast<const char *>(sqlite3_column_text(values, 0)) + ");\n";
            sqlite3_finalize(values);
        } else if (type == "index") {
            indexes += sql;
        } else {
            triggers += sql;
        }
    }
    sqlite3_finalize(objects);
    sqlite3_close(db);
    return tables + rows + indexes + triggers;
}

void dumpFloor(const QString &path, const QByteArray &dump)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    char *error = nullptr;
    if (sqlite3_exec(db,
                     ("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; BEGIN;\n"
                      + dump + "COMMIT;")
                         .constData(),
                     nullptr, nullptr, &error)
        != SQLITE_OK)
        qFatal("the dump floor failed: %s", error);
    sqlite3_close(db);
}

// A ten-year history in the tables that version 0.0.5 had: five check-ins and three
// trigger entries with six values a day.
QString oldProfile(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("old.sqlite"));
    scriptsFloor(path, scriptsAbove(Version(QStringLiteral("0.0.0"))).mid(0, 5));
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray fill
        = QStringLiteral(
              "BEGIN; WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
              "INSERT INTO moods (stamp, emotion, energy, stress, notes) SELECT strftime('%Y-%m-%dT%H:%M:%S', "
              "'2016-07-01', '+' || (i / 5) || ' days', '+' || (8 + 3 * (i % 5)) || ' hours'), i % 5, "
              "(i * 7) % 11 * 10, (i * 3) % 11 * 10, CASE WHEN i % 5 = 0 THEN 'a note' ELSE '' END FROM n; "
              "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
              "INSERT INTO triggers (stamp) SELECT strftime('%Y-%m-%dT%H:%M:%S.000', '2016-07-01', "
              "'+' || (i / 3) || ' days', '+' || (9 + 4 * (i % 3)) || ' hours') FROM n; "
              "INSERT INTO triggers_data (triggers_id, default_triggers_name, position) SELECT triggers.id, "
              "default_triggers.name, (triggers.id * length(default_triggers.name)) % 11 FROM triggers, "
              "default_triggers; "
              "COMMIT")
              .arg(YEARS * 365 * 5 - 1)
              .arg(YEARS * 365 * 3 - 1)
              .toUtf8();
    char *error = nullptr;
    if (sqlite3_exec(db, fill.constData(), nullptr, nullptr, &error) != SQLITE_OK)
        qFatal("could not fill the old profile: %s", error);
    sqlite3_close(db);
    return path;
}

void firstStart(benchmark::State &state)
{
    DatabaseLibrary library(ApplicationInfo::VERSION, QStringLiteral("first-start"));
    int run = 0;
    QTemporaryDir folder;
    const QString reference = folder.filePath(QStringLiteral("reference.sqlite"));
    if (library.loadUpdateOrCreateDatabase(reference).hasErrors())
        qFatal("the first start failed");
    const QByteArray dump = schemaDump(reference);
    PairedTiming::run(
        state,
        [&] {
            if (library.loadUpdateOrCreateDatabase(folder.filePath(QStringLiteral("ours-%1.sqlite").arg(run)))
                    .hasErrors())
                qFatal("the first start failed");
        },
        [&] { dumpFloor(folder.filePath(QStringLiteral("floor-%1.sqlite").arg(run++)), dump); });
}

void upgradeFromOldVersion(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString old = oldProfile(folder);
    const QStringList scripts = scriptsAbove(Version(QStringLiteral("0.0.5")));
    DatabaseLibrary library(ApplicationInfo::VERSION, QStringLiteral("upgrade"));
    int run = 0;
    PairedTiming::run(
        state,
        [&] {
            const QString path = folder.filePath(QStringLiteral("ours-%1.sqlite").arg(run));
            QFile::copy(old, path);
            if (library.loadUpdateOrCreateDatabase(path).hasErrors())
                qFatal("the upgrade failed");
        },
        [&] {
            const QString path = folder.filePath(QStringLiteral("floor-%1.sqlite").arg(run++));
            QFile::copy(old, path);
            scriptsFloor(path, scripts);
        });
}
}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::RegisterBenchmark("start/fresh", firstStart)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(9);
    benchmark::RegisterBenchmark("start/upgrade-0.0.5", upgradeFromOldVersion)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.addPairedRatio(
        "first start, migrations / SQLite making the same schema and rows from a dump (reported only)", "start/fresh");
    reporter.addPairedRatio("ten-year 0.0.5 upgrade / the same scripts in one C API transaction (reported only)",
                            "start/upgrade-0.0.5");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return BenchVerdict::exitCode();
}
