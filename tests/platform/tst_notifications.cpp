/*
 * Drives NotificationScheduler against a recording notification service on a private bus, or
 * against a fallback function where no service can be reached. Tests hand it reminder records as
 * JSON, with a clock set shortly before the due time, so real timers fire within a fraction of a
 * second. What the service received is then compared with the record, and clicks or closings are
 * played back as signals from the service's connection. The service object and both connections
 * serve the whole run; init() clears only what was recorded and the capabilities. The last test
 * joins the scheduler to QuickActionLibrary and follows a click to the pending action.
 */
#include "PrivateSessionBus.h"
#include "TestDataDirectory.h"
#include "platform/NotificationScheduler.h"
#include "platform/QuickActionLibrary.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QJsonObject>
#include <QtTest>

#include <ctime>

namespace {
// What the desktop's notification service would show, recorded.
class RecordingNotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Received
    {
        QString appName;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };
    // Cleared by init(), which also starts the numbers handed out by Notify() afresh.
    QList<Received> received;
    // Tests change this before a reminder falls due, to act as a server with or without markup and
    // action buttons.
    QStringList capabilities{QStringLiteral("body")};

public slots:
    QStringList GetCapabilities() { return capabilities; }
    // The slot names and the order and types of the parameters are what callers see on the bus, so
    // changing them would break the match with the notification interface. The unnamed parameters
    // aren't recorded.
    uint Notify(const QString &appName, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &hints, int)
    {
        // Appended before the number is worked out: the first notification leaves a size of 1 and
        // gets 101, the second gets 102. The click tests rely on these numbers.
        received.append({appName, summary, body, actions, hints});
        // Numbers of other clients' notifications come in between.
        return uint(received.size()) + 100;
    }
    // Does nothing and sends no NotificationClosed; a test that wants that signal sends it with
    // emitServiceSignal().
    void CloseNotification(uint) { }
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion)
    {
        vendor = QStringLiteral("test");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("recorder");
    }
};

// The time goes in unchecked, so that tests can also build records with a malformed one.
QJsonObject daily(const QString &time, const QString &body)
{
    return {{"repeat", true}, {"time", time}, {"title", "Tovelin"}, {"body", body}};
}

// Works on its own copy of the record. An empty action is still inserted, as an empty string
// rather than a missing key.
QJsonObject withAction(QJsonObject record, const QString &action)
{
    record.insert("action", action);
    return record;
}

// A signal of the notification service, as the desktop sends it when the person acts.
void emitServiceSignal(const QString &name, const QVariantList &arguments)
{
    // Goes out on the "service" connection, which owns the service name, so the scheduler sees it
    // coming from the real sender. A failing QVERIFY here marks the test as failed but returns
    // only from this helper.
    QDBusMessage message = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                      QStringLiteral("org.freedesktop.Notifications"), name);
    message.setArguments(arguments);
    QVERIFY(QDBusConnection(QStringLiteral("service")).send(message));
}

// The moment is written without a time zone and so is read as local time, like the clock that
// schedulerAt() sets.
QJsonObject once(const QString &at, const QString &body)
{
    return {{"repeat", false}, {"at", at}, {"title", "Tovelin"}, {"body", body}};
}

const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
}

class TestNotifications : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void dueRequestArrives_data();
    void dueRequestArrives();
    void replacedListRemovesOldRequests();
    void identifiersRenumbered_data();
    void identifiersRenumbered();
    void fallbackWithoutService();
    void dailyTimeSkippedByClockChange();
    void clickCarriesOutTheAction_data();
    void clickCarriesOutTheAction();
    void closedNotificationIsForgotten();
    void fallbackCarriesTheAction();
    void clickBecomesThePendingQuickAction();

private:
    // A scheduler whose clock stands at the given moment now and runs on in real time.
    std::unique_ptr<NotificationScheduler>
    schedulerAt(const QDateTime &moment, const QDBusConnection &bus = QDBusConnection(QStringLiteral("client")));

    TestDataDirectory m_directory;
    PrivateSessionBus m_bus;
    QString m_address;
    // The bus connection holds only a plain pointer to this object, so it has to live until
    // cleanupTestCase() closes the "service" connection.
    std::unique_ptr<RecordingNotificationService> m_service;
};

