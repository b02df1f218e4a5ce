#pragma once

#include "database/DatabaseLibrary.h"

#include <QPair>
#include <QString>
#include <QVariantList>

#include <initializer_list>

// Short ways to make records through the library's own operations, so that
// tests state only what matters to them. SqlRecords writes without them.
class LibraryRecords
{
public:
    // stamp in the form "yyyy-MM-ddTHH:mm:ss", local time.
    static int mood(DatabaseLibrary &library, const QString &stamp, int emotion, int energy = 50, int stress = 50,
                    const QString &notes = QString());
    // (scale id, value) pairs as setMoodScales takes them.
    static QVariantList scaleValues(std::initializer_list<QPair<int, int>> pairs);
    static QVariantList triggerItems(std::initializer_list<QPair<QString, int>> items);
    static int triggerEntry(DatabaseLibrary &library, const QString &stamp,
                            std::initializer_list<QPair<QString, int>> items, const QString &notes = QString());
    static QDateTime localStamp(const QString &stamp);
};
