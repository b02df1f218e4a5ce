/*
 * Merges the payloads of other computers into the local database within one transaction.
 * Preparation settles uuids and times first; then deletion records and tables are read into
 * memory, and each incoming row is compared with the version held there. Held tables come before
 * streamed ones, because the latter refer to them by ids that are looked up from uuids. Deletions
 * and options follow once all rows are in. The maps in memory are updated with each write, so a
 * later payload meets the result of the earlier ones, and any failure rolls the whole merge back.
 */
#include "database/SyncMerge.h"

#include "database/SqliteStatement.h"
#include "database/SyncClock.h"
#include "database/SyncOptions.h"
#include "database/SyncSeeds.h"

#include <QJsonArray>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSyncMerge, "tovelin.sync.merge")

namespace {
// JSON numbers are doubles, which hold whole numbers exactly up to 2^53. A missing member gives 0,
// the earliest time.
qint64 atOf(const QJsonObject &row, const char *member = "modified_at")
{
    return qint64(row.value(QLatin1String(member)).toDouble());
}

QString uuidOf(const QJsonObject &row)
{
    return row.value(QStringLiteral("uuid")).toString();
}

// Only whether a default's uuid is there as a row matters to a joining database. A
// default the others removed is held only as a deletion record: this computer's copy
// of it was seeded later than the removal and would otherwise outlive it.
bool seedUuidsIn(const QList<SyncPayload> &payloads, QSet<QString> &uuids)
{
    const QSet<QString> seeds = SyncSeeds::allSeedUuids();
    for (const SyncPayload &payload : payloads) {
        // The callback returns true to go on to the next row, so a false result means that the
        // payload itself could not be read through.
        const bool read = payload.visitRows([&](const SyncTables::Table &, const QJsonValue &row) {
            const QString uuid = uuidOf(row.toObject());
            if (seeds.contains(uuid))
                uuids.insert(uuid);
            return true;
        });
        if (!read)
            return false;
    }
    return true;
}
}

SyncMerge::SyncMerge(const QSqlDatabase &database, const QString &deviceId) : m_database(database), m_deviceId(deviceId)
{ }

// The cached statements are dropped first, so that none is still in progress on the connection
// when the transaction ends. The rows and deletions in memory are not wound back and no longer
// match the database after this.
SyncMerge::Outcome SyncMerge::fail(const QString &error)
{
    m_statements.clear();
    m_database.rollback();
    qCWarning(lcSyncMerge) << "Merge rolled back:" << error;
    return Outcome{false, 0, error};
}

bool SyncMerge::begin()
{
    // Remembers whether the entry existed as well as its content, so that run() can restore either
    // state. The entry is replaced inside the transaction, and a rollback therefore undoes that
    // too.
    SqliteStatement paused(m_database,
                           QStringLiteral("SELECT content FROM preferences WHERE configuration = 'sync.paused'"));
    m_wasPaused = paused.next();
    m_pausedBefore = m_wasPaused ? paused.text(0) : QString();
    if (!m_database.transaction())
        return false;
    return exec(QStringLiteral("REPLACE INTO preferences (configuration, content) VALUES ('sync.paused', '1')"), {});
}

