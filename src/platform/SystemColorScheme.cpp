/*
 * Decides whether the desktop is dark, from the portal's colour scheme setting and, without a
 * preference there, from the application palette. The constructor starts with the palette,
 * subscribes to changes and then asks the portal without waiting. Replies and change signals both
 * pass through preferenceOf and setPreference into update, which emits darkChanged only when the
 * result flips. Pending ends with the first final answer, be it a value or an error.
 */
#include "platform/SystemColorScheme.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPalette>

Q_LOGGING_CATEGORY(lcColorScheme, "tovelin.colorscheme", QtInfoMsg)

namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
const QString readOneMethod = QStringLiteral("ReadOne");
const QString readMethod = QStringLiteral("Read");
const QString unknownMethodError = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");

// Checked before the conversion because toLongLong would also accept a text such as "1" or a bool.
bool isInteger(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Read wraps the value in a second variant; ReadOne and SettingChanged do not.
SystemColorScheme::Preference preferenceOf(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    // A reply without arguments arrives here as an invalid QVariant and so counts as no
    // preference.
    if (!isInteger(value.metaType()))
        return SystemColorScheme::NoPreference;
    switch (value.toLongLong()) {
    case SystemColorScheme::PreferDark:
        return SystemColorScheme::PreferDark;
    case SystemColorScheme::PreferLight:
        return SystemColorScheme::PreferLight;
    default:
        return SystemColorScheme::NoPreference;
    }
}
}

SystemColorScheme::SystemColorScheme(QObject *parent) : SystemColorScheme(QDBusConnection::sessionBus(), parent) { }

SystemColorScheme::SystemColorScheme(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus), m_dark(paletteIsDark())
{
    // A filter on the application object sees the events of every object in its thread, which is
    // why eventFilter checks the receiver.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
    if (!m_bus.isConnected()) {
        qCDebug(lcColorScheme) << "No session bus; the palette decides";
        return;
    }
    // Subscribed before the first read, so a change made while the answer is on its way is not
    // missed. This connect takes the slot by its text signature, which has to match
    // followSettingChanged.
    m_bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(followSettingChanged(QDBusMessage)));
    // A portal started later, by activation or after a crash, is asked again.
    auto *watcher = new QDBusServiceWatcher(portalService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &owner) {
                // An empty owner means the portal has left the bus; the last known preference then
                // stays in force.
                if (!owner.isEmpty())
                    read(readOneMethod);
            });
    m_pending = true;
    read(readOneMethod);
}

bool SystemColorScheme::isDark() const
{
    return m_dark;
}

bool SystemColorScheme::isPending() const
{
    return m_pending;
}

void SystemColorScheme::read(const QString &method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, method);
    call << appearanceNamespace << colorSchemeKey;
    // Asynchronous and short, so a missing or hanging portal never holds up the start.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, READ_TIMEOUT_MILLISECONDS), this);
    // The change counter is captured when the call is sent. If it was 0 then and a signal raises
    // it to 1 before the reply, readFinished sees the difference and drops the older value.
    connect(
        watcher, &QDBusPendingCallWatcher::finished, this,
        [this, watcher, method, changesBefore = m_changesFollowed] { readFinished(watcher, method, changesBefore); });
}

void SystemColorScheme::readFinished(QDBusPendingCallWatcher *watcher, const QString &method, int changesBefore)
{
    watcher->deleteLater();
    const QDBusMessage reply = watcher->reply();
    if (reply.type() == QDBusMessage::ErrorMessage) {
        // Portals before version 2 of the settings interface only have Read.
        if (method == readOneMethod && reply.errorName() == unknownMethodError) {
            // Pending stays set until this second answer arrives. The retry happens once at most,
            // since the method is then no longer ReadOne.
            read(readMethod);
            return;
        }
        qCDebug(lcColorScheme).noquote() << "No colour scheme from the portal:" << reply.errorName();
    } else if (changesBefore == m_changesFollowed) {
        // A change signalled meanwhile is newer than this answer.
        setPreference(preferenceOf(reply.arguments().value(0)));
    }
    // Comes after setPreference, so whoever waits for pendingChanged already finds the new dark
    // value.
    finishReading();
}

// Later reads, made when the portal gets a new owner, find the flag already cleared and emit
// nothing.
void SystemColorScheme::finishReading()
{
    if (!m_pending)
        return;
    m_pending = false;
    emit pendingChanged();
}

void SystemColorScheme::followSettingChanged(const QDBusMessage &message)
{
    const QList<QVariant> arguments = message.arguments();
    // The signal reports every setting of the portal; only this namespace and key concern us, with
    // the value as third argument.
    if (arguments.size() != 3 || arguments.at(0).toString() != appearanceNamespace
        || arguments.at(1).toString() != colorSchemeKey)
        return;
    ++m_changesFollowed;
    setPreference(preferenceOf(arguments.at(2)));
}

void SystemColorScheme::setPreference(Preference preference)
{
    qCDebug(lcColorScheme) << "Portal preference" << int(preference);
    // Stored first, because update reads it.
    m_preference = preference;
    update();
}

bool SystemColorScheme::eventFilter(QObject *watched, QEvent *event)
{
    // Every window is told of the change as well; the application object is told once.
    if (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance())
        update();
    return QObject::eventFilter(watched, event);
}

void SystemColorScheme::update()
{
    // A stated preference beats the palette: PreferLight gives false even with a dark palette,
    // which counts only under NoPreference.
    const bool dark = m_preference == PreferDark || (m_preference == NoPreference && paletteIsDark());
    if (dark == m_dark)
        return;
    m_dark = dark;
    qCDebug(lcColorScheme) << "Dark:" << dark;
    emit darkChanged();
}

bool SystemColorScheme::paletteIsDark()
{
    // The palette belongs to QGuiApplication; under a plain QCoreApplication, or none, the answer
    // is light.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    // Lightness runs from 0 to 255, so the middle divides: a window colour of #202020 has 32 and
    // is dark, #f0f0f0 has 240 and is light.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}
