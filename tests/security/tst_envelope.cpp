/*
 * Checks that CryptoLibrary's password envelopes can be exchanged with a separate Python process,
 * and that decrypt refuses altered or out-of-range ones. Jobs go to the peer as one JSON array,
 * and its answers are matched to them by position. The setup step collects peer envelopes into
 * members that later tests only read, so it has to succeed first. Table rows then carry small
 * functions which damage a copy of one good envelope, paired with the verdict decrypt must give.
 * Round trips and generated passwords are tested without the peer.
 */
#include "ExternalProcess.h"
#include "TestDataDirectory.h"
#include "security/CryptoLibrary.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

namespace {
using Change = std::function<void(QJsonObject &)>;

// Debian's Python with its cryptography package decrypts ours and writes its own.
QJsonArray runPeer(const QJsonArray &jobs)
{
    const ExternalProcess::Result result = ExternalProcess::run(
        QStringLiteral(TOVELIN_TEST_PYTHON), {QStringLiteral(TOVELIN_SOURCE_DIR "/tests/security/envelope_peer.py")},
        QJsonDocument(jobs).toJson(QJsonDocument::Compact), 120000);
    // A failed run is only logged here. Output that isn't a JSON array parses to an empty one, so
    // callers must check the number of answers before they index into them.
    if (!result.finished)
        qWarning().noquote() << "envelope peer failed:" << result.describe();
    return QJsonDocument::fromJson(result.output).array();
}

// The plaintext travels as Base64 because a JSON string can't hold arbitrary bytes such as 0xff;
// the password goes as ordinary JSON text.
QJsonObject makeJob(const QByteArray &plaintext, const QString &password, int iterations, int saltBytes = 16)
{
    return {{"make", QJsonObject{{"plaintext", QString::fromLatin1(plaintext.toBase64())},
                                 {"password", password},
                                 {"iter", iterations},
                                 {"saltBytes", saltBytes}}}};
}

QJsonObject openJob(const QJsonObject &envelope, const QString &password)
{
    return {{"open", QJsonObject{{"envelope", envelope}, {"password", password}}}};
}

// Flips one bit of a Base64 member's byte; a negative position counts from the end.
Change flipByte(const QString &key, int position)
{
    return [key, position](QJsonObject &envelope) {
        QByteArray raw = QByteArray::fromBase64(envelope.value(key).toString().toLatin1());
        // Position -1 on a 16-byte iv gives index 15. The position must fall inside the decoded
        // bytes, as nothing here checks it.
        const qsizetype index = position < 0 ? raw.size() + position : position;
        // XOR with 1 changes the byte whatever its value and keeps the length, so a refusal can't
        // come from a size check.
        raw[index] = char(raw[index] ^ 0x01);
        envelope[key] = QString::fromLatin1(raw.toBase64());
    };
}

Change flipFirstByte(const QString &key)
{
    return flipByte(key, 0);
}

Change flipLastByte(const QString &key)
{
    return flipByte(key, -1);
}

// Decoding and re-encoding keeps the Base64 well formed, so the decoded length is what is wrong: a
// 16-byte iv becomes 17 bytes with its first 16 intact.
Change lengthenByOne(const QString &key)
{
    return [key](QJsonObject &envelope) {
        QByteArray raw = QByteArray::fromBase64(envelope.value(key).toString().toLatin1());
        raw.append('\0');
        envelope[key] = QString::fromLatin1(raw.toBase64());
    };
}

Change shortenByOne(const QString &key)
{
    return [key](QJsonObject &envelope) {
        QByteArray raw = QByteArray::fromBase64(envelope.value(key).toString().toLatin1());
        raw.chop(1);
        envelope[key] = QString::fromLatin1(raw.toBase64());
    };
}

Change setMember(const QString &key, const QJsonValue &value)
{
    // Key and value are captured by copy because the function runs long after this call, when its
    // table row is executed. Assignment adds a missing member, such as "note", and replaces an
    // existing one, such as "iter".
    return [key, value](QJsonObject &envelope) { envelope[key] = value; };
}

// The umlaut and the emoji, a surrogate pair in QString, make the tests depend on both sides
// turning the password into the same bytes.
const QString PASSWORD = QStringLiteral("Kätzchen 🐈 korrekt");
// The explicit length is needed because the text contains a zero byte: without it the array would
// stop after 47 bytes and lose the last four.
const QByteArray PLAINTEXT = QByteArray("Ein Geheimnis, mit Umlauten: äöü, and bytes \0\1\2\xff", 51);
}

