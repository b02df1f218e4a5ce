/*
 * Checks how a series of days is reduced to fit a chart and summed up in a few figures. The test
 * days are built from their offset to one fixed date, so both their place in the range and their
 * date text follow from a small integer. The thinning test groups the days into columns by its own
 * arithmetic and compares that point by point with what DayCourse returns. The summary test
 * compares with figures worked out by hand.
 */
#include "insights/DayCourse.h"

#include <QtTest>

#include <cmath>

namespace {
const QDate firstDay(2015, 1, 1);

DayValues dayAt(int offset, double emotion, double energy, double stress, int count = 1)
{
    DayValues day;
    day.day = firstDay.addDays(offset).toString(Qt::ISODate);
    day.hasMood = true;
    day.count = count;
    day.emotion = emotion;
    day.energy = energy;
    day.stress = stress;
    return day;
}

// Every `step`-th day of `span` days, with values that swing.
QList<DayValues> everyDay(int span, int step)
{
    QList<DayValues> days;
    // The moduli differ, so the series do not swing in step: offset 40 gives emotion 0, energy 40,
    // stress 97 and count 2.
    for (int offset = 0; offset < span; offset += step)
        days.append(dayAt(offset, (offset % 5) * 0.8, offset % 101, 100 - offset % 37, 1 + offset % 3));
    return days;
}

QString dayText(int offset)
{
    return firstDay.addDays(offset).toString(Qt::ISODate);
}
}

using Summary = DayCourse::Summary;
// QTest stores column values by their meta type, which these declarations provide for the two
// types.
Q_DECLARE_METATYPE(QList<DayValues>)
Q_DECLARE_METATYPE(Summary)

class TestDayCourse : public QObject
{
    Q_OBJECT

private slots:
    void thinning_data();
    void thinning();
    void daysWithoutADateAreLeftOut();
    void summary_data();
    void summary();
};

void TestDayCourse::thinning_data()
{
    QTest::addColumn<QList<DayValues>>("days");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("thinned");
    QTest::newRow("a month in a wide chart") << everyDay(30, 1) << 30 << 300 << false;
    // As many days as columns is the edge: no thinning is expected yet.
    QTest::newRow("a day per column") << everyDay(150, 1) << 150 << 150 << false;
    QTest::newRow("a year in 100 columns") << everyDay(365, 1) << 365 << 100 << true;
    QTest::newRow("ten years in 150 columns") << everyDay(3650, 1) << 3650 << 150 << true;
    // Every seventh of 3650 days leaves 522 entries, still more than 300 columns. The last one
    // lies at offset 3647, two days before the end of the range.
    QTest::newRow("ten years with gaps") << everyDay(3650, 7) << 3650 << 300 << true;
    QTest::newRow("everything in one column") << everyDay(400, 1) << 400 << 1 << true;
    // Zero columns are too few for any day, and thinning() then expects a single point, as for one
    // column.
    QTest::newRow("no size yet") << everyDay(20, 1) << 20 << 0 << true;
}

// One point per column that holds days, in day order, each the mean of exactly
// the days whose place falls into its column; no day is lost.
void TestDayCourse::thinning()
{
    QFETCH(QList<DayValues>, days);
    QFETCH(int, span);
    QFETCH(int, columns);
    QFETCH(bool, thinned);
    QCOMPARE(DayCourse::needsThinning(days, columns), thinned);
    if (!thinned)
        return;
    const int shown = qMax(1, columns);
    // The distance from the first to the last day is span - 1. The lower limit of 1 keeps a range
    // of one day from dividing by zero.
    const double spanDays = qMax(1, span - 1);
    // The days of each column, gathered here from their offsets.
    QMap<int, QList<DayValues>> byColumn;
    for (const DayValues &day : days) {
        const int offset = int(firstDay.daysTo(QDate::fromString(day.day, Qt::ISODate)));
        // The last day lands on the far edge: offset 364 of 365 days in 100 columns gives 364 /
        // 364 * 100 = 100, which is pulled back to column 99. Offset 4 gives about 1.1 and so
        // column 1.
        byColumn[qBound(0, int(std::floor(offset / spanDays * shown)), shown - 1)].append(day);
    }
    const QList<DayCourse::Point> points = DayCourse::thinned(days, dayText(0), dayText(span - 1), columns);
    QCOMPARE(points.size(), byColumn.size());
    QVERIFY(points.size() <= shown);
    // A point's place counts days from 1970-01-01, and firstDay is day 16436 on that scale.
    const double daysTo1970 = QDate(1970, 1, 1).daysTo(firstDay);
    int index = 0;
    // QMap yields its keys in rising order, so the n-th column here belongs to the n-th point. A
    // column without days has no key and must have no point.
    for (const QList<DayValues> &column : qAsConst(byColumn)) {
        const DayCourse::Point &point = points.at(index);
        double offsets = 0, emotion = 0, energy = 0, stress = 0;
        int entries = 0;
        for (const DayValues &day : column) {
            offsets += firstDay.daysTo(QDate::fromString(day.day, Qt::ISODate));
            emotion += day.emotion;
            energy += day.energy;
            stress += day.stress;
            entries += day.count;
        }
        QCOMPARE(point.at, daysTo1970 + offsets / column.size());
        QCOMPARE(point.firstDay, column.first().day);
        // Means are taken over days, not entries: a day with count 3 weighs as much as one with
        // count 1. Only the count itself is summed.
        QCOMPARE(point.emotion, emotion / column.size());
        QCOMPARE(point.energy, energy / column.size());
        QCOMPARE(point.stress, stress / column.size());
        QCOMPARE(point.count, entries);
        if (index > 0)
            QVERIFY(point.at > points.at(index - 1).at);
        ++index;
    }
}

