/*
 * Checks the database's own bookkeeping through plain SQL: uuid, modified_at and modified_by on
 * changed rows, and the records in deletions. The data functions build rows of setup statements,
 * one action and what to look at afterwards. The test functions run them in that order on a new
 * TestDatabase, so a row can count on ids starting at 1 and on nothing left by another row. Stale
 * marks are written before the action, so that a fresh mark can be told from an old one. The
 * preference sync.paused switches part of the bookkeeping off, and many cases run with and without
 * it.
 */
#include "TestDatabase.h"

#include <QtTest>

namespace {
// The brackets make this a scalar subquery, so it can stand to the right of an equals sign inside
// the checks below.
const QString device = QStringLiteral("(SELECT content FROM preferences WHERE configuration = 'device.id')");
// Anything after 2020 counts as "now"; stale values are set to 1 first.
const QString isNow = QStringLiteral(" > 1577836800000");

// The name is pasted into SQL as it is. The insert must create the row with the highest rowid, and
// the update must reach that row, because the checks look only there.
struct Table
{
    const char *name;
    const char *insert;
    const char *update;
};

// One plain insert and one plain update for each bookkept table.
const Table tables[] = {
    {"default_triggers", "INSERT INTO default_triggers (name) VALUES ('Smells')",
     "UPDATE default_triggers SET name = 'Odours' WHERE name = 'Smells'"},
    {"scales", "INSERT INTO scales (name) VALUES ('Pain')", "UPDATE scales SET active = 1 WHERE name = 'Pain'"},
    {"moods", "INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES ('2025-01-01T10:00:00', 1, 50, 50, '')",
     "UPDATE moods SET emotion = 2"},
    {"triggers", "INSERT INTO triggers (stamp) VALUES ('2025-01-01T10:00:00.000')", "UPDATE triggers SET notes = 'x'"},
    {"strategies", "INSERT INTO strategies (text) VALUES ('Walk')",
     "UPDATE strategies SET position = 9 WHERE text = 'Walk'"},
    {"activity_templates", "INSERT INTO activity_templates (name) VALUES ('Swim')",
     "UPDATE activity_templates SET cost = 5 WHERE name = 'Swim'"},
    {"activities", "INSERT INTO activities (day, name) VALUES ('2025-01-01', 'Swim')",
     "UPDATE activities SET done = 1"},
    {"routines", "INSERT INTO routines (name) VALUES ('Night')",
     "UPDATE routines SET reminder = '21:00' WHERE name = 'Night'"},
    {"routine_steps", "INSERT INTO routine_steps (routines_id, text) VALUES (1, 'Stretch')",
     "UPDATE routine_steps SET position = 7 WHERE text = 'Stretch'"},
    {"cards", "INSERT INTO cards (text) VALUES ('Hello')", "UPDATE cards SET symbol = '🙂' WHERE text = 'Hello'"},
};

// The last inserted row of a table, found by its rowid.
QString lastRow(const QString &table)
{
    // Works for tables with and without an id column, since both have a rowid. It must be
    // evaluated while the new row still exists; after a delete it would point at an older row.
    return QStringLiteral("rowid = (SELECT MAX(rowid) FROM %1)").arg(table);
}
}

class TestBookkeeping : public QObject
{
    Q_OBJECT

private slots:
    void effects_data();
    void effects();
    void childChangesMarkParent_data();
    void childChangesMarkParent();
    void cascades();
};

