// Possible connections between factors (triggers, scales) and the day's mood.
#include "InsightsLibrary.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
const int minimumDays = 3;
const double notableDifference = 10.0;
const double notableT = 2.2;

// In the order in which a later outcome must beat an earlier one to be chosen.
enum Outcome { Stress, Energy, Wellbeing, OutcomeCount };
const std::array<const char *, OutcomeCount> outcomeKeys{"stress", "energy", "wellbeing"};

struct DayOutcome
{
    std::array<double, OutcomeCount> values{};
};

struct CorrelationFactor
{
    QString name;
    QString kind;
    int type = 0;
    QList<QPair<QString, double>> values; // by day
};

// Keyed "trigger:" + name or "scale:" + id; the keys compare as texts, so scales come
// before triggers and scale ids in text order. The hashes find a factor per row.
struct Factors
{
    QMap<QString, CorrelationFactor> byKey;
    QHash<QString, CorrelationFactor *> triggers;
    QHash<int, CorrelationFactor *> scales;

    CorrelationFactor &trigger(const QString &name)
    {
        CorrelationFactor *&factor = triggers[name];
        if (!factor) {
            factor = &byKey[QStringLiteral("trigger:") + name];
            factor->name = name;
            factor->kind = QStringLiteral("trigger");
        }
        return *factor;
    }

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

struct Groups
{
    QList<DayOutcome> high;
    QList<DayOutcome> low;
};

struct Comparison
{
    double high = 0;
    double low = 0;
    double difference = 0;
    double t = 0;
};

double mean(const QList<DayOutcome> &group, Outcome outcome)
{
    if (group.isEmpty())
        return 0;
    double sum = 0;
    for (const DayOutcome &day : group)
        sum += day.values[outcome];
    return sum / group.size();
}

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
    const double se = std::sqrt(variance(groups.high, outcome, high) / qMax(1, int(groups.high.size()))
                                + variance(groups.low, outcome, low) / qMax(1, int(groups.low.size())));
    const double difference = high - low;
    if (se <= 0.0001)
        return std::fabs(difference) > 0.0001 ? 99 : 0;
    return difference / se;
}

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

Groups groupsOf(CorrelationFactor &factor, const Outcomes &outcomes)
{
    // The rows come grouped by day; sorting is only a safeguard for the order of the sums.
    auto byDay = [](const QPair<QString, double> &a, const QPair<QString, double> &b) { return a.first < b.first; };
    if (!std::is_sorted(factor.values.cbegin(), factor.values.cend(), byDay))
        std::sort(factor.values.begin(), factor.values.end(), byDay);
    Groups groups;
    for (const auto &entry : qAsConst(factor.values)) {
        const auto day = outcomes.constFind(entry.first);
        if (day == outcomes.cend())
            continue;
        const double value = entry.second;
        if (factor.type == 1)
            (value >= 0.5 ? groups.high : groups.low).append(*day);
        else if (value >= 6)
            groups.high.append(*day);
        else if (value <= 3)
            groups.low.append(*day);
    }
    return groups;
}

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

void readOutcomes(SqliteStatement &rows, Outcomes &outcomes)
{
    while (rows.next()) {
        DayOutcome &day = outcomes[rows.text(0)];
        day.values[Wellbeing] = InsightsLibrary::wellbeingOf(rows.real(1));
        day.values[Energy] = rows.real(2);
        day.values[Stress] = rows.real(3);
    }
}

void readTriggerFactors(SqliteStatement &rows, Factors &factors)
{
    while (rows.next())
        factors.trigger(rows.text(1)).values.append({rows.text(0), rows.real(2)});
}

void readScaleFactors(SqliteStatement &rows, Factors &factors)
{
    while (rows.next()) {
        CorrelationFactor &factor = factors.scale(rows.integer(1));
        factor.name = rows.text(2);
        factor.type = rows.integer(3);
        factor.values.append({rows.text(0), rows.real(4)});
    }
}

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
    const QJsonObject chosenRounded = outcomes.value(key).toObject();
    const QString displayName = InsightsLibrary::translateName(factor.name);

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

QString InsightsLibrary::getCorrelations(int days) const
{
    return toJson(correlations(days));
}

QJsonObject InsightsLibrary::correlations(int days) const
{
    Outcomes outcomes;
    SqliteStatement moods = query(QStringLiteral("SELECT date(stamp), AVG(emotion), AVG(energy), AVG(stress) FROM "
                                                 "moods WHERE %1 GROUP BY date(stamp)")
                                      .arg(dateCondition(QStringLiteral("stamp"), days)));
    readOutcomes(moods, outcomes);

    Factors factors;
    SqliteStatement triggers
        = query(QStringLiteral("SELECT date(triggers.stamp), triggers_data.default_triggers_name, "
                               "AVG(triggers_data.position) FROM triggers "
                               "INNER JOIN triggers_data ON triggers_data.triggers_id = triggers.id "
                               "WHERE %1 GROUP BY date(triggers.stamp), "
                               "triggers_data.default_triggers_name")
                    .arg(dateCondition(QStringLiteral("triggers.stamp"), days)));
    readTriggerFactors(triggers, factors);
    // CROSS JOIN keeps moods as the outer table, so the day index narrows the period first.
    SqliteStatement scales = query(QStringLiteral("SELECT date(moods.stamp), scales.id, scales.name, scales.type, "
                                                  "AVG(moods_scales.value) FROM moods "
                                                  "CROSS JOIN moods_scales ON moods.id = moods_scales.moods_id "
                                                  "INNER JOIN scales ON scales.id = moods_scales.scales_id "
                                                  "WHERE %1 GROUP BY date(moods.stamp), scales.id")
                                       .arg(dateCondition(QStringLiteral("moods.stamp"), days)));
    readScaleFactors(scales, factors);

    QList<QJsonObject> items;
    for (CorrelationFactor &factor : factors.byKey)
        items.append(correlationItem(factor, groupsOf(factor, outcomes)));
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
    return QJsonObject{{QStringLiteral("evaluatedDays"), int(outcomes.size())},
                       {QStringLiteral("minimumDays"), minimumDays},
                       {QStringLiteral("notableDifference"), notableDifference},
                       {QStringLiteral("items"), itemArray}};
}
