#include "PairedTiming.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double secondsOf(const PairedTiming::Work &work)
{
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
}

void PairedTiming::run(benchmark::State &state, const Work &ours, const Work &floor)
{
    run(state, ours, floor, [] {});
}

void PairedTiming::run(benchmark::State &state, const Work &ours, const Work &floor, const Work &prepare)
{
    std::vector<double> ratios;
    std::vector<double> floors;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        const double oursSeconds = secondsOf(ours);
        const double floorSeconds = secondsOf(floor);
        state.SetIterationTime(oursSeconds);
        ratios.push_back(oursSeconds / floorSeconds);
        floors.push_back(floorSeconds);
    }
    state.counters["floor_ms"] = median(floors) * 1000;
    state.counters["x_floor"] = median(ratios);
}
