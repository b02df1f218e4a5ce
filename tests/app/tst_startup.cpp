/*
 * Tests the start of the program in two ways. The functions that pick out quick actions,
 * translations, styles and the file to view are called directly in this process. The other tests
 * run the built executable as a child on its own data directory, through runApplication() or, for
 * command lines that are answered at once, with a QProcess of their own. The child is then judged
 * by its output, its exit and the files it left: the SQLite database, settings.ini and the style
 * file.
 */
#include "TestDataDirectory.h"
#include "app/CommandLine.h"
#include "app/StartUp.h"
#include "platform/QuickActionLibrary.h"

#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {
// Starts the real executable headless on a data directory and stops it once
// the profile database has been migrated and the window had time to load.
struct Run
{
    // Standard output and standard error together.
    QString output;
    // Stays true once a probe has seen version 1.0.2 in the database.
    bool migrated = false;
    // Taken before the process is told to stop, so false means it ended by itself or did not
    // start.
    bool stillRunning = false;
};

// Looks into the database from outside while the program may still be writing it. A missing file,
// a failed open and a table that is not there yet all count as not migrated, so the caller can
// simply ask again.
bool databaseIsMigrated(const QString &path)
{
    if (!QFile::exists(path))
        return false;
    bool migrated = false;
    {
        // The inner block destroys the query and the handle before removeDatabase(), which would
        // otherwise warn that the connection is still in use. The fixed name is then free for the
        // next probe.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(path);
        // Read only, so the probe cannot create the database itself and report on its own work.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            migrated = query.exec(QStringLiteral("SELECT content FROM preferences WHERE configuration = 'version'"))
                       && query.next() && query.value(0).toString() == QStringLiteral("1.0.2");
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    return migrated;
}

// The pairs in environment have the form NAME=value and are applied last, so they override what is
// set here. A program that cannot be started gives a Run with both flags false and no output.
Run runApplication(const QString &dataDirectory, const QStringList &environment = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TOVELIN_DATA_DIR"), dataDirectory);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A style set where the tests run would decide the outcome of styleChoice(); a test that wants
    // one passes it as a pair.
    env.remove(QStringLiteral("QT_QUICK_CONTROLS_STYLE"));
    // Only the first equals sign splits: LANG=C.UTF-8 gives LANG and C.UTF-8, and a value may hold
    // further equals signs.
    for (const QString &pair : environment)
        env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(env);
    // Qt's warnings go to standard error; merged, they reach the output that the tests search and
    // print on failure.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(TOVELIN_EXECUTABLE), {});
    Run run;
    if (!process.waitForStarted(10000))
        return run;
    QDeadlineTimer deadline(60000);
    const QString database = QDir(dataDirectory).filePath(QStringLiteral("tovelin.sqlite"));
    const QString styleFile = QDir(dataDirectory).filePath(QStringLiteral("Harlenwick/Tovelin.ini"));
    // The style is stored after the profile opens; wait for both, not for a time.
    while (!deadline.hasExpired() && process.state() == QProcess::Running
           && !(run.migrated && QFile::exists(styleFile))) {
        // Waits up to 100 ms between two probes but returns at once when the process ends, which
        // also ends the loop.
        process.waitForFinished(100);
        // The left side is looked at first, so the database is not opened again once the version
        // was seen.
        run.migrated = run.migrated || databaseIsMigrated(database);
    }
    // Give the window time to load; a failed load ends the process with -1.
    process.waitForFinished(1500);
    run.stillRunning = process.state() == QProcess::Running;
    // Asks the program to end and kills it after 10 s. The output is read after the last wait,
    // when the process has normally written all of it.
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished(5000);
    run.output = QString::fromLocal8Bit(process.readAll());
    return run;
}

QString storedStyle(const QString &dataDirectory)
{
    QSettings store(dataDirectory + QStringLiteral("/Harlenwick/Tovelin.ini"), QSettings::IniFormat);
    // The fallback tells a key that was never written from one stored as an empty string.
    return store.value(QStringLiteral("style"), QStringLiteral("<missing>")).toString();
}
}

class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void quickActionArguments_data();
    void quickActionArguments();
    void firstStartOnEmptyDataDirectory();
    void englishCountsHaveTheirSingular_data();
    void englishCountsHaveTheirSingular();
    void germanSystemLanguage();
    void installedStyleNames_data();
    void installedStyleNames();
    void styleChoice_data();
    void styleChoice();
    void commandLineAnswersWithoutStarting_data();
    void commandLineAnswersWithoutStarting();
    void viewFileFromArguments_data();
    void viewFileFromArguments();
};

