/*
 * Checks the list of reminders that a ReminderLibrary builds from settings and database, and how
 * that list reaches the notification scheduler. Each test sets up a Fixture with a fixed clock,
 * writes settings, routines or activities, and reads the result through collectEntries. describe
 * turns the entries into short lines, so one comparison covers time, text and order. Check-ins
 * come first, then the end of the timer, routines and activity warnings, and this order matters
 * when the list is cut.
 */
#include "TestDatabase.h"
#include "app/SettingsLibrary.h"
#include "platform/NotificationScheduler.h"
#include "platform/ReminderLibrary.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The default "now" of the fixture. Expected times depend on it: 08:00 has passed on this day,
// 14:30 is still ahead.
const QDateTime afternoon(QDate(2030, 3, 4), QTime(14, 0));

// One line per entry: "daily HH:mm | body" or "once yyyy-MM-ddTHH:mm:ss | body".
QStringList describe(const QJsonArray &entries)
{
    QStringList lines;
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        // A repeating entry keeps its time of day under "time", a single one its full date and
        // time under "at". Reading the wrong key would give an empty text.
        const bool repeat = entry.value("repeat").toBool();
        lines << (repeat ? "daily " + entry.value("time").toString() : "once " + entry.value("at").toString()) + " | "
                     + entry.value("body").toString();
    }
    return lines;
}

// Joins a database, settings and the library under test. The library gets pointers to the other
// two, so they have to be declared before it: members are built in this order and destroyed in
// reverse.
struct Fixture
{
    TestDatabase database;
    SettingsLibrary settings;
    ReminderLibrary reminders{&settings, &database.library()};
    explicit Fixture(const QDateTime &now = afternoon)
    {
        // The time is captured by copy, because the clock is called long after the constructor's
        // reference may have ended.
        reminders.setClock([now] { return now; });
    }
    void plan(const QString &day, const QString &name, const QString &time)
    {
        QVERIFY(database.library().addActivity(day, name, 1, time, 30) > 0);
    }
};

const QString checkInBody = QStringLiteral("How are you right now? Take a moment for yourself, if you like.");
}

class TestReminders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void checkIns_data();
    void checkIns();
    void timerEnd_data();
    void timerEnd();
    void routines();
    void activityWarnings_data();
    void activityWarnings();
    void orderAndCutAtSixty();
    void closedDatabaseEndsTheList();
    void applyReplacesTheScheduledList();
    void everyKindCarriesItsAction();
};

void TestReminders::initTestCase()
{
    // Whatever is scheduled here must never reach the user's desktop.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
}

void TestReminders::checkIns_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("times");
    QTest::addColumn<QStringList>("expected");
    // A repeated time is dropped at its second place, and the others keep the order in which they
    // were written.
    QTest::newRow("repeated time once") << true << "08:00,20:00,08:00"
                                        << QStringList{"daily 08:00 | " + checkInBody, "daily 20:00 | " + checkInBody};
    QTest::newRow("disabled") << false << "08:00" << QStringList();
    // The text splits into empty parts, "ab:cd", "25:00" and "07:30". Only the last is a time of
    // day, and the bad parts do not spoil it.
    QTest::newRow("bad and empty parts skipped")
        << true << ",ab:cd,,25:00,07:30," << QStringList{"daily 07:30 | " + checkInBody};
    QTest::newRow("none") << true << "" << QStringList();
}

void TestReminders::checkIns()
{
    QFETCH(bool, enabled);
    QFETCH(QString, times);
    QFETCH(QStringList, expected);
    Fixture fixture;
    fixture.settings.setValue("reminders/enabled", enabled);
    fixture.settings.setValue("reminders/times", times);
    const QJsonArray entries = fixture.reminders.collectEntries();
    QCOMPARE(describe(entries), expected);
    // describe leaves the title out, so it is checked separately.
    for (const QJsonValue &entry : entries)
        QCOMPARE(entry.toObject().value("title").toString(), QStringLiteral("Tovelin"));
}

void TestReminders::timerEnd_data()
{
    QTest::addColumn<qint64>("end");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("expected");
    // The setting holds milliseconds since the epoch. 300 seconds after 14:00 gives the 14:05
    // expected below.
    const qint64 inFiveMinutes = afternoon.addSecs(300).toMSecsSinceEpoch();
    QTest::newRow("label trimmed") << inFiveMinutes << "  Tea  "
                                   << QStringList{"once 2030-03-04T14:05:00 | The time is up: Tea"};
    // A label of blanks is empty after trimming, so the text ends with a full stop and has no
    // colon.
    QTest::newRow("no label") << inFiveMinutes << "   " << QStringList{"once 2030-03-04T14:05:00 | The time is up."};
    // One second before the clock is enough for the timer to count as over.
    QTest::newRow("passed") << afternoon.addSecs(-1).toMSecsSinceEpoch() << "Tea" << QStringList();
    QTest::newRow("not running") << qint64(0) << "" << QStringList();
}

