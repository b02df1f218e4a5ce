/*
 * Stores moods, the scales a user can rate, and the scale values attached to a mood. Input is
 * checked before anything is written, and mood rows are turned into JSON by one shared helper, so
 * single moods, lists and monthly averages have the same fields. Values for scales are written in
 * one transaction after the mood exists, since they refer to its id. Reads that fail or find
 * nothing mostly fall back to an empty JSON object or array.
 */
#include "database/DatabaseLibrary.h"

#include "database/SqliteStatement.h"

#include <QDate>

namespace {
// Fixed width with the largest unit first, so ordering stamps as text is also ordering them by
// time, and SQLite's date functions can read them.
const QString moodStampFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// Values the check-in page can produce; anything else would distort every average.
bool isMoodInRange(int emotion, int energy, int stress)
{
    return emotion >= 0 && emotion <= 4 && energy >= 0 && energy <= 100 && stress >= 0 && stress <= 100;
}

// Columns are read by name, so a query passed through here must yield these six names.
// getMoodsMonths gives its averages the aliases emotion, energy and stress for that reason.
QJsonObject moodObject(const SqliteStatement &row)
{
    return QJsonObject{
        {QStringLiteral("id"), row.integer64("id")},         {QStringLiteral("stamp"), row.text("stamp")},
        {QStringLiteral("emotion"), row.integer("emotion")}, {QStringLiteral("energy"), row.integer("energy")},
        {QStringLiteral("stress"), row.integer("stress")},   {QStringLiteral("notes"), row.text("notes")}};
}

// Stepping also stops on an error, which leaves a partial array; callers ask hasFailed()
// afterwards before using it.
QJsonArray moodObjects(SqliteStatement &query)
{
    QJsonArray moods;
    while (query.next())
        moods.append(moodObject(query));
    return moods;
}

QVariantMap moodValues(const QDateTime &stamp, int emotion, int energy, int stress, const QString &notes)
{
    // Stamps are stored in local time without an offset, so date(stamp) is the user's own day. At
    // two hours ahead of UTC, 23:30 UTC on 5 March is stored as 01:30 on 6 March.
    return {{QStringLiteral(":stamp"), stamp.toLocalTime().toString(moodStampFormat)},
            {QStringLiteral(":emotion"), emotion},
            {QStringLiteral(":energy"), energy},
            {QStringLiteral(":stress"), stress},
            {QStringLiteral(":notes"), notes}};
}
}

// Returns the new id, or 0 for an invalid stamp, a value out of range or a failed insert. The add
// methods for scales, cards and strategies report failure with -1 instead.
int DatabaseLibrary::createMood(const QDateTime &stamp, int emotion, int energy, int stress, const QString &notes)
{
    if (!stamp.isValid() || !isMoodInRange(emotion, energy, stress))
        return 0;
    if (!run(QStringLiteral("INSERT INTO moods ( stamp, emotion, energy, stress, notes ) VALUES ( :stamp, :emotion, "
                            ":energy, :stress, :notes);"),
             moodValues(stamp, emotion, energy, stress, notes)))
        return 0;
    bool ok = false;
    // SQLite keeps this id per connection and the next insert replaces it, so nothing may be
    // inserted between the statement above and this query.
    const int id = firstValue(QStringLiteral("SELECT last_insert_rowid();")).toInt(&ok);
    return ok ? id : 0;
}

bool DatabaseLibrary::updateMood(int id, const QDateTime &stamp, int emotion, int energy, int stress,
                                 const QString &notes)
{
    if (!stamp.isValid() || !isMoodInRange(emotion, energy, stress))
        return false;
    QVariantMap values = moodValues(stamp, emotion, energy, stress, notes);
    // The shared value set has no id, as an insert doesn't bind one; the WHERE clause needs it
    // here.
    values.insert(QStringLiteral(":id"), id);
    return run(QStringLiteral("UPDATE moods SET stamp = :stamp, emotion = :emotion, energy = :energy, "
                              "stress = :stress, notes = :notes WHERE id = :id;"),
               values);
}

