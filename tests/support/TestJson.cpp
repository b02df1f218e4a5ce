/*
 * Converts between JSON values and compact UTF-8 text through QJsonDocument.
 */
#include "TestJson.h"

#include <QJsonDocument>

QString TestJson::text(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QString TestJson::text(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Text that does not parse, or whose root is an object, gives an empty array.
QJsonArray TestJson::array(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).array();
}

QJsonObject TestJson::object(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}
