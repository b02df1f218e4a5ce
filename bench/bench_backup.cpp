// Backup export and import of a ten-year profile beside their floors. Export:
// SQLite itself writing the same tables as one JSON document (json_object and
// json_group_array, compact), checked to hold the same rows.
// Import: SQLite itself loading the same rows from the backup text through
// json_each, in one transaction, into a second file of the same schema with its
// triggers (the insights' day tables left out, which the restore builds as well).
// Peak memory of export and import against the text.
// Targets: export and import within 1.5x of the floor; the export's peak at most
// 2x its text, the import's at most 3x the file.
#include "BenchVerdict.h"
#include "PairedTiming.h"
#include "PeakMemory.h"
#include "ProfileGenerator.h"
#include "RatioReporter.h"
#include "database/DatabaseLibrary.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {
// Times and measures DatabaseLibrary's backup calls beside plain SQLite statements, all on one
// Profile that the first benchmark to need it creates. The floors' SQL is assembled from
// BACKUP_TABLES and the columns that columnsOf reads from the live schema. exportPaired and
// importPaired first check that their floor gives the same result, and end the program if it does
// not, before PairedTiming gets ours and the floor as two lambdas, in that order. The peak cases
// hand PeakMemory one call and the byte count it is set against. main registers the cases, runs
// them through a RatioReporter and returns BenchVerdict's exit code.
const QStringList localPreferences{QStringLiteral("version"), QStringLiteral("device.id"),
                                   QStringLiteral("sync.paused")};

// One ten-year profile for the whole run, and its plain backup.
struct Profile
{
    // Must stay the first member: path is built from it, and destruction in reverse order ends
    // library before the temporary directory is deleted with the database in it.
    QTemporaryDir directory;
    QString path = directory.filePath(QStringLiteral("tovelin.sqlite"));
    DatabaseLibrary library{QStringLiteral("1.0.2"), QStringLiteral("bench")};
    QString backup;

    Profile()
    {
        // The library member is already constructed when this body runs, so only code that reads
        // the variable from here on sees the temporary directory.
        qputenv("TOVELIN_DATA_DIR", directory.path().toUtf8());
        library.loadUpdateOrCreateDatabase(path);
        // The date is fixed and not today's, so the generator gets the same arguments on every
        // run.
        ProfileGenerator().generate(library.database(), 10, QDate(2026, 6, 30));
        // Taken after the rows are generated; the import cases load this same text back into the
        // same database.
        backup = library.exportBackup();
    }
};

Profile &profile()
{
    // Constructed on the first call, so a case that asks for it before its timing starts keeps the
    // cost out of its figures.
    static Profile instance;
    return instance;
}

QStringList columnsOf(sqlite3 *db, const QString &table);

// Written for the floor from the schema: one statement that makes the whole document.
QByteArray exportFloorStatement(sqlite3 *db, const QByteArray &created)
{
    // A sorted copy, giving the members in the order in which QJsonObject writes its keys.
    // BACKUP_TABLES itself has to keep parents before children for the import.
    QStringList tables = DatabaseLibrary::BACKUP_TABLES;
    std::sort(tables.begin(), tables.end());
    QStringList members;
    for (const QString &table : tables) {
        QStringList pairs;
        // A column named id becomes the pair 'id', id: first the key in the JSON, then the value
        // read from the row.
        for (const QString &column : columnsOf(db, table))
            pairs.append(QStringLiteral("'%1', %1").arg(column));
        // The preferences that belong to one device are left out here, and the import statements
        // spare the same three names. All three placeholders are filled by one arg call, so
        // inserted text is not searched for placeholders again.
        QString rows = QStringLiteral("(SELECT json_group_array(json_object(%1)) FROM %2%3)")
                           .arg(pairs.join(QStringLiteral(", ")), table,
                                table == QStringLiteral("preferences")
                                    ? QStringLiteral(" WHERE configuration NOT IN ('version', 'device.id', "
                                                     "'sync.paused')")
                                    : QString());
        // A subquery's result can lose its mark as JSON, and json_object would then write the
        // whole array as one quoted string. json() turns it back into an array.
        members.append(QStringLiteral("'%1', json(%2)").arg(table, rows));
    }
    // The check in exportPaired compares whole documents, so these constants have to equal what
    // exportBackup writes; 1.0.2 is the version Profile gives its library.
    return QStringLiteral("SELECT json_object('application', 'Tovelin', 'created', '%1', 'format', 1, 'tables', "
                          "json_object(%2), 'version', '1.0.2')")
        .arg(QString::fromUtf8(created), members.join(QStringLiteral(", ")))
        .toUtf8();
}

