// Hand-written cases of two computers syncing through a folder, each a real
// profile database file, the files real and encrypted.
#include "FileSizeLimit.h"
#include "ReadOnlyFolder.h"
#include "SyncComputer.h"

#include "database/SyncFile.h"
#include "database/SyncSeeds.h"
#include "database/SyncSnapshot.h"
#include "foundation/EnvelopeKeys.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QtTest>

namespace {
// Spliced into SQL as a subquery, so the same step text gives A's id when A runs it and B's id
// when B does.
const QString me = QStringLiteral("(SELECT content FROM preferences WHERE configuration = 'device.id')");
// The cases that use this hold a single mood, so MIN(id) finds the shared row without relying on
// both databases having given it the same number.
const QString firstMood = QStringLiteral("(SELECT MIN(id) FROM moods)");
// Looked up by name where the statement runs, so no step has to know the scale's row number.
const QString sleepScale = QStringLiteral("(SELECT id FROM scales WHERE name = 'Sleep quality')");

// A minute ahead of every stamp the triggers give while the test runs, so the
// written times decide and this computer's own earlier stamps never compete.
qint64 base()
{
    // Set at the first call and then fixed for the whole run. If it followed the clock, a step run
    // later would get a later base, and "@t1" and "@t2" would no longer be exactly 1000 ms apart.
    static const qint64 start = QDateTime::currentMSecsSinceEpoch() + 60000;
    return start;
}

// "@t3" is three seconds after the base, "@day" a day after it, "@me" this computer.
QString expand(QString sql)
{
    // The steps built with stampMood still hold "@me" here. It becomes a subquery, not a value, so
    // the computer that runs the statement fills in its own id.
    sql.replace(QStringLiteral("@me"), me);
    // 86400000 ms is one day, counted from the base and so a day and a minute after the run's
    // first use of it.
    sql.replace(QStringLiteral("@day"), QString::number(base() + 86400000));
    // Offsets are a single digit: "@t3" becomes base + 3000, but "@t12" would be read as "@t1"
    // followed by a 2.
    for (int i = 9; i >= 0; --i)
        sql.replace(QStringLiteral("@t%1").arg(i), QString::number(base() + i * 1000));
    return sql;
}

// A step: "A: sql", "B: sql", or "A: sync".
void runSteps(SyncComputer &a, SyncComputer &b, const QStringList &steps)
{
    // Steps run strictly in list order, and that order decides which computer meets the other's
    // file first.
    for (const QString &step : steps) {
        // Only the first letter is looked at, and anything but 'A' goes to B. The text after the
        // three characters "A: " is the action.
        SyncComputer &computer = step.startsWith(QLatin1Char('A')) ? a : b;
        const QString action = step.mid(3);
        if (action == QStringLiteral("sync")) {
            // A sync step must succeed in full: folder found, merge done, own file written, and no
            // problem with the other computer's file. Cases that expect a failure therefore cannot
            // use runSteps.
            const SyncRound::Report report = computer.sync();
            QVERIFY2(
                report.folderProblem.isEmpty() && report.mergeProblem.isEmpty() && report.wrote,
                qPrintable(step + QLatin1Char(' ') + report.folderProblem + report.mergeProblem + report.writeProblem));
            for (const SyncFolder::Computer &other : report.computers)
                QVERIFY2(other.problem.isEmpty(), qPrintable(other.problem));
        } else {
            // Placeholders are filled in just before the statement runs. On failure the message
            // shows the step as written, with its placeholders, which is easier to find in the
            // table of cases.
            QVERIFY2(computer.exec(expand(action)), qPrintable(step));
        }
    }
}

// The tail of an UPDATE, starting with a comma so that it follows an assignment. arg() puts "@t1"
// or "@day" at %1, and expand() later turns that into milliseconds. It must stay below firstMood,
// since constants like these are initialised in the order they are written.
const QString stampMood = QStringLiteral(", modified_at = %1, modified_by = @me WHERE id = ") + firstMood;
}

// Qt Test runs a function once for each row its "_data" partner adds. Each run makes its own
// temporary folders and its own computers, so rows do not depend on each other; only the base time
// is shared.
class TestSyncMerge : public QObject
{
    Q_OBJECT

private slots:
    // A "_data" function is tied to its test by name alone, so the two must be renamed together.
    void cases_data();
    void cases();
    void joiningTakesTheOthersDefaults();
    void fileIsPrivateAndWhole();
    void badFiles_data();
    void badFiles();
    void copiedDatabaseTakesANewDeviceId();
    void badFolders_data();
    void badFolders();
    void fileGoneWhileRead_data();
    void fileGoneWhileRead();
    void joiningWaitsForFilesThatMayRead_data();
    void joiningWaitsForFilesThatMayRead();
};