SyncMerge::Outcome SyncMerge::run(const QList<SyncPayload> &remotes, const SyncPayload &previousOwn, qint64 now,
                                  bool joining)
{
    if (!begin())
        return fail(QStringLiteral("could not begin"));
    // Preparation can change uuids, row times and deletion times in the database. It has to be
    // finished before any of them are loaded, or the merge would compare with outdated versions.
    if (!prepare(previousOwn, now, joining, remotes))
        return fail(QStringLiteral("could not prepare"));
    if (!loadDeletions())
        return fail(QStringLiteral("could not read deletions"));
    if (!mergeHeldTables(remotes) || !mergeStreamedTables(remotes))
        return fail(QStringLiteral("could not merge the tables"));
    // Deletions wait until the rows of all payloads are merged, so each is weighed against the
    // latest version that arrived: a row changed at 200 in one payload outlives a deletion at 150
    // in another.
    for (const SyncPayload &payload : remotes) {
        for (const QJsonValue &deletion : payload.value(QStringLiteral("deletions")).toArray()) {
            if (!mergeDeletion(deletion.toObject()))
                return fail(QStringLiteral("could not merge deletions"));
        }
    }
    for (const SyncPayload &payload : remotes) {
        if (!mergeOptions(payload.value(QStringLiteral("options")).toObject()))
            return fail(QStringLiteral("could not merge options"));
    }
    // The former state is put back before the commit, so other connections do not see the value
    // the merge worked with.
    const bool resumed
        = m_wasPaused
              ? exec(QStringLiteral("REPLACE INTO preferences (configuration, content) VALUES ('sync.paused', ?)"),
                     {m_pausedBefore})
              : exec(QStringLiteral("DELETE FROM preferences WHERE configuration = 'sync.paused'"), {});
    // Merging options changes the stamps in memory; they are stored here, in the same transaction
    // as the options they belong to.
    if (!resumed || !SyncOptions::saveStamps(m_database, m_optionStamps))
        return fail(QStringLiteral("could not finish"));
    m_statements.clear();
    if (!m_database.commit())
        return fail(QStringLiteral("could not commit"));
    return Outcome{true, m_changes, QString()};
}

bool SyncMerge::mergeHeldTables(const QList<SyncPayload> &remotes)
{
    for (const SyncTables::Table &table : SyncTables::all()) {
        if (!SyncPayload::isHeld(table.name))
            continue;
        if (!loadReferences(table) || !loadTable(table))
            return false;
        // The table is loaded once for all payloads. With a local version at 100, payloads at 300
        // and 200 leave the one at 300, since the second is compared with what the first wrote.
        for (const SyncPayload &payload : remotes) {
            if (!mergeTable(table, payload.heldRows(table.name)))
                return false;
        }
    }
    return true;
}

// The tables that nothing refers to do not depend on each other: each payload's are
// merged in the order it holds them, with the references as the held tables left them.
bool SyncMerge::mergeStreamedTables(const QList<SyncPayload> &remotes)
{
    // Loaded after the held tables are merged, so that scales and routines that have just arrived
    // can be found by their children.
    for (const SyncTables::Table &table : SyncTables::all()) {
        if (table.children != SyncTables::Children::None && !loadReferences(table))
            return false;
    }
    for (int i = 0; i < remotes.size(); ++i) {
        // After the last payload no row of a table comes again: its rows in memory may go.
        const bool last = i == remotes.size() - 1;
        QString current;
        const bool merged = remotes.at(i).visitStreamedRows([&](const SyncTables::Table &table, const QJsonValue &row) {
            if (table.name != current) {
                // Tables are released one by one while the last payload is read, which keeps
                // memory low. A table that this payload does not contain stays loaded;
                // mergeDeletion() copes with both cases.
                if (last && !current.isEmpty())
                    releaseTable(current);
                current = table.name;
                // Has to come before mergeRow(), whose access by [] would create an empty entry:
                // the table would then pass for loaded and its existing rows for new ones.
                if (!m_rows.contains(table.name) && !loadTable(table))
                    return false;
            }
            return mergeRow(table, row.toObject());
        });
        if (!merged)
            return false;
        if (last && !current.isEmpty())
            releaseTable(current);
    }
    return true;
}

bool SyncMerge::prepare(const SyncPayload &previousOwn, qint64 now, bool joining, const QList<SyncPayload> &remotes)
{
    SqliteStatement seeded(m_database, QStringLiteral("SELECT 1 FROM preferences WHERE configuration = 'sync.seeded'"));
    // Done once per database: the marker is written in the same transaction, so if the merge fails
    // the step is repeated next time.
    if (!seeded.next()) {
        if (!SyncSeeds::canonicalize(m_database)
            || !exec(QStringLiteral("REPLACE INTO preferences (configuration, content) VALUES ('sync.seeded', '1')"),
                     {}))
            return false;
    }
    // With no remotes the set of shared uuids would be empty and say nothing about the defaults,
    // so the step is left out.
    if (joining && !remotes.isEmpty()) {
        QSet<QString> shared;
        if (!seedUuidsIn(remotes, shared) || !SyncSeeds::dropUnshared(m_database, shared))
            return false;
    }
    // The stamps are read after refresh(), so that they include what it recorded for the options
    // of this computer.
    if (!SyncOptions::refresh(m_database, m_deviceId, now) || !SyncClock::lift(m_database, m_deviceId, previousOwn))
        return false;
    m_optionStamps = SyncOptions::stamps(m_database);
    return true;
}

