/*
 * Keeps a list of reminder requests, waits for the earliest with a single-shot timer and shows
 * each one over D-Bus when it is due. scheduleReminders fills m_pending and calls arm; the timer
 * calls showDue, which shows what is due, puts daily requests back with their next time and arms
 * again. A request first asks the service for its capabilities, then sends the notification; an
 * error in either call leads to the fallback. Numbers returned by the service are kept with their
 * action in m_shown, so that a later click can be turned into actionInvoked.
 */
#include "platform/NotificationScheduler.h"

#include "foundation/ApplicationInfo.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QJsonObject>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNotifications, "tovelin.notifications", QtInfoMsg)

const QString NotificationScheduler::IDENTIFIER_PREFIX = QStringLiteral("tovelin.reminder.");

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");
// Checked again at least this often, so a changed wall clock is noticed.
constexpr qint64 longestWait = 60000;
// Milliseconds allowed for each D-Bus call; a service that does not answer in time counts as an
// error and leads to the fallback.
constexpr int callTimeout = 5000;
// A server that never reports closing must not make the list grow without end.
constexpr int mostRemembered = 64;
const QString defaultAction = QStringLiteral("default");
const QString openAction = QStringLiteral("open");

QDBusMessage notificationCall(const QString &method)
{
    return QDBusMessage::createMethodCall(service, objectPath, service, method);
}
}

// Passes on an unconnected bus that is not used: m_sessionBus makes bus() fetch the real session
// bus when the first request is shown.
NotificationScheduler::NotificationScheduler(QObject *parent)
    : NotificationScheduler(QDBusConnection(QString()), parent)
{
    m_sessionBus = true;
}

NotificationScheduler::NotificationScheduler(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus), m_now([] { return QDateTime::currentDateTime(); })
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &NotificationScheduler::showDue);
}

void NotificationScheduler::requestPermission()
{
    qCDebug(lcNotifications) << "Notifications need no permission";
}

void NotificationScheduler::setClock(std::function<QDateTime()> now)
{
    m_now = std::move(now);
}

void NotificationScheduler::setFallback(std::function<bool(const QString &, const QString &, const QString &)> fallback)
{
    m_fallback = std::move(fallback);
}

int NotificationScheduler::openNotificationCount() const
{
    return int(m_shown.size());
}

// Fills a daily request from "time" when "repeat" is true, otherwise a single one from the ISO
// date in "at". False means the record is unreadable; an impossible daily time such as 25:00 still
// returns true with an invalid QTime, which nextDaily later turns into an invalid date.
bool NotificationScheduler::parseRecord(const QJsonObject &record, Request &request)
{
    request.title = record.value(QStringLiteral("title")).toString();
    request.body = record.value(QStringLiteral("body")).toString();
    request.action = record.value(QStringLiteral("action")).toString();
    request.repeat = record.value(QStringLiteral("repeat")).toBool();
    if (request.repeat) {
        const QStringList parts = record.value(QStringLiteral("time")).toString().split(QLatin1Char(':'));
        if (parts.size() != 2)
            return false;
        // Like a calendar match, a part that is no number counts as 0; an impossible time never comes.
        request.time = QTime(parts.at(0).toInt(), parts.at(1).toInt());
        return true;
    }
    request.due = QDateTime::fromString(record.value(QStringLiteral("at")).toString(), Qt::ISODate);
    return request.due.isValid();
}

// Finds the first date strictly after the given moment: asked for 09:00 at 10:00 it gives
// tomorrow, and asked at exactly 09:00 it also gives tomorrow, so a reminder just shown does not
// come due again at once.
QDateTime NotificationScheduler::nextDaily(const QTime &time, const QDateTime &after) const
{
    if (!time.isValid())
        return QDateTime();
    // A time that a clock change skips does not come that day; the next day it does.
    for (int day = 0; day <= 2; ++day) {
        // Day 2 is reached when today's time is over and tomorrow's does not exist.
        const QDateTime due(after.date().addDays(day), time);
        if (due.isValid() && due > after)
            return due;
    }
    return QDateTime();
}

void NotificationScheduler::scheduleReminders(const QJsonArray &records)
{
    const QDateTime now = m_now();
    m_pending.clear();
    int number = 0;
    for (const QJsonValue &value : records) {
        Request request;
        // An unreadable record is passed over before a number is taken: of three records, a broken
        // second leaves numbers 0 and 1, while a second that is merely past leaves 0 and 2.
        if (!parseRecord(value.toObject(), request))
            continue;
        request.identifier = IDENTIFIER_PREFIX + QString::number(number++);
        if (request.repeat)
            request.due = nextDaily(request.time, now);
        // A moment that has passed never comes; it keeps its number all the same.
        if (request.due.isValid() && request.due > now)
            m_pending.append(request);
    }
    qCDebug(lcNotifications) << "Pending" << m_pending.size() << "of" << records.size();
    arm();
}

QStringList NotificationScheduler::pendingIdentifiers() const
{
    QStringList identifiers;
    for (const Request &request : m_pending)
        identifiers.append(request.identifier);
    return identifiers;
}

QDateTime NotificationScheduler::nextDue(const QString &identifier) const
{
    for (const Request &request : m_pending) {
        if (request.identifier == identifier)
            return request.due;
    }
    return QDateTime();
}

