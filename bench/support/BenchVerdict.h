#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>

// Lets `make bench` say clearly when a figure falls short: a timed operation whose
// result is wrong, or a ratio past its target, makes the program exit non-zero.
class BenchVerdict
{
public:
    // A wrong result stops the benchmark with an error (so it is not timed as fast)
    // and fails the run. Call it outside the timed part; return when it is false.
    static bool require(benchmark::State &state, bool ok, const char *what);

    // Compares a ratio with its target and prints the verdict; a missing ratio (0 or
    // less) fails too. At most for times, at least for throughputs.
    static void checkAtMost(const QByteArray &label, double ratio, double target);
    static void checkAtLeast(const QByteArray &label, double ratio, double target);

    // Checks a printed figure against the target its label names, such as
    // "(target <= 1.50)" or "(target < 50)"; a label without a target is only reported.
    static void checkLabelled(const QByteArray &label, double value);

    // 0 when every result was right and every ratio met its target, otherwise 1.
    static int exitCode();

private:
    static void report(const QByteArray &label, double ratio, const char *relation, double target, bool met);

    static int s_failures;
};
