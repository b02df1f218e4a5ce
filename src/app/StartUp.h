#pragma once

#include <QStringList>
#include <QUrl>

struct BackEndObjects;

class QCoreApplication;
class QQmlApplicationEngine;
class QQmlEngine;
class QSettings;

// The steps of the start-up that are more than one call, kept apart from
// main() so that tests can run them one by one.
class StartUp
{
public:
    static void setIdentity();
    static void installTranslations(QCoreApplication *application);
    static void registerFonts();
    static void applyDataDirectoryOverride();
    static void chooseStyle(QSettings &styleStore);
    static bool isStyleInstalled(const QString &style);
    static QStringList builtInStyles();
    static void registerSingletons();
    static QString localeName();
    static QUrl documentsFolder();
    // Everything the QML sees: the back-end objects, the plain values and the
    // singletons. The application and every QML test go through here.
    static void publish(QQmlEngine *engine, const BackEndObjects &objects);
};
