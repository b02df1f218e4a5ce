/*
 * Renames one table away in a test database, runs an operation that needs it and checks the
 * warnings this provokes through Qt's message handler. Every row supplies the table, the operation
 * and a pattern for the expected log line; where the operation reports failure through its result,
 * the callable checks that too. Warnings collect in a file-wide list, so it is cleared before the
 * handler goes in, and the previous handler is put back before the list is judged.
 */
#include "TestDatabase.h"
#include "insights/InsightsLibrary.h"
#include "security/DataExportLibrary.h"

#include <QtTest>

#include <functional>

using Operation = std::function<void(TestDatabase &)>;
// Lets the callable travel through a QVariant, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(Operation)

namespace {
const QString privateText = QStringLiteral("my private diary line");
QStringList warnings;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Warnings from other categories are dropped, so they cannot upset the checks. The category
    // goes in front of the message because the patterns start with it.
    if (type == QtWarningMsg && QByteArray(context.category).startsWith("tovelin."))
        warnings << QString::fromUtf8(context.category) + QLatin1Char(' ') + message;
}
}

// A statement that fails leaves one line in the log: what failed and the statement
// as written, never the values bound to it.
class TestSqlFailureLog : public QObject
{
    Q_OBJECT

private slots:
    void failedStatementIsLoggedOnce_data();
    void failedStatementIsLoggedOnce();
};

void TestSqlFailureLog::failedStatementIsLoggedOnce_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("statement");
    // A failing QCOMPARE returns from the lambda alone, so the caller still restores the message
    // handler.
    QTest::newRow("check-in") << "moods" << Operation([](TestDatabase &db) {
        QCOMPARE(db.library().createMood(QDateTime(QDate(2026, 3, 1), QTime(8, 0)), 1, 50, 50, privateText), 0);
    }) << "tovelin.database SQL error:.*INSERT INTO moods.*:notes";
    QTest::newRow("preference") << "preferences" << Operation([](TestDatabase &db) {
        QVERIFY(!db.library().setConfiguration(QStringLiteral("about.me"), privateText));
    }) << "tovelin.database SQL error:.*REPLACE INTO preferences.*:content";
    QTest::newRow("card") << "cards" << Operation([](TestDatabase &db) {
        QCOMPARE(db.library().addCard(privateText, QStringLiteral("🙂")), -1);
    }) << "tovelin.database SQL error:.*INSERT INTO cards";
    // The statistics read the day totals, which name the scales beside them.
    QTest::newRow("statistics") << "scales" << Operation([](TestDatabase &db) {
        InsightsLibrary insights(&db.library());
        insights.getStatistics(30);
    }) << "tovelin.insights SQL error:.*JOIN scales";
    QTest::newRow("data export") << "activities" << Operation([](TestDatabase &db) {
        DataExportLibrary exporter(&db.library());
        QCOMPARE(exporter.createExport(
                     QStringLiteral(R"({"from": "2026-03-01", "to": "2026-03-02", "activities": true})"), privateText),
                 QString());
    }) << "tovelin.dataexport SQL error:.*FROM activities WHERE day BETWEEN :from AND :to";
}

void TestSqlFailureLog::failedStatementIsLoggedOnce()
{
    QFETCH(QString, table);
    QFETCH(Operation, operation);
    QFETCH(QString, statement);
    TestDatabase db;
    // Both %1 take the same name: moods becomes moods_gone, and statements naming moods then fail.
    QVERIFY(db.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %1_gone").arg(table)));
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    operation(db);
    qInstallMessageHandler(previous);
    // The pattern must cover the whole warning, hence the trailing ".*"; the dot also matches line
    // breaks, since a logged statement may span lines.
    const QRegularExpression expected(QRegularExpression::anchoredPattern(statement + QStringLiteral(".*")),
                                      QRegularExpression::DotMatchesEverythingOption);
    QVERIFY2(!warnings.filter(expected).isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    for (const QString &warning : qAsConst(warnings)) {
        QVERIFY2(warning.contains(QLatin1String("SQL error:")), qPrintable(warning));
        QVERIFY2(!warning.contains(privateText), qPrintable(warning));
        // Different warnings may appear together, but the same text twice fails.
        QCOMPARE(warnings.count(warning), 1);
    }
}

QTEST_GUILESS_MAIN(TestSqlFailureLog)
#include "tst_sqlfailurelog.moc"
