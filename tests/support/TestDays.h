#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Day and stamp texts relative to the local today, and the parsing of the
// compact JSON texts that the back end returns.
class TestDays
{
public:
    static QString day(int offset);
    static QString moodStamp(int offset, const QString &time = QStringLiteral("10:00:00"));
    static QString triggerStamp(int offset, const QString &time = QStringLiteral("10:00:00"));
    static QJsonObject object(const QString &json);
    static QJsonArray array(const QString &json);
};
