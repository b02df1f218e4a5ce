#include "PrivateSessionBus.h"
#include "platform/FileChooserPortal.h"

#include <QDBusConnection>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// An upper limit, not a delay: the waits return as soon as their condition holds.
constexpr int waitMilliseconds = 15000;

// The stand-in portal of the journeys, a GLib program of its own on the test's bus.
class StandInPortal
{
public:
    // Returns true only when the script's first line is "ready". A script that exits early, stays
    // silent or prints something else first gives false.
    bool start(const QString &busAddress, const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The rest of the environment is kept; only the bus address is replaced, so the script
        // joins the test's bus and not that of the running desktop.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        m_process.setProcessEnvironment(environment);
        // Errors of the script go straight to the test's own error output, where they can be read
        // and do not mix with the lines the tests parse.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(TOVELIN_TEST_PYTHON),
                        QStringList{QStringLiteral(TOVELIN_SOURCE_DIR "/tests/e2e/fake_file_chooser_portal.py")}
                            + arguments);
        return line() == QStringLiteral("ready");
    }

    // Asks the script to end and kills it if it is still there after five seconds. The last wait
    // collects a killed process, so that QProcess is not destroyed while it runs. In the tests the
    // chooser is declared later and therefore goes first, and the bus is still up until cleanup().
    ~StandInPortal()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Keeps the event loop running meanwhile: the chooser's calls are asynchronous.
    QString line(int timeout = waitMilliseconds)
    {
        // A script that has ended stops the wait early, so a crash does not cost the whole
        // timeout. A line it wrote before ending is still returned; a timeout gives an empty
        // string.
        if (!QTest::qWaitFor([this] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; },
                             timeout))
            return QString();
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    // A missing or malformed line becomes an empty object, which the tests then notice as an empty
    // method or handle.
    QJsonObject question() { return QJsonDocument::fromJson(line().toUtf8()).object(); }

private:
    QProcess m_process;
};

QJsonArray filterJson(const QString &name, const QStringList &patterns)
{
    QJsonArray rules;
    for (const QString &pattern : patterns)
        rules.append(QJsonArray{0, pattern});
    return QJsonArray{name, rules};
}
}

// Qt Test calls init() and cleanup() around each test function and again around each data row, so
// no row sees the bus or the portal of another.
class TestFileChooserPortal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nameFilters_data();
    void nameFilters();
    void requestPathOfTheSender();
    void questionsAndAnswers_data();
    void questionsAndAnswers();
    void unusablePortals_data();
    void unusablePortals();
    void takenBackQuestionClosesTheRequest();
    void noPortalOnTheBus();

private:
    std::unique_ptr<PrivateSessionBus> m_bus;
    // Looks up the connection that init() registered under this name; it opens none itself and is
    // connected only between init() and cleanup().
    QDBusConnection connection() const { return QDBusConnection(QStringLiteral("tovelin-test")); }
};

void TestFileChooserPortal::init()
{
    m_bus = std::make_unique<PrivateSessionBus>();
    QVERIFY2(m_bus->start(), qPrintable(m_bus->errorString()));
    // The returned object may go at once: Qt keeps the connection under its name until
    // disconnectFromBus().
    QVERIFY(QDBusConnection::connectToBus(m_bus->address(), QStringLiteral("tovelin-test")).isConnected());
}

void TestFileChooserPortal::cleanup()
{
    // The connection is closed before its bus goes away. The name must also be free again, because
    // connectToBus() hands back an existing connection of the same name instead of opening one to
    // the next bus.
    QDBusConnection::disconnectFromBus(QStringLiteral("tovelin-test"));
    m_bus.reset();
}

void TestFileChooserPortal::nameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("patterns");
    QTest::newRow("one pattern") << "Tovelin backup (*.json)"
                                 << "Tovelin backup" << QStringList{"*.json"};
    QTest::newRow("two patterns") << "Web pages (*.html *.htm)"
                                  << "Web pages" << QStringList{"*.html", "*.htm"};
    QTest::newRow("everything") << "All files (*)"
                                << "All files" << QStringList{"*"};
    // Only the last pair of brackets holds the patterns; earlier ones belong to the name.
    QTest::newRow("German name with brackets inside") << "Sicherung (Tovelin) (*.json)"
                                                      << "Sicherung (Tovelin)" << QStringList{"*.json"};
    // Without brackets the text serves as both name and pattern.
    QTest::newRow("patterns alone") << "*.pdf"
                                    << "*.pdf" << QStringList{"*.pdf"};
}

void TestFileChooserPortal::nameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QString, name);
    QFETCH(QStringList, patterns);
    const FileChooserPortal::NameFilter parsed = FileChooserPortal::parseNameFilter(filter);
    QCOMPARE(parsed.name, name);
    QCOMPARE(parsed.patterns, patterns);
}

