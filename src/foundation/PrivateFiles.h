#pragma once

#include <QByteArray>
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

    // The folder for files the user copies or sends on later (share files, reports,
    // exports): below the per-user runtime folder, 0700 and owned by the user, never
    // a link. Empty text when it cannot be had.
    static QString outputDirectory();

    // Writes a new owner-only file of that name into outputDirectory(). A file or link
    // already there is replaced, never followed or written through. Returns the full
    // path, or empty text on failure.
    static QString writeOutputFile(const QString &fileName, const QByteArray &contents);
};
