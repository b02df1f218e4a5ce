/*
 * Saves, edits and reads trigger entries and the list of default trigger names, and hands the
 * entries back as JSON text. An entry is one row in triggers plus its items in triggers_data, both
 * written in one transaction so that a failed save leaves neither. Reads join the two tables into
 * flat rows, which groupTriggerEntries folds back into entries; this works only when the rows of
 * an entry come one after another. Month averages and the statistic take the same path with id 0.
 */
#include "database/DatabaseLibrary.h"

#include "database/SqliteStatement.h"

#include <QDate>

Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

namespace {
// The driver's own form for a bound date-time, written out so a UTC value cannot slip in with a zone.
const QString entryStampFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

// The inner join leaves out an entry without items: one saved with an empty list exists in
// triggers but is not returned here. The text ends in a space so that a WHERE can be appended.
const QString entryColumns
    = QStringLiteral("SELECT triggers.id AS id, triggers.stamp AS stamp, triggers.notes AS notes, "
                     "triggers_data.default_triggers_name AS name, triggers_data.position AS position "
                     "FROM triggers INNER JOIN triggers_data ON triggers_data.triggers_id = triggers.id ");

bool isIntensityInRange(int position)
{
    return position >= 0 && position <= 10;
}

// An empty list passes. A position that is missing or not a number converts to 0 and passes as
// well, and replaceTriggerItems then stores that 0.
bool areIntensitiesInRange(const QVariantList &triggers)
{
    for (const QVariant &element : triggers) {
        if (!isIntensityInRange(element.toMap().value(QStringLiteral("position")).toInt()))
            return false;
    }
    return true;
}

// Stored entries are told apart by id. The averaging queries select 0 as id, so their rows are
// grouped by stamp: all names of 2024-05-01 form one entry.
QString groupKey(const SqliteStatement &row)
{
    const qint64 id = row.integer64("id");
    return id >= 1 ? QString::number(id) : row.text("stamp");
}

QJsonObject entryHead(const SqliteStatement &row, bool withNotes)
{
    QJsonObject entry{{QStringLiteral("id"), row.integer64("id")}, {QStringLiteral("stamp"), row.text("stamp")}};
    if (withNotes)
        entry.insert(QStringLiteral("notes"), row.text("notes"));
    return entry;
}

QJsonObject entryItem(const SqliteStatement &row)
{
    return QJsonObject{{QStringLiteral("name"), row.text("name")},
                       {QStringLiteral("position"), row.integer64("position")},
                       {QStringLiteral("stamp"), row.text("stamp")}};
}

void closeEntry(QJsonArray &entries, QJsonObject &entry, QJsonArray &items)
{
    entry.insert(QStringLiteral("items"), items);
    entries.append(entry);
    items = QJsonArray();
}

// Starts a new entry whenever the key differs from the row before. Rows with ids 7, 7, 5 give two
// entries, but 7, 5, 7 would give three, so the order in the SQL matters.
QJsonArray groupTriggerEntries(SqliteStatement &query)
{
    QJsonArray entries;
    QJsonObject entry;
    QJsonArray items;
    QString openKey;
    bool open = false;
    const bool withNotes = query.column("notes") >= 0;
    while (query.next()) {
        const QString key = groupKey(query);
        // The flag is needed beside the key: a first row with id 0 and an empty stamp has a key
        // equal to the initial openKey and would otherwise get no head.
        if (!open || key != openKey) {
            if (open)
                closeEntry(entries, entry, items);
            entry = entryHead(query, withNotes);
            openKey = key;
            open = true;
        }
        items.append(entryItem(query));
    }
    if (open)
        closeEntry(entries, entry, items);
    return entries;
}
}

QString DatabaseLibrary::getDefaultTriggers() const
{
    SqliteStatement query = statement(QStringLiteral("SELECT * FROM default_triggers ORDER BY name"));
    QJsonArray names;
    while (query.next())
        names.append(QJsonObject{{QStringLiteral("name"), query.text("name")}});
    return query.isValid() && !query.hasFailed() ? jsonText(names) : QStringLiteral("[]");
}

bool DatabaseLibrary::existsDefaultTrigger(const QString &name, const QString &oldName) const
{
    if (name == oldName)
        return false;
    return firstValue(QStringLiteral("SELECT COUNT(*) AS counter FROM default_triggers WHERE name = :name"),
                      {{QStringLiteral(":name"), name}})
               .toInt()
           > 0;
}

bool DatabaseLibrary::addDefaultTrigger(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return false;
    return run(QStringLiteral("INSERT INTO default_triggers (name) VALUES (:name)"),
               {{QStringLiteral(":name"), trimmed}});
}

bool DatabaseLibrary::editDefaultTrigger(const QString &name, const QString &oldName)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return false;
    return run(QStringLiteral("UPDATE default_triggers SET name = :name WHERE name = :oldName"),
               {{QStringLiteral(":name"), trimmed}, {QStringLiteral(":oldName"), oldName}});
}

bool DatabaseLibrary::removeDefaultTrigger(const QString &name)
{
    return run(QStringLiteral("DELETE FROM default_triggers WHERE name = :name"), {{QStringLiteral(":name"), name}});
}

