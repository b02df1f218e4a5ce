#pragma once

#include "database/ErrorStackLibrary.h"
#include "database/Version.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

// Only references and return types name these two classes here, so declarations are enough; code
// that uses a returned statement includes its header.
class BackupTextWriter;
class SqliteStatement;

// Owns the program's one SQLite connection, always on the current profile's
// file, and the migration scripts that bring it to the program's schema.
class DatabaseLibrary : public QObject
{
    Q_OBJECT

public:
    // A code, not a message: importBackup returns it when decryption fails, so the caller can tell
    // that case from the translated refusals.
    static const QString WRONG_PASSWORD;
    static const QString DEFAULT_FILE_NAME;

    // The version is the program's own. It is the highest schema the migrations go to and the
    // newest backup that a restore accepts.
    DatabaseLibrary(const QString &version, const QString &connectionName);
    ~DatabaseLibrary() override;

    static QString dataDirectory();
    // Makes sure the data directory exists before it joins the file name to it; empty when that
    // fails.
    static QString createWriteablePath(const QString &fileName);
    QString defaultFileName() const;
    QString databasePath() const;
    // The copy shares the connection with this object. It must be gone before the destructor runs,
    // which removes the connection by name.
    QSqlDatabase database() const;
    // The version passed to the constructor, not the one stored in the profile.
    Q_INVOKABLE QString getVersion() const;

    // An empty path selects the default file in the data directory. It can be called again to
    // switch to another profile, as it closes the open file first.
    ErrorStackLibrary loadUpdateOrCreateDatabase(const QString &path = QString());

    bool existsTable(const QString &name) const;
    // Maps each script's version name to its whole text. Files that cannot be opened are added to
    // the errors and are absent from the map.
    QMap<QString, QString> getTables(ErrorStackLibrary &errors) const;
    // Runs without a transaction of its own, so a failure half way leaves the earlier statements
    // in force unless the caller rolls back.
    bool executeScript(const QString &script);

    bool existsConfiguration(const QString &key) const;
    // The default is returned only when the key has no row, not when its content is empty.
    Q_INVOKABLE QString getConfiguration(const QString &key, const QString &defaultValue = QString()) const;
    QVariantMap getConfiguration() const;
    Q_INVOKABLE bool setConfiguration(const QString &key, const QString &content);
    Q_INVOKABLE bool removeConfiguration(const QString &key);
    // Removes the row only while it still holds the given content.
    Q_INVOKABLE bool removeConfiguration(const QString &key, const QString &content);

    // Query helpers shared by the record operations.
    static QJsonArray queryToJsonArray(SqliteStatement &query);
    // The restore numbers the columns by their place in this list to build its masks, and leaves a
    // table alone when the list is empty.
    QStringList tableColumns(const QString &table) const;
    int lastInsertId(const SqliteStatement &query) const;

    // Check-ins and their extra scales.
    Q_INVOKABLE int createMood(const QDateTime &stamp, int emotion, int energy, int stress, const QString &notes);
    Q_INVOKABLE bool updateMood(int id, const QDateTime &stamp, int emotion, int energy, int stress,
                                const QString &notes);
    Q_INVOKABLE bool removeMood(int id);
    Q_INVOKABLE QString getMood(int id) const;
    Q_INVOKABLE QString getLastMood() const;
    Q_INVOKABLE QString getMoods(int year = 0, int month = 0) const;
    Q_INVOKABLE QString getMoodsMonths(int year = 0, int month = 0) const;
    Q_INVOKABLE int getMoodsOldestYear() const;
    Q_INVOKABLE QString getScales(bool onlyActive = false) const;
    Q_INVOKABLE bool existsScale(const QString &name, int exceptId = -1) const;
    Q_INVOKABLE int addScale(const QString &name, int type);
    Q_INVOKABLE bool updateScale(int id, const QString &name, int type, bool active);
    Q_INVOKABLE bool removeScale(int id);
    Q_INVOKABLE bool setMoodScales(int moodId, const QVariantList &values);