void TestReminders::timerEnd()
{
    QFETCH(qint64, end);
    QFETCH(QString, label);
    QFETCH(QStringList, expected);
    Fixture fixture;
    fixture.settings.setValue("timer/end", end);
    fixture.settings.setValue("timer/label", label);
    QCOMPARE(describe(fixture.reminders.collectEntries()), expected);
}

void TestReminders::routines()
{
    Fixture fixture;
    DatabaseLibrary &database = fixture.database.library();
    const int walk = database.addRoutine("Walk");
    const int late = database.addRoutine("Late");
    QVERIFY(walk > 0 && late > 0);
    QVERIFY(database.updateRoutine(walk, "Walk", "07:15"));
    // "later" is not a time of day. The routine itself exists, but it gets no reminder and does
    // not disturb "Walk".
    QVERIFY(database.updateRoutine(late, "Late", "later"));
    // The marker "T:" shows that the name passes through the translation before it is put into the
    // text.
    fixture.reminders.setNameTranslation([](const QString &name) { return QStringLiteral("T:") + name; });
    QCOMPARE(describe(fixture.reminders.collectEntries()),
             QStringList{"daily 07:15 | Time for your routine \"T:Walk\"."});
}

void TestReminders::activityWarnings_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("warnings");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QStringList>("expected");
    // Cut off before a possible plural ending, since activityWarnings compares only the beginning
    // of each line.
    const QString inTen = QString::fromUtf8("In 10 minute");
    // With 0 minutes the warning falls on the start itself and reads "Now:" instead of counting
    // minutes.
    QTest::newRow("at the start") << afternoon << "1"
                                  << "0"
                                  << QStringList{"once 2030-03-04T14:30:00 | Now: Walk",
                                                 "once 2030-03-05T09:00:00 | Now: Bake"};
    QTest::newRow("ten minutes before") << afternoon << "1"
                                        << "10"
                                        << QStringList{"once 2030-03-04T14:20:00 | " + inTen,
                                                       "once 2030-03-05T08:50:00 | " + inTen};
    // The clock stands at 14:20, exactly when the warning for 14:30 is due. That no longer counts
    // as ahead, so only tomorrow's is left.
    QTest::newRow("warning moment reached") << afternoon.addSecs(20 * 60) << "1"
                                            << "10" << QStringList{"once 2030-03-05T08:50:00 | " + inTen};
    QTest::newRow("warnings off") << afternoon << "0"
                                  << "10" << QStringList();
    // An unusable number of minutes switches the warnings off; no default takes its place.
    QTest::newRow("minutes not a number") << afternoon << "1"
                                          << "ten" << QStringList();
    QTest::newRow("negative minutes") << afternoon << "1"
                                      << "-5" << QStringList();
    // 2147483647 minutes times 60 does not fit into 32 bits. No entry may come out of it, least of
    // all one at a wrapped-round time.
    QTest::newRow("huge minutes") << afternoon << "1"
                                  << "2147483647" << QStringList();
}

void TestReminders::activityWarnings()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, warnings);
    QFETCH(QString, minutes);
    QFETCH(QStringList, expected);
    Fixture fixture(now);
    DatabaseLibrary &database = fixture.database.library();
    // Only "Walk" and "Bake" can give a warning. The others drop out because they began before the
    // clock, have no time, lie two days ahead or are done.
    fixture.plan("2030-03-04", "Walk", "14:30");
    fixture.plan("2030-03-04", "Earlier", "13:00");
    fixture.plan("2030-03-04", "Untimed", "");
    fixture.plan("2030-03-05", "Bake", "09:00");
    fixture.plan("2030-03-06", "Too far", "09:00");
    const int done = database.addActivity("2030-03-04", "Done", 1, "16:00", 30);
    QVERIFY(database.setActivityDone(done, true));
    QVERIFY(database.setConfiguration("plan.warnings", warnings));
    QVERIFY(database.setConfiguration("plan.warning_minutes", minutes));

    const QStringList got = describe(fixture.reminders.collectEntries());
    // The sizes are compared first so that the loop can't read past the end of the expected list.
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(got.at(i).startsWith(expected.at(i)), qPrintable(got.at(i)));
    // The beginning compared above stops before the activity's name, so the name is checked here
    // for the last entry.
    if (minutes == QStringLiteral("10") && !got.isEmpty())
        QVERIFY(got.last().endsWith(QStringLiteral(": Bake")));
}

