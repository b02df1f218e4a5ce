#include "TestDataDirectory.h"

#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

TestDataDirectory::TestDataDirectory()
    : m_previous(qgetenv("TOVELIN_DATA_DIR")), m_hadPrevious(qEnvironmentVariableIsSet("TOVELIN_DATA_DIR"))
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("TOVELIN_DATA_DIR", m_directory.path().toUtf8());
}

TestDataDirectory::~TestDataDirectory()
{
    if (m_hadPrevious)
        qputenv("TOVELIN_DATA_DIR", m_previous);
    else
        qunsetenv("TOVELIN_DATA_DIR");
}

QString TestDataDirectory::path() const { return m_directory.path(); }
QString TestDataDirectory::filePath(const QString &name) const { return m_directory.filePath(name); }
bool TestDataDirectory::isValid() const { return m_directory.isValid(); }

int TestDataDirectory::modeOf(const QString &path)
{
    struct stat info;
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}
