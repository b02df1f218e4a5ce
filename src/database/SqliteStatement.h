#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// The one way the back end runs SQL: a statement prepared straight on the
// SQLite handle of a Qt connection, bound, run and read, with its first failure
// logged in the caller's category (the statement text, never the bound values).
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
    // Qt values as the record operations give them: a text is never NULL (the
    // schema and the readers expect ''), whole numbers and booleans are integers.
    void bindValue(int index, const QVariant &value);
    void bindValue(const QString &name, const QVariant &value);
    void bindValues(const QVariantMap &named);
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
    // The column of that name in the result, or -1.
    int column(const char *name) const;
    QString text(const char *name) const { return text(column(name)); }
    qint64 integer64(const char *name) const { return integer64(column(name)); }
    int integer(const char *name) const { return integer(column(name)); }
    // The column's value with its stored type; invalid for NULL.
    QVariant value(int column) const;
    // The current row as an object of its columns.
    QJsonObject rowObject() const;
    // Every row from here on; stops at a failed step, which hasFailed() then tells.
    QJsonArray remainingRows();
    // The row id of the connection's last insert; -1 without a connection.
    qint64 lastInsertId() const;
    // The rows that the connection's last finished write changed.
    int changes() const;

private:
    void fail(const QString &error);

    sqlite3 *m_handle = nullptr;
    const QLoggingCategory *m_log = nullptr;
    QString m_sql;
    sqlite3_stmt *m_statement = nullptr;
    QString m_error;
};
