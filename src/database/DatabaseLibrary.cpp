/*
 * Opens the SQLite database, brings its schema up to the program's version and gives access to the
 * preferences stored in it. A load sets up the connection first, then compares the version in the
 * preferences table with the script names in the resources and runs the missing scripts in order,
 * one transaction each. Only after a load without errors are the day totals made ready;
 * m_dayTotals records whether they can be used, and verifying or rebuilding them updates it.
 * Failures of a load are collected in an error stack that the caller receives.
 */
#include "database/DatabaseLibrary.h"

#include "database/SqliteStatement.h"

#include "database/DayTotals.h"
#include "database/SqlFailureLog.h"
#include "database/UuidFunction.h"

#include "database/Version.h"
#include "foundation/ApplicationInfo.h"
#include "foundation/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlError>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>
#include <optional>

Q_LOGGING_CATEGORY(lcDatabase, "tovelin.database")

const QString DatabaseLibrary::WRONG_PASSWORD = QStringLiteral("wrong-password");
const QString DatabaseLibrary::DEFAULT_FILE_NAME = QStringLiteral("tovelin.sqlite");

namespace {
// The ":/" prefix is Qt's resource system, so the scripts are part of the program and not files of
// the installation.
const QString scriptFolder = QStringLiteral(":/system/database");
const QString statementMarker = QStringLiteral("--X");
}

// This only registers the connection under its name; no file is touched until
// loadUpdateOrCreateDatabase() runs.
DatabaseLibrary::DatabaseLibrary(const QString &version, const QString &connectionName)
    : QObject(nullptr), m_version(version)
{
    const QString name
        = connectionName.isEmpty() ? QString::fromLatin1(QSqlDatabase::defaultConnection) : connectionName;
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
}

