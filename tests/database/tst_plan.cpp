/*
 * Checks strategies, activity templates and planned activities through DatabaseLibrary, from input
 * trimming to sort order. Each test function builds its own TestDatabase with seeded rows, so
 * nothing carries over between tests or between data rows. A function ending in _data fills a
 * table, and QtTest then runs the function of the same name once per row, with QFETCH reading the
 * columns by name. Results are compared as exact JSON text, as a list of names, or through direct
 * SQL where the library's own reading should not be relied on.
 */
#include "LibraryRecords.h"
#include "TestDatabase.h"
#include "TestJson.h"

#include <QtTest>

using RB = LibraryRecords;

namespace {
// Keeps the order of the rows, so comparing the result also checks sorting. A row without a name
// adds an empty string instead of being skipped, so the list is always as long as the array.
QStringList namesOf(const QJsonArray &rows)
{
    QStringList names;
    for (const QJsonValue &row : rows)
        names << row[QStringLiteral("name")].toString();
    return names;
}
}

// QtTest finds the tests through the private slots, so a test that is not declared here never
// runs. The _data slots are not tests themselves; they are matched to their test by name.
class TestPlan : public QObject
{
    Q_OBJECT

private slots:
    void strategies();
    void activityTemplates();
    void templateNames_data();
    void templateNames();
    void activityOrder_data();
    void activityOrder();
    void activityJsonAndPositions();
    void updateAndMoveActivity_data();
    void updateAndMoveActivity();
    void timedActivities_data();
    void timedActivities();
    void timedActivitiesJson();
};

void TestPlan::strategies()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    QVERIFY(library.removeStrategy(4));
    // Outer blanks are cut off, while the inner quotes, semicolon and emoji must survive, as the
    // JSON below shows.
    const int own = library.addStrategy("  Count to ten; 'slowly' 🔢  ");
    QVERIFY(own > 0);
    // A text of blanks only is empty after trimming and is refused with -1 instead of an id.
    QCOMPARE(library.addStrategy("   "), -1);
    QVERIFY(!library.updateStrategy(1, ""));
    QVERIFY(library.updateStrategy(1, " Headphones on "));
    // The new strategy takes 3 + 1, so the gap left by the removed one stays.
    QCOMPARE(
        library.getStrategies(),
        QStringLiteral(
            R"([{"id":1,"position":1,"text":"Headphones on"},{"id":2,"position":2,"text":"Go to a quiet place"},)"
            R"({"id":3,"position":3,"text":"Breathe slowly"},{"id":%1,"position":4,"text":"Count to ten; 'slowly' 🔢"}])")
            .arg(own));
    // Gives strategy 1 the same position as the new one. The positions are then 2, 3, 4 and 4, and
    // the tie must put id 1 at index 2, before the new strategy at index 3.
    QVERIFY(db.exec("UPDATE strategies SET position = 4 WHERE id = 1"));
    // Strategies have no name field, so namesOf only serves to count the rows here.
    QCOMPARE(namesOf(TestJson::array(library.getStrategies())).size(), 4);
    QCOMPARE(TestJson::array(library.getStrategies()).at(2)["id"].toInt(), 1);
    QCOMPARE(TestJson::array(library.getStrategies()).at(3)["id"].toInt(), own);
}

void TestPlan::activityTemplates()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    // Ordered by falling cost, then by name: Appointment comes before Meeting people at cost 3,
    // and Housework before Shopping at cost 2. The negative cost of Rest puts it last.
    QCOMPARE(library.getActivityTemplates(),
             QStringLiteral(
                 R"([{"cost":4,"name":"Work or school"},{"cost":3,"name":"Appointment"},)"
                 R"({"cost":3,"name":"Meeting people"},{"cost":2,"name":"Housework"},{"cost":2,"name":"Shopping"},)"
                 R"({"cost":1,"name":"Phone call"},{"cost":-2,"name":"Rest"}])"));

    // Planned before its template is renamed and removed, so that the checks at the end can show
    // it is unaffected by both.
    const int planned = library.addActivity("2025-03-01", "Shopping", 2);
    // The last argument is the current name and the first the new one. The new name is stored
    // trimmed, which is why the calls below find it as "Big shop".
    QVERIFY(library.updateActivityTemplate("  Big shop ", 5, "Shopping"));
    // Rest already belongs to another template, so the rename is refused.
    QVERIFY(!library.updateActivityTemplate("Rest", 5, "Big shop"));
    QVERIFY(!library.updateActivityTemplate(" ", 5, "Big shop"));
    QVERIFY(library.removeActivityTemplate("Big shop"));
    // Seven seeded templates less the removed one. The rename changed a row and did not add one.
    QCOMPARE(TestJson::array(library.getActivityTemplates()).size(), 6);
    // Planned activities are copies and stay.
    QCOMPARE(TestJson::array(library.getActivities("2025-03-01")).at(0)["id"].toInt(), planned);
    QCOMPARE(TestJson::array(library.getActivities("2025-03-01")).at(0)["name"].toString(), QStringLiteral("Shopping"));
}

