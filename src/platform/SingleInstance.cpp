/*
 * Lets one process work on a data directory and carries the arguments of later starts to it.
 * claim() takes a file lock in that directory, listens on a local socket and writes the socket's
 * path into the lock file. A process told HeldElsewhere calls handOver(), which reads that path,
 * connects and sends one message. The receiving side collects the bytes until the sender
 * disconnects, decodes them and emits handedOver(). encode() and decode() share the format: a
 * header line, at most one token line, then one argument per line.
 */
#include "platform/SingleInstance.h"

#include "foundation/ApplicationInfo.h"
#include "foundation/PrivateFiles.h"
#include "platform/WindowActivation.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <memory>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSingleInstance, "tovelin.singleinstance", QtInfoMsg)

const QByteArray SingleInstance::HEADER = QByteArrayLiteral("tovelin-handover 1");
const QString SingleInstance::LOCK_FILE_NAME = QStringLiteral("tovelin.lock");
const QByteArray SingleInstance::TOKEN_PREFIX = QByteArrayLiteral("--activation-token=");

namespace {
// Links followed, so every way of naming the folder leads to one lock.
QString canonicalDirectory(const QString &dataDirectory)
{
    // The folder should exist before the next line: a missing one has no canonical path, and the
    // fallback does not resolve links.
    PrivateFiles::ensurePrivateDirectory(dataDirectory);
    const QString canonical = QFileInfo(dataDirectory).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(dataDirectory).absolutePath()) : canonical;
}

// The hash makes a short name of fixed length from a path of any length, as socket paths have a
// small size limit. Of the 64 hex digits of SHA-256 the first 24 are kept, which is 96 bits.
QString instanceName(const QString &dataDirectory)
{
    const QString canonical = canonicalDirectory(dataDirectory);
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex();
    return ApplicationInfo::DESKTOP_ID + QLatin1Char('-') + QString::fromLatin1(hash.left(24));
}

// Asks the kernel for the user at the other end, so the peer has no say in the answer. A failed
// query counts as another user.
bool isSameUser(QLocalSocket *socket)
{
    struct ucred credentials
    { };
    socklen_t length = sizeof(credentials);
    if (getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == geteuid();
}
}

// Works out the two paths; the lock and the socket themselves wait for claim(). The lock belongs
// in the data directory, because that is what it guards, while the socket may lie elsewhere.
SingleInstance::SingleInstance(const QString &dataDirectory, const QString &socketDirectory, QObject *parent)
    : QObject(parent)
{
    // Qt makes sure the runtime folder belongs to the user alone.
    QString directory = socketDirectory;
    if (directory.isEmpty())
        directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a runtime folder the data directory is private to the user as well.
    if (directory.isEmpty()) {
        directory = dataDirectory;
        PrivateFiles::ensurePrivateDirectory(directory);
    }
    const QString name = instanceName(dataDirectory);
    m_lockPath = QDir(canonicalDirectory(dataDirectory)).filePath(LOCK_FILE_NAME);
    m_socketPath = QDir(directory).filePath(name + QStringLiteral(".socket"));
}

// The server closes before the lock goes. In the other order a next start could already have its
// socket at the same path, and closing the server here could take that file away.
SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
    if (m_lockDescriptor >= 0)
        ::close(m_lockDescriptor);
}

QString SingleInstance::socketPath() const
{
    return m_socketPath;
}
void SingleInstance::setReceiveTimeout(int milliseconds)
{
    m_receiveTimeout = milliseconds;
}
bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

QString SingleInstance::lockPath() const
{
    return m_lockPath;
}
QString SingleInstance::lockFailureMessage() const
{
    return tr("Tovelin cannot start: the lock file %1 in the data folder cannot be used (%2). "
              "Without it a second start could change the same data at the same time.")
        .arg(m_lockPath, m_lockError);
}

