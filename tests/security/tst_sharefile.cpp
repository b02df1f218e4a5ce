/*
 * Checks the password-protected HTML page that CryptoLibrary writes, from the file on disk to what
 * a real browser shows. Each test works in its own fresh TestDataDirectory, calls
 * createProtectedFile() and then looks at the result in up to three ways: as text and file
 * permissions, by opening it again with openProtectedFile(), or by running it in Chromium through
 * node. The browser tests share openInChromium(), which returns one JSON object with the states
 * seen before a password, after a wrong one and after the right one. Expected texts are English
 * because init() sets the default locale before each test.
 */
#include "ExternalProcess.h"
#include "FileSizeLimit.h"
#include "TestDataDirectory.h"
#include "foundation/PrivateFiles.h"
#include "security/CryptoLibrary.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {
// Holds the characters HTML must escape (<, & and "), so a title put in raw shows up in the
// comparisons.
const QString TITLE = QStringLiteral("Tom <3 & \"Jerry\"");
// Tags, an entity and a character outside the 16-bit range, so a round trip that damages markup or
// UTF-8 no longer compares equal.
const QString CONTENT
    = QStringLiteral("<section class=\"card\"><h2>Was mir hilft</h2><p>Ruhe &amp; Tee 🍵</p></section>");
const QString PASSWORD = QStringLiteral("abcd-efgh-jkmn");
const QString FILE_NAME = QStringLiteral("Tovelin-shared-2026-12-22.html");

// A file that can't be opened reads as empty text, so a missing page fails the checks on its
// content instead of stopping the run.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
}

class TestShareFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void createThenOpen();
    void languageOfTheLocale_data();
    void languageOfTheLocale();
    void fileNamesAreMadeSafe_data();
    void fileNamesAreMadeSafe();
    void emptyPasswordWritesNothing();
    void sameNameOverwrites();
    void failedWriteKeepsTheEarlierFile();
    void plantedLinkIsReplacedNotFollowed();
    void foreignOutputFolderIsRefused();
    void looseOutputFolderIsNarrowed();
    void openWithoutPayload_data();
    void openWithoutPayload();
    void opensInChromium();
    void policyNamesOnlyTheOwnParts();
    void shownContentLoadsAndRunsNothingInChromium();

private:
    // Returns what the page showed, or an object with the single key "failure" when the browser
    // could not be run. Callers check that key first.
    QJsonObject openInChromium(const QString &path);

    // Replaced in init() and dropped in cleanup(), so no test or data row finds files of another
    // one.
    std::unique_ptr<TestDataDirectory> m_directory;
    CryptoLibrary m_crypto;
};

