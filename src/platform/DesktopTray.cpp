#include "platform/DesktopTray.h"

#include "platform/QuickActionLibrary.h"

#include <QApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

Q_LOGGING_CATEGORY(lcDesktopTray, "tovelin.tray", QtInfoMsg)

namespace {
// Started at login, the program may come before the desktop's panel does.
constexpr int retryMilliseconds = 5000;
constexpr int retries = 24;
}

DesktopTray::DesktopTray(QuickActionLibrary *quickActions, QObject *parent)
    : QObject(parent), m_quickActions(quickActions)
{
    if (createIcon())
        return;
    qCDebug(lcDesktopTray) << "No system tray";
    m_retry = new QTimer(this);
    m_retry->setInterval(retryMilliseconds);
    m_retriesLeft = retries;
    connect(m_retry, &QTimer::timeout, this, [this] {
        if (createIcon() || --m_retriesLeft <= 0)
            m_retry->stop();
    });
    m_retry->start();
}

DesktopTray::~DesktopTray()
{
    delete m_menu;
}

bool DesktopTray::createIcon()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    buildMenu();
    m_icon = new QSystemTrayIcon(QIcon(QStringLiteral(":/images/system/Icon.png")), this);
    m_icon->setToolTip(tr("Tovelin"));
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            m_quickActions->request(QStringLiteral("show"));
    });
    connect(m_icon, &QSystemTrayIcon::messageClicked, this,
            [this] { m_quickActions->request(m_messageAction.isEmpty() ? QStringLiteral("show") : m_messageAction); });
    m_icon->show();
    updateQuitOnClose();
    return true;
}

void DesktopTray::buildMenu()
{
    m_menu = new QMenu;
    connect(m_menu->addAction(tr("Open Tovelin")), &QAction::triggered, m_quickActions,
            [this] { m_quickActions->request(QStringLiteral("show")); });
    m_menu->addSeparator();
    m_menu->addActions(m_quickActions->desktopMenu());
    m_menu->addSeparator();
    connect(m_menu->addAction(tr("Quit")), &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool DesktopTray::isVisible() const
{
    return m_icon && m_icon->isVisible();
}

bool DesktopTray::showMessage(const QString &title, const QString &body, const QString &action)
{
    if (!isVisible() || !QSystemTrayIcon::supportsMessages())
        return false;
    m_messageAction = action;
    m_icon->showMessage(title, body, m_icon->icon());
    return true;
}

void DesktopTray::setKeepRunning(bool wanted)
{
    m_keepRunning = wanted;
    updateQuitOnClose();
}

void DesktopTray::updateQuitOnClose()
{
    const bool keep = m_keepRunning && isVisible();
    qCDebug(lcDesktopTray) << (keep ? "Closing the window keeps running in the tray" : "Closing the window quits");
    QGuiApplication::setQuitOnLastWindowClosed(!keep);
}
