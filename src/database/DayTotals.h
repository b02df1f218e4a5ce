#pragma once

#include <QSqlDatabase>
#include <QString>

// Sums and counts per day of the mood, trigger and scale values, kept in tables of
// the profile database beside the records (never in a backup, export or sync
// file). Database triggers keep a changed day equal to its records; a table set
// that is missing, of another format or that disagrees with the records is built
// again from them. The insights of long periods read these day rows instead of
// every check-in.
class DayTotals
{
public:
    // Raised when the tables or their meaning change, so that older ones are rebuilt.
    static constexpr int FORMAT = 2;

    // Builds the tables when a quick look shows they cannot be trusted (missing, of another
    // format, other counts than the records); false when they are not usable.
    static bool ensure(const QSqlDatabase &database);
    // The full comparison with the records, which reads every record once; builds the
    // tables again when they disagree. False when they are not usable.
    static bool verify(const QSqlDatabase &database);
    // Drops and builds them again from the records, in the caller's transaction if any.
    static bool rebuild(const QSqlDatabase &database);
    // Removes them and their triggers, so that bulk writes do not maintain them row by row.
    static bool drop(const QSqlDatabase &database);
    // The objects are there, of this format, and their row counts agree with the records.
    static bool isIntact(const QSqlDatabase &database);
    // Intact, and their day-weighted totals agree with the records too.
    static bool isTrustworthy(const QSqlDatabase &database);
    // Some day row holds a value that is not a plain whole number, whose sums
    // could differ from SQLite's own averages in the last digit.
    static bool hasMixedValues(const QSqlDatabase &database);

    // Counts up with every write to what the insights read; -1 without the tables.
    static qint64 generation(const QSqlDatabase &database);

    // "day > <first day of the period>" for a period of days, or "1 = 1".
    static QString dayCondition(const QString &column, int days);

private:
    static bool rebuildInTransaction(const QSqlDatabase &database);
};
