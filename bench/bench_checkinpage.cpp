// Opening the check-in page on a ten-year profile in the real window, as the
// start page's smileys do, from the call to the first frame that shows the page,
// which takes keys from then on, and to the first frame after the stack's push
// transition, when it takes the pointer too. The floor, in the same window and
// the same run: a bare Qt Quick page pushed onto the same stack with the same
// transition, to the same frames. x_floor is ours / floor, timed in pairs.
// Targets: both within 1.5x of the floor; shown under 50 ms.
#include "BenchVerdict.h"
#include "PairedTiming.h"
#include "ProgramWindow.h"
#include "RatioReporter.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {
ProgramWindow *programWindow = nullptr;

bool stackSettled()
{
    return !programWindow->evaluate(QStringLiteral("stackView.busy")).toBool();
}

// Back to the start page, untimed, without a transition.
bool backToStart()
{
    return programWindow->shown(
               [] { programWindow->evaluate(QStringLiteral("stackView.pop(null, StackView.Immediate)")); },
               [] { return programWindow->evaluate(QStringLiteral("stackView.depth")).toInt() == 1; })
           >= 0;
}

double openCheckIn(bool settled)
{
    const double milliseconds = programWindow->shown(
        [] { programWindow->evaluate(QStringLiteral("quickCheckIn(2)")); },
        [settled] {
            return (!settled || stackSettled())
                   && programWindow->evaluate(QStringLiteral("stackView.depth")).toInt() == 2
                   && programWindow->evaluate(QStringLiteral("typeof stackView.currentItem.prefill")).toString()
                          == QLatin1String("function");
        });
    return backToStart() ? milliseconds : -1;
}

double pushBarePage(bool settled)
{
    const double milliseconds = programWindow->shown(
        [] {
            programWindow->evaluate(
                QStringLiteral("stackView.push(Qt.createQmlObject('import QtQuick; Item { objectName: \"bare\" }', "
                               "stackView))"));
        },
        [settled] {
            return (!settled || stackSettled())
                   && programWindow->evaluate(QStringLiteral("stackView.currentItem.objectName")).toString()
                          == QLatin1String("bare");
        });
    return backToStart() ? milliseconds : -1;
}

void openCheckInPage(benchmark::State &state, bool settled)
{
    if (!BenchVerdict::require(state, openCheckIn(settled) >= 0, "the check-in page was not shown")
        || !BenchVerdict::require(state, pushBarePage(settled) >= 0, "the bare page was not shown"))
        return;
    PairedTiming::runShown(
        state, [settled] { return openCheckIn(settled); }, [settled] { return pushBarePage(settled); });
}
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ProgramWindow window;
    programWindow = &window;
    for (const bool settled : {false, true}) {
        benchmark::RegisterBenchmark(settled ? "checkin-page/settled" : "checkin-page/shown",
                                     [settled](benchmark::State &state) { openCheckInPage(state, settled); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(15);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.addPairedRatio("check-in page shown / a bare page pushed the same way (target <= 1.50)",
                            "checkin-page/shown");
    reporter.addPairedRatio("check-in page after the push transition / the bare page's (target <= 1.50)",
                            "checkin-page/settled");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    reporter.printMilliseconds("check-in page shown, taking keys, ms from the call (target < 50)",
                               "checkin-page/shown");
    return BenchVerdict::exitCode();
}
