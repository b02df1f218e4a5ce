/*
 * Puts one question at a time to the desktop's file chooser without blocking on the dialog. ask()
 * first reads the interface's version. versionRead() then either gives up or lets send() subscribe
 * to the request's Response signal and make the call, and takeResponse() turns that signal into
 * chosen() or cancelled(). An answer, a failure and cancel() all end in finish(), which drops the
 * subscription and frees the object for the next question. Each pending reply carries the value
 * m_question had when it was asked for, and is ignored once that number has moved on.
 */
#include "platform/FileChooserPortal.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <QWindow>

Q_LOGGING_CATEGORY(lcFileChooser, "tovelin.filechooser", QtInfoMsg)

namespace PortalTypes {
// One rule of a filter: kind 0 is a glob pattern, 1 a MIME type.
struct Rule
{
    // Must stay an unsigned 32-bit type: it is marshalled as D-Bus "u", and the portal expects
    // (us).
    uint kind = 0;
    QString pattern;
};
// The portal's (sa(us)): a filter's name and its rules.
struct Filter
{
    QString name;
    QList<Rule> rules;
};
using Filters = QList<Filter>;

// The order of the fields here is the wire format. The reading operator below has to take them in
// the same order.
QDBusArgument &operator<<(QDBusArgument &argument, const Rule &rule)
{
    argument.beginStructure();
    argument << rule.kind << rule.pattern;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Rule &rule)
{
    argument.beginStructure();
    argument >> rule.kind >> rule.pattern;
    argument.endStructure();
    return argument;
}

// Writing the rules goes through the Rule operator for each element, which yields the nested a(us)
// after the name.
QDBusArgument &operator<<(QDBusArgument &argument, const Filter &filter)
{
    argument.beginStructure();
    argument << filter.name << filter.rules;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Filter &filter)
{
    argument.beginStructure();
    argument >> filter.name >> filter.rules;
    argument.endStructure();
    return argument;
}
}

Q_DECLARE_METATYPE(PortalTypes::Rule)
Q_DECLARE_METATYPE(PortalTypes::Filter)

namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString chooserInterface = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString saveMode = QStringLiteral("save");
const QString folderMode = QStringLiteral("folder");
// The portal's answers: 0 chosen, 1 cancelled by the person, 2 ended otherwise.
constexpr uint responseChosen = 0;

// The static initialiser runs once per process, however many choosers are created. Without the
// registration QtDBus could not marshal the filters that options() puts into its map.
void registerTypes()
{
    static const bool registered = [] {
        qDBusRegisterMetaType<PortalTypes::Rule>();
        qDBusRegisterMetaType<QList<PortalTypes::Rule>>();
        qDBusRegisterMetaType<PortalTypes::Filter>();
        qDBusRegisterMetaType<PortalTypes::Filters>();
        return true;
    }();
    Q_UNUSED(registered);
}

// "Backup (*.json *.bak)" becomes the name "Backup" with the rules (0, "*.json") and (0, "*.bak").
PortalTypes::Filter portalFilter(const QString &text)
{
    const FileChooserPortal::NameFilter parsed = FileChooserPortal::parseNameFilter(text);
    PortalTypes::Filter filter{parsed.name, {}};
    for (const QString &pattern : parsed.patterns)
        filter.rules.append({0, pattern});
    return filter;
}

// The portal wants a folder as bytes that end in a zero byte.
QByteArray folderBytes(const QString &urlOrPath)
{
    const QUrl url = QUrl::fromUserInput(urlOrPath, QString(), QUrl::AssumeLocalFile);
    const QString path = url.isLocalFile() ? url.toLocalFile() : urlOrPath;
    // encodeName() gives the bytes the file system uses, which need not be UTF-8. QByteArray's own
    // terminator does not count towards its size and would not be sent, so the zero is appended as
    // data.
    QByteArray bytes = QFile::encodeName(path);
    bytes.append('\0');
    return bytes;
}

// Empty for a URI that is not a local file. takeResponse() relies on that to tell a usable choice
// from an unusable one.
QString localPathOf(const QString &uri)
{
    const QUrl url(uri);
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// D-Bus variants arrive wrapped in QDBusVariant, and a value may be wrapped more than once, hence
// the loop. A value without a wrapper comes back unchanged.
QVariant unwrapped(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}
}

FileChooserPortal::FileChooserPortal(QObject *parent) : FileChooserPortal(QDBusConnection::sessionBus(), parent) { }

FileChooserPortal::FileChooserPortal(const QDBusConnection &bus, QObject *parent) : QObject(parent), m_bus(bus)
{
    registerTypes();
}

// Only the Close call goes out here. No signal is emitted while the object is being destroyed.
FileChooserPortal::~FileChooserPortal()
{
    // A dialog of the desktop's must not outlive the program's question.
    if (m_busy && !m_requestPath.isEmpty())
        closeRequest();
}

bool FileChooserPortal::isBusy() const
{
    return m_busy;
}

