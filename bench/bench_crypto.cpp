// One unlock as a user meets it (derive the keys, check the tag, decrypt) and
// our counter mode, each beside OpenSSL in the same run; the ratios printed at
// the end are what counts. The portable AES path is compared with OpenSSL with
// its AES instructions switched off (OPENSSL_ia32cap, read when libcrypto loads),
// so that pair runs in a child process of this program.
// Targets: the unlock within 1.1x of OpenSSL's time; AES-256-CTR with the AES
// instructions at least 0.7x OpenSSL's throughput.
#include "BenchVerdict.h"
#include "security/CryptoLibrary.h"

#include "PairedTiming.h"
#include "RatioReporter.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonObject>
#include <QProcess>

namespace {
// Times the opening of a sealed mebibyte and AES-256 in counter mode against direct libcrypto
// calls, each pair only after both sides have given the same bytes. The plaintext and its envelope
// are made once and shared. The program plays two parts, told apart by an environment variable:
// the parent runs the unlock and the AES instructions, then starts itself again with that variable
// set and OpenSSL's AES instructions masked, and the child runs the portable pair alone. The
// parent's exit code reports a failure in either.
const QString PASSWORD = QStringLiteral("correct horse battery staple");
constexpr int MEBIBYTE = 1 << 20;
// 32 bytes make a 256-bit key, and the 16 below are one AES block. Both are fixed, so our output
// and OpenSSL's can be compared byte for byte.
const QByteArray KEY(32, '\x11');
const QByteArray IV(16, '\x22');
// Only the presence of this variable counts, not its value.
const char *const PORTABLE_CHILD = "TOVELIN_BENCH_PORTABLE_AES";
// Clears the AES-NI and PCLMULQDQ bits of OpenSSL's processor capabilities.
const char *const WITHOUT_AES_INSTRUCTIONS = "~0x200000200000000";

// A view without a copy: it is good only while the array lives and stays unchanged.
const auto *bytes(const QByteArray &array)
{
    return reinterpret_cast<const unsigned char *>(array.constData());
}

const QByteArray &mebibyte()
{
    static const QByteArray data(MEBIBYTE, '\x33');
    return data;
}

// An envelope of one mebibyte, about the compressed backup of a few years.
const QJsonObject &envelope()
{
    // Sealing derives keys too, which is slow. It happens once, in the check before the unlock is
    // timed, and every later run opens the same salt, IV and iteration count.
    static const QJsonObject sealed = CryptoLibrary::encrypt(mebibyte(), PASSWORD);
    return sealed;
}

// Decoded anew on each call, so the floor also pays for reading the envelope. A name that isn't
// there gives an empty array.
QByteArray field(const char *name)
{
    return QByteArray::fromBase64(envelope().value(QLatin1String(name)).toString().toLatin1());
}

// Everything the unlock does, straight through libcrypto.
QByteArray unlockOpenSsl()
{
    const int iterations = envelope().value(QStringLiteral("iter")).toInt();
    const QByteArray salt = field("salt"), iv = field("iv"), data = field("data"), mac = field("mac");
    const QByteArray password = PASSWORD.toUtf8();
    // One derivation gives both keys: bytes 0 to 31 decrypt, bytes 32 to 63 key the HMAC.
    unsigned char keys[64];
    PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), bytes(salt), int(salt.size()), iterations,
                      EVP_sha256(), 64, keys);
    using Byte = unsigned char;
    // The iteration count goes under the tag as four bytes, highest first: 600000 is 0x000927C0,
    // so 00 09 27 C0. Count, salt, IV and data must be fed in this order, the one the envelope's
    // tag was made with.
    const Byte count[4] = {Byte(iterations >> 24), Byte(iterations >> 16), Byte(iterations >> 8), Byte(iterations)};
    unsigned char tag[32];
    size_t tagLength = 0;
    // Looked up once and kept, so that the floor doesn't repeat the search through the providers
    // in each run.
    static EVP_MAC *const algorithm = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    char digest[] = "SHA256";
    const OSSL_PARAM parameters[]
        = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0), OSSL_PARAM_construct_end()};
    EVP_MAC_CTX *hmac = EVP_MAC_CTX_new(algorithm);
    EVP_MAC_init(hmac, keys + 32, 32, parameters);
    EVP_MAC_update(hmac, count, 4);
    EVP_MAC_update(hmac, bytes(salt), size_t(salt.size()));
    EVP_MAC_update(hmac, bytes(iv), size_t(iv.size()));
    EVP_MAC_update(hmac, bytes(data), size_t(data.size()));
    EVP_MAC_final(hmac, tag, &tagLength, sizeof tag);
    EVP_MAC_CTX_free(hmac);
    // The length is tested first because the comparison reads 32 bytes whatever the array holds.
    // CRYPTO_memcmp takes the same time wherever the first difference lies.
    if (mac.size() != 32 || CRYPTO_memcmp(tag, mac.constData(), 32) != 0)
        return QByteArray();
    // Counter mode gives as many bytes as it takes, so the size is known and there is no padding
    // to finish with a final call. The array is left unfilled because the decryption writes all of
    // it.
    QByteArray plain(data.size(), Qt::Uninitialized);
    int written = 0;
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(context, EVP_aes_256_ctr(), nullptr, keys, bytes(iv));
    EVP_DecryptUpdate(context, reinterpret_cast<unsigned char *>(plain.data()), &written, bytes(data),
                      int(data.size()));
    EVP_CIPHER_CTX_free(context);
    OPENSSL_cleanse(keys, sizeof keys);
    return plain;
}

