/*
 * Wraps one prepared SQLite statement from preparation to finalizing. The constructor compiles the
 * SQL, the bind methods fill its placeholders, and then either execute() runs it once or next()
 * walks through its rows while the column readers look at the current one. Values must be bound
 * before the first step. Errors while preparing or stepping go through fail(), which keeps the
 * text for errorText() and hasFailed(). The connection is only borrowed and must stay open for as
 * long as the statement is in use.
 */
#include "database/SqliteStatement.h"

#include "database/SqlFailureLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

// Does not throw: after a failure m_statement is null, isValid() is false, and execute() and
// next() return false without calling SQLite.
SqliteStatement::SqliteStatement(const QSqlDatabase &database, const QString &sql, const QLoggingCategory *log)
    : m_handle(handleOf(database)), m_log(log), m_sql(sql)
{
    if (!m_handle) {
        fail(QStringLiteral("not an open SQLite connection"));
        return;
    }
    const QByteArray text = sql.toUtf8();
    const char *tail = nullptr;
    if (sqlite3_prepare_v2(m_handle, text.constData(), int(text.size()), &m_statement, &tail) != SQLITE_OK) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        fail(QString::fromUtf8(sqlite3_errmsg(m_handle)));
        return;
    }
    // A second statement would be dropped without a word; comments and blanks may follow.
    const qsizetype rest = text.size() - (tail - text.constData());
    // The rest is compiled as a probe. After "SELECT 1; -- note" it succeeds without producing a
    // statement and is accepted; after "SELECT 1; SELECT 2" it produces one, and the whole text is
    // refused.
    sqlite3_stmt *more = nullptr;
    if (rest > 0 && (sqlite3_prepare_v2(m_handle, tail, int(rest), &more, nullptr) != SQLITE_OK || more)) {
        sqlite3_finalize(more);
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        fail(QStringLiteral("Unable to execute multiple statements at a time"));
    }
}

SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept
    : m_handle(other.m_handle), m_log(other.m_log), m_sql(std::move(other.m_sql)), m_statement(other.m_statement),
      m_error(std::move(other.m_error))
{
    // The destructor finalizes m_statement, so the source has to let go of it or it would be
    // finalized twice.
    other.m_statement = nullptr;
}

