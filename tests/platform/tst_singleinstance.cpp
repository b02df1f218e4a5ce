/*
 * Starts the real executable several times on the same data folder and checks that one process
 * stays in charge while later starts hand their action to it and end. Primary holds the first
 * process and reads its log, where each action it takes shows as an "accepted" line; runSecond
 * runs a later start to its end and gives back its exit code. The tests wait for
 * waitUntilListening before they start a second process, as otherwise the two would race for the
 * lock. Each test has temporary folders of its own, so nothing is shared between them.
 */
#include "TestDataDirectory.h"
#include "platform/SingleInstance.h"

#include <QLocalSocket>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The real executable, headless, on the test's data and runtime folders and
// away from any session bus.
QProcessEnvironment applicationEnvironment(const QString &dataDirectory, const QString &runtimeDirectory)
{
    // Begins with the caller's environment, so paths and library settings carry over; the entries
    // below then replace what would lead to the user's own data or desktop.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TOVELIN_DATA_DIR"), dataDirectory);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDirectory);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    // The tests find out what was taken from "accepted" lines in the log, so the debug output has
    // to be on; the platform plugin's own messages are kept out.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tovelin.quickaction.debug=true;qt.qpa.*=false"));
    return env;
}

// The first process of a test, ended with the object. The constructor only launches it; call
// waitUntilListening before relying on its socket.
class Primary
{
public:
    Primary(const QString &dataDirectory, const QString &runtimeDirectory)
    {
        m_process.setProcessEnvironment(applicationEnvironment(dataDirectory, runtimeDirectory));
        // Log lines usually go to standard error; merged, one readAll() gets everything in order.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(TOVELIN_EXECUTABLE), {});
        // This object is used only to work out the path, from the same two folders that the
        // process is given.
        m_socket = SingleInstance(dataDirectory, runtimeDirectory).socketPath();
    }
    ~Primary()
    {
        // Asks with SIGTERM first and kills only after ten seconds. If a test has already ended
        // the process, these calls find nothing to do.
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    // A socket file alone may be left by a killed process; only a live server accepts.
    bool waitUntilListening()
    {
        if (!m_process.waitForStarted(10000))
            return false;
        QDeadlineTimer deadline(30000);
        // Also ends when the process does, so a failed start is reported soon instead of after the
        // full 30 seconds.
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            // A new socket each round, closed at its end; the server sees a connection that brings
            // no action.
            QLocalSocket probe;
            probe.connectToServer(m_socket);
            if (probe.waitForConnected(100))
                return true;
            // Serves as the pause between two tries and lets QProcess notice that the process has
            // ended.
            m_process.waitForFinished(50);
        }
        // Collected for the failure message, which the callers take from output().
        m_output += QString::fromLocal8Bit(m_process.readAll());
        return false;
    }
    // Waits until the log shows the accepted action, returns the whole log so far.
    bool waitForAccepted(const QString &action)
    {
        // The line end belongs to the match: without it, waiting for "checkin/2" would also be
        // content with "accepted checkin/20".
        const QString line = QStringLiteral("accepted ") + action + QLatin1Char('\n');
        QDeadlineTimer deadline(15000);
        // m_output grows over the whole life of the object, so a line from an earlier hand-over
        // satisfies this at once. Use different actions when one test waits twice.
        while (!deadline.hasExpired() && !m_output.contains(line) && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(100);
            m_output += QString::fromLocal8Bit(m_process.readAll());
        }
        return m_output.contains(line);
    }
    // Unlike waitForAccepted it does not wait: it lists, in order, the actions logged up to now,
    // so that a test can also show that nothing else was taken.
    QStringList acceptedSoFar()
    {
        m_output += QString::fromLocal8Bit(m_process.readAll());
        QStringList accepted;
        for (const QString &line : m_output.split(QLatin1Char('\n'))) {
            // The marker is nine characters long and may follow a log prefix: in "x: accepted
            // show" it is found at 3, and the text from 12 on is "show".
            const qsizetype at = line.indexOf(QStringLiteral("accepted "));
            if (at >= 0)
                accepted.append(line.mid(at + 9));
        }
        return accepted;
    }
    QProcess &process() { return m_process; }
    QString output() const { return m_output; }

private:
    QProcess m_process;
    QString m_socket;
    QString m_output;
};
}

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondStartHandsOver_data();
    void secondStartHandsOver();
    void badArgumentsOnlyRaiseTheWindow();
    void deadPrimaryIsReplaced();
    void otherRuntimeFolderStillMeetsTheFirst();
    void unusableLockStopsTheStart_data();
    void unusableLockStopsTheStart();
    void versionWhileAnotherRuns();
    void signalEndsTheProgramAsClosingDoes_data();
    void signalEndsTheProgramAsClosingDoes();

