/*
 * Tests what a user would receive: the installed files and the Debian package. Before the first
 * test the finished build is installed into a temporary prefix and packed with cpack, and the
 * tests then read from these two results. External tools such as dpkg-deb, readelf and man do much
 * of the checking, and their output becomes the failure message. A failed installation stops the
 * whole run, whereas a failed package only fails the tests that need it. The launcher's entries
 * are also compared with the program's own QuickActionLibrary, in English and in German.
 */
#include "foundation/ApplicationInfo.h"
#include "platform/QuickActionLibrary.h"

#include <QAction>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {
// The result of an external program. The exit code stays -1 for one that could not be started or
// that crashed, so a comparison with 0 covers these cases too.
struct Run
{
    int exitCode = -1;
    QString output;
};

Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Error output is merged in, so a failing test can show all the tool said in one text.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run result;
    // A missing tool is reported through the output text, which the tests print when they fail.
    if (!process.waitForStarted(10000)) {
        result.output = program + QStringLiteral(" could not be started");
        return result;
    }
    process.waitForFinished(120000);
    // After a crash the exit code has no meaning, hence -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

// The [Desktop Entry] and [Desktop Action …] groups as key-value maps.
QMap<QString, QMap<QString, QString>> readDesktopEntry(const QString &path)
{
    QMap<QString, QMap<QString, QString>> groups;
    QFile file(path);
    // A file that cannot be read gives an empty map, and the lookups of the tests then fail on
    // empty values.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return groups;
    QString group;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // A header must start with a bracket, so "Name[de]=…" counts as a key with its language
        // kept in the name. Only the first equals sign separates: "Exec=tovelin --open=x" gives
        // the key "Exec" and the value "tovelin --open=x".
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            group = line.mid(1, line.size() - 2);
        else if (line.contains(QLatin1Char('=')) && !line.startsWith(QLatin1Char('#')))
            groups[group][line.section(QLatin1Char('='), 0, 0)] = line.section(QLatin1Char('='), 1);
    }
    return groups;
}
}

class TestPackaging : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void validators_data();
    void validators();
    void iconsInstalled();
    void desktopEntryOffersTheMenu();
    void metainfoNamesTheLauncher();
    void debianPackage();
    void lintianAcceptsThePackage();
    void desktopEntrySpeaksGerman();
    void manualPage_data();
    void manualPage();
    void licenceAndCopyright();

private:
    QString installed(const QString &relative) const { return m_prefix.filePath(relative); }

    QTemporaryDir m_prefix;
    QTemporaryDir m_packageFolder;
    // Empty when packing failed or did not leave exactly one .deb; tests of the package check this
    // first.
    QString m_package;
    // What cpack printed, kept to explain an empty m_package later.
    QString m_packageOutput;
};

void TestPackaging::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    // Installs from the build folder, which must already be built, and leaves the system's own
    // folders alone.
    const Run install = run(QStringLiteral("cmake"), {"--install", TOVELIN_BINARY_DIR, "--prefix", m_prefix.path()});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    QVERIFY(QFileInfo(installed("bin/tovelin")).isExecutable());

    const Run cpack = run(QStringLiteral("cpack"), {"-G", "DEB", "-B", m_packageFolder.path(), "--config",
                                                    QStringLiteral(TOVELIN_BINARY_DIR) + "/CPackConfig.cmake"});
    m_packageOutput = cpack.output;
    const QStringList packages = QDir(m_packageFolder.path()).entryList({"*.deb"}, QDir::Files);
    // A failure is not raised here, because it would skip the tests that need only the installed
    // files.
    if (cpack.exitCode == 0 && packages.size() == 1)
        m_package = QDir(m_packageFolder.path()).filePath(packages.first());
}

void TestPackaging::validators_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList()
                                   << "share/applications/" + ApplicationInfo::DESKTOP_ID + ".desktop";
    // Without network access the result does not depend on whether outside addresses can be
    // reached.
    QTest::newRow("metainfo") << "appstreamcli" << QStringList{"validate", "--no-net"}
                              << "share/metainfo/" + ApplicationInfo::DESKTOP_ID + ".metainfo.xml";
}

