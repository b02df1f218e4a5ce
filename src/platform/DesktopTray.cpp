/*
 * Puts a tray icon with a menu on the desktop through Qt's platform theme and turns clicks on it
 * into quick-action requests. The constructor tries createIcon at once and, if no tray is there,
 * again on a timer; a successful try wires the signals, builds the menu and hands it to the
 * platform icon. A non-null m_icon is the one sign that a tray exists: isVisible, showMessage and
 * the decision whether closing the last window quits all rest on it.
 */
#include "platform/DesktopTray.h"

#include "platform/QuickActionLibrary.h"

#include <QAction>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformmenu.h>
#include <qpa/qplatformsystemtrayicon.h>
#include <qpa/qplatformtheme.h>

Q_LOGGING_CATEGORY(lcDesktopTray, "tovelin.tray", QtInfoMsg)

namespace {
// Started at login, the program may come before the desktop's panel does.
constexpr int retryMilliseconds = 5000;
// 24 tries 5000 ms apart, so the search for a tray ends after about two minutes.
constexpr int retries = 24;
constexpr int messageMilliseconds = 10000;
}

DesktopTray::DesktopTray(QuickActionLibrary *quickActions, QObject *parent)
    : QObject(parent), m_quickActions(quickActions), m_image(QStringLiteral(":/images/system/Icon.png"))
{
    if (createIcon())
        return;
    qCDebug(lcDesktopTray) << "No system tray";
    m_retry = new QTimer(this);
    m_retry->setInterval(retryMilliseconds);
    m_retriesLeft = retries;
    connect(m_retry, &QTimer::timeout, this, [this] {
        // A success stops the timer without counting; a failed try counts down, and the 24th
        // failure reaches 0 and ends the search.
        if (createIcon() || --m_retriesLeft <= 0)
            m_retry->stop();
    });
    m_retry->start();
}

DesktopTray::~DesktopTray()
{
    // Takes the item off the session bus before it goes.
    if (m_icon)
        m_icon->cleanup();
}

bool DesktopTray::createIcon()
{
    QPlatformTheme *theme = QGuiApplicationPrivate::platformTheme();
    std::unique_ptr<QPlatformSystemTrayIcon> icon(theme ? theme->createPlatformSystemTrayIcon() : nullptr);
    // The local pointer drops an unusable icon here, so m_icon stays null and isVisible keeps
    // answering false.
    if (!icon || !icon->isSystemTrayAvailable())
        return false;
    m_icon = std::move(icon);
    m_icon->init();
    connectIcon();
    buildMenu();
    if (m_menu)
        m_icon->updateMenu(m_menu.get());
    m_icon->updateIcon(m_image);
    m_icon->updateToolTip(tr("Tovelin"));
    // setKeepRunning may have been called while no tray was there, so its wish takes effect only
    // now.
    updateQuitOnClose();
    return true;
}

void DesktopTray::connectIcon()
{
    connect(m_icon.get(), &QPlatformSystemTrayIcon::activated, this,
            [this](QPlatformSystemTrayIcon::ActivationReason reason) {
                if (reason == QPlatformSystemTrayIcon::Trigger)
                    m_quickActions->request(QStringLiteral("show"));
            });
    connect(m_icon.get(), &QPlatformSystemTrayIcon::messageClicked, this,
            [this] { m_quickActions->request(m_messageAction.isEmpty() ? QStringLiteral("show") : m_messageAction); });
}

void DesktopTray::buildMenu()
{
    m_menu.reset(m_icon->createMenu());
    // Without a platform menu the icon still stands by itself; createIcon then skips updateMenu.
    if (!m_menu)
        return;
    addEntry(tr("Open Tovelin"), [this] { m_quickActions->request(QStringLiteral("show")); });
    addSeparator();
    for (QAction *action : m_quickActions->desktopMenu())
        addEntry(action->text(), [action] { action->trigger(); });
    addSeparator();
    // Queued: the menu's own event is still being handled.
    addEntry(tr("Quit"), [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); });
}

void DesktopTray::addEntry(const QString &text, const std::function<void()> &chosen)
{
    QPlatformMenuItem *item = newItem();
    if (!item)
        return;
    item->setText(text);
    connect(item, &QPlatformMenuItem::activated, this, chosen);
    // A null second argument appends, so the menu keeps the order of the calls in buildMenu.
    m_menu->insertMenuItem(item, nullptr);
}

void DesktopTray::addSeparator()
{
    QPlatformMenuItem *item = newItem();
    if (!item)
        return;
    item->setIsSeparator(true);
    m_menu->insertMenuItem(item, nullptr);
}

QPlatformMenuItem *DesktopTray::newItem()
{
    QPlatformMenuItem *item = m_menu->createMenuItem();
    if (!item)
        return nullptr;
    // Parented to the menu, so that the item is deleted with it when m_menu goes.
    item->setParent(m_menu.get());
    // The menu finds its items by tag; each needs its own.
    item->setTag(reinterpret_cast<quintptr>(item));
    item->setEnabled(true);
    item->setVisible(true);
    return item;
}

bool DesktopTray::isVisible() const
{
    return m_icon != nullptr;
}

bool DesktopTray::showMessage(const QString &title, const QString &body, const QString &action)
{
    if (!isVisible() || !m_icon->supportsMessages())
        return false;
    m_messageAction = action;
    m_icon->showMessage(title, body, m_image, QPlatformSystemTrayIcon::NoIcon, messageMilliseconds);
    return true;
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
