#include "InsightsLibrary.h"

#include "DatabaseLibrary.h"

#include <QDate>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>

Q_LOGGING_CATEGORY(lcInsights, "tovelin.insights")

InsightsLibrary::InsightsLibrary(DatabaseLibrary *database, QObject *parent)
    : QObject(parent)
    , m_database(database)
{
}

QSqlDatabase InsightsLibrary::database() const
{
    return m_database ? m_database->database() : QSqlDatabase();
}

bool InsightsLibrary::execute(QSqlQuery &query)
{
    if (query.exec())
        return true;
    qCWarning(lcInsights).noquote() << "SQL error:" << query.lastError().text() << query.lastQuery();
    return false;
}

bool InsightsLibrary::prepare(QSqlQuery &query, const QString &sql)
{
    // Rows are read once, front to back; without this Qt keeps a copy of every row.
    query.setForwardOnly(true);
    if (query.prepare(sql))
        return true;
    qCWarning(lcInsights).noquote() << "SQL error:" << query.lastError().text() << sql;
    return false;
}

bool InsightsLibrary::execute(QSqlQuery &query, const QString &sql)
{
    return prepare(query, sql) && execute(query);
}

QString InsightsLibrary::toJson(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString InsightsLibrary::toJson(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QString InsightsLibrary::dateCondition(const QString &column, int days)
{
    if (days <= 0)
        return QStringLiteral("1 = 1");
    return QStringLiteral("date(%1) > date('now', 'localtime', '-%2 day')").arg(column).arg(days);
}

QString InsightsLibrary::translateName(const QString &name)
{
    static const char *const builtInNames[] = {
        QT_TR_NOOP("Volume"),
        QT_TR_NOOP("Light"),
        QT_TR_NOOP("Contacts"),
        QT_TR_NOOP("Plan changes"),
        QT_TR_NOOP("Activities"),
        QT_TR_NOOP("Health"),
        QT_TR_NOOP("Sleep quality"),
        QT_TR_NOOP("Medication taken"),
        QT_TR_NOOP("Masking effort"),
        QT_TR_NOOP("Morning"),
        QT_TR_NOOP("Evening"),
        QT_TR_NOOP("Prepare an appointment"),
        QT_TR_NOOP("Packing list for on the go"),
        QT_TR_NOOP("Sensory emergency kit"),
    };
    for (const char *builtIn : builtInNames) {
        if (name == QLatin1String(builtIn))
            return tr(builtIn);
    }
    return name;
}

QString InsightsLibrary::outcomeWord(const QString &outcome)
{
    if (outcome == QLatin1String("stress"))
        return tr("stress");
    if (outcome == QLatin1String("energy"))
        return tr("energy");
    return tr("well-being");
}

bool InsightsLibrary::atLeast(double value, double limit)
{
    return value >= limit - 1e-9;
}

bool InsightsLibrary::atMost(double value, double limit)
{
    return value <= limit + 1e-9;
}

double InsightsLibrary::wellbeingOf(double emotion)
{
    return (4.0 - emotion) * 25.0;
}

double InsightsLibrary::roundOneDecimal(double value)
{
    return qRound(value * 10.0) / 10.0;
}

QString InsightsLibrary::getStatistics(int days) const
{
    return toJson(statistics(days));
}

QJsonObject InsightsLibrary::statistics(int days) const
{
    const QJsonObject summary = statisticsSummary(days);
    const QDate today = QDate::currentDate();
    const QString todayText = today.toString(Qt::ISODate);
    const QString from = days >= 1 ? today.addDays(-(days - 1)).toString(Qt::ISODate)
                                   : summary.value(QLatin1String("firstMood")).toString(todayText);

    QJsonObject result;
    result.insert(QStringLiteral("days"), statisticsDays(days));
    result.insert(QStringLiteral("summary"), summary);
    result.insert(QStringLiteral("triggers"), statisticsTriggers(days));
    result.insert(QStringLiteral("scales"), statisticsScales(days));
    result.insert(QStringLiteral("from"), from);
    result.insert(QStringLiteral("to"), todayText);
    result.insert(QStringLiteral("periodDays"), days);
    return result;
}

QJsonObject InsightsLibrary::moodDay(const QSqlQuery &query)
{
    // Keys in their sorted order and as Latin-1 keep building thousands of days cheap.
    const double emotion = query.value(1).toDouble();
    QJsonObject day;
    day.insert(QLatin1String("count"), query.value(4).toInt());
    day.insert(QLatin1String("day"), query.value(0).toString());
    day.insert(QLatin1String("emotion"), roundOneDecimal(emotion));
    day.insert(QLatin1String("energy"), roundOneDecimal(query.value(2).toDouble()));
    day.insert(QLatin1String("stress"), roundOneDecimal(query.value(3).toDouble()));
    day.insert(QLatin1String("wellbeing"), roundOneDecimal(wellbeingOf(emotion)));
    return day;
}

QJsonArray InsightsLibrary::statisticsDays(int days) const
{
    QJsonArray course;
    QSqlQuery query(database());
    if (!execute(query,
            QStringLiteral("SELECT date(stamp), AVG(emotion), AVG(energy), AVG(stress), COUNT(*) FROM moods "
                           "WHERE %1 GROUP BY date(stamp) ORDER BY date(stamp)")
                .arg(dateCondition(QStringLiteral("stamp"), days))))
        return course;
    while (query.next())
        course.append(moodDay(query));
    return course;
}

QJsonObject InsightsLibrary::statisticsSummary(int days) const
{
    QJsonObject summary;
    const QString condition = dateCondition(QStringLiteral("stamp"), days);
    QSqlQuery query(database());
    if (execute(query,
            QStringLiteral("SELECT COUNT(*), AVG(emotion), AVG(energy), AVG(stress), MIN(date(stamp)), "
                           "MAX(date(stamp)) FROM moods WHERE %1")
                .arg(condition))
        && query.next()) {
        const int count = query.value(0).toInt();
        summary.insert(QStringLiteral("moodEntries"), count);
        if (count > 0) {
            const double emotion = query.value(1).toDouble();
            summary.insert(QStringLiteral("wellbeing"), roundOneDecimal(wellbeingOf(emotion)));
            summary.insert(QStringLiteral("emotion"), qRound(emotion));
            summary.insert(QStringLiteral("energy"), roundOneDecimal(query.value(2).toDouble()));
            summary.insert(QStringLiteral("stress"), roundOneDecimal(query.value(3).toDouble()));
            summary.insert(QStringLiteral("firstMood"), query.value(4).toString());
            summary.insert(QStringLiteral("lastMood"), query.value(5).toString());
        }
    }
    int triggerEntries = 0;
    if (execute(query, QStringLiteral("SELECT COUNT(*) FROM triggers WHERE %1").arg(condition)) && query.next())
        triggerEntries = query.value(0).toInt();
    summary.insert(QStringLiteral("triggerEntries"), triggerEntries);
    return summary;
}

QJsonArray InsightsLibrary::statisticsTriggers(int days) const
{
    QJsonArray triggers;
    QSqlQuery query(database());
    if (!execute(query,
            QStringLiteral("SELECT triggers_data.default_triggers_name AS name, "
                           "AVG(triggers_data.position) AS average, MAX(triggers_data.position), COUNT(*) "
                           "FROM triggers INNER JOIN triggers_data ON triggers_data.triggers_id = triggers.id "
                           "WHERE %1 GROUP BY triggers_data.default_triggers_name "
                           "ORDER BY average DESC, name ASC")
                .arg(dateCondition(QStringLiteral("triggers.stamp"), days))))
        return triggers;
    while (query.next()) {
        const QString name = query.value(0).toString();
        triggers.append(
            QJsonObject { { QStringLiteral("name"), name }, { QStringLiteral("displayName"), translateName(name) },
                { QStringLiteral("average"), roundOneDecimal(query.value(1).toDouble()) },
                { QStringLiteral("maximum"), query.value(2).toInt() },
                { QStringLiteral("count"), query.value(3).toInt() } });
    }
    return triggers;
}

QJsonArray InsightsLibrary::statisticsScales(int days) const
{
    QJsonArray scales;
    QSqlQuery query(database());
    // CROSS JOIN keeps moods as the outer table, so the day index narrows the period first.
    if (!execute(query,
            QStringLiteral("SELECT scales.id, scales.name, scales.type, AVG(moods_scales.value), COUNT(*) "
                           "FROM moods CROSS JOIN moods_scales ON moods.id = moods_scales.moods_id "
                           "INNER JOIN scales ON scales.id = moods_scales.scales_id "
                           "WHERE %1 GROUP BY scales.id ORDER BY scales.position, scales.id")
                .arg(dateCondition(QStringLiteral("moods.stamp"), days))))
        return scales;
    while (query.next()) {
        const QString name = query.value(1).toString();
        scales.append(QJsonObject { { QStringLiteral("id"), query.value(0).toInt() }, { QStringLiteral("name"), name },
            { QStringLiteral("displayName"), translateName(name) }, { QStringLiteral("type"), query.value(2).toInt() },
            { QStringLiteral("average"), roundOneDecimal(query.value(3).toDouble()) },
            { QStringLiteral("count"), query.value(4).toInt() } });
    }
    return scales;
}
