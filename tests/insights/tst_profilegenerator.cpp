/*
 * Checks the rows that ProfileGenerator writes into a new database: their number and value ranges,
 * that a seed decides the content, and that a generated year ends on the given day. The counts are
 * read back with SQL, and one test also runs the insights on the generated rows, so a change to
 * the generator's amounts per day has to be followed here.
 */
#include "ProfileGenerator.h"
#include "TestDatabase.h"
#include "insights/InsightsLibrary.h"

#include <QtTest>

namespace {
// Everything that the generator wrote, in one text, to compare two runs.
QString contentOf(const TestDatabase &db)
{
    // Each branch glues the columns of a row together, and group_concat joins the rows into one
    // text. UNION ALL keeps equal rows, so a different number of them shows as well; a plain UNION
    // would merge them.
    return db
        .scalar("SELECT group_concat(row, '|') FROM ("
                "SELECT stamp || emotion || energy || stress || notes AS row FROM moods UNION ALL "
                "SELECT moods_id || scales_id || value FROM moods_scales UNION ALL "
                "SELECT stamp || notes FROM triggers UNION ALL "
                "SELECT triggers_id || default_triggers_name || position FROM triggers_data UNION ALL "
                "SELECT day || name || cost || done || position || time || duration FROM activities UNION ALL "
                "SELECT routine_steps_id || day FROM routine_done)")
        .toString();
}
}

class TestProfileGenerator : public QObject
{
    Q_OBJECT

private slots:
    void shape();
    void sameSeedSameRows();
    void yearsEndOnTheLastDay();
};

void TestProfileGenerator::shape()
{
    TestDatabase db;
    // Both ends are included and 2024 has a 29 February, which makes ten days. The counts below
    // come to 5 moods a day with 3 scale values each, and 3 triggers a day with 6 values each.
    QVERIFY(ProfileGenerator().generateDays(db.database(), QDate(2024, 2, 26), QDate(2024, 3, 6)));
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM moods").toInt(), 50);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM moods_scales").toInt(), 150);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM triggers").toInt(), 30);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM triggers_data").toInt(), 180);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM moods WHERE notes <> ''").toInt(), 10);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM triggers WHERE notes <> ''").toInt(), 6);
    QCOMPARE(
        db.scalar("SELECT COUNT(DISTINCT date(stamp)) || MIN(date(stamp)) || MAX(date(stamp)) FROM moods").toString(),
        QStringLiteral("102024-02-262024-03-06"));
    // date() gives NULL for a stamp that SQLite cannot read. Trigger stamps have 23 characters
    // because they carry milliseconds; mood stamps have 19.
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM triggers WHERE date(stamp) IS NULL OR length(stamp) <> 23").toInt(), 0);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM moods WHERE emotion NOT BETWEEN 0 AND 4 OR energy % 10 <> 0 "
                       "OR stress NOT BETWEEN 0 AND 100 OR length(stamp) <> 19")
                 .toInt(),
             0);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM moods_scales JOIN scales ON scales.id = scales_id "
                       "WHERE value NOT BETWEEN 0 AND CASE type WHEN 1 THEN 1 ELSE 10 END")
                 .toInt(),
             0);
    QVERIFY(db.scalar("SELECT COUNT(*) BETWEEN 20 AND 40 FROM activities").toBool());
    // The parts are joined without a separator: 10 days, then the first date, then the last.
    QCOMPARE(db.scalar("SELECT COUNT(DISTINCT day) || MIN(day) || MAX(day) FROM activities").toString(),
             QStringLiteral("102024-02-262024-03-06"));
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM activities WHERE time = '' AND duration <> 0").toInt(), 0);
    QCOMPARE(db.scalar("SELECT COUNT(DISTINCT routines_id) FROM routine_done "
                       "JOIN routine_steps ON routine_steps.id = routine_steps_id")
                 .toInt(),
             3);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM strategies").toInt(), 4 + ProfileGenerator::EXTRA_STRATEGIES);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM cards").toInt(), 9 + ProfileGenerator::EXTRA_CARDS);
    // Realistic enough that the insights have something to say.
    InsightsLibrary insights(&db.library());
    // 0 sets no limit on the days, which these fixed dates in the past need.
    const QJsonObject result = insights.correlations(0);
    QCOMPARE(result.value("evaluatedDays").toInt(), 10);
    QCOMPARE(result.value("items").toArray().size(), 9);
}

void TestProfileGenerator::sameSeedSameRows()
{
    const QDate last(2025, 1, 31);
    QStringList contents;
    // Two runs with the same seed must agree, and the third shows that the seed matters at all.
    // Each run gets its own database. The cast gives the list elements one common type, which a
    // braced list in a for loop requires.
    for (quint32 seed : {ProfileGenerator::DEFAULT_SEED, ProfileGenerator::DEFAULT_SEED, quint32(7)}) {
        TestDatabase db;
        QVERIFY(ProfileGenerator(seed).generateDays(db.database(), last.addDays(-59), last));
        contents << contentOf(db);
    }
    QCOMPARE(contents.at(1), contents.at(0));
    QVERIFY(contents.at(2) != contents.at(0));
}

void TestProfileGenerator::yearsEndOnTheLastDay()
{
    TestDatabase db;
    QVERIFY(ProfileGenerator().generate(db.database(), 1, QDate(2025, 1, 31)));
    // The year that ends on 31 January 2025 starts on 1 February 2024 and contains a 29 February,
    // so it has 366 days and 1830 moods.
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM moods").toInt(), 366 * 5);
    QCOMPARE(db.scalar("SELECT MIN(date(stamp)) || MAX(date(stamp)) FROM triggers").toString(),
             QStringLiteral("2024-02-012025-01-31"));
}

QTEST_GUILESS_MAIN(TestProfileGenerator)
#include "tst_profilegenerator.moc"
