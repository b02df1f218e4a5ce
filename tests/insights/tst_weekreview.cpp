/*
 * Checks the review that InsightsLibrary::getWeekReview() gives for the week starting on a certain
 * day: good and difficult days, comparisons with the week before, triggers that differ from their
 * usual level, activities, routine steps and the sentences made from them. Each test writes
 * records at offsets from one fixed Monday into a fresh TestDatabase, asks for the review and
 * compares the parsed JSON. Fixed dates work because the week is passed in and not derived from
 * today.
 */
#include "MarkingTranslator.h"
#include "SqlRecords.h"
#include "TestDatabase.h"
#include "TestDays.h"
#include "TestJson.h"
#include "insights/InsightsLibrary.h"

#include <QtTest>

using D = TestDays;

namespace {
// The week under review runs from Monday 2025-03-03 to Sunday 2025-03-09.
const QString monday = QStringLiteral("2025-03-03");

// Offsets 0 to 6 lie in the week, -7 to -1 in the week before, and 7 is the Monday after it.
QString dayOfWeek(int offset)
{
    return QDate(2025, 3, 3).addDays(offset).toString(Qt::ISODate);
}

// Each entry is {emotion, energy, stress}, all on the given day.
bool addEntries(SqlRecords &records, int offset, const QList<QList<int>> &entries)
{
    // Entries of one call share the same stamp, so only their average can matter. The first insert
    // that fails ends the loop, and callers wrap the result in QVERIFY.
    for (const QList<int> &entry : entries) {
        if (records.addMood(dayOfWeek(offset) + "T12:00:00", entry.at(0), entry.at(1), entry.at(2)) < 0)
            return false;
    }
    return true;
}

// Keeps the order of the review, which the tests compare as well.
QStringList sentencesOf(const QJsonObject &review)
{
    QStringList sentences;
    for (const QJsonValue &value : review.value("sentences").toArray())
        sentences << value.toString();
    return sentences;
}
}

class TestWeekReview : public QObject
{
    Q_OBJECT

private slots:
    void goodAndDifficultDays_data();
    void goodAndDifficultDays();
    void comparisonWithLastWeek_data();
    void comparisonWithLastWeek();
    void triggerChange_data();
    void triggerChange();
    void fullWeek();
    void emptyWeek_data();
    void emptyWeek();
};

// A day is judged by the average well-being of its entries, with each emotion step worth 25.
// Emotions 1, 2 average 62.5, which still counts as good, and 2, 3 average 37.5, which counts as
// difficult; both limits are inclusive.
void TestWeekReview::goodAndDifficultDays_data()
{
    QTest::addColumn<QList<int>>("monday");
    QTest::addColumn<QList<int>>("wednesday");
    QTest::addColumn<int>("good");
    QTest::addColumn<int>("difficult");
    QTest::addColumn<QString>("best");
    QTest::addColumn<QString>("hardest");
    QTest::addColumn<QString>("countSentence");
    // Emotions of the entries of each day; an empty list is a day without entries.
    QTest::newRow("very good and very bad")
        << QList<int>{0} << QList<int>{4} << 1 << 1 << dayOfWeek(0) << dayOfWeek(2) << "1 good and 1 difficult day(s).";
    QTest::newRow("62.5 is good, 37.5 difficult") << QList<int>{1, 2} << QList<int>{2, 3} << 1 << 1 << dayOfWeek(0)
                                                  << dayOfWeek(2) << "1 good and 1 difficult day(s).";
    // Both days average 50. The earlier one is still named best although no day is good, while the
    // hardest day stays empty and the sentence with the counts is left out.
    QTest::newRow("neutral is neither") << QList<int>{2} << QList<int>{3, 1} << 0 << 0 << dayOfWeek(0) << QString()
                                        << QString();
    QTest::newRow("hardest first") << QList<int>{3} << QList<int>{1} << 1 << 1 << dayOfWeek(2) << dayOfWeek(0)
                                   << "1 good and 1 difficult day(s).";
    QTest::newRow("one tracked day") << QList<int>{} << QList<int>{0, 1} << 1 << 0 << dayOfWeek(2) << QString()
                                     << "1 good and 0 difficult day(s).";
}

