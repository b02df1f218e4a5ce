/*
 * Runs two pieces of work side by side in each iteration and condenses the pairs into median
 * counters. One path times plain callables with a steady clock; the other takes milliseconds that
 * the callables measured themselves. Both hand our side's time to the benchmark in seconds, which
 * counts only when it is registered with manual time.
 */
#include "PairedTiming.h"

#include "BenchVerdict.h"
#include "Median.h"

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

bool PairedTiming::runShown(benchmark::State &state, const Shown &ours, const Shown &floor)
{
    return runShown(state, ours, floor, [] {});
}

bool PairedTiming::runShown(benchmark::State &state, const Shown &ours, const Shown &floor, const Work &prepare)
{
    std::vector<double> ratios, floors, oursTimes;
    bool oursFirst = true;
    for (auto _ : state) {
        prepare();
        double mine = 0;
        double bare = 0;
        if (oursFirst) {
            mine = ours();
            bare = floor();
        } else {
            bare = floor();
            mine = ours();
        }
        oursFirst = !oursFirst;
        // Checked before the division, as a -1 would make the ratio meaningless; leaving here sets
        // no counters.
        if (!BenchVerdict::require(state, mine >= 0 && bare >= 0, "a frame did not come"))
            return false;
        state.SetIterationTime(mine / 1000);
        ratios.push_back(mine / bare);
        floors.push_back(bare);
        oursTimes.push_back(mine);
    }
    state.counters["ours_ms"] = median(oursTimes);
    state.counters["floor_ms"] = median(floors);
    // The median of the ratios, not the ratio of the medians: pairs 12/10, 30/20 and 11/11 give
    // 1.2, 1.5 and 1, so 1.2, while the median times would give 12/11.
    state.counters["x_floor"] = median(ratios);
    return true;
}