// QtTest calls this before each test function and each of its data rows. Setting the locale here
// also undoes what languageOfTheLocale() changed.
void TestShareFile::init()
{
    m_directory = std::make_unique<TestDataDirectory>();
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

void TestShareFile::cleanup()
{
    m_directory.reset();
}

void TestShareFile::createThenOpen()
{
    const QString path = m_crypto.createProtectedFile(TITLE, CONTENT, PASSWORD, FILE_NAME);
    QCOMPARE(path, QDir(m_directory->runtimePath()).filePath(QStringLiteral("Tovelin/") + FILE_NAME));
    // Octal modes: only the owner may read and write the file (0600), and only the owner may enter
    // its folder (0700).
    QCOMPARE(TestDataDirectory::modeOf(path), 0600);
    QCOMPARE(TestDataDirectory::modeOf(QFileInfo(path).path()), 0700);
    const QString page = readText(path);
    QVERIFY(page.contains(QStringLiteral("<title>Tom &lt;3 &amp; &quot;Jerry&quot;</title>")));
    QVERIFY(page.contains(QStringLiteral("<h1>Tom &lt;3 &amp; &quot;Jerry&quot;</h1>")));
    QVERIFY(page.contains(QStringLiteral("<html lang=\"en\">")));
    // Holds only while TITLE and CONTENT contain no "{{" themselves. languageOfTheLocale() puts
    // one into the title on purpose.
    QVERIFY2(!page.contains(QStringLiteral("{{")), "a placeholder was left");
    // These words stand in the heading of CONTENT, so finding them would mean the content went
    // into the page unencrypted.
    QVERIFY(!page.contains(QStringLiteral("Was mir hilft")));

    // The capture allows no "<" inside the JSON, since that could end the script element early in
    // a browser.
    const QRegularExpression payload(
        QStringLiteral("<script type=\"application/json\" id=\"payload\">(\\{[^<]*\\})</script>"));
    // If nothing matches, the capture is empty, the object has no keys and the number below reads
    // as 0, so the comparison fails without a check of its own.
    const QJsonObject envelope = QJsonDocument::fromJson(payload.match(page).captured(1).toUtf8()).object();
    QCOMPARE(envelope.value("iter").toInt(), 310000);

    QCOMPARE(m_crypto.openProtectedFile(page, PASSWORD), CONTENT);
    // This password differs from the right one in its last letter only. QString compares null and
    // empty as equal, so either result passes.
    QCOMPARE(m_crypto.openProtectedFile(page, QStringLiteral("abcd-efgh-jkmm")), QString());
}

void TestShareFile::languageOfTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("lang");
    QTest::newRow("de_DE") << QStringLiteral("de_DE") << QStringLiteral("de");
    QTest::newRow("C") << QStringLiteral("C") << QStringLiteral("C");
}

void TestShareFile::languageOfTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, lang);
    // Has to come before the file is created, because the page takes its language from the default
    // locale of that moment.
    QLocale::setDefault(QLocale(locale));
    // Text put in is never taken for a placeholder.
    const QString path = m_crypto.createProtectedFile(QStringLiteral("{{OPEN}}"), CONTENT, PASSWORD, FILE_NAME);
    const QString page = readText(path);
    QVERIFY(page.contains(QStringLiteral("<html lang=\"%1\">").arg(lang)));
    QVERIFY(page.contains(QStringLiteral("<title>{{OPEN}}</title>")));
}

void TestShareFile::fileNamesAreMadeSafe_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("written");
    QTest::newRow("slash and colon") << QStringLiteral("a/b:c.html") << QStringLiteral("a_b_c.html");
    // The dots may stay: once each slash is an underscore, "../../x.html" is one plain name,
    // ".._.._x.html", and can't lead out of the folder.
    QTest::newRow("climbing out") << QStringLiteral("../../x.html") << QStringLiteral(".._.._x.html");
    QTest::newRow("non-ASCII letter") << QStringLiteral("Tovelin-geteilt-ä.html")
                                      << QStringLiteral("Tovelin-geteilt-_.html");
    QTest::newRow("kept as it is") << QStringLiteral("My share_1 -x.html") << QStringLiteral("My share_1 -x.html");
}

void TestShareFile::fileNamesAreMadeSafe()
{
    QFETCH(QString, fileName);
    QFETCH(QString, written);
    const QString path = m_crypto.createProtectedFile(TITLE, CONTENT, PASSWORD, fileName);
    // The returned path must carry the changed name, not the requested one, since callers find the
    // file by it.
    QCOMPARE(path, QDir(PrivateFiles::outputDirectory()).filePath(written));
    QVERIFY(QFileInfo(path).isFile());
}

void TestShareFile::emptyPasswordWritesNothing()
{
    QCOMPARE(m_crypto.createProtectedFile(TITLE, CONTENT, QString(), FILE_NAME), QString());
    // Looks at the folder above "Tovelin", so even creating that subfolder for a refused call
    // would fail here.
    QVERIFY(QDir(m_directory->runtimePath()).isEmpty());
}

