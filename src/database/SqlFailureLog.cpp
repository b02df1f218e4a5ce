#include "SqlFailureLog.h"

#include <QSqlError>
#include <QSqlQuery>

void SqlFailureLog::write(const QLoggingCategory &category, const QString &error, const QString &statement)
{
    qCWarning(category).noquote() << "SQL error:" << error << statement;
}

bool SqlFailureLog::check(const QLoggingCategory &category, const QSqlQuery &query, const QString &statement, bool ok)
{
    if (!ok)
        write(category, query.lastError().text(), statement);
    return ok;
}

bool SqlFailureLog::check(const QLoggingCategory &category, const QSqlQuery &query, bool ok)
{
    return check(category, query, query.lastQuery(), ok);
}
