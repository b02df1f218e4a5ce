/*
 * Feeds action texts to a QuickActionLibrary by direct request, command line, URL, menu and local
 * socket, and checks which ones come out as accepted. The library normalises a text, accepts or
 * refuses it, announces an accepted one through actionRequested and holds it until
 * takePendingAction fetches it. The socket tests claim a SingleInstance on a shared data folder,
 * write a message to its socket and wait for handedOver or handOverRefused. That instance is a
 * local object in each test, so its claim ends with the test and the next one can be granted
 * again.
 */
#include "TestDataDirectory.h"
#include "platform/QuickActionLibrary.h"
#include "platform/SingleInstance.h"
#include "platform/WindowActivation.h"

#include <QAction>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Every action the library accepted, in order.
QStringList acceptedActions(QuickActionLibrary &library, const std::function<void()> &door)
{
    // The library holds an accepted text only until it is taken, so the slot fetches it during the
    // signal, before a following request can replace it.
    QStringList accepted;
    auto connection = QObject::connect(&library, &QuickActionLibrary::actionRequested, &library,
                                       [&] { accepted.append(library.takePendingAction()); });
    // If the door spins an event loop, actions that arrive inside it are collected as well.
    // Whatever arrives after it returns is missed, so a door that depends on the socket has to
    // wait for its own result.
    door();
    // The lambda refers to locals of this call while the library lives on. Left connected, a
    // second call with the same library, as in handOverWithoutActionShowsWindow, would write into
    // a list that is gone.
    QObject::disconnect(connection);
    return accepted;
}

// Writes raw bytes to the socket and closes it, as a later start would.
void sendRaw(const QString &path, const QByteArray &bytes)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    // A failure here returns from this helper only. The calling test is marked as failed but still
    // runs its next line.
    QVERIFY(socket.waitForConnected(2000));
    socket.write(bytes);
    socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
    // The disconnect may already be complete when nothing was left to write, and Qt warns when
    // waitForDisconnected is called on an unconnected socket.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(2000);
}
}

// QTest runs the private slots in order of declaration. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row and reads its row with QFETCH. A new
// test must therefore be a private slot, and a new column needs a value in each row of its table.
class TestQuickActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void request_data();
    void request();
    void refusedActionLeavesStateUnchanged();
    void repeatFilter_data();
    void repeatFilter();
    void handleUrl_data();
    void handleUrl();
    void desktopMenu();
    void handOverWithoutActionShowsWindow();
    void badInputThroughAllDoors_data();
    void badInputThroughAllDoors();
    void malformedHandOver_data();
    void malformedHandOver();
    void handOverActivationToken_data();
    void handOverActivationToken();
    void encodedTokenTravels_data();
    void encodedTokenTravels();
    void secondClaimFails();

private:
    // Data folder shared by the socket tests and passed as the first path of SingleInstance. It
    // decides who may hold the claim, so two instances alive at once on it collide, as
    // secondClaimFails checks.
    std::unique_ptr<TestDataDirectory> m_directory;
    QTemporaryDir m_runtime;
};

void TestQuickActions::initTestCase()
{
    m_directory = std::make_unique<TestDataDirectory>();
    // When this fails, QTest skips the test slots, so they can use both paths without checking
    // them again.
    QVERIFY(m_directory->isValid() && m_runtime.isValid());
}

