/*
 * Tests how profiles are created, renamed, removed and switched, using real settings and SQLite
 * files in a data directory. Each test builds its own set of objects, so nothing carries over
 * between tests or data rows. Most go through the profile library and then compare its answers
 * with the settings, the files on disk, the open database and the signals sent. A profile is
 * registered first and gets its database file only once it is opened, which several tests rely on.
 */
#include "TestDataDirectory.h"
#include "app/SettingsLibrary.h"
#include "database/DatabaseLibrary.h"
#include "platform/ProfileLibrary.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The objects of the start-up that profiles need, on a fresh data directory.
struct Profiles
{
    // Comes first because members are built in declared order and destroyed in reverse, so the
    // directory outlives the objects that work in it.
    TestDataDirectory directory;
    SettingsLibrary settings;
    // The version given here is what failedSwitchKeepsPreviousProfile() reads back from the
    // database.
    DatabaseLibrary database{QStringLiteral("1.0.2"), QStringLiteral("profiles")};
    // Takes the addresses of the two members above and must stay below them.
    ProfileLibrary profiles{&database, &settings};
};
}

class TestProfiles : public QObject
{
    Q_OBJECT

private slots:
    void firstStartWritesDefaultProfile();
    void addProfile_data();
    void addProfile();
    void renameProfile_data();
    void renameProfile();
    void removeProfile();
    void switchProfile();
    void failedSwitchKeepsPreviousProfile();
    void staleCurrentIdFallsBackToFirst();
};

void TestProfiles::firstStartWritesDefaultProfile()
{
    Profiles p;
    // Nothing has been called yet, so constructing the library is enough to register the default
    // profile.
    QCOMPARE(p.profiles.profileIds(), QStringList{"default"});
    QCOMPARE(p.profiles.currentProfileId(), QStringLiteral("default"));
    QCOMPARE(p.profiles.currentProfileName(), QStringLiteral("Me"));
    QCOMPARE(p.profiles.databaseFile("default"), p.directory.filePath("tovelin.sqlite"));
    // Compared as text, so the order of the keys and the lack of spaces matter.
    QCOMPARE(p.profiles.getProfiles(), QStringLiteral(R"([{"current":true,"id":"default","name":"Me"}])"));
    QVERIFY(!p.profiles.openCurrentProfile().hasErrors());
    QVERIFY(QFile::exists(p.directory.filePath("tovelin.sqlite")));

    // A second construction on the same settings writes nothing.
    p.settings.setValue("profiles/default/name", "Renamed");
    // If the constructor wrote its defaults again, the name would be back to "Me".
    ProfileLibrary again(&p.database, &p.settings);
    QCOMPARE(again.currentProfileName(), QStringLiteral("Renamed"));
}

void TestProfiles::addProfile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");
    QTest::newRow("trimmed") << "  Kim  " << true << "Kim";
    QTest::newRow("unicode") << "Zoë 🦊" << true << "Zoë 🦊";
    // Quotes and SQL-like text must be stored unchanged, neither escaped nor refused.
    QTest::newRow("quotes") << "Sam \"the\" 'kid'; DROP" << true << "Sam \"the\" 'kid'; DROP";
    // Trimmed to "ME", this equals the default profile's "Me" when letter case is ignored.
    QTest::newRow("duplicate of default, other case") << " ME " << false << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("blank") << " \t " << false << "";
}

