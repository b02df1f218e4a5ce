#include "ProfileGenerator.h"
#include "SqlRecords.h"
#include "TestDatabase.h"
#include "TestDays.h"
#include "TestJson.h"
#include "database/DayTotals.h"
#include "foundation/ApplicationInfo.h"
#include "insights/InsightsLibrary.h"

#include <QtTest>

#include <algorithm>

using D = TestDays;

namespace {
const int periods[] = {0, 7, 30, 365};

// Items that compare equal have no defined order among themselves.
QJsonObject normalised(QJsonObject result)
{
    if (!result.contains(QLatin1String("items")))
        return result;
    QJsonArray items = result.value(QLatin1String("items")).toArray();
    QList<QJsonValue> list(items.cbegin(), items.cend());
    std::sort(list.begin(), list.end(), [](const QJsonValue &a, const QJsonValue &b) {
        return a.toObject().value("kind").toString() + a.toObject().value("name").toString()
               < b.toObject().value("kind").toString() + b.toObject().value("name").toString();
    });
    QJsonArray sorted;
    for (const QJsonValue &item : list)
        sorted.append(item);
    result.insert(QLatin1String("items"), sorted);
    return result;
}

// The insights of every period; which source they come from is the caller's choice.
QList<QJsonObject> insightsOf(DatabaseLibrary &library)
{
    InsightsLibrary insights(&library);
    QList<QJsonObject> results;
    for (int days : periods) {
        results.append(TestJson::object(insights.getStatistics(days)));
        results.append(normalised(TestJson::object(insights.getCorrelations(days))));
    }
    return results;
}

// The same insights straight from the records: without the day tables the insights read every row.
QList<QJsonObject> fromRecords(TestDatabase &db)
{
    QSqlDatabase connection = db.database();
    if (!connection.transaction() || !DayTotals::drop(connection))
        return {};
    const QList<QJsonObject> results = insightsOf(db.library());
    connection.rollback();
    return results;
}

int rowsOf(TestDatabase &db, const QString &table)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}
}

// The day totals stand in for the records: every insight read from them must be
// exactly what the records give, after every kind of write and after damage.
class TestDayTotals : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void followEveryWrite();
    void rebuiltWhenUntrustworthy_data();
    void rebuiltWhenUntrustworthy();
    void restoreRebuildsAndBackupLeavesThemOut();
    void mixedValuesAreReadFromRecords();
    void checkLeavesTheCacheAsItWas();

private:
    std::unique_ptr<TestDatabase> m_db;
};

void TestDayTotals::init()
{
    m_db = std::make_unique<TestDatabase>();
    // Recent months and a few weeks beyond the longest period.
    const QDate today = QDate::currentDate();
    ProfileGenerator generator;
    QVERIFY(generator.generateDays(m_db->database(), today.addDays(-420), today.addDays(-390)));
    QVERIFY(generator.generateDays(m_db->database(), today.addDays(-120), today));
    SqlRecords records(m_db->database());
    // Stamps that the program does not write: another form of the day, and no date at all.
    QVERIFY(records.addMood(QStringLiteral("2026-01-05 10:00:00"), 3, 40, 70) > 0);
    QVERIFY(records.addMood(QStringLiteral("not a date"), 1, 80, 20) > 0);
    QVERIFY(records.addTrigger(QStringLiteral("garbage"), {{QStringLiteral("Light"), 9}}) > 0);
    QVERIFY(m_db->exec(QStringLiteral("INSERT INTO moods (stamp, emotion, energy, stress) VALUES (?, NULL, 50, 50)"),
                       {D::moodStamp(-2, QStringLiteral("12:00:00"))}));
    QVERIFY(DayTotals::isTrustworthy(m_db->database()));
}

void TestDayTotals::cleanup()
{
    m_db.reset();
}

