/*
 * Collects times and counters by benchmark name as results arrive, then turns the registered pairs
 * into ratios. ReportRuns fills the maps and passes the runs on to the console table; the print
 * methods read the maps, so they belong after the run. An empty floor name sends the lookup to the
 * paired counters instead of a second benchmark. A figure of 0 stands for no result: it is not
 * printed, but the verdict still receives it.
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
        // A benchmark without repetitions counts by its single run, a repeated one only by its
        // median aggregate.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.error_occurred || !(single || median))
            continue;
        const QByteArray name = QByteArray::fromStdString(run.run_name.function_name);
        // Kept in the run's own time unit, which cancels in a ratio when both benchmarks share it.
        m_seconds[name] = run.GetAdjustedRealTime();
        // The multiplier is units per second: 12300 in microseconds becomes 12300 / 1000000 * 1000
        // = 12.3.
        m_milliseconds[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1000;
        const auto paired = run.counters.find("x_floor");
        if (paired != run.counters.end())
            m_pairedRatios[name] = paired->second.value;
        const auto floor = run.counters.find("floor_ms");
        if (floor != run.counters.end())
            m_floorMilliseconds[name] = floor->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
}

double RatioReporter::ratioOf(const Ratio &ratio) const
{
    const double timeRatio
        = ratio.floor.isEmpty()
              ? m_pairedRatios.value(ratio.ours)
              : (m_seconds.value(ratio.floor) > 0 ? m_seconds.value(ratio.ours) / m_seconds.value(ratio.floor) : 0);
    if (timeRatio <= 0)
        return 0;
    // Throughput is the inverse of time: 4 ms against a floor of 2 ms is 2 as a time, 0.5 as a
    // throughput.
    return ratio.throughput ? 1 / timeRatio : timeRatio;
}

QByteArray RatioReporter::timesOf(const Ratio &ratio) const
{
    const double ours = m_milliseconds.value(ratio.ours);
    // -1 marks a floor that was not recorded, which leaves the prefix empty.
    const double floor
        = ratio.floor.isEmpty() ? m_floorMilliseconds.value(ratio.ours, -1) : m_milliseconds.value(ratio.floor, -1);
    if (ratio.throughput || ours <= 0 || floor < 0)
        return QByteArray();
    return QByteArray("ours ") + QByteArray::number(ours, 'f', 2) + " ms, floor " + QByteArray::number(floor, 'f', 2)
           + " ms: ";
}

void RatioReporter::printRatios() const
{
    for (const Ratio &ratio : m_ratios) {
        const double value = ratioOf(ratio);
        if (value > 0)
            std::printf("%-86s %s%.3f\n", ratio.label.constData(), timesOf(ratio).constData(), value);
        BenchVerdict::checkLabelled(ratio.label, value);
    }
}

void RatioReporter::printMilliseconds(const QByteArray &label, const QByteArray &name) const
{
    const double value = m_milliseconds.value(name);
    if (value > 0)
        std::printf("%-86s %.3f\n", label.constData(), value);
    BenchVerdict::checkLabelled(label, value);
}

void repeatFiveTimes(benchmark::internal::Benchmark *benchmark, benchmark::TimeUnit unit)
{
    // With aggregates only, ReportRuns gets no single repetitions and picks out the median.
    benchmark->Unit(unit)->Repetitions(5)->ReportAggregatesOnly(true);
}