// Each row is a script for runSteps and a list of checks of the form "query => expected". Most
// rows write their times by hand, so the winner follows from the stamps and not from how fast the
// test runs.
void TestSyncMerge::cases_data()
{
    QTest::addColumn<QStringList>("steps");
    // Each query must give the same expected text on both computers.
    QTest::addColumn<QStringList>("checks");

    // Leaves both computers with the same mood, 'start', before they diverge. A must sync first,
    // since B can only take the mood from a file that is already in the folder.
    const QStringList shared{"A: INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES "
                             "('2025-03-01T08:00:00', 1, 50, 50, 'start')",
                             "A: sync", "B: sync"};
    // group_concat gives NULL when there are no rows, and 'none' stands in for it so that a
    // deleted mood can be checked as text.
    const QString notes = QStringLiteral("SELECT IFNULL(group_concat(notes), 'none') FROM moods");

    // A's edit is stamped base + 2000 and B's base + 1000, so B must drop its own text when it
    // reads A's file, and A must keep its text when it then reads B's.
    QTest::newRow("edited on both, A later")
        << shared
               + QStringList{"B: UPDATE moods SET notes = 'B'" + stampMood.arg("@t1"),
                             "A: UPDATE moods SET notes = 'A'" + stampMood.arg("@t2"), "A: sync", "B: sync", "A: sync"}
        << QStringList{notes + " => A"};
    // The mirror of the row above: B keeps its text against A's older one, and A learns of it only
    // in its second sync, which is why the steps end with one.
    QTest::newRow("edited on both, B later")
        << shared
               + QStringList{"A: UPDATE moods SET notes = 'A'" + stampMood.arg("@t1"),
                             "B: UPDATE moods SET notes = 'B'" + stampMood.arg("@t2"), "A: sync", "B: sync", "A: sync"}
        << QStringList{notes + " => B"};
    // Deleting a mood leaves a record in deletions. Its time is overwritten with base + 2000 so
    // that it beats A's edit at base + 1000. Both computers must end without the mood but with the
    // one record, which keeps the deletion known.
    QTest::newRow("edit, then a later delete")
        << shared
               + QStringList{"A: UPDATE moods SET notes = 'A'" + stampMood.arg("@t1"),
                             "B: DELETE FROM moods",
                             "B: UPDATE deletions SET deleted_at = @t2",
                             "A: sync",
                             "B: sync",
                             "A: sync"}
        << QStringList{notes + " => none", "SELECT COUNT(*) FROM deletions WHERE table_name = 'moods' => 1"};
    // The times are swapped: deletion at base + 1000, edit at base + 2000. The mood has to come
    // back on B, and its deletion record has to go on both, or the two would contradict each
    // other.
    QTest::newRow("delete, then a later edit")
        << shared
               + QStringList{"B: DELETE FROM moods",
                             "B: UPDATE deletions SET deleted_at = @t1",
                             "A: UPDATE moods SET notes = 'A'" + stampMood.arg("@t2"),
                             "B: sync",
                             "A: sync",
                             "B: sync"}
        << QStringList{notes + " => A", "SELECT COUNT(*) FROM deletions WHERE table_name = 'moods' => 0"};
    // B's file with the older edit is in the folder before A's deletion is. A meets a mood it has
    // already deleted and must not take it back; B then loses it when it reads A's file.
    QTest::newRow("delete on one side, the other syncs first")
        << shared
               + QStringList{"A: DELETE FROM moods",
                             "A: UPDATE deletions SET deleted_at = @t2",
                             "B: UPDATE moods SET notes = 'B'" + stampMood.arg("@t1"),
                             "B: sync",
                             "A: sync",
                             "B: sync"}
        << QStringList{notes + " => none"};
    // The second update on B leaves the notes as they are and only moves the mood's stamp to base
    // + 1000. The new value, 8 in place of 3, has to reach A together with its mood.
    QTest::newRow("a child row changed on one side") << QStringList{
        "A: INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES "
        "('2025-03-01T08:00:00', 1, 50, 50, 'start')",
        "A: INSERT INTO moods_scales (moods_id, scales_id, value) VALUES (" + firstMood + ", " + sleepScale + ", 3)",
        "A: sync",
        "B: sync",
        "B: UPDATE moods_scales SET value = 8",
        "B: UPDATE moods SET notes = notes" + stampMood.arg("@t1"),
        "B: sync",
        "A: sync"} << QStringList{"SELECT group_concat(value) FROM moods_scales => 8", notes + " => start"};
    // A removes a scale for which B has just recorded a 6. The mood must survive, while the value
    // goes with its scale, and B's file, which still lists the scale, must not bring it back to A.
    QTest::newRow("scale removed while the other recorded values")
        << QStringList{"A: sync",
                       "B: sync",
                       "B: INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES "
                       "('2025-03-01T08:00:00', 1, 50, 50, 'with sleep')",
                       "B: INSERT INTO moods_scales (moods_id, scales_id, value) VALUES (" + firstMood + ", "
                           + sleepScale + ", 6)",
                       "A: DELETE FROM scales WHERE name = 'Sleep quality'",
                       "B: sync",
                       "A: sync",
                       "B: sync"}
        << QStringList{notes + " => with sleep", "SELECT COUNT(*) FROM moods_scales => 0",
                       "SELECT COUNT(*) FROM scales WHERE name = 'Sleep quality' => 0"};
    // MAX(id) is the entry inserted one step earlier. Name and position are joined into "Volume7"
    // for the check. The count of 6 shows that using a default trigger in an entry adds no second
    // copy of it to the defaults.
    QTest::newRow("trigger entry with its items")
        << QStringList{"A: INSERT INTO triggers (stamp, notes) VALUES ('2025-03-01T08:00:00.000', 'bus')",
                       "A: INSERT INTO triggers_data (triggers_id, default_triggers_name, position) "
                       "VALUES ((SELECT MAX(id) FROM triggers), 'Volume', 7)",
                       "A: sync", "B: sync", "A: sync"}
        << QStringList{"SELECT group_concat(default_triggers_name || position) FROM triggers_data => Volume7",
                       "SELECT COUNT(*) FROM default_triggers => 6"};
    // The tick refers to its step by a local row number, so the check joins to the step's text:
    // 'Get up' and the day give "Get up2025-03-01". The 27 steps show that none was doubled on the
    // way.
    QTest::newRow("routine tick travels with its step")
        << QStringList{"A: sync", "B: sync",
                       "B: INSERT INTO routine_done (routine_steps_id, day) VALUES ((SELECT id FROM routine_steps "
                       "WHERE text = 'Get up'), '2025-03-01')",
                       "B: sync", "A: sync"}
        << QStringList{"SELECT group_concat(s.text || d.day) FROM routine_done d JOIN routine_steps s ON s.id = "
                       "d.routine_steps_id => Get up2025-03-01",
                       "SELECT COUNT(*) FROM routine_steps => 27"};
    // Neither statement gives a time, so the change must be noticed without one. A has to take
    // both options from B's file instead of putting its own values back.
    QTest::newRow("an option changed on one side")
        << QStringList{"A: sync",
                       "B: sync",
                       "B: REPLACE INTO preferences VALUES ('energy.budget', '9')",
                       "B: REPLACE INTO preferences VALUES ('aboutme.name', 'Sam')",
                       "B: sync",
                       "A: sync"}
        << QStringList{"SELECT content FROM preferences WHERE configuration = 'energy.budget' => 9",
                       "SELECT content FROM preferences WHERE configuration = 'aboutme.name' => Sam"};
    // Both add 'Crowds' on their own before either has seen the other's. The merge must settle on
    // one row with one identity: six defaults and one new trigger make 7 different uuids, on both
    // computers.
    QTest::newRow("same trigger name made on both")
        << QStringList{"A: sync",
                       "B: sync",
                       "A: INSERT INTO default_triggers (name) VALUES ('Crowds')",
                       "B: INSERT INTO default_triggers (name) VALUES ('Crowds')",
                       "A: sync",
                       "B: sync",
                       "A: sync"}
        << QStringList{"SELECT COUNT(*) FROM default_triggers WHERE name = 'Crowds' => 1",
                       "SELECT COUNT(DISTINCT uuid) FROM default_triggers => 7"};
    // B's clock is a day ahead: its edit carries tomorrow's time. A's edit, made
    // after it has seen B's, still wins, and B's later edit after that too.
    QTest::newRow("the other clock a day ahead")
        << shared
               + QStringList{"B: UPDATE moods SET notes = 'B ahead'" + stampMood.arg("@day"),
                             "B: sync",
                             "A: sync",
                             "A: UPDATE moods SET notes = 'A after'",
                             "A: sync",
                             "B: sync"}
        << QStringList{notes + " => A after"};
    // The same with a deletion. A's DELETE is given no time by hand, so the stamp it gets must
    // come after B's, which lies a day ahead. A stamp taken from A's clock alone would lose, and
    // the mood would return.
    QTest::newRow("this clock a day behind")
        << shared
               + QStringList{"B: UPDATE moods SET notes = 'B'" + stampMood.arg("@day"),
                             "B: sync",
                             "A: sync",
                             "A: DELETE FROM moods",
                             "A: sync",
                             "B: sync"}
        << QStringList{notes + " => none"};
}

