/*
 * Builds the list of reminder notifications from the settings and the database and passes it to a
 * NotificationScheduler. A call of apply, or a reload of the database, runs collectEntries, which
 * lets four helpers append check-ins, the timer's end, routines and activity warnings to one JSON
 * array. Nothing is updated piecemeal, so a changed setting takes effect with the next apply. The
 * clock, the name translation, the tray and the autostart entry can be replaced from outside.
 */
#include "platform/ReminderLibrary.h"

#include "database/DatabaseLibrary.h"
#include "foundation/SettingsStore.h"
#include "platform/AutostartEntry.h"
#include "platform/DesktopTray.h"
#include "platform/NotificationScheduler.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QSet>

// The info threshold keeps the debug count of collected reminders silent until a logging rule
// turns it on.
Q_LOGGING_CATEGORY(lcReminders, "tovelin.reminders", QtInfoMsg)

namespace {
const QString clockFormat = QStringLiteral("HH:mm");

// "action" is the quick action a click on the notification carries out.
QJsonObject daily(const QString &time, const QString &title, const QString &body, const QString &action)
{
    return {{QStringLiteral("repeat"), true},
            {QStringLiteral("time"), time},
            {QStringLiteral("title"), title},
            {QStringLiteral("body"), body},
            {QStringLiteral("action"), action}};
}

// A single notification carries a full date and time under "at", where daily carries only a clock
// time under "time"; "repeat" tells the two shapes apart.
QJsonObject once(const QString &at, const QString &title, const QString &body, const QString &action)
{
    return {{QStringLiteral("repeat"), false},
            {QStringLiteral("at"), at},
            {QStringLiteral("title"), title},
            {QStringLiteral("body"), body},
            {QStringLiteral("action"), action}};
}

// Guards the settings and database texts before they become a daily time: an empty text or "24:00"
// gives an invalid QTime and is refused.
bool isClockTime(const QString &text)
{
    return QTime::fromString(text, clockFormat).isValid();
}
}

// The defaults are the system clock and a translation that returns the name unchanged.
// Construction only wires things up; no list is collected until apply runs or the database reports
// a reload.
ReminderLibrary::ReminderLibrary(SettingsStore *settings, DatabaseLibrary *database, QObject *parent)
    : QObject(parent), m_settings(settings), m_database(database), m_scheduler(new NotificationScheduler(this)),
      m_now([] { return QDateTime::currentDateTime(); }), m_translateName([](const QString &name) { return name; }),
      m_autostart(std::make_unique<AutostartEntry>())
{
    // Reports false when no tray was set or the tray is already destroyed, as m_tray is a QPointer
    // that becomes null by itself.
    m_scheduler->setFallback([this](const QString &title, const QString &body, const QString &action) {
        return m_tray && m_tray->showMessage(title, body, action);
    });
    connect(m_database, &DatabaseLibrary::databaseReloaded, this, &ReminderLibrary::apply);
}

// Defined here because the unique_ptr needs the complete AutostartEntry type to delete it, and the
// header only declares that class.
ReminderLibrary::~ReminderLibrary() = default;

NotificationScheduler *ReminderLibrary::scheduler() const
{
    return m_scheduler;
}
bool ReminderLibrary::isPersistent() const
{
    return startsAtLogin();
}

bool ReminderLibrary::startsAtLogin() const
{
    return m_autostart->isEnabled();
}

bool ReminderLibrary::setStartsAtLogin(bool enabled)
{
    return m_autostart->setEnabled(enabled);
}

bool ReminderLibrary::checkInRemindersEnabled() const
{
    return m_settings->value(QStringLiteral("reminders/enabled"), false).toBool();
}

void ReminderLibrary::setAutostartEntry(const AutostartEntry &entry)
{
    m_autostart = std::make_unique<AutostartEntry>(entry);
}
void ReminderLibrary::requestPermission()
{
    m_scheduler->requestPermission();
}
void ReminderLibrary::setFallbackTray(DesktopTray *tray)
{
    m_tray = tray;
}

// Both sides get the same clock, so the scheduler and the checks for what is already past agree on
// the current time.
void ReminderLibrary::setClock(std::function<QDateTime()> now)
{
    m_now = now;
    m_scheduler->setClock(std::move(now));
}

void ReminderLibrary::setNameTranslation(std::function<QString(const QString &)> translate)
{
    m_translateName = std::move(translate);
}

void ReminderLibrary::apply()
{
    m_scheduler->scheduleReminders(collectEntries());
    emit applied();
}

