#include "RatioReporter.h"

#include <cstdio>

RatioReporter::RatioReporter() : ConsoleReporter(OO_None) {}

void RatioReporter::addRatio(const QByteArray &label, const QByteArray &ours, const QByteArray &floor, bool throughput)
{
    m_ratios.append({label, ours, floor, throughput});
}

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    for (const Run &run : runs) {
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (!run.error_occurred && (single || median))
            m_seconds[QByteArray::fromStdString(run.run_name.function_name)] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::printRatios() const
{
    for (const Ratio &ratio : m_ratios) {
        const double ours = m_seconds.value(ratio.ours);
        const double floor = m_seconds.value(ratio.floor);
        if (ours > 0 && floor > 0)
            std::printf("%-86s %.3f\n", ratio.label.constData(), ratio.throughput ? floor / ours : ours / floor);
    }
}

void repeatFiveTimes(benchmark::internal::Benchmark *benchmark, benchmark::TimeUnit unit)
{
    benchmark->Unit(unit)->Repetitions(5)->ReportAggregatesOnly(true);
}
