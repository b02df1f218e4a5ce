// Changing the calendar's month on a ten-year profile, in the real window with
// the real pages: from the call that changes the month to the first frame that
// shows the new month. The floor, in the same window and the same run: the
// month's day figures found by SQL written for the floor through the C API on
// a second connection, and a bare Qt Quick item pushed onto the same stack, to
// its first frame. x_floor is ours / floor, timed in pairs. Target: within 1.5x.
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

#include <QDate>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace {
constexpr int frameTimeoutMilliseconds = 5000;

// Waits for the first frame that was synchronised after arm(): the first one
// that can show what changed since.
class FrameWaiter : public QObject
{
public:
    explicit FrameWaiter(QQuickWindow *window) : m_window(window)
    {
        connect(
            window, &QQuickWindow::beforeSynchronizing, this,
            [this] {
                if (m_armed)
                    m_synchronised = true;
            },
            Qt::DirectConnection);
        connect(
            window, &QQuickWindow::frameSwapped, this,
            [this] {
                if (m_synchronised.exchange(false)) {
                    m_armed = false;
                    m_shown = true;
                }
            },
            Qt::DirectConnection);
    }

    void arm()
    {
        m_shown = false;
        m_synchronised = false;
        m_armed = true;
    }

    bool wait()
    {
        m_window->requestUpdate();
        QElapsedTimer timer;
        timer.start();
        while (!m_shown && timer.elapsed() < frameTimeoutMilliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return m_shown;
    }

private:
    QQuickWindow *m_window;
    std::atomic<bool> m_armed{false};
    std::atomic<bool> m_synchronised{false};
    std::atomic<bool> m_shown{false};
};

// The whole program's back end on a ten-year profile and its main window with
// the calendar page open.
class CalendarWindow
{
public:
    CalendarWindow()
        : m_database(ApplicationInfo::VERSION, QString()), m_profiles(&m_database, &m_settings),
          m_insights(&m_database), m_report(&m_insights), m_reminders(&m_settings, &m_database),
          m_dataExport(&m_database)
    {
        m_profiles.openCurrentProfile();
        if (!ProfileGenerator().generate(m_database.database(), 10))
            qFatal("could not generate the ten-year profile");
        m_database.setConfiguration(QStringLiteral("show.welcome_page"), QStringLiteral("0"));
        StartUp::publish(&m_engine, {&m_settings, &m_database, &m_profiles, &m_insights, &m_report, &m_reminders,
                                     &m_auth, &m_share, &m_crypto, &m_dataExport, &m_quickActions, &m_speech, nullptr,
                                     nullptr, false, QString()});
        m_engine.setInitialProperties({{QStringLiteral("builtInStyles"), StartUp::builtInStyles()}});
        m_engine.load(QUrl(QStringLiteral("qrc:/qml/gui/Main.qml")));
        if (m_engine.rootObjects().isEmpty())
            qFatal("the main window did not load");
        m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().constFirst());
        m_window->show();
        m_frames = std::make_unique<FrameWaiter>(m_window);

        QVariant page;
        QMetaObject::invokeMethod(m_window, "pushPage", Q_RETURN_ARG(QVariant, page),
                                  Q_ARG(QVariant, QStringLiteral("CalendarPageComponent")),
                                  Q_ARG(QVariant, QVariantMap()));
        m_calendar = page.value<QObject *>();
        if (m_calendar == nullptr)
            qFatal("the calendar page did not open");
        m_stack = m_calendar->property("stackView").value<QObject *>();

        QQmlComponent helper(&m_engine);
        helper.setData(QByteArrayLiteral("import QtQuick\nimport QtQuick.Controls\n"
                                         "QtObject {\n"
                                         "  property Component empty: Component { Item {} }\n"
                                         "  function pushEmpty(stack) { stack.push(empty, {}, StackView.Immediate) }\n"
                                         "  function popEmpty(stack) { stack.pop(StackView.Immediate) }\n"
                                         "}\n"),
                       QUrl());
        m_helper.reset(helper.create());
        if (!m_helper)
            qFatal("%s", qPrintable(helper.errorString()));
        if (sqlite3_open_v2(QFile::encodeName(m_database.databasePath()).constData(), &m_floor, SQLITE_OPEN_READONLY,
                            nullptr)
            != SQLITE_OK)
            qFatal("could not open the floor's connection");
        // Start a year back, so both directions are open; let the push settle.
        moveMonth(-12);
        settle();
    }

    // Ours: the page changes its month and shows it.
    bool changeMonth()
    {
        m_forward = !m_forward;
        m_frames->arm();
        moveMonth(m_forward ? 1 : -1);
        return m_frames->wait();
    }

