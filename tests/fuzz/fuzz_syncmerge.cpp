// Feeds decrypted sync payloads to the checks and the merge into a profile, read the
// way a file is read (unpacked a piece at a time) and, for the verdict, as one document.
#include "FuzzEnvironment.h"
#include "database/SyncCheck.h"
#include "database/SyncMerge.h"
#include "database/SyncPayload.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    DatabaseLibrary &database = FuzzEnvironment::instance().database();
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    const bool wholeParses = error.error == QJsonParseError::NoError && document.isObject();
    const bool wholeAccepted = wholeParses && SyncCheck::check(document.object(), database.getVersion()).isEmpty();
    const SyncPayload payload = SyncPayload::unpack(qCompress(text, 1), qsizetype(size) + 1);
    const bool piecewiseAccepted = !payload.isEmpty() && SyncCheck::check(payload, database.getVersion()).isEmpty();
    // Read a piece at a time, a payload is never taken where the whole document is refused; the
    // one thing refused on purpose is a repeated member name, which the whole document resolves.
    if (piecewiseAccepted && !wholeAccepted)
        std::abort();
    if (!piecewiseAccepted)
        return 0;
    const QString device = database.getConfiguration(QStringLiteral("device.id"));
    // Every merge either applies or leaves the profile as it was; both are fine here, a crash is not.
    SyncMerge(database.database(), device).run({payload}, SyncPayload(), 1767225600000, size % 2 == 0);
    return 0;
}
