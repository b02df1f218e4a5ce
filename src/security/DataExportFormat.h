#pragma once

#include <QString>

// The fixed members of a data export file, which the separate viewer reads.
class DataExportFormat
{
public:
    static inline const QString APPLICATION = QStringLiteral("Tovelin");
    static inline const QString TYPE = QStringLiteral("data-export");
    static inline const QString COMPRESSION = QStringLiteral("zlib");
    static inline const QString EXTENSION = QStringLiteral("tovelin");
};
