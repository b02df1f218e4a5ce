/*
 * Checks how DatabaseLibrary creates the profile database and brings an older one up to date. Its
 * scripts are numbered by version, and the version stored in preferences decides which of them
 * still run. Tests start from a fresh database, one made at an older version, a copied old file or
 * bytes that are no database, and then open it, mostly as 1.0.2. They compare tables, rows, error
 * messages and, in places, file bytes and permissions. Bytes are compared only after closing the
 * connection, because committed rows may still sit in the write-ahead log.
 */
#include "FileSizeLimit.h"
#include "TestDatabase.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>
#include <sqlite3.h>

#include <sys/stat.h>

using Entry = ErrorStackLibrary::ErrorStackType;

namespace {
// The tables that carry uuid, modified_at and modified_by. Each is expected to have an index named
// after it with _uuid and four triggers. A new table of this kind belongs in this list and in the
// column rows below.
const QStringList bookkeptTables{"default_triggers",   "scales",     "moods",    "triggers",      "strategies",
                                 "activity_templates", "activities", "routines", "routine_steps", "cards"};

QStringList columnsOf(const QSqlDatabase &database, const QString &table)
{
    QStringList columns;
    QSqlQuery query(database);
    query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (query.next())
        columns << query.value(1).toString();
    return columns;
}

// A file that cannot be opened reads as empty, so comparisons need a side that is known to hold
// bytes.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The texts in the order of the stack. Comparing the whole list also fails on an extra message,
// which a search for one text would miss.
QStringList messages(const ErrorStackLibrary &errors)
{
    QStringList list;
    for (const Entry &entry : errors.getErrors())
        list << entry.getMessage();
    return list;
}
}

class TestMigrations : public QObject
{
    Q_OBJECT

private slots:
    void newDatabaseCounts_data();
    void newDatabaseCounts();
    void newDatabaseColumns_data();
    void newDatabaseColumns();
    void newDatabaseSeedAndBookkeeping();
    void newDatabaseIsOwnerOnly();
    void commitsReachOtherReadersAndTheFile();
    void oldDatabaseKeepsItsData();
    void committedOldDatabaseKeepsItsData();
    void storedVersionAboveScriptNumbers();
    void failingScriptIsRolledBack();
    void fullDiskStopsTheMigrationUntilTheNextOpen();
    void garbageVersionChangesNothing();
    void newerDatabaseOpensAsItIs();
    void notADatabaseIsLeftUntouched();
    void unwritableDataDirectoryIsReported();
    void reopeningRunsNoScript();
    void scriptsAreReadFromResources();
    void executeScriptSplitsAtMarkers();
};

void TestMigrations::newDatabaseCounts_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("rows");
    // Twelve fixed settings and the device id, which newDatabaseSeedAndBookkeeping() looks at one
    // by one.
    QTest::newRow("preferences") << "preferences" << 13;
    QTest::newRow("default_triggers") << "default_triggers" << 6;
    QTest::newRow("scales") << "scales" << 3;
    QTest::newRow("strategies") << "strategies" << 4;
    QTest::newRow("activity_templates") << "activity_templates" << 7;
    QTest::newRow("routines") << "routines" << 5;
    QTest::newRow("routine_steps") << "routine_steps" << 27;
    QTest::newRow("cards") << "cards" << 9;
    // The person's own entries start empty, and so does deletions: filling a new database must not
    // leave traces of removed rows.
    QTest::newRow("moods") << "moods" << 0;
    QTest::newRow("triggers") << "triggers" << 0;
    QTest::newRow("activities") << "activities" << 0;
    QTest::newRow("deletions") << "deletions" << 0;
}

void TestMigrations::newDatabaseCounts()
{
    QFETCH(QString, table);
    QFETCH(int, rows);
    TestDatabase db;
    QVERIFY2(!db.openErrors().hasErrors(), qPrintable(db.openErrors().getErrorsAsString("\n")));
    // A table name cannot be bound as a value, so it is put into the statement; the names come
    // from the rows above.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(), rows);
}