void TestDayTotals::followEveryWrite()
{
    DatabaseLibrary &library = m_db->library();
    const int moodId = library.createMood(QDateTime::currentDateTime(), 4, 10, 90, QStringLiteral("hard"));
    QVERIFY(moodId > 0);
    const int scale = m_db->scalar(QStringLiteral("SELECT id FROM scales ORDER BY id LIMIT 1")).toInt();
    QVERIFY(library.setMoodScales(moodId, {QVariantMap{{"id", scale}, {"value", 9}}}));
    // Moved to another day, then changed on that day.
    QVERIFY(library.updateMood(moodId, QDateTime::currentDateTime().addDays(-40), 0, 90, 10, QString()));
    const int oldMood = m_db->scalar(QStringLiteral("SELECT MIN(id) FROM moods")).toInt();
    QVERIFY(library.removeMood(oldMood));
    const int triggerId = library.createOrUpdateTrigger(
        {QVariantMap{{"name", "Volume"}, {"position", 10}}, QVariantMap{{"name", "Light"}, {"position", 0}}},
        QDateTime::currentDateTime().addDays(-3));
    QVERIFY(triggerId > 0);
    QVERIFY(library.createOrUpdateTrigger({QVariantMap{{"name", "Contacts"}, {"position", 7}}},
                                          QDateTime::currentDateTime().addDays(-100), triggerId)
            > 0);
    QVERIFY(library.removeTrigger(m_db->scalar(QStringLiteral("SELECT MIN(id) FROM triggers")).toInt()));
    // Cascades: a removed trigger name and a removed scale take their values along.
    QVERIFY(library.removeDefaultTrigger(QStringLiteral("Health")));
    QVERIFY(library.removeScale(scale));
    QVERIFY(m_db->exec(QStringLiteral("UPDATE moods_scales SET value = 10 - value WHERE moods_id % 7 = 0")));
    QVERIFY(m_db->exec(QStringLiteral("UPDATE triggers_data SET position = 10 - position WHERE id % 5 = 0")));

    QVERIFY(DayTotals::isTrustworthy(m_db->database()));
    const QList<QJsonObject> ours = insightsOf(library);
    const QList<QJsonObject> expected = fromRecords(*m_db);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(ours, expected);
    // Guards the fixture: the period of a year holds correlations to compare.
    QVERIFY(!ours.at(7).value("items").toArray().isEmpty());
}

void TestDayTotals::rebuiltWhenUntrustworthy_data()
{
    QTest::addColumn<QStringList>("damage");
    QTest::newRow("missing") << QStringList{"DROP TABLE derived_mood_days"};
    QTest::newRow("all missing") << QStringList{"DROP TABLE derived_scale_days", "DROP TABLE derived_trigger_values",
                                                "DROP TABLE derived_state"};
    QTest::newRow("older version") << QStringList{"UPDATE derived_state SET value = '0' WHERE key = 'format'",
                                                  "UPDATE derived_mood_days SET emotion_sum = 0"};
    QTest::newRow("other table shape") << QStringList{"DROP TABLE derived_trigger_days",
                                                      "CREATE TABLE derived_trigger_days (day TEXT, entries TEXT)",
                                                      "INSERT INTO derived_trigger_days VALUES ('2026-01-01', 'x')"};
    // Records changed while the tables were not kept, as by a program without them.
    QTest::newRow("stale") << QStringList{"DROP TRIGGER derived_moods_update", "DROP TRIGGER derived_moods_insert",
                                          "UPDATE moods SET emotion = 4 - emotion WHERE id % 3 = 0",
                                          "INSERT INTO moods (stamp, emotion, energy, stress) SELECT stamp, 2, 50, "
                                          "50 FROM moods WHERE id % 11 = 0"};
    QTest::newRow("stale, moved days") << QStringList{
        "DROP TRIGGER derived_moods_update", "DROP TRIGGER derived_triggers_update",
        "UPDATE moods SET stamp = '2025-06-01T08:00:00' WHERE id % 50 = 0",
        "UPDATE triggers SET stamp = '2025-06-02T08:00:00.000' WHERE id % 40 = 0"};
    QTest::newRow("damaged sums") << QStringList{
        "UPDATE derived_mood_days SET stress_sum = stress_sum + 10 WHERE rowid = 3",
        "UPDATE derived_trigger_values SET value_sum = value_sum - 1 WHERE rowid = 17"};
    QTest::newRow("damaged counts") << QStringList{
        "UPDATE derived_scale_days SET value_count = value_count + 1 WHERE rowid = 5",
        "UPDATE derived_trigger_days SET entries = entries + 1 WHERE rowid = 2"};
    QTest::newRow("damaged rows") << QStringList{
        "DELETE FROM derived_mood_days WHERE rowid = 10",
        "INSERT INTO derived_trigger_values VALUES ('2026-02-02', 'Light', 1, 'ten', 1, 10, 1)"};
    QTest::newRow("damaged days") << QStringList{"UPDATE derived_mood_days SET day = date(day, '+1 day') WHERE rowid "
                                                 "IN (7, 8)"};
}

