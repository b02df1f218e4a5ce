/*
 * Registers a SQLite trace callback that appends each statement's expanded SQL to a list until
 * destruction.
 */
#include "StatementRecorder.h"

#include "database/SqliteStatement.h"

#include <sqlite3.h>

StatementRecorder::StatementRecorder(const QSqlDatabase &database) : m_handle(SqliteStatement::handleOf(database))
{
    // SQLite keeps this pointer and one trace callback per connection, so a second recorder on the
    // same connection replaces the first.
    if (m_handle)
        sqlite3_trace_v2(m_handle, SQLITE_TRACE_STMT, record, this);
}

StatementRecorder::~StatementRecorder()
{
    if (m_handle)
        sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
}

QByteArrayList StatementRecorder::statements() const
{
    return m_statements;
}

int StatementRecorder::record(unsigned, void *context, void *statement, void *)
{
    // The expanded text belongs to the caller and is null when memory runs out; sqlite3_free
    // accepts null.
    char *sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(statement));
    if (sql)
        static_cast<StatementRecorder *>(context)->m_statements.append(QByteArray(sql));
    sqlite3_free(sql);
    return 0;
}
