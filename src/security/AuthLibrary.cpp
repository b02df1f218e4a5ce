/*
 * Passes unlock requests to BiometricBridge, which finds this object again through instance() and
 * hands its answer to deliverResult for the signal.
 */
#include "security/AuthLibrary.h"

#include "security/BiometricBridge.h"

#include <QLoggingCategory>
#include <QMetaObject>

Q_LOGGING_CATEGORY(lcAuth, "tovelin.auth")

QPointer<AuthLibrary> AuthLibrary::s_instance;

AuthLibrary::AuthLibrary(QObject *parent) : QObject(parent)
{
    s_instance = this;
}

AuthLibrary *AuthLibrary::instance()
{
    return s_instance.data();
}

bool AuthLibrary::isBiometricAvailable() const
{
    return BiometricBridge::isAvailable();
}

void AuthLibrary::authenticate(const QString &reason)
{
    BiometricBridge::authenticate(reason);
}

void AuthLibrary::deliverResult(bool success, const QString &message)
{
    if (!success)
        qCDebug(lcAuth) << "Biometric unlock failed:" << message;
    // Queued even on the same thread; a direct emit would reach listeners while authenticate is
    // still running.
    QMetaObject::invokeMethod(
        this, [this, success, message]() { emit authenticationFinished(success, message); }, Qt::QueuedConnection);
}