// Runs the row's steps, asks both computers each check, and finally compares the two profiles as a
// whole, which catches differences no check asks about.
void TestSyncMerge::cases()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, checks);
    QTemporaryDir folder;
    SyncComputer a(QStringLiteral("A"), folder.path());
    SyncComputer b(QStringLiteral("B"), folder.path());
    runSteps(a, b, steps);
    // A failed QVERIFY leaves only the function it stands in. Without this test the checks would
    // go on with computers whose steps were cut short, and hide the real failure under later ones.
    if (QTest::currentTestFailed())
        return;
    for (const QString &check : checks) {
        // The query comes before " => " and the expected text after it, so a query must not
        // contain that sequence itself. Results are compared as text: a count of 1 matches "1".
        const QStringList parts = check.split(QStringLiteral(" => "));
        QCOMPARE(a.scalar(parts.at(0)).toString(), parts.at(1));
        QCOMPARE(b.scalar(parts.at(0)).toString(), parts.at(1));
    }
    if (a.contents() != b.contents()) {
        QFile fa("/tmp/a.json");
        fa.open(QIODevice::WriteOnly);
        fa.write(a.contents().toUtf8());
        QFile fb("/tmp/b.json");
        fb.open(QIODevice::WriteOnly);
        fb.write(b.contents().toUtf8());
    }
    QCOMPARE(a.contents(), b.contents());
}

