/*
 * Has ExternalOpener start small shell scripts from a temporary folder and checks what its
 * finished signal reports. A script is written, closed and made executable before open is called;
 * the signal then brings back the tag given to open and whether the link was taken. One test
 * varies how the script ends, the other lets it write down the arguments it got.
 */
#include "platform/ExternalOpener.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The opener's exit says whether the link was taken: a shell stands in for
// xdg-open and ends as the desktop's opener would.
class TestExternalOpener : public QObject
{
    Q_OBJECT

private slots:
    void reportsTheOpenersExit_data();
    void reportsTheOpenersExit();
    void linkReachesTheOpenerAsOneArgument();
};

void TestExternalOpener::reportsTheOpenersExit_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");

    QTest::newRow("a program took it") << "exit 0"
                                       << "mailto:a@example.org" << true;
    // xdg-open: 3 = no program for the link, 4 = the program failed.
    QTest::newRow("no mail program") << "exit 3"
                                     << "mailto:a@example.org" << false;
    QTest::newRow("the program failed") << "exit 4"
                                        << "mailto:a@example.org" << false;
    // The shell kills itself, so the process ends by a signal and not with an exit code of its
    // own.
    QTest::newRow("killed") << "kill -9 $$"
                            << "mailto:a@example.org" << false;
    // No script is written for this row, so the program cannot start, yet finished still has to
    // come.
    QTest::newRow("no opener installed") << ""
                                         << "mailto:a@example.org" << false;
    // The script would report success, so false can only come from the missing scheme.
    QTest::newRow("no scheme") << "exit 0"
                               << "a@example.org" << false;
}

void TestExternalOpener::reportsTheOpenersExit()
{
    QFETCH(QString, script);
    QFETCH(QString, url);
    QFETCH(bool, opened);
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("opener"));
    if (!script.isEmpty()) {
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + script.toUtf8() + "\n");
        // Linux refuses to run a file that is still open for writing.
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    ExternalOpener opener(program);
    QSignalSpy finished(&opener, &ExternalOpener::finished);
    opener.open(QUrl(url), QStringLiteral("feedback"));
    // Waits only for a signal sent from now on: one sent from within open would be missed, so
    // refusals have to arrive through the event loop too.
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toString(), QStringLiteral("feedback"));
    QCOMPARE(finished.first().at(1).toBool(), opened);
}

void TestExternalOpener::linkReachesTheOpenerAsOneArgument()
{
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("opener"));
    const QString seen = folder.filePath(QStringLiteral("seen"));
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The script writes the number of arguments and then each argument, with a bar after each. A
    // link split at its blanks or semicolon would give a number above 1.
    file.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '%1'\n").arg(seen).toUtf8());
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ExternalOpener opener(program);
    QSignalSpy finished(&opener, &ExternalOpener::finished);
    const QUrl link(QStringLiteral("mailto:a@example.org?subject=Hello; rm -rf ~&body=a b"));
    opener.open(link, QStringLiteral("feedback"));
    QVERIFY(finished.wait(10000));
    QFile written(seen);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), QStringLiteral("1|") + link.toString(QUrl::FullyEncoded) + "|");
}

QTEST_GUILESS_MAIN(TestExternalOpener)
#include "tst_externalopener.moc"
