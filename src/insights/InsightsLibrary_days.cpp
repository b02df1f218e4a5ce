// Notes of a period, averages of a day range and the day series.
#include "InsightsLibrary.h"

#include <QSqlQuery>

namespace
{
void bindRange(QSqlQuery &query, const QString &fromDay, const QString &toDay)
{
    query.bindValue(QStringLiteral(":from"), fromDay);
    query.bindValue(QStringLiteral(":to"), toDay);
}
}

bool InsightsLibrary::executeRange(QSqlQuery &query, const QString &sql, const QString &fromDay, const QString &toDay)
{
    if (!prepare(query, sql))
        return false;
    bindRange(query, fromDay, toDay);
    return execute(query);
}

QJsonArray InsightsLibrary::notes(int days) const
{
    QJsonArray notes;
    const QString condition = dateCondition(QStringLiteral("stamp"), days);
    QSqlQuery query(database());
    if (!execute(query,
            QStringLiteral("SELECT stamp, 'mood' AS type, notes FROM moods WHERE %1 AND "
                           "TRIM(IFNULL(notes, '')) <> '' UNION ALL SELECT stamp, 'trigger' AS type, notes "
                           "FROM triggers WHERE %2 AND TRIM(IFNULL(notes, '')) <> '' ORDER BY stamp")
                .arg(condition, condition)))
        return notes;
    while (query.next())
        notes.append(QJsonObject { { QStringLiteral("stamp"), query.value(0).toString() },
            { QStringLiteral("type"), query.value(1).toString() },
            { QStringLiteral("notes"), query.value(2).toString() } });
    return notes;
}

PeriodAverages InsightsLibrary::averages(const QString &fromDay, const QString &toDay) const
{
    PeriodAverages result;
    QSqlQuery query(database());
    if (executeRange(query,
            QStringLiteral("SELECT COUNT(*), AVG(emotion), AVG(energy), AVG(stress) FROM (SELECT AVG(emotion) "
                           "AS emotion, AVG(energy) AS energy, AVG(stress) AS stress FROM moods WHERE "
                           "date(stamp) >= :from AND date(stamp) <= :to GROUP BY date(stamp))"),
            fromDay, toDay)
        && query.next()) {
        result.days = query.value(0).toInt();
        if (result.days > 0) {
            result.wellbeing = wellbeingOf(query.value(1).toDouble());
            result.energy = query.value(2).toDouble();
            result.stress = query.value(3).toDouble();
        }
    }
    if (executeRange(query,
            QStringLiteral("SELECT AVG(triggers_data.position) FROM triggers INNER JOIN triggers_data ON "
                           "triggers_data.triggers_id = triggers.id WHERE date(triggers.stamp) >= :from AND "
                           "date(triggers.stamp) <= :to"),
            fromDay, toDay)
        && query.next() && !query.value(0).isNull())
        result.triggers = query.value(0).toDouble();
    return result;
}

QMap<QString, double> InsightsLibrary::triggerAverages(const QString &fromDay, const QString &toDay) const
{
    QMap<QString, double> averages;
    QSqlQuery query(database());
    if (!executeRange(query,
            QStringLiteral("SELECT triggers_data.default_triggers_name, AVG(triggers_data.position) FROM "
                           "triggers INNER JOIN triggers_data ON triggers_data.triggers_id = triggers.id "
                           "WHERE date(triggers.stamp) >= :from AND date(triggers.stamp) <= :to "
                           "GROUP BY triggers_data.default_triggers_name"),
            fromDay, toDay))
        return averages;
    while (query.next())
        averages.insert(query.value(0).toString(), query.value(1).toDouble());
    return averages;
}

QString InsightsLibrary::getDays(const QString &fromDay, const QString &toDay) const
{
    QMap<QString, QJsonObject> days;
    addMoodDays(fromDay, toDay, days);
    addTriggerDays(fromDay, toDay, days);
    QJsonArray series;
    for (const QJsonObject &day : qAsConst(days))
        series.append(day);
    return toJson(series);
}

void InsightsLibrary::addMoodDays(const QString &fromDay, const QString &toDay, QMap<QString, QJsonObject> &days) const
{
    QSqlQuery query(database());
    if (!executeRange(query,
            QStringLiteral("SELECT date(stamp), AVG(emotion), AVG(energy), AVG(stress), COUNT(*) FROM moods "
                           "WHERE date(stamp) >= :from AND date(stamp) <= :to GROUP BY date(stamp)"),
            fromDay, toDay))
        return;
    while (query.next())
        days.insert(query.value(0).toString(), moodDay(query));
}

void InsightsLibrary::addTriggerDays(
    const QString &fromDay, const QString &toDay, QMap<QString, QJsonObject> &days) const
{
    QSqlQuery query(database());
    if (!executeRange(query,
            QStringLiteral("SELECT date(triggers.stamp), AVG(triggers_data.position) FROM triggers "
                           "INNER JOIN triggers_data ON triggers_data.triggers_id = triggers.id WHERE "
                           "date(triggers.stamp) >= :from AND date(triggers.stamp) <= :to "
                           "GROUP BY date(triggers.stamp)"),
            fromDay, toDay))
        return;
    while (query.next()) {
        const QString day = query.value(0).toString();
        QJsonObject &object = days[day];
        if (!object.contains(QLatin1String("count")))
            object.insert(QLatin1String("count"), 0);
        object.insert(QLatin1String("day"), day);
        object.insert(QLatin1String("triggers"), roundOneDecimal(query.value(1).toDouble()));
    }
}
