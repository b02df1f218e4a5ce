/*
 * Switches an AutostartEntry on and off in temporary folders and reads what it leaves on disk. The
 * data rows compare the Exec and TryExec lines exactly as written and then have
 * desktop-file-validate judge the whole file. Further tests first put something in the entry's
 * place, such as a hand-made entry, a link or a plain file instead of the folder, and check that
 * setEnabled and isEnabled deal with it. The last one changes an environment variable of the
 * process and has to put it back.
 */
#include "ExternalProcess.h"
#include "TestDataDirectory.h"
#include "platform/AutostartEntry.h"

#include <QSettings>
#include <QtTest>

namespace {
// A file that cannot be opened reads like an empty one, so a missing entry shows up as a failed
// comparison of its text.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The file is closed when the function returns, so its text is on disk before the caller goes on.
bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A key's line exactly as written, before any unescaping.
QString keyLine(const QString &text, const QString &key)
{
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // The key has to start the line and be followed by the equals sign, so asking for Exec
        // does not find the TryExec line.
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    // A missing key and a key without a value look the same to QCOMPARE.
    return QString();
}
}

class TestAutostart : public QObject
{
    Q_OBJECT

private slots:
    void entryIsValidAndStartsInTheBackground_data();
    void entryIsValidAndStartsInTheBackground();
    void offRemovesOnlyOurEntry();
    void linkIsReplacedNotFollowed();
    void unwritableFolderFails();
    void defaultFolderFollowsXdgConfigHome();

private:
    TestDataDirectory m_directory;
};

void TestAutostart::entryIsValidAndStartsInTheBackground_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("tryExec");
    QTest::newRow("plain path") << "/usr/bin/tovelin"
                                << "/usr/bin/tovelin --background"
                                << "/usr/bin/tovelin";
    QTest::newRow("blank in the path") << "/opt/my apps/tovelin"
                                       << "\"/opt/my apps/tovelin\" --background"
                                       << "/opt/my apps/tovelin";
    // Exec is escaped twice: quoting puts a backslash before the quote, dollar, backtick and
    // backslash, then the rules for string values double every backslash. A dollar ends up behind
    // two backslashes, and one backslash becomes four. TryExec is a plain string without quoting,
    // so only its backslash is doubled.
    QTest::newRow("characters the shell would read")
        << "/home/kim/a\"b$c`d\\e/tovelin"
        << "\"/home/kim/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e/tovelin\" --background"
        << "/home/kim/a\"b$c`d\\\\e/tovelin";
    // A percent sign starts a field code in Exec and is doubled there; TryExec knows no field
    // codes and keeps it single.
    QTest::newRow("field code lookalike") << "/tmp/100%u/tovelin"
                                          << "/tmp/100%%u/tovelin --background"
                                          << "/tmp/100%u/tovelin";
}

void TestAutostart::entryIsValidAndStartsInTheBackground()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QFETCH(QString, tryExec);
    QTemporaryDir folder;
    // The autostart folder does not exist yet, so setEnabled has to create it.
    const AutostartEntry entry(folder.filePath(QStringLiteral("autostart")), program);
    QVERIFY(!entry.isEnabled());
    QVERIFY(entry.setEnabled(true));
    QVERIFY(entry.isEnabled());
    QCOMPARE(entry.path(), folder.filePath(QStringLiteral("autostart/com.harlenwick.Tovelin.desktop")));
    const QString text = readText(entry.path());
    QCOMPARE(keyLine(text, QStringLiteral("Exec")), exec);
    // Without the program the desktop skips the entry instead of failing at each login.
    QCOMPARE(keyLine(text, QStringLiteral("TryExec")), tryExec);

    const ExternalProcess::Result validation
        = ExternalProcess::run(QStringLiteral("desktop-file-validate"), {entry.path()}, QByteArray(), 20000);
    // Checked before the output, because a validator that never ran would print nothing either,
    // just as it does for a valid file.
    QVERIFY2(validation.finished, validation.describe().constData());
    QVERIFY2(validation.output.trimmed().isEmpty(), validation.output.constData());

    QVERIFY(entry.setEnabled(false));
    QVERIFY(!QFile::exists(entry.path()));
    QVERIFY(!entry.isEnabled());
    // Turning off twice is no failure.
    QVERIFY(entry.setEnabled(false));
}

// An entry of the same name that the person made by hand is not ours to remove.
void TestAutostart::offRemovesOnlyOurEntry()
{
    QTemporaryDir folder;
    const AutostartEntry entry(folder.path(), QStringLiteral("/usr/bin/tovelin"));
    const QByteArray handMade = "[Desktop Entry]\nType=Application\nName=Tovelin\nExec=tovelin --open=checkin\n";
    QVERIFY(writeText(entry.path(), handMade));
    // A file at the entry's path is not enough to count as enabled.
    QVERIFY(!entry.isEnabled());
    // Leaving the other entry alone still counts as success.
    QVERIFY(entry.setEnabled(false));
    QCOMPARE(readText(entry.path()).toUtf8(), handMade);
}

void TestAutostart::linkIsReplacedNotFollowed()
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("elsewhere.txt"));
    QVERIFY(writeText(target, "keep me"));
    const AutostartEntry entry(folder.filePath(QStringLiteral("autostart")), QStringLiteral("/usr/bin/tovelin"));
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("autostart"))));
    // The folder has to exist by now and the entry's path has to be free, or the link could not be
    // made.
    QVERIFY(QFile::link(target, entry.path()));
    QVERIFY(entry.setEnabled(true));
    // Writing through the link would have put the entry's text here.
    QCOMPARE(readText(target), QStringLiteral("keep me"));
    QVERIFY(!QFileInfo(entry.path()).isSymLink());
    QVERIFY(entry.isEnabled());
}

// A file where the folder belongs stops even root from writing the entry.
void TestAutostart::unwritableFolderFails()
{
    QTemporaryDir folder;
    const QString blocked = folder.filePath(QStringLiteral("autostart"));
    QVERIFY(writeText(blocked, "not a folder"));
    const AutostartEntry entry(blocked, QStringLiteral("/usr/bin/tovelin"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Could not create ")));
    QVERIFY(!entry.setEnabled(true));
    QVERIFY(!entry.isEnabled());
}

void TestAutostart::defaultFolderFollowsXdgConfigHome()
{
    QCOMPARE(AutostartEntry::defaultDirectory(), m_directory.configPath() + QStringLiteral("/autostart"));
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "relative/path");
    const QString fallback = AutostartEntry::defaultDirectory();
    // Put back before the comparison, since a failing QCOMPARE returns at once and would leave the
    // relative value to whatever runs next.
    qputenv("XDG_CONFIG_HOME", saved);
    // The XDG rule: a relative value is ignored.
    QCOMPARE(fallback, QDir::homePath() + QStringLiteral("/.config/autostart"));
}

QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
