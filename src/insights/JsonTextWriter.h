#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QString>

// Writes compact JSON text exactly as QJsonDocument would write it, without
// building a document first: a day series of years has tens of thousands of
// values, and building and writing a QJsonArray of it costs more than the
// query that reads it. Keys must come in sorted order, as QJsonObject keeps them.
class JsonTextWriter
{
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(QLatin1String name);

    void value(double number);
    void value(int number);
    void value(bool flag);
    void value(const QString &text);
    // A value that is already compact JSON text.
    void encoded(const QByteArray &json);

    QByteArray json() const { return m_json; }
    QString text() const { return QString::fromUtf8(m_json); }

private:
    void separate();

    QByteArray m_json;
    QList<bool> m_firstInLevel;
    bool m_afterKey = false;
};
