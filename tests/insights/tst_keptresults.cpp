/*
 * Checks that results kept between calls do not outlive the data or the language they were made
 * from. One InsightsLibrary reads everything, something changes, and its next answers must equal
 * those of a second one created only after the change. The changes are functions in a data table,
 * which write through the library, by plain SQL, over a second connection or by switching to
 * another profile. Rollback and language have tests of their own, because there a change is undone
 * or none is made to the data.
 */
#include "MarkingTranslator.h"
#include "ProfileGenerator.h"
#include "SqlRecords.h"
#include "TestDatabase.h"
#include "TestDays.h"
#include "database/DayTotals.h"
#include "insights/InsightsLibrary.h"

#include <QSqlQuery>
#include <QtTest>

#include <functional>

using D = TestDays;

namespace {
const int periods[] = {0, 7, 30, 365};

// Every result text the insights keep, for each period.
QStringList resultsOf(const InsightsLibrary &insights)
{
    // Three texts per period in a fixed order, so two lists can be compared entry by entry.
    QStringList results;
    for (int days : periods) {
        results << insights.getStatistics(days) << insights.getCorrelations(days)
                << insights.getCourseStatistics(days, 40);
    }
    return results;
}

// The profile opened in place of the test's own, kept until the test ends.
std::unique_ptr<TestDatabase> otherProfile;

// 400 days reach beyond the longest period of 365, so that period too is filled from its first
// day.
void fillRecentMonths(const QSqlDatabase &database)
{
    const QDate today = QDate::currentDate();
    QVERIFY(ProfileGenerator().generateDays(database, today.addDays(-400), today));
}
}

using Write = std::function<bool(TestDatabase &)>;
// Lets QTest carry the functions as a data column.
Q_DECLARE_METATYPE(Write)

// The insights keep a period's results between calls. After any write, from
// anywhere, a library that kept them must answer as one that never did.
class TestKeptResults : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs init and cleanup around each data row too, so a write never meets the changes of
    // the row before.
    void init();
    void cleanup();
    void currentAfterEveryWrite_data();
    void currentAfterEveryWrite();
    void currentAfterARolledBackWrite();
    void currentInAnotherLanguage();

private:
    std::unique_ptr<TestDatabase> m_db;
};

void TestKeptResults::init()
{
    m_db = std::make_unique<TestDatabase>();
    fillRecentMonths(m_db->database());
    // Results are first read at the generation of tables just built, which tables built again must not repeat.
    QVERIFY(m_db->library().rebuildDayTotals());
}

void TestKeptResults::cleanup()
{
    // The row that opens another profile leaves this library on the file of otherProfile, so the
    // library goes first and the file's owner after it.
    m_db.reset();
    otherProfile.reset();
}

