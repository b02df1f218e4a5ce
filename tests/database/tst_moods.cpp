/*
 * Checks how DatabaseLibrary stores, lists, averages and removes mood check-ins, the scales a user
 * can rate, and the values that tie the two together. Each test opens a new database with its
 * seeded scales, adds moods through LibraryRecords and reads them back, either as JSON from the
 * library or straight from the tables. For calls that must be refused, both the return value and
 * the untouched rows are checked.
 */
#include "FileSizeLimit.h"
#include "LibraryRecords.h"
#include "TestDatabase.h"
#include "TestJson.h"

#include <QDate>
#include <QtTest>

using RB = LibraryRecords;

namespace {
// "yyyy-MM-dd" of every mood in a result, in result order.
QStringList daysOf(const QString &json)
{
    QStringList days;
    // The first ten characters of "2024-12-31T23:59:59" are the date.
    for (const QJsonValue &mood : TestJson::array(json))
        days << mood["stamp"].toString().left(10);
    return days;
}

// Gives the values of a mood as text such as "1=4,3=9", sorted by scale so that the order of
// writing does not matter. group_concat returns NULL when there are no rows, which IFNULL turns
// into an empty string.
QString scaleValuesOf(const TestDatabase &db, int mood)
{
    return db
        .scalar("SELECT IFNULL(group_concat(scales_id || '=' || value, ','), '') FROM "
                "(SELECT * FROM moods_scales WHERE moods_id = ? ORDER BY scales_id)",
                {mood})
        .toString();
}

// Check-ins on both sides of the month and year borders.
void addCalendarFixture(DatabaseLibrary &library)
{
    // The stamps are not in order, the oldest being added last, so a sorted result has to come
    // from the query and not from the order of insertion.
    for (const char *stamp : {"2024-11-30T23:59:59", "2024-12-01T00:00:00", "2024-12-15T12:00:00",
                              "2024-12-31T23:59:59", "2025-01-01T00:00:00", "2023-12-20T08:00:00"})
        QVERIFY(RB::mood(library, stamp, 2) > 0);
}
}

// The slots ending in "_data" supply the rows for the test of the same name. Each row gets a new
// database, so ids and counts start afresh every time.
class TestMoods : public QObject
{
    Q_OBJECT

private slots:
    void textsRoundTrip_data();
    void textsRoundTrip();
    void moodJson();
    void lastMoodAndOldestYear();
    void outOfRangeIsRefused_data();
    void outOfRangeIsRefused();
    void fullDiskIsReportedAndKeepsTheProfile();
    void moodsByMonth_data();
    void moodsByMonth();
    void moodsOfCurrentYear();
    void monthlyAverages_data();
    void monthlyAverages();
    void scales();
    void scaleNames_data();
    void scaleNames();
    void setMoodScales_data();
    void setMoodScales();
    void removalCascadesAndBookkeeping();
};

void TestMoods::textsRoundTrip_data()
{
    QTest::addColumn<QString>("notes");
    // A null string, not merely an empty one; see the check of typeof in the test.
    QTest::newRow("empty") << QString();
    // Would end the statement early if the notes were pasted into the SQL text instead of being
    // bound.
    QTest::newRow("quotes and SQL") << QStringLiteral("'); DROP TABLE moods; -- \"x\" ;");
    QTest::newRow("emoji and scripts") << QStringLiteral("😀 Grüße, 日本語, עברית, Ελληνικά");
    QTest::newRow("tabs and line breaks") << QStringLiteral("a\tb\nc\r\nd");
    QTest::newRow("very long") << QString(200000, QLatin1Char('x'));
}

