// Notes of a period, averages of a day range and the day series.
#include "insights/InsightsLibrary.h"

#include "insights/JsonTextWriter.h"

// Returns the written notes of both tables in one list, oldest first, and the literal in the type
// column tells which table a row came from. Notes that are null or hold only blanks are left out
// by the TRIM test.
QJsonArray InsightsLibrary::notes(int days) const
{
    QJsonArray notes;
    const QString condition = dateCondition(QStringLiteral("stamp"), days);
    // Sorting the few rows found keeps the planner on the day indexes instead
    // of reading a whole history in stamp order.
    SqliteStatement rows = query(QStringLiteral("SELECT stamp, type, notes FROM (SELECT stamp, 'mood' AS type, notes "
                                                "FROM moods WHERE %1 AND TRIM(IFNULL(notes, '')) <> '' UNION ALL "
                                                "SELECT stamp, 'trigger' AS type, notes FROM triggers WHERE %2 AND "
                                                "TRIM(IFNULL(notes, '')) <> '') ORDER BY +stamp")
                                     .arg(condition, condition));
    while (rows.next())
        notes.append(QJsonObject{{QStringLiteral("stamp"), rows.text(0)},
                                 {QStringLiteral("type"), rows.text(1)},
                                 {QStringLiteral("notes"), rows.text(2)}});
    return notes;
}

// Emotion, energy and stress are averaged per day first and then over the days, so a day with many
// entries weighs no more than a day with one. Energy 20 and 40 on one day and 90 on the next give
// (30 + 90) / 2 = 60, not 50. Both end days are included.
PeriodAverages InsightsLibrary::averages(const QString &fromDay, const QString &toDay) const
{
    PeriodAverages result;
    SqliteStatement moods
        = rangeQuery(QStringLiteral("SELECT COUNT(*), AVG(emotion), AVG(energy), AVG(stress) FROM (SELECT AVG(emotion) "
                                    "AS emotion, AVG(energy) AS energy, AVG(stress) AS stress FROM moods WHERE "
                                    "date(stamp) >= :from AND date(stamp) <= :to GROUP BY date(stamp))"),
                     fromDay, toDay);
    if (moods.next()) {
        result.days = moods.integer(0);
        // Without a mood day the count is 0 and the averages are NULL, so the fields keep their
        // defaults and callers must check days before using them.
        if (result.days > 0) {
            result.wellbeing = wellbeingOf(moods.real(1));
            result.energy = moods.real(2);
            result.stress = moods.real(3);
        }
    }
    // Triggers are averaged over the single rows, not per day, so here a day with many triggers
    // does weigh more.
    SqliteStatement triggers
        = rangeQuery(QStringLiteral("SELECT AVG(triggers_data.position) FROM triggers INNER JOIN triggers_data ON "
                                    "triggers_data.triggers_id = triggers.id WHERE date(triggers.stamp) >= :from AND "
                                    "date(triggers.stamp) <= :to"),
                     fromDay, toDay);
    // AVG without GROUP BY returns a row even when nothing matches, so only the NULL test tells an
    // empty range from an average of 0.
    if (triggers.next() && !triggers.isNull(0))
        result.triggers = triggers.real(0);
    return result;
}

// A trigger without rows in the range has no key in the map. addWeekTriggers relies on this to
// recognise triggers that cannot be compared.
QMap<QString, double> InsightsLibrary::triggerAverages(const QString &fromDay, const QString &toDay) const
{
    QMap<QString, double> averages;
    SqliteStatement rows
        = rangeQuery(QStringLiteral("SELECT triggers_data.default_triggers_name, AVG(triggers_data.position) FROM "
                                    "triggers INNER JOIN triggers_data ON triggers_data.triggers_id = triggers.id "
                                    "WHERE date(triggers.stamp) >= :from AND date(triggers.stamp) <= :to "
                                    "GROUP BY triggers_data.default_triggers_name"),
                     fromDay, toDay);
    while (rows.next())
        averages.insert(rows.text(0), rows.real(1));
    return averages;
}

// The map joins both queries by day. Its keys are ISO dates, whose text order is also date order,
// so the series comes out sorted by day. Days with neither moods nor triggers are missing from it.
QString InsightsLibrary::getDays(const QString &fromDay, const QString &toDay) const
{
    QMap<QString, DayValues> days;
    // Moods must come first: addMoodDays replaces a whole map entry and would wipe trigger values
    // stored before it.
    addMoodDays(fromDay, toDay, days);
    addTriggerDays(fromDay, toDay, days);
    JsonTextWriter writer;
    writer.beginArray();
    for (const DayValues &day : qAsConst(days))
        writeDay(writer, day);
    writer.endArray();
    return writer.text();
}

void InsightsLibrary::addMoodDays(const QString &fromDay, const QString &toDay, QMap<QString, DayValues> &days) const
{
    SqliteStatement rows
        = rangeQuery(QStringLiteral("SELECT date(stamp), AVG(emotion), AVG(energy), AVG(stress), COUNT(*) FROM moods "
                                    "WHERE date(stamp) >= :from AND date(stamp) <= :to GROUP BY date(stamp)"),
                     fromDay, toDay);
    while (rows.next()) {
        DayValues day = moodDay(rows);
        days.insert(day.day, day);
    }
}

void InsightsLibrary::addTriggerDays(const QString &fromDay, const QString &toDay, QMap<QString, DayValues> &days) const
{
    SqliteStatement rows
        = rangeQuery(QStringLiteral("SELECT date(triggers.stamp), AVG(triggers_data.position) FROM triggers "
                                    "INNER JOIN triggers_data ON triggers_data.triggers_id = triggers.id WHERE "
                                    "date(triggers.stamp) >= :from AND date(triggers.stamp) <= :to "
                                    "GROUP BY date(triggers.stamp)"),
                     fromDay, toDay);
    while (rows.next()) {
        const QString day = rows.text(0);
        // The index operator keeps the mood values of a known day and creates a default entry for
        // a day that has only triggers.
        DayValues &values = days[day];
        values.day = day;
        values.hasTriggers = true;
        values.triggers = rows.real(1);
    }
}