void TestKeptResults::currentAfterEveryWrite_data()
{
    QTest::addColumn<Write>("write");
    // The rows below capture this helper by value, since they run only after this function has
    // returned.
    const auto scale = [](TestDatabase &db) { return db.scalar(QStringLiteral("SELECT MIN(id) FROM scales")).toInt(); };
    QTest::newRow("new check-in") << Write([](TestDatabase &db) {
        return db.library().createMood(QDateTime::currentDateTime(), 4, 5, 95, QString()) > 0;
    });
    QTest::newRow("check-in moved to another day") << Write([](TestDatabase &db) {
        const int id = db.scalar(QStringLiteral("SELECT MAX(id) FROM moods")).toInt();
        // 200 days back takes the check-in out of the periods of 7 and 30 days but leaves it
        // within 365.
        return db.library().updateMood(id, QDateTime::currentDateTime().addDays(-200), 0, 100, 0, QString());
    });
    QTest::newRow("check-in removed") << Write([](TestDatabase &db) {
        return db.library().removeMood(db.scalar(QStringLiteral("SELECT MAX(id) FROM moods")).toInt());
    });
    QTest::newRow("scale values") << Write([scale](TestDatabase &db) {
        const int id = db.scalar(QStringLiteral("SELECT MAX(id) FROM moods")).toInt();
        return db.library().setMoodScales(id, {QVariantMap{{"id", scale(db)}, {"value", 0}}});
    });
    // No check-in changes here, but the scale's name does, and the result texts have to follow it.
    QTest::newRow("scale renamed") << Write(
        [scale](TestDatabase &db) { return db.library().updateScale(scale(db), QStringLiteral("Renamed"), 0, true); });
    QTest::newRow("scale removed") << Write([scale](TestDatabase &db) { return db.library().removeScale(scale(db)); });
    QTest::newRow("new trigger entry") << Write([](TestDatabase &db) {
        return db.library().createOrUpdateTrigger({QVariantMap{{"name", "Volume"}, {"position", 10}}},
                                                  QDateTime::currentDateTime())
               > 0;
    });
    QTest::newRow("trigger entry removed") << Write([](TestDatabase &db) {
        return db.library().removeTrigger(db.scalar(QStringLiteral("SELECT MAX(id) FROM triggers")).toInt());
    });
    // Plain SQL passes by the library's write methods, so kept results cannot rely on those
    // methods to announce a change.
    QTest::newRow("trigger values by hand") << Write([](TestDatabase &db) {
        return db.exec(QStringLiteral("UPDATE triggers_data SET position = 10 - position WHERE id % 3 = 0"));
    });
    QTest::newRow("check-ins by another connection") << Write([](TestDatabase &db) {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other writer"));
        other.setDatabaseName(db.path());
        // The query is a temporary that is gone at the end of this statement, before the
        // connection is closed. It runs only if the connection opened.
        bool written
            = other.open()
              && QSqlQuery(other).exec(QStringLiteral("UPDATE moods SET stress = 100 - stress WHERE id % 2 = 0"));
        other.close();
        // removeDatabase wants no handle left on the connection, so the variable is emptied first.
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other writer"));
        return written;
    });
    QTest::newRow("backup restored") << Write([](TestDatabase &db) {
        TestDatabase source;
        SqlRecords records(source.database());
        // Twenty days unlike the generated ones: energy climbs from 0 to 95 with the distance from
        // today while stress falls from 100 to 5.
        for (int day = 0; day < 20; ++day)
            records.addMood(D::moodStamp(-day, QStringLiteral("10:00:00")), day % 5, 5 * day, 100 - 5 * day);
        // importBackup returns the failure as text, so an empty string means success.
        return db.library().importBackup(source.library().exportBackup()).isEmpty();
    });
    // Written while the day totals were gone, so no generation counted it.
    QTest::newRow("day totals built again") << Write([](TestDatabase &db) {
        return DayTotals::drop(db.database()) && db.exec(QStringLiteral("DELETE FROM moods WHERE id % 4 = 0"))
               && db.library().rebuildDayTotals();
    });
    QTest::newRow("another profile opened") << Write([](TestDatabase &db) {
        // Held outside the function because the results are read after it returns, when a local
        // profile would already be gone.
        otherProfile = std::make_unique<TestDatabase>(ApplicationInfo::VERSION, QStringLiteral("other.db"));
        SqlRecords(otherProfile->database()).addMood(D::moodStamp(0, QStringLiteral("09:00:00")), 1, 20, 30);
        // The library object stays the same and only the file beneath it changes, so the
        // InsightsLibrary under test still points to it.
        return !db.library().loadUpdateOrCreateDatabase(otherProfile->path()).hasErrors();
    });
}

void TestKeptResults::currentAfterEveryWrite()
{
    QFETCH(Write, write);
    InsightsLibrary kept(&m_db->library());
    // This first reading fills what is kept. Without it there would be nothing outdated to find
    // after the write.
    const QStringList before = resultsOf(kept);
    QCOMPARE(resultsOf(kept), before);
    QVERIFY(write(*m_db));
    // A temporary that has kept nothing yet, so its answers come from the data as it is now.
    const QStringList fresh = resultsOf(InsightsLibrary(&m_db->library()));
    // Guards the fixture: the write changed what the insights say.
    QVERIFY(fresh != before);
    QCOMPARE(resultsOf(kept), fresh);
}

// Results read inside a transaction that is rolled back must not stand for a later write.
void TestKeptResults::currentAfterARolledBackWrite()
{
    InsightsLibrary kept(&m_db->library());
    QSqlDatabase connection = m_db->database();
    QVERIFY(connection.transaction());
    QVERIFY(m_db->exec(QStringLiteral("UPDATE moods SET emotion = 0 WHERE id % 2 = 0")));
    // Called only so that results are kept from the uncommitted state, in which every second
    // emotion is 0.
    resultsOf(kept);
    QVERIFY(connection.rollback());
    // A generation stored in the database would go back with the rollback, and this write could
    // reach the same number again. Emotion 4 instead of 0 makes the two states differ clearly.
    QVERIFY(m_db->exec(QStringLiteral("UPDATE moods SET emotion = 4 WHERE id % 2 = 0")));
    QCOMPARE(resultsOf(kept), resultsOf(InsightsLibrary(&m_db->library())));
}

void TestKeptResults::currentInAnotherLanguage()
{
    InsightsLibrary kept(&m_db->library());
    const QStringList english = resultsOf(kept);
    // Translates only the context named here. Nothing is written to the database, so the language
    // is all that can make the kept texts outdated.
    MarkingTranslator marking("InsightsLibrary");
    QVERIFY(QCoreApplication::installTranslator(&marking));
    const QStringList fresh = resultsOf(InsightsLibrary(&m_db->library()));
    // Shows that the translator took effect; otherwise the next comparison would prove nothing.
    QVERIFY(fresh != english);
    QCOMPARE(resultsOf(kept), fresh);
    // Installed translators apply to the whole application, so this one is taken out again before
    // the test ends.
    QCoreApplication::removeTranslator(&marking);
}

QTEST_GUILESS_MAIN(TestKeptResults)
#include "tst_keptresults.moc"
