#pragma once

#include <benchmark/benchmark.h>

#include <functional>

// Times our work and its floor in turns, one pair per benchmark iteration, and
// keeps the median of the pairs' ratios as the counter "x_floor". A slow spell
// on a shared machine then touches both sides of a pair, instead of one side
// of the whole comparison. The iteration time reported is ours.
class PairedTiming
{
public:
    using Work = std::function<void()>;
    static void run(benchmark::State &state, const Work &ours, const Work &floor);
    // The same, with untimed preparation before each pair (fresh input for both sides).
    static void run(benchmark::State &state, const Work &ours, const Work &floor, const Work &prepare);

    // For work that times itself (milliseconds to the frame that shows it, -1 when
    // none came), in alternating order: whichever side runs second finds the caches
    // warm. Also keeps "ours_ms". False when a frame did not come.
    using Shown = std::function<double()>;
    static bool runShown(benchmark::State &state, const Shown &ours, const Shown &floor, const Work &prepare);
    static bool runShown(benchmark::State &state, const Shown &ours, const Shown &floor);
};
