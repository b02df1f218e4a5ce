/*
 * Checks the AES-256, HMAC-SHA-256, PBKDF2 and comparison functions of CryptoLibrary against
 * published vectors, OpenSSL and Qt's own HMAC. Qt Test calls a _data slot first to fill a table,
 * then runs the slot of the same name once per row, which fetches its columns by name. The AES
 * tables hold every case twice, once per AesPath, so the portable code and the processor
 * instructions must give the same bytes.
 */
#include "security/CryptoLibrary.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QtTest>

#include <openssl/evp.h>

using AesPath = CryptoLibrary::AesPath;
// Lets addColumn and QFETCH carry the enum. The macro specialises a Qt template, so it has to
// stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(CryptoLibrary::AesPath)

namespace {
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// OpenSSL's EVP AES-256 as the independent implementation.
QByteArray openssl(const EVP_CIPHER *cipher, const QByteArray &key, const QByteArray &iv, const QByteArray &data)
{
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    // EVP_EncryptUpdate may write up to one cipher block more than it is given, hence the 16 spare
    // bytes.
    QByteArray out(data.size() + 16, '\0');
    int written = 0;
    const auto *in = reinterpret_cast<const unsigned char *>(data.constData());
    auto *target = reinterpret_cast<unsigned char *>(out.data());
    // An empty iv is passed as null, which suits ECB. Padding is off and no final call follows, so
    // ECB input must be whole blocks, while CTR gives back as many bytes as it gets.
    const bool ok
        = EVP_EncryptInit_ex(context, cipher, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                             iv.isEmpty() ? nullptr : reinterpret_cast<const unsigned char *>(iv.constData()))
          && EVP_CIPHER_CTX_set_padding(context, 0)
          && EVP_EncryptUpdate(context, target, &written, in, int(data.size()));
    EVP_CIPHER_CTX_free(context);
    // The text returned on failure makes the caller's comparison fail; an empty array could pass
    // for the result of empty data.
    return ok ? out.left(written) : QByteArray("openssl failed");
}

// The generator is taken by reference so that each call moves it on; a copy would hand out the
// same bytes again. bounded(256) excludes its limit and gives 0 to 255.
QByteArray randomBytes(QRandomGenerator &random, int count)
{
    QByteArray bytes(count, '\0');
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// Called before the other columns are added, because a row takes its values in column order and
// the AES rows stream the path first.
void addPathColumn()
{
    QTest::addColumn<AesPath>("path");
}

const QList<QPair<const char *, AesPath>> PATHS{{"portable", AesPath::Portable},
                                                {"instructions", AesPath::Instructions}};

// A macro and not a function, because QSKIP leaves by return and must end the test slot itself. It
// belongs after the fetch of path and before the first call that uses it.
#define SKIP_WITHOUT_INSTRUCTIONS(path)                                                                                \
    if ((path) == AesPath::Instructions && !CryptoLibrary::hasAesInstructions())                                       \
    QSKIP("this processor has no AES instructions")
}

// Qt Test finds the private slots through the meta-object and runs the tests in the order of
// declaration. The name before _data must match its test exactly, or the test gets no rows to
// fetch from.
class TestCryptoPrimitives : public QObject
{
    Q_OBJECT

private slots:
    void blockKnownAnswer_data();
    void blockKnownAnswer();
    void ctrKnownAnswer_data();
    void ctrKnownAnswer();
    void ctrMatchesOpenSsl_data();
    void ctrMatchesOpenSsl();
    void ctrCounterStaysInLowHalf_data();
    void ctrCounterStaysInLowHalf();
    void wrongSizesGiveEmpty_data();
    void wrongSizesGiveEmpty();
    void hmacKnownAnswer_data();
    void hmacKnownAnswer();
    void pbkdf2KnownAnswer_data();
    void pbkdf2KnownAnswer();
    void pbkdf2LengthsAndCounts();
    void constantTimeEquals_data();
    void constantTimeEquals();
};

void TestCryptoPrimitives::blockKnownAnswer_data()
{
    addPathColumn();
    for (const auto &path : PATHS)
        QTest::newRow(path.first) << path.second;
}

void TestCryptoPrimitives::blockKnownAnswer()
{
    QFETCH(AesPath, path);
    SKIP_WITHOUT_INSTRUCTIONS(path);
    // FIPS 197, Appendix C.3 (AES-256).
    const QByteArray key = hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    QCOMPARE(CryptoLibrary::aes256EncryptBlock(key, hex("00112233445566778899aabbccddeeff"), path).toHex(),
             QByteArray("8ea2b7ca516745bfeafc49904b496089"));
    // One byte short in the key, then in the block: each is refused while the other argument has
    // its right size.
    QVERIFY(CryptoLibrary::aes256EncryptBlock(key.left(31), QByteArray(16, '\0'), path).isEmpty());
    QVERIFY(CryptoLibrary::aes256EncryptBlock(key, QByteArray(15, '\0'), path).isEmpty());
}

void TestCryptoPrimitives::ctrKnownAnswer_data()
{
    addPathColumn();
    QTest::addColumn<int>("length");
    for (const auto &path : PATHS) {
        // Whole vector, a partial last block, and one byte into the second block.
        for (int length : {64, 63, 17})
            QTest::addRow("%s %d bytes", path.first, length) << path.second << length;
    }
}

// CTR combines data and keystream with XOR, so the same call encrypts and decrypts. A keystream
// byte depends on key, counter and position alone, so a published vector can be cut to any length
// and still be right.
void TestCryptoPrimitives::ctrKnownAnswer()
{
    QFETCH(AesPath, path);
    QFETCH(int, length);
    SKIP_WITHOUT_INSTRUCTIONS(path);
    // NIST SP 800-38A, F.5.5 CTR-AES256.Encrypt (F.5.6 decrypts the same bytes back).
    const QByteArray key = hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    // The second block already needs a carry: the last two bytes go from feff to ff00.
    const QByteArray counter = hex("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");
    const QByteArray plaintext = hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                     "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const QByteArray ciphertext = hex("601ec313775789a5b7a7f504bbf3d228f443e3ca4d62b59aca84e990cacaf5c5"
                                      "2b0930daa23de94ce87017ba2d84988ddfc9c58db67aada613c2dd08457941a6");
    QCOMPARE(CryptoLibrary::aes256Ctr(key, counter, plaintext.left(length), path).toHex(),
             ciphertext.left(length).toHex());
    QCOMPARE(CryptoLibrary::aes256Ctr(key, counter, ciphertext.left(length), path).toHex(),
             plaintext.left(length).toHex());
}

