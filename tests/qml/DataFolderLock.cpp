#include "DataFolderLock.h"

#include "DatabaseLibrary.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include <sys/stat.h>

DataFolderLock::DataFolderLock(const QString &path, DatabaseLibrary *database, QObject *parent)
    : QObject(parent), m_path(path), m_database(database)
{ }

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
    // A connection in write-ahead mode keeps writing into its open log whatever
    // the file modes say; query_only makes it refuse every write the way a
    // connection opened on the read-only file does.
    return m_folder->isReadOnly() && setQueryOnly(true);
}

void DataFolderLock::unlock()
{
    if (!m_folder)
        return;
    setQueryOnly(false);
    m_folder.reset();
    setFileModes(0600);
}

void DataFolderLock::setFileModes(int mode) const
{
    const QStringList files = QDir(m_path).entryList({QStringLiteral("*.sqlite")}, QDir::Files);
    for (const QString &file : files)
        ::chmod(QFile::encodeName(QDir(m_path).filePath(file)).constData(), static_cast<mode_t>(mode));
}

bool DataFolderLock::setQueryOnly(bool on) const
{
    QSqlQuery query(m_database->database());
    return query.exec(on ? QStringLiteral("PRAGMA query_only = 1") : QStringLiteral("PRAGMA query_only = 0"));
}
