// Possible connections between factors (triggers, scales) and the day's mood.
#include "insights/InsightsLibrary.h"

#include "database/DayTotals.h"

#include <QDate>
#include <QHash>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {
// Needed in the high group and in the low group alike: 10 high days and 2 low days are still not
// enough data, and t then stays 0.
const int minimumDays = 3;
// Compared with the size of the difference, so a factor that lowers an outcome can be notable too;
// notableT has to be reached as well.
const double notableDifference = 10.0;
const double notableT = 2.2;

// In the order in which a later outcome must beat an earlier one to be chosen.
enum Outcome { Stress, Energy, Wellbeing, OutcomeCount };
// Indexed by Outcome, so the order here must follow the enum. The texts are the keys of the item's
// "outcomes" object and are also handed to outcomeWord().
const std::array<const char *, OutcomeCount> outcomeKeys{"stress", "energy", "wellbeing"};

// The averages of one day with a mood, indexed by Outcome; a slot that no row has filled is 0.
struct DayOutcome
{
    std::array<double, OutcomeCount> values{};
};

struct CorrelationFactor
{
    QString name;
    QString kind;
    // 1 marks a yes/no factor, which groupsOf() splits at 0.5; any other type is split at 6 and 3.
    // Triggers keep the 0, since only the scale readers set a type.
    int type = 0;
    QList<QPair<QString, double>> values; // by day
};

// Keyed "trigger:" + name or "scale:" + id; the keys compare as texts, so scales come
// before triggers and scale ids in text order. The hashes find a factor per row.
struct Factors
{
    // Owns the factors; the two hashes only point into it. QMap does not move its entries when
    // others are inserted, so the pointers hold as long as nothing is removed. A container that
    // moves its elements would break them.
    QMap<QString, CorrelationFactor> byKey;
    QHash<QString, CorrelationFactor *> triggers;
    QHash<int, CorrelationFactor *> scales;

    CorrelationFactor &trigger(const QString &name)
    {
        // A reference to the hash slot, which is null for a new name; assigning to it below fills
        // the slot, so the text key is built once per factor and not once per row.
        CorrelationFactor *&factor = triggers[name];
        if (!factor) {
            factor = &byKey[QStringLiteral("trigger:") + name];
            factor->name = name;
            factor->kind = QStringLiteral("trigger");
        }
        return *factor;
    }

    // Sets only the kind of a new factor; the caller has to fill in name and type.
    CorrelationFactor &scale(int id)
    {
        CorrelationFactor *&factor = scales[id];
        if (!factor) {
            factor = &byKey[QStringLiteral("scale:") + QString::number(id)];
            factor->kind = QStringLiteral("scale");
        }
        return *factor;
    }
};

using Outcomes = QHash<QString, DayOutcome>;

// The moods of the days on which a factor was high or low. Days in between, and days without a
// mood, are in neither list.
struct Groups
{
    QList<DayOutcome> high;
    QList<DayOutcome> low;
};

// The group means of one outcome, unrounded. The t is filled in only with enough data and is 0
// otherwise.
struct Comparison
{
    double high = 0;
    double low = 0;
    double difference = 0;
    double t = 0;
};

double mean(const QList<DayOutcome> &group, Outcome outcome)
{
    // An empty group has the mean 0, which avoids a division by zero; the item then reports 0 for
    // that side.
    if (group.isEmpty())
        return 0;
    double sum = 0;
    for (const DayOutcome &day : group)
        sum += day.values[outcome];
    return sum / group.size();
}

// Sample variance with the divisor n - 1: for 40, 50 and 60 with the mean 50 the squares add up to
// 200, and 200 / 2 gives 100. A single day has no spread and gives 0.
double variance(const QList<DayOutcome> &group, Outcome outcome, double groupMean)
{
    if (group.size() < 2)
        return 0;
    double squares = 0;
    for (const DayOutcome &day : group) {
        const double deviation = day.values[outcome] - groupMean;
        squares += deviation * deviation;
    }
    return squares / (group.size() - 1);
}

