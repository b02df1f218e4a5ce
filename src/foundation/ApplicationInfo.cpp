/*
 * Picks the data folder afresh on each call; an empty TOVELIN_DATA_DIR counts as unset.
 */
#include "foundation/ApplicationInfo.h"

#include <QStandardPaths>

QString ApplicationInfo::dataDirectory()
{
    const QString overridden = qEnvironmentVariable("TOVELIN_DATA_DIR");
    if (!overridden.isEmpty())
        return overridden;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
