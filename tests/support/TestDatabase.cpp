/*
 * Opens a profile database in a temporary data directory and offers small query helpers on its
 * connection. The constructor goes through reopen, which can be called again to load the same file
 * with another version. The helpers need the library that reopen creates.
 */
#include "TestDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

TestDatabase::TestDatabase(const QString &version, const QString &fileName) : m_path(m_directory.filePath(fileName))
{
    // Keeps the errors of this first opening only; later calls of reopen just return theirs.
    m_openErrors = reopen(version);
}

ErrorStackLibrary TestDatabase::reopen(const QString &version)
{
    // Each fixture gets a connection of its own, so two can be open at once.
    static int fixtures = 0;
    // The name is chosen once, so a reopened fixture keeps its connection name.
    if (m_connectionName.isEmpty())
        m_connectionName = QStringLiteral("test-%1").arg(++fixtures);
    // The old library must be gone before the new one is built, as both use the same connection
    // name. References obtained from library() end here.
    m_library.reset();
    m_library = std::make_unique<DatabaseLibrary>(version, m_connectionName);
    return m_library->loadUpdateOrCreateDatabase(m_path);
}

DatabaseLibrary &TestDatabase::library()
{
    return *m_library;
}
QSqlDatabase TestDatabase::database() const
{
    return m_library->database();
}
QString TestDatabase::path() const
{
    return m_path;
}
const TestDataDirectory &TestDatabase::directory() const
{
    return m_directory;
}
ErrorStackLibrary TestDatabase::openErrors() const
{
    return m_openErrors;
}

QVariant TestDatabase::scalar(const QString &sql, const QVariantList &values) const
{
    QSqlQuery query(database());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qWarning() << "test query failed:" << sql << query.lastError().text();
        return QVariant();
    }
    // A query without rows gives an invalid value too, but without a warning.
    return query.next() ? query.value(0) : QVariant();
}

bool TestDatabase::exec(const QString &sql, const QVariantList &values) const
{
    QSqlQuery query(database());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    const bool ok = query.exec();
    if (!ok)
        qWarning() << "test statement failed:" << sql << query.lastError().text();
    return ok;
}