// The first computer was used for a while: a default edited, one removed, one added.
void TestSyncMerge::joiningTakesTheOthersDefaults()
{
    QTemporaryDir folder;
    SyncComputer a(QStringLiteral("A"), folder.path());
    // These changes come before A's first sync, so B later has to choose between its own untouched
    // defaults and a file in which some are changed or absent.
    QVERIFY(a.exec("UPDATE strategies SET text = 'Breathe slowly, count to four' WHERE text = 'Breathe slowly'"));
    QVERIFY(a.exec("DELETE FROM cards WHERE text = 'No'"));
    QVERIFY(a.exec("DELETE FROM activity_templates WHERE name = 'Shopping'"));
    QVERIFY(a.exec("INSERT INTO cards (text, symbol, position) VALUES ('Later, please.', '', 10)"));
    QVERIFY(a.exec("UPDATE routines SET name = 'Mornings' WHERE name = 'Morning'"));
    QVERIFY(a.sync().wrote);

    // B starts with a full set of defaults of its own. Its sync must replace them with A's, and
    // A's second sync shows that B's file brings nothing back.
    SyncComputer b(QStringLiteral("B"), folder.path());
    QVERIFY(b.sync().wrote);
    QVERIFY(a.sync().wrote);
    // Nine defaults, less 'No', plus 'Later, please.' make nine again. Had B kept its own 'No',
    // there would be ten.
    QCOMPARE(b.scalar("SELECT COUNT(*) FROM cards").toInt(), 9);
    QCOMPARE(b.scalar("SELECT COUNT(*) FROM strategies").toInt(), 4);
    QCOMPARE(b.scalar("SELECT COUNT(*) FROM activity_templates").toInt(), 6);
    // The renamed 'Mornings' must take the place of B's own 'Morning'. Matching by name alone
    // would leave both, and a sixth routine.
    QCOMPARE(b.scalar("SELECT COUNT(*) FROM routines").toInt(), 5);
    QCOMPARE(b.scalar("SELECT COUNT(*) FROM routine_steps").toInt(), 27);
    QCOMPARE(b.scalar("SELECT COUNT(*) FROM scales").toInt(), 3);
    QCOMPARE(b.scalar("SELECT COUNT(*) FROM default_triggers").toInt(), 6);
    QCOMPARE(a.contents(), b.contents());

    // Two new profiles that start together share their defaults by identity.
    QTemporaryDir second;
    // C finds an empty folder and D joins C. C's second sync then reads D's file, and its cards
    // must stay at 9 instead of doubling.
    SyncComputer c(QStringLiteral("C"), second.path());
    SyncComputer d(QStringLiteral("D"), second.path());
    QVERIFY(c.sync().wrote);
    QVERIFY(d.sync().wrote);
    QVERIFY(c.sync().wrote);
    QCOMPARE(c.scalar("SELECT COUNT(*) FROM cards").toInt(), 9);
    // The uuid of a default follows from its table and its text, so two computers that never met
    // give the same card the same identity.
    QCOMPARE(d.scalar("SELECT uuid FROM cards WHERE text = 'Yes'").toString(),
             SyncSeeds::seedUuid(QStringLiteral("cards"), QStringLiteral("Yes")));
    QCOMPARE(c.contents(), d.contents());

    // A default removed after the first computer's first sync travels as a deletion
    // record; the joining computer's own copy of it is newer, yet it stays removed.
    QTemporaryDir third;
    SyncComputer e(QStringLiteral("E"), third.path());
    // This first sync has to come before the deletions below; it is what sets this case apart from
    // the first one, where the defaults were removed before any sync.
    QVERIFY(e.sync().wrote);
    QVERIFY(e.exec("DELETE FROM cards WHERE text = 'Yes'"));
    // MIN(name) picks one default trigger without naming it, so the six become the five checked
    // below.
    QVERIFY(e.exec("DELETE FROM default_triggers WHERE name = (SELECT MIN(name) FROM default_triggers)"));
    QVERIFY(e.sync().wrote);
    SyncComputer f(QStringLiteral("F"), third.path());
    QVERIFY(f.sync().wrote);
    // E reads F's file here. If F had written its own 'Yes' card, this is the sync that would
    // bring it back to E.
    QVERIFY(e.sync().wrote);
    QCOMPARE(e.scalar("SELECT COUNT(*) FROM cards WHERE text = 'Yes'").toInt(), 0);
    QCOMPARE(e.scalar("SELECT COUNT(*) FROM default_triggers").toInt(), 5);
    QCOMPARE(e.contents(), f.contents());
}

