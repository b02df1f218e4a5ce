// The triggers list on a ten-year profile in the real window: from the push of
// the page to the first frame that shows its first months. The floor, in the same
// window and run: the averages of the same months read by SQL of its own through
// the SQLite C API, then a bare Qt Quick item pushed onto the same stack, to its
// first frame. Ours and the floor run in alternating pairs; x_floor is the
// median ratio. Target: within 1.5x.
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
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QSettings>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace {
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

    // Runs the action and waits for frames until shown() holds; the milliseconds
    // from the start of the action to that frame, -1 when it never came.
    double timeToFrame(const std::function<void()> &action, const std::function<bool()> &shown)
    {
        QElapsedTimer timer;
        timer.start();
        bool first = true;
        while (timer.elapsed() < frameTimeoutMilliseconds) {
            m_synchronised = false;
            m_pending = true;
            if (first)
                action();
            first = false;
            m_window->update();
            m_timeout.start();
            const bool framed = m_pending ? m_loop.exec() == 0 : true;
            m_timeout.stop();
            m_pending = false;
            if (!framed)
                return -1;
            if (shown())
                return double(timer.nsecsElapsed()) / 1e6;
        }
        return -1;
    }

private:
    QQuickWindow *m_window;
    QEventLoop m_loop;
    QTimer m_timeout;
    std::atomic<bool> m_pending{false};
    std::atomic<bool> m_synchronised{false};
};

// The months' averages written for the floor: one row per month and trigger
// from the given first day on, newest month first, through the profile's day index.
int floorMonths(sqlite3 *db, const QByteArray &firstDay)
{
    static const char sql[] = "SELECT substr(t.stamp, 1, 7) AS month, d.default_triggers_name, AVG(d.position) "
                              "FROM triggers t JOIN triggers_data d ON d.triggers_id = t.id WHERE date(t.stamp) >= ?1 "
                              "GROUP BY month, d.default_triggers_name ORDER BY month DESC, d.default_triggers_name";
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return -1;
    sqlite3_bind_text(statement, 1, firstDay.constData(), int(firstDay.size()), SQLITE_STATIC);
    int months = 0;
    QByteArray previous;
    double sum = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const QByteArray month(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        sum += sqlite3_column_double(statement, 2) + double(sqlite3_column_bytes(statement, 1));
        if (month != previous)
            ++months;
        previous = month;
    }
    benchmark::DoNotOptimize(sum);
    sqlite3_finalize(statement);
    return months;
}

// The back end on a ten-year profile and the real window, as the start-up builds them.
class TriggersWindow
{
public:
    TriggersWindow()
        : m_database(ApplicationInfo::VERSION, QString()), m_profiles(&m_database, &m_settings),
          m_insights(&m_database), m_report(&m_insights), m_reminders(&m_settings, &m_database),
          m_dataExport(&m_database)
    {
        if (m_profiles.openCurrentProfile().hasErrors() || !ProfileGenerator().generate(m_database.database(), 10))
            qFatal("could not generate the ten-year profile");
        m_database.setConfiguration(QStringLiteral("show.welcome_page"), QStringLiteral("0"));
        // Both pushes without a transition: the frame shows the page, not its first step in.
        m_settings.setValue(QStringLiteral("display/reduce_motion"), true);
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
        m_window->show();
        m_frames = std::make_unique<FrameWaiter>(m_window);
        m_frames->timeToFrame([] {}, [] { return true; });
        QQmlComponent helper(&m_engine);
        helper.setData(QByteArrayLiteral("import QtQuick\nimport QtQuick.Controls\n"
                                         "QtObject {\n"
                                         "  property Component bare: Component { Item {} }\n"
                                         "  function pushBare(stack) { stack.push(bare, {}, StackView.Immediate) }\n"
                                         "}\n"),
                       QUrl());
        m_helper.reset(helper.create());
        if (!m_helper)
            qFatal("%s", qPrintable(helper.errorString()));
        m_stack = evaluate(QStringLiteral("stackView")).value<QObject *>();
        if (sqlite3_open_v2(m_database.databasePath().toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr)
            != SQLITE_OK)
            qFatal("the floor could not open the profile");
    }

