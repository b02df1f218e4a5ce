/*
 * Checks how routines, their steps, the daily done marks and the cards are stored, ordered,
 * renumbered and removed through DatabaseLibrary. Each test builds its own TestDatabase, so the
 * ids and counts it expects rest on the seeded rows: five routines, with six steps in the morning
 * and four in the evening, and nine cards. Changes go through the library, and the outcome is read
 * back as JSON or by direct SQL, which reaches tables such as deletions and routine_done. A few
 * tests first rewrite rows by SQL to reach states such as tied positions.
 */
#include "LibraryRecords.h"
#include "TestDatabase.h"
#include "TestJson.h"

#include <QtTest>

using RB = LibraryRecords;

namespace {
// "id:position" of every row of a table or of one routine's steps, by id.
QString positions(const TestDatabase &db, const QString &table, const QString &where = "1 = 1")
{
    // The inner query sorts first, because group_concat follows the order in which rows reach it.
    // Table and condition are pasted in as SQL text, so callers pass fixed strings. Ids 10 and 11
    // at positions 2 and 1 give "10:2 11:1".
    return db
        .scalar(QStringLiteral("SELECT group_concat(id || ':' || position, ' ') FROM (SELECT id, position FROM %1 "
                               "WHERE %2 ORDER BY id)")
                    .arg(table, where))
        .toString();
}
}

// QtTest runs the private slots as tests. A slot ending in _data fills a table, and the slot of
// the same name then runs once for each row of it.
class TestRoutines : public QObject
{
    Q_OBJECT

private slots:
    void routineReminders();
    void routineJson();
    void routineKind_data();
    void routineKind();
    void doneMarks();
    void stepsAndRemoval();
    void cards();
    void moveRow_data();
    void moveRow();
    void moveStepStaysInItsRoutine();
    void failedMoveChangesNothing_data();
    void failedMoveChangesNothing();
};

void TestRoutines::routineReminders()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    // The seeded routines have no reminder, so the schedule starts as an empty array.
    QCOMPARE(TestJson::text(library.routineReminders()), QStringLiteral("[]"));

    // The times are written in the order 21:00, 07:30, 16:00 and must come back as 07:30, 16:00,
    // 21:00. The ids then run 1, own, 2, so neither the order of writing nor the id decides the
    // sequence.
    QVERIFY(library.updateRoutine(2, "Evening", "21:00"));
    QVERIFY(library.updateRoutine(1, "Morning", "07:30"));
    const int own = library.addRoutine("Tea 🍵");
    QVERIFY(own > 0);
    QVERIFY(library.updateRoutine(own, "Tea 🍵", "16:00"));
    QCOMPARE(
        TestJson::text(library.routineReminders()),
        QStringLiteral(R"([{"id":1,"name":"Morning","reminder":"07:30"},{"id":%1,"name":"Tea 🍵","reminder":"16:00"},)"
                       R"({"id":2,"name":"Evening","reminder":"21:00"}])")
            .arg(own));

    // Clearing the time takes the routine out of the schedule.
    QVERIFY(library.updateRoutine(1, "Morning", ""));
    QCOMPARE(library.routineReminders().size(), 2);
}

