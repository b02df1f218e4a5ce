/*
 * Moves a row one place up or down within its list, or within the rows that share its group value.
 * The order is read, two neighbours are swapped in memory, and positions are then renumbered from
 * 1 in one transaction, which also removes gaps and duplicates.
 */
#include "database/DatabaseLibrary.h"

#include "database/SqliteStatement.h"

// Table and column names come only from this class's own constants.
bool DatabaseLibrary::moveRow(const QString &table, const QString &groupColumn, int id, int direction)
{
    // Always true, so the query keeps a valid WHERE clause when there is no group.
    QString condition = QStringLiteral("1 = 1");
    QVariantMap groupValues;
    if (!groupColumn.isEmpty()) {
        SqliteStatement group = statement(QStringLiteral("SELECT %1 FROM %2 WHERE id = :id").arg(groupColumn, table),
                                          {{QStringLiteral(":id"), id}});
        if (!group.next())
            return false;
        condition = QStringLiteral("%1 = :group").arg(groupColumn);
        groupValues.insert(QStringLiteral(":group"), group.value(0));
    }

    SqliteStatement rows = statement(
        QStringLiteral("SELECT id FROM %1 WHERE %2 ORDER BY position, id").arg(table, condition), groupValues);
    QList<int> ids;
    while (rows.next())
        ids.append(rows.integer(0));
    if (rows.hasFailed() || !rows.isValid())
        return false;

    const qsizetype index = ids.indexOf(id);
    // With ids 4, 7, 9, moving 7 by -1 gives index 1 and target 0, hence 7, 4, 9. A direction of 0
    // counts as down.
    const qsizetype target = direction < 0 ? index - 1 : index + 1;
    // An unknown id has index -1 and, moving down, target 0, so the index needs its own check.
    if (index < 0 || target < 0 || target >= ids.size())
        return false;
    ids.swapItemsAt(index, target);

    if (!m_database.transaction())
        return false;
    const QString update = QStringLiteral("UPDATE %1 SET position = :position WHERE id = :id").arg(table);
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (!run(update, {{QStringLiteral(":position"), i + 1}, {QStringLiteral(":id"), ids.at(i)}}))
            return rollback();
    }
    return m_database.commit();
}