// Preparing the statement and converting the result to a QString both count as the floor's work,
// since exportBackup also hands its caller a QString.
QString exportFloor(sqlite3 *db, const QByteArray &sql)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        qFatal("the export floor's statement failed: %s", sqlite3_errmsg(db));
    QString text;
    // The text belongs to the statement, so it is copied before sqlite3_finalize releases it.
    if (sqlite3_step(statement) == SQLITE_ROW)
        text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)),
                                 sqlite3_column_bytes(statement, 0));
    sqlite3_finalize(statement);
    return text;
}

// Text that does not parse, or has no such member, gives an empty array.
QByteArray createdOf(const QString &backup)
{
    return QJsonDocument::fromJson(backup.toUtf8()).object().value(QStringLiteral("created")).toString().toUtf8();
}

void exportPaired(benchmark::State &state)
{
    Profile &p = profile();
    sqlite3 *db = nullptr;
    // A connection of its own, read-only, so the floor cannot alter the profile it is compared on.
    sqlite3_open_v2(p.path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // Exported afresh so that both sides read the rows as they are now; its creation time is then
    // written into the floor's statement, as two different times would make the documents unequal.
    const QString ours = p.library.exportBackup();
    const QByteArray sql = exportFloorStatement(db, createdOf(ours));
    // Comparing parsed documents ignores spacing and the order of members, but not the order of
    // rows in an array: both sides must read each table in the same order.
    if (QJsonDocument::fromJson(exportFloor(db, sql).toUtf8()) != QJsonDocument::fromJson(ours.toUtf8()))
        qFatal("the export floor does not write the rows of exportBackup");
    PairedTiming::run(
        state, [&p] { benchmark::DoNotOptimize(p.library.exportBackup()); },
        [db, &sql] { benchmark::DoNotOptimize(exportFloor(db, sql)); });
    sqlite3_close(db);
}

// Against the finished text as the QString that the caller receives.
void exportPeak(benchmark::State &state)
{
    Profile &p = profile();
    // QString::size counts UTF-16 units of two bytes, so a text of 1000 units is set against 2000
    // bytes.
    PeakMemory::measure(
        state, [&p] { benchmark::DoNotOptimize(p.library.exportBackup()); }, p.backup.size() * 2);
}

// Against the file as it lies on the disk; the caller already holds its text.
void importPeak(benchmark::State &state, bool encrypted)
{
    Profile &p = profile();
    static const QString password = QStringLiteral("bench password");
    // Initialised on the first call whichever text is asked for, so the encryption is done before
    // the measurement begins.
    static const QString encryptedBackup = p.library.exportEncryptedBackup(password);
    const QString &text = encrypted ? encryptedBackup : p.backup;
    // Here the size is that of the UTF-8 bytes, where an ASCII letter takes one byte, and not the
    // two bytes per unit used by exportPeak. A non-empty result of importBackup counts as failure.
    PeakMemory::measure(
        state,
        [&p, &text] {
            if (!p.library.importBackup(text, password).isEmpty())
                qFatal("the backup did not restore");
        },
        text.toUtf8().size());
}

// Field 1 of each table_info row is the column's name. Generated columns are not listed, which
// suits the INSERT statements made from this list; a table that does not exist gives an empty
// list.
QStringList columnsOf(sqlite3 *db, const QString &table)
{
    QStringList columns;
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, QStringLiteral("PRAGMA table_info(%1)").arg(table).toUtf8().constData(), -1, &statement,
                       nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        columns.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 1))));
    sqlite3_finalize(statement);
    return columns;
}

