// Our key derivation and counter mode beside OpenSSL's in the same run; the ratios
// printed at the end are what counts (targets: PBKDF2 within 1.1x of OpenSSL's time,
// AES-256-CTR with the AES instructions at least 0.7x OpenSSL's throughput).
#include "CryptoLibrary.h"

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

void pbkdf2Ours(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CryptoLibrary::pbkdf2Sha256(PASSWORD, SALT, ITERATIONS, 64));
}

void pbkdf2OpenSsl(benchmark::State &state)
{
    unsigned char out[64];
    for (auto _ : state) {
        PKCS5_PBKDF2_HMAC(PASSWORD.constData(), int(PASSWORD.size()),
                          reinterpret_cast<const unsigned char *>(SALT.constData()), int(SALT.size()), ITERATIONS,
                          EVP_sha256(), 64, out);
        benchmark::DoNotOptimize(out);
    }
}

void ctrOurs(benchmark::State &state, CryptoLibrary::AesPath path)
{
    if (path == CryptoLibrary::AesPath::Instructions && !CryptoLibrary::hasAesInstructions()) {
        state.SkipWithError("no AES instructions");
        return;
    }
    const QByteArray data(MEBIBYTE, '\x33');
    for (auto _ : state)
        benchmark::DoNotOptimize(CryptoLibrary::aes256Ctr(KEY, IV, data, path));
    state.SetBytesProcessed(state.iterations() * MEBIBYTE);
}

void ctrOpenSsl(benchmark::State &state)
{
    const QByteArray data(MEBIBYTE, '\x33');
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    for (auto _ : state) {
        // Like ours: a fresh key schedule and one output allocation per call.
        QByteArray out(MEBIBYTE, Qt::Uninitialized);
        int written = 0;
        EVP_EncryptInit_ex(context, EVP_aes_256_ctr(), nullptr, reinterpret_cast<const unsigned char *>(KEY.constData()),
                           reinterpret_cast<const unsigned char *>(IV.constData()));
        EVP_EncryptUpdate(context, reinterpret_cast<unsigned char *>(out.data()), &written,
                          reinterpret_cast<const unsigned char *>(data.constData()), MEBIBYTE);
        benchmark::DoNotOptimize(out);
    }
    EVP_CIPHER_CTX_free(context);
    state.SetBytesProcessed(state.iterations() * MEBIBYTE);
}

}

int main(int argc, char **argv)
{
    const auto repeat = repeatFiveTimes;
    repeat(benchmark::RegisterBenchmark("pbkdf2/openssl", pbkdf2OpenSsl), benchmark::kMillisecond);
    repeat(benchmark::RegisterBenchmark("pbkdf2/ours", pbkdf2Ours), benchmark::kMillisecond);
    repeat(benchmark::RegisterBenchmark("aes256Ctr/openssl", ctrOpenSsl), benchmark::kMicrosecond);
    repeat(benchmark::RegisterBenchmark("aes256Ctr/instructions", ctrOurs, CryptoLibrary::AesPath::Instructions),
           benchmark::kMicrosecond);
    repeat(benchmark::RegisterBenchmark("aes256Ctr/portable", ctrOurs, CryptoLibrary::AesPath::Portable),
           benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.addRatio("pbkdf2Sha256 time / OpenSSL PKCS5_PBKDF2_HMAC time (target <= 1.10)", "pbkdf2/ours", "pbkdf2/openssl");
    reporter.addRatio("aes256Ctr instructions throughput / OpenSSL EVP (target >= 0.70)", "aes256Ctr/instructions",
                      "aes256Ctr/openssl", true);
    reporter.addRatio("aes256Ctr portable throughput / OpenSSL EVP (reported only)", "aes256Ctr/portable",
                      "aes256Ctr/openssl", true);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