void TestWeekReview::goodAndDifficultDays()
{
    QFETCH(QList<int>, monday);
    QFETCH(QList<int>, wednesday);
    QFETCH(int, good);
    QFETCH(int, difficult);
    QFETCH(QString, best);
    QFETCH(QString, hardest);
    QFETCH(QString, countSentence);
    TestDatabase db;
    SqlRecords records(db.database());
    for (int emotion : monday)
        QVERIFY(addEntries(records, 0, {{emotion, 50, 50}}));
    for (int emotion : wednesday)
        QVERIFY(addEntries(records, 2, {{emotion, 50, 50}}));
    InsightsLibrary insights(&db.library());
    // The fetched column hides the constant of the same name, hence the :: in front.
    const QJsonObject review = TestJson::object(insights.getWeekReview(::monday));
    QCOMPARE(review.value("goodDays").toInt(), good);
    QCOMPARE(review.value("difficultDays").toInt(), difficult);
    QCOMPARE(review.value("bestDay").toString(), best);
    QCOMPARE(review.value("hardestDay").toString(), hardest);
    // An empty list writes no record, so that day does not count as tracked.
    const int tracked = (monday.isEmpty() ? 0 : 1) + (wednesday.isEmpty() ? 0 : 1);
    QStringList expected{QStringLiteral("You tracked your mood on %1 day(s).").arg(tracked)};
    if (!countSentence.isEmpty())
        expected << countSentence;
    // Without entries in the week before there is nothing to compare.
    QCOMPARE(sentencesOf(review), expected);
}

// Averages that differ by less than 5 points are "about the same": energy 70 against 66 is, 71
// against 66 is not. The smiley follows the welcome direction, which is up for well-being and
// energy but down for stress.
void TestWeekReview::comparisonWithLastWeek_data()
{
    QTest::addColumn<QList<QList<int>>>("week");
    QTest::addColumn<QList<QList<int>>>("previous");
    QTest::addColumn<QStringList>("sentences");
    const QString smiley = QStringLiteral(" \U0001F642");
    QTest::newRow("about the same") << QList<QList<int>>{{1, 70, 54}} << QList<QList<int>>{{1, 66, 50}}
                                    << QStringList{"Your well-being was about the same as last week (75 %).",
                                                   "Your energy was about the same as last week (70 %).",
                                                   "Your stress was about the same as last week (54 %)."};
    QTest::newRow("higher by 5") << QList<QList<int>>{{0, 71, 55}} << QList<QList<int>>{{1, 66, 50}}
                                 << QStringList{"Your well-being was higher than last week: 100 % instead of 75 %."
                                                    + smiley,
                                                "Your energy was higher than last week: 71 % instead of 66 %." + smiley,
                                                "Your stress was higher than last week: 55 % instead of 50 %."};
    QTest::newRow("lower") << QList<QList<int>>{{2, 60, 40}} << QList<QList<int>>{{1, 66, 50}}
                           << QStringList{"Your well-being was lower than last week: 50 % instead of 75 %.",
                                          "Your energy was lower than last week: 60 % instead of 66 %.",
                                          "Your stress was lower than last week: 40 % instead of 50 %." + smiley};
    // 61.5 against 66.5: both round half away from zero.
    QTest::newRow("halves") << QList<QList<int>>{{1, 61, 50}, {1, 62, 51}}
                            << QList<QList<int>>{{1, 66, 50}, {1, 67, 50}}
                            << QStringList{"Your well-being was about the same as last week (75 %).",
                                           "Your energy was lower than last week: 62 % instead of 67 %.",
                                           "Your stress was about the same as last week (51 %)."};
}

void TestWeekReview::comparisonWithLastWeek()
{
    QFETCH(QList<QList<int>>, week);
    QFETCH(QList<QList<int>>, previous);
    QFETCH(QStringList, sentences);
    TestDatabase db;
    SqlRecords records(db.database());
    QVERIFY(addEntries(records, 0, week));
    QVERIFY(addEntries(records, -7, previous));
    // Outside both weeks.
    QVERIFY(addEntries(records, -8, {{4, 0, 100}}));
    QVERIFY(addEntries(records, 7, {{4, 0, 100}}));
    InsightsLibrary insights(&db.library());
    const QJsonObject review = TestJson::object(insights.getWeekReview(monday));
    QCOMPARE(review.value("previous").toObject().value("days").toInt(), 1);
    // The first sentence gives the number of tracked days, and the filter drops the one with the
    // good and difficult days. What remains are the three comparisons, in order.
    QCOMPARE(sentencesOf(review).mid(1).filter("last week"), sentences);
}

