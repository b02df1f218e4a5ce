// The week review and the early warning: plain sentences from day-range averages.
#include "insights/InsightsLibrary.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace {
// Days between the two limits count as neither good nor difficult, for example a day at 50.
const double goodDayWellbeing = 62.5;
const double difficultDayWellbeing = 37.5;
// Measured in points of the trigger scale, which the sentences give as "of 10", while the next
// limit is in percentage points.
const double triggerChange = 1.0;
const double sameAsLastWeek = 5.0;
const QString smiley = QStringLiteral(" \U0001F642");

// The ISO form is needed because the queries compare these texts with date(stamp). An invalid date
// gives an empty text.
QString dayText(const QDate &day)
{
    return day.toString(Qt::ISODate);
}

// For sentences only: the decimal sign follows the default locale. Numbers in the JSON go through
// roundOneDecimal and stay numbers.
QString oneDecimal(double value)
{
    return QLocale().toString(value, 'f', 1);
}

QJsonObject averagesObject(const PeriodAverages &averages)
{
    return QJsonObject{{QStringLiteral("days"), averages.days},
                       {QStringLiteral("wellbeing"), InsightsLibrary::roundOneDecimal(averages.wellbeing)},
                       {QStringLiteral("energy"), InsightsLibrary::roundOneDecimal(averages.energy)},
                       {QStringLiteral("stress"), InsightsLibrary::roundOneDecimal(averages.stress)},
                       {QStringLiteral("triggers"), InsightsLibrary::roundOneDecimal(averages.triggers)}};
}

// Higher well-being and energy are improvements, higher stress is not.
QString comparisonSentence(const QString &outcome, double week, double previous, bool higherIsBetter)
{
    // The unrounded averages are compared and only the printed numbers are rounded. A week at 60
    // after one at 58 differs by 2 and reads as about the same, while 60 after 52 differs by 8 and
    // reads as higher.
    const double difference = week - previous;
    const QString word = InsightsLibrary::outcomeWord(outcome);
    const QString now = QString::number(qRound(week));
    if (!InsightsLibrary::atLeast(std::fabs(difference), sameAsLastWeek))
        return InsightsLibrary::tr("Your %1 was about the same as last week (%2 %).").arg(word, now);
    const QString before = QString::number(qRound(previous));
    QString sentence
        = difference > 0
              ? InsightsLibrary::tr("Your %1 was higher than last week: %2 % instead of %3 %.").arg(word, now, before)
              : InsightsLibrary::tr("Your %1 was lower than last week: %2 % instead of %3 %.").arg(word, now, before);
    // The smiley marks a change in the wanted direction. Stress going from 60 to 48 gives a
    // difference of -12, so both sides are false and the smiley is added; energy with the same
    // numbers gets none.
    if ((difference > 0) == higherIsBetter)
        sentence += smiley;
    return sentence;
}

// An outcome other than stress or energy falls through to the well-being sentence, so a new
// outcome needs its own branch before the last return.
QString earlyWarningSentence(const QString &outcome, double recent, double usual)
{
    const QString recentText = QString::number(qRound(recent));
    const QString usualText = QString::number(qRound(usual));
    if (outcome == QLatin1String("stress"))
        return InsightsLibrary::tr("Your stress in the last days was %1 % on average. Usually it is %2 %.")
            .arg(recentText, usualText);
    if (outcome == QLatin1String("energy"))
        return InsightsLibrary::tr("Your energy in the last days was %1 % on average. Usually it is %2 %.")
            .arg(recentText, usualText);
    return InsightsLibrary::tr("Your well-being in the last days was %1 % on average. Usually it is %2 %.")
        .arg(recentText, usualText);
}
}

// Covers seven days from weekStart, both ends included, and the seven days before them. A week
// starting on the 15th runs to the 21st and is compared with the 8th to the 14th. The start may be
// any weekday, as nothing here moves it to the first day of a week.
QString InsightsLibrary::getWeekReview(const QString &weekStart) const
{
    const QDate start = QDate::fromString(weekStart, Qt::ISODate);
    const QString from = dayText(start);
    const QString to = dayText(start.addDays(6));
    const PeriodAverages week = averages(from, to);
    const PeriodAverages previous = averages(dayText(start.addDays(-7)), dayText(start.addDays(-1)));

    QJsonObject review{{QStringLiteral("from"), from},
                       {QStringLiteral("to"), to},
                       {QStringLiteral("week"), averagesObject(week)},
                       {QStringLiteral("previous"), averagesObject(previous)}};
    addWeekDays(from, to, review);
    addWeekTriggers(start, review);
    addWeekActivities(from, to, review);
    review.insert(QStringLiteral("routineSteps"), routineSteps(from, to));
    // The sentences must be built last, because weekSentences reads back what the steps above put
    // into the review. A key that is not there yet would read as 0 or an empty list, and its
    // sentence would silently be left out.
    review.insert(QStringLiteral("sentences"), QJsonArray::fromStringList(weekSentences(review, week, previous)));
    return toJson(review);
}

