#pragma once

#include "ReadOnlyFolder.h"

#include <QObject>
#include <QString>
#include <memory>

// Lets a QML test make the profile's data read-only, so that every write of
// the open database fails as on a full or locked disk.
class DataFolderLock : public QObject
{
    Q_OBJECT

public:
    explicit DataFolderLock(const QString &path, QObject *parent = nullptr);
    ~DataFolderLock() override;

    // True when nothing can be written there any more.
    Q_INVOKABLE bool lock();
    Q_INVOKABLE void unlock();

private:
    void setFileModes(int mode) const;

    QString m_path;
    std::unique_ptr<ReadOnlyFolder> m_folder;
};
