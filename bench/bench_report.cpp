// The PDF report on a ten-year profile with notes, beside its floor: the text
// that poppler reads out of the same report, laid out and printed by one
// QTextDocument onto a writer of the same page set-up. x_floor is report time / floor time.
// The whole history (argument 0) also reports its peak memory against the PDF file.
#include "BenchVerdict.h"
#include "PeakMemory.h"
#include "PopplerTools.h"
#include "ProfileGenerator.h"
#include "TestDataDirectory.h"
#include "database/DatabaseLibrary.h"

#include "foundation/ApplicationInfo.h"
#include "insights/InsightsLibrary.h"
#include "insights/PdfPages.h"
#include "insights/ReportLibrary.h"
#include <QSqlQuery>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {
using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

class Profile
{
public:
    Profile()
        : m_database(ApplicationInfo::VERSION, QStringLiteral("ten-years")), m_insights(&m_database),
          m_report(&m_insights)
    {
        const QString path = DatabaseLibrary::createWriteablePath(QStringLiteral("ten-years.sqlite"));
        // The generator runs only if the database loaded without errors. Either failure ends the
        // program, since times taken on a partial profile would mean nothing.
        if (m_database.loadUpdateOrCreateDatabase(path).hasErrors()
            || !ProfileGenerator().generate(m_database.database(), 10))
            qFatal("could not generate the ten-year profile");
    }

    ReportLibrary &report() { return m_report; }
    // Leaves every figure as it was, but the insights kept before do not hold any more,
    // so that every timed report makes them.
    void touchRecords()
    {
        if (!QSqlQuery(m_database.database())
                 .exec(QStringLiteral("UPDATE moods SET emotion = emotion WHERE id = (SELECT MAX(id) FROM moods)")))
            qFatal("could not touch the records");
    }

private:
    TestDataDirectory m_directory;
    DatabaseLibrary m_database;
    InsightsLibrary m_insights;
    ReportLibrary m_report;
};

// Built on the first call, which must come after main() has created the application object. Both
// benchmarks share it and first call it outside their measured part, so generating ten years of
// data is never counted.
Profile &profile()
{
    static Profile instance;
    return instance;
}

void printFloor(const QString &text)
{
    PdfPages pages(QStringLiteral("Tovelin report"), 15, 10);
    QTextDocument document;
    document.setDefaultFont(PdfPages::font(10));
    document.setPlainText(text);
    document.print(&pages.writer());
}

void report(benchmark::State &state)
{
    const int days = int(state.range(0));
    const QString path = profile().report().createReport(days, true, QString());
    const QString text = PopplerTools::text(path);
    if (path.isEmpty() || text.isEmpty())
        qFatal("no report to measure");
    double reportSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        profile().touchRecords();
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(profile().report().createReport(days, true, QString()));
        const Clock::time_point reportDone = Clock::now();
        printFloor(text);
        const Clock::time_point end = Clock::now();
        state.SetIterationTime(secondsBetween(start, reportDone));
        reportSeconds += secondsBetween(start, reportDone);
        floorSeconds += secondsBetween(reportDone, end);
    }
    state.counters["floor_ms"] = floorSeconds * 1000 / double(state.iterations());
    state.counters["x_floor"] = reportSeconds / floorSeconds;
    state.counters["pages"] = PopplerTools::info(path).value(QStringLiteral("Pages")).toDouble();
}

void reportPeak(benchmark::State &state)
{
    const QString path = profile().report().createReport(0, true, QString());
    PeakMemory::measure(
        state,
        [] {
            profile().touchRecords();
            benchmark::DoNotOptimize(profile().report().createReport(0, true, QString()));
        },
        QFileInfo(path).size());
}
}

BENCHMARK(report)->Arg(30)->Arg(365)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(reportPeak)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    // Fonts and text layout need a QGuiApplication, so it exists before any benchmark runs.
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return BenchVerdict::exitCode();
}
