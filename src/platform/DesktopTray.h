#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QPlatformMenu;
class QPlatformMenuItem;
class QPlatformSystemTrayIcon;
class QTimer;
class QuickActionLibrary;

// The tray icon where the desktop has a tray: "Open Tovelin", the quick-action
// entries and "Quit"; the place for messages when no notification service
// answers; and what lets the program run on with the window closed.
// It goes through Qt's platform layer (a StatusNotifierItem on Linux), so the
// program needs no widgets.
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
    void connectIcon();
    void buildMenu();
    void addEntry(const QString &text, const std::function<void()> &chosen);
    void addSeparator();
    QPlatformMenuItem *newItem();
    void updateQuitOnClose();

    QuickActionLibrary *m_quickActions;
    const QIcon m_image;
    // The icon refers to its menu, so it goes first.
    std::unique_ptr<QPlatformMenu> m_menu;
    std::unique_ptr<QPlatformSystemTrayIcon> m_icon;
    QTimer *m_retry = nullptr;
    int m_retriesLeft = 0;
    QString m_messageAction;
    bool m_keepRunning = false;
};
