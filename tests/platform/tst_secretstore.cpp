/*
 * Drives the secret store and the sync back end against a real keyring and checks every effect by
 * looking into that keyring directly, not only by asking the store. initTestCase starts a private
 * session bus, points the process at it and then starts the keyring on it; the test functions
 * share both, so each works under keys of its own and removes them at its end. Calls with a
 * callback are turned into a waited-for result by answerOf. The sync tests instead go through
 * SyncedProfile and poll, because the setters return before the keyring has changed.
 */
#include "PrivateKeyring.h"
#include "PrivateSessionBus.h"
#include "TestDatabase.h"
#include "foundation/ApplicationInfo.h"
#include "platform/SecretStore.h"
#include "platform/SyncLibrary.h"

#include <QDirIterator>
#include <QtTest>

#include <memory>
#include <optional>

namespace {
// Milliseconds, and only an upper bound: the waits end as soon as their condition holds.
constexpr int answerTimeout = 15000;

// Calls the store and waits for its answer; nullopt when none came.
template <typename Call> std::optional<SecretStore::Result> answerOf(Call call, bool *answeredAtOnce = nullptr)
{
    std::optional<SecretStore::Result> answer;
    // Copied into the optional, so the result outlives the reference that the callback is given.
    call([&answer](const SecretStore::Result &result) { answer = result; });
    // Read before the event loop runs again, so true here means that the callback ran inside the
    // call itself.
    if (answeredAtOnce)
        *answeredAtOnce = answer.has_value();
    (void)QTest::qWaitFor([&answer] { return answer.has_value(); }, answerTimeout);
    return answer;
}

// Every file of the data folder that holds the text as it is.
QStringList filesHolding(const QString &folder, const QString &text)
{
    QStringList holding;
    // Names that begin with a dot are listed only because of QDir::Hidden.
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // Compares bytes, with the text as UTF-8; a file that cannot be opened is passed over.
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            holding << file.fileName();
    }
    return holding;
}

// A profile with sync on, and its page's back end.
struct SyncedProfile
{
    // Declared before sync and so destroyed after it: sync works on this database's library
    // through a plain pointer.
    TestDatabase database;
    QTemporaryDir folder;
    // Held by pointer so that a test can destroy and rebuild it over the same database and folder,
    // which stands for the program ending and starting again.
    std::unique_ptr<SyncLibrary> sync;

    // The assignment builds the new object before it frees an old one. Call sync.reset() first
    // when restarting, or two of them briefly share the database.
    void start() { sync = std::make_unique<SyncLibrary>(&database.library()); }
    // Needed for the first start only. The tests that restart call start() alone and still expect
    // a sync, so the folder and the switch have to outlive the SyncLibrary object.
    void turnOn()
    {
        start();
        sync->setFolder(folder.path());
        sync->setEnabled(true);
    }
};
}

// The sync password in a real gnome-keyring, as a desktop's log-in leaves it: running and unlocked.
class TestSecretStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keepsReadsAndRemoves_data();
    void keepsReadsAndRemoves();
    void storeGoneWhileTheStoreWorks();
    void keysOfProfiles_data();
    void keysOfProfiles();
    void profilesKeepTheirOwnPasswords();
    void rememberedPasswordSyncsAtStart();
    void tickedBeforeThePasswordIsSet();

private:
    // The keyring lives on this bus. Declared in this order, the keyring is destroyed first, while
    // its bus is still there.
    PrivateSessionBus m_bus;
    PrivateKeyring m_keyring;
};

// Runs once before the other test functions; when a check in here fails, QtTest runs none of them.
void TestSecretStore::initTestCase()
{
    // Moves the QStandardPaths locations to test folders, away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(m_bus.start(), qPrintable(m_bus.errorString()));
    // Before anything in this process speaks to a session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
    QVERIFY2(m_keyring.start(m_bus.address()), qPrintable(m_keyring.errorString()));
}