void TestDayTotals::rebuiltWhenUntrustworthy()
{
    QFETCH(QStringList, damage);
    for (const QString &sql : damage)
        QVERIFY2(m_db->exec(sql), qPrintable(sql));
    const QList<QJsonObject> expected = fromRecords(*m_db);
    QVERIFY(!expected.isEmpty());
    QVERIFY(!DayTotals::isTrustworthy(m_db->database()));

    QVERIFY(!m_db->reopen(ApplicationInfo::VERSION).hasErrors());
    // A quick look at the open, the full comparison after the window's first frame.
    m_db->library().verifyDayTotals();
    QVERIFY(DayTotals::isTrustworthy(m_db->database()));
    QVERIFY(m_db->library().hasDayTotals());
    QCOMPARE(insightsOf(m_db->library()), expected);
}

void TestDayTotals::restoreRebuildsAndBackupLeavesThemOut()
{
    DatabaseLibrary &library = m_db->library();
    // A backup holds only what the program writes; the odd rows of the fixture would be refused.
    QVERIFY(
        m_db->exec(QStringLiteral("DELETE FROM moods WHERE stamp NOT GLOB '????-??-??T??:??:??' OR emotion IS NULL")));
    QVERIFY(m_db->exec(QStringLiteral("DELETE FROM triggers WHERE stamp NOT GLOB '????-??-??T??:??:??.???'")));
    const QString backup = library.exportBackup();
    QVERIFY(!backup.isEmpty());
    QVERIFY(!backup.contains(QLatin1String("derived_")));
    const QList<QJsonObject> expected = insightsOf(library);

    // Changes after the backup, which the restore must take back out of the day rows too.
    QVERIFY(m_db->exec(QStringLiteral("DELETE FROM moods WHERE id % 2 = 0")));
    const QString failure = library.importBackup(backup);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(library.hasDayTotals());
    QVERIFY(DayTotals::isTrustworthy(m_db->database()));
    QVERIFY(rowsOf(*m_db, QStringLiteral("derived_mood_days")) > 140);
    QCOMPARE(insightsOf(library), expected);
    QCOMPARE(fromRecords(*m_db), expected);
}

// Values that are no plain whole numbers sum differently in the last digit, so
// the day rows are not used while there are any.
void TestDayTotals::mixedValuesAreReadFromRecords()
{
    QVERIFY(m_db->exec(QStringLiteral("UPDATE moods SET stress = stress + 0.1 WHERE id % 13 = 0")));
    QVERIFY(m_db->exec(QStringLiteral("UPDATE triggers_data SET position = position + 0.3 WHERE id % 17 = 0")));
    QVERIFY(DayTotals::hasMixedValues(m_db->database()));
    QCOMPARE(insightsOf(m_db->library()), fromRecords(*m_db));
}

// The full check after the first frame runs with a small cache of its own; what
// the connection was set to before stays set, on the trusted and on the rebuilt path.
void TestDayTotals::checkLeavesTheCacheAsItWas()
{
    QVERIFY(m_db->exec(QStringLiteral("PRAGMA cache_size = -3000")));
    m_db->library().verifyDayTotals();
    QCOMPARE(m_db->scalar(QStringLiteral("PRAGMA cache_size")).toInt(), -3000);
    QVERIFY(m_db->library().hasDayTotals());

    QVERIFY(m_db->exec(QStringLiteral("UPDATE derived_mood_days SET emotion_sum = emotion_sum + 1 WHERE rowid = 2")));
    const QList<QJsonObject> expected = fromRecords(*m_db);
    m_db->library().verifyDayTotals();
    QCOMPARE(m_db->scalar(QStringLiteral("PRAGMA cache_size")).toInt(), -3000);
    QVERIFY(DayTotals::isTrustworthy(m_db->database()));
    QVERIFY(m_db->library().hasDayTotals());
    QCOMPARE(insightsOf(m_db->library()), expected);
}

QTEST_GUILESS_MAIN(TestDayTotals)
#include "tst_daytotals.moc"
