/*
 * Runs one benchmark from registration to exit code, with a reporter that gathers its paired ratio
 * on the way.
 */
#include "PairedBenchmark.h"

#include "BenchVerdict.h"
#include "RatioReporter.h"

#include <QtGlobal>

void preferOffscreenWindows()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int runPairedBenchmark(int &argc, char **argv, const char *name, void (*function)(benchmark::State &), int iterations,
                       const QByteArray &label)
{
    benchmark::RegisterBenchmark(name, function)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.addPairedRatio(label, name);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // This also checks the ratio against its label, so it must come before the exit code is read.
    reporter.printRatios();
    return BenchVerdict::exitCode();
}