// Lets QtTest store a Change in a data column and QFETCH read it back. The macro has to stand
// outside the anonymous namespace.
Q_DECLARE_METATYPE(Change)

class TestEnvelope : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before the other slots and skips them if it fails. Each _data slot fills
    // the table for the test of the same name.
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void peerDecryptsOurEnvelopes();
    void ourDecryptReadsPeerEnvelopes_data();
    void ourDecryptReadsPeerEnvelopes();
    void iterationBounds_data();
    void iterationBounds();
    void generatedPasswords();

private:
    TestDataDirectory m_directory;
    QJsonObject m_peerEnvelope;
    // Made with 1000 iterations and a salt of zero bytes.
    QJsonObject m_emptySaltEnvelope;
    // Keyed by the iteration count each envelope was made with.
    QHash<int, QJsonObject> m_boundEnvelopes;
};

void TestEnvelope::initTestCase()
{
    // The peer's envelopes of millions of iterations are committed fixtures.
    const QJsonArray answers = runPeer(
        {makeJob(PLAINTEXT, PASSWORD, 1000), makeJob(PLAINTEXT, PASSWORD, 1000, 0), makeJob(PLAINTEXT, PASSWORD, 999)});
    QCOMPARE(answers.size(), 3);
    m_peerEnvelope = answers.at(0).toObject();
    m_emptySaltEnvelope = answers.at(1).toObject();
    m_boundEnvelopes.insert(999, answers.at(2).toObject());
    m_boundEnvelopes.insert(1000, m_peerEnvelope);
    for (int iterations : {3100000, 3100001, 10000000, 10000001}) {
        QFile file(QStringLiteral(TOVELIN_TEST_DATA "/envelope-%1.json").arg(iterations));
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_boundEnvelopes.insert(iterations, QJsonDocument::fromJson(file.readAll()).object());
    }
}

void TestEnvelope::roundTrip_data()
{
    QTest::addColumn<QByteArray>("plaintext");
    QTest::addColumn<QString>("password");
    QTest::newRow("text") << PLAINTEXT << PASSWORD;
    QTest::newRow("empty plaintext") << QByteArray() << QStringLiteral("secret");
    QTest::newRow("empty password") << QByteArray(1000, 'x') << QString();
}

void TestEnvelope::roundTrip()
{
    QFETCH(QByteArray, plaintext);
    QFETCH(QString, password);
    const QJsonObject envelope = CryptoLibrary::encrypt(plaintext, password);
    // QJsonObject returns its keys sorted, so the expected list is alphabetical; an additional
    // member would fail here too.
    QCOMPARE(envelope.keys(), QStringList({"data", "iter", "iv", "mac", "salt", "v"}));
    QCOMPARE(envelope.value("v").toInt(), 1);
    QCOMPARE(envelope.value("iter").toInt(), 310000);
    QCOMPARE(QByteArray::fromBase64(envelope.value("salt").toString().toLatin1()).size(), 16);
    QCOMPARE(QByteArray::fromBase64(envelope.value("mac").toString().toLatin1()).size(), 32);
    QCOMPARE(QByteArray::fromBase64(envelope.value("data").toString().toLatin1()).size(), plaintext.size());
    const QByteArray iv = QByteArray::fromBase64(envelope.value("iv").toString().toLatin1());
    QCOMPARE(iv.size(), 16);
    // Byte 8 opens the second half of the iv. With its top bit clear, that half read as a
    // big-endian 64-bit number stays below 2^63.
    QCOMPARE(iv.at(8) & 0x80, 0);

    bool ok = false;
    QCOMPARE(CryptoLibrary::decrypt(envelope, password, &ok), plaintext);
    // An empty plaintext looks the same as the empty result of a refusal, so only this flag tells
    // them apart.
    QVERIFY(ok);
}

