#include "platform/WindowActivation.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstring>
#include <functional>

Q_LOGGING_CATEGORY(lcWindowActivation, "tovelin.activation", QtInfoMsg)

namespace {
const char *waylandVariable = "XDG_ACTIVATION_TOKEN";
const char *x11Variable = "DESKTOP_STARTUP_ID";
// EWMH: the request comes from an application, not from a pager.
constexpr quint32 sourceApplication = 1;
// Startup notification travels in client messages of 20 bytes each.
constexpr int startupInfoChunk = 20;
constexpr int exposeWaitMilliseconds = 5000;

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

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
    xcb_send_event(connection, 0, root, mask, reinterpret_cast<const char *>(&message));
}

// A window that is not mapped yet asks for the activation once it is, with
// the platform's own time; the token's time goes on again after that.
class AfterExpose : public QObject
{
public:
    AfterExpose(QWindow *window, std::function<void()> again) : QObject(window), m_again(std::move(again))
    {
        window->installEventFilter(this);
        // A window that never shows leaves nothing behind.
        QTimer::singleShot(exposeWaitMilliseconds, this, &QObject::deleteLater);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            QTimer::singleShot(0, watched, m_again);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_again;
};

// Tells the launcher that the start it announced is complete.
void endStartupNotice(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window, const QByteArray &id)
{
    QByteArray text = "remove: ID=\"" + QByteArray(id).replace('\\', "\\\\").replace('"', "\\\"") + "\"";
    text.append('\0');
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    for (int offset = 0; offset < text.size(); offset += startupInfoChunk) {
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
    if (QGuiApplication::platformName() == QLatin1String("xcb") && window) {
        if (!window->isExposed()) {
            QPointer<QWindow> raised(window);
            new AfterExpose(window, [raised, token] {
                if (raised)
                    useOnX11(token, raised);
            });
        }
        return useOnX11(token, window);
    }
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
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = rootOf(connection);
    const QByteArray startupId = token.toLatin1();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_STARTUP_ID"),
                        atom(connection, "UTF8_STRING"), 8, uint32_t(startupId.size()), startupId.constData());
    const quint32 time = startupTime(token);
    if (time != 0) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_WM_USER_TIME"),
                            XCB_ATOM_CARDINAL, 32, 1, &time);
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
    xcb_flush(connection);
    return true;
}
