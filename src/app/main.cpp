#include "app/BackEndObjects.h"
#include "app/CommandLine.h"
#include "app/FrameProbe.h"
#include "app/SettingsLibrary.h"
#include "app/StartUp.h"
#include "app/ViewerStartUp.h"
#include "database/DatabaseLibrary.h"
#include "foundation/ApplicationInfo.h"
#include "insights/InsightsLibrary.h"
#include "insights/ReportLibrary.h"
#include "platform/DesktopTray.h"
#include "platform/FileChooserPortal.h"
#include "platform/NotificationScheduler.h"
#include "platform/ProfileLibrary.h"
#include "platform/QuickActionLibrary.h"
#include "platform/ReminderLibrary.h"
#include "platform/SingleInstance.h"
#include "platform/SpeechLibrary.h"
#include "platform/SystemColorScheme.h"
#include "platform/TerminationSignals.h"
#include "platform/WindowActivation.h"
#include "security/AuthLibrary.h"
#include "security/CryptoLibrary.h"
#include "security/DataExportLibrary.h"
#include "security/ShareLibrary.h"

#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QSettings>

#include <csignal>
#include <memory>

int main(int argc, char *argv[])
{
    StartUp::setIdentity();

    // Answered before the application object exists: no display, window or data folder.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine commandLine(arguments);
    if (commandLine.answersEarly()) {
        // A plain application object carries the translation; the program ends with it,
        // since Qt counts a second one as closing down.
        // The help names the program as it was called, without its folder.
        QByteArray name = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toLocal8Bit();
        int earlyArgc = 1;
        char *earlyArgv[] = {name.data(), nullptr};
        QCoreApplication early(earlyArgc, earlyArgv);
        StartUp::installTranslations(&early);
        return CommandLine(arguments).earlyExitCode();
    }
    if (!commandLine.viewFile().isEmpty())
        return ViewerStartUp::run(argc, argv, commandLine.viewFile());
    // The X11 platform takes the startup id from the environment as it starts.
    const QString activationToken = WindowActivation::tokenFromEnvironment();

    QGuiApplication application(argc, argv);

    // SIGTERM, SIGINT and SIGHUP end the event loop as closing the program does.
    TerminationSignals terminationSignals;
    // A write past the file-size limit fails like one on a full disk, and is reported so.
    std::signal(SIGXFSZ, SIG_IGN);

    QGuiApplication::setDesktopFileName(ApplicationInfo::DESKTOP_ID);
    StartUp::installTranslations(&application);
    StartUp::applyDataDirectoryOverride();

    // A later start hands its actions to the running one and never opens the database.
    SingleInstance singleInstance(DatabaseLibrary::dataDirectory());
    const SingleInstance::Claim claim = singleInstance.claim();
    if (claim == SingleInstance::Claim::HeldElsewhere)
        return singleInstance.handOver(QuickActionLibrary::outsideArguments(QCoreApplication::arguments()),
                                       activationToken)
                   ? 0
                   : 1;
    // Without the lock two processes could write one profile at the same time.
    if (claim == SingleInstance::Claim::Impossible) {
        qCritical().noquote() << singleInstance.lockFailureMessage();
        return 1;
    }

    QIcon::setThemeName(QStringLiteral("gallery"));
    QSettings styleStore;
    StartUp::chooseStyle(styleStore);

    // Outlives the engine, whose bindings read it to the end.
    SystemColorScheme colorScheme;
    // The window's QML compiles on the engine's own thread while the data opens.
    auto engine = std::make_unique<QQmlApplicationEngine>();
    const QUrl mainWindow(QStringLiteral("qrc:/qml/gui/Main.qml"));
    std::unique_ptr<QQmlComponent> compiling = StartUp::beginCompiling(engine.get(), mainWindow);

    // Costs next to nothing while no font was matched yet; after the first text it would crash.
    StartUp::registerFonts();
    SettingsLibrary settingsLibrary;
    DatabaseLibrary databaseLibrary(ApplicationInfo::VERSION, QString());
    ProfileLibrary profileLibrary(&databaseLibrary, &settingsLibrary);
    // A folder that takes no files: the window says so and the data is not opened at all.
    ErrorStackLibrary openErrors;
    if (claim == SingleInstance::Claim::Unwritable)
        openErrors.add(ErrorStackLibrary::ErrorStackType::Error,
                       QStringLiteral("The data folder cannot be written: ") + DatabaseLibrary::dataDirectory());
    else
        openErrors = profileLibrary.openCurrentProfile();
    if (openErrors.hasErrors())
        qDebug().noquote() << openErrors.getErrorsAsString(QStringLiteral("\n"));
    InsightsLibrary insightsLibrary(&databaseLibrary);
    ReportLibrary reportLibrary(&insightsLibrary);
    ReminderLibrary reminderLibrary(&settingsLibrary, &databaseLibrary);
    reminderLibrary.setNameTranslation(InsightsLibrary::translateName);
    AuthLibrary authLibrary;
    ShareLibrary shareLibrary;
    CryptoLibrary cryptoLibrary;
    DataExportLibrary dataExportLibrary(&databaseLibrary);
    QuickActionLibrary quickActionLibrary;
    SpeechLibrary speechLibrary;

    quickActionLibrary.handleArguments(QuickActionLibrary::outsideArguments(QCoreApplication::arguments()));
    QObject::connect(&singleInstance, &SingleInstance::handedOver, &quickActionLibrary,
                     &QuickActionLibrary::handleHandOver);
    std::unique_ptr<DesktopTray> desktopTray;
    // A click on a reminder takes the path of every other quick action, lock screen included.
    QObject::connect(reminderLibrary.scheduler(), &NotificationScheduler::actionInvoked, &quickActionLibrary,
                     &QuickActionLibrary::requestWithActivation);
    BackEndObjects objects{&settingsLibrary,    &databaseLibrary, &profileLibrary, &insightsLibrary, &reportLibrary,
                           &reminderLibrary,    &authLibrary,     &shareLibrary,   &cryptoLibrary,   &dataExportLibrary,
                           &quickActionLibrary, &speechLibrary,   &colorScheme};
    FileChooserPortal fileChooserPortal;
    objects.fileChooserPortal = &fileChooserPortal;
    // The window says so, instead of letting every save fail without a word.
    if (openErrors.hasErrors(ErrorStackLibrary::ErrorStackType::Error))
        objects.unavailableDataFolder = DatabaseLibrary::dataDirectory();
    objects.startInBackground = commandLine.startsInBackground();
    StartUp::publish(engine.get(), objects);

    std::unique_ptr<QObject> window = StartUp::createWindow(
        engine.get(), mainWindow, QUrl(QStringLiteral("qrc:/qml/gui/DashboardPageComponent.qml")),
        {{QStringLiteral("builtInStyles"), StartUp::builtInStyles()},
         {QStringLiteral("controlsStyle"), QQuickStyle::name()}});
    compiling.reset();
    if (!window)
        return -1;
    FrameProbe::attachIfRequested(window.get());
    StartUp::afterFirstFrame(window.get(), [&] {
        databaseLibrary.verifyDayTotals();
        QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/images/system/Icon.png")));
        desktopTray = std::make_unique<DesktopTray>(&quickActionLibrary);
        reminderLibrary.setFallbackTray(desktopTray.get());
        // With reminders on, closing the window leaves the program in the tray.
        DesktopTray *tray = desktopTray.get();
        QObject::connect(&reminderLibrary, &ReminderLibrary::applied, tray,
                         [&reminderLibrary, tray] { tray->setKeepRunning(reminderLibrary.checkInRemindersEnabled()); });
        reminderLibrary.apply();
        QMetaObject::invokeMethod(window.get(), "prepareTabs");
    });
    const int exitCode = QGuiApplication::exec();
    // Declared before the back-end objects, but their bindings read them to the end.
    window.reset();
    engine.reset();
    return exitCode;
}
