// Opening databases as a user meets it: the first start on a fresh data folder
// (all twelve migration scripts, each in its own transaction) and the upgrade of a
// ten-year database written by version 0.0.5. First start's floor: SQLite itself
// making the finished schema and its seed rows from one dump of them (tables,
// rows, indexes, triggers, as sqlite3's .dump orders them), in one transaction.
// The upgrade's floor: SQLite bringing the old file to the finished schema with
// SQL written for the floor from the two schemas: the tables the old version did
// not have with their seed rows, the columns it lacks, the keys that sync adds to
// every row (a uuid, when and by whom changed), the indexes and triggers, and the
// per-day totals filled from the records, in one transaction.
#include "BenchVerdict.h"
#include "PairedTiming.h"
#include "RatioReporter.h"
#include "database/DatabaseLibrary.h"
#include "database/Version.h"
#include "foundation/ApplicationInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>

namespace {
// Times loadUpdateOrCreateDatabase on new paths and on copies of an old file, each beside SQLite
// run directly. In both cases the library first makes a reference database, from which schemaDump
// or schemaParts draws the floor's SQL before any timing. oldProfile builds the old file, YEARS
// long, from the five lowest scripts and generated rows; upgradeFloor brings a copy of it to the
// finished schema. A failing statement or library call that is checked ends the program through
// qFatal, while a difference in the upgraded rows is reported through BenchVerdict, whose exit
// code main returns.
constexpr int YEARS = 10;

// The scripts above the given version, in the order of their versions.
QStringList scriptsAbove(const Version &stored)
{
    QList<QPair<Version, QString>> scripts;
    const QDir folder(QStringLiteral(":/system/database"));
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files)) {
        // The file name without its last suffix is the version. completeBaseName is needed because
        // baseName stops at the first dot and would make 0 of 0.0.5.sql.
        const Version version(file.completeBaseName());
        // Files whose name is no version are passed over. The lower bound is exclusive and the
        // upper one inclusive: the program's own version still counts.
        if (version.isOk() && version > stored && !(version > Version(ApplicationInfo::VERSION)))
            scripts.append({version, file.filePath()});
    }
    // The folder lists its files by name, as text, where 0.0.10 comes before 0.0.9; Version's
    // comparison decides the order instead. The operands are swapped because the comparator must
    // answer whether a comes before b.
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

// Creates the file if it is not there and runs all the scripts in one transaction. oldProfile uses
// it to make the old schema.
void scriptsFloor(const QString &path, const QStringList &scripts)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // foreign_keys has to be set before BEGIN, as SQLite ignores the setting inside a transaction.
    sqlite3_exec(db, "PRAGMA foreign_keys = ON; BEGIN", nullptr, nullptr, nullptr);
    for (const QString &script : scripts) {
        // The scripts part their statements with the marker --X. A marker at the end leaves an
        // empty piece, which is skipped below.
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

// The schema's own objects in the order they were made.
sqlite3_stmt *schemaObjects(sqlite3 *db)
{
    // Indexes that SQLite makes by itself for UNIQUE or PRIMARY KEY have no SQL and come back with
    // their table; names starting with sqlite_ are reserved and cannot be created by a script. The
    // caller steps the statement and must finalize it before closing the connection.
    sqlite3_stmt *objects = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' "
                       "ORDER BY rowid",
                       -1, &objects, nullptr);
    return objects;
}

// The finished schema and its rows as one script, taken from a database the program made.
QByteArray schemaDump(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // Collected apart and joined at the end, so that every table exists before the first row,
    // indexes are built over rows already there, and triggers do not fire for the seed rows.
    QByteArray tables, rows, indexes, triggers;
    sqlite3_stmt *objects = schemaObjects(db);
    while (sqlite3_step(objects) == SQLITE_ROW) {
        const QByteArray type = reinterpret_cast<const char *>(sqlite3_column_text(objects, 0));
        const QByteArray name = reinterpret_cast<const char *>(sqlite3_column_text(objects, 1));
        // SQLite stores the statement without its closing semicolon, which the script needs.
        const QByteArray sql = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(objects, 2))) + ";\n";
        if (type == "table") {
            tables += sql;
            sqlite3_stmt *columns = nullptr;
            // Builds the select list for one table: columns id and name give quote(id) || ',' ||
            // quote(name). Running that yields one ready list of literals per row, such as
            // 1,'Calm'.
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
            // quote() has already doubled the quotes inside text and written NULL and blobs as
            // literals, so the list goes into VALUES unchanged. schemaParts splits the dump at
            // line breaks and relies on each INSERT being one line.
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
    // Part of the floor's time: closing the last connection to a WAL database writes the log back
    // into the file.
    sqlite3_close(db);
}