void TestPackaging::validators()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QVERIFY2(QFile::exists(installed(file)), qPrintable(file));
    // The file goes last, after the options of the row.
    const Run validation = run(program, arguments << installed(file));
    QVERIFY2(validation.exitCode == 0, qPrintable(validation.output));
    // Some messages may speak of an error although the exit code is 0, so the text is searched as
    // well.
    QVERIFY2(!validation.output.contains(QStringLiteral("error"), Qt::CaseInsensitive), qPrintable(validation.output));
}

void TestPackaging::iconsInstalled()
{
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // Both places in the name take the same number, so 16 gives "16x16/apps/". A missing or
        // unreadable picture has the size 0 by 0 and fails the comparison.
        const QImage png(installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size)
                                   + ApplicationInfo::DESKTOP_ID + ".png"));
        QCOMPARE(png.size(), QSize(size, size));
    }
    for (const QString &file : {"symbolic/apps/" + ApplicationInfo::DESKTOP_ID + "-symbolic.svg",
                                QStringLiteral("scalable/mimetypes/application-x-tovelin.svg")})
        QVERIFY2(QImage(installed("share/icons/hicolor/" + file)).width() > 0, qPrintable(file));
    QFile svg(installed("share/icons/hicolor/scalable/apps/" + ApplicationInfo::DESKTOP_ID + ".svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&svg);
    QVERIFY(reader.readNextStartElement());
    QCOMPARE(reader.name(), QStringLiteral("svg"));
    // The parser reports broken XML only when it gets there, so the file is read to its end before
    // asking for errors.
    while (!reader.atEnd())
        reader.readNext();
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
}

void TestPackaging::desktopEntryOffersTheMenu()
{
    const auto entry = readDesktopEntry(installed("share/applications/" + ApplicationInfo::DESKTOP_ID + ".desktop"));
    const auto main = entry.value(QStringLiteral("Desktop Entry"));
    QCOMPARE(main.value("Icon"), ApplicationInfo::DESKTOP_ID);
    QCOMPARE(main.value("Exec"), QStringLiteral("tovelin %u"));
    QVERIFY(main.value("MimeType").split(QLatin1Char(';')).contains(QStringLiteral("x-scheme-handler/tovelin")));

    // The launcher's actions are the tray menu's entries, in the same order.
    QuickActionLibrary quickActions;
    const QList<QAction *> menu = quickActions.desktopMenu();
    // The list may end with a semicolon, which would otherwise count as one more, empty action.
    const QStringList actions = main.value("Actions").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Has to come before the loop, which uses one index for both lists.
    QCOMPARE(actions.size(), menu.size());
    for (int i = 0; i < actions.size(); ++i) {
        const auto action = entry.value(QStringLiteral("Desktop Action ") + actions.at(i));
        QCOMPARE(action.value("Name"), menu.at(i)->text());
        QCOMPARE(action.value("Exec"), QStringLiteral("tovelin --open=") + actions.at(i));
        // Triggering the menu entry must leave the very identifier that the launcher passes with
        // --open, so both ways lead to the same place.
        menu.at(i)->trigger();
        QCOMPARE(quickActions.takePendingAction(), actions.at(i));
    }
}

void TestPackaging::metainfoNamesTheLauncher()
{
    QFile file(installed("share/metainfo/" + ApplicationInfo::DESKTOP_ID + ".metainfo.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    QMap<QString, QString> texts;
    const QStringList wanted{"id", "launchable", "binary"};
    while (!reader.atEnd()) {
        reader.readNext();
        // If an element occurs more than once, the last one counts. One with child elements raises
        // a reader error, which the check after the loop catches.
        if (reader.isStartElement() && wanted.contains(reader.name().toString()))
            texts[reader.name().toString()] = reader.readElementText();
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(texts.value("id"), ApplicationInfo::DESKTOP_ID);
    QCOMPARE(texts.value("launchable"), ApplicationInfo::DESKTOP_ID + ".desktop");
    QCOMPARE(texts.value("binary"), QStringLiteral("tovelin"));
}

void TestPackaging::debianPackage()
{
    // An empty path means packing failed in initTestCase(), so the cpack output is shown as the
    // reason.
    QVERIFY2(!m_package.isEmpty(), qPrintable(m_packageOutput));
    const QString package = m_package;

    const Run contents = run(QStringLiteral("dpkg-deb"), {"--contents", package});
    QVERIFY2(contents.exitCode == 0, qPrintable(contents.output));
    // The listing gives paths relative to the package root, hence the leading "./".
    for (const QString &file :
         {QStringLiteral("./usr/bin/tovelin"), "./usr/share/applications/" + ApplicationInfo::DESKTOP_ID + ".desktop",
          "./usr/share/metainfo/" + ApplicationInfo::DESKTOP_ID + ".metainfo.xml",
          "./usr/share/icons/hicolor/scalable/apps/" + ApplicationInfo::DESKTOP_ID + ".svg",
          QStringLiteral("./usr/share/man/man1/tovelin.1.gz"), QStringLiteral("./usr/share/doc/tovelin/copyright"),
          QStringLiteral("./usr/share/doc/tovelin/changelog.gz")})
        QVERIFY2(contents.output.contains(file), qPrintable(file));

    // Debug symbols stay out of the package.
    QTemporaryDir unpacked;
    // Unpacks into a temporary folder without installing anything.
    QCOMPARE(run(QStringLiteral("dpkg-deb"), {"-x", package, unpacked.path()}).exitCode, 0);
    const Run symbols = run(QStringLiteral("readelf"), {"-S", unpacked.filePath("usr/bin/tovelin")});
    // Finding .text proves that readelf really listed the sections; without that, the missing
    // debug sections below would prove nothing.
    QVERIFY2(symbols.exitCode == 0 && symbols.output.contains(QStringLiteral(".text")), qPrintable(symbols.output));
    QVERIFY2(!symbols.output.contains(QStringLiteral(".debug_")) && !symbols.output.contains(QStringLiteral(".symtab")),
             qPrintable(symbols.output));

    // This field is compared as a whole, including its order and the alternative after the bar.
    // Depends below is only searched for names, so versions and further packages do not matter
    // there.
    const Run recommends = run(QStringLiteral("dpkg-deb"), {"--field", package, "Recommends"});
    QCOMPARE(recommends.output.trimmed(),
             QStringLiteral("qt6-wayland, xdg-desktop-portal, xdg-desktop-portal-gtk | xdg-desktop-portal-backend"));

    // The QML modules, the database driver and the secret store's library are loaded at run time and must be named.
    const Run depends = run(QStringLiteral("dpkg-deb"), {"--field", package, "Depends"});
    for (const QString &dependency : QStringList{"libqt6sql6-sqlite", "qml6-module-qtquick-controls",
                                                 "libqt6texttospeech6", "libqt6keychain1", "libsecret-1-0"})
        QVERIFY2(depends.output.contains(dependency), qPrintable(depends.output));
}

// Debian's own checker reports no error and no warning.
void TestPackaging::lintianAcceptsThePackage()
{
    QVERIFY2(!m_package.isEmpty(), qPrintable(m_packageOutput));
    const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
    if (lintian.isEmpty())
        QSKIP("lintian is not installed; scripts/setup-debian.sh installs it");
    // A limit of 0 lifts the cap on repeated messages, so every complaint is shown.
    const Run check = run(lintian, {"--tag-display-limit", "0", m_package});
    // The complaints are checked before the exit code, so a failure lists just these lines. The
    // exit code then catches a run that failed without printing one.
    QStringList complaints;
    for (const QString &line : check.output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("E: ")) || line.startsWith(QLatin1String("W: ")))
            complaints << line;
    }
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(QLatin1Char('\n'))));
    QVERIFY2(check.exitCode == 0, qPrintable(check.output));
}