void TestWeekReview::triggerChange_data()
{
    QTest::addColumn<QList<int>>("week");
    QTest::addColumn<QList<int>>("usual");
    QTest::addColumn<QString>("listed");
    QTest::newRow("6.5 against 5.5") << QList<int>{6, 7} << QList<int>{5, 6} << "triggersHigher";
    QTest::newRow("6.4 against 5.5") << QList<int>{6, 6, 6, 7, 7} << QList<int>{5, 6} << QString();
    // 8.2 - 7.2 is a little below 1 in floating point.
    QTest::newRow("8.2 against 7.2") << QList<int>{8, 8, 8, 9, 8} << QList<int>{7, 7, 7, 8, 7} << "triggersHigher";
    QTest::newRow("4.5 against 5.5") << QList<int>{4, 5} << QList<int>{5, 6} << "triggersLower";
    QTest::newRow("not recorded before") << QList<int>{9} << QList<int>{} << QString();
}

void TestWeekReview::triggerChange()
{
    QFETCH(QList<int>, week);
    QFETCH(QList<int>, usual);
    QFETCH(QString, listed);
    TestDatabase db;
    SqlRecords records(db.database());
    // The week's values are entered on its Tuesday and the usual ones 20 days before its Monday,
    // which is within the 28 days that count as usual.
    for (int value : week)
        QVERIFY(records.addTrigger(dayOfWeek(1) + "T09:00:00.000", {{"Light", value}}) > 0);
    for (int value : usual)
        QVERIFY(records.addTrigger(dayOfWeek(-20) + "T09:00:00.000", {{"Light", value}}) > 0);
    InsightsLibrary insights(&db.library());
    const QJsonObject review = TestJson::object(insights.getWeekReview(monday));
    // Both lists are checked in each row, so a trigger in the wrong list fails as well. An empty
    // name in the data means that both must be empty.
    for (const char *key : {"triggersHigher", "triggersLower"})
        QCOMPARE(review.value(QLatin1String(key)).toArray().size(), listed == QLatin1String(key) ? 1 : 0);
}

