/*
 * Rebuilds statistics and correlations by hand: rows are stepped out of SQLite, summed per day and
 * overall in ordered maps, and turned into JSON on request. Two loading paths fill the same
 * members, one from the single records and one from the derived day rows, so both result methods
 * work after either. A load starts by clearing what the one before it left, and the results
 * describe the last load. Correlations pair a day's scale or trigger average with that day's mood
 * averages, so the text day, such as 2024-05-01, is the key that joins everything.
 */
#include "AggregationFloor.h"

#include <QDate>
#include <QJsonArray>

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <vector>

namespace {
// Keeps one decimal by rounding ten times the value to a whole number: 3.14 becomes 31.4, then 31,
// then 3.1.
double rounded(double value)
{
    return qRound(value * 10.0) / 10.0;
}

double wellbeing(double emotion)
{
    return (4.0 - emotion) * 25.0;
}

// Cuts a stamp to its first ten bytes, the length of YYYY-MM-DD, so stamps of one day share a key;
// a NULL column gives an empty key.
std::string dayOf(sqlite3_stmt *statement, int column)
{
    const char *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    // The byte count is asked for after the text, since it then describes the UTF-8 form that the
    // pointer refers to. A shorter value is copied whole.
    return text ? std::string(text, qMin(10, sqlite3_column_bytes(statement, column))) : std::string();
}

QString textOf(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Welch's t over one outcome of two groups of days, as the insights define it.
struct Comparison
{
    double high = 0, low = 0, difference = 0, t = 0;
};

// An empty group gives 0 rather than a division by zero, so the means can be reported even when
// one side has no days.
double meanOf(const std::vector<std::array<double, 3>> &group, int outcome)
{
    double sum = 0;
    for (const auto &day : group)
        sum += day[outcome];
    return group.empty() ? 0 : sum / double(group.size());
}

// Sample variance, divided by n - 1: the values 40, 50 and 60 give 200 / 2 = 100. With fewer than
// two days there is no spread to measure and the result is 0.
double varianceOf(const std::vector<std::array<double, 3>> &group, int outcome, double mean)
{
    if (group.size() < 2)
        return 0;
    double squares = 0;
    for (const auto &day : group)
        squares += (day[outcome] - mean) * (day[outcome] - mean);
    return squares / double(group.size() - 1);
}

// The means and their difference are filled in whatever the group sizes; t stays 0 unless there
// are enough days on both sides.
Comparison compare(const std::vector<std::array<double, 3>> &high, const std::vector<std::array<double, 3>> &low,
                   int outcome, bool enough)
{
    Comparison c;
    c.high = meanOf(high, outcome);
    c.low = meanOf(low, outcome);
    c.difference = c.high - c.low;
    if (!enough)
        return c;
    // Each group brings its own variance over its own size, so the groups may differ in both.
    // Variances of 100 with four days each give sqrt(25 + 25), about 7.07.
    const double se = std::sqrt(varianceOf(high, outcome, c.high) / double(qMax<size_t>(1, high.size()))
                                + varianceOf(low, outcome, c.low) / double(qMax<size_t>(1, low.size())));
    // Without spread the division would blow up, so t becomes 99 when the means differ and 0 when
    // they agree. The 99 is positive whichever side is higher.
    c.t = se <= 0.0001 ? (std::fabs(c.difference) > 0.0001 ? 99 : 0) : c.difference / se;
    return c;
}

// Splits the days by the item's value into a high and a low group, compares the three outcomes
// between them and picks the one that stands out. The outcome array must be in the order of the
// keys below.
QJsonObject item(const QString &name, const QString &kind, int type, const std::map<std::string, double> &values,
                 const std::map<std::string, std::array<double, 3>> &outcomes)
{
    static const char *const keys[] = {"stress", "energy", "wellbeing"};
    std::vector<std::array<double, 3>> high, low;
    for (const auto &[day, value] : values) {
        // A value on a day without a mood has no outcome to compare with, so that day counts in
        // neither group.
        const auto outcome = outcomes.find(day);
        if (outcome == outcomes.end())
            continue;
        // Type 1 puts every day on one side, with 0.5 counting as high. Other types leave out the
        // middle: an average of 6 is high, 3 is low, and 4.5 joins neither group.
        if (type == 1)
            (value >= 0.5 ? high : low).push_back(outcome->second);
        else if (value >= 6)
            high.push_back(outcome->second);
        else if (value <= 3)
            low.push_back(outcome->second);
    }
    // Both sides need three days; five high days and two low ones are not enough.
    const bool enough = high.size() >= 3 && low.size() >= 3;
    std::array<Comparison, 3> comparisons;
    QJsonObject rows;
    int chosen = 0;
    for (int o = 0; o < 3; ++o) {
        comparisons[o] = compare(high, low, o, enough);
        rows.insert(QLatin1String(keys[o]), QJsonObject{{"high", rounded(comparisons[o].high)},
                                                        {"low", rounded(comparisons[o].low)},
                                                        {"t", rounded(comparisons[o].t)}});
        // Outcomes are ranked by the size of t when there are enough days, otherwise by the size
        // of the difference, because t is then 0 for all three.
        const double candidate = enough ? std::fabs(comparisons[o].t) : std::fabs(comparisons[o].difference);
        const double current = enough ? std::fabs(comparisons[chosen].t) : std::fabs(comparisons[chosen].difference);
        // A later outcome must be clearly larger to take over, so ties stay with the earlier key:
        // sizes 2.5, 2.5 and 3.1 choose wellbeing, while three equal ones keep stress.
        if (o > 0 && candidate > current + 1e-9)
            chosen = o;
    }
    const Comparison &c = comparisons[chosen];
    // Rounding is for the output only; notable is decided on the exact figures. A t of 2.16 is
    // shown as 2.2 yet is not notable, while the 1e-9 lets a difference of 10 pass despite
    // floating-point error.
    return QJsonObject{{"name", name},
                       {"kind", kind},
                       {"type", type},
                       {"highDays", int(high.size())},
                       {"lowDays", int(low.size())},
                       {"enoughData", enough},
                       {"outcomes", rows},
                       {"outcome", QLatin1String(keys[chosen])},
                       {"high", rounded(c.high)},
                       {"low", rounded(c.low)},
                       {"difference", rounded(c.difference)},
                       {"t", rounded(c.t)},
                       {"notable", enough && std::fabs(c.difference) >= 10 - 1e-9 && std::fabs(c.t) >= 2.2 - 1e-9}};
}
}

// Picks the text without a parameter for the whole history and the one with a parameter for a
// period. The caller must finalize the statement.
sqlite3_stmt *AggregationFloor::prepare(const char *all, const char *period) const
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_database, m_after.empty() ? all : period, -1, &statement, nullptr) != SQLITE_OK)
        qFatal("floor statement failed: %s", sqlite3_errmsg(m_database));
    // SQLITE_STATIC makes SQLite read the member's own bytes, so m_after must not change until the
    // statement is finalized.
    if (!m_after.empty())
        sqlite3_bind_text(statement, 1, m_after.data(), int(m_after.size()), SQLITE_STATIC);
    return statement;
}

