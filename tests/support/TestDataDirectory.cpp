/*
 * Saves three environment variables, points them at temporary folders and puts the old values back
 * on destruction. The folders are members, so they exist before the constructor body runs and are
 * removed only after the destructor has restored the variables.
 */
#include "TestDataDirectory.h"

#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

// qgetenv returns an empty array for an unset variable as well as for an empty one, so a separate
// flag records which it was.
TestDataDirectory::TestDataDirectory()
    : m_previous(qgetenv("TOVELIN_DATA_DIR")), m_hadPrevious(qEnvironmentVariableIsSet("TOVELIN_DATA_DIR")),
      m_previousRuntime(qgetenv("XDG_RUNTIME_DIR")), m_hadPreviousRuntime(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")),
      m_previousConfig(qgetenv("XDG_CONFIG_HOME")), m_hadPreviousConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
{
    // This switch is not undone by the destructor.
    QStandardPaths::setTestModeEnabled(true);
    qputenv("TOVELIN_DATA_DIR", m_directory.path().toUtf8());
    // QTemporaryDir makes it 0700, which Qt requires of a runtime folder.
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
}

namespace {
void restore(const char *name, bool wasSet, const QByteArray &value)
{
    if (wasSet)
        qputenv(name, value);
    else
        qunsetenv(name);
}
}

TestDataDirectory::~TestDataDirectory()
{
    restore("TOVELIN_DATA_DIR", m_hadPrevious, m_previous);
    restore("XDG_RUNTIME_DIR", m_hadPreviousRuntime, m_previousRuntime);
    restore("XDG_CONFIG_HOME", m_hadPreviousConfig, m_previousConfig);
}

QString TestDataDirectory::path() const
{
    return m_directory.path();
}
QString TestDataDirectory::filePath(const QString &name) const
{
    return m_directory.filePath(name);
}
QString TestDataDirectory::runtimePath() const
{
    return m_runtime.path();
}
QString TestDataDirectory::configPath() const
{
    return m_config.path();
}
bool TestDataDirectory::isValid() const
{
    return m_directory.isValid() && m_runtime.isValid() && m_config.isValid();
}

// Uses lstat, so a symbolic link reports its own mode and not its target's. The mask drops the
// file type: 0100600 becomes 0600. A path that cannot be read gives -1.
int TestDataDirectory::modeOf(const QString &path)
{
    struct stat info;
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}
