/*
 * Checks that AES code which gives wrong answers is noticed and not used. The tests force paths to
 * count as faulty through recheckAesPaths(), then look at the path chosen, the message logged and
 * what encryption returns. Separately, deliberately broken counter modes are run against the known
 * answers to show that these catch each kind of fault. The chosen path is state shared by the
 * whole process, so cleanup() puts it back after every test.
 */
#include "AesKnownAnswers.h"
#include "CryptoLibrary.h"
#include "DataExportLibrary.h"
#include "PrivateFiles.h"
#include "TestDatabase.h"

#include <QJsonObject>
#include <QtTest>

using AesPath = CryptoLibrary::AesPath;
// Lets the test tables carry the enum in a QVariant, for addColumn and QFETCH.
Q_DECLARE_METATYPE(CryptoLibrary::AesPath)

namespace {
const QString password = QStringLiteral("correct horse battery");
const QRegularExpression fallbackWarning(QStringLiteral("AES gives wrong known answers on the \\w+ path"));
const QRegularExpression noPathMessage(QStringLiteral("AES gives wrong known answers on every path"));

// The path expected when nothing is forced or faulty; cleanup() also uses it to restore the normal
// choice.
AesPath automaticDefault()
{
    return CryptoLibrary::hasAesInstructions() ? AesPath::Instructions : AesPath::Portable;
}

// Counter mode built on the portable block function, with one fault of the kind a
// broken implementation has.
enum class CtrFault { None, NoCarry, WholeBlocksOnly, WrongBlock };

// Encrypts like correct counter mode except for the requested fault. WrongBlock changes nothing
// here, as that fault is put into the block function by knownAnswersCatchFaults().
QByteArray faultyCtr(CtrFault fault, const QByteArray &key, const QByteArray &iv, const QByteArray &data)
{
    QByteArray counter = iv;
    QByteArray out = data;
    for (qsizetype offset = 0; offset < data.size(); offset += 16) {
        const QByteArray stream = CryptoLibrary::aes256EncryptBlock(key, counter, AesPath::Portable);
        // Normally the last block is cut to what is left: 20 bytes give lengths 16 and 4. The
        // second condition of the loop below keeps the uncut length inside the buffer.
        const qsizetype length = fault == CtrFault::WholeBlocksOnly ? 16 : qMin<qsizetype>(16, data.size() - offset);
        for (qsizetype j = 0; j < length && offset + j < data.size(); ++j)
            out[offset + j] = char(data[offset + j] ^ stream[j]);
        // Adds one to the last eight bytes as a big-endian number. An ending of 00 ff turns into
        // 01 00, because byte 15 wraps to zero and the loop moves on to byte 14. NoCarry stops
        // after byte 15 and leaves 00 00, so the fault shows only once that byte wraps.
        for (int byte = 15; byte >= 8; --byte) {
            counter[byte] = char(counter[byte] + 1);
            if (counter[byte] != 0 || fault == CtrFault::NoCarry)
                break;
        }
    }
    // Damages the final byte only when the length is not a multiple of 16: with 20 bytes, byte 19
    // changes, while 32 bytes come out right. Only a known answer with a partial last block can
    // reveal it.
    if (fault == CtrFault::WholeBlocksOnly && data.size() % 16 != 0)
        out[data.size() - 1] = char(out[data.size() - 1] ^ 0x80);
    return out;
}
}

class TestAesSelfCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstUseChoosesTheProcessorsPath();
    void choosesAPath_data();
    void choosesAPath();
    void knownAnswersCatchFaults_data();
    void knownAnswersCatchFaults();
    void noWorkingPathWritesNothing();

private:
    TestDataDirectory m_directory;
};

