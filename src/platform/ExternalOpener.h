#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// Opens a link in the desktop's program for it (xdg-open) and says afterwards
// whether that worked. Qt's own way reports only that the opener started, so a
// desktop without a mail program would fail without a word.
class ExternalOpener : public QObject
{
    Q_OBJECT

public:
    explicit ExternalOpener(const QString &program = QStringLiteral("xdg-open"), QObject *parent = nullptr);

    // Starts the opener for url; `finished` carries the request's name back.
    // A link without a scheme is refused at once, so no argument reads as an option.
    Q_INVOKABLE void open(const QUrl &url, const QString &request);

signals:
    void finished(const QString &request, bool opened);

private:
    QString m_program;
};