// Each row's name also becomes part of its key in the keyring, so keep the names distinct.
void TestSecretStore::keepsReadsAndRemoves_data()
{
    QTest::addColumn<QString>("secret");
    QTest::newRow("letters and digits") << QStringLiteral("correct horse 42");
    // The emoji lies outside the basic plane: two UTF-16 units in the QString, four bytes in
    // UTF-8. A wrong length or encoding on the way would show here.
    QTest::newRow("umlauts and an emoji") << QStringLiteral("Grüße aus Köln 🫧");
    QTest::newRow("quotes and a backslash") << QStringLiteral("a \"b\" 'c' \\d");
    QTest::newRow("long") << QString(300, QLatin1Char('x'));
}

// Takes one secret through its whole life: saved, read back, removed twice and then looked for in
// vain.
void TestSecretStore::keepsReadsAndRemoves()
{
    QFETCH(QString, secret);
    SecretStore store;
    const QString key = QStringLiteral("test key ") + QString::fromLatin1(QTest::currentDataTag());

    // Starts as true, so only a real observation by answerOf can turn it false and let the check
    // below pass.
    bool atOnce = true;
    auto saved = answerOf([&](SecretStore::Done done) { store.save(key, secret, done); }, &atOnce);
    QVERIFY2(!atOnce, "the caller waited for the store");
    QVERIFY(saved);
    QCOMPARE(int(saved->outcome), int(SecretStore::Outcome::Done));
    // Looked up without SecretStore::read, so that save and read cannot agree on a wrong key or
    // encoding unnoticed.
    QCOMPARE(m_keyring.lookUp(ApplicationInfo::DESKTOP_ID, key), secret);

    auto read = answerOf([&](SecretStore::Done done) { store.read(key, done); });
    QVERIFY(read);
    QCOMPARE(int(read->outcome), int(SecretStore::Outcome::Done));
    QCOMPARE(read->secret, secret);

    // The second round removes a key that is already gone and must report Done as well: remove
    // promises absence, not that there was something to delete.
    for (int time = 0; time < 2; ++time) {
        auto removed = answerOf([&](SecretStore::Done done) { store.remove(key, done); });
        QVERIFY(removed);
        QCOMPARE(int(removed->outcome), int(SecretStore::Outcome::Done));
    }
    QCOMPARE(m_keyring.lookUp(ApplicationInfo::DESKTOP_ID, key), QString());
    auto gone = answerOf([&](SecretStore::Done done) { store.read(key, done); });
    QVERIFY(gone);
    // A missing key is an answer of its own, not a failure: storeAnswered() stays true and the
    // secret is empty.
    QCOMPARE(int(gone->outcome), int(SecretStore::Outcome::NotFound));
    QVERIFY(gone->storeAnswered());
    QVERIFY(gone->secret.isEmpty());
}

// A page or profile that goes away does not wait for the store; its answer is dropped.
void TestSecretStore::storeGoneWhileTheStoreWorks()
{
    const QString key = QStringLiteral("test key of a store that went away");
    bool answered = false;
    auto store = std::make_unique<SecretStore>();
    store->save(key, QStringLiteral("saved all the same"),
                [&answered](const SecretStore::Result &) { answered = true; });
    // Destroyed before the event loop gets to run, while the save is still under way.
    store.reset();

    // The store's calls run one after another: this answer comes after the first one's.
    SecretStore later;
    auto read = answerOf([&](SecretStore::Done done) { later.read(key, done); });
    QVERIFY(read);
    QCOMPARE(int(read->outcome), int(SecretStore::Outcome::Done));
    QCOMPARE(read->secret, QStringLiteral("saved all the same"));
    // Checked only now: the later read has been answered, so the first save is over and its
    // callback would have had its chance to run.
    QVERIFY(!answered);
    // Clears the keyring again; only the arrival of an answer is checked, not its outcome.
    QVERIFY(answerOf([&](SecretStore::Done done) { later.remove(key, done); }));
}