// Welch's two-sample t; groups without any spread give 99, or 0 when their means are equal.
double welchT(const Groups &groups, Outcome outcome, double high, double low)
{
    // With a variance of 100 and 3 days on both sides, se is the root of 33.3 + 33.3, about 8.16.
    // A difference of 20 then gives a t of about 2.45, a difference of 10 only about 1.22. qMax
    // keeps the divisor from being 0 for an empty group.
    const double se = std::sqrt(variance(groups.high, outcome, high) / qMax(1, int(groups.high.size()))
                                + variance(groups.low, outcome, low) / qMax(1, int(groups.low.size())));
    const double difference = high - low;
    if (se <= 0.0001)
        return std::fabs(difference) > 0.0001 ? 99 : 0;
    return difference / se;
}

// The means are worked out even without enough data, because selectOutcome() then goes by their
// difference instead of t.
Comparison compare(const Groups &groups, Outcome outcome, bool enoughData)
{
    Comparison comparison;
    comparison.high = mean(groups.high, outcome);
    comparison.low = mean(groups.low, outcome);
    comparison.difference = comparison.high - comparison.low;
    if (enoughData)
        comparison.t = welchT(groups, outcome, comparison.high, comparison.low);
    return comparison;
}

// Joins the factor's days with the moods by the day's text, so both sides must write a day in the
// same form. The factor is not const because its values may be sorted in place.
Groups groupsOf(CorrelationFactor &factor, const Outcomes &outcomes)
{
    // The rows come grouped by day; sorting is only a safeguard for the order of the sums.
    auto byDay = [](const QPair<QString, double> &a, const QPair<QString, double> &b) { return a.first < b.first; };
    if (!std::is_sorted(factor.values.cbegin(), factor.values.cend(), byDay))
        std::sort(factor.values.begin(), factor.values.end(), byDay);
    Groups groups;
    for (const auto &entry : qAsConst(factor.values)) {
        const auto day = outcomes.constFind(entry.first);
        // A day with a factor value but without a mood has nothing to compare and is left out.
        if (day == outcomes.cend())
            continue;
        const double value = entry.second;
        // The value is the day's average: entries of 1 and 0 on one day give 0.5 and count as a
        // day with the factor. For the other types an average of 4.5 falls between the limits and
        // the day is dropped.
        if (factor.type == 1)
            (value >= 0.5 ? groups.high : groups.low).append(*day);
        else if (value >= 6)
            groups.high.append(*day);
        else if (value <= 3)
            groups.low.append(*day);
    }
    return groups;
}

// Picks the outcome with the strongest connection, by the size of t or, without enough data, by
// the size of the difference. The sign does not matter: a t of -3 beats one of 2.5. On a tie the
// earlier outcome of the enum stays.
int selectOutcome(const std::array<Comparison, OutcomeCount> &comparisons, bool enoughData)
{
    int selected = Stress;
    for (int outcome = Energy; outcome < OutcomeCount; ++outcome) {
        const Comparison &candidate = comparisons[outcome];
        const Comparison &current = comparisons[selected];
        const bool better
            = enoughData ? !InsightsLibrary::atMost(std::fabs(candidate.t), std::fabs(current.t))
                         : !InsightsLibrary::atMost(std::fabs(candidate.difference), std::fabs(current.difference));
        if (better)
            selected = outcome;
    }
    return selected;
}

// Relies on the column order day, emotion, energy, stress, which the query on the day totals and
// the one on moods share. Energy and stress are taken as they are; emotion is converted by
// wellbeingOf().
void readOutcomes(SqliteStatement &rows, Outcomes &outcomes)
{
    while (rows.next()) {
        DayOutcome &day = outcomes[rows.text(0)];
        day.values[Wellbeing] = InsightsLibrary::wellbeingOf(rows.real(1));
        day.values[Energy] = rows.real(2);
        day.values[Stress] = rows.real(3);
    }
}