void TestMoods::textsRoundTrip()
{
    QFETCH(QString, notes);
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    const int id = RB::mood(library, "2025-02-03T10:00:00", 1, 60, 30, notes);
    QVERIFY(id > 0);
    QCOMPARE(TestJson::object(library.getMood(id))["notes"].toString(), notes.isNull() ? QString("") : notes);
    // The update doubles the text, so the longest row is written with 400000 characters.
    QVERIFY(library.updateMood(id, RB::localStamp("2025-02-03T11:00:00"), 2, 70, 40, notes + notes));
    QCOMPARE(TestJson::object(library.getMood(id))["notes"].toString(), notes + notes);
    // Qt binds a null string as NULL, for which typeof would say "null". Missing notes must be
    // stored as empty text.
    QCOMPARE(db.scalar("SELECT typeof(notes) FROM moods WHERE id = ?", {id}).toString(), QStringLiteral("text"));
}

void TestMoods::moodJson()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    const int plain = RB::mood(library, "2024-05-03T08:15:00", 0, 100, 0, "n");
    // The whole text is compared, which pins the compact form, the alphabetical keys and an empty
    // array for a mood without scale values.
    QCOMPARE(
        library.getMood(plain),
        QStringLiteral(
            R"({"emotion":0,"energy":100,"id":%1,"notes":"n","scales":[],"stamp":"2024-05-03T08:15:00","stress":0})")
            .arg(plain));

    const int valued = RB::mood(library, "2024-05-03T09:00:00", 3, 20, 80);
    // Pairs of scale id and value, so scale 2 gets 1 and scale 1 gets 7.
    QVERIFY(library.setMoodScales(valued, RB::scaleValues({{2, 1}, {1, 7}})));
    const QJsonObject mood = TestJson::object(library.getMood(valued));
    QCOMPARE(mood.keys(), (QStringList{"emotion", "energy", "id", "notes", "scales", "stamp", "stress"}));
    QCOMPARE(mood["scales"].toArray().size(), 2);
    // The order of the scales in the array is left open; each entry is matched by its id.
    for (const QJsonValue &scale : mood["scales"].toArray())
        QCOMPARE(TestJson::text(scale.toObject()),
                 scale["id"].toInt() == 1 ? R"({"id":1,"value":7})" : R"({"id":2,"value":1})");

    QCOMPARE(library.getMood(9999), QStringLiteral("{}"));
    // Entries of a list have no "scales" key, unlike the result of getMood. Two moods of the same
    // day stand with the earlier one first, although moodsByMonth expects the days themselves
    // newest first.
    QCOMPARE(
        library.getMoods(2024, 5),
        QStringLiteral(R"([{"emotion":0,"energy":100,"id":%1,"notes":"n","stamp":"2024-05-03T08:15:00","stress":0},)"
                       R"({"emotion":3,"energy":20,"id":%2,"notes":"","stamp":"2024-05-03T09:00:00","stress":80}])")
            .arg(plain)
            .arg(valued));
}

void TestMoods::lastMoodAndOldestYear()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    QCOMPARE(library.getLastMood(), QStringLiteral("{}"));
    // Without any mood the library answers with the current year minus 3, so in 2030 it would be
    // 2027.
    QCOMPARE(library.getMoodsOldestYear(), QDate::currentDate().year() - 3);

    RB::mood(library, "2021-06-01T10:00:00", 1);
    const int first = RB::mood(library, "2024-06-01T10:00:00", 2);
    // Has the same stamp as the mood before it. In such a tie the higher id counts as the last
    // mood.
    const int second = RB::mood(library, "2024-06-01T10:00:00", 3);
    QVERIFY(first > 0 && second > first);
    QCOMPARE(TestJson::object(library.getLastMood())["id"].toInt(), second);
    QCOMPARE(library.getMoodsOldestYear(), 2021);
}

