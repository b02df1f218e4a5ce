#pragma once

#include <QJsonValue>
#include <QSqlDatabase>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// A statement prepared straight on the SQLite handle of a Qt connection.
// Restoring a backup binds millions of values, and Qt's positional binding
// formats a placeholder name for every one of them.
class SqliteStatement
{
public:
    SqliteStatement(const QSqlDatabase &database, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    static sqlite3 *handleOf(const QSqlDatabase &database);

    bool isValid() const { return m_statement != nullptr; }
    QString errorText() const;
    void bind(int index, const QJsonValue &value);
    bool execute();

private:
    sqlite3 *m_handle = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    QString m_error;
};
