#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The compact JSON texts that the back end takes and returns, written and read.
class TestJson
{
public:
    static QString text(const QJsonArray &array);
    static QString text(const QJsonObject &object);
    static QJsonArray array(const QString &json);
    static QJsonObject object(const QString &json);
};
