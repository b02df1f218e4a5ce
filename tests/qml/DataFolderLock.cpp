#include "DataFolderLock.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

DataFolderLock::DataFolderLock(const QString &path, QObject *parent) : QObject(parent), m_path(path) { }

DataFolderLock::~DataFolderLock()
{
    unlock();
}

bool DataFolderLock::lock()
{
    if (!m_folder) {
        setFileModes(0400);
        m_folder = std::make_unique<ReadOnlyFolder>(m_path);
    }
    return m_folder->isReadOnly();
}

void DataFolderLock::unlock()
{
    if (!m_folder)
        return;
    m_folder.reset();
    setFileModes(0600);
}

void DataFolderLock::setFileModes(int mode) const
{
    const QStringList files = QDir(m_path).entryList({QStringLiteral("*.sqlite")}, QDir::Files);
    for (const QString &file : files)
        ::chmod(QFile::encodeName(QDir(m_path).filePath(file)).constData(), static_cast<mode_t>(mode));
}