// Only the first failure is logged: a statement that cannot run fails on every later step too.
void SqliteStatement::fail(const QString &error)
{
    // The log test has to come before the assignment, because an empty m_error is what marks the
    // first failure. A later failure still replaces the stored text.
    if (m_log && m_error.isEmpty())
        SqlFailureLog::write(*m_log, error, m_sql);
    m_error = error;
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

sqlite3 *SqliteStatement::handleOf(const QSqlDatabase &database)
{
    if (!database.isOpen() || !database.driver())
        return nullptr;
    // The driver hands out its handle inside a QVariant. The type name is compared before the
    // cast, so that another driver's handle is not taken for a sqlite3 pointer; constData() points
    // at the stored pointer, hence the extra dereference.
    const QVariant handle = database.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

QString SqliteStatement::errorText() const
{
    return m_error;
}

// Whole numbers are bound as integers, so a round trip keeps the stored type
// and value of every column. Nested JSON is stored as its compact text.
void SqliteStatement::bind(int index, const QJsonValue &value)
{
    // Callers count placeholders from 0, SQLite from 1.
    const int position = index + 1;
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        sqlite3_bind_null(m_statement, position);
        return;
    case QJsonValue::Bool:
        sqlite3_bind_int(m_statement, position, value.toBool() ? 1 : 0);
        return;
    case QJsonValue::Double: {
        const double number = value.toDouble();
        const double limit = 9007199254740992.0; // 2^53
        // The range is tested first because converting a double that does not fit into qint64 is
        // undefined. So 3.0 is bound as the integer 3, while 2.5 and anything from 2^53 upwards
        // stay real.
        if (number > -limit && number < limit && number == double(qint64(number)))
            sqlite3_bind_int64(m_statement, position, qint64(number));
        else
            sqlite3_bind_double(m_statement, position, number);
        return;
    }
    case QJsonValue::String: {
        const QByteArray text = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy, which it needs because the byte array
        // is gone once this method returns.
        sqlite3_bind_text(m_statement, position, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        return;
    }
    case QJsonValue::Array:
    case QJsonValue::Object: {
        const QJsonDocument document
            = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
        const QByteArray text = document.toJson(QJsonDocument::Compact);
        sqlite3_bind_text(m_statement, position, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

void SqliteStatement::bind(const char *name, const QJsonValue &value)
{
    // The name includes its prefix, as in :id. SQLite answers 0 for a name that the statement does
    // not contain, and the value is then skipped without an error.
    const int position = sqlite3_bind_parameter_index(m_statement, name);
    if (position > 0)
        bind(position - 1, value);
}

void SqliteStatement::bindValue(int index, const QVariant &value)
{
    const int position = index + 1;
    // Types without a case of their own are bound as the text that toString() gives.
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        sqlite3_bind_null(m_statement, position);
        return;
    case QMetaType::Bool:
        sqlite3_bind_int(m_statement, position, value.toBool() ? 1 : 0);
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        sqlite3_bind_int64(m_statement, position, value.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(m_statement, position, value.toDouble());
        return;
    default: {
        const QByteArray text = value.toString().toUtf8();
        // A null QString still binds as '' (text() of an empty array is not null).
        sqlite3_bind_text(m_statement, position, text.isNull() ? "" : text.constData(), int(text.size()),
                          SQLITE_TRANSIENT);
        return;
    }
    }
}

void SqliteStatement::bindValue(const QString &name, const QVariant &value)
{
    const int position = sqlite3_bind_parameter_index(m_statement, name.toUtf8().constData());
    if (position > 0)
        bindValue(position - 1, value);
}

void SqliteStatement::bindValues(const QVariantMap &named)
{
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        bindValue(it.key(), it.value());
}

int SqliteStatement::column(const char *name) const
{
    const int count = columnCount();
    for (int i = 0; i < count; ++i) {
        // The match is exact and case-sensitive, and the first of several equal names wins.
        if (qstrcmp(sqlite3_column_name(m_statement, i), name) == 0)
            return i;
    }
    return -1;
}

QVariant SqliteStatement::value(int column) const
{
    // The stored type is asked for before the value is read, since reading a column as another
    // type can convert it in place.
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_NULL:
        return QVariant();
    default:
        return QVariant(text(column));
    }
}

QJsonObject SqliteStatement::rowObject() const
{
    QJsonObject row;
    const int count = columnCount();
    // Columns are keyed by name, so of two columns with the same name only the last one survives;
    // joins need aliases to keep both.
    for (int i = 0; i < count; ++i)
        row.insert(columnName(i), jsonValue(i));
    return row;
}

QJsonArray SqliteStatement::remainingRows()
{
    QJsonArray rows;
    // A row already reached by an earlier next() is not included.
    while (next())
        rows.append(rowObject());
    return rows;
}

qint64 SqliteStatement::lastInsertId() const
{
    return m_handle ? sqlite3_last_insert_rowid(m_handle) : -1;
}

int SqliteStatement::changes() const
{
    // Reading rows does not alter this count, and a statement that failed can leave an older one
    // in place, so check execute() before relying on it.
    return m_handle ? sqlite3_changes(m_handle) : 0;
}

// Stop calling once it returns false: SQLite resets a finished statement by itself, and another
// step would run the query from the start again.
bool SqliteStatement::next()
{
    if (!m_statement)
        return false;
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        fail(QString::fromUtf8(sqlite3_errmsg(m_handle)));
    return false;
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

QString SqliteStatement::text(int column) const
{
    // The text is fetched before its length, because that call may convert the value and the byte
    // count has to match the converted form. Passing the length keeps text with embedded zero
    // characters whole.
    const auto *characters = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return characters ? QString::fromUtf8(characters, sqlite3_column_bytes(m_statement, column)) : QString();
}

double SqliteStatement::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

int SqliteStatement::integer(int column) const
{
    // Narrows to int, so ids or numbers that may exceed 32 bits belong in integer64().
    return int(sqlite3_column_int64(m_statement, column));
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

QString SqliteStatement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_statement, column));
}

QJsonValue SqliteStatement::jsonValue(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return QJsonValue(qint64(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QJsonValue(sqlite3_column_double(m_statement, column));
    case SQLITE_NULL:
        // NULL becomes an explicit JSON null, so the key still appears in rowObject().
        return QJsonValue(QJsonValue::Null);
    default:
        return QJsonValue(text(column));
    }
}

int SqliteStatement::columnType(int column) const
{
    return sqlite3_column_type(m_statement, column);
}

qint64 SqliteStatement::integer64(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

QByteArray SqliteStatement::utf8(int column) const
{
    const auto *characters = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    // No bytes are copied, and copies of the returned array share the same memory. A caller that
    // keeps the text past the next step or the end of this statement needs a deep copy. NULL gives
    // an empty array.
    return QByteArray::fromRawData(characters, characters ? sqlite3_column_bytes(m_statement, column) : 0);
}

bool SqliteStatement::execute()
{
    if (!m_statement)
        return false;
    const int result = sqlite3_step(m_statement);
    // A returned row also counts as success, though only this first step is made and the row is
    // dropped.
    const bool done = result == SQLITE_DONE || result == SQLITE_ROW;
    // The error text is taken before the reset, while it still describes the failed step.
    if (!done)
        fail(QString::fromUtf8(sqlite3_errmsg(m_handle)));
    // Leaves the statement ready for another round of binding and running. The old values are
    // cleared, so a placeholder that is not bound again is NULL rather than a leftover from the
    // previous run.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    return done;
}
