#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

// Finds the members of one JSON object's text and where each value lies, without
// parsing the values, so that a large member (the ciphertext of a sync file) can
// be read apart instead of as part of one document. Keys written with escapes,
// repeated keys and anything but an object are not taken; the caller then parses
// the text whole.
class JsonMembers
{
public:
    // The text must outlive this object; enclosing: the levels of nesting around the object.
    bool scan(const QByteArray &json, int enclosing = 0);

    QList<QString> names() const;
    // The value's text as it stands, without a copy; empty when the member is missing.
    QByteArray text(const QString &name) const;
    // The member's value parsed; undefined when it is missing or does not parse.
    QJsonValue value(const QString &name) const;

    // Parses one JSON value of any kind that stood inside that many levels of nesting in its
    // document; false when it does not parse, or would not have parsed there.
    static bool parse(const QByteArray &text, QJsonValue &value, int enclosing = 0);

private:
    struct Member
    {
        QString name;
        qsizetype begin = 0;
        qsizetype end = 0;
    };

    bool skipString(qsizetype &position) const;
    bool skipValue(qsizetype &position) const;
    void skipSpace(qsizetype &position) const;

    QByteArray m_json;
    int m_enclosing = 0;
    QList<Member> m_members;
};
