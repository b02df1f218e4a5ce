/*
 * Builds the back end on a generated profile, publishes it to a QML engine and shows the main
 * window. A FrameWaiter on that window does the timing, and scripts run in the window's own QML
 * context. The floors go around the back end: they use a lazily opened SQLite connection to the
 * same database file and a small QML helper that pushes an empty item. Failures detected on the
 * way end the program through qFatal.
 */
#include "ProgramWindow.h"

#include "ProfileGenerator.h"
#include "app/BackEndObjects.h"
#include "app/StartUp.h"
#include "foundation/ApplicationInfo.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QSettings>

#include <sqlite3.h>

// The libraries take each other's addresses, so the members' declaration order matters: settings
// and database are built before those that point to them.
ProgramWindow::ProgramWindow(const QVariantMap &settings)
    : m_database(ApplicationInfo::VERSION, QString()), m_profiles(&m_database, &m_settings), m_insights(&m_database),
      m_report(&m_insights), m_reminders(&m_settings, &m_database), m_dataExport(&m_database)
{
    // The profile is opened first, since the generator writes into its database; a failed open
    // skips the generation.
    if (m_profiles.openCurrentProfile().hasErrors() || !ProfileGenerator().generate(m_database.database(), 10))
        qFatal("could not generate the ten-year profile");
    m_database.setConfiguration(QStringLiteral("show.welcome_page"), QStringLiteral("0"));
    for (auto setting = settings.begin(); setting != settings.end(); ++setting)
        m_settings.setValue(setting.key(), setting.value());
    // The style choice goes beside the profile, never into the user's settings.
    QSettings styleStore(m_directory.filePath(QStringLiteral("style.ini")), QSettings::IniFormat);
    StartUp::chooseStyle(styleStore);
    m_engine.setInitialProperties({{QStringLiteral("builtInStyles"), StartUp::builtInStyles()}});
    // Published before the load, so that bindings in Main.qml find the objects when first
    // evaluated. The colour scheme and the file chooser portal are null, which BackEndObjects
    // allows.
    StartUp::publish(&m_engine,
                     {&m_settings, &m_database, &m_profiles, &m_insights, &m_report, &m_reminders, &m_auth, &m_share,
                      &m_crypto, &m_dataExport, &m_quickActions, &m_speech, nullptr, nullptr, false, QString()});
    m_engine.load(QUrl(QStringLiteral("qrc:/qml/gui/Main.qml")));
    m_window
        = m_engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(m_engine.rootObjects().first());
    if (!m_window)
        qFatal("the window did not load");
    m_window->show();
    m_frames = std::make_unique<FrameWaiter>(m_window);
    // The start page's first frame, untimed.
    m_frames->timeToFrame([] {});
    QQmlComponent barePages(&m_engine);
    barePages.setData(QByteArrayLiteral("import QtQuick\nimport QtQuick.Controls\n"
                                        "QtObject {\n"
                                        "  property Component bare: Component { Item {} }\n"
                                        "  function push(stack) { stack.push(bare, {}, StackView.Immediate) }\n"
                                        "  function pop(stack) { stack.pop(StackView.Immediate) }\n"
                                        "}\n"),
                      QUrl());
    m_barePages.reset(barePages.create());
    if (!m_barePages)
        qFatal("%s", qPrintable(barePages.errorString()));
}

ProgramWindow::~ProgramWindow()
{
    // Runs before the members are destroyed, so the connection closes while the data directory
    // still exists. SQLite accepts the null of a connection never opened.
    sqlite3_close(m_floor);
}

QVariant ProgramWindow::evaluate(const QString &script)
{
    // The window is the scope object, so its properties and the ids of its QML file resolve by
    // bare name.
    QQmlExpression expression(qmlContext(m_window), m_window, script);
    const QVariant result = expression.evaluate();
    if (expression.hasError())
        qFatal("%s", qPrintable(expression.error().toString()));
    return result;
}

double ProgramWindow::shown(const std::function<void()> &action, const std::function<bool()> &shown)
{
    return m_frames->timeToFrame(action, shown);
}

double ProgramWindow::shown(const std::function<void()> &action)
{
    return m_frames->timeToFrame(action);
}

sqlite3 *ProgramWindow::floorConnection(bool writeable)
{
    // The first call decides the mode: after a read-only open, a later call with writeable true
    // still gets the read-only handle.
    if (m_floor)
        return m_floor;
    if (sqlite3_open_v2(QFile::encodeName(m_database.databasePath()).constData(), &m_floor,
                        writeable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK)
        qFatal("could not open the floor's connection");
    // The same syncing as the program's connection, so a stored value costs the same.
    sqlite3_exec(m_floor, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    return m_floor;
}

void ProgramWindow::pushBarePage(QObject *stack)
{
    // Untyped QML function parameters are QVariants to the meta-object system, so the stack is
    // wrapped to match the signature.
    QMetaObject::invokeMethod(m_barePages.get(), "push", Q_ARG(QVariant, QVariant::fromValue(stack)));
}

void ProgramWindow::popPage(QObject *stack)
{
    QMetaObject::invokeMethod(m_barePages.get(), "pop", Q_ARG(QVariant, QVariant::fromValue(stack)));
}

QObject *ProgramWindow::stackView()
{
    return evaluate(QStringLiteral("stackView")).value<QObject *>();
}
