// Start-up of the real executable on a ten-year profile beside its floor, a bare
// Qt Quick window (startup/bench_floor_window) built with the same flags: from
// exec to the first frame, and the peak resident memory, in turns. Beside both,
// for reading the ratio, the start page's first frame in Qt's own controls with
// no data (startup/bench_skeleton_window).
// All three report their first frame through the same opt-in probe (FrameProbe).
// Targets: time and memory within 1.5x of the floor's; every tab switch on the
// ten-year profile, from openTab to the frame that shows the tab, under 50 ms.
#include "BenchVerdict.h"
#include "ChildLauncher.h"
#include "Median.h"
#include "ProfileGenerator.h"
#include "RatioReporter.h"
#include "TestDataDirectory.h"
#include "database/DatabaseLibrary.h"
#include "foundation/ApplicationInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {
constexpr int timeoutSeconds = 120;
constexpr int tabSwitches = 5;
ChildLauncher *launcher = nullptr;

// A ten-year profile where the application looks for its default one; both
// programs keep their XDG folders beside it, away from the user's.
class StartProfile
{
public:
    StartProfile()
    {
        DatabaseLibrary library(ApplicationInfo::VERSION, QStringLiteral("bench-startup"));
        const QString path = DatabaseLibrary::createWriteablePath(library.defaultFileName());
        if (library.loadUpdateOrCreateDatabase(path).hasErrors()
            || !ProfileGenerator().generate(library.database(), 10))
            qFatal("could not generate the ten-year profile");
        // The welcome page would cover the start page whose first frame is measured.
        library.setConfiguration(QStringLiteral("show.welcome_page"), QStringLiteral("0"));
    }

    // The kept symbol pictures, so that a run can start with none.
    void clearSymbolCache() const { QDir(m_data.path() + QStringLiteral("/cache/emoji")).removeRecursively(); }

    std::vector<std::string> environment(std::initializer_list<const char *> switches) const
    {
        std::vector<std::string> settings{
            "QT_QPA_PLATFORM=offscreen",
            "TOVELIN_DATA_DIR=" + m_data.path().toStdString(),
            "XDG_RUNTIME_DIR=" + m_data.runtimePath().toStdString(),
            "XDG_CONFIG_HOME=" + m_home.filePath(QStringLiteral("config")).toStdString(),
            "XDG_CACHE_HOME=" + m_home.filePath(QStringLiteral("cache")).toStdString(),
            "XDG_DATA_HOME=" + m_home.filePath(QStringLiteral("data")).toStdString(),
        };
        settings.insert(settings.end(), switches.begin(), switches.end());
        return settings;
    }

private:
    TestDataDirectory m_data;
    QTemporaryDir m_home;
};

StartProfile &profile()
{
    static StartProfile instance;
    return instance;
}

// A start that did not show its first frame and exit cleanly stops the benchmark.
bool startedCleanly(benchmark::State &state, const char *program, const ChildRun &run)
{
    if (run.started && !run.timedOut && run.firstFrameSeconds >= 0 && run.exitStatus == 0)
        return true;
    std::fprintf(stderr, "%s: started %d, timed out %d, exit %d\n%s%s\n", program, run.started, run.timedOut,
                 run.exitStatus, run.output.c_str(), run.errors.c_str());
    state.SkipWithError((std::string(program) + " did not show its first frame and exit").c_str());
    return false;
}

ChildRun start(const char *program, const std::vector<std::string> &environment)
{
    return launcher->run(program, environment, timeoutSeconds);
}

void firstFrame(benchmark::State &state)
{
    const std::vector<std::string> environment
        = profile().environment({"TOVELIN_REPORT_FIRST_FRAME=1", "TOVELIN_QUIT_AFTER_FIRST_FRAME=1"});
    const std::vector<const char *> programs{TOVELIN_EXECUTABLE, FLOOR_WINDOW_EXECUTABLE, SKELETON_WINDOW_EXECUTABLE};
    // Untimed first starts: the settings are written once and the files are in the page cache.
    for (const char *program : programs) {
        if (!startedCleanly(state, program, start(program, environment)))
            return;
    }
    std::vector<double> floorMilliseconds, skeletonMilliseconds, timeRatios, skeletonRatios, skeletonFloorRatios,
        ourMegabytes, floorMegabytes, memoryRatios;
    size_t firstProgram = 0;
    for (auto _ : state) {
        // Turning the order keeps any one of them from always meeting a warmer cache.
        std::map<const char *, ChildRun> runs;
        for (size_t i = 0; i < programs.size(); ++i) {
            const char *program = programs[(firstProgram + i) % programs.size()];
            runs[program] = start(program, environment);
        }
        firstProgram = (firstProgram + 1) % programs.size();
        if (!std::all_of(programs.begin(), programs.end(),
                         [&](const char *program) { return startedCleanly(state, program, runs[program]); }))
            break;
        const ChildRun &ours = runs[TOVELIN_EXECUTABLE];
        const ChildRun &floor = runs[FLOOR_WINDOW_EXECUTABLE];
        const ChildRun &skeleton = runs[SKELETON_WINDOW_EXECUTABLE];
        state.SetIterationTime(ours.firstFrameSeconds);
        floorMilliseconds.push_back(floor.firstFrameSeconds * 1000);
        skeletonMilliseconds.push_back(skeleton.firstFrameSeconds * 1000);
        timeRatios.push_back(ours.firstFrameSeconds / floor.firstFrameSeconds);
        skeletonRatios.push_back(ours.firstFrameSeconds / skeleton.firstFrameSeconds);
        skeletonFloorRatios.push_back(skeleton.firstFrameSeconds / floor.firstFrameSeconds);
        ourMegabytes.push_back(double(ours.peakKilobytes) / 1024);
        floorMegabytes.push_back(double(floor.peakKilobytes) / 1024);
        memoryRatios.push_back(double(ours.peakKilobytes) / double(floor.peakKilobytes));
    }
    state.counters["floor_ms"] = median(floorMilliseconds);
    state.counters["skeleton_ms"] = median(skeletonMilliseconds);
    state.counters["x_floor"] = median(timeRatios);
    state.counters["x_skeleton"] = median(skeletonRatios);
    state.counters["skeleton_x_floor"] = median(skeletonFloorRatios);
    state.counters["peak_MiB"] = median(ourMegabytes);
    state.counters["floor_MiB"] = median(floorMegabytes);
    state.counters["x_floor_MiB"] = median(memoryRatios);
}