// Walks the daily averages in date order to count good and difficult days and to find the two
// extremes. Well-being of 40, 70 and 70 gives two good days, no difficult one, the second day as
// best and the first as hardest.
void InsightsLibrary::addWeekDays(const QString &fromDay, const QString &toDay, QJsonObject &review) const
{
    int goodDays = 0;
    int difficultDays = 0;
    QString bestDay;
    QString hardestDay;
    // Both start values lie just outside a scale of 0 to 100, so the first day found replaces
    // them. The strict comparisons below let the earlier day win a tie.
    double best = -1;
    double hardest = 101;
    SqliteStatement rows = rangeQuery(QStringLiteral("SELECT date(stamp), AVG(emotion) FROM moods WHERE "
                                                     "date(stamp) >= :from AND date(stamp) <= :to GROUP BY "
                                                     "date(stamp) ORDER BY date(stamp)"),
                                      fromDay, toDay);
    while (rows.next()) {
        const QString day = rows.text(0);
        const double wellbeing = wellbeingOf(rows.real(1));
        goodDays += atLeast(wellbeing, goodDayWellbeing) ? 1 : 0;
        difficultDays += atMost(wellbeing, difficultDayWellbeing) ? 1 : 0;
        if (wellbeing > best) {
            best = wellbeing;
            bestDay = day;
        }
        if (wellbeing < hardest) {
            hardest = wellbeing;
            hardestDay = day;
        }
    }
    // With one tracked day, or when all days are equal, the same day would be named both best and
    // hardest. It is then kept as the best day only.
    if (hardestDay == bestDay)
        hardestDay.clear();
    review.insert(QStringLiteral("goodDays"), goodDays);
    review.insert(QStringLiteral("difficultDays"), difficultDays);
    review.insert(QStringLiteral("bestDay"), bestDay);
    review.insert(QStringLiteral("hardestDay"), hardestDay);
}

// Compares the average of a trigger in the week with its average over the 28 days before. That
// range ends the day before the week starts, so the week does not influence its own yardstick.
// Both lists follow the name order of the map.
void InsightsLibrary::addWeekTriggers(const QDate &start, QJsonObject &review) const
{
    const QMap<QString, double> week = triggerAverages(dayText(start), dayText(start.addDays(6)));
    const QMap<QString, double> usual = triggerAverages(dayText(start.addDays(-28)), dayText(start.addDays(-1)));
    QJsonArray higher;
    QJsonArray lower;
    for (auto it = week.cbegin(); it != week.cend(); ++it) {
        const auto before = usual.constFind(it.key());
        // A trigger without entries in the earlier 28 days has no usual value, so it is neither
        // higher nor lower.
        if (before == usual.cend())
            continue;
        // A week at 6.5 against a usual 5.0 gives 1.5 and lands in the higher list; 5.4 against
        // 5.0 stays below triggerChange and is dropped.
        const double difference = it.value() - before.value();
        if (!atLeast(std::fabs(difference), triggerChange))
            continue;
        const QJsonObject item{{QStringLiteral("name"), it.key()},
                               {QStringLiteral("displayName"), translateName(it.key())},
                               {QStringLiteral("week"), roundOneDecimal(it.value())},
                               {QStringLiteral("usual"), roundOneDecimal(before.value())}};
        (difference > 0 ? higher : lower).append(item);
    }
    review.insert(QStringLiteral("triggersHigher"), higher);
    review.insert(QStringLiteral("triggersLower"), lower);
}

void InsightsLibrary::addWeekActivities(const QString &fromDay, const QString &toDay, QJsonObject &review) const
{
    // SUM over no rows is NULL, which IFNULL turns into 0. The energy sum takes only done
    // activities with a positive cost: costs of 3 and -2 that are done and 5 that is not give 3.
    SqliteStatement row
        = rangeQuery(QStringLiteral("SELECT COUNT(*), IFNULL(SUM(done), 0), IFNULL(SUM(CASE WHEN done = 1 AND cost > 0 "
                                    "THEN cost ELSE 0 END), 0) FROM activities WHERE day >= :from AND day <= :to"),
                     fromDay, toDay);
    // Without a row the three keys stay absent, which weekSentences reads as no activities.
    if (!row.next())
        return;
    review.insert(QStringLiteral("activities"), row.integer(0));
    review.insert(QStringLiteral("activitiesDone"), row.integer(1));
    review.insert(QStringLiteral("energyUsed"), row.integer(2));
}

int InsightsLibrary::routineSteps(const QString &fromDay, const QString &toDay) const
{
    SqliteStatement row = rangeQuery(
        QStringLiteral("SELECT COUNT(*) FROM routine_done WHERE day >= :from AND day <= :to"), fromDay, toDay);
    return row.next() ? row.integer(0) : 0;
}