    // Trigger names and trigger entries.
    Q_INVOKABLE QString getDefaultTriggers() const;
    Q_INVOKABLE bool existsDefaultTrigger(const QString &name, const QString &oldName = QString()) const;
    Q_INVOKABLE bool addDefaultTrigger(const QString &name);
    Q_INVOKABLE bool editDefaultTrigger(const QString &name, const QString &oldName);
    Q_INVOKABLE bool removeDefaultTrigger(const QString &name);
    Q_INVOKABLE int createOrUpdateTrigger(const QVariantList &triggers, const QDateTime &stamp, int id = -1,
                                          const QString &notes = QString());
    Q_INVOKABLE bool removeTrigger(int id);
    Q_INVOKABLE QString getTrigger(int id) const;
    Q_INVOKABLE QString getTriggers(int year = 0, int month = 0) const;
    Q_INVOKABLE QString getTriggersMonths(int year = 0, int month = 0) const;
    Q_INVOKABLE QString getTriggerStatistic(unsigned backDays) const;
    Q_INVOKABLE int getTriggersOldestYear() const;
    // A long history is listed a few months at a time, from the newest entry's day
    // ("yyyy-MM-dd", "" when there is none) back: the months of getTriggersMonths
    // with days from firstDay up to, not including, endDay.
    Q_INVOKABLE QString getTriggersNewestDay() const;
    Q_INVOKABLE QString getTriggersMonthsBetween(const QString &firstDay, const QString &endDay) const;

    // Strategies, activity templates and the day's activities.
    Q_INVOKABLE QString getStrategies() const;
    Q_INVOKABLE int addStrategy(const QString &text);
    Q_INVOKABLE bool updateStrategy(int id, const QString &text);
    Q_INVOKABLE bool removeStrategy(int id);
    Q_INVOKABLE QString getActivityTemplates() const;
    Q_INVOKABLE bool existsActivityTemplate(const QString &name, const QString &oldName = QString()) const;
    Q_INVOKABLE bool addActivityTemplate(const QString &name, int cost);
    Q_INVOKABLE bool updateActivityTemplate(const QString &name, int cost, const QString &oldName);
    Q_INVOKABLE bool removeActivityTemplate(const QString &name);
    Q_INVOKABLE QString getActivities(const QString &day) const;
    Q_INVOKABLE int addActivity(const QString &day, const QString &name, int cost, const QString &time = QString(),
                                int duration = 0);
    Q_INVOKABLE bool updateActivity(int id, const QString &name, int cost, const QString &time = QString(),
                                    int duration = 0);
    Q_INVOKABLE bool setActivityDone(int id, bool done);
    Q_INVOKABLE bool moveActivity(int id, const QString &day);
    Q_INVOKABLE bool removeActivity(int id);
    QJsonArray timedActivities(const QString &from, const QString &to) const;

    // Routines, checklists and their steps; communication cards.
    Q_INVOKABLE QString getRoutine(int id, const QString &day) const;
    Q_INVOKABLE QString getRoutines(const QString &day) const;
    Q_INVOKABLE int addRoutine(const QString &name, const QString &kind = QStringLiteral("routine"));
    Q_INVOKABLE bool updateRoutine(int id, const QString &name, const QString &reminder);
    Q_INVOKABLE bool removeRoutine(int id);
    QJsonArray routineReminders() const;
    Q_INVOKABLE int addRoutineStep(int routineId, const QString &text);
    Q_INVOKABLE bool updateRoutineStep(int id, const QString &text);
    Q_INVOKABLE bool removeRoutineStep(int id);
    Q_INVOKABLE bool moveRoutineStep(int id, int direction);
    Q_INVOKABLE bool setRoutineStepDone(int stepId, const QString &day, bool done);
    Q_INVOKABLE bool resetRoutine(int routineId, const QString &day);
    Q_INVOKABLE QString getCards() const;
    Q_INVOKABLE int addCard(const QString &text, const QString &symbol);
    Q_INVOKABLE bool updateCard(int id, const QString &text, const QString &symbol);
    Q_INVOKABLE bool removeCard(int id);
    Q_INVOKABLE bool moveCard(int id, int direction);

    // The day page, the table export and texts from the resources.
    Q_INVOKABLE QString getDayDetails(const QString &day) const;
    Q_INVOKABLE QString exportData(const QString &data, const QString &format) const;
    Q_INVOKABLE QString loadFile(const QString &filename) const;

    // Backups of the whole profile, plain or encrypted.
    static const QStringList BACKUP_TABLES;
    // Written to the type field of an encrypted backup and compared again on import; changing it
    // would make existing encrypted files unrecognised.
    static const QString BACKUP_TYPE;
    // Empty when no backup table exists or when reading one of them fails, so a partial text is
    // never returned.
    Q_INVOKABLE QString exportBackup() const;
    // Also empty when the password is empty or the encryption gives no envelope.
    Q_INVOKABLE QString exportEncryptedBackup(const QString &password) const;
    // Looks only at the outer fields and needs no password. Text that is not valid JSON parses to
    // an empty object and gives false.
    Q_INVOKABLE bool isEncryptedBackup(const QString &content) const;
    // Returns an empty string on success, otherwise a message or WRONG_PASSWORD. The password is
    // not used for a plain backup.
    Q_INVOKABLE QString importBackup(const QString &content, const QString &password = QString());
    // Gives callers in QML the code to compare with, since a static constant is not reachable
    // through the meta-object system.
    Q_INVOKABLE QString wrongPasswordCode() const;