void TestQuickActions::request_data()
{
    // An empty "accepted" text stands for a refusal, so a single column gives both the verdict and
    // the normalised result.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("accepted");
    QTest::newRow("plain") << "breathe"
                           << "breathe";
    // Outer blanks are trimmed and capitals lowered before the check: "  CheckIn/2 " comes out as
    // "checkin/2".
    QTest::newRow("blanks and capitals") << "  CheckIn/2 "
                                         << "checkin/2";
    QTest::newRow("emotion 0") << "checkin/0"
                               << "checkin/0";
    // The number is checked by its value but passed on as written, so "0004" counts as 4 and keeps
    // its zeros.
    QTest::newRow("emotion with leading zeros") << "checkin/0004"
                                                << "checkin/0004";
    QTest::newRow("show") << "show"
                          << "show";
    // Only the part between the first and second slash is checked as the emotion. Here that is
    // "4", and "/later" travels on untouched.
    QTest::newRow("tail after second slash kept") << "checkin/4/later"
                                                  << "checkin/4/later";
    // The upper edge: 4 is accepted in the rows above, 5 is refused.
    QTest::newRow("emotion 5") << "checkin/5"
                               << "";
    QTest::newRow("emotion not a number") << "checkin/x"
                                          << "";
    QTest::newRow("empty emotion") << "checkin/"
                                   << "";
    QTest::newRow("negative emotion") << "checkin/-1"
                                      << "";
    // QString::toInt would read "+2" and " 2" as 2, so these two rows demand a stricter check than
    // a successful conversion.
    QTest::newRow("signed emotion") << "checkin/+2"
                                    << "";
    QTest::newRow("blank before emotion") << "checkin/ 2"
                                          << "";
    QTest::newRow("argument on another name") << "cards/1"
                                              << "";
    QTest::newRow("unknown name") << "settings"
                                  << "";
    QTest::newRow("routine reminder") << "show/routine/12"
                                      << "show/routine/12";
    QTest::newRow("routine without id") << "show/routine/"
                                        << "";
    QTest::newRow("routine id zero") << "show/routine/0"
                                     << "";
    QTest::newRow("routine id not a number") << "show/routine/x1"
                                             << "";
    // 99999999999 is above 2147483647, the largest 32-bit int. It has to be refused, not wrapped
    // round to some other id.
    QTest::newRow("routine id overflow") << "show/routine/99999999999"
                                         << "";
    // Unlike an emotion, a routine id must end the text: "3/4" is refused as a whole, not cut down
    // to 3.
    QTest::newRow("routine with a tail") << "show/routine/3/4"
                                         << "";
    QTest::newRow("show with another argument") << "show/2"
                                                << "";
    QTest::newRow("routine on another name") << "plan/routine/3"
                                             << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestQuickActions::request()
{
    QFETCH(QString, action);
    QFETCH(QString, accepted);
    QuickActionLibrary library;
    QSignalSpy spy(&library, &QuickActionLibrary::actionRequested);
    // Return value, signal count and pending text have to agree: an accepted action gives true,
    // one signal and its normalised text, a refused one gives false, no signal and an empty text.
    QCOMPARE(library.request(action), !accepted.isEmpty());
    QCOMPARE(spy.count(), accepted.isEmpty() ? 0 : 1);
    QCOMPARE(library.takePendingAction(), accepted);
    // Taking the action also clears it, so it can't be carried out twice.
    QCOMPARE(library.takePendingAction(), QString());
}

void TestQuickActions::refusedActionLeavesStateUnchanged()
{
    qint64 now = 10000;
    QuickActionLibrary library;
    // The lambda reads the variable by reference, so the test moves time forward by changing it,
    // without waiting.
    library.setMonotonicClock([&] { return now; });
    QVERIFY(library.request(QStringLiteral("plan")));
    QVERIFY(!library.request(QStringLiteral("checkin/7")));
    // The refusal must not clear or replace an accepted action that is still waiting.
    QCOMPARE(library.takePendingAction(), QStringLiteral("plan"));
    // The refused text did not become the last action: plan is still filtered.
    now += 100;
    // The clock stands at 10100, 100 ms after "plan" was accepted and inside the 1500 ms window.
    // Had "checkin/7" been remembered, "plan" would count as a change and pass.
    QVERIFY(!library.request(QStringLiteral("plan")));
}

void TestQuickActions::repeatFilter_data()
{
    // The first two lists run in parallel: actions[i] is requested at times[i], in milliseconds
    // from the start of the row.
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QList<qint64>>("times");
    QTest::addColumn<QStringList>("accepted");
    // This row and the next pin the edge: a repeat after 1499 ms is dropped, one after exactly
    // 1500 ms counts as a new request.
    QTest::newRow("same within 1499 ms") << QStringList{"breathe", "breathe"} << QList<qint64>{0, 1499}
                                         << QStringList{"breathe"};
    QTest::newRow("same after 1500 ms") << QStringList{"breathe", "breathe"} << QList<qint64>{0, 1500}
                                        << QStringList{"breathe", "breathe"};
    // Only the latest accepted action is compared. At 20 ms that is "timer", so the second
    // "breathe" passes although the first is just 20 ms old.
    QTest::newRow("another in between") << QStringList{"breathe", "timer", "breathe"} << QList<qint64>{0, 10, 20}
                                        << QStringList{"breathe", "timer", "breathe"};
    // Both texts become "breathe" before they are compared, so different spelling does not get
    // round the filter.
    QTest::newRow("same after normalising")
        << QStringList{"Breathe", " breathe "} << QList<qint64>{0, 200} << QStringList{"breathe"};
}

void TestQuickActions::repeatFilter()
{
    QFETCH(QStringList, actions);
    QFETCH(QList<qint64>, times);
    QFETCH(QStringList, accepted);
    qint64 now = 0;
    QuickActionLibrary library;
    // The library sees 50000 plus the time of the row, so 0 and 1499 arrive as 50000 and 51499.
    // The outcome rests on the difference between them.
    library.setMonotonicClock([&] { return 50000 + now; });
    const QStringList got = acceptedActions(library, [&] {
        for (int i = 0; i < actions.size(); ++i) {
            // The time has to be set before the request, because the library reads the clock while
            // it handles one.
            now = times.at(i);
            library.request(actions.at(i));
        }
    });
    QCOMPARE(got, accepted);
}

void TestQuickActions::handleUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("accepted");
    QTest::newRow("host only") << "tovelin://breathe"
                               << "breathe";
    QTest::newRow("with emotion") << "tovelin://checkin/3"
                                  << "checkin/3";
    QTest::newRow("capitals") << "TOVELIN://CheckIn/2"
                              << "checkin/2";
    // The path is decoded before it is checked: %33 is the character 3.
    QTest::newRow("encoded path") << "tovelin://checkin/%33"
                                  << "checkin/3";
    // A path of just "/" counts as no argument. Passed on as it stands, "plan/" would carry an
    // empty one.
    QTest::newRow("trailing slash only") << "tovelin://plan/"
                                         << "plan";
    QTest::newRow("other scheme") << "https://breathe"
                                  << "";
    // Without "//" the word is the path and the host is empty, so there is no action name to read.
    QTest::newRow("no host") << "tovelin:breathe"
                             << "";
    QTest::newRow("bad emotion") << "tovelin://checkin/9"
                                 << "";
}