FileChooserPortal::NameFilter FileChooserPortal::parseNameFilter(const QString &filter)
{
    // The patterns are the last bracketed group, because that group may hold no brackets and must
    // end the text: "Images (raw) (*.png)" gives the name "Images (raw)" and the pattern "*.png".
    static const QRegularExpression withPatterns(QStringLiteral("^(.*?)\\s*\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch match = withPatterns.match(filter);
    NameFilter parsed;
    if (match.hasMatch()) {
        parsed.name = match.captured(1).trimmed();
        parsed.patterns = match.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    } else {
        // Without brackets the whole text is patterns: "*.json *.txt" gives two, and the name
        // below is then made from them.
        parsed.patterns = filter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    if (parsed.name.isEmpty())
        parsed.name = parsed.patterns.join(QLatin1Char(' '));
    return parsed;
}

// The portal derives the same path from the caller's bus name and its handle_token: ":1.42" and
// the token "t1" give "/org/freedesktop/portal/desktop/request/1_42/t1".
QString FileChooserPortal::requestPath(const QString &uniqueName, const QString &token)
{
    QString sender = uniqueName;
    if (sender.startsWith(QLatin1Char(':')))
        sender.remove(0, 1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

bool FileChooserPortal::portalRuns() const
{
    // A bus without a connection has no interface object, so both are checked before it is used
    // below.
    if (!m_bus.isConnected() || !m_bus.interface())
        return false;
    return m_bus.interface()->isServiceRegistered(portalService).value();
}

// A refusal leaves the state of an open question untouched. After true, the outcome arrives by
// signal.
bool FileChooserPortal::ask(const QString &mode, const QVariantMap &choice)
{
    if (m_busy || !portalRuns())
        return false;
    m_mode = mode;
    m_choice = choice;
    m_busy = true;
    // The number rises here and again in finish(), so a question that has ended never shares its
    // number with the next: the first runs as 1, finish() moves on to 2, and the second runs as 3.
    ++m_question;
    emit busyChanged();
    readVersion();
    return true;
}

// A portal without a file chooser, or one too old to choose a folder, says
// so here, before anything is shown.
void FileChooserPortal::readVersion()
{
    QDBusMessage call
        = QDBusMessage::createMethodCall(portalService, portalPath, propertiesInterface, QStringLiteral("Get"));
    call << chooserInterface << QStringLiteral("version");
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, CALL_TIMEOUT_MILLISECONDS), this);
    // The number is captured by value and compared when the reply arrives, so a reply to a
    // question already taken back only deletes its watcher. deleteLater() is needed because this
    // runs inside the watcher's own signal.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, question = m_question] {
        watcher->deleteLater();
        if (question == m_question && m_busy)
            versionRead(watcher);
    });
}

void FileChooserPortal::versionRead(QDBusPendingCallWatcher *watcher)
{
    const QDBusMessage reply = watcher->reply();
    // A call that times out also ends up here, as an error message.
    if (reply.type() == QDBusMessage::ErrorMessage) {
        qCDebug(lcFileChooser).noquote() << "No file chooser in the portal:" << reply.errorName();
        fail();
        return;
    }
    // A reply without a usable number counts as version 0, which rules out folders but still lets
    // "save" and "open" go ahead.
    const uint version = unwrapped(reply.arguments().value(0)).toUInt();
    if (m_mode == folderMode && version < FOLDER_VERSION) {
        qCDebug(lcFileChooser) << "The portal's file chooser cannot choose folders, version" << version;
        fail();
        return;
    }
    send();
}

void FileChooserPortal::send()
{
    // The token goes into both the expected path and the handle_token of options(), so it must be
    // set before either is built. The random part keeps it from being guessed or repeated across
    // runs.
    m_token = QStringLiteral("tovelin%1_%2").arg(m_question).arg(QRandomGenerator::global()->generate());
    // Followed before the call, so that an answer as quick as the reply is not missed.
    follow(requestPath(m_bus.baseService(), m_token));
    // Folders have no method of their own: they go through OpenFile with the "directory" option
    // set.
    const QString method = m_mode == saveMode ? QStringLiteral("SaveFile") : QStringLiteral("OpenFile");
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, chooserInterface, method);
    call << parentWindow() << m_choice.value(QStringLiteral("title")).toString() << options();
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, CALL_TIMEOUT_MILLISECONDS), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, question = m_question] {
        watcher->deleteLater();
        if (question == m_question && m_busy)
            sent(watcher);
    });
}

// Success here means only that the question was accepted; the answer comes through takeResponse().
// If that came first, finish() has already moved m_question on and this is not called.
void FileChooserPortal::sent(QDBusPendingCallWatcher *watcher)
{
    const QDBusMessage reply = watcher->reply();
    if (reply.type() == QDBusMessage::ErrorMessage) {
        qCDebug(lcFileChooser).noquote() << "The portal refused the question:" << reply.errorName();
        fail();
        return;
    }
    // Portals before version 0.9 of the frontend choose the path themselves.
    const QString handle = qvariant_cast<QDBusObjectPath>(reply.arguments().value(0)).path();
    if (!handle.isEmpty() && handle != m_requestPath)
        follow(handle);
}

