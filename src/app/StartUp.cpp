#include "app/StartUp.h"

#include "app/BackEndObjects.h"
#include "app/EmojiImageProvider.h"
#include "app/SettingsLibrary.h"
#include "app/TintedIconProvider.h"
#include "database/DatabaseLibrary.h"
#include "foundation/ApplicationInfo.h"
#include "insights/InsightsLibrary.h"
#include "insights/ReportLibrary.h"
#include "platform/ExternalOpener.h"
#include "platform/FolderListing.h"
#include "platform/ProfileLibrary.h"
#include "platform/QuickActionLibrary.h"
#include "platform/ReminderLibrary.h"
#include "platform/SpeechLibrary.h"
#include "security/AuthLibrary.h"
#include "security/CryptoLibrary.h"
#include "security/DataExportLibrary.h"
#include "security/ShareLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>

Q_LOGGING_CATEGORY(lcStartUp, "tovelin.startup")

void StartUp::setIdentity()
{
    // QSettings and QStandardPaths derive default locations from the application and organisation
    // names, so these must be set before either is asked for a path.
    QCoreApplication::setApplicationName(ApplicationInfo::NAME);
    QCoreApplication::setOrganizationName(ApplicationInfo::ORGANISATION);
    QCoreApplication::setApplicationVersion(ApplicationInfo::VERSION);
}

void StartUp::installTranslations(QCoreApplication *application)
{
    // English keeps its built-in texts; only "%n" counts need their singular forms.
    if (QLocale::system().language() != QLocale::German) {
        // The application owns the translator as its parent; one that fails to load is deleted at
        // once instead of staying until exit. Without the file the built-in texts remain.
        auto *plurals = new QTranslator(application);
        if (plurals->load(QStringLiteral(":/translations/app_en.qm")))
            QCoreApplication::installTranslator(plurals);
        else
            delete plurals;
        return;
    }
    // Qt asks the translator installed last first, so the application's own texts win over Qt's
    // where both translate the same one. A file that fails is logged and the other is still tried.
    const QStringList files{QStringLiteral(":/translations/qtbase_de.qm"), QStringLiteral(":/translations/app_de.qm")};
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
    // Both calls affect only QSettings objects made afterwards, so this has to run before the
    // first of them. The default format matters for objects made without naming one, which would
    // otherwise not follow the new path.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, directory);
}

void StartUp::chooseStyle(QSettings &styleStore)
{
    const QString stored = styleStore.value(QStringLiteral("style")).toString();
    // A style that is not installed here would leave the window without controls.
    const bool usable = isStyleInstalled(stored);
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE") && usable)
        QQuickStyle::setStyle(stored);
    // A stored name that is no style would stop every later start as well.
    if (!usable) {
        styleStore.setValue(QStringLiteral("style"), QQuickStyle::name());
        styleStore.sync();
    }
}

bool StartUp::isStyleInstalled(const QString &style)
{
    // The controls' folder also holds helper modules (impl, designer) and files
    // that are no style; only the names of styles proper are taken.
    if (!builtInStyles().contains(style))
        return false;
    const QDir imports(QLibraryInfo::path(QLibraryInfo::QmlImportsPath));
    return QFileInfo(imports.filePath(QStringLiteral("QtQuick/Controls/") + style + QStringLiteral("/qmldir")))
        .isFile();
}

// These are names only; some of the styles exist on just one platform, and isStyleInstalled()
// tells whether one is present here.
QStringList StartUp::builtInStyles()
{
    return {QStringLiteral("Basic"),    QStringLiteral("Fusion"),    QStringLiteral("Imagine"),
            QStringLiteral("Material"), QStringLiteral("Universal"), QStringLiteral("FluentWinUI3"),
            QStringLiteral("macOS"),    QStringLiteral("iOS")};
}

void StartUp::registerSingletons()
{
    // The types are the process's, not an engine's: once is enough.
    static bool registered = false;
    // beginCompiling(), publish() and the viewer's start each call this, in whatever order they
    // run. The flag has no lock, so the calls belong on one thread.
    if (registered)
        return;
    registered = true;
    const QList<QPair<QUrl, const char *>> singletons{
        {QUrl(QStringLiteral("qrc:/qml/common/Constants.qml")), "Constants"},
        {QUrl(QStringLiteral("qrc:/qml/common/VisualTimer.qml")), "VisualTimer"}};
    for (const auto &singleton : singletons) {
        if (singleton.first.isRelative()) {
            qCWarning(lcStartUp) << "qmlRegisterSingletonType requires absolute URLs.";
            continue;
        }
        // The name serves as both module and type: "import Constants 1.0" provides the singleton
        // Constants.
        qmlRegisterSingletonType(singleton.first, singleton.second, 1, 0, singleton.second);
    }
}

namespace {
// Reading the fonts and matching the first ones costs milliseconds that the
// window's first texts would otherwise wait for.
void prepareText()
{
    QFont bold = QGuiApplication::font();
    bold.setBold(true);
    // The heights are thrown away; asking for them makes Qt find and load the regular and the bold
    // font, which later texts then reuse.
    for (const QFont &font : {QGuiApplication::font(), bold})
        QFontMetricsF(font).height();
}
}

