#pragma once

#include "TestDataDirectory.h"
#include "database/DatabaseLibrary.h"
#include "foundation/ApplicationInfo.h"

#include <QVariant>
#include <memory>

// A profile database in its own temporary data directory, migrated by the
// real scripts up to the given version.
class TestDatabase
{
public:
    explicit TestDatabase(const QString &version = ApplicationInfo::VERSION,
                          const QString &fileName = DatabaseLibrary::DEFAULT_FILE_NAME);

    DatabaseLibrary &library();
    QSqlDatabase database() const;
    QString path() const;
    const TestDataDirectory &directory() const;
    ErrorStackLibrary openErrors() const;

    // Reopens the file with a library of another target version.
    ErrorStackLibrary reopen(const QString &version);

    // The first column of the first row, or an invalid value when the query fails.
    QVariant scalar(const QString &sql, const QVariantList &values = {}) const;
    bool exec(const QString &sql, const QVariantList &values = {}) const;

private:
    TestDataDirectory m_directory;
    QString m_path;
    QString m_connectionName;
    std::unique_ptr<DatabaseLibrary> m_library;
    ErrorStackLibrary m_openErrors;
};