// Expects one row per day and name, already averaged, in the order day, name, average. It appends,
// so it must not run on factors that already hold the same days.
void readTriggerFactors(SqliteStatement &rows, Factors &factors)
{
    while (rows.next())
        factors.trigger(rows.text(1)).values.append({rows.text(0), rows.real(2)});
}

// Expects one averaged row per day and scale: day, id, name, type, average. Name and type are set
// again with every row of the scale.
void readScaleFactors(SqliteStatement &rows, Factors &factors)
{
    while (rows.next()) {
        CorrelationFactor &factor = factors.scale(rows.integer(1));
        factor.name = rows.text(2);
        factor.type = rows.integer(3);
        factor.values.append({rows.text(0), rows.real(4)});
    }
}

// One row per stored value, for sumTriggerFactors(). It has no ORDER BY: DaySums puts the days in
// order, and %1 takes the condition for the period.
const QString triggerRowsSql
    = QStringLiteral("SELECT triggers.stamp, triggers_data.default_triggers_name, triggers_data.position FROM triggers "
                     "INNER JOIN triggers_data ON triggers_data.triggers_id = triggers.id WHERE %1");
// The fallback for when sumTriggerFactors() gives up: SQLite works out days and averages itself.
// The columns stand in the same places as in triggerRowsSql.
const QString triggerGroupsSql = QStringLiteral(
    "SELECT date(triggers.stamp), triggers_data.default_triggers_name, AVG(triggers_data.position) FROM triggers "
    "INNER JOIN triggers_data ON triggers_data.triggers_id = triggers.id WHERE %1 "
    "GROUP BY date(triggers.stamp), triggers_data.default_triggers_name");
// CROSS JOIN keeps moods as the outer table, so the day index narrows the period first.
const QString scaleRowsSql
    = QStringLiteral("SELECT moods.stamp, scales.id, scales.name, scales.type, moods_scales.value FROM moods "
                     "CROSS JOIN moods_scales ON moods.id = moods_scales.moods_id INNER JOIN scales ON scales.id = "
                     "moods_scales.scales_id "
                     "WHERE %1");
// The fallback for sumScaleFactors(), with days and averages from SQLite and the column order that
// readScaleFactors() expects.
const QString scaleGroupsSql = QStringLiteral(
    "SELECT date(moods.stamp), scales.id, scales.name, scales.type, AVG(moods_scales.value) FROM moods "
    "CROSS JOIN moods_scales ON moods.id = moods_scales.moods_id INNER JOIN scales ON scales.id = "
    "moods_scales.scales_id "
    "WHERE %1 GROUP BY date(moods.stamp), scales.id");

// Whole-number sums of one factor per day. SQLite's AVG of whole numbers is their
// sum divided by their count, so these give its very figures without the sort
// that GROUP BY needs over a decade of rows.
struct Sum
{
    // Cannot overflow: each value is below 2^31 in size and the count is an int, so the total
    // stays below 2^62.
    qint64 total = 0;
    int count = 0;
};
using DaySums = QMap<QString, Sum>;

// Larger values could lose precision in SQLite's floating-point sum.
const qint64 plainLimit = qint64(1) << 31;

// Adds the row's value to its day; false for a value that is not a plain whole number.
bool addValue(Sum &sum, const SqliteStatement &row, int column)
{
    // AVG leaves NULLs out as well, so the row adds neither to the total nor to the count. Its day
    // has been entered by then and may end up with a count of 0.
    if (row.isNull(column))
        return true;
    // Fractions and texts are left to SQLite; a single such value makes the caller drop its sums
    // and use the grouped query.
    if (row.columnType(column) != SQLITE_INTEGER)
        return false;
    const qint64 value = row.integer64(column);
    if (value <= -plainLimit || value >= plainLimit)
        return false;
    sum.total += value;
    ++sum.count;
    return true;
}