// "tab-switch <index> <milliseconds>" lines, in the order printed.
std::vector<std::pair<int, double>> switchesIn(const std::string &output)
{
    std::vector<std::pair<int, double>> switches;
    size_t position = 0;
    while ((position = output.find("tab-switch ", position)) != std::string::npos) {
        int index = -1;
        double milliseconds = -1;
        if (std::sscanf(output.c_str() + position, "tab-switch %d %lf", &index, &milliseconds) == 2)
            switches.emplace_back(index, milliseconds);
        position += 1;
    }
    return switches;
}

void tabSwitch(benchmark::State &state)
{
    const std::vector<std::string> environment = profile().environment(
        {"TOVELIN_REPORT_FIRST_FRAME=1", "TOVELIN_TIME_TAB_SWITCHES=1", "TOVELIN_QUIT_AFTER_FIRST_FRAME=1"});
    QMap<int, std::vector<double>> perTab;
    std::vector<double> slowest;
    for (auto _ : state) {
        // Every tab's first visit with no symbol picture kept yet.
        profile().clearSymbolCache();
        const ChildRun run = start(TOVELIN_EXECUTABLE, environment);
        if (!startedCleanly(state, TOVELIN_EXECUTABLE, run))
            break;
        const std::vector<std::pair<int, double>> switches = switchesIn(run.output);
        if (switches.size() != size_t(tabSwitches)) {
            std::fprintf(stderr, "%s", run.output.c_str());
            state.SkipWithError("tovelin did not report every tab switch");
            break;
        }
        double longest = 0;
        for (const auto &tabSwitch : switches) {
            perTab[tabSwitch.first].push_back(tabSwitch.second);
            longest = std::max(longest, tabSwitch.second);
        }
        slowest.push_back(longest);
        state.SetIterationTime(longest / 1000);
    }
    for (auto tab = perTab.cbegin(); tab != perTab.cend(); ++tab)
        state.counters["tab" + std::to_string(tab.key()) + "_ms"] = median(tab.value());
    state.counters["slowest_ms"] = median(slowest);
}

// The ratio lines of RatioReporter, then the memory ratio and the slowest switch.
class StartUpReporter : public RatioReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            for (const auto &counter : run.counters)
                m_counters[run.run_name.function_name + "/" + counter.first] = counter.second.value;
        }
        RatioReporter::ReportRuns(runs);
    }

    void printCounter(const char *label, const std::string &counter) const
    {
        const auto found = m_counters.find(counter);
        if (found != m_counters.end())
            std::printf("%-86s %.3f\n", label, found->second);
        BenchVerdict::checkLabelled(label, found->second);
    }

private:
    std::map<std::string, double> m_counters;
};
}

int main(int argc, char **argv)
{
    // Before the process holds Qt and the profile, so the children's peaks are their own.
    ChildLauncher childLauncher;
    launcher = &childLauncher;
    QCoreApplication application(argc, argv);
    benchmark::RegisterBenchmark("startup/first-frame", firstFrame)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(7);
    benchmark::RegisterBenchmark("startup/tab-switch", tabSwitch)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::Initialize(&argc, argv);
    StartUpReporter reporter;
    reporter.addPairedRatio("tovelin exec to first frame / bare Qt Quick window's (target <= 1.50)",
                            "startup/first-frame");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    reporter.printCounter("tovelin peak memory / bare Qt Quick window's (target <= 1.50)",
                          "startup/first-frame/x_floor_MiB");
    // For reading the first: what Qt's own controls cost for the same first frame.
    reporter.printCounter("start page in Qt's own controls, exec to first frame / bare window's",
                          "startup/first-frame/skeleton_x_floor");
    reporter.printCounter("tovelin exec to first frame / the start page in Qt's own controls'",
                          "startup/first-frame/x_skeleton");
    reporter.printCounter(
        "slowest first visit of the five tabs on ten years, cold symbol cache, median ms (target < 50)",
        "startup/tab-switch/slowest_ms");
    return BenchVerdict::exitCode();
}