void TestProfiles::addProfile()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    Profiles p;
    // Created after the fixture, so the default profile's creation is not counted.
    QSignalSpy changed(&p.profiles, &ProfileLibrary::profilesChanged);
    const QString id = p.profiles.addProfile(name);
    QCOMPARE(id.isEmpty(), !accepted);
    // A refused name must not send the signal either.
    QCOMPARE(changed.count(), accepted ? 1 : 0);
    QCOMPARE(p.profiles.profileCount(), accepted ? 2 : 1);
    if (!accepted)
        return;
    // A new id is twelve lowercase hexadecimal digits, which also makes it fit for the file name
    // below.
    QVERIFY(QRegularExpression("^[0-9a-f]{12}$").match(id).hasMatch());
    QCOMPARE(p.profiles.profileName(id), stored);
    QCOMPARE(p.profiles.profileIds(), QStringList({"default", id}));
    // Adding only registers the profile; the path is known before the file exists.
    QVERIFY(!QFile::exists(p.profiles.databaseFile(id)));
    QCOMPARE(p.profiles.databaseFile(id), p.directory.filePath("tovelin-" + id + ".sqlite"));
    // The same name again, in other letter case, is refused.
    QVERIFY(p.profiles.addProfile(stored.toUpper()).isEmpty());
    QVERIFY(p.profiles.existsProfileName(" " + stored.toLower()));
    // The second argument leaves that profile out of the search, so a profile's own name is no
    // clash when it is renamed.
    QVERIFY(!p.profiles.existsProfileName(stored, id));
}

void TestProfiles::renameProfile_data()
{
    // "other" stands for the added profile, whose id is generated and so unknown to the table;
    // different values are used as ids directly.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<QString>("expected");
    // Changing only the letter case must work, although the same name would be refused as a
    // duplicate for another profile.
    QTest::newRow("own name in other case") << "other"
                                            << "KIM" << true << "KIM";
    QTest::newRow("new name trimmed") << "other"
                                      << " Robin " << true << "Robin";
    QTest::newRow("name of another profile") << "other"
                                             << "me" << false << "Kim";
    QTest::newRow("blank") << "other"
                           << "   " << false << "Kim";
    // The expected name is that of the added profile, which must stay untouched.
    QTest::newRow("unknown id") << "unknown"
                                << "Robin" << false << "Kim";
    QTest::newRow("current profile") << "default"
                                     << "Parent" << true << "Parent";
}

void TestProfiles::renameProfile()
{
    QFETCH(QString, target);
    QFETCH(QString, name);
    QFETCH(bool, renamed);
    QFETCH(QString, expected);
    Profiles p;
    const QString other = p.profiles.addProfile("Kim");
    const QString id = target == "other" ? other : target;
    QSignalSpy current(&p.profiles, &ProfileLibrary::currentProfileChanged);
    QSignalSpy changed(&p.profiles, &ProfileLibrary::profilesChanged);
    QCOMPARE(p.profiles.renameProfile(id, name), renamed);
    QCOMPARE(changed.count(), renamed ? 1 : 0);
    // Adding "Kim" did not switch to it, so "default" is still current and only its renaming sends
    // this signal.
    QCOMPARE(current.count(), renamed && id == "default" ? 1 : 0);
    QCOMPARE(p.profiles.profileName(id == "default" ? id : other), expected);
}

void TestProfiles::removeProfile()
{
    Profiles p;
    QVERIFY(!p.profiles.openCurrentProfile().hasErrors());
    QVERIFY(!p.profiles.removeProfile("default")); // the only one

    // This profile has no database file, and its removal below must succeed all the same.
    const QString never = p.profiles.addProfile("Never opened");
    QVERIFY(!p.profiles.removeProfile("default")); // current
    QVERIFY(!p.profiles.removeProfile("missing"));
    QSignalSpy changed(&p.profiles, &ProfileLibrary::profilesChanged);
    QVERIFY(p.profiles.removeProfile(never));
    QCOMPARE(changed.count(), 1);
    // The stored name must go as well, not just the id in the list.
    QVERIFY(!p.settings.value("profiles/" + never + "/name").isValid());

    const QString kim = p.profiles.addProfile("Kim");
    QVERIFY(p.profiles.switchProfile(kim));
    // Shows that the file exists before the removal, so its absence afterwards proves that
    // removeProfile() deleted it.
    QVERIFY(QFile::exists(p.directory.filePath("tovelin.sqlite")));
    // The same call was refused twice above; it succeeds now because another profile is current.
    QVERIFY(p.profiles.removeProfile("default"));
    QVERIFY(!QFile::exists(p.directory.filePath("tovelin.sqlite")));
    QCOMPARE(p.profiles.profileIds(), QStringList{kim});
    QCOMPARE(p.profiles.getProfiles(), QStringLiteral(R"([{"current":true,"id":"%1","name":"Kim"}])").arg(kim));
}