// The finished schema taken apart, so that upgradeFloor can add just the pieces an old file lacks.
// schemaParts fills it once, and the timed runs only read it.
struct SchemaParts
{
    // In the order in which the tables were created, which upgradeFloor follows when it makes the
    // ones that are absent.
    QByteArrayList tables;
    QList<QPair<QByteArray, QByteArray>> indexesAndTriggers; // name and SQL, indexes first
    QMap<QByteArray, QByteArray> columnTypes; // by "table.column"
    QMap<QByteArray, QByteArrayList> columns; // by table
    // Each list opens with the table's CREATE TABLE statement, and the INSERT statements follow.
    // Running a list from the front makes the table and then fills it.
    QMap<QByteArray, QByteArrayList> seedRows; // INSERT statements, by table
};

QByteArrayList columnsOf(sqlite3 *db, const QByteArray &schema, const QByteArray &table)
{
    QByteArrayList names;
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, ("SELECT name FROM pragma_table_info('" + table + "', '" + schema + "')").constData(), -1,
                       &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        names << reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return names;
}

// The finished schema in parts, from a database the program made on a first start.
SchemaParts schemaParts(const QString &path)
{
    SchemaParts parts;
    QList<QPair<QByteArray, QByteArray>> indexes, triggers;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *objects = schemaObjects(db);
    while (sqlite3_step(objects) == SQLITE_ROW) {
        const QByteArray type = reinterpret_cast<const char *>(sqlite3_column_text(objects, 0));
        const QByteArray name = reinterpret_cast<const char *>(sqlite3_column_text(objects, 1));
        const QByteArray sql = reinterpret_cast<const char *>(sqlite3_column_text(objects, 2));
        if (type == "table") {
            parts.tables << name;
            parts.columns[name] = columnsOf(db, "main", name);
            // Puts the CREATE TABLE statement first; the INSERT lines are appended further down,
            // once the dump is split.
            parts.seedRows[name] = {sql};
            sqlite3_stmt *types = nullptr;
            sqlite3_prepare_v2(db, ("SELECT name, type FROM pragma_table_info('" + name + "')").constData(), -1, &types,
                               nullptr);
            while (sqlite3_step(types) == SQLITE_ROW)
                parts.columnTypes[name + "." + reinterpret_cast<const char *>(sqlite3_column_text(types, 0))]
                    = reinterpret_cast<const char *>(sqlite3_column_text(types, 1));
            sqlite3_finalize(types);
        } else if (type == "index") {
            indexes.append({name, sql});
        } else {
            triggers.append({name, sql});
        }
    }
    sqlite3_finalize(objects);
    sqlite3_close(db);
    // Indexes before triggers, whatever order they were created in.
    parts.indexesAndTriggers = indexes + triggers;
    // The seed rows as INSERT statements, table by table.
    const QByteArray dump = schemaDump(path);
    for (const QByteArray &line : dump.split('\n')) {
        if (!line.startsWith("INSERT INTO "))
            continue;
        // The prefix is 12 characters long, so the name runs from there to the next space. In
        // INSERT INTO moods VALUES the space is at 17, and 17 - 12 = 5 characters give moods.
        const QByteArray table = line.mid(12, line.indexOf(' ', 12) - 12);
        parts.seedRows[table] << line;
    }
    return parts;
}

// Ends the program on an error, so callers need no check of their own. The message quotes at most
// the first 200 bytes of the SQL.
void execOrFail(sqlite3 *db, const QByteArray &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK)
        qFatal("the upgrade floor failed: %s in %s", error, sql.left(200).constData());
}

// Names of the objects of a type that a database holds already.
QByteArrayList namesOf(sqlite3 *db, const char *type)
{
    QByteArrayList names;
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = ?", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, type, -1, SQLITE_STATIC);
    while (sqlite3_step(statement) == SQLITE_ROW)
        names << reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return names;
}

// Only the declared type, without default or constraints; a column that is not in the map gives an
// empty type.
QByteArray typeOf(const QByteArray &table, const QByteArray &column, const SchemaParts &parts)
{
    return parts.columnTypes.value(table + "." + column);
}

