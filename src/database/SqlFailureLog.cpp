/*
 * Logs a failure as one warning, unquoted so the SQL stays readable.
 */
#include "database/SqlFailureLog.h"

void SqlFailureLog::write(const QLoggingCategory &category, const QString &error, const QString &statement)
{
    qCWarning(category).noquote() << "SQL error:" << error << statement;
}
