#include "InsightsLibrary.h"
#include "SqlRecords.h"
#include "TestDatabase.h"
#include "TestDays.h"
#include "TestJson.h"

#include <QtTest>

using D = TestDays;

namespace {
using Entries = QList<QList<int>>; // {emotion, energy, stress} per mood entry of one day

QStringList reasonsOf(const QJsonObject &warning)
{
    QStringList reasons;
    for (const QJsonValue &value : warning.value("reasons").toArray())
        reasons << value.toString();
    return reasons;
}
}

class TestEarlyWarning : public QObject
{
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
};

void TestEarlyWarning::checks_data()
{
    QTest::addColumn<int>("recentDays");
    QTest::addColumn<Entries>("recent");
    QTest::addColumn<int>("recentTrigger");
    QTest::addColumn<int>("usualDays");
    QTest::addColumn<Entries>("usual");
    QTest::addColumn<int>("usualTrigger");
    QTest::addColumn<bool>("enoughData");
    QTest::addColumn<QStringList>("reasons");
    // A trigger value of -1 means no trigger entries in that window.
    const Entries calm{{1, 70, 30}};

    QTest::newRow("one recent day") << 1 << Entries{{4, 0, 100}} << 10 << 29 << calm << 0 << false << QStringList();
    QTest::newRow("six usual days") << 3 << Entries{{4, 0, 100}} << 10 << 6 << calm << 0 << false << QStringList();
    QTest::newRow("nothing to say") << 2 << calm << 3 << 7 << calm << 3 << true << QStringList();
    QTest::newRow("stress 60 against 45")
        << 2 << Entries{{1, 70, 60}} << -1 << 7 << Entries{{1, 70, 45}} << -1 << true
        << QStringList{"Your stress in the last days was 60 % on average. Usually it is 45 %."};
    QTest::newRow("stress 49 against 20")
        << 3 << Entries{{1, 70, 49}} << -1 << 7 << Entries{{1, 70, 20}} << -1 << true << QStringList();
    QTest::newRow("stress 62.5 rounds up")
        << 2 << Entries{{1, 70, 60}, {1, 70, 65}} << -1 << 10 << Entries{{1, 70, 47}} << -1 << true
        << QStringList{"Your stress in the last days was 63 % on average. Usually it is 47 %."};
    QTest::newRow("energy 50 against 65")
        << 2 << Entries{{1, 50, 30}} << -1 << 7 << Entries{{1, 65, 30}} << -1 << true
        << QStringList{"Your energy in the last days was 50 % on average. Usually it is 65 %."};
    QTest::newRow("energy 55 against 90")
        << 2 << Entries{{1, 55, 30}} << -1 << 7 << Entries{{1, 90, 30}} << -1 << true << QStringList();
    // Emotions 1, 2, 2, 2, 2 average 1.8: well-being 55.
    QTest::newRow("well-being 55 against 75")
        << 2 << Entries{{1, 70, 30}, {2, 70, 30}, {2, 70, 30}, {2, 70, 30}, {2, 70, 30}} << -1 << 7 << calm << -1
        << true << QStringList{"Your well-being in the last days was 55 % on average. Usually it is 75 %."};
    // Emotions 1, 2, 2, 1, 2 average 1.6: well-being 60.
    QTest::newRow("well-being 60 against 75")
        << 2 << Entries{{1, 70, 30}, {2, 70, 30}, {2, 70, 30}, {1, 70, 30}, {2, 70, 30}} << -1 << 7 << calm << -1
        << true << QStringList();
    QTest::newRow("triggers 1.5 above")
        << 2 << calm << 7 << 7 << calm << 5 << true
        << QStringList{"There were more triggers than usual in the last days (7.0 instead of 5.0 of 10)."};
    QTest::newRow("triggers 1 above") << 2 << calm << 6 << 7 << calm << 5 << true << QStringList();
    QTest::newRow("no recent triggers") << 2 << calm << -1 << 7 << calm << 0 << true << QStringList();
    QTest::newRow("no usual triggers") << 2 << calm << 10 << 7 << calm << -1 << true << QStringList();
    QTest::newRow("fixed order") << 3 << Entries{{4, 20, 90}} << 9 << 29 << calm << 2 << true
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
    QFETCH(int, recentTrigger);
    QFETCH(int, usualDays);
    QFETCH(Entries, usual);
    QFETCH(int, usualTrigger);
    QFETCH(bool, enoughData);
    QFETCH(QStringList, reasons);
    TestDatabase db;
    SqlRecords records(db.database());
    for (int day = 0; day < recentDays + usualDays; ++day) {
        const bool isRecent = day < recentDays;
        const int offset = isRecent ? -day : -3 - (day - recentDays);
        for (const QList<int> &entry : isRecent ? recent : usual)
            QVERIFY(records.addMood(D::moodStamp(offset), entry.at(0), entry.at(1), entry.at(2)) > 0);
        const int trigger = isRecent ? recentTrigger : usualTrigger;
        if (trigger >= 0)
            QVERIFY(records.addTrigger(D::triggerStamp(offset), {{"Light", trigger}}) > 0);
    }
    // Just outside both windows: a very bad day long ago, and one ahead of today.
    for (int offset : {-32, 1}) {
        QVERIFY(records.addMood(D::moodStamp(offset), 4, 0, 100) > 0);
        QVERIFY(records.addTrigger(D::triggerStamp(offset), {{"Light", 0}}) > 0);
    }
    InsightsLibrary insights(&db.library());
    const QJsonObject warning = TestJson::object(insights.getEarlyWarning());
    QCOMPARE(warning.value("enoughData").toBool(), enoughData);
    QCOMPARE(reasonsOf(warning), reasons);
    QCOMPARE(warning.value("warning").toBool(), !reasons.isEmpty());
    QCOMPARE(warning.keys(), QStringList({"enoughData", "reasons", "warning"}));
}

QTEST_GUILESS_MAIN(TestEarlyWarning)
#include "tst_earlywarning.moc"
