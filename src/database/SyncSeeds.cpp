/*
 * Gives the default rows of a new database uuids that come out the same on every computer, and
 * removes defaults that the other computers no longer hold. seedTables lists the defaults by
 * table, and seedUuid turns a table and an identity into a fixed uuid. canonicalize finds rows by
 * their text and stores these uuids; dropUnshared later recognises the rows by uuid alone, so it
 * has to run after canonicalize. Both stop at the first failed statement and leave undoing the
 * earlier changes to the surrounding transaction.
 */
#include "database/SyncSeeds.h"

#include "database/SqliteStatement.h"

#include <QList>
#include <QUuid>

namespace {
// Identities of the rows the migration scripts seed, as the identity expressions below give them.
struct SeedTable
{
    const char *table;
    // SQL giving (rowid, identity) for every row of the table.
    const char *identitySql;
    // Whole strings are compared, so these must be spelled exactly as identitySql puts them
    // together: a routine named Morning of kind routine gives "Morning/routine". A row whose text
    // was edited no longer matches.
    QStringList identities;
};

// Built once, on first use. The order matters: routines stand before routine_steps because
// dropUnshared walks the list backwards. The strings also go into the uuids, so changing one here
// gives that default another uuid than the databases already synced have.
const QList<SeedTable> &seedTables()
{
    static const QString morning = QStringLiteral("Morning/routine");
    static const QString evening = QStringLiteral("Evening/routine");
    static const QString appointment = QStringLiteral("Prepare an appointment/routine");
    static const QString packing = QStringLiteral("Packing list for on the go/checklist");
    static const QString kit = QStringLiteral("Sensory emergency kit/checklist");
    // Puts the routine's identity before each step, as in "Morning/routine/Get up". This keeps
    // "Brush teeth" of the morning apart from "Brush teeth" of the evening.
    auto steps = [](const QString &routine, const QStringList &texts) {
        QStringList identities;
        for (const QString &text : texts)
            identities.append(routine + QLatin1Char('/') + text);
        return identities;
    };
    static const QList<SeedTable> tables{
        {"default_triggers",
         "SELECT rowid, name FROM default_triggers",
         {QStringLiteral("Volume"), QStringLiteral("Light"), QStringLiteral("Contacts"), QStringLiteral("Plan changes"),
          QStringLiteral("Activities"), QStringLiteral("Health")}},
        {"scales",
         "SELECT rowid, name FROM scales",
         {QStringLiteral("Sleep quality"), QStringLiteral("Medication taken"), QStringLiteral("Masking effort")}},
        {"strategies",
         "SELECT rowid, text FROM strategies",
         {QStringLiteral("Put on headphones"), QStringLiteral("Go to a quiet place"), QStringLiteral("Breathe slowly"),
          QStringLiteral("Drink a glass of water")}},
        {"activity_templates",
         "SELECT rowid, name FROM activity_templates",
         {QStringLiteral("Work or school"), QStringLiteral("Appointment"), QStringLiteral("Meeting people"),
          QStringLiteral("Shopping"), QStringLiteral("Housework"), QStringLiteral("Phone call"),
          QStringLiteral("Rest")}},
        {"routines", "SELECT rowid, name || '/' || kind FROM routines", {morning, evening, appointment, packing, kit}},
        {"routine_steps",
         "SELECT s.rowid, r.name || '/' || r.kind || '/' || s.text FROM routine_steps s "
         "JOIN routines r ON r.id = s.routines_id",
         steps(morning,
               {QStringLiteral("Get up"), QStringLiteral("Drink a glass of water"), QStringLiteral("Brush teeth"),
                QStringLiteral("Get dressed"), QStringLiteral("Have breakfast"), QStringLiteral("Pack bag")})
             + steps(evening, {QStringLiteral("Look at tomorrow's plan"), QStringLiteral("Lay out clothes"),
                               QStringLiteral("Brush teeth"), QStringLiteral("Screens off")})
             + steps(appointment, {QStringLiteral("Check time and place"), QStringLiteral("Plan the way there"),
                                   QStringLiteral("Write down questions"), QStringLiteral("Pack headphones"),
                                   QStringLiteral("Plan a break afterwards")})
             + steps(packing,
                     {QStringLiteral("Keys"), QStringLiteral("Phone and charger"), QStringLiteral("Wallet or ticket"),
                      QStringLiteral("Bottle of water"), QStringLiteral("Snack"), QStringLiteral("Medication")})
             + steps(kit, {QStringLiteral("Headphones or earplugs"), QStringLiteral("Sunglasses or cap"),
                           QStringLiteral("Stim toy or fidget"), QStringLiteral("Something soft or a familiar smell"),
                           QStringLiteral("Chewing gum or something to chew"),
                           QStringLiteral("Communication cards (in the app)")})},
        {"cards",
         "SELECT rowid, text FROM cards",
         {QString::fromUtf8("I am overwhelmed right now and can't talk well. Please give me some quiet and time. "
                            "I will get back to you."),
          QStringLiteral("I need a break."), QStringLiteral("It is too loud for me."),
          QStringLiteral("Please write it down for me."),
          QStringLiteral("I can't speak right now, but I can hear you."),
          QStringLiteral("Please speak slowly and one thing at a time."),
          QStringLiteral("I need to be alone for a moment."), QStringLiteral("Yes"), QStringLiteral("No")}}};
    return tables;
}

// Part of the input to each seed uuid, so it has to stay the same on all computers and over time.
const QUuid &seedNamespace()
{
    static const QUuid space(QStringLiteral("{6f1c9a52-3e0b-4d7a-9c1e-5b2f8d4a7e30}"));
    return space;
}
}

