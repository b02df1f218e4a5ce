/*
 * Checks how DatabaseLibrary keeps triggers: their default names, the entries that use them, and
 * the monthly and recent averages drawn from those entries. Each test function builds its own
 * TestDatabase, fills it through LibraryRecords and compares the JSON it gets back, mostly after
 * summaryOf has shortened it. Where JSON would not be independent enough, storedEntries and
 * averagesOfEntries read the tables by SQL. The calendar tests share one fixture whose ids 1 to 7
 * appear in expected texts and in SQL, so the order in which it creates entries matters.
 */
#include "LibraryRecords.h"
#include "TestDatabase.h"
#include "TestJson.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using RB = LibraryRecords;

namespace {
// "id:name=position,…" for every entry of a result, or "stamp:…" for aggregates.
QStringList summaryOf(const QString &json)
{
    QStringList entries;
    for (const QJsonValue &entry : TestJson::array(json)) {
        QStringList items;
        for (const QJsonValue &item : entry["items"].toArray())
            items << QStringLiteral("%1=%2").arg(item["name"].toString()).arg(item["position"].toInt());
        // A positive id marks a single entry, as in "2:Light=7,Volume=3". Aggregates carry id 0
        // and are told apart by their stamp, as in "2023-06-01:Light=2,Volume=5".
        const int id = entry["id"].toInt();
        entries << (id > 0 ? QString::number(id) : entry["stamp"].toString()) + ":" + items.join(",");
    }
    return entries;
}

// Every entry with its stamp, notes and rows, straight from the tables.
QString storedEntries(const TestDatabase &db)
{
    // An entry without rows makes the inner group_concat NULL, and joining NULL to text would lose
    // the whole line; IFNULL keeps it as "1 2024-01-02T11:00:00.000 after:". The rows are ordered
    // by id, so the text shows the order in which they were saved, not the order of names.
    return db
        .scalar("SELECT IFNULL(group_concat(line, ' | '), '') FROM (SELECT triggers.id || ' ' || triggers.stamp || ' ' "
                "|| triggers.notes || ':' || IFNULL((SELECT group_concat(default_triggers_name || '=' || position) "
                "FROM (SELECT * FROM triggers_data WHERE triggers_id = triggers.id ORDER BY id)), '') AS line "
                "FROM triggers ORDER BY triggers.id)")
        .toString();
}

// Needs an empty triggers table, as the ids are compared with 1 to 7. Entries 2 and 3 share a
// stamp to fix the order of ties, 4 and 5 lie one second apart across the end of a leap February,
// and 7 has no rows. A failed comparison leaves this helper but not the test that called it.
void addCalendarFixture(DatabaseLibrary &library)
{
    QCOMPARE(RB::triggerEntry(library, "2023-06-01T10:00:00", {{"Light", 2}, {"Volume", 5}}), 1);
    QCOMPARE(RB::triggerEntry(library, "2024-02-10T08:30:00", {{"Volume", 3}, {"Light", 7}}, "a"), 2);
    QCOMPARE(RB::triggerEntry(library, "2024-02-10T08:30:00", {{"Health", 1}}), 3);
    QCOMPARE(RB::triggerEntry(library, "2024-02-29T23:59:59", {{"Contacts", 0}}), 4);
    QCOMPARE(RB::triggerEntry(library, "2024-03-01T00:00:00", {{"Health", 4}}), 5);
    QCOMPARE(RB::triggerEntry(library, "2024-02-11T09:00:00", {{"Light", 2}}), 6);
    QCOMPARE(RB::triggerEntry(library, "2024-05-01T12:00:00", {}), 7);
}
}

// Qt Test pairs each slot ending in _data with the slot of the same name and runs the latter once
// per row. The class has no fields, so nothing passes from one run to the next.
class TestTriggers : public QObject
{
    Q_OBJECT

private slots:
    void defaultTriggerNames();
    void existsDefaultTrigger_data();
    void existsDefaultTrigger();
    void renameAndRemoveReachEntries();
    void entryJson();
    void saveEntry_data();
    void saveEntry();
    void entriesByMonth_data();
    void entriesByMonth();
    void monthlyAverages_data();
    void monthlyAverages();
    void monthsBetween_data();
    void monthsBetween();
    void monthsBetweenFollowTheEntries_data();
    void monthsBetweenFollowTheEntries();
    void statistic_data();
    void statistic();
    void oldestYearAndRemoval();
};