bool DatabaseLibrary::removeMood(int id)
{
    return run(QStringLiteral("DELETE FROM moods WHERE id = :id"), {{QStringLiteral(":id"), id}});
}

// An unknown id gives an empty object. The scale values are a second query, added to the mood
// under the key scales.
QString DatabaseLibrary::getMood(int id) const
{
    SqliteStatement query
        = statement(QStringLiteral("SELECT * FROM moods WHERE id = :id;"), {{QStringLiteral(":id"), id}});
    if (!query.next())
        return QStringLiteral("{}");
    QJsonObject mood = moodObject(query);

    SqliteStatement scales
        = statement(QStringLiteral("SELECT scales_id AS id, value FROM moods_scales WHERE moods_id = :id"),
                    {{QStringLiteral(":id"), id}});
    const QJsonArray values = queryToJsonArray(scales);
    // Checked after the rows have been read, because a step can fail midway. A missing scales key
    // therefore means the read failed, while an empty array means the mood has no values.
    if (scales.isValid() && !scales.hasFailed())
        mood.insert(QStringLiteral("scales"), values);
    return jsonText(mood);
}

QString DatabaseLibrary::getLastMood() const
{
    bool ok = false;
    // The higher id wins when two moods share a stamp. With no moods firstValue returns an invalid
    // QVariant, so ok becomes false.
    const int id = firstValue(QStringLiteral("SELECT id FROM moods ORDER BY stamp DESC, id DESC LIMIT 1")).toInt(&ok);
    return ok ? getMood(id) : QStringLiteral("{}");
}

// A year of 0 or less means the current year, and a month of 0 or less means the whole year. Rows
// come newest day first; the sort key is the day alone, so the order within a day isn't fixed.
QString DatabaseLibrary::getMoods(int year, int month) const
{
    const int shownYear = year > 0 ? year : QDate::currentDate().year();
    // Both queries below end here: the rows are read first, then the statement is asked whether it
    // was valid and ran to its end.
    const auto moods = [this](const QString &sql, const QVariantList &values) {
        SqliteStatement query = positionalStatement(sql, values);
        const QJsonArray rows = moodObjects(query);
        return query.isValid() && !query.hasFailed() ? jsonText(rows) : QStringLiteral("[]");
    };
    if (month <= 0) {
        // The year as a range of days, so that the day index finds its rows.
        return moods(QStringLiteral("SELECT * FROM moods WHERE date(stamp) BETWEEN ? AND ? "
                                    "ORDER BY strftime('%Y-%m-%d', stamp) DESC"),
                     {QStringLiteral("%1-01-01").arg(shownYear), QStringLiteral("%1-12-31").arg(shownYear)});
    }
    // The month is a half-open range, so its length needn't be known: for February 2024 it runs
    // from 2024-02-01 up to, but without, 2024-03-01. The same first day is bound to both
    // placeholders.
    const QString first = firstDayOfMonth(shownYear, month);
    return moods(QStringLiteral("SELECT * FROM moods WHERE date(stamp) >= ? AND date(stamp) < date(?, '+1 month')"
                                "ORDER BY strftime('%Y-%m-%d', stamp) DESC"),
                 {first, first});
}

// Gives one row per calendar month with averaged values. Unlike in getMoods, a year of 0 means any
// year, as monthlyStatement defines it.
QString DatabaseLibrary::getMoodsMonths(int year, int month) const
{
    // Energy and stress are rounded to the nearest ten: an average of 47 becomes 4.7, then 5, then
    // 50. Emotion is rounded to a whole number. The id, stamp and notes aren't aggregated, so
    // SQLite takes them from a row of the group. The %1 marker receives the WHERE clause.
    const QString sql = QStringLiteral(
        "SELECT id, stamp, notes, ROUND(AVG(emotion), 0) AS emotion, ROUND(ROUND(AVG(energy) / 10.0) * 10) AS energy, "
        "ROUND(ROUND(AVG(stress) / 10.0) * 10) AS stress FROM moods %1 GROUP BY STRFTIME('%Y-%m', stamp) "
        "ORDER BY stamp DESC");
    SqliteStatement query = monthlyStatement(sql, QStringLiteral("stamp"), year, month);
    const QJsonArray rows = moodObjects(query);
    return query.isValid() && !query.hasFailed() ? jsonText(rows) : QStringLiteral("[]");
}

