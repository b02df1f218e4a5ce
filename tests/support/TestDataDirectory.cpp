#include "TestDataDirectory.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {
void restore(const char *name, bool had, const QByteArray &value)
{
    if (had)
        qputenv(name, value);
    else
        qunsetenv(name);
}
}

TestDataDirectory::TestDataDirectory()
    : m_previous(qgetenv("TOVELIN_DATA_DIR")),
      m_hadPrevious(qEnvironmentVariableIsSet("TOVELIN_DATA_DIR")),
      m_previousRuntime(qgetenv("XDG_RUNTIME_DIR")),
      m_hadPreviousRuntime(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("TOVELIN_DATA_DIR", m_directory.path().toUtf8());
    const QString runtime = m_directory.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
}

TestDataDirectory::~TestDataDirectory()
{
    restore("TOVELIN_DATA_DIR", m_hadPrevious, m_previous);
    restore("XDG_RUNTIME_DIR", m_hadPreviousRuntime, m_previousRuntime);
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
