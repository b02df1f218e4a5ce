#pragma once

#include <QString>

// Day and stamp texts relative to the local today.
class TestDays
{
public:
    static QString day(int offset);
    static QString moodStamp(int offset, const QString &time = QStringLiteral("10:00:00"));
    static QString triggerStamp(int offset, const QString &time = QStringLiteral("10:00:00"));
};
