// A sync killed at any moment leaves the profile whole, in its old or its
// merged state, and the folder with the old or the new file, never half of one.
#include "SyncComputer.h"

#include "database/SyncFile.h"
#include "foundation/EnvelopeKeys.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {
const QString password = QStringLiteral("sync password");

int moodsIn(const QByteArray &file)
{
    EnvelopeKeys keys(password);
    const SyncFile::Contents contents = SyncFile::decode(file, keys);
    if (contents.status != SyncFile::Status::Ok)
        return -1;
    return int(contents.payload.toObject()
                   .value(QStringLiteral("tables"))
                   .toObject()
                   .value(QStringLiteral("moods"))
                   .toArray()
                   .size());
}

// True once a file whose name begins with the prefix is created in the watched folder.
bool waitForCreation(int watch, const QByteArray &prefix)
{
    alignas(inotify_event) char buffer[4096];
    pollfd ready{watch, POLLIN, 0};
    while (::poll(&ready, 1, 60000) > 0) {
        const ssize_t length = ::read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; at < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if (event->len > 0 && QByteArray(event->name).startsWith(prefix))
                return true;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return false;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

class TestSyncKill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killed_data();
    void killed();

private:
    QTemporaryDir m_source;
    QString m_sourceName;
    QByteArray m_sourceFile;
};

// One computer with years of check-ins writes its file once; every case merges a copy of it.
void TestSyncKill::initTestCase()
{
    SyncComputer a(QStringLiteral("A"), m_source.path(), password);
    QVERIFY(a.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                   "INSERT INTO moods (stamp, emotion, energy, stress, notes) "
                   "SELECT strftime('%Y-%m-%dT%H:%M:%S', 1600000000 + i * 3600, 'unixepoch'), i % 5, 50, 50, 'note ' "
                   "|| i FROM n"));
    QVERIFY(a.exec("INSERT INTO moods_scales SELECT id, 1, id % 11 FROM moods"));
    QVERIFY(a.sync().wrote);
    m_sourceName = SyncFile::fileName(a.deviceId());
    m_sourceFile = readFile(QDir(m_source.path()).filePath(m_sourceName));
    QVERIFY(!m_sourceFile.isEmpty());
}

void TestSyncKill::killed_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<int>("delay");
    QTest::addRow("during the merge") << "merge" << 0;
    QTest::addRow("during the file write") << "write" << 0;
    QRandomGenerator random(20261230);
    for (int i = 0; i < 2; ++i) {
        const int delay = int(random.bounded(900));
        QTest::addRow("after %d ms", delay) << "random" << delay;
    }
}

void TestSyncKill::killed()
{
    QFETCH(QString, moment);
    QFETCH(int, delay);
    QTemporaryDir folder;
    SyncComputer b(QStringLiteral("B"), folder.path(), password);
    QVERIFY(b.exec("INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES ('2025-03-01T08:00:00', 1, 50, "
                   "50, 'from B')"));
    QVERIFY(b.sync().wrote);
    QVERIFY(QFile::copy(QDir(m_source.path()).filePath(m_sourceName), QDir(folder.path()).filePath(m_sourceName)));
    const QString ownPath = QDir(folder.path()).filePath(SyncFile::fileName(b.deviceId()));
    const QByteArray oldFile = readFile(ownPath);
    const QString before = b.contents();
    const QByteArray temporary = '.' + SyncFile::fileName(b.deviceId()).toUtf8() + '.';
    b.database().database().close();

    const int watch = ::inotify_init1(IN_CLOEXEC);
    QVERIFY(watch >= 0);
    QVERIFY(::inotify_add_watch(watch, QFile::encodeName(folder.path()).constData(), IN_CREATE) >= 0);
    QProcess child;
    child.start(QStringLiteral(SYNC_CHILD), {b.path(), folder.path(), password});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForReadyRead(60000));
    QCOMPARE(child.readLine().trimmed(), QByteArray("syncing"));
    const QString log = b.path() + QStringLiteral("-wal");
    if (moment == QStringLiteral("random")) {
        QThread::msleep(ulong(delay));
    } else if (moment == QStringLiteral("merge")) {
        // The merge's pages reach the write-ahead log once they no longer fit the page cache.
        QDeadlineTimer deadline(60000);
        while (QFileInfo(log).size() < 512 * 1024 && !deadline.hasExpired())
            QThread::usleep(500);
    } else {
        // The temporary file lives for a few milliseconds: its creation is waited for, not looked for.
        const bool created = waitForCreation(watch, temporary);
        QVERIFY(created);
    }
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(10000));
    if (moment != QStringLiteral("random"))
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, "the sync ended before it could be killed");
    ::close(watch);

    QVERIFY(!b.database().reopen(ApplicationInfo::VERSION).hasErrors());
    QCOMPARE(b.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    const int moods = b.scalar("SELECT COUNT(*) FROM moods").toInt();
    if (moods == 1)
        QCOMPARE(b.contents(), before);
    else
        QCOMPARE(moods, 20001);
    const QByteArray file = readFile(ownPath);
    QVERIFY2(file == oldFile || moodsIn(file) == 20001, "the folder holds half a file");
    // A sync after the crash finishes the job, and a temporary file left behind is not read as a computer.
    const SyncRound::Report report = b.sync();
    QVERIFY(report.wrote);
    QCOMPARE(report.computers.size(), 1);
    QVERIFY(report.computers.at(0).problem.isEmpty());
    QCOMPARE(b.scalar("SELECT COUNT(*) FROM moods").toInt(), 20001);
}

QTEST_GUILESS_MAIN(TestSyncKill)
#include "tst_synckill.moc"
