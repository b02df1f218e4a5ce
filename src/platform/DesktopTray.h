#pragma once

#include <QObject>

class QSystemTrayIcon;
class QuickActionLibrary;

// The tray icon where the desktop has a tray: the quick-action menu, and the
// place for messages when no notification service answers.
class DesktopTray : public QObject
{
    Q_OBJECT

public:
    explicit DesktopTray(QuickActionLibrary *quickActions, QObject *parent = nullptr);

    bool isVisible() const;
    // False when there is no tray to show the message.
    bool showMessage(const QString &title, const QString &body);

private:
    QSystemTrayIcon *m_icon = nullptr;
};