// A negative id creates an entry, any other updates that one. The result is the entry's id, or a
// negative number when nothing was saved. The items passed replace the stored ones, so a caller
// must send the full list.
int DatabaseLibrary::createOrUpdateTrigger(const QVariantList &triggers, const QDateTime &stamp, int id,
                                           const QString &notes)
{
    if (!stamp.isValid() || !areIntensitiesInRange(triggers) || !m_database.transaction())
        return -1;
    // The queries take date(stamp) of this text, so the local day decides where an entry is
    // listed. Two hours ahead of UTC, 23:30 UTC on 1 May becomes 01:30 on 2 May.
    const QString written = stamp.toLocalTime().toString(entryStampFormat);
    const int entryId = id < 0 ? insertTriggerEntry(written, notes, id) : updateTriggerEntry(id, written, notes);
    if (entryId < 0 || !replaceTriggerItems(entryId, triggers) || !m_database.commit()) {
        rollback();
        // With failed items or a failed commit, entryId names a row or change that was just rolled
        // back, so -1 is returned instead of it.
        return entryId < 0 ? entryId : -1;
    }
    return entryId;
}

// The new entry's id; the id that was passed when the insert fails, -1 when the id cannot be read.
int DatabaseLibrary::insertTriggerEntry(const QString &stamp, const QString &notes, int passedId)
{
    if (!run(QStringLiteral("INSERT INTO triggers (stamp, notes) VALUES (:stamp, :notes);"),
             {{QStringLiteral(":stamp"), stamp}, {QStringLiteral(":notes"), notes}}))
        return passedId;
    bool ok = false;
    // Must be read before the items are inserted, since those move last_insert_rowid on. Rows that
    // SQL triggers insert do not disturb it: SQLite puts the old value back when a trigger ends.
    const int id = firstValue(QStringLiteral("SELECT last_insert_rowid();")).toInt(&ok);
    return ok ? id : -1;
}

// An entry that does not exist must not be reported as saved.
int DatabaseLibrary::updateTriggerEntry(int id, const QString &stamp, const QString &notes)
{
    SqliteStatement update = statement(
        QStringLiteral("UPDATE triggers SET stamp = :stamp, notes = :notes WHERE id = :id"),
        {{QStringLiteral(":id"), id}, {QStringLiteral(":stamp"), stamp}, {QStringLiteral(":notes"), notes}});
    // SQLite counts a matched row as changed even when the new values equal the old, so zero means
    // that no row has this id.
    if (!update.execute() || update.changes() < 1)
        return -1;
    return id;
}

// Needs the caller's open transaction: after the delete, a failing insert leaves the entry with
// some or none of its items until the rollback restores them.
bool DatabaseLibrary::replaceTriggerItems(int entryId, const QVariantList &triggers)
{
    if (!run(QStringLiteral("DELETE FROM triggers_data WHERE triggers_id = :id"), {{QStringLiteral(":id"), entryId}}))
        return false;
    for (const QVariant &element : triggers) {
        const QVariantMap item = element.toMap();
        if (!run(QStringLiteral("INSERT INTO triggers_data ( triggers_id, default_triggers_name, position) VALUES "
                                "( :triggers_id, :default_triggers_name, :position);"),
                 {{QStringLiteral(":triggers_id"), entryId},
                  {QStringLiteral(":default_triggers_name"), item.value(QStringLiteral("name")).toString()},
                  {QStringLiteral(":position"), item.value(QStringLiteral("position")).toInt()}}))
            return false;
    }
    return true;
}

bool DatabaseLibrary::removeTrigger(int id)
{
    return run(QStringLiteral("DELETE FROM triggers WHERE id = :id"), {{QStringLiteral(":id"), id}});
}

QString DatabaseLibrary::triggerEntriesAsJson(const QString &sql, const QVariantList &values) const
{
    SqliteStatement query = positionalStatement(sql, values);
    const QJsonArray entries = groupTriggerEntries(query);
    return query.hasFailed() ? QStringLiteral("[]") : jsonText(entries);
}

QString DatabaseLibrary::getTrigger(int id) const
{
    SqliteStatement query
        = positionalStatement(entryColumns + QStringLiteral("WHERE triggers.id = ? ORDER BY name"), {id});
    const QJsonArray entries = groupTriggerEntries(query);
    return entries.isEmpty() ? QStringLiteral("[]") : jsonText(entries.first().toObject());
}

QString DatabaseLibrary::getTriggers(int year, int month) const
{
    const int shownYear = year > 0 ? year : QDate::currentDate().year();
    // The id keeps two entries with the same stamp apart; ordered by stamp and name alone, their
    // rows would mix and be grouped into fragments.
    const QString order = QStringLiteral(" ORDER BY stamp DESC, triggers.id, name");
    // Without a month the range has no upper end. The year is bound as text: '2024-01-01' sorts
    // after '2024', so the whole year passes. SQLite ranks text above any number, so an integer
    // would let every day through.
    if (month <= 0)
        return triggerEntriesAsJson(entryColumns + QStringLiteral("WHERE date(stamp) >= ?") + order,
                                    {QString::number(shownYear)});
    const QString first = firstDayOfMonth(shownYear, month);
    return triggerEntriesAsJson(
        entryColumns + QStringLiteral("WHERE date(stamp) >= ? AND date(stamp) < date(?, '+1 month')") + order,
        {first, first});
}