// The upgrade without our scripts, in place on the old file: what the finished schema
// has and the file lacks is added (tables with their seed rows, columns, the keys of
// sync for the rows there are), then its indexes, triggers and day totals.
void upgradeFloor(const QString &path, const SchemaParts &parts)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    execOrFail(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; BEGIN");
    // Read before the loop adds any table, so it names only what the old file brought along.
    const QByteArrayList oldTables = namesOf(db, "table");
    for (const QByteArray &table : parts.tables) {
        const QByteArrayList &seed = parts.seedRows[table];
        // A table the old file lacks needs no column work: its list creates it complete and adds
        // its seed rows.
        if (!oldTables.contains(table)) {
            for (const QByteArray &sql : seed)
                execOrFail(db, sql);
            continue;
        }
        const QByteArrayList oldColumns = columnsOf(db, "main", table);
        QByteArrayList keys;
        for (const QByteArray &column : parts.columns[table]) {
            if (oldColumns.contains(column))
                continue;
            // The column is added with its bare type, so the rows already there hold NULL in it
            // until the UPDATE below gives the sync keys their values.
            execOrFail(db, "ALTER TABLE " + table + " ADD COLUMN " + column + " " + typeOf(table, column, parts));
            // randomblob is evaluated for each row, so every row gets its own 32 hexadecimal
            // digits.
            if (column == "uuid")
                keys << "uuid = lower(hex(randomblob(16)))";
            else if (column == "modified_at")
                keys << "modified_at = CAST((julianday('now') - 2440587.5) * 86400000 AS INTEGER)";
            else if (column == "modified_by")
                keys << "modified_by = 'floor'";
        }
        // One UPDATE sets all the new keys of a table, so its rows are rewritten once and not once
        // per key.
        if (!keys.isEmpty())
            execOrFail(db, "UPDATE " + table + " SET " + keys.join(", "));
    }
    // The day totals of the records, as the finished schema keeps them.
    execOrFail(db,
               "INSERT INTO derived_mood_days SELECT substr(stamp, 1, 10), COUNT(*), SUM(emotion), COUNT(emotion), "
               "SUM(energy), COUNT(energy), SUM(stress), COUNT(stress), 1 FROM moods GROUP BY substr(stamp, 1, 10); "
               "INSERT INTO derived_scale_days SELECT substr(moods.stamp, 1, 10), moods_scales.scales_id, COUNT(*), "
               "SUM(value), COUNT(value), 1 FROM moods JOIN moods_scales ON moods_scales.moods_id = moods.id GROUP BY "
               "substr(moods.stamp, 1, 10), moods_scales.scales_id; "
               "INSERT INTO derived_trigger_days SELECT substr(stamp, 1, 10), COUNT(*) FROM triggers GROUP BY "
               "substr(stamp, 1, 10); "
               "INSERT INTO derived_trigger_values SELECT substr(triggers.stamp, 1, 10), default_triggers_name, "
               "COUNT(*), SUM(position), COUNT(position), MAX(position), 1 FROM triggers JOIN triggers_data ON "
               "triggers_data.triggers_id = triggers.id GROUP BY substr(triggers.stamp, 1, 10), "
               "default_triggers_name");
    // Indexes and triggers come last, so the finished schema's new triggers do not fire for the
    // key updates above, and new indexes are built over complete rows. An object whose name the
    // old file already has is left as it is.
    const QByteArrayList oldIndexes = namesOf(db, "index") + namesOf(db, "trigger");
    for (const auto &[name, sql] : parts.indexesAndTriggers) {
        if (!oldIndexes.contains(name))
            execOrFail(db, sql);
    }
    execOrFail(db, "COMMIT");
    sqlite3_close(db);
}

// The rows that must have come over, counted the same way in both files.
QByteArray rowCounts(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *statement = nullptr;
    // Joins five figures with spaces. COUNT(uuid) skips NULL, so the second equals the first only
    // if every mood has a key: 18250 moods then begin the text with 18250 18250. TOTAL gives 0.0
    // for an empty table where SUM gives NULL, and a NULL would make the whole text NULL.
    sqlite3_prepare_v2(db,
                       "SELECT (SELECT COUNT(*) FROM moods) || ' ' || (SELECT COUNT(uuid) FROM moods) || ' ' || "
                       "(SELECT COUNT(*) FROM triggers_data) || ' ' || (SELECT TOTAL(entries) FROM derived_mood_days) "
                       "|| ' ' || (SELECT TOTAL(entries) FROM derived_trigger_values)",
                       -1, &statement, nullptr);
    // No row gives an empty array, which the caller refuses, so two files that cannot be read do
    // not pass for equal.
    const QByteArray counts = sqlite3_step(statement) == SQLITE_ROW
                                  ? QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)))
                                  : QByteArray();
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return counts;
}

