// The insights page on a ten-year profile in the real window, beside its floor:
// opening the Insights tab on "Everything", and switching the period box to each
// of the five periods, each from the action to the first frame that shows the
// result. The floor does the page's work without our code: the period's figures
// from a hand-written loop over the kept day rows (AggregationFloor) with the
// early warning's SQL written for the floor, the period read or stored through
// the C API, and then a bare Qt Quick page pushed to its first frame.
// Ours and the floor run in alternating pairs; x_floor is the median ratio.
// Targets: every figure within 1.5x of its floor; the whole history within 1.5x
// of 30 days and under 100 ms from the action to its frame.
#include "AggregationFloor.h"
#include "BenchVerdict.h"
#include "ProfileGenerator.h"
#include "RatioReporter.h"
#include "TestDataDirectory.h"
#include "app/BackEndObjects.h"
#include "app/SettingsLibrary.h"
#include "app/StartUp.h"
#include "database/DatabaseLibrary.h"
#include "foundation/ApplicationInfo.h"
#include "insights/InsightsLibrary.h"
#include "insights/ReportLibrary.h"
#include "platform/ProfileLibrary.h"
#include "platform/QuickActionLibrary.h"
#include "platform/ReminderLibrary.h"
#include "platform/SpeechLibrary.h"
#include "security/AuthLibrary.h"
#include "security/CryptoLibrary.h"
#include "security/DataExportLibrary.h"
#include "security/ShareLibrary.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QSettings>
#include <QTimer>

#include <QFile>
#include <QQmlComponent>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int periods[] = {7, 30, 90, 365, 0};
constexpr int frameTimeoutMilliseconds = 30000;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Waits for the first frame synchronised after an action: the frame that shows it.
class FrameWaiter : public QObject
{
public:
    explicit FrameWaiter(QQuickWindow *window) : m_window(window)
    {
        // Both come from the render thread when Qt Quick renders on one.
        connect(
            window, &QQuickWindow::beforeSynchronizing, this,
            [this] {
                if (m_pending)
                    m_synchronised = true;
            },
            Qt::DirectConnection);
        connect(
            window, &QQuickWindow::frameSwapped, this,
            [this] {
                if (m_synchronised.exchange(false)) {
                    m_pending = false;
                    QMetaObject::invokeMethod(
                        this, [this] { m_loop.quit(); }, Qt::QueuedConnection);
                }
            },
            Qt::DirectConnection);
        m_timeout.setSingleShot(true);
        m_timeout.setInterval(frameTimeoutMilliseconds);
        connect(&m_timeout, &QTimer::timeout, this, [this] { m_loop.exit(1); });
    }

    // Milliseconds from the start of the action to the frame that shows it; -1 on a timeout.
    double timeToFrame(const std::function<void()> &action)
    {
        QElapsedTimer timer;
        m_synchronised = false;
        m_pending = true;
        timer.start();
        action();
        m_window->update();
        m_timeout.start();
        const bool shown = m_pending ? m_loop.exec() == 0 : true;
        m_timeout.stop();
        const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
        m_pending = false;
        return shown ? milliseconds : -1;
    }

private:
    QQuickWindow *m_window;
    QEventLoop m_loop;
    QTimer m_timeout;
    std::atomic<bool> m_pending{false};
    std::atomic<bool> m_synchronised{false};
};