void TestQuickActions::handleUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, accepted);
    QuickActionLibrary library;
    const QStringList got = acceptedActions(library, [&] { library.handleUrl(QUrl(url)); });
    // A refusal must give an empty list, not a list holding an empty text: the signal may not be
    // raised at all.
    QCOMPARE(got, accepted.isEmpty() ? QStringList() : QStringList{accepted});
}

void TestQuickActions::desktopMenu()
{
    QuickActionLibrary library;
    const QList<QAction *> menu = library.desktopMenu();
    // The lists hold pointers, so this comparison demands the same QAction objects on each call,
    // not a newly built menu with equal texts.
    QCOMPARE(library.desktopMenu(), menu);
    QStringList texts;
    for (QAction *action : menu)
        texts.append(action->text());
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    QCOMPARE(texts, (QStringList{"How are you right now?", "I'm overwhelmed", "Communication cards",
                                 "Breathing exercise", "Visual timer", "Energy plan"}));
    // The entries are triggered back to back, yet the repeat filter drops none, since each action
    // differs from the one before it.
    const QStringList got = acceptedActions(library, [&] {
        for (QAction *action : menu)
            action->trigger();
    });
    QCOMPARE(got, (QStringList{"checkin", "overload", "cards", "breathe", "timer", "plan"}));
}

void TestQuickActions::handOverWithoutActionShowsWindow()
{
    QuickActionLibrary library;
    // A later start without arguments hands over an empty list, which is turned into "show".
    QCOMPARE(acceptedActions(library, [&] { library.handleHandOver({}); }), QStringList{"show"});
    QCOMPARE(acceptedActions(library,
                             [&] {
                                 // Both forms may be mixed in one hand-over and are carried out in
                                 // the order given.
                                 library.handleHandOver({"--open=timer", "tovelin://checkin/1"});
                             }),
             (QStringList{"timer", "checkin/1"}));
}

void TestQuickActions::badInputThroughAllDoors_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("blanks") << QByteArray("   \t ");
    QTest::newRow("binary") << QByteArray("\xff\xfe\x01\x02\x80", 5);
    // The length is required: without it QByteArray would stop at the NUL and the row would hold
    // plain "breathe", a valid action.
    QTest::newRow("NUL inside") << QByteArray("breathe\0cards", 13);
    QTest::newRow("escape sequence") << QByteArray("breathe\x1b[31m");
    // These bytes are U+FFFD, which UTF-8 decoding also puts in place of bytes it can't read. A
    // text that lost data this way must not pass as the action it resembles.
    QTest::newRow("replacement character") << QByteArray("breathe\xef\xbf\xbd");
    // A tail after the emotion is allowed in itself, as request_data shows, so this row is refused
    // for its length.
    QTest::newRow("overlong tail") << QByteArray("checkin/4/") + QByteArray(4000, 'a');
    QTest::newRow("huge") << QByteArray(200000, 'b');
    QTest::newRow("emotion overflow") << QByteArray("checkin/99999999999999999999");
    QTest::newRow("lookalike letter") << QByteArray("\xd1\x81heckin");
    QTest::newRow("path") << QByteArray("../../etc/passwd");
    QTest::newRow("SQL") << QByteArray("checkin'; DROP TABLE moods;--");
    QTest::newRow("nested URL") << QByteArray("tovelin://checkin");
    QTest::newRow("format character") << QByteArray("checkin/2/\xe2\x80\xae");
}