void TestMigrations::newDatabaseColumns_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    // The bookkeeping columns come last where a table has them. The link tables moods_scales,
    // triggers_data and routine_done go without, as do preferences and deletions.
    const QStringList bk{"uuid", "modified_at", "modified_by"};
    QTest::newRow("preferences") << "preferences" << QStringList{"configuration", "content"};
    QTest::newRow("moods") << "moods" << QStringList{"id", "stamp", "emotion", "energy", "stress", "notes"} + bk;
    QTest::newRow("scales") << "scales" << QStringList{"id", "name", "type", "active", "position"} + bk;
    QTest::newRow("moods_scales") << "moods_scales" << QStringList{"moods_id", "scales_id", "value"};
    QTest::newRow("default_triggers") << "default_triggers" << QStringList{"name"} + bk;
    QTest::newRow("triggers") << "triggers" << QStringList{"id", "stamp", "notes"} + bk;
    QTest::newRow("triggers_data") << "triggers_data"
                                   << QStringList{"id", "triggers_id", "default_triggers_name", "position"};
    QTest::newRow("strategies") << "strategies" << QStringList{"id", "text", "position"} + bk;
    QTest::newRow("activity_templates") << "activity_templates" << QStringList{"name", "cost"} + bk;
    QTest::newRow("activities") << "activities"
                                << QStringList{"id", "day", "name", "cost", "done", "position", "time", "duration"}
                                       + bk;
    QTest::newRow("routines") << "routines" << QStringList{"id", "name", "reminder", "position", "kind"} + bk;
    QTest::newRow("routine_steps") << "routine_steps" << QStringList{"id", "routines_id", "text", "position"} + bk;
    QTest::newRow("routine_done") << "routine_done" << QStringList{"routine_steps_id", "day"};
    QTest::newRow("cards") << "cards" << QStringList{"id", "text", "symbol", "position"} + bk;
    QTest::newRow("deletions") << "deletions" << QStringList{"uuid", "table_name", "deleted_at", "deleted_by"};
}

void TestMigrations::newDatabaseColumns()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    TestDatabase db;
    // Compares names and order, so a column that was added at another place fails too.
    QCOMPARE(columnsOf(db.database(), table), columns);
}

