/*
 * Writes the profile's tables to a JSON backup, plain or encrypted, and restores such a text over
 * the current data. An export streams each table through a BackupTextWriter; the encrypted form
 * compresses that text and wraps it in an envelope. An import first decrypts if needed, at most
 * once, then checks the head, and goes either table by table through BackupSections or as one
 * parsed document. Both ways end in restoreBackup, which deletes and inserts inside one
 * transaction and takes the rows from a callback. Import steps return an empty string for success
 * and otherwise the message or code to show; exports return an empty string when they fail.
 */
#include "database/DatabaseLibrary.h"

#include "database/BackupCheck.h"
#include "database/BackupSections.h"
#include "database/BackupTextWriter.h"
#include "database/BoundedInflater.h"
#include "database/DayTotals.h"
#include "database/SqliteStatement.h"
#include "foundation/EncryptedEnvelope.h"

#include <QJsonDocument>
#include <QLoggingCategory>

#include <algorithm>
#include <memory>
#include <unordered_map>

// A restore inserts in this order and deletes in the reverse, so a table whose rows refer to
// another table's rows has to stand after it, as triggers_data does after triggers. Only names in
// this list are exported or restored.
const QStringList DatabaseLibrary::BACKUP_TABLES{QStringLiteral("preferences"),
                                                 QStringLiteral("default_triggers"),
                                                 QStringLiteral("scales"),
                                                 QStringLiteral("moods"),
                                                 QStringLiteral("moods_scales"),
                                                 QStringLiteral("triggers"),
                                                 QStringLiteral("triggers_data"),
                                                 QStringLiteral("strategies"),
                                                 QStringLiteral("activity_templates"),
                                                 QStringLiteral("activities"),
                                                 QStringLiteral("routines"),
                                                 QStringLiteral("routine_steps"),
                                                 QStringLiteral("routine_done"),
                                                 QStringLiteral("cards"),
                                                 QStringLiteral("deletions")};
const QString DatabaseLibrary::BACKUP_TYPE = QStringLiteral("backup");

Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