// Looks at one written file from outside, through its mode, its bytes and its neighbours in the
// folder, and then from inside, through what decoding gives.
void TestSyncMerge::fileIsPrivateAndWhole()
{
    QTemporaryDir folder;
    SyncComputer a(QStringLiteral("A"), folder.path());
    QVERIFY(a.exec("INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES ('2025-03-01T08:00:00', 1, 50, "
                   "50, 'very private words')"));
    QVERIFY(a.sync().wrote);
    const QString path = QDir(folder.path()).filePath(SyncFile::fileName(a.deviceId()));
    // 0600 lets the owner read and write, and gives group and others nothing.
    QCOMPARE(TestDataDirectory::modeOf(path), 0600);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.contains("very private words"));
    // No temporary file stays behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // The computer was made without naming a password. Decoding with this one shows it is the one
    // used for such a computer, and that the file can be read without the profile.
    EnvelopeKeys keys(QStringLiteral("sync password"));
    const SyncFile::Contents contents = SyncFile::decode(bytes, keys);
    QCOMPARE(int(contents.status), int(SyncFile::Status::Ok));
    // These options belong to one computer. A device.id that travelled, for example, would leave
    // two computers claiming the same file name.
    QVERIFY(!contents.payload.value(QStringLiteral("options")).toObject().contains(QStringLiteral("device.id")));
    QVERIFY(!contents.payload.value(QStringLiteral("options")).toObject().contains(QStringLiteral("version")));
    QVERIFY(
        !contents.payload.value(QStringLiteral("options")).toObject().contains(QStringLiteral("show.welcome_page")));
    // An option that does travel must be there; otherwise an empty options object would pass the
    // three checks above.
    QVERIFY(contents.payload.value(QStringLiteral("options")).toObject().contains(QStringLiteral("energy.budget")));
}

// Each word picks one change in badFiles(): to the password, to the payload before it is
// encrypted, or to the finished bytes.
void TestSyncMerge::badFiles_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addRow("wrong password") << "password";
    QTest::addRow("newer format") << "format";
    QTest::addRow("newer format inside") << "inner format";
    QTest::addRow("tampered") << "tamper";
    QTest::addRow("a value a restore refuses") << "value";
    QTest::addRow("not json") << "garbage";
    QTest::addRow("speaks for another computer") << "device";
}

// A file that cannot be merged changes nothing and is named with its computer.
void TestSyncMerge::badFiles()
{
    QFETCH(QString, damage);
    QTemporaryDir folder;
    // A never syncs here. Its file is put together by hand under A's name, so that it can be
    // damaged at a chosen layer.
    SyncComputer a(QStringLiteral("A"), folder.path());
    SyncComputer b(QStringLiteral("B"), folder.path());
    QVERIFY(a.exec("INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES ('2025-03-01T08:00:00', 1, 50, "
                   "50, 'from A')"));
    // B's first sync runs in an empty folder, so the state kept in "before" is that of a computer
    // that has already synced.
    QVERIFY(b.sync().wrote);
    const QString before = b.contents();
    const QString path = QDir(folder.path()).filePath(SyncFile::fileName(a.deviceId()));

    // The same payload a sync would write, here still unencrypted, so values can be changed and
    // then encoded with a valid seal.
    QJsonObject payload = SyncSnapshot::read(a.database().database(), ApplicationInfo::VERSION, "A", 1);
    QString password = QStringLiteral("sync password");
    if (damage == QStringLiteral("password"))
        password = QStringLiteral("another password");
    if (damage == QStringLiteral("inner format"))
        payload.insert(QStringLiteral("format"), 2);
    // An emotion of 9 is out of range, yet the file decrypts without fault, so only a check of the
    // values can refuse it. QJson hands out copies, which is why mood, array and tables are each
    // put back into their parent.
    if (damage == QStringLiteral("value")) {
        QJsonObject tables = payload.value(QStringLiteral("tables")).toObject();
        QJsonArray moods = tables.value(QStringLiteral("moods")).toArray();
        QJsonObject mood = moods.at(0).toObject();
        mood.insert(QStringLiteral("emotion"), 9);
        moods.replace(0, mood);
        tables.insert(QStringLiteral("moods"), moods);
        payload.insert(QStringLiteral("tables"), tables);
    }
    if (damage == QStringLiteral("device"))
        payload.insert(QStringLiteral("device"), b.deviceId());
    EnvelopeKeys keys(password);
    QByteArray bytes = SyncFile::encode(payload, keys, QStringLiteral("origin"));
    // The payload now names B. Turning the id back to A's in the readable part of the file leaves
    // the contradiction to be found inside the encrypted payload.
    if (damage == QStringLiteral("device"))
        bytes.replace(b.deviceId().toLatin1(), a.deviceId().toLatin1());
    // Changes the format number outside the encrypted part; "inner format" above changes the one
    // within it, so both are checked.
    if (damage == QStringLiteral("format"))
        bytes.replace("\"format\": 1", "\"format\": 2");
    // The searched text is 9 characters long, so adding 20 lands on the twelfth character of the
    // data. The swap always gives a different character and keeps the length, so the JSON stays
    // well formed and only the encrypted content is wrong.
    if (damage == QStringLiteral("tamper")) {
        const qsizetype data = bytes.indexOf("\"data\": \"") + 20;
        bytes[data] = bytes[data] == 'A' ? 'B' : 'A';
    }
    // Starts like a sync file but the object is never closed, so it cannot be parsed.
    if (damage == QStringLiteral("garbage"))
        bytes = "{\"application\": \"Tovelin\", \"type\": \"sync\", ";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    // The refused file still counts as one computer, found by its name, with a problem of its own.
    // The merge as a whole reports none, B's profile is unchanged, and A's mood has not come in.
    const SyncRound::Report report = b.sync();
    QCOMPARE(report.computers.size(), 1);
    QCOMPARE(report.computers.at(0).device, a.deviceId());
    QVERIFY(!report.computers.at(0).problem.isEmpty());
    QVERIFY(report.mergeProblem.isEmpty());
    QCOMPARE(b.contents(), before);
    QCOMPARE(b.scalar("SELECT COUNT(*) FROM moods").toInt(), 0);
}