void TestMigrations::newDatabaseSeedAndBookkeeping()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    QCOMPARE(library.getConfiguration(QStringLiteral("version")), QStringLiteral("1.0.2"));
    const QVariantMap expected{
        {"trigger_statistics_back", "2"}, {"show.background_images", "1"}, {"show.emotions_text", "0"},
        {"show.welcome_page", "1"},       {"energy.budget", "12"},         {"energy.adapt_to_mood", "1"},
        {"warning.enabled", "1"},         {"plan.warning_minutes", "10"},  {"plan.recovery", "1"},
        {"plan.recovery_threshold", "3"}, {"plan.recovery_minutes", "30"}, {"version", "1.0.2"}};
    QVariantMap stored = library.getConfiguration();
    // The device id is different in each new database. It is taken out of the map first, so the
    // rest can be compared as a whole, and its form is checked on its own.
    const QString device = stored.take(QStringLiteral("device.id")).toString();
    QCOMPARE(stored, expected);

    // A random UUID in lower case: the third group starts with the version digit 4, the fourth
    // with one of 8, 9, a or b for the variant.
    const QRegularExpression uuid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    QVERIFY2(uuid.match(device).hasMatch(), qPrintable(device));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Seed rows need the same bookkeeping as later ones: a uuid, a recent time in milliseconds and
    // this device as the author. Tables without rows skip the inner loop, but their index is still
    // checked.
    for (const QString &table : bookkeptTables) {
        QSqlQuery query(db.database());
        QVERIFY(query.exec(QStringLiteral("SELECT uuid, modified_at, modified_by FROM %1").arg(table)));
        while (query.next()) {
            QVERIFY2(uuid.match(query.value(0).toString()).hasMatch(), qPrintable(table));
            // Two minutes of room for a slow machine. The distance is absolute, so a time in the
            // future fails as well, and so does one stored in seconds.
            QVERIFY(qAbs(query.value(1).toLongLong() - now) < 120000);
            QCOMPARE(query.value(2).toString(), device);
        }
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = ?"),
                           {table + QStringLiteral("_uuid")})
                     .toInt(),
                 1);
    }
    // Four bookkeeping triggers on each bookkept table, three on each child table; nothing else
    // but the day totals' own, which their test checks.
    QStringList expectedTriggers;
    // Ten tables with four triggers and three child tables with three make 49 names.
    for (const QString &table : bookkeptTables) {
        for (const char *suffix : {"_sync_insert", "_sync_undelete", "_sync_update", "_sync_delete"})
            expectedTriggers << table + QLatin1String(suffix);
    }
    for (const QString &child :
         {QStringLiteral("moods_scales"), QStringLiteral("triggers_data"), QStringLiteral("routine_done")}) {
        for (const char *suffix : {"_sync_insert", "_sync_update", "_sync_delete"})
            expectedTriggers << child + QLatin1String(suffix);
    }
    // The query returns the names sorted, so the list built here has to be sorted before the two
    // can be equal.
    expectedTriggers.sort();
    // In LIKE an underscore stands for any one character. The escape makes it a plain underscore,
    // so only names that start with derived_ are left out.
    QCOMPARE(db.scalar("SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master WHERE type = 'trigger' "
                       "AND name NOT LIKE 'derived\\_%' ESCAPE '\\' ORDER BY name)")
                 .toString()
                 .split(QLatin1Char(',')),
             expectedTriggers);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = 'activities_day'").toInt(),
             1);
    QCOMPARE(db.scalar("SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master WHERE type = 'index' "
                       "AND name IN ('moods_day', 'triggers_day', 'triggers_data_triggers_id') ORDER BY name)")
                 .toString(),
             QStringLiteral("moods_day,triggers_data_triggers_id,triggers_day"));
    // Ordered by rowid, which shows the order of insertion and not that of the alphabet.
    QCOMPARE(
        db.scalar("SELECT group_concat(name, '|') FROM (SELECT name FROM default_triggers ORDER BY rowid)").toString(),
        QStringLiteral("Volume|Light|Contacts|Plan changes|Activities|Health"));
    // Each entry reads name, position, kind: Morning:1:routine is the first routine, and the last
    // two are checklists.
    QCOMPARE(db.scalar("SELECT group_concat(name || ':' || position || ':' || kind, '|') FROM routines").toString(),
             QStringLiteral("Morning:1:routine|Evening:2:routine|Prepare an appointment:3:routine|"
                            "Packing list for on the go:4:checklist|Sensory emergency kit:5:checklist"));
    QCOMPARE(db.scalar("SELECT text FROM routine_steps WHERE routines_id = 2 AND position = 1").toString(),
             QStringLiteral("Look at tomorrow's plan"));
    QCOMPARE(db.scalar("SELECT group_concat(position, ',') FROM routine_steps WHERE routines_id = 5").toString(),
             QStringLiteral("1,2,3,4,5,6"));
    QCOMPARE(db.scalar("SELECT symbol || text FROM cards WHERE position = 4").toString(),
             QStringLiteral("✍️Please write it down for me."));
    // The digits after the equals sign are type, active and position: 102 for Medication taken
    // means type 1, active 0, position 2. All three scales start with active at 0.
    QCOMPARE(db.scalar("SELECT group_concat(name || '=' || type || active || position, ',') FROM scales").toString(),
             QStringLiteral("Sleep quality=001,Medication taken=102,Masking effort=003"));
    // A cost may be below zero, so the column must keep the sign.
    QCOMPARE(db.scalar("SELECT cost FROM activity_templates WHERE name = 'Rest'").toInt(), -2);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM routines WHERE reminder <> ''").toInt(), 0);
}