// Each row breaks one limit and keeps the other values valid, so a refusal can be traced to that
// limit. Emotion runs from 0 to 4, energy and stress from 0 to 100.
void TestMoods::outOfRangeIsRefused_data()
{
    QTest::addColumn<QString>("stamp");
    QTest::addColumn<int>("emotion");
    QTest::addColumn<int>("energy");
    QTest::addColumn<int>("stress");

    QTest::newRow("invalid moment") << "not a date" << 1 << 50 << 50;
    QTest::newRow("emotion below") << "2025-01-01T10:00:00" << -1 << 50 << 50;
    QTest::newRow("emotion above") << "2025-01-01T10:00:00" << 5 << 50 << 50;
    QTest::newRow("energy above") << "2025-01-01T10:00:00" << 1 << 101 << 50;
    QTest::newRow("stress below") << "2025-01-01T10:00:00" << 1 << 50 << -10;
    // The largest int, which must be refused like any other value above 100.
    QTest::newRow("huge") << "2025-01-01T10:00:00" << 1 << 2147483647 << 50;
}

void TestMoods::outOfRangeIsRefused()
{
    QFETCH(QString, stamp);
    QFETCH(int, emotion);
    QFETCH(int, energy);
    QFETCH(int, stress);
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    // 0 stands for a refused entry; stored moods have ids above 0.
    QCOMPARE(RB::mood(library, stamp, emotion, energy, stress), 0);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM moods").toInt(), 0);

    // Uses the outermost values that are allowed, 4, 0 and 100, so the test also shows that the
    // limits themselves are accepted.
    const int id = RB::mood(library, "2025-01-01T09:00:00", 4, 0, 100, "kept");
    // One bad value must stop the whole update. The comparison below would reveal new notes or a
    // changed number next to it.
    QVERIFY(!library.updateMood(id, RB::localStamp(stamp), emotion, energy, stress, "changed"));
    QCOMPARE(
        library.getMood(id),
        QStringLiteral(
            R"({"emotion":4,"energy":0,"id":%1,"notes":"kept","scales":[],"stamp":"2025-01-01T09:00:00","stress":100})")
            .arg(id));
}

// The database file may not grow: the entry is refused, and the profile stays usable.
void TestMoods::fullDiskIsReportedAndKeepsTheProfile()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    const int kept = RB::mood(library, "2025-01-01T09:00:00", 1, 50, 50, "kept");
    QVERIFY(kept > 0);
    // 65536 characters, so that storing them needs new pages in the database.
    const QString longNotes(64 * 1024, QLatin1Char('n'));
    {
        // Set to the present size of the file and in force for the inner block only, where both
        // the insert and the update must fail.
        const FileSizeLimit limit(rlim_t(QFileInfo(db.path()).size()));
        QCOMPARE(RB::mood(library, "2025-01-02T09:00:00", 2, 50, 50, longNotes), 0);
        QVERIFY(!library.updateMood(kept, RB::localStamp("2025-01-01T09:00:00"), 1, 50, 50, longNotes));
    }
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM moods").toInt(), 1);
    QCOMPARE(db.scalar("SELECT notes FROM moods WHERE id = ?", {kept}).toString(), QStringLiteral("kept"));
    // The same entry succeeds on the same connection once the limit is gone, so the failures left
    // nothing blocked.
    QVERIFY(RB::mood(library, "2025-01-02T09:00:00", 2, 50, 50, longNotes) > 0);
    // Opening the file again shows that both moods are really in it and that it is still sound
    // enough to load.
    QVERIFY(!db.reopen(QStringLiteral("1.0.2")).hasErrors());
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM moods").toInt(), 2);
}

void TestMoods::moodsByMonth_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("days");

    // The first and the last second of December belong to it, while 2025-01-01T00:00:00 does not.
    QTest::newRow("December, both end days") << 2024 << 12 << QStringList{"2024-12-31", "2024-12-15", "2024-12-01"};
    QTest::newRow("January after the year border") << 2025 << 1 << QStringList{"2025-01-01"};
    QTest::newRow("whole year, newest first")
        << 2024 << 0 << QStringList{"2024-12-31", "2024-12-15", "2024-12-01", "2024-11-30"};
    // Every month below 1 selects the whole year, just as 0 does.
    QTest::newRow("negative month means the year") << 2023 << -4 << QStringList{"2023-12-20"};
    // Month 13 must not roll over into January 2025, where the fixture does have a mood.
    QTest::newRow("month beyond December") << 2024 << 13 << QStringList();
    QTest::newRow("month without check-ins") << 2024 << 7 << QStringList();
}