void TestCryptoPrimitives::ctrMatchesOpenSsl_data()
{
    addPathColumn();
    QTest::addColumn<quint32>("seed");
    for (const auto &path : PATHS)
        for (quint32 seed : {1u, 2u, 3u})
            QTest::addRow("%s seed %u", path.first, seed) << path.second << seed;
}

// Key, iv and data are drawn from one generator in this order, so a seed repeats the same 301
// cases on each run; another order would change them.
void TestCryptoPrimitives::ctrMatchesOpenSsl()
{
    QFETCH(AesPath, path);
    QFETCH(quint32, seed);
    SKIP_WITHOUT_INSTRUCTIONS(path);
    QRandomGenerator random(seed);
    // Every length from empty to past two runs of eight blocks, each with its own key and iv.
    for (int length = 0; length <= 300; ++length) {
        const QByteArray key = randomBytes(random, 32);
        QByteArray iv = randomBytes(random, 16);
        // Byte 8 is the top byte of the low half. With its high bit clear that half is at most
        // 7fffffffffffffff, and 300 bytes need 19 blocks, so the 18 increments cannot carry into
        // byte 7.
        iv[8] = char(iv[8] & 0x7f); // OpenSSL's counter spans all 128 bits; keep it off the 64-bit edge
        const QByteArray data = randomBytes(random, length);
        const QByteArray ours = CryptoLibrary::aes256Ctr(key, iv, data, path);
        QCOMPARE(ours.toHex(), openssl(EVP_aes_256_ctr(), key, iv, data).toHex());
        QCOMPARE(CryptoLibrary::aes256Ctr(key, iv, ours, path), data);
    }
}

