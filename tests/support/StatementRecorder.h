#pragma once

#include <QByteArrayList>
#include <QSqlDatabase>

struct sqlite3;

// Records the SQL statements that run on a Qt SQLite connection while it
// lives, with their bound values written in, as SQLite reports them.
class StatementRecorder
{
public:
    explicit StatementRecorder(const QSqlDatabase &database);
    ~StatementRecorder();

    QByteArrayList statements() const;

private:
    static int record(unsigned type, void *context, void *statement, void *);

    sqlite3 *m_handle;
    QByteArrayList m_statements;
};