QString SyncSeeds::seedUuid(const QString &table, const QString &identity)
{
    // A version 5 uuid is a hash of namespace and name, with no random part: "cards/Yes" gives the
    // same result everywhere. The table in the name keeps equal texts in different tables apart.
    return QUuid::createUuidV5(seedNamespace(), table + QLatin1Char('/') + identity).toString(QUuid::WithoutBraces);
}

bool SyncSeeds::canonicalize(const QSqlDatabase &database)
{
    for (const SeedTable &seed : seedTables()) {
        if (!canonicalizeTable(database, QString::fromLatin1(seed.table), QString::fromLatin1(seed.identitySql)))
            return false;
    }
    return true;
}

bool SyncSeeds::canonicalizeTable(const QSqlDatabase &database, const QString &table, const QString &identitySql)
{
    // The table must be one of seedTables, as it is when canonicalize calls; the loop below relies
    // on finding it.
    const SeedTable *seed = nullptr;
    for (const SeedTable &candidate : seedTables()) {
        if (table == QLatin1String(candidate.table))
            seed = &candidate;
    }
    // Collected first and written afterwards, so the table does not change while the select is
    // still stepping through it.
    QList<QPair<qint64, QString>> changes;
    QSet<QString> taken;
    // Column 1 is the rowid, so the lowest one comes first and wins: if rows 3 and 9 both read
    // "Breathe slowly", row 3 takes the seed uuid and row 9 keeps its own.
    SqliteStatement rows(database, identitySql + QStringLiteral(" ORDER BY 1"));
    while (rows.next()) {
        const QString identity = rows.text(1);
        // The first row of a repeated default is the default; the rest are the person's own.
        if (!seed->identities.contains(identity) || taken.contains(identity))
            continue;
        taken.insert(identity);
        changes.append({rows.integer64(0), seedUuid(table, identity)});
    }
    // The loop ends in the same way after the last row and after an error, so only this check
    // tells them apart. Nothing has been written yet at this point.
    if (!rows.isValid() || rows.hasFailed())
        return false;
    // With OR IGNORE, a row whose new uuid would break a uniqueness constraint keeps its old one,
    // and the statement does not fail.
    SqliteStatement update(database, QStringLiteral("UPDATE OR IGNORE %1 SET uuid = ? WHERE rowid = ?").arg(table));
    for (const auto &change : qAsConst(changes)) {
        update.bind(0, change.second);
        // A double holds whole numbers exactly up to 2^53, so rowids up to that size pass through
        // unchanged.
        update.bind(1, double(change.first));
        if (!update.execute())
            return false;
    }
    return true;
}

QSet<QString> SyncSeeds::allSeedUuids()
{
    // Built from the list alone, without a look at which defaults a database still has.
    QSet<QString> uuids;
    for (const SeedTable &seed : seedTables()) {
        for (const QString &identity : seed.identities)
            uuids.insert(seedUuid(QString::fromLatin1(seed.table), identity));
    }
    return uuids;
}

bool SyncSeeds::dropUnshared(const QSqlDatabase &database, const QSet<QString> &remoteUuids)
{
    // Steps before routines, so a step is never looked at after its routine took it along.
    for (auto it = seedTables().crbegin(); it != seedTables().crend(); ++it) {
        const QString table = QString::fromLatin1(it->table);
        QList<qint64> drop;
        SqliteStatement rows(database, QStringLiteral("SELECT rowid, uuid FROM %1").arg(table));
        while (rows.next()) {
            const QString uuid = rows.text(1);
            bool isSeed = false;
            // Compared by uuid and not by text, so a default that was reworded after canonicalize
            // still counts as a seed, while a person's own row with the same text does not.
            for (const QString &identity : it->identities)
                isSeed = isSeed || seedUuid(table, identity) == uuid;
            // If remoteUuids is empty, all seed rows go, so the set has to come from files that
            // were really read.
            if (isSeed && !remoteUuids.contains(uuid))
                drop.append(rows.integer64(0));
        }
        if (!rows.isValid() || rows.hasFailed())
            return false;
        SqliteStatement remove(database, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(table));
        // Deleting waits until the select has run through, for the same reason as the updates in
        // canonicalizeTable.
        for (qint64 rowid : qAsConst(drop)) {
            remove.bind(0, double(rowid));
            if (!remove.execute())
                return false;
        }
    }
    return true;
}
