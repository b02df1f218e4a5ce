#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// What the viewer window asks of a data export file: whether it is one, and its
// contents once the password is given. The file is read once, when the window
// asks for it; nothing is written and no profile is opened.
class ViewerLibrary : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString fileName READ fileName CONSTANT)

public:
    explicit ViewerLibrary(const QString &path, QObject *parent = nullptr);

    QString fileName() const;
    // "" when the password may be asked for, else the message for the person.
    Q_INVOKABLE QString problem() const;
    // {"payload": {...}, "incomplete": [...]} or {"message": "..."}. An object, not
    // JSON text: parsing the text of a million entries in QML overruns the script
    // engine's stack, while the engine takes over an object of any size.
    Q_INVOKABLE QJsonObject open(const QString &password) const;

private:
    QString m_path;
    QByteArray m_text;
    bool m_read = false;
};
