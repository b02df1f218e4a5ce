#pragma once

#include <QLoggingCategory>
#include <QString>

class QSqlQuery;

// The one way a failed SQL statement reaches the log: one warning in the
// caller's category with the driver's text and the statement as written, with
// its placeholders. Bound values never appear; they are the user's private data.
class SqlFailureLog
{
public:
    static void write(const QLoggingCategory &category, const QString &error, const QString &statement);
    // Writes the query's failure when ok is false, and returns ok.
    static bool check(const QLoggingCategory &category, const QSqlQuery &query, const QString &statement, bool ok);
    // The same with the statement that the query last prepared or ran.
    static bool check(const QLoggingCategory &category, const QSqlQuery &query, bool ok);
};
