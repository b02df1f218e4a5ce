/*
 * Checks how the secret store and the sync back end behave when a session bus runs but nobody on
 * it keeps secrets. initTestCase starts only the bus, so store calls have to end in a failure that
 * arrives through the event loop. The sync tests then tell two cases apart: a password that cannot
 * be saved now, and one that was remembered earlier but cannot be read today.
 */
#include "PrivateSessionBus.h"
#include "TestDatabase.h"
#include "platform/SecretStore.h"
#include "platform/SyncLibrary.h"

#include <QtTest>

#include <optional>

namespace {
constexpr int answerTimeout = 15000;
}

// A desktop where no secret store runs: a session bus with nobody behind
// org.freedesktop.secrets and nothing that could be started for it.
class TestSecretStoreMissing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCallReportsTheMissingStore_data();
    void everyCallReportsTheMissingStore();
    void syncKeepsThePasswordInMemory();
    void rememberedBeforeAsksForThePassword();

private:
    PrivateSessionBus m_bus;
};

void TestSecretStoreMissing::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(m_bus.start(), qPrintable(m_bus.errorString()));
    // Set before a test function makes a SecretStore, so that none of them reaches the desktop's
    // own bus and finds a keyring there.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
}

void TestSecretStoreMissing::everyCallReportsTheMissingStore_data()
{
    QTest::addColumn<QString>("call");
    QTest::newRow("save") << "save";
    QTest::newRow("read") << "read";
    // Not "done": what is not reachable was not removed.
    QTest::newRow("remove") << "remove";
}

// One set of checks for all three calls: no answer during the call, then Failed with a reason and
// without a secret.
void TestSecretStoreMissing::everyCallReportsTheMissingStore()
{
    QFETCH(QString, call);
    SecretStore store;
    std::optional<SecretStore::Result> answer;
    const auto done = [&answer](const SecretStore::Result &result) { answer = result; };
    const QString key = QStringLiteral("missing store");
    if (call == QLatin1String("save"))
        store.save(key, QStringLiteral("never kept"), done);
    else if (call == QLatin1String("read"))
        store.read(key, done);
    else
        store.remove(key, done);
    // Even a failure must not arrive inside the call; callers may rely on the callback coming
    // later.
    QVERIFY(!answer);
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), answerTimeout);
    QCOMPARE(int(answer->outcome), int(SecretStore::Outcome::Failed));
    QVERIFY(!answer->storeAnswered());
    QVERIFY(!answer->problem.isEmpty());
    QVERIFY(answer->secret.isEmpty());
}

void TestSecretStoreMissing::syncKeepsThePasswordInMemory()
{
    TestDatabase database;
    QTemporaryDir folder;
    SyncLibrary sync(&database.library());
    sync.checkSecretStore();
    QTRY_COMPARE_WITH_TIMEOUT(sync.secretStoreState(), QStringLiteral("missing"), answerTimeout);
    // Merely asking is no problem to report; the text appears once remembering has failed.
    QCOMPARE(sync.secretStoreProblem(), QString());

    sync.setFolder(folder.path());
    sync.setEnabled(true);
    sync.setPassword(QStringLiteral("only in memory"));
    sync.setRemembered(true);
    // The save fails, so the tick is taken back, while the password stays in memory and still
    // serves the sync.
    QTRY_VERIFY_WITH_TIMEOUT(!sync.isRemembered(), answerTimeout);
    QVERIFY(!sync.secretStoreProblem().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!sync.lastSync().isEmpty() && !sync.isBusy(), answerTimeout);
    QCOMPARE(sync.problem(), QString());
    QVERIFY(sync.hasPassword());
}

void TestSecretStoreMissing::rememberedBeforeAsksForThePassword()
{
    // The store held the password on an earlier day and is not running today.
    TestDatabase database;
    QTemporaryDir folder;
    // Written straight into the configuration, because setRemembered(true) would be undone without
    // a store.
    QVERIFY(database.library().setConfiguration(QStringLiteral("sync.remember"), QStringLiteral("1")));
    {
        // Exists only to leave the folder and the switch behind; it is gone before the next one
        // opens the same library.
        SyncLibrary sync(&database.library());
        sync.setFolder(folder.path());
        sync.setEnabled(true);
    }
    SyncLibrary sync(&database.library());
    // No checkSecretStore() here: with the tick set, the start itself asks the store.
    QTRY_COMPARE_WITH_TIMEOUT(sync.secretStoreState(), QStringLiteral("missing"), answerTimeout);
    QVERIFY(!sync.hasPassword());
    QVERIFY(!sync.secretStoreProblem().isEmpty());
    // Unlike after a failed save, the tick stays: the entry may be readable again once the store
    // runs.
    QVERIFY(sync.isRemembered());
    sync.setPassword(QStringLiteral("entered again"));
    QTRY_VERIFY_WITH_TIMEOUT(!sync.lastSync().isEmpty() && !sync.isBusy(), answerTimeout);
    QCOMPARE(sync.problem(), QString());
}

QTEST_GUILESS_MAIN(TestSecretStoreMissing)
#include "tst_secretstoremissing.moc"
