#include "StatementRecorder.h"
#include "TestDatabase.h"
#include "TestDays.h"
#include "database/DatabaseLibrary.h"
#include "insights/InsightsLibrary.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>

#include <functional>

using D = TestDays;

namespace {
// The tables named after FROM or JOIN in the statements, each once, sorted.
QStringList tablesNamedIn(const QByteArrayList &statements)
{
    // Takes the one word after the keyword, so an alias is left out, and a bracketed subquery adds
    // nothing itself while the FROM inside it matches on its own.
    static const QRegularExpression table(QStringLiteral("\\b(?:FROM|JOIN)\\s+([a-z_]+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList tables;
    for (const QByteArray &sql : statements) {
        QRegularExpressionMatchIterator it = table.globalMatch(QString::fromUtf8(sql));
        while (it.hasNext())
            tables << it.next().captured(1);
    }
    // Sorting makes the result independent of the order in which the statements ran, so the
    // expected lists have to be written alphabetically.
    tables.removeDuplicates();
    tables.sort();
    return tables;
}
}
using Operation = std::function<void(InsightsLibrary &, DatabaseLibrary &)>;
// Test data columns need the callable types as metatypes, and the macro has to stand outside any
// namespace, hence the gap between the two anonymous ones.
Q_DECLARE_METATYPE(Operation)
using ListCall = std::function<void(DatabaseLibrary &)>;
Q_DECLARE_METATYPE(ListCall)

namespace {
// Plan steps that read a whole table of the history.
QStringList fullScans(const QSqlDatabase &database, const QByteArrayList &statements)
{
    // The day tables' indexes of mixed values hold no rows while all values are whole numbers.
    static const QRegularExpression fullScan(
        QStringLiteral("^SCAN (moods|moods_scales|triggers|triggers_data|derived_[a-z_]+)\\b(?! USING (COVERING "
                       ")?INDEX [a-z_]+_mixed)"));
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
    void latestCheckInIsReadWithoutSorting();
};

void TestQueryPlans::boundedPeriodsUseIndexes_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QStringList>("tables");
    // The tables each operation reads: a statement the recorder missed would leave one out,
    // while statements merged or split read the same tables.
    const QStringList moodsScalesTriggers{"moods", "moods_scales", "scales", "triggers", "triggers_data"};
    const QStringList moodsTriggers{"moods", "triggers", "triggers_data"};
    // Statistics and correlations read the day totals, joined with the scales for their names,
    // and the totals' generation, which tells whether results they kept still hold.
    const QStringList dayTotals{"derived_mood_days",    "derived_scale_days",     "derived_state",
                                "derived_trigger_days", "derived_trigger_values", "scales"};
    QTest::newRow("statistics") << Operation([](InsightsLibrary &i, DatabaseLibrary &) { i.getStatistics(30); })
                                << dayTotals;
    QTest::newRow("correlations") << Operation([](InsightsLibrary &i, DatabaseLibrary &) {
        i.getCorrelations(90);
    }) << QStringList{"derived_mood_days", "derived_scale_days", "derived_state", "derived_trigger_values", "scales"};
    QTest::newRow("notes") << Operation([](InsightsLibrary &i, DatabaseLibrary &) { i.notes(30); })
                           << QStringList{"moods", "triggers"};
    QTest::newRow("early warning") << Operation([](InsightsLibrary &i, DatabaseLibrary &) { i.getEarlyWarning(); })
                                   << moodsTriggers;
    QTest::newRow("week review") << Operation([](InsightsLibrary &i, DatabaseLibrary &) {
        i.getWeekReview(D::day(-14));
    }) << QStringList{"activities", "moods", "routine_done", "triggers", "triggers_data"};
    QTest::newRow("day series") << Operation([](InsightsLibrary &i, DatabaseLibrary &) {
        i.getDays(D::day(-30), D::day(0));
    }) << moodsTriggers;
    QTest::newRow("month of moods") << Operation([](InsightsLibrary &, DatabaseLibrary &d) {
        d.getMoodsMonths(2024, 3);
    }) << QStringList{"moods"};
    QTest::newRow("year of moods") << Operation([](InsightsLibrary &, DatabaseLibrary &d) {
        d.getMoodsMonths(2024, 0);
    }) << QStringList{"moods"};
    QTest::newRow("month of triggers") << Operation([](InsightsLibrary &, DatabaseLibrary &d) {
        d.getTriggersMonths(2024, 3);
    }) << QStringList{"triggers", "triggers_data"};
    // The triggers list reads half a year of averages at a time from the day sums.
    QTest::newRow("trigger months between two days") << Operation([](InsightsLibrary &, DatabaseLibrary &d) {
        d.getTriggersMonthsBetween(QStringLiteral("2024-01-01"), QStringLiteral("2024-07-01"));
    }) << QStringList{"derived_trigger_values"};
}

void TestQueryPlans::boundedPeriodsUseIndexes()
{
    QFETCH(Operation, operation);
    QFETCH(QStringList, tables);
    TestDatabase db;
    InsightsLibrary insights(&db.library());
    QByteArrayList recorded;
    {
        StatementRecorder recorder(db.database());
        operation(insights, db.library());
        recorded = recorder.statements();
    }
    // Comes before the scan check, which would pass on an empty or partial recording.
    QCOMPARE(tablesNamedIn(recorded), tables);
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
    // No table list is given here, so this check alone keeps an empty recording from passing.
    QVERIFY(!recorded.isEmpty());
    const QStringList scans = fullScans(db.database(), recorded);
    QVERIFY2(scans.isEmpty(), qPrintable(scans.join(QLatin1Char('\n'))));
}

// Creates no GUI application. It may stand before the last test's body because the class already
// declares that slot.
QTEST_GUILESS_MAIN(TestQueryPlans)
// The quick check-in and the plan read the latest check-in; sorting the whole
// history for it cost every Plan tab visit milliseconds on ten years.
void TestQueryPlans::latestCheckInIsReadWithoutSorting()
{
    TestDatabase db;
    QByteArrayList recorded;
    {
        StatementRecorder recorder(db.database());
        db.library().getLastMood();
        recorded = recorder.statements();
    }
    QVERIFY(!recorded.isEmpty());
    for (const QByteArray &sql : recorded) {
        QSqlQuery plan(db.database());
        QVERIFY(plan.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromUtf8(sql)));
        // SQLite names a "TEMP B-TREE" in the plan when it has to order rows itself; a statement
        // that reads an index in the wanted order has no such step.
        while (plan.next())
            QVERIFY2(!plan.value(3).toString().contains(QLatin1String("TEMP B-TREE")), sql.constData());
    }
}

#include "tst_queryplans.moc"