void TestQuickActions::badInputThroughAllDoors()
{
    QFETCH(QByteArray, input);
    // Bytes that are not valid UTF-8 become U+FFFD here. The command line door therefore gets the
    // decoded text, while the encoded URL and the socket below carry the original bytes.
    const QString text = QString::fromUtf8(input);
    QuickActionLibrary library;

    const QStringList fromCommandLine = acceptedActions(library, [&] {
        library.handleArguments(QuickActionLibrary::outsideArguments({"tovelin", "--open=" + text}));
    });
    QCOMPARE(fromCommandLine, QStringList());

    const QStringList fromUrl = acceptedActions(library, [&] {
        // Slashes stay unencoded so that the text still splits into host and path. The encoded
        // result is pure ASCII, so reading it as Latin-1 loses nothing.
        library.handleUrl(QUrl(QStringLiteral("tovelin://") + QString::fromLatin1(input.toPercentEncoding("/"))));
        // The same text again without encoding, once with a host part and once without.
        library.handleArguments({QStringLiteral("tovelin://") + text, QStringLiteral("tovelin:") + text});
    });
    QCOMPARE(fromUrl, QStringList());

    SingleInstance instance(m_directory->path(), m_runtime.path());
    QCOMPARE(instance.claim(), SingleInstance::Claim::Granted);
    QVERIFY(instance.isListening());
    QObject::connect(&instance, &SingleInstance::handedOver, &library, &QuickActionLibrary::handleHandOver);
    QSignalSpy received(&instance, &SingleInstance::handedOver);
    QSignalSpy refused(&instance, &SingleInstance::handOverRefused);
    const QStringList fromSocket = acceptedActions(library, [&] {
        sendRaw(instance.socketPath(), SingleInstance::HEADER + "\n--open=" + input + "\n");
        // Each message ends in exactly one of the two signals, and which one depends on the row.
        // The wait has to stay inside the door, because acceptedActions stops listening when it
        // returns.
        QTRY_COMPARE(received.count() + refused.count(), 1);
    });
    // At most the window is brought forward; nothing of the input is carried out.
    QVERIFY2(fromSocket.isEmpty() || fromSocket == QStringList{"show"}, qPrintable(fromSocket.join(", ")));
}

void TestQuickActions::malformedHandOver_data()
{
    QTest::addColumn<QByteArray>("message");
    const QByteArray header = SingleInstance::HEADER + "\n";
    QTest::newRow("no header") << QByteArray("--open=breathe\n");
    QTest::newRow("wrong header") << QByteArray("tovelin-handover 2\n--open=breathe\n");
    QTest::newRow("unfinished line") << header + "--open=breathe";
    // 0xc3 opens a two-byte character and 0x28 can't continue it. The valid line before it is not
    // carried out either: a message is taken whole or not at all.
    QTest::newRow("invalid UTF-8") << header + "--open=breathe\n\xc3\x28\n";
    // The 17 bytes are 14 for the argument, a line break, the NUL and a last line break. Without
    // the length the text would end at the NUL and be well formed.
    QTest::newRow("NUL byte") << header + QByteArray("--open=breathe\n\0\n", 17);
    QByteArray many = header;
    // The loop includes the limit itself, so it adds one argument more than is allowed.
    for (int i = 0; i <= SingleInstance::MAXIMUM_ARGUMENTS; ++i)
        many += "--open=breathe\n";
    QTest::newRow("too many arguments") << many;
    QTest::newRow("overlong") << header + "--open=breathe\n" + QByteArray(SingleInstance::MAXIMUM_MESSAGE_BYTES, 'x')
                                     + "\n";
    QTest::newRow("random bytes") << QByteArray("\x00\x01\x02\xff\xfe\xfd\n\n\n", 9);
}