void TestReminders::orderAndCutAtSixty()
{
    // Midnight puts the timer and the 67 steps, which run from 01:00 to 02:06, in the future. None
    // is left out for having passed.
    Fixture fixture(QDateTime(QDate(2030, 3, 4), QTime(0, 0)));
    fixture.settings.setValue("reminders/enabled", true);
    fixture.settings.setValue("reminders/times", "20:00,08:00");
    fixture.settings.setValue("timer/end", QDateTime(QDate(2030, 3, 4), QTime(0, 30)).toMSecsSinceEpoch());
    QVERIFY(fixture.database.library().setConfiguration("plan.warning_minutes", "0"));
    for (int i = 0; i < 67; ++i)
        fixture.plan("2030-03-04", QStringLiteral("Step %1").arg(i, 2, 10, QLatin1Char('0')),
                     QTime(1, 0).addSecs(i * 60).toString("HH:mm"));
    const QStringList got = describe(fixture.reminders.collectEntries());
    // Two check-ins, the timer and 67 steps make 70 candidates. With the first three places taken,
    // 57 steps fit into sixty entries, so "Step 56" is the last.
    QCOMPARE(got.size(), ReminderLibrary::MAXIMUM_ENTRIES);
    // Daily entries keep the order of the setting and are not sorted by time, so 20:00 stays ahead
    // of 08:00.
    QCOMPARE(got.at(0), "daily 20:00 | " + checkInBody);
    QCOMPARE(got.at(1), "daily 08:00 | " + checkInBody);
    QCOMPARE(got.at(2), QStringLiteral("once 2030-03-04T00:30:00 | The time is up."));
    QCOMPARE(got.at(3), QStringLiteral("once 2030-03-04T01:00:00 | Now: Step 00"));
    QCOMPARE(got.last(), QStringLiteral("once 2030-03-04T01:56:00 | Now: Step 56"));
}

void TestReminders::closedDatabaseEndsTheList()
{
    Fixture fixture;
    fixture.settings.setValue("reminders/enabled", true);
    fixture.settings.setValue("reminders/times", "08:00");
    fixture.plan("2030-03-04", "Walk", "14:30");
    // The activity is stored before the database closes, so its absence below comes from the
    // closing. The check-in needs only the settings and survives.
    fixture.database.library().database().close();
    QCOMPARE(describe(fixture.reminders.collectEntries()), QStringList{"daily 08:00 | " + checkInBody});
}

void TestReminders::applyReplacesTheScheduledList()
{
    Fixture fixture;
    QVERIFY(!fixture.reminders.isPersistent());
    fixture.settings.setValue("reminders/enabled", true);
    fixture.settings.setValue("reminders/times", "08:00,09:00");
    fixture.reminders.apply();
    // Identifiers count from 0 by position in the list, not by time or kind, so a new list uses
    // the same ones again.
    QCOMPARE(fixture.reminders.scheduler()->pendingIdentifiers(),
             (QStringList{"tovelin.reminder.0", "tovelin.reminder.1"}));
    // At 14:00 today's 08:00 has passed, so the next one is due the following day.
    QCOMPARE(fixture.reminders.scheduler()->nextDue("tovelin.reminder.0"), QDateTime(QDate(2030, 3, 5), QTime(8, 0)));

    // A reload of the database (a profile switch) schedules anew.
    fixture.settings.setValue("reminders/times", "10:00");
    // The test does not call apply again: the signal alone must renew the list. The old list had
    // two entries, so "tovelin.reminder.1" has to disappear and 0 has to move to 10:00.
    emit fixture.database.library().databaseReloaded();
    QCOMPARE(fixture.reminders.scheduler()->pendingIdentifiers(), QStringList{"tovelin.reminder.0"});
    QCOMPARE(fixture.reminders.scheduler()->nextDue("tovelin.reminder.0"), QDateTime(QDate(2030, 3, 5), QTime(10, 0)));
}

// A click on the notification carries out this quick action.
void TestReminders::everyKindCarriesItsAction()
{
    Fixture fixture;
    fixture.settings.setValue("reminders/enabled", true);
    fixture.settings.setValue("reminders/times", "08:00");
    fixture.settings.setValue("timer/end", afternoon.addSecs(300).toMSecsSinceEpoch());
    DatabaseLibrary &database = fixture.database.library();
    const int walk = database.addRoutine("Walk");
    QVERIFY(database.updateRoutine(walk, "Walk", "07:15"));
    fixture.plan("2030-03-04", "Shopping", "15:00");
    QStringList actions;
    for (const QJsonValue &entry : fixture.reminders.collectEntries())
        actions << entry.toObject().value("action").toString();
    // The actions stand in the order of the list. The routine's action carries the id from the
    // database, in the form show/routine/ followed by the number, so a click can lead to that
    // routine.
    QCOMPARE(actions, (QStringList{"checkin", "timer", "show/routine/" + QString::number(walk), "plan"}));
}

// These tests need an event loop but no windows, so an application without GUI is enough and no
// display is required.
QTEST_GUILESS_MAIN(TestReminders)
#include "tst_reminders.moc"
