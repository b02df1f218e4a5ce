/*
 * Decides whether a sync payload may be merged by turning its rows into backup rows and giving
 * them to BackupCheck. checkPayload goes from cheap to costly: origin and version, presence of the
 * tables, deletions and options, then the held tables, and last the streamed rows. checkRow tests
 * the shape of a row and queues it in m_pending through appendAsBackup; flush passes the queue on.
 * The held tables must come first, because later rows look up their made-up ids. The first failure
 * ends the check, and its text is the result.
 */
#include "database/SyncCheck.h"

#include "database/DatabaseLibrary.h"
#include "database/SyncSnapshot.h"
#include "database/SyncTables.h"
#include "database/Version.h"

#include <QCoreApplication>

#include <cmath>

namespace {
// Rows in backup form are checked in batches of this many.
constexpr qsizetype batchRows = 512;

QString damaged()
{
    // The context is SyncLibrary, not this class; translations are looked up under that name
    // together with the exact text.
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
    // A missing list is undefined and is refused here, while an empty list passes.
    if (!value.isArray())
        return false;
    for (const QJsonValue &item : value.toArray()) {
        // Either pairs such as ["uuid", 3], or plain strings when secondIsNumber is false.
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

bool hasShape(const SyncTables::Table &table, const QJsonValue &element)
{
    // toObject gives an empty object for any other kind of value, so it can be called before the
    // test of the kind.
    const QJsonObject row = element.toObject();
    if (!element.isObject() || !isBookkeeping(row, "modified_at", "modified_by") || !hasChildren(table, row))
        return false;
    for (const QString &column : table.columns) {
        const QJsonValue value = row.value(column);
        // A column that is absent is refused, but one that is null passes; whether null is allowed
        // there is left to BackupCheck.
        if (value.isUndefined() || value.isArray() || value.isObject())
            return false;
    }
    // Only the kind of the parent is tested. A uuid that no routine has still passes here and gets
    // its id in appendAsBackup.
    return table.parentTable.isEmpty() || row.value(QStringLiteral("parent")).isString();
}

// A reference to a row this file does not hold gets an id of no row in it.
QHash<QString, int> madeUpIds(const QJsonArray &rows)
{
    QHash<QString, int> ids;
    // Ids count from 1 in row order, the same way appendAsBackup numbers the rows, so both agree
    // on a table. This relies on uuids not repeating, which checkRow enforces for the held tables
    // before the ids are used.
    for (const QJsonValue &row : rows)
        ids.insert(row.toObject().value(QStringLiteral("uuid")).toString(), int(ids.size()) + 1);
    return ids;
}
}

SyncCheck::SyncCheck(const QString &programVersion)
    : m_programVersion(programVersion), m_backup({{QStringLiteral("default_triggers"), {QStringLiteral("name")}},
                                                  {QStringLiteral("activity_templates"), {QStringLiteral("name")}},
                                                  {QStringLiteral("scales"), {QStringLiteral("name")}}})
{ }

QString SyncCheck::newerMessage()
{
    return QCoreApplication::translate("SyncLibrary",
                                       "This computer's file was written by a newer version of Tovelin. Please "
                                       "update Tovelin here.");
}

QString SyncCheck::check(const SyncPayload &payload, const QString &programVersion)
{
    return SyncCheck(programVersion).checkPayload(payload);
}

QString SyncCheck::checkPayload(const SyncPayload &payload)
{
    if (payload.value(QStringLiteral("application")) != QJsonValue(QStringLiteral("Tovelin")))
        return damaged();
    // A missing format reads as 0 and so does not count as newer.
    if (payload.value(QStringLiteral("format")).toInt(0) > SyncSnapshot::FORMAT)
        return newerMessage();
    const Version version(payload.value(QStringLiteral("version")).toString());
    // A version text that is not well formed is passed over here instead of being compared.
    if (version.isOk() && version > Version(m_programVersion))
        return newerMessage();
    if (!payload.hasTablesObject())
        return damaged();
    for (const SyncTables::Table &table : SyncTables::all()) {
        if (!payload.hasRows(table.name))
            return damaged();
    }
    QString failure = checkDeletions(payload.value(QStringLiteral("deletions")));
    if (failure.isEmpty())
        failure = checkOptions(payload.value(QStringLiteral("options")));
    if (failure.isEmpty())
        failure = BackupCheck::checkPresence(BackupCheck::requiredTables(m_programVersion), m_programVersion);
    // asPreferences takes the shape of the options for granted, so it has to run after
    // checkOptions found no failure.
    if (failure.isEmpty())
        failure = m_backup.checkTable(QStringLiteral("preferences"),
                                      asPreferences(payload.value(QStringLiteral("options")).toObject()));
    if (failure.isEmpty())
        failure = checkHeldTables(payload);
    if (!failure.isEmpty())
        return failure;
    const bool read = payload.visitStreamedRows(
        [this](const SyncTables::Table &table, const QJsonValue &row) { return checkRow(table, row); });
    // The last rows are still queued when the visit ends, since checkRow flushes only on a full
    // batch or a change of table.
    if (read && m_failure.isEmpty())
        m_failure = flush();
    // The visit failed without checkRow giving a reason, so the payload itself could not be read
    // through.
    if (!read && m_failure.isEmpty())
        m_failure = damaged();
    return m_failure;
}

// The tables the others refer to come first, so that their rows have ids and the
// scales their ranges before any scale value is looked at.
QString SyncCheck::checkHeldTables(const SyncPayload &payload)
{
    // Both maps are filled before any row is converted, because appendAsBackup looks up scales and
    // parents in them.
    m_scaleIds = madeUpIds(payload.heldRows(QStringLiteral("scales")));
    m_routineIds = madeUpIds(payload.heldRows(QStringLiteral("routines")));
    for (const SyncTables::Table &table : SyncTables::all()) {
        if (!SyncPayload::isHeld(table.name))
            continue;
        for (const QJsonValue &row : payload.heldRows(table.name)) {
            if (!checkRow(table, row))
                return m_failure;
        }
        // Names are unique across the whole table, so its rows go to the check at once.
        const QJsonArray rows = m_pending.take(table.name);
        const QString failure = m_backup.checkTable(table.name, rows);
        if (!failure.isEmpty())
            return failure;
        // With no current table, the next checkRow starts afresh: it flushes, empties the uuids
        // and numbers from 1 again.
        m_table.clear();
    }
    return QString();
}

bool SyncCheck::checkRow(const SyncTables::Table &table, const QJsonValue &element)
{
    if (table.name != m_table) {
        // The queue still holds rows of the table before, so it is checked before the uuids and
        // ids start again.
        m_failure = flush();
        if (!m_failure.isEmpty())
            return false;
        m_table = table.name;
        m_uuids.clear();
        m_lastId = 0;
    }
    if (!hasShape(table, element)) {
        m_failure = damaged();
        return false;
    }
    const QJsonObject row = element.toObject();
    const SyncKey uuid(row.value(QStringLiteral("uuid")).toString());
    // A uuid may stand only once within a table; m_uuids is kept across batches, so a repeat far
    // behind is found too.
    if (m_uuids.contains(uuid)) {
        m_failure = damaged();
        return false;
    }
    m_uuids.insert(uuid);
    m_pendingRows += appendAsBackup(table, row);
    // Held tables are not cut into batches. For the others the row that reaches the limit goes
    // along whole: 510 queued rows and a mood with three scale values make 514.
    if (!SyncPayload::isHeld(table.name) && m_pendingRows >= batchRows)
        m_failure = flush();
    return m_failure.isEmpty();
}

// The rows of the table being looked at, and their child rows, go to the restore's checks.
QString SyncCheck::flush()
{
    m_pendingRows = 0;
    // Each streamed table and each kind of child row must be named here, or its rows would stay
    // queued and unchecked. Scales and routines are absent, as checkHeldTables takes those itself.
    for (const QString &name :
         {QStringLiteral("moods"), QStringLiteral("triggers"), QStringLiteral("strategies"),
          QStringLiteral("activities"), QStringLiteral("routine_steps"), QStringLiteral("cards"),
          QStringLiteral("moods_scales"), QStringLiteral("triggers_data"), QStringLiteral("routine_done")}) {
        // take empties the queue of that name, so that no row is checked twice.
        const QJsonArray rows = m_pending.take(name);
        if (rows.isEmpty())
            continue;
        const QString failure = m_backup.checkTable(name, rows);
        if (!failure.isEmpty())
            return failure;
    }
    return QString();
}

qsizetype SyncCheck::appendAsBackup(const SyncTables::Table &table, const QJsonObject &row)
{
    // The id goes on counting over the batches of a table, so it stays unique there, and the child
    // rows below refer to it.
    const int id = ++m_lastId;
    QJsonObject plain{{QStringLiteral("id"), id}};
    // Only the known columns are copied; further members of the row do not reach the backup
    // checks.
    for (const QString &column : table.columns)
        plain.insert(column, row.value(column));
    // Parents are looked up among the routines alone. With three routines, numbered 1 to 3, an
    // unknown parent becomes 4.
    if (!table.parentTable.isEmpty())
        plain.insert(table.parentColumn,
                     m_routineIds.value(row.value(QStringLiteral("parent")).toString(), int(m_routineIds.size()) + 1));
    m_pending[table.name].append(plain);
    const QJsonArray scales = row.value(QStringLiteral("scales")).toArray();
    const QJsonArray items = row.value(QStringLiteral("items")).toArray();
    const QJsonArray done = row.value(QStringLiteral("done")).toArray();
    // hasShape has made sure that the scale values of a mood are pairs: the uuid of the scale,
    // then the number.
    for (const QJsonValue &value : scales)
        m_pending[QStringLiteral("moods_scales")].append(QJsonObject{
            {QStringLiteral("moods_id"), id},
            {QStringLiteral("scales_id"), m_scaleIds.value(value[0].toString(), int(m_scaleIds.size()) + 1)},
            {QStringLiteral("value"), value[1]}});
    for (const QJsonValue &value : items)
        m_pending[QStringLiteral("triggers_data")].append(
            QJsonObject{{QStringLiteral("triggers_id"), id},
                        {QStringLiteral("default_triggers_name"), value[0]},
                        {QStringLiteral("position"), value[1]}});
    for (const QJsonValue &day : done)
        m_pending[QStringLiteral("routine_done")].append(
            QJsonObject{{QStringLiteral("routine_steps_id"), id}, {QStringLiteral("day"), day}});
    // Child rows count towards the batch too: a row with two scale values gives 1 + 2 = 3.
    return 1 + scales.size() + items.size() + done.size();
}

QString SyncCheck::checkDeletions(const QJsonValue &deletions)
{
    if (!deletions.isArray())
        return damaged();
    for (const QJsonValue &element : deletions.toArray()) {
        const QJsonObject row = element.toObject();
        // The table name must be a string, but it is not compared with the known tables here.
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
        // A null value is accepted, but a missing one is undefined, which is neither string nor
        // null, and is refused.
        if (!it.value().isObject() || !(value.isString() || value.isNull())
            || !isWhole(entry.value(QStringLiteral("modified_at")))
            || !entry.value(QStringLiteral("modified_by")).isString())
            return damaged();
    }
    return QString();
}

QJsonArray SyncCheck::asPreferences(const QJsonObject &options)
{
    QJsonArray preferences;
    for (auto it = options.begin(); it != options.end(); ++it) {
        const QJsonValue value = it.value().toObject().value(QStringLiteral("value"));
        // Options whose value is null are left out, so BackupCheck sees only those that hold a
        // text.
        if (value.isString())
            preferences.append(
                QJsonObject{{QStringLiteral("configuration"), it.key()}, {QStringLiteral("content"), value}});
    }
    return preferences;
}