void TestSecretStore::keysOfProfiles_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");
    // Paths below one folder that holds a/tovelin.db, b/tovelin.db and the link c -> a.
    QTest::newRow("the same file") << "a/tovelin.db"
                                   << "a/tovelin.db" << true;
    QTest::newRow("through a dot") << "a/tovelin.db"
                                   << "a/./tovelin.db" << true;
    QTest::newRow("through a parent") << "a/tovelin.db"
                                      << "b/../a/tovelin.db" << true;
    // Cleaning up the path text alone would not do for this row: c has to be followed on disk to
    // arrive at a.
    QTest::newRow("through a linked folder") << "a/tovelin.db"
                                             << "c/tovelin.db" << true;
    QTest::newRow("another data folder") << "a/tovelin.db"
                                         << "b/tovelin.db" << false;
    // Same folder, other file name: the folder alone must not decide the key.
    QTest::newRow("another profile") << "a/tovelin.db"
                                     << "a/second.db" << false;
}

void TestSecretStore::keysOfProfiles()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    QTemporaryDir root;
    QDir folder(root.path());
    QVERIFY(folder.mkpath(QStringLiteral("a")) && folder.mkpath(QStringLiteral("b")));
    // Empty files are enough, but they have to exist before a key is asked for, so that the paths
    // can be resolved on disk.
    for (const char *name : {"a/tovelin.db", "a/second.db", "b/tovelin.db"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // QFile::link takes the target first and the new name second, so c points to a.
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("a")), folder.filePath(QStringLiteral("c"))));

    const QString firstKey = SecretStore::syncPasswordKey(folder.filePath(first));
    const QString secondKey = SecretStore::syncPasswordKey(folder.filePath(second));
    // Compares the equality with the expected flag, so one line serves both kinds of row. For
    // "another data folder" the keys differ, which gives false == false.
    QCOMPARE(firstKey == secondKey, same);
}