void TestRoutines::routineJson()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    // Outer blanks are trimmed while the semicolon and quotes stay as typed. The id is 6 because
    // five routines are seeded.
    const int id = library.addRoutine("  Night; 'quiet' ");
    QCOMPARE(id, 6);
    QCOMPARE(
        library.getRoutine(id, "2025-03-01"),
        QStringLiteral(R"({"doneCount":0,"id":6,"kind":"routine","name":"Night; 'quiet'","position":6,"reminder":"",)"
                       R"("stepCount":0,"steps":[]})"));

    // "Tea" is added first and has the lower id, but the positions set below put "Lights off"
    // ahead of it. The JSON must therefore sort steps by position and not by id.
    const int second = library.addRoutineStep(id, " Tea ");
    const int first = library.addRoutineStep(id, "Lights off");
    QVERIFY(db.exec("UPDATE routine_steps SET position = 1 WHERE id = ?", {first}));
    QVERIFY(db.exec("UPDATE routine_steps SET position = 2 WHERE id = ?", {second}));
    QVERIFY(library.setRoutineStepDone(second, "2025-03-01", true));
    QCOMPARE(
        library.getRoutine(id, "2025-03-01"),
        QStringLiteral(R"({"doneCount":1,"id":6,"kind":"routine","name":"Night; 'quiet'","position":6,"reminder":"",)"
                       R"("stepCount":2,"steps":[{"done":0,"id":%1,"position":1,"text":"Lights off"},)"
                       R"({"done":1,"id":%2,"position":2,"text":"Tea"}]})")
            .arg(first)
            .arg(second));
    // Every day starts open.
    QCOMPARE(TestJson::object(library.getRoutine(id, "2025-03-02"))["doneCount"].toInt(), 0);
    // An unknown routine gives an empty object, not an empty text, so the result still parses.
    QCOMPARE(library.getRoutine(99, "2025-03-01"), QStringLiteral("{}"));

    const QJsonArray routines = TestJson::array(library.getRoutines("2025-03-01"));
    QStringList names;
    for (const QJsonValue &routine : routines)
        names << routine["name"].toString() + "/" + QString::number(routine["stepCount"].toInt());
    QCOMPARE(names, (QStringList{"Morning/6", "Evening/4", "Prepare an appointment/5", "Packing list for on the go/6",
                                 "Sensory emergency kit/6", "Night; 'quiet'/2"}));
    // An entry of the list equals the single lookup for the same day, steps included, so readers
    // of either can rely on the same keys.
    QCOMPARE(routines.last().toObject(), TestJson::object(library.getRoutine(id, "2025-03-01")));
}

void TestRoutines::routineKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("stored");

    // Only the exact lower-case word is kept. A capital or a blank beside it is enough to fall
    // back to "routine", since the kind is not trimmed as names are.
    QTest::newRow("checklist") << "checklist"
                               << "checklist";
    QTest::newRow("capital C") << "Checklist"
                               << "routine";
    QTest::newRow("blanks around") << " checklist"
                                   << "routine";
    QTest::newRow("routine") << "routine"
                             << "routine";
    // SQL text falls back like other unknown words. If it ran as a statement, the lookups in
    // routineKind() would find no table.
    QTest::newRow("anything else") << "'; DROP TABLE routines; --"
                                   << "routine";
}

void TestRoutines::routineKind()
{
    QFETCH(QString, kind);
    QFETCH(QString, stored);
    TestDatabase db;
    const int id = db.library().addRoutine("Trip", kind);
    QVERIFY(id > 0);
    QCOMPARE(TestJson::object(db.library().getRoutine(id, "2025-03-01"))["kind"].toString(), stored);
    // The kind never changes after creation.
    QVERIFY(db.library().updateRoutine(id, "Trip 2", "08:00"));
    QCOMPARE(TestJson::object(db.library().getRoutine(id, "2025-03-01"))["kind"].toString(), stored);
}

void TestRoutines::doneMarks()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    // Setting the time stamp to 1 makes a later change visible without waiting for the clock to
    // advance.
    QVERIFY(db.exec("UPDATE routine_steps SET modified_at = 1"));
    QVERIFY(library.setRoutineStepDone(1, "2025-03-01", true));
    // Marking a step twice succeeds, and a single unmarking below still brings the count back to
    // 0.
    QVERIFY(library.setRoutineStepDone(1, "2025-03-01", true));
    QVERIFY(db.scalar("SELECT modified_at > 1 FROM routine_steps WHERE id = 1").toBool());
    QVERIFY(library.setRoutineStepDone(1, "2025-03-01", false));
    QCOMPARE(TestJson::object(library.getRoutine(1, "2025-03-01"))["doneCount"].toInt(), 0);
    QVERIFY(!library.setRoutineStepDone(999, "2025-03-01", true));

    // Steps 1 and 2 of the morning, step 7 of the evening, and step 1 on another day.
    for (const auto &mark : {qMakePair(1, "2025-03-01"), qMakePair(2, "2025-03-01"), qMakePair(7, "2025-03-01"),
                             qMakePair(1, "2025-03-02")})
        QVERIFY(library.setRoutineStepDone(mark.first, mark.second, true));
    // The reset covers one routine on one day: the marks of steps 1 and 2 go, while step 7 of the
    // evening and step 1 of the next day stay.
    QVERIFY(library.resetRoutine(1, "2025-03-01"));
    QCOMPARE(db.scalar("SELECT group_concat(routine_steps_id || '@' || day, ' ') FROM "
                       "(SELECT * FROM routine_done ORDER BY day, routine_steps_id)")
                 .toString(),
             QStringLiteral("7@2025-03-01 1@2025-03-02"));
}

