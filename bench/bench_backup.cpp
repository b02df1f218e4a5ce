// Backup export and import of a ten-year profile beside their floors. Export: the
// same indented text streamed row by row over the SQLite C API (checked equal).
// Import: the parsed rows inserted through the C API with one prepared statement
// per table in one transaction. Peak memory of export and import against the text.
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
#include <QLocale>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {
// Measures how a backup export and import compare with plain SQLite C API work on the same profile
// file, in time and in peak memory. The benchmarks share one profile, built when the first of them
// asks for it, and each does its set-up and checks before it starts measuring. The export floor
// walks the tables in sorted order, writes JSON by hand, and must equal the library's text before
// either is timed. The import floor takes rows that were parsed beforehand, empties the tables and
// refills them. An import puts back the profile's own backup, so later runs find the same rows.
// The main function ties each benchmark to its printed ratio by name.
const QStringList localPreferences{QStringLiteral("version"), QStringLiteral("device.id"),
                                   QStringLiteral("sync.paused")};

// One ten-year profile for the whole run, and its plain backup.
struct Profile
{
    // The order of these members matters. The path is built from the directory, so the directory
    // comes first; destruction runs backwards, so the library is gone before the directory and its
    // files are removed.
    QTemporaryDir directory;
    QString path = directory.filePath(QStringLiteral("tovelin.sqlite"));
    DatabaseLibrary library{QStringLiteral("1.0.2"), QStringLiteral("bench")};
    QString backup;

    // The variable is set before the database is opened, and the backup is taken last, when the
    // generated rows are in place. The end day is fixed rather than read from the clock, so the
    // profile doesn't depend on when the bench runs.
    Profile()
    {
        qputenv("TOVELIN_DATA_DIR", directory.path().toUtf8());
        library.loadUpdateOrCreateDatabase(path);
        ProfileGenerator().generate(library.database(), 10, QDate(2026, 6, 30));
        backup = library.exportBackup();
    }
};

// Built on the first call and kept until the program ends, so the references held by the timed
// lambdas stay valid. Callers fetch it before their measured part, which keeps the generation out
// of the figures.
Profile &profile()
{
    static Profile instance;
    return instance;
}

void appendEscaped(QByteArray &out, const char *text, int size)
{
    static const char hex[] = "0123456789abcdef";
    out.append('"');
    for (int i = 0; i < size; ++i) {
        // Bytes of multi-byte characters are 0x80 and above. As a signed char they would be
        // negative, pass the test for control characters below, and be escaped instead of copied
        // through.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\b':
            out.append("\\b");
            break;
        case '\f':
            out.append("\\f");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            if (c < 0x20) {
                out.append("\\u00").append(hex[c >> 4]).append(hex[c & 15]);
            } else {
                out.append(char(c));
            }
        }
    }
    out.append('"');
}

// Picks the JSON form from the type of the stored value, not from the column's declaration, since
// SQLite lets the two differ from row to row.
void appendColumn(QByteArray &out, sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        out.append(QByteArray::number(sqlite3_column_int64(statement, column)));
        return;
    case SQLITE_FLOAT:
        // The shortest form that reads back as the same double, so 0.1 is written as 0.1 and not
        // with seventeen digits.
        out.append(QByteArray::number(sqlite3_column_double(statement, column), 'g', QLocale::FloatingPointShortest));
        return;
    case SQLITE_NULL:
        out.append("null");
        return;
    default:
        appendEscaped(out, reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                      sqlite3_column_bytes(statement, column));
    }
}

