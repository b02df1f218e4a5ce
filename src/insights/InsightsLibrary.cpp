/*
 * Answers requests for a period's statistics with JSON text built from SQL averages. A request
 * names its result and goes through kept(), which returns stored text while the database stamp
 * still matches and otherwise runs statisticsText(). That reads the day series first, because the
 * summary and the start of an open period depend on it, and then writes the keys in sorted order.
 * Figures come either from per-day totals or from the single records, chosen once per text. Kept
 * texts live in m_kept, which is also emptied on a database reload and on a language change.
 */
#include "insights/InsightsLibrary.h"

#include "database/DatabaseLibrary.h"
#include "database/DayTotals.h"
#include "insights/DayCourse.h"
#include "insights/JsonTextWriter.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcInsights, "tovelin.insights")

InsightsLibrary::InsightsLibrary(DatabaseLibrary *database, QObject *parent) : QObject(parent), m_database(database)
{
    // Names and sentences are translated into the results.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    if (m_database)
        connect(m_database, &DatabaseLibrary::databaseReloaded, this, [this] { m_kept.forget(); });
}

bool InsightsLibrary::eventFilter(QObject *watched, QEvent *event)
{
    // The stamp says nothing about the language, so without this a kept text would go on showing
    // names in the previous one. The event is only observed here and passed on.
    if (event->type() == QEvent::LanguageChange)
        m_kept.forget();
    return QObject::eventFilter(watched, event);
}

std::optional<KeptResults::Stamp> InsightsLibrary::currentStamp() const
{
    const QSqlDatabase connection = database();
    sqlite3 *handle = SqliteStatement::handleOf(connection);
    // sqlite3_get_autocommit() returns 0 while a transaction is open. Without usable day totals
    // there is no generation to compare either, so the result is then made afresh each time.
    if (!handle || !sqlite3_get_autocommit(handle) || !useDayTotals())
        return std::nullopt;
    const qint64 generation = DayTotals::generation(connection);
    if (generation < 0)
        return std::nullopt;
    // The date belongs to the stamp because periods end today: a seven-day result made before
    // midnight covers the wrong days afterwards, even when no record has changed.
    return KeptResults::Stamp{connection.databaseName(), handle, generation, QDate::currentDate()};
}

// The name is the whole key within a stamp, so it has to carry every argument that changes the
// text. The call made by make() runs at once, so its captures need not outlive this method.
QString InsightsLibrary::kept(const QString &name, const std::function<QString()> &make) const
{
    const std::optional<KeptResults::Stamp> stamp = currentStamp();
    if (!stamp)
        return make();
    // find() gets only the name, so the kept results have to be matched to the current stamp
    // before it is asked.
    m_kept.alignTo(*stamp);
    if (const QString *found = m_kept.find(name))
        return *found;
    const QString text = make();
    m_kept.keep(name, text);
    return text;
}

QSqlDatabase InsightsLibrary::database() const
{
    return m_database ? m_database->database() : QSqlDatabase();
}

SqliteStatement InsightsLibrary::query(const QString &sql) const
{
    return SqliteStatement(database(), sql, &lcInsights());
}

SqliteStatement InsightsLibrary::rangeQuery(const QString &sql, const QString &fromDay, const QString &toDay) const
{
    SqliteStatement statement = query(sql);
    statement.bind(":from", fromDay);
    statement.bind(":to", toDay);
    return statement;
}

bool InsightsLibrary::useDayTotals() const
{
    // The order of the checks matters: the null test guards the call after it, and the values are
    // examined only when day totals exist.
    return m_database && m_database->hasDayTotals() && !DayTotals::hasMixedValues(database());
}

QString InsightsLibrary::toJson(const QJsonObject &object)
{
    return QString::fromUtf8(toCompactJson(object));
}