// The object is registered before the service name, so nobody can find the name with nothing
// behind it. The "client" connection opened last is the one schedulerAt() uses by default.
void TestNotifications::initTestCase()
{
    QVERIFY2(m_bus.start(), qPrintable(m_bus.errorString()));
    m_address = m_bus.address();

    QDBusConnection serviceBus = QDBusConnection::connectToBus(m_address, QStringLiteral("service"));
    QVERIFY(serviceBus.isConnected());
    m_service = std::make_unique<RecordingNotificationService>();
    QVERIFY(serviceBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), m_service.get(),
                                      QDBusConnection::ExportAllSlots));
    QVERIFY(serviceBus.registerService(serviceName));
    QVERIFY(QDBusConnection::connectToBus(m_address, QStringLiteral("client")).isConnected());
}

void TestNotifications::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("service"));
    m_bus.stop();
}

// The service name isn't taken back here, so a test that gives it up has to register it again
// itself.
void TestNotifications::init()
{
    m_service->received.clear();
    m_service->capabilities = {QStringLiteral("body")};
}

std::unique_ptr<NotificationScheduler> TestNotifications::schedulerAt(const QDateTime &moment,
                                                                      const QDBusConnection &bus)
{
    auto scheduler = std::make_unique<NotificationScheduler>(bus);
    // Keeps the distance between the real time and the wanted moment, and the clock adds it to the
    // real time at each call. Set to 07:59:59.700, the clock reads 08:00:00.000 after 300 ms of
    // real time, so timers and clock stay in step.
    const qint64 offset = QDateTime::currentDateTime().msecsTo(moment);
    scheduler->setClock([offset] { return QDateTime::currentDateTime().addMSecs(offset); });
    return scheduler;
}

void TestNotifications::dueRequestArrives_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QJsonObject>("record");
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QDateTime>("nextDue");
    // 300 ms before eight: long enough to look at the pending request first, short enough to wait
    // for.
    const QDateTime morning(QDate(2030, 3, 4), QTime(7, 59, 59, 700));
    QTest::newRow("one-off") << morning << once("2030-03-04T08:00:00", "The time is up.") << QStringList{"body"}
                             << "The time is up." << QDateTime();
    // A daily reminder stays pending after it was shown and moves on to the same time on 5 March.
    // The one-off rows expect an invalid date instead.
    QTest::newRow("daily comes again tomorrow")
        << morning << daily("08:00", "How are you right now?") << QStringList{"body"} << "How are you right now?"
        << QDateTime(QDate(2030, 3, 5), QTime(8, 0));
    // With "body-markup" the server would read <b> as a tag, so & and < must arrive as &amp; and
    // &lt;. The next row sends the same text to a server without that capability, where escaping
    // would show up as clutter.
    QTest::newRow("markup escaped where the server reads it")
        << morning << once("2030-03-04T08:00:00", "Tea & <b>cake</b>") << QStringList{"body", "body-markup"}
        << "Tea &amp; &lt;b&gt;cake&lt;/b&gt;" << QDateTime();
    QTest::newRow("markup kept where the server shows text")
        << morning << once("2030-03-04T08:00:00", "Tea & <b>cake</b>") << QStringList{"body"} << "Tea & <b>cake</b>"
        << QDateTime();
}

void TestNotifications::dueRequestArrives()
{
    QFETCH(QDateTime, now);
    QFETCH(QJsonObject, record);
    QFETCH(QStringList, capabilities);
    QFETCH(QString, body);
    QFETCH(QDateTime, nextDue);
    m_service->capabilities = capabilities;
    auto scheduler = schedulerAt(now);
    scheduler->scheduleReminders({record});
    // Checked before any event loop runs, so the request can't have been shown yet.
    QCOMPARE(scheduler->pendingIdentifiers(), QStringList{"tovelin.reminder.0"});

    QTRY_COMPARE(m_service->received.size(), 1);
    const auto &received = m_service->received.first();
    QCOMPARE(received.summary, QStringLiteral("Tovelin"));
    QCOMPARE(received.body, body);
    QCOMPARE(received.appName, QStringLiteral("Tovelin"));
    QCOMPARE(received.hints.value(QStringLiteral("desktop-entry")).toString(),
             QStringLiteral("com.harlenwick.Tovelin"));
    QCOMPARE(scheduler->nextDue(QStringLiteral("tovelin.reminder.0")), nextDue);
    // A request is pending exactly as long as it has a next due moment: gone for a one-off, still
    // there for a daily one.
    QCOMPARE(scheduler->pendingIdentifiers().isEmpty(), !nextDue.isValid());
}

