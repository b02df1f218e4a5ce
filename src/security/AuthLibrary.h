#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class FprintdClient;

// Front end of the biometric unlock for the lock screen: the fingerprint
// reader through fprintd. Results always come through authenticationFinished
// on this object's thread, after authenticate returned.
class AuthLibrary : public QObject
{
    Q_OBJECT

public:
    explicit AuthLibrary(QObject *parent = nullptr);

    // The most recently constructed object; null once that one is destroyed.
    static AuthLibrary *instance();

    Q_INVOKABLE bool isBiometricAvailable() const;
    // One attempt at a time: while one runs, another request joins it.
    Q_INVOKABLE void authenticate(const QString &reason);
    // Ends a running attempt without an answer, so the reader is free again.
    Q_INVOKABLE void cancelAuthentication();

    // Safe from any thread: the signal is queued to this object's thread.
    void deliverResult(bool success, const QString &message);

signals:
    void authenticationFinished(bool success, const QString &message);
    // The reader wants the finger again; the attempt goes on.
    void authenticationStatus(const QString &message);

private:
    static QPointer<AuthLibrary> s_instance;
    FprintdClient *m_reader;
};