// The launcher's German names are the ones the program itself shows.
void TestPackaging::desktopEntrySpeaksGerman()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/translations/app_de.qm")));
    // The translator has to be in place before the library is created and its menu fetched, for
    // the texts to come out in German.
    QCoreApplication::installTranslator(&german);
    QuickActionLibrary quickActions;
    const QList<QAction *> menu = quickActions.desktopMenu();
    // Removed before the first check on the texts, because a failing check leaves the function at
    // once and would keep German active for later tests.
    QCoreApplication::removeTranslator(&german);

    const auto entry = readDesktopEntry(installed("share/applications/" + ApplicationInfo::DESKTOP_ID + ".desktop"));
    const auto main = entry.value(QStringLiteral("Desktop Entry"));
    for (const char *key : {"Name[de]", "GenericName[de]", "Comment[de]", "Keywords[de]"})
        QVERIFY2(!main.value(QLatin1String(key)).isEmpty(), key);
    const QStringList actions = main.value("Actions").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Guards the shared index of the loop below.
    QCOMPARE(actions.size(), menu.size());
    for (int i = 0; i < actions.size(); ++i)
        QCOMPARE(entry.value(QStringLiteral("Desktop Action ") + actions.at(i)).value("Name[de]"), menu.at(i)->text());

    QFile metainfo(installed("share/metainfo/" + ApplicationInfo::DESKTOP_ID + ".metainfo.xml"));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    // Searched as plain text, so the spelling of tags and attributes has to match exactly.
    const QString xml = QString::fromUtf8(metainfo.readAll());
    for (const QString &part : {QStringLiteral("<summary xml:lang=\"de\">"), QStringLiteral("<p xml:lang=\"de\">"),
                                QStringLiteral("<project_license>GPL-3.0-or-later</project_license>"),
                                QStringLiteral("<control>keyboard</control>"),
                                QStringLiteral("<control>touch</control>"), QStringLiteral("<content_rating")})
        QVERIFY2(xml.contains(part), qPrintable(part));
    // Without an address given at build time, no made-up home page or pictures.
    QVERIFY2(!xml.contains(QStringLiteral(".example")), qPrintable(xml));
    QVERIFY2(!xml.contains(QStringLiteral("<url")) && !xml.contains(QStringLiteral("<screenshot")), qPrintable(xml));
}