// The order of the helpers is also the priority: the cut at MAXIMUM_ENTRIES takes from the end, so
// with 62 entries the last two go, activity warnings before routines. With a closed database the
// check-ins and the timer still come, as they need only the settings.
QJsonArray ReminderLibrary::collectEntries() const
{
    const QString title = tr("Tovelin");
    QJsonArray entries;
    addCheckIns(entries, title);
    addTimerEnd(entries, title);
    if (!m_database->database().isOpen())
        return entries;
    addRoutines(entries, title);
    addActivityWarnings(entries, title);
    while (entries.size() > MAXIMUM_ENTRIES)
        entries.removeLast();
    qCDebug(lcReminders) << "Collected" << entries.size() << "reminders";
    return entries;
}

void ReminderLibrary::addCheckIns(QJsonArray &entries, const QString &title) const
{
    if (!checkInRemindersEnabled())
        return;
    // A hand-edited INI file turns an unquoted list into a list value.
    const QVariant stored = m_settings->value(QStringLiteral("reminders/times"), QString());
    const QString times
        = stored.typeId() == QMetaType::QStringList ? stored.toStringList().join(QLatin1Char(',')) : stored.toString();
    // Each time counts once: "09:00,09:00,25:00" gives a single entry for 09:00.
    QSet<QString> seen;
    for (const QString &time : times.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!isClockTime(time) || seen.contains(time))
            continue;
        seen.insert(time);
        entries.append(daily(time, title, tr("How are you right now? Take a moment for yourself, if you like."),
                             QStringLiteral("checkin")));
    }
}

// The stored end is in milliseconds since the epoch. A missing value reads as 0 and so counts as
// past, like a timer that has run out, and adds nothing.
void ReminderLibrary::addTimerEnd(QJsonArray &entries, const QString &title) const
{
    const qint64 end = m_settings->value(QStringLiteral("timer/end"), 0).toLongLong();
    if (end <= m_now().toMSecsSinceEpoch())
        return;
    const QString label = m_settings->value(QStringLiteral("timer/label"), QString()).toString().trimmed();
    const QString at = QDateTime::fromMSecsSinceEpoch(end).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    entries.append(once(at, title, label.isEmpty() ? tr("The time is up.") : tr("The time is up: %1").arg(label),
                        QStringLiteral("timer")));
}

void ReminderLibrary::addRoutines(QJsonArray &entries, const QString &title) const
{
    for (const QJsonValue &value : m_database->routineReminders()) {
        const QJsonObject routine = value.toObject();
        const QString reminder = routine.value(QStringLiteral("reminder")).toString();
        // Also passes over routines without a reminder time, whose text is empty.
        if (!isClockTime(reminder))
            continue;
        const QString name = m_translateName(routine.value(QStringLiteral("name")).toString());
        // The id goes into the action, so a routine with id 7 gives "show/routine/7".
        const QString action
            = QStringLiteral("show/routine/") + QString::number(routine.value(QStringLiteral("id")).toInteger());
        entries.append(daily(reminder, title, tr("Time for your routine \"%1\".").arg(name), action));
    }
}

void ReminderLibrary::addActivityWarnings(QJsonArray &entries, const QString &title) const
{
    bool ok = false;
    const int minutes
        = m_database->getConfiguration(QStringLiteral("plan.warning_minutes"), QStringLiteral("10")).toInt(&ok, 10);
    // A lead time that is no number or is negative switches the warnings off; 0 is allowed and
    // announces the activity at its start.
    if (!ok || minutes < 0
        || m_database->getConfiguration(QStringLiteral("plan.warnings"), QStringLiteral("1")) != QStringLiteral("1"))
        return;
    // Read once, so the day asked for and every comparison below rest on the same moment.
    const QDateTime now = m_now();
    const QDate today = now.date();
    // Tomorrow is asked for too, since its early warnings can fall today: 00:05 less 10 minutes is
    // 23:55 the evening before.
    const QJsonArray activities
        = m_database->timedActivities(today.toString(Qt::ISODate), today.addDays(1).toString(Qt::ISODate));
    for (const QJsonValue &value : activities) {
        const QJsonObject activity = value.toObject();
        const QDateTime moment(QDate::fromString(activity.value(QStringLiteral("day")).toString(), Qt::ISODate),
                               QTime::fromString(activity.value(QStringLiteral("time")).toString(), clockFormat));
        // With 10 minutes, an activity at 14:30 is announced at 14:20. At 14:25 that moment has
        // passed, so the activity gets no warning although it is still ahead.
        const QDateTime warning = moment.addSecs(-60 * qint64(minutes));
        if (!moment.isValid() || warning <= now)
            continue;
        const QString name = m_translateName(activity.value(QStringLiteral("name")).toString());
        const QString body
            = minutes > 0 ? tr("In %n minute(s): %1", nullptr, minutes).arg(name) : tr("Now: %1").arg(name);
        entries.append(
            once(warning.toString(QStringLiteral("yyyy-MM-ddTHH:mm:00")), title, body, QStringLiteral("plan")));
    }
}
