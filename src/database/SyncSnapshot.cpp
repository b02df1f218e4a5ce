/*
 * Turns the synced part of the database into one JSON object: the rows of each table in
 * SyncTables, the recorded deletions and the option stamps, headed by details of the device and
 * the version. readTable first gathers child rows and parent uuids into hashes, then reads the
 * table once and joins them in memory. Rows are ordered by uuid and child lists by their content,
 * so unchanged data comes out in the same order each time. A failed table or deletion query, or a
 * missing device id, makes the whole result empty rather than partial.
 */
#include "database/SyncSnapshot.h"

#include "database/SqliteStatement.h"
#include "database/SyncOptions.h"
#include "database/SyncTables.h"

#include <QHash>
#include <QJsonArray>

namespace {
using ChildRows = QHash<qint64, QJsonArray>;

// Groups the query's rows by the owner's id in column 0, keeping their order. With single set,
// column 1 is added as a plain value; otherwise columns 1 and 2 form a pair. Rows (4, "a", 2) and
// (4, "b", 5) become [["a",2],["b",5]] under 4.
bool readChildren(const QSqlDatabase &database, const QString &sql, ChildRows &children, bool single)
{
    SqliteStatement query(database, sql);
    while (query.next()) {
        QJsonArray &list = children[query.integer64(0)];
        if (single)
            list.append(query.jsonValue(1));
        else
            list.append(QJsonArray{query.jsonValue(1), query.jsonValue(2)});
    }
    return query.isValid() && !query.hasFailed();
}

bool readChildrenOf(const QSqlDatabase &database, SyncTables::Children kind, ChildRows &children)
{
    switch (kind) {
    case SyncTables::Children::ScaleValues:
        // The scale is named by its uuid, because its local id means nothing in another database.
        // The join leaves out values whose scale no longer exists.
        return readChildren(database,
                            QStringLiteral("SELECT v.moods_id, s.uuid, v.value FROM moods_scales v "
                                           "JOIN scales s ON s.id = v.scales_id ORDER BY s.uuid"),
                            children, false);
    case SyncTables::Children::TriggerItems:
        return readChildren(database,
                            QStringLiteral("SELECT triggers_id, default_triggers_name, position FROM triggers_data "
                                           "ORDER BY default_triggers_name, position"),
                            children, false);
    case SyncTables::Children::DoneDays:
        return readChildren(database, QStringLiteral("SELECT routine_steps_id, day FROM routine_done ORDER BY day"),
                            children, true);
    // A table without children is no failure; the hash just stays empty.
    case SyncTables::Children::None:
        return true;
    }
    return true;
}

QString childMember(SyncTables::Children kind)
{
    switch (kind) {
    case SyncTables::Children::ScaleValues:
        return QStringLiteral("scales");
    case SyncTables::Children::TriggerItems:
        return QStringLiteral("items");
    case SyncTables::Children::DoneDays:
        return QStringLiteral("done");
    case SyncTables::Children::None:
        break;
    }
    // The empty name tells readTable to add no child member.
    return QString();
}
}

QJsonObject SyncSnapshot::read(const QSqlDatabase &database, const QString &version, const QString &computerName,
                               qint64 writtenAt)
{
    QJsonObject tables;
    for (const SyncTables::Table &table : SyncTables::all()) {
        QJsonArray rows;
        if (!readTable(database, table.name, rows))
            return QJsonObject();
        tables.insert(table.name, rows);
    }
    QJsonArray deletions;
    if (!readDeletions(database, deletions))
        return QJsonObject();
    SqliteStatement device(database,
                           QStringLiteral("SELECT content FROM preferences WHERE configuration = 'device.id'"));
    // Without a device id nobody could tell whose file this is, and SyncRound takes its file name
    // from this member, so no payload is made.
    const QString deviceId = device.next() ? device.text(0) : QString();
    if (deviceId.isEmpty())
        return QJsonObject();
    return QJsonObject{{QStringLiteral("application"), QStringLiteral("Tovelin")},
                       {QStringLiteral("format"), FORMAT},
                       {QStringLiteral("version"), version},
                       {QStringLiteral("device"), deviceId},
                       {QStringLiteral("name"), computerName},
                       {QStringLiteral("written_at"), double(writtenAt)},
                       {QStringLiteral("tables"), tables},
                       {QStringLiteral("deletions"), deletions},
                       {QStringLiteral("options"), SyncOptions::stamps(database)}};
}

