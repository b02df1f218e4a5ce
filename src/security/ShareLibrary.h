#pragma once

#include <QObject>

// Writes, copies and reads the files that the user picks in file dialogs.
// The desktop has no share sheet, so the two share operations always fail.
class ShareLibrary : public QObject
{
    Q_OBJECT

public:
    explicit ShareLibrary(QObject *parent = nullptr);

    Q_INVOKABLE static QString toFilePath(const QString &urlOrPath);
    Q_INVOKABLE bool saveFile(const QString &content, const QString &filename) const;
    Q_INVOKABLE bool copyFile(const QString &source, const QString &target) const;
    Q_INVOKABLE QString readTextFile(const QString &filename) const;
    Q_INVOKABLE bool shareFile(const QString &message, const QString &content, const QString &mimeType,
                               const QString &extensionOrFilename) const;
    Q_INVOKABLE bool shareExistingFile(const QString &message, const QString &path, const QString &mimeType) const;

private:
    static bool writeWhole(const QString &path, const QByteArray &bytes);
};
