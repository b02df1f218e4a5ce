#pragma once

#include "database/SqliteStatement.h"
#include "insights/DayValues.h"
#include "insights/KeptResults.h"
#include "insights/PeriodAverages.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

class DatabaseLibrary;
class JsonTextWriter;
class QDate;

// Turns the current profile's moods, triggers and scales into figures and
// sentences. A period's results are kept while the day totals' generation, the
// database and the day stay the same; anything else reads the database afresh,
// so a profile switch or any write shows on the next call.
class InsightsLibrary : public QObject
{
    Q_OBJECT

public:
    explicit InsightsLibrary(DatabaseLibrary *database, QObject *parent = nullptr);

    static QString dateCondition(const QString &column, int days);
    static QString translateName(const QString &name);
    // The same translation for the pages, which show built-in names too.
    Q_INVOKABLE QString displayName(const QString &name) const { return translateName(name); }
    static double wellbeingOf(double emotion);
    static double roundOneDecimal(double value);
    // The translated word for "stress", "energy" or "wellbeing".
    static QString outcomeWord(const QString &outcome);
    // Thresholds with a tolerance far below any shown decimal, so that a value equal to the
    // limit in exact arithmetic (well-being 55 from an average emotion of 1.8) counts as equal.
    static bool atLeast(double value, double limit);
    static bool atMost(double value, double limit);

    Q_INVOKABLE QString getStatistics(int days) const;
    QJsonObject statistics(int days) const;
    // The statistics as the course chart of `columns` point columns shows them: without
    // more days than columns ("dayCount" tells how many there are) and with what a
    // screen reader says of each series over every day ("summaries").
    Q_INVOKABLE QString getCourseStatistics(int days, int columns) const;

    Q_INVOKABLE QString getCorrelations(int days) const;
    QJsonObject correlations(int days) const;

    QJsonArray notes(int days) const;
    PeriodAverages averages(const QString &fromDay, const QString &toDay) const;
    QMap<QString, double> triggerAverages(const QString &fromDay, const QString &toDay) const;
    Q_INVOKABLE QString getDays(const QString &fromDay, const QString &toDay) const;

    Q_INVOKABLE QString getWeekReview(const QString &weekStart) const;
    Q_INVOKABLE QString getEarlyWarning() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSqlDatabase database() const;
    // The stamp of the database's current state; empty when results cannot be kept
    // (no day totals, or inside a transaction that could still be rolled back).
    std::optional<KeptResults::Stamp> currentStamp() const;
    QString kept(const QString &name, const std::function<QString()> &make) const;
    // columns <= 0: every day, as getStatistics gives them.
    QString statisticsText(int days, int columns) const;
    void writeCourse(JsonTextWriter &writer, const QList<DayValues> &dayList, const QString &from, const QString &to,
                     int columns) const;
    // Rows are read straight from SQLite; a statement that fails is logged once and has no more rows.
    SqliteStatement query(const QString &sql) const;
    SqliteStatement rangeQuery(const QString &sql, const QString &fromDay, const QString &toDay) const;
    static QString toJson(const QJsonObject &object);
    static QByteArray toCompactJson(const QJsonObject &object);
    static QByteArray toCompactJson(const QJsonArray &array);

    // A day's averages from a row of day, emotion, energy, stress and count.
    static DayValues moodDay(const SqliteStatement &row);
    static void writeDay(JsonTextWriter &writer, const DayValues &day);
    // Writes the day series and gives its first and last day, which are also the
    // first and last day with a mood entry (null when there is none).
    // With totals, the figures come from the day rows of DayTotals instead of every record.
    QList<DayValues> statisticsDays(int days, bool totals, QString &firstDay, QString &lastDay) const;
    QJsonObject statisticsSummary(int days, bool totals, const QString &firstDay, const QString &lastDay) const;
    QJsonArray statisticsTriggers(int days, bool totals) const;
    QJsonArray statisticsScales(int days, bool totals) const;
    // The day totals are there and every value in them sums exactly.
    bool useDayTotals() const;

    void addMoodDays(const QString &fromDay, const QString &toDay, QMap<QString, DayValues> &days) const;
    void addTriggerDays(const QString &fromDay, const QString &toDay, QMap<QString, DayValues> &days) const;

    void addWeekDays(const QString &fromDay, const QString &toDay, QJsonObject &review) const;
    void addWeekTriggers(const QDate &start, QJsonObject &review) const;
    void addWeekActivities(const QString &fromDay, const QString &toDay, QJsonObject &review) const;
    int routineSteps(const QString &fromDay, const QString &toDay) const;
    QStringList weekSentences(const QJsonObject &review, const PeriodAverages &week,
                              const PeriodAverages &previous) const;

    DatabaseLibrary *m_database;
    mutable KeptResults m_kept;
};