QByteArray InsightsLibrary::toCompactJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray InsightsLibrary::toCompactJson(const QJsonArray &array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QString InsightsLibrary::dateCondition(const QString &column, int days)
{
    // A condition that is true for every row lets callers keep their WHERE clause when the period
    // is open.
    if (days <= 0)
        return QStringLiteral("1 = 1");
    // The comparison is strict so that today counts as one of the days: with 7 on the 10th of a
    // month the limit is the 3rd, and the 4th to the 10th match. The column goes into the SQL as
    // text, so it must be a column name from the code.
    return QStringLiteral("date(%1) > date('now', 'localtime', '-%2 day')").arg(column).arg(days);
}

QString InsightsLibrary::translateName(const QString &name)
{
    // QT_TR_NOOP marks the literals for the translation tools, as tr() below gets only a variable.
    // A name that is not in this list comes back unchanged, so a new built-in name has to be added
    // here to be translated.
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
    // Any word other than the two above ends here, including an empty one.
    return tr("well-being");
}

bool InsightsLibrary::atLeast(double value, double limit)
{
    // With a limit of 55, a value of 54.9999999995 still passes, while 54.99 does not.
    return value >= limit - 1e-9;
}

bool InsightsLibrary::atMost(double value, double limit)
{
    return value <= limit + 1e-9;
}

double InsightsLibrary::wellbeingOf(double emotion)
{
    // The emotion scale runs against well-being: 0 gives 100, 2 gives 50 and 4 gives 0.
    return (4.0 - emotion) * 25.0;
}

double InsightsLibrary::roundOneDecimal(double value)
{
    // qRound() returns an int, so ten times the value has to fit one. For example, 2.25 becomes
    // 22.5, then 23, and ends as 2.3.
    return qRound(value * 10.0) / 10.0;
}

QString InsightsLibrary::getStatistics(int days) const
{
    return kept(QStringLiteral("statistics %1").arg(days), [this, days] { return statisticsText(days, 0); });
}

QString InsightsLibrary::getCourseStatistics(int days, int columns) const
{
    // At least one column, since 0 asks statisticsText() for the plain form. The name uses the
    // adjusted number too, so requests for 0 and 1 columns share one kept text.
    const int shown = qMax(1, columns);
    return kept(QStringLiteral("course %1 %2").arg(days).arg(shown),
                [this, days, shown] { return statisticsText(days, shown); });
}

// The text is written first: the day series of a long period is too large to build as a
// QJsonArray on every refresh. The report reads the same text back.
QString InsightsLibrary::statisticsText(int days, int columns) const
{
    QString firstDay;
    QString lastDay;
    // Asked once and handed on, so that every part of the text reads the same kind of source.
    const bool totals = useDayTotals();
    // This has to run before the summary, which takes the first and last day it fills in.
    const QList<DayValues> dayList = statisticsDays(days, totals, firstDay, lastDay);
    const QJsonObject summary = statisticsSummary(days, totals, firstDay, lastDay);
    const QDate today = QDate::currentDate();
    const QString todayText = today.toString(Qt::ISODate);
    // Today is part of the period, so 7 days start six days back, in step with dateCondition(). An
    // open period starts at its first mood day, or today when the summary has none.
    const QString from = days >= 1 ? today.addDays(-(days - 1)).toString(Qt::ISODate)
                                   : summary.value(QLatin1String("firstMood")).toString(todayText);

    JsonTextWriter writer;
    writer.beginObject();
    if (columns > 0) {
        writeCourse(writer, dayList, from, todayText, columns);
    } else {
        writer.key(QLatin1String("days"));
        writer.beginArray();
        for (const DayValues &day : dayList)
            writeDay(writer, day);
        writer.endArray();
    }
    writer.key(QLatin1String("from"));
    writer.value(from);
    writer.key(QLatin1String("periodDays"));
    writer.value(days);
    writer.key(QLatin1String("scales"));
    // The shorter parts are built as Qt JSON and handed over already encoded; only the day series
    // is written value by value.
    writer.encoded(toCompactJson(statisticsScales(days, totals)));
    if (columns > 0) {
        writer.key(QLatin1String("summaries"));
        writer.beginObject();
        const std::pair<QLatin1String, DayCourse::Series> series[]
            = {{QLatin1String("energy"), DayCourse::Energy},
               {QLatin1String("stress"), DayCourse::Stress},
               {QLatin1String("wellbeing"), DayCourse::Wellbeing}};
        for (const auto &[key, which] : series) {
            const std::optional<DayCourse::Summary> found = DayCourse::summary(dayList, which);
            // A series without any usable value gets no key at all, so a reader has to allow for
            // its absence.
            if (!found)
                continue;
            writer.key(key);
            writer.beginObject();
            writer.key(QLatin1String("average"));
            writer.value(found->average);
            writer.key(QLatin1String("highest"));
            writer.value(found->highest);
            writer.key(QLatin1String("highestDay"));
            writer.value(found->highestDay);
            writer.key(QLatin1String("lowest"));
            writer.value(found->lowest);
            writer.key(QLatin1String("lowestDay"));
            writer.value(found->lowestDay);
            writer.endObject();
        }
        writer.endObject();
    }
    writer.key(QLatin1String("summary"));
    writer.encoded(toCompactJson(summary));
    writer.key(QLatin1String("to"));
    writer.value(todayText);
    writer.key(QLatin1String("triggers"));
    writer.encoded(toCompactJson(statisticsTriggers(days, totals)));
    writer.endObject();
    return writer.text();
}

// Short periods keep their day objects as they are; "at" places a gathered point.
void InsightsLibrary::writeCourse(JsonTextWriter &writer, const QList<DayValues> &dayList, const QString &from,
                                  const QString &to, int columns) const
{
    writer.key(QLatin1String("dayCount"));
    // The number of days before gathering, which the length of the array below no longer tells
    // once days are merged.
    writer.value(int(dayList.size()));
    writer.key(QLatin1String("days"));
    writer.beginArray();
    // With as many days as columns nothing is gathered, so the array holds plain days without
    // "at". A reader can tell the two forms apart by that key.
    if (!DayCourse::needsThinning(dayList, columns)) {
        for (const DayValues &day : dayList)
            writeDay(writer, day);
    } else {
        for (const DayCourse::Point &point : DayCourse::thinned(dayList, from, to, columns)) {
            writer.beginObject();
            writer.key(QLatin1String("at"));
            writer.value(point.at);
            writer.key(QLatin1String("count"));
            writer.value(point.count);
            writer.key(QLatin1String("day"));
            writer.value(point.firstDay);
            writer.key(QLatin1String("emotion"));
            writer.value(roundOneDecimal(point.emotion));
            writer.key(QLatin1String("energy"));
            writer.value(roundOneDecimal(point.energy));
            writer.key(QLatin1String("stress"));
            writer.value(roundOneDecimal(point.stress));
            writer.key(QLatin1String("wellbeing"));
            // Taken from the unrounded mean, so that rounding happens once: emotion 1.25 gives
            // 68.75 and shows as 68.8, whereas the rounded 1.3 would give 67.5.
            writer.value(roundOneDecimal(wellbeingOf(point.emotion)));
            writer.endObject();
        }
    }
    writer.endArray();
}

QJsonObject InsightsLibrary::statistics(int days) const
{
    // Going through the text means that this shares the kept result with getStatistics() instead
    // of querying again.
    return QJsonDocument::fromJson(getStatistics(days).toUtf8()).object();
}

DayValues InsightsLibrary::moodDay(const SqliteStatement &row)
{
    DayValues day;
    // The positions follow the column order of both SELECT forms in statisticsDays(): day,
    // emotion, energy, stress, count. A change there has to be made here as well.
    day.day = row.text(0);
    day.hasMood = true;
    day.emotion = row.real(1);
    day.energy = row.real(2);
    day.stress = row.real(3);
    day.count = row.integer(4);
    return day;
}

// Keys in sorted order, as QJsonObject writes them.
void InsightsLibrary::writeDay(JsonTextWriter &writer, const DayValues &day)
{
    writer.beginObject();
    writer.key(QLatin1String("count"));
    writer.value(day.count);
    writer.key(QLatin1String("day"));
    writer.value(day.day);
    if (day.hasMood) {
        writer.key(QLatin1String("emotion"));
        writer.value(roundOneDecimal(day.emotion));
        writer.key(QLatin1String("energy"));
        writer.value(roundOneDecimal(day.energy));
        writer.key(QLatin1String("stress"));
        writer.value(roundOneDecimal(day.stress));
    }
    // Stands between the two mood blocks because "triggers" sorts after "stress" and before
    // "wellbeing". A day without triggers or without a mood lacks those keys rather than showing
    // 0.
    if (day.hasTriggers) {
        writer.key(QLatin1String("triggers"));
        writer.value(roundOneDecimal(day.triggers));
    }
    if (day.hasMood) {
        writer.key(QLatin1String("wellbeing"));
        writer.value(roundOneDecimal(wellbeingOf(day.emotion)));
    }
    writer.endObject();
}

QList<DayValues> InsightsLibrary::statisticsDays(int days, bool totals, QString &firstDay, QString &lastDay) const
{
    // The cast forces a division with decimals: as integers, a sum of 7 over 2 entries would give
    // 3 instead of 3.5. Each value has its own count as divisor, apart from the number of entries.
    // Both forms return the same columns in the same order.
    SqliteStatement rows = query(
        totals ? QStringLiteral("SELECT day, CAST(emotion_sum AS REAL) / emotion_count, CAST(energy_sum AS REAL) / "
                                "energy_count, CAST(stress_sum AS REAL) / stress_count, entries FROM "
                                "derived_mood_days WHERE %1 ORDER BY day")
                     .arg(DayTotals::dayCondition(QStringLiteral("day"), days))
               : QStringLiteral("SELECT date(stamp), AVG(emotion), AVG(energy), AVG(stress), COUNT(*) "
                                "FROM moods WHERE %1 GROUP BY date(stamp) ORDER BY date(stamp)")
                     .arg(dateCondition(QStringLiteral("stamp"), days)));
    QList<DayValues> dayList;
    while (rows.next()) {
        dayList.append(moodDay(rows));
        // Stamps that are no date form a group without a day, which MIN and MAX leave out.
        if (!rows.isNull(0)) {
            // The rows come in ascending order, so the first dated row sets the start once and
            // each later one moves the end.
            if (firstDay.isNull())
                firstDay = dayList.last().day;
            lastDay = dayList.last().day;
        }
    }
    return dayList;
}

// The first and last day come from the day series, so that date() runs once per entry.
QJsonObject InsightsLibrary::statisticsSummary(int days, bool totals, const QString &firstDay,
                                               const QString &lastDay) const
{
    QJsonObject summary;
    const QString condition
        = totals ? DayTotals::dayCondition(QStringLiteral("day"), days) : dateCondition(QStringLiteral("stamp"), days);
    // Sums are divided by counts over the whole period, which weighs every entry the same, as AVG
    // does on the records. One entry of 4 on one day and three of 0 on another give 4 / 4 = 1,
    // where the mean of the day means would be 2.
    SqliteStatement moods = query(
        totals ? QStringLiteral("SELECT IFNULL(SUM(entries), 0), CAST(SUM(emotion_sum) AS REAL) / SUM(emotion_count), "
                                "CAST(SUM(energy_sum) AS REAL) / SUM(energy_count), CAST(SUM(stress_sum) AS REAL) / "
                                "SUM(stress_count) FROM derived_mood_days WHERE %1")
                     .arg(condition)
               : QStringLiteral("SELECT COUNT(*), AVG(emotion), AVG(energy), AVG(stress) FROM moods WHERE %1")
                     .arg(condition));
    if (moods.next()) {
        const int count = moods.integer(0);
        summary.insert(QStringLiteral("moodEntries"), count);
        // An aggregate without GROUP BY returns a row even for an empty period, with null
        // averages. The keys are then left out, so that no entries do not look like a well-being
        // of 100.
        if (count > 0) {
            const double emotion = moods.real(1);
            summary.insert(QStringLiteral("wellbeing"), roundOneDecimal(wellbeingOf(emotion)));
            // Emotion is given as a whole number, while the well-being above keeps the decimals of
            // the same average.
            summary.insert(QStringLiteral("emotion"), qRound(emotion));
            summary.insert(QStringLiteral("energy"), roundOneDecimal(moods.real(2)));
            summary.insert(QStringLiteral("stress"), roundOneDecimal(moods.real(3)));
            summary.insert(QStringLiteral("firstMood"), firstDay);
            summary.insert(QStringLiteral("lastMood"), lastDay);
        }
    }
    int triggerEntries = 0;
    SqliteStatement triggers
        = query((totals ? QStringLiteral("SELECT IFNULL(SUM(entries), 0) FROM derived_trigger_days WHERE %1")
                        : QStringLiteral("SELECT COUNT(*) FROM triggers WHERE %1"))
                    .arg(condition));
    if (triggers.next())
        triggerEntries = triggers.integer(0);
    // Written even when it is 0, unlike the mood averages.
    summary.insert(QStringLiteral("triggerEntries"), triggerEntries);
    return summary;
}

QJsonArray InsightsLibrary::statisticsTriggers(int days, bool totals) const
{
    QJsonArray triggers;
    SqliteStatement rows = query(
        totals ? QStringLiteral("SELECT name, CAST(SUM(value_sum) AS REAL) / SUM(value_count) AS average, "
                                "MAX(value_max), SUM(entries) FROM derived_trigger_values WHERE %1 GROUP BY name "
                                "ORDER BY average DESC, name ASC")
                     .arg(DayTotals::dayCondition(QStringLiteral("day"), days))
               : QStringLiteral("SELECT triggers_data.default_triggers_name AS name, "
                                "AVG(triggers_data.position) AS average, MAX(triggers_data.position), "
                                "COUNT(*) FROM triggers INNER JOIN triggers_data ON "
                                "triggers_data.triggers_id = triggers.id WHERE %1 GROUP BY "
                                "triggers_data.default_triggers_name ORDER BY average DESC, name ASC")
                     .arg(dateCondition(QStringLiteral("triggers.stamp"), days)));
    while (rows.next()) {
        const QString name = rows.text(0);
        triggers.append(QJsonObject{{QStringLiteral("name"), name},
                                    {QStringLiteral("displayName"), translateName(name)},
                                    {QStringLiteral("average"), roundOneDecimal(rows.real(1))},
                                    {QStringLiteral("maximum"), rows.integer(2)},
                                    {QStringLiteral("count"), rows.integer(3)}});
    }
    return triggers;
}

QJsonArray InsightsLibrary::statisticsScales(int days, bool totals) const
{
    QJsonArray scales;
    // CROSS JOIN keeps moods as the outer table, so the day index narrows the period first.
    SqliteStatement rows = query(
        totals ? QStringLiteral("SELECT scales.id, scales.name, scales.type, CAST(SUM(derived_scale_days.value_sum) AS "
                                "REAL) / SUM(derived_scale_days.value_count), SUM(derived_scale_days.entries) FROM "
                                "derived_scale_days INNER JOIN scales ON scales.id = derived_scale_days.scales_id "
                                "WHERE %1 GROUP BY scales.id ORDER BY scales.position, scales.id")
                     .arg(DayTotals::dayCondition(QStringLiteral("derived_scale_days.day"), days))
               : QStringLiteral("SELECT scales.id, scales.name, scales.type, AVG(moods_scales.value), "
                                "COUNT(*) FROM moods CROSS JOIN moods_scales ON moods.id = "
                                "moods_scales.moods_id INNER JOIN scales ON scales.id = "
                                "moods_scales.scales_id WHERE %1 GROUP BY scales.id "
                                "ORDER BY scales.position, scales.id")
                     .arg(dateCondition(QStringLiteral("moods.stamp"), days)));
    while (rows.next()) {
        const QString name = rows.text(1);
        scales.append(QJsonObject{{QStringLiteral("id"), rows.integer(0)},
                                  {QStringLiteral("name"), name},
                                  {QStringLiteral("displayName"), translateName(name)},
                                  {QStringLiteral("type"), rows.integer(2)},
                                  {QStringLiteral("average"), roundOneDecimal(rows.real(3))},
                                  {QStringLiteral("count"), rows.integer(4)}});
    }
    return scales;
}
