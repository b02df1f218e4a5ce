/*
 * Exercises ShareLibrary on real files in a fresh directory for each test that needs one: turning
 * file URLs into paths, saving, copying and reading text. Several tests pass both a plain path and
 * a file URL, since the methods take either. Others make an operation fail and then check that old
 * content is intact or that no new file appeared. The share calls are expected to report failure.
 */
#include "FileSizeLimit.h"
#include "TestDataDirectory.h"
#include "security/ShareLibrary.h"

#include <QtTest>

namespace {
// The marker text keeps a file that can't be opened apart from an empty one, so a comparison fails
// visibly.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Writing fewer bytes than given counts as failure too. The file is closed when the function
// returns.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
}

class TestShare : public QObject
{
    Q_OBJECT

private slots:
    void toFilePath_data();
    void toFilePath();
    void saveFileReplacesContent_data();
    void saveFileReplacesContent();
    void failedWriteKeepsOldContent();
    void copyFile();
    void readTextFile();
    void noShareSheet();
};

void TestShare::toFilePath_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("encoded space") << "file:///tmp/my%20backup.json"
                                   << "/tmp/my backup.json";
    // A bare # would begin the fragment of a URL, so the encoded one must come back as part of the
    // file name.
    QTest::newRow("encoded hash") << "file:///tmp/a%23b.txt"
                                  << "/tmp/a#b.txt";
    QTest::newRow("umlaut") << "file:///tmp/B%C3%BCcher.pdf"
                            << "/tmp/Bücher.pdf";
    // Input without a scheme is already a path and keeps its space as it is.
    QTest::newRow("plain path") << "/tmp/my backup.json"
                                << "/tmp/my backup.json";
    QTest::newRow("relative path") << "notes.txt"
                                   << "notes.txt";
    // A URL is converted only if it names a local file; a web address passes through as given.
    QTest::newRow("web address unchanged") << "https://example.org/x"
                                           << "https://example.org/x";
    QTest::newRow("empty") << ""
                           << "";
}

void TestShare::toFilePath()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(ShareLibrary::toFilePath(input), expected);
}

void TestShare::saveFileReplacesContent_data()
{
    QTest::addColumn<bool>("asUrl");
    QTest::newRow("path") << false;
    QTest::newRow("file URL") << true;
}

void TestShare::saveFileReplacesContent()
{
    QFETCH(bool, asUrl);
    TestDataDirectory directory;
    const QString path = directory.filePath(QStringLiteral("my backup.json"));
    // The old content is longer than the new, so a save that didn't cut the file would leave a
    // tail of x behind.
    QVERIFY(writeBytes(path, QByteArray(4096, 'x')));
    const QString target = asUrl ? QUrl::fromLocalFile(path).toString() : path;
    ShareLibrary share;
    QVERIFY(share.saveFile(QStringLiteral("{\"ä\": \"✓\"}\n"), target));
    QCOMPARE(readBytes(path), QStringLiteral("{\"ä\": \"✓\"}\n").toUtf8());
    // A missing folder is not created on the way; the save reports failure.
    QVERIFY(!share.saveFile(QStringLiteral("x"), directory.filePath(QStringLiteral("missing/folder/file.txt"))));
}

void TestShare::failedWriteKeepsOldContent()
{
    TestDataDirectory directory;
    const QString path = directory.filePath(QStringLiteral("backup.json"));
    QVERIFY(writeBytes(path, "old backup"));
    const QString source = directory.filePath(QStringLiteral("large.bin"));
    // Written before the limit is set, since its 1 MiB is sixteen times the 64 KiB allowed below.
    QVERIFY(writeBytes(source, QByteArray(1 << 20, 'y')));
    ShareLibrary share;
    {
        // Lives only for this block, so that the limit covers just the two calls that must fail
        // partway through their writing.
        const FileSizeLimit limit(64 * 1024);
        QVERIFY(!share.saveFile(QString(1 << 20, QLatin1Char('n')), path));
        QVERIFY(!share.copyFile(source, path));
    }
    QCOMPARE(readBytes(path), QByteArray("old backup"));
    // The exact listing shows that neither failed call left a partly written file beside the two
    // expected ones.
    QCOMPARE(QDir(directory.path()).entryList(QDir::Files), QStringList({"backup.json", "large.bin"}));
}

void TestShare::copyFile()
{
    TestDataDirectory directory;
    ShareLibrary share;
    const QString source = directory.filePath(QStringLiteral("report.pdf"));
    QByteArray binary;
    // Gives every byte value twice, zero included. Together with the line endings added below, it
    // would reveal a copy that treats the content as text.
    for (int i = 0; i < 512; ++i)
        binary.append(char(i % 256));
    binary.append("\r\n\n");
    QVERIFY(writeBytes(source, binary));

    const QString target = directory.filePath(QStringLiteral("copy of report.pdf"));
    // The target starts with 10000 bytes against the source's 515, so the copy has to replace the
    // content and not just overwrite its beginning.
    QVERIFY(writeBytes(target, QByteArray(10000, 'z')));
    QVERIFY(share.copyFile(QUrl::fromLocalFile(source).toString(), QUrl::fromLocalFile(target).toString()));
    QCOMPARE(readBytes(target), binary);

    const QString never = directory.filePath(QStringLiteral("never.pdf"));
    // A missing source must be noticed before the target is created, or an empty file would be
    // left behind.
    QVERIFY(!share.copyFile(directory.filePath(QStringLiteral("missing.pdf")), never));
    QVERIFY(!QFile::exists(never));
}

void TestShare::readTextFile()
{
    TestDataDirectory directory;
    ShareLibrary share;
    // The name has an umlaut too, so the path and the content are both tested beyond ASCII.
    const QString path = directory.filePath(QStringLiteral("über.txt"));
    QVERIFY(writeBytes(path, QStringLiteral("Grüße, Öl und Maß 🙂").toUtf8()));
    QCOMPARE(share.readTextFile(path), QStringLiteral("Grüße, Öl und Maß 🙂"));
    QCOMPARE(share.readTextFile(QUrl::fromLocalFile(path).toString()), QStringLiteral("Grüße, Öl und Maß 🙂"));
    // A missing file reads as empty text; the result alone doesn't tell it from an empty file.
    QVERIFY(share.readTextFile(directory.filePath(QStringLiteral("missing.txt"))).isEmpty());
}

void TestShare::noShareSheet()
{
    ShareLibrary share;
    // Where these tests run, both ways of sharing must return false instead of claiming success.
    QVERIFY(!share.shareFile(QStringLiteral("m"), QStringLiteral("c"), QStringLiteral("application/json"),
                             QStringLiteral("json")));
    QVERIFY(!share.shareExistingFile(QStringLiteral("m"), QStringLiteral("/tmp/x"), QStringLiteral("application/pdf")));
}

QTEST_GUILESS_MAIN(TestShare)
#include "tst_share.moc"
