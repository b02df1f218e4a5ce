/*
 * Checks the list of messages that ErrorStackLibrary keeps, each with a type and a text. The tests
 * add entries, then read them back by count, by type, by index and as joined text. They also fix
 * the behaviour at the edges: unknown types, indexes outside the list and clearing.
 */
#include "database/ErrorStackLibrary.h"

#include <QtTest>

using Entry = ErrorStackLibrary::ErrorStackType;

class TestErrorStack : public QObject
{
    Q_OBJECT

private slots:
    void typeNames_data();
    void typeNames();
    void countsAndFilters();
    void indexOutOfRange_data();
    void indexOutOfRange();
    void joinedText();
    void clearKeepsName();
};

// The type is passed as a plain number, so values outside 0 to 2 can be tried; they must give
// "Unknown".
void TestErrorStack::typeNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("info") << 0 << "Info";
    QTest::newRow("warning") << 1 << "Warning";
    QTest::newRow("error") << 2 << "Error";
    QTest::newRow("unknown") << 3 << "Unknown";
    QTest::newRow("negative") << -1 << "Unknown";
}

void TestErrorStack::typeNames()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(Entry::typeToMember(type), name);
}

void TestErrorStack::countsAndFilters()
{
    ErrorStackLibrary stack(QStringLiteral("DatabaseLibrary"));
    QVERIFY(!stack.hasErrors());
    QCOMPARE(stack.getErrorsAsString(QStringLiteral("\n")), QString());

    stack.add(Entry::Info, QStringLiteral("note"));
    // Any entry counts, Info included.
    QVERIFY(stack.hasErrors());
    QVERIFY(!stack.hasErrors(Entry::Error));

    // Both forms of add are used with the same content. Equal entries are not merged, so four adds
    // give a count of 4, two of them errors.
    stack.add(Entry(Entry::Error, QStringLiteral("broken")));
    stack.add(Entry::Error, QStringLiteral("broken"));
    stack.add(Entry::Warning, QStringLiteral("careful"));
    QCOMPARE(stack.errorCount(), 4);
    QCOMPARE(stack.errorCount(Entry::Error), 2);
    QCOMPARE(stack.errorCount(Entry::Warning), 1);
    QVERIFY(stack.hasErrors(Entry::Warning));

    const QList<Entry> errors = stack.getErrors(Entry::Error);
    QCOMPARE(errors.size(), 2);
    QCOMPARE(errors.at(0).getMessage(), QStringLiteral("broken"));
    QCOMPARE(stack.getErrors().size(), 4);
    // Indexes start at 0 and follow the order of adding, so 3 is the warning added last.
    QCOMPARE(stack.getError(3).getType(), Entry::Warning);
    QCOMPARE(stack.getName(), QStringLiteral("DatabaseLibrary"));
}

void TestErrorStack::indexOutOfRange_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("negative") << -1;
    // With one entry in the stack, 0 is the only valid index and 1 is the first one past the end.
    QTest::newRow("count") << 1;
    QTest::newRow("far") << 1000;
}

void TestErrorStack::indexOutOfRange()
{
    QFETCH(int, index);
    ErrorStackLibrary stack(QStringLiteral("x"));
    stack.add(Entry::Info, QStringLiteral("only"));
    const Entry entry = stack.getError(index);
    QCOMPARE(entry.getType(), Entry::Error);
    QCOMPARE(entry.getMessage(), QStringLiteral("Index out of range"));
    // The entry that reports the bad index is only returned. It is not added, so asking does not
    // change the count.
    QCOMPARE(stack.errorCount(), 1);
}

void TestErrorStack::joinedText()
{
    ErrorStackLibrary stack;
    stack.add(Entry::Error, QStringLiteral("a"));
    stack.add(Entry::Warning, QStringLiteral("b"));
    // The separator stands between entries only, not after the last one.
    QCOMPARE(stack.getErrorsAsString(QStringLiteral("\n")), QStringLiteral("Error: a\nWarning: b"));

    Entry entry;
    entry.set(Entry::Info, QStringLiteral("x"));
    // Replaces the text but leaves the type set before, so the result still begins with "Info".
    entry.setMessage(QStringLiteral("y"));
    QCOMPARE(entry.toString(), QStringLiteral("Info: y"));
}

void TestErrorStack::clearKeepsName()
{
    ErrorStackLibrary stack(QStringLiteral("name"));
    stack.add(Entry::Error, QStringLiteral("a"));
    // Taken before clearing: the copy must keep its entry when the first stack is emptied.
    const ErrorStackLibrary copy = stack;
    stack.clear();
    QCOMPARE(stack.errorCount(), 0);
    QCOMPARE(stack.getName(), QStringLiteral("name"));
    QCOMPARE(copy.errorCount(), 1);
}

QTEST_GUILESS_MAIN(TestErrorStack)
#include "tst_errorstack.moc"