void TestFileChooserPortal::requestPathOfTheSender()
{
    // The sender's unique name loses its colon and its dots become underscores, so ":1.42" turns
    // into "1_42".
    QCOMPARE(FileChooserPortal::requestPath(":1.42", "tovelin1_7"),
             QStringLiteral("/org/freedesktop/portal/desktop/request/1_42/tovelin1_7"));
}

void TestFileChooserPortal::questionsAndAnswers_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QVariantMap>("choice");
    QTest::addColumn<QStringList>("portalArguments");
    QTest::addColumn<QString>("method");
    // Options the portal must see (the folder as text); null means absent.
    QTest::addColumn<QJsonObject>("expectedOptions");
    // The path chosen; empty means cancelled.
    QTest::addColumn<QString>("chosen");

    const QString documents = QStringLiteral("/home/kim/Dokumente mit Ä");
    // The folder is given as a URL and must arrive decoded: %20 as a blank and %C3%84 as Ä. The
    // single filter is expected as the current one too, and saving must not send "directory" at
    // all.
    QTest::newRow("save with a proposed name")
        << "save"
        << QVariantMap{{"title", "Save backup"},
                       {"acceptLabel", "Save"},
                       {"folder", "file:///home/kim/Dokumente%20mit%20%C3%84"},
                       {"suggestedFileName", "Tovelin-Backup-2026-12-30.json"},
                       {"nameFilters", QStringList{"Tovelin backup (*.json)"}}}
        << QStringList{"--save-into=/tmp/chosen place"} << "SaveFile"
        << QJsonObject{{"current_name", "Tovelin-Backup-2026-12-30.json"},
                       {"current_folder", documents},
                       {"accept_label", "Save"},
                       {"modal", true},
                       {"filters", QJsonArray{filterJson("Tovelin backup", {"*.json"})}},
                       {"current_filter", filterJson("Tovelin backup", {"*.json"})},
                       {"directory", QJsonValue()}}
        << "/tmp/chosen place/Tovelin-Backup-2026-12-30.json";
    // Here the folder is a plain path, which must work just as a URL does.
    QTest::newRow("open with two filters")
        << "open"
        << QVariantMap{{"title", "Open file"},
                       {"folder", documents},
                       {"nameFilters", QStringList{"Web pages (*.html *.htm)", "All files (*)"}}}
        << QStringList{"--open=/tmp/received.html"} << "OpenFile"
        << QJsonObject{{"directory", false},
                       {"multiple", false},
                       {"current_folder", documents},
                       {"filters",
                        QJsonArray{filterJson("Web pages", {"*.html", "*.htm"}), filterJson("All files", {"*"})}},
                       {"current_name", QJsonValue()}}
        << "/tmp/received.html";
    // Choosing a folder is also an OpenFile call, told apart by "directory" being true, and it
    // carries no filters.
    QTest::newRow("a folder") << "folder"
                              << QVariantMap{{"title", "Choose the sync folder"},
                                             {"acceptLabel", "Choose"},
                                             {"folder", documents}}
                              << QStringList{"--open=/tmp/Sync"} << "OpenFile"
                              << QJsonObject{{"directory", true},
                                             {"accept_label", "Choose"},
                                             {"current_folder", documents},
                                             {"filters", QJsonValue()}}
                              << "/tmp/Sync";
    QTest::newRow("cancelled by the person")
        << "save" << QVariantMap{{"title", "Save table"}, {"suggestedFileName", "Tovelin-moods.csv"}}
        << QStringList{"--cancel", "--save-into=/tmp"} << "SaveFile"
        << QJsonObject{{"current_name", "Tovelin-moods.csv"}} << QString();
}

