#pragma once

#include "database/SyncTables.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <functional>

// One computer's decrypted sync payload as the checks and the merge read it.
// Unpacked from a file, only its small parts are held parsed: the members beside
// "tables" and the tables other rows refer to (or whose names must stay unique).
// The other tables stay packed and are unpacked row by row each time they are
// read, so a decade of rows is never one document in memory.
class SyncPayload
{
public:
    using RowVisitor = std::function<bool(const SyncTables::Table &table, const QJsonValue &row)>;

    SyncPayload() = default;
    // A payload at hand as one object (this computer's last written one, tests).
    SyncPayload(const QJsonObject &payload);

    // Reads the text packed in qCompress framing once for its shape; an empty payload
    // when it is damaged, is no object or unpacks to more than the limit.
    static SyncPayload unpack(const QByteArray &packed, qsizetype limit);

    // The tables whose rows are held parsed: few rows, and the others refer to them.
    static bool isHeld(const QString &table);

    bool isEmpty() const;
    // A member beside "tables": application, format, version, device, name, deletions, options...
    QJsonValue value(const QString &member) const;
    bool hasTablesObject() const;
    // Whether the payload has an array of rows for the table.
    bool hasRows(const QString &table) const;
    QJsonArray heldRows(const QString &table) const;
    // The rows of the tables that are not held, table after table in the payload's order.
    // False when the packed text turns out damaged or the visitor returned false.
    bool visitStreamedRows(const RowVisitor &visit) const;
    // Every row: the held tables first, in merge order, then the others.
    bool visitRows(const RowVisitor &visit) const;
    // The whole payload as one object; empty when the packed text is damaged.
    QJsonObject toObject() const;

private:
    // The whole payload when it came as one object.
    QJsonObject m_object;
    // Unpacked: the members beside "tables"; the held tables, and every table that is no array.
    QJsonObject m_head;
    QJsonObject m_tables;
    bool m_tablesIsObject = false;
    QStringList m_streamed;
    QByteArray m_packed;
    qsizetype m_limit = 0;
};