std::unique_ptr<QQmlComponent> StartUp::beginCompiling(QQmlEngine *engine, const QUrl &url)
{
    // The singletons come first because compiling resolves the imports that name them. The
    // component returned may still be loading, and no object has been created from it.
    registerSingletons();
    return std::make_unique<QQmlComponent>(engine, url, QQmlComponent::Asynchronous);
}

std::unique_ptr<QObject> StartUp::createWindow(QQmlEngine *engine, const QUrl &window, const QUrl &firstPage,
                                               const QVariantMap &properties)
{
    // Done while the loader thread is still compiling the window.
    prepareText();
    // Without the asynchronous mode this waits until the window's types are ready, including those
    // still compiling since beginCompiling(). The page component after it only starts its
    // compiling and is dropped on return.
    QQmlComponent windowComponent(engine, window);
    const QQmlComponent pageComponent(engine, firstPage, QQmlComponent::Asynchronous);
    std::unique_ptr<QObject> created(windowComponent.createWithInitialProperties(properties));
    // Broken QML ends here with its errors logged and a null pointer returned, which the caller
    // has to check.
    if (!created) {
        qCWarning(lcStartUp).noquote() << windowComponent.errorString();
        return created;
    }
    // As loading through the application engine would: pages built in the
    // background are built between frames, not all at once before the next one.
    if (auto *quickWindow = qobject_cast<QQuickWindow *>(created.get()); quickWindow && !engine->incubationController())
        engine->setIncubationController(quickWindow->incubationController());
    return created;
}

QString StartUp::localeName()
{
    return QLocale::system().name();
}

// Save dialogs start in the documents folder; a home without one gets the
// home folder rather than a dialog over a folder that is not there.
QUrl StartUp::documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return QUrl::fromLocalFile(documents);
    return QUrl::fromLocalFile(QDir::homePath());
}

// Pictures of the interface's own symbols; no text of the person's goes there.
// Beside the data, so that a data folder of its own keeps a program's files together.
QString StartUp::emojiCacheFolder()
{
    // Only the path is put together here; the folder is not created.
    return QDir(DatabaseLibrary::dataDirectory()).filePath(QStringLiteral("cache/emoji"));
}

void StartUp::publish(QQmlEngine *engine, const BackEndObjects &objects)
{
    registerSingletons();
    engine->addImageProvider(QStringLiteral("tinted"), new TintedIconProvider);
    engine->addImageProvider(QStringLiteral("emoji"),
                             new EmojiImageProvider(emojiCacheFolder(), QString::fromLatin1(SYMBOL_FONT_FAMILY)));
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("applicationVersion"), ApplicationInfo::VERSION);
    context->setContextProperty(QStringLiteral("localeName"), localeName());
    context->setContextProperty(QStringLiteral("documentsFolder"), documentsFolder());
    context->setContextProperty(QStringLiteral("databaseLibrary"), objects.database);
    context->setContextProperty(QStringLiteral("settingsLibrary"), objects.settings);
    context->setContextProperty(QStringLiteral("profileLibrary"), objects.profiles);
    context->setContextProperty(QStringLiteral("insightsLibrary"), objects.insights);
    context->setContextProperty(QStringLiteral("reportLibrary"), objects.report);
    context->setContextProperty(QStringLiteral("reminderLibrary"), objects.reminders);
    context->setContextProperty(QStringLiteral("authLibrary"), objects.auth);
    context->setContextProperty(QStringLiteral("shareLibrary"), objects.share);
    context->setContextProperty(QStringLiteral("cryptoLibrary"), objects.crypto);
    context->setContextProperty(QStringLiteral("dataExportLibrary"), objects.dataExport);
    context->setContextProperty(QStringLiteral("quickActionLibrary"), objects.quickActions);
    context->setContextProperty(QStringLiteral("speechLibrary"), objects.speech);
    context->setContextProperty(QStringLiteral("snapshotPage"), QString());
    context->setContextProperty(QStringLiteral("colorScheme"), objects.colorScheme);
    context->setContextProperty(QStringLiteral("fileChooserPortal"), objects.fileChooserPortal);
    // The interface's own file chooser reads folders through it; the engine owns it.
    context->setContextProperty(QStringLiteral("folderListing"), new FolderListing(engine));
    context->setContextProperty(QStringLiteral("feedbackAddress"), ApplicationInfo::FEEDBACK_ADDRESS);
    context->setContextProperty(QStringLiteral("websiteAddress"), ApplicationInfo::WEBSITE);
    context->setContextProperty(QStringLiteral("externalOpener"),
                                new ExternalOpener(QStringLiteral("xdg-open"), engine));
    context->setContextProperty(QStringLiteral("startInBackground"), objects.startInBackground);
    context->setContextProperty(QStringLiteral("unavailableDataFolder"), objects.unavailableDataFolder);
}

// The connection fires once, on the next swapped frame, and has the window as its context: if the
// window is destroyed before that, the work is dropped. For a hidden or missing window the work
// has finished when this returns.
void StartUp::afterFirstFrame(QObject *root, std::function<void()> work)
{
    auto *window = qobject_cast<QQuickWindow *>(root);
    if (!window || !window->isVisible()) {
        work();
        return;
    }
    // The signal may come from the render thread; the work belongs to this one.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, std::move(work),
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}
