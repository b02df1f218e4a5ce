#pragma once

#include <QString>

// The desktop's activation token (XDG_ACTIVATION_TOKEN on Wayland, the startup
// id DESKTOP_STARTUP_ID on X11) that lets a window take the focus when another
// program asked for it, instead of the desktop showing a "ready" notice.
class WindowActivation
{
public:
    static constexpr int MAXIMUM_TOKEN_LENGTH = 512;

    // The token this process was started with; read before the application
    // object exists, since the X11 platform takes the startup id away.
    static QString tokenFromEnvironment();
    // Printable ASCII without blanks, not overlong: anything else is no token.
    static bool isValidToken(const QString &token);
    // Hands the token to the platform for the next raising of a window.
    // Returns false where the platform offers no way to use it.
    static bool useToken(const QString &token);

private:
    static bool useOnWayland(const QString &token);
    static bool useOnX11(const QString &token);
};
