/*
 * Checks how Version reads three-part version texts, compares them and writes them out again. A
 * version consists of three numbers and a separate flag, isOk(), that tells whether they were read
 * successfully. Much of the testing concerns that flag, because a failed read stores -1.-1.-1,
 * which is also a valid version text.
 */
#include "database/Version.h"

#include <QtTest>

class TestVersion : public QObject
{
    Q_OBJECT

private slots:
    void parsing_data();
    void parsing();
    void ordering_data();
    void ordering();
    void textComparisonsRejectInvalidText();
    void okIsNotCompared();
    void setAndAssignment();
    void toStringForms();
};

void TestVersion::parsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("patch");

    QTest::newRow("plain") << "1.0.2" << true << 1 << 0 << 2;
    QTest::newRow("two digits") << "0.0.11" << true << 0 << 0 << 11;
    QTest::newRow("ten") << "10.0.0" << true << 10 << 0 << 0;
    // Holds the same numbers as a failed read, so only isOk() tells the two apart.
    QTest::newRow("negative parts") << "-1.-1.-1" << true << -1 << -1 << -1;
    QTest::newRow("leading zeros") << "01.02.003" << true << 1 << 2 << 3;
    QTest::newRow("two parts") << "1.0" << false << -1 << -1 << -1;
    QTest::newRow("four parts") << "1.0.2.3" << false << -1 << -1 << -1;
    QTest::newRow("empty part") << "1..2" << false << -1 << -1 << -1;
    QTest::newRow("letter") << "1.0.x" << false << -1 << -1 << -1;
    QTest::newRow("empty") << "" << false << -1 << -1 << -1;
    // Blanks beside a number are ignored when it is converted.
    QTest::newRow("blank inside") << "1. 0.2" << true << 1 << 0 << 2;
    // One above the largest int, which the next row still accepts.
    QTest::newRow("too large") << "2147483648.0.0" << false << -1 << -1 << -1;
    QTest::newRow("largest") << "2147483647.0.0" << true << 2147483647 << 0 << 0;
    QTest::newRow("comma") << "1,0,2" << false << -1 << -1 << -1;
}

void TestVersion::parsing()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, patch);

    const Version version(text);
    QCOMPARE(version.isOk(), valid);
    QCOMPARE(version.getMajor(), major);
    QCOMPARE(version.getMinor(), minor);
    QCOMPARE(version.getPatch(), patch);

    // 99 marks a variable that was not written. split() skips null pointers, so b keeps 99 even
    // for a valid text, and on failure a and c keep it too. For "1.0.2" a becomes 1 and c becomes
    // 2.
    int a = 99, b = 99, c = 99;
    QCOMPARE(Version::split(text, &a, nullptr, &c), valid);
    QCOMPARE(a, valid ? major : 99);
    QCOMPARE(b, 99);
    QCOMPARE(c, valid ? patch : 99);

    // Starts with the opposite of the expected value, so the check fails if the flag is not
    // written.
    bool ok = !valid;
    const Version converted = Version::convertVersion(text, &ok);
    QCOMPARE(ok, valid);
    QCOMPARE(converted.isOk(), valid);
}

void TestVersion::ordering_data()
{
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("higher");

    // As text "0.0.10" would sort before "0.0.9"; the parts must be compared as numbers.
    QTest::newRow("numbers not texts") << "0.0.9"
                                       << "0.0.10";
    // An earlier part outweighs later ones: 11 is greater than 0 in the patch, but the minor part
    // decides first.
    QTest::newRow("patch below minor") << "0.0.11"
                                       << "0.10.0";
    QTest::newRow("minor below major") << "0.10.0"
                                       << "1.0.2";
    QTest::newRow("patch") << "1.0.1"
                           << "1.0.2";
    QTest::newRow("negative") << "-1.-1.-1"
                              << "0.0.0";
}

