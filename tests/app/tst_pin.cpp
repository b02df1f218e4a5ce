/*
 * Checks how SettingsLibrary stores, verifies and removes the PIN, with Python computing the
 * expected digest separately. Each test that uses settings creates a TestDataDirectory first,
 * because the settings file is read and written there. A second SettingsLibrary on the same folder
 * stands for a restart and sees what reached the disk. Salt and digest are kept as base64 under
 * lock/salt and lock/hash, and the later tests damage one of them to check that the right PIN then
 * fails.
 */
#include "ExternalProcess.h"
#include "TestDataDirectory.h"
#include "app/SettingsLibrary.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Python's hashlib computes the same stretched digest independently.
QByteArray pythonPinDigest(const QString &pin, const QByteArray &salt)
{
    // Round one hashes pin + salt + salt, because d already ends in the salt; round two hashes the
    // first digest + salt, and so on for 20000 rounds. The write adds no line break, so the output
    // can be compared byte for byte.
    const QByteArray script = "import base64, hashlib, sys\n"
                              "pin, salt = sys.argv[1].encode('utf-8'), base64.b64decode(sys.argv[2])\n"
                              "d = pin + salt\n"
                              "for _ in range(20000): d = hashlib.sha256(d + salt).digest()\n"
                              "sys.stdout.write(base64.b64encode(d).decode())\n";
    // The salt travels as base64 because a command-line argument cannot carry a zero byte.
    const ExternalProcess::Result result = ExternalProcess::run(
        QStringLiteral(TOVELIN_TEST_PYTHON),
        {QStringLiteral("-c"), QString::fromUtf8(script), pin, QString::fromLatin1(salt.toBase64())}, QByteArray(),
        60000);
    if (!result.finished)
        qWarning().noquote() << result.describe();
    return result.output;
}
}

class TestPin : public QObject
{
    Q_OBJECT

private slots:
    void hashMatchesIndependentDigest_data();
    void hashMatchesIndependentDigest();
    void withoutPinEveryPinPasses();
    void setAndCheck();
    void shortPinsAreRefused_data();
    void shortPinsAreRefused();
    void removePin();
    void missingSaltFailsEveryPin();
    void changedDigestFailsTheRightPin_data();
    void changedDigestFailsTheRightPin();
};

void TestPin::hashMatchesIndependentDigest_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QByteArray>("salt");
    QTest::newRow("four digits") << QStringLiteral("1234") << QByteArray::fromHex("00112233445566778899aabbccddeeff");
    QTest::newRow("eight digits") << QStringLiteral("90817263") << QByteArray(16, '\xff');
    // In UTF-8 the ä takes two bytes, so this PIN is five bytes long; hashing another encoding
    // would give a different digest.
    QTest::newRow("non-ASCII") << QStringLiteral("12ä4") << QByteArray(16, '\0');
}

void TestPin::hashMatchesIndependentDigest()
{
    QFETCH(QString, pin);
    QFETCH(QByteArray, salt);
    TestDataDirectory directory;
    SettingsLibrary settings;
    QCOMPARE(settings.hashPin(pin, salt), pythonPinDigest(pin, salt));
}

void TestPin::withoutPinEveryPinPasses()
{
    TestDataDirectory directory;
    SettingsLibrary settings;
    QVERIFY(!settings.hasPin());
    // With no PIN stored, checkPin lets even a null string through, so a true result does not
    // prove that a PIN exists; hasPin tells the two apart.
    QVERIFY(settings.checkPin(QStringLiteral("0000")));
    QVERIFY(settings.checkPin(QString()));
}