// With the umask at 0 nothing is taken away from the requested permissions. The modes found are
// therefore the ones the library asks for, not a gift of the test's surroundings. The umask
// belongs to the whole process, so it is put back at once.
void TestMigrations::newDatabaseIsOwnerOnly()
{
    const mode_t previous = umask(0);
    TestDatabase db;
    umask(previous);
    QCOMPARE(TestDataDirectory::modeOf(db.path()), 0600);
    // Neither new nor data exists, so createWriteablePath() has to make both levels. It gets a
    // bare file name and returns the full path below the folder.
    const QString nested = db.directory().filePath(QStringLiteral("new/data"));
    qputenv("TOVELIN_DATA_DIR", nested.toUtf8());
    const mode_t again = umask(0);
    const QString created = DatabaseLibrary::createWriteablePath(QStringLiteral("x.sqlite"));
    umask(again);
    QCOMPARE(created, nested + QStringLiteral("/x.sqlite"));
    // 0700 rather than 0600, since a folder needs the execute bit to be entered.
    QCOMPARE(TestDataDirectory::modeOf(nested), 0700);
    // The log files take the database's permissions.
    QVERIFY(db.exec("CREATE TABLE probe (x)"));
    QVERIFY(QFile::exists(db.path() + QStringLiteral("-wal")));
    QVERIFY(QFile::exists(db.path() + QStringLiteral("-shm")));
    for (const QString &name : QDir(db.directory().path()).entryList(QDir::Files))
        QCOMPARE(TestDataDirectory::modeOf(db.directory().filePath(name)), 0600);
}

// What a second program reads while Tovelin runs, and what a copy of the
// closed file holds: every committed row, with no log file left behind.
void TestMigrations::commitsReachOtherReadersAndTheFile()
{
    TestDataDirectory directory;
    const QString path = directory.filePath(QStringLiteral("tovelin.sqlite"));
    // Counts through a separate SQLite handle, as another program would, so rows that only the
    // library's own connection can see do not count. The result is -1 when the file cannot be
    // opened or the query fails, which is different from an empty table.
    const auto countMoods = [&path] {
        sqlite3 *reader = nullptr;
        int count = -1;
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &reader, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
            sqlite3_exec(
                reader, "SELECT COUNT(*) FROM moods",
                [](void *out, int, char **values, char **) {
                    *static_cast<int *>(out) = QByteArray(values[0]).toInt();
                    return 0;
                },
                &count, nullptr);
        // SQLite can hand out a handle even when opening fails, so it is closed in both cases;
        // closing a null handle does nothing.
        sqlite3_close(reader);
        return count;
    };
    {
        DatabaseLibrary library(QStringLiteral("1.0.2"), QStringLiteral("wal"));
        QVERIFY(!library.loadUpdateOrCreateDatabase(path).hasErrors());
        QSqlQuery mode(library.database());
        QVERIFY(mode.exec(QStringLiteral("PRAGMA journal_mode")) && mode.next());
        QCOMPARE(mode.value(0).toString(), QStringLiteral("wal"));
        mode.finish();
        QVERIFY(library.createMood(QDateTime(QDate(2026, 12, 24), QTime(9, 0)), 1, 70, 30, QStringLiteral("x")) > 0);
        // The library still has the database open here, so the row is found by way of the log.
        QCOMPARE(countMoods(), 1);
        // Closing the last connection moves the log into the database file and deletes it.
        library.database().close();
    }
    QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
    // The copy takes the place of the original under the same name, because countMoods() reads
    // that path. The row found afterwards can only come from the copied bytes.
    const QString copy = directory.filePath(QStringLiteral("copy.sqlite"));
    QVERIFY(QFile::copy(path, copy));
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::rename(copy, path));
    QCOMPARE(countMoods(), 1);
}