SqliteStatement &SyncMerge::cached(const QString &sql)
{
    // The SQL text is the key, so rows with the same columns share one prepared statement. The
    // reference returned stays valid while the map grows, because the map holds pointers, and ends
    // when m_statements is cleared.
    std::shared_ptr<SqliteStatement> &statement = m_statements[sql];
    if (!statement)
        statement = std::make_shared<SqliteStatement>(m_database, sql, &lcSyncMerge());
    return *statement;
}

bool SyncMerge::exec(const QString &sql, const QList<QJsonValue> &values)
{
    SqliteStatement &statement = cached(sql);
    for (int i = 0; i < values.size(); ++i)
        statement.bind(i, values.at(i));
    return statement.execute();
}

bool SyncMerge::loadDeletions()
{
    // Records are looked up by uuid alone, whichever table the row belonged to.
    SqliteStatement query(m_database, QStringLiteral("SELECT uuid, deleted_at, deleted_by FROM deletions"));
    while (query.next())
        m_deletions.insert(query.text(0), {query.integer64(1), query.text(2)});
    return query.isValid() && !query.hasFailed();
}

bool SyncMerge::loadTable(const SyncTables::Table &table)
{
    // NULL fills the place of a missing natural key, so the select has the same columns for every
    // table.
    const QString key = table.naturalKey.isEmpty() ? QStringLiteral("NULL") : table.naturalKey;
    SqliteStatement query(
        m_database, QStringLiteral("SELECT rowid, uuid, modified_at, modified_by, %1 FROM %2 WHERE uuid IS NOT NULL")
                        .arg(key, table.name));
    // Access by [] creates the entry even for an empty table, which is how the table counts as
    // loaded later.
    QHash<SyncKey, LocalRow> &rows = m_rows[table.name];
    QHash<QString, QString> &keys = m_naturalKeys[table.name];
    QHash<qint64, int> &childCounts = m_childCounts[table.name];
    // Counts exist for the two kinds of children that can be completed later. Trigger items need
    // none, since mergeRow() leaves them alone when versions are equal.
    const QString counts = table.children == SyncTables::Children::ScaleValues
                               ? QStringLiteral("SELECT moods_id, COUNT(*) FROM moods_scales GROUP BY moods_id")
                           : table.children == SyncTables::Children::DoneDays
                               ? QStringLiteral("SELECT routine_steps_id, COUNT(*) FROM routine_done GROUP BY 1")
                               : QString();
    if (!counts.isEmpty()) {
        SqliteStatement children(m_database, counts);
        while (children.next())
            childCounts.insert(children.integer64(0), children.integer(1));
        if (!children.isValid() || children.hasFailed())
            return false;
    }
    while (query.next()) {
        const LocalRow row{query.integer64(0), query.integer64(2), device(query.text(3)),
                           table.naturalKey.isEmpty() ? QString() : query.text(4)};
        rows.insert(SyncKey(query.utf8(1)), row);
        if (!table.naturalKey.isEmpty())
            keys.insert(row.key, query.text(1));
    }
    return query.isValid() && !query.hasFailed();
}

