/*
 * Turns short test arguments into the types DatabaseLibrary takes and hands them on. Stamps go
 * through localStamp() and pairs become lists of maps; the library's return value is passed back
 * unchanged.
 */
#include "LibraryRecords.h"

#include <QVariantMap>

QDateTime LibraryRecords::localStamp(const QString &stamp)
{
    // Accepts stamps with or without milliseconds. Without an offset the text is read as local
    // time, and malformed text gives an invalid QDateTime.
    return QDateTime::fromString(stamp, Qt::ISODateWithMs);
}

int LibraryRecords::mood(DatabaseLibrary &library, const QString &stamp, int emotion, int energy, int stress,
                         const QString &notes)
{
    return library.createMood(localStamp(stamp), emotion, energy, stress, notes);
}

QVariantList LibraryRecords::scaleValues(std::initializer_list<QPair<int, int>> pairs)
{
    QVariantList list;
    for (const auto &pair : pairs)
        list.append(QVariantMap{{QStringLiteral("id"), pair.first}, {QStringLiteral("value"), pair.second}});
    return list;
}

// The keys must stay "name" and "position", as triggerEntry() passes this list straight on.
QVariantList LibraryRecords::triggerItems(std::initializer_list<QPair<QString, int>> items)
{
    QVariantList list;
    for (const auto &item : items)
        list.append(QVariantMap{{QStringLiteral("name"), item.first}, {QStringLiteral("position"), item.second}});
    return list;
}

int LibraryRecords::triggerEntry(DatabaseLibrary &library, const QString &stamp,
                                 std::initializer_list<QPair<QString, int>> items, const QString &notes)
{
    return library.createOrUpdateTrigger(triggerItems(items), localStamp(stamp), -1, notes);
}