// Replaces the factor's values. QMap runs through its keys in ascending order, so the days come
// out sorted and groupsOf() has nothing to sort. A day that had only NULLs has the count 0 and
// gets 0.0 instead of a division by zero.
void setValues(CorrelationFactor &factor, const DaySums &sums)
{
    factor.values.clear();
    for (auto day = sums.cbegin(); day != sums.cend(); ++day)
        factor.values.append({day.key(), day->count ? double(day->total) / day->count : 0.0});
}

// Reads plain ASCII digits only, no sign or blank: "07" gives 7. It does not check the length, so
// the caller must make sure that from + count lies within the text.
bool digitsAt(const QByteArray &text, int from, int count, int &value)
{
    value = 0;
    for (int i = from; i < from + count; ++i) {
        if (text.at(i) < '0' || text.at(i) > '9')
            return false;
        value = value * 10 + (text.at(i) - '0');
    }
    return true;
}

// The day of a stamp in the form the program writes, yyyy-MM-ddTHH:mm:ss with
// optional milliseconds: then date(stamp) is its first ten characters. Any other
// text is left to SQLite, whose date() also shifts zones and normalises days.
bool isPlainStamp(const QByteArray &stamp)
{
    // Has to come first: the checks below read fixed positions up to 18, or up to 22 with
    // milliseconds, without looking at the length again.
    if (stamp.size() != 19 && stamp.size() != 23)
        return false;
    int year, month, day, hour, minute, second, fraction;
    // The form alone is not enough: "2024-02-30T08:00:00" has every digit and separator in place
    // but fails QDate::isValid, so its day is left to SQLite.
    return digitsAt(stamp, 0, 4, year) && stamp.at(4) == '-' && digitsAt(stamp, 5, 2, month) && stamp.at(7) == '-'
           && digitsAt(stamp, 8, 2, day) && stamp.at(10) == 'T' && digitsAt(stamp, 11, 2, hour) && stamp.at(13) == ':'
           && digitsAt(stamp, 14, 2, minute) && stamp.at(16) == ':' && digitsAt(stamp, 17, 2, second)
           && (stamp.size() == 19 || (stamp.at(19) == '.' && digitsAt(stamp, 20, 3, fraction))) && year >= 1
           && QDate::isValid(year, month, day) && hour <= 23 && minute <= 59 && second <= 59;
}

// The rows share their day with the row before; one text per day is made.
class DayText
{
public:
    // False for a stamp whose day only SQLite can tell.
    bool read(const SqliteStatement &row, int column)
    {
        const QByteArray stamp = row.utf8(column);
        if (row.isNull(column) || !isPlainStamp(stamp))
            return false;
        // Only the ten bytes of the date are compared, so rows that differ just in their time keep
        // the text and the serial. An empty text marks the first row, before m_bytes holds a day.
        if (m_text.isEmpty() || memcmp(stamp.constData(), m_bytes, 10) != 0) {
            memcpy(m_bytes, stamp.constData(), 10);
            m_text = QString::fromLatin1(m_bytes, 10);
            ++m_serial;
        }
        return true;
    }
    const QString &text() const { return m_text; }
    // Changes with every new day.
    int serial() const { return m_serial; }

private:
    // Not null-terminated, so every use has to pass the length of 10.
    char m_bytes[10] = {};
    QString m_text;
    // The first day read raises it to 1, so it never equals the -1 with which FactorSums starts.
    int m_serial = 0;
};

// One factor's sums, with the day last added to, since rows come day by day.
struct FactorSums
{
    DaySums days;
    // Matches no day, so the first add() looks its day up before current is used.
    int serial = -1;
    // Points into days. QMap leaves its entries where they are when further days are inserted,
    // which is what makes keeping the pointer possible.
    Sum *current = nullptr;

    bool add(const DayText &day, const SqliteStatement &row, int column)
    {
        // Looks the day up only when it has changed since this factor's last row. Should a day
        // come back later, days[] finds its sum again, so the order of the rows affects the speed
        // but not the result.
        if (serial != day.serial()) {
            current = &days[day.text()];
            serial = day.serial();
        }
        return addValue(*current, row, column);
    }
};