bool SyncMerge::loadReferences(const SyncTables::Table &table)
{
    // Clears the map before filling it, so an id from an earlier load cannot linger. The maps are
    // a snapshot: writeRow() does not add new scales or routines to them.
    auto idsOf = [this](const QString &sql, QHash<QString, qint64> &ids) {
        ids.clear();
        SqliteStatement query(m_database, sql);
        while (query.next())
            ids.insert(query.text(1), query.integer64(0));
        return query.isValid() && !query.hasFailed();
    };
    switch (table.children) {
    case SyncTables::Children::ScaleValues:
        return idsOf(QStringLiteral("SELECT id, uuid FROM scales WHERE uuid IS NOT NULL"), m_scaleIds);
    case SyncTables::Children::TriggerItems: {
        m_triggerNames.clear();
        SqliteStatement query(m_database, QStringLiteral("SELECT name FROM default_triggers"));
        while (query.next())
            m_triggerNames.insert(query.text(0));
        return query.isValid() && !query.hasFailed();
    }
    case SyncTables::Children::DoneDays:
        return idsOf(QStringLiteral("SELECT id, uuid FROM routines WHERE uuid IS NOT NULL"), m_routineIds);
    case SyncTables::Children::None:
        break;
    }
    return true;
}

// Rows name few computers: each row keeps the number of its computer's name.
int SyncMerge::device(const QString &name)
{
    const auto found = m_deviceNumbers.constFind(name);
    if (found != m_deviceNumbers.constEnd())
        return *found;
    // The number is the position in m_devices, so names are only ever appended; taking one out
    // would make the numbers in the rows point to other computers.
    m_devices.append(name);
    m_deviceNumbers.insert(name, int(m_devices.size()) - 1);
    return int(m_devices.size()) - 1;
}

void SyncMerge::releaseTable(const QString &table)
{
    // The three maps go together. Without its entry in m_rows the table counts as not loaded, and
    // deletions look for its rows in the database.
    m_rows.remove(table);
    m_naturalKeys.remove(table);
    m_childCounts.remove(table);
}

// A table whose rows are no longer in memory is asked through its uuid index.
bool SyncMerge::findUnloaded(const QString &table, const QString &uuid, LocalRow &row, bool &found)
{
    SqliteStatement query(m_database,
                          QStringLiteral("SELECT rowid, modified_at, modified_by FROM %1 WHERE uuid = ?").arg(table),
                          &lcSyncMerge());
    query.bind(0, uuid);
    // A missing row is no error: found tells whether it is there, the return value whether the
    // query worked.
    found = query.next();
    if (found)
        row = LocalRow{query.integer64(0), query.integer64(1), device(query.text(2)), QString()};
    return query.isValid() && !query.hasFailed();
}

bool SyncMerge::mergeTable(const SyncTables::Table &table, const QJsonArray &rows)
{
    for (const QJsonValue &row : rows) {
        if (!mergeRow(table, row.toObject()))
            return false;
    }
    return true;
}

