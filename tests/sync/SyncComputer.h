#pragma once

#include "TestDatabase.h"
#include "database/SyncCache.h"
#include "database/SyncRound.h"

#include <QString>
#include <memory>

// One simulated computer of a person: its own profile database file, syncing
// through a folder shared with the others.
class SyncComputer
{
public:
    SyncComputer(const QString &name, const QString &folder, const QString &password = QStringLiteral("sync password"));

    DatabaseLibrary &library() { return m_database->library(); }
    TestDatabase &database() { return *m_database; }
    QString name() const { return m_name; }
    QString deviceId();
    QString path() const { return m_database->path(); }

    SyncRound::Report sync(qint64 now = 0);
    void setPassword(const QString &password) { m_password = password; }
    SyncCache &cache() { return m_cache; }

    QVariant scalar(const QString &sql) const { return m_database->scalar(sql); }
    bool exec(const QString &sql) const { return m_database->exec(sql); }

    // Every bookkept row, child row and option in a comparable text, without local ids.
    QString contents() const;

private:
    QString m_name;
    QString m_folder;
    QString m_password;
    std::unique_ptr<TestDatabase> m_database;
    SyncCache m_cache;
};