private:
    int runSecond(const QString &dataDirectory, const QString &runtimeDirectory, const QStringList &arguments);
};

// Runs a later start to its end and returns its exit code. The negative values lie outside the 0
// to 255 of a normal exit: -100 for a start that did not end in 20 seconds, -101 for a crash.
// Blocking here does not hold up the primary, which is a process of its own.
int TestSingleInstance::runSecond(const QString &dataDirectory, const QString &runtimeDirectory,
                                  const QStringList &arguments)
{
    QProcess second;
    second.setProcessEnvironment(applicationEnvironment(dataDirectory, runtimeDirectory));
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QStringLiteral(TOVELIN_EXECUTABLE), arguments);
    if (!second.waitForFinished(20000)) {
        second.kill();
        // Waits for the killed process to be gone before its QProcess is destroyed.
        second.waitForFinished();
        return -100;
    }
    return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -101;
}

// The second column is the action as the primary logs it, not as it was typed: both the option and
// the link lose their prefix, and an empty command line turns into "show".
void TestSingleInstance::secondStartHandsOver_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("accepted");
    QTest::newRow("action") << QStringList{"--open=checkin/2"} << "checkin/2";
    QTest::newRow("link") << QStringList{"tovelin://breathe"} << "breathe";
    QTest::newRow("no arguments raise the window") << QStringList() << "show";
}

void TestSingleInstance::secondStartHandsOver()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, accepted);
    TestDataDirectory data;
    QTemporaryDir runtime;
    Primary primary(data.path(), runtime.path());
    QVERIFY2(primary.waitUntilListening(), qPrintable(primary.output()));
    // 077 picks the rights of group and others: a mode of 0600 gives 0, while 0644 would give 044
    // and fail.
    QCOMPARE(TestDataDirectory::modeOf(SingleInstance(data.path(), runtime.path()).socketPath()) & 077, 0);

    QCOMPARE(runSecond(data.path(), runtime.path(), arguments), 0);
    QVERIFY2(primary.waitForAccepted(accepted), qPrintable(primary.output()));
    // The hand-over must not end or replace the first process.
    QCOMPARE(primary.process().state(), QProcess::Running);
    // Only the primary ever created a database.
    QCOMPARE(QDir(data.path()).entryList({"*.sqlite"}, QDir::Files), QStringList{"tovelin.sqlite"});
}

void TestSingleInstance::badArgumentsOnlyRaiseTheWindow()
{
    TestDataDirectory data;
    QTemporaryDir runtime;
    Primary primary(data.path(), runtime.path());
    QVERIFY2(primary.waitUntilListening(), qPrintable(primary.output()));
    // None of these seven may count as an action. The third begins with a name that is accepted
    // elsewhere, so comparing only the start of the text would not be enough.
    const QStringList bad{"--open=checkin/9",
                          "--open=" + QString(5000, QLatin1Char('x')),
                          "--open=breathe\u001b[2J",
                          "tovelin://checkin/-1",
                          "tovelin:%%%",
                          "--open=\uFFFD",
                          "tovelin://" + QString(70000, QLatin1Char('c'))};
    QCOMPARE(runSecond(data.path(), runtime.path(), bad), 0);
    QVERIFY2(primary.waitForAccepted(QStringLiteral("show")), qPrintable(primary.output()));
    // Exactly one entry: the bad arguments together raise the window once, and none of them gets
    // through to the log.
    QCOMPARE(primary.acceptedSoFar(), QStringList{"show"});
    // The primary must still take a proper action after the bad ones.
    QCOMPARE(runSecond(data.path(), runtime.path(), {"--open=plan"}), 0);
    QVERIFY2(primary.waitForAccepted(QStringLiteral("plan")), qPrintable(primary.output()));
}