void TestCryptoPrimitives::ctrCounterStaysInLowHalf_data()
{
    addPathColumn();
    QTest::addColumn<QByteArray>("counterStart");
    QTest::addColumn<int>("length");
    for (const auto &path : PATHS) {
        // In the first row block 0 uses ffffffffffffffff and block 1 uses 0. In the second, blocks
        // 0 to 2 end in fd, fe and ff and block 3 uses 0; its 200 bytes are one run of eight
        // blocks, four single blocks and 8 bytes.
        QTest::addRow("%s wraps after the first block", path.first) << path.second << hex("ffffffffffffffff") << 32;
        // The wrap falls inside a run of eight blocks and then into the single-block tail.
        QTest::addRow("%s wraps inside a run", path.first) << path.second << hex("fffffffffffffffd") << 200;
        // Block 1 needs 0000000100000000, a carry through four bytes, and 40 bytes end halfway
        // through block 2.
        QTest::addRow("%s carries across bytes", path.first) << path.second << hex("00000000ffffffff") << 40;
    }
}

// Rebuilds the keystream block by block for comparison. If the wrap carried into the high half,
// the prefix would end in f0 and not ef, and the output would differ.
void TestCryptoPrimitives::ctrCounterStaysInLowHalf()
{
    QFETCH(AesPath, path);
    QFETCH(QByteArray, counterStart);
    QFETCH(int, length);
    SKIP_WITHOUT_INSTRUCTIONS(path);
    const QByteArray key = hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const QByteArray prefix = hex("0123456789abcdef");
    // Expected keystream: AES (OpenSSL) of counter blocks whose bytes 8 to 15 count modulo 2^64,
    // as Web Crypto's AES-CTR with a 64-bit counter length does.
    quint64 counter = qFromBigEndian<quint64>(counterStart.constData());
    QByteArray expected;
    while (expected.size() < length) {
        // Eight zero bytes make room for the counter, written high byte first at offset 8. The
        // unsigned increment wraps from the highest value to 0 by itself.
        QByteArray block = prefix;
        block.append(8, '\0');
        qToBigEndian(counter++, block.data() + 8);
        expected += openssl(EVP_aes_256_ecb(), key, QByteArray(), block);
    }
    // Whole blocks were collected: for 40 bytes the loop stops at 48, and the last 8 go. The data
    // encrypted below is all zero, so its result is the keystream itself.
    expected.truncate(length);
    QCOMPARE(CryptoLibrary::aes256Ctr(key, prefix + counterStart, QByteArray(length, '\0'), path).toHex(),
             expected.toHex());
}

// The key and iv rows are off by one byte in one argument only, so the refusal has a single cause.
// The last row has valid sizes and no data, where empty is the correct result.
void TestCryptoPrimitives::wrongSizesGiveEmpty_data()
{
    addPathColumn();
    QTest::addColumn<int>("keySize");
    QTest::addColumn<int>("ivSize");
    QTest::addColumn<int>("dataSize");
    for (const auto &path : PATHS) {
        QTest::addRow("%s key 31", path.first) << path.second << 31 << 16 << 20;
        QTest::addRow("%s key 33", path.first) << path.second << 33 << 16 << 20;
        QTest::addRow("%s iv 15", path.first) << path.second << 32 << 15 << 20;
        QTest::addRow("%s iv 17", path.first) << path.second << 32 << 17 << 20;
        QTest::addRow("%s empty data", path.first) << path.second << 32 << 16 << 0;
    }
}

