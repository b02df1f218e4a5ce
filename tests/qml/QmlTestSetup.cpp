/*
 * Builds the application's back end once for the QML tests, on a temporary data folder, and hands
 * it to the engine. Qt Quick Test calls applicationAvailable, then qmlEngineAvailable, then
 * cleanupTestCase at the end. The objects hold plain pointers to each other, so they are made from
 * the settings and database upwards and taken down in exactly the opposite order.
 */
#include "QmlTestSetup.h"

#include "ResourceProbe.h"
#include "TestLanguage.h"
#include "app/BackEndObjects.h"
#include "app/StartUp.h"
#include "foundation/ApplicationInfo.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

void QmlTestSetup::applicationAvailable()
{
    // Comes before everything else, so the libraries are built while the test folder exists, and
    // goes last in cleanupTestCase.
    m_directory = std::make_unique<TestDataDirectory>();
    m_settings = std::make_unique<SettingsLibrary>();
    m_database = std::make_unique<DatabaseLibrary>(ApplicationInfo::VERSION, QString());
    m_profiles = std::make_unique<ProfileLibrary>(m_database.get(), m_settings.get());
    // The profile has to be open before the configuration below is written, as that setting
    // belongs to it.
    m_profiles->openCurrentProfile();
    // A new profile shows the welcome page at start; the tests of other pages begin without it.
    m_database->setConfiguration(QStringLiteral("show.welcome_page"), QStringLiteral("0"));
    m_insights = std::make_unique<InsightsLibrary>(m_database.get());
    m_report = std::make_unique<ReportLibrary>(m_insights.get());
    m_reminders = std::make_unique<ReminderLibrary>(m_settings.get(), m_database.get());
    m_auth = std::make_unique<AuthLibrary>();
    m_share = std::make_unique<ShareLibrary>();
    m_crypto = std::make_unique<CryptoLibrary>();
    m_dataExport = std::make_unique<DataExportLibrary>(m_database.get());
    m_quickActions = std::make_unique<QuickActionLibrary>();
    m_speech = std::make_unique<SpeechLibrary>();
    m_sync = std::make_unique<SyncLibrary>(m_database.get());
    m_folderLock = std::make_unique<DataFolderLock>(m_directory->path(), m_database.get());
}

void QmlTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    // Only lends the pointers; the unique_ptr members stay the owners and must outlive their use
    // in QML.
    BackEndObjects objects{m_settings.get(), m_database.get(),   m_profiles.get(),     m_insights.get(),
                           m_report.get(),   m_reminders.get(),  m_auth.get(),         m_share.get(),
                           m_crypto.get(),   m_dataExport.get(), m_quickActions.get(), m_speech.get(),
                           nullptr};
    // Set by name, apart from the list above, whose entries depend on the order of the members.
    objects.sync = m_sync.get();
    StartUp::publish(engine, objects);
    engine->rootContext()->setContextProperty(QStringLiteral("testBuiltInStyles"), StartUp::builtInStyles());
    // Files that tests make (received share files, saved copies) go here.
    engine->rootContext()->setContextProperty(QStringLiteral("testFolder"), m_directory->path());
    // The engine owns its image providers.
    auto *probe = new ResourceProbe;
    // From here on the engine deletes the probe; the plain pointer below only makes it visible to
    // QML.
    engine->addImageProvider(QStringLiteral("probe"), probe);
    engine->rootContext()->setContextProperty(QStringLiteral("resourceProbe"), probe);
    engine->rootContext()->setContextProperty(QStringLiteral("testDataFolderLock"), m_folderLock.get());
    engine->rootContext()->setContextProperty(QStringLiteral("testLanguage"), new TestLanguage(engine));
}

void QmlTestSetup::cleanupTestCase()
{
    // Goes first: its destructor undoes a lock that a test left on, and for that it needs the open
    // database and the folder.
    m_folderLock.reset();
    m_sync.reset();
    m_speech.reset();
    m_quickActions.reset();
    m_dataExport.reset();
    m_crypto.reset();
    m_share.reset();
    m_auth.reset();
    m_reminders.reset();
    m_report.reset();
    m_insights.reset();
    m_profiles.reset();
    m_database.reset();
    m_settings.reset();
    m_directory.reset();
}

// Supplies main() and creates the QmlTestSetup whose slots are called.
QUICK_TEST_MAIN_WITH_SETUP(tovelin_qml, QmlTestSetup)
