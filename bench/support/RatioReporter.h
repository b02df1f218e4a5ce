#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QList>
#include <QMap>

// The console table, then one line per ratio: of two benchmarks' median times, or
// the "x_floor" counter of a benchmark timed in pairs (PairedTiming). On a shared
// machine the ratio to the floor is the figure that means something.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter();

    // ours / floor for times; floor / ours when the figure is a throughput.
    void addRatio(const QByteArray &label, const QByteArray &ours, const QByteArray &floor, bool throughput = false);
    void addPairedRatio(const QByteArray &label, const QByteArray &paired, bool throughput = false);
    void ReportRuns(const std::vector<Run> &runs) override;
    void printRatios() const;
    // A benchmark's own time in milliseconds, checked against the target its label names.
    void printMilliseconds(const QByteArray &label, const QByteArray &name) const;

private:
    struct Ratio
    {
        QByteArray label;
        QByteArray ours;
        QByteArray floor;
        bool throughput;
    };
    double ratioOf(const Ratio &ratio) const;
    // "ours 12.3 ms, floor 10.1 ms: " where both times are known, else empty.
    QByteArray timesOf(const Ratio &ratio) const;

    QMap<QByteArray, double> m_seconds;
    QMap<QByteArray, double> m_pairedRatios;
    QMap<QByteArray, double> m_floorMilliseconds;
    QMap<QByteArray, double> m_milliseconds;
    QList<Ratio> m_ratios;
};

// Median of five repetitions, so one disturbed run does not decide.
void repeatFiveTimes(benchmark::internal::Benchmark *benchmark, benchmark::TimeUnit unit);
