#include "DatabaseLibrary.h"

#include "SqlFailureLog.h"

#include <QDate>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSqlRecord>

Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

namespace {
// A null text would be stored as SQL NULL; the schema and the readers expect ''.
QVariant bindable(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        return QStringLiteral("");
    return value;
}

bool isIdentifier(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(name).hasMatch();
}
}

QJsonArray DatabaseLibrary::queryToJsonArray(QSqlQuery &query)
{
    QJsonArray rows;
    if (!query.isActive() || !query.isSelect())
        return rows;
    while (query.next()) {
        const QSqlRecord record = query.record();
        QJsonObject row;
        for (int i = 0; i < record.count(); ++i) {
            const QVariant value = record.value(i);
            row.insert(record.fieldName(i), value.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue::fromVariant(value));
        }
        rows.append(row);
    }
    return rows;
}

QStringList DatabaseLibrary::tableColumns(const QString &table) const
{
    QStringList columns;
    // The name goes into the statement text, so anything but a plain identifier is refused.
    if (!isIdentifier(table))
        return columns;
    QSqlQuery query(m_database);
    if (!SqlFailureLog::check(lcDatabase(), query, query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table))))
        return columns;
    while (query.next())
        columns.append(query.value(QStringLiteral("name")).toString());
    return columns;
}

int DatabaseLibrary::lastInsertId(const QSqlQuery &query) const
{
    bool ok = false;
    const int reported = query.lastInsertId().toInt(&ok);
    if (ok)
        return reported;
    QSqlQuery fallback(m_database);
    if (!fallback.exec(QStringLiteral("SELECT last_insert_rowid();")) || !fallback.next())
        return -1;
    const int read = fallback.value(0).toInt(&ok);
    return ok ? read : -1;
}

bool DatabaseLibrary::run(QSqlQuery &query, const QString &sql, const QVariantMap &named) const
{
    if (!query.prepare(sql))
        return SqlFailureLog::check(lcDatabase(), query, sql, false);
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        query.bindValue(it.key(), bindable(it.value()));
    return SqlFailureLog::check(lcDatabase(), query, sql, query.exec());
}

bool DatabaseLibrary::runPositional(QSqlQuery &query, const QString &sql, const QVariantList &values) const
{
    if (!query.prepare(sql))
        return SqlFailureLog::check(lcDatabase(), query, sql, false);
    for (const QVariant &value : values)
        query.addBindValue(bindable(value));
    return SqlFailureLog::check(lcDatabase(), query, sql, query.exec());
}

bool DatabaseLibrary::run(const QString &sql, const QVariantMap &named) const
{
    QSqlQuery query(m_database);
    return run(query, sql, named);
}

int DatabaseLibrary::insertRow(const QString &sql, const QVariantMap &named)
{
    QSqlQuery query(m_database);
    if (!run(query, sql, named))
        return -1;
    return lastInsertId(query);
}

QJsonArray DatabaseLibrary::rowsOf(const QString &sql, const QVariantMap &named) const
{
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!run(query, sql, named))
        return QJsonArray();
    return queryToJsonArray(query);
}

QString DatabaseLibrary::rowsAsJson(const QString &sql, const QVariantMap &named) const
{
    return jsonText(rowsOf(sql, named));
}

QVariant DatabaseLibrary::firstValue(const QString &sql, const QVariantMap &named) const
{
    QSqlQuery query(m_database);
    if (!run(query, sql, named) || !query.next())
        return QVariant();
    return query.value(0);
}

int DatabaseLibrary::oldestYear(const QString &sql) const
{
    bool ok = false;
    const int year = firstValue(sql).toString().toInt(&ok);
    return ok ? year : QDate::currentDate().year() - 3;
}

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
    return QStringLiteral("%1-%2-01").arg(year).arg(month, 2, 10, QLatin1Char('0'));
}

// 0 stands for any year or month; the column is one of this class's own stamp columns.
// A year, with or without its month, is a range of days, which the tables' day index
// finds without reading every row of a long history.
bool DatabaseLibrary::runMonthly(QSqlQuery &query, const QString &sql, const QString &stampColumn, int year,
                                 int month) const
{
    QVariantMap values;
    QStringList conditions;
    if (year != 0) {
        const QString length = month == 0 ? QStringLiteral("+1 year") : QStringLiteral("+1 month");
        const QString first = firstDayOfMonth(year, month == 0 ? 1 : month);
        conditions << QStringLiteral("date(%1) >= :first AND date(%1) < date(:start, '%2')").arg(stampColumn, length);
        values.insert(QStringLiteral(":first"), first);
        values.insert(QStringLiteral(":start"), first);
    } else if (month != 0) {
        conditions << QStringLiteral("CAST(STRFTIME('%m', %1) AS INTEGER) = :month").arg(stampColumn);
        values.insert(QStringLiteral(":month"), month);
    }
    const QString filter =
        conditions.isEmpty() ? QString() : QStringLiteral("WHERE ") + conditions.join(QStringLiteral(" AND "));
    query.setForwardOnly(true);
    return run(query, sql.arg(filter), values);
}