void TestFileChooserPortal::questionsAndAnswers()
{
    QFETCH(QString, mode);
    QFETCH(QVariantMap, choice);
    QFETCH(QStringList, portalArguments);
    QFETCH(QString, method);
    QFETCH(QJsonObject, expectedOptions);
    QFETCH(QString, chosen);

    StandInPortal portal;
    QVERIFY(portal.start(m_bus->address(), portalArguments));
    FileChooserPortal chooser(connection());
    QSignalSpy chosenSpy(&chooser, &FileChooserPortal::chosen);
    QSignalSpy cancelledSpy(&chooser, &FileChooserPortal::cancelled);
    QSignalSpy unavailableSpy(&chooser, &FileChooserPortal::unavailable);
    // A second question is refused while the first is open. It must leave no trace either: the
    // checks below allow one signal in total.
    QVERIFY(chooser.ask(mode, choice));
    QVERIFY(chooser.isBusy());
    QVERIFY(!chooser.ask(mode, choice));

    const QJsonObject question = portal.question();
    QCOMPARE(question.value("method").toString(), method);
    QCOMPARE(question.value("title").toString(), choice.value("title").toString());
    const QJsonObject options = question.value("options").toObject();
    // Only the options a row lists are checked; further ones in the call do not fail the test.
    for (auto expected = expectedOptions.begin(); expected != expectedOptions.end(); ++expected) {
        if (expected.value().isNull())
            QVERIFY2(!options.contains(expected.key()), qPrintable(expected.key()));
        else
            QCOMPARE(options.value(expected.key()), expected.value());
    }
    // The handshake: the token names the request object the portal answers on.
    const QString token = options.value("handle_token").toString();
    QVERIFY(!token.isEmpty());
    QCOMPARE(question.value("handle").toString(), FileChooserPortal::requestPath(connection().baseService(), token));

    // The sum covers both outcomes, so the same line serves rows that choose and the row that
    // cancels.
    QTRY_COMPARE_WITH_TIMEOUT(chosenSpy.size() + cancelledSpy.size(), 1, waitMilliseconds);
    QCOMPARE(portal.line(), QStringLiteral("answered ") + question.value("handle").toString());
    QCOMPARE(unavailableSpy.size(), 0);
    // A cancelled question yields an empty string here, matching the empty path of its row. With
    // one signal in total this also proves that it was the right one.
    QCOMPARE(chosenSpy.size() ? chosenSpy.first().first().toString() : QString(), chosen);
    QVERIFY(!chooser.isBusy());
}

void TestFileChooserPortal::unusablePortals_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("portalArguments");
    QTest::newRow("no file chooser") << "open" << QStringList{"--no-chooser"};
    QTest::newRow("too old for folders") << "folder" << QStringList{"--version=2", "--open=/tmp"};
}

void TestFileChooserPortal::unusablePortals()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, portalArguments);
    StandInPortal portal;
    QVERIFY(portal.start(m_bus->address(), portalArguments));
    FileChooserPortal chooser(connection());
    QSignalSpy unavailableSpy(&chooser, &FileChooserPortal::unavailable);
    QSignalSpy cancelledSpy(&chooser, &FileChooserPortal::cancelled);
    // The question is accepted at first, since the lack shows only once the portal has been
    // queried; unavailable() then reports it. The short read at the end has to run out its 300
    // milliseconds to pass.
    QVERIFY(chooser.ask(mode, {{"title", "Choose"}}));
    QVERIFY(unavailableSpy.wait(waitMilliseconds));
    QCOMPARE(cancelledSpy.size(), 0);
    QVERIFY(!chooser.isBusy());
    // Nothing was asked of the portal.
    QCOMPARE(portal.line(300), QString());
}

void TestFileChooserPortal::takenBackQuestionClosesTheRequest()
{
    StandInPortal portal;
    QVERIFY(portal.start(m_bus->address(), {"--hold"}));
    FileChooserPortal chooser(connection());
    QSignalSpy chosenSpy(&chooser, &FileChooserPortal::chosen);
    QSignalSpy cancelledSpy(&chooser, &FileChooserPortal::cancelled);
    QVERIFY(chooser.ask("save", {{"title", "Save report"}, {"suggestedFileName", "Report.pdf"}}));
    // Reading the question first makes sure the request has reached the portal, so that cancel()
    // has something to close.
    const QString handle = portal.question().value("handle").toString();
    QVERIFY(!handle.isEmpty());
    chooser.cancel();
    QCOMPARE(portal.line(), QStringLiteral("closed ") + handle);
    QVERIFY(!chooser.isBusy());
    // Taking a question back is the caller's own doing and is not reported as cancelled().
    QCOMPARE(chosenSpy.size() + cancelledSpy.size(), 0);
    // The next question goes out as usual.
    QVERIFY(chooser.ask("open", {{"title", "Open"}}));
    QCOMPARE(portal.question().value("method").toString(), QStringLiteral("OpenFile"));
}

void TestFileChooserPortal::noPortalOnTheBus()
{
    FileChooserPortal chooser(connection());
    // With nobody to ask, ask() itself returns false and the chooser does not become busy.
    QVERIFY(!chooser.ask("open", {{"title", "Open"}}));
    QVERIFY(!chooser.isBusy());
    // No connection was registered under this name, so the object is a disconnected one.
    FileChooserPortal withoutBus(QDBusConnection(QStringLiteral("not connected")));
    QVERIFY(!withoutBus.ask("open", {{"title", "Open"}}));
}

QTEST_MAIN(TestFileChooserPortal)
#include "tst_filechooserportal.moc"