// The columns exists and added are not opposites. A name may be free for a rename and still be
// refused as a new template, and a blank name neither exists nor can be added.
void TestPlan::templateNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("added");

    QTest::newRow("existing") << "Rest"
                              << "" << true << false;
    QTest::newRow("surrounding blanks") << "  Rest "
                                        << "" << true << false;
    // The old name is left out of the search, so a template does not clash with itself. Adding
    // Rest again still fails, because addActivityTemplate gets no old name.
    QTest::newRow("renaming to itself") << "Rest"
                                        << "Rest" << false << false;
    // Names are compared with case, so "rest" can stand beside "Rest".
    QTest::newRow("other case") << "rest"
                                << "" << false << true;
    QTest::newRow("new name") << "Nap 😴"
                              << "" << false << true;
    QTest::newRow("only blanks") << "  "
                                 << "" << false << false;
}

void TestPlan::templateNames()
{
    QFETCH(QString, name);
    QFETCH(QString, oldName);
    QFETCH(bool, exists);
    QFETCH(bool, added);
    TestDatabase db;
    QCOMPARE(db.library().existsActivityTemplate(name, oldName), exists);
    QCOMPARE(db.library().addActivityTemplate(name, -1), added);
    // The count shows that a refused name left no row behind: 7 are seeded, and 8 are expected
    // only after a successful add.
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM activity_templates").toInt(), added ? 8 : 7);
}

void TestPlan::activityOrder_data()
{
    QTest::addColumn<QStringList>("setup"); // name@time, in the order added
    QTest::addColumn<QStringList>("expected");

    // The timed d (09:00) and b (14:30) come first, then the untimed a and c in the order they
    // were added.
    QTest::newRow("timed first by time, then by position")
        << QStringList{"a@", "b@14:30", "c@", "d@09:00"} << QStringList{"d", "b", "a", "c"};
    QTest::newRow("equal times by position")
        << QStringList{"a@10:00", "b@10:00", "c@09:59"} << QStringList{"c", "a", "b"};
    QTest::newRow("untimed only") << QStringList{"z@", "y@", "x@"} << QStringList{"z", "y", "x"};
    // Midnight has to count as a time. If 00:00 were taken for untimed, b would land after a.
    QTest::newRow("midnight before morning") << QStringList{"a@08:00", "b@00:00"} << QStringList{"b", "a"};
}

void TestPlan::activityOrder()
{
    QFETCH(QStringList, setup);
    QFETCH(QStringList, expected);
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    // The part before the @ is the name and the rest is the time, so "a@" passes an empty time and
    // makes an untimed activity.
    for (const QString &item : setup)
        QVERIFY(library.addActivity("2025-03-01", item.section('@', 0, 0), 1, item.section('@', 1)) > 0);
    // At 01:00 this would show up among the expected names if the day were not filtered.
    QVERIFY(library.addActivity("2025-03-02", "other day", 1, "01:00") > 0);
    QCOMPARE(namesOf(TestJson::array(library.getActivities("2025-03-01"))), expected);
}

void TestPlan::activityJsonAndPositions()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    QCOMPARE(library.getActivities("2025-03-01"), QStringLiteral("[]"));
    // One call covers three rules visible in the JSON below: the name is trimmed, a negative cost
    // is kept, and a negative duration becomes 0.
    const int first = library.addActivity("2025-03-01", "  Rest ", -2, "13:00", -30);
    QCOMPARE(
        library.getActivities("2025-03-01"),
        QStringLiteral(
            R"([{"cost":-2,"day":"2025-03-01","done":0,"duration":0,"id":%1,"name":"Rest","position":1,"time":"13:00"}])")
            .arg(first));
    QCOMPARE(library.addActivity("2025-03-01", " ", 1), -1);

    // A new activity goes one past the highest position of its day, not to the number of rows plus
    // one. With the first at 7, Call gets 8; once the first is gone, Walk gets 8 + 1 = 9.
    QVERIFY(db.exec("UPDATE activities SET position = 7 WHERE id = ?", {first}));
    const int next = library.addActivity("2025-03-01", "Call", 1);
    QVERIFY(library.removeActivity(first));
    const int last = library.addActivity("2025-03-01", "Walk", 1);
    QCOMPARE(
        db.scalar("SELECT group_concat(position) FROM (SELECT position FROM activities WHERE id IN (?, ?) ORDER BY id)",
                  {next, last})
            .toString(),
        QStringLiteral("8,9"));
}

