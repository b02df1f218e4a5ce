#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The bookkept tables as a sync file carries them: the columns that travel
// (never the local integer id), how a row names its parent, and the child rows
// that travel inside it.
class SyncTables
{
public:
    enum class Children { None, ScaleValues, TriggerItems, DoneDays };

    struct Table
    {
        QString name;
        QStringList columns;
        // A column that must stay unique, so two computers' rows of one name are one row.
        QString naturalKey;
        // For routine steps: the local id column and the table it points into.
        QString parentColumn;
        QString parentTable;
        Children children = Children::None;
    };

    // In the order rows are merged: every table after those it refers to.
    static const QList<Table> &all();
    static const Table *find(const QString &name);
    static bool isBookkept(const QString &name);

    // Preferences that belong to this computer or to this database file and never travel.
    static bool isLocalOption(const QString &key);
};