// False when a value needs SQLite's own AVG; the factors are then left as they were.
bool sumTriggerFactors(SqliteStatement &rows, Factors &factors)
{
    // Found by the name's bytes, so that no text is made per row.
    QHash<QByteArray, FactorSums> sums;
    // The name as text for each key, decoded once when the name first appears.
    QHash<QByteArray, QString> names;
    DayText day;
    while (rows.next()) {
        if (!day.read(rows, 0))
            return false;
        const QByteArray name = rows.utf8(1);
        auto found = sums.find(name);
        if (found == sums.end()) {
            // This constructor copies the bytes, so the key in the hash does not depend on the
            // row, which is gone after the next step of the statement.
            const QByteArray key(name.constData(), name.size());
            names.insert(key, rows.text(1));
            found = sums.insert(key, FactorSums());
        }
        if (!found->add(day, rows, 2))
            return false;
    }
    // Reached only when every row could be summed. Filling factors any earlier would leave days
    // behind on a failure, and the fallback would append the same days a second time.
    for (auto name = sums.cbegin(); name != sums.cend(); ++name)
        setValues(factors.trigger(names.value(name.key())), name->days);
    return true;
}

// Works like sumTriggerFactors(), but finds the sums by scale id and takes name and type from the
// first row of each id. On false, factors is untouched here too, because it is written only after
// the last row.
bool sumScaleFactors(SqliteStatement &rows, Factors &factors)
{
    QHash<int, FactorSums> sums;
    QHash<int, QPair<QString, int>> scales; // name and type of each id
    DayText day;
    while (rows.next()) {
        const int id = rows.integer(1);
        if (!day.read(rows, 0))
            return false;
        auto found = sums.find(id);
        if (found == sums.end()) {
            found = sums.insert(id, FactorSums());
            scales.insert(id, {rows.text(2), rows.integer(3)});
        }
        if (!found->add(day, rows, 4))
            return false;
    }
    for (auto id = sums.cbegin(); id != sums.cend(); ++id) {
        CorrelationFactor &factor = factors.scale(id.key());
        factor.name = scales.value(id.key()).first;
        factor.type = scales.value(id.key()).second;
        setValues(factor, id->days);
    }
    return true;
}

// The same rows from the day totals: a day's average is its sum over its count.
const QString outcomeTotalsSql
    = QStringLiteral("SELECT day, CAST(emotion_sum AS REAL) / emotion_count, CAST(energy_sum AS REAL) / energy_count, "
                     "CAST(stress_sum AS REAL) / stress_count FROM derived_mood_days WHERE %1");
// Gives the columns that readTriggerFactors() expects. With ORDER BY day the values of each factor
// arrive sorted.
const QString triggerTotalsSql = QStringLiteral(
    "SELECT day, name, CAST(value_sum AS REAL) / value_count FROM derived_trigger_values WHERE %1 ORDER BY day");
const QString scaleTotalsSql = QStringLiteral(
    "SELECT derived_scale_days.day, scales.id, scales.name, scales.type, CAST(derived_scale_days.value_sum AS REAL) "
    "/ derived_scale_days.value_count FROM derived_scale_days INNER JOIN scales ON scales.id = "
    "derived_scale_days.scales_id WHERE %1 ORDER BY derived_scale_days.day");

