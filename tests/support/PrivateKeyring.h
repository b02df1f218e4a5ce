#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real gnome-keyring-daemon (its Secret Service alone) on a given session
// bus, with its keyrings in a folder of its own. Its login keyring is created
// and unlocked with a password given on its standard input, as a desktop's log-in does.
class PrivateKeyring
{
public:
    PrivateKeyring() = default;
    ~PrivateKeyring();

    // False when the daemon did not come up on the bus; errorString() says why.
    bool start(const QString &busAddress);
    void stop();

    // The store's entry as libsecret's own command-line tool reads it, not through
    // our code; empty when there is none.
    QString lookUp(const QString &service, const QString &key) const;
    QString errorString() const;

private:
    QProcessEnvironment environment() const;

    QTemporaryDir m_home;
    QString m_busAddress;
    QProcess m_daemon;
    QString m_error;
};
