/*
 * Pins down when the early warning speaks up and in which words. Each row of the first test
 * describes what one recent and one usual day hold; this is repeated over as many days as the row
 * asks for in a new database, and the answer is read back as JSON and compared. The second test
 * places single check-ins around the borders of the two windows and looks only at whether there is
 * enough data. Days are given as offsets from today, negative ones lying in the past.
 */
#include "SqlRecords.h"
#include "TestDatabase.h"
#include "TestDays.h"
#include "TestJson.h"
#include "insights/InsightsLibrary.h"

#include <QtTest>

using D = TestDays;

namespace {
using Entries = QList<QList<int>>; // {emotion, energy, stress} per mood entry of one day
using Triggers = QList<int>; // trigger values of one day, one trigger entry each

// Keeps the order of the JSON array, so checks() compares the order of the reasons as well as
// their text. A missing key reads as an empty array and gives an empty list.
QStringList reasonsOf(const QJsonObject &warning)
{
    QStringList reasons;
    for (const QJsonValue &value : warning.value("reasons").toArray())
        reasons << value.toString();
    return reasons;
}
}

// Each data row creates its own database inside the test method, so rows share nothing and need no
// init or cleanup.
class TestEarlyWarning : public QObject
{
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
    void windowEdges_data();
    void windowEdges();
};

