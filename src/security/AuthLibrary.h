#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

// Front end of the biometric unlock for the lock screen. Results always come
// through authenticationFinished on this object's thread, after authenticate returned.
class AuthLibrary : public QObject
{
    Q_OBJECT

public:
    explicit AuthLibrary(QObject *parent = nullptr);

    // The most recently constructed object; null once that one is destroyed.
    static AuthLibrary *instance();

    Q_INVOKABLE bool isBiometricAvailable() const;
    Q_INVOKABLE void authenticate(const QString &reason);

    // Safe from any thread: the signal is queued to this object's thread.
    void deliverResult(bool success, const QString &message);

signals:
    void authenticationFinished(bool success, const QString &message);

private:
    static QPointer<AuthLibrary> s_instance;
};