// A second call after a success returns at once, so the lock and the server are not set up twice.
SingleInstance::Claim SingleInstance::claim()
{
    if (m_lockDescriptor >= 0)
        return Claim::Granted;
    const QByteArray path = QFile::encodeName(m_lockPath);
    // O_NOFOLLOW makes a link at this path an error, and O_CLOEXEC keeps the descriptor, and the
    // lock with it, out of programs started from here. O_NONBLOCK keeps the open from waiting on a
    // special file.
    const int descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (descriptor < 0) {
        // Kept at once, since the calls below may change errno. Missing rights or a read-only file
        // system give Unwritable; a link at the path gives ELOOP and so Impossible.
        const int reason = errno;
        m_lockError = QString::fromLocal8Bit(strerror(reason));
        qCWarning(lcSingleInstance).noquote() << "Could not create the instance lock" << m_lockPath << m_lockError;
        return reason == EACCES || reason == EROFS || reason == EPERM ? Claim::Unwritable : Claim::Impossible;
    }
    // Checked through the open descriptor, not the path, so the file examined is the very file
    // that gets locked and written.
    m_lockError = unusableLockReason(descriptor);
    if (!m_lockError.isEmpty()) {
        ::close(descriptor);
        qCWarning(lcSingleInstance).noquote() << "Refused the instance lock" << m_lockPath << m_lockError;
        return Claim::Impossible;
    }
    // The kernel drops the lock when the process ends, however it ends.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(descriptor);
        // Only this error means that another process holds the lock. After any other one nobody
        // knows who works on the data, so the start is refused.
        if (reason == EWOULDBLOCK)
            return Claim::HeldElsewhere;
        m_lockError = QString::fromLocal8Bit(strerror(reason));
        return Claim::Impossible;
    }
    m_lockDescriptor = descriptor;
    // The lock alone keeps a second process out, so a failed listen() does not take the claim
    // back; only the hand-over is lost.
    if (listen())
        announceSocket();
    else
        qCWarning(lcSingleInstance).noquote() << "Later starts cannot hand over, no socket at" << m_socketPath;
    return Claim::Granted;
}

// The socket path is written into the lock file: through a second name (a hard
// link) or into a device or pipe it would land somewhere else.
QString SingleInstance::unusableLockReason(int descriptor)
{
    struct stat info;
    if (::fstat(descriptor, &info) != 0)
        return QString::fromLocal8Bit(strerror(errno));
    if (!S_ISREG(info.st_mode))
        return tr("it is not a plain file");
    // A count of 0 is refused too: the file was deleted after it was opened, and a lock on it
    // would not stop a start that creates a new one.
    if (info.st_nlink != 1)
        return tr("the file has a second name elsewhere, a hard link");
    if (info.st_uid != ::geteuid())
        return tr("the file belongs to another user");
    return QString();
}

// A later start may have another runtime folder; the lock file tells it where we listen.
void SingleInstance::announceSocket() const
{
    const QByteArray path = QFile::encodeName(m_socketPath);
    // Emptied first, or the tail of a longer old path would stay behind the new one. A reader that
    // comes in between finds an empty text, which announcedSocket() refuses.
    if (::ftruncate(m_lockDescriptor, 0) != 0
        || ::pwrite(m_lockDescriptor, path.constData(), size_t(path.size()), 0) != path.size())
        qCWarning(lcSingleInstance).noquote() << "Could not note the socket in" << m_lockPath;
}

// Only a socket of our own user counts: the lock file's folder is private, but be sure.
QString SingleInstance::announcedSocket() const
{
    QFile lock(m_lockPath);
    if (!lock.open(QIODevice::ReadOnly))
        return QString();
    const QString path = QFile::decodeName(lock.read(4096));
    struct stat info;
    // An empty lock file fails the first test, as an empty text is no absolute path. lstat() does
    // not follow links, so a link to a socket is refused as well.
    if (!QDir::isAbsolutePath(path) || ::lstat(QFile::encodeName(path).constData(), &info) != 0
        || !S_ISSOCK(info.st_mode) || info.st_uid != ::geteuid())
        return QString();
    return path;
}

bool SingleInstance::listen()
{
    // A socket file left by a process that died; the lock says nobody serves it.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    // m_server stays set when this fails, which is why isListening() asks the server and does not
    // just test the pointer.
    return m_server->listen(m_socketPath);
}

void SingleInstance::acceptConnections()
{
    // Several connections may be waiting by the time the signal is handled, so all of them are
    // taken.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (!isSameUser(socket)) {
            qCWarning(lcSingleInstance) << "Refused a hand-over from another user";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        receive(socket);
    }
}