// The bound is exclusive: on 10 June, 7 days give 3 June, so 4 to 10 June count, seven days with
// today. Zero or less leaves it empty, meaning the whole history.
void AggregationFloor::reset(int days)
{
    m_after = days > 0 ? QDate::currentDate().addDays(-days).toString(Qt::ISODate).toStdString() : std::string();
    m_moodDays.clear();
    m_moods = MoodDay();
    m_triggers.clear();
    m_scales.clear();
}

// The reset has to come first, as the readers add to the maps and take their period from m_after.
void AggregationFloor::compute(int days)
{
    reset(days);
    readMoods();
    readTriggers();
    readScales();
}

void AggregationFloor::computeFromDayRows(int days)
{
    reset(days);
    readMoodDays();
    readTriggerDays();
    readScaleDays();
}

// Also sets the number of trigger entries, as readMoods() does, so either path leaves that figure
// fresh without a reset.
void AggregationFloor::readMoodDays()
{
    sqlite3_stmt *rows
        = prepare("SELECT day, emotion_sum, emotion_count, energy_sum, energy_count, stress_sum, stress_count "
                  "FROM derived_mood_days",
                  "SELECT day, emotion_sum, emotion_count, energy_sum, energy_count, stress_sum, stress_count "
                  "FROM derived_mood_days WHERE day > ?");
    while (sqlite3_step(rows) == SQLITE_ROW) {
        MoodDay &day = m_moodDays[dayOf(rows, 0)];
        Sum *sums[] = {&day.emotion, &day.energy, &day.stress};
        Sum *totals[] = {&m_moods.emotion, &m_moods.energy, &m_moods.stress};
        for (int i = 0; i < 3; ++i) {
            // Sums and counts alternate after the day column: i = 1 reads columns 3 and 4, the
            // energy pair. The largest value is passed as 0 because no mood maximum is reported.
            const qint64 sum = sqlite3_column_int64(rows, 1 + 2 * i), count = sqlite3_column_int64(rows, 2 + 2 * i);
            sums[i]->merge(sum, count, 0);
            totals[i]->merge(sum, count, 0);
        }
    }
    sqlite3_finalize(rows);
    sqlite3_stmt *count = prepare("SELECT SUM(entries) FROM derived_trigger_days",
                                  "SELECT SUM(entries) FROM derived_trigger_days WHERE day > ?");
    // SUM over no rows still yields one row holding NULL, which reads as 0.
    m_triggerEntries = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int64(count, 0) : 0;
    sqlite3_finalize(count);
}

