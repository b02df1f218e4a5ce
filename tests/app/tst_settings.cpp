/*
 * Checks that settings survive a restart, that a change is on disk before its signal goes out, and
 * that a failed write leaves both file and memory as they were. A restart is a second
 * SettingsLibrary on the same TestDataDirectory, which has to be created first. The failure test
 * crosses a list of operations with two ways to make writing fail, and compares the file's bytes
 * and a summary of the state before and after. ProfileLibrary takes part because it keeps its
 * profiles in the same settings.
 */
#include "FileSizeLimit.h"
#include "ReadOnlyFolder.h"
#include "TestDataDirectory.h"
#include "app/SettingsLibrary.h"
#include "database/DatabaseLibrary.h"
#include "platform/ProfileLibrary.h"

#include <QSignalSpy>
#include <QtTest>
#include <sys/stat.h>

#include <functional>
#include <memory>

namespace {
// The marker text keeps a file that cannot be opened from looking like an empty one.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// What the settings say, as far as the operations below can change it.
QStringList stateOf(const SettingsLibrary &settings, const ProfileLibrary &profiles)
{
    // checkPin alone cannot show a lost PIN, because 1234 also passes when none is set; the hasPin
    // entry beside it changes from "pin" to "no pin" in that case.
    return {settings.value(QStringLiteral("display/theme")).toString(),
            settings.hasPin() ? QStringLiteral("pin") : QStringLiteral("no pin"),
            settings.checkPin(QStringLiteral("1234")) ? QStringLiteral("1234 passes") : QStringLiteral("1234 fails"),
            settings.value(QStringLiteral("lock/enabled")).toString(), profiles.getProfiles()};
}

using Operation = std::function<bool(SettingsLibrary &, ProfileLibrary &)>;
}
// Lets a QVariant carry an Operation, which the test data table needs. It specialises a Qt
// template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Operation)

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void valuesReadBackAsTextAfterRestart_data();
    void valuesReadBackAsTextAfterRestart();
    void changesAreOnDiskBeforeTheSignal();
    void removeEmitsForMissingKeys();
    void removeGroup();
    void fileIsOwnerOnly();
    void createsMissingDataDirectory();
    void failedWriteKeepsTheFileWhole();
    void failedWriteIsReportedAndChangesNothing_data();
    void failedWriteIsReportedAndChangesNothing();
};

void TestSettings::valuesReadBackAsTextAfterRestart_data()
{
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("readBack");
    QTest::newRow("true") << QVariant(true) << QVariant(QStringLiteral("true"));
    QTest::newRow("number") << QVariant(60) << QVariant(QStringLiteral("60"));
    QTest::newRow("text with separators")
        << QVariant(QStringLiteral("19:00,07:30")) << QVariant(QStringLiteral("19:00,07:30"));
    QTest::newRow("unicode") << QVariant(QStringLiteral("Jürgen 🙂")) << QVariant(QStringLiteral("Jürgen 🙂"));
    QTest::newRow("list") << QVariant(QStringList{"default", "a1b2c3d4e5f6"})
                          << QVariant(QStringList{"default", "a1b2c3d4e5f6"});
    // A list with one entry must not collapse into plain text.
    QTest::newRow("list of one") << QVariant(QStringList{"default"}) << QVariant(QStringList{"default"});
    // Numbers inside a list or a map keep their type, unlike the bare 60 above, which comes back
    // as text.
    QTest::newRow("numbers from QML") << QVariant(QVariantList{1, 2}) << QVariant(QVariantList{1, 2});
    QTest::newRow("fraction") << QVariant(1.25) << QVariant(QStringLiteral("1.25"));
    // One text of four characters; the comma must not split it into a list of two.
    QTest::newRow("text like a list") << QVariant(QStringLiteral("a, b")) << QVariant(QStringLiteral("a, b"));
    QTest::newRow("map") << QVariant(QVariantMap{{"a", 1}}) << QVariant(QVariantMap{{"a", 1}});
}

void TestSettings::valuesReadBackAsTextAfterRestart()
{
    QFETCH(QVariant, written);
    QFETCH(QVariant, readBack);
    TestDataDirectory directory;
    {
        SettingsLibrary settings;
        QVERIFY(settings.setValue(QStringLiteral("group/key"), written));
        // The object that wrote the value still returns the original type. After a restart true
        // has become "true", so code that reads a setting has to cope with both.
        QCOMPARE(settings.value(QStringLiteral("group/key")), written);
    }
    SettingsLibrary restarted;
    QCOMPARE(restarted.value(QStringLiteral("group/key")), readBack);
    QCOMPARE(restarted.value(QStringLiteral("group/missing"), 5), QVariant(5));
    // Without a fallback a missing key gives an invalid QVariant, which callers can tell from a
    // stored empty text.
    QVERIFY(!restarted.value(QStringLiteral("group/missing")).isValid());
}