// Empty or missing texts are left out rather than sent empty, so the portal applies its own
// defaults.
QVariantMap FileChooserPortal::options() const
{
    QVariantMap options{{QStringLiteral("handle_token"), m_token}, {QStringLiteral("modal"), true}};
    const QString acceptLabel = m_choice.value(QStringLiteral("acceptLabel")).toString();
    if (!acceptLabel.isEmpty())
        options.insert(QStringLiteral("accept_label"), acceptLabel);
    const QString folder = m_choice.value(QStringLiteral("folder")).toString();
    if (!folder.isEmpty())
        options.insert(QStringLiteral("current_folder"), folderBytes(folder));
    if (m_mode == saveMode) {
        const QString name = m_choice.value(QStringLiteral("suggestedFileName")).toString();
        if (!name.isEmpty())
            options.insert(QStringLiteral("current_name"), name);
    } else {
        // takeResponse() reads only the first URI, so one choice is all that may be asked for.
        options.insert(QStringLiteral("multiple"), false);
        options.insert(QStringLiteral("directory"), m_mode == folderMode);
    }
    PortalTypes::Filters filters;
    for (const QString &text : m_choice.value(QStringLiteral("nameFilters")).toStringList())
        filters.append(portalFilter(text));
    // Filters concern files and are dropped for folders. The preselected filter has to be one of
    // those in the list, here the first.
    if (m_mode != folderMode && !filters.isEmpty()) {
        options.insert(QStringLiteral("filters"), QVariant::fromValue(filters));
        options.insert(QStringLiteral("current_filter"), QVariant::fromValue(filters.first()));
    }
    return options;
}

// The portal puts its dialog over our window when it knows it; Wayland's
// handle needs an exported surface, which public Qt does not offer.
QString FileChooserPortal::parentWindow() const
{
    // An empty text tells the portal that no parent window is known. The dialog still opens, but
    // is not tied to ours.
    const QWindow *window = QGuiApplication::focusWindow();
    if (!window || QGuiApplication::platformName() != QStringLiteral("xcb"))
        return QString();
    // The identifier is written in hexadecimal without a prefix: window 60817415 becomes
    // "x11:3a00007".
    return QStringLiteral("x11:") + QString::number(window->winId(), 16);
}

// Dropping the old path first keeps the object subscribed to at most one. m_requestPath then
// serves three uses: the subscription, the check in takeResponse() and the target of
// closeRequest().
void FileChooserPortal::follow(const QString &path)
{
    unfollow();
    m_requestPath = path;
    m_bus.connect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"), this,
                  SLOT(takeResponse(QDBusMessage)));
}

void FileChooserPortal::unfollow()
{
    if (m_requestPath.isEmpty())
        return;
    // The arguments must equal those given in follow(), or the subscription stays. The path is
    // therefore cleared only afterwards.
    m_bus.disconnect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"), this,
                     SLOT(takeResponse(QDBusMessage)));
    m_requestPath.clear();
}

void FileChooserPortal::takeResponse(const QDBusMessage &message)
{
    if (!m_busy || message.path() != m_requestPath)
        return;
    const QList<QVariant> arguments = message.arguments();
    const uint response = arguments.value(0).toUInt();
    // The map arrives still marshalled and has to be cast out of its D-Bus argument. A missing
    // "uris" gives an empty list and so an empty path.
    const QVariantMap results = qdbus_cast<QVariantMap>(arguments.value(1));
    const QStringList uris = qdbus_cast<QStringList>(unwrapped(results.value(QStringLiteral("uris"))));
    const QString path = uris.isEmpty() ? QString() : localPathOf(uris.first());
    // Ends the question before the outcome is announced, so a receiver of chosen() or cancelled()
    // may call ask() again at once.
    finish();
    if (response == responseChosen && !path.isEmpty()) {
        emit chosen(path);
        return;
    }
    if (response == responseChosen)
        qCWarning(lcFileChooser) << "The portal's choice is no local file";
    emit cancelled();
}

void FileChooserPortal::cancel()
{
    if (!m_busy)
        return;
    // The path is empty while the version is still being read, and then there is no dialog to
    // close. Closing comes before finish(), which clears the path.
    if (!m_requestPath.isEmpty())
        closeRequest();
    finish();
}

// The reply is not waited for: the question is over for this object either way.
void FileChooserPortal::closeRequest()
{
    m_bus.asyncCall(
        QDBusMessage::createMethodCall(portalService, m_requestPath, requestInterface, QStringLiteral("Close")));
}

// All state is settled before busyChanged() goes out, so a receiver sees isBusy() as false.
void FileChooserPortal::finish()
{
    unfollow();
    ++m_question;
    m_busy = false;
    emit busyChanged();
}

void FileChooserPortal::fail()
{
    finish();
    emit unavailable();
}
