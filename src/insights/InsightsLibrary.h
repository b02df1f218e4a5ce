#pragma once

#include "database/SqliteStatement.h"
#include "insights/DayValues.h"
#include "insights/PeriodAverages.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

class DatabaseLibrary;
class JsonTextWriter;
class QDate;

// Turns the current profile's moods, triggers and scales into figures and
// sentences. Every call reads the database afresh, so a profile switch shows
// on the next call.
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

    Q_INVOKABLE QString getCorrelations(int days) const;
    QJsonObject correlations(int days) const;

    QJsonArray notes(int days) const;
    PeriodAverages averages(const QString &fromDay, const QString &toDay) const;
    QMap<QString, double> triggerAverages(const QString &fromDay, const QString &toDay) const;
    Q_INVOKABLE QString getDays(const QString &fromDay, const QString &toDay) const;

    Q_INVOKABLE QString getWeekReview(const QString &weekStart) const;
    Q_INVOKABLE QString getEarlyWarning() const;

private:
    QSqlDatabase database() const;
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
    void writeStatisticsDays(JsonTextWriter &writer, int days, bool totals, QString &firstDay, QString &lastDay) const;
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
};
