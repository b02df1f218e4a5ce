/*
 * Answers questions about folders and paths straight from the file system and keeps no state
 * between calls. Folder arguments, and the path given to kind(), pass through plainPath() first,
 * so URLs and plain paths work alike. entries() filters files by wildcard, sorts folders and files
 * separately and joins them into one JSON text.
 */
#include "platform/FolderListing.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {
// No patterns means no restriction. Otherwise one match is enough.
bool matchesAny(const QString &name, const QList<QRegularExpression> &patterns)
{
    if (patterns.isEmpty())
        return true;
    return std::any_of(patterns.cbegin(), patterns.cend(),
                       [&name](const QRegularExpression &pattern) { return pattern.match(name).hasMatch(); });
}

// The converted expressions are anchored to the whole name, so "*.json" does not match
// "a.json.bak".
QList<QRegularExpression> wildcards(const QStringList &patterns)
{
    QList<QRegularExpression> expressions;
    for (const QString &pattern : patterns) {
        // "*.JSON" from another system is still a backup.
        expressions.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                              QRegularExpression::CaseInsensitiveOption));
    }
    return expressions;
}

QJsonArray sortedEntries(QStringList names, bool folder)
{
    // The C locale's collator compares code points; people read "Bericht 9" before "Bericht 10".
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The collator itself serves as the comparison, so both settings above must be made before
    // sorting.
    std::sort(names.begin(), names.end(), collator);
    QJsonArray entries;
    for (const QString &name : names)
        entries.append(QJsonObject{{QStringLiteral("folder"), folder}, {QStringLiteral("name"), name}});
    return entries;
}
}

FolderListing::FolderListing(QObject *parent) : QObject(parent) { }

QString FolderListing::plainPath(const QString &urlOrPath)
{
    const QUrl url(urlOrPath, QUrl::TolerantMode);
    return url.isLocalFile() ? url.toLocalFile() : urlOrPath;
}

QString FolderListing::entries(const QString &folder, const QStringList &patterns, bool foldersOnly)
{
    const QDir directory(plainPath(folder));
    // Folders the user may not read are left out here, while files are listed without that
    // condition.
    const QStringList folders = directory.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable);
    QStringList files;
    if (!foldersOnly) {
        const QList<QRegularExpression> expressions = wildcards(patterns);
        for (const QString &name : directory.entryList(QDir::Files))
            if (matchesAny(name, expressions))
                files.append(name);
    }
    QJsonArray all = sortedEntries(folders, true);
    for (const QJsonValue &file : sortedEntries(files, false))
        all.append(file);
    return QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact));
}

QString FolderListing::kind(const QString &path)
{
    const QFileInfo info(plainPath(path));
    // Asked first because exists() is true for folders as well.
    if (info.isDir())
        return QStringLiteral("folder");
    if (info.exists())
        return QStringLiteral("file");
    return QString();
}

QString FolderListing::resolve(const QString &folder, const QString &typed)
{
    const QString text = typed.trimmed();
    // mid(1) drops the tilde but keeps the slash: with the home "/home/a", "~/x/../y" becomes
    // "/home/a/y". A name such as "~x" does not count as home and is taken relative to the folder.
    if (text == QStringLiteral("~") || text.startsWith(QStringLiteral("~/")))
        return QDir::cleanPath(QDir::homePath() + text.mid(1));
    if (QDir::isAbsolutePath(text))
        return QDir::cleanPath(text);
    return QDir::cleanPath(plainPath(folder) + QLatin1Char('/') + text);
}

QString FolderListing::parentOf(const QString &folder)
{
    // Cleaning removes a trailing slash. Without it, the parent of "/home/a/" would come out as
    // "/home/a" instead of "/home".
    const QString path = QDir::cleanPath(plainPath(folder));
    if (path == QStringLiteral("/"))
        return path;
    const QString parent = QFileInfo(path).path();
    return parent.isEmpty() ? QStringLiteral("/") : parent;
}

QString FolderListing::homeFolder()
{
    return QDir::homePath();
}
