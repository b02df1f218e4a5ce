#include "StartUp.h"

#include "ApplicationInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSettings>
#include <QTranslator>
#include <QUrl>

Q_LOGGING_CATEGORY(lcStartUp, "tovelin.startup")

void StartUp::setIdentity()
{
    QCoreApplication::setApplicationName(ApplicationInfo::NAME);
    QCoreApplication::setOrganizationName(ApplicationInfo::ORGANISATION);
    QCoreApplication::setApplicationVersion(ApplicationInfo::VERSION);
}

void StartUp::installTranslations(QCoreApplication *application)
{
    if (QLocale::system().language() != QLocale::German)
        return;
    const QStringList files{QStringLiteral(":/translations/qtbase_de.qm"),
                            QStringLiteral(":/translations/app_de.qm")};
    for (const QString &file : files) {
        auto *translator = new QTranslator(application);
        if (translator->load(file)) {
            QCoreApplication::installTranslator(translator);
        } else {
            qCWarning(lcStartUp).noquote() << "Could not load translation:" << file;
            delete translator;
        }
    }
}

void StartUp::registerFonts()
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/OpenDyslexic-Regular.otf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/OpenDyslexic-Bold.otf"));
}

void StartUp::applyDataDirectoryOverride()
{
    const QString directory = qEnvironmentVariable("TOVELIN_DATA_DIR");
    if (directory.isEmpty())
        return;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, directory);
}

void StartUp::chooseStyle(QSettings &styleStore)
{
    const QString stored = styleStore.value(QStringLiteral("style")).toString();
    // A style that is not installed here would leave the window without controls.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE") && !stored.isEmpty() && isStyleInstalled(stored))
        QQuickStyle::setStyle(stored);
    if (stored.isEmpty()) {
        styleStore.setValue(QStringLiteral("style"), QQuickStyle::name());
        styleStore.sync();
    }
}

bool StartUp::isStyleInstalled(const QString &style)
{
    if (style.isEmpty() || style.contains(QLatin1Char('/')) || style.contains(QLatin1Char('\\')))
        return false;
    const QDir imports(QLibraryInfo::path(QLibraryInfo::QmlImportsPath));
    return imports.exists(QStringLiteral("QtQuick/Controls/") + style);
}

QStringList StartUp::builtInStyles()
{
    return {QStringLiteral("Basic"),     QStringLiteral("Fusion"),       QStringLiteral("Imagine"),
            QStringLiteral("Material"),  QStringLiteral("Universal"),    QStringLiteral("FluentWinUI3"),
            QStringLiteral("macOS"),     QStringLiteral("iOS")};
}

void StartUp::registerSingletons()
{
    const QList<QPair<QUrl, const char *>> singletons{
        {QUrl(QStringLiteral("qrc:/qml/common/Constants.qml")), "Constants"},
        {QUrl(QStringLiteral("qrc:/qml/common/VisualTimer.qml")), "VisualTimer"}};
    for (const auto &singleton : singletons) {
        if (singleton.first.isRelative()) {
            qCWarning(lcStartUp) << "qmlRegisterSingletonType requires absolute URLs.";
            continue;
        }
        qmlRegisterSingletonType(singleton.first, singleton.second, 1, 0, singleton.second);
    }
}

QString StartUp::localeName()
{
    return QLocale::system().name();
}