void NotificationScheduler::arm()
{
    m_timer.stop();
    if (m_pending.isEmpty())
        return;
    QDateTime earliest = m_pending.first().due;
    for (const Request &request : m_pending)
        earliest = qMin(earliest, request.due);
    // With 5 minutes to go the timer fires after 60000 ms, showDue finds nothing due and arms
    // again; a moment already past would give a negative wait and is raised to 1 ms.
    const qint64 wait = qBound<qint64>(1, m_now().msecsTo(earliest), longestWait);
    m_timer.start(std::chrono::milliseconds(wait));
}

void NotificationScheduler::showDue()
{
    const QDateTime now = m_now();
    QList<Request> waiting;
    for (Request &request : m_pending) {
        if (request.due > now) {
            waiting.append(request);
            continue;
        }
        show(request);
        if (request.repeat) {
            // Counted from now and not from the missed time: after three days asleep a daily
            // reminder is shown once, not three times.
            request.due = nextDaily(request.time, now);
            if (request.due.isValid())
                waiting.append(request);
        }
    }
    m_pending = waiting;
    arm();
}

QDBusConnection NotificationScheduler::bus() const
{
    return m_sessionBus ? QDBusConnection::sessionBus() : m_bus;
}

// With a connected bus this only starts the work: the answer comes later in the lambda, which
// holds its own copy of the request, since showDue has by then replaced m_pending.
void NotificationScheduler::show(const Request &request)
{
    if (!bus().isConnected()) {
        fallBack(request);
        return;
    }
    // Markup in the body is only escaped for servers that would interpret it.
    auto *watcher = new QDBusPendingCallWatcher(
        bus().asyncCall(notificationCall(QStringLiteral("GetCapabilities")), callTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, request, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<QStringList> capabilities = *watcher;
        if (capabilities.isError())
            fallBack(request);
        else
            notify(request, capabilities.value());
    });
}

void NotificationScheduler::notify(const Request &request, const QStringList &capabilities)
{
    listenToService();
    const bool markup = capabilities.contains(QStringLiteral("body-markup"));
    // The default action is what a click on the notification itself does; servers
    // that show buttons get a visible "Open" as well.
    QStringList actions;
    if (!request.action.isEmpty()) {
        actions << defaultAction << tr("Open");
        if (capabilities.contains(QStringLiteral("actions")))
            actions << openAction << tr("Open");
    }
    QDBusMessage call = notificationCall(QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), ApplicationInfo::DESKTOP_ID}};
    // The 0 replaces no earlier notification and the -1 leaves the time on screen to the service.
    // The title goes out unescaped, as the protocol allows markup in the body only.
    call << ApplicationInfo::NAME << 0u << ApplicationInfo::DESKTOP_ID << request.title
         << (markup ? request.body.toHtmlEscaped() : request.body) << actions << hints << -1;
    auto *watcher = new QDBusPendingCallWatcher(bus().asyncCall(call, callTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, request, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            fallBack(request);
            return;
        }
        qCDebug(lcNotifications).noquote() << "Shown" << request.identifier;
        if (!request.action.isEmpty())
            remember(reply.value(), request.action);
    });
}

// Subscribed before the first notification, so no click on it can be missed.
void NotificationScheduler::listenToService()
{
    if (m_listening)
        return;
    QDBusConnection connection = bus();
    // m_listening turns true only when both signals are connected; otherwise the next notification
    // tries again. The token signal below does not count towards it, as a click is handled without
    // a token too.
    m_listening = connection.connect(service, objectPath, service, QStringLiteral("ActionInvoked"), this,
                                     SLOT(handleActionInvoked(uint, QString)))
                  && connection.connect(service, objectPath, service, QStringLiteral("NotificationClosed"), this,
                                        SLOT(handleNotificationClosed(uint, uint)));
    // Servers of the 1.2 protocol send the token before the action.
    connection.connect(service, objectPath, service, QStringLiteral("ActivationToken"), this,
                       SLOT(handleActivationToken(uint, QString)));
}

void NotificationScheduler::remember(uint notification, const QString &action)
{
    // m_shownOrder holds the same numbers as m_shown, oldest first; a number used again by the
    // service keeps its place and gets the new action with an empty token.
    if (!m_shown.contains(notification))
        m_shownOrder.append(notification);
    m_shown.insert(notification, {action, QString()});
    // The 65th entry pushes out the first, whose click is then ignored.
    while (m_shownOrder.size() > mostRemembered)
        m_shown.remove(m_shownOrder.takeFirst());
}

void NotificationScheduler::handleActivationToken(uint notification, const QString &token)
{
    const auto found = m_shown.find(notification);
    if (found != m_shown.end())
        found->activationToken = token;
}

// The server reports every client's notifications; only our own numbers count.
void NotificationScheduler::handleActionInvoked(uint notification, const QString &actionKey)
{
    const auto found = m_shown.constFind(notification);
    if (found == m_shown.constEnd() || (actionKey != defaultAction && actionKey != openAction))
        return;
    qCDebug(lcNotifications).noquote() << "Clicked" << found->action;
    emit actionInvoked(found->action, found->activationToken);
}

void NotificationScheduler::handleNotificationClosed(uint notification, uint)
{
    if (m_shown.remove(notification) > 0)
        m_shownOrder.removeOne(notification);
}

// The last resort: showDue does not keep a single request once it was due, so when the fallback
// fails too, it is logged and not tried again.
void NotificationScheduler::fallBack(const Request &request)
{
    if (m_fallback && m_fallback(request.title, request.body, request.action)) {
        qCDebug(lcNotifications).noquote() << "Shown in the tray" << request.identifier;
        return;
    }
    qCWarning(lcNotifications).noquote() << "A reminder could not be shown:" << request.identifier;
}
