#include "DatabaseLibrary.h"
#include "InsightsLibrary.h"
#include "StatementRecorder.h"
#include "TestDatabase.h"
#include "TestDays.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>

#include <functional>

using D = TestDays;
using Operation = std::function<void(InsightsLibrary &, DatabaseLibrary &)>;
Q_DECLARE_METATYPE(Operation)

// The start page refreshes on every visit; on years of data a bounded period
// must be found through the day indexes, never by reading whole tables.
class TestQueryPlans : public QObject
{
    Q_OBJECT

private slots:
    void boundedPeriodsUseIndexes_data();
    void boundedPeriodsUseIndexes();
};

void TestQueryPlans::boundedPeriodsUseIndexes_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("statements");
    QTest::newRow("statistics") << Operation([](InsightsLibrary &i, DatabaseLibrary &) { i.getStatistics(30); }) << 5;
    QTest::newRow("correlations") << Operation([](InsightsLibrary &i, DatabaseLibrary &) { i.getCorrelations(90); })
                                  << 3;
    QTest::newRow("notes") << Operation([](InsightsLibrary &i, DatabaseLibrary &) { i.notes(30); }) << 1;
    QTest::newRow("early warning") << Operation([](InsightsLibrary &i, DatabaseLibrary &) { i.getEarlyWarning(); })
                                   << 4;
    QTest::newRow("week review") << Operation([](InsightsLibrary &i, DatabaseLibrary &) {
        i.getWeekReview(D::day(-14));
    }) << 9;
    QTest::newRow("day series") << Operation([](InsightsLibrary &i, DatabaseLibrary &) {
        i.getDays(D::day(-30), D::day(0));
    }) << 2;
    QTest::newRow("month of moods") << Operation([](InsightsLibrary &, DatabaseLibrary &d) {
        d.getMoodsMonths(2024, 3);
    }) << 1;
    QTest::newRow("year of moods") << Operation([](InsightsLibrary &, DatabaseLibrary &d) {
        d.getMoodsMonths(2024, 0);
    }) << 1;
    QTest::newRow("month of triggers") << Operation([](InsightsLibrary &, DatabaseLibrary &d) {
        d.getTriggersMonths(2024, 3);
    }) << 1;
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
        operation(insights, db.library());
        recorded = recorder.statements();
    }
    QCOMPARE(recorded.size(), statements);
    const QRegularExpression fullScan(QStringLiteral("^SCAN (moods|moods_scales|triggers|triggers_data)\\b"));
    for (const QByteArray &sql : recorded) {
        QSqlQuery plan(db.database());
        QVERIFY(plan.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromUtf8(sql)));
        while (plan.next()) {
            const QString step = plan.value(3).toString();
            QVERIFY2(!fullScan.match(step).hasMatch(), qPrintable(step + QStringLiteral(" in ") + sql));
        }
    }
}

QTEST_GUILESS_MAIN(TestQueryPlans)
#include "tst_queryplans.moc"
