#pragma once

#include <QSet>
#include <QSqlDatabase>
#include <QString>

// Every new database seeds the same default triggers, scales, strategies,
// activity templates, routines with their steps and cards, each with a random
// uuid. Before a database first syncs, the rows that still carry a seed's
// identity (its name or text) take a uuid made from that identity, so the same
// default on two computers is one row. A computer that joins a folder in which
// others already wrote drops the defaults they no longer have.
class SyncSeeds
{
public:
    // The uuid every database gives that default: table and identity, e.g. ("cards", "Yes").
    static QString seedUuid(const QString &table, const QString &identity);

    // The uuid of every default of every table.
    static QSet<QString> allSeedUuids();

    // Gives the seed rows their seed uuids; run once per database, inside the sync's transaction.
    static bool canonicalize(const QSqlDatabase &database);

    // Removes the seed rows whose uuids none of the other computers' files holds.
    static bool dropUnshared(const QSqlDatabase &database, const QSet<QString> &remoteUuids);

private:
    static bool canonicalizeTable(const QSqlDatabase &database, const QString &table, const QString &identitySql);
};