void TestTriggers::defaultTriggerNames()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    // The name is stored without its outer spaces, as the list below shows. The same trimming
    // makes " Light " a duplicate of "Light" and leaves nothing of a blank name, so both are
    // refused.
    QVERIFY(library.addDefaultTrigger("  smells 👃 "));
    QVERIFY(!library.addDefaultTrigger("Light"));
    QVERIFY(!library.addDefaultTrigger(" Light "));
    QVERIFY(!library.addDefaultTrigger("   "));
    QCOMPARE(library.getDefaultTriggers(),
             QStringLiteral(R"([{"name":"Activities"},{"name":"Contacts"},{"name":"Health"},{"name":"Light"},)"
                            R"({"name":"Plan changes"},{"name":"Volume"},{"name":"smells 👃"}])"));
}

void TestTriggers::existsDefaultTrigger_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<bool>("exists");

    QTest::newRow("existing") << "Light"
                              << "" << true;
    // The second argument is the name being replaced, and it does not count as a clash with
    // itself. Keeping "Light" is therefore fine, while turning "Volume" into "Light" meets an
    // existing name.
    QTest::newRow("renaming to itself") << "Light"
                                        << "Light" << false;
    QTest::newRow("renaming onto another") << "Light"
                                           << "Volume" << true;
    // The lookup is exact in case and in spaces, unlike adding a name, which trims first. A caller
    // with raw input has to trim it before asking.
    QTest::newRow("other case") << "light"
                                << "" << false;
    QTest::newRow("not trimmed") << " Light"
                                 << "" << false;
    QTest::newRow("unknown") << "Noise"
                             << "" << false;
    // The quotes must be taken as part of the name. Read as SQL, the condition would hold for
    // every row and the answer would be true.
    QTest::newRow("SQL words") << "Light' OR '1'='1"
                               << "" << false;
}

void TestTriggers::existsDefaultTrigger()
{
    QFETCH(QString, name);
    QFETCH(QString, oldName);
    QFETCH(bool, exists);
    TestDatabase db;
    QCOMPARE(db.library().existsDefaultTrigger(name, oldName), exists);
}

void TestTriggers::renameAndRemoveReachEntries()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    const int entry = RB::triggerEntry(library, "2024-02-10T08:30:00", {{"Light", 7}, {"Volume", 3}});
    // Sets a known old time, so that the check after the rename can tell whether the entry was
    // marked as modified.
    QVERIFY(db.exec("UPDATE triggers SET modified_at = 1"));

    // The new name comes first and the old one second.
    QVERIFY(library.editDefaultTrigger(" Brightness ", "Light"));
    // getTrigger gives a bare object while summaryOf reads an array, hence the brackets.
    QCOMPARE(summaryOf("[" + library.getTrigger(entry) + "]"), QStringList{"1:Brightness=7,Volume=3"});
    QVERIFY(db.scalar("SELECT modified_at > 1 FROM triggers WHERE id = ?", {entry}).toBool());
    // Neither an existing name nor a blank one is accepted as the new name, and the refused calls
    // leave "Brightness" in place.
    QVERIFY(!library.editDefaultTrigger("Volume", "Brightness"));
    QVERIFY(!library.editDefaultTrigger(" ", "Brightness"));
    QVERIFY(library.existsDefaultTrigger("Brightness"));

    // Removing a default name also removes its row from the entries that used it; the entry itself
    // stays with its other rows.
    QVERIFY(library.removeDefaultTrigger("Brightness"));
    QCOMPARE(summaryOf("[" + library.getTrigger(entry) + "]"), QStringList{"1:Volume=3"});
    // A count of one also shows that the earlier rename left no deletion record under this table
    // name.
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM deletions WHERE table_name = 'default_triggers'").toInt(), 1);
}

