#pragma once

#include "FrameWaiter.h"
#include "TestDataDirectory.h"
#include "app/SettingsLibrary.h"
#include "database/DatabaseLibrary.h"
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

#include <QQmlApplicationEngine>
#include <QVariantMap>

#include <functional>
#include <memory>

struct sqlite3;
class QQuickWindow;

// The whole back end on a ten-year profile and the program's main window, as
// the start-up builds them, shown on the start page. The floors of the page
// benchmarks get a connection of their own and a bare page to push.
class ProgramWindow
{
public:
    // settings go into the program's settings before the window loads.
    explicit ProgramWindow(const QVariantMap &settings = {});
    ~ProgramWindow();
    ProgramWindow(const ProgramWindow &) = delete;
    ProgramWindow &operator=(const ProgramWindow &) = delete;

    QVariant evaluate(const QString &script);
    // Milliseconds from the action to the first frame where shown() holds; -1 if none came.
    double shown(const std::function<void()> &action, const std::function<bool()> &shown);
    double shown(const std::function<void()> &action);

    // A connection of the floor's own to the profile, closed with the window.
    sqlite3 *floorConnection(bool writeable);
    // An empty Qt Quick item pushed onto the stack, and taken off again, without a transition.
    void pushBarePage(QObject *stack);
    void popPage(QObject *stack);
    // The window's own page stack.
    QObject *stackView();

    DatabaseLibrary &database() { return m_database; }
    InsightsLibrary &insights() { return m_insights; }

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
    std::unique_ptr<QObject> m_barePages;
    sqlite3 *m_floor = nullptr;
};