// A profile file copied to another place keeps its device.id; the first copy
// that finds its name taken by the other takes a new one, and both then sync.
void TestSyncMerge::copiedDatabaseTakesANewDeviceId()
{
    QTemporaryDir folder;
    SyncComputer a(QStringLiteral("A"), folder.path());
    QVERIFY(a.exec("INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES ('2025-03-01T08:00:00', 1, 50, "
                   "50, 'from A')"));
    SyncComputer b(QStringLiteral("B"), folder.path());
    const QString copied = a.deviceId();
    QVERIFY(b.exec("DELETE FROM moods"));
    // Closing lets SQLite move its write-ahead log into the main file, so copying that one file
    // below takes the whole profile.
    a.database().database().close();
    b.database().database().close();
    // QFile::copy does not overwrite, so B's old database has to go first. Its "-wal" and "-shm"
    // go with it, as SQLite could otherwise apply a log from the old database to the copied one.
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(b.path() + QLatin1String(suffix));
    QVERIFY(QFile::copy(a.path(), b.path()));
    QVERIFY(!a.database().reopen(ApplicationInfo::VERSION).hasErrors());
    QVERIFY(!b.database().reopen(ApplicationInfo::VERSION).hasErrors());
    QCOMPARE(b.deviceId(), copied);

    // A syncs first and so holds the file name that goes with the shared id. B is then the one
    // that finds it taken.
    QVERIFY(a.sync().wrote);
    QVERIFY(b.exec("UPDATE moods SET notes = 'edited on B'"));
    // B sees that the file under its own name came from another place, takes a new id and writes
    // under that, all in the same sync.
    const SyncRound::Report report = b.sync();
    QVERIFY(report.newDeviceId);
    QVERIFY(report.wrote);
    QVERIFY(b.deviceId() != copied);
    QCOMPARE(a.deviceId(), copied);
    // A must keep its id. If it changed too, the two would leave stale files behind; the two files
    // counted below are one for each id.
    QVERIFY(!a.sync().newDeviceId);
    QCOMPARE(a.scalar("SELECT notes FROM moods").toString(), QStringLiteral("edited on B"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

void TestSyncMerge::badFolders_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("missing") << "missing";
    QTest::addRow("read-only") << "read-only";
    QTest::addRow("full disk") << "full";
    QTest::addRow("foreign files") << "foreign";
}

// Each is told on the page and changes nothing: neither the profile nor the file already there.
void TestSyncMerge::badFolders()
{
    QFETCH(QString, kind);
    QTemporaryDir parent;
    QString folder = parent.path();
    // A path inside the temporary folder that is never created.
    if (kind == QStringLiteral("missing"))
        folder = parent.filePath(QStringLiteral("gone"));
    SyncComputer a(QStringLiteral("A"), folder);
    QVERIFY(a.exec("INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES ('2025-03-01T08:00:00', 1, 50, "
                   "50, 'first')"));
    // Here the sync has to succeed. The names include some that resemble a sync file, yet none may
    // be listed as a computer. Five files remain: these four, untouched in number, and A's own.
    if (kind == QStringLiteral("foreign")) {
        for (const char *name : {"notes.txt", "tovelin-sync-nonsense.json", ".stfolder", "tovelin-sync-.json"}) {
            QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not ours");
        }
        const SyncRound::Report report = a.sync();
        QVERIFY(report.wrote);
        QVERIFY(report.computers.isEmpty());
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 5);
        return;
    }
    const QString path = QDir(folder).filePath(SyncFile::fileName(a.deviceId()));
    QByteArray old;
    // The other kinds need a good file in place first, to show afterwards that the failed write
    // left it alone. With no folder there is nothing to keep, and "old" stays empty.
    if (kind != QStringLiteral("missing")) {
        QVERIFY(a.sync().wrote);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        old = file.readAll();
    }
    // Changed after the good file was written, so a write that went through in spite of the bad
    // folder would show as different bytes.
    QVERIFY(a.exec("UPDATE moods SET notes = 'second'"));
    const QString before = a.contents();
    QString problem;
    // A missing folder is told as a folder problem and one that refuses the file as a write
    // problem, so each kind reads its own field.
    if (kind == QStringLiteral("missing")) {
        const SyncRound::Report report = a.sync();
        QVERIFY(!report.wrote);
        problem = report.folderProblem;
    } else if (kind == QStringLiteral("read-only")) {
        // Has to be a named object: it must live until the end of the block, with the sync run
        // inside it.
        const ReadOnlyFolder readOnly(folder);
        QVERIFY(readOnly.isReadOnly());
        const SyncRound::Report report = a.sync();
        QVERIFY(!report.wrote);
        problem = report.writeProblem;
    } else {
        // The snapshot is read before the limit is set, so only the writing of the file meets it.
        // Half the old size cannot hold the new file: with an old file of 40000 bytes, writing
        // would stop at 20000.
        const QJsonObject payload = SyncSnapshot::read(a.database().database(), ApplicationInfo::VERSION, "A", 2);
        const FileSizeLimit limit(rlim_t(old.size() / 2));
        problem = SyncRound::write(folder, payload, QStringLiteral("sync password"), QStringLiteral("origin"));
    }
    QVERIFY(!problem.isEmpty());
    QCOMPARE(a.contents(), before);
    QFile file(path);
    if (kind == QStringLiteral("missing")) {
        QVERIFY(!file.exists());
        return;
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // Hidden files are counted too, so a half-written temporary file left beside the old one would
    // make this 2.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Both changes are tried on a computer that has synced before and on one that has not, because
// only the second still has untouched defaults to lose.
void TestSyncMerge::fileGoneWhileRead_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("joining");
    QTest::addRow("removed, computer in step") << "remove" << false;
    QTest::addRow("removed, computer joining") << "remove" << true;
    QTest::addRow("replaced whole, computer in step") << "replace" << false;
    QTest::addRow("replaced whole, computer joining") << "replace" << true;
}

// Between listing the folder and reading a file, a sync tool may remove it or
// rename a new one over it. A file gone is told and changes nothing, not even a
// joining computer's defaults; a file replaced is read as it is now.
void TestSyncMerge::fileGoneWhileRead()
{
    QFETCH(QString, change);
    QFETCH(bool, joining);
    QTemporaryDir folder;
    SyncComputer a(QStringLiteral("A"), folder.path());
    // A syncs before it removes the card, so the removal travels as a deletion record that a
    // joining B has to respect.
    QVERIFY(a.sync().wrote);
    QVERIFY(a.exec("DELETE FROM cards WHERE id = (SELECT MIN(id) FROM cards)"));
    QVERIFY(a.exec("INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES ('2025-03-01T08:00:00', 1, 50, "
                   "50, 'first')"));
    QVERIFY(a.sync().wrote);
    SyncComputer b(QStringLiteral("B"), folder.path());
    // In step, B has joined and holds 'first', while A's file already says 'second'. There is thus
    // something new to miss when the file vanishes. A joining B has not synced at all.
    if (!joining) {
        QVERIFY(b.sync().wrote);
        QVERIFY(a.exec("UPDATE moods SET notes = 'second'"));
        QVERIFY(a.sync().wrote);
    }
    const QString aFile = QDir(folder.path()).filePath(SyncFile::fileName(a.deviceId()));
    const QString bFile = QDir(folder.path()).filePath(SyncFile::fileName(b.deviceId()));
    // A joining B has no file yet, which gives an empty array; the comparison at the end then
    // demands that there is still none.
    const QByteArray bFileBefore = [&] {
        QFile file(bFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const QString before = b.contents();

    // From here the sync is done by hand, as listing, reading and merging, so that A's file can
    // change after its name was listed.
    const QStringList names = SyncFolder::fileNames(folder.path());
    QVERIFY(names.contains(SyncFile::fileName(a.deviceId())));
    if (change == QStringLiteral("remove")) {
        QVERIFY(QFile::remove(aFile));
    } else {
        QVERIFY(a.exec("UPDATE moods SET notes = 'replaced'"));
        QVERIFY(a.sync().wrote);
    }
    // Reads from the list made before the change, so a removed file is still asked for.
    const SyncFolder::Reading reading
        = SyncFolder::readFiles(folder.path(), names, QStringLiteral("sync password"), b.deviceId(),
                                SyncRound::originOf(b.path()), ApplicationInfo::VERSION, &b.cache());
    SyncRound::Report report;
    // merge() changes the profile and returns what should be written; this test does not write it.
    // An empty payload means that nothing is to be written.
    const QJsonObject payload
        = SyncRound::merge(b.library(), reading, QStringLiteral("B"), QDateTime::currentMSecsSinceEpoch(), report);
    QVERIFY(report.folderProblem.isEmpty() && report.mergeProblem.isEmpty());
    QCOMPARE(report.computers.size(), 1);
    const SyncFolder::Computer &other = report.computers.at(0);
    QCOMPARE(other.device, a.deviceId());
    // The new file stands under the same name, so reading must give 'replaced', neither the older
    // text nor a problem.
    if (change == QStringLiteral("replace")) {
        QCOMPARE(other.problem, QString());
        QCOMPARE(b.scalar("SELECT notes FROM moods").toString(), QStringLiteral("replaced"));
        QVERIFY(!payload.isEmpty());
        return;
    }
    QVERIFY2(other.problem.contains(QStringLiteral("changed while it was read")), qPrintable(other.problem));
    QCOMPARE(b.contents(), before);
    // The mark for having joined stays as it was: set for a computer in step, absent for one still
    // joining, so the next sync treats it as new again.
    QCOMPARE(b.library().existsConfiguration(QStringLiteral("sync.joined")), !joining);
    if (joining)
        QVERIFY2(payload.isEmpty(), "a computer that has joined nobody writes nothing yet");
    QFile file(bFile);
    QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), bFileBefore);

    // The next sync finds the file again: B joins without bringing back the card A removed.
    QVERIFY(a.sync().wrote);
    // Joining now has A's file to read. If B had written its defaults earlier, the removed card
    // could have come back; nine defaults less one leave 8.
    QVERIFY(b.sync().wrote);
    QVERIFY(a.sync().wrote);
    QCOMPARE(b.contents(), a.contents());
    QCOMPARE(a.scalar("SELECT COUNT(*) FROM cards").toInt(), 8);
}

// "waits" is true where the same file may become readable later, with the right password or a
// newer program, and false where it is broken in itself.
void TestSyncMerge::joiningWaitsForFilesThatMayRead_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("waits");
    QTest::addRow("another password") << "password" << true;
    QTest::addRow("a newer format") << "format" << true;
    QTest::addRow("damaged for good") << "garbage" << false;
}

// A new profile whose only other file cannot be read yet changes and writes
// nothing; a damaged file, which only its computer can mend, does not hold it back.
void TestSyncMerge::joiningWaitsForFilesThatMayRead()
{
    QFETCH(QString, damage);
    QFETCH(bool, waits);
    QTemporaryDir folder;
    // For "password" the file is a good one from a computer that uses another password, so nothing
    // in it needs to be changed.
    SyncComputer a(QStringLiteral("A"), folder.path(),
                   damage == QStringLiteral("password") ? QStringLiteral("another password")
                                                        : QStringLiteral("sync password"));
    QVERIFY(a.sync().wrote);
    QFile file(QDir(folder.path()).filePath(SyncFile::fileName(a.deviceId())));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The format stands in the readable part of the file, so it can be changed without the key.
    // Half a file, below, ends in the middle of its JSON.
    if (damage == QStringLiteral("format"))
        bytes.replace("\"format\": 1", "\"format\": 2");
    if (damage == QStringLiteral("garbage"))
        bytes = bytes.left(bytes.size() / 2);
    // The file is emptied before it is rewritten; a half written over the whole would leave the
    // old second half behind it. resize() also moves the position back to the start.
    QVERIFY(file.resize(0) && file.write(bytes) == bytes.size());
    // Closed before B syncs, so that the bytes are on their way out of the buffer and B reads the
    // damaged file.
    file.close();

    SyncComputer b(QStringLiteral("B"), folder.path());
    const QString before = b.contents();
    const SyncRound::Report report = b.sync();
    QCOMPARE(report.computers.size(), 1);
    QVERIFY(!report.computers.at(0).problem.isEmpty());
    // Writing, the mark for having joined and B's own file go together: all three happen when the
    // damage is final, and none while the file may still become readable.
    QCOMPARE(report.wrote, !waits);
    QCOMPARE(b.library().existsConfiguration(QStringLiteral("sync.joined")), !waits);
    QCOMPARE(QFile::exists(QDir(folder.path()).filePath(SyncFile::fileName(b.deviceId()))), !waits);
    if (waits)
        QCOMPARE(b.contents(), before);
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSyncMerge)
#include "tst_syncmerge.moc"