// The check also builds the envelope, which would otherwise fall into the first timed run.
void unlockPaired(benchmark::State &state)
{
    if (CryptoLibrary::decrypt(envelope(), PASSWORD) != mebibyte() || unlockOpenSsl() != mebibyte())
        qFatal("the unlock and its floor do not give the plaintext back");
    PairedTiming::run(
        state, [] { benchmark::DoNotOptimize(CryptoLibrary::decrypt(envelope(), PASSWORD)); },
        [] { benchmark::DoNotOptimize(unlockOpenSsl()); });
}

void ctrOurs(CryptoLibrary::AesPath path)
{
    benchmark::DoNotOptimize(CryptoLibrary::aes256Ctr(KEY, IV, mebibyte(), path));
}

// Like ours: a fresh key schedule and one output allocation per call.
QByteArray ctrOpenSsl()
{
    // The context is reused, but each call sets key and IV again. Without the IV the counter would
    // run on from the last call, and the output would differ from ours.
    static EVP_CIPHER_CTX *const context = EVP_CIPHER_CTX_new();
    QByteArray out(MEBIBYTE, Qt::Uninitialized);
    int written = 0;
    EVP_EncryptInit_ex(context, EVP_aes_256_ctr(), nullptr, bytes(KEY), bytes(IV));
    EVP_EncryptUpdate(context, reinterpret_cast<unsigned char *>(out.data()), &written, bytes(mebibyte()), MEBIBYTE);
    return out;
}

void ctrPaired(benchmark::State &state, CryptoLibrary::AesPath path)
{
    // Without the instructions this pair has nothing to measure, so it is reported as skipped. The
    // portable path runs on any processor and passes this test.
    if (path == CryptoLibrary::AesPath::Instructions && !CryptoLibrary::hasAesInstructions()) {
        state.SkipWithError("no AES instructions");
        return;
    }
    if (CryptoLibrary::aes256Ctr(KEY, IV, mebibyte(), path) != ctrOpenSsl())
        qFatal("our counter mode and OpenSSL's differ");
    PairedTiming::run(
        state, [path] { ctrOurs(path); }, [] { benchmark::DoNotOptimize(ctrOpenSsl()); });
}

// Runs this same program with the changed environment and waits without a time limit. The child's
// output goes straight to our own, and a child that doesn't start counts as a failure like one
// with a non-zero exit code.
int runPortableChild(const QStringList &arguments)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(PORTABLE_CHILD), QStringLiteral("1"));
    environment.insert(QStringLiteral("OPENSSL_ia32cap"), QString::fromLatin1(WITHOUT_AES_INSTRUCTIONS));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), arguments.mid(1));
    return child.waitForFinished(-1) && child.exitCode() == 0 ? 0 : 1;
}
}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Copied before benchmark::Initialize, which takes the flags it knows out of argv. The child
    // thus gets the same filters and options as the parent.
    const QStringList arguments = application.arguments();
    const bool portableChild = qEnvironmentVariableIsSet(PORTABLE_CHILD);
    RatioReporter reporter;
    if (portableChild) {
        benchmark::RegisterBenchmark("aes256Ctr/portable", ctrPaired, CryptoLibrary::AesPath::Portable)
            ->UseManualTime()
            ->Iterations(20)
            ->Unit(benchmark::kMicrosecond);
        reporter.addPairedRatio("aes256Ctr portable throughput / OpenSSL EVP without AES instructions (reported only)",
                                "aes256Ctr/portable", true);
    } else {
        benchmark::RegisterBenchmark("unlock", unlockPaired)
            ->UseManualTime()
            ->Iterations(9)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("aes256Ctr/instructions", ctrPaired, CryptoLibrary::AesPath::Instructions)
            ->UseManualTime()
            ->Iterations(2000)
            ->Unit(benchmark::kMicrosecond);
        reporter.addPairedRatio("decrypt of a 1 MiB envelope / OpenSSL derive + verify + decrypt (target <= 1.10)",
                                "unlock");
        // Both sides handle the same mebibyte, so the throughput ratio is the time ratio turned
        // over: 1.25 times the time is 0.80 of the throughput.
        reporter.addPairedRatio("aes256Ctr instructions throughput / OpenSSL EVP (target >= 0.70)",
                                "aes256Ctr/instructions", true);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    const int verdict = BenchVerdict::exitCode();
    // The child returns here without starting another, or the chain would never end. The parent
    // starts it only after its own benchmarks, so the two don't compete for the processor, and the
    // larger code wins.
    return portableChild ? verdict : std::max(verdict, runPortableChild(arguments));
}