void TestNotifications::replacedListRemovesOldRequests()
{
    const QString at = QStringLiteral("2030-03-04T08:00:00");
    auto scheduler = schedulerAt(QDateTime(QDate(2030, 3, 4), QTime(7, 59, 59, 600)));
    scheduler->scheduleReminders({once(at, "old one"), daily("08:00", "old daily")});
    // The empty list has to cancel both requests while they still have about 400 ms to go. The
    // third list then uses the same due moment, so a timer left over from the first would show
    // itself in the count.
    scheduler->scheduleReminders({});
    QVERIFY(scheduler->pendingIdentifiers().isEmpty());
    scheduler->scheduleReminders({once(at, "new")});
    // The old requests were due at the same moment and listed first: shown, they would have come first.
    QTRY_VERIFY(!m_service->received.isEmpty());
    QCOMPARE(m_service->received.first().body, QStringLiteral("new"));
    QCOMPARE(m_service->received.size(), 1);
}

// The number in an identifier comes from the record's place in the list. The rows show which
// records take up a number and which are passed over.
void TestNotifications::identifiersRenumbered_data()
{
    QTest::addColumn<QJsonArray>("first");
    QTest::addColumn<QJsonArray>("second");
    QTest::addColumn<QStringList>("pending");
    const QString later = QStringLiteral("2030-03-04T12:00:00");
    // "8" isn't of the form hour:minute and "not a date" can't be read, so neither counts. The
    // one-off at noon gets 0 and the daily one at 10:30 gets 1.
    QTest::newRow("bad records use no number")
        << QJsonArray{daily("09:00", "a")}
        << QJsonArray{daily("8", "bad"), once(later, "b"), once("not a date", "bad"), daily("10:30", "c")}
        << QStringList{"tovelin.reminder.0", "tovelin.reminder.1"};
    // The clock stands at 07:00, so the one-off at 06:00 will not be shown, yet it uses up 0. The
    // daily reminder behind it becomes 1.
    QTest::newRow("a passed moment keeps its number")
        << QJsonArray{daily("09:00", "a"), daily("10:00", "b")}
        << QJsonArray{once("2030-03-04T06:00:00", "passed"), daily("09:00", "a")} << QStringList{"tovelin.reminder.1"};
    // "25:00" has the right form but no such hour exists: it takes 0 and never becomes pending.
    // "x:15" still counts as a time and gets 1.
    QTest::newRow("impossible time keeps its number")
        << QJsonArray{} << QJsonArray{daily("25:00", "never"), daily("x:15", "at 00:15")}
        << QStringList{"tovelin.reminder.1"};
}

void TestNotifications::identifiersRenumbered()
{
    QFETCH(QJsonArray, first);
    QFETCH(QJsonArray, second);
    QFETCH(QStringList, pending);
    auto scheduler = schedulerAt(QDateTime(QDate(2030, 3, 4), QTime(7, 0)));
    scheduler->scheduleReminders(first);
    // The second list replaces the first, so identifiers of the first must not linger in the
    // result.
    scheduler->scheduleReminders(second);
    QCOMPARE(scheduler->pendingIdentifiers(), pending);
}

void TestNotifications::fallbackWithoutService()
{
    QDBusConnection serviceBus(QStringLiteral("service"));
    QVERIFY(serviceBus.unregisterService(serviceName));
    // Declared before the schedulers because their fallback functions write to it by reference and
    // must not outlive it.
    QStringList fallback;
    const QDateTime now(QDate(2030, 3, 4), QTime(7, 59, 59, 700));
    auto scheduler = schedulerAt(now);
    scheduler->setFallback([&](const QString &title, const QString &body, const QString &) {
        fallback << title + QStringLiteral(": ") + body;
        return true;
    });
    scheduler->scheduleReminders({once("2030-03-04T08:00:00", "via the tray")});
    QTRY_COMPARE(fallback, QStringList{"Tovelin: via the tray"});
    // Later tests need the service back. It also gives the second half its point: the service is
    // there, but a scheduler without a bus must not reach it.
    QVERIFY(serviceBus.registerService(serviceName));

    // No bus at all: straight to the fallback.
    auto unconnected = schedulerAt(
        now, QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), QStringLiteral("none")));
    unconnected->setFallback([&](const QString &, const QString &body, const QString &) {
        fallback << body;
        return true;
    });
    unconnected->scheduleReminders({daily("08:00", "no bus")});
    QTRY_COMPARE(fallback.size(), 2);
    QCOMPARE(fallback.last(), QStringLiteral("no bus"));
    // Neither reminder may have reached the service besides the fallback, or the person would see
    // it twice.
    QCOMPARE(m_service->received.size(), 0);
    QDBusConnection::disconnectFromBus(QStringLiteral("none"));
}

