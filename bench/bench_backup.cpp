// Backup export and import of a ten-year profile beside their floors: the same
// rows read (export) or inserted (import) through the SQLite C API with one
// prepared statement per table in one transaction, and the same JSON text.
// Targets: import within 1.5x and export within 1.5x of the floor.
#include "DatabaseLibrary.h"
#include "ProfileGenerator.h"
#include "PairedTiming.h"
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

void exportFloor(sqlite3 *db)
{
    QJsonObject tables;
    for (const QString &table : DatabaseLibrary::BACKUP_TABLES)
        tables.insert(table, readTable(db, table));
    const QJsonObject backup{{QStringLiteral("application"), QStringLiteral("Tovelin")}, {QStringLiteral("format"), 1},
                             {QStringLiteral("version"), QStringLiteral("1.0.2")},
                             {QStringLiteral("created"), QStringLiteral("2026-06-30T12:00:00")},
                             {QStringLiteral("tables"), tables}};
    benchmark::DoNotOptimize(QJsonDocument(backup).toJson(QJsonDocument::Indented));
}

void exportPaired(benchmark::State &state)
{
    Profile &p = profile();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(p.path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    PairedTiming::run(
        state, [&p] { benchmark::DoNotOptimize(p.library.exportBackup()); }, [db] { exportFloor(db); });
    sqlite3_close(db);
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
void importFloor(sqlite3 *db, const QJsonObject &tables)
{
    sqlite3_exec(db, "BEGIN; REPLACE INTO preferences (configuration, content) VALUES ('sync.paused', '1')", nullptr,
                 nullptr, nullptr);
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

// Ours through the library's connection, the floor through a second one on the same file.
void importPaired(benchmark::State &state)
{
    Profile &p = profile();
    const QJsonObject tables = QJsonDocument::fromJson(p.backup.toUtf8()).object().value(QStringLiteral("tables")).toObject();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(p.path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    PairedTiming::run(
        state, [&p] { benchmark::DoNotOptimize(p.library.importBackup(p.backup)); },
        [db, &tables] { importFloor(db, tables); });
    sqlite3_close(db);
}

void parseOnly(benchmark::State &state)
{
    Profile &p = profile();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(p.backup.toUtf8()));
}

void exportEncryptedPaired(benchmark::State &state)
{
    Profile &p = profile();
    PairedTiming::run(
        state, [&p] { benchmark::DoNotOptimize(p.library.exportEncryptedBackup(QStringLiteral("bench password"))); },
        [&p] { benchmark::DoNotOptimize(p.library.exportBackup()); });
}
}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const auto paired = [](benchmark::internal::Benchmark *benchmark, int pairs) {
        benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(pairs);
    };
    paired(benchmark::RegisterBenchmark("export", exportPaired), 7);
    paired(benchmark::RegisterBenchmark("export/encrypted", exportEncryptedPaired), 3);
    benchmark::RegisterBenchmark("import/parse", parseOnly)->Unit(benchmark::kMillisecond)->Iterations(3);
    paired(benchmark::RegisterBenchmark("import", importPaired), 7);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.addPairedRatio("exportBackup / C API read + same JSON text (target <= 1.50)", "export");
    reporter.addPairedRatio("exportEncryptedBackup / plain exportBackup (reported only)", "export/encrypted");
    reporter.addPairedRatio("importBackup / C API insert of the parsed rows (target <= 1.50)", "import");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    return 0;
}
