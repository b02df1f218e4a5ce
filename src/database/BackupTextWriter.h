#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class SqliteStatement;

// Writes the indented text of a backup as QJsonDocument would write it, one row
// at a time while the rows are read: a profile of years has millions of values,
// and a tree of JSON objects of them costs several times the finished text.
class BackupTextWriter
{
public:
    BackupTextWriter(const QString &created, const QString &version);

    // Tables must come in sorted order, as QJsonObject keeps its keys.
    void beginTable(const QString &name);
    void row(const SqliteStatement &statement);
    void endTable();
    // The finished text; the writer is empty afterwards.
    QString finish();

    // The column order in which rows are written: their names sorted.
    void setColumns(const SqliteStatement &statement);

private:
    void value(const SqliteStatement &statement, int column);
    void text(const QByteArray &utf8);
    static QByteArray quoted(const QByteArray &utf8);
    void moveToText();

    // The finished part as the caller receives it, and the rows since in UTF-8:
    // converting as it goes keeps two copies of the whole text from meeting.
    QString m_text;
    QByteArray m_json;
    QString m_version;
    QList<QPair<QByteArray, int>> m_columns; // the indented key text and its column
    bool m_firstTable = true;
    bool m_firstRow = true;
};