// The back end on a ten-year profile and the real window, as the start-up builds them.
class InsightsWindow
{
public:
    InsightsWindow()
        : m_database(ApplicationInfo::VERSION, QString()), m_profiles(&m_database, &m_settings),
          m_insights(&m_database), m_report(&m_insights), m_reminders(&m_settings, &m_database),
          m_dataExport(&m_database)
    {
        if (m_profiles.openCurrentProfile().hasErrors() || !ProfileGenerator().generate(m_database.database(), 10))
            qFatal("could not generate the ten-year profile");
        // The style choice goes beside the profile, never into the user's settings.
        QSettings styleStore(m_directory.filePath(QStringLiteral("style.ini")), QSettings::IniFormat);
        StartUp::chooseStyle(styleStore);
        m_engine.setInitialProperties({{QStringLiteral("builtInStyles"), StartUp::builtInStyles()}});
        StartUp::publish(&m_engine, {&m_settings, &m_database, &m_profiles, &m_insights, &m_report, &m_reminders,
                                     &m_auth, &m_share, &m_crypto, &m_dataExport, &m_quickActions, &m_speech, nullptr,
                                     nullptr, false, QString()});
        m_engine.load(QUrl(QStringLiteral("qrc:/qml/gui/Main.qml")));
        m_window
            = m_engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(m_engine.rootObjects().first());
        if (!m_window)
            qFatal("the window did not load");
        m_frames = std::make_unique<FrameWaiter>(m_window);
        // The first frame of the start page, untimed.
        m_frames->timeToFrame([] {});
        if (sqlite3_open_v2(QFile::encodeName(m_database.databasePath()).constData(), &m_floor, SQLITE_OPEN_READWRITE,
                            nullptr)
            != SQLITE_OK)
            qFatal("could not open the floor's connection");
        // The same syncing as the program's connection, so a stored period costs the same.
        sqlite3_exec(m_floor, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        m_barePage = std::make_unique<QQmlComponent>(&m_engine);
        m_barePage->setData("import QtQuick\nRectangle { color: \"white\" }\n", QUrl());
        if (!m_barePage->isReady())
            qFatal("the bare page did not compile");
        m_engine.rootContext()->setContextProperty(QStringLiteral("benchBarePage"), m_barePage.get());
    }
    ~InsightsWindow() { sqlite3_close(m_floor); }

    QVariant evaluate(const QString &script)
    {
        QQmlExpression expression(qmlContext(m_window), m_window, script);
        const QVariant result = expression.evaluate();
        if (expression.hasError())
            qFatal("%s", qPrintable(expression.error().toString()));
        return result;
    }

    double shown(const std::function<void()> &action) { return m_frames->timeToFrame(action); }
    InsightsLibrary &insights() { return m_insights; }
    DatabaseLibrary &database() { return m_database; }
    sqlite3 *floor() const { return m_floor; }

private:
    TestDataDirectory m_directory;
    SettingsLibrary m_settings;
    DatabaseLibrary m_database;
    ProfileLibrary m_profiles;
    InsightsLibrary m_insights;
    ReportLibrary m_report;
    ReminderLibrary m_reminders;
    AuthLibrary m_auth;
    ShareLibrary m_share;
    CryptoLibrary m_crypto;
    DataExportLibrary m_dataExport;
    QuickActionLibrary m_quickActions;
    SpeechLibrary m_speech;
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<FrameWaiter> m_frames;
    sqlite3 *m_floor = nullptr;
    std::unique_ptr<QQmlComponent> m_barePage;
};

void runFloorStatement(sqlite3 *database, const QByteArray &sql)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(database, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        qFatal("floor statement failed: %s", sqlite3_errmsg(database));
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            benchmark::DoNotOptimize(sqlite3_column_double(statement, column));
    }
    sqlite3_finalize(statement);
}

QByteArray dayText(const QDate &day)
{
    return day.toString(Qt::ISODate).toLatin1();
}

// The early warning's two windows: daily averages of the moods and the trigger average.
void earlyWarningFloor(sqlite3 *database)
{
    const QDate today = QDate::currentDate();
    for (const auto &[from, to] : {std::pair{today.addDays(-2), today}, {today.addDays(-31), today.addDays(-3)}}) {
        runFloorStatement(database, "SELECT COUNT(*), AVG(e), AVG(n), AVG(s) FROM (SELECT AVG(emotion) AS e, "
                                    "AVG(energy) AS n, AVG(stress) AS s FROM moods WHERE stamp >= '"
                                        + dayText(from) + "' AND stamp < '" + dayText(to.addDays(1))
                                        + "' GROUP BY substr(stamp, 1, 10))");
        runFloorStatement(database, "SELECT AVG(position) FROM triggers JOIN triggers_data ON "
                                    "triggers_data.triggers_id = triggers.id WHERE date(triggers.stamp) BETWEEN '"
                                        + dayText(from) + "' AND '" + dayText(to) + "'");
    }
}

InsightsWindow *insightsWindow = nullptr;

// The floor: the page's back-end calls for a period made bare (a switch also stores
// the period), then an empty page to its frame.
double floorOf(int days, bool storesPeriod)
{
    InsightsWindow &window = *insightsWindow;
    const double milliseconds = window.shown([&window, days, storesPeriod] {
        if (storesPeriod)
            runFloorStatement(window.floor(),
                              "REPLACE INTO preferences (configuration, content) VALUES ('insights.period', '"
                                  + QByteArray::number(days) + "')");
        else
            runFloorStatement(window.floor(),
                              "SELECT content FROM preferences WHERE configuration = 'insights.period'");
        AggregationFloor floor(window.floor());
        floor.computeFromDayRows(days);
        benchmark::DoNotOptimize(floor.statistics(days));
        benchmark::DoNotOptimize(floor.correlations());
        earlyWarningFloor(window.floor());
        window.evaluate(QStringLiteral("stackView.push(benchBarePage, {}, StackView.Immediate)"));
    });
    window.shown([&window] { window.evaluate(QStringLiteral("stackView.pop(StackView.Immediate)")); });
    return milliseconds;
}