// Takes its figures from the finished item, so the text agrees with the item's own fields: a high
// of 62.5 is shown as 63 %. The item must therefore already hold outcome, high, low, highDays and
// lowDays.
QString sentence(const QString &displayName, int type, bool enoughData, const QJsonObject &item)
{
    const QString word = InsightsLibrary::outcomeWord(item.value(QLatin1String("outcome")).toString());
    const QString high = QString::number(qRound(item.value(QLatin1String("high")).toDouble()));
    const QString low = QString::number(qRound(item.value(QLatin1String("low")).toDouble()));
    const QString highDays = QString::number(item.value(QLatin1String("highDays")).toInt());
    const QString lowDays = QString::number(item.value(QLatin1String("lowDays")).toInt());
    const QString minimum = QString::number(minimumDays);
    // One pass of arg(), so that a name holding "%2" stays as typed.
    if (enoughData && type == 1)
        return InsightsLibrary::tr("On days with \"%1\", your %2 was %3 % on average. On days without, it was %4 %.")
            .arg(displayName, word, high, low);
    if (enoughData)
        return InsightsLibrary::tr("On days with high \"%1\" (6 to 10), your %2 was %3 % on average. "
                                   "On days with low \"%1\" (0 to 3), it was %4 %.")
            .arg(displayName, word, high, low);
    if (type == 1)
        return InsightsLibrary::tr("\"%1\": not enough data yet (days with: %2, days without: %3, "
                                   "at least %4 each are needed).")
            .arg(displayName, highDays, lowDays, minimum);
    return InsightsLibrary::tr("\"%1\": not enough data yet (days with high values: %2, days with low values: %3, "
                               "at least %4 each are needed).")
        .arg(displayName, highDays, lowDays, minimum);
}

// Compares all outcomes between the two groups, lists each under "outcomes" and repeats the chosen
// one at the top level. The text needs the other fields and is added last.
QJsonObject correlationItem(const CorrelationFactor &factor, const Groups &groups)
{
    const bool enoughData = groups.high.size() >= minimumDays && groups.low.size() >= minimumDays;
    std::array<Comparison, OutcomeCount> comparisons;
    QJsonObject outcomes;
    for (int outcome = Stress; outcome < OutcomeCount; ++outcome) {
        comparisons[outcome] = compare(groups, Outcome(outcome), enoughData);
        const Comparison &c = comparisons[outcome];
        outcomes.insert(QLatin1String(outcomeKeys[outcome]),
                        QJsonObject{{QStringLiteral("high"), InsightsLibrary::roundOneDecimal(c.high)},
                                    {QStringLiteral("low"), InsightsLibrary::roundOneDecimal(c.low)},
                                    {QStringLiteral("t"), InsightsLibrary::roundOneDecimal(c.t)}});
    }
    const int selected = selectOutcome(comparisons, enoughData);
    const Comparison &chosen = comparisons[selected];
    const QString key = QLatin1String(outcomeKeys[selected]);
    // Taken from the listed outcome, so high and low at the top level equal those in "outcomes".
    const QJsonObject chosenRounded = outcomes.value(key).toObject();
    const QString displayName = InsightsLibrary::translateName(factor.name);

    // Only the figures stored are rounded to one decimal; "notable" is judged from the unrounded
    // difference and t.
    QJsonObject item{{QStringLiteral("name"), factor.name},
                     {QStringLiteral("displayName"), displayName},
                     {QStringLiteral("kind"), factor.kind},
                     {QStringLiteral("type"), factor.type},
                     {QStringLiteral("highDays"), int(groups.high.size())},
                     {QStringLiteral("lowDays"), int(groups.low.size())},
                     {QStringLiteral("enoughData"), enoughData},
                     {QStringLiteral("outcomes"), outcomes},
                     {QStringLiteral("outcome"), key},
                     {QStringLiteral("high"), chosenRounded.value(QLatin1String("high"))},
                     {QStringLiteral("low"), chosenRounded.value(QLatin1String("low"))},
                     {QStringLiteral("difference"), InsightsLibrary::roundOneDecimal(chosen.difference)},
                     {QStringLiteral("t"), InsightsLibrary::roundOneDecimal(chosen.t)},
                     {QStringLiteral("notable"),
                      enoughData && InsightsLibrary::atLeast(std::fabs(chosen.difference), notableDifference)
                          && InsightsLibrary::atLeast(std::fabs(chosen.t), notableT)}};
    item.insert(QStringLiteral("text"), sentence(displayName, factor.type, enoughData, item));
    return item;
}
}

