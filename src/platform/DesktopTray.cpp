#include "platform/DesktopTray.h"

#include "foundation/ApplicationInfo.h"
#include "platform/DBusMenuExporter.h"
#include "platform/QuickActionLibrary.h"
#include "platform/StatusNotifierItem.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDesktopTray, "tovelin.tray", QtInfoMsg)

const QString DesktopTray::WATCHER_SERVICE = QStringLiteral("org.kde.StatusNotifierWatcher");

namespace {
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString menuPath = QStringLiteral("/MenuBar");
const QString notificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString notificationsInterface = QStringLiteral("org.freedesktop.Notifications");
constexpr int messageMilliseconds = 10000;
}

DesktopTray::DesktopTray(QuickActionLibrary *quickActions, QObject *parent)
    : DesktopTray(quickActions, QDBusConnection::sessionBus(), parent)
{ }

DesktopTray::DesktopTray(QuickActionLibrary *quickActions, const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_quickActions(quickActions), m_bus(bus), m_image(QStringLiteral(":/images/system/Icon.png"))
{
    buildMenu();
    m_item = new StatusNotifierItem(ApplicationInfo::DESKTOP_ID, tr("Tovelin"), m_image, menuPath, this);
    connect(m_item, &StatusNotifierItem::activated, this, [this] { m_quickActions->request(QStringLiteral("show")); });
    m_published = publish();
    watchForPanels();
    if (!m_visible)
        qCDebug(lcDesktopTray) << "No system tray";
    updateQuitOnClose();
}

DesktopTray::~DesktopTray()
{
    if (!m_published)
        return;
    m_bus.unregisterObject(StatusNotifierItem::PATH);
    m_bus.unregisterObject(menuPath);
    m_bus.unregisterService(m_serviceName);
}

bool DesktopTray::publish()
{
    if (!m_bus.isConnected())
        return false;
    // The name panels expect of an item: the process and a number within it.
    m_serviceName = QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(QCoreApplication::applicationPid());
    const auto exported
        = QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals | QDBusConnection::ExportAllProperties;
    if (!m_bus.registerObject(menuPath, m_menu, exported)
        || !m_bus.registerObject(StatusNotifierItem::PATH, m_item, exported)) {
        qCWarning(lcDesktopTray) << "Could not put the tray icon on the session bus";
        return false;
    }
    if (!m_bus.registerService(m_serviceName))
        m_serviceName = m_bus.baseService();
    return true;
}

void DesktopTray::buildMenu()
{
    m_menu = new DBusMenuExporter(this);
    m_menu->addEntry(tr("Open Tovelin"), [this] { m_quickActions->request(QStringLiteral("show")); });
    m_menu->addSeparator();
    for (QAction *action : m_quickActions->desktopMenu())
        m_menu->addEntry(action->text(), [action] { action->trigger(); });
    m_menu->addSeparator();
    m_menu->addEntry(tr("Quit"), [] { QCoreApplication::quit(); });
}

void DesktopTray::watchForPanels()
{
    if (!m_published)
        return;
    m_watcher = new QDBusServiceWatcher(
        WATCHER_SERVICE, m_bus, QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration,
        this);
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        qCDebug(lcDesktopTray) << "A panel's tray appeared";
        registerWithWatcher();
    });
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        qCDebug(lcDesktopTray) << "The panel's tray went away";
        setVisible(false);
    });
    QDBusConnectionInterface *names = m_bus.interface();
    if (names && names->isServiceRegistered(WATCHER_SERVICE))
        registerWithWatcher();
}

// Synchronous at start, so that the first decision about closing is right.
void DesktopTray::registerWithWatcher()
{
    QDBusMessage call = QDBusMessage::createMethodCall(WATCHER_SERVICE, watcherPath, WATCHER_SERVICE,
                                                       QStringLiteral("RegisterStatusNotifierItem"));
    call << m_serviceName;
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, 5000);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        qCDebug(lcDesktopTray).noquote() << "The panel's tray refused the icon:" << reply.errorMessage();
        setVisible(false);
        return;
    }
    qCDebug(lcDesktopTray) << "Tray icon registered";
    setVisible(true);
}

void DesktopTray::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    updateQuitOnClose();
    emit visibleChanged(visible);
}

bool DesktopTray::isVisible() const
{
    return m_visible;
}

QStringList DesktopTray::menuLabels() const
{
    return m_menu->labels();
}

// The panel's own way of showing a message is the notification service.
bool DesktopTray::showMessage(const QString &title, const QString &body, const QString &action)
{
    if (!isVisible())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(notificationsService, notificationsPath, notificationsInterface,
                                                       QStringLiteral("Notify"));
    QVariantMap hints{{QStringLiteral("desktop-entry"), ApplicationInfo::DESKTOP_ID}};
    call << tr("Tovelin") << uint(0)
         << (m_item->iconName().isEmpty() ? ApplicationInfo::DESKTOP_ID : m_item->iconName()) << title << body
         << QStringList{QStringLiteral("default"), tr("Open")} << hints << messageMilliseconds;
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    if (!m_listening) {
        m_listening = true;
        m_bus.connect(notificationsService, notificationsPath, notificationsInterface, QStringLiteral("ActionInvoked"),
                      this, SLOT(handleMessageAction(uint, QString)));
        m_bus.connect(notificationsService, notificationsPath, notificationsInterface,
                      QStringLiteral("ActivationToken"), this, SLOT(handleMessageToken(uint, QString)));
    }
    m_message = reply.arguments().constFirst().toUInt();
    m_messageAction = action;
    m_messageToken.clear();
    return true;
}

void DesktopTray::handleMessageToken(uint notification, const QString &token)
{
    if (notification == m_message && m_message != 0)
        m_messageToken = token;
}

void DesktopTray::handleMessageAction(uint notification, const QString &actionKey)
{
    Q_UNUSED(actionKey);
    if (notification != m_message || m_message == 0)
        return;
    m_message = 0;
    m_quickActions->requestWithActivation(m_messageAction.isEmpty() ? QStringLiteral("show") : m_messageAction,
                                          m_messageToken);
    m_messageToken.clear();
}

void DesktopTray::setKeepRunning(bool wanted)
{
    m_keepRunning = wanted;
    updateQuitOnClose();
}

void DesktopTray::updateQuitOnClose()
{
    // Both are needed: without a tray icon, a program with no window left could not be reached, so
    // closing then quits.
    const bool keep = m_keepRunning && isVisible();
    qCDebug(lcDesktopTray) << (keep ? "Closing the window keeps running in the tray" : "Closing the window quits");
    QGuiApplication::setQuitOnLastWindowClosed(!keep);
}
