/*
 * Gives one reading interface to a payload that is either a parsed object or packed text; whether
 * the packed bytes are empty decides which form each accessor reads. Unpacking goes through the
 * text once, checks it and keeps the small parts, noting only the names of the streamed tables.
 * Each later visit to streamed rows unpacks the text again, so those visits cost time where the
 * held parts cost memory.
 */
#include "database/SyncPayload.h"

#include "database/JsonMembers.h"
#include "database/SyncPayloadReader.h"

#include <QHash>
#include <QJsonDocument>

namespace {
// Called for each element; a batch that does not parse is damaged text.
// A table's rows stand in the payload object and its "tables" object.
constexpr int rowsEnclosing = 2;

// False means either damaged text or a visitor that refused a row; callers cannot tell the two
// apart. Rows before the refusal have already been visited.
bool visitBatch(const SyncTables::Table &table, const QByteArray &rows, const SyncPayload::RowVisitor &visit)
{
    QJsonValue parsed;
    if (!JsonMembers::parse(rows, parsed, rowsEnclosing) || !parsed.isArray())
        return false;
    const QJsonArray array = parsed.toArray();
    for (const QJsonValue &row : array) {
        if (!visit(table, row))
            return false;
    }
    return true;
}

// A table unknown to SyncTables is neither streamed nor held, so callers have to handle that third
// case themselves.
bool isStreamed(const QString &table)
{
    return SyncTables::find(table) && !SyncPayload::isHeld(table);
}
}

SyncPayload::SyncPayload(const QJsonObject &payload) : m_object(payload) { }

bool SyncPayload::isHeld(const QString &table)
{
    const SyncTables::Table *found = SyncTables::find(table);
    if (!found)
        return false;
    // Scales, triggers and routines are referred to; names that must stay unique are matched across the table.
    return !found->naturalKey.isEmpty() || table == QLatin1String("routines");
}

SyncPayload SyncPayload::unpack(const QByteArray &packed, qsizetype limit)
{
    SyncPayload payload;
    payload.m_packed = packed;
    payload.m_limit = limit;
    SyncPayloadReader::Visitor visitor;
    // Shared by the callbacks below, which record here whether their last piece of text parsed.
    bool parsed = true;
    visitor.member = [&](const QString &name, const QByteArray &text) {
        QJsonValue value;
        parsed = JsonMembers::parse(text, value, 1);
        payload.m_head.insert(name, value);
        return parsed;
    };
    // The rows of tables this version does not know are read only to see that they parse.
    visitor.wantsRows = [&](const QString &table) {
        // Streamed tables are only noted by name. A held table starts as an empty array, so
        // hasRows is true for it even if no row follows.
        if (isStreamed(table))
            payload.m_streamed.append(table);
        else if (isHeld(table))
            payload.m_tables.insert(table, QJsonArray());
        return !isStreamed(table);
    };
    visitor.rows = [&](const QString &table, const QByteArray &rows) {
        if (!SyncTables::find(table)) {
            // The first table only fills the parameter; the visitor ignores it and nothing is
            // stored.
            parsed = visitBatch(SyncTables::all().first(), rows,
                                [](const SyncTables::Table &, const QJsonValue &) { return true; });
            return parsed;
        }
        // Appends to what earlier calls stored: a batch of three rows and then one of two leave
        // five. Inserting the batch alone would drop the first three.
        QJsonArray held = payload.m_tables.value(table).toArray();
        parsed = visitBatch(*SyncTables::find(table), rows, [&held](const SyncTables::Table &, const QJsonValue &row) {
            held.append(row);
            return true;
        });
        payload.m_tables.insert(table, held);
        return parsed;
    };
    visitor.otherTable = [&](const QString &table, const QByteArray &text) {
        QJsonValue value;
        parsed = JsonMembers::parse(text, value, rowsEnclosing);
        // A known table that is no array is kept as it came, so hasRows answers false while
        // toObject still shows it.
        if (SyncTables::find(table))
            payload.m_tables.insert(table, value);
        return parsed;
    };
    SyncPayloadReader reader(packed, limit);
    // One failure discards everything gathered so far, so no half-filled payload gets out.
    if (!reader.read(visitor) || !parsed)
        return SyncPayload();
    payload.m_tablesIsObject = reader.sawTablesObject();
    return payload;
}

