/*
 * Takes short action texts from links, program arguments, menu items and direct calls, and lets
 * through only those on a fixed list. All of these ways lead to request(), which normalises,
 * validates and drops quick repeats, then stores the action and emits actionRequested(). The
 * signal carries no text: the receiver fetches it with takePendingAction(). An activation token is
 * held in m_activationToken only while a call is being handled, and is used up by the first
 * accepted request.
 */
#include "platform/QuickActionLibrary.h"

#include "platform/WindowActivation.h"

#include <QAction>
#include <QDesktopServices>
#include <QLoggingCategory>
#include <chrono>

Q_LOGGING_CATEGORY(lcQuickAction, "tovelin.quickaction", QtInfoMsg)

const QString QuickActionLibrary::URL_SCHEME = QStringLiteral("tovelin");
const QString QuickActionLibrary::OPEN_PREFIX = QStringLiteral("--open=");

namespace {
// The same action is dropped at 1499 ms after the last accepted one and accepted again at 1500 ms.
constexpr qint64 repeatMilliseconds = 1500;

// These must be lower case, because request() lowers the text before it is compared.
const QStringList &validNames()
{
    static const QStringList names{QStringLiteral("checkin"), QStringLiteral("cards"), QStringLiteral("overload"),
                                   QStringLiteral("breathe"), QStringLiteral("timer"), QStringLiteral("plan"),
                                   QStringLiteral("show")};
    return names;
}

// The replacement character marks input that could not be decoded, so such text is refused along
// with control characters.
bool isPrintable(const QString &text)
{
    for (const QChar character : text) {
        if (!character.isPrint() || character == QChar::ReplacementCharacter)
            return false;
    }
    return true;
}

// Only ASCII digits count. toInt() alone would also take a sign or surrounding spaces, and
// isDigit() would take digits of other scripts.
bool isDecimal(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar character : text) {
        if (character < QLatin1Char('0') || character > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Accepts 0 to 4: "4" passes, "5" and "-1" do not. A number too large for int leaves ok false.
bool isEmotion(const QString &text)
{
    bool ok = false;
    const int emotion = isDecimal(text) ? text.toInt(&ok, 10) : -1;
    return ok && emotion <= 4;
}

// A routine reminder names its routine: "show/routine/ID".
bool isRoutine(const QString &action)
{
    // Exactly two slashes are required, so "show/routine/12" passes and "show/routine/12/3" does
    // not.
    if (action.count(QLatin1Char('/')) != 2 || action.section(QLatin1Char('/'), 1, 1) != QStringLiteral("routine"))
        return false;
    const QString id = action.section(QLatin1Char('/'), 2, 2);
    bool ok = false;
    // Zero is no valid identifier, and a number that overflows converts to 0 and fails too.
    return isDecimal(id) && id.toInt(&ok, 10) > 0 && ok;
}

// A steady clock keeps the repeat check right when the system time is changed.
qint64 steadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}

QuickActionLibrary::QuickActionLibrary(QObject *parent) : QObject(parent), m_clock(steadyMilliseconds)
{
    // Links opened inside the program; links from outside arrive as arguments.
    QDesktopServices::setUrlHandler(URL_SCHEME, this, "handleUrl");
}

QuickActionLibrary::~QuickActionLibrary()
{
    // The handler is registered for the whole process, so it must be removed before this object is
    // gone.
    QDesktopServices::unsetUrlHandler(URL_SCHEME);
}

// Each listed name is valid alone. With a slash the argument decides: "checkin/3" passes,
// "cards/1" does not, since only two names take arguments.
bool QuickActionLibrary::isValid(const QString &action)
{
    if (action.size() > MAXIMUM_LENGTH || !isPrintable(action))
        return false;
    const QString name = action.section(QLatin1Char('/'), 0, 0);
    if (!validNames().contains(name))
        return false;
    if (!action.contains(QLatin1Char('/')))
        return true;
    return isValidArgument(name, action);
}

bool QuickActionLibrary::isValidArgument(const QString &name, const QString &action)
{
    if (name == QStringLiteral("checkin"))
        return isEmotion(action.section(QLatin1Char('/'), 1, 1));
    return name == QStringLiteral("show") && isRoutine(action);
}

// The token is cleared even when the request is refused, so it cannot leak into a later request
// that came without one.
bool QuickActionLibrary::requestWithActivation(const QString &action, const QString &activationToken)
{
    m_activationToken = activationToken;
    const bool accepted = request(action);
    m_activationToken.clear();
    return accepted;
}

bool QuickActionLibrary::request(const QString &action)
{
    // A generous bound before trimming, so that surrounding spaces are tolerated but huge input is
    // not copied and lowered. The exact limit is checked in isValid().
    if (action.size() > MAXIMUM_LENGTH * 4)
        return false;
    const QString text = action.trimmed().toLower();
    if (!isValid(text))
        return false;
    const qint64 now = m_clock();
    // A dropped repeat does not renew m_lastTime: after an action at 0 ms, one at 1000 ms is
    // dropped and one at 1600 ms accepted. A negative m_lastTime switches the check off.
    if (text == m_lastAction && m_lastTime >= 0 && now - m_lastTime < repeatMilliseconds)
        return false;
    m_lastAction = text;
    // Stored before the signal, since receivers fetch it from there. An earlier action not yet
    // taken is replaced.
    m_pendingAction = text;
    m_lastTime = now;
    qCDebug(lcQuickAction).noquote() << "accepted" << text;
    // The window raises itself while the signal is handled: some platforms take
    // the token on the way, others on the raised window.
    const QString token = m_activationToken;
    // Cleared before the signal, so a request made while it is handled cannot use the same token
    // again.
    m_activationToken.clear();
    WindowActivation::prepare(token);
    emit actionRequested();
    if (!token.isEmpty()) {
        const bool used = WindowActivation::useToken(token);
        qCDebug(lcQuickAction).noquote() << (used ? "activation token used" : "activation token not usable here");
    }
    return true;
}

bool QuickActionLibrary::handleUrl(const QUrl &url)
{
    if (!url.isValid() || url.scheme() != URL_SCHEME)
        return false;
    QString action = url.host(QUrl::FullyDecoded);
    const QString rest = url.path(QUrl::FullyDecoded).mid(1);
    if (!rest.isEmpty())
        action += QLatin1Char('/') + rest;
    return request(action);
}

// Each accepted action is handed out once. Further calls return an empty text until the next one
// is accepted.
QString QuickActionLibrary::takePendingAction()
{
    const QString action = m_pendingAction;
    m_pendingAction.clear();
    return action;
}

// The items are built on the first call and owned by this object; later calls return the same
// ones.
QList<QAction *> QuickActionLibrary::desktopMenu()
{
    if (!m_desktopMenu.isEmpty())
        return m_desktopMenu;
    const QList<QPair<QString, QString>> entries{{tr("How are you right now?"), QStringLiteral("checkin")},
                                                 {tr("I'm overwhelmed"), QStringLiteral("overload")},
                                                 {tr("Communication cards"), QStringLiteral("cards")},
                                                 {tr("Breathing exercise"), QStringLiteral("breathe")},
                                                 {tr("Visual timer"), QStringLiteral("timer")},
                                                 {tr("Energy plan"), QStringLiteral("plan")}};
    for (const auto &entry : entries) {
        auto *item = new QAction(entry.first, this);
        const QString action = entry.second;
        connect(item, &QAction::triggered, this, [this, action] { request(action); });
        m_desktopMenu.append(item);
    }
    return m_desktopMenu;
}

QStringList QuickActionLibrary::outsideArguments(const QStringList &arguments)
{
    QStringList outside;
    // Starts at 1 because the first argument is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument.startsWith(OPEN_PREFIX) || argument.startsWith(URL_SCHEME + QLatin1Char(':'), Qt::CaseInsensitive))
            outside.append(argument);
    }
    return outside;
}

bool QuickActionLibrary::handleArguments(const QStringList &arguments)
{
    // Each call below stands left of "|| accepted", so later arguments are still handled after one
    // has succeeded.
    bool accepted = false;
    for (const QString &argument : arguments) {
        if (argument.size() > MAXIMUM_LENGTH * 4)
            continue;
        if (argument.startsWith(OPEN_PREFIX))
            accepted = request(argument.mid(OPEN_PREFIX.size())) || accepted;
        else if (argument.startsWith(URL_SCHEME + QLatin1Char(':'), Qt::CaseInsensitive))
            accepted = handleUrl(QUrl(argument, QUrl::StrictMode)) || accepted;
    }
    return accepted;
}

void QuickActionLibrary::handleHandOver(const QStringList &arguments, const QString &activationToken)
{
    m_activationToken = activationToken;
    // When nothing was accepted, including a repeat that was dropped, the program is at least
    // asked to show itself. The token is still unused in that case and goes with this request.
    if (!handleArguments(arguments))
        request(QStringLiteral("show"));
    m_activationToken.clear();
}

// The repeat check subtracts two readings, so the clock has to count milliseconds and must not run
// backwards.
void QuickActionLibrary::setMonotonicClock(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
}