void TestVersion::ordering()
{
    QFETCH(QString, lower);
    QFETCH(QString, higher);
    const Version a(lower);
    const Version b(higher);

    QVERIFY(a < b);
    QVERIFY(a <= b);
    QVERIFY(b > a);
    QVERIFY(b >= a);
    QVERIFY(a != b);
    QVERIFY(!(a == b));
    QVERIFY(a.lesser(b));
    QVERIFY(b.greater(a));
    QVERIFY(!a.equals(b));
    QVERIFY(a.equals(Version(lower)));
    bool ok = false;
    // The overloads that take text parse it first and report through ok whether that worked.
    QVERIFY(a.lesser(higher, &ok));
    QVERIFY(ok);
    QVERIFY(b.greater(lower, &ok));
    QVERIFY(b.equals(higher, &ok));
}

void TestVersion::textComparisonsRejectInvalidText()
{
    const Version version(QStringLiteral("1.0.2"));
    // A false result can mean "not lower" or "not readable". Only ok separates the two, and it
    // starts as true to show that the call clears it.
    bool ok = true;
    QVERIFY(!version.lesser(QStringLiteral("not a version"), &ok));
    QVERIFY(!ok);
    ok = true;
    QVERIFY(!version.greater(QStringLiteral("1.0"), &ok));
    QVERIFY(!ok);
    // An invalid text holds -1.-1.-1 but still never compares equal.
    QVERIFY(!Version(QStringLiteral("1.0")).equals(QStringLiteral("1.0")));
}

void TestVersion::okIsNotCompared()
{
    const Version invalid(QStringLiteral("1.0"));
    const Version negative(QStringLiteral("-1.-1.-1"));
    QVERIFY(!invalid.isOk());
    QVERIFY(negative.isOk());
    // The operator compares the three numbers and ignores the flag, so callers who care about
    // validity must ask isOk() as well.
    QVERIFY(invalid == negative);
}

void TestVersion::setAndAssignment()
{
    Version version;
    QVERIFY(!version.isOk());
    version = "0.0.5";
    QVERIFY(version.isOk());
    QCOMPARE(version.getPatch(), 5);

    // The cast selects the overload for C strings. A null pointer must reset the version, not keep
    // 0.0.5.
    version = static_cast<const char *>(nullptr);
    QVERIFY(!version.isOk());
    QCOMPARE(version.getMajor(), -1);

    bool ok = false;
    version.set(QStringLiteral("2.3.4"), &ok);
    QVERIFY(ok);
    // Changing one part keeps the flag and the other two parts: 2.3.4 becomes 2.7.4.
    version.setMinor(7);
    QVERIFY(version.isOk());
    int major = 0, minor = 0, patch = 0;
    version.get(&major, &minor, &patch);
    QCOMPARE(QList<int>({major, minor, patch}), QList<int>({2, 7, 4}));

    // The last argument sets the flag directly, so a version can hold real numbers and still not
    // be ok. Copying must take over both.
    version.set(5, 6, 7, false);
    QVERIFY(!version.isOk());
    Version copy;
    copy.set(version);
    QCOMPARE(copy.getMajor(), 5);
    QVERIFY(!copy.isOk());

    // A failed assignment replaces the earlier 5.6.7 with -1 parts.
    version = QStringLiteral("garbage");
    QCOMPARE(version.getMajor(), -1);
    QCOMPARE(version.getPatch(), -1);
}

void TestVersion::toStringForms()
{
    const Version version(QStringLiteral("1.0.2"));
    QCOMPARE(version.toString(), QStringLiteral("1.0.2"));
    // The first argument chooses between the short form and the labelled one; the separator
    // applies to both.
    QCOMPARE(version.toString(true, QStringLiteral("-")), QStringLiteral("1-0-2"));
    QCOMPARE(version.toString(false, QStringLiteral(", ")), QStringLiteral("Major: 1, Minor: 0, Patch: 2"));
    // The text is rebuilt from the numbers, so leading zeros are lost.
    QCOMPARE(Version(QStringLiteral("010.0.11")).toString(), QStringLiteral("10.0.11"));
}

QTEST_GUILESS_MAIN(TestVersion)
#include "tst_version.moc"