void TestPlan::updateAndMoveActivity_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("stored"); // day name cost done position time duration

    // An update replaces name, cost, time and duration, but leaves the day, the done mark (1) and
    // the position (2) alone.
    QTest::newRow("update with all arguments") << "update5"
                                               << "2025-03-01 Nap 0 1 2 15:00 20";
    // The two blanks before the last 0 enclose an empty time. It must be stored as empty text,
    // because a NULL would turn the whole concatenated string into NULL.
    QTest::newRow("three arguments clear time and duration") << "update3"
                                                             << "2025-03-01 Nap 0 1 2  0";
    QTest::newRow("negative duration") << "updateNegative"
                                       << "2025-03-01 Nap 0 1 2 15:00 0";
    // The highest position on the target day is 4, so the moved activity gets 5. Its done mark
    // returns to 0, while time and duration stay.
    QTest::newRow("move to another day goes last, open") << "move"
                                                         << "2025-03-05 Swim 3 0 5 10:00 45";
    // The activity's own position 2 counts as the highest of the day, so it moves to 2 + 1 = 3.
    QTest::newRow("move to the same day goes last, open") << "moveSame"
                                                          << "2025-03-01 Swim 3 0 3 10:00 45";
}

void TestPlan::updateAndMoveActivity()
{
    QFETCH(QString, operation);
    QFETCH(QString, stored);
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    QVERIFY(library.addActivity("2025-03-01", "first", 1) > 0);
    const int id = library.addActivity("2025-03-01", "Swim", 3, "10:00", 45);
    // Marked as done so that the rows can tell whether an operation keeps the mark or clears it.
    QVERIFY(library.setActivityDone(id, true));
    QVERIFY(library.addActivity("2025-03-05", "there", 1) > 0);
    QVERIFY(db.exec("UPDATE activities SET position = 4 WHERE name = 'there'"));

    // Stays false when the operation matches no branch, so a mistyped row fails instead of passing
    // untested.
    bool ok = false;
    if (operation == "update5")
        ok = library.updateActivity(id, " Nap ", 0, "15:00", 20);
    else if (operation == "update3")
        ok = library.updateActivity(id, "Nap", 0);
    else if (operation == "updateNegative")
        ok = library.updateActivity(id, "Nap", 0, "15:00", -5);
    else if (operation == "move")
        ok = library.moveActivity(id, "2025-03-05");
    else if (operation == "moveSame")
        ok = library.moveActivity(id, "2025-03-01");
    QVERIFY(ok);
    QCOMPARE(
        db.scalar("SELECT day || ' ' || name || ' ' || cost || ' ' || done || ' ' || position || ' ' || time || ' ' "
                  "|| duration FROM activities WHERE id = ?",
                  {id})
            .toString(),
        stored);
    QVERIFY(!library.updateActivity(id, "  ", 1));
}

void TestPlan::timedActivities_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("expected");

    // The next day's activity is at 07:15, earlier on the clock than both others, so this order
    // only holds if the day is sorted before the time.
    QTest::newRow("both end days, by day then time") << "2025-03-01"
                                                     << "2025-03-02" << QStringList{"early", "late", "next day"};
    QTest::newRow("one day") << "2025-03-02"
                             << "2025-03-02" << QStringList{"next day"};
    QTest::newRow("range before everything") << "2025-01-01"
                                             << "2025-02-28" << QStringList();
    QTest::newRow("reversed range") << "2025-03-02"
                                    << "2025-03-01" << QStringList();
}

void TestPlan::timedActivities()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, expected);
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    // Added out of order, with late before early, so that insertion order cannot pass for sorting
    // by time.
    QVERIFY(library.addActivity("2025-03-01", "late", 1, "14:30", 60) > 0);
    QVERIFY(library.addActivity("2025-03-01", "untimed", 1) > 0);
    QVERIFY(library.addActivity("2025-03-01", "early", 2, "09:00") > 0);
    // At 08:00 this would be the first name of the day if done activities were not left out. The
    // untimed one above is left out as well.
    const int done = library.addActivity("2025-03-01", "done", 1, "08:00");
    QVERIFY(library.setActivityDone(done, true));
    QVERIFY(library.addActivity("2025-03-02", "next day", 3, "07:15", 15) > 0);
    QVERIFY(library.addActivity("2025-03-03", "after the range", 3, "07:15") > 0);

    QCOMPARE(namesOf(library.timedActivities(from, to)), expected);
}

void TestPlan::timedActivitiesJson()
{
    TestDatabase db;
    const int id = db.library().addActivity("2025-03-01", "  Dentist \"Dr. Ö\"  ", 3, "09:00", 45);
    QVERIFY(id > 0);
    // Unlike getActivities, these rows carry no cost or position. The quotes inside the name are
    // kept and appear escaped in the JSON.
    const QString expected = QStringLiteral("[{\"day\":\"2025-03-01\",\"done\":0,\"duration\":45,\"id\":%1,"
                                            "\"name\":\"Dentist \\\"Dr. Ö\\\"\",\"time\":\"09:00\"}]")
                                 .arg(id);
    QCOMPARE(TestJson::text(db.library().timedActivities("2025-03-01", "2025-03-01")), expected);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPlan)
#include "tst_plan.moc"
