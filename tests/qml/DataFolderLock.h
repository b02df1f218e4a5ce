#pragma once

#include "ReadOnlyFolder.h"

#include <QObject>
#include <QString>
#include <memory>

class DatabaseLibrary;

// Lets a QML test make the profile's data read-only, so that every write of
// the open database fails as on a full or locked disk.
class DataFolderLock : public QObject
{
    Q_OBJECT

public:
    DataFolderLock(const QString &path, DatabaseLibrary *database, QObject *parent = nullptr);
    ~DataFolderLock() override;

    // True when nothing can be written there any more.
    Q_INVOKABLE bool lock();
    Q_INVOKABLE void unlock();

private:
    void setFileModes(int mode) const;
    bool setQueryOnly(bool on) const;

    QString m_path;
    DatabaseLibrary *m_database;
    std::unique_ptr<ReadOnlyFolder> m_folder;
};