void TestNotifications::dailyTimeSkippedByClockChange()
{
    // 02:30 does not exist in Berlin on 31 March 2030.
    const QByteArray zone = qgetenv("TZ");
    // Both the variable and tzset() are needed before the scheduler is built, since the start
    // moment, the reminder time and the clock are all read in local time.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    // The reminder is shown at 02:30 on 30 March. On the 31st clocks jump from 02:00 to 03:00, so
    // the next due moment must be 1 April and not a time that never comes.
    auto scheduler = schedulerAt(QDateTime(QDate(2030, 3, 30), QTime(2, 29, 59, 700)));
    scheduler->scheduleReminders({daily("02:30", "night routine")});
    QTRY_COMPARE(m_service->received.size(), 1);
    const QDateTime next = scheduler->nextDue(QStringLiteral("tovelin.reminder.0"));
    // Gives a wrongly repeated notification time to arrive before the count is checked below.
    QTest::qWait(100);
    // The zone is put back before the last comparisons, because a failing one returns at once.
    qputenv("TZ", zone);
    tzset();
    QCOMPARE(next.date(), QDate(2030, 4, 1));
    // Shown once, not again and again for the missing moment.
    QCOMPARE(m_service->received.size(), 1);
}

// The actionsSent column is what the service must receive, and invoked is what the scheduler must
// report as "action|token", with nothing after the bar when no token came.
void TestNotifications::clickCarriesOutTheAction_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<QStringList>("actionsSent");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("ours");
    QTest::addColumn<QStringList>("invoked");
    const QStringList withButtons{"body", "actions"};
    const QStringList plain{"body"};
    // The list is flat, in pairs of key and label. "default" stands for a click on the
    // notification itself; the "open" button is added only when the server says it supports
    // actions.
    const QStringList defaultOnly{"default", "Open"};
    const QStringList bothActions{"default", "Open", "open", "Open"};
    QTest::newRow("check-in, click on the notification") << "checkin" << plain << defaultOnly << ""
                                                         << "default" << true << QStringList{"checkin|"};
    QTest::newRow("timer, the Open button") << "timer" << withButtons << bothActions << ""
                                            << "open" << true << QStringList{"timer|"};
    QTest::newRow("plan with the server's activation token") << "plan" << withButtons << bothActions << "kwin-1234"
                                                             << "default" << true << QStringList{"plan|kwin-1234"};
    QTest::newRow("routine names its routine") << "show/routine/7" << plain << defaultOnly << ""
                                               << "default" << true << QStringList{"show/routine/7|"};
    // The notification is the scheduler's own, but it never offered a "snooze" key, so the click
    // must be ignored.
    QTest::newRow("an action key that is not ours") << "checkin" << withButtons << bothActions << ""
                                                    << "snooze" << true << QStringList();
    QTest::newRow("another program's notification") << "checkin" << plain << defaultOnly << ""
                                                    << "default" << false << QStringList();
    // Without an action there is nothing to open, so no keys are sent even though this server
    // could show buttons.
    QTest::newRow("no action, no click target") << "" << withButtons << QStringList() << ""
                                                << "default" << true << QStringList();
}

void TestNotifications::clickCarriesOutTheAction()
{
    QFETCH(QString, action);
    QFETCH(QStringList, capabilities);
    QFETCH(QStringList, actionsSent);
    QFETCH(QString, token);
    QFETCH(QString, clicked);
    QFETCH(bool, ours);
    QFETCH(QStringList, invoked);
    m_service->capabilities = capabilities;
    auto scheduler = schedulerAt(QDateTime(QDate(2030, 3, 4), QTime(7, 59, 59, 700)));
    QStringList got;
    connect(scheduler.get(), &NotificationScheduler::actionInvoked, this,
            [&](const QString &quickAction, const QString &activationToken) {
                got << quickAction + QLatin1Char('|') + activationToken;
            });
    scheduler->scheduleReminders({withAction(once("2030-03-04T08:00:00", "How are you right now?"), action)});
    QTRY_COMPARE(m_service->received.size(), 1);
    QCOMPARE(m_service->received.first().actions, actionsSent);
    // The service records the call before its reply with the number gets back. Waiting for the
    // count makes sure the scheduler knows 101 before the click arrives. A notification without an
    // action isn't kept at all.
    QTRY_COMPARE(scheduler->openNotificationCount(), action.isEmpty() ? 0 : 1);

    // 101 is what Notify() returned for the first notification; 55 was never handed out and so
    // stands for another program's.
    const uint number = ours ? 101u : 55u;
    // The token travels in a signal of its own and must go out ahead of the click it belongs to.
    if (!token.isEmpty())
        emitServiceSignal(QStringLiteral("ActivationToken"), {number, token});
    emitServiceSignal(QStringLiteral("ActionInvoked"), {number, clicked});
    if (invoked.isEmpty()) {
        // A signal that does come shows that nothing would have come of the click.
        emitServiceSignal(QStringLiteral("NotificationClosed"), {101u, 2u});
        QTRY_COMPARE(scheduler->openNotificationCount(), 0);
    }
    QTRY_COMPARE(got, invoked);
}