void TestMoods::moodsByMonth()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QStringList, days);
    TestDatabase db;
    addCalendarFixture(db.library());
    QCOMPARE(daysOf(db.library().getMoods(year, month)), days);
}

void TestMoods::moodsOfCurrentYear()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    addCalendarFixture(library);
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    // One second past midnight, so that the entry lies on today's date whatever the time of the
    // run.
    QVERIFY(RB::mood(library, today + "T00:00:01", 1) > 0);
    QCOMPARE(daysOf(library.getMoods()), QStringList{today});
    // A negative year is read as the current one, like a call without arguments.
    QCOMPARE(daysOf(library.getMoods(-5)), QStringList{today});
}

// Here 0 stands for every year or every month. A negative number matches nothing, unlike in
// getMoods, where it selects the current year or the whole year. The newest month comes first.
void TestMoods::monthlyAverages_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("months");

    // month: emotion/energy/stress
    const QString march24 = "2024-03: 3/50/20";
    const QString april24 = "2024-04: 0/100/0";
    // Energy is rounded to tens: (30 + 40 + 40) / 3 is about 36.7 and gives 40.
    const QString march23 = "2023-03: 1/40/60";
    const QString january23 = "2023-01: 4/80/40";
    const QString december22 = "2022-12: 2/60/30";
    QTest::newRow("every month") << 0 << 0 << QStringList{april24, march24, march23, january23, december22};
    QTest::newRow("one year") << 2024 << 0 << QStringList{april24, march24};
    QTest::newRow("one year from its first second") << 2023 << 0 << QStringList{march23, january23};
    QTest::newRow("one year to its last second") << 2022 << 0 << QStringList{december22};
    QTest::newRow("one month in every year") << 0 << 3 << QStringList{march24, march23};
    QTest::newRow("one month of one year") << 2023 << 3 << QStringList{march23};
    // The moods behind this row and the next are one second apart, at 2022-12-31T23:59:59 and
    // 2023-01-01T00:00:00, and must fall into different months and years.
    QTest::newRow("December to its last second") << 2022 << 12 << QStringList{december22};
    QTest::newRow("January from its first second") << 2023 << 1 << QStringList{january23};
    QTest::newRow("month after December matches nothing") << 2022 << 13 << QStringList();
    QTest::newRow("negative year matches nothing") << -1 << 0 << QStringList();
    QTest::newRow("negative month matches nothing") << 0 << -3 << QStringList();
}

void TestMoods::monthlyAverages()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QStringList, months);
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    // Halves round away from zero: emotion 2.5 gives 3, energy 45 gives 50, stress 15 gives 20.
    RB::mood(library, "2024-03-01T10:00:00", 2, 40, 10);
    RB::mood(library, "2024-03-31T10:00:00", 3, 50, 20);
    RB::mood(library, "2024-04-10T10:00:00", 0, 100, 0);
    RB::mood(library, "2023-03-05T10:00:00", 1, 30, 60);
    RB::mood(library, "2023-03-06T10:00:00", 1, 40, 60);
    RB::mood(library, "2023-03-07T10:00:00", 1, 40, 60);
    RB::mood(library, "2022-12-31T23:59:59", 2, 60, 30);
    RB::mood(library, "2023-01-01T00:00:00", 4, 80, 40);

    QStringList found;
    for (const QJsonValue &entry : TestJson::array(library.getMoodsMonths(year, month))) {
        // A month has the same keys as a mood in the list of getMoods, with averages in place of
        // single values.
        QCOMPARE(entry.toObject().keys(), (QStringList{"emotion", "energy", "id", "notes", "stamp", "stress"}));
        found << QStringLiteral("%1: %2/%3/%4")
                     .arg(entry["stamp"].toString().left(7))
                     .arg(entry["emotion"].toInt())
                     .arg(entry["energy"].toInt())
                     .arg(entry["stress"].toInt());
    }
    QCOMPARE(found, months);
}

