/*
 * Builds the back-end objects for a QML test run and owns them until it ends. Qt Quick Test finds
 * the slots by name and calls them: the first once the application object exists, the second with
 * a test file's engine, the last after the tests have run.
 */
#pragma once

#include "DataFolderLock.h"
#include "TestDataDirectory.h"
#include "app/SettingsLibrary.h"
#include "database/DatabaseLibrary.h"
#include "insights/InsightsLibrary.h"
#include "insights/ReportLibrary.h"
#include "platform/ProfileLibrary.h"
#include "platform/QuickActionLibrary.h"
#include "platform/ReminderLibrary.h"
#include "platform/SpeechLibrary.h"
#include "platform/SyncLibrary.h"
#include "security/AuthLibrary.h"
#include "security/CryptoLibrary.h"
#include "security/DataExportLibrary.h"
#include "security/ShareLibrary.h"

#include <QObject>
#include <memory>

class QQmlEngine;

// Publishes real back-end objects, on a temporary data folder, to every QML test.
class QmlTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);
    void cleanupTestCase();

private:
    // Members are destroyed in reverse order of declaration, so the directory, declared first,
    // goes last. Keep a new member below those it relies on.
    std::unique_ptr<TestDataDirectory> m_directory;
    std::unique_ptr<SettingsLibrary> m_settings;
    std::unique_ptr<DatabaseLibrary> m_database;
    std::unique_ptr<ProfileLibrary> m_profiles;
    std::unique_ptr<InsightsLibrary> m_insights;
    std::unique_ptr<ReportLibrary> m_report;
    std::unique_ptr<ReminderLibrary> m_reminders;
    std::unique_ptr<AuthLibrary> m_auth;
    std::unique_ptr<ShareLibrary> m_share;
    std::unique_ptr<CryptoLibrary> m_crypto;
    std::unique_ptr<DataExportLibrary> m_dataExport;
    std::unique_ptr<QuickActionLibrary> m_quickActions;
    std::unique_ptr<SpeechLibrary> m_speech;
    std::unique_ptr<SyncLibrary> m_sync;
    std::unique_ptr<DataFolderLock> m_folderLock;
};
