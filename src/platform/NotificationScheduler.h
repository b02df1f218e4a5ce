#pragma once

#include <QDBusConnection>
#include <QDateTime>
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
    // The fallback returns false when it could not show the message either.
    void setFallback(std::function<bool(const QString &title, const QString &body)> fallback);

private:
    struct Request {
        QString identifier;
        QString title;
        QString body;
        bool repeat = false;
        QTime time;
        QDateTime due;
    };

    static bool parseRecord(const QJsonObject &record, Request &request);
    QDateTime nextDaily(const QTime &time, const QDateTime &after) const;
    void arm();
    void showDue();
    void show(const Request &request);
    void notify(const Request &request, bool markup);
    void fallBack(const Request &request);
    QDBusConnection bus() const;

    QDBusConnection m_bus;
    bool m_sessionBus = false;
    QList<Request> m_pending;
    QTimer m_timer;
    std::function<QDateTime()> m_now;
    std::function<bool(const QString &, const QString &)> m_fallback;
};
