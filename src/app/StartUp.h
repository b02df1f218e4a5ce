#pragma once

#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

struct BackEndObjects;

class QCoreApplication;
class QObject;
class QQmlApplicationEngine;
class QQmlComponent;
class QQmlEngine;
class QSettings;

// The steps of the start-up that are more than one call, kept apart from
// main() so that tests can run them one by one.
class StartUp
{
public:
    static void setIdentity();
    static void installTranslations(QCoreApplication *application);
    // Before any text exists: a font added later makes Qt throw away the font
    // engines that texts already hold, and Qt 6.4 then lays them out on freed faces.
    static void registerFonts();
    static void applyDataDirectoryOverride();
    static void chooseStyle(QSettings &styleStore);
    static bool isStyleInstalled(const QString &style);
    static QStringList builtInStyles();
    static void registerSingletons();
    // Compiles a window's QML on the engine's loader thread while the caller
    // goes on opening the data; loading it later finds its types ready.
    static std::unique_ptr<QQmlComponent> beginCompiling(QQmlEngine *engine, const QUrl &url);
    // Creates the window whose compiling began there. Once the window's own types
    // are ready, its first page compiles on the loader thread while the window
    // is built; the window's request for that page then waits for it.
    static std::unique_ptr<QObject> createWindow(QQmlEngine *engine, const QUrl &window, const QUrl &firstPage,
                                                 const QVariantMap &properties);
    static QString localeName();
    static QUrl documentsFolder();
    static QString emojiCacheFolder();
    // The colour symbols' font; the interface's Constants name the same one.
    static constexpr const char *SYMBOL_FONT_FAMILY = "Noto Color Emoji";
    // Everything the QML sees: the back-end objects, the plain values and the
    // singletons. The application and every QML test go through here.
    static void publish(QQmlEngine *engine, const BackEndObjects &objects);
    // Runs work once the window has shown its first frame, so that what the
    // first frame does not need does not hold it up; at once if no frame will
    // come soon (a hidden window, or no window at all).
    static void afterFirstFrame(QObject *root, std::function<void()> work);
};