// Takes in one remote row: a known uuid is updated if the remote version is later, an unknown one
// is inserted unless a deletion, a missing parent or a row of the same name stands against it. A
// row that is passed over returns true, since false would roll back the whole merge.
bool SyncMerge::mergeRow(const SyncTables::Table &table, const QJsonObject &row)
{
    const QString uuid = uuidOf(row);
    const qint64 at = atOf(row);
    const QString by = row.value(QStringLiteral("modified_by")).toString();
    QHash<SyncKey, LocalRow> &rows = m_rows[table.name];
    const auto local = rows.find(SyncKey(uuid));
    if (local != rows.end()) {
        if (at == local->at && by == m_devices.value(local->by)) {
            // Equal versions: only a child left out here for want of its scale may still be missing.
            const int remote
                = int(row.value(table.children == SyncTables::Children::DoneDays ? QStringLiteral("done")
                                                                                 : QStringLiteral("scales"))
                          .toArray()
                          .size());
            QHash<qint64, int> &childCounts = m_childCounts[table.name];
            // If a row came with three scales and one was unknown, two were stored; once the
            // remote count of 3 exceeds 2, the children are written again. For a table without
            // children both counts are 0 and nothing happens.
            if (table.children == SyncTables::Children::TriggerItems || remote <= childCounts.value(local->rowid))
                return true;
            // The stored count is outdated after this write. Without it a further payload of the
            // same version may write the children once more, which adds nothing new thanks to
            // INSERT OR IGNORE.
            childCounts.remove(local->rowid);
            return writeChildren(table, row, local->rowid, false);
        }
        if (!SyncOptions::isLater(at, by, local->at, m_devices.value(local->by)))
            return true;
        if (!table.naturalKey.isEmpty()) {
            // A rename onto a name that another row holds here waits until that row is resolved.
            const QString key = row.value(table.naturalKey).toString();
            const QString holder = m_naturalKeys[table.name].value(key);
            // The local row keeps its old time, so the remote version still counts as later at the
            // next merge and the rename is tried again.
            if (!holder.isEmpty() && holder != uuid)
                return true;
        }
        // Copied out because writeRow() takes the entry out of the map, after which local may no
        // longer be used.
        qint64 rowid = local->rowid;
        return writeRow(table, row, rowid, uuid, uuid, rowid) && writeChildren(table, row, rowid, true);
    }
    const auto deletion = m_deletions.constFind(uuid);
    // On equal times the deletion wins, as in mergeDeletion(): after a deletion at 150 a row at
    // 150 stays away, and one at 151 comes back.
    if (deletion != m_deletions.constEnd() && at <= deletion->at)
        return true;
    // A row whose routine is not here has nothing to hang on. It is left out without a trace, so a
    // later merge that knows the routine can still insert it.
    if (!table.parentTable.isEmpty() && !m_routineIds.contains(row.value(QStringLiteral("parent")).toString()))
        return true;
    if (!table.naturalKey.isEmpty()) {
        bool handled = false;
        if (!resolveNaturalKey(table, row, handled))
            return false;
        // The row has been joined with the local one of the same name, and inserting it as well
        // would make a second row of that name.
        if (handled)
            return true;
    }
    qint64 rowid = 0;
    if (!writeRow(table, row, 0, uuid, uuid, rowid) || !writeChildren(table, row, rowid, true))
        return false;
    // Inserting the uuid again removed its deletion record.
    m_deletions.remove(uuid);
    return true;
}

// Two computers that each made a row of one name made one thing: the smaller uuid names
// it everywhere, the later change gives its content.
bool SyncMerge::resolveNaturalKey(const SyncTables::Table &table, const QJsonObject &row, bool &handled)
{
    const QString key = row.value(table.naturalKey).toString();
    const QString other = m_naturalKeys[table.name].value(key);
    handled = !other.isEmpty();
    if (!handled)
        return true;
    const QString uuid = uuidOf(row);
    // The uuids are compared as text, so each computer picks the same one whichever of the two it
    // held first.
    const QString winner = qMin(uuid, other);
    QHash<SyncKey, LocalRow> &rows = m_rows[table.name];
    const LocalRow local = rows.value(SyncKey(other));
    const QString by = row.value(QStringLiteral("modified_by")).toString();
    qint64 rowid = local.rowid;
    // Say the local row is b at 100 and the remote one a. At 200 the local row takes over the
    // content and the uuid a; at 50 it keeps its content and only its uuid becomes a. The rowid
    // stays in both cases, so what refers to the row by number still finds it.
    if (SyncOptions::isLater(atOf(row), by, local.at, m_devices.value(local.by)))
        return writeRow(table, row, local.rowid, winner, other, rowid);
    // The local row has both the smaller uuid and the content that counts, so there is nothing to
    // write.
    if (winner == other)
        return true;
    if (!exec(QStringLiteral("UPDATE %1 SET uuid = ? WHERE rowid = ?").arg(table.name), {winner, double(rowid)}))
        return false;
    // Follows the new uuid in memory once the database has taken it; otherwise the next payload
    // would still find the row under its old uuid.
    rows.remove(SyncKey(other));
    rows.insert(SyncKey(winner), local);
    m_naturalKeys[table.name].insert(key, winner);
    ++m_changes;
    return true;
}