void TestRoutines::stepsAndRemoval()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    // A missing routine and a text of blanks are both refused with -1.
    QCOMPARE(library.addRoutineStep(99, "Nowhere"), -1);
    QCOMPARE(library.addRoutineStep(2, "   "), -1);
    const int step = library.addRoutineStep(2, "  Read 📖  ");
    // The evening has four steps, so a new one is appended at position 5.
    QCOMPARE(db.scalar("SELECT text || ' ' || position FROM routine_steps WHERE id = ?", {step}).toString(),
             QStringLiteral("Read 📖 5"));
    QVERIFY(library.updateRoutineStep(step, " Read a page "));
    // An empty text is refused and leaves the earlier one in place, as the query below confirms.
    QVERIFY(!library.updateRoutineStep(step, ""));
    QCOMPARE(db.scalar("SELECT text FROM routine_steps WHERE id = ?", {step}).toString(),
             QStringLiteral("Read a page"));
    QVERIFY(!library.updateRoutine(2, " ", ""));
    // This mark gives routine_done a row, so the count of 0 after the routine is removed shows
    // that marks go with their steps.
    QVERIFY(library.setRoutineStepDone(step, "2025-03-01", true));
    QVERIFY(library.removeRoutineStep(7));
    // Four seeded steps, one added and one removed leave four.
    QCOMPARE(TestJson::object(library.getRoutine(2, "2025-03-01"))["stepCount"].toInt(), 4);

    QVERIFY(library.removeRoutine(2));
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM routine_steps WHERE routines_id = 2").toInt(), 0);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM routine_done").toInt(), 0);
    // Step 7 was removed on its own and four more went with the routine, so five deletions are
    // recorded. Steps removed along with their routine must be recorded too.
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM deletions WHERE table_name = 'routine_steps'").toInt(), 5);
}

void TestRoutines::cards()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    QCOMPARE(TestJson::text(TestJson::array(library.getCards()).at(1).toObject()),
             QStringLiteral(R"({"id":2,"position":2,"symbol":"✋","text":"I need a break."})"));
    // Text and symbol are both trimmed, and the card lands at position 10, after the nine seeded
    // ones.
    const int id = library.addCard("  Bitte leiser, danke!  ", " 🔉 ");
    QCOMPARE(library.addCard(" ", "🔉"), -1);
    QCOMPARE(TestJson::text(TestJson::array(library.getCards()).last().toObject()),
             QStringLiteral(R"({"id":%1,"position":10,"symbol":"🔉","text":"Bitte leiser, danke!"})").arg(id));
    // A symbol may be emptied but a text may not. The refused update after this one must not leave
    // its "x" behind.
    QVERIFY(library.updateCard(id, " Quiet, please ", ""));
    QVERIFY(!library.updateCard(id, "\t", "x"));
    QCOMPARE(db.scalar("SELECT text || '|' || symbol FROM cards WHERE id = ?", {id}).toString(),
             QStringLiteral("Quiet, please|"));
    QVERIFY(library.removeCard(id));
    QCOMPARE(TestJson::array(library.getCards()).size(), 9);
}

