#pragma once

#include <QObject>
#include <QString>

class QMenu;
class QSystemTrayIcon;
class QTimer;
class QuickActionLibrary;

// The tray icon where the desktop has a tray: "Open Tovelin", the quick-action
// entries and "Quit"; the place for messages when no notification service
// answers; and what lets the program run on with the window closed.
class DesktopTray : public QObject
{
    Q_OBJECT

public:
    explicit DesktopTray(QuickActionLibrary *quickActions, QObject *parent = nullptr);
    ~DesktopTray() override;

    bool isVisible() const;
    // False when there is no tray to show the message. A click on it carries out the action.
    bool showMessage(const QString &title, const QString &body, const QString &action = QString());
    // While wanted and the tray is there, closing the window keeps the program running.
    void setKeepRunning(bool wanted);

private:
    bool createIcon();
    void buildMenu();
    void updateQuitOnClose();

    QuickActionLibrary *m_quickActions;
    QSystemTrayIcon *m_icon = nullptr;
    QMenu *m_menu = nullptr;
    QTimer *m_retry = nullptr;
    int m_retriesLeft = 0;
    QString m_messageAction;
    bool m_keepRunning = false;
};
