#include "WindowActivation.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>

Q_LOGGING_CATEGORY(lcWindowActivation, "tovelin.activation", QtInfoMsg)

namespace {
const char *waylandVariable = "XDG_ACTIVATION_TOKEN";
const char *x11Variable = "DESKTOP_STARTUP_ID";

// The platform hands out its functions untyped; void (*)() is the generic form.
template <typename Function, typename Untyped> Function typed(Untyped function)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(function));
}

// A startup id ends in "_TIME" and the X server time of the user's action.
quint32 startupTime(const QString &token)
{
    static const QRegularExpression time(QStringLiteral("_TIME(\\d+)$"));
    const QRegularExpressionMatch match = time.match(token);
    bool ok = false;
    const quint32 value = match.hasMatch() ? match.captured(1).toUInt(&ok) : 0;
    return ok ? value : 0;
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

bool WindowActivation::useToken(const QString &token)
{
    if (!isValidToken(token))
        return false;
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return useOnWayland(token);
    if (platform == QLatin1String("xcb"))
        return useOnX11(token);
    qCDebug(lcWindowActivation).noquote() << "No use for an activation token on" << platform;
    return false;
}

// Qt 6.4's xdg-shell takes the token from the environment at the next activation request.
bool WindowActivation::useOnWayland(const QString &token)
{
    qputenv(waylandVariable, token.toLatin1());
    return true;
}

// The startup id goes on the window when it is mapped again, and its time
// makes the activation request count as the user's own action.
bool WindowActivation::useOnX11(const QString &token)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (!native)
        return false;
    using SetStartupId = void (*)(const char *);
    auto setStartupId = typed<SetStartupId>(native->nativeResourceFunctionForIntegration("setstartupid"));
    if (!setStartupId)
        return false;
    const QByteArray id = token.toLatin1();
    setStartupId(id.constData());
    const quint32 time = startupTime(token);
    QScreen *screen = QGuiApplication::primaryScreen();
    if (time != 0 && screen) {
        using SetTime = void (*)(QScreen *, quint32);
        for (const QByteArray &name : {QByteArrayLiteral("setappusertime"), QByteArrayLiteral("setapptime")}) {
            if (auto setTime = typed<SetTime>(native->nativeResourceFunctionForScreen(name)))
                setTime(screen, time);
        }
    }
    return true;
}