// The sender's disconnect marks the end of the message; until then the bytes are only collected.
// Reception is shared because the handlers run long after this function has returned.
void SingleInstance::receive(QLocalSocket *socket)
{
    struct Reception
    {
        QByteArray bytes;
        bool finished = false;
    };
    auto reception = std::make_shared<Reception>();
    auto refuse = [this, socket, reception](const char *reason) {
        qCWarning(lcSingleInstance) << reason;
        // Set before abort(), which can emit disconnected at once: that handler must see a
        // finished reception, or it would go on to decode the refused one. It also deletes the
        // socket, and the timer with it.
        reception->finished = true;
        reception->bytes.clear();
        socket->abort();
        emit handOverRefused();
    };
    auto *timeout = new QTimer(socket);
    timeout->setSingleShot(true);
    connect(timeout, &QTimer::timeout, socket, [refuse] { refuse("Dropped an unfinished hand-over"); });
    connect(socket, &QLocalSocket::readyRead, socket, [socket, reception, refuse] {
        reception->bytes.append(socket->readAll());
        if (!reception->finished && reception->bytes.size() > MAXIMUM_MESSAGE_BYTES)
            refuse("Dropped an overlong hand-over");
    });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket, reception] {
        socket->deleteLater();
        if (reception->finished)
            return;
        reception->finished = true;
        // The last bytes may still lie in the socket. They have not passed the size check above,
        // but decode() checks the size again.
        reception->bytes.append(socket->readAll());
        QStringList arguments;
        QString token;
        if (decode(reception->bytes, arguments, token)) {
            emit handedOver(arguments, token);
        } else {
            qCWarning(lcSingleInstance) << "Dropped a malformed hand-over";
            emit handOverRefused();
        }
    });
    // Arriving data does not restart the timer, so the limit covers the whole message: at the
    // default 5000 a peer that sends one byte a second is dropped after five seconds.
    timeout->start(m_receiveTimeout);
}

// Tries again until the deadline, which is looked at only between tries: one begun at 4990 of 5000
// ms still runs its course, so the call may last longer. Where connecting fails at once, the pause
// of 100 ms leaves room for up to about 50 tries.
bool SingleInstance::handOver(const QStringList &arguments, const QString &activationToken,
                              int timeoutMilliseconds) const
{
    const QByteArray message = encode(arguments, activationToken);
    const QDeadlineTimer deadline(timeoutMilliseconds);
    // The running process may hold the lock a moment before it listens.
    while (!deadline.hasExpired()) {
        // Read again in each turn, since the running process may write the path only now. Without
        // a usable one the path worked out here is tried.
        const QString announced = announcedSocket();
        QLocalSocket socket;
        socket.connectToServer(announced.isEmpty() ? m_socketPath : announced);
        if (socket.waitForConnected(500)) {
            socket.write(message);
            // waitForBytesWritten() also returns false when nothing is left to write, so an empty
            // buffer counts as success.
            const bool written = socket.waitForBytesWritten(2000) || socket.bytesToWrite() == 0;
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(2000);
            // True means that the bytes were written; the receiver sends no reply. A failed write
            // is not tried again.
            return written;
        }
        QThread::msleep(100);
    }
    qCWarning(lcSingleInstance) << "The running Tovelin did not take the hand-over";
    return false;
}

QByteArray SingleInstance::encode(const QStringList &arguments, const QString &activationToken)
{
    QByteArray message = HEADER + '\n';
    if (WindowActivation::isValidToken(activationToken))
        message += TOKEN_PREFIX + activationToken.toLatin1() + '\n';
    for (const QString &argument : arguments.mid(0, MAXIMUM_ARGUMENTS)) {
        const QByteArray line = argument.toUtf8();
        // Such an argument is left out and the others still go. With 16000 bytes gathered, an
        // argument of 400 would make 16401 with its line break and is skipped, while a later one
        // of 100 still fits under 16384.
        if (line.contains('\n') || message.size() + line.size() + 1 > MAXIMUM_MESSAGE_BYTES)
            continue;
        message += line + '\n';
    }
    return message;
}

// Fills arguments only on success; activationToken is cleared in any case, so an old token cannot
// survive.
bool SingleInstance::decode(const QByteArray &message, QStringList &arguments, QString &activationToken)
{
    activationToken.clear();
    // The closing line break shows that the last line is whole; a message cut off inside a line is
    // refused.
    if (message.size() > MAXIMUM_MESSAGE_BYTES || !message.endsWith('\n') || message.contains('\0'))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(message);
    if (decoder.hasError())
        return false;
    QStringList lines = text.split(QLatin1Char('\n'));
    // Splitting a text that ends in a line break leaves an empty last part: a header and one
    // argument give three parts, not two.
    lines.removeLast();
    if (lines.isEmpty() || lines.first() != QString::fromLatin1(HEADER))
        return false;
    lines.removeFirst();
    // At most one token line, right after the header.
    const QString prefix = QString::fromLatin1(TOKEN_PREFIX);
    if (!lines.isEmpty() && lines.first().startsWith(prefix)) {
        // The line is taken out even if its token turns out invalid, so it does not pass for an
        // argument.
        const QString token = lines.takeFirst().mid(prefix.size());
        if (WindowActivation::isValidToken(token))
            activationToken = token;
    }
    if (lines.size() > MAXIMUM_ARGUMENTS)
        return false;
    arguments = lines;
    return true;
}