namespace {
const QString application = QStringLiteral("Tovelin");
// These keys belong to this installation: an export leaves them out, a restore ignores them in the
// file and keeps the existing rows. The DELETE text in deleteForRestore spells out the same three
// names, so change both together.
const QStringList localPreferences{QStringLiteral("version"), QStringLiteral("device.id"),
                                   QStringLiteral("sync.paused")};

bool isLocalPreference(const QJsonObject &row)
{
    return localPreferences.contains(row.value(QStringLiteral("configuration")).toString());
}

QString indented(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

// A missing or non-numeric format reads as 0, which passes the "2 or higher is newer" checks, so a
// file without the field is still accepted.
int formatOf(const QJsonObject &object)
{
    return object.value(QStringLiteral("format")).toInt(0);
}

QString notValidMessage()
{
    return DatabaseLibrary::tr("The file is not a valid Tovelin backup.");
}

QString newerVersionMessage()
{
    return DatabaseLibrary::tr("This backup was created with a newer version of Tovelin. Please update the app first.");
}

QString tooMuchWorkMessage()
{
    return DatabaseLibrary::tr("This backup asks for far more work to open than Tovelin's own backups, so it was not "
                               "opened. Nothing was changed.");
}

// A ten-year profile unpacks to 13 times its encrypted file; tables of short rows without
// uuids pack tighter, so the limit leaves room. A file built to unpack into gigabytes stops.
qsizetype unpackLimit(qsizetype fileBytes)
{
    constexpr qsizetype ratio = 64;
    constexpr qsizetype ceiling = qsizetype(1) << 30;
    // The size is compared by division before anything is multiplied, so the product cannot
    // overflow. A file of 1 MiB may unpack to 64 MiB; from 16 MiB upwards the limit stays at 1
    // GiB.
    return fileBytes > ceiling / ratio ? ceiling : fileBytes * ratio;
}

// All three marks are needed. A missing key gives an undefined value, which equals no string, so
// an empty object, as left by a failed parse, counts as not encrypted.
bool isEncryptedBackupObject(const QJsonObject &object)
{
    return object.value(QStringLiteral("application")) == QJsonValue(application)
           && object.value(QStringLiteral("type")) == QJsonValue(DatabaseLibrary::BACKUP_TYPE)
           && object.value(QStringLiteral("encryption")).isObject();
}

// Fills plain and returns an empty string on success. Otherwise it returns a message, or
// WRONG_PASSWORD, which callers can recognise through wrongPasswordCode().
QString decryptBackup(const QJsonObject &backup, const QString &password, qsizetype fileBytes, QByteArray &plain)
{
    if (formatOf(backup) >= 2)
        return newerVersionMessage();
    const QJsonObject envelope = backup.value(QStringLiteral("encryption")).toObject();
    // The envelope comes from the file and sets its own cost, so this has to be asked before
    // decrypt spends the work.
    if (EncryptedEnvelope::asksTooMuchWork(envelope))
        return tooMuchWorkMessage();
    bool ok = false;
    const QByteArray decrypted = EncryptedEnvelope::decrypt(envelope, password, &ok);
    if (!ok)
        return DatabaseLibrary::WRONG_PASSWORD;
    // Any compression value other than "zlib", or none, means the decrypted bytes are already the
    // backup text. The limit grows with the size of the encrypted file, not of the decrypted data.
    plain = backup.value(QStringLiteral("compression")).toString() == QStringLiteral("zlib")
                ? BoundedInflater::inflate(decrypted, unpackLimit(fileBytes))
                : decrypted;
    return plain.isEmpty() ? notValidMessage() : QString();
}

// Bit i of the mask stands for columns.at(i). With columns id, name, notes and mask 5 (binary 101)
// the text is "INSERT INTO t (id, notes) VALUES (?, ?)". The marks follow column order, and
// insertTableRows must bind its values in that same order.
QString insertStatementText(const QString &table, const QStringList &columns, quint64 mask)
{
    QStringList present;
    for (int i = 0; i < columns.size(); ++i) {
        // The 1 is widened before the shift because a plain int has too few bits for columns from
        // the 32nd on.
        if (mask & (quint64(1) << i))
            present.append(columns.at(i));
    }
    const QStringList marks(present.size(), QStringLiteral("?"));
    // The tables are empty by now, so any clash is a second row with a key already restored.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, present.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}
}

QString DatabaseLibrary::wrongPasswordCode() const
{
    return WRONG_PASSWORD;
}

// Rows are written as they are read: a backup of years has millions of values.
QString DatabaseLibrary::exportBackup() const
{
    QStringList tables;
    for (const QString &table : BACKUP_TABLES) {
        if (existsTable(table))
            tables.append(table);
    }
    if (tables.isEmpty())
        return QString();
    // The order in the file is alphabetical and differs from BACKUP_TABLES. That does no harm on
    // import, since insertBackupRows follows BACKUP_TABLES whatever order the file has.
    std::sort(tables.begin(), tables.end());
    BackupTextWriter writer(QDateTime::currentDateTime().toString(Qt::ISODate), getVersion());
    for (const QString &table : qAsConst(tables)) {
        if (!writeBackupRows(writer, table))
            return QString();
    }
    return writer.finish();
}

bool DatabaseLibrary::writeBackupRows(BackupTextWriter &writer, const QString &table) const
{
    SqliteStatement statement(m_database, QStringLiteral("SELECT * FROM %1").arg(table), &lcDatabase());
    writer.beginTable(table);
    writer.setColumns(statement);
    // The index stays -1 for every other table, which turns off the skipping of local preferences
    // in the loop below.
    const int configuration = table == QStringLiteral("preferences") ? statement.column("configuration") : -1;
    while (statement.next()) {
        if (configuration >= 0 && !statement.isNull(configuration)
            && localPreferences.contains(statement.text(configuration)))
            continue;
        writer.row(statement);
    }
    writer.endTable();
    // A read that fails half way must not give a backup that looks complete.
    return statement.isValid() && !statement.hasFailed();
}

QString DatabaseLibrary::exportEncryptedBackup(const QString &password) const
{
    if (password.isEmpty())
        return QString();
    const QString plain = exportBackup();
    if (plain.isEmpty())
        return QString();
    // Compression has to come before encryption, because encrypted bytes hardly shrink. The
    // "compression" field below tells decryptBackup to undo it.
    const QByteArray compressed = qCompress(plain.toUtf8(), 9);
    const QJsonObject envelope = EncryptedEnvelope::encrypt(compressed, password);
    if (envelope.isEmpty())
        return QString();
    // These fields stay readable without the password, so an import can recognise the file and
    // refuse a newer format before decrypting. A format of 2 or more would be refused by this
    // program's own import.
    return indented(QJsonObject{{QStringLiteral("application"), application},
                                {QStringLiteral("type"), BACKUP_TYPE},
                                {QStringLiteral("format"), 1},
                                {QStringLiteral("compression"), QStringLiteral("zlib")},
                                {QStringLiteral("encryption"), envelope}});
}

// Text that is not valid JSON parses to an empty object and so gives false, not an error.
bool DatabaseLibrary::isEncryptedBackup(const QString &content) const
{
    return isEncryptedBackupObject(QJsonDocument::fromJson(content.toUtf8()).object());
}

QString DatabaseLibrary::importBackup(const QString &content, const QString &password)
{
    // The flag allows one encrypted layer. The call for the decrypted text passes false, so an
    // encrypted backup inside another is not opened and the recursion ends after one step.
    return importBackupText(content.toUtf8(), password, true);
}

// A backup is parsed, checked and restored one table at a time inside the
// restore's transaction: a plain backup of years is tens of megabytes. A table
// that fails its check rolls everything back, so a refused backup changes nothing.
QString DatabaseLibrary::importBackupText(const QByteArray &text, const QString &password, bool mayBeEncrypted)
{
    BackupSections sections;
    if (!sections.scan(text))
        return importBackupDocument(text, password, mayBeEncrypted);
    // Text that QJsonDocument refuses is refused first, whatever else is wrong.
    if (!sections.isHeadValid() || !sections.allParse())
        return notValidMessage();
    const QJsonObject head = sections.head();
    if (mayBeEncrypted && isEncryptedBackupObject(head)) {
        QByteArray plain;
        const QString failure = decryptBackup(head, password, text.size(), plain);
        return failure.isEmpty() ? importBackupText(plain, password, false) : failure;
    }
    if (!sections.hasTablesObject())
        return notValidMessage();
    const QString version = head.value(QStringLiteral("version")).toString();
    // The head is checked before the table names, so a backup from a newer version gets the advice
    // to update rather than a complaint about its tables.
    QString failure = checkBackupHead(head);
    if (failure.isEmpty())
        failure = BackupCheck::checkPresence(sections.tableNames(), version);
    if (!failure.isEmpty())
        return failure;
    BackupCheck check(backupPrimaryKeys());
    // The callback refers to sections and check, which live in this call; restoreBackup has
    // finished with it by the time it returns. It must not be stored for later use.
    return restoreBackup(
        [&sections, &check](const QString &table, QJsonArray &rows) {
            QJsonValue value;
            if (!sections.parseTable(table, value))
                return notValidMessage();
            const QString refusal = check.checkTable(table, value);
            // The rows are handed over even with a refusal, so the caller has to look at the
            // returned text before using them.
            rows = value.toArray();
            return refusal;
        },
        sections.tableNames());
}

// Text that the sections do not know is parsed whole, as it always was.
QString DatabaseLibrary::importBackupDocument(const QByteArray &text, const QString &password, bool mayBeEncrypted)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // This may stand before the test for a parse error: a failed parse leaves an empty object,
    // which is not taken for an encrypted backup, and the error is then caught below.
    if (mayBeEncrypted && isEncryptedBackupObject(document.object())) {
        QByteArray plain;
        const QString failure = decryptBackup(document.object(), password, text.size(), plain);
        return failure.isEmpty() ? importBackupText(plain, password, false) : failure;
    }
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return notValidMessage();
    const QJsonObject backup = document.object();
    if (!backup.value(QStringLiteral("tables")).isObject())
        return notValidMessage();
    const QString failure = checkBackupHead(backup);
    if (!failure.isEmpty())
        return failure;
    return checkAndRestore(backup.value(QStringLiteral("tables")).toObject(),
                           backup.value(QStringLiteral("version")).toString());
}

// A document parsed whole is checked whole before anything is deleted.
QString DatabaseLibrary::checkAndRestore(const QJsonObject &tables, const QString &version)
{
    const QString refusal = BackupCheck(backupPrimaryKeys()).check(tables, version);
    if (!refusal.isEmpty())
        return refusal;
    // The rows were checked above, so this callback only hands them out and never refuses.
    return restoreBackup(
        [&tables](const QString &table, QJsonArray &rows) {
            rows = tables.value(table).toArray();
            return QString();
        },
        tables.keys());
}

QString DatabaseLibrary::checkBackupHead(const QJsonObject &backup) const
{
    if (backup.value(QStringLiteral("application")) != QJsonValue(application))
        return notValidMessage();
    if (formatOf(backup) >= 2)
        return newerVersionMessage();
    const Version version(backup.value(QStringLiteral("version")).toString());
    // An equal or older version passes. A version text that cannot be read is not refused at this
    // point.
    if (version.isOk() && version > Version(getVersion()))
        return newerVersionMessage();
    return QString();
}

QHash<QString, QStringList> DatabaseLibrary::backupPrimaryKeys() const
{
    QHash<QString, QStringList> keys;
    for (const QString &table : BACKUP_TABLES) {
        if (!existsTable(table))
            continue;
        SqliteStatement query = statement(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        QMap<int, QString> ordered;
        while (query.next()) {
            // SQLite gives pk as 0 for a column outside the primary key and otherwise as its place
            // in the key, from 1. The map sorts by that place: for columns a, b with PRIMARY KEY
            // (b, a) the result is b, a. Tables without a key get no entry.
            const int position = query.integer("pk");
            if (position > 0)
                ordered.insert(position, query.text("name"));
        }
        if (!ordered.isEmpty())
            keys.insert(table, ordered.values());
    }
    return keys;
}

// Undoes the open transaction and passes the message through, so a failing step can be left with a
// single return. It also takes back the temporary pause and the dropped day totals.
QString DatabaseLibrary::failRestore(const QString &message)
{
    m_database.rollback();
    return message;
}

QString DatabaseLibrary::restoreBackup(const TableRows &tableRows, const QStringList &tables)
{
    // A pause that was there before the restore stays as it was.
    const bool wasPaused = existsConfiguration(QStringLiteral("sync.paused"));
    // Both values have to be read before the REPLACE below overwrites the row.
    const QString pausedBefore = getConfiguration(QStringLiteral("sync.paused"));
    if (!m_database.transaction())
        return tr("Could not start restoring the backup.");
    // The pause is set inside the transaction, so a rollback removes it as well. It lasts through
    // the whole restore because deleteForRestore spares this row and insertTableRows ignores one
    // from the file.
    if (!statement(QStringLiteral("REPLACE INTO preferences (configuration, content) VALUES ('sync.paused', '1')"))
             .execute())
        return failRestore(tr("Could not start restoring the backup."));
    // The day totals are made once from the restored rows, not kept row by row.
    if (!DayTotals::drop(m_database))
        return failRestore(tr("Could not start restoring the backup."));
    QString failure = deleteForRestore();
    if (failure.isEmpty())
        failure = insertBackupRows(tableRows, tables);
    if (!failure.isEmpty())
        return failRestore(failure);
    // A failed rebuild does not fail the restore, since the records themselves are complete;
    // hasDayTotals() then reports false.
    const bool totalsBuilt = DayTotals::rebuild(m_database);
    // The earlier content is written back as it was, or the row removed if there was none. This
    // comes before the commit so that the temporary pause is never stored for good.
    const bool resumed = wasPaused ? setConfiguration(QStringLiteral("sync.paused"), pausedBefore)
                                   : removeConfiguration(QStringLiteral("sync.paused"));
    if (!resumed || !m_database.commit())
        return failRestore(tr("Could not save the restored data."));
    // Set only after the commit, so a restore that is rolled back leaves the flag matching the old
    // totals.
    m_dayTotals = totalsBuilt;
    return QString();
}

QString DatabaseLibrary::deleteForRestore()
{
    // Runs backwards so that rows referring to others go before the rows they refer to.
    for (auto it = BACKUP_TABLES.crbegin(); it != BACKUP_TABLES.crend(); ++it) {
        if (!existsTable(*it))
            continue;
        const QString sql
            = *it == QStringLiteral("preferences") ? QStringLiteral(
                  "DELETE FROM preferences WHERE configuration NOT IN ('version', 'device.id', 'sync.paused')")
                                                   : QStringLiteral("DELETE FROM %1").arg(*it);
        SqliteStatement remove = statement(sql);
        if (!remove.execute())
            return tr("Could not remove existing data: %1").arg(remove.errorText());
    }
    return QString();
}

QString DatabaseLibrary::insertBackupRows(const TableRows &tableRows, const QStringList &tables)
{
    // Goes by the fixed list and not by the file, so referred-to rows exist before the rows that
    // need them, and an unknown table name in the file never reaches an SQL text.
    for (const QString &table : BACKUP_TABLES) {
        if (!tables.contains(table))
            continue;
        QJsonArray rows;
        QString failure = tableRows(table, rows);
        // Tables of a newer schema than ours are checked and left out.
        if (failure.isEmpty() && existsTable(table))
            failure = insertTableRows(table, rows);
        if (!failure.isEmpty())
            return failure;
    }
    return QString();
}

QString DatabaseLibrary::insertTableRows(const QString &table, const QJsonArray &rows)
{
    const QStringList columns = tableColumns(table);
    // One prepared statement per set of columns, found by a mask of the columns a row has.
    if (columns.isEmpty() || columns.size() > 64)
        return QString();
    const bool isPreferences = table == QStringLiteral("preferences");
    // Rows that all have id and name share mask 3, rows that also have a third column use mask 7,
    // so two statements serve the whole table. The map is a standard one because QHash needs
    // values that can be copied, which a unique_ptr cannot be.
    std::unordered_map<quint64, std::unique_ptr<SqliteStatement>> statements;
    QList<QJsonValue> values;
    for (const QJsonValue &element : rows) {
        const QJsonObject row = element.toObject();
        if (isPreferences && isLocalPreference(row))
            continue;
        quint64 mask = 0;
        values.clear();
        for (int i = 0; i < columns.size(); ++i) {
            // Looking up by the table's own columns drops keys the table does not have. A key
            // missing from the row stays out of the INSERT, so the column takes its default; a
            // JSON null counts as present.
            const QJsonValue value = row.value(columns.at(i));
            if (value.isUndefined())
                continue;
            mask |= quint64(1) << i;
            values.append(value);
        }
        // A row with no known column would give an INSERT with empty lists, which SQLite rejects.
        if (mask == 0)
            continue;
        // A new mask creates an empty entry here, filled just below; later rows with the same mask
        // reuse its statement.
        std::unique_ptr<SqliteStatement> &statement = statements[mask];
        if (!statement)
            statement = std::make_unique<SqliteStatement>(m_database, insertStatementText(table, columns, mask),
                                                          &lcDatabase());
        if (!statement->isValid())
            return tr("Could not restore table %1: %2").arg(table, statement->errorText());
        // Place i takes the i-th value present, not the i-th column: with mask 5 the value of the
        // third column goes to place 1.
        for (int i = 0; i < values.size(); ++i)
            statement->bind(i, values.at(i));
        if (!statement->execute())
            return tr("Could not restore table %1: %2").arg(table, statement->errorText());
    }
    return QString();
}