    ~TriggersWindow() { sqlite3_close(m_db); }

    QVariant evaluate(const QString &script)
    {
        QQmlExpression expression(qmlContext(m_window), m_window, script);
        const QVariant result = expression.evaluate();
        if (expression.hasError())
            qFatal("%s", qPrintable(expression.error().toString()));
        return result;
    }

    // Ours: the page pushed as the start page's card does, to the frame with its first months.
    double openTriggers()
    {
        m_page = nullptr;
        const double milliseconds = m_frames->timeToFrame(
            [this] { m_page = evaluate(QStringLiteral("pushPage('TriggersPageComponent')")).value<QObject *>(); },
            [this] { return shownMonths() > 0; });
        m_shownMonths = shownMonths();
        m_oldestShown = oldestShownMonth();
        back();
        return milliseconds;
    }

    // The floor: the same months read bare, and a bare item pushed to its frame.
    double floor()
    {
        int months = 0;
        const double milliseconds = m_frames->timeToFrame(
            [this, &months] {
                months = floorMonths(m_db, m_oldestShown);
                QMetaObject::invokeMethod(m_helper.get(), "pushBare", Q_ARG(QVariant, QVariant::fromValue(m_stack)));
            },
            [] { return true; });
        back();
        m_floorMonths = months;
        return milliseconds;
    }

    int shownMonths() const
    {
        return m_page ? m_page->property("monthsModel").value<QObject *>()->property("count").toInt() : 0;
    }
    int oursMonths() const { return m_shownMonths; }
    int floorMonthsRead() const { return m_floorMonths; }

private:
    QByteArray oldestShownMonth()
    {
        const QVariant row
            = evaluate(QStringLiteral("(function() { const m = stackView.currentItem.monthsModel; "
                                      "const r = m.get(m.count - 1); return r.year * 100 + r.month })()"));
        const int value = row.toInt();
        return QByteArray::number(value / 100) + '-' + QByteArray::number(value % 100).rightJustified(2, '0') + "-01";
    }

    void back()
    {
        m_frames->timeToFrame([this] { evaluate(QStringLiteral("stackView.pop(null, StackView.Immediate)")); },
                              [] { return true; });
    }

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
    std::unique_ptr<QObject> m_helper;
    QObject *m_stack = nullptr;
    sqlite3 *m_db = nullptr;
    QObject *m_page = nullptr;
    int m_shownMonths = 0;
    int m_floorMonths = 0;
    QByteArray m_oldestShown;
};

TriggersWindow *triggersWindow = nullptr;

void openTriggers(benchmark::State &state)
{
    TriggersWindow &window = *triggersWindow;
    window.openTriggers();
    window.floor();
    if (!BenchVerdict::require(state, window.oursMonths() > 0 && window.oursMonths() == window.floorMonthsRead(),
                               "the floor did not read the months the page shows"))
        return;
    std::vector<double> ratios, floors, ours;
    bool oursFirst = true;
    for (auto _ : state) {
        double mine = 0;
        double bare = 0;
        if (oursFirst) {
            mine = window.openTriggers();
            bare = window.floor();
        } else {
            bare = window.floor();
            mine = window.openTriggers();
        }
        oursFirst = !oursFirst;
        if (mine < 0 || bare < 0) {
            state.SkipWithError("a frame did not come");
            return;
        }
        state.SetIterationTime(mine / 1000);
        ratios.push_back(mine / bare);
        floors.push_back(bare);
        ours.push_back(mine);
    }
    state.counters["months_shown"] = window.oursMonths();
    state.counters["ours_ms"] = median(ours);
    state.counters["floor_ms"] = median(floors);
    state.counters["x_floor"] = median(ratios);
}
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    TriggersWindow window;
    triggersWindow = &window;
    benchmark::RegisterBenchmark("triggers-page/open", openTriggers)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(9);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.addPairedRatio(
        "triggers list pushed, to the frame with its first months / bare query plus a bare page (target <= 1.50)",
        "triggers-page/open");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    triggersWindow = nullptr;
    return BenchVerdict::exitCode();
}
