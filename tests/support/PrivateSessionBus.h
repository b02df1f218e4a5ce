#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A session bus of the test's own: a dbus-daemon without activatable services,
// so no real desktop service can start or answer on it.
class PrivateSessionBus
{
public:
    PrivateSessionBus() = default;
    ~PrivateSessionBus();

    // False when the daemon could not be started; errorString() says why.
    bool start();
    void stop();

    QString address() const;
    QString errorString() const;

private:
    bool writeConfiguration(const QString &path);

    QTemporaryDir m_directory;
    QProcess m_daemon;
    QString m_address;
    QString m_error;
};