// Runs before every test and data row. QtTest forgets the pattern when a test function ends, so it
// has to be set each time.
void TestAesSelfCheck::init()
{
    // "One warning": anything more fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

// Runs after failed tests too. Without it, a row that ends with no usable path would leave
// encryption switched off for the tests that follow.
void TestAesSelfCheck::cleanup()
{
    CryptoLibrary::recheckAesPaths(automaticDefault());
}

// Has to stay the first test: QtTest runs slots in the order of declaration, and after any other
// one cleanup() would already have forced a choice.
void TestAesSelfCheck::firstUseChoosesTheProcessorsPath()
{
    QCOMPARE(CryptoLibrary::checkedAesPath(), automaticDefault());
    QVERIFY(CryptoLibrary::passesKnownAnswers(AesPath::Portable));
    QVERIFY(!CryptoLibrary::passesKnownAnswers(AesPath::Portable, true));
    QVERIFY(!CryptoLibrary::passesKnownAnswers(AesPath::Unusable));
}

void TestAesSelfCheck::choosesAPath_data()
{
    QTest::addColumn<AesPath>("preferred");
    QTest::addColumn<QList<AesPath>>("faulty");
    QTest::addColumn<AesPath>("chosen");
    QTest::addColumn<QString>("message");
    // The expected results depend on the processor. Without AES instructions, a fault in them goes
    // unnoticed because the portable path is taken anyway, so no warning is due; a faulty portable
    // path then leaves nothing to fall back on.
    const bool instructions = CryptoLibrary::hasAesInstructions();
    QTest::newRow("portable forced") << AesPath::Portable << QList<AesPath>() << AesPath::Portable << "";
    QTest::newRow("instructions forced") << AesPath::Instructions << QList<AesPath>()
                                         << (instructions ? AesPath::Instructions : AesPath::Portable) << "";
    QTest::newRow("faulty instructions fall back to portable")
        << AesPath::Instructions << QList<AesPath>{AesPath::Instructions} << AesPath::Portable
        << (instructions ? "fallback" : "");
    QTest::newRow("faulty portable falls back to instructions")
        << AesPath::Portable << QList<AesPath>{AesPath::Portable}
        << (instructions ? AesPath::Instructions : AesPath::Unusable) << (instructions ? "fallback" : "none");
    QTest::newRow("neither path right") << AesPath::Instructions
                                        << QList<AesPath>{AesPath::Instructions, AesPath::Portable} << AesPath::Unusable
                                        << "none";
}

void TestAesSelfCheck::choosesAPath()
{
    QFETCH(AesPath, preferred);
    QFETCH(QList<AesPath>, faulty);
    QFETCH(AesPath, chosen);
    QFETCH(QString, message);
    // The expected message must be announced before the call that logs it. The test also fails if
    // an announced message never comes, so this checks that it is logged.
    if (message == QStringLiteral("fallback"))
        QTest::ignoreMessage(QtWarningMsg, fallbackWarning);
    else if (message == QStringLiteral("none"))
        QTest::ignoreMessage(QtCriticalMsg, noPathMessage);
    QCOMPARE(CryptoLibrary::recheckAesPaths(preferred, faulty), chosen);
    QCOMPARE(CryptoLibrary::checkedAesPath(), chosen);

    // The automatic calls take the chosen path, or give nothing at all.
    const QByteArray key(32, 'k');
    const QByteArray iv(16, 'i');
    const QByteArray data("a backup that must open again");
    // Both paths must produce the same bytes, so the portable result is the reference even when
    // the instructions were chosen.
    const QByteArray expected = CryptoLibrary::aes256Ctr(key, iv, data, AesPath::Portable);
    QCOMPARE(CryptoLibrary::aes256Ctr(key, iv, data), chosen == AesPath::Unusable ? QByteArray() : expected);
    QCOMPARE(CryptoLibrary::aes256EncryptBlock(key, iv).isEmpty(), chosen == AesPath::Unusable);
    const QJsonObject envelope = CryptoLibrary::encrypt(data, password);
    QCOMPARE(envelope.isEmpty(), chosen == AesPath::Unusable);
    // Nothing was encrypted in this case, so there is nothing to decrypt.
    if (chosen == AesPath::Unusable)
        return;
    bool ok = false;
    QCOMPARE(CryptoLibrary::decrypt(envelope, password, &ok), data);
    QVERIFY(ok);
}

void TestAesSelfCheck::knownAnswersCatchFaults_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("passes");
    QTest::newRow("sound") << int(CtrFault::None) << true;
    QTest::newRow("counter carry lost") << int(CtrFault::NoCarry) << false;
    QTest::newRow("last partial block wrong") << int(CtrFault::WholeBlocksOnly) << false;
    QTest::newRow("block function wrong") << int(CtrFault::WrongBlock) << false;
}

void TestAesSelfCheck::knownAnswersCatchFaults()
{
    QFETCH(int, fault);
    QFETCH(bool, passes);
    const auto kind = CtrFault(fault);
    // Flips the lowest bit of the last output byte for WrongBlock. The counter mode below stays
    // correct for that fault, so the known answers must test the block function by itself to
    // reject it.
    const auto block = [kind](const QByteArray &key, const QByteArray &in) {
        QByteArray out = CryptoLibrary::aes256EncryptBlock(key, in, AesPath::Portable);
        if (kind == CtrFault::WrongBlock)
            out[15] = char(out[15] ^ 0x01);
        return out;
    };
    const auto ctr = [kind](const QByteArray &key, const QByteArray &iv, const QByteArray &data) {
        return faultyCtr(kind, key, iv, data);
    };
    QCOMPARE(AesKnownAnswers::passes(block, ctr), passes);
}

// No backup, export or share file is written that could not be opened again.
void TestAesSelfCheck::noWorkingPathWritesNothing()
{
    TestDatabase database;
    QVERIFY(database.library().createMood(QDateTime(QDate(2026, 3, 1), QTime(9, 0)), 1, 50, 50, QString()) > 0);
    DataExportLibrary exporter(&database.library());
    const QString options = QStringLiteral(R"({"from": "2026-03-01", "to": "2026-03-02", "moods": true})");
    // Both exports first succeed on a working path, so the empty results further down come from
    // the missing path and not from missing data or wrong options.
    QVERIFY(!database.library().exportEncryptedBackup(password).isEmpty());
    const QString exported = exporter.createExport(options, password);
    QVERIFY(!exported.isEmpty());
    // Removed so that the output folder is empty again and the final listing shows only what the
    // later calls write.
    QVERIFY(QFile::remove(exported));

    QTest::ignoreMessage(QtCriticalMsg, noPathMessage);
    // With both paths marked as faulty, none is left to choose, and the calls below must return
    // empty results.
    CryptoLibrary::recheckAesPaths(AesPath::Portable, {AesPath::Portable, AesPath::Instructions});
    CryptoLibrary crypto;
    QCOMPARE(database.library().exportEncryptedBackup(password), QString());
    QCOMPARE(exporter.createExport(options, password), QString());
    QCOMPARE(crypto.createProtectedFile(QStringLiteral("For Sam"), QStringLiteral("text"), password,
                                        QStringLiteral("share.html")),
             QString());
    QCOMPARE(QDir(PrivateFiles::outputDirectory()).entryList(QDir::Files), QStringList());
}

QTEST_GUILESS_MAIN(TestAesSelfCheck)
#include "tst_aesselfcheck.moc"