// Written for the floor from the schema: every table emptied, then filled from its
// array in the text, children after their parents as the schema's keys want.
QByteArrayList importFloorStatements(sqlite3 *db)
{
    // This row stays in place while the tables change: the DELETE below spares it, the INSERT
    // skips it, and the last statement removes it before the commit, so other connections do not
    // see it.
    QByteArrayList statements{"REPLACE INTO preferences (configuration, content) VALUES ('sync.paused', '1')"};
    // Walked backwards so that children are emptied before their parents; with parent, child in
    // the list, child goes first. Otherwise a foreign key could refuse the delete.
    for (auto table = DatabaseLibrary::BACKUP_TABLES.crbegin(); table != DatabaseLibrary::BACKUP_TABLES.crend();
         ++table) {
        statements.append(*table == QStringLiteral("preferences")
                              ? QByteArray("DELETE FROM preferences WHERE configuration NOT IN ('version', "
                                           "'device.id', 'sync.paused')")
                              : "DELETE FROM " + table->toUtf8());
    }
    for (const QString &table : DatabaseLibrary::BACKUP_TABLES) {
        const QStringList columns = columnsOf(db, table);
        QStringList values;
        // The ->> operator yields a plain SQL number, text or NULL and not JSON text; a key
        // missing from the row gives NULL.
        for (const QString &column : columns)
            values.append(QStringLiteral("value ->> '%1'").arg(column));
        // For a table t with columns id and name: INSERT INTO t (id, name) SELECT value ->> 'id',
        // value ->> 'name' FROM json_each(?1, '$.tables.t'). json_each gives one row per element
        // of the array.
        QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM json_each(?1, '$.tables.%1')")
                          .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
        if (table == QStringLiteral("preferences"))
            sql += QStringLiteral(" WHERE value ->> 'configuration' NOT IN ('version', 'device.id', 'sync.paused')");
        statements.append(sql.toUtf8());
    }
    statements.append("DELETE FROM preferences WHERE configuration = 'sync.paused'");
    return statements;
}

// Can be run again and again on the same file, because the statements empty the tables before they
// fill them.
void importFloor(sqlite3 *db, const QByteArrayList &statements, const QByteArray &text)
{
    if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("the floor could not begin: %s", sqlite3_errmsg(db));
    for (const QByteArray &sql : statements) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
            qFatal("floor statement failed: %s", sqlite3_errmsg(db));
        // Only the INSERT statements have a parameter. SQLITE_STATIC makes SQLite use the caller's
        // bytes without a copy, so text must live until the statement is finalized.
        if (sqlite3_bind_parameter_count(statement) > 0)
            sqlite3_bind_text(statement, 1, text.constData(), int(text.size()), SQLITE_STATIC);
        if (sqlite3_step(statement) != SQLITE_DONE)
            qFatal("floor statement failed: %s", sqlite3_errmsg(db));
        sqlite3_finalize(statement);
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("the floor could not commit: %s", sqlite3_errmsg(db));
}

// Returns -1 when no count can be read, to tell that from the 0 of an empty table.
qint64 countOf(sqlite3 *db, const QString &table)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table).toUtf8().constData(), -1, &statement,
                       nullptr);
    const qint64 count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    return count;
}

// A second file with the same schema, migrated by the same scripts, without the day tables.
sqlite3 *openFloorDatabase(const QString &path)
{
    {
        // The inner block destroys this library before the floor opens its own connection to the
        // file.
        DatabaseLibrary schema(QStringLiteral("1.0.2"), QStringLiteral("bench-floor"));
        if (schema.loadUpdateOrCreateDatabase(path).hasErrors())
            qFatal("could not create the floor's database");
    }
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite keeps this setting per connection, so it does not carry over from the library's.
    sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    QByteArrayList drops;
    sqlite3_stmt *objects = nullptr;
    // The underscore is escaped because LIKE takes a bare one for any character. The sort key is 0
    // for triggers and 1 for tables, so triggers go first; dropping a table would already remove
    // its own triggers and make their DROP fail.
    sqlite3_prepare_v2(db,
                       "SELECT type, name FROM sqlite_master WHERE name LIKE 'derived\\_%' ESCAPE '\\' AND type IN "
                       "('table', 'trigger') ORDER BY type = 'table'",
                       -1, &objects, nullptr);
    while (sqlite3_step(objects) == SQLITE_ROW)
        drops.append(QByteArray("DROP ") + reinterpret_cast<const char *>(sqlite3_column_text(objects, 0)) + " "
                     + reinterpret_cast<const char *>(sqlite3_column_text(objects, 1)));
    sqlite3_finalize(objects);
    // Run only after the query is finalized, since SQLite refuses to drop a table while a SELECT
    // is still being stepped on the connection. The caller closes the returned connection.
    for (const QByteArray &drop : drops)
        sqlite3_exec(db, drop.constData(), nullptr, nullptr, nullptr);
    return db;
}

