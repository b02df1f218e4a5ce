#include "QmlTestSetup.h"

#include "ApplicationInfo.h"
#include "StartUp.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

void QmlTestSetup::applicationAvailable()
{
    m_directory = std::make_unique<TestDataDirectory>();
    m_settings = std::make_unique<SettingsLibrary>();
    m_database = std::make_unique<DatabaseLibrary>(ApplicationInfo::VERSION, QString());
    m_profiles = std::make_unique<ProfileLibrary>(m_database.get(), m_settings.get());
    m_profiles->openCurrentProfile();
    m_reminders = std::make_unique<ReminderLibrary>(m_settings.get(), m_database.get());
    m_share = std::make_unique<ShareLibrary>();
    m_quickActions = std::make_unique<QuickActionLibrary>();
    m_speech = std::make_unique<SpeechLibrary>();
    StartUp::registerSingletons();
}

void QmlTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("applicationVersion"), ApplicationInfo::VERSION);
    context->setContextProperty(QStringLiteral("localeName"), StartUp::localeName());
    context->setContextProperty(QStringLiteral("databaseLibrary"), m_database.get());
    context->setContextProperty(QStringLiteral("settingsLibrary"), m_settings.get());
    context->setContextProperty(QStringLiteral("profileLibrary"), m_profiles.get());
    context->setContextProperty(QStringLiteral("reminderLibrary"), m_reminders.get());
    context->setContextProperty(QStringLiteral("shareLibrary"), m_share.get());
    context->setContextProperty(QStringLiteral("quickActionLibrary"), m_quickActions.get());
    context->setContextProperty(QStringLiteral("speechLibrary"), m_speech.get());
    context->setContextProperty(QStringLiteral("snapshotPage"), QString());
    context->setContextProperty(QStringLiteral("testBuiltInStyles"), StartUp::builtInStyles());
}

void QmlTestSetup::cleanupTestCase()
{
    m_speech.reset();
    m_quickActions.reset();
    m_share.reset();
    m_reminders.reset();
    m_profiles.reset();
    m_database.reset();
    m_settings.reset();
    m_directory.reset();
}

QUICK_TEST_MAIN_WITH_SETUP(tovelin_qml, QmlTestSetup)
