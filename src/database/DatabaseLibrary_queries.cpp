/*
 * Provides the query helpers on which the class's other methods are built. SQL text and bound
 * values become a prepared statement on the profile's connection, which is then executed, read as
 * JSON rows or asked for a single value. Further helpers find new row ids, end failed transactions
 * and build month filters. Values are bound, while names of tables and columns are put into the
 * SQL text.
 */
#include "database/DatabaseLibrary.h"

#include "database/SqliteStatement.h"

#include <QDate>
#include <QJsonDocument>
#include <QRegularExpression>

#include <sqlite3.h>

Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

namespace {
bool isIdentifier(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(name).hasMatch();
}
}

QJsonArray DatabaseLibrary::queryToJsonArray(SqliteStatement &query)
{
    return query.remainingRows();
}

// A refused name and a table that doesn't exist both give an empty list.
QStringList DatabaseLibrary::tableColumns(const QString &table) const
{
    QStringList columns;
    // The name goes into the statement text, so anything but a plain identifier is refused.
    if (!isIdentifier(table))
        return columns;
    // SQLite binds values, not names, so the table can't be passed as a parameter.
    SqliteStatement query = statement(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (query.next())
        columns.append(query.text("name"));
    return columns;
}

// The statement's connection tells; a statement without one asks the profile's.
int DatabaseLibrary::lastInsertId(const SqliteStatement &query) const
{
    // A negative result means the statement has no id to report.
    const qint64 reported = query.lastInsertId();
    if (reported >= 0)
        return int(reported);
    sqlite3 *handle = SqliteStatement::handleOf(m_database);
    return handle ? int(sqlite3_last_insert_rowid(handle)) : -1;
}

SqliteStatement DatabaseLibrary::statement(const QString &sql, const QVariantMap &named) const
{
    SqliteStatement prepared(m_database, sql, &lcDatabase());
    prepared.bindValues(named);
    return prepared;
}

SqliteStatement DatabaseLibrary::positionalStatement(const QString &sql, const QVariantList &positional) const
{
    SqliteStatement prepared(m_database, sql, &lcDatabase());
    // Binding counts from 0, in the order of the question marks.
    for (int i = 0; i < positional.size(); ++i)
        prepared.bindValue(i, positional.at(i));
    return prepared;
}

bool DatabaseLibrary::run(const QString &sql, const QVariantMap &named) const
{
    return statement(sql, named).execute();
}

int DatabaseLibrary::insertRow(const QString &sql, const QVariantMap &named)
{
    // The statement is kept in a variable because lastInsertId asks it after execution.
    SqliteStatement insert = statement(sql, named);
    if (!insert.execute())
        return -1;
    return lastInsertId(insert);
}

QJsonArray DatabaseLibrary::rowsOf(const QString &sql, const QVariantMap &named) const
{
    SqliteStatement query = statement(sql, named);
    return queryToJsonArray(query);
}

QString DatabaseLibrary::rowsAsJson(const QString &sql, const QVariantMap &named) const
{
    return jsonText(rowsOf(sql, named));
}

// Without a row the result is an invalid QVariant: toInt() then gives 0 and sets its ok flag to
// false, which callers use to notice a missing value.
QVariant DatabaseLibrary::firstValue(const QString &sql, const QVariantMap &named) const
{
    SqliteStatement query = statement(sql, named);
    return query.next() ? query.value(0) : QVariant();
}

int DatabaseLibrary::oldestYear(const QString &sql) const
{
    bool ok = false;
    const int year = firstValue(sql).toString().toInt(&ok);
    // Without a readable year, as in an empty table, the answer is three years back: 2021 when it
    // is 2024.
    return ok ? year : QDate::currentDate().year() - 3;
}

// Returns false so that a failing caller can undo and report in one statement.
bool DatabaseLibrary::rollback()
{
    m_database.rollback();
    return false;
}

QString DatabaseLibrary::jsonText(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QString DatabaseLibrary::jsonText(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString DatabaseLibrary::firstDayOfMonth(int year, int month)
{
    // The month is padded to two digits, so March 2024 gives 2024-03-01, the form SQLite's date
    // functions read and text comparison needs.
    return QStringLiteral("%1-%2-01").arg(year).arg(month, 2, 10, QLatin1Char('0'));
}

// 0 stands for any year or month; the column is one of this class's own stamp columns.
// A year, with or without its month, is a range of days, which the tables' day index
// finds without reading every row of a long history.
SqliteStatement DatabaseLibrary::monthlyStatement(const QString &sql, const QString &stampColumn, int year,
                                                  int month) const
{
    QVariantMap values;
    QStringList conditions;
    if (year != 0) {
        // A whole year starts in January: 2024 with month 0 covers 2024-01-01 up to, but without,
        // 2025-01-01. December 2024 ends at that same limit.
        const QString length = month == 0 ? QStringLiteral("+1 year") : QStringLiteral("+1 month");
        const QString first = firstDayOfMonth(year, month == 0 ? 1 : month);
        conditions << QStringLiteral("date(%1) >= :first AND date(%1) < date(:start, '%2')").arg(stampColumn, length);
        values.insert(QStringLiteral(":first"), first);
        values.insert(QStringLiteral(":start"), first);
    } else if (month != 0) {
        // A month alone matches that month in any year. The cast turns the text 03 into 3, so it
        // equals the bound number.
        conditions << QStringLiteral("CAST(STRFTIME('%m', %1) AS INTEGER) = :month").arg(stampColumn);
        values.insert(QStringLiteral(":month"), month);
    }
    const QString filter
        = conditions.isEmpty() ? QString() : QStringLiteral("WHERE ") + conditions.join(QStringLiteral(" AND "));
    // The sql must hold a %1 for the filter, which is empty when both are 0. Its %Y and %m are
    // left alone, as arg() replaces numbered markers.
    return statement(sql.arg(filter), values);
}