// Ours through the library's connection, the floor on its own file of the same schema.
void importPaired(benchmark::State &state)
{
    Profile &p = profile();
    sqlite3 *db = openFloorDatabase(p.directory.filePath(QStringLiteral("floor.sqlite")));
    const QByteArrayList statements = importFloorStatements(db);
    const QByteArray text = p.backup.toUtf8();
    // An untimed load, which the row counts below check. It also fills the file, so the timed runs
    // of the floor replace existing rows instead of filling empty tables.
    importFloor(db, statements, text);
    sqlite3 *ours = nullptr;
    sqlite3_open_v2(p.path.toUtf8().constData(), &ours, SQLITE_OPEN_READONLY, nullptr);
    for (const QString &table : DatabaseLibrary::BACKUP_TABLES) {
        if (countOf(db, table) != countOf(ours, table))
            qFatal("the import floor does not restore the rows of %s", qPrintable(table));
    }
    // Closed before the timing, so that this reader is not open on the file that importBackup
    // writes.
    sqlite3_close(ours);
    PairedTiming::run(
        state, [&p] { benchmark::DoNotOptimize(p.library.importBackup(p.backup)); },
        [db, &statements, &text] { importFloor(db, statements, text); });
    sqlite3_close(db);
}

// Uses the library's ordinary timing loop and no floor: the conversion to UTF-8 and Qt's JSON
// parsing alone, without any database work.
void parseOnly(benchmark::State &state)
{
    Profile &p = profile();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(p.backup.toUtf8()));
}

void exportEncryptedPaired(benchmark::State &state)
{
    Profile &p = profile();
    // The second side is our own plain export, so the ratio shows what encryption adds to it.
    PairedTiming::run(
        state, [&p] { benchmark::DoNotOptimize(p.library.exportEncryptedBackup(QStringLiteral("bench password"))); },
        [&p] { benchmark::DoNotOptimize(p.library.exportBackup()); });
}
}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Manual time lets the benchmark body report its own durations, and a fixed iteration count
    // stops Google Benchmark from calling the body repeatedly to find one.
    const auto paired = [](benchmark::internal::Benchmark *benchmark, int pairs) {
        benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(pairs);
    };
    paired(benchmark::RegisterBenchmark("export", exportPaired), 7);
    paired(benchmark::RegisterBenchmark("export/encrypted", exportEncryptedPaired), 3);
    benchmark::RegisterBenchmark("import/parse", parseOnly)->Unit(benchmark::kMillisecond)->Iterations(3);
    paired(benchmark::RegisterBenchmark("import", importPaired), 7);
    benchmark::RegisterBenchmark("export/peak", exportPeak)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("import/peak", importPeak, false)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("import/encrypted/peak", importPeak, true)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // The second argument has to match the name under which the case was registered. import/parse
    // has no ratio and only appears among the ordinary results.
    reporter.addPairedRatio("exportBackup / SQLite writing the same rows as JSON (target <= 1.50)", "export");
    reporter.addPairedRatio("exportEncryptedBackup / plain exportBackup (reported only)", "export/encrypted");
    reporter.addPairedRatio("importBackup / SQLite loading the text through json_each (target <= 1.50)", "import");
    reporter.addPairedRatio("exportBackup peak memory / its text (target <= 2.00)", "export/peak");
    reporter.addPairedRatio("importBackup peak memory / the file (target <= 3.00)", "import/peak");
    reporter.addPairedRatio("importBackup encrypted peak memory / the file (reported only)", "import/encrypted/peak");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    return BenchVerdict::exitCode();
}