double openOnEverything()
{
    InsightsWindow &window = *insightsWindow;
    window.database().setConfiguration(QStringLiteral("insights.period"), QStringLiteral("0"));
    const double milliseconds = window.shown([&window] { window.evaluate(QStringLiteral("openTab(1)")); });
    window.shown([&window] { window.evaluate(QStringLiteral("openTab(0)")); });
    return milliseconds;
}

// Chooses the period in the page's box as a click on its entry does.
double switchTo(int index)
{
    InsightsWindow &window = *insightsWindow;
    QObject *page = window.evaluate(QStringLiteral("stackView.currentItem")).value<QObject *>();
    QObject *box = page ? page->findChild<QObject *>(QStringLiteral("periodBox")) : nullptr;
    if (!box)
        qFatal("the insights page has no period box");
    return window.shown([box, index] {
        box->setProperty("currentIndex", index);
        QMetaObject::invokeMethod(box, "activated", Q_ARG(int, index));
    });
}

bool record(benchmark::State &state, double ours, double floor, std::vector<double> &ratios,
            std::vector<double> &floors)
{
    if (ours < 0 || floor < 0) {
        state.SkipWithError("a frame did not come");
        return false;
    }
    state.SetIterationTime(ours / 1000);
    ratios.push_back(ours / floor);
    floors.push_back(floor);
    return true;
}

void openEverything(benchmark::State &state)
{
    openOnEverything();
    floorOf(0, false);
    std::vector<double> ratios, floors;
    bool oursFirst = true;
    for (auto _ : state) {
        double ours = 0;
        double floor = 0;
        if (oursFirst) {
            ours = openOnEverything();
            floor = floorOf(0, false);
        } else {
            floor = floorOf(0, false);
            ours = openOnEverything();
        }
        oursFirst = !oursFirst;
        if (!record(state, ours, floor, ratios, floors))
            break;
    }
    state.counters["floor_ms"] = median(floors);
    state.counters["x_floor"] = median(ratios);
}

void switchPeriod(benchmark::State &state, int index)
{
    const int previous = (index + 4) % 5;
    InsightsWindow &window = *insightsWindow;
    window.shown([&window] { window.evaluate(QStringLiteral("openTab(1)")); });
    std::vector<double> ratios, floors;
    switchTo(previous);
    switchTo(index);
    floorOf(periods[index], true);
    // Whichever side runs second finds the period's rows in the cache; the order alternates.
    bool oursFirst = true;
    for (auto _ : state) {
        switchTo(previous);
        double ours = 0;
        double floor = 0;
        if (oursFirst) {
            ours = switchTo(index);
            floor = floorOf(periods[index], true);
        } else {
            floor = floorOf(periods[index], true);
            ours = switchTo(index);
        }
        oursFirst = !oursFirst;
        if (!record(state, ours, floor, ratios, floors))
            break;
    }
    window.shown([&window] { window.evaluate(QStringLiteral("openTab(0)")); });
    state.counters["floor_ms"] = median(floors);
    state.counters["x_floor"] = median(ratios);
}
}

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    InsightsWindow window;
    insightsWindow = &window;
    benchmark::RegisterBenchmark("insights-page/open-everything", openEverything)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(7);
    const char *names[] = {"7", "30", "90", "365", "everything"};
    for (int index = 0; index < 5; ++index) {
        benchmark::RegisterBenchmark((std::string("insights-page/switch-to-") + names[index]).c_str(),
                                     [index](benchmark::State &state) { switchPeriod(state, index); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(7);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.addPairedRatio("insights page opened on everything, to its first frame / floor (target <= 1.50)",
                            "insights-page/open-everything");
    for (int index = 0; index < 5; ++index) {
        const QByteArray name = QByteArray("insights-page/switch-to-") + names[index];
        reporter.addPairedRatio("insights page switched to " + QByteArray(names[index])
                                    + ", to its first frame / floor (target <= 1.50)",
                                name);
    }
    reporter.addRatio("insights page switched to everything / switched to 30 days, to their frames (target <= 1.50)",
                      "insights-page/switch-to-everything", "insights-page/switch-to-30");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    reporter.printMilliseconds("insights page switched to everything, ms from the action to its frame (target < 100)",
                               "insights-page/switch-to-everything");
    return BenchVerdict::exitCode();
}