void TestQuickActions::malformedHandOver()
{
    QFETCH(QByteArray, message);
    SingleInstance instance(m_directory->path(), m_runtime.path());
    QCOMPARE(instance.claim(), SingleInstance::Claim::Granted);
    QSignalSpy received(&instance, &SingleInstance::handedOver);
    QSignalSpy refused(&instance, &SingleInstance::handOverRefused);
    sendRaw(instance.socketPath(), message);
    // Waiting for the refusal first gives the next check its meaning: by then the message has been
    // dealt with and can't be delivered later.
    QTRY_COMPARE(refused.count(), 1);
    QCOMPARE(received.count(), 0);

    // The server is still healthy.
    QVERIFY(instance.handOver({"--open=plan"}));
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.first().first().toStringList(), QStringList{"--open=plan"});
}

void TestQuickActions::handOverActivationToken_data()
{
    // "accepted" speaks of the message, not of the token. An unusable token is dropped and the
    // arguments still arrive, while a NUL or invalid UTF-8 refuses the whole message.
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("token");
    const QByteArray header = SingleInstance::HEADER + "\n";
    const QByteArray prefix = SingleInstance::TOKEN_PREFIX;
    const QStringList plan{"--open=plan"};
    QTest::newRow("present") << header + prefix + "kwin-4711_TIME123456\n--open=plan\n"
                             << true << plan << "kwin-4711_TIME123456";
    QTest::newRow("absent") << header + "--open=plan\n" << true << plan << "";
    QTest::newRow("overlong") << header + prefix + QByteArray(WindowActivation::MAXIMUM_TOKEN_LENGTH + 1, 'a')
                                     + "\n--open=plan\n"
                              << true << plan << "";
    // Together with the row above this pins the limit: the maximum length arrives whole, one
    // character more is dropped, not shortened. It also shows that a message with a token and no
    // arguments is accepted.
    QTest::newRow("longest") << header + prefix + QByteArray(WindowActivation::MAXIMUM_TOKEN_LENGTH, 'a') + "\n"
                             << true << QStringList() << QString(WindowActivation::MAXIMUM_TOKEN_LENGTH, 'a');
    // Control characters are valid UTF-8, so they cost only the token, unlike the bytes in the
    // next row.
    QTest::newRow("binary control bytes") << header + prefix + "ab\x01\x1b[2J\x7f\n--open=plan\n" << true << plan << "";
    QTest::newRow("binary, not UTF-8") << header + prefix + "\xff\xfe\x80\n--open=plan\n"
                                       << false << QStringList() << "";
    QTest::newRow("NUL in the token") << header + prefix + QByteArray("ab\0cd\n", 6) << false << QStringList() << "";
    QTest::newRow("blank inside") << header + prefix + "ab cd\n--open=plan\n" << true << plan << "";
    QTest::newRow("not ASCII") << header + prefix + "t\xc3\xb6ken\n--open=plan\n" << true << plan << "";
    QTest::newRow("empty") << header + prefix + "\n--open=plan\n" << true << plan << "";
    // The prefix has a meaning only on the line right after the header. Further down the same line
    // is an ordinary argument and is delivered as written.
    QTest::newRow("only after the header") << header + "--open=plan\n" + prefix + "late\n"
                                           << true << QStringList{"--open=plan", prefix + "late"} << "";
    // The token line plus the full number of arguments must pass, whereas one more argument is
    // refused in malformedHandOver_data.
    QByteArray many = header + prefix + "t\n";
    for (int i = 0; i < SingleInstance::MAXIMUM_ARGUMENTS; ++i)
        many += "--open=breathe\n";
    QTest::newRow("token does not count as an argument")
        << many << true << QStringList(SingleInstance::MAXIMUM_ARGUMENTS, QStringLiteral("--open=breathe")) << "t";
}

void TestQuickActions::handOverActivationToken()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, accepted);
    QFETCH(QStringList, arguments);
    QFETCH(QString, token);
    SingleInstance instance(m_directory->path(), m_runtime.path());
    QCOMPARE(instance.claim(), SingleInstance::Claim::Granted);
    QSignalSpy received(&instance, &SingleInstance::handedOver);
    QSignalSpy refused(&instance, &SingleInstance::handOverRefused);
    sendRaw(instance.socketPath(), message);
    QTRY_COMPARE(received.count() + refused.count(), 1);
    QCOMPARE(received.count(), accepted ? 1 : 0);
    // A refused message leaves the list of received signals empty, so there is nothing to read
    // below.
    if (!accepted)
        return;
    QCOMPARE(received.first().at(0).toStringList(), arguments);
    QCOMPARE(received.first().at(1).toString(), token);
}