    // The per-day totals the insights read (DayTotals). After writes that went
    // around the record operations in bulk (a merge of another computer's rows),
    // call rebuildDayTotals(); inside an open transaction it joins that transaction.
    bool rebuildDayTotals();
    bool hasDayTotals() const { return m_dayTotals; }
    // Compares the day totals with every record and builds them again when they disagree.
    // A later open (a profile switch) runs it once the event loop is free; after the first
    // open the start-up runs it after the window's first frame.
    void verifyDayTotals();

signals:
    // Sent after a file was opened and its migrations were tried. A restore replaces rows in the
    // open file without sending it.
    void databaseReloaded();

private:
    // Must run before the migrations begin, because SQLite cannot switch to a write-ahead log
    // inside a transaction.
    void useWriteAheadLog();
    // Gives 0.0.0 when the preferences table, the version row or a readable version is missing.
    Version storedVersion() const;
    void runMigrations(const Version &stored, ErrorStackLibrary &errors);
    // Gives each script a transaction, so a failure undoes that script alone.
    bool runMigration(const QString &name, const QString &script);

    // A statement on the profile's connection with its values bound; texts are
    // never bound as NULL, and a failure is logged once with the statement text.
    SqliteStatement statement(const QString &sql, const QVariantMap &named = QVariantMap()) const;
    SqliteStatement positionalStatement(const QString &sql, const QVariantList &positional) const;
    bool run(const QString &sql, const QVariantMap &named) const;
    int insertRow(const QString &sql, const QVariantMap &named);
    QJsonArray rowsOf(const QString &sql, const QVariantMap &named = QVariantMap()) const;
    QString rowsAsJson(const QString &sql, const QVariantMap &named = QVariantMap()) const;
    QVariant firstValue(const QString &sql, const QVariantMap &named = QVariantMap()) const;
    int oldestYear(const QString &sql) const;
    bool rollback();
    static QString jsonText(const QJsonArray &array);
    static QString jsonText(const QJsonObject &object);
    static QString firstDayOfMonth(int year, int month);
    // A monthly aggregate whose %1 takes the year and month filter.
    SqliteStatement monthlyStatement(const QString &sql, const QString &stampColumn, int year, int month) const;
    // Whether the per-day sums give the trigger averages of the days :first to before :end.
    bool dayTotalsServeTriggerDays(const QVariantMap &days) const;

    QString triggerEntriesAsJson(const QString &sql, const QVariantList &values) const;
    bool isScaleValueInRange(int scale, int value) const;
    int insertTriggerEntry(const QString &stamp, const QString &notes, int passedId);
    int updateTriggerEntry(int id, const QString &stamp, const QString &notes);
    bool replaceTriggerItems(int entryId, const QVariantList &triggers);
    QJsonObject routineObject(int id, const QString &day) const;
    bool moveRow(const QString &table, const QString &groupColumn, int id, int direction);

    // False means the rows may be incomplete, and the export then drops the whole text.
    bool writeBackupRows(BackupTextWriter &writer, const QString &table) const;
    // Gives the checked rows of one backed-up table, or the refusal of the backup.
    using TableRows = std::function<QString(const QString &table, QJsonArray &rows)>;
    // The flag is true for the caller's text and false for decrypted text, which limits the
    // unwrapping to one layer.
    QString importBackupText(const QByteArray &text, const QString &password, bool mayBeEncrypted);
    // The way for text that the section scan declines; it holds the whole parsed document in
    // memory.
    QString importBackupDocument(const QByteArray &text, const QString &password, bool mayBeEncrypted);
    // Tests the application, format and version. Like the methods below that return a QString, it
    // gives an empty string when nothing is wrong.
    QString checkBackupHead(const QJsonObject &backup) const;
    QString checkAndRestore(const QJsonObject &tables, const QString &version);
    // Both ways of importing end here. The callback supplies the rows of one table at a time, and
    // any refusal from it undoes the deletions as well.
    QString restoreBackup(const TableRows &tableRows, const QStringList &tables);
    QString deleteForRestore();
    QString insertBackupRows(const TableRows &tableRows, const QStringList &tables);
    QString insertTableRows(const QString &table, const QJsonArray &rows);
    // Rolls back and hands the message through, so a caller can leave with a single return. Only
    // for use while the restore's transaction is open.
    QString failRestore(const QString &message);
    // Lists the key columns of each backup table in the order of the key, for the checks.
    QHash<QString, QStringList> backupPrimaryKeys() const;

    QString m_version;
    bool m_dayTotals = false;
    int m_opens = 0;
    // The destructor empties this handle before it removes the connection.
    QSqlDatabase m_database;
};
