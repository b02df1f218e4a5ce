/*
 * Checks how InsightsLibrary relates the values recorded for triggers and scales to the stress,
 * energy and well-being of the same days. Tests write dated rows into a fresh TestDatabase, call
 * getCorrelations() and read the JSON it returns, mostly through onlyItem(), which expects a
 * single item. Days fall into a high and a low group by their mean value, and the expected numbers
 * follow from the difference of the group means and its t value. Rows are placed by negative day
 * offsets, so a test must keep its days apart and within the number of days it asks for.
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
// The mood entries of one day: one entry per stress value, all with the same energy and emotion.
struct FixtureDay
{
    // One mood entry is written per value, so several values make a day whose stress is their
    // mean. An empty list would give a day with a trigger but no mood, which takes no part in the
    // evaluation.
    QList<int> stress;
    int energy = 50;
    // Emotion runs against well-being: the expected texts and values below show 1 as 75 %, 2 as 50
    // % and 3 as 25 %.
    int emotion = 2;
};
using FixtureDays = QList<FixtureDay>;

FixtureDays repeated(int count, const FixtureDay &day)
{
    return FixtureDays(count, day);
}

// Makes one day with a single mood entry per number. Energy and emotion stay the same throughout,
// so only stress can differ between two groups built this way.
FixtureDays days(std::initializer_list<int> stresses)
{
    FixtureDays list;
    for (int stress : stresses)
        list.append(FixtureDay{{stress}, 50, 2});
    return list;
}

// High days carry "Light" at 8, low days at 1; each day also gets its mood entries.
bool addLightDays(SqlRecords &records, const FixtureDays &high, const FixtureDays &low)
{
    // The offset keeps falling across both groups, so no two fixture days share a date: three high
    // and three low days take -1 to -3 and -4 to -6.
    int offset = -1;
    // The groups are told apart by address, so the same list contents may be passed for both.
    for (const FixtureDays *group : {&high, &low}) {
        for (const FixtureDay &day : *group) {
            // Failure is reported through the return value, because QVERIFY leaves with a plain
            // return that a function returning bool cannot use. Callers wrap the call in QVERIFY
            // instead.
            if (records.addTrigger(D::triggerStamp(offset), {{"Light", group == &high ? 8 : 1}}) < 0)
                return false;
            for (int stress : day.stress) {
                if (records.addMood(D::moodStamp(offset), day.emotion, day.energy, stress) < 0)
                    return false;
            }
            --offset;
        }
    }
    return true;
}

// Gives an empty object unless there is exactly one item. Its fields then read as 0, false or
// empty text, so a comparison with any other value fails in the calling test.
QJsonObject onlyItem(const InsightsLibrary &insights, int days = 90)
{
    const QJsonArray items = TestJson::object(insights.getCorrelations(days)).value("items").toArray();
    return items.size() == 1 ? items.at(0).toObject() : QJsonObject();
}
}

// Lets the list travel through the QTest data table. The macro specialises a Qt template and so
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(FixtureDays)

class TestCorrelations : public QObject
{
    Q_OBJECT

private slots:
    void clearDifferenceInStress();
    void evaluation_data();
    void evaluation();
    void notEnoughDataSentences_data();
    void notEnoughDataSentences();
    void groups_data();
    void groups();
    void valuesThatAreNotWholeNumbers_data();
    void valuesThatAreNotWholeNumbers();
    void stampsInOtherForms();
    void daysWithoutMoodsTakeNoPart();
    void itemsOrder();
    void sentenceTranslatedAndNameKept();
};

void TestCorrelations::clearDifferenceInStress()
{
    TestDatabase db;
    SqlRecords records(db.database());
    QVERIFY(addLightDays(records, days({80, 80, 80}), days({20, 20, 20})));
    InsightsLibrary insights(&db.library());
    const QJsonObject result = TestJson::object(insights.getCorrelations(90));
    QCOMPARE(result.value("evaluatedDays").toInt(), 6);
    QCOMPARE(result.value("minimumDays").toInt(), 3);
    QCOMPARE(result.value("notableDifference").toDouble(), 10.0);

    const QJsonObject item = onlyItem(insights);
    // The whole object is compared, so a field added to, renamed in or dropped from an item fails
    // here. Each group has no spread at all, which makes the standard error 0, and t is then given
    // as 99 when the means differ.
    const QJsonObject expected{
        {"name", "Light"},
        {"displayName", "Light"},
        {"kind", "trigger"},
        {"type", 0},
        {"highDays", 3},
        {"lowDays", 3},
        {"enoughData", true},
        {"outcomes", QJsonObject{{"stress", QJsonObject{{"high", 80}, {"low", 20}, {"t", 99}}},
                                 {"energy", QJsonObject{{"high", 50}, {"low", 50}, {"t", 0}}},
                                 {"wellbeing", QJsonObject{{"high", 50}, {"low", 50}, {"t", 0}}}}},
        {"outcome", "stress"},
        {"high", 80},
        {"low", 20},
        {"difference", 60},
        {"t", 99},
        {"notable", true},
        {"text", "On days with high \"Light\" (6 to 10), your stress was 80 % on average. "
                 "On days with low \"Light\" (0 to 3), it was 20 %."}};
    QCOMPARE(item, expected);
}

void TestCorrelations::evaluation_data()
{
    QTest::addColumn<FixtureDays>("high");
    QTest::addColumn<FixtureDays>("low");
    QTest::addColumn<bool>("enoughData");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<double>("difference");
    QTest::addColumn<double>("t");
    QTest::addColumn<bool>("notable");

    // The bound of 10 points is inclusive: 30 - 20 is just enough to be notable.
    QTest::newRow("exactly 10 points") << days({30, 30, 30}) << days({20, 20, 20}) << true << "stress" << 10.0 << 99.0
                                       << true;
    FixtureDays justBelow = days({20, 20});
    // This day's ten entries average 20.1, so the low mean is (20 + 20 + 20.1) / 3 = 20.03 and the
    // difference 9.97. Days weigh the same however many entries they have; pooling all twelve
    // entries would give 20.08 and a difference of 9.9. The standard error is 0.0333, hence t 299,
    // which also shows that 99 is no upper limit.
    justBelow.append(FixtureDay{{20, 20, 20, 20, 20, 20, 20, 20, 20, 21}, 50, 2});
    QTest::newRow("9.97 points shown as 10")
        << days({30, 30, 30}) << justBelow << true << "stress" << 10.0 << 299.0 << false;
    // Deviations -10, -10, 20 give a standard error of exactly 10.
    QTest::newRow("t exactly 2.2") << days({50, 50, 80}) << days({38, 38, 38}) << true << "stress" << 22.0 << 2.2
                                   << true;
    // The high mean is 60.33 with a standard error of 10.33, so t is 22.33 / 10.33 = 2.16. Whether
    // the item is notable is decided before rounding, otherwise the shown 2.2 would pass.
    QTest::newRow("t 2.16 shown as 2.2") << days({50, 50, 81}) << days({38, 38, 38}) << true << "stress" << 22.3 << 2.2
                                         << false;
    // The means are 23.3 and 76.7, the standard error 4.71. The sign is kept in both numbers,
    // while notable goes by their size.
    QTest::newRow("negative difference") << days({20, 20, 30}) << days({80, 80, 70}) << true << "stress" << -53.3
                                         << -11.3 << true;
    // Energy and well-being both reach t 99; energy comes first, although well-being differs more.
    QTest::newRow("tie goes to the earlier outcome")
        << repeated(3, FixtureDay{{40}, 80, 0}) << repeated(3, FixtureDay{{40}, 40, 2}) << true << "energy" << 40.0
        << 99.0 << true;
    // With too few days in a group t stays 0, even though the groups have no spread, but the
    // difference is still reported.
    QTest::newRow("two high days") << days({80, 80}) << days({20, 20, 20}) << false << "stress" << 60.0 << 0.0 << false;
    // Each group has its own minimum of three days.
    QTest::newRow("two low days") << days({80, 80, 80}) << days({20, 20}) << false << "stress" << 60.0 << 0.0 << false;
    QTest::newRow("three of each") << days({80, 80, 80}) << days({20, 20, 20}) << true << "stress" << 60.0 << 99.0
                                   << true;
    // Without enough data the larger difference decides.
    QTest::newRow("two high days, energy differs more")
        << repeated(2, FixtureDay{{60}, 90, 2}) << repeated(3, FixtureDay{{50}, 20, 2}) << false << "energy" << 70.0
        << 0.0 << false;
    // Equal means without spread give t 0 and not 99, and the outcome falls back to stress, the
    // first one.
    QTest::newRow("no difference at all")
        << days({50, 50, 50}) << days({50, 50, 50}) << true << "stress" << 0.0 << 0.0 << false;
}

void TestCorrelations::evaluation()
{
    QFETCH(FixtureDays, high);
    QFETCH(FixtureDays, low);
    QFETCH(bool, enoughData);
    QFETCH(QString, outcome);
    QFETCH(double, difference);
    QFETCH(double, t);
    QFETCH(bool, notable);
    TestDatabase db;
    SqlRecords records(db.database());
    QVERIFY(addLightDays(records, high, low));
    InsightsLibrary insights(&db.library());
    const QJsonObject item = onlyItem(insights);
    QCOMPARE(item.value("highDays").toInt(), high.size());
    QCOMPARE(item.value("lowDays").toInt(), low.size());
    QCOMPARE(item.value("enoughData").toBool(), enoughData);
    QCOMPARE(item.value("outcome").toString(), outcome);
    QCOMPARE(item.value("difference").toDouble(), difference);
    QCOMPARE(item.value("t").toDouble(), t);
    QCOMPARE(item.value("notable").toBool(), notable);
    // The item repeats the means of its chosen outcome at the top level, and the two copies must
    // agree.
    const QJsonObject chosen = item.value("outcomes").toObject().value(outcome).toObject();
    QCOMPARE(item.value("high"), chosen.value("high"));
    QCOMPARE(item.value("low"), chosen.value("low"));
}

void TestCorrelations::notEnoughDataSentences_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("slider") << 0
                            << "\"Noise\": not enough data yet (days with high values: 2, days with low values: 1, "
                               "at least 3 each are needed).";
    QTest::newRow("yes/no") << 1
                            << "\"Noise\": not enough data yet (days with: 2, days without: 1, at least 3 each are "
                               "needed).";
}

void TestCorrelations::notEnoughDataSentences()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    TestDatabase db;
    SqlRecords records(db.database());
    const int scale = int(records.addScale("Noise", type));
    // A yes/no scale stores 1 for yes, while a slider needs at least 6 to count as high.
    const int high = type == 1 ? 1 : 7;
    for (int offset : {-1, -2})
        QVERIFY(records.addMood(D::moodStamp(offset), 1, 50, 50, {}, {{scale, high}}) > 0);
    // Two high days and one low day keep both groups below the minimum of three, and their
    // different sizes would reveal swapped counts in the sentence.
    QVERIFY(records.addMood(D::moodStamp(-3), 1, 50, 50, {}, {{scale, 0}}) > 0);
    InsightsLibrary insights(&db.library());
    const QJsonObject item = onlyItem(insights);
    QCOMPARE(item.value("kind").toString(), QStringLiteral("scale"));
    QCOMPARE(item.value("type").toInt(), type);
    QCOMPARE(item.value("text").toString(), text);
}

void TestCorrelations::groups_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<QList<int>>>("recordings");
    QTest::addColumn<int>("highDays");
    QTest::addColumn<int>("lowDays");
    // One inner list per day: the values recorded that day.
    QTest::newRow("bounds 6 and 3") << 0 << QList<QList<int>>{{6}, {3}, {10}, {0}} << 2 << 2;
    // Means of 4, 5, 4.5 and 5.5 all lie between the bounds. 5.5 is not rounded up to 6.
    QTest::newRow("between is neither") << 0 << QList<QList<int>>{{4}, {5}, {4, 5}, {5, 6}} << 0 << 0;
    // 3 and 9 average 6, a high day, and 2 and 4 average 3, a low day, although 9 and 2 taken
    // alone would say nothing about the bounds.
    QTest::newRow("mean of the day") << 0 << QList<QList<int>>{{3, 9}, {2, 4}} << 1 << 1;
    // 1 and 0 average 0.5, which counts as a day with; 0, 0 and 1 average 0.33, a day without.
    QTest::newRow("yes/no, half is with") << 1 << QList<QList<int>>{{1}, {0}, {1, 0}, {0, 0, 1}} << 2 << 2;
}

void TestCorrelations::groups()
{
    QFETCH(int, type);
    QFETCH(QList<QList<int>>, recordings);
    QFETCH(int, highDays);
    QFETCH(int, lowDays);
    TestDatabase db;
    SqlRecords records(db.database());
    // The scale exists in the trigger rows too, but nothing is recorded for it there. It must not
    // appear as an item, or onlyItem() would find two.
    const int scale = int(records.addScale("Own", 1));
    int offset = -1;
    for (const QList<int> &day : recordings) {
        for (int value : day) {
            if (type == 1)
                QVERIFY(records.addMood(D::moodStamp(offset), 1, 50, 50, {}, {{scale, value}}) > 0);
            else
                QVERIFY(records.addTrigger(D::triggerStamp(offset), {{"Light", value}}) > 0);
        }
        // A trigger day counts only if it has a mood entry. In the yes/no rows this extra entry
        // carries no scale value and must stay out of the mean: counted as 0, it would turn the
        // day with 1 and 0 from 0.5 into 0.33.
        QVERIFY(records.addMood(D::moodStamp(offset), 1, 50, 50) > 0);
        --offset;
    }
    InsightsLibrary insights(&db.library());
    const QJsonObject item = onlyItem(insights);
    QCOMPARE(item.value("highDays").toInt(), highDays);
    QCOMPARE(item.value("lowDays").toInt(), lowDays);
}

void TestCorrelations::valuesThatAreNotWholeNumbers_data()
{
    QTest::addColumn<QList<QStringList>>("recordings");
    QTest::addColumn<int>("highDays");
    QTest::addColumn<int>("lowDays");
    // One inner list per day: the stored values as SQL literals.
    QTest::newRow("fractions") << QList<QStringList>{{"3.5"}, {"5.5", "6.5"}, {"2.5", "3.5"}} << 1 << 1;
    // 0 and 6 average 3, a low day; 0 and 10 average 5, which is in neither group. Skipping the
    // text would make both days high.
    QTest::newRow("text counts as 0") << QList<QStringList>{{"'abc'", "6"}, {"'abc'", "10"}} << 0 << 1;
    // NULL next to 7 leaves a mean of 7, not 3.5. The day that holds nothing but NULL still counts
    // as low, together with the day whose mean is 2.
    QTest::newRow("null is left out") << QList<QStringList>{{"NULL", "7"}, {"NULL"}, {"NULL", "NULL", "2"}} << 1 << 2;
    // The two values cancel out to a mean of 0, a low day. Their size is 2^53 + 1, which a double
    // cannot hold exactly.
    QTest::newRow("huge whole numbers") << QList<QStringList>{{"9007199254740993", "-9007199254740993"}} << 0 << 1;
}

// Stored values that are not small whole numbers are averaged exactly as SQLite's AVG does.
void TestCorrelations::valuesThatAreNotWholeNumbers()
{
    QFETCH(QList<QStringList>, recordings);
    QFETCH(int, highDays);
    QFETCH(int, lowDays);
    TestDatabase db;
    SqlRecords records(db.database());
    int offset = -1;
    for (const QStringList &day : recordings) {
        for (const QString &value : day) {
            QVERIFY(db.exec("INSERT INTO triggers (stamp) VALUES (?)", {D::triggerStamp(offset)}));
            // The value goes into the statement as a literal, so that SQLite itself reads it as a
            // fraction, text or NULL. last_insert_rowid() refers to the triggers row inserted just
            // before, so no other insert may come between the two.
            QVERIFY(db.exec(QStringLiteral("INSERT INTO triggers_data (triggers_id, default_triggers_name, position) "
                                           "VALUES (last_insert_rowid(), 'Light', %1)")
                                .arg(value)));
        }
        QVERIFY(records.addMood(D::moodStamp(offset), 1, 50, 50) > 0);
        --offset;
    }
    InsightsLibrary insights(&db.library());
    const QJsonObject item = onlyItem(insights);
    QCOMPARE(item.value("highDays").toInt(), highDays);
    QCOMPARE(item.value("lowDays").toInt(), lowDays);
}

// A stamp that SQLite reads differently from its first ten characters still counts on
// the day that date() gives it: a zone moves it to the next day.
void TestCorrelations::stampsInOtherForms()
{
    TestDatabase db;
    SqlRecords records(db.database());
    // The last stamp, 23:30 at two hours behind UTC, is 01:30 UTC on the following day, so it
    // belongs to day -4 and not -5.
    const QStringList highStamps{D::day(-2) + QStringLiteral(" 10:00:00"), D::day(-3),
                                 D::day(-5) + QStringLiteral("T23:30:00.000-02:00")};
    for (const QString &stamp : highStamps) {
        QVERIFY(db.exec("INSERT INTO triggers (stamp) VALUES (?)", {stamp}));
        QVERIFY(db.exec("INSERT INTO triggers_data (triggers_id, default_triggers_name, position) "
                        "VALUES (last_insert_rowid(), 'Light', 8)"));
    }
    // Day -5 gets no mood entry. If the zone were ignored, the third trigger would fall on that
    // day and only two high days would remain.
    for (int offset : {-2, -3, -4})
        QVERIFY(records.addMood(D::moodStamp(offset), 1, 50, 80) > 0);
    for (int offset : {-7, -8, -9}) {
        QVERIFY(records.addTrigger(D::triggerStamp(offset), {{"Light", 1}}) > 0);
        QVERIFY(records.addMood(D::moodStamp(offset), 1, 50, 20) > 0);
    }
    InsightsLibrary insights(&db.library());
    const QJsonObject item = onlyItem(insights);
    QCOMPARE(item.value("highDays").toInt(), 3);
    QCOMPARE(item.value("lowDays").toInt(), 3);
    QCOMPARE(item.value("difference").toDouble(), 60.0);
}

void TestCorrelations::daysWithoutMoodsTakeNoPart()
{
    TestDatabase db;
    SqlRecords records(db.database());
    // Odd offsets store 9 and even ones 0, three days of each, which would be enough data if these
    // days had mood entries. In C++ -1 % 2 is -1, which still counts as true.
    for (int offset = -1; offset >= -6; --offset)
        QVERIFY(records.addTrigger(D::triggerStamp(offset), {{"Volume", offset % 2 ? 9 : 0}}) > 0);
    // A mood entry on another day does not help the trigger.
    QVERIFY(records.addMood(D::moodStamp(-8), 0, 90, 10) > 0);
    InsightsLibrary insights(&db.library());
    // Only day -8 has a mood entry, so it is the one day evaluated.
    QCOMPARE(TestJson::object(insights.getCorrelations(30)).value("evaluatedDays").toInt(), 1);
    const QJsonObject item = onlyItem(insights, 30);
    QCOMPARE(item.value("highDays").toInt(), 0);
    QCOMPARE(item.value("lowDays").toInt(), 0);
    // The item is still listed without a usable day, and its outcome falls back to stress. This
    // also rules out the empty object from onlyItem(), which would satisfy the zero checks around
    // it.
    QCOMPARE(item.value("outcome").toString(), QStringLiteral("stress"));
    for (const char *key : {"high", "low", "difference", "t"})
        QCOMPARE(item.value(QLatin1String(key)).toDouble(), 0.0);
    QVERIFY(!item.value("notable").toBool());
}

void TestCorrelations::itemsOrder()
{
    TestDatabase db;
    SqlRecords records(db.database());
    QVERIFY(records.addDefaultTrigger("Crowds"));
    QVERIFY(records.addDefaultTrigger("Smells"));
    // Ten days: stress follows "Light" closely and "Volume" loosely; energy follows "Smells" exactly but
    // by 5 points only, so its t of 99 is not notable; "Crowds" is never high.
    const QList<int> stress{80, 70, 80, 20, 30, 20, 75, 25, 60, 40};
    for (int i = 0; i < stress.size(); ++i) {
        // The five high days average 73 % stress and the five low ones 27 %, so "Light" differs by
        // 46 points.
        const bool high = stress.at(i) >= 60;
        QVERIFY(records.addMood(D::moodStamp(-1 - i), 2, i % 2 ? 55 : 50, stress.at(i)) > 0);
        // "Volume" follows stress except on every third day, i = 0, 3, 6 and 9, where it is
        // reversed. That leaves 54 % against 46 % stress, a difference of 8 points and too little
        // to be notable.
        QVERIFY(records.addTrigger(D::triggerStamp(-1 - i), {{"Light", high ? 9 : 1},
                                                             {"Volume", (high != (i % 3 == 0)) ? 8 : 2},
                                                             {"Smells", i % 2 ? 7 : 0},
                                                             {"Crowds", 1}})
                > 0);
    }
    InsightsLibrary insights(&db.library());
    const QJsonArray items = TestJson::object(insights.getCorrelations(30)).value("items").toArray();
    QStringList order;
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        // The mark after the name records whether the item is notable, so one list comparison
        // checks both order and verdict.
        order << item.value("name").toString() + QLatin1Char(item.value("notable").toBool() ? '!' : '.');
    }
    // Notable items come first, even with a smaller t: "Light" stands before "Smells" and its 99.
    // The others follow by the size of t, and "Crowds", which has no high day, comes last.
    QCOMPARE(order, QStringList({"Light!", "Smells.", "Volume.", "Crowds."}));
    QCOMPARE(items.at(1).toObject().value("t").toDouble(), 99.0);
    QVERIFY(qAbs(items.at(0).toObject().value("t").toDouble()) < 99.0);
    QVERIFY(qAbs(items.at(2).toObject().value("t").toDouble()) < 99.0);
}

void TestCorrelations::sentenceTranslatedAndNameKept()
{
    TestDatabase db;
    SqlRecords records(db.database());
    // The name contains %2 on purpose. If it were filled in before the other values, a later arg()
    // call would replace that part of the name.
    QVERIFY(records.addDefaultTrigger("50%2 loud"));
    for (int offset = -1; offset >= -6; --offset) {
        // Days -1 to -3 are high and -4 to -6 low for the first trigger. "Light" stays at 5
        // throughout, in neither group, which produces the sentence with 0 and 0 days.
        QVERIFY(records.addTrigger(D::triggerStamp(offset), {{"50%2 loud", offset > -4 ? 8 : 1}, {"Light", 5}}) > 0);
        QVERIFY(records.addMood(D::moodStamp(offset), offset > -4 ? 3 : 1, 50, 50) > 0);
    }
    MarkingTranslator translator("InsightsLibrary");
    // The sentences are built during getCorrelations(), so the translator has to be installed
    // before that call and can go right after it.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    InsightsLibrary insights(&db.library());
    const QJsonArray items = TestJson::object(insights.getCorrelations(30)).value("items").toArray();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(items.size(), 2);
    // The brackets mark what went through translation: the sentence and the outcome name, but not
    // the name of the added trigger. Below, "Light" is bracketed as well. Emotion 3 on the high
    // days gives 25 % and 1 on the low days 75 %.
    QCOMPARE(items.at(0).toObject().value("text").toString(),
             QStringLiteral("[On days with high \"50%2 loud\" (6 to 10), your [well-being] was 25 % on average. "
                            "On days with low \"50%2 loud\" (0 to 3), it was 75 %.]"));
    QCOMPARE(items.at(1).toObject().value("text").toString(),
             QStringLiteral("[\"[Light]\": not enough data yet (days with high values: 0, days with low values: 0, "
                            "at least 3 each are needed).]"));
}

QTEST_GUILESS_MAIN(TestCorrelations)
#include "tst_correlations.moc"