// Expected lists keep the order of the command line. An option needs the lower case name and the
// equals sign, a link is passed on whole, and the first argument is skipped even where it looks
// like an action.
void TestStartUp::quickActionArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("actions");
    QTest::newRow("none") << QStringList{"tovelin"} << QStringList();
    QTest::newRow("one") << QStringList{"tovelin", "--open=breathe"} << QStringList{"--open=breathe"};
    QTest::newRow("capital O ignored") << QStringList{"tovelin", "--Open=breathe"} << QStringList();
    QTest::newRow("in order, Qt's own options left alone")
        << QStringList{"tovelin", "--open=checkin", "-style", "Basic", "tovelin://timer/5", "--open=plan"}
        << QStringList{"--open=checkin", "tovelin://timer/5", "--open=plan"};
    QTest::newRow("without equals sign") << QStringList{"tovelin", "--open", "breathe"} << QStringList();
    QTest::newRow("program name is no action") << QStringList{"--open=breathe"} << QStringList();
}

void TestStartUp::quickActionArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, actions);
    QCOMPARE(QuickActionLibrary::outsideArguments(arguments), actions);
}

void TestStartUp::firstStartOnEmptyDataDirectory()
{
    TestDataDirectory directory;
    // LC_ALL outranks LANG, so both are set; otherwise an LC_ALL from the surroundings would
    // choose the language.
    const Run run
        = runApplication(directory.path(), {QStringLiteral("LANG=C.UTF-8"), QStringLiteral("LC_ALL=C.UTF-8")});
    QVERIFY2(run.migrated, qPrintable(run.output));
    QVERIFY2(run.stillRunning, qPrintable(run.output));
    QVERIFY2(!run.output.contains(QStringLiteral("Could not load translation")), qPrintable(run.output));
    QVERIFY2(!run.output.contains(QStringLiteral("isEmpty")), qPrintable(run.output));

    QSettings settings(directory.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    // A first start has to register one profile with the id default. Its name follows the
    // language: Me here, Ich in germanSystemLanguage().
    QCOMPARE(settings.value(QStringLiteral("profiles/current")).toString(), QStringLiteral("default"));
    QCOMPARE(settings.value(QStringLiteral("profiles/ids")).toStringList(), QStringList{"default"});
    QCOMPARE(settings.value(QStringLiteral("profiles/default/name")).toString(), QStringLiteral("Me"));
    // 0600 is octal: read and write for the owner, nothing for the group and others.
    QCOMPARE(TestDataDirectory::modeOf(directory.filePath(QStringLiteral("settings.ini"))), 0600);
    QCOMPARE(TestDataDirectory::modeOf(directory.filePath(QStringLiteral("tovelin.sqlite"))), 0600);
    QVERIFY(storedStyle(directory.path()) != QStringLiteral("<missing>"));
}

void TestStartUp::englishCountsHaveTheirSingular_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    // Only the count 1 takes the singular; zero goes with the plural in English.
    QTest::newRow("one") << 1 << "1 possible connection found";
    QTest::newRow("two") << 2 << "2 possible connections found";
    QTest::newRow("none") << 0 << "0 possible connections found";
}

void TestStartUp::englishCountsHaveTheirSingular()
{
    QFETCH(int, count);
    QFETCH(QString, text);
    // The test runs with LANG=C.UTF-8: not German, so only the English counts are installed.
    StartUp::installTranslations(QCoreApplication::instance());
    // The lookup replaces %n by the count and picks the form for it. With no translation installed
    // the text would keep its "(s)".
    QCOMPARE(QCoreApplication::translate("StartSmallCards", "%n possible connection(s) found", nullptr, count), text);
}

