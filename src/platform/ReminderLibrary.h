#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class AutostartEntry;
class DatabaseLibrary;
class DesktopTray;
class NotificationScheduler;
class SettingsLibrary;

// Gathers every reminder that applies now into one list of notification
// requests and hands it to the notification layer, which replaces the
// previous list as a whole.
class ReminderLibrary : public QObject
{
    Q_OBJECT

public:
    static constexpr int MAXIMUM_ENTRIES = 60;

    ReminderLibrary(SettingsLibrary *settings, DatabaseLibrary *database, QObject *parent = nullptr);

    ~ReminderLibrary() override;

    Q_INVOKABLE void apply();
    Q_INVOKABLE void requestPermission();
    // Reminders only come while the program runs: true when it starts by itself at login.
    Q_INVOKABLE bool isPersistent() const;
    // The autostart entry that starts the program in the tray at login.
    Q_INVOKABLE bool startsAtLogin() const;
    Q_INVOKABLE bool setStartsAtLogin(bool enabled);
    bool checkInRemindersEnabled() const;

    QJsonArray collectEntries() const;

    NotificationScheduler *scheduler() const;
    void setClock(std::function<QDateTime()> now);
    // Built-in routine and activity names are shown translated; the names users typed stay.
    void setNameTranslation(std::function<QString(const QString &)> translate);
    void setFallbackTray(DesktopTray *tray);
    // Tests write the entry into a folder of their own.
    void setAutostartEntry(const AutostartEntry &entry);

signals:
    // The list was handed to the notification layer; the settings may have changed.
    void applied();

private:
    void addCheckIns(QJsonArray &entries, const QString &title) const;
    void addTimerEnd(QJsonArray &entries, const QString &title) const;
    void addRoutines(QJsonArray &entries, const QString &title) const;
    void addActivityWarnings(QJsonArray &entries, const QString &title) const;

    SettingsLibrary *m_settings;
    DatabaseLibrary *m_database;
    NotificationScheduler *m_scheduler;
    QPointer<DesktopTray> m_tray;
    std::function<QDateTime()> m_now;
    std::function<QString(const QString &)> m_translateName;
    std::unique_ptr<AutostartEntry> m_autostart;
};