void TestSettings::changesAreOnDiskBeforeTheSignal()
{
    TestDataDirectory directory;
    SettingsLibrary settings;
    QStringList seen;
    connect(&settings, &SettingsLibrary::valueChanged, this, [&](const QString &key) {
        QSettings second(directory.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        seen << key + QLatin1Char('=') + second.value(key, QStringLiteral("<none>")).toString();
    });
    settings.setValue(QStringLiteral("lock/delay"), 60);
    // The same value again still sends a signal; listeners must not take a signal as proof of a
    // difference.
    settings.setValue(QStringLiteral("lock/delay"), 60);
    settings.remove(QStringLiteral("lock/delay"));
    QCOMPARE(seen, QStringList({"lock/delay=60", "lock/delay=60", "lock/delay=<none>"}));
}

void TestSettings::removeEmitsForMissingKeys()
{
    TestDataDirectory directory;
    SettingsLibrary settings;
    QSignalSpy spy(&settings, &SettingsLibrary::valueChanged);
    settings.remove(QStringLiteral("never/there"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("never/there"));
}

void TestSettings::removeGroup()
{
    TestDataDirectory directory;
    SettingsLibrary settings;
    settings.setValue(QStringLiteral("profiles/abc/name"), QStringLiteral("A"));
    settings.setValue(QStringLiteral("profiles/current"), QStringLiteral("default"));
    // Takes the keys below profiles/abc with it but leaves its neighbour profiles/current alone.
    settings.remove(QStringLiteral("profiles/abc"));
    QVERIFY(!settings.value(QStringLiteral("profiles/abc/name")).isValid());
    QCOMPARE(settings.value(QStringLiteral("profiles/current")).toString(), QStringLiteral("default"));
}

void TestSettings::fileIsOwnerOnly()
{
    TestDataDirectory directory;
    const QString data = directory.filePath(QStringLiteral("data"));
    // A folder that does not exist yet, so its mode comes from SettingsLibrary and not from the
    // test's own directory.
    qputenv("TOVELIN_DATA_DIR", data.toUtf8());
    // With an empty mask nothing is taken away from the modes the code asks for, so 0600 and 0700
    // must come from the library itself. The mask belongs to the whole process and is put back
    // before the checks, which return early when they fail.
    const mode_t previous = umask(0);
    {
        SettingsLibrary settings;
        settings.setValue(QStringLiteral("a"), 1);
        // The second write meets an existing file, so the mode has to hold for a rewrite as well
        // as for a new file.
        settings.setValue(QStringLiteral("b"), 2);
    }
    umask(previous);
    QCOMPARE(TestDataDirectory::modeOf(data + QStringLiteral("/settings.ini")), 0600);
    QCOMPARE(TestDataDirectory::modeOf(data), 0700);
}

void TestSettings::createsMissingDataDirectory()
{
    TestDataDirectory directory;
    const QString nested = directory.filePath(QStringLiteral("a/b"));
    qputenv("TOVELIN_DATA_DIR", nested.toUtf8());
    SettingsLibrary settings;
    // The constructor makes the missing folders at once, while the file appears with the first
    // value written.
    QVERIFY(QFileInfo(nested).isDir());
    QVERIFY(!QFile::exists(nested + QStringLiteral("/settings.ini")));
    settings.setValue(QStringLiteral("display/theme"), QStringLiteral("dark"));
    QVERIFY(QFile::exists(nested + QStringLiteral("/settings.ini")));
    QCOMPARE(settings.fileName(), nested + QStringLiteral("/settings.ini"));
}

void TestSettings::failedWriteKeepsTheFileWhole()
{
    TestDataDirectory directory;
    SettingsLibrary settings;
    settings.setValue(QStringLiteral("lock/delay"), 60);
    settings.setValue(QStringLiteral("appearance/theme"), QStringLiteral("dark"));
    QFile file(directory.filePath(QStringLiteral("settings.ini")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    {
        // The limit equals the present size, so the old content would still fit but 4096 more
        // characters cannot. It lasts until the end of the block.
        const FileSizeLimit limit(rlim_t(before.size()));
        settings.setValue(QStringLiteral("appearance/note"), QString(4096, QLatin1Char('n')));
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // The wildcard and the hidden files also catch a temporary file left beside settings.ini by
    // the failed write.
    QCOMPARE(QDir(directory.path()).entryList({QStringLiteral("settings.ini*")}, QDir::Files | QDir::Hidden),
             QStringList({"settings.ini"}));
}

void TestSettings::failedWriteIsReportedAndChangesNothing_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<Operation>("operation");
    // Each operation returns true for success, so the test can expect false from all of them;
    // addProfile returns an id instead, and an empty one means failure. The profile to remove or
    // switch to is looked up when the operation runs, because the id of the second profile is made
    // during the test. Index 1 is that profile, after "default".
    const QList<QPair<const char *, Operation>> operations{
        {"setValue", [](SettingsLibrary &s, ProfileLibrary &) { return s.setValue("display/theme", "light"); }},
        {"remove", [](SettingsLibrary &s, ProfileLibrary &) { return s.remove("display/theme"); }},
        {"setPin", [](SettingsLibrary &s, ProfileLibrary &) { return s.setPin("9876"); }},
        {"removePin", [](SettingsLibrary &s, ProfileLibrary &) { return s.removePin(); }},
        {"addProfile", [](SettingsLibrary &, ProfileLibrary &p) { return !p.addProfile("Kim").isEmpty(); }},
        {"renameProfile", [](SettingsLibrary &, ProfileLibrary &p) { return p.renameProfile("default", "Sam"); }},
        {"removeProfile",
         [](SettingsLibrary &, ProfileLibrary &p) { return p.removeProfile(p.profileIds().value(1)); }},
        {"switchProfile",
         [](SettingsLibrary &, ProfileLibrary &p) { return p.switchProfile(p.profileIds().value(1)); }}};
    // Eight operations and two failures make 16 rows, named like "setPin, read-only folder".
    for (const char *failure : {"read-only folder", "file-size limit"}) {
        for (const auto &operation : operations)
            QTest::addRow("%s, %s", operation.first, failure) << QString::fromLatin1(failure) << operation.second;
    }
}

// A full disk or a folder that became read-only: the old file stays whole, the
// operation says it failed, and memory does not pretend otherwise.
void TestSettings::failedWriteIsReportedAndChangesNothing()
{
    QFETCH(QString, failure);
    QFETCH(Operation, operation);
    TestDataDirectory directory;
    const QString file = directory.filePath(QStringLiteral("settings.ini"));
    SettingsLibrary settings;
    DatabaseLibrary database(QStringLiteral("1.0.2"), QStringLiteral("settings-failure"));
    ProfileLibrary profiles(&database, &settings);
    // Gives the operations something to change: a theme other than "light", a PIN other than 9876
    // and a second profile. Otherwise an unchanged state would prove little.
    QVERIFY(settings.setValue(QStringLiteral("display/theme"), QStringLiteral("dark")));
    QVERIFY(settings.setPin(QStringLiteral("1234")));
    QVERIFY(settings.setValue(QStringLiteral("lock/enabled"), true));
    QVERIFY(!profiles.addProfile(QStringLiteral("Second")).isEmpty());
    const QByteArray before = readBytes(file);
    const QStringList state = stateOf(settings, profiles);
    {
        // Only the guard for this row is filled. Both end with the block, so the file is compared
        // and written again under normal conditions.
        std::unique_ptr<ReadOnlyFolder> readOnly;
        std::unique_ptr<FileSizeLimit> limit;
        if (failure == QLatin1String("read-only folder")) {
            readOnly = std::make_unique<ReadOnlyFolder>(directory.path());
            // Stops here if the folder can still be written, as it can for root; the operation
            // would then succeed and the failure would point to the wrong place.
            QVERIFY(readOnly->isReadOnly());
        } else {
            // Half the present size, because remove and removePin may write a shorter file: with
            // 400 bytes before, even one of 250 exceeds the limit of 200.
            limit = std::make_unique<FileSizeLimit>(before.size() / 2);
        }
        QVERIFY(!operation(settings, profiles));
    }
    QCOMPARE(readBytes(file), before);
    // The running objects must agree with the file; otherwise a change would seem to work until
    // the next start.
    QCOMPARE(stateOf(settings, profiles), state);
    SettingsLibrary restarted;
    QCOMPARE(restarted.value(QStringLiteral("display/theme")).toString(), QStringLiteral("dark"));
    QVERIFY(restarted.checkPin(QStringLiteral("1234")));
    // Once the disk has room again, writes succeed and say so.
    QVERIFY(settings.setValue(QStringLiteral("display/theme"), QStringLiteral("light")));
    // A fresh object reads the file, so this shows the write arrived on disk and not only in
    // memory.
    QCOMPARE(SettingsLibrary().value(QStringLiteral("display/theme")).toString(), QStringLiteral("light"));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
