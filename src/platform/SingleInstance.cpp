#include "SingleInstance.h"

#include "ApplicationInfo.h"
#include "PrivateFiles.h"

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

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSingleInstance, "tovelin.singleinstance", QtInfoMsg)

const QByteArray SingleInstance::HEADER = QByteArrayLiteral("tovelin-handover 1");

namespace
{
QString instanceName(const QString &dataDirectory)
{
    PrivateFiles::ensurePrivateDirectory(dataDirectory);
    QString canonical = QFileInfo(dataDirectory).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QDir::cleanPath(QDir(dataDirectory).absolutePath());
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex();
    return ApplicationInfo::DESKTOP_ID + QLatin1Char('-') + QString::fromLatin1(hash.left(24));
}

bool isSameUser(QLocalSocket *socket)
{
    struct ucred credentials {
    };
    socklen_t length = sizeof(credentials);
    if (getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == geteuid();
}
}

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
    m_lockPath = QDir(directory).filePath(name + QStringLiteral(".lock"));
    m_socketPath = QDir(directory).filePath(name + QStringLiteral(".socket"));
}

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

bool SingleInstance::claim()
{
    if (m_lockDescriptor >= 0)
        return true;
    const QByteArray path = QFile::encodeName(m_lockPath);
    const int descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        qCWarning(lcSingleInstance).noquote() << "Could not create the instance lock" << m_lockPath;
        return true;
    }
    // The kernel drops the lock when the process ends, however it ends.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return false;
    }
    m_lockDescriptor = descriptor;
    if (!listen())
        qCWarning(lcSingleInstance).noquote() << "Later starts cannot hand over, no socket at" << m_socketPath;
    return true;
}

bool SingleInstance::listen()
{
    // A socket file left by a process that died; the lock says nobody serves it.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return m_server->listen(m_socketPath);
}

void SingleInstance::acceptConnections()
{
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

void SingleInstance::receive(QLocalSocket *socket)
{
    struct Reception {
        QByteArray bytes;
        bool finished = false;
    };
    auto reception = std::make_shared<Reception>();
    auto refuse = [this, socket, reception](const char *reason) {
        qCWarning(lcSingleInstance) << reason;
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
        reception->bytes.append(socket->readAll());
        QStringList arguments;
        if (decode(reception->bytes, arguments)) {
            emit handedOver(arguments);
        } else {
            qCWarning(lcSingleInstance) << "Dropped a malformed hand-over";
            emit handOverRefused();
        }
    });
    timeout->start(m_receiveTimeout);
}

bool SingleInstance::handOver(const QStringList &arguments, int timeoutMilliseconds) const
{
    const QByteArray message = encode(arguments);
    const QDeadlineTimer deadline(timeoutMilliseconds);
    // The running process may hold the lock a moment before it listens.
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(500)) {
            socket.write(message);
            const bool written = socket.waitForBytesWritten(2000) || socket.bytesToWrite() == 0;
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(2000);
            return written;
        }
        QThread::msleep(100);
    }
    qCWarning(lcSingleInstance) << "The running Tovelin did not take the hand-over";
    return false;
}

QByteArray SingleInstance::encode(const QStringList &arguments)
{
    QByteArray message = HEADER + '\n';
    for (const QString &argument : arguments.mid(0, MAXIMUM_ARGUMENTS)) {
        const QByteArray line = argument.toUtf8();
        if (line.contains('\n') || message.size() + line.size() + 1 > MAXIMUM_MESSAGE_BYTES)
            continue;
        message += line + '\n';
    }
    return message;
}

bool SingleInstance::decode(const QByteArray &message, QStringList &arguments)
{
    if (message.size() > MAXIMUM_MESSAGE_BYTES || !message.endsWith('\n') || message.contains('\0'))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(message);
    if (decoder.hasError())
        return false;
    QStringList lines = text.split(QLatin1Char('\n'));
    lines.removeLast();
    if (lines.isEmpty() || lines.first() != QString::fromLatin1(HEADER) || lines.size() - 1 > MAXIMUM_ARGUMENTS)
        return false;
    lines.removeFirst();
    arguments = lines;
    return true;
}