void TestMoods::scales()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    // All seeded scales are inactive, so the list of active ones starts empty.
    QCOMPARE(library.getScales(true), QStringLiteral("[]"));
    QCOMPARE(library.getScales(),
             QStringLiteral(R"([{"active":0,"id":1,"name":"Sleep quality","position":1,"type":0},)"
                            R"({"active":0,"id":2,"name":"Medication taken","position":2,"type":1},)"
                            R"({"active":0,"id":3,"name":"Masking effort","position":3,"type":0}])"));

    // The blanks around the name are cut off and the unknown type 7 is stored as 0. The new scale
    // is active and goes to the end, at position 4.
    const int pain = library.addScale("  Pain 😣  ", 7);
    QVERIFY(pain > 0);
    QVERIFY(library.updateScale(2, " Pills ", 1, true));
    QCOMPARE(library.getScales(true), QStringLiteral(R"([{"active":1,"id":2,"name":"Pills","position":2,"type":1},)"
                                                     R"({"active":1,"id":%1,"name":"Pain 😣","position":4,"type":0}])")
                                          .arg(pain));
    // Saving a scale under its own unchanged name is no clash.
    QVERIFY(library.updateScale(pain, "Pain 😣", 1, false));
    QCOMPARE(db.scalar("SELECT type || active FROM scales WHERE id = ?", {pain}).toString(), QStringLiteral("10"));
    // Scale 2 already has the name "Pills", so the change is refused, as is the blank name after
    // it.
    QVERIFY(!library.updateScale(pain, "Pills", 0, true));
    QVERIFY(!library.updateScale(pain, "   ", 0, true));
    QCOMPARE(db.scalar("SELECT name FROM scales WHERE id = ?", {pain}).toString(), QStringLiteral("Pain 😣"));
}

// Names are compared after trimming and with regard to case. "exists" is the answer of
// existsScale, "added" whether addScale accepts the name.
void TestMoods::scaleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("exceptId");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("added");

    QTest::newRow("same name") << "Sleep quality" << -1 << true << false;
    QTest::newRow("surrounding blanks") << "  Sleep quality\t" << -1 << true << false;
    QTest::newRow("other case") << "sleep quality" << -1 << false << true;
    // The exception applies to existsScale alone. addScale knows of none and still refuses the
    // name.
    QTest::newRow("own id excepted") << "Sleep quality" << 1 << false << false;
    QTest::newRow("new name") << "Appetite" << -1 << false << true;
    // Blank names show why the two columns are separate: no scale has such a name, yet it cannot
    // be added.
    QTest::newRow("only blanks") << "   " << -1 << false << false;
}

void TestMoods::scaleNames()
{
    QFETCH(QString, name);
    QFETCH(int, exceptId);
    QFETCH(bool, exists);
    QFETCH(bool, added);
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    QCOMPARE(library.existsScale(name, exceptId), exists);
    QCOMPARE(library.addScale(name, 0) > 0, added);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM scales").toInt(), added ? 4 : 3);
}

