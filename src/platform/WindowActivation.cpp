/*
 * Hands a desktop activation token to the windowing system so that a raised window can receive the
 * focus. A token has to pass isValidToken and then takes a route chosen by the running platform.
 * On Wayland, prepare puts it in the process environment before the raise and useToken has nothing
 * left to do; on X11, prepare declines and useToken, called after the raise, writes window
 * properties and sends client messages over Qt's own xcb connection. When the token carries a
 * time, a UserTimeKeeper stays behind for a few seconds as a native event filter.
 */
#include "platform/WindowActivation.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstring>

Q_LOGGING_CATEGORY(lcWindowActivation, "tovelin.activation", QtInfoMsg)

namespace {
const char *waylandVariable = "XDG_ACTIVATION_TOKEN";
const char *x11Variable = "DESKTOP_STARTUP_ID";
// EWMH: the request comes from an application, not from a pager.
constexpr quint32 sourceApplication = 1;
// Startup notification travels in client messages of 20 bytes each.
constexpr int startupInfoChunk = 20;
// Long enough for the window to be mapped and activated.
constexpr int keepMilliseconds = 3000;

// Compares the prefix because Qt has more than one Wayland platform name, such as wayland and
// wayland-egl.
bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The focused window wins; otherwise it is the first visible top-level one of type Window or
// Dialog, which leaves out popups and tool tips. Null when none qualifies.
QWindow *raisedWindow()
{
    if (QWindow *focus = QGuiApplication::focusWindow())
        return focus;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && (window->type() == Qt::Window || window->type() == Qt::Dialog))
            return window;
    }
    return nullptr;
}

// Waits for a round trip to the server. The 0 lets the server create the atom when no client has
// named it yet; a failed request gives XCB_ATOM_NONE. The reply is allocated by xcb and has to be
// freed here.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply
        = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return value;
}

xcb_window_t rootOf(xcb_connection_t *connection)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen ? screen->root : xcb_window_t(XCB_WINDOW_NONE);
}

void sendToRoot(xcb_connection_t *connection, xcb_window_t root, const xcb_client_message_event_t &message,
                uint32_t mask)
{
    // xcb_send_event copies a fixed 32 bytes, which is exactly the size of a client message event.
    xcb_send_event(connection, 0, root, mask, reinterpret_cast<const char *>(&message));
}

// Where a window manager takes the user time from a window of its own
// (_NET_WM_USER_TIME_WINDOW), that one carries it.
xcb_window_t userTimeWindow(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, atom(connection, "_NET_WM_USER_TIME_WINDOW"), XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    // Stays the window itself when the property is absent or does not hold exactly one 4-byte id.
    xcb_window_t found = window;
    if (reply && xcb_get_property_value_length(reply) == 4)
        found = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
    free(reply);
    return found;
}

// Qt sets the window's user time itself when it maps the window and carries
// out a deferred activation, with its own (older) time. For a moment after the
// hand-over the token's time is put back whenever that property changes.
class UserTimeKeeper : public QObject, public QAbstractNativeEventFilter
{
public:
    UserTimeKeeper(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property, quint32 time)
        : m_connection(connection), m_window(window), m_property(property), m_time(time)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
        // The keeper has no parent and its creator keeps no pointer, so it ends its own life here;
        // the destructor then takes the filter out.
        QTimer::singleShot(keepMilliseconds, this, &QObject::deleteLater);
    }

    ~UserTimeKeeper() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit marks events that a client sent with SendEvent; without it the plain event
        // number remains.
        const uint8_t kind = event->response_type & 0x7f;
        const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
        const auto *mapped = static_cast<const xcb_map_notify_event_t *>(message);
        // After Qt has handled the event: its mapping activates, which writes its own time.
        if ((kind == XCB_PROPERTY_NOTIFY && change->window == m_window && change->atom == m_property)
            || (kind == XCB_MAP_NOTIFY && mapped->window == m_window))
            QMetaObject::invokeMethod(
                this, [this] { restore(); }, Qt::QueuedConnection);
        // False lets Qt process the event as usual; the keeper only watches.
        return false;
    }

private:
    void restore()
    {
        const xcb_window_t target = userTimeWindow(m_connection, m_window);
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, target, m_property, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        const bool ours = reply && xcb_get_property_value_length(reply) == 4
                          && *static_cast<const quint32 *>(xcb_get_property_value(reply)) == m_time;
        free(reply);
        qCDebug(lcWindowActivation) << "user time on" << target << (ours ? "is ours" : "put back");
        // Writing the property causes another property notification, which can lead back here;
        // finding the value already in place ends that cycle.
        if (ours)
            return;
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, target, m_property, XCB_ATOM_CARDINAL, 32, 1, &m_time);
        xcb_flush(m_connection);
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_window;
    xcb_atom_t m_property;
    quint32 m_time;
};

