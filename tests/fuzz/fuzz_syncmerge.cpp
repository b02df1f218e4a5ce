// Feeds decrypted sync payloads to the checks and the merge into a profile.
#include "FuzzEnvironment.h"
#include "database/SyncCheck.h"
#include "database/SyncMerge.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    DatabaseLibrary &database = FuzzEnvironment::instance().database();
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!document.isObject() || !SyncCheck::check(document.object(), database.getVersion()).isEmpty())
        return 0;
    const QString device = database.getConfiguration(QStringLiteral("device.id"));
    // Every merge either applies or leaves the profile as it was; both are fine here, a crash is not.
    SyncMerge(database.database(), device).run({document.object()}, QJsonObject(), 1767225600000, size % 2 == 0);
    return 0;
}
