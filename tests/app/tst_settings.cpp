#include "FileSizeLimit.h"
#include "SettingsLibrary.h"
#include "TestDataDirectory.h"

#include <QSignalSpy>
#include <sys/stat.h>
#include <QtTest>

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
};

void TestSettings::valuesReadBackAsTextAfterRestart_data()
{
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("readBack");
    QTest::newRow("true") << QVariant(true) << QVariant(QStringLiteral("true"));
    QTest::newRow("number") << QVariant(60) << QVariant(QStringLiteral("60"));
    QTest::newRow("text with separators") << QVariant(QStringLiteral("19:00,07:30")) << QVariant(QStringLiteral("19:00,07:30"));
    QTest::newRow("unicode") << QVariant(QStringLiteral("Jürgen 🙂")) << QVariant(QStringLiteral("Jürgen 🙂"));
    QTest::newRow("list") << QVariant(QStringList{"default", "a1b2c3d4e5f6"}) << QVariant(QStringList{"default", "a1b2c3d4e5f6"});
}

void TestSettings::valuesReadBackAsTextAfterRestart()
{
    QFETCH(QVariant, written);
    QFETCH(QVariant, readBack);
    TestDataDirectory directory;
    {
        SettingsLibrary settings;
        settings.setValue(QStringLiteral("group/key"), written);
        QCOMPARE(settings.value(QStringLiteral("group/key")), written);
    }
    SettingsLibrary restarted;
    QCOMPARE(restarted.value(QStringLiteral("group/key")), readBack);
    QCOMPARE(restarted.value(QStringLiteral("group/missing"), 5), QVariant(5));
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
    settings.remove(QStringLiteral("profiles/abc"));
    QVERIFY(!settings.value(QStringLiteral("profiles/abc/name")).isValid());
    QCOMPARE(settings.value(QStringLiteral("profiles/current")).toString(), QStringLiteral("default"));
}

void TestSettings::fileIsOwnerOnly()
{
    TestDataDirectory directory;
    const QString data = directory.filePath(QStringLiteral("data"));
    qputenv("TOVELIN_DATA_DIR", data.toUtf8());
    const mode_t previous = umask(0);
    {
        SettingsLibrary settings;
        settings.setValue(QStringLiteral("a"), 1);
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
        const FileSizeLimit limit(rlim_t(before.size()));
        settings.setValue(QStringLiteral("appearance/note"), QString(4096, QLatin1Char('n')));
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(QDir(directory.path()).entryList({QStringLiteral("settings.ini*")}, QDir::Files | QDir::Hidden),
             QStringList({"settings.ini"}));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