// Counts and trigger lists come from the review, while the comparisons use the unrounded averages
// passed beside it. The trigger, activity and routine sentences do not depend on mood entries and
// can follow the sentence that there are none.
QStringList InsightsLibrary::weekSentences(const QJsonObject &review, const PeriodAverages &week,
                                           const PeriodAverages &previous) const
{
    QStringList sentences;
    if (week.days > 0) {
        sentences << tr("You tracked your mood on %n day(s).", nullptr, week.days);
        const int goodDays = review.value(QLatin1String("goodDays")).toInt();
        const int difficultDays = review.value(QLatin1String("difficultDays")).toInt();
        if (goodDays > 0 || difficultDays > 0)
            sentences << tr("%1 good and %2 difficult day(s).").arg(goodDays).arg(difficultDays);
        // Without mood days in the earlier week its averages are only defaults, and comparing with
        // them would report a change that did not happen.
        if (previous.days > 0) {
            sentences << comparisonSentence(QStringLiteral("wellbeing"), week.wellbeing, previous.wellbeing, true);
            sentences << comparisonSentence(QStringLiteral("energy"), week.energy, previous.energy, true);
            sentences << comparisonSentence(QStringLiteral("stress"), week.stress, previous.stress, false);
        }
    } else {
        sentences << tr("There are no mood entries in this week.");
    }
    for (const QJsonValue &value : review.value(QLatin1String("triggersHigher")).toArray()) {
        const QJsonObject item = value.toObject();
        // The three texts go into one arg call, so a display name that itself contains something
        // like %2 is not filled in by a later replacement.
        sentences << tr("More \"%1\" than usual (%2 instead of %3 of 10).")
                         .arg(item.value(QLatin1String("displayName")).toString(),
                              oneDecimal(item.value(QLatin1String("week")).toDouble()),
                              oneDecimal(item.value(QLatin1String("usual")).toDouble()));
    }
    for (const QJsonValue &value : review.value(QLatin1String("triggersLower")).toArray()) {
        const QJsonObject item = value.toObject();
        sentences << tr("Less \"%1\" than usual (%2 instead of %3 of 10).")
                         .arg(item.value(QLatin1String("displayName")).toString(),
                              oneDecimal(item.value(QLatin1String("week")).toDouble()),
                              oneDecimal(item.value(QLatin1String("usual")).toDouble()));
    }
    const int activities = review.value(QLatin1String("activities")).toInt();
    // The condition is on planned activities, so a week with three planned and none done still
    // gets its "0 of 3" sentence.
    if (activities > 0)
        sentences << tr("You did %1 of %2 planned activities.")
                         .arg(review.value(QLatin1String("activitiesDone")).toInt())
                         .arg(activities);
    const int steps = review.value(QLatin1String("routineSteps")).toInt();
    if (steps > 0)
        sentences << tr("You ticked off %n routine step(s).", nullptr, steps);
    return sentences;
}

// Compares the last three days, today included, with the 29 days before them. The ranges do not
// overlap, so a bad spell does not raise or lower its own usual value at once.
QString InsightsLibrary::getEarlyWarning() const
{
    const QDate today = QDate::currentDate();
    const PeriodAverages recent = averages(dayText(today.addDays(-2)), dayText(today));
    const PeriodAverages usual = averages(dayText(today.addDays(-31)), dayText(today.addDays(-3)));
    // Days here are days with a mood entry: two of the three recent ones and seven of the 29
    // earlier ones. Below that the answer has no reasons and no warning, and enoughData lets the
    // caller tell this from a calm period.
    const bool enoughData = recent.days >= 2 && usual.days >= 7;
    QJsonArray reasons;
    if (enoughData) {
        // Stress must be high in itself and clearly above usual. A rise from 20 to 40 is no reason
        // because 40 is below 50; a rise from 40 to 58 is one, as 58 passes both 50 and 55. Energy
        // mirrors this downwards.
        if (atLeast(recent.stress, 50) && atLeast(recent.stress, usual.stress + 15))
            reasons.append(earlyWarningSentence(QStringLiteral("stress"), recent.stress, usual.stress));
        if (atMost(recent.energy, 50) && atMost(recent.energy, usual.energy - 15))
            reasons.append(earlyWarningSentence(QStringLiteral("energy"), recent.energy, usual.energy));
        // Well-being has no fixed limit, only the drop counts: 64 after a usual 85 is a reason,
        // since 64 is below 65.
        if (atMost(recent.wellbeing, usual.wellbeing - 20))
            reasons.append(earlyWarningSentence(QStringLiteral("wellbeing"), recent.wellbeing, usual.wellbeing));
        // enoughData counts mood days only and says nothing about triggers, so both averages are
        // tested before they are compared. A usual 3.0 needs a recent 4.5 or more.
        if (recent.triggers >= 0 && usual.triggers >= 0 && atLeast(recent.triggers, usual.triggers + 1.5))
            reasons.append(tr("There were more triggers than usual in the last days (%1 instead of %2 of 10).")
                               .arg(oneDecimal(recent.triggers), oneDecimal(usual.triggers)));
    }
    return toJson(QJsonObject{{QStringLiteral("enoughData"), enoughData},
                              {QStringLiteral("warning"), !reasons.isEmpty()},
                              {QStringLiteral("reasons"), reasons}});
}
