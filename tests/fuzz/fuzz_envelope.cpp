// Feeds envelopes and protected share files to the readers of encrypted data.
#include "FuzzEnvironment.h"
#include "security/CryptoLibrary.h"

#include <QJsonDocument>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment::instance();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    bool ok = false;
    CryptoLibrary::decrypt(QJsonDocument::fromJson(bytes).object(), QStringLiteral("fuzzing password"), &ok);
    CryptoLibrary crypto;
    crypto.openProtectedFile(QString::fromUtf8(bytes), QStringLiteral("fuzzing password"));
    return 0;
}