void TestBookkeeping::effects_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("check");

    const QString pause = QStringLiteral("INSERT INTO preferences VALUES ('sync.paused', '1')");
    // Gives six rows for each table: insert, update, update while paused, delete, delete while
    // paused, and insert again after a delete. Every check is one SQL expression that has to come
    // out as 1.
    for (const Table &table : tables) {
        const QString name = QString::fromLatin1(table.name);
        const QString row = lastRow(name);
        // Writing modified_at by hand keeps the written value, as the row "update writing the time
        // keeps it" shows. That is what makes it possible to plant the 1 and 'other' here.
        const QString makeStale
            = QStringLiteral("UPDATE %1 SET modified_at = 1, modified_by = 'other' WHERE %2").arg(name, row);
        const QString deletedUuid = QStringLiteral("(SELECT uuid FROM deletions WHERE table_name = '%1')").arg(name);

        QTest::addRow("%s: insert fills in", table.name)
            << QStringList() << QString::fromLatin1(table.insert)
            << QStringLiteral("SELECT length(uuid) = 36 AND modified_at %1 AND modified_by = %2 FROM %3 WHERE %4")
                   .arg(isNow, device, name, row);
        // The action names neither modified_at nor modified_by, so if the marks change from 1 and
        // 'other' to now and this device, the database did it.
        QTest::addRow("%s: update marks", table.name)
            << QStringList{table.insert, makeStale} << QString::fromLatin1(table.update)
            << QStringLiteral("SELECT modified_at %1 AND modified_by = %2 FROM %3 WHERE %4")
                   .arg(isNow, device, name, row);
        QTest::addRow("%s: update paused", table.name)
            << QStringList{table.insert, makeStale, pause} << QString::fromLatin1(table.update)
            << QStringLiteral("SELECT modified_at = 1 AND modified_by = 'other' FROM %1 WHERE %2").arg(name, row);
        // The uuid is saved in a temporary table first, because the row is gone when the check
        // runs. With COUNT(*) = 1 required, each MIN is simply the value of the one record, and
        // the aggregates still give a result when there is no record at all.
        QTest::addRow("%s: delete records", table.name)
            << QStringList{table.insert,
                           QStringLiteral("CREATE TEMP TABLE gone AS SELECT uuid FROM %1 WHERE %2").arg(name, row)}
            << QStringLiteral("DELETE FROM %1 WHERE %2").arg(name, row)
            << QStringLiteral("SELECT COUNT(*) = 1 AND MIN(deleted_at) %1 AND MIN(deleted_by) = %2 AND MIN(uuid) = "
                              "(SELECT uuid FROM gone) "
                              "FROM deletions WHERE table_name = '%3'")
                   .arg(isNow, device, name);
        // Counts the whole deletions table, not just this table's records, so a delete that leaves
        // a record under another name fails too.
        QTest::addRow("%s: delete paused", table.name)
            << QStringList{table.insert, pause} << QStringLiteral("DELETE FROM %1 WHERE %2").arg(name, row)
            << QStringLiteral("SELECT COUNT(*) = 0 FROM deletions");
        // The copy holds the full row with its uuid. Deleting the row leaves a record, and putting
        // the same uuid back must remove it. The pause is set after the delete, as otherwise there
        // would be no record to remove; it also shows that undeleting works while paused.
        QTest::addRow("%s: insert again undeletes", table.name)
            << QStringList{table.insert,
                           QStringLiteral("CREATE TEMP TABLE copy AS SELECT * FROM %1 WHERE %2").arg(name, row),
                           QStringLiteral("DELETE FROM %1 WHERE %2").arg(name, row), pause}
            << QStringLiteral("INSERT INTO %1 SELECT * FROM copy").arg(name)
            << QStringLiteral("SELECT COUNT(*) = 0 AND %1 IS NULL FROM deletions").arg(deletedUuid);
    }

    // The placeholder takes the expression to test on the one card that these rows insert.
    const QString card = QStringLiteral("SELECT %1 FROM cards WHERE text = 'Hi'");
    QTest::newRow("insert with all three keeps them")
        << QStringList() << "INSERT INTO cards (text, uuid, modified_at, modified_by) VALUES ('Hi', 'u-1', 5, 'peer')"
        << card.arg("uuid = 'u-1' AND modified_at = 5 AND modified_by = 'peer'");
    // Without a uuid the given time is not kept: the 5 is replaced by the present time, and the
    // device is filled in as for a plain insert.
    QTest::newRow("insert with time but no uuid counts as update")
        << QStringList() << "INSERT INTO cards (text, modified_at) VALUES ('Hi', 5)"
        << card.arg("length(uuid) = 36 AND modified_at" + isNow + " AND modified_by = " + device);
    // The pause stops marks on updates and records of deletes, but a new row still gets its uuid
    // and time.
    QTest::newRow("insert paused still fills in") << QStringList{pause} << "INSERT INTO cards (text) VALUES ('Hi')"
                                                  << card.arg("length(uuid) = 36 AND modified_at" + isNow);
    QTest::newRow("update writing the time keeps it")
        << QStringList{"INSERT INTO cards (text) VALUES ('Hi')"}
        << "UPDATE cards SET symbol = '!', modified_at = 7 WHERE text = 'Hi'" << card.arg("modified_at = 7");
    // The second insert brings back the uuid 'same' and the second delete records it anew. The
    // count must be 1, so neither a leftover record nor a clash between the two is accepted.
    QTest::newRow("delete twice replaces the record")
        << QStringList{"INSERT INTO cards (text, uuid) VALUES ('Hi', 'same')", "DELETE FROM cards WHERE text = 'Hi'",
                       "INSERT INTO cards (text, uuid) VALUES ('Hi', 'same')"}
        << "DELETE FROM cards WHERE text = 'Hi'"
        << "SELECT COUNT(*) = 1 FROM deletions WHERE uuid = 'same'";
}

