/*
 * Turns short literals into the arguments DatabaseLibrary takes, and creates moods and trigger
 * entries through it. Stamps go through localStamp and trigger lists through triggerItems, while
 * the text, array and object helpers convert between JSON values and compact text.
 */
#include "RecordBuilders.h"

#include <QJsonDocument>
#include <QVariantMap>

// A stamp without an offset is read as local time; text that does not parse gives an invalid
// QDateTime.
QDateTime RecordBuilders::localStamp(const QString &stamp)
{
    return QDateTime::fromString(stamp, Qt::ISODateWithMs);
}

int RecordBuilders::mood(DatabaseLibrary &library, const QString &stamp, int emotion, int energy, int stress,
                         const QString &notes)
{
    return library.createMood(localStamp(stamp), emotion, energy, stress, notes);
}

// Keeps the order and any duplicate ids, since each pair becomes its own map.
QVariantList RecordBuilders::scaleValues(std::initializer_list<QPair<int, int>> pairs)
{
    QVariantList list;
    for (const auto &pair : pairs)
        list.append(QVariantMap{{QStringLiteral("id"), pair.first}, {QStringLiteral("value"), pair.second}});
    return list;
}

QVariantList RecordBuilders::triggerItems(std::initializer_list<QPair<QString, int>> items)
{
    QVariantList list;
    for (const auto &item : items)
        list.append(QVariantMap{{QStringLiteral("name"), item.first}, {QStringLiteral("position"), item.second}});
    return list;
}

int RecordBuilders::triggerEntry(DatabaseLibrary &library, const QString &stamp,
                                 std::initializer_list<QPair<QString, int>> items, const QString &notes)
{
    return library.createOrUpdateTrigger(triggerItems(items), localStamp(stamp), -1, notes);
}

QString RecordBuilders::text(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QString RecordBuilders::text(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Malformed text, or JSON whose root is not an array, gives an empty array, so a caller cannot
// tell these from "[]".
QJsonArray RecordBuilders::array(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).array();
}

QJsonObject RecordBuilders::object(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}