void TestRoutines::moveRow_data()
{
    // "setup" holds the starting positions of ids 10, 11 and 12 in turn; "after" lists
    // id:position. With "1 1 5" the tie is broken by id, giving 10, 11, 12. Moving 12 up makes
    // that 10, 12, 11, numbered 1, 2, 3, hence "10:1 11:3 12:2".
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QString>("after");

    // Three own cards with ids 10, 11, 12 are all the cards there are.
    QTest::newRow("tie resolved: last up") << "1 1 5" << 12 << -1 << true << "10:1 11:3 12:2";
    QTest::newRow("middle down") << "1 2 3" << 11 << 1 << true << "10:1 11:3 12:2";
    // Only the sign of the direction counts: below zero is up, anything else is down, by one
    // place.
    QTest::newRow("direction 0 counts as down") << "1 2 3" << 10 << 0 << true << "10:2 11:1 12:3";
    QTest::newRow("large steps count as one") << "1 2 3" << 12 << -7 << true << "10:1 11:3 12:2";
    // A move renumbers from 1 without gaps: 3, 8, 20 with id 10 moved down becomes 11, 10, 12 at
    // 1, 2, 3.
    QTest::newRow("gaps closed") << "3 8 20" << 10 << 1 << true << "10:2 11:1 12:3";
    // A refused move writes nothing, so even the tie at position 1 stays as it was.
    QTest::newRow("first cannot move up") << "1 1 5" << 10 << -1 << false << "10:1 11:1 12:5";
    QTest::newRow("last cannot move down") << "1 1 5" << 12 << 1 << false << "10:1 11:1 12:5";
    QTest::newRow("unknown id") << "1 2 3" << 99 << 1 << false << "10:1 11:2 12:3";
}

void TestRoutines::moveRow()
{
    QFETCH(QString, setup);
    QFETCH(int, id);
    QFETCH(int, direction);
    QFETCH(bool, moved);
    QFETCH(QString, after);
    TestDatabase db;
    // The seeded cards have to go, or they would be neighbours and shift the expected numbers.
    QVERIFY(db.exec("DELETE FROM cards"));
    const QStringList start = setup.split(' ');
    for (int i = 0; i < start.size(); ++i)
        QVERIFY(db.exec("INSERT INTO cards (id, text, position) VALUES (?, 'c', ?)", {10 + i, start.at(i).toInt()}));
    QCOMPARE(db.library().moveCard(id, direction), moved);
    QCOMPARE(positions(db, "cards"), after);
}

void TestRoutines::moveStepStaysInItsRoutine()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    const QString evening = positions(db, "routine_steps", "routines_id = 2");
    // With the six morning steps tied at position 1, their order falls back to the id, which
    // leaves step 6 last.
    QVERIFY(db.exec("UPDATE routine_steps SET position = 1 WHERE routines_id = 1"));
    // Step 6 ends the morning; step 7 begins the evening.
    QVERIFY(!library.moveRoutineStep(6, 1));
    QVERIFY(!library.moveRoutineStep(7, -1));
    QVERIFY(library.moveRoutineStep(6, -1));
    // Steps 5 and 6 trade places and the ties become 1 to 6, while the evening must match the
    // positions saved at the start.
    QCOMPARE(positions(db, "routine_steps", "routines_id = 1"), QStringLiteral("1:1 2:2 3:3 4:4 5:6 6:5"));
    QCOMPARE(positions(db, "routine_steps", "routines_id = 2"), evening);
    QVERIFY(!library.moveRoutineStep(999, -1));
}

void TestRoutines::failedMoveChangesNothing_data()
{
    // Both ids stand before row 6 in their list, so moving them up swaps two earlier rows and the
    // renumbering then reaches the refusing one.
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("where");

    QTest::newRow("card") << "cards" << 5 << "1 = 1";
    QTest::newRow("routine step") << "routine_steps" << 3 << "routines_id = 1";
}

void TestRoutines::failedMoveChangesNothing()
{
    QFETCH(QString, table);
    QFETCH(int, id);
    QFETCH(QString, where);
    TestDatabase db;
    // A later row of the renumbering refuses its update, after earlier rows were written.
    QVERIFY(db.exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE OF position ON %1 WHEN OLD.id = 6 "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                        .arg(table)));
    // Proves that the trigger fires, since otherwise the test could pass for another reason. ABORT
    // undoes only the failing statement, so updates made by earlier statements of a move have to
    // be rolled back by the library.
    QVERIFY(!db.exec(QStringLiteral("UPDATE %1 SET position = position * 10").arg(table)));
    const QString before = positions(db, table, where);
    const bool moved = table == "cards" ? db.library().moveCard(id, -1) : db.library().moveRoutineStep(id, -1);
    QVERIFY(!moved);
    QCOMPARE(positions(db, table, where), before);
    // SQLite does not nest transactions, so this succeeds only if the failed move left none open.
    QVERIFY(db.database().transaction());
    QVERIFY(db.database().rollback());
}

// The tests need no window, so the main function creates no GUI application. The .moc include has
// to follow because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestRoutines)
#include "tst_routines.moc"