void TestEnvelope::peerDecryptsOurEnvelopes()
{
    // Besides the empty case, 333 bytes is 20 × 16 + 13, so the data doesn't end on a 16-byte
    // boundary.
    const QList<QByteArray> plaintexts{PLAINTEXT, QByteArray(), QByteArray(333, '\x5a')};
    QJsonArray jobs;
    for (const QByteArray &plaintext : plaintexts)
        jobs.append(openJob(CryptoLibrary::encrypt(plaintext, PASSWORD), PASSWORD));
    const QJsonArray answers = runPeer(jobs);
    QCOMPARE(answers.size(), 3);
    for (int i = 0; i < plaintexts.size(); ++i) {
        QVERIFY2(answers.at(i)["ok"].toBool(), qPrintable(QString::number(i)));
        QCOMPARE(QByteArray::fromBase64(answers.at(i)["plaintext"].toString().toLatin1()), plaintexts.at(i));
    }
}

void TestEnvelope::ourDecryptReadsPeerEnvelopes_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    const Change none = [](QJsonObject &) {};
    QTest::newRow("intact") << none << PASSWORD << true;
    QTest::newRow("extra member") << setMember("note", "ignored") << PASSWORD << true;
    QTest::newRow("Base64 with line breaks") << Change([](QJsonObject &envelope) {
        // The second position counts the newline already inserted, so the space lands after 19 of
        // the original characters.
        envelope["mac"] = envelope["mac"].toString().insert(8, "\n").insert(20, " ");
    }) << PASSWORD << true;
    // The sole difference is a trailing space, which catches any trimming of passwords.
    QTest::newRow("wrong password") << none << QStringLiteral("Kätzchen 🐈 korrekt ") << false;
    QTest::newRow("data changed") << flipFirstByte("data") << PASSWORD << false;
    QTest::newRow("data's last byte changed") << flipLastByte("data") << PASSWORD << false;
    QTest::newRow("mac changed") << flipFirstByte("mac") << PASSWORD << false;
    // Byte 16 starts the second half of the 32-byte mac, so comparing just the first 16 bytes
    // would miss this change.
    QTest::newRow("mac's byte 16 changed") << flipByte("mac", 16) << PASSWORD << false;
    QTest::newRow("mac's last byte changed") << flipLastByte("mac") << PASSWORD << false;
    QTest::newRow("salt changed") << flipFirstByte("salt") << PASSWORD << false;
    QTest::newRow("salt's last byte changed") << flipLastByte("salt") << PASSWORD << false;
    QTest::newRow("iv changed") << flipFirstByte("iv") << PASSWORD << false;
    QTest::newRow("iv's last byte changed") << flipLastByte("iv") << PASSWORD << false;
    // 1001 passes the range check, so the refusal has to come from the tag no longer matching.
    QTest::newRow("iter changed, still in range") << setMember("iter", 1001) << PASSWORD << false;
    QTest::newRow("iter as text") << setMember("iter", "1000") << PASSWORD << false;
    // Truncated to 1000 this would be the right count and decrypt correctly, so the value must be
    // refused for its form. The text "1000" above is the same kind of trap.
    QTest::newRow("iter not integral") << setMember("iter", 1000.5) << PASSWORD << false;
    QTest::newRow("v missing") << Change([](QJsonObject &envelope) { envelope.remove("v"); }) << PASSWORD << false;
    QTest::newRow("v 2") << setMember("v", 2) << PASSWORD << false;
    QTest::newRow("iv 15 bytes") << shortenByOne("iv") << PASSWORD << false;
    QTest::newRow("iv 17 bytes") << lengthenByOne("iv") << PASSWORD << false;
    QTest::newRow("mac 31 bytes") << shortenByOne("mac") << PASSWORD << false;
    // The first 32 bytes are still the correct tag; a comparison of that prefix alone would accept
    // it.
    QTest::newRow("mac 33 bytes") << lengthenByOne("mac") << PASSWORD << false;
    QTest::newRow("mac missing") << Change([](QJsonObject &envelope) { envelope.remove("mac"); }) << PASSWORD << false;
}

