#include "database/SyncCheck.h"

#include "database/BackupCheck.h"
#include "database/DatabaseLibrary.h"
#include "database/SyncSnapshot.h"
#include "database/SyncTables.h"
#include "database/Version.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSet>

#include <cmath>

namespace {
QString damaged()
{
    return QCoreApplication::translate("SyncLibrary", "The file holds data that Tovelin does not accept.");
}

bool isWhole(const QJsonValue &value)
{
    return value.isDouble() && std::floor(value.toDouble()) == value.toDouble();
}

bool isBookkeeping(const QJsonObject &row, const char *at, const char *by)
{
    const QString uuid = row.value(QStringLiteral("uuid")).toString();
    return !uuid.isEmpty() && uuid.size() <= 64 && isWhole(row.value(QLatin1String(at)))
           && row.value(QLatin1String(by)).isString();
}

bool isPairList(const QJsonValue &value, bool secondIsNumber)
{
    if (!value.isArray())
        return false;
    for (const QJsonValue &item : value.toArray()) {
        if (secondIsNumber) {
            const QJsonArray pair = item.toArray();
            if (!item.isArray() || pair.size() != 2 || !pair.at(0).isString() || !pair.at(1).isDouble())
                return false;
        } else if (!item.isString()) {
            return false;
        }
    }
    return true;
}

bool hasChildren(const SyncTables::Table &table, const QJsonObject &row)
{
    switch (table.children) {
    case SyncTables::Children::ScaleValues:
        return isPairList(row.value(QStringLiteral("scales")), true);
    case SyncTables::Children::TriggerItems:
        return isPairList(row.value(QStringLiteral("items")), true);
    case SyncTables::Children::DoneDays:
        return isPairList(row.value(QStringLiteral("done")), false);
    case SyncTables::Children::None:
        break;
    }
    return true;
}
}

QString SyncCheck::newerMessage()
{
    return QCoreApplication::translate("SyncLibrary",
                                       "This computer's file was written by a newer version of Tovelin. Please "
                                       "update Tovelin here.");
}

QString SyncCheck::check(const QJsonObject &payload, const QString &programVersion)
{
    if (payload.value(QStringLiteral("application")) != QJsonValue(QStringLiteral("Tovelin")))
        return damaged();
    if (payload.value(QStringLiteral("format")).toInt(0) > SyncSnapshot::FORMAT)
        return newerMessage();
    const Version version(payload.value(QStringLiteral("version")).toString());
    if (version.isOk() && version > Version(programVersion))
        return newerMessage();
    if (!payload.value(QStringLiteral("tables")).isObject())
        return damaged();
    QString failure = checkRows(payload.value(QStringLiteral("tables")).toObject());
    if (failure.isEmpty())
        failure = checkDeletions(payload.value(QStringLiteral("deletions")));
    if (failure.isEmpty())
        failure = checkOptions(payload.value(QStringLiteral("options")));
    if (failure.isEmpty())
        failure = BackupCheck({{QStringLiteral("default_triggers"), {QStringLiteral("name")}},
                               {QStringLiteral("activity_templates"), {QStringLiteral("name")}},
                               {QStringLiteral("scales"), {QStringLiteral("name")}}})
                      .check(asBackupTables(payload.value(QStringLiteral("tables")).toObject(),
                                            payload.value(QStringLiteral("options")).toObject()),
                             programVersion);
    return failure;
}

QString SyncCheck::checkRows(const QJsonObject &tables)
{
    for (const SyncTables::Table &table : SyncTables::all()) {
        const QJsonValue rows = tables.value(table.name);
        if (!rows.isArray())
            return damaged();
        QSet<QString> uuids;
        for (const QJsonValue &element : rows.toArray()) {
            const QJsonObject row = element.toObject();
            if (!element.isObject() || !isBookkeeping(row, "modified_at", "modified_by") || !hasChildren(table, row))
                return damaged();
            for (const QString &column : table.columns) {
                if (row.value(column).isUndefined() || row.value(column).isArray() || row.value(column).isObject())
                    return damaged();
            }
            if (!table.parentTable.isEmpty() && !row.value(QStringLiteral("parent")).isString())
                return damaged();
            const QString uuid = row.value(QStringLiteral("uuid")).toString();
            if (uuids.contains(uuid))
                return damaged();
            uuids.insert(uuid);
        }
    }
    return QString();
}

