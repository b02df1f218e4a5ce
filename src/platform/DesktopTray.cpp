#include "DesktopTray.h"

#include "QuickActionLibrary.h"

#include <QIcon>
#include <QLoggingCategory>
#include <QSystemTrayIcon>

Q_LOGGING_CATEGORY(lcDesktopTray, "tovelin.tray", QtInfoMsg)

DesktopTray::DesktopTray(QuickActionLibrary *quickActions, QObject *parent)
    : QObject(parent)
{
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        qCDebug(lcDesktopTray) << "No system tray";
        return;
    }
    m_icon = new QSystemTrayIcon(QIcon(QStringLiteral(":/images/system/Icon.png")), this);
    m_icon->setToolTip(tr("Tovelin"));
    m_icon->setContextMenu(quickActions->desktopMenu());
    connect(
        m_icon, &QSystemTrayIcon::activated, quickActions, [quickActions](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger)
                quickActions->request(QStringLiteral("show"));
        });
    m_icon->show();
}

bool DesktopTray::isVisible() const
{
    return m_icon && m_icon->isVisible();
}

bool DesktopTray::showMessage(const QString &title, const QString &body)
{
    if (!isVisible() || !QSystemTrayIcon::supportsMessages())
        return false;
    m_icon->showMessage(title, body, m_icon->icon());
    return true;
}
