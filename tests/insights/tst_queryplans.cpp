#include "InsightsLibrary.h"
#include "StatementRecorder.h"
#include "TestDatabase.h"
#include "TestDays.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>

#include <functional>

using D = TestDays;
using Operation = std::function<void(InsightsLibrary &)>;
Q_DECLARE_METATYPE(Operation)
using ListCall = std::function<void(DatabaseLibrary &)>;
Q_DECLARE_METATYPE(ListCall)

namespace {
// Plan steps that read a whole table of the history.
QStringList fullScans(const QSqlDatabase &database, const QByteArrayList &statements)
{
    static const QRegularExpression fullScan(QStringLiteral("^SCAN (moods|moods_scales|triggers|triggers_data)\\b"));
    QStringList scans;
    for (const QByteArray &sql : statements) {
        QSqlQuery plan(database);
        if (!plan.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromUtf8(sql)))
            return {QStringLiteral("no plan for ") + QString::fromUtf8(sql)};
        while (plan.next()) {
            const QString step = plan.value(3).toString();
            if (fullScan.match(step).hasMatch())
                scans << step + QStringLiteral(" in ") + QString::fromUtf8(sql);
        }
    }
    return scans;
}
}

// The start page refreshes on every visit; on years of data a bounded period
// must be found through the day indexes, never by reading whole tables.
class TestQueryPlans : public QObject
{
    Q_OBJECT

private slots:
    void boundedPeriodsUseIndexes_data();
    void boundedPeriodsUseIndexes();
    void yearAndMonthListsUseIndexes_data();
    void yearAndMonthListsUseIndexes();
};

void TestQueryPlans::boundedPeriodsUseIndexes_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("statements");
    QTest::newRow("statistics") << Operation([](InsightsLibrary &i) { i.getStatistics(30); }) << 5;
    QTest::newRow("correlations") << Operation([](InsightsLibrary &i) { i.getCorrelations(90); }) << 3;
    QTest::newRow("notes") << Operation([](InsightsLibrary &i) { i.notes(30); }) << 1;
    QTest::newRow("early warning") << Operation([](InsightsLibrary &i) { i.getEarlyWarning(); }) << 4;
    QTest::newRow("week review") << Operation([](InsightsLibrary &i) { i.getWeekReview(D::day(-14)); }) << 9;
    QTest::newRow("day series") << Operation([](InsightsLibrary &i) { i.getDays(D::day(-30), D::day(0)); }) << 2;
}

void TestQueryPlans::boundedPeriodsUseIndexes()
{
    QFETCH(Operation, operation);
    QFETCH(int, statements);
    TestDatabase db;
    InsightsLibrary insights(&db.library());
    QByteArrayList recorded;
    {
        StatementRecorder recorder(db.database());
        operation(insights);
        recorded = recorder.statements();
    }
    QCOMPARE(recorded.size(), statements);
    const QStringList scans = fullScans(db.database(), recorded);
    QVERIFY2(scans.isEmpty(), qPrintable(scans.join(QLatin1Char('\n'))));
}

void TestQueryPlans::yearAndMonthListsUseIndexes_data()
{
    QTest::addColumn<ListCall>("call");
    QTest::newRow("check-ins of a month") << ListCall([](DatabaseLibrary &l) { l.getMoods(2026, 3); });
    QTest::newRow("check-ins of a year") << ListCall([](DatabaseLibrary &l) { l.getMoods(2026); });
    QTest::newRow("months of a year") << ListCall([](DatabaseLibrary &l) { l.getMoodsMonths(2026); });
    QTest::newRow("one month of a year") << ListCall([](DatabaseLibrary &l) { l.getMoodsMonths(2026, 3); });
    QTest::newRow("trigger entries of a month") << ListCall([](DatabaseLibrary &l) { l.getTriggers(2026, 3); });
    QTest::newRow("trigger months of a year") << ListCall([](DatabaseLibrary &l) { l.getTriggersMonths(2026); });
    QTest::newRow("one trigger month") << ListCall([](DatabaseLibrary &l) { l.getTriggersMonths(2026, 3); });
}

// The history lists show one year or month; ten years must cost what one does.
void TestQueryPlans::yearAndMonthListsUseIndexes()
{
    QFETCH(ListCall, call);
    TestDatabase db;
    QByteArrayList recorded;
    {
        StatementRecorder recorder(db.database());
        call(db.library());
        recorded = recorder.statements();
    }
    QVERIFY(!recorded.isEmpty());
    const QStringList scans = fullScans(db.database(), recorded);
    QVERIFY2(scans.isEmpty(), qPrintable(scans.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestQueryPlans)
#include "tst_queryplans.moc"
