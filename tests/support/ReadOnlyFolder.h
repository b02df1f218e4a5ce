#pragma once

#include <QString>

#include <linux/capability.h>

// Makes a folder read-only for this thread as long as it lives. Root ignores
// folder modes, so its right to do so is set aside on this thread meanwhile.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path);
    ~ReadOnlyFolder();

    // True when a file can no longer be created there.
    bool isReadOnly() const;

private:
    QString m_path;
    __user_cap_data_struct m_saved[2]{};
    bool m_capabilitiesChanged = false;
};
