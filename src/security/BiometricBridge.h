#pragma once

#include <QString>

// The platform's biometric unlock. This desktop has none: nothing is available and
// every request is answered with a failure through AuthLibrary.
class BiometricBridge
{
public:
    static bool isAvailable();
    // The answer always arrives later through AuthLibrary::deliverResult.
    static void authenticate(const QString &reason);
};
