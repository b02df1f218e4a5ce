/*
 * Checks the lower layer that the library's queries rest on: turning a statement's rows into JSON,
 * listing a table's columns, finding the last inserted id and refusing SQL with more than one
 * statement. Statements are built directly as SqliteStatement on the connection of a TestDatabase,
 * or on an empty QSqlDatabase to act out a missing connection. Several tests count the cards
 * afterwards, 9 being the seeded number, to prove that refused SQL changed nothing.
 */
#include "LibraryRecords.h"
#include "TestDatabase.h"
#include "TestJson.h"
#include "database/SqliteStatement.h"

#include <QSqlQuery>
#include <QtTest>

class TestQueryHelpers : public QObject
{
    Q_OBJECT

private slots:
    void queryToJsonArray_data();
    void queryToJsonArray();
    void statementWithoutConnectionGivesEmptyArray();
    void tableColumns_data();
    void tableColumns();
    void lastInsertId();
    void lastInsertIdWithoutConnection();
    void oneStatementAtATime_data();
    void oneStatementAtATime();
};

void TestQueryHelpers::queryToJsonArray_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");

    // QJsonObject sorts its keys, so alpha comes first although it is selected last. Numbers stay
    // numbers, and SQL NULL becomes a JSON null.
    QTest::newRow("types and null, keys sorted") << "SELECT 'x' AS zeta, 2.5 AS beta, NULL AS gamma, 7 AS alpha"
                                                 << R"([{"alpha":7,"beta":2.5,"gamma":null,"zeta":"x"}])";
    QTest::newRow("aliases and rows in query order")
        << "SELECT id AS card, symbol FROM cards WHERE position IN (8, 9) ORDER BY position DESC"
        << R"([{"card":9,"symbol":"👎"},{"card":8,"symbol":"👍"}])";
    // In SQL the doubled quote stands for one quote and char(9) is a tab. The expected text holds
    // the same characters with JSON escapes added for the double quote, the backslash and the tab.
    QTest::newRow("texts unchanged") << R"(SELECT 'a"b\c'';--' || char(9) || 'ü' AS t)"
                                     << "[{\"t\":\"a\\\"b\\\\c';--\\tü\"}]";
    QTest::newRow("no rows") << "SELECT id FROM cards WHERE id < 0"
                             << "[]";
    // An error looks the same as an empty result, so callers cannot detect a failure from the
    // array.
    QTest::newRow("failing statement") << "SELECT * FROM nowhere"
                                       << "[]";
    QTest::newRow("not a select") << "UPDATE cards SET position = position"
                                  << "[]";
}

void TestQueryHelpers::queryToJsonArray()
{
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    TestDatabase db;
    SqliteStatement query(db.database(), sql);
    // The statement is handed over without being executed first; queryToJsonArray runs it itself.
    QCOMPARE(TestJson::text(DatabaseLibrary::queryToJsonArray(query)), expected);
}

void TestQueryHelpers::statementWithoutConnectionGivesEmptyArray()
{
    TestDatabase db;
    // A default-constructed QSqlDatabase is invalid, so this statement cannot run even though a
    // working test database is open beside it.
    SqliteStatement query(QSqlDatabase(), "SELECT id FROM cards");
    QCOMPARE(DatabaseLibrary::queryToJsonArray(query).size(), 0);
}

void TestQueryHelpers::tableColumns_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("expected");

    // The names are expected in the order of the table's columns, not sorted.
    QTest::newRow("cards") << "cards"
                           << QStringList{"id", "text", "symbol", "position", "uuid", "modified_at", "modified_by"};
    QTest::newRow("child table") << "routine_done" << QStringList{"routine_steps_id", "day"};
    QTest::newRow("unknown table") << "nowhere" << QStringList();
    QTest::newRow("empty name") << "" << QStringList();
    // Treated as a table name that does not exist, so the list is empty. The count in the test
    // shows that the cards table is still there with its rows.
    QTest::newRow("statement in the name") << "cards); DROP TABLE cards; --" << QStringList();
}

void TestQueryHelpers::tableColumns()
{
    QFETCH(QString, table);
    QFETCH(QStringList, expected);
    TestDatabase db;
    QCOMPARE(db.library().tableColumns(table), expected);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM cards").toInt(), 9);
}

void TestQueryHelpers::lastInsertId()
{
    TestDatabase db;
    SqliteStatement insert(db.database(), "INSERT INTO cards (text) VALUES ('Hi')");
    QVERIFY(insert.execute());
    // The new row has the highest id, which gives an expected value that does not depend on
    // lastInsertId itself.
    const int expected = db.scalar("SELECT MAX(id) FROM cards").toInt();
    QCOMPARE(db.library().lastInsertId(insert), expected);

    // A statement without a connection falls back to the profile's last row id.
    SqliteStatement unrelated(QSqlDatabase(), "SELECT 1");
    QCOMPARE(db.library().lastInsertId(unrelated), expected);
}

void TestQueryHelpers::lastInsertIdWithoutConnection()
{
    TestDatabase db;
    SqliteStatement unrelated(QSqlDatabase(), "SELECT 1");
    // Copies of a QSqlDatabase share one connection, so closing it here also takes away the
    // fallback used in the test above. With neither source left, the result is -1.
    db.database().close();
    QCOMPARE(db.library().lastInsertId(unrelated), -1);
}

void TestQueryHelpers::oneStatementAtATime_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("runs");
    QTest::newRow("one") << "INSERT INTO cards (text) VALUES ('a')" << true;
    // A closing semicolon, blanks and a comment do not count as a second statement.
    QTest::newRow("semicolon and comment after it") << "INSERT INTO cards (text) VALUES ('a'); -- done\n" << true;
    QTest::newRow("a second statement") << "INSERT INTO cards (text) VALUES ('a'); DELETE FROM cards" << false;
    QTest::newRow("garbage after it") << "INSERT INTO cards (text) VALUES ('a'); nonsense" << false;
}

// A second statement would otherwise be dropped without a word, or run half.
void TestQueryHelpers::oneStatementAtATime()
{
    QFETCH(QString, sql);
    QFETCH(bool, runs);
    TestDatabase db;
    SqliteStatement statement(db.database(), sql);
    QCOMPARE(statement.execute(), runs);
    // One more card if the statement ran, 9 + 1 = 10. Otherwise 9, which shows that the valid
    // INSERT in front was not carried out either.
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM cards").toInt(), runs ? 10 : 9);
}

QTEST_GUILESS_MAIN(TestQueryHelpers)
#include "tst_queryhelpers.moc"
