/*
 * Checks how DatabaseLibrary reads, writes and removes entries in the preferences table, including
 * special characters and a table that is gone. Each test function and each data row starts with
 * its own TestDatabase. The two table-driven tests use an empty or null column to select the
 * overload with fewer arguments, so one test body covers both forms of the call. The last two
 * tests change the database step by step, so the order of their lines matters.
 */
#include "TestDatabase.h"

#include <QtTest>

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void getConfiguration_data();
    void getConfiguration();
    void removeConfiguration_data();
    void removeConfiguration();
    void valuesAreBoundNotPasted();
    void failingQueriesGiveEmptyResults();
};

// The isNull column is needed because QString treats a null and an empty string as equal, so
// comparing the values alone could not tell them apart.
void TestPreferences::getConfiguration_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("isNull");

    // The stored 12 wins over the default 5.
    QTest::newRow("seeded") << ""
                            << "energy.budget"
                            << "5"
                            << "12" << false;
    QTest::newRow("missing gives default") << ""
                                           << "nothing"
                                           << "fallback"
                                           << "fallback" << false;
    QTest::newRow("missing without default") << ""
                                             << "nothing"
                                             << ""
                                             << "" << true;
    // The default stands in for a missing key only. This key exists with a NULL value, so the
    // result is a null string and not the fallback.
    QTest::newRow("SQL NULL is empty, not default") << "INSERT INTO preferences VALUES ('nullkey', NULL)"
                                                    << "nullkey"
                                                    << "fallback"
                                                    << "" << true;
    QTest::newRow("empty content") << "INSERT INTO preferences VALUES ('blank', '')"
                                   << "blank"
                                   << "fallback"
                                   << "" << false;
}

void TestPreferences::getConfiguration()
{
    QFETCH(QString, setup);
    QFETCH(QString, key);
    QFETCH(QString, defaultValue);
    QFETCH(QString, expected);
    QFETCH(bool, isNull);
    TestDatabase db;
    if (!setup.isEmpty())
        QVERIFY(db.exec(setup));
    // An empty default in the table means that the call is made without one.
    const QString value = defaultValue.isEmpty() ? db.library().getConfiguration(key)
                                                 : db.library().getConfiguration(key, defaultValue);
    QCOMPARE(value, expected);
    QCOMPARE(value.isNull(), isNull);
}

// With a content given, an entry is removed only if its value matches exactly, including case:
// "On" leaves the stored "on" in place.
void TestPreferences::removeConfiguration_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("removed");
    QTest::newRow("matching content") << "on" << true;
    QTest::newRow("other content") << "On" << false;
    QTest::newRow("no content given") << QString() << true;
}

void TestPreferences::removeConfiguration()
{
    QFETCH(QString, content);
    QFETCH(bool, removed);
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    QVERIFY(library.setConfiguration(QStringLiteral("switch"), QStringLiteral("on")));
    // Must be true in each row, even where the content does not match and nothing is deleted. The
    // return value tells that the statement ran, not that an entry went away, so existence is
    // checked separately.
    QVERIFY(content.isNull() ? library.removeConfiguration(QStringLiteral("switch"))
                             : library.removeConfiguration(QStringLiteral("switch"), content));
    QCOMPARE(library.existsConfiguration(QStringLiteral("switch")), !removed);
    // Deleting what is not there still succeeds.
    QVERIFY(library.removeConfiguration(QStringLiteral("never")));
}

void TestPreferences::valuesAreBoundNotPasted()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    // Pasted into an SQL text, the quote would end the literal and the rest would drop the moods
    // table. Bound as a value, it is just an unusual key.
    const QString key = QStringLiteral("x'); DROP TABLE moods; --");
    const QString content = QStringLiteral("it's \"quoted\"; 🙂 ünïcode\n");
    QVERIFY(library.setConfiguration(key, content));
    QCOMPARE(library.getConfiguration(key), content);
    // Setting an existing key replaces its value, and the call without arguments, which returns
    // all entries together, shows the new one.
    QVERIFY(library.setConfiguration(key, QStringLiteral("second")));
    QCOMPARE(library.getConfiguration().value(key).toString(), QStringLiteral("second"));
    QVERIFY(library.existsTable(QStringLiteral("moods")));
    // Matching the content "second" also shows that the key is bound correctly when deleting.
    QVERIFY(library.removeConfiguration(key, QStringLiteral("second")));
    QVERIFY(!library.existsConfiguration(key));
}

void TestPreferences::failingQueriesGiveEmptyResults()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    // From here on, statements that use this table fail, while the connection itself stays usable.
    QVERIFY(db.exec("DROP TABLE preferences"));
    QVERIFY(!library.existsConfiguration(QStringLiteral("version")));
    // A failed read gives the default, just as a missing key does, so the caller cannot tell the
    // two apart.
    QCOMPARE(library.getConfiguration(QStringLiteral("version"), QStringLiteral("d")), QStringLiteral("d"));
    QVERIFY(library.getConfiguration().isEmpty());
    QVERIFY(!library.setConfiguration(QStringLiteral("a"), QStringLiteral("b")));
    QVERIFY(!library.existsTable(QStringLiteral("preferences")));
    // Shows that the false result for preferences comes from the missing table and not from a
    // lookup that fails in general.
    QVERIFY(library.existsTable(QStringLiteral("moods")));
}

// No test needs a window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