void TestDayCourse::daysWithoutADateAreLeftOut()
{
    const QList<DayValues> dated = everyDay(100, 1);
    // The count of 5 gives this entry away if it slips in: the dated days add up to 199, with it
    // the sum would be 204.
    DayValues undated = dayAt(0, 4, 100, 100, 5);
    undated.day = QString();
    QList<DayValues> days = dated;
    days.prepend(undated);
    const QList<DayCourse::Point> points = DayCourse::thinned(days, dayText(0), dayText(99), 10);
    QCOMPARE(points.size(), 10);
    int shown = 0;
    for (const DayCourse::Point &point : points)
        shown += point.count;
    int datedCount = 0;
    for (const DayValues &day : dated)
        datedCount += day.count;
    QCOMPARE(shown, datedCount);
}

void TestDayCourse::summary_data()
{
    QTest::addColumn<QList<DayValues>>("days");
    QTest::addColumn<int>("series");
    QTest::addColumn<bool>("found");
    QTest::addColumn<Summary>("expected");
    // Emotion 1.7 is well-being 57.5: to one decimal as the chart gets it, then rounded up.
    const QList<DayValues> three{dayAt(0, 1.7, 20.44, 10), dayAt(1, 0, 80.56, 90), dayAt(2, 4, 80.56, 90)};
    // Values of 57.5, 100 and 0 have the mean 52.5, which goes up to 53.
    QTest::newRow("well-being") << three << int(DayCourse::Wellbeing) << true
                                << Summary{53, 0, dayText(2), 100, dayText(1)};
    // Stress is 10, 90 and 90: the mean of 63.3 becomes 63, and the highest value belongs to the
    // earlier of the two days.
    QTest::newRow("the first of equal days")
        << three << int(DayCourse::Stress) << true << Summary{63, 10, dayText(0), 90, dayText(1)};
    // 20.44 and 80.56 become 20.4 and 80.6, then 20 and 81. The mean of 20.4, 80.6 and 80.6 is
    // 60.53, shown as 61.
    QTest::newRow("one decimal first") << three << int(DayCourse::Energy) << true
                                       << Summary{61, 20, dayText(0), 81, dayText(1)};
    QTest::newRow("a half goes up") << QList<DayValues>{dayAt(0, 0, 60.5, 0)} << int(DayCourse::Energy) << true
                                    << Summary{61, 61, dayText(0), 61, dayText(0)};
    // The zeros of a day without mood must not pass for a measured lowest value.
    DayValues triggersOnly = dayAt(0, 0, 0, 0);
    triggersOnly.hasMood = false;
    QTest::newRow("no mood") << QList<DayValues>{triggersOnly} << int(DayCourse::Energy) << false << Summary{};
    QTest::newRow("no days") << QList<DayValues>{} << int(DayCourse::Stress) << false << Summary{};
}

void TestDayCourse::summary()
{
    QFETCH(QList<DayValues>, days);
    QFETCH(int, series);
    QFETCH(bool, found);
    QFETCH(Summary, expected);
    const std::optional<Summary> summary = DayCourse::summary(days, DayCourse::Series(series));
    QCOMPARE(summary.has_value(), found);
    // An empty optional has no fields to read, so rows that expect none end here.
    if (!found)
        return;
    QCOMPARE(summary->average, expected.average);
    QCOMPARE(summary->lowest, expected.lowest);
    QCOMPARE(summary->lowestDay, expected.lowestDay);
    QCOMPARE(summary->highest, expected.highest);
    QCOMPARE(summary->highestDay, expected.highestDay);
}

QTEST_GUILESS_MAIN(TestDayCourse)
#include "tst_daycourse.moc"
