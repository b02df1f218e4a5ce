// Our key derivation and counter mode beside OpenSSL's in the same run; the ratios
// printed at the end are what counts (targets: PBKDF2 within 1.1x of OpenSSL's time,
// AES-256-CTR with the AES instructions at least 0.7x OpenSSL's throughput).
#include "CryptoLibrary.h"

#include "PairedTiming.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <QByteArray>

namespace {
const QByteArray PASSWORD("correct horse battery staple");
const QByteArray SALT(16, '\x5a');
constexpr int ITERATIONS = 310000;
constexpr int MEBIBYTE = 1 << 20;
const QByteArray KEY(32, '\x11');
const QByteArray IV(16, '\x22');

void pbkdf2Ours()
{
    benchmark::DoNotOptimize(CryptoLibrary::pbkdf2Sha256(PASSWORD, SALT, ITERATIONS, 64));
}

void pbkdf2OpenSsl()
{
    unsigned char out[64];
    PKCS5_PBKDF2_HMAC(PASSWORD.constData(), int(PASSWORD.size()), reinterpret_cast<const unsigned char *>(SALT.constData()),
                      int(SALT.size()), ITERATIONS, EVP_sha256(), 64, out);
    benchmark::DoNotOptimize(out);
}

const QByteArray &mebibyte()
{
    static const QByteArray data(MEBIBYTE, '\x33');
    return data;
}

void ctrOurs(CryptoLibrary::AesPath path)
{
    benchmark::DoNotOptimize(CryptoLibrary::aes256Ctr(KEY, IV, mebibyte(), path));
}

// Like ours: a fresh key schedule and one output allocation per call.
void ctrOpenSsl()
{
    static EVP_CIPHER_CTX *const context = EVP_CIPHER_CTX_new();
    QByteArray out(MEBIBYTE, Qt::Uninitialized);
    int written = 0;
    EVP_EncryptInit_ex(context, EVP_aes_256_ctr(), nullptr, reinterpret_cast<const unsigned char *>(KEY.constData()),
                       reinterpret_cast<const unsigned char *>(IV.constData()));
    EVP_EncryptUpdate(context, reinterpret_cast<unsigned char *>(out.data()), &written,
                      reinterpret_cast<const unsigned char *>(mebibyte().constData()), MEBIBYTE);
    benchmark::DoNotOptimize(out);
}

void pbkdf2Paired(benchmark::State &state)
{
    PairedTiming::run(state, pbkdf2Ours, pbkdf2OpenSsl);
}

void ctrPaired(benchmark::State &state, CryptoLibrary::AesPath path)
{
    if (path == CryptoLibrary::AesPath::Instructions && !CryptoLibrary::hasAesInstructions()) {
        state.SkipWithError("no AES instructions");
        return;
    }
    PairedTiming::run(state, [path] { ctrOurs(path); }, ctrOpenSsl);
}
}

int main(int argc, char **argv)
{
    benchmark::RegisterBenchmark("pbkdf2", pbkdf2Paired)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("aes256Ctr/instructions", ctrPaired, CryptoLibrary::AesPath::Instructions)
        ->UseManualTime()
        ->Iterations(2000)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("aes256Ctr/portable", ctrPaired, CryptoLibrary::AesPath::Portable)
        ->UseManualTime()
        ->Iterations(20)
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.addPairedRatio("pbkdf2Sha256 time / OpenSSL PKCS5_PBKDF2_HMAC time (target <= 1.10)", "pbkdf2");
    reporter.addPairedRatio("aes256Ctr instructions throughput / OpenSSL EVP (target >= 0.70)",
                            "aes256Ctr/instructions", true);
    reporter.addPairedRatio("aes256Ctr portable throughput / OpenSSL EVP (reported only)", "aes256Ctr/portable", true);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