void TestCryptoPrimitives::wrongSizesGiveEmpty()
{
    QFETCH(AesPath, path);
    QFETCH(int, keySize);
    QFETCH(int, ivSize);
    QFETCH(int, dataSize);
    const QByteArray result
        = CryptoLibrary::aes256Ctr(QByteArray(keySize, 'k'), QByteArray(ivSize, 'i'), QByteArray(dataSize, 'd'), path);
    QVERIFY(result.isEmpty());
}

void TestCryptoPrimitives::hmacKnownAnswer_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("expected");
    // RFC 4231, section 4 (HMAC-SHA-256 results); case 5 is compared truncated to 128 bits.
    QTest::newRow("RFC 4231 case 1") << QByteArray(20, '\x0b') << QByteArray("Hi There")
                                     << hex("b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    QTest::newRow("RFC 4231 case 2") << QByteArray("Jefe") << QByteArray("what do ya want for nothing?")
                                     << hex("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    QTest::newRow("RFC 4231 case 3") << QByteArray(20, '\xaa') << QByteArray(50, '\xdd')
                                     << hex("773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe");
    QTest::newRow("RFC 4231 case 4") << hex("0102030405060708090a0b0c0d0e0f10111213141516171819")
                                     << QByteArray(50, '\xcd')
                                     << hex("82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b");
    QTest::newRow("RFC 4231 case 5") << QByteArray(20, '\x0c') << QByteArray("Test With Truncation")
                                     << hex("a3b6167473100ee06e0c796c2955552b");
    // The 131-byte keys here and in case 7 are longer than SHA-256's 64-byte block, so HMAC hashes
    // them to 32 bytes first.
    QTest::newRow("RFC 4231 case 6") << QByteArray(131, '\xaa')
                                     << QByteArray("Test Using Larger Than Block-Size Key - Hash Key First")
                                     << hex("60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
    QTest::newRow("RFC 4231 case 7")
        << QByteArray(131, '\xaa')
        << QByteArray("This is a test using a larger than block-size key and a larger than block-size data. The key "
                      "needs to be hashed before being used by the HMAC algorithm.")
        << hex("9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2");
    // Empty key and message have no published vector; Qt's own HMAC is the peer there.
    QTest::newRow("empty key") << QByteArray() << QByteArray("message")
                               << QMessageAuthenticationCode::hash("message", QByteArray(), QCryptographicHash::Sha256);
    // Qt takes the message before the key, the reverse of hmacSha256.
    QTest::newRow("empty message") << QByteArray("key") << QByteArray()
                                   << QMessageAuthenticationCode::hash(QByteArray(), "key", QCryptographicHash::Sha256);
}

void TestCryptoPrimitives::hmacKnownAnswer()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, expected);
    const QByteArray tag = CryptoLibrary::hmacSha256(key, message);
    QCOMPARE(tag.size(), 32);
    // The tag itself has 32 bytes in every row; only the comparison is cut, to 16 bytes for case
    // 5.
    QCOMPARE(tag.left(expected.size()).toHex(), expected.toHex());
}