// Two profiles side by side in one keyring: saving, removing and restarting one must leave the
// other's password alone.
void TestSecretStore::profilesKeepTheirOwnPasswords()
{
    // Two data folders with a profile file of the same name each.
    SyncedProfile first;
    SyncedProfile second;
    first.turnOn();
    second.turnOn();
    first.sync->setPassword(QStringLiteral("first password"));
    second.sync->setPassword(QStringLiteral("second password"));
    // Here the password is set before the tick, so it is the tick that brings it into the keyring;
    // tickedBeforeThePasswordIsSet covers the other order.
    first.sync->setRemembered(true);
    second.sync->setRemembered(true);
    const QString firstKey = SecretStore::syncPasswordKey(first.database.path());
    const QString secondKey = SecretStore::syncPasswordKey(second.database.path());
    QTRY_COMPARE_WITH_TIMEOUT(m_keyring.lookUp(ApplicationInfo::DESKTOP_ID, firstKey), QStringLiteral("first password"),
                              answerTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(m_keyring.lookUp(ApplicationInfo::DESKTOP_ID, secondKey),
                              QStringLiteral("second password"), answerTimeout);

    first.sync->setRemembered(false);
    QTRY_COMPARE_WITH_TIMEOUT(m_keyring.lookUp(ApplicationInfo::DESKTOP_ID, firstKey), QString(), answerTimeout);
    // Needs no polling: the first key was just seen to be gone, and the second must not have gone
    // with it.
    QCOMPARE(m_keyring.lookUp(ApplicationInfo::DESKTOP_ID, secondKey), QStringLiteral("second password"));

    // The second profile starts again with its own password, not with the first one's.
    second.sync.reset();
    second.start();
    // Nobody calls setPassword after the restart, so the password can only come from the keyring.
    QTRY_VERIFY_WITH_TIMEOUT(second.sync->hasPassword() && !second.sync->lastSync().isEmpty(), answerTimeout);
    QCOMPARE(second.sync->problem(), QString());
    // Leaves nothing behind in the keyring that all test functions share.
    second.sync->setRemembered(false);
    QTRY_COMPARE_WITH_TIMEOUT(m_keyring.lookUp(ApplicationInfo::DESKTOP_ID, secondKey), QString(), answerTimeout);
}

void TestSecretStore::rememberedPasswordSyncsAtStart()
{
    SyncedProfile profile;
    profile.turnOn();
    const QString key = SecretStore::syncPasswordKey(profile.database.path());
    profile.sync->checkSecretStore();
    QTRY_COMPARE_WITH_TIMEOUT(profile.sync->secretStoreState(), QStringLiteral("answers"), answerTimeout);
    profile.sync->setPassword(QStringLiteral("remembered password"));
    profile.sync->setRemembered(true);
    // The tick shows at once, before the save has reached the keyring.
    QVERIFY(profile.sync->isRemembered());
    QTRY_COMPARE_WITH_TIMEOUT(m_keyring.lookUp(ApplicationInfo::DESKTOP_ID, key), QStringLiteral("remembered password"),
                              answerTimeout);
    // Waits for the running sync to end too, so that the restart below does not cut it off.
    QTRY_VERIFY_WITH_TIMEOUT(!profile.sync->lastSync().isEmpty() && !profile.sync->isBusy(), answerTimeout);

    // The program ends and starts again: it syncs without being given the password.
    profile.sync.reset();
    // Empties the sync folder, so that the file counted below can only come from the restarted
    // program.
    QVERIFY(QDir(profile.folder.path()).removeRecursively() && QDir().mkpath(profile.folder.path()));
    profile.start();
    // The constructor does not wait for the keyring; the password arrives later through the event
    // loop.
    QVERIFY(!profile.sync->hasPassword());
    QTRY_VERIFY_WITH_TIMEOUT(!profile.sync->lastSync().isEmpty() && !profile.sync->isBusy(), answerTimeout);
    QVERIFY(profile.sync->hasPassword());
    QCOMPARE(profile.sync->problem(), QString());
    QCOMPARE(QDir(profile.folder.path()).entryList(QDir::Files).size(), 1);
    // The password must not lie readable in any file of the data folder, even though the profile
    // remembers it.
    QCOMPARE(filesHolding(profile.database.directory().path(), QStringLiteral("remembered password")), QStringList());

    // A new password replaces the remembered one.
    profile.sync->setPassword(QStringLiteral("a newer password"));
    // The tick is still set, so setPassword alone has to overwrite the entry under the same key.
    QTRY_COMPARE_WITH_TIMEOUT(m_keyring.lookUp(ApplicationInfo::DESKTOP_ID, key), QStringLiteral("a newer password"),
                              answerTimeout);

    // Unticked: gone from the store, and the next start asks again.
    profile.sync->setRemembered(false);
    QTRY_COMPARE_WITH_TIMEOUT(m_keyring.lookUp(ApplicationInfo::DESKTOP_ID, key), QString(), answerTimeout);
    QVERIFY(!profile.sync->isRemembered());
    profile.sync.reset();
    profile.start();
    profile.sync->checkSecretStore();
    // Waiting for the store's answer gives a wrongly remembered password time to arrive before the
    // last check.
    QTRY_COMPARE_WITH_TIMEOUT(profile.sync->secretStoreState(), QStringLiteral("answers"), answerTimeout);
    QVERIFY(!profile.sync->hasPassword());
}

// The tick comes first and finds nothing to save. It must stay set without making an entry, and
// the password has to follow into the keyring once it is set.
void TestSecretStore::tickedBeforeThePasswordIsSet()
{
    SyncedProfile profile;
    profile.turnOn();
    const QString key = SecretStore::syncPasswordKey(profile.database.path());
    profile.sync->setRemembered(true);
    profile.sync->checkSecretStore();
    QTRY_COMPARE_WITH_TIMEOUT(profile.sync->secretStoreState(), QStringLiteral("answers"), answerTimeout);
    QVERIFY(profile.sync->isRemembered());
    QVERIFY(!profile.sync->hasPassword());
    QCOMPARE(m_keyring.lookUp(ApplicationInfo::DESKTOP_ID, key), QString());

    profile.sync->setPassword(QStringLiteral("set after the tick"));
    QTRY_COMPARE_WITH_TIMEOUT(m_keyring.lookUp(ApplicationInfo::DESKTOP_ID, key), QStringLiteral("set after the tick"),
                              answerTimeout);
    profile.sync->setRemembered(false);
    QTRY_COMPARE_WITH_TIMEOUT(m_keyring.lookUp(ApplicationInfo::DESKTOP_ID, key), QString(), answerTimeout);
}

// Runs on a QCoreApplication: an event loop for the answers, but no display.
QTEST_GUILESS_MAIN(TestSecretStore)
#include "tst_secretstore.moc"
