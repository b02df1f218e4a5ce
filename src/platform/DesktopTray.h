#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

class DBusMenuExporter;
class QDBusServiceWatcher;
class QuickActionLibrary;
class StatusNotifierItem;

// The tray icon where the desktop has a tray: "Open Tovelin", the quick-action
// entries and "Quit"; the place for messages when no notification service
// answers; and what lets the program run on with the window closed.
// A StatusNotifierItem of our own on the session bus, offered to the panel's
// StatusNotifierWatcher each time one appears, so that a panel that starts
// after the program, or restarts, still gets the icon.
class DesktopTray : public QObject
{
    Q_OBJECT

public:
    static const QString WATCHER_SERVICE;

    explicit DesktopTray(QuickActionLibrary *quickActions, QObject *parent = nullptr);
    DesktopTray(QuickActionLibrary *quickActions, const QDBusConnection &bus, QObject *parent = nullptr);
    ~DesktopTray() override;

    // True while a panel's watcher has the icon.
    bool isVisible() const;
    // False when there is no tray to show the message. A click on it carries out the action.
    bool showMessage(const QString &title, const QString &body, const QString &action = QString());
    // While wanted and the tray is there, closing the window keeps the program running.
    void setKeepRunning(bool wanted);
    QStringList menuLabels() const;

signals:
    void visibleChanged(bool visible);

private slots:
    void handleMessageAction(uint notification, const QString &actionKey);
    void handleMessageToken(uint notification, const QString &token);

private:
    bool publish();
    void buildMenu();
    void watchForPanels();
    void registerWithWatcher();
    void setVisible(bool visible);
    void updateQuitOnClose();

    QuickActionLibrary *m_quickActions;
    QDBusConnection m_bus;
    const QImage m_image;
    QString m_serviceName;
    DBusMenuExporter *m_menu = nullptr;
    StatusNotifierItem *m_item = nullptr;
    QDBusServiceWatcher *m_watcher = nullptr;
    bool m_published = false;
    bool m_visible = false;
    bool m_keepRunning = false;
    bool m_listening = false;
    uint m_message = 0;
    QString m_messageAction;
    QString m_messageToken;
};
