#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// Keeps one process per data directory: the first start holds a lock on a file
// inside that directory and listens on a user-only local socket; a later start
// hands its arguments over and exits, so two processes never work on one
// profile database, whatever runtime folder each of them was given.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    static const QByteArray HEADER;
    static constexpr int MAXIMUM_MESSAGE_BYTES = 16384;
    static constexpr int MAXIMUM_ARGUMENTS = 32;

    // An empty socket directory means the user's runtime folder.
    explicit SingleInstance(const QString &dataDirectory, const QString &socketDirectory = QString(),
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    enum class Claim {
        Granted, // this process may work on the data directory
        HeldElsewhere, // another process works on it: hand over
        Impossible, // the lock cannot be had at all: do not start
        Unwritable // the folder takes no files: nothing can change the data, no lock is needed
    };
    Q_ENUM(Claim)
    static const QString LOCK_FILE_NAME;

    Claim claim();
    QString lockPath() const;
    // Why the last claim was impossible, in words for the person.
    QString lockFailureMessage() const;
    // False when no running process took the arguments in time. The
    // activation token lets the running process take the focus.
    bool handOver(const QStringList &arguments, const QString &activationToken = QString(),
                  int timeoutMilliseconds = 5000) const;

    QString socketPath() const;
    bool isListening() const;
    // How long a connection may take to deliver its message.
    void setReceiveTimeout(int milliseconds);

    // The line that carries the activation token; no argument of ours starts so.
    static const QByteArray TOKEN_PREFIX;
    static QByteArray encode(const QStringList &arguments, const QString &activationToken = QString());
    // A token that is no valid token is dropped; the arguments still count.
    static bool decode(const QByteArray &message, QStringList &arguments, QString &activationToken);

signals:
    void handedOver(const QStringList &arguments, const QString &activationToken);
    void handOverRefused();

private:
    void acceptConnections();
    void receive(QLocalSocket *socket);
    bool listen();
    void announceSocket() const;
    static QString unusableLockReason(int descriptor);
    QString announcedSocket() const;

    QString m_lockPath;
    QString m_lockError;
    QString m_socketPath;
    int m_lockDescriptor = -1;
    QLocalServer *m_server = nullptr;
    int m_receiveTimeout = 5000;
};
