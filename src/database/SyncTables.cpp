/*
 * Lists the tables that sync carries and answers questions about them. One static list, built on
 * the first call of all(), describes each table's travelling columns, natural key, parent and
 * children. find() searches that list and isBookkept() rests on find(), so a table added to the
 * list is known to both. isLocalOption() stands apart from the list and sorts out the preference
 * keys that stay behind.
 */
#include "database/SyncTables.h"

const QList<SyncTables::Table> &SyncTables::all()
{
    // The fields are positional: name, columns, natural key, parent column, parent table,
    // children. An entry with a parent must stand after it, as routine_steps does after routines.
    // A natural key must also be among the entry's own columns.
    static const QList<Table> tables{
        {QStringLiteral("default_triggers"), {QStringLiteral("name")}, QStringLiteral("name"), {}, {}, Children::None},
        {QStringLiteral("scales"),
         {QStringLiteral("name"), QStringLiteral("type"), QStringLiteral("active"), QStringLiteral("position")},
         QStringLiteral("name"),
         {},
         {},
         Children::None},
        {QStringLiteral("moods"),
         {QStringLiteral("stamp"), QStringLiteral("emotion"), QStringLiteral("energy"), QStringLiteral("stress"),
          QStringLiteral("notes")},
         {},
         {},
         {},
         Children::ScaleValues},
        {QStringLiteral("triggers"),
         {QStringLiteral("stamp"), QStringLiteral("notes")},
         {},
         {},
         {},
         Children::TriggerItems},
        {QStringLiteral("strategies"),
         {QStringLiteral("text"), QStringLiteral("position")},
         {},
         {},
         {},
         Children::None},
        {QStringLiteral("activity_templates"),
         {QStringLiteral("name"), QStringLiteral("cost")},
         QStringLiteral("name"),
         {},
         {},
         Children::None},
        {QStringLiteral("activities"),
         {QStringLiteral("day"), QStringLiteral("name"), QStringLiteral("cost"), QStringLiteral("done"),
          QStringLiteral("position"), QStringLiteral("time"), QStringLiteral("duration")},
         {},
         {},
         {},
         Children::None},
        {QStringLiteral("routines"),
         {QStringLiteral("name"), QStringLiteral("reminder"), QStringLiteral("position"), QStringLiteral("kind")},
         {},
         {},
         {},
         Children::None},
        {QStringLiteral("routine_steps"),
         {QStringLiteral("text"), QStringLiteral("position")},
         {},
         QStringLiteral("routines_id"),
         QStringLiteral("routines"),
         Children::DoneDays},
        {QStringLiteral("cards"),
         {QStringLiteral("text"), QStringLiteral("symbol"), QStringLiteral("position")},
         {},
         {},
         {},
         Children::None}};
    return tables;
}

// A linear, case-sensitive search. The pointer leads into the static list, so it stays valid and
// must not be deleted; an unknown name gives null.
const SyncTables::Table *SyncTables::find(const QString &name)
{
    for (const Table &table : all()) {
        if (table.name == name)
            return &table;
    }
    return nullptr;
}

bool SyncTables::isBookkept(const QString &name)
{
    return find(name) != nullptr;
}

// The first three keys must match exactly, the last two are prefixes: "sync.x" stays local, while
// plain "sync" does not match.
bool SyncTables::isLocalOption(const QString &key)
{
    // Dismissed recovery suggestions name local activity ids.
    return key == QStringLiteral("version") || key == QStringLiteral("device.id")
           || key == QStringLiteral("show.welcome_page") || key.startsWith(QStringLiteral("sync."))
           || key.startsWith(QStringLiteral("plan.recovery_dismissed."));
}