// Puts records of every kind into one week, together with others just outside it that must not
// count. Volume averages 32 / 5 = 6.4 and misses the difference of 1 by a tenth; Health has no
// usual value and Crowds none in the week, so these three stay out of both lists.
void TestWeekReview::fullWeek()
{
    TestDatabase db;
    SqlRecords records(db.database());
    QVERIFY(records.addDefaultTrigger("Crowds"));
    QVERIFY(addEntries(records, 0, {{1, 50, 50}}));
    QVERIFY(addEntries(records, -3, {{1, 50, 50}}));
    const QList<QPair<int, QMap<QString, int>>> triggers{
        // The week: Light 6.5, Volume 6.4, Activities 9, Contacts 4, Health 9.
        {0, {{"Light", 6}, {"Volume", 6}, {"Activities", 9}, {"Contacts", 4}, {"Health", 9}}},
        {1, {{"Light", 7}, {"Volume", 6}}},
        {6, {{"Volume", 6}}},
        {5, {{"Volume", 7}}},
        {4, {{"Volume", 7}}},
        // The 28 days before: Light 5.5, Volume 5.5, Activities 2, Contacts 5.5, Crowds 8.
        {-1, {{"Light", 5}, {"Volume", 5}, {"Activities", 2}, {"Contacts", 5}, {"Crowds", 8}}},
        {-28, {{"Light", 6}, {"Volume", 6}, {"Contacts", 6}}},
        // Too early to count as usual.
        {-29, {{"Health", 1}, {"Light", 0}}},
    };
    for (const auto &entry : triggers)
        QVERIFY(records.addTrigger(dayOfWeek(entry.first) + "T09:00:00.000", entry.second) > 0);
    // The activity on day 7 belongs to the next week, which leaves three, two of them done. The
    // expected energyUsed of 2 comes from the first alone: the 3 of the activity not done is left
    // out and the -1 of the finished rest does not reduce it.
    QVERIFY(records.addActivity(dayOfWeek(0), "Work or school", 2, true) > 0);
    QVERIFY(records.addActivity(dayOfWeek(3), "Appointment", 3, false) > 0);
    QVERIFY(records.addActivity(dayOfWeek(6), "Rest", -1, true) > 0);
    QVERIFY(records.addActivity(dayOfWeek(7), "Shopping", 2, true) > 0);
    // The step ticked off on the day before the week must not be counted, so two remain.
    QVERIFY(records.addRoutineDone(1, dayOfWeek(0)));
    QVERIFY(records.addRoutineDone(2, dayOfWeek(6)));
    QVERIFY(records.addRoutineDone(1, dayOfWeek(-1)));

    MarkingTranslator translator("InsightsLibrary");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    InsightsLibrary insights(&db.library());
    const QJsonObject review = TestJson::object(insights.getWeekReview(monday));
    // The sentences were made during the call, so the translator is no longer needed for the
    // comparisons.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(review.value("from").toString(), monday);
    QCOMPARE(review.value("to").toString(), QStringLiteral("2025-03-09"));
    // The trigger average weighs each rating, not each trigger: ten ratings add up to 67, which
    // gives 6.7. The mean of the five trigger averages would be 6.98.
    QCOMPARE(review.value("week").toObject(),
             QJsonObject({{"days", 1}, {"wellbeing", 75}, {"energy", 50}, {"stress", 50}, {"triggers", 6.7}}));
    // This covers just the seven days before, unlike the usual values with their 28 days: 5, 5, 2,
    // 5 and 8 make 25 / 5 = 5.
    QCOMPARE(review.value("previous").toObject().value("triggers").toDouble(), 5.0);
    QCOMPARE(
        review.value("triggersHigher").toArray(),
        QJsonArray({QJsonObject{{"name", "Activities"}, {"displayName", "[Activities]"}, {"week", 9}, {"usual", 2}},
                    QJsonObject{{"name", "Light"}, {"displayName", "[Light]"}, {"week", 6.5}, {"usual", 5.5}}}));
    QCOMPARE(
        review.value("triggersLower").toArray(),
        QJsonArray({QJsonObject{{"name", "Contacts"}, {"displayName", "[Contacts]"}, {"week", 4}, {"usual", 5.5}}}));
    QCOMPARE(review.value("activities").toInt(), 3);
    QCOMPARE(review.value("activitiesDone").toInt(), 2);
    QCOMPARE(review.value("energyUsed").toInt(), 2);
    QCOMPARE(review.value("routineSteps").toInt(), 2);
    // Nested brackets show that the name put into a sentence is translated separately from the
    // sentence around it. Values in the trigger sentences have one decimal, so 9 reads as 9.0.
    QCOMPARE(sentencesOf(review),
             QStringList({"[You tracked your mood on 1 day(s).]", "[1 good and 0 difficult day(s).]",
                          "[Your [well-being] was about the same as last week (75 %).]",
                          "[Your [energy] was about the same as last week (50 %).]",
                          "[Your [stress] was about the same as last week (50 %).]",
                          "[More \"[Activities]\" than usual (9.0 instead of 2.0 of 10).]",
                          "[More \"[Light]\" than usual (6.5 instead of 5.5 of 10).]",
                          "[Less \"[Contacts]\" than usual (4.0 instead of 5.5 of 10).]",
                          "[You did 2 of 3 planned activities.]", "[You ticked off 2 routine step(s).]"}));
}

// The first row is a valid Monday without records. A start that is not an ISO date, or is empty,
// gives empty ends of the week instead of a guessed day.
void TestWeekReview::emptyWeek_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("nothing recorded") << "2025-03-10"
                                      << "2025-03-10"
                                      << "2025-03-16";
    QTest::newRow("not a day") << "03/10/2025"
                               << ""
                               << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestWeekReview::emptyWeek()
{
    QFETCH(QString, start);
    QFETCH(QString, from);
    QFETCH(QString, to);
    TestDatabase db;
    SqlRecords records(db.database());
    // This entry lies in the week before the first row's start. It must neither count for the
    // empty week nor lead to a sentence that compares the two.
    QVERIFY(addEntries(records, 0, {{1, 50, 50}}));
    InsightsLibrary insights(&db.library());
    const QJsonObject review = TestJson::object(insights.getWeekReview(start));
    QCOMPARE(review.value("from").toString(), from);
    QCOMPARE(review.value("to").toString(), to);
    // The trigger average is -1 when nothing was recorded, because 0 is a possible rating. The
    // mood averages are 0 here, so the number of days has to tell whether they mean anything.
    QCOMPARE(review.value("week").toObject(),
             QJsonObject({{"days", 0}, {"wellbeing", 0}, {"energy", 0}, {"stress", 0}, {"triggers", -1}}));
    QCOMPARE(review.value("bestDay").toString(), QString());
    // The default of -1 makes a missing key fail, since the count has to be present as 0 when the
    // query works but finds nothing.
    QCOMPARE(review.value("activities").toInt(-1), 0);
    QCOMPARE(sentencesOf(review), QStringList{"There are no mood entries in this week."});
}

QTEST_GUILESS_MAIN(TestWeekReview)
#include "tst_weekreview.moc"
