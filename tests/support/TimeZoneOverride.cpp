/*
 * Replaces TZ and restores it on destruction, calling tzset after each change.
 */
#include "TimeZoneOverride.h"

#include <QtGlobal>

#include <time.h>

TimeZoneOverride::TimeZoneOverride(const QByteArray &zone)
    : m_previous(qgetenv("TZ"))
    , m_hadPrevious(qEnvironmentVariableIsSet("TZ"))
{
    qputenv("TZ", zone);
    tzset();
}

TimeZoneOverride::~TimeZoneOverride()
{
    // An unset TZ differs from an empty one, hence the flag.
    if (m_hadPrevious)
        qputenv("TZ", m_previous);
    else
        qunsetenv("TZ");
    tzset();
}