void TestStartUp::germanSystemLanguage()
{
    TestDataDirectory directory;
    const Run run
        = runApplication(directory.path(), {QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LC_ALL=de_DE.UTF-8")});
    QVERIFY2(run.migrated, qPrintable(run.output));
    QVERIFY2(!run.output.contains(QStringLiteral("Could not load translation")), qPrintable(run.output));
    QSettings settings(directory.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("profiles/default/name")).toString(), QStringLiteral("Ich"));
}

void TestStartUp::styleChoice_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("expected");
    // Fusion is in force for this run only, and the stored Material has to survive it.
    QTest::newRow("environment wins but never overwrites") << "Material"
                                                           << "Fusion"
                                                           << "Material";
    // An empty stored name counts as no choice yet, so the style this run used is written to the
    // store.
    QTest::newRow("empty store takes the style in force") << ""
                                                          << "Fusion"
                                                          << "Fusion";
    QTest::newRow("stored style kept") << "Material"
                                       << ""
                                       << "Material";
    // The stored name is no style here: the start falls back and stores what it used.
    const QString inForce = QStringLiteral("Fusion");
    // One real style of another platform, then names that are no style at all: helper folders, dot
    // entries, a plain file and a path that leads out of Basic again.
    for (const char *name : {"macOS", "impl", "designer", ".", "..", "qmldir", "Basic/../impl"})
        QTest::newRow(qPrintable(QStringLiteral("not a style here: ") + QLatin1String(name)))
            << QString::fromLatin1(name) << "" << inForce;
}

void TestStartUp::installedStyleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("installed");
    QTest::newRow("Basic") << "Basic" << true;
    QTest::newRow("Fusion") << "Fusion" << true;
    QTest::newRow("Material") << "Material" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("helper module impl") << "impl" << false;
    QTest::newRow("designer files") << "designer" << false;
    QTest::newRow("the folder itself") << "." << false;
    QTest::newRow("its parent") << ".." << false;
    QTest::newRow("a file in the folder") << "qmldir" << false;
    QTest::newRow("the plugin") << "libqtquickcontrols2plugin.so" << false;
    QTest::newRow("path into a style") << "Basic/impl" << false;
    // Basic is accepted and basic is not, so the name has to match in case as well.
    QTest::newRow("other case") << "basic" << false;
    QTest::newRow("not installed on Linux") << "macOS" << false;
}

void TestStartUp::installedStyleNames()
{
    QFETCH(QString, name);
    QFETCH(bool, installed);
    QCOMPARE(StartUp::isStyleInstalled(name), installed);
}

void TestStartUp::styleChoice()
{
    QFETCH(QString, stored);
    QFETCH(QString, environment);
    QFETCH(QString, expected);
    TestDataDirectory directory;
    {
        // The end of the block destroys the QSettings, which writes the file. Without it the
        // program could start before the value is on disk.
        QSettings store(directory.path() + QStringLiteral("/Harlenwick/Tovelin.ini"), QSettings::IniFormat);
        store.setValue(QStringLiteral("style"), stored);
    }
    QStringList env{QStringLiteral("LANG=C.UTF-8")};
    // An empty cell leaves the variable unset, as runApplication() removes it, instead of setting
    // it to an empty value.
    if (!environment.isEmpty())
        env << QStringLiteral("QT_QUICK_CONTROLS_STYLE=") + environment;
    const Run run = runApplication(directory.path(), env);
    QVERIFY2(run.migrated, qPrintable(run.output));
    QVERIFY2(run.stillRunning, qPrintable(run.output));
    QCOMPARE(storedStyle(directory.path()), expected);
}

// The output column is a piece that must occur in the printed text, not the whole of it. Exit code
// 0 goes with an answered question, 2 with a command line that is refused.
void TestStartUp::commandLineAnswersWithoutStarting_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    const QString english = QStringLiteral("C.UTF-8");
    const QString german = QStringLiteral("de_DE.UTF-8");
    QTest::newRow("--help") << QStringList{"--help"} << english << 0 << "Usage: tovelin [options] [url]";
    QTest::newRow("-h") << QStringList{"-h"} << english << 0 << "--background";
    QTest::newRow("--help with an action")
        << QStringList{"--open=checkin", "--help"} << english << 0 << "--open <action>";
    QTest::newRow("--version") << QStringList{"--version"} << english << 0 << "Tovelin 1.0.2\n";
    QTest::newRow("-v") << QStringList{"-v"} << english << 0 << "Tovelin 1.0.2\n";
    // The value xcb belongs to -platform and must not be complained about as a stray argument.
    QTest::newRow("Qt's own options pass")
        << QStringList{"-reverse", "-platform", "xcb", "--version"} << english << 0 << "Tovelin 1.0.2\n";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << english << 2 << "tovelin: Unknown option 'bogus'.";
    QTest::newRow("unknown option with a value")
        << QStringList{"--bogus=1"} << english << 2 << "Unknown option 'bogus'.";
    QTest::newRow("unknown short option") << QStringList{"-x"} << english << 2 << "tovelin: Unknown option 'x'.";
    // Short options can be written together: -hx is h and x, and the bad x outweighs the good h.
    QTest::newRow("unknown short option after a good one")
        << QStringList{"-hx"} << english << 2 << "Unknown option 'x'.";
    // The expected text stops before the option's name, so this row leaves open which part of the
    // argument is reported.
    QTest::newRow("single dash long option") << QStringList{"-open=plan"} << english << 2 << "Unknown option";
    QTest::newRow("unknown option among good ones")
        << QStringList{"--open=plan", "--backgrund"} << english << 2 << "Unknown option 'backgrund'.";
    QTest::newRow("action name in other case")
        << QStringList{"--Open=breathe"} << english << 2 << "Unknown option 'Open'.";
    QTest::newRow("--open without its action")
        << QStringList{"--open"} << english << 2 << "Missing value after '--open'.";
    QTest::newRow("unknown option wins over --help")
        << QStringList{"--help", "--bogus"} << english << 2 << "Try 'tovelin --help'";
    QTest::newRow("German help") << QStringList{"--help"} << german << 0 << "Aufruf: tovelin";
    QTest::newRow("German help of our options") << QStringList{"-h"} << german << 0 << "Zeigt diese Hilfe.";
    QTest::newRow("German version") << QStringList{"--version"} << german << 0 << "Tovelin 1.0.2\n";
    QTest::newRow("German unknown option")
        << QStringList{"-x"} << german << 2 << "tovelin: Unbekannte Option 'x'. Mit „tovelin --help“";
    QTest::newRow("German missing value") << QStringList{"--open"} << german << 2 << "Nach '--open' fehlt der Wert.";
}