// What a later start writes: a token that is no token never leaves it.
void TestQuickActions::encodedTokenTravels_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("arrives");
    QTest::newRow("X11 startup id") << "tovelin-1-host-launcher_TIME98765"
                                    << "tovelin-1-host-launcher_TIME98765";
    QTest::newRow("Wayland token") << "8f3c2a1e-0b7d-4c55-9e2a-1f6b0d3c4e5a"
                                   << "8f3c2a1e-0b7d-4c55-9e2a-1f6b0d3c4e5a";
    QTest::newRow("none") << ""
                          << "";
    QTest::newRow("overlong") << QString(5000, QLatin1Char('x')) << "";
    // Written as it stands, the line break would end the token line and turn the rest into a
    // second argument. The test therefore also checks that "--open=cards" arrives alone.
    QTest::newRow("line break") << "a\n--open=overload"
                                << "";
    QTest::newRow("binary") << QString::fromLatin1("\x01\x02\xff", 3) << "";
}

void TestQuickActions::encodedTokenTravels()
{
    QFETCH(QString, token);
    QFETCH(QString, arrives);
    SingleInstance instance(m_directory->path(), m_runtime.path());
    QCOMPARE(instance.claim(), SingleInstance::Claim::Granted);
    QSignalSpy received(&instance, &SingleInstance::handedOver);
    // The sender is a temporary instance that makes no claim: handing over needs only the same two
    // folders, from which the socket path follows.
    QVERIFY(SingleInstance(m_directory->path(), m_runtime.path()).handOver({"--open=cards"}, token));
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.first().at(0).toStringList(), QStringList{"--open=cards"});
    QCOMPARE(received.first().at(1).toString(), arrives);
}

void TestQuickActions::secondClaimFails()
{
    SingleInstance first(m_directory->path(), m_runtime.path());
    QCOMPARE(first.claim(), SingleInstance::Claim::Granted);
    // A short timeout lets the stalled connection at the end be dropped well within the five
    // seconds that QTRY_COMPARE waits by default.
    first.setReceiveTimeout(200);
    SingleInstance second(m_directory->path(), m_runtime.path());
    QCOMPARE(second.claim(), SingleInstance::Claim::HeldElsewhere);
    // An instance that fails to get the claim still has to know the holder's socket, or it could
    // not hand anything over.
    QCOMPARE(second.socketPath(), first.socketPath());
    // The lock lives beside the data, so another runtime folder or a link to the folder meets it.
    QTemporaryDir otherRuntime;
    SingleInstance otherSession(m_directory->path(), otherRuntime.path());
    QCOMPARE(otherSession.claim(), SingleInstance::Claim::HeldElsewhere);
    QCOMPARE(otherSession.lockPath(), QDir(m_directory->path()).filePath(SingleInstance::LOCK_FILE_NAME));
    const QString link = otherRuntime.filePath(QStringLiteral("data-link"));
    QVERIFY(QFile::link(m_directory->path(), link));
    // The path differs as text but leads to the same folder, so the claim has to follow the folder
    // and not its spelling.
    SingleInstance throughLink(link, m_runtime.path());
    QCOMPARE(throughLink.claim(), SingleInstance::Claim::HeldElsewhere);
    TestDataDirectory other;
    SingleInstance elsewhere(other.path(), m_runtime.path());
    // The reverse case: with the same runtime folder but other data, both claims hold side by
    // side.
    QCOMPARE(elsewhere.claim(), SingleInstance::Claim::Granted);

    // A connection that never finishes its message is dropped after the timeout.
    QSignalSpy received(&first, &SingleInstance::handedOver);
    QSignalSpy refused(&first, &SingleInstance::handOverRefused);
    QLocalSocket stalled;
    stalled.connectToServer(first.socketPath());
    QVERIFY(stalled.waitForConnected(2000));
    // The header and the argument line are complete, but the sender has not closed the connection.
    // Only closing ends a message, so nothing may be carried out yet.
    stalled.write(SingleInstance::HEADER + "\n--open=cards\n");
    stalled.flush();
    QTRY_COMPARE(refused.count(), 1);
    QCOMPARE(received.count(), 0);
}

// The menu's QAction objects call for a GUI application, which this macro creates. The moc file
// follows at the end because the Q_OBJECT class is defined in this source file and must be known
// first.
QTEST_MAIN(TestQuickActions)
#include "tst_quickactions.moc"
