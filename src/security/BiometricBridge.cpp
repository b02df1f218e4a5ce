/*
 * Reports no biometric support and answers each request at once with a failure; without an
 * AuthLibrary object nothing is sent.
 */
#include "security/BiometricBridge.h"

#include "security/AuthLibrary.h"

bool BiometricBridge::isAvailable()
{
    return false;
}

void BiometricBridge::authenticate(const QString &reason)
{
    Q_UNUSED(reason)
    if (AuthLibrary *auth = AuthLibrary::instance())
        auth->deliverResult(false, AuthLibrary::tr("Biometric unlock is not available on this device."));
}