// The name contains the number of days, so each period has a kept text of its own.
QString InsightsLibrary::getCorrelations(int days) const
{
    return kept(QStringLiteral("correlations %1").arg(days), [this, days] { return toJson(correlations(days)); });
}

// Fills the same outcomes and factors either from the day totals or from the single entries, then
// builds and ranks one item per factor. Everything after the branch works the same for both
// sources.
QJsonObject InsightsLibrary::correlations(int days) const
{
    Outcomes outcomes;
    Factors factors;
    if (useDayTotals()) {
        const QString period = DayTotals::dayCondition(QStringLiteral("day"), days);
        SqliteStatement moods = query(outcomeTotalsSql.arg(period));
        readOutcomes(moods, outcomes);
        SqliteStatement triggerRows = query(triggerTotalsSql.arg(period));
        readTriggerFactors(triggerRows, factors);
        SqliteStatement scaleRows
            = query(scaleTotalsSql.arg(DayTotals::dayCondition(QStringLiteral("derived_scale_days.day"), days)));
        readScaleFactors(scaleRows, factors);
    } else {
        SqliteStatement moods = query(QStringLiteral("SELECT date(stamp), AVG(emotion), AVG(energy), AVG(stress) FROM "
                                                     "moods WHERE %1 GROUP BY date(stamp)")
                                          .arg(dateCondition(QStringLiteral("stamp"), days)));
        readOutcomes(moods, outcomes);

        const QString triggerPeriod = dateCondition(QStringLiteral("triggers.stamp"), days);
        SqliteStatement triggerRows = query(triggerRowsSql.arg(triggerPeriod));
        // On false the rows read so far have left no trace in factors, so the grouped query for
        // the same period can fill them from the start.
        if (!sumTriggerFactors(triggerRows, factors)) {
            SqliteStatement grouped = query(triggerGroupsSql.arg(triggerPeriod));
            readTriggerFactors(grouped, factors);
        }
        const QString scalePeriod = dateCondition(QStringLiteral("moods.stamp"), days);
        SqliteStatement scaleRows = query(scaleRowsSql.arg(scalePeriod));
        if (!sumScaleFactors(scaleRows, factors)) {
            SqliteStatement grouped = query(scaleGroupsSql.arg(scalePeriod));
            readScaleFactors(grouped, factors);
        }
    }

    QList<QJsonObject> items;
    // Runs in key order, which the stable sort below keeps for equal items; groupsOf() may sort
    // the values in place, hence the reference that is not const.
    for (CorrelationFactor &factor : factors.byKey)
        items.append(correlationItem(factor, groupsOf(factor, outcomes)));
    // Factors with enough data come first, among them the notable ones, then the larger t
    // regardless of sign. The t compared is the rounded one: 2.44 and 2.38 both count as 2.4 and
    // stay in key order, as do all factors without enough data, whose t is 0.
    std::stable_sort(items.begin(), items.end(), [](const QJsonObject &a, const QJsonObject &b) {
        const bool enoughA = a.value(QLatin1String("enoughData")).toBool();
        const bool enoughB = b.value(QLatin1String("enoughData")).toBool();
        if (enoughA != enoughB)
            return enoughA;
        const bool notableA = a.value(QLatin1String("notable")).toBool();
        const bool notableB = b.value(QLatin1String("notable")).toBool();
        if (notableA != notableB)
            return notableA;
        return std::fabs(a.value(QLatin1String("t")).toDouble()) > std::fabs(b.value(QLatin1String("t")).toDouble());
    });

    QJsonArray itemArray;
    for (const QJsonObject &item : qAsConst(items))
        itemArray.append(item);
    // evaluatedDays counts the days with a mood in the period, whether or not a factor was
    // recorded on them.
    return QJsonObject{{QStringLiteral("evaluatedDays"), int(outcomes.size())},
                       {QStringLiteral("minimumDays"), minimumDays},
                       {QStringLiteral("notableDifference"), notableDifference},
                       {QStringLiteral("items"), itemArray}};
}