bool SyncSnapshot::readTable(const QSqlDatabase &database, const QString &name, QJsonArray &rows)
{
    // The name has to be one that SyncTables knows; read takes its names from SyncTables itself.
    const SyncTables::Table &table = *SyncTables::find(name);
    ChildRows children;
    if (!readChildrenOf(database, table.children, children))
        return false;
    // Maps the parent's local id to its uuid, since the ids of the same row may differ between
    // computers.
    QHash<qint64, QJsonValue> parents;
    if (!table.parentTable.isEmpty()) {
        SqliteStatement query(database, QStringLiteral("SELECT id, uuid FROM %1").arg(table.parentTable));
        while (query.next())
            parents.insert(query.integer64(0), query.jsonValue(1));
        if (!query.isValid() || query.hasFailed())
            return false;
    }
    // NULL fills the place of a missing parent column, so the positions stay fixed: 0 is the
    // rowid, 1 to 3 the uuid and its stamps, 4 the parent, and the table's own columns start at 5.
    const QString parentColumn = table.parentColumn.isEmpty() ? QStringLiteral("NULL") : table.parentColumn;
    // Rows without a uuid cannot be matched on another computer and are left out.
    SqliteStatement query(database, QStringLiteral("SELECT rowid, uuid, modified_at, modified_by, %1, %2 FROM %3 "
                                                   "WHERE uuid IS NOT NULL ORDER BY uuid")
                                        .arg(parentColumn, table.columns.join(QStringLiteral(", ")), table.name));
    const QString member = childMember(table.children);
    while (query.next()) {
        QJsonObject row{{QStringLiteral("uuid"), query.jsonValue(1)},
                        {QStringLiteral("modified_at"), query.jsonValue(2)},
                        {QStringLiteral("modified_by"), query.jsonValue(3)}};
        for (int i = 0; i < table.columns.size(); ++i)
            row.insert(table.columns.at(i), query.jsonValue(5 + i));
        // A parent id that is not in the hash gives JSON null; the member itself is still written.
        if (!table.parentTable.isEmpty())
            row.insert(QStringLiteral("parent"), parents.value(query.integer64(4)));
        // Looked up by rowid, so the owner ids in the child tables must equal the rowids of this
        // table. A row without children gets an empty array.
        if (!member.isEmpty())
            row.insert(member, children.value(query.integer64(0)));
        rows.append(row);
    }
    // An error ends the loop just like the last row does; without this check a half-read table
    // would pass as complete, and the missing rows would go unnoticed.
    return query.isValid() && !query.hasFailed();
}

bool SyncSnapshot::readDeletions(const QSqlDatabase &database, QJsonArray &rows)
{
    // Deletions travel as rows of their own, since a deleted row no longer shows up in its table.
    SqliteStatement query(database, QStringLiteral("SELECT uuid, table_name, deleted_at, deleted_by FROM deletions "
                                                   "ORDER BY uuid"));
    while (query.next()) {
        rows.append(QJsonObject{{QStringLiteral("uuid"), query.jsonValue(0)},
                                {QStringLiteral("table_name"), query.jsonValue(1)},
                                {QStringLiteral("deleted_at"), query.jsonValue(2)},
                                {QStringLiteral("deleted_by"), query.jsonValue(3)}});
    }
    return query.isValid() && !query.hasFailed();
}
