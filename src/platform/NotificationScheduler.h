#pragma once

#include <QDBusConnection>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QObject>
#include <QTimer>
#include <functional>

// Shows the reminder requests at their times while the program runs, through
// the desktop's notification service (org.freedesktop.Notifications), or the
// fallback (the tray) when no service answers. Nothing is shown while the
// program is closed.
class NotificationScheduler : public QObject
{
    Q_OBJECT

public:
    static const QString IDENTIFIER_PREFIX;

    // The session bus, first reached when a request is due.
    explicit NotificationScheduler(QObject *parent = nullptr);
    NotificationScheduler(const QDBusConnection &bus, QObject *parent = nullptr);

    // Desktop notifications need no permission; kept so callers need not know.
    void requestPermission();
    // Replaces every pending request by the records, numbered anew from 0.
    void scheduleReminders(const QJsonArray &records);

    QStringList pendingIdentifiers() const;
    QDateTime nextDue(const QString &identifier) const;

    void setClock(std::function<QDateTime()> now);
    // The fallback returns false when it could not show the message either;
    // a click on the message carries out the quick action.
    void setFallback(std::function<bool(const QString &title, const QString &body, const QString &action)> fallback);

    // Notifications shown by the service and neither clicked nor closed yet.
    int openNotificationCount() const;

signals:
    // The person clicked one of our notifications: carry out its quick action.
    void actionInvoked(const QString &action, const QString &activationToken);

private slots:
    void handleActionInvoked(uint notification, const QString &actionKey);
    void handleActivationToken(uint notification, const QString &token);
    void handleNotificationClosed(uint notification, uint reason);

private:
    struct Request
    {
        QString identifier;
        QString title;
        QString body;
        QString action;
        bool repeat = false;
        QTime time;
        QDateTime due;
    };
    struct Shown
    {
        QString action;
        QString activationToken;
    };

    static bool parseRecord(const QJsonObject &record, Request &request);
    QDateTime nextDaily(const QTime &time, const QDateTime &after) const;
    void arm();
    void showDue();
    void show(const Request &request);
    void notify(const Request &request, const QStringList &capabilities);
    void remember(uint notification, const QString &action);
    void listenToService();
    void fallBack(const Request &request);
    QDBusConnection bus() const;

    QDBusConnection m_bus;
    bool m_sessionBus = false;
    QList<Request> m_pending;
    QTimer m_timer;
    std::function<QDateTime()> m_now;
    std::function<bool(const QString &, const QString &, const QString &)> m_fallback;
    QHash<uint, Shown> m_shown;
    QList<uint> m_shownOrder;
    bool m_listening = false;
};
