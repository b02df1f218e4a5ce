/*
 * Reads and changes the cards table through the class's shared SQL helpers. Texts are trimmed and
 * a blank one is refused before any SQL runs, with -1 from adding and false from updating. The
 * stored position gives the display order, and id settles ties.
 */
#include "database/DatabaseLibrary.h"

QString DatabaseLibrary::getCards() const
{
    return rowsAsJson(QStringLiteral("SELECT id, text, symbol, position FROM cards ORDER BY position, id"));
}

int DatabaseLibrary::addCard(const QString &text, const QString &symbol)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return -1;
    // The new card goes to the end: highest position plus one, so 1 in an empty table.
    return insertRow(QStringLiteral("INSERT INTO cards (text, symbol, position) VALUES (:text, :symbol, "
                                    "(SELECT IFNULL(MAX(position), 0) + 1 FROM cards))"),
                     {{QStringLiteral(":text"), trimmed}, {QStringLiteral(":symbol"), symbol.trimmed()}});
}

bool DatabaseLibrary::updateCard(int id, const QString &text, const QString &symbol)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    return run(QStringLiteral("UPDATE cards SET text = :text, symbol = :symbol WHERE id = :id"),
               {{QStringLiteral(":id"), id},
                {QStringLiteral(":text"), trimmed},
                {QStringLiteral(":symbol"), symbol.trimmed()}});
}

bool DatabaseLibrary::removeCard(int id)
{
    return run(QStringLiteral("DELETE FROM cards WHERE id = :id"), {{QStringLiteral(":id"), id}});
}

bool DatabaseLibrary::moveCard(int id, int direction)
{
    // The empty group column makes the whole table one list.
    return moveRow(QStringLiteral("cards"), QString(), id, direction);
}
