/*
 * Collects times and paired ratios while the benchmarks report, then prints and judges the
 * registered ratios. ReportRuns() fills two maps keyed by benchmark name, and ratioOf() looks the
 * names up again. printRatios() therefore belongs after the runs.
 */
#include "RatioReporter.h"

#include "BenchVerdict.h"

#include <cstdio>

RatioReporter::RatioReporter() : ConsoleReporter(OO_None) { }

void RatioReporter::addRatio(const QByteArray &label, const QByteArray &ours, const QByteArray &floor, bool throughput)
{
    m_ratios.append({label, ours, floor, throughput});
}

// A paired ratio is kept under its benchmark's name with no floor name.
void RatioReporter::addPairedRatio(const QByteArray &label, const QByteArray &paired, bool throughput)
{
    m_ratios.append({label, paired, QByteArray(), throughput});
}

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    for (const Run &run : runs) {
        // A run without repetitions counts by itself; with repetitions only the median row does.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.error_occurred || !(single || median))
            continue;
        const QByteArray name = QByteArray::fromStdString(run.run_name.function_name);
        // The time is in the benchmark's own unit, so both sides of a ratio must be registered
        // with the same one.
        m_seconds[name] = run.GetAdjustedRealTime();
        const auto paired = run.counters.find("x_floor");
        if (paired != run.counters.end())
            m_pairedRatios[name] = paired->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
}

double RatioReporter::ratioOf(const Ratio &ratio) const
{
    // A name that never reported yields 0 from the map, which ends as "no figure" instead of a
    // division by zero.
    const double timeRatio
        = ratio.floor.isEmpty()
              ? m_pairedRatios.value(ratio.ours)
              : (m_seconds.value(ratio.floor) > 0 ? m_seconds.value(ratio.ours) / m_seconds.value(ratio.floor) : 0);
    if (timeRatio <= 0)
        return 0;
    // With 2 ms for ours and 4 ms for the floor, the time ratio is 0.5 and the throughput ratio 2.
    return ratio.throughput ? 1 / timeRatio : timeRatio;
}

void RatioReporter::printRatios() const
{
    for (const Ratio &ratio : m_ratios) {
        const double value = ratioOf(ratio);
        if (value > 0)
            std::printf("%-86s %.3f\n", ratio.label.constData(), value);
        // Also called for 0, so a missing figure fails when its label names a target.
        BenchVerdict::checkLabelled(ratio.label, value);
    }
}

void repeatFiveTimes(benchmark::internal::Benchmark *benchmark, benchmark::TimeUnit unit)
{
    benchmark->Unit(unit)->Repetitions(5)->ReportAggregatesOnly(true);
}
