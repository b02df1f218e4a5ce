#include "ApplicationInfo.h"
#include "AuthLibrary.h"
#include "CryptoLibrary.h"
#include "DataExportLibrary.h"
#include "DatabaseLibrary.h"
#include "InsightsLibrary.h"
#include "ProfileLibrary.h"
#include "ReportLibrary.h"
#include "SettingsLibrary.h"
#include "ShareLibrary.h"
#include "StartUp.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSettings>

int main(int argc, char *argv[])
{
    StartUp::setIdentity();
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(ApplicationInfo::DESKTOP_ID);
    StartUp::installTranslations(&application);
    StartUp::registerFonts();
    StartUp::applyDataDirectoryOverride();

    SettingsLibrary settingsLibrary;
    DatabaseLibrary databaseLibrary(ApplicationInfo::VERSION, QString());
    ProfileLibrary profileLibrary(&databaseLibrary, &settingsLibrary);
    const ErrorStackLibrary openErrors = profileLibrary.openCurrentProfile();
    if (openErrors.hasErrors())
        qDebug().noquote() << openErrors.getErrorsAsString(QStringLiteral("\n"));
    InsightsLibrary insightsLibrary(&databaseLibrary);
    ReportLibrary reportLibrary(&insightsLibrary);
    AuthLibrary authLibrary;
    ShareLibrary shareLibrary;
    CryptoLibrary cryptoLibrary;
    DataExportLibrary dataExportLibrary(&databaseLibrary);

    // Handed to the quick-action object once it exists.
    const QStringList quickActions = StartUp::quickActionArguments(QCoreApplication::arguments());
    Q_UNUSED(quickActions)
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/system/Icon.png")));
    QIcon::setThemeName(QStringLiteral("gallery"));

    QSettings styleStore;
    StartUp::chooseStyle(styleStore);

    QQmlApplicationEngine engine;
    engine.setInitialProperties({{QStringLiteral("builtInStyles"), StartUp::builtInStyles()}});
    StartUp::registerSingletons();

    QQmlContext *context = engine.rootContext();
    context->setContextProperty(QStringLiteral("applicationVersion"), ApplicationInfo::VERSION);
    context->setContextProperty(QStringLiteral("localeName"), StartUp::localeName());
    context->setContextProperty(QStringLiteral("databaseLibrary"), &databaseLibrary);
    context->setContextProperty(QStringLiteral("settingsLibrary"), &settingsLibrary);
    context->setContextProperty(QStringLiteral("profileLibrary"), &profileLibrary);
    context->setContextProperty(QStringLiteral("insightsLibrary"), &insightsLibrary);
    context->setContextProperty(QStringLiteral("reportLibrary"), &reportLibrary);
    context->setContextProperty(QStringLiteral("authLibrary"), &authLibrary);
    context->setContextProperty(QStringLiteral("shareLibrary"), &shareLibrary);
    context->setContextProperty(QStringLiteral("cryptoLibrary"), &cryptoLibrary);
    context->setContextProperty(QStringLiteral("dataExportLibrary"), &dataExportLibrary);
    context->setContextProperty(QStringLiteral("snapshotPage"), QString());

    engine.load(QUrl(QStringLiteral("qrc:/qml/gui/Main.qml")));
    if (engine.rootObjects().isEmpty()) {
        qDebug() << "isEmpty";
        return -1;
    }
    return QApplication::exec();
}
