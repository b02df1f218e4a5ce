/*
 * Checks how stored mood and trigger entries become figures per day: notes, averages over a range,
 * the day series as JSON text, and the ends of a period. The tests write rows through SqlRecords
 * into a TestDatabase and then ask an InsightsLibrary built on the same TestDatabase. Qt Test
 * calls a function ending in _data first and then its partner once per row. Ranges include both
 * end days, and days without entries are left out instead of counting as zero.
 */
#include "SqlRecords.h"
#include "TestDatabase.h"
#include "TestDays.h"
#include "TestJson.h"
#include "TimeZoneOverride.h"
#include "insights/InsightsLibrary.h"

#include <QtTest>

using D = TestDays;

class TestDays_ : public QObject
{
    Q_OBJECT

private slots:
    void notes();
    void averages_data();
    void averages();
    void triggerAverages();
    void daySeries();
    void daySeriesOfBadRange_data();
    void daySeriesOfBadRange();
    void localDaysAcrossDaylightSaving_data();
    void localDaysAcrossDaylightSaving();
    void periodEndsAtLocalMidnight_data();
    void periodEndsAtLocalMidnight();
};

// Of the four moods and two triggers added here, three carry a text; blank, absent and NULL notes
// are not listed. Blankness only decides whether a note appears: the spaces and the line break in
// the listed ones come back unchanged.
void TestDays_::notes()
{
    TestDatabase db;
    SqlRecords records(db.database());
    QVERIFY(records.addMood(D::moodStamp(-2, "08:00:00"), 1, 50, 50, "  slept badly ") > 0);
    QVERIFY(records.addMood(D::moodStamp(-1), 1, 50, 50, "   ") > 0);
    QVERIFY(records.addMood(D::moodStamp(-1), 1, 50, 50) > 0);
    QVERIFY(records.addMood(D::moodStamp(-40), 1, 50, 50, "old") > 0);
    QVERIFY(records.addTrigger(D::triggerStamp(-2, "07:00:00"), {{"Light", 3}}, "bus\nwas loud") > 0);
    QVERIFY(records.addTrigger(D::triggerStamp(0), {{"Light", 3}}, "  ") > 0);
    // Gives the mood added without a text a real NULL. The id relies on a new database that
    // numbers its moods from 1.
    QVERIFY(db.exec("UPDATE moods SET notes = NULL WHERE id = 3"));

    InsightsLibrary insights(&db.library());
    const QJsonArray expected{
        QJsonObject{{"stamp", D::triggerStamp(-2, "07:00:00")}, {"type", "trigger"}, {"notes", "bus\nwas loud"}},
        QJsonObject{{"stamp", D::moodStamp(-2, "08:00:00")}, {"type", "mood"}, {"notes", "  slept badly "}}};
    QCOMPARE(insights.notes(30), expected);
    // Zero means no limit on the days, so the note from 40 days back joins the two above and, as
    // the oldest, comes first.
    QCOMPARE(insights.notes(0).size(), 3);
    QCOMPARE(insights.notes(0).at(0).toObject().value("notes").toString(), QStringLiteral("old"));
}

// Well-being is 100 - 25 * emotion. Each day is averaged before the days are: stress on 03-01 and
// 03-02 is 20 and 80, which gives 50, while the three entries taken together would give 40.
void TestDays_::averages_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("days");
    QTest::addColumn<double>("wellbeing");
    QTest::addColumn<double>("stress");
    // -1 says that the range has no trigger values, which must stay apart from 0, the average of
    // triggers that were all rated 0.
    QTest::addColumn<double>("triggers");
    // Moods: 03-01 emotions 0 and 0 (stress 10, 30), 03-02 emotion 4 (stress 80), 03-05 emotion 2 (stress 50).
    // Triggers: 03-02 values 0 and 0, 03-05 values 9 and 6.
    QTest::newRow("days weigh the same") << "2025-03-01"
                                         << "2025-03-02" << 2 << 50.0 << 50.0 << 0.0;
    // Stress is (80 + 50) / 2 = 65 and triggers are (0 + 7.5) / 2 = 3.75. The two empty days in
    // between change neither the averages nor the day count.
    QTest::newRow("bounds are inclusive") << "2025-03-02"
                                          << "2025-03-05" << 2 << 25.0 << 65.0 << 3.75;
    QTest::newRow("one day") << "2025-03-05"
                             << "2025-03-05" << 1 << 50.0 << 50.0 << 7.5;
    QTest::newRow("no trigger values") << "2025-03-01"
                                       << "2025-03-01" << 1 << 100.0 << 20.0 << -1.0;
    QTest::newRow("nothing") << "2025-03-03"
                             << "2025-03-04" << 0 << 0.0 << 0.0 << -1.0;
    QTest::newRow("reversed") << "2025-03-05"
                              << "2025-03-01" << 0 << 0.0 << 0.0 << -1.0;
    QTest::newRow("not a day") << ""
                               << "" << 0 << 0.0 << 0.0 << -1.0;
}

