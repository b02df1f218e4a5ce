#pragma once

#include <QTemporaryDir>

// Points TOVELIN_DATA_DIR, and the runtime folder that holds files written for
// the user to copy, at a fresh temporary folder for as long as it lives, so no
// test touches the user's files.
class TestDataDirectory
{
public:
    TestDataDirectory();
    ~TestDataDirectory();

    QString path() const;
    QString filePath(const QString &name) const;
    bool isValid() const;

    // The permission bits of a file as the system reports them, for example 0600.
    static int modeOf(const QString &path);

private:
    QTemporaryDir m_directory;
    QByteArray m_previous;
    bool m_hadPrevious;
    QByteArray m_previousRuntime;
    bool m_hadPreviousRuntime;
};