namespace {
const QString monthsSql = QStringLiteral(
    "SELECT 0 AS id, strftime('%Y-%m-01', triggers.stamp) AS stamp, triggers_data.default_triggers_name AS name, "
    "ROUND(AVG(triggers_data.position), 0) AS position FROM triggers INNER JOIN triggers_data ON "
    "triggers_data.triggers_id = triggers.id %1 GROUP BY strftime('%Y-%m', triggers.stamp), "
    "triggers_data.default_triggers_name ORDER BY stamp DESC, name");

// Divides summed values by summed counts, since averaging the day averages would weigh the days
// wrongly: sums 8 and 6 with counts 1 and 3 give 14 / 4 = 3.5 and so 4, not the 5 between 8 and 2.
// The cast prevents integer division, which would yield 3.
const QString monthsFromDayTotalsSql = QStringLiteral(
    "SELECT 0 AS id, substr(day, 1, 7) || '-01' AS stamp, name, "
    "ROUND(CAST(SUM(value_sum) AS REAL) / SUM(value_count), 0) AS position FROM derived_trigger_values "
    "WHERE day >= :first AND day < :end GROUP BY substr(day, 1, 7), name ORDER BY stamp DESC, name");

bool isIsoDay(const QString &text)
{
    return text.size() == 10 && QDate::fromString(text, Qt::ISODate).isValid();
}
}

QString DatabaseLibrary::getTriggersMonths(int year, int month) const
{
    SqliteStatement query = monthlyStatement(monthsSql, QStringLiteral("triggers.stamp"), year, month);
    const QJsonArray entries = groupTriggerEntries(query);
    return query.hasFailed() ? QStringLiteral("[]") : jsonText(entries);
}

// The per-day sums hold one row a day and trigger instead of every entry's
// rows; they give SQLite's own average only while the values are plain whole numbers.
bool DatabaseLibrary::dayTotalsServeTriggerDays(const QVariantMap &days) const
{
    if (!m_dayTotals)
        return false;
    SqliteStatement mixed = statement(QStringLiteral("SELECT EXISTS (SELECT 1 FROM derived_trigger_values "
                                                     "WHERE NOT plain AND day >= :first AND day < :end)"),
                                      days);
    // A failed read counts as mixed values, which sends the caller to the entries themselves.
    return mixed.next() && mixed.integer(0) == 0;
}

// endDay is not included. A month cut by the range is averaged over its days inside it: 2024-05-15
// to 2024-06-10 takes nine days of June.
QString DatabaseLibrary::getTriggersMonthsBetween(const QString &firstDay, const QString &endDay) const
{
    if (!isIsoDay(firstDay) || !isIsoDay(endDay))
        return QStringLiteral("[]");
    const QVariantMap days{{QStringLiteral(":first"), firstDay}, {QStringLiteral(":end"), endDay}};
    // The day index finds the range without reading the rest of the history.
    const QString fromEntries
        = monthsSql.arg(QStringLiteral("WHERE date(triggers.stamp) >= :first AND date(triggers.stamp) < :end"));
    SqliteStatement query = statement(dayTotalsServeTriggerDays(days) ? monthsFromDayTotalsSql : fromEntries, days);
    const QJsonArray entries = groupTriggerEntries(query);
    return query.hasFailed() ? QStringLiteral("[]") : jsonText(entries);
}

// The period becomes one entry, as the rows share one stamp. With backDays 7, the days later than
// today minus 7 count, which makes seven with today; 0 matches none. In WHERE, stamp is the stored
// column, not the alias.
QString DatabaseLibrary::getTriggerStatistic(unsigned backDays) const
{
    return triggerEntriesAsJson(
        QStringLiteral("SELECT 0 AS id, date('now') AS stamp, triggers_data.default_triggers_name AS name, "
                       "ROUND(AVG(triggers_data.position), 0) AS position FROM triggers INNER JOIN triggers_data ON "
                       "triggers_data.triggers_id = triggers.id WHERE date(stamp) <= date('now') AND "
                       "date(stamp) > date('now', ?)GROUP BY triggers_data.default_triggers_name "
                       "ORDER BY triggers.id, stamp DESC, name"),
        {QStringLiteral("-%1 day").arg(backDays)});
}

int DatabaseLibrary::getTriggersOldestYear() const
{
    // MIN over the indexed day reads one end of the index, not every entry.
    return oldestYear(QStringLiteral("SELECT strftime('%Y', MIN(date(stamp))) FROM triggers;"));
}

QString DatabaseLibrary::getTriggersNewestDay() const
{
    // MAX over the indexed day reads one end of the index, not every entry.
    const QString day = firstValue(QStringLiteral("SELECT MAX(date(stamp)) FROM triggers;")).toString();
    return isIsoDay(day) ? day : QString();
}
