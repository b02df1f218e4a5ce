#pragma once

#include <QJsonValue>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// A statement prepared straight on the SQLite handle of a Qt connection.
// Restoring a backup binds millions of values, and Qt's positional binding
// formats a placeholder name for every one of them; reading through Qt boxes
// every column in a QVariant and converts every text to UTF-16 first.
class SqliteStatement
{
public:
    // With a category, the first failure of the statement is logged there (SqlFailureLog).
    SqliteStatement(const QSqlDatabase &database, const QString &sql, const QLoggingCategory *log = nullptr);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&) = delete;

    // The connection's own handle, or null when it is not an open SQLite connection.
    static sqlite3 *handleOf(const QSqlDatabase &database);

    bool isValid() const { return m_statement != nullptr; }
    QString errorText() const;
    void bind(int index, const QJsonValue &value);
    void bind(const char *name, const QJsonValue &value);
    // Runs a statement that returns no rows; false when it failed.
    bool execute();

    // Steps to the next row; false at the end or when the step failed.
    bool next();
    bool hasFailed() const { return !m_error.isEmpty(); }
    bool isNull(int column) const;
    QString text(int column) const;
    double real(int column) const;
    int integer(int column) const;
    int columnCount() const;
    QString columnName(int column) const;
    // The column's value with its stored type: integer, real, text or null.
    QJsonValue jsonValue(int column) const;
    // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL.
    int columnType(int column) const;
    qint64 integer64(int column) const;
    // The column's text as SQLite holds it, valid until the next step.
    QByteArray utf8(int column) const;

private:
    void fail(const QString &error);

    sqlite3 *m_handle = nullptr;
    const QLoggingCategory *m_log = nullptr;
    QString m_sql;
    sqlite3_stmt *m_statement = nullptr;
    QString m_error;
};