// No display, no window and no data folder are needed to answer these. An
// error is one line on standard error and nothing else.
void TestStartUp::commandLineAnswersWithoutStarting()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    TestDataDirectory directory;
    // The folder is named but not created. That it is still absent at the end shows that the
    // program did not get as far as its data.
    const QString data = directory.filePath(QStringLiteral("never-made"));
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TOVELIN_DATA_DIR"), data);
    env.insert(QStringLiteral("LANG"), locale);
    env.insert(QStringLiteral("LC_ALL"), locale);
    // LANGUAGE could otherwise choose another language than LC_ALL does.
    env.remove(QStringLiteral("LANGUAGE"));
    // A platform that does not exist: any attempt to open a window would abort.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TOVELIN_EXECUTABLE), arguments);
    QVERIFY(process.waitForFinished(20000));
    // The channels stay apart here, unlike in runApplication(), because answers and errors have to
    // go to different ones.
    const QString printed = QString::fromUtf8(process.readAllStandardOutput());
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    // After a crash the exit code means nothing, so the kind of exit is checked first.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == exitCode, qPrintable(printed + errors));
    QVERIFY2((printed + errors).contains(output), qPrintable(printed + errors));
    if (exitCode == 2) {
        QCOMPARE(printed, QString());
        // Ending in a line break and holding just one of them makes the text exactly one line.
        QVERIFY2(errors.endsWith(QLatin1Char('\n')) && errors.count(QLatin1Char('\n')) == 1, qPrintable(errors));
    } else {
        QCOMPARE(errors, QString());
    }
    QVERIFY(!QFileInfo::exists(data));
}

void TestStartUp::viewFileFromArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    // The rows for a bare path and for a file: URL need a file that exists. It stays empty, so its
    // path and presence have to be enough. The --view rows use names that are not created here, so
    // that option is expected to pass its value on as given.
    const QString made = QDir::temp().filePath(QStringLiteral("tst_startup-view.tovelin"));
    QFile file(made);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QTest::newRow("--view") << QStringList{"--view", "a b.tovelin"} << "a b.tovelin";
    QTest::newRow("--view=") << QStringList{"--view=/x/y.tovelin"} << "/x/y.tovelin";
    QTest::newRow("a path from the file manager") << QStringList{made} << made;
    QTest::newRow("a file: URL from the file manager") << QStringList{QUrl::fromLocalFile(made).toString()} << made;
    QTest::newRow("a quick action link") << QStringList{"tovelin://checkin/2"} << "";
    QTest::newRow("a data file that is not there") << QStringList{"/nowhere/x.tovelin"} << "";
    QTest::newRow("nothing") << QStringList() << "";
}

void TestStartUp::viewFileFromArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    // The command line starts with the program name, so one is put before the arguments of the
    // row.
    QCOMPARE(CommandLine(QStringList{"tovelin"} + arguments).viewFile(), expected);
}

// An application object without a GUI is enough in this process; windows are opened by the child
// processes alone.
QTEST_GUILESS_MAIN(TestStartUp)
#include "tst_startup.moc"
