#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>

// A window without a screen, unless one is asked for; before the application is made.
void preferOffscreenWindows();

// Registers one benchmark timed in pairs (manual time, in milliseconds), runs it,
// prints its ratio to the floor under label and returns the program's exit code.
int runPairedBenchmark(int &argc, char **argv, const char *name, void (*function)(benchmark::State &), int iterations,
                       const QByteArray &label);