void AggregationFloor::readTriggerDays()
{
    sqlite3_stmt *rows
        = prepare("SELECT day, name, value_sum, value_count, value_max FROM derived_trigger_values",
                  "SELECT day, name, value_sum, value_count, value_max FROM derived_trigger_values WHERE day > ?");
    while (sqlite3_step(rows) == SQLITE_ROW) {
        Trigger &trigger = m_triggers[reinterpret_cast<const char *>(sqlite3_column_text(rows, 1))];
        const qint64 sum = sqlite3_column_int64(rows, 2), count = sqlite3_column_int64(rows, 3);
        const int maximum = sqlite3_column_int(rows, 4);
        // Merging stored sums and counts, not averages, keeps the overall average weighted by
        // entries: 10 over 2 and 9 over 1 give 19 / 3, not 7.
        trigger.all.merge(sum, count, maximum);
        trigger.byDay[dayOf(rows, 0)].merge(sum, count, maximum);
    }
    sqlite3_finalize(rows);
}

// Returns the scales with their sums still empty, to serve as templates for the two scale readers.
std::map<int, AggregationFloor::Scale> AggregationFloor::knownScales() const
{
    sqlite3_stmt *scales = nullptr;
    sqlite3_prepare_v2(m_database, "SELECT id, name, type, position FROM scales", -1, &scales, nullptr);
    std::map<int, Scale> known;
    while (sqlite3_step(scales) == SQLITE_ROW) {
        Scale &scale = known[sqlite3_column_int(scales, 0)];
        scale.name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(scales, 1)));
        scale.type = sqlite3_column_int(scales, 2);
        scale.position = sqlite3_column_int(scales, 3);
    }
    sqlite3_finalize(scales);
    return known;
}

void AggregationFloor::readScaleDays()
{
    const std::map<int, Scale> known = knownScales();
    sqlite3_stmt *rows = prepare("SELECT day, scales_id, value_sum, value_count FROM derived_scale_days",
                                 "SELECT day, scales_id, value_sum, value_count FROM derived_scale_days WHERE day > ?");
    while (sqlite3_step(rows) == SQLITE_ROW) {
        const auto found = known.find(sqlite3_column_int(rows, 1));
        if (found == known.end())
            continue;
        // The template is copied in only at a scale's first row; later rows find the entry with
        // its sums. Scales without values in the period therefore never appear in the results.
        Scale &scale = m_scales.try_emplace(found->first, found->second).first->second;
        const qint64 sum = sqlite3_column_int64(rows, 2), count = sqlite3_column_int64(rows, 3);
        scale.all.merge(sum, count, 0);
        scale.byDay[dayOf(rows, 0)].merge(sum, count, 0);
    }
    sqlite3_finalize(rows);
}