int DatabaseLibrary::getMoodsOldestYear() const
{
    return oldestYear(QStringLiteral("SELECT MIN(strftime('%Y', stamp)) FROM moods;"));
}

QString DatabaseLibrary::getScales(bool onlyActive) const
{
    const QString filter = onlyActive ? QStringLiteral("WHERE active = 1") : QString();
    return rowsAsJson(
        QStringLiteral("SELECT id, name, type, active, position FROM scales %1 ORDER BY position, id").arg(filter));
}

// The scale with exceptId is skipped, so a scale being edited doesn't clash with its own name. The
// name is trimmed because addScale and updateScale store it that way.
bool DatabaseLibrary::existsScale(const QString &name, int exceptId) const
{
    return firstValue(QStringLiteral("SELECT COUNT(*) FROM scales WHERE name = :name AND id <> :id"),
                      {{QStringLiteral(":name"), name.trimmed()}, {QStringLiteral(":id"), exceptId}})
               .toInt()
           > 0;
}

int DatabaseLibrary::addScale(const QString &name, int type)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return -1;
    // A new scale is active and goes last. Any type other than 1 is stored as 0, matching the two
    // cases isScaleValueInRange tells apart.
    return insertRow(QStringLiteral("INSERT INTO scales (name, type, active, position) VALUES (:name, :type, 1, "
                                    "(SELECT IFNULL(MAX(position), 0) + 1 FROM scales))"),
                     {{QStringLiteral(":name"), trimmed}, {QStringLiteral(":type"), type == 1 ? 1 : 0}});
}

bool DatabaseLibrary::updateScale(int id, const QString &name, int type, bool active)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return false;
    return run(QStringLiteral("UPDATE scales SET name = :name, type = :type, active = :active WHERE id = :id"),
               {{QStringLiteral(":id"), id},
                {QStringLiteral(":name"), trimmed},
                {QStringLiteral(":type"), type == 1 ? 1 : 0},
                {QStringLiteral(":active"), active ? 1 : 0}});
}

bool DatabaseLibrary::removeScale(int id)
{
    return run(QStringLiteral("DELETE FROM scales WHERE id = :id"), {{QStringLiteral(":id"), id}});
}

// Writes the list completely or not at all: the first bad or failing pair undoes the earlier ones.
// Each element is a map with id and value. Scales that aren't in the list keep what they had, and
// an empty list succeeds without a change.
bool DatabaseLibrary::setMoodScales(int moodId, const QVariantList &values)
{
    if (moodId < 1 || !m_database.transaction())
        return false;
    for (const QVariant &element : values) {
        const QVariantMap pair = element.toMap();
        const int scale = pair.value(QStringLiteral("id")).toInt();
        const int value = pair.value(QStringLiteral("value")).toInt();
        // The range is checked before the write, so a value of 2 for a yes/no scale ends the loop
        // without reaching the REPLACE.
        if (!isScaleValueInRange(scale, value)
            || !run(
                QStringLiteral("REPLACE INTO moods_scales (moods_id, scales_id, value) VALUES (:mood, :scale, :value)"),
                {{QStringLiteral(":mood"), moodId},
                 {QStringLiteral(":scale"), scale},
                 {QStringLiteral(":value"), value}}))
            return rollback();
    }
    return m_database.commit();
}

// A slider scale goes from 0 to 10, a yes/no scale is 0 or 1; an unknown scale is left to the foreign key.
bool DatabaseLibrary::isScaleValueInRange(int scale, int value) const
{
    const QVariant type
        = firstValue(QStringLiteral("SELECT type FROM scales WHERE id = :id"), {{QStringLiteral(":id"), scale}});
    // Without a matching scale the type is an invalid QVariant, which toInt() reads as 0, so the
    // limit is 10.
    const int highest = type.toInt() == 1 ? 1 : 10;
    return value >= 0 && value <= highest;
}