// Updates the row with the given rowid, or inserts a new one if that is 0, and returns the row's
// number in written. The uuid is the one to store, while previousUuid is the one the row is held
// under in memory; they differ when two rows of one name are joined. Time and computer are stored
// as the remote row gives them, so that the version reads the same on both sides.
bool SyncMerge::writeRow(const SyncTables::Table &table, const QJsonObject &row, qint64 rowid, const QString &uuid,
                         const QString &previousUuid, qint64 &written)
{
    // Columns and values grow side by side and are bound by position, so anything added to one
    // list has to be added to the other at the same place.
    QStringList columns = table.columns;
    QList<QJsonValue> values;
    for (const QString &column : qAsConst(table.columns))
        values.append(row.value(column));
    if (!table.parentTable.isEmpty()) {
        columns.append(table.parentColumn);
        // Ids differ between databases, so the payload names the parent by uuid and the column
        // gets the local id.
        values.append(double(m_routineIds.value(row.value(QStringLiteral("parent")).toString())));
    }
    columns << QStringLiteral("uuid") << QStringLiteral("modified_at") << QStringLiteral("modified_by");
    values << uuid << row.value(QStringLiteral("modified_at")) << row.value(QStringLiteral("modified_by"));
    QHash<SyncKey, LocalRow> &rows = m_rows[table.name];
    QHash<QString, QString> &keys = m_naturalKeys[table.name];
    if (rowid > 0) {
        // The separator carries the placeholders: the columns name and uuid become "name = ?, uuid
        // = ?", the last mark coming from the pattern itself.
        const QString sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                                .arg(table.name, columns.join(QStringLiteral(" = ?, ")));
        values.append(double(rowid));
        if (!exec(sql, values))
            return false;
        // The row may have come under another uuid or key.
        const LocalRow before = rows.take(SyncKey(previousUuid));
        // The old name is freed before the new one is entered. If it stayed, a later row of that
        // name would be taken for the same thing as this one.
        if (!table.naturalKey.isEmpty())
            keys.remove(before.key);
        written = rowid;
    } else {
        const QStringList marks(columns.size(), QStringLiteral("?"));
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(table.name, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        SqliteStatement &insert = cached(sql);
        for (int i = 0; i < values.size(); ++i)
            insert.bind(i, values.at(i));
        if (!insert.execute())
            return false;
        written = insert.lastInsertId();
    }
    // Stored with the remote time and computer, so the same version in a further payload is
    // recognised as equal.
    rows.insert(SyncKey(uuid), {written, atOf(row), device(row.value(QStringLiteral("modified_by")).toString()),
                                table.naturalKey.isEmpty() ? QString() : row.value(table.naturalKey).toString()});
    if (!table.naturalKey.isEmpty())
        keys.insert(row.value(table.naturalKey).toString(), uuid);
    ++m_changes;
    return true;
}

// With replace the old children are deleted first, so that those missing from the later version
// disappear. Without it children are only added, which serves to complete a row whose version is
// already right.
bool SyncMerge::writeChildren(const SyncTables::Table &table, const QJsonObject &row, qint64 rowid, bool replace)
{
    // Ids are bound as doubles, which are exact up to 2^53.
    const double parent = double(rowid);
    switch (table.children) {
    case SyncTables::Children::ScaleValues:
        if (replace && !exec(QStringLiteral("DELETE FROM moods_scales WHERE moods_id = ?"), {parent}))
            return false;
        for (const QJsonValue &value : row.value(QStringLiteral("scales")).toArray()) {
            const QJsonArray pair = value.toArray();
            // An unknown scale gives -1 and its value is skipped, while the mood itself is kept at
            // its full version. The comparison of counts in mergeRow() adds the value once the
            // scale is known here.
            const qint64 scale = m_scaleIds.value(pair.at(0).toString(), -1);
            if (scale < 0)
                continue;
            if (!exec(
                    QStringLiteral("INSERT OR IGNORE INTO moods_scales (moods_id, scales_id, value) VALUES (?, ?, ?)"),
                    {parent, double(scale), pair.at(1)}))
                return false;
        }
        return true;
    case SyncTables::Children::TriggerItems:
        // Items have no identity of their own; on equal versions the entry stays as it is.
        if (!replace)
            return true;
        if (!exec(QStringLiteral("DELETE FROM triggers_data WHERE triggers_id = ?"), {parent}))
            return false;
        for (const QJsonValue &value : row.value(QStringLiteral("items")).toArray()) {
            const QJsonArray pair = value.toArray();
            // An item whose trigger is not in this database is left out, and the remaining items
            // keep their positions.
            if (!m_triggerNames.contains(pair.at(0).toString()))
                continue;
            if (!exec(QStringLiteral(
                          "INSERT INTO triggers_data (triggers_id, default_triggers_name, position) VALUES (?, ?, ?)"),
                      {parent, pair.at(0), pair.at(1)}))
                return false;
        }
        return true;
    case SyncTables::Children::DoneDays:
        if (replace && !exec(QStringLiteral("DELETE FROM routine_done WHERE routine_steps_id = ?"), {parent}))
            return false;
        // When a step is only being completed, the days already stored are sent again too; OR
        // IGNORE passes over them.
        for (const QJsonValue &day : row.value(QStringLiteral("done")).toArray()) {
            if (!exec(QStringLiteral("INSERT OR IGNORE INTO routine_done (routine_steps_id, day) VALUES (?, ?)"),
                      {parent, day}))
                return false;
        }
        return true;
    case SyncTables::Children::None:
        break;
    }
    return true;
}

// Deletes from the database alone. A caller that has the table in memory must also take the row
// out of m_rows and free its name.
bool SyncMerge::removeRow(const QString &table, qint64 rowid)
{
    ++m_changes;
    return exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(table), {double(rowid)});
}