void TestBookkeeping::effects()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, action);
    QFETCH(QString, check);
    // The database is created inside the test function, so pauses, temporary tables and deletions
    // of one row cannot reach the next.
    TestDatabase db;
    for (const QString &statement : setup)
        QVERIFY(db.exec(statement));
    QVERIFY(db.exec(action));
    QCOMPARE(db.scalar(check).toInt(), 1);
}

// Rows in moods_scales, triggers_data and routine_done belong to a parent row, and a change to
// them must mark that parent as modified. The parent column holds a piece of SQL, a table name
// followed by its condition, and the test relies on the table name being the first word.
void TestBookkeeping::childChangesMarkParent_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<bool>("paused");

    const QStringList mood{"INSERT INTO moods (stamp, emotion) VALUES ('2025-01-01T10:00:00', 1)"};
    const QStringList entry{"INSERT INTO triggers (stamp) VALUES ('2025-01-01T10:00:00.000')"};
    // Update and delete need a child row to work on, so these lists add one to the parent; the
    // insert rows use the parent alone.
    const QStringList valued = mood + QStringList{"INSERT INTO moods_scales VALUES (1, 1, 3)"};
    const QStringList data
        = entry
          + QStringList{
              "INSERT INTO triggers_data (triggers_id, default_triggers_name, position) VALUES (1, 'Light', 2)"};
    const QStringList done{"INSERT INTO routine_done VALUES (1, '2025-01-01')"};
    // Every action runs twice. Unpaused, the parent must get new marks; paused, it must keep the
    // stale ones.
    for (bool paused : {false, true}) {
        const char *suffix = paused ? " (paused)" : "";
        QTest::addRow("moods_scales insert%s", suffix) << mood << "INSERT INTO moods_scales VALUES (1, 1, 3)"
                                                       << "moods WHERE id = 1" << paused;
        QTest::addRow("moods_scales update%s", suffix) << valued << "UPDATE moods_scales SET value = 4"
                                                       << "moods WHERE id = 1" << paused;
        QTest::addRow("moods_scales delete%s", suffix) << valued << "DELETE FROM moods_scales"
                                                       << "moods WHERE id = 1" << paused;
        QTest::addRow("triggers_data insert%s", suffix)
            << entry
            << "INSERT INTO triggers_data (triggers_id, default_triggers_name, position) VALUES (1, 'Light', 2)"
            << "triggers WHERE id = 1" << paused;
        QTest::addRow("triggers_data update%s", suffix) << data << "UPDATE triggers_data SET position = 8"
                                                        << "triggers WHERE id = 1" << paused;
        QTest::addRow("triggers_data delete%s", suffix) << data << "DELETE FROM triggers_data"
                                                        << "triggers WHERE id = 1" << paused;
        // The action touches only default_triggers. The new name reaches triggers_data through the
        // foreign key, and that change in turn has to mark the entry in triggers.
        QTest::addRow("trigger rename%s", suffix)
            << data << "UPDATE default_triggers SET name = 'Brightness' WHERE name = 'Light'"
            << "triggers WHERE id = 1" << paused;
        // Needs no setup, because step 1 is already there in a new database.
        QTest::addRow("routine_done insert%s", suffix)
            << QStringList() << "INSERT INTO routine_done VALUES (1, '2025-01-01')"
            << "routine_steps WHERE id = 1" << paused;
        QTest::addRow("routine_done update%s", suffix) << done << "UPDATE routine_done SET day = '2025-01-02'"
                                                       << "routine_steps WHERE id = 1" << paused;
        QTest::addRow("routine_done delete%s", suffix) << done << "DELETE FROM routine_done"
                                                       << "routine_steps WHERE id = 1" << paused;
    }
}