void TestEnvelope::ourDecryptReadsPeerEnvelopes()
{
    QFETCH(Change, change);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    // Each row changes its own copy, leaving the shared envelope intact for the next.
    QJsonObject envelope = m_peerEnvelope;
    change(envelope);
    // Starting from the opposite of the expected verdict proves that decrypt writes the flag on
    // success and on refusal alike.
    bool ok = !accepted;
    const QByteArray plaintext = CryptoLibrary::decrypt(envelope, password, &ok);
    QCOMPARE(ok, accepted);
    QCOMPARE(plaintext, accepted ? PLAINTEXT : QByteArray());
}

void TestEnvelope::iterationBounds_data()
{
    QTest::addColumn<int>("iterations");
    QTest::addColumn<bool>("accepted");
    // Each envelope carries a tag made by the peer for its own count, so only the bound can refuse it.
    // Up to ten times our own count; the 3100000 row is the one full-strength derivation here.
    QTest::newRow("999") << 999 << false;
    QTest::newRow("1000") << 1000 << true;
    QTest::newRow("3100000") << 3100000 << true;
    QTest::newRow("3100001") << 3100001 << false;
    QTest::newRow("10000000, a whole tag") << 10000000 << false;
    QTest::newRow("10000001") << 10000001 << false;
    // Zero is no iteration count here but a marker that makes the test pick the envelope with the
    // empty salt.
    QTest::newRow("empty salt") << 0 << true;
}

void TestEnvelope::iterationBounds()
{
    QFETCH(int, iterations);
    QFETCH(bool, accepted);
    const QJsonObject envelope = iterations ? m_boundEnvelopes.value(iterations) : m_emptySaltEnvelope;
    // A count missing from the hash, or a fixture that failed to parse, yields an empty object.
    // Without this check the rows expecting refusal could pass without testing the bound.
    QVERIFY(!envelope.isEmpty());
    bool ok = !accepted;
    QCOMPARE(CryptoLibrary::decrypt(envelope, PASSWORD, &ok), accepted ? PLAINTEXT : QByteArray());
    QCOMPARE(ok, accepted);
}

void TestEnvelope::generatedPasswords()
{
    // 31 characters, without i, l, o, 0 and 1.
    const QString alphabet = QStringLiteral("abcdefghjkmnpqrstuvwxyz23456789");
    const QRegularExpression pattern(QStringLiteral("^[%1]{4}-[%1]{4}-[%1]{4}$").arg(alphabet));
    CryptoLibrary crypto;
    QSet<QChar> seen;
    for (int i = 0; i < 2000; ++i) {
        const QString password = crypto.generatePassword();
        // Three groups of four plus two hyphens. The size is checked separately because $ would
        // also match before a trailing newline.
        QCOMPARE(password.size(), 14);
        QVERIFY2(pattern.match(password).hasMatch(), qPrintable(password));
        for (QChar c : password)
            seen.insert(c);
    }
    // 24000 draws reach every character, the last one of the alphabet included.
    for (QChar c : alphabet)
        QVERIFY2(seen.contains(c), qPrintable(QString(c)));
}

// Runs the slots under a QCoreApplication, so no display is needed. The .moc include below
// supplies the meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestEnvelope)
#include "tst_envelope.moc"