void TestProfiles::switchProfile()
{
    Profiles p;
    QVERIFY(!p.profiles.openCurrentProfile().hasErrors());
    // Marks the default profile's database with a value that a new one does not have: "Kim"
    // answers 12 below, and 7 returns after switching back.
    QVERIFY(p.database.setConfiguration("energy.budget", "7"));
    const QString kim = p.profiles.addProfile("Kim");

    // Both signals write to one list, because two separate spies would give counts but not the
    // order between them.
    QStringList order;
    connect(&p.profiles, &ProfileLibrary::currentProfileChanged, this, [&] { order << "current"; });
    connect(&p.profiles, &ProfileLibrary::profilesChanged, this, [&] { order << "profiles"; });
    QSignalSpy reloaded(&p.database, &DatabaseLibrary::databaseReloaded);

    // Comes after the connections, so the single pair of signals expected below also proves that a
    // refused switch sends none.
    QVERIFY(!p.profiles.switchProfile("missing"));
    QVERIFY(p.profiles.switchProfile(kim));
    QCOMPARE(order, QStringList({"current", "profiles"}));
    QCOMPARE(reloaded.count(), 1);
    QCOMPARE(p.profiles.currentProfileName(), QStringLiteral("Kim"));
    QCOMPARE(p.database.databasePath(), p.directory.filePath("tovelin-" + kim + ".sqlite"));
    QCOMPARE(p.database.getConfiguration("energy.budget"), QStringLiteral("12"));

    QVERIFY(p.profiles.switchProfile("default"));
    QCOMPARE(p.database.getConfiguration("energy.budget"), QStringLiteral("7"));
    // Switching to the current profile opens it again.
    QVERIFY(p.profiles.switchProfile("default"));
    // One reload each for "Kim", the default profile and the default profile again. The first
    // opening came before the spy, and the unknown id added none.
    QCOMPARE(reloaded.count(), 3);
}

void TestProfiles::failedSwitchKeepsPreviousProfile()
{
    Profiles p;
    QVERIFY(!p.profiles.openCurrentProfile().hasErrors());
    const QString kim = p.profiles.addProfile("Kim");
    // A folder where the file should be cannot be opened as a database.
    QVERIFY(QDir().mkpath(p.profiles.databaseFile(kim)));
    QSignalSpy current(&p.profiles, &ProfileLibrary::currentProfileChanged);
    QVERIFY(!p.profiles.switchProfile(kim));
    // Listeners must not hear of a switch that did not happen.
    QCOMPARE(current.count(), 0);
    QCOMPARE(p.profiles.currentProfileId(), QStringLiteral("default"));
    QCOMPARE(p.database.databasePath(), p.directory.filePath("tovelin.sqlite"));
    // The previous database must be usable, not just named as current, so a value is read from it
    // as well.
    QVERIFY(p.database.database().isOpen());
    QCOMPARE(p.database.getConfiguration("version"), QStringLiteral("1.0.2"));
}

void TestProfiles::staleCurrentIdFallsBackToFirst()
{
    Profiles p;
    const QString kim = p.profiles.addProfile("Kim");
    // "Kim" is put first so that falling back to the first id can be told from falling back to
    // "default".
    p.settings.setValue("profiles/ids", QStringList{kim, "default"});
    // Set after the library was built, so openCurrentProfile() has to notice an id that is not in
    // the list.
    p.settings.setValue("profiles/current", "gone");
    QVERIFY(!p.profiles.openCurrentProfile().hasErrors());
    QCOMPARE(p.profiles.currentProfileId(), kim);
    // The replacement is also written back, so the stale id does not remain in the settings.
    QCOMPARE(p.settings.value("profiles/current").toString(), kim);
    QCOMPARE(p.database.databasePath(), p.profiles.databaseFile(kim));
}

// Runs with a core application only, so these tests need no display.
QTEST_GUILESS_MAIN(TestProfiles)
#include "tst_profiles.moc"
