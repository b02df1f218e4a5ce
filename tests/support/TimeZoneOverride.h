#pragma once

#include <QByteArray>

// Sets TZ for as long as it lives. Both Qt and SQLite's 'localtime' read the
// zone through the C library, which needs tzset() to notice the change.
class TimeZoneOverride
{
public:
    explicit TimeZoneOverride(const QByteArray &zone);
    ~TimeZoneOverride();

private:
    QByteArray m_previous;
    bool m_hadPrevious;
};
