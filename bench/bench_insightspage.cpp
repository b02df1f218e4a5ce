// The insights page on a ten-year profile in the real window, beside its floor:
// opening the Insights tab on "Everything", and switching the period box to each
// of the five periods, each from the action to the first frame that shows the
// result. The page keeps a period's figures while the records stay as they are,
// and so does the floor: its own figures of each period from a hand-written loop
// over the kept day rows (AggregationFloor), made once; a switch then only reads
// the records' generation to know they still hold, the early warning's SQL
// written for the floor, the period read or stored through the C API, and a bare
// Qt Quick page pushed to its first frame.
// The switch to everything right after a write (the records' generation moved)
// has the floor that makes its figures again from the day rows.
// Ours and the floor run in alternating pairs; x_floor is the median ratio.
// Targets: every figure within 1.5x of its floor; the whole history within 1.5x
// of 30 days and under 100 ms from the action to its frame, after a write too.
#include "AggregationFloor.h"
#include "BenchVerdict.h"
#include "PairedTiming.h"
#include "ProgramWindow.h"
#include "RatioReporter.h"

#include <QDate>
#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>

namespace {
constexpr int periods[] = {7, 30, 90, 365, 0};

// The program's window, with a writeable connection for the floor, which stores
// the period as a switch does.
class InsightsWindow : public ProgramWindow
{
public:
    InsightsWindow() : m_floor(floorConnection(true)), m_stack(stackView()) { }

    sqlite3 *floor() const { return m_floor; }
    void pushBarePage() { ProgramWindow::pushBarePage(m_stack); }
    void popPage() { ProgramWindow::popPage(m_stack); }

private:
    sqlite3 *m_floor;
    QObject *m_stack;
};

void runFloorStatement(sqlite3 *database, const QByteArray &sql)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(database, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        qFatal("floor statement failed: %s", sqlite3_errmsg(database));
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            benchmark::DoNotOptimize(sqlite3_column_double(statement, column));
    }
    sqlite3_finalize(statement);
}

QByteArray dayText(const QDate &day)
{
    return day.toString(Qt::ISODate).toLatin1();
}

// The early warning's two windows: daily averages of the moods and the trigger average.
void earlyWarningFloor(sqlite3 *database)
{
    const QDate today = QDate::currentDate();
    for (const auto &[from, to] : {std::pair{today.addDays(-2), today}, {today.addDays(-31), today.addDays(-3)}}) {
        runFloorStatement(database, "SELECT COUNT(*), AVG(e), AVG(n), AVG(s) FROM (SELECT AVG(emotion) AS e, "
                                    "AVG(energy) AS n, AVG(stress) AS s FROM moods WHERE stamp >= '"
                                        + dayText(from) + "' AND stamp < '" + dayText(to.addDays(1))
                                        + "' GROUP BY substr(stamp, 1, 10))");
        runFloorStatement(database, "SELECT AVG(position) FROM triggers JOIN triggers_data ON "
                                    "triggers_data.triggers_id = triggers.id WHERE date(triggers.stamp) BETWEEN '"
                                        + dayText(from) + "' AND '" + dayText(to) + "'");
    }
}

InsightsWindow *insightsWindow = nullptr;

// Figures the floor made once for each period.
std::map<int, std::unique_ptr<AggregationFloor>> keptFloors;

void storeOrReadPeriod(sqlite3 *database, int days, bool storesPeriod)
{
    if (storesPeriod)
        runFloorStatement(database, "REPLACE INTO preferences (configuration, content) VALUES ('insights.period', '"
                                        + QByteArray::number(days) + "')");
    else
        runFloorStatement(database, "SELECT content FROM preferences WHERE configuration = 'insights.period'");
}

// The floor: the page's back-end calls for a period made bare (a switch also stores
// the period), then an empty page to its frame.
double floorOf(int days, bool storesPeriod)
{
    InsightsWindow &window = *insightsWindow;
    std::unique_ptr<AggregationFloor> &kept = keptFloors[days];
    if (!kept) {
        kept = std::make_unique<AggregationFloor>(window.floor());
        kept->computeFromDayRows(days);
    }
    const double milliseconds = window.shown([&window, &kept, days, storesPeriod] {
        storeOrReadPeriod(window.floor(), days, storesPeriod);
        runFloorStatement(window.floor(), "SELECT value FROM derived_state WHERE key = 'generation'");
        benchmark::DoNotOptimize(kept.get());
        earlyWarningFloor(window.floor());
        window.pushBarePage();
    });
    window.shown([&window] { window.popPage(); });
    return milliseconds;
}

