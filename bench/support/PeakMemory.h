#pragma once

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include <functional>

// The growth of the resident set above its level at start, read from the
// kernel's high-water mark, which start() resets (Linux /proc/self/clear_refs).
// start() first hands the allocator's free memory back to the system, so that
// memory kept from earlier work does not hide the peak of the measured work.
class PeakMemory
{
public:
    void start();
    // Bytes by which the peak rose above the level at start.
    qint64 growth() const;

    // Runs the work once per iteration and keeps its peak against the given size
    // in bytes as the counter "x_floor", so that RatioReporter prints it.
    static void measure(benchmark::State &state, const std::function<void()> &work, qint64 bytes);

private:
    static qint64 statusValue(const char *name);

    qint64 m_startBytes = 0;
};