void TestPackaging::manualPage_data()
{
    QTest::addColumn<QString>("text");
    for (const char *text :
         {"--help", "--version", "--open=", "--background", "TOVELIN_DATA_DIR", "QT_QUICK_CONTROLS_STYLE",
          "settings.ini", "tovelin.sqlite", "tovelin://", "SIGTERM", "autostart/com.harlenwick.Tovelin.desktop"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

// The page as man shows it names every option, variable, file and the link form.
void TestPackaging::manualPage()
{
    QFETCH(QString, text);
    const QString page = installed("share/man/man1/tovelin.1.gz");
    QVERIFY(QFile::exists(page));
    QProcess man;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A fixed width makes the layout independent of the terminal. Together with the switches
    // against hyphenation and justification it keeps the searched words in one piece.
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("100"));
    // The empty value overrides a setting from the caller's environment. With formatting kept,
    // control characters inside the words would defeat the search.
    env.insert(QStringLiteral("MAN_KEEP_FORMATTING"), QString());
    man.setProcessEnvironment(env);
    // With -l, man shows this very file and does not look for an installed page of that name.
    man.start(QStringLiteral("man"), {"--no-hyphenation", "--no-justification", "-l", page});
    QVERIFY(man.waitForFinished(30000));
    QCOMPARE(man.exitCode(), 0);
    const QString shown = QString::fromLocal8Bit(man.readAllStandardOutput());
    QVERIFY2(shown.contains(text), qPrintable(shown));
}

void TestPackaging::licenceAndCopyright()
{
    QFile licence(QStringLiteral(TOVELIN_SOURCE_DIR "/LICENSE"));
    QVERIFY(licence.open(QIODevice::ReadOnly));
    // The heading is matched across its line break and with its exact indentation.
    QVERIFY(licence.readAll().contains("GNU GENERAL PUBLIC LICENSE\n                       Version 3, 29 June 2007"));
    QFile copyright(installed("share/doc/tovelin/copyright"));
    QVERIFY(copyright.open(QIODevice::ReadOnly));
    // Read once and kept, since a second readAll() would return nothing.
    const QByteArray text = copyright.readAll();
    QVERIFY(text.startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    // The line breaks belong to the searched text: "License: CC-BY-3.0" must end there and may not
    // be the start of a longer licence name.
    for (const QByteArray &part :
         {QByteArray("License: GPL-3.0+\n"), QByteArray("License: CC-BY-3.0\n"), QByteArray("License: Bitstream\n"),
          QByteArray("OpenDyslexic"), QByteArray("qtbase_de.qm"), QByteArray("License: GPL-3 with Qt-1.0 exception\n")})
        QVERIFY2(text.contains(part), part.constData());
}

QTEST_MAIN(TestPackaging)
#include "tst_packaging.moc"
