#pragma once

#include <QStringList>

class QCoreApplication;
class QQmlApplicationEngine;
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
};