    // The floor: the month's figures by SQL of its own, and an empty page pushed.
    bool bareCallAndEmptyPage()
    {
        m_frames->arm();
        const QDate first(m_calendar->property("shownYear").toInt(), m_calendar->property("shownMonth").toInt(), 1);
        monthFloor(first, first.addMonths(1).addDays(-1));
        QMetaObject::invokeMethod(m_helper.get(), "pushEmpty", Q_ARG(QVariant, QVariant::fromValue(m_stack)));
        return m_frames->wait();
    }

    // Untimed: back to the calendar, which reads its month again on return.
    bool popEmptyPage()
    {
        m_frames->arm();
        QMetaObject::invokeMethod(m_helper.get(), "popEmpty", Q_ARG(QVariant, QVariant::fromValue(m_stack)));
        return m_frames->wait();
    }

    void monthFloor(const QDate &first, const QDate &last) const
    {
        const QByteArray from = first.toString(Qt::ISODate).toLatin1(), to = last.toString(Qt::ISODate).toLatin1();
        const QByteArray next = last.addDays(1).toString(Qt::ISODate).toLatin1();
        for (const QByteArray &sql :
             {"SELECT substr(stamp, 1, 10), AVG(emotion), AVG(energy), AVG(stress), COUNT(*) FROM moods WHERE stamp "
              ">= '"
                  + from + "' AND stamp < '" + next + "' GROUP BY 1",
              "SELECT date(triggers.stamp), AVG(position) FROM triggers JOIN triggers_data ON "
              "triggers_data.triggers_id = triggers.id WHERE date(triggers.stamp) BETWEEN '"
                  + from + "' AND '" + to + "' GROUP BY 1"}) {
            sqlite3_stmt *statement = nullptr;
            if (sqlite3_prepare_v2(m_floor, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
                qFatal("floor statement failed: %s", sqlite3_errmsg(m_floor));
            while (sqlite3_step(statement) == SQLITE_ROW) {
                for (int column = 0; column < sqlite3_column_count(statement); ++column)
                    benchmark::DoNotOptimize(sqlite3_column_double(statement, column));
            }
            sqlite3_finalize(statement);
        }
    }

    QString shownMonth() const { return m_calendar->property("monthTitle").toString(); }

    bool dayCellsColoured() const
    {
        const QVariantMap days = m_calendar->property("days").toMap();
        return days.size() >= 28;
    }

private:
    void moveMonth(int delta) { QMetaObject::invokeMethod(m_calendar, "moveMonth", Q_ARG(QVariant, delta)); }

    void settle()
    {
        m_frames->arm();
        m_frames->wait();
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
    QObject *m_calendar = nullptr;
    QObject *m_stack = nullptr;
    std::unique_ptr<QObject> m_helper;
    sqlite3 *m_floor = nullptr;
    std::unique_ptr<FrameWaiter> m_frames;
    bool m_forward = false;
};

CalendarWindow *calendarWindow = nullptr;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double secondsOf(const std::function<bool()> &work, bool &shown)
{
    QElapsedTimer timer;
    timer.start();
    shown = work() && shown;
    return double(timer.nsecsElapsed()) / 1e9;
}

// Timed in pairs like PairedTiming, but the floor's page is taken off again
// outside the clock.
void changeMonth(benchmark::State &state)
{
    CalendarWindow &window = *calendarWindow;
    const QString before = window.shownMonth();
    if (!BenchVerdict::require(state,
                               window.changeMonth() && window.shownMonth() != before && window.dayCellsColoured(),
                               "the month did not change to one with its days")
        || !BenchVerdict::require(state, window.bareCallAndEmptyPage() && window.popEmptyPage(),
                                  "the empty page was not shown"))
        return;
    bool shown = true;
    std::vector<double> ratios;
    std::vector<double> floors;
    for (auto _ : state) {
        const double ours = secondsOf([&] { return window.changeMonth(); }, shown);
        const double floor = secondsOf([&] { return window.bareCallAndEmptyPage(); }, shown);
        shown = window.popEmptyPage() && shown;
        state.SetIterationTime(ours);
        ratios.push_back(ours / floor);
        floors.push_back(floor);
    }
    state.counters["floor_ms"] = median(floors) * 1000;
    state.counters["x_floor"] = median(ratios);
    BenchVerdict::require(state, shown, "a frame did not come");
}
}

int main(int argc, char **argv)
{
    // A window without a screen, unless one is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    CalendarWindow window;
    calendarWindow = &window;
    benchmark::RegisterBenchmark("calendar/change-month", changeMonth)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(40);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.addPairedRatio(
        "calendar month change to its first frame / floor SQL of the month plus an empty page (target <= 1.50)",
        "calendar/change-month");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    calendarWindow = nullptr;
    return BenchVerdict::exitCode();
}
