/*
 * Builds ISO texts from a day offset, where -1 is yesterday; triggerStamp extends moodStamp, so
 * T10:00:00 becomes T10:00:00.000.
 */
#include "TestDays.h"

#include <QDate>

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