void TestTriggers::entryJson()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    const int id = RB::triggerEntry(library, "2024-02-10T08:30:00", {{"Volume", 3}, {"Light", 7}}, "shop; 'loud' 🔊");
    // The items come back sorted by name although Volume was given first. Each repeats the stamp
    // of its entry, and the stamp gains milliseconds.
    QCOMPARE(library.getTrigger(id),
             QStringLiteral(R"({"id":%1,"items":[{"name":"Light","position":7,"stamp":"2024-02-10T08:30:00.000"},)"
                            R"({"name":"Volume","position":3,"stamp":"2024-02-10T08:30:00.000"}],)"
                            R"("notes":"shop; 'loud' 🔊","stamp":"2024-02-10T08:30:00.000"})")
                 .arg(id));
    QCOMPARE(library.getTriggers(2024, 2), "[" + library.getTrigger(id) + "]");
    // An unknown id gives an empty array, whereas a hit gives an object, so a caller must expect
    // both shapes.
    QCOMPARE(library.getTrigger(999), QStringLiteral("[]"));

    // Quotes, a line break and a tab all need escaping in JSON, so they show whether the notes
    // survive the round trip.
    const QString quoted = QStringLiteral("she said \"stop\"\n\tand left");
    const int other = library.createOrUpdateTrigger(RB::triggerItems({{"Health", 10}}),
                                                    RB::localStamp("2024-02-11T09:00:00.250"), -1, quoted);
    QCOMPARE(TestJson::object(library.getTrigger(other))["notes"].toString(), quoted);
    QCOMPARE(TestJson::object(library.getTrigger(other))["stamp"].toString(),
             QStringLiteral("2024-02-11T09:00:00.250"));
}

// An id of -1 asks for a new entry and any other id for an update. The result is the id of the
// saved entry, or -1 when the save is refused; stored is the content of both tables afterwards.
void TestTriggers::saveEntry_data()
{
    QTest::addColumn<QVariantList>("items");
    QTest::addColumn<QString>("stamp");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("stored");

    // The entry that saveEntry creates first. The refused saves below must leave exactly this text
    // behind.
    const QString before = "1 2024-01-01T10:00:00.000 before:Light=4,Volume=2";
    QTest::newRow("update replaces the rows") << RB::triggerItems({{"Health", 6}}) << "2024-01-02T11:00:00" << 1 << 1
                                              << "1 2024-01-02T11:00:00.000 after:Health=6";
    QTest::newRow("update to no rows") << QVariantList() << "2024-01-02T11:00:00" << 1 << 1
                                       << "1 2024-01-02T11:00:00.000 after:";
    QTest::newRow("new entry") << RB::triggerItems({{"Volume", 10}, {"Light", 0}}) << "2024-01-03T12:00:00" << -1 << 2
                               << before + " | 2 2024-01-03T12:00:00.000 after:Volume=10,Light=0";
    QTest::newRow("new entry without rows")
        << QVariantList() << "2024-01-03T12:00:00" << -1 << 2 << before + " | 2 2024-01-03T12:00:00.000 after:";
    // The valid Health row stands before the unknown name, so a save that stopped halfway would
    // show in the stored text.
    QTest::newRow("unknown name on update")
        << RB::triggerItems({{"Health", 6}, {"Nope", 1}}) << "2024-01-02T11:00:00" << 1 << -1 << before;
    QTest::newRow("unknown name on new entry")
        << RB::triggerItems({{"Health", 6}, {"Nope", 1}}) << "2024-01-02T11:00:00" << -1 << -1 << before;
    QTest::newRow("element without keys") << QVariantList{QVariantMap()} << "2024-01-02T11:00:00" << 1 << -1 << before;
    // Positions run from 0 to 10 inclusive: the new entry above is accepted with exactly 10 and 0,
    // while 11 and -1 are refused.
    QTest::newRow("intensity above 10") << RB::triggerItems({{"Health", 11}}) << "2024-01-02T11:00:00" << 1 << -1
                                        << before;
    QTest::newRow("negative intensity") << RB::triggerItems({{"Health", -1}}) << "2024-01-02T11:00:00" << -1 << -1
                                        << before;
    QTest::newRow("invalid moment") << RB::triggerItems({{"Health", 1}}) << "yesterday" << 1 << -1 << before;
    // An update must find its entry. Id 99 is neither created nor reported as saved, even when
    // there are no rows whose insertion could fail.
    QTest::newRow("unknown id with rows")
        << RB::triggerItems({{"Health", 1}}) << "2024-01-02T11:00:00" << 99 << -1 << before;
    QTest::newRow("unknown id without rows") << QVariantList() << "2024-01-02T11:00:00" << 99 << -1 << before;
}