bool SyncMerge::mergeDeletion(const QJsonObject &deletion)
{
    const QString name = deletion.value(QStringLiteral("table_name")).toString();
    // The name comes from the payload and is put into SQL text further down, so it has to be one
    // that SyncTables knows. A deletion for an unknown table is skipped and does not fail the
    // merge.
    const SyncTables::Table *table = SyncTables::find(name);
    if (!table)
        return true;
    const QString uuid = uuidOf(deletion);
    const qint64 at = atOf(deletion, "deleted_at");
    const QString by = deletion.value(QStringLiteral("deleted_by")).toString();
    // find() is used because [] would create an empty entry, and a released table would then look
    // loaded but without rows.
    const auto loaded = m_rows.find(name);
    if (loaded != m_rows.end()) {
        QHash<SyncKey, LocalRow> &rows = *loaded;
        const auto local = rows.find(SyncKey(uuid));
        if (local != rows.end()) {
            // A row changed after its deletion stays.
            if (local->at > at)
                return true;
            if (!removeRow(name, local->rowid))
                return false;
            // The name is freed while the entry still exists, since the key is read from it.
            if (!table->naturalKey.isEmpty())
                m_naturalKeys[name].remove(local->key);
            rows.erase(local);
        }
    } else {
        LocalRow local;
        bool found = false;
        if (!findUnloaded(name, uuid, local, found))
            return false;
        if (found) {
            // The same rule as for loaded tables: a row later than the deletion stays, and the
            // deletion is not recorded.
            if (local.at > at)
                return true;
            if (!removeRow(name, local.rowid))
                return false;
        }
    }
    // The record is kept even if there was no row here, so that an older copy from another
    // computer is not inserted at a later merge. Of two records for one uuid the later stays.
    const auto known = m_deletions.constFind(uuid);
    if (known != m_deletions.constEnd() && !SyncOptions::isLater(at, by, known->at, known->by))
        return true;
    m_deletions.insert(uuid, {at, by});
    ++m_changes;
    return exec(QStringLiteral("REPLACE INTO deletions (uuid, table_name, deleted_at, deleted_by) VALUES (?, ?, ?, ?)"),
                {uuid, name, double(at), by});
}

bool SyncMerge::mergeOptions(const QJsonObject &options)
{
    for (auto it = options.begin(); it != options.end(); ++it) {
        // apply() returning true does not say whether it changed anything, so the stamp before and
        // after decides whether the option counts as a change.
        const QJsonValue before = m_optionStamps.value(it.key());
        if (!SyncOptions::apply(m_database, m_optionStamps, it.key(), it.value().toObject()))
            return false;
        if (m_optionStamps.value(it.key()) != before)
            ++m_changes;
    }
    return true;
}