void AggregationFloor::readMoods()
{
    sqlite3_stmt *rows = prepare("SELECT stamp, emotion, energy, stress FROM moods",
                                 "SELECT stamp, emotion, energy, stress FROM moods WHERE date(stamp) > ?");
    while (sqlite3_step(rows) == SQLITE_ROW) {
        MoodDay &day = m_moodDays[dayOf(rows, 0)];
        const int emotion = sqlite3_column_int(rows, 1), energy = sqlite3_column_int(rows, 2),
                  stress = sqlite3_column_int(rows, 3);
        day.emotion.add(emotion), day.energy.add(energy), day.stress.add(stress);
        m_moods.emotion.add(emotion), m_moods.energy.add(energy), m_moods.stress.add(stress);
    }
    sqlite3_finalize(rows);
    // Counts trigger entries, not the names inside them: one entry with three names adds 1 here
    // and three rows in readTriggers().
    sqlite3_stmt *count
        = prepare("SELECT COUNT(*) FROM triggers", "SELECT COUNT(*) FROM triggers WHERE date(stamp) > ?");
    m_triggerEntries = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int64(count, 0) : 0;
    sqlite3_finalize(count);
}

// The join gives one row per name in an entry, so a name's count is the number of times it was
// recorded, and several on one day are averaged for that day.
void AggregationFloor::readTriggers()
{
    sqlite3_stmt *rows = prepare("SELECT triggers.stamp, default_triggers_name, position FROM triggers_data "
                                 "JOIN triggers ON triggers.id = triggers_id",
                                 "SELECT triggers.stamp, default_triggers_name, position FROM triggers "
                                 "JOIN triggers_data ON triggers.id = triggers_id WHERE date(triggers.stamp) > ?");
    while (sqlite3_step(rows) == SQLITE_ROW) {
        Trigger &trigger = m_triggers[reinterpret_cast<const char *>(sqlite3_column_text(rows, 1))];
        const int position = sqlite3_column_int(rows, 2);
        trigger.all.add(position);
        trigger.byDay[dayOf(rows, 0)].add(position);
    }
    sqlite3_finalize(rows);
}

void AggregationFloor::readScales()
{
    const std::map<int, Scale> known = knownScales();
    sqlite3_stmt *rows
        = prepare("SELECT moods.stamp, scales_id, value FROM moods_scales JOIN moods ON moods.id = moods_id",
                  "SELECT moods.stamp, scales_id, value FROM moods JOIN moods_scales ON moods.id = moods_id "
                  "WHERE date(moods.stamp) > ?");
    while (sqlite3_step(rows) == SQLITE_ROW) {
        const auto found = known.find(sqlite3_column_int(rows, 1));
        // A value whose scale is no longer in the scales table is left out, as in readScaleDays().
        if (found == known.end())
            continue;
        Scale &scale = m_scales.try_emplace(found->first, found->second).first->second;
        const int value = sqlite3_column_int(rows, 2);
        scale.all.add(value);
        scale.byDay[dayOf(rows, 0)].add(value);
    }
    sqlite3_finalize(rows);
}

