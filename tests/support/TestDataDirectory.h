#pragma once

#include <QTemporaryDir>

// Points TOVELIN_DATA_DIR, XDG_RUNTIME_DIR where files for the user to copy
// go, and XDG_CONFIG_HOME where the autostart entry goes, at fresh temporary
// folders for as long as it lives, so no test touches the user's files.
class TestDataDirectory
{
public:
    TestDataDirectory();
    ~TestDataDirectory();

    QString path() const;
    QString filePath(const QString &name) const;
    QString runtimePath() const;
    QString configPath() const;
    bool isValid() const;

    // The permission bits of a file as the system reports them, for example 0600.
    static int modeOf(const QString &path);

private:
    QTemporaryDir m_directory;
    QTemporaryDir m_runtime;
    QTemporaryDir m_config;
    QByteArray m_previous;
    bool m_hadPrevious;
    QByteArray m_previousRuntime;
    bool m_hadPreviousRuntime;
    QByteArray m_previousConfig;
    bool m_hadPreviousConfig;
};