void TestMigrations::oldDatabaseKeepsItsData()
{
    // Starts at version 0.0.5, before the bookkeeping columns and the notes of triggers existed,
    // so the statements below use the old columns.
    TestDatabase db(QStringLiteral("0.0.5"));
    QVERIFY(!db.openErrors().hasErrors());
    QCOMPARE(db.library().getConfiguration(QStringLiteral("version")), QStringLiteral("0.0.5"));
    // Quotes, a semicolon and an emoji in the note show that the update does not cut or re-encode
    // text.
    QVERIFY(db.exec("INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES (?, 1, 60, 30, ?)",
                    {"2025-03-01T08:15:00", "slept \"well\"; ☀️"}));
    QVERIFY(db.exec("INSERT INTO triggers (stamp) VALUES ('2025-03-01T09:00:00.000')"));
    QVERIFY(db.exec("INSERT INTO triggers_data (triggers_id, default_triggers_name, position) VALUES (1, 'Light', 7)"));
    QVERIFY(db.exec("INSERT INTO default_triggers (name) VALUES ('Smells')"));

    const ErrorStackLibrary errors = db.reopen(QStringLiteral("1.0.2"));
    QVERIFY2(!errors.hasErrors(), qPrintable(errors.getErrorsAsString("\n")));
    QCOMPARE(db.library().getConfiguration(QStringLiteral("version")), QStringLiteral("1.0.2"));
    QCOMPARE(db.scalar("SELECT notes FROM moods WHERE id = 1").toString(), QStringLiteral("slept \"well\"; ☀️"));
    // Emotion 1, energy 60 and stress 30 joined together give 16030.
    QCOMPARE(db.scalar("SELECT emotion || energy || stress FROM moods").toString(), QStringLiteral("16030"));
    // The column is newer than the row, so an old entry has to come out with an empty note.
    QCOMPARE(db.scalar("SELECT notes FROM triggers WHERE id = 1").toString(), QString());
    QCOMPARE(db.scalar("SELECT default_triggers_name || position FROM triggers_data").toString(),
             QStringLiteral("Light7"));
    // The six built-in names and the person's own Smells.
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM default_triggers").toInt(), 7);
    // The row was written without these columns, so the update itself has to fill them in.
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM moods WHERE uuid IS NOT NULL AND modified_by IS NOT NULL").toInt(), 1);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM cards").toInt(), 9);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM preferences").toInt(), 13);
}

