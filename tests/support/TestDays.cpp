#include "TestDays.h"

#include <QDate>
#include <QJsonDocument>

QString TestDays::day(int offset)
{
    return QDate::currentDate().addDays(offset).toString(Qt::ISODate);
}

QString TestDays::moodStamp(int offset, const QString &time)
{
    return day(offset) + QLatin1Char('T') + time;
}

QString TestDays::triggerStamp(int offset, const QString &time)
{
    return moodStamp(offset, time) + QStringLiteral(".000");
}

QJsonObject TestDays::object(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

QJsonArray TestDays::array(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).array();
}