// The rows bracket each limit from both sides. Stress and energy need a change of 15 points and a
// recent mean of at least 50 or at most 50. For well-being a drop of 18.75 stays silent and one of
// 20 warns; for triggers a rise of 1.33 stays silent and one of 1.5 warns.
void TestEarlyWarning::checks_data()
{
    QTest::addColumn<int>("recentDays");
    QTest::addColumn<Entries>("recent");
    QTest::addColumn<Triggers>("recentTriggers");
    QTest::addColumn<int>("usualDays");
    QTest::addColumn<Entries>("usual");
    QTest::addColumn<Triggers>("usualTriggers");
    QTest::addColumn<bool>("enoughData");
    QTest::addColumn<QStringList>("reasons");
    // The neutral day: emotion 1 is a well-being of 75, with energy 70 and stress 30.
    const Entries calm{{1, 70, 30}};
    const Triggers none;

    // The values could not be worse, yet a single recent day is too few, so neither enough data
    // nor a reason is expected.
    QTest::newRow("one recent day") << 1 << Entries{{4, 0, 100}} << Triggers{10} << 29 << calm << Triggers{0} << false
                                    << QStringList();
    // Now the usual side is one day short of the seven it needs.
    QTest::newRow("six usual days") << 3 << Entries{{4, 0, 100}} << Triggers{10} << 6 << calm << Triggers{0} << false
                                    << QStringList();
    QTest::newRow("nothing to say") << 2 << calm << Triggers{3} << 7 << calm << Triggers{3} << true << QStringList();
    // A rise of exactly 15 is enough. Emotion and energy are the same in both windows, so only
    // stress can give a reason.
    QTest::newRow("stress 60 against 45")
        << 2 << Entries{{1, 70, 60}} << none << 7 << Entries{{1, 70, 45}} << none << true
        << QStringList{"Your stress in the last days was 60 % on average. Usually it is 45 %."};
    // A rise of 29 is not enough by itself: recent stress has to reach 50 as well.
    QTest::newRow("stress 49 against 20")
        << 3 << Entries{{1, 70, 49}} << none << 7 << Entries{{1, 70, 20}} << none << true << QStringList();
    QTest::newRow("stress 50 against 20")
        << 2 << Entries{{1, 70, 50}} << none << 7 << Entries{{1, 70, 20}} << none << true
        << QStringList{"Your stress in the last days was 50 % on average. Usually it is 20 %."};
    // The exact mean is compared, not the rounded one: 49.5 would be shown as 50 but still lies
    // below the limit.
    QTest::newRow("stress 49.5 against 20")
        << 2 << Entries{{1, 70, 49}, {1, 70, 50}} << none << 7 << Entries{{1, 70, 20}} << none << true << QStringList();
    QTest::newRow("stress 51 against 20")
        << 2 << Entries{{1, 70, 51}} << none << 7 << Entries{{1, 70, 20}} << none << true
        << QStringList{"Your stress in the last days was 51 % on average. Usually it is 20 %."};
    // A rise of 14 is one short, although 60 is well above 50.
    QTest::newRow("stress 60 against 46")
        << 2 << Entries{{1, 70, 60}} << none << 7 << Entries{{1, 70, 46}} << none << true << QStringList();
    QTest::newRow("stress 60 against 44")
        << 2 << Entries{{1, 70, 60}} << none << 7 << Entries{{1, 70, 44}} << none << true
        << QStringList{"Your stress in the last days was 60 % on average. Usually it is 44 %."};
    QTest::newRow("stress 62.5 rounds up")
        << 2 << Entries{{1, 70, 60}, {1, 70, 65}} << none << 10 << Entries{{1, 70, 47}} << none << true
        << QStringList{"Your stress in the last days was 63 % on average. Usually it is 47 %."};
    // Energy works the other way round: a drop of 15 counts, and only while the recent mean is 50
    // or lower.
    QTest::newRow("energy 50 against 65")
        << 2 << Entries{{1, 50, 30}} << none << 7 << Entries{{1, 65, 30}} << none << true
        << QStringList{"Your energy in the last days was 50 % on average. Usually it is 65 %."};
    QTest::newRow("energy 55 against 90")
        << 2 << Entries{{1, 55, 30}} << none << 7 << Entries{{1, 90, 30}} << none << true << QStringList();
    QTest::newRow("energy 50 against 90")
        << 2 << Entries{{1, 50, 30}} << none << 7 << Entries{{1, 90, 30}} << none << true
        << QStringList{"Your energy in the last days was 50 % on average. Usually it is 90 %."};
    // The drop of 39.5 is large, but 50.5 is still above 50.
    QTest::newRow("energy 50.5 against 90")
        << 2 << Entries{{1, 50, 30}, {1, 51, 30}} << none << 7 << Entries{{1, 90, 30}} << none << true << QStringList();
    QTest::newRow("energy 51 against 90")
        << 2 << Entries{{1, 51, 30}} << none << 7 << Entries{{1, 90, 30}} << none << true << QStringList();
    QTest::newRow("energy 40 against 55")
        << 2 << Entries{{1, 40, 30}} << none << 7 << Entries{{1, 55, 30}} << none << true
        << QStringList{"Your energy in the last days was 40 % on average. Usually it is 55 %."};
    QTest::newRow("energy 40 against 54")
        << 2 << Entries{{1, 40, 30}} << none << 7 << Entries{{1, 54, 30}} << none << true << QStringList();
    QTest::newRow("energy 40 against 56")
        << 2 << Entries{{1, 40, 30}} << none << 7 << Entries{{1, 56, 30}} << none << true
        << QStringList{"Your energy in the last days was 40 % on average. Usually it is 56 %."};
    // Emotions 1, 2, 2, 2, 2 average 1.8: well-being 55.
    QTest::newRow("well-being 55 against 75")
        << 2 << Entries{{1, 70, 30}, {2, 70, 30}, {2, 70, 30}, {2, 70, 30}, {2, 70, 30}} << none << 7 << calm << none
        << true << QStringList{"Your well-being in the last days was 55 % on average. Usually it is 75 %."};
    // Emotions 1, 2, 2, 1, 2 average 1.6: well-being 60.
    QTest::newRow("well-being 60 against 75")
        << 2 << Entries{{1, 70, 30}, {2, 70, 30}, {2, 70, 30}, {1, 70, 30}, {2, 70, 30}} << none << 7 << calm << none
        << true << QStringList();
    // Emotions 1, 2, 2, 2 average 1.75: well-being 56.25, just short of the limit.
    QTest::newRow("well-being 56.25 against 75") << 2 << Entries{{1, 70, 30}, {2, 70, 30}, {2, 70, 30}, {2, 70, 30}}
                                                 << none << 7 << calm << none << true << QStringList();
    // Emotion runs from 0 as best to 4 as worst, so emotion 2 is (4 - 2) / 4 = 50 %.
    QTest::newRow("well-being 50 against 75")
        << 2 << Entries{{2, 70, 30}} << none << 7 << calm << none << true
        << QStringList{"Your well-being in the last days was 50 % on average. Usually it is 75 %."};
    // Entries of 6 and 7 on each recent day average 6.5. The text gives both means with one
    // decimal, hence 5.0 for a plain 5.
    QTest::newRow("triggers 6.5 against 5")
        << 2 << calm << Triggers{6, 7} << 7 << calm << Triggers{5} << true
        << QStringList{"There were more triggers than usual in the last days (6.5 instead of 5.0 of 10)."};
    // 19 / 3 = 6.33 is a rise of only 1.33.
    QTest::newRow("triggers 6.33 against 5")
        << 2 << calm << Triggers{6, 6, 7} << 7 << calm << Triggers{5} << true << QStringList();
    QTest::newRow("triggers 7 against 5")
        << 2 << calm << Triggers{7} << 7 << calm << Triggers{5} << true
        << QStringList{"There were more triggers than usual in the last days (7.0 instead of 5.0 of 10)."};
    QTest::newRow("triggers 6 against 5")
        << 2 << calm << Triggers{6} << 7 << calm << Triggers{5} << true << QStringList();
    QTest::newRow("no recent triggers") << 2 << calm << none << 7 << calm << Triggers{0} << true << QStringList();
    // A window without trigger entries has no mean and is not taken as 0, or this row would report
    // a rise from 0 to 10.
    QTest::newRow("no usual triggers") << 2 << calm << Triggers{10} << 7 << calm << none << true << QStringList();
    // All four reasons at once fix their order: stress, energy, well-being, triggers. With 3 and
    // 29 days both windows are completely filled.
    QTest::newRow("fixed order") << 3 << Entries{{4, 20, 90}} << Triggers{9} << 29 << calm << Triggers{2} << true
                                 << QStringList{
                                        "Your stress in the last days was 90 % on average. Usually it is 30 %.",
                                        "Your energy in the last days was 20 % on average. Usually it is 70 %.",
                                        "Your well-being in the last days was 0 % on average. Usually it is 75 %.",
                                        "There were more triggers than usual in the last days (9.0 instead of "
                                        "2.0 of 10)."};
}

