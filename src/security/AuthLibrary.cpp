/*
 * Passes unlock requests to the fingerprint reader and its answers back as signals. An outcome
 * goes through deliverResult, which posts it to the event loop, while status messages are
 * forwarded directly.
 */
#include "security/AuthLibrary.h"

#include "security/FprintdClient.h"

#include <QLoggingCategory>
#include <QMetaObject>

Q_LOGGING_CATEGORY(lcAuth, "tovelin.auth")

QPointer<AuthLibrary> AuthLibrary::s_instance;

AuthLibrary::AuthLibrary(QObject *parent) : QObject(parent), m_reader(new FprintdClient(this))
{
    s_instance = this;
    // A failure with an empty message is dropped, so an attempt that ends that way gives no
    // authenticationFinished.
    connect(m_reader, &FprintdClient::finished, this, [this](bool success, const QString &message) {
        if (success || !message.isEmpty())
            deliverResult(success, message);
    });
    connect(m_reader, &FprintdClient::status, this, &AuthLibrary::authenticationStatus);
}

AuthLibrary *AuthLibrary::instance()
{
    return s_instance.data();
}

bool AuthLibrary::isBiometricAvailable() const
{
    return m_reader->isAvailable();
}

// fprintd asks for no reason; the lock screen says what the finger is for.
void AuthLibrary::authenticate(const QString &reason)
{
    Q_UNUSED(reason)
    m_reader->verify();
}

void AuthLibrary::cancelAuthentication()
{
    m_reader->cancel();
}

void AuthLibrary::deliverResult(bool success, const QString &message)
{
    if (!success)
        qCDebug(lcAuth) << "Biometric unlock failed:" << message;
    // The lambda holds copies because it runs after this call has returned; if the object is
    // destroyed first, Qt discards it.
    QMetaObject::invokeMethod(
        this, [this, success, message]() { emit authenticationFinished(success, message); }, Qt::QueuedConnection);
}