QString SyncCheck::checkDeletions(const QJsonValue &deletions)
{
    if (!deletions.isArray())
        return damaged();
    for (const QJsonValue &element : deletions.toArray()) {
        const QJsonObject row = element.toObject();
        if (!element.isObject() || !isBookkeeping(row, "deleted_at", "deleted_by")
            || !row.value(QStringLiteral("table_name")).isString())
            return damaged();
    }
    return QString();
}

QString SyncCheck::checkOptions(const QJsonValue &options)
{
    if (!options.isObject())
        return damaged();
    const QJsonObject object = options.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        const QJsonValue value = entry.value(QStringLiteral("value"));
        if (!it.value().isObject() || !(value.isString() || value.isNull())
            || !isWhole(entry.value(QStringLiteral("modified_at")))
            || !entry.value(QStringLiteral("modified_by")).isString())
            return damaged();
    }
    return QString();
}

// The rows as a backup would hold them, with made-up local ids, so that the
// restore's checks of values and keys apply unchanged.
QJsonObject SyncCheck::asBackupTables(const QJsonObject &tables, const QJsonObject &options)
{
    QJsonArray preferences;
    for (auto it = options.begin(); it != options.end(); ++it) {
        const QJsonValue value = it.value().toObject().value(QStringLiteral("value"));
        if (value.isString())
            preferences.append(
                QJsonObject{{QStringLiteral("configuration"), it.key()}, {QStringLiteral("content"), value}});
    }
    QJsonObject backup{{QStringLiteral("preferences"), preferences}, {QStringLiteral("deletions"), QJsonArray()}};
    // A reference to a row this file does not hold gets an id of no row in it.
    const auto idsOf = [&tables](const QString &table) {
        QHash<QString, int> ids;
        for (const QJsonValue &row : tables.value(table).toArray())
            ids.insert(row.toObject().value(QStringLiteral("uuid")).toString(), int(ids.size()) + 1);
        return ids;
    };
    const QHash<QString, int> scaleIds = idsOf(QStringLiteral("scales"));
    const QHash<QString, int> routineIds = idsOf(QStringLiteral("routines"));
    QJsonArray scaleValues;
    QJsonArray triggerItems;
    QJsonArray doneDays;
    for (const SyncTables::Table &table : SyncTables::all()) {
        QJsonArray rows;
        int id = 0;
        for (const QJsonValue &element : tables.value(table.name).toArray()) {
            const QJsonObject row = element.toObject();
            QJsonObject plain{{QStringLiteral("id"), ++id}};
            for (const QString &column : table.columns)
                plain.insert(column, row.value(column));
            if (!table.parentTable.isEmpty())
                plain.insert(table.parentColumn, routineIds.value(row.value(QStringLiteral("parent")).toString(),
                                                                  int(routineIds.size()) + 1));
            rows.append(plain);
            for (const QJsonValue &value : row.value(QStringLiteral("scales")).toArray())
                scaleValues.append(QJsonObject{
                    {QStringLiteral("moods_id"), id},
                    {QStringLiteral("scales_id"), scaleIds.value(value[0].toString(), int(scaleIds.size()) + 1)},
                    {QStringLiteral("value"), value[1]}});
            for (const QJsonValue &value : row.value(QStringLiteral("items")).toArray())
                triggerItems.append(QJsonObject{{QStringLiteral("triggers_id"), id},
                                                {QStringLiteral("default_triggers_name"), value[0]},
                                                {QStringLiteral("position"), value[1]}});
            for (const QJsonValue &day : row.value(QStringLiteral("done")).toArray())
                doneDays.append(QJsonObject{{QStringLiteral("routine_steps_id"), id}, {QStringLiteral("day"), day}});
        }
        backup.insert(table.name, rows);
    }
    backup.insert(QStringLiteral("moods_scales"), scaleValues);
    backup.insert(QStringLiteral("triggers_data"), triggerItems);
    backup.insert(QStringLiteral("routine_done"), doneDays);
    return backup;
}