void TestTriggers::saveEntry()
{
    QFETCH(QVariantList, items);
    QFETCH(QString, stamp);
    QFETCH(int, id);
    QFETCH(int, result);
    QFETCH(QString, stored);
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    QCOMPARE(RB::triggerEntry(library, "2024-01-01T10:00:00", {{"Light", 4}, {"Volume", 2}}, "before"), 1);

    QCOMPARE(library.createOrUpdateTrigger(items, RB::localStamp(stamp), id, "after"), result);
    QCOMPARE(storedEntries(db), stored);
    // SQLite does not nest transactions, so beginning one succeeds only if the save has closed its
    // own, whether it was accepted or refused.
    QVERIFY(db.database().transaction());
    QVERIFY(db.database().rollback());
}

void TestTriggers::entriesByMonth_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("entries");

    // Items are listed by name here, so entry 2 reads Light before Volume although it was created
    // the other way round.
    const QString e1 = "1:Light=2,Volume=5", e2 = "2:Light=7,Volume=3", e3 = "3:Health=1", e4 = "4:Contacts=0",
                  e5 = "5:Health=4", e6 = "6:Light=2";
    // Month 0 makes the year a lower bound, so 2023 brings in 2024 as well. Entries run from
    // newest to oldest, and entries 2 and 3 with their equal stamps follow by rising id. Entry 7
    // is missing because it has no rows.
    QTest::newRow("year and all later years") << 2023 << 0 << QStringList{e5, e4, e6, e2, e3, e1};
    QTest::newRow("one year on") << 2024 << 0 << QStringList{e5, e4, e6, e2, e3};
    QTest::newRow("February of a leap year") << 2024 << 2 << QStringList{e4, e6, e2, e3};
    QTest::newRow("first moment of March") << 2024 << 3 << QStringList{e5};
    QTest::newRow("entry without rows is left out") << 2024 << 5 << QStringList();
    QTest::newRow("month beyond December") << 2024 << 13 << QStringList();
    QTest::newRow("later year") << 2025 << 0 << QStringList();
}

void TestTriggers::entriesByMonth()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QStringList, entries);
    TestDatabase db;
    addCalendarFixture(db.library());
    QCOMPARE(summaryOf(db.library().getTriggers(year, month)), entries);
}

// Here 0 stands for any year or any month. A given year is matched exactly, not as a lower bound:
// 2023 with month 2 does not reach February 2024.
void TestTriggers::monthlyAverages_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("months");

    // Light in February: (7 + 2) / 2 = 4.5, rounded away from zero.
    const QString march = "2024-03-01:Health=4", february = "2024-02-01:Contacts=0,Health=1,Light=5,Volume=3",
                  june = "2023-06-01:Light=2,Volume=5";
    QTest::newRow("every month") << 0 << 0 << QStringList{march, february, june};
    QTest::newRow("one year") << 2024 << 0 << QStringList{march, february};
    QTest::newRow("one month in every year") << 0 << 6 << QStringList{june};
    QTest::newRow("one month of one year") << 2024 << 2 << QStringList{february};
    QTest::newRow("nothing then") << 2023 << 2 << QStringList();
    QTest::newRow("negative year") << -2024 << 0 << QStringList();
}

void TestTriggers::monthlyAverages()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QStringList, months);
    TestDatabase db;
    addCalendarFixture(db.library());
    QCOMPARE(summaryOf(db.library().getTriggersMonths(year, month)), months);
    // This call does not depend on the row. It pins down the full shape of an aggregate: id 0, and
    // the first day of the month as the stamp of both the month and its items, without a time.
    QCOMPARE(db.library().getTriggersMonths(0, 6),
             QStringLiteral(R"([{"id":0,"items":[{"name":"Light","position":2,"stamp":"2023-06-01"},)"
                            R"({"name":"Volume","position":5,"stamp":"2023-06-01"}],"stamp":"2023-06-01"}])"));
}

