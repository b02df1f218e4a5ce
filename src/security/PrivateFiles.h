#pragma once

#include <QString>

// Keeps the user's data readable by its owner only, whatever the umask:
// folders 0700, files 0600.
class PrivateFiles
{
public:
    // Creates the folder with its missing parents and restricts it to the owner.
    static bool ensurePrivateDirectory(const QString &path);

    // Creates an empty owner-only file when none exists; an existing file is
    // never truncated, only its permissions are narrowed.
    static bool ensurePrivateFile(const QString &path);

    static bool restrictToOwner(const QString &path);
};