void TestShareFile::sameNameOverwrites()
{
    const QString first = m_crypto.createProtectedFile(TITLE, QStringLiteral("first"), PASSWORD, FILE_NAME);
    const QString second = m_crypto.createProtectedFile(TITLE, QStringLiteral("second"), PASSWORD, FILE_NAME);
    QCOMPARE(second, first);
    QCOMPARE(m_crypto.openProtectedFile(readText(second), PASSWORD), QStringLiteral("second"));
    // QDir::Hidden also lists names with a leading dot, so a temporary file left beside the page
    // would be seen.
    QCOMPARE(QDir(QFileInfo(second).path()).entryList(QDir::Files | QDir::Hidden), QStringList{FILE_NAME});
}

void TestShareFile::failedWriteKeepsTheEarlierFile()
{
    const QString earlier = m_crypto.createProtectedFile(TITLE, CONTENT, PASSWORD, FILE_NAME);
    QVERIFY(!earlier.isEmpty());
    // Kept in memory before the failing call, to compare the file with it byte for byte afterwards
    // as decoded text.
    const QString page = readText(earlier);
    {
        // The limit lasts until the end of this block. It must be smaller than the finished page,
        // or the write would succeed and the test would check nothing.
        const FileSizeLimit limit(1024);
        // Must stand before the call that warns. QtTest also fails the test if this message never
        // comes, so the warning itself is checked too.
        QTest::ignoreMessage(QtWarningMsg, "Could not write the protected file");
        QCOMPARE(m_crypto.createProtectedFile(TITLE, QStringLiteral("new"), PASSWORD, FILE_NAME), QString());
    }
    QCOMPARE(readText(earlier), page);
    // The failed attempt must not leave a partial file behind, not even a hidden one.
    QCOMPARE(QDir(QFileInfo(earlier).path()).entryList(QDir::Files | QDir::Hidden), QStringList({FILE_NAME}));
}

void TestShareFile::plantedLinkIsReplacedNotFollowed()
{
    const QString victim = m_directory->filePath(QStringLiteral("victim.txt"));
    QFile file(victim);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("untouched");
    file.close();
    // QFile::link() makes no folders, so the output folder has to exist once outputDirectory() has
    // returned.
    const QString link = QDir(PrivateFiles::outputDirectory()).filePath(FILE_NAME);
    QVERIFY(QFile::link(victim, link));

    QCOMPARE(m_crypto.createProtectedFile(TITLE, CONTENT, PASSWORD, FILE_NAME), link);
    // Checked before the mode: a link still in place could otherwise report the permissions of the
    // file it points to.
    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(TestDataDirectory::modeOf(link), 0600);
    QCOMPARE(readText(victim), QStringLiteral("untouched"));
}

void TestShareFile::foreignOutputFolderIsRefused()
{
    // A link where the private folder belongs is never followed.
    const QString elsewhere = m_directory->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkdir(elsewhere));
    // Takes the name "Tovelin" before the library has made the folder, so the library meets the
    // link on its first use.
    QVERIFY(QFile::link(elsewhere, QDir(m_directory->runtimePath()).filePath(QStringLiteral("Tovelin"))));
    QCOMPARE(m_crypto.createProtectedFile(TITLE, CONTENT, PASSWORD, FILE_NAME), QString());
    // An empty return value is not enough: the page must not have been written through the link
    // either.
    QVERIFY(QDir(elsewhere).isEmpty());
}

void TestShareFile::looseOutputFolderIsNarrowed()
{
    const QString folder = QDir(m_directory->runtimePath()).filePath(QStringLiteral("Tovelin"));
    QVERIFY(QDir().mkdir(folder));
    // Sets mode 0705: everything for the owner, nothing for the group, reading and entering for
    // others. It is set after mkdir() so that the umask has no say in it.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadOther | QFileDevice::ExeOther));
    // The folder is kept and used, not refused as a link is. Only its permissions change.
    QCOMPARE(QFileInfo(m_crypto.createProtectedFile(TITLE, CONTENT, PASSWORD, FILE_NAME)).path(), folder);
    QCOMPARE(TestDataDirectory::modeOf(folder), 0700);
}

