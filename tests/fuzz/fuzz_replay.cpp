// Replays the committed corpus of one fuzz target through its entry point, without
// libFuzzer, so that a known input that crashes or trips a sanitizer fails the
// ordinary test run and not only the separate fuzzing run.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {
QStringList corpusFiles(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}
}

int main()
{
    // The fuzz environment makes its profile below the temporary folder; this one is removed at the end.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 2;
    qputenv("TMPDIR", QFile::encodeName(scratch.path()));
    QStandardPaths::setTestModeEnabled(true);

    const QStringList files = corpusFiles(QStringLiteral(TOVELIN_FUZZ_CORPUS));
    if (files.isEmpty()) {
        std::fprintf(stderr, "no corpus files in %s\n", TOVELIN_FUZZ_CORPUS);
        return 1;
    }
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray input = file.readAll();
        std::printf("replaying %s (%lld bytes)\n", qPrintable(QFileInfo(path).fileName()),
                    static_cast<long long>(input.size()));
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
    }
    std::printf("%lld inputs replayed\n", static_cast<long long>(files.size()));
    return 0;
}
