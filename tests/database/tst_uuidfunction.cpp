// new_uuid(): the text form of random version-4 identifiers, on a real SQLite
// connection and through an upgrade of a history that had no keys yet.
#include "TestDatabase.h"
#include "database/UuidFunction.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QTest>

namespace {
// The third group must start with 4 and the fourth with 8, 9, a or b, the four hex digits whose
// top bits are 10. Upper-case digits do not match.
const QRegularExpression
    uuidPattern(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
}

class TestUuidFunction : public QObject
{
    Q_OBJECT

private slots:
    void formatsBytes_data();
    void formatsBytes();
    void everyRowGetsItsOwn();
    void schemaCannotCallIt();
    void upgradeKeysEveryRowApart();
};

void TestUuidFunction::formatsBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // RFC 4122, 4.4: the version nibble becomes 4, the two variant bits 10.
    QTest::newRow("zeros") << QByteArray(16, '\0') << "00000000-0000-4000-8000-000000000000";
    QTest::newRow("ones") << QByteArray(16, '\xff') << "ffffffff-ffff-4fff-bfff-ffffffffffff";
    // Byte 6 turns from 66 into 46, while byte 8, 88, already starts with the bits 10 and stays as
    // it is.
    QTest::newRow("counting") << QByteArray::fromHex("00112233445566778899aabbccddeeff")
                              << "00112233-4455-4677-8899-aabbccddeeff";
    // Byte 8 is c0, binary 11000000. Setting only the top bit would leave c0, so the second bit
    // must also be cleared to give 80.
    QTest::newRow("variant c") << QByteArray::fromHex("0123456789abcdefc0123456789abcde")
                               << "01234567-89ab-4def-8012-3456789abcde";
}

void TestUuidFunction::formatsBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // Room for 32 hex digits and 4 hyphens, with no terminating zero, which is why the length is
    // passed to fromLatin1 below.
    char formatted[36];
    UuidFunction::format(reinterpret_cast<const unsigned char *>(bytes.constData()), formatted);
    QCOMPARE(QString::fromLatin1(formatted, 36), text);
}

void TestUuidFunction::everyRowGetsItsOwn()
{
    TestDatabase db;
    QSqlQuery query(db.database());
    // One statement asks for 20000 values, so a result computed once and reused for the other rows
    // would leave a single entry in the set.
    QVERIFY(query.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                      "20000) SELECT new_uuid() FROM n")));
    QSet<QString> seen;
    QSet<QChar> variants;
    while (query.next()) {
        const QString uuid = query.value(0).toString();
        QVERIFY2(uuidPattern.match(uuid).hasMatch(), qPrintable(uuid));
        seen.insert(uuid);
        // Index 19 is the first digit of the fourth group. Over 20000 random values all four
        // allowed digits turn up, which shows that the two bits below the variant stay random.
        variants.insert(uuid.at(19));
    }
    QCOMPARE(seen.size(), 20000);
    QCOMPARE(variants.size(), 4);
}

// Another program opening the file has no such function: the schema must never need it.
void TestUuidFunction::schemaCannotCallIt()
{
    TestDatabase db;
    QVERIFY(db.exec("CREATE TABLE keyed (uuid TEXT)"));
    // Creating the trigger succeeds because SQLite does not resolve functions in a trigger body
    // until a statement fires it.
    QVERIFY(db.exec("CREATE TRIGGER keyed_insert AFTER INSERT ON keyed BEGIN UPDATE keyed SET uuid = new_uuid() "
                    "WHERE rowid = NEW.rowid; END"));
    // The insert itself has to fail, and the count of 0 shows that no row without a key is left
    // behind.
    QVERIFY(!db.exec("INSERT INTO keyed (uuid) VALUES (NULL)"));
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM keyed").toInt(), 0);
}

void TestUuidFunction::upgradeKeysEveryRowApart()
{
    TestDatabase db(QStringLiteral("0.0.5"));
    // Counting from 0 to 2999 gives 3000 rows, one hour apart, written before the reopening below
    // upgrades the database.
    QVERIFY(db.exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2999) INSERT INTO moods "
                    "(stamp, emotion, energy, stress, notes) SELECT strftime('%Y-%m-%dT%H:%M:%S', '2020-01-01', '+' "
                    "|| i || ' hours'), i % 5, 50, 50, '' FROM n"));
    QVERIFY(db.exec("INSERT INTO triggers (stamp) SELECT stamp || '.000' FROM moods"));
    const ErrorStackLibrary errors = db.reopen(QStringLiteral("1.0.2"));
    QVERIFY2(!errors.hasErrors(), qPrintable(errors.getErrorsAsString("\n")));
    // Uniqueness is checked within each table, since the set starts empty for each. This test adds
    // no cards, so their rows come from the database itself.
    for (const QString &table : {QStringLiteral("moods"), QStringLiteral("triggers"), QStringLiteral("cards")}) {
        QSqlQuery query(db.database());
        QVERIFY(query.exec(QStringLiteral("SELECT uuid FROM %1").arg(table)));
        QSet<QString> seen;
        int rows = 0;
        while (query.next()) {
            const QString uuid = query.value(0).toString();
            QVERIFY2(uuidPattern.match(uuid).hasMatch(), qPrintable(table + ": " + uuid));
            seen.insert(uuid);
            ++rows;
        }
        // Without this an empty table would pass, with 0 distinct keys for 0 rows.
        QVERIFY(rows > 0);
        QCOMPARE(seen.size(), rows);
    }
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM moods").toInt(), 3000);
}

QTEST_GUILESS_MAIN(TestUuidFunction)
#include "tst_uuidfunction.moc"
