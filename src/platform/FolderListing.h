#pragma once

#include <QObject>
#include <QStringList>

// What the interface's own file chooser shows and checks: the entries of a
// folder and what a typed path names. Paths go in as URLs or plain paths
// and come out as plain absolute paths.
class FolderListing : public QObject
{
    Q_OBJECT

public:
    explicit FolderListing(QObject *parent = nullptr);

    // The entries as a JSON array of {"folder": bool, "name": text}: folders
    // first, then files that match one of the patterns (all files without
    // any), each group sorted as a person reads; hidden entries left out.
    Q_INVOKABLE static QString entries(const QString &folder, const QStringList &patterns, bool foldersOnly);
    // "folder", "file", or "" when nothing is there.
    Q_INVOKABLE static QString kind(const QString &path);
    // A typed name or path, relative to the folder, "~" for home, cleaned.
    Q_INVOKABLE static QString resolve(const QString &folder, const QString &typed);
    // The folder above; the root stays the root.
    Q_INVOKABLE static QString parentOf(const QString &folder);
    Q_INVOKABLE static QString homeFolder();

    static QString plainPath(const QString &urlOrPath);
};