// The range includes its first day and excludes its end day. Averages use just the entries inside
// it, so a month can be partial: 29 February alone gives Contacts=0 and none of the other February
// values.
void TestTriggers::monthsBetween_data()
{
    QTest::addColumn<QString>("firstDay");
    QTest::addColumn<QString>("endDay");
    QTest::addColumn<QStringList>("months");

    const QString march = "2024-03-01:Health=4", february = "2024-02-01:Contacts=0,Health=1,Light=5,Volume=3",
                  june = "2023-06-01:Light=2,Volume=5";
    QTest::newRow("everything") << "2000-01-01"
                                << "2100-01-01" << QStringList{march, february, june};
    // Entry 5 lies exactly at midnight on the end day, so this row would show March if the end
    // were included.
    QTest::newRow("the end day is left out") << "2023-01-01"
                                             << "2024-03-01" << QStringList{february, june};
    QTest::newRow("the first day is in") << "2024-03-01"
                                         << "2024-03-02" << QStringList{march};
    // The last second of 29 February belongs to its day.
    QTest::newRow("a day's late entry") << "2024-02-29"
                                        << "2024-03-01" << QStringList{"2024-02-01:Contacts=0"};
    QTest::newRow("nothing then") << "2023-07-01"
                                  << "2024-02-01" << QStringList();
    QTest::newRow("no day") << "soon"
                            << "2100-01-01" << QStringList();
    // Both bounds must be plain dates. With a time attached the result is empty, although February
    // and March 2024 have entries in that range.
    QTest::newRow("a stamp is no day") << "2024-02-01T00:00:00"
                                       << "2100-01-01" << QStringList();
}

void TestTriggers::monthsBetween()
{
    QFETCH(QString, firstDay);
    QFETCH(QString, endDay);
    QFETCH(QStringList, months);
    TestDatabase db;
    addCalendarFixture(db.library());
    QCOMPARE(summaryOf(db.library().getTriggersMonthsBetween(firstDay, endDay)), months);
}

namespace {
// The months' averages straight from the entries, by SQL of the test's own.
QStringList averagesOfEntries(const TestDatabase &db)
{
    QSqlQuery query(db.database());
    // AVG skips NULL and gives NULL when nothing else is left, which IFNULL turns into 0. ROUND
    // takes 4.5 to 5. A stamp that date() cannot read is left out. If the query fails, its error
    // text is returned, so the comparison fails with the reason visible.
    if (!query.exec("SELECT substr(date(t.stamp), 1, 7) || '-01' AS month, d.default_triggers_name, "
                    "IFNULL(CAST(ROUND(AVG(d.position)) AS INTEGER), 0) FROM triggers t JOIN triggers_data d ON "
                    "d.triggers_id = t.id WHERE date(t.stamp) IS NOT NULL GROUP BY month, d.default_triggers_name "
                    "ORDER BY month DESC, d.default_triggers_name"))
        return {query.lastError().text()};
    QStringList months;
    QString open;
    QStringList items;
    // The sorting keeps the rows of a month together, so a change of month closes the group before
    // it. The four February rows become "2024-02-01:Contacts=0,Health=1,Light=5,Volume=3".
    while (query.next()) {
        if (query.value(0).toString() != open && !open.isEmpty()) {
            months << open + ":" + items.join(",");
            items.clear();
        }
        open = query.value(0).toString();
        items << QStringLiteral("%1=%2").arg(query.value(1).toString()).arg(query.value(2).toInt());
    }
    // No further row closes the last month, so it is added here; without rows there is no month to
    // add.
    if (!open.isEmpty())
        months << open + ":" + items.join(",");
    return months;
}
}

// Values the program never writes itself (a fraction, a number as text, none)
// still give the averages of the entries.
void TestTriggers::monthsBetweenFollowTheEntries_data()
{
    QTest::addColumn<QString>("change");

    QTest::newRow("whole numbers") << "";
    // Light in February becomes (7 + 4.5) / 2 = 5.75, which gives 6.
    QTest::newRow("a fraction") << "UPDATE triggers_data SET position = 4.5 WHERE triggers_id = 6";
    QTest::newRow("a number as text") << "UPDATE triggers_data SET position = '9' WHERE triggers_id = 5";
    // Entry 1 is the only one in June 2023, so both of its averages have no values left and come
    // out as 0.
    QTest::newRow("no value") << "UPDATE triggers_data SET position = NULL WHERE triggers_id = 1";
    // June then has Light (2 + 7) / 2 = 4.5, giving 5, and Volume (5 + 3) / 2 = 4. February keeps
    // Contacts=0, Health=1 and Light=2.
    QTest::newRow("an entry moved to another month")
        << "UPDATE triggers SET stamp = '2023-06-30T23:00:00' WHERE id = 2";
}