// A start after a crash has to tell the leftover socket file from a live server and take over
// itself.
void TestSingleInstance::deadPrimaryIsReplaced()
{
    TestDataDirectory data;
    QTemporaryDir runtime;
    {
        // In a block of its own, so that this Primary is destroyed before the next one starts.
        Primary crashed(data.path(), runtime.path());
        QVERIFY2(crashed.waitUntilListening(), qPrintable(crashed.output()));
        ::kill(pid_t(crashed.process().processId()), SIGKILL);
        // SIGKILL cannot be caught, so the process clears nothing away. Once it is gone, the
        // system has closed its files, and with them any lock it held.
        QVERIFY(crashed.process().waitForFinished(10000));
    }
    // The socket file of the killed process is still there; the new start must not hand over to it.
    QVERIFY(QFile::exists(SingleInstance(data.path(), runtime.path()).socketPath()));
    Primary primary(data.path(), runtime.path());
    QVERIFY2(primary.waitUntilListening(), qPrintable(primary.output()));
    // Shows that the new process really serves, not only that it runs.
    QCOMPARE(runSecond(data.path(), runtime.path(), {"--open=cards"}), 0);
    QVERIFY2(primary.waitForAccepted(QStringLiteral("cards")), qPrintable(primary.output()));
}

// Two starts that differ only in XDG_RUNTIME_DIR, as two sessions of one person.
void TestSingleInstance::otherRuntimeFolderStillMeetsTheFirst()
{
    TestDataDirectory data;
    QTemporaryDir runtime;
    QTemporaryDir otherRuntime;
    Primary primary(data.path(), runtime.path());
    QVERIFY2(primary.waitUntilListening(), qPrintable(primary.output()));
    // Its own runtime folder would lead this start to another socket path. The data folder is what
    // both have in common, and the lock file there names the socket of the first.
    QCOMPARE(runSecond(data.path(), otherRuntime.path(), {"--open=cards"}), 0);
    QVERIFY2(primary.waitForAccepted(QStringLiteral("cards")), qPrintable(primary.output()));
    QCOMPARE(primary.process().state(), QProcess::Running);
    // The second start must leave no socket or other file in its own runtime folder.
    QCOMPARE(QDir(otherRuntime.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestSingleInstance::unusableLockStopsTheStart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // A folder where the lock file belongs cannot be opened or locked, not even by root.
    QTest::newRow("a folder") << "folder"
                              << "";
    // The socket path written into the lock would land in the other file.
    QTest::newRow("a second name of another file") << "hard link"
                                                   << "the file has a second name elsewhere, a hard link";
    QTest::newRow("a named pipe") << "pipe"
                                  << "it is not a plain file";
    QTest::newRow("a symbolic link") << "symbolic link"
                                     << "";
}

// Puts something other than a plain file of its own where the lock belongs. The start must give up
// with a message, before it makes a database, and leave both the obstacle and the file behind it
// untouched.
void TestSingleInstance::unusableLockStopsTheStart()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    TestDataDirectory data;
    QTemporaryDir runtime;
    QTemporaryDir elsewhere;
    const QString lock = QDir(data.path()).filePath(SingleInstance::LOCK_FILE_NAME);
    // Lies outside the data folder, as the user's own file would; the two links lead to it.
    const QString other = QDir(elsewhere.path()).filePath(QStringLiteral("precious.txt"));
    const QByteArray precious("a file of its own that no start may write");
    {
        // The block closes the file, so its bytes are on disk before the program starts.
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(precious);
    }
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(data.path()).mkdir(SingleInstance::LOCK_FILE_NAME));
    else if (kind == QLatin1String("hard link"))
        QCOMPARE(::link(QFile::encodeName(other).constData(), QFile::encodeName(lock).constData()), 0);
    else if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(other, lock));
    // Not through runSecond, because the message is needed here as well as the exit code.
    QProcess start;
    start.setProcessEnvironment(applicationEnvironment(data.path(), runtime.path()));
    start.setProcessChannelMode(QProcess::MergedChannels);
    start.start(QStringLiteral(TOVELIN_EXECUTABLE), {});
    // Opening a named pipe can block until somebody opens its other end; a start that hangs on it
    // fails here.
    QVERIFY(start.waitForFinished(20000));
    const QString output = QString::fromLocal8Bit(start.readAll());
    // A normal exit with code 1 is a refusal; a crash would also stop the start, but fails this
    // check.
    QCOMPARE(start.exitStatus(), QProcess::NormalExit);
    QCOMPARE(start.exitCode(), 1);
    QVERIFY2(output.contains(QStringLiteral("Tovelin cannot start: the lock file ")), qPrintable(output));
    QVERIFY2(output.contains(reason), qPrintable(output));
    // The lock comes before the data: a start without it must not have created a database.
    QCOMPARE(QDir(data.path()).entryList({"*.sqlite"}, QDir::Files), QStringList());
    QFile file(other);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Through either link, a write to the lock would have landed in this file.
    QCOMPARE(file.readAll(), precious);
    struct stat info;
    // lstat looks at the entry itself and does not follow a symbolic link, so this shows that the
    // obstacle is still there.
    QCOMPARE(::lstat(QFile::encodeName(lock).constData(), &info), 0);
    // Two names still share the file; a count of 1 would mean that the start had removed the
    // lock's name.
    if (kind == QLatin1String("hard link"))
        QCOMPARE(int(info.st_nlink), 2);
    if (kind == QLatin1String("pipe"))
        QVERIFY(S_ISFIFO(info.st_mode));
}

