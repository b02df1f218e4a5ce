#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include <functional>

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

    Q_INVOKABLE void apply();
    Q_INVOKABLE void requestPermission();
    // Nothing is shown while the program is closed.
    Q_INVOKABLE bool isPersistent() const;

    QJsonArray collectEntries() const;

    NotificationScheduler *scheduler() const;
    void setClock(std::function<QDateTime()> now);
    // Built-in routine and activity names are shown translated; the names users typed stay.
    void setNameTranslation(std::function<QString(const QString &)> translate);
    void setFallbackTray(DesktopTray *tray);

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
};
