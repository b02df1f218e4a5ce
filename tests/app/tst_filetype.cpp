/*
 * Compiles the packaged MIME definition into a temporary data folder and asks Qt which type it
 * gives to sample files. The order matters: initTestCase builds the cache and points XDG_DATA_DIRS
 * at it before recognised makes its first query. The last test reads the packaged desktop entry
 * directly and checks that it lists the same type, so that the two packaging files stay in step.
 */
#include "ExternalProcess.h"

#include <QDir>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QtTest>

// The file type the package installs, as the desktop's own database reads it:
// shared-mime-info's compiler, then Qt's reader of its caches.
class TestFileType : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recognised_data();
    void recognised();
    void desktopEntryOpensIt();

private:
    // Holds the compiled cache for as long as the test object lives, since recognised still reads
    // it after initTestCase has returned.
    QTemporaryDir m_data;
};

void TestFileType::initTestCase()
{
    // update-mime-database looks for its sources in the packages folder below the folder it is
    // given, so this level of the path is fixed.
    const QString packages = m_data.filePath(QStringLiteral("mime/packages"));
    QVERIFY(QDir().mkpath(packages));
    QVERIFY(QFile::copy(QStringLiteral(TOVELIN_SOURCE_DIR "/packaging/com.harlenwick.Tovelin.mime.xml"),
                        packages + QStringLiteral("/com.harlenwick.Tovelin.xml")));
    const ExternalProcess::Result compiled = ExternalProcess::run(
        QStringLiteral("update-mime-database"), {m_data.filePath(QStringLiteral("mime"))}, QByteArray(), 60000);
    QVERIFY2(compiled.finished && compiled.exitCode == 0, qPrintable(compiled.describe()));
    // Read before the database is first used in this process.
    qputenv("XDG_DATA_DIRS", (m_data.path() + QStringLiteral(":/usr/share")).toUtf8());
}

void TestFileType::recognised_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("type");
    const QByteArray header = R"({"application":"Tovelin","compression":"zlib","encryption":{}})";
    QTest::newRow("by its name") << "Tovelin-2026-01-01-2026-03-31.tovelin" << header << "application/x-tovelin";
    // No ending for a name pattern to match, so the type has to come from the content rule.
    QTest::newRow("without its ending, by its content") << "for-the-doctor" << header << "application/x-tovelin";
    // Starts with the same key but another value; a content rule that looked at the key alone
    // would claim this file too.
    QTest::newRow("other JSON") << "notes.json" << QByteArray(R"({"application":"Other"})") << "application/json";
}

void TestFileType::recognised()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, type);
    QTemporaryDir folder;
    QFile file(folder.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing flushes the content to disk; the lookup below opens the file again by its name.
    file.close();
    QCOMPARE(QMimeDatabase().mimeTypeForFile(file.fileName()).name(), type);
}

void TestFileType::desktopEntryOpensIt()
{
    const QString entry = QStringLiteral(TOVELIN_SOURCE_DIR "/packaging/com.harlenwick.Tovelin.desktop");
    const ExternalProcess::Result checked
        = ExternalProcess::run(QStringLiteral("desktop-file-validate"), {entry}, QByteArray(), 60000);
    // The validator can print warnings and hints and still exit with 0, so its output has to be
    // empty as well.
    QVERIFY2(checked.finished && checked.exitCode == 0 && checked.output.trimmed().isEmpty(),
             qPrintable(checked.describe()));
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList types;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // "MimeType=" is nine characters long. The list usually ends in a semicolon, and skipping
        // empty parts drops the empty entry after it.
        if (line.startsWith("MimeType="))
            types = QString::fromUtf8(line.mid(9)).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    QVERIFY2(types.contains(QStringLiteral("application/x-tovelin")), qPrintable(types.join(QLatin1Char(' '))));
}

QTEST_GUILESS_MAIN(TestFileType)
#include "tst_filetype.moc"