// The rows of one table as indented JSON members, written as they are stepped.
void streamTable(QByteArray &out, sqlite3 *db, const QString &table)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, QStringLiteral("SELECT * FROM %1").arg(table).toUtf8().constData(), -1, &statement, nullptr);
    const int columns = sqlite3_column_count(statement);
    // Qt writes the keys of a JSON object in sorted order, while SELECT * gives the table's order.
    // Each key is prepared once with its indent and quotes, then sorted, and its column number
    // goes with it so that the value is still read from the right place.
    std::vector<std::pair<QByteArray, int>> sorted; // "name": and its column
    // Stays -1 for a table without this column; it is read for preferences only.
    int configuration = -1;
    for (int i = 0; i < columns; ++i) {
        const QByteArray name = sqlite3_column_name(statement, i);
        if (name == "configuration")
            configuration = i;
        sorted.emplace_back("                \"" + name + "\": ", i);
    }
    std::sort(sorted.begin(), sorted.end());
    const bool isPreferences = table == QStringLiteral("preferences");
    out.append("        \"").append(table.toUtf8()).append("\": [\n");
    bool first = true;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // Rows that belong to this device stay out of the backup. The test comes before anything
        // is written and leaves the flag for the first row alone, so a skipped row causes no stray
        // comma.
        if (isPreferences
            && localPreferences.contains(
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, configuration)))))
            continue;
        // The comma is written ahead of each row but the first, because it isn't known while
        // stepping whether another row will follow.
        out.append(first ? "            {\n" : ",\n            {\n");
        first = false;
        for (size_t c = 0; c < sorted.size(); ++c) {
            out.append(sorted[c].first);
            appendColumn(out, statement, sorted[c].second);
            out.append(c + 1 < sorted.size() ? ",\n" : "\n");
        }
        out.append("            }");
    }
    // With no rows the line break after the opening bracket is already there, so only the indent
    // and the bracket follow. This is how Qt's indented form shows an empty array.
    out.append(first ? "        ]" : "\n        ]");
    sqlite3_finalize(statement);
}

// The same indented text as a backup, written in one pass over the C API.
QString exportFloor(sqlite3 *db, const QByteArray &created)
{
    // Sorted in a copy, as these names are keys of a JSON object. The library's own order is
    // needed by importFloor.
    QStringList tables = DatabaseLibrary::BACKUP_TABLES;
    std::sort(tables.begin(), tables.end());
    QByteArray out;
    out.append("{\n    \"application\": \"Tovelin\",\n    \"created\": \"").append(created);
    out.append("\",\n    \"format\": 1,\n    \"tables\": {\n");
    for (int i = 0; i < tables.size(); ++i) {
        streamTable(out, db, tables.at(i));
        out.append(i + 1 < tables.size() ? ",\n" : "\n");
    }
    // The version repeats the one that Profile gives the library. Change both together, or the
    // comparison in exportPaired ends the run.
    out.append("    },\n    \"version\": \"1.0.2\"\n}\n");
    return QString::fromUtf8(out);
}

QByteArray createdOf(const QString &backup)
{
    return QJsonDocument::fromJson(backup.toUtf8()).object().value(QStringLiteral("created")).toString().toUtf8();
}

// The floor counts only if it does the same job, so one fresh export is compared with it before
// the clock starts and any difference ends the program. The floor reads through its own read-only
// connection.
void exportPaired(benchmark::State &state)
{
    Profile &p = profile();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(p.path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const QString ours = p.library.exportBackup();
    const QByteArray created = createdOf(ours);
    if (exportFloor(db, created) != ours)
        qFatal("the export floor does not write the text of exportBackup");
    PairedTiming::run(
        state, [&p] { benchmark::DoNotOptimize(p.library.exportBackup()); },
        [db, &created] { benchmark::DoNotOptimize(exportFloor(db, created)); });
    sqlite3_close(db);
}

// Against the finished text as the QString that the caller receives.
void exportPeak(benchmark::State &state)
{
    Profile &p = profile();
    PeakMemory::measure(
        state, [&p] { benchmark::DoNotOptimize(p.library.exportBackup()); }, p.backup.size() * 2);
}

// Against the file as it lies on the disk; the caller already holds its text.
void importPeak(benchmark::State &state, bool encrypted)
{
    Profile &p = profile();
    static const QString password = QStringLiteral("bench password");
    // Sealed on the first call, even when that call measures the plain backup, and always before
    // the measurement, so the encryption never counts towards a peak.
    static const QString encryptedBackup = p.library.exportEncryptedBackup(password);
    const QString &text = encrypted ? encryptedBackup : p.backup;
    // The base is the UTF-8 size, as in a file. ASCII text takes one byte per character there but
    // two in the QString that is already in memory.
    PeakMemory::measure(
        state,
        [&p, &text] {
            // An empty result means success here; any text is taken as a failure and ends the run.
            if (!p.library.importBackup(text, password).isEmpty())
                qFatal("the backup did not restore");
        },
        text.toUtf8().size());
}

// Indexes start at 1. SQLite is told to copy the text (SQLITE_TRANSIENT) because the UTF-8 array
// is a temporary that is gone once the call returns, before the statement is stepped.
void bind(sqlite3_stmt *statement, int index, const QJsonValue &value)
{
    if (value.isNull())
        sqlite3_bind_null(statement, index);
    else if (value.isDouble())
        sqlite3_bind_int64(statement, index, value.toInteger());
    else
        sqlite3_bind_text(statement, index, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
}

// Takes the column list from the first row and uses it for all of them, which needs rows with the
// same keys; the export writes every column in every row, null ones included. An empty array has
// no first row to read, so it returns early.
void insertTable(sqlite3 *db, const QString &table, const QJsonArray &rows)
{
    if (rows.isEmpty())
        return;
    const QStringList columns = rows.first().toObject().keys();
    // One placeholder per column: the keys configuration and content give (configuration, content)
    // VALUES (?, ?). The columns are named, so their sorted order needn't match the table's.
    const QStringList marks(columns.size(), QStringLiteral("?"));
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db,
                       QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                           .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))
                           .toUtf8()
                           .constData(),
                       -1, &statement, nullptr);
    for (const QJsonValue &element : rows) {
        const QJsonObject row = element.toObject();
        for (int i = 0; i < columns.size(); ++i)
            bind(statement, i + 1, row.value(columns.at(i)));
        sqlite3_step(statement);
        // A stepped statement must be reset before it takes new values. The old bindings survive a
        // reset, but the loop above sets every column again.
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
}