void TestNotifications::closedNotificationIsForgotten()
{
    auto scheduler = schedulerAt(QDateTime(QDate(2030, 3, 4), QTime(7, 59, 59, 700)));
    QStringList got;
    connect(scheduler.get(), &NotificationScheduler::actionInvoked, this,
            [&](const QString &quickAction, const QString &) { got << quickAction; });
    const QString at = QStringLiteral("2030-03-04T08:00:00");
    // Both are due at the same moment and must be shown in list order, since the numbers depend on
    // it: "timer" gets 101 and "plan" gets 102.
    scheduler->scheduleReminders(
        {withAction(once(at, "The time is up."), "timer"), withAction(once(at, "Now: Walk"), "plan")});
    QTRY_COMPARE(scheduler->openNotificationCount(), 2);
    // Only 101 is closed, so one of the two stays open and can still be clicked.
    emitServiceSignal(QStringLiteral("NotificationClosed"), {101u, 1u});
    QTRY_COMPARE(scheduler->openNotificationCount(), 1);
    // Signals come in order: once the second click is seen, the first was seen and dropped.
    emitServiceSignal(QStringLiteral("ActionInvoked"), {101u, QStringLiteral("default")});
    emitServiceSignal(QStringLiteral("ActionInvoked"), {102u, QStringLiteral("default")});
    // Just "plan" may be reported; "timer" in the list would mean that a closed notification was
    // still remembered.
    QTRY_COMPARE(got, QStringList{"plan"});
}

// The third argument of the fallback has to carry the record's action unchanged, so that a click
// on whatever the fallback shows can still lead to the right place.
void TestNotifications::fallbackCarriesTheAction()
{
    auto unconnected
        = schedulerAt(QDateTime(QDate(2030, 3, 4), QTime(7, 59, 59, 700)),
                      QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), QStringLiteral("none")));
    QStringList actions;
    unconnected->setFallback([&](const QString &, const QString &, const QString &action) {
        actions << action;
        return true;
    });
    unconnected->scheduleReminders({withAction(daily("08:00", "Time for your routine"), "show/routine/3")});
    QTRY_COMPARE(actions, QStringList{"show/routine/3"});
    // Frees the name, which the earlier fallback test uses as well.
    QDBusConnection::disconnectFromBus(QStringLiteral("none"));
}

// Wired as the start-up wires it: the window then takes the pending action.
void TestNotifications::clickBecomesThePendingQuickAction()
{
    auto scheduler = schedulerAt(QDateTime(QDate(2030, 3, 4), QTime(7, 59, 59, 700)));
    QuickActionLibrary quickActions;
    connect(scheduler.get(), &NotificationScheduler::actionInvoked, &quickActions,
            &QuickActionLibrary::requestWithActivation);
    // Placed before the click so that the request is counted. Its arrival shows that the library
    // has taken the action in, and only then is the pending action fetched.
    QSignalSpy requested(&quickActions, &QuickActionLibrary::actionRequested);
    scheduler->scheduleReminders({withAction(daily("08:00", "Time for your routine"), "show/routine/12")});
    QTRY_COMPARE(scheduler->openNotificationCount(), 1);
    emitServiceSignal(QStringLiteral("ActionInvoked"), {101u, QStringLiteral("default")});
    QTRY_COMPARE(requested.count(), 1);
    // The text must come through whole, with the routine's number, as it was written in the
    // record.
    QCOMPARE(quickActions.takePendingAction(), QStringLiteral("show/routine/12"));
}

QTEST_GUILESS_MAIN(TestNotifications)
#include "tst_notifications.moc"