void TestMigrations::committedOldDatabaseKeepsItsData()
{
    // Written by the 0.0.5 scripts with a message for the overload page in 0.0.6 form.
    TestDataDirectory directory;
    const QString path = directory.filePath(QStringLiteral("tovelin.sqlite"));
    QVERIFY(QFile::copy(QStringLiteral(TOVELIN_TEST_DATA "/tovelin-0.0.6.sqlite"), path));
    // A copy takes over the permissions of its source. If the test data is read only, the update
    // could not write to it.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    DatabaseLibrary library(QStringLiteral("1.0.2"), QStringLiteral("old"));
    const ErrorStackLibrary errors = library.loadUpdateOrCreateDatabase(path);
    QVERIFY2(!errors.hasErrors(), qPrintable(errors.getErrorsAsString("\n")));

    QSqlQuery query(library.database());
    QVERIFY(query.exec("SELECT COUNT(*), MIN(stamp), MAX(notes) FROM moods"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 3);
    // The stamps are ISO text of one form, so the smallest text is also the earliest time.
    QCOMPARE(query.value(1).toString(), QStringLiteral("2024-11-02T07:30:00"));
    QVERIFY(query.exec("SELECT text, symbol, position FROM cards ORDER BY position"));
    QVERIFY(query.next());
    // The old overload message becomes a card at position 0, before the built-in ones, and its
    // setting is gone afterwards. With the nine built-in cards that makes the ten counted at the
    // end.
    QCOMPARE(query.value(0).toString(), QStringLiteral("Please let me be for ten minutes."));
    QCOMPARE(query.value(1).toString(), QStringLiteral("💬"));
    QCOMPARE(query.value(2).toInt(), 0);
    QVERIFY(!library.existsConfiguration(QStringLiteral("overload.message")));
    // The stored 9 must win over the 12 that a new database gets.
    QCOMPARE(library.getConfiguration(QStringLiteral("energy.budget")), QStringLiteral("9"));
    // The join drops a row whose trigger entry is missing, so four means that the links still fit.
    QVERIFY(query.exec("SELECT COUNT(*) FROM triggers_data td JOIN triggers t ON t.id = td.triggers_id"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 4);
    QVERIFY(query.exec("SELECT COUNT(*) FROM cards"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 10);
}

// Versions are compared number by number from the left: 0.10.0 is above 0.0.11 because 10 is
// greater than 0 in the second place, although it is below 1.0.2.
void TestMigrations::storedVersionAboveScriptNumbers()
{
    // An earlier build wrote 0.10.0; 0.0.11 counts as older, so only 1.0.2 runs.
    TestDatabase db(QStringLiteral("0.0.11"));
    QVERIFY(db.library().setConfiguration(QStringLiteral("version"), QStringLiteral("0.10.0")));
    // A script sets this back to 1. Storing 0 first makes it visible that the script for 1.0.2 did
    // run.
    QVERIFY(db.library().setConfiguration(QStringLiteral("show.welcome_page"), QStringLiteral("0")));
    const ErrorStackLibrary errors = db.reopen(QStringLiteral("1.0.2"));
    QVERIFY2(!errors.hasErrors(), qPrintable(errors.getErrorsAsString("\n")));
    QCOMPARE(db.library().getConfiguration(QStringLiteral("version")), QStringLiteral("1.0.2"));
    QCOMPARE(db.library().getConfiguration(QStringLiteral("show.welcome_page")), QStringLiteral("1"));
}

// Each script is kept or undone as a whole, together with its version. The run stops at the first
// one that fails, so the stored version names the last script that went through.
void TestMigrations::failingScriptIsRolledBack()
{
    TestDatabase db(QStringLiteral("0.0.3"));
    // 0.0.6 creates this table; the clash makes it fail after 0.0.4 and 0.0.5 committed.
    QVERIFY(db.exec("CREATE TABLE strategies (x)"));
    QSignalSpy reloaded(&db.library(), &DatabaseLibrary::databaseReloaded);
    ErrorStackLibrary errors = db.reopen(QStringLiteral("1.0.2"));
    // One message only: the scripts after 0.0.6 must not be tried on a database that lacks its
    // tables.
    QCOMPARE(messages(errors), QStringList{"Could not create table(s) of version: 0.0.6"});
    QCOMPARE(db.library().getConfiguration(QStringLiteral("version")), QStringLiteral("0.0.5"));
    // The first setting shows that the earlier scripts stay in place. The checks after it look for
    // traces of 0.0.6 and later ones, of which there must be none.
    QVERIFY(db.library().existsConfiguration(QStringLiteral("show.background_images")));
    QVERIFY(!db.library().existsConfiguration(QStringLiteral("energy.budget")));
    QVERIFY(!db.library().existsTable(QStringLiteral("scales")));
    QVERIFY(!columnsOf(db.database(), QStringLiteral("triggers")).contains(QStringLiteral("notes")));

    // The next open retries from there.
    QVERIFY(db.exec("DROP TABLE strategies"));
    errors = db.reopen(QStringLiteral("1.0.2"));
    QVERIFY2(!errors.hasErrors(), qPrintable(errors.getErrorsAsString("\n")));
    QCOMPARE(db.library().getConfiguration(QStringLiteral("version")), QStringLiteral("1.0.2"));
}

// The database file may not grow: the update is reported, keeps the data and is
// finished by the next open.
void TestMigrations::fullDiskStopsTheMigrationUntilTheNextOpen()
{
    TestDatabase db(QStringLiteral("0.0.3"));
    QVERIFY(db.exec("INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES ('2025-01-01T10:00:00', 2, 50, "
                    "50, 'kept')"));
    ErrorStackLibrary errors;
    {
        // The limit is the present size of the file, so it cannot grow by a single page. The
        // object lives for this block only, which leaves the second open below free to finish.
        const FileSizeLimit limit(rlim_t(QFileInfo(db.path()).size()));
        errors = db.reopen(QStringLiteral("1.0.2"));
    }
    QVERIFY(errors.hasErrors());
    // How far the scripts get before the space runs out is left open; it only matters that the end
    // was not reached.
    QVERIFY(db.library().getConfiguration(QStringLiteral("version")) != QStringLiteral("1.0.2"));
    QCOMPARE(db.scalar("SELECT notes FROM moods").toString(), QStringLiteral("kept"));

    errors = db.reopen(QStringLiteral("1.0.2"));
    QVERIFY2(!errors.hasErrors(), qPrintable(errors.getErrorsAsString("\n")));
    QCOMPARE(db.library().getConfiguration(QStringLiteral("version")), QStringLiteral("1.0.2"));
    QCOMPARE(db.scalar("SELECT notes FROM moods").toString(), QStringLiteral("kept"));
}

// A version that is not made of numbers counts as older than all scripts, so the first one is
// tried. It fails on this complete database, and the failure has to leave the file byte for byte
// as it was.
void TestMigrations::garbageVersionChangesNothing()
{
    TestDatabase db;
    QVERIFY(db.exec(
        "INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES ('2025-01-01T10:00:00', 2, 50, 50, 'n')"));
    QVERIFY(db.library().setConfiguration(QStringLiteral("version"), QStringLiteral("one.two")));
    // Brings the log into the file first. Otherwise the bytes read next would lack the latest
    // rows, and the comparison at the end would fail without any damage.
    db.library().database().close();
    const QByteArray before = readFile(db.path());

    const ErrorStackLibrary errors = db.reopen(QStringLiteral("1.0.2"));
    QCOMPARE(messages(errors), QStringList{"Could not create table(s) of version: 0.0.1"});
    // The odd text stays as it is and is not replaced by a guess.
    QCOMPARE(db.library().getConfiguration(QStringLiteral("version")), QStringLiteral("one.two"));
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM moods").toInt(), 1);
    // Closed again for the same reason: both readings have to be of a file without a log.
    db.library().database().close();
    QCOMPARE(readFile(db.path()), before);
}

void TestMigrations::newerDatabaseOpensAsItIs()
{
    TestDatabase db;
    QVERIFY(db.library().setConfiguration(QStringLiteral("version"), QStringLiteral("1.0.3")));
    const ErrorStackLibrary errors = db.reopen(QStringLiteral("1.0.2"));
    QVERIFY(!errors.hasErrors());
    QCOMPARE(db.library().getConfiguration(QStringLiteral("version")), QStringLiteral("1.0.3"));
}

void TestMigrations::notADatabaseIsLeftUntouched()
{
    TestDataDirectory directory;
    const QString path = directory.filePath(QStringLiteral("tovelin.sqlite"));
    QByteArray bytes(8192, Qt::Uninitialized);
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator generator(42);
    // The range is counted in 32-bit numbers: 8192 bytes are 2048 of them.
    generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    QVERIFY(writeFile(path, bytes));

    DatabaseLibrary library(QStringLiteral("1.0.2"), QStringLiteral("random"));
    const ErrorStackLibrary errors = library.loadUpdateOrCreateDatabase(path);
    QVERIFY(errors.hasErrors(Entry::Error));
    // Looks for one message among possibly several, as opening may report problems of its own
    // before the first script is tried.
    QVERIFY2(messages(errors).contains(QStringLiteral("Could not create table(s) of version: 0.0.1")),
             qPrintable(errors.getErrorsAsString("\n")));
    // With no readable preferences the given fallback has to come back.
    QCOMPARE(library.getConfiguration(QStringLiteral("version"), QStringLiteral("none")), QStringLiteral("none"));
    library.database().close();
    QCOMPARE(readFile(path), bytes);
    // No log or journal file may be left beside the foreign file.
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files), QStringList{"tovelin.sqlite"});
}

void TestMigrations::unwritableDataDirectoryIsReported()
{
    TestDataDirectory directory;
    // Below a plain file no folder can be made, whoever runs the test.
    QVERIFY(writeFile(directory.filePath(QStringLiteral("file")), "x"));
    const QString blocked = directory.filePath(QStringLiteral("file/data"));
    // Without a path the library looks for its folder through this variable, so it has to be set
    // before the calls below.
    qputenv("TOVELIN_DATA_DIR", blocked.toUtf8());

    DatabaseLibrary library(QStringLiteral("1.0.2"), QStringLiteral("blocked"));
    QSignalSpy reloaded(&library, &DatabaseLibrary::databaseReloaded);
    // An empty path is the sign that no folder could be made.
    QCOMPARE(DatabaseLibrary::createWriteablePath(QStringLiteral("tovelin.sqlite")), QString());
    // The empty path asks for the default place. The message still names the full file, so the
    // person can see where it was tried.
    const ErrorStackLibrary errors = library.loadUpdateOrCreateDatabase(QString());
    QCOMPARE(messages(errors), QStringList{"Could not open/create database at: " + blocked + "/tovelin.sqlite"});
    // No signal may go out, or listeners would start reading from a database that is not open.
    QCOMPARE(reloaded.count(), 0);
    QVERIFY(!library.database().isOpen());
    QCOMPARE(readFile(directory.filePath(QStringLiteral("file"))), QByteArray("x"));
}

void TestMigrations::reopeningRunsNoScript()
{
    TestDataDirectory directory;
    DatabaseLibrary library(QStringLiteral("1.0.2"), QStringLiteral("twice"));
    QSignalSpy reloaded(&library, &DatabaseLibrary::databaseReloaded);
    // An empty path means the default place, tovelin.sqlite in the data directory, as the next
    // line checks.
    QVERIFY(!library.loadUpdateOrCreateDatabase(QString()).hasErrors());
    QCOMPARE(library.databasePath(), directory.filePath(QStringLiteral("tovelin.sqlite")));
    QVERIFY(library.setConfiguration(QStringLiteral("show.welcome_page"), QStringLiteral("0")));
    QVERIFY(!library.loadUpdateOrCreateDatabase(library.databasePath()).hasErrors());
    // One signal for each successful open, also when there was nothing to update.
    QCOMPARE(reloaded.count(), 2);
    // Any script run again would have set the welcome page back to '1'.
    QCOMPARE(library.getConfiguration(QStringLiteral("show.welcome_page")), QStringLiteral("0"));
    QCOMPARE(library.getVersion(), QStringLiteral("1.0.2"));
}

void TestMigrations::scriptsAreReadFromResources()
{
    TestDatabase db;
    ErrorStackLibrary errors;
    const QMap<QString, QString> scripts = db.library().getTables(errors);
    QVERIFY(!errors.hasErrors());
    // The map sorts its keys as text, which puts 0.0.10 before 0.0.2. Scripts cannot be run in
    // this order: failingScriptIsRolledBack() expects 0.0.6 directly after 0.0.5, so versions have
    // to be compared as numbers.
    QCOMPARE(scripts.keys(), QStringList({"0.0.1", "0.0.10", "0.0.11", "0.0.2", "0.0.3", "0.0.4", "0.0.5", "0.0.6",
                                          "0.0.7", "0.0.8", "0.0.9", "1.0.2"}));
    // Each script has to mention the setting that later opens read to find out what is still to be
    // done.
    for (const QString &script : scripts)
        QVERIFY(script.contains(QStringLiteral("'version'")));
}

// A script is cut into statements at the marker --X, not at semicolons, so a statement may contain
// semicolons. An ordinary comment with two dashes is no marker.
void TestMigrations::executeScriptSplitsAtMarkers()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    QVERIFY(library.executeScript(QStringLiteral("CREATE TABLE a (x) -- a comment\n")));
    // Between the markers lie two blank pieces and the two inserts. Blank pieces are skipped
    // rather than sent as empty statements, so the sum is 1 + 2 = 3.
    QVERIFY(
        library.executeScript(QStringLiteral("--X\n\n--X INSERT INTO a VALUES (1) --X  --XINSERT INTO a VALUES (2)")));
    QCOMPARE(db.scalar("SELECT SUM(x) FROM a").toInt(), 3);
    // A script with nothing but a marker has no statement to run and counts as a success.
    QVERIFY(library.executeScript(QStringLiteral("--X")));
    // Announces the expected warning. The test also fails if the warning does not come, so the
    // error has to be logged as well as returned.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^SQL error:.*no such table: missing.*")));
    QVERIFY(!library.executeScript(
        QStringLiteral("INSERT INTO a VALUES (4)--XINSERT INTO missing VALUES (1)--XINSERT INTO a VALUES (5)")));
    // The sum is 3 + 4 = 7: the 5 after the failed statement is not inserted, and the 4 before it
    // stays. Undoing a half-run script is therefore up to the caller's transaction.
    QCOMPARE(db.scalar("SELECT SUM(x) FROM a").toInt(), 7);
}

QTEST_GUILESS_MAIN(TestMigrations)
#include "tst_migrations.moc"