bool SyncPayload::isEmpty() const
{
    return m_object.isEmpty() && m_packed.isEmpty();
}

QJsonValue SyncPayload::value(const QString &member) const
{
    // Undefined in both forms, so that no caller comes to rely on a member that only the object
    // form could deliver.
    if (member == QLatin1String("tables"))
        return QJsonValue(QJsonValue::Undefined);
    return m_packed.isEmpty() ? m_object.value(member) : m_head.value(member);
}

bool SyncPayload::hasTablesObject() const
{
    return m_packed.isEmpty() ? m_object.value(QStringLiteral("tables")).isObject() : m_tablesIsObject;
}

bool SyncPayload::hasRows(const QString &table) const
{
    if (m_packed.isEmpty())
        return m_object.value(QStringLiteral("tables")).toObject().value(table).isArray();
    return m_streamed.contains(table) || m_tables.value(table).isArray();
}

QJsonArray SyncPayload::heldRows(const QString &table) const
{
    if (m_packed.isEmpty())
        return m_object.value(QStringLiteral("tables")).toObject().value(table).toArray();
    // A streamed table gives an empty array here although hasRows is true for it; its rows come
    // only through visitStreamedRows.
    return m_tables.value(table).toArray();
}

// In the packed form damage may show up only after many rows were visited, so a caller that writes
// as it goes must be able to undo that when this returns false.
bool SyncPayload::visitStreamedRows(const RowVisitor &visit) const
{
    if (m_packed.isEmpty()) {
        const QJsonObject tables = m_object.value(QStringLiteral("tables")).toObject();
        for (auto it = tables.begin(); it != tables.end(); ++it) {
            if (!isStreamed(it.key()) || !it.value().isArray())
                continue;
            const SyncTables::Table &table = *SyncTables::find(it.key());
            for (const QJsonValue &row : it.value().toArray()) {
                if (!visit(table, row))
                    return false;
            }
        }
        return true;
    }
    // Spares unpacking the whole text when it would yield no row.
    if (m_streamed.isEmpty())
        return true;
    SyncPayloadReader::Visitor visitor;
    // Accepted without parsing, since unpack has already parsed these parts.
    visitor.member = [](const QString &, const QByteArray &) { return true; };
    visitor.otherTable = [](const QString &, const QByteArray &) { return true; };
    visitor.wantsRows = [](const QString &table) { return isStreamed(table); };
    visitor.rows = [&visit](const QString &table, const QByteArray &rows) {
        // The lookup result is used unchecked because wantsRows asks only for tables that
        // SyncTables knows.
        return visitBatch(*SyncTables::find(table), rows, visit);
    };
    SyncPayloadReader reader(m_packed, m_limit);
    return reader.read(visitor);
}

bool SyncPayload::visitRows(const RowVisitor &visit) const
{
    for (const SyncTables::Table &table : SyncTables::all()) {
        if (!isHeld(table.name))
            continue;
        for (const QJsonValue &row : heldRows(table.name)) {
            if (!visit(table, row))
                return false;
        }
    }
    return visitStreamedRows(visit);
}

QJsonObject SyncPayload::toObject() const
{
    if (m_packed.isEmpty())
        return m_object;
    QJsonObject payload = m_head;
    // The payload had no tables object, so none is made up for it.
    if (!m_tablesIsObject)
        return payload;
    QHash<QString, QJsonArray> streamed;
    const bool whole = visitStreamedRows([&streamed](const SyncTables::Table &table, const QJsonValue &row) {
        streamed[table.name].append(row);
        return true;
    });
    // Rows gathered before the damage are dropped, as a partial object would pass for a complete
    // one.
    if (!whole)
        return QJsonObject();
    QJsonObject tables = m_tables;
    // Goes by the noted names, not by the gathered rows, so a streamed table without rows still
    // appears as an empty array.
    for (const QString &name : m_streamed)
        tables.insert(name, streamed.value(name));
    payload.insert(QStringLiteral("tables"), tables);
    return payload;
}