// Tells the launcher that the start it announced is complete.
void endStartupNotice(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window, const QByteArray &id)
{
    // Backslashes are doubled first; in the other order, those added in front of quotes would be
    // doubled too.
    QByteArray text = "remove: ID=\"" + QByteArray(id).replace('\\', "\\\\").replace('"', "\\\"") + "\"";
    // The zero byte marks the end of the text for the receiver, so it is counted and sent as well.
    text.append('\0');
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    // A ten-character id with nothing to escape gives 12 + 10 + 1 characters and the zero, 24
    // bytes in all: a BEGIN message with 20 of them and a second message with 4.
    for (int offset = 0; offset < text.size(); offset += startupInfoChunk) {
        // Zeroed for each piece, so the unused tail of a short last one holds no stray bytes.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 8;
        message.window = window;
        message.type = offset == 0 ? begin : more;
        std::memcpy(message.data.data8, text.constData() + offset,
                    std::min<int>(startupInfoChunk, text.size() - offset));
        sendToRoot(connection, root, message, XCB_EVENT_MASK_PROPERTY_CHANGE);
    }
}
}

QString WindowActivation::tokenFromEnvironment()
{
    const QString wayland = qEnvironmentVariable(waylandVariable);
    // An empty or malformed Wayland value does not end the search; the X11 variable is tried next.
    if (isValidToken(wayland))
        return wayland;
    const QString x11 = qEnvironmentVariable(x11Variable);
    return isValidToken(x11) ? x11 : QString();
}

bool WindowActivation::isValidToken(const QString &token)
{
    if (token.isEmpty() || token.size() > MAXIMUM_TOKEN_LENGTH)
        return false;
    for (const QChar character : token) {
        // Leaves 0x21 to 0x7e, so the toLatin1 conversions of an accepted token lose nothing.
        if (character.unicode() <= 0x20 || character.unicode() >= 0x7f)
            return false;
    }
    return true;
}

quint32 WindowActivation::startupTime(const QString &token)
{
    static const QRegularExpression time(QStringLiteral("_TIME(\\d+)$"));
    const QRegularExpressionMatch match = time.match(token);
    bool ok = false;
    // "abc_TIME1234" gives 1234. A number above 4294967295 makes toUInt fail and counts as no
    // time, just like a missing suffix.
    const quint32 value = match.hasMatch() ? match.captured(1).toUInt(&ok) : 0;
    return ok ? value : 0;
}

// Qt's Wayland shell reads the variable at the next activation request and clears it.
bool WindowActivation::prepare(const QString &token)
{
    if (!isValidToken(token) || !onWayland())
        return false;
    qputenv(waylandVariable, token.toLatin1());
    return true;
}

bool WindowActivation::useToken(const QString &token)
{
    if (!isValidToken(token))
        return false;
    if (onWayland())
        return true;
    QWindow *window = raisedWindow();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && window)
        return useOnX11(token, window);
    qCDebug(lcWindowActivation).noquote() << "No use for an activation token on" << QGuiApplication::platformName();
    return false;
}

// The startup id goes on the window, its time becomes the window's user time
// (so the window manager counts the raise as the user's own action), the
// activation is asked for with that time, and the launcher's notice ends.
bool WindowActivation::useOnX11(const QString &token, QWindow *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    // winId creates the native window if there is none yet, so the id can be used in the requests
    // below.
    const auto id = xcb_window_t(window->winId());
    qCDebug(lcWindowActivation) << "startup id for window" << id << "exposed" << window->isExposed();
    const xcb_window_t root = rootOf(connection);
    const QByteArray startupId = token.toLatin1();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_STARTUP_ID"),
                        atom(connection, "UTF8_STRING"), 8, uint32_t(startupId.size()), startupId.constData());
    const quint32 time = startupTime(token);
    // Without a time the user time and the activation request are left out, but the startup id is
    // still set and the launcher's notice still ends.
    if (time != 0) {
        const xcb_atom_t userTime = atom(connection, "_NET_WM_USER_TIME");
        // Written before the activation message: the server handles the requests of one connection
        // in order, so the new time is in place when the window manager gets the message.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, userTimeWindow(connection, id), userTime,
                            XCB_ATOM_CARDINAL, 32, 1, &time);
        new UserTimeKeeper(connection, id, userTime, time);
        xcb_client_message_event_t activate{};
        activate.response_type = XCB_CLIENT_MESSAGE;
        activate.format = 32;
        activate.window = id;
        activate.type = atom(connection, "_NET_ACTIVE_WINDOW");
        activate.data.data32[0] = sourceApplication;
        activate.data.data32[1] = time;
        sendToRoot(connection, root, activate,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    }
    endStartupNotice(connection, root, id, startupId);
    // xcb buffers requests; this sends the ones still waiting instead of leaving them until some
    // later call.
    xcb_flush(connection);
    return true;
}