// --version answers at once and hands nothing over, so the running window stays as it is.
void TestSingleInstance::versionWhileAnotherRuns()
{
    TestDataDirectory data;
    QTemporaryDir runtime;
    Primary primary(data.path(), runtime.path());
    QVERIFY2(primary.waitUntilListening(), qPrintable(primary.output()));
    QProcess version;
    version.setProcessEnvironment(applicationEnvironment(data.path(), runtime.path()));
    // The channels stay apart here, so log lines on standard error cannot disturb the exact
    // comparison of standard output.
    version.start(QStringLiteral(TOVELIN_EXECUTABLE), {"--version"});
    QVERIFY(version.waitForFinished(10000));
    QCOMPARE(version.exitCode(), 0);
    QCOMPARE(version.readAllStandardOutput(), QByteArray("Tovelin 1.0.2\n"));
    // Gives a wrongly handed-over action up to a second to show in the log. The result is not
    // checked, since silence is what the test hopes for.
    primary.process().waitForReadyRead(1000);
    QCOMPARE(primary.acceptedSoFar(), QStringList());
    QCOMPARE(primary.process().state(), QProcess::Running);
}

void TestSingleInstance::signalEndsTheProgramAsClosingDoes_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

// A signal has to lead to the ordinary way out, with everything closed and removed, so that the
// next start finds the folders as after closing the window.
void TestSingleInstance::signalEndsTheProgramAsClosingDoes()
{
    QFETCH(int, signalNumber);
    TestDataDirectory data;
    QTemporaryDir runtime;
    // Worked out beforehand, because it is needed after the process has gone.
    const QString socket = SingleInstance(data.path(), runtime.path()).socketPath();
    {
        Primary primary(data.path(), runtime.path());
        QVERIFY2(primary.waitUntilListening(), qPrintable(primary.output()));
        ::kill(pid_t(primary.process().processId()), signalNumber);
        QVERIFY(primary.process().waitForFinished(15000));
        // A signal left to its default action would show as CrashExit; NormalExit with code 0
        // means that the program handled it and returned by itself.
        QCOMPARE(primary.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(primary.process().exitCode(), 0);
    }
    // Destroyed in order: the socket is gone and the database closed without a journal left behind.
    QVERIFY(!QFile::exists(socket));
    QCOMPARE(QDir(data.path()).entryList({"*-journal", "*-wal"}, QDir::Files), QStringList());
    // Starts on the same two folders, which shows that nothing left there stands in the way.
    Primary again(data.path(), runtime.path());
    QVERIFY2(again.waitUntilListening(), qPrintable(again.output()));
    QCOMPARE(runSecond(data.path(), runtime.path(), {"--open=timer"}), 0);
    QVERIFY2(again.waitForAccepted(QStringLiteral("timer")), qPrintable(again.output()));
}

// The test itself needs no display; the programs it starts use the offscreen platform.
QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