void TestDays_::averages()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, days);
    QFETCH(double, wellbeing);
    QFETCH(double, stress);
    QFETCH(double, triggers);
    TestDatabase db;
    SqlRecords records(db.database());
    // The two moods of 03-01 sit on its first and last second, and the trigger of 03-05 on its
    // last millisecond, so a range end set slightly too early would lose entries.
    QVERIFY(records.addMood("2025-03-01T00:00:00", 0, 40, 10) > 0);
    QVERIFY(records.addMood("2025-03-01T23:59:59", 0, 40, 30) > 0);
    QVERIFY(records.addMood("2025-03-02T12:00:00", 4, 40, 80) > 0);
    QVERIFY(records.addMood("2025-03-05T12:00:00", 2, 40, 50) > 0);
    QVERIFY(records.addTrigger("2025-03-02T09:00:00.000", {{"Light", 0}, {"Volume", 0}}) > 0);
    QVERIFY(records.addTrigger("2025-03-05T23:59:59.999", {{"Light", 9}, {"Volume", 6}}) > 0);
    InsightsLibrary insights(&db.library());
    const PeriodAverages averages = insights.averages(from, to);
    QCOMPARE(averages.days, days);
    QCOMPARE(averages.wellbeing, wellbeing);
    QCOMPARE(averages.energy, days > 0 ? 40.0 : 0.0);
    QCOMPARE(averages.stress, stress);
    QCOMPARE(averages.triggers, triggers);
}

void TestDays_::triggerAverages()
{
    TestDatabase db;
    SqlRecords records(db.database());
    QVERIFY(records.addDefaultTrigger("Crowds"));
    QVERIFY(records.addTrigger("2025-03-01T09:00:00.000", {{"Light", 2}, {"Crowds", 5}}) > 0);
    QVERIFY(records.addTrigger("2025-03-03T09:00:00.000", {{"Light", 7}}) > 0);
    QVERIFY(records.addTrigger("2025-03-04T09:00:00.000", {{"Volume", 7}}) > 0);
    InsightsLibrary insights(&db.library());
    // Light is (2 + 7) / 2 = 4.5, and the entry without Crowds does not lower its 5. Volume has a
    // value only on 03-04, after the range, so it gets no key rather than 0.
    const QMap<QString, double> expected{{"Crowds", 5.0}, {"Light", 4.5}};
    QCOMPARE(insights.triggerAverages("2025-03-01", "2025-03-03"), expected);
}

void TestDays_::daySeries()
{
    TestDatabase db;
    SqlRecords records(db.database());
    QVERIFY(records.addMood("2025-03-02T08:00:00", 1, 65, 20) > 0);
    QVERIFY(records.addMood("2025-03-02T20:00:00", 2, 30, 45) > 0);
    QVERIFY(records.addTrigger("2025-03-02T09:00:00.000", {{"Light", 3}, {"Volume", 4}}) > 0);
    QVERIFY(records.addTrigger("2025-03-01T09:00:00.000", {{"Light", 8}}) > 0);
    QVERIFY(records.addMood("2025-03-04T23:59:59", 4, 0, 100) > 0);
    QVERIFY(records.addMood("2025-03-05T00:00:00", 0, 100, 0) > 0);
    InsightsLibrary insights(&db.library());
    // 02-28 and 03-03 have no entries and do not appear. A day with triggers alone has count 0 and
    // no mood fields; a day without triggers lacks that field. On 03-02 emotion is (1 + 2) / 2 =
    // 1.5, hence well-being 62.5. The mood at midnight on 03-05 is just past the end.
    const QJsonArray expected{
        QJsonObject{{"day", "2025-03-01"}, {"triggers", 8}, {"count", 0}},
        QJsonObject{{"day", "2025-03-02"},
                    {"emotion", 1.5},
                    {"wellbeing", 62.5},
                    {"energy", 47.5},
                    {"stress", 32.5},
                    {"count", 2},
                    {"triggers", 3.5}},
        QJsonObject{
            {"day", "2025-03-04"}, {"emotion", 4}, {"wellbeing", 0}, {"energy", 0}, {"stress", 100}, {"count", 1}}};
    // The series is written as text; it must be exactly what Qt writes for the same array.
    QCOMPARE(insights.getDays("2025-02-28", "2025-03-04"),
             QString::fromUtf8(QJsonDocument(expected).toJson(QJsonDocument::Compact)));
}

void TestDays_::daySeriesOfBadRange_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("reversed") << "2025-03-31"
                              << "2025-03-01";
    QTest::newRow("quote") << "x' OR '1' = '1"
                           << "2025-03-31";
}

void TestDays_::daySeriesOfBadRange()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    TestDatabase db;
    SqlRecords records(db.database());
    // Without a stored entry every range would give [] and the test would prove nothing. This one
    // would show up if reversed ends were swapped or the quoted text became part of the query's
    // condition.
    QVERIFY(records.addMood("2025-03-02T08:00:00", 1, 65, 20) > 0);
    InsightsLibrary insights(&db.library());
    QCOMPARE(insights.getDays(from, to), QStringLiteral("[]"));
}