// A ten-year history in the tables that version 0.0.5 had: five check-ins and three
// trigger entries with six values a day.
QString oldProfile(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("old.sqlite"));
    // The list is in ascending order, so mid(0, 5) takes the five lowest versions; scripts for
    // later versions do not change the old file.
    scriptsFloor(path, scriptsAbove(Version(QStringLiteral("0.0.0"))).mid(0, 5));
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The first query counts i from 0 to 10 * 365 * 5 - 1 = 18249, which makes 18250 moods. For i
    // = 7 the day is 7 / 5 = 1, so 2016-07-02, the hour 8 + 3 * 2 = 14, the emotion 2, the energy
    // 49 % 11 * 10 = 50 and the stress 21 % 11 * 10 = 100. The second makes 10950 trigger entries,
    // three a day at 9, 13 and 17 hours. The last pairs every entry with every default trigger,
    // with positions from 0 to 10.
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
    // Numbers the files, so that each run starts on a path that does not exist yet. Only the floor
    // raises it, so the two sides must take turns with ours first: ours-0, floor-0, ours-1,
    // floor-1.
    int run = 0;
    QTemporaryDir folder;
    const QString reference = folder.filePath(QStringLiteral("reference.sqlite"));
    if (library.loadUpdateOrCreateDatabase(reference).hasErrors())
        qFatal("the first start failed");
    // Taken once, outside the timing; the floor is charged only for running the script.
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
    // Written once and never opened by the timed runs, which work on copies, so each of them
    // upgrades the same old file.
    const QString old = oldProfile(folder);
    DatabaseLibrary library(ApplicationInfo::VERSION, QStringLiteral("upgrade"));
    const QString reference = folder.filePath(QStringLiteral("reference.sqlite"));
    if (library.loadUpdateOrCreateDatabase(reference).hasErrors())
        qFatal("the first start failed");
    // Drawn from a database the library made from nothing, so the floor aims at the schema of a
    // first start.
    const SchemaParts parts = schemaParts(reference);
    int run = 0;
    PairedTiming::run(
        state,
        [&] {
            const QString path = folder.filePath(QStringLiteral("ours-%1.sqlite").arg(run));
            // The copy is timed on both sides alike. QFile::copy does not overwrite an existing
            // file, so every run needs a new name; as in firstStart, the floor's side raises the
            // number.
            QFile::copy(old, path);
            if (library.loadUpdateOrCreateDatabase(path).hasErrors())
                qFatal("the upgrade failed");
        },
        [&] {
            const QString path = folder.filePath(QStringLiteral("floor-%1.sqlite").arg(run++));
            QFile::copy(old, path);
            upgradeFloor(path, parts);
        });
    // The first pair's files are still in the folder and are compared after the timing, so the
    // counting does not weigh on either side. Only counts are compared, not the contents of the
    // rows.
    const QByteArray ours = rowCounts(folder.filePath(QStringLiteral("ours-0.sqlite")));
    BenchVerdict::require(state,
                          !ours.isEmpty() && ours == rowCounts(folder.filePath(QStringLiteral("floor-0.sqlite"))),
                          "the floor's upgraded file holds other rows than ours");
}
}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // The iteration counts are fixed, so Google Benchmark does not call these functions repeatedly
    // to find a count of its own, which would build the reference files again each time.
    benchmark::RegisterBenchmark("start/fresh", firstStart)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(9);
    benchmark::RegisterBenchmark("start/upgrade-0.0.5", upgradeFromOldVersion)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // The last argument of each ratio must be the name registered above, since that is how the
    // reporter is told which case it belongs to.
    reporter.addPairedRatio(
        "first start, migrations / SQLite making the same schema and rows from a dump (reported only)", "start/fresh");
    reporter.addPairedRatio("ten-year 0.0.5 upgrade / SQLite filling the finished schema from the old rows "
                            "(target <= 1.50)",
                            "start/upgrade-0.0.5");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    // Read after the run, when the row check of the upgrade has had its chance to record a
    // failure.
    return BenchVerdict::exitCode();
}
