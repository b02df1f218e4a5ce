// Backup export and import of a ten-year profile beside their floors: the same
// rows read (export) or inserted (import) through the SQLite C API with one
// prepared statement per table in one transaction, and the same JSON text.
// Targets: import within 1.5x and export within 1.5x of the floor.
#include "DatabaseLibrary.h"
#include "ProfileGenerator.h"
#include "RatioReporter.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {
const QStringList localPreferences{QStringLiteral("version"), QStringLiteral("device.id"),
                                   QStringLiteral("sync.paused")};

// One ten-year profile for the whole run, and its plain backup.
struct Profile {
    QTemporaryDir directory;
    QString path = directory.filePath(QStringLiteral("tovelin.sqlite"));
    DatabaseLibrary library{QStringLiteral("1.0.2"), QStringLiteral("bench")};
    QString backup;

    Profile()
    {
        qputenv("TOVELIN_DATA_DIR", directory.path().toUtf8());
        library.loadUpdateOrCreateDatabase(path);
        ProfileGenerator().generate(library.database(), 10, QDate(2026, 6, 30));
        backup = library.exportBackup();
    }
};

Profile &profile()
{
    static Profile instance;
    return instance;
}

QJsonValue columnValue(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QJsonValue(qint64(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QJsonValue(sqlite3_column_double(statement, column));
    case SQLITE_NULL:
        return QJsonValue(QJsonValue::Null);
    default:
        return QJsonValue(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                                            sqlite3_column_bytes(statement, column)));
    }
}

QJsonArray readTable(sqlite3 *db, const QString &table)
{
    QJsonArray rows;
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, QStringLiteral("SELECT * FROM %1").arg(table).toUtf8().constData(), -1, &statement, nullptr);
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QJsonObject row;
        for (int i = 0; i < columns; ++i)
            row.insert(QString::fromUtf8(sqlite3_column_name(statement, i)), columnValue(statement, i));
        if (table == QStringLiteral("preferences") && localPreferences.contains(row.value(QStringLiteral("configuration")).toString()))
            continue;
        rows.append(row);
    }
    sqlite3_finalize(statement);
    return rows;
}

void exportOurs(benchmark::State &state)
{
    Profile &p = profile();
    for (auto _ : state)
        benchmark::DoNotOptimize(p.library.exportBackup());
}

void exportFloor(benchmark::State &state)
{
    Profile &p = profile();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(p.path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) {
        QJsonObject tables;
        for (const QString &table : DatabaseLibrary::BACKUP_TABLES)
            tables.insert(table, readTable(db, table));
        const QJsonObject backup{{QStringLiteral("application"), QStringLiteral("Tovelin")}, {QStringLiteral("format"), 1},
                                 {QStringLiteral("version"), QStringLiteral("1.0.2")},
                                 {QStringLiteral("created"), QStringLiteral("2026-06-30T12:00:00")},
                                 {QStringLiteral("tables"), tables}};
        benchmark::DoNotOptimize(QJsonDocument(backup).toJson(QJsonDocument::Indented));
    }
    sqlite3_close(db);
}

void importOurs(benchmark::State &state)
{
    Profile &p = profile();
    for (auto _ : state)
        benchmark::DoNotOptimize(p.library.importBackup(p.backup));
}

void bind(sqlite3_stmt *statement, int index, const QJsonValue &value)
{
    if (value.isNull())
        sqlite3_bind_null(statement, index);
    else if (value.isDouble())
        sqlite3_bind_int64(statement, index, value.toInteger());
    else
        sqlite3_bind_text(statement, index, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
}

void insertTable(sqlite3 *db, const QString &table, const QJsonArray &rows)
{
    if (rows.isEmpty())
        return;
    const QStringList columns = rows.first().toObject().keys();
    const QStringList marks(columns.size(), QStringLiteral("?"));
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                               .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))
                               .toUtf8().constData(), -1, &statement, nullptr);
    for (const QJsonValue &element : rows) {
        const QJsonObject row = element.toObject();
        for (int i = 0; i < columns.size(); ++i)
            bind(statement, i + 1, row.value(columns.at(i)));
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
}

// The same statements as a restore, the rows taken from the parsed backup.
void importFloor(benchmark::State &state)
{
    Profile &p = profile();
    p.library.database().close();
    const QJsonObject tables = QJsonDocument::fromJson(p.backup.toUtf8()).object().value(QStringLiteral("tables")).toObject();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(p.path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN; REPLACE INTO preferences (configuration, content) VALUES ('sync.paused', '1')", nullptr, nullptr, nullptr);
        for (auto table = DatabaseLibrary::BACKUP_TABLES.crbegin(); table != DatabaseLibrary::BACKUP_TABLES.crend(); ++table) {
            const QString sql = *table == QStringLiteral("preferences")
                ? QStringLiteral("DELETE FROM preferences WHERE configuration NOT IN ('version', 'device.id', 'sync.paused')")
                : QStringLiteral("DELETE FROM %1").arg(*table);
            sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        }
        for (const QString &table : DatabaseLibrary::BACKUP_TABLES)
            insertTable(db, table, tables.value(table).toArray());
        sqlite3_exec(db, "DELETE FROM preferences WHERE configuration = 'sync.paused'; COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    p.library.loadUpdateOrCreateDatabase(p.path);
}

void parseOnly(benchmark::State &state)
{
    Profile &p = profile();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(p.backup.toUtf8()));
}

void exportEncrypted(benchmark::State &state)
{
    Profile &p = profile();
    for (auto _ : state)
        benchmark::DoNotOptimize(p.library.exportEncryptedBackup(QStringLiteral("bench password")));
}
}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const auto slow = [](benchmark::internal::Benchmark *benchmark) {
        benchmark->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
    };
    slow(benchmark::RegisterBenchmark("export/floor", exportFloor));
    slow(benchmark::RegisterBenchmark("export/ours", exportOurs));
    slow(benchmark::RegisterBenchmark("export/encrypted", exportEncrypted));
    slow(benchmark::RegisterBenchmark("import/parse", parseOnly));
    slow(benchmark::RegisterBenchmark("import/floor", importFloor));
    slow(benchmark::RegisterBenchmark("import/ours", importOurs));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.addRatio("exportBackup / C API read + same JSON text (target <= 1.50)", "export/ours", "export/floor");
    reporter.addRatio("exportEncryptedBackup / plain exportBackup (reported only)", "export/encrypted", "export/ours");
    reporter.addRatio("importBackup / C API insert of the parsed rows (target <= 1.50)", "import/ours", "import/floor");
    reporter.addRatio("JSON parsing / C API insert of the parsed rows (part of importBackup)", "import/parse", "import/floor");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    return 0;
}