void TestMoods::setMoodScales_data()
{
    QTest::addColumn<int>("mood");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("stored");

    // The fixture mood starts with 1=4,3=9.
    QTest::newRow("replace and add, keep the rest") << 1 << RB::scaleValues({{1, 6}, {2, 1}}) << true << "1=6,2=1,3=9";
    // Values that are not mentioned stay, so an empty list changes nothing and succeeds.
    QTest::newRow("empty list") << 1 << QVariantList() << true << "1=4,3=9";
    QTest::newRow("mood 0") << 0 << RB::scaleValues({{1, 6}}) << false << "1=4,3=9";
    QTest::newRow("unknown mood") << 99 << RB::scaleValues({{1, 6}}) << false << "1=4,3=9";
    // The valid value for scale 1 comes first and must not remain when scale 42 turns out to be
    // unknown: a call stores all of its values or none.
    QTest::newRow("unknown scale after a good one") << 1 << RB::scaleValues({{1, 6}, {42, 1}}) << false << "1=4,3=9";
    // Without an id the entry refers to scale 0, which does not exist.
    QTest::newRow("missing keys read as 0") << 1 << QVariantList{QVariantMap{{"value", 3}}} << false << "1=4,3=9";
    QTest::newRow("value above 10") << 1 << RB::scaleValues({{2, 1}, {1, 11}}) << false << "1=4,3=9";
    // The limit depends on the type of the scale: scale 2 has type 1 and takes 0 or 1, scale 1 has
    // type 0 and takes 0 to 10.
    QTest::newRow("yes/no scale above 1") << 1 << RB::scaleValues({{1, 10}, {2, 2}}) << false << "1=4,3=9";
    QTest::newRow("slider scale at 10, yes/no at 1")
        << 1 << RB::scaleValues({{1, 10}, {2, 1}}) << true << "1=10,2=1,3=9";
    QTest::newRow("negative value") << 1 << RB::scaleValues({{1, -1}}) << false << "1=4,3=9";
}

void TestMoods::setMoodScales()
{
    QFETCH(int, mood);
    QFETCH(QVariantList, values);
    QFETCH(bool, result);
    QFETCH(QString, stored);
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    // The first mood of a new database gets id 1, which the data rows rely on.
    QCOMPARE(RB::mood(library, "2025-01-01T10:00:00", 1), 1);
    QVERIFY(library.setMoodScales(1, RB::scaleValues({{3, 9}, {1, 4}})));

    QCOMPARE(library.setMoodScales(mood, values), result);
    // Reads mood 1 even when the call named another one, so a write to the wrong mood would show.
    QCOMPARE(scaleValuesOf(db, 1), stored);
    // No transaction may be left open behind a failure.
    QVERIFY(db.database().transaction());
    // SQLite refuses to begin a transaction inside another, so the start above succeeds only if
    // none was left open. This ends the trial one.
    QVERIFY(db.database().rollback());
}

void TestMoods::removalCascadesAndBookkeeping()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    const int id = RB::mood(library, "2025-01-01T10:00:00", 1);
    const int other = RB::mood(library, "2025-01-02T10:00:00", 1);
    // Gives both moods a very old time, so that a later change of modified_at can be recognised.
    QVERIFY(db.exec("UPDATE moods SET modified_at = 1"));
    QVERIFY(library.setMoodScales(id, RB::scaleValues({{1, 5}, {2, 0}})));
    QVERIFY(library.setMoodScales(other, RB::scaleValues({{1, 2}})));
    // moods_scales has no time of its own, so writing a value has to mark the mood it belongs to
    // as modified.
    QVERIFY(db.scalar("SELECT modified_at > 1 FROM moods WHERE id = ?", {id}).toBool());

    // Read before the removal, because afterwards only the entry in deletions still knows this
    // uuid.
    const QString uuid = db.scalar("SELECT uuid FROM moods WHERE id = ?", {id}).toString();
    QVERIFY(library.removeMood(id));
    QCOMPARE(scaleValuesOf(db, id), QString());
    QCOMPARE(db.scalar("SELECT table_name FROM deletions WHERE uuid = ?", {uuid}).toString(), QStringLiteral("moods"));

    // Removing a scale also removes its values from every mood. The other mood had only a value
    // for scale 1 and ends up with none.
    QVERIFY(library.removeScale(1));
    QCOMPARE(scaleValuesOf(db, other), QString());
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM deletions WHERE table_name = 'scales'").toInt(), 1);
    // Removing what is not there is no error.
    QVERIFY(library.removeMood(id));
}

QTEST_GUILESS_MAIN(TestMoods)
#include "tst_moods.moc"
