#pragma once

#include <QString>

class QWindow;

// The desktop's activation token (XDG_ACTIVATION_TOKEN on Wayland, the startup
// id DESKTOP_STARTUP_ID on X11) that lets a window take the focus when another
// program asked for it, instead of the desktop showing a "ready" notice.
// Only public ways: the environment that Qt's Wayland shell reads at the next
// activation, and on X11 the startup-notification and EWMH messages that a
// launcher and the window manager understand.
class WindowActivation
{
public:
    static constexpr int MAXIMUM_TOKEN_LENGTH = 512;

    // The token this process was started with; read before the application
    // object exists, since the X11 platform takes the startup id away.
    static QString tokenFromEnvironment();
    // Printable ASCII without blanks, not overlong: anything else is no token.
    static bool isValidToken(const QString &token);
    // The X server time of the user's action at the end of a startup id ("_TIME1234"), or 0.
    static quint32 startupTime(const QString &token);

    // Before the window raises itself: where the platform takes the token on the way.
    static bool prepare(const QString &token);
    // After the window has raised itself: hands the token over where the
    // platform needs it on the window. False where it found no use for it.
    static bool useToken(const QString &token);

private:
    static bool useOnX11(const QString &token, QWindow *window);
};
