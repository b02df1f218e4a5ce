#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Finds the members of a backup's JSON text without parsing its rows: the
// top-level members apart from "tables", and the text of each table. A restore
// then parses one table at a time, so a decade of rows is never one document
// in memory. Text of any form it does not know is left to QJsonDocument.
class BackupSections
{
public:
    // False when the text is not an object of plainly written members; the caller
    // then parses it whole. The text must outlive this object.
    bool scan(const QByteArray &json);

    // True when the members apart from "tables" parse.
    bool isHeadValid() const { return m_headValid; }
    // True when every table parses: with isHeadValid, the answer QJsonDocument
    // gives for the whole text.
    bool allParse() const;
    // The top-level members apart from "tables".
    QJsonObject head() const;
    bool hasTablesObject() const { return m_tablesIsObject; }
    QStringList tableNames() const;
    // Parses one table; false when the backup lacks it or its text does not parse.
    bool parseTable(const QString &name, QJsonValue &value) const;

private:
    struct Span
    {
        qsizetype begin = 0;
        qsizetype end = 0;
    };

    bool scanObject(qsizetype &position, QList<QPair<QString, Span>> &members) const;
    static bool parseValue(const QByteArray &text, QJsonValue &value);
    QByteArray textOf(const Span &span) const;

    QByteArray m_json;
    QJsonObject m_head;
    bool m_headValid = false;
    bool m_tablesIsObject = false;
    QList<QPair<QString, Span>> m_tables;
};