// Three ways to have nothing to decrypt: no element, an element without text, and text that is not
// valid JSON. Each must give an empty result.
void TestShareFile::openWithoutPayload_data()
{
    QTest::addColumn<QString>("fileContent");
    QTest::newRow("no payload element") << QStringLiteral("<html><body>nothing</body></html>");
    QTest::newRow("empty payload") << QStringLiteral("<script type=\"application/json\" id=\"payload\"></script>");
    QTest::newRow("not JSON") << QStringLiteral("<script type=\"application/json\" id=\"payload\">{oops</script>");
}

void TestShareFile::openWithoutPayload()
{
    QFETCH(QString, fileContent);
    QCOMPARE(m_crypto.openProtectedFile(fileContent, PASSWORD), QString());
}

// Runs the page in a separate node process and reads the JSON it prints. The script gets the
// page's path, a wrong password and then the right one with spaces around it.
QJsonObject TestShareFile::openInChromium(const QString &path)
{
    const QString script = QStringLiteral(TOVELIN_SOURCE_DIR "/tests/security/browser/open-share-file.mjs");
    // Checked first so that a missing package is reported with the command that installs it, not
    // as an error from node.
    if (!QFileInfo::exists(QStringLiteral(TOVELIN_SOURCE_DIR "/tests/security/browser/node_modules/playwright-core")))
        return QJsonObject{{"failure", "playwright-core is missing: run scripts/setup-debian.sh (make setup)"}};
    // The recipient's typing is trimmed by the page.
    const ExternalProcess::Result result = ExternalProcess::run(
        QStringLiteral("node"), {script, path, QStringLiteral("abcd-efgh-jkmm"), QStringLiteral("  ") + PASSWORD + " "},
        QByteArray(), 180000);
    if (!result.finished)
        return QJsonObject{{"failure", QString::fromUtf8(result.describe())}};
    // Output that is not JSON gives an empty object without "failure". The callers' later checks
    // on titles and visibility then fail.
    return QJsonDocument::fromJson(result.output).object();
}

void TestShareFile::opensInChromium()
{
    const QString path = m_crypto.createProtectedFile(TITLE, CONTENT, PASSWORD, FILE_NAME);
    QVERIFY(!path.isEmpty());
    const QJsonObject seen = openInChromium(path);
    QVERIFY2(!seen.contains("failure"), qPrintable(seen.value("failure").toString()));
    // The page's own script and style are allowed; nothing was refused.
    QCOMPARE(seen.value("refused").toArray().size(), 0);
    const QJsonObject before = seen.value("before").toObject();
    const QJsonObject wrong = seen.value("wrong").toObject();
    const QJsonObject right = seen.value("right").toObject();

    // The browser has decoded the entities again, so the plain TITLE is expected here. As absent
    // keys read as empty or false, this also proves that the state was reported at all.
    QCOMPARE(before.value("title").toString(), TITLE);
    QCOMPARE(before.value("headline").toString(), TITLE);
    QCOMPARE(before.value("lang").toString(), QStringLiteral("en"));
    QCOMPARE(before.value("error").toString(), QString());
    QVERIFY(before.value("unlockVisible").toBool());
    QVERIFY(!before.value("contentVisible").toBool());

    // After a wrong password the page must stay usable: a message, an enabled button with its
    // label back, and the content still hidden.
    QCOMPARE(wrong.value("error").toString(), QStringLiteral("The password is not correct or the file is damaged."));
    QVERIFY(wrong.value("buttonEnabled").toBool());
    QCOMPARE(wrong.value("buttonLabel").toString(), QStringLiteral("Open"));
    QVERIFY(wrong.value("unlockVisible").toBool());
    QVERIFY(!wrong.value("contentVisible").toBool());

    // Compared letter for letter, tags and entity included, so CONTENT must be markup that comes
    // out of the page unchanged.
    QCOMPARE(right.value("content").toString(), CONTENT);
    QVERIFY(right.value("contentVisible").toBool());
    QVERIFY(!right.value("unlockVisible").toBool());
    QVERIFY(right.value("printVisible").toBool());
    QCOMPARE(right.value("error").toString(), QString());
}

