/*
 * Holds the back-end objects shared by all QML tests and the three slots through which Qt Quick
 * Test drives their life. Each object sits in a unique_ptr, and QML sees only borrowed pointers.
 */
#pragma once

#include "AuthLibrary.h"
#include "CryptoLibrary.h"
#include "DataExportLibrary.h"
#include "DataFolderLock.h"
#include "DatabaseLibrary.h"
#include "InsightsLibrary.h"
#include "ProfileLibrary.h"
#include "QuickActionLibrary.h"
#include "ReminderLibrary.h"
#include "ReportLibrary.h"
#include "SettingsLibrary.h"
#include "ShareLibrary.h"
#include "SpeechLibrary.h"
#include "TestDataDirectory.h"

#include <QObject>
#include <memory>

class QQmlEngine;

// Publishes real back-end objects, on a temporary data folder, to every QML test.
class QmlTestSetup : public QObject
{
    Q_OBJECT

public slots:
    // Qt Quick Test finds these slots by name, so a renamed one would simply no longer be called.
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);
    void cleanupTestCase();

private:
    // Members are destroyed from last to first, so keep them in order of dependence: the folder
    // outlives the database, and the database outlives the objects that use it.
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
    std::unique_ptr<DataFolderLock> m_folderLock;
};
