#pragma once

#include "database/SyncPayload.h"

#include <QSqlDatabase>
#include <QString>

// Keeps an edit later than the version it replaced, whatever this computer's
// clock says. A row or deletion that this computer changed since its last file,
// and whose new time is not after the time that file gave it (the clock is
// behind the computer that made that version), moves to just after it.
class SyncClock
{
public:
    static bool lift(const QSqlDatabase &database, const QString &deviceId, const SyncPayload &previousOwn);
};