// The same statements as a restore, the rows taken from the parsed backup.
void importFloor(sqlite3 *db, const QJsonObject &tables)
{
    // The sync.paused row is set first, spared by the DELETE on preferences and removed just
    // before the COMMIT, so other connections never see it.
    sqlite3_exec(db, "BEGIN; REPLACE INTO preferences (configuration, content) VALUES ('sync.paused', '1')", nullptr,
                 nullptr, nullptr);
    for (auto table = DatabaseLibrary::BACKUP_TABLES.crbegin(); table != DatabaseLibrary::BACKUP_TABLES.crend();
         ++table) {
        // The three spared rows are the ones a backup leaves out. Deleted here, they could not be
        // restored from it.
        const QString sql
            = *table == QStringLiteral("preferences") ? QStringLiteral(
                  "DELETE FROM preferences WHERE configuration NOT IN ('version', 'device.id', 'sync.paused')")
                                                      : QStringLiteral("DELETE FROM %1").arg(*table);
        sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    }
    // A table that the backup lacks yields an empty array and so stays empty.
    for (const QString &table : DatabaseLibrary::BACKUP_TABLES)
        insertTable(db, table, tables.value(table).toArray());
    sqlite3_exec(db, "DELETE FROM preferences WHERE configuration = 'sync.paused'; COMMIT", nullptr, nullptr, nullptr);
}

// Ours through the library's connection, the floor through a second one on the same file.
void importPaired(benchmark::State &state)
{
    Profile &p = profile();
    const QJsonObject tables
        = QJsonDocument::fromJson(p.backup.toUtf8()).object().value(QStringLiteral("tables")).toObject();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(p.path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite keeps this setting per connection and ignores a change inside a transaction, so it is
    // made here, before importFloor begins one.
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

// The floor is our own plain export, so the ratio tells what encryption adds: 1.30 would mean
// thirty percent more time.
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
    // One iteration is one pair. Manual time is needed because a pass holds both halves, and its
    // full length would be neither ours nor the floor's.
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
    // The second argument has to repeat a name registered above, since that is all that links a
    // ratio to its benchmark.
    reporter.addPairedRatio("exportBackup / C API streaming writer of the same text (target <= 1.50)", "export");
    reporter.addPairedRatio("exportEncryptedBackup / plain exportBackup (reported only)", "export/encrypted");
    reporter.addPairedRatio("importBackup / C API insert of the parsed rows (target <= 1.50)", "import");
    reporter.addPairedRatio("exportBackup peak memory / its text (target <= 2.00)", "export/peak");
    reporter.addPairedRatio("importBackup peak memory / the file (target <= 3.00)", "import/peak");
    reporter.addPairedRatio("importBackup encrypted peak memory / the file (reported only)", "import/encrypted/peak");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    return BenchVerdict::exitCode();
}
