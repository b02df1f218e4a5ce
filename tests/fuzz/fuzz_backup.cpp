// Feeds backup files, plain and encrypted, to the two operations that read them.
#include "FuzzEnvironment.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    DatabaseLibrary &database = FuzzEnvironment::instance().database();
    const QString content = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    database.isEncryptedBackup(content);
    database.importBackup(content, QStringLiteral("fuzzing password"));
    return 0;
}