void TestBookkeeping::childChangesMarkParent()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, action);
    QFETCH(QString, parent);
    QFETCH(bool, paused);
    TestDatabase db;
    for (const QString &statement : setup)
        QVERIFY(db.exec(statement));
    // Cuts "moods WHERE id = 1" down to "moods".
    const QString table = parent.section(QLatin1Char(' '), 0, 0);
    // Must come after the setup, since the child rows inserted there can mark the parent
    // themselves. Done earlier, the stale values might be gone before the action starts.
    QVERIFY(db.exec(QStringLiteral("UPDATE %1 SET modified_at = 1, modified_by = 'other'").arg(table)));
    if (paused)
        QVERIFY(db.exec("INSERT INTO preferences VALUES ('sync.paused', '1')"));
    QVERIFY(db.exec(action));
    // While paused both planted values must survive; otherwise both must have been replaced.
    const QString check = paused ? QStringLiteral("modified_at = 1 AND modified_by = 'other'")
                                 : QStringLiteral("modified_at %1 AND modified_by = %2").arg(isNow, device);
    QCOMPARE(db.scalar(QStringLiteral("SELECT %1 FROM %2").arg(check, parent)).toInt(), 1);
}

// Follows foreign keys through deletes and renames in one database. The steps build on each other:
// the final count of records has to allow for what the earlier deletes left behind.
void TestBookkeeping::cascades()
{
    TestDatabase db;
    QVERIFY(db.exec("INSERT INTO moods (stamp, emotion) VALUES ('2025-01-01T10:00:00', 1)"));
    QVERIFY(db.exec("INSERT INTO moods_scales VALUES (1, 1, 3), (1, 2, 1)"));
    QVERIFY(db.exec("DELETE FROM moods WHERE id = 1"));
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM moods_scales").toInt(), 0);
    // The joined names must be just "moods", which means one record for the mood and none for its
    // two scale values.
    QCOMPARE(db.scalar("SELECT group_concat(table_name) FROM deletions").toString(), QStringLiteral("moods"));

    QVERIFY(db.exec("INSERT INTO triggers (stamp) VALUES ('2025-01-01T10:00:00.000')"));
    QVERIFY(db.exec("INSERT INTO triggers_data (triggers_id, default_triggers_name, position) VALUES (1, 'Light', 2)"));
    QVERIFY(db.exec("UPDATE default_triggers SET name = 'Brightness' WHERE name = 'Light'"));
    QCOMPARE(db.scalar("SELECT default_triggers_name FROM triggers_data").toString(), QStringLiteral("Brightness"));
    // Deleting the name takes the trigger data that uses it along, so the entry's only data row
    // disappears.
    QVERIFY(db.exec("DELETE FROM default_triggers WHERE name = 'Brightness'"));
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM triggers_data").toInt(), 0);

    QVERIFY(db.exec("INSERT INTO routine_done VALUES (1, '2025-01-01')"));
    // The delete runs down two levels: the routine takes its steps, and step 1 takes its entry in
    // routine_done.
    QVERIFY(db.exec("DELETE FROM routines WHERE id = 1"));
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM routine_steps WHERE routines_id = 1").toInt(), 0);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM routine_done").toInt(), 0);
    // The routine and its six steps each leave a record.
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM deletions WHERE table_name IN ('routines', 'routine_steps')").toInt(), 7);

    // Foreign keys are on for every open.
    QVERIFY(!db.exec("INSERT INTO moods_scales VALUES (99, 1, 3)"));
}

QTEST_GUILESS_MAIN(TestBookkeeping)
#include "tst_bookkeeping.moc"