DatabaseLibrary::~DatabaseLibrary()
{
    // The order matters: the name must be read while the handle is still valid, and the member
    // must let go of the connection before removeDatabase(), which otherwise warns that it is
    // still in use.
    const QString name = m_database.connectionName();
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

QString DatabaseLibrary::dataDirectory()
{
    return ApplicationInfo::dataDirectory();
}

QString DatabaseLibrary::createWriteablePath(const QString &fileName)
{
    const QString directory = dataDirectory();
    // An empty path stands for failure, and the load refuses it instead of passing it to SQLite.
    if (!PrivateFiles::ensurePrivateDirectory(directory))
        return QString();
    return QDir(directory).filePath(fileName);
}

QString DatabaseLibrary::defaultFileName() const
{
    return DEFAULT_FILE_NAME;
}
QString DatabaseLibrary::databasePath() const
{
    return m_database.databaseName();
}
QSqlDatabase DatabaseLibrary::database() const
{
    return m_database;
}
QString DatabaseLibrary::getVersion() const
{
    return m_version;
}

ErrorStackLibrary DatabaseLibrary::loadUpdateOrCreateDatabase(const QString &path)
{
    ErrorStackLibrary errors(QStringLiteral("DatabaseLibrary"));
    const QString file = path.isEmpty() ? createWriteablePath(DEFAULT_FILE_NAME) : path;

    // A new database name takes effect only when the connection is opened again, so a reload has
    // to close the old file first.
    if (m_database.isOpen())
        m_database.close();

    // An empty name would make SQLite open a throw-away database; refuse instead.
    if (file.isEmpty()) {
        errors.add(ErrorStackLibrary::ErrorStackType::Error, QStringLiteral("Could not open/create database at: ")
                                                                 + QDir(dataDirectory()).filePath(DEFAULT_FILE_NAME));
        return errors;
    }
    // The journal files that SQLite creates take the main file's permissions.
    PrivateFiles::ensurePrivateFile(file);
    m_database.setDatabaseName(file);
    if (!m_database.open()) {
        errors.add(ErrorStackLibrary::ErrorStackType::Error,
                   QStringLiteral("Could not open/create database at: ") + file);
        return errors;
    }

    // The migrations fill the keys of sync with it.
    if (!UuidFunction::install(SqliteStatement::handleOf(m_database)))
        errors.add(ErrorStackLibrary::ErrorStackType::Error,
                   QStringLiteral("Could not prepare the database functions"));
    // SQLite keeps this setting per connection and ignores the statement inside a transaction, so
    // it is repeated on each load and comes before the migrations begin theirs. A failure here or
    // above is recorded, but the load goes on.
    if (!statement(QStringLiteral("PRAGMA foreign_keys = ON;")).execute())
        errors.add(ErrorStackLibrary::ErrorStackType::Error, QStringLiteral("Could not enable foreign keys"));
    useWriteAheadLog();

    runMigrations(storedVersion(), errors);
    // With an error on the stack, ensure() is not called and the totals count as unavailable.
    m_dayTotals = !errors.hasErrors() && DayTotals::ensure(m_database);
    // The start-up asks for the first check after the window's first frame.
    if (m_dayTotals && m_opens++ > 0)
        QTimer::singleShot(0, this, &DatabaseLibrary::verifyDayTotals);
    emit databaseReloaded();
    return errors;
}

// A write-ahead log with normal syncing keeps every commit atomic and the file
// consistent after a crash; a power cut may only lose the last commits. It
// spares a desktop database an fsync per commit (the first start runs twelve
// scripts). The -wal and -shm files take the database file's owner-only mode.
// Where the folder cannot hold a log (some network file systems) the default
// rollback journal stays.
void DatabaseLibrary::useWriteAheadLog()
{
    // Unlogged: a file that is no database fails here first and is reported by the migrations.
    SqliteStatement mode(m_database, QStringLiteral("PRAGMA journal_mode = WAL;"));
    // SQLite answers with the mode now in force, so a refused change shows as another word, such
    // as "delete", and not necessarily as an error.
    if (!mode.next() || mode.text(0).compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0) {
        qCInfo(lcDatabase) << "Keeping the rollback journal for" << m_database.databaseName();
        return;
    }
    statement(QStringLiteral("PRAGMA synchronous = NORMAL;")).execute();
}

Version DatabaseLibrary::storedVersion() const
{
    Version stored(QStringLiteral("0.0.0"));
    // The table is looked up first because a new file has no preferences to query. Such a file, or
    // one whose version cannot be read, counts as 0.0.0, so the scripts run from the beginning.
    if (existsTable(QStringLiteral("preferences")) && existsConfiguration(QStringLiteral("version"))) {
        const Version read(getConfiguration(QStringLiteral("version")));
        if (read.isOk())
            stored = read;
    }
    return stored;
}

void DatabaseLibrary::runMigrations(const Version &stored, ErrorStackLibrary &errors)
{
    const QMap<QString, QString> scripts = getTables(errors);
    QList<QPair<Version, QString>> steps;
    for (auto it = scripts.cbegin(); it != scripts.cend(); ++it) {
        const Version version(it.key());
        if (version.isOk())
            steps.append({version, it.key()});
    }
    // The map is sorted by text, which puts "0.0.11" before "0.0.6"; comparing versions puts 0.0.6
    // first.
    std::stable_sort(steps.begin(), steps.end(), [](const auto &a, const auto &b) { return a.first < b.first; });

    const Version target(m_version);
    for (const auto &step : steps) {
        // Runs what lies above the stored version, up to and including the target: with 0.0.6
        // stored and 0.0.11 as target, a script 0.0.7 runs and 0.0.6 does not.
        if (step.first <= stored || step.first > target)
            continue;
        // The first failure ends the run, since later scripts may build on this one. Steps already
        // committed stay in the file.
        if (!runMigration(step.second, scripts.value(step.second))) {
            errors.add(ErrorStackLibrary::ErrorStackType::Error,
                       QStringLiteral("Could not create table(s) of version: ") + step.second);
            return;
        }
    }
}

bool DatabaseLibrary::runMigration(const QString &name, const QString &script)
{
    // Without a transaction a failing script could stay half applied.
    if (!m_database.transaction()) {
        qCWarning(lcDatabase) << "Could not begin a transaction for version" << name << m_database.lastError().text();
        return false;
    }
    // The commit is tried only after the whole script ran. A failed commit can leave the
    // transaction open, so that case also goes on to the rollback.
    if (executeScript(script) && m_database.commit())
        return true;
    m_database.rollback();
    return false;
}

namespace {
// The connection's page cache setting, or nothing when it cannot be read.
std::optional<int> cacheSizeOf(const QSqlDatabase &database)
{
    SqliteStatement size(database, QStringLiteral("PRAGMA cache_size"));
    return size.next() ? std::optional<int>(size.integer(0)) : std::nullopt;
}
}

// The check reads every record once: pages kept from it would be read by nothing
// else, so it runs with a small cache and leaves the cache as it was.
void DatabaseLibrary::verifyDayTotals()
{
    if (!m_dayTotals)
        return;
    const std::optional<int> kept = cacheSizeOf(m_database);
    // A negative size is an amount in KiB and a positive one a number of pages, so this allows 256
    // KiB. The kept number goes back with its sign and keeps its meaning.
    if (kept)
        statement(QStringLiteral("PRAGMA cache_size = -256")).execute();
    // The result is held until the cache setting is back, so that a rebuild does not run with the
    // small cache.
    const bool trusted = DayTotals::isTrustworthy(m_database);
    if (kept)
        statement(QStringLiteral("PRAGMA cache_size = %1").arg(*kept)).execute();
    if (!trusted)
        rebuildDayTotals();
}

bool DatabaseLibrary::rebuildDayTotals()
{
    sqlite3 *handle = SqliteStatement::handleOf(m_database);
    if (!handle)
        return m_dayTotals = false;
    // Autocommit is off while a transaction is open, and SQLite cannot begin a second one inside
    // it. The rebuild then joins the caller's transaction, whose commit or rollback also decides
    // over the new totals. Otherwise it gets its own transaction, and the totals count as usable
    // only once that is committed.
    if (!sqlite3_get_autocommit(handle))
        return m_dayTotals = DayTotals::rebuild(m_database);
    if (!m_database.transaction())
        return m_dayTotals = false;
    if (DayTotals::rebuild(m_database) && m_database.commit())
        return m_dayTotals = true;
    m_database.rollback();
    return m_dayTotals = false;
}

bool DatabaseLibrary::existsTable(const QString &name) const
{
    return firstValue(
               QStringLiteral("SELECT COUNT(*) AS counter FROM sqlite_master WHERE type = 'table' AND name = :table"),
               {{QStringLiteral(":table"), name}})
               .toInt()
           != 0;
}

QMap<QString, QString> DatabaseLibrary::getTables(ErrorStackLibrary &errors) const
{
    QMap<QString, QString> scripts;
    const QFileInfoList files = QDir(scriptFolder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &info : files) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            errors.add(ErrorStackLibrary::ErrorStackType::Error,
                       QStringLiteral("Could not load file: ") + info.filePath());
            continue;
        }
        // Only the last suffix is removed, so "0.0.11.sql" gives the key "0.0.11"; baseName()
        // would stop at the first dot and give "0".
        scripts.insert(info.completeBaseName(), QString::fromUtf8(file.readAll()));
    }
    return scripts;
}

