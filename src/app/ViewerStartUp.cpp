#include "app/ViewerStartUp.h"

#include "app/SettingsLibrary.h"
#include "app/StartUp.h"
#include "app/TintedIconProvider.h"
#include "database/DatabaseLibrary.h"
#include "foundation/ApplicationInfo.h"
#include "platform/SystemColorScheme.h"
#include "platform/TerminationSignals.h"
#include "security/ViewerLibrary.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QTemporaryDir>

int ViewerStartUp::run(int &argc, char **argv, const QString &file)
{
    QGuiApplication application(argc, argv);
    TerminationSignals terminationSignals;
    QGuiApplication::setDesktopFileName(ApplicationInfo::DESKTOP_ID);
    StartUp::installTranslations(&application);
    StartUp::registerFonts();
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/images/system/Icon.png")));

    // The pages follow the person's display settings (theme, text size, font),
    // read from a copy in a folder of the viewer's own that goes when it ends,
    // so nothing the viewer does can change them.
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(SettingsLibrary::FILE_NAME);
    QFile::copy(QDir(DatabaseLibrary::dataDirectory()).filePath(SettingsLibrary::FILE_NAME), copy);
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    SettingsLibrary settings(copy);
    // Never opened: the shared pages ask it only for texts in the resources.
    DatabaseLibrary noProfile(ApplicationInfo::VERSION, QStringLiteral("viewer"));
    SystemColorScheme colorScheme;
    ViewerLibrary viewer(file);

    QQmlApplicationEngine engine;
    StartUp::registerSingletons();
    engine.addImageProvider(QStringLiteral("tinted"), new TintedIconProvider);
    QQmlContext *context = engine.rootContext();
    context->setContextProperty(QStringLiteral("applicationVersion"), ApplicationInfo::VERSION);
    context->setContextProperty(QStringLiteral("localeName"), StartUp::localeName());
    context->setContextProperty(QStringLiteral("settingsLibrary"), &settings);
    context->setContextProperty(QStringLiteral("databaseLibrary"), &noProfile);
    context->setContextProperty(QStringLiteral("colorScheme"), &colorScheme);
    context->setContextProperty(QStringLiteral("viewerLibrary"), &viewer);
    engine.setInitialProperties({{QStringLiteral("controlsStyle"), QQuickStyle::name()}});
    engine.load(QUrl(QStringLiteral("qrc:/qml/gui/ViewerWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return QGuiApplication::exec();
}