// The days must be those given to the last load; here they only set the reported range and do not
// filter again.
QJsonObject AggregationFloor::statistics(int days) const
{
    QJsonArray dayRows;
    // The map is ordered by its ISO day text, so the rows come out oldest first.
    for (const auto &[day, values] : m_moodDays) {
        dayRows.append(QJsonObject{{"day", textOf(day)},
                                   {"count", int(values.emotion.count)},
                                   {"emotion", rounded(values.emotion.average())},
                                   {"energy", rounded(values.energy.average())},
                                   {"stress", rounded(values.stress.average())},
                                   {"wellbeing", rounded(wellbeing(values.emotion.average()))}});
    }
    QJsonObject summary{{"moodEntries", int(m_moods.emotion.count)}, {"triggerEntries", int(m_triggerEntries)}};
    // Without moods these keys are left out, and the first and last day are only taken from a map
    // that has entries.
    if (m_moods.emotion.count > 0) {
        summary.insert("wellbeing", rounded(wellbeing(m_moods.emotion.average())));
        // The overall emotion is a whole number, unlike the day rows, but wellbeing uses the exact
        // average: 1.5 gives emotion 2 and wellbeing 62.5.
        summary.insert("emotion", qRound(m_moods.emotion.average()));
        summary.insert("energy", rounded(m_moods.energy.average()));
        summary.insert("stress", rounded(m_moods.stress.average()));
        summary.insert("firstMood", textOf(m_moodDays.begin()->first));
        summary.insert("lastMood", textOf(m_moodDays.rbegin()->first));
    }
    std::vector<std::pair<std::string, const Trigger *>> byAverage;
    for (const auto &[name, trigger] : m_triggers)
        byAverage.emplace_back(name, &trigger);
    // Highest average first, compared before rounding; the stable sort leaves equal averages in
    // the map's name order.
    std::stable_sort(byAverage.begin(), byAverage.end(),
                     [](const auto &a, const auto &b) { return a.second->all.average() > b.second->all.average(); });
    QJsonArray triggers;
    for (const auto &[name, trigger] : byAverage) {
        triggers.append(QJsonObject{{"name", textOf(name)},
                                    {"average", rounded(trigger->all.average())},
                                    {"maximum", trigger->all.maximum},
                                    {"count", int(trigger->all.count)}});
    }
    std::vector<std::pair<int, const Scale *>> byPosition;
    for (const auto &[id, scale] : m_scales)
        byPosition.emplace_back(id, &scale);
    // Scales that share a position stay in order of their id.
    std::stable_sort(byPosition.begin(), byPosition.end(),
                     [](const auto &a, const auto &b) { return a.second->position < b.second->position; });
    QJsonArray scales;
    for (const auto &[id, scale] : byPosition) {
        scales.append(QJsonObject{{"id", id},
                                  {"name", scale->name},
                                  {"type", scale->type},
                                  {"average", rounded(scale->all.average())},
                                  {"count", int(scale->all.count)}});
    }
    const QDate today = QDate::currentDate();
    // Gives the first day inside the exclusive bound: 7 days on 10 June start at 4 June. For the
    // whole history it is the first mood's day, or today when there is none.
    const QString from = days >= 1 ? today.addDays(1 - days).toString(Qt::ISODate)
                                   : summary.value("firstMood").toString(today.toString(Qt::ISODate));
    return QJsonObject{{"days", dayRows},   {"summary", summary}, {"triggers", triggers},
                       {"scales", scales},  {"from", from},       {"to", today.toString(Qt::ISODate)},
                       {"periodDays", days}};
}

QJsonObject AggregationFloor::correlations() const
{
    std::map<std::string, std::array<double, 3>> outcomes;
    // Stress, energy, wellbeing is the order item() names its keys in; changing one without the
    // other would mislabel the outcomes.
    for (const auto &[day, values] : m_moodDays)
        outcomes[day] = {values.stress.average(), values.energy.average(), wellbeing(values.emotion.average())};
    QJsonArray items;
    for (const auto &[id, scale] : m_scales) {
        std::map<std::string, double> values;
        for (const auto &[day, sum] : scale.byDay)
            values[day] = sum.average();
        items.append(item(scale.name, QStringLiteral("scale"), scale.type, values, outcomes));
    }
    for (const auto &[name, trigger] : m_triggers) {
        std::map<std::string, double> values;
        for (const auto &[day, sum] : trigger.byDay)
            values[day] = sum.average();
        // Type 0 sends triggers through the 6 and 3 thresholds rather than the yes-or-no split.
        items.append(item(textOf(name), QStringLiteral("trigger"), 0, values, outcomes));
    }
    // The 3 and 10 repeat the limits written into item() and must change together with them.
    return QJsonObject{
        {"evaluatedDays", int(outcomes.size())}, {"minimumDays", 3}, {"notableDifference", 10}, {"items", items}};
}