bool DatabaseLibrary::executeScript(const QString &script)
{
    // Pieces end at the marker and not at a semicolon, so a trigger body with several semicolons
    // stays one statement. The marker splits wherever it stands, even inside a quoted text. Pieces
    // before a failing one have already run; undoing them is left to the transaction in
    // runMigration().
    const QStringList pieces = script.split(statementMarker, Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (const QString &piece : pieces) {
        const QString text = piece.trimmed();
        if (!text.isEmpty() && !statement(text).execute())
            return false;
    }
    return true;
}

bool DatabaseLibrary::existsConfiguration(const QString &key) const
{
    return firstValue(
               QStringLiteral("SELECT COUNT(*) AS counter FROM preferences WHERE configuration = :configuration"),
               {{QStringLiteral(":configuration"), key}})
               .toInt()
           > 0;
}

QString DatabaseLibrary::getConfiguration(const QString &key, const QString &defaultValue) const
{
    // The default is for a missing row only; a row with empty content gives that empty text.
    if (!existsConfiguration(key))
        return defaultValue;
    return firstValue(QStringLiteral("SELECT content FROM preferences WHERE configuration = :configuration;"),
                      {{QStringLiteral(":configuration"), key}})
        .toString();
}

QVariantMap DatabaseLibrary::getConfiguration() const
{
    QVariantMap configuration;
    SqliteStatement query = statement(QStringLiteral("SELECT configuration, content FROM preferences;"));
    while (query.next())
        configuration.insert(query.text(0), query.value(1));
    return configuration;
}

bool DatabaseLibrary::setConfiguration(const QString &key, const QString &content)
{
    // REPLACE overwrites the old row only through a unique key on configuration; without one, each
    // call would add another row.
    return run(QStringLiteral("REPLACE INTO preferences (configuration, content) VALUES (:configuration, :content);"),
               {{QStringLiteral(":configuration"), key}, {QStringLiteral(":content"), content}});
}

bool DatabaseLibrary::removeConfiguration(const QString &key)
{
    return run(QStringLiteral("DELETE FROM preferences WHERE configuration = :configuration"),
               {{QStringLiteral(":configuration"), key}});
}

bool DatabaseLibrary::removeConfiguration(const QString &key, const QString &content)
{
    // The row goes only if it still holds this content, so a value changed in the meantime stays.
    // A NULL content is never matched, because SQL's = is not true for NULL.
    return run(QStringLiteral("DELETE FROM preferences WHERE configuration = :configuration AND content = :content"),
               {{QStringLiteral(":configuration"), key}, {QStringLiteral(":content"), content}});
}