// The floor after a write: the figures made again from the day rows.
double recomputingFloorOf(int days)
{
    InsightsWindow &window = *insightsWindow;
    const double milliseconds = window.shown([&window, days] {
        storeOrReadPeriod(window.floor(), days, true);
        AggregationFloor floor(window.floor());
        floor.computeFromDayRows(days);
        benchmark::DoNotOptimize(floor.statistics(days));
        benchmark::DoNotOptimize(floor.correlations());
        earlyWarningFloor(window.floor());
        window.pushBarePage();
    });
    window.shown([&window] { window.popPage(); });
    return milliseconds;
}

// A write that leaves every figure as it was, but moves the records' generation.
void touchRecords()
{
    runFloorStatement(insightsWindow->floor(),
                      "UPDATE moods SET emotion = emotion WHERE id = (SELECT MAX(id) FROM moods)");
}

double openOnEverything()
{
    InsightsWindow &window = *insightsWindow;
    window.database().setConfiguration(QStringLiteral("insights.period"), QStringLiteral("0"));
    const double milliseconds = window.shown([&window] { window.evaluate(QStringLiteral("openTab(1)")); });
    window.shown([&window] { window.evaluate(QStringLiteral("openTab(0)")); });
    return milliseconds;
}

// Chooses the period in the page's box as a click on its entry does.
double switchTo(int index)
{
    InsightsWindow &window = *insightsWindow;
    QObject *page = window.evaluate(QStringLiteral("stackView.currentItem")).value<QObject *>();
    QObject *box = page ? page->findChild<QObject *>(QStringLiteral("periodBox")) : nullptr;
    if (!box)
        qFatal("the insights page has no period box");
    return window.shown([box, index] {
        box->setProperty("currentIndex", index);
        QMetaObject::invokeMethod(box, "activated", Q_ARG(int, index));
    });
}

void openEverything(benchmark::State &state)
{
    openOnEverything();
    floorOf(0, false);
    PairedTiming::runShown(state, openOnEverything, [] { return floorOf(0, false); });
}

void switchPeriod(benchmark::State &state, int index)
{
    const int previous = (index + 4) % 5;
    InsightsWindow &window = *insightsWindow;
    window.shown([&window] { window.evaluate(QStringLiteral("openTab(1)")); });
    switchTo(previous);
    switchTo(index);
    floorOf(periods[index], true);
    // Whichever side runs second finds the period's rows in the cache; the order alternates.
    PairedTiming::runShown(
        state, [index] { return switchTo(index); }, [index] { return floorOf(periods[index], true); },
        [previous] { switchTo(previous); });
    window.shown([&window] { window.evaluate(QStringLiteral("openTab(0)")); });
}

void switchAfterWrite(benchmark::State &state)
{
    InsightsWindow &window = *insightsWindow;
    window.shown([&window] { window.evaluate(QStringLiteral("openTab(1)")); });
    switchTo(3);
    PairedTiming::runShown(
        state,
        [] {
            touchRecords();
            return switchTo(4);
        },
        [] {
            touchRecords();
            return recomputingFloorOf(0);
        },
        [] { switchTo(3); });
    window.shown([&window] { window.evaluate(QStringLiteral("openTab(0)")); });
}
}

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    InsightsWindow window;
    insightsWindow = &window;
    benchmark::RegisterBenchmark("insights-page/open-everything", openEverything)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(7);
    const char *names[] = {"7", "30", "90", "365", "everything"};
    for (int index = 0; index < 5; ++index) {
        benchmark::RegisterBenchmark((std::string("insights-page/switch-to-") + names[index]).c_str(),
                                     [index](benchmark::State &state) { switchPeriod(state, index); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(7);
    }
    benchmark::RegisterBenchmark("insights-page/switch-to-everything-after-a-write", switchAfterWrite)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(7);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.addPairedRatio("insights page opened on everything, to its first frame / floor (target <= 1.50)",
                            "insights-page/open-everything");
    for (int index = 0; index < 5; ++index) {
        const QByteArray name = QByteArray("insights-page/switch-to-") + names[index];
        reporter.addPairedRatio("insights page switched to " + QByteArray(names[index])
                                    + ", to its first frame / floor (target <= 1.50)",
                                name);
    }
    reporter.addPairedRatio("insights page switched to everything after a write, to its first frame / floor "
                            "(target <= 1.50)",
                            "insights-page/switch-to-everything-after-a-write");
    reporter.addRatio("insights page switched to everything / switched to 30 days, to their frames (target <= 1.50)",
                      "insights-page/switch-to-everything", "insights-page/switch-to-30");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    reporter.printMilliseconds("insights page switched to everything, ms from the action to its frame (target < 100)",
                               "insights-page/switch-to-everything");
    reporter.printMilliseconds(
        "insights page switched to everything after a write, ms from the action to its frame (target < 100)",
        "insights-page/switch-to-everything-after-a-write");
    return BenchVerdict::exitCode();
}
