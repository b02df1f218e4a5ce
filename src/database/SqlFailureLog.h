#pragma once

#include <QLoggingCategory>
#include <QString>

// The one way a failed SQL statement reaches the log: one warning in the
// caller's category with the driver's text and the statement as written, with
// its placeholders. Bound values never appear; they are the user's private data.
class SqlFailureLog
{
public:
    static void write(const QLoggingCategory &category, const QString &error, const QString &statement);
};