void TestCryptoPrimitives::pbkdf2KnownAnswer_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("iterations");
    QTest::addColumn<QByteArray>("expected");
    // RFC 7914, section 11 (PBKDF2-HMAC-SHA256 test vectors).
    QTest::newRow("RFC 7914 passwd") << QByteArray("passwd") << QByteArray("salt") << 1
                                     << hex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                                            "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    QTest::newRow("RFC 7914 Password") << QByteArray("Password") << QByteArray("NaCl") << 80000
                                       << hex("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                                              "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
    // The RFC 6070 inputs with HMAC-SHA256, as published in Go's x/crypto/pbkdf2 test vectors.
    QTest::newRow("password c=1") << QByteArray("password") << QByteArray("salt") << 1
                                  << hex("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    // With a count of 2 the XOR of successive HMAC results comes into play; a count of 1 has a
    // single result.
    QTest::newRow("password c=2") << QByteArray("password") << QByteArray("salt") << 2
                                  << hex("ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
    QTest::newRow("password c=4096") << QByteArray("password") << QByteArray("salt") << 4096
                                     << hex("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    QTest::newRow("long password and salt")
        << QByteArray("passwordPASSWORDpassword") << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096
        << hex("348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9");
    // The sizes 9 and 5 are given because a QByteArray built from the bare pointer would end at
    // the first zero byte.
    QTest::newRow("embedded zero bytes") << QByteArray("pass\0word", 9) << QByteArray("sa\0lt", 5) << 4096
                                         << hex("89b69d0516f829893c696226650a8687");
}

void TestCryptoPrimitives::pbkdf2KnownAnswer()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, salt);
    QFETCH(int, iterations);
    QFETCH(QByteArray, expected);
    // The length to derive comes from the expected bytes, from 16 to 64 in these rows.
    QCOMPARE(CryptoLibrary::pbkdf2Sha256(password, salt, iterations, int(expected.size())).toHex(), expected.toHex());
}

void TestCryptoPrimitives::pbkdf2LengthsAndCounts()
{
    const QByteArray full = CryptoLibrary::pbkdf2Sha256("password", "salt", 1000, 64);
    QCOMPARE(full.size(), 64);
    // 33 bytes take one byte of the second 32-byte block. Each block is derived on its own, so a
    // shorter request is a prefix of a longer one.
    QCOMPARE(CryptoLibrary::pbkdf2Sha256("password", "salt", 1000, 33), full.left(33));
    QVERIFY(CryptoLibrary::pbkdf2Sha256("password", "salt", 1000, 0).isEmpty());
    QVERIFY(CryptoLibrary::pbkdf2Sha256("password", "salt", 1000, -1).isEmpty());
    // A count of 1 or less is the first HMAC alone.
    const QByteArray once = CryptoLibrary::pbkdf2Sha256("password", "salt", 1, 32);
    QCOMPARE(CryptoLibrary::pbkdf2Sha256("password", "salt", 0, 32), once);
    QCOMPARE(CryptoLibrary::pbkdf2Sha256("password", "salt", -5, 32), once);
    // The first HMAC runs over the salt and the block number as four big-endian bytes. An empty
    // salt leaves 00 00 00 01, and the explicit 4 keeps the leading zeros from ending the array.
    QCOMPARE(CryptoLibrary::pbkdf2Sha256(QByteArray(), QByteArray(), 1, 32),
             QMessageAuthenticationCode::hash(QByteArray("\0\0\0\1", 4), QByteArray(), QCryptographicHash::Sha256));
}

void TestCryptoPrimitives::constantTimeEquals_data()
{
    QTest::addColumn<QByteArray>("other");
    QTest::addColumn<bool>("equal");
    // Compared with a 32-byte tag; every position up to the last one counts.
    const QByteArray tag = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    // Flips the top bit of one byte in a copy, so a row differs from the tag in a single bit. The
    // tag must stay equal to the one in constantTimeEquals().
    const auto changedAt = [tag](int position) {
        QByteArray changed = tag;
        changed[position] = char(changed[position] ^ 0x80);
        return changed;
    };
    QTest::newRow("same") << tag << true;
    QTest::newRow("first byte") << changedAt(0) << false;
    QTest::newRow("byte 15") << changedAt(15) << false;
    QTest::newRow("byte 16") << changedAt(16) << false;
    QTest::newRow("last byte") << changedAt(31) << false;
    QTest::newRow("one byte short") << tag.left(31) << false;
    // Equal over the first 32 bytes and longer by a zero byte, so the length has to count too.
    QTest::newRow("one byte more") << tag + QByteArray(1, '\0') << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestCryptoPrimitives::constantTimeEquals()
{
    QFETCH(QByteArray, other);
    QFETCH(bool, equal);
    const QByteArray tag = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    // Both argument orders are tried, so the shorter and the longer array each stand on either
    // side.
    QCOMPARE(CryptoLibrary::constantTimeEquals(tag, other), equal);
    QCOMPARE(CryptoLibrary::constantTimeEquals(other, tag), equal);
}

QTEST_GUILESS_MAIN(TestCryptoPrimitives)
#include "tst_cryptoprimitives.moc"