void TestShareFile::policyNamesOnlyTheOwnParts()
{
    const QString page = readText(m_crypto.createProtectedFile(TITLE, CONTENT, PASSWORD, FILE_NAME));
    // Only the charset may stand between <head> and the policy. A policy in a meta element does
    // not cover what the parser met before it.
    const QRegularExpression element(QStringLiteral(
        "<head>\\s*<meta charset=\"utf-8\">\\s*<meta http-equiv=\"Content-Security-Policy\" content=\"([^\"]*)\">"));
    const QRegularExpressionMatch match = element.match(page);
    QVERIFY2(match.hasMatch(), "the policy must come before anything it governs");
    const QStringList directives = match.captured(1).split(QStringLiteral("; "));
    // value() gives an empty string for a missing index, so a policy that is too short fails the
    // comparison instead of crashing the test.
    QCOMPARE(directives.value(0), QStringLiteral("default-src 'none'"));
    // A SHA-256 hash has 32 bytes, which base64 writes as 43 characters and one "=". The anchors
    // allow exactly one such source and nothing beside it.
    const QRegularExpression hashOnly(QStringLiteral("^(script|style)-src 'sha256-[A-Za-z0-9+/]{43}='$"));
    QVERIFY2(hashOnly.match(directives.value(1)).hasMatch(), qPrintable(directives.value(1)));
    QVERIFY2(hashOnly.match(directives.value(2)).hasMatch(), qPrintable(directives.value(2)));
    QVERIFY(directives.contains(QStringLiteral("base-uri 'none'")));
    QVERIFY(directives.contains(QStringLiteral("form-action 'none'")));
    QVERIFY(!page.contains(QStringLiteral("unsafe-")));
    QCOMPARE(page.count(QStringLiteral("Content-Security-Policy")), 1);
}

// Content that would load an image, a style sheet and a frame from a server
// here, and run a handler, shows in the browser without doing any of it.
void TestShareFile::shownContentLoadsAndRunsNothingInChromium()
{
    // Nothing is accepted while the browser runs. Connections wait in the system's queue with the
    // data sent to them and are read in the loop at the end.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    // arg() puts the origin into all four %1 places. The relative missing.png is there to fail, so
    // that its onerror would change the title if handlers could run.
    const QString hostile
        = QStringLiteral("<p>Hello</p><img src=\"%1/image.png\"><img src=\"missing.png\" "
                         "onerror=\"document.title='ran'\"><link rel=\"stylesheet\" href=\"%1/s.css\">"
                         "<iframe src=\"%1/frame\"></iframe><div style=\"background:url(%1/b.png)\">x</div>")
              .arg(origin);
    const QString path = m_crypto.createProtectedFile(TITLE, hostile, PASSWORD, FILE_NAME);
    QVERIFY(!path.isEmpty());
    const QJsonObject seen = openInChromium(path);
    QVERIFY2(!seen.contains("failure"), qPrintable(seen.value("failure").toString()));
    const QJsonObject right = seen.value("right").toObject();
    QVERIFY(right.value("contentVisible").toBool());
    // Would be "ran" if the handler had been executed.
    QCOMPARE(right.value("titleAfterContent").toString(), TITLE);
    // Shows that the browser did try to load or run something and was stopped. Without it, a
    // silent server could also mean that the content was never handled.
    QVERIFY(!seen.value("refused").toArray().isEmpty());
    // Chromium may open a connection ahead of time; no request may travel over it.
    QByteArray requested;
    // Ends when no further connection turns up within 300 ms. A connection that carries no data
    // costs at most 500 ms and adds nothing to requested.
    while (server.waitForNewConnection(300)) {
        QTcpSocket *socket = server.nextPendingConnection();
        socket->waitForReadyRead(500);
        requested += socket->readAll();
    }
    QVERIFY2(requested.isEmpty(), requested.constData());
}

// Starts a QCoreApplication only, so the test program itself needs no display.
QTEST_GUILESS_MAIN(TestShareFile)
#include "tst_sharefile.moc"
