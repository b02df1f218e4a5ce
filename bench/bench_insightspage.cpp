// The insights page on a ten-year profile in the real window, beside its floor:
// opening the Insights tab on "Everything", and switching the period box to each
// of the five periods, each from the action to the first frame that shows the
// result. The floor does the page's work without our code: the period's figures
// from a hand-written loop over the kept day rows (AggregationFloor) with the
// early warning's SQL written for the floor, the period read or stored through
// the C API, and then a bare Qt Quick page pushed to its first frame.
// Ours and the floor run in alternating pairs; x_floor is the median ratio.
// Targets: every figure within 1.5x of its floor; the whole history within 1.5x
// of 30 days and under 100 ms from the action to its frame.
#include "AggregationFloor.h"
#include "BenchVerdict.h"
#include "PairedTiming.h"
#include "ProgramWindow.h"
#include "RatioReporter.h"

#include <QDate>
#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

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

// The floor: the page's back-end calls for a period made bare (a switch also stores
// the period), then an empty page to its frame.
double floorOf(int days, bool storesPeriod)
{
    InsightsWindow &window = *insightsWindow;
    const double milliseconds = window.shown([&window, days, storesPeriod] {
        if (storesPeriod)
            runFloorStatement(window.floor(),
                              "REPLACE INTO preferences (configuration, content) VALUES ('insights.period', '"
                                  + QByteArray::number(days) + "')");
        else
            runFloorStatement(window.floor(),
                              "SELECT content FROM preferences WHERE configuration = 'insights.period'");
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
    reporter.addRatio("insights page switched to everything / switched to 30 days, to their frames (target <= 1.50)",
                      "insights-page/switch-to-everything", "insights-page/switch-to-30");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    reporter.printMilliseconds("insights page switched to everything, ms from the action to its frame (target < 100)",
                               "insights-page/switch-to-everything");
    return BenchVerdict::exitCode();
}