void TestEarlyWarning::checks()
{
    QFETCH(int, recentDays);
    QFETCH(Entries, recent);
    QFETCH(Triggers, recentTriggers);
    QFETCH(int, usualDays);
    QFETCH(Entries, usual);
    QFETCH(Triggers, usualTriggers);
    QFETCH(bool, enoughData);
    QFETCH(QStringList, reasons);
    TestDatabase db;
    SqlRecords records(db.database());
    for (int day = 0; day < recentDays + usualDays; ++day) {
        const bool isRecent = day < recentDays;
        // Usual days start at -3 however few recent ones there are: 2 recent and 7 usual days take
        // the offsets 0 and -1, then -3 to -9, and -2 stays empty.
        const int offset = isRecent ? -day : -3 - (day - recentDays);
        // All days of a window get the same entries, so the expected mean is that of the row's
        // entries, whether days or entries are averaged.
        for (const QList<int> &entry : isRecent ? recent : usual)
            QVERIFY(records.addMood(D::moodStamp(offset), entry.at(0), entry.at(1), entry.at(2)) > 0);
        for (int trigger : isRecent ? recentTriggers : usualTriggers)
            QVERIFY(records.addTrigger(D::triggerStamp(offset), {{"Light", trigger}}) > 0);
    }
    // Just outside both windows: a very bad day long ago, and one ahead of today.
    for (int offset : {-32, 1}) {
        // Either day would show if it were counted: six usual days would become seven, one recent
        // day would become two, and a usual stress of 45 would rise to (7 * 45 + 100) / 8 = 51.9.
        QVERIFY(records.addMood(D::moodStamp(offset), 4, 0, 100) > 0);
        QVERIFY(records.addTrigger(D::triggerStamp(offset), {{"Light", 0}}) > 0);
    }
    InsightsLibrary insights(&db.library());
    const QJsonObject warning = TestJson::object(insights.getEarlyWarning());
    QCOMPARE(warning.value("enoughData").toBool(), enoughData);
    QCOMPARE(reasonsOf(warning), reasons);
    QCOMPARE(warning.value("warning").toBool(), !reasons.isEmpty());
    // QJsonObject returns its keys sorted, so this list is alphabetical, and it also rules out
    // further keys.
    QCOMPARE(warning.keys(), QStringList({"enoughData", "reasons", "warning"}));
}

// Each window's first and last day, and the day beyond each: the last days are today - 2
// to today and need two days with check-ins, the usual ones today - 31 to today - 3 and need seven.
void TestEarlyWarning::windowEdges_data()
{
    QTest::addColumn<QList<int>>("offsets");
    QTest::addColumn<bool>("enoughData");
    // Exactly the seven usual days needed, so in the rows built on this list the last days alone
    // decide.
    const QList<int> usualSeven{-3, -4, -5, -6, -7, -8, -9};
    QTest::newRow("last days: today - 2 and today") << (usualSeven + QList<int>{-2, 0}) << true;
    // Even without today - 3 there are seven usual days, -4 to -10. Counting it among the last
    // days would therefore turn the answer to true.
    QTest::newRow("last days: today - 3 is not one") << (QList<int>{-3, 0, -4, -5, -6, -7, -8, -9, -10}) << false;
    QTest::newRow("last days: tomorrow is not one") << (usualSeven + QList<int>{0, 1}) << false;
    // The offsets -25 to -31 are just seven days, so losing the outermost one would leave too few.
    QTest::newRow("usual days: today - 31 is the first")
        << QList<int>{0, -1, -25, -26, -27, -28, -29, -30, -31} << true;
    // The same seven days moved back by one: -32 falls out and six remain.
    QTest::newRow("usual days: today - 32 is not one") << QList<int>{0, -1, -26, -27, -28, -29, -30, -31, -32} << false;
    QTest::newRow("usual days: six are not enough") << QList<int>{0, -1, -3, -4, -5, -6, -7, -8} << false;
}

void TestEarlyWarning::windowEdges()
{
    QFETCH(QList<int>, offsets);
    QFETCH(bool, enoughData);
    TestDatabase db;
    SqlRecords records(db.database());
    for (int offset : offsets)
        QVERIFY(records.addMood(D::moodStamp(offset), 1, 70, 30) > 0);
    InsightsLibrary insights(&db.library());
    QCOMPARE(TestJson::object(insights.getEarlyWarning()).value("enoughData").toBool(), enoughData);
}

QTEST_GUILESS_MAIN(TestEarlyWarning)
#include "tst_earlywarning.moc"