void TestTriggers::monthsBetweenFollowTheEntries()
{
    QFETCH(QString, change);
    TestDatabase db;
    addCalendarFixture(db.library());
    QVERIFY(change.isEmpty() || db.exec(change));
    const QStringList expected = averagesOfEntries(db);
    // Two empty lists would compare equal and prove nothing.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(summaryOf(db.library().getTriggersMonthsBetween("2000-01-01", "2100-01-01")), expected);
}

// The count of days includes today, so 1 is today alone and 7 reaches back six days. The items are
// written in sorted order, as the test sorts what it finds.
void TestTriggers::statistic_data()
{
    QTest::addColumn<uint>("backDays");
    QTest::addColumn<QString>("items");

    QTest::newRow("no days") << 0u << "";
    QTest::newRow("today only") << 1u << "Light=6";
    QTest::newRow("today and yesterday") << 2u << "Light=4,Volume=3";
    // Health=9 lies six days back, just inside. The Health=1 entries seven days back and tomorrow
    // must stay out; either one would pull the average down to 5.
    QTest::newRow("a week") << 7u << "Health=9,Light=4,Volume=3";
}

void TestTriggers::statistic()
{
    QFETCH(uint, backDays);
    QFETCH(QString, items);
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    const QDate today = QDateTime::currentDateTimeUtc().date();
    // Counts backwards from today's UTC date, so at(1) is yesterday and at(-1) is tomorrow.
    const auto at = [&](int days) { return today.addDays(-days).toString("yyyy-MM-dd") + "T00:00:00"; };
    // Light today: (4 + 7) / 2 = 5.5 gives 6; with yesterday (4 + 7 + 1) / 3 = 4.
    RB::triggerEntry(library, at(0), {{"Light", 4}});
    RB::triggerEntry(library, at(0), {{"Light", 7}});
    RB::triggerEntry(library, at(1), {{"Light", 1}, {"Volume", 3}});
    RB::triggerEntry(library, at(6), {{"Health", 9}});
    RB::triggerEntry(library, at(7), {{"Health", 1}});
    RB::triggerEntry(library, at(-1), {{"Health", 1}});

    const QJsonArray result = TestJson::array(library.getTriggerStatistic(backDays));
    if (items.isEmpty()) {
        QCOMPARE(library.getTriggerStatistic(backDays), QStringLiteral("[]"));
        return;
    }
    QCOMPARE(result.size(), 1);
    QCOMPARE(result[0]["id"].toInt(), 0);
    QCOMPARE(result[0]["stamp"].toString(), today.toString("yyyy-MM-dd"));
    // The stamp is a date without a colon, so everything after the first colon is the items.
    // "Volume=3,Light=4" is split and sorted into "Light=4,Volume=3", which keeps the test
    // independent of the order returned.
    QStringList found = summaryOf(TestJson::text(result)).first().section(':', 1).split(',');
    found.sort();
    QCOMPARE(found.join(','), items);
}

void TestTriggers::oldestYearAndRemoval()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    // Without entries the oldest year falls back to three years before the current one, and the
    // newest day is empty.
    QCOMPARE(library.getTriggersOldestYear(), QDate::currentDate().year() - 3);
    QCOMPARE(library.getTriggersNewestDay(), QString());
    addCalendarFixture(library);
    QCOMPARE(library.getTriggersOldestYear(), 2023);
    // The entry of May 2024 has no values: it is still the newest entry.
    QCOMPARE(library.getTriggersNewestDay(), QStringLiteral("2024-05-01"));

    // The uuid has to be read before the removal, as the row is gone afterwards and the deletion
    // record is found by it.
    const QString uuid = db.scalar("SELECT uuid FROM triggers WHERE id = 2").toString();
    QVERIFY(library.removeTrigger(2));
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM triggers_data WHERE triggers_id = 2").toInt(), 0);
    QCOMPARE(db.scalar("SELECT table_name FROM deletions WHERE uuid = ?", {uuid}).toString(),
             QStringLiteral("triggers"));
    // Entry 3 has the same stamp as the removed entry 2 and must remain.
    QCOMPARE(summaryOf(library.getTriggers(2024, 2)), (QStringList{"4:Contacts=0", "6:Light=2", "3:Health=1"}));
}

QTEST_GUILESS_MAIN(TestTriggers)
#include "tst_triggers.moc"