void TestDays_::localDaysAcrossDaylightSaving_data()
{
    QTest::addColumn<QStringList>("stamps");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("expected");
    // Clocks go from 02:00 to 03:00 on 2025-03-30 and from 03:00 back to 02:00 on 2025-10-26.
    QTest::newRow("spring") << QStringList{"2025-03-29T23:59:59", "2025-03-30T00:00:00", "2025-03-30T01:59:59",
                                           "2025-03-30T03:00:00", "2025-03-30T23:59:59", "2025-03-31T00:00:00"}
                            << "2025-03-24" << QStringList{"2025-03-29:1", "2025-03-30:4"};
    // The hour from 02:00 runs twice that night, and local stamps cannot tell the two apart. Both
    // entries at 02:30 still count, so 10-26 has 3.
    QTest::newRow("autumn") << QStringList{"2025-10-25T23:30:00", "2025-10-26T02:30:00", "2025-10-26T02:30:00",
                                           "2025-10-26T23:59:59", "2025-10-27T00:00:01"}
                            << "2025-10-20" << QStringList{"2025-10-25:1", "2025-10-26:3"};
}

void TestDays_::localDaysAcrossDaylightSaving()
{
    QFETCH(QStringList, stamps);
    QFETCH(QString, from);
    QFETCH(QStringList, expected);
    // Declared first so that the zone is in force before anything is stored, and, as locals are
    // destroyed in reverse order, until the database is gone.
    TimeZoneOverride zone("Europe/Berlin");
    TestDatabase db;
    SqlRecords records(db.database());
    for (const QString &stamp : stamps) {
        QVERIFY(records.addMood(stamp, 2, 50, 50) > 0);
        QVERIFY(records.addTrigger(stamp + ".000", {{"Light", 5}}) > 0);
    }
    InsightsLibrary insights(&db.library());
    const QJsonObject review = TestJson::object(insights.getWeekReview(from));
    QCOMPARE(review.value("to").toString(), QDate::fromString(from, Qt::ISODate).addDays(6).toString(Qt::ISODate));
    QStringList days;
    for (const QJsonValue &value : TestJson::array(insights.getDays(from, review.value("to").toString()))) {
        const QJsonObject day = value.toObject();
        days << day.value("day").toString() + QLatin1Char(':') + QString::number(day.value("count").toInt());
    }
    QCOMPARE(days, expected);
    QCOMPARE(review.value("week").toObject().value("days").toInt(), expected.size());
}

void TestDays_::periodEndsAtLocalMidnight_data()
{
    QTest::addColumn<QByteArray>("zone");
    // At any moment one of the first two has another date than UTC.
    QTest::newRow("UTC+14") << QByteArray("Pacific/Kiritimati");
    // The Etc zone names have their sign turned round: GMT+12 is twelve hours behind UTC.
    QTest::newRow("UTC-12") << QByteArray("Etc/GMT+12");
    QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
}

void TestDays_::periodEndsAtLocalMidnight()
{
    QFETCH(QByteArray, zone);
    TimeZoneOverride override(zone);
    TestDatabase db;
    SqlRecords records(db.database());
    QVERIFY(records.addMood(D::moodStamp(0, "00:00:00"), 0, 90, 10) > 0);
    QVERIFY(records.addMood(D::moodStamp(-1, "23:59:59"), 4, 10, 90) > 0);
    QVERIFY(records.addMood(D::moodStamp(-2, "23:59:59"), 4, 10, 90) > 0);
    QVERIFY(records.addTrigger(D::triggerStamp(0, "00:00:00"), {{"Light", 2}}) > 0);
    QVERIFY(records.addTrigger(D::triggerStamp(-1, "23:59:59"), {{"Light", 9}}) > 0);
    InsightsLibrary insights(&db.library());

    const QJsonObject today = TestJson::object(insights.getStatistics(1));
    QCOMPARE(today.value("to").toString(), D::day(0));
    QCOMPARE(today.value("from").toString(), D::day(0));
    const QJsonArray days = today.value("days").toArray();
    QCOMPARE(days.size(), 1);
    QCOMPARE(days.at(0).toObject().value("day").toString(), D::day(0));
    QCOMPARE(today.value("summary").toObject().value("triggerEntries").toInt(), 1);
    // Yesterday's 9, one second before midnight, must not be seen, which leaves today's 2. An
    // empty list would read as 0, because at() gives an undefined value past the end.
    QCOMPARE(today.value("triggers").toArray().at(0).toObject().value("maximum").toInt(), 2);
    QCOMPARE(TestJson::object(insights.getStatistics(2)).value("summary").toObject().value("moodEntries").toInt(), 2);
    QCOMPARE(TestJson::object(insights.getCorrelations(2)).value("evaluatedDays").toInt(), 2);
    QCOMPARE(insights.averages(D::day(-2), D::day(0)).days, 3);
}

QTEST_GUILESS_MAIN(TestDays_)
#include "tst_days.moc"