void TestPin::setAndCheck()
{
    TestDataDirectory directory;
    QByteArray firstSalt;
    QByteArray firstHash;
    {
        // The block ends this object's life, so the checks after it depend on what was written to
        // the file.
        SettingsLibrary settings;
        QSignalSpy spy(&settings, &SettingsLibrary::valueChanged);
        QVERIFY(settings.setPin(QStringLiteral("4711")));
        // Salt and digest both change, yet listeners hear once, under lock/hash.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("lock/hash"));
        QVERIFY(settings.hasPin());
        firstSalt = settings.value(QStringLiteral("lock/salt")).toByteArray();
        firstHash = settings.value(QStringLiteral("lock/hash")).toByteArray();
        // Decoded sizes: a 16-byte salt and the 32 bytes of a SHA-256 digest.
        QCOMPARE(QByteArray::fromBase64(firstSalt).size(), 16);
        QCOMPARE(QByteArray::fromBase64(firstHash).size(), 32);
        // The stored digest is the independent one for the stored salt, never the PIN.
        QCOMPARE(firstHash, pythonPinDigest(QStringLiteral("4711"), QByteArray::fromBase64(firstSalt)));
    }
    SettingsLibrary restarted;
    QVERIFY(restarted.checkPin(QStringLiteral("4711")));
    // Begins with the right PIN, so a comparison by prefix would wrongly accept it.
    QVERIFY(!restarted.checkPin(QStringLiteral("47110")));
    QVERIFY(!restarted.checkPin(QStringLiteral("4712")));
    // Setting the same PIN again must draw a new salt, which also changes the digest.
    QVERIFY(restarted.setPin(QStringLiteral("4711")));
    QVERIFY(restarted.value(QStringLiteral("lock/salt")).toByteArray() != firstSalt);
    QVERIFY(restarted.value(QStringLiteral("lock/hash")).toByteArray() != firstHash);
    QVERIFY(restarted.checkPin(QStringLiteral("4711")));
    // Setting a PIN does not switch the lock on; that key is written separately.
    QVERIFY(!restarted.value(QStringLiteral("lock/enabled")).isValid());
}

void TestPin::shortPinsAreRefused_data()
{
    QTest::addColumn<QString>("pin");
    QTest::newRow("empty") << QString();
    QTest::newRow("three digits") << QStringLiteral("123");
}

void TestPin::shortPinsAreRefused()
{
    QFETCH(QString, pin);
    TestDataDirectory directory;
    SettingsLibrary settings;
    QSignalSpy spy(&settings, &SettingsLibrary::valueChanged);
    QVERIFY(!settings.setPin(pin));
    QVERIFY(!settings.hasPin());
    // The refusal has to come before the first write: no salt is left behind and no signal is
    // sent.
    QVERIFY(!settings.value(QStringLiteral("lock/salt")).isValid());
    QCOMPARE(spy.count(), 0);
}

void TestPin::removePin()
{
    TestDataDirectory directory;
    {
        SettingsLibrary settings;
        QVERIFY(settings.setPin(QStringLiteral("1234")));
        settings.setValue(QStringLiteral("lock/enabled"), true);
        settings.setValue(QStringLiteral("lock/biometric"), true);
        // Created after the set-up calls so that their signals are not counted.
        QSignalSpy spy(&settings, &SettingsLibrary::valueChanged);
        settings.removePin();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("lock/hash"));
    }
    SettingsLibrary restarted;
    QVERIFY(!restarted.hasPin());
    QVERIFY(!restarted.value(QStringLiteral("lock/salt")).isValid());
    // The switches are written back as false, which reads as text after a restart; a removed key
    // would give an empty string here.
    QCOMPARE(restarted.value(QStringLiteral("lock/enabled")).toString(), QStringLiteral("false"));
    QCOMPARE(restarted.value(QStringLiteral("lock/biometric")).toString(), QStringLiteral("false"));
    QVERIFY(restarted.checkPin(QStringLiteral("9999")));
}

void TestPin::missingSaltFailsEveryPin()
{
    TestDataDirectory directory;
    SettingsLibrary settings;
    QVERIFY(settings.setPin(QStringLiteral("1234")));
    // The digest stays while its salt goes. This must not be taken for "no PIN set", where
    // checkPin passes everything.
    settings.remove(QStringLiteral("lock/salt"));
    QVERIFY(!settings.checkPin(QStringLiteral("1234")));
    QVERIFY(!settings.checkPin(QString()));
}

void TestPin::changedDigestFailsTheRightPin_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("first byte") << 0;
    // First byte of the digest's second half, to catch a comparison that stops after 16 of the 32
    // bytes.
    QTest::newRow("byte 16") << 16;
    QTest::newRow("last byte") << 31;
}

void TestPin::changedDigestFailsTheRightPin()
{
    QFETCH(int, position);
    TestDataDirectory directory;
    SettingsLibrary settings;
    QVERIFY(settings.setPin(QStringLiteral("2468")));
    QByteArray digest = QByteArray::fromBase64(settings.value(QStringLiteral("lock/hash")).toByteArray());
    QCOMPARE(digest.size(), 32);
    // Flips the lowest bit, the smallest possible change: 0x4a would become 0x4b.
    digest[position] = char(digest[position] ^ 0x01);
    settings.setValue(QStringLiteral("lock/hash"), digest.toBase64());
    QVERIFY(!settings.checkPin(QStringLiteral("2468")));
}

QTEST_GUILESS_MAIN(TestPin)
#include "tst_pin.moc"
