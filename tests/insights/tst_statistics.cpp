/*
 * Checks the statistics that InsightsLibrary builds from the mood, trigger and scale records of a
 * profile, and the helpers for date conditions, translated names and rounding. The database tests
 * fill a fresh TestDatabase, call getStatistics() with a number of days and read the returned JSON
 * text back through TestJson. Records for a limited period are placed relative to today by
 * TestDays, since such a period is counted back from the current day. Further tests pin down what
 * comes out of an empty profile, of a database that was never opened and of a generated profile.
 */
#include "MarkingTranslator.h"
#include "ProfileGenerator.h"
#include "SqlRecords.h"
#include "TestDatabase.h"
#include "TestDays.h"
#include "TestJson.h"
#include "insights/InsightsLibrary.h"

#include <QtTest>

using D = TestDays;

// QtTest takes the rows for a test from the slot of the same name that ends in _data. Databases
// and libraries are local to a test function, so no test depends on records left by another.
class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    void dateCondition_data();
    void dateCondition();
    void translateName_data();
    void translateName();
    void rounding_data();
    void rounding();
    void summary_data();
    void summary();
    void periodKeepsItsDays_data();
    void periodKeepsItsDays();
    void firstAndLastMoodLeaveOutStampsWithoutDay_data();
    void firstAndLastMoodLeaveOutStampsWithoutDay();
    void courseWeighsEntriesPerDay();
    void triggersOrderedByAverageThenName();
    void scalesOrderedByPositionWithShareOfYes();
    void emptyProfile();
    void closedDatabaseGivesEmptyResults();
    void textIsWhatQtWrites_data();
    void textIsWhatQtWrites();
};

// The period includes today, so N days reach back to today - (N - 1). The condition is therefore
// "later than today - N", which for one day leaves today and, without an upper bound, later days
// too. Zero and negative counts mean no limit, written as a condition that holds for every row.
void TestStatistics::dateCondition_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("condition");
    QTest::newRow("whole history") << "stamp" << 0 << "1 = 1";
    QTest::newRow("negative") << "stamp" << -5 << "1 = 1";
    QTest::newRow("one day") << "stamp" << 1 << "date(stamp) > date('now', 'localtime', '-1 day')";
    // The column goes into the text as given, table name included, which a query over joined
    // tables needs where more than one of them has a stamp.
    QTest::newRow("join") << "triggers.stamp" << 90 << "date(triggers.stamp) > date('now', 'localtime', '-90 day')";
}

void TestStatistics::dateCondition()
{
    QFETCH(QString, column);
    QFETCH(int, days);
    QFETCH(QString, condition);
    QCOMPARE(InsightsLibrary::dateCondition(column, days), condition);
}

// Brackets mark a text that went through the translator. The match is exact: another case or a
// blank in front leaves the name as it is, and so does a name the library does not list.
void TestStatistics::translateName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first built-in name") << "Volume"
                                         << "[Volume]";
    QTest::newRow("trigger") << "Light"
                             << "[Light]";
    QTest::newRow("trigger of two words") << "Plan changes"
                                          << "[Plan changes]";
    QTest::newRow("scale") << "Medication taken"
                           << "[Medication taken]";
    QTest::newRow("routine") << "Packing list for on the go"
                             << "[Packing list for on the go]";
    QTest::newRow("checklist") << "Sensory emergency kit"
                               << "[Sensory emergency kit]";
    QTest::newRow("other case") << "light"
                                << "light";
    QTest::newRow("blank around") << " Light"
                                  << " Light";
    QTest::newRow("user name") << "Smells"
                               << "Smells";
    QTest::newRow("strategy is no built-in name here") << "Breathe slowly"
                                                       << "Breathe slowly";
    QTest::newRow("empty") << ""
                           << "";
}

// The name is translated at the time of the call, so the same name gives the marked text while the
// translator is installed and the plain text once it is removed. If the first comparison fails,
// the function returns early and the destructor of QTranslator takes the translator out of the
// application.
void TestStatistics::translateName()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    MarkingTranslator translator("InsightsLibrary");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCOMPARE(InsightsLibrary::translateName(name), shown);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(InsightsLibrary::translateName(name), name);
}

// 2.25, 43.75 and 0.25 have exact binary forms, so they are real ties: 22.5 tenths become 23, and
// -22.5 tenths become -23. The last two rows stand just beside a tie and must go to the nearer
// tenth.
void TestStatistics::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::newRow("half up") << 2.25 << 2.3;
    QTest::newRow("half away from zero") << -2.25 << -2.3;
    QTest::newRow("down") << 91.66666 << 91.7;
    QTest::newRow("whole") << 75.0 << 75.0;
    QTest::newRow("quarter") << 43.75 << 43.8;
    QTest::newRow("half down to even would be 0.2") << 0.25 << 0.3;
    QTest::newRow("just below half") << 0.2499 << 0.2;
    QTest::newRow("just above half") << 0.2501 << 0.3;
}

void TestStatistics::rounding()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    // QCOMPARE allows doubles a small relative difference, so the last bits of a value such as
    // 91.7 do not matter.
    QCOMPARE(InsightsLibrary::roundOneDecimal(value), rounded);
}

// Well-being maps the mean emotion, 0 for very good to 4 for very bad, onto 100 to 0 as 100 - 25 *
// mean. For 0, 0, 1 the mean is 0.33, which gives 91.67 and so 91.7. The emotion column is the
// same mean rounded to a whole step, here 0.
void TestStatistics::summary_data()
{
    QTest::addColumn<QList<int>>("emotions");
    QTest::addColumn<double>("wellbeing");
    QTest::addColumn<int>("emotion");
    QTest::newRow("one good") << QList<int>{1} << 75.0 << 1;
    QTest::newRow("two very good one good") << QList<int>{0, 0, 1} << 91.7 << 0;
    QTest::newRow("half rounds up") << QList<int>{1, 2} << 62.5 << 2;
    // Half to even would give 2 and 0 here; the rule is half away from zero.
    QTest::newRow("2.5 rounds up") << QList<int>{2, 3} << 37.5 << 3;
    QTest::newRow("0.5 rounds up") << QList<int>{0, 1} << 87.5 << 1;
    // Three of seven entries are 1, so the mean 0.43 rounds to 0 and well-being is 89.3. With four
    // of seven in the next row the mean is 0.57, which gives 1 and 85.7.
    QTest::newRow("just below half") << QList<int>{0, 0, 0, 0, 1, 1, 1} << 89.3 << 0;
    QTest::newRow("just above half") << QList<int>{0, 0, 0, 1, 1, 1, 1} << 85.7 << 1;
    QTest::newRow("very bad") << QList<int>{4, 4} << 0.0 << 4;
}

void TestStatistics::summary()
{
    QFETCH(QList<int>, emotions);
    QFETCH(double, wellbeing);
    QFETCH(int, emotion);
    TestDatabase db;
    SqlRecords records(db.database());
    // The entries lie on consecutive days that end today: three emotions get the offsets -2, -1
    // and 0. This fixes the expected firstMood and lastMood below.
    int offset = 1 - emotions.size();
    for (int value : emotions) {
        QVERIFY(records.addMood(D::moodStamp(offset), value, 50, 35) > 0);
        ++offset;
    }
    // The second record is 40 days old and falls outside the 30 days asked for, so triggerEntries
    // must be 1.
    QVERIFY(records.addTrigger(D::triggerStamp(0), {{"Light", 4}}) > 0);
    QVERIFY(records.addTrigger(D::triggerStamp(-40), {{"Light", 4}}) > 0);

    InsightsLibrary insights(&db.library());
    const QJsonObject summary = TestJson::object(insights.getStatistics(30)).value("summary").toObject();
    QCOMPARE(summary.value("moodEntries").toInt(), emotions.size());
    QCOMPARE(summary.value("wellbeing").toDouble(), wellbeing);
    QVERIFY(summary.value("emotion").isDouble());
    QCOMPARE(summary.value("emotion").toDouble(), double(emotion));
    QCOMPARE(summary.value("stress").toDouble(), 35.0);
    QCOMPARE(summary.value("firstMood").toString(), D::day(1 - emotions.size()));
    QCOMPARE(summary.value("lastMood").toString(), D::day(0));
    QCOMPARE(summary.value("triggerEntries").toInt(), 1);
}

// SQLite's date() converts a stamp with a zone to UTC and gives NULL for text it cannot read.
// 23:30 at -02:00 is 01:30 UTC on the next day, hence 2025-03-02. MIN and MAX pass over NULL, and
// with no readable stamp both results are expected as empty strings.
void TestStatistics::firstAndLastMoodLeaveOutStampsWithoutDay_data()
{
    QTest::addColumn<QStringList>("stamps");
    QTest::addColumn<QString>("firstMood");
    QTest::addColumn<QString>("lastMood");
    QTest::newRow("plain") << QStringList{"2025-03-01T08:00:00", "2024-01-02T09:00:00"} << "2024-01-02"
                           << "2025-03-01";
    QTest::newRow("one without a day") << QStringList{"not a day", "2025-03-01T08:00:00", "2025-02-01T08:00:00"}
                                       << "2025-02-01"
                                       << "2025-03-01";
    QTest::newRow("a zone moves the day")
        << QStringList{"2025-03-01T23:30:00-02:00", "2025-02-01T08:00:00"} << "2025-02-01"
        << "2025-03-02";
    QTest::newRow("none with a day") << QStringList{"not a day", "later"} << ""
                                     << "";
}

// Over the whole history, as MIN and MAX of date(stamp) give them.
void TestStatistics::firstAndLastMoodLeaveOutStampsWithoutDay()
{
    QFETCH(QStringList, stamps);
    QFETCH(QString, firstMood);
    QFETCH(QString, lastMood);
    TestDatabase db;
    for (const QString &stamp : stamps)
        QVERIFY(db.exec("INSERT INTO moods (stamp, emotion, energy, stress) VALUES (?, 1, 50, 50)", {stamp}));
    InsightsLibrary insights(&db.library());
    const QJsonObject summary = TestJson::object(insights.getStatistics(0)).value("summary").toObject();
    // A stamp without a day still counts as an entry.
    QCOMPARE(summary.value("moodEntries").toInt(), stamps.size());
    // A missing key or a null would also read as an empty string, which the row without any day
    // expects, so the type has to be checked separately.
    QVERIFY(summary.value("firstMood").isString() && summary.value("lastMood").isString());
    QCOMPARE(summary.value("firstMood").toString(), firstMood);
    QCOMPARE(summary.value("lastMood").toString(), lastMood);
}

// Tomorrow's entry falls into each period because there is no upper bound: one day finds it alone,
// 30 days add today - 29 and 31 days add today - 30. The start is today - (days - 1), but for the
// whole history it is the day of the earliest entry.
void TestStatistics::periodKeepsItsDays_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("from");
    // Entries stand on today - 29, today - 30, today - 400 and tomorrow.
    QTest::newRow("one day") << 1 << 1 << D::day(0);
    QTest::newRow("30 days") << 30 << 2 << D::day(-29);
    QTest::newRow("31 days") << 31 << 3 << D::day(-30);
    QTest::newRow("whole history") << 0 << 4 << D::day(-400);
    QTest::newRow("negative") << -1 << 4 << D::day(-400);
}

void TestStatistics::periodKeepsItsDays()
{
    QFETCH(int, days);
    QFETCH(int, entries);
    QFETCH(QString, from);
    TestDatabase db;
    SqlRecords records(db.database());
    // One second before midnight shows that whole days are compared: the entry of today - 30 stays
    // out of the 30 days however late it was made.
    for (int offset : {-29, -30, -400, 1})
        QVERIFY(records.addMood(D::moodStamp(offset, "23:59:59"), 2, 50, 50) > 0);
    InsightsLibrary insights(&db.library());
    const QJsonObject statistics = TestJson::object(insights.getStatistics(days));
    QCOMPARE(statistics.value("summary").toObject().value("moodEntries").toInt(), entries);
    QCOMPARE(statistics.value("days").toArray().size(), entries);
    QCOMPARE(statistics.value("from").toString(), from);
    // The period ends today even though an entry stands on tomorrow.
    QCOMPARE(statistics.value("to").toString(), D::day(0));
    QCOMPARE(statistics.value("periodDays").toInt(), days);
    // QJsonObject gives its keys in sorted order, so the expected list is alphabetical.
    QCOMPARE(statistics.keys(), QStringList({"days", "from", "periodDays", "scales", "summary", "to", "triggers"}));
}

// Yesterday has the emotions 2, 2, 2, 3 with a mean of 2.25, which gives 2.3 and a well-being of
// 43.75, shown as 43.8. Well-being has to come from the unrounded mean: 2.3 would give 42.5. The
// stress values 20, 20, 20, 30 average 22.5.
void TestStatistics::courseWeighsEntriesPerDay()
{
    TestDatabase db;
    SqlRecords records(db.database());
    for (int emotion : {2, 2, 2, 3})
        QVERIFY(records.addMood(D::moodStamp(-1), emotion, 55, 10 * emotion) > 0);
    QVERIFY(records.addMood(D::moodStamp(0, "00:00:00"), 0, 100, 0) > 0);
    InsightsLibrary insights(&db.library());
    const QJsonObject statistics = TestJson::object(insights.getStatistics(7));
    const QJsonArray days = statistics.value("days").toArray();
    QCOMPARE(days.size(), 2);
    const QJsonObject first = days.at(0).toObject();
    QCOMPARE(first.value("day").toString(), D::day(-1));
    QCOMPARE(first.value("emotion").toDouble(), 2.3);
    QCOMPARE(first.value("wellbeing").toDouble(), 43.8);
    QCOMPARE(first.value("energy").toDouble(), 55.0);
    QCOMPARE(first.value("stress").toDouble(), 22.5);
    QCOMPARE(first.value("count").toInt(), 4);
    QCOMPARE(days.at(1).toObject().value("wellbeing").toDouble(), 100.0);
    // The summary weighs entries, not days: emotions 2, 2, 2, 3, 0.
    const QJsonObject summary = statistics.value("summary").toObject();
    // The mean emotion is 9 / 5 = 1.8, so well-being is 55; averaging the two days would give
    // about 71.9. Energy is (4 * 55 + 100) / 5 = 64 instead of 77.5.
    QCOMPARE(summary.value("wellbeing").toDouble(), 55.0);
    QCOMPARE(summary.value("energy").toDouble(), 64.0);
}

// Health averages 7 and Crowds 5.5, while Light and Volume both average 5 and are put in order by
// name. Contacts would lead with 10, but its record is 60 days old. Crowds was added by the test
// and keeps its plain name, whereas the built-in names are translated.
void TestStatistics::triggersOrderedByAverageThenName()
{
    TestDatabase db;
    SqlRecords records(db.database());
    QVERIFY(records.addDefaultTrigger("Crowds"));
    QVERIFY(records.addTrigger(D::triggerStamp(-2), {{"Volume", 2}, {"Light", 9}, {"Crowds", 5}}) > 0);
    QVERIFY(records.addTrigger(D::triggerStamp(-1), {{"Volume", 8}, {"Light", 1}, {"Crowds", 6}}) > 0);
    QVERIFY(records.addTrigger(D::triggerStamp(-1), {{"Health", 7}}) > 0);
    QVERIFY(records.addTrigger(D::triggerStamp(-60), {{"Contacts", 10}}) > 0);

    MarkingTranslator translator("InsightsLibrary");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    InsightsLibrary insights(&db.library());
    const QJsonArray triggers = TestJson::object(insights.getStatistics(30)).value("triggers").toArray();
    // The display names are already part of the result, so the translator can go before the
    // comparisons start.
    QCoreApplication::removeTranslator(&translator);

    QStringList order;
    for (const QJsonValue &value : triggers)
        order << value.toObject().value("displayName").toString();
    QCOMPARE(order, QStringList({"[Health]", "Crowds", "[Light]", "[Volume]"}));
    const QJsonObject light = triggers.at(2).toObject();
    QCOMPARE(light.value("name").toString(), QStringLiteral("Light"));
    QCOMPARE(light.value("average").toDouble(), 5.0);
    QCOMPARE(light.value("maximum").toInt(), 9);
    QCOMPARE(light.value("count").toInt(), 2);
    QCOMPARE(triggers.at(1).toObject().value("average").toDouble(), 5.5);
}

// Own averages (3 + 4) / 2 = 3.5. Sleep keeps its 7, because the value 1 from 90 days ago is
// outside the period. Medication has 1, 0, 1, and the mean 0.67, shown as 0.7, is the share of yes
// answers.
void TestStatistics::scalesOrderedByPositionWithShareOfYes()
{
    TestDatabase db;
    SqlRecords records(db.database());
    const qint64 sleep = records.scaleId("Sleep quality");
    const qint64 medication = records.scaleId("Medication taken");
    const qint64 own = records.addScale("Noise at work", 0);
    // Position 0 moves the added scale to the front, so the result cannot merely follow the order
    // in which the scales were created.
    QVERIFY(db.exec("UPDATE scales SET position = 0 WHERE id = ?", {own}));
    QVERIFY(records.addMood(D::moodStamp(-1), 1, 50, 50, {}, {{int(medication), 1}, {int(own), 3}}) > 0);
    QVERIFY(records.addMood(D::moodStamp(-1), 1, 50, 50, {}, {{int(medication), 0}, {int(sleep), 7}}) > 0);
    QVERIFY(records.addMood(D::moodStamp(0), 1, 50, 50, {}, {{int(medication), 1}, {int(own), 4}}) > 0);
    QVERIFY(records.addMood(D::moodStamp(-90), 1, 50, 50, {}, {{int(sleep), 1}}) > 0);

    InsightsLibrary insights(&db.library());
    const QJsonArray scales = TestJson::object(insights.getStatistics(30)).value("scales").toArray();
    QCOMPARE(scales.size(), 3);
    const QJsonObject first = scales.at(0).toObject();
    QCOMPARE(first.value("name").toString(), QStringLiteral("Noise at work"));
    QCOMPARE(first.value("average").toDouble(), 3.5);
    QCOMPARE(first.value("count").toInt(), 2);
    const QJsonObject second = scales.at(1).toObject();
    QCOMPARE(second.value("id").toInt(), int(sleep));
    QCOMPARE(second.value("average").toDouble(), 7.0);
    const QJsonObject third = scales.at(2).toObject();
    QCOMPARE(third.value("displayName").toString(), QStringLiteral("Medication taken"));
    QCOMPARE(third.value("type").toInt(), 1);
    QCOMPARE(third.value("average").toDouble(), 0.7);
    QCOMPARE(third.value("count").toInt(), 3);
}

// The whole text is compared, which also fixes the order of the keys. Without entries the summary
// has the two counts but no averages and no first or last day, and both ends of the period are
// today. arg() replaces both places of %1.
void TestStatistics::emptyProfile()
{
    TestDatabase db;
    InsightsLibrary insights(&db.library());
    QCOMPARE(insights.getStatistics(0),
             QStringLiteral("{\"days\":[],\"from\":\"%1\",\"periodDays\":0,\"scales\":[],"
                            "\"summary\":{\"moodEntries\":0,\"triggerEntries\":0},\"to\":\"%1\",\"triggers\":[]}")
                 .arg(D::day(0)));
}

void TestStatistics::closedDatabaseGivesEmptyResults()
{
    TestDataDirectory directory;
    DatabaseLibrary database(ApplicationInfo::VERSION, QStringLiteral("never opened"));
    InsightsLibrary insights(&database);
    // Every query fails; the warnings of Qt and of the library are expected here.
    QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false\ntovelin.insights.warning=false"));
    const QJsonObject statistics = TestJson::object(insights.getStatistics(30));
    // The count of moods is missing here, unlike in an empty profile where it is 0: a failed mood
    // query leaves its keys out, while the trigger count falls back to 0.
    QCOMPARE(statistics.value("summary").toObject(), QJsonObject({{"triggerEntries", 0}}));
    QCOMPARE(statistics.value("days").toArray(), QJsonArray());
    QCOMPARE(insights.getCorrelations(0),
             QStringLiteral("{\"evaluatedDays\":0,\"items\":[],\"minimumDays\":3,\"notableDifference\":10}"));
    QCOMPARE(insights.getDays("2025-03-01", "2025-03-31"), QStringLiteral("[]"));
    QCOMPARE(insights.notes(0), QJsonArray());
    QCOMPARE(insights.getEarlyWarning(), QStringLiteral("{\"enoughData\":false,\"reasons\":[],\"warning\":false}"));
    const QJsonObject review = TestJson::object(insights.getWeekReview("2025-03-03"));
    // A failed query for activities leaves the key out, but the routine steps are reported as 0.
    // The default of -1 in the next check tells a real 0 from a missing key.
    QVERIFY(!review.contains("activities"));
    QCOMPARE(review.value("routineSteps").toInt(-1), 0);
    QCOMPARE(review.value("sentences").toArray(), QJsonArray({"There are no mood entries in this week."}));
    // The rules apply to the whole process, so they are cleared again for the tests that follow.
    QLoggingCategory::setFilterRules(QString());
}

void TestStatistics::textIsWhatQtWrites_data()
{
    QTest::addColumn<int>("days");
    QTest::newRow("30 days") << 30;
    QTest::newRow("one year") << 365;
    QTest::newRow("whole history") << 0;
}

// The statistics are written as text without a QJsonDocument; reading the text and
// writing it again with Qt must give the same characters, fractions and all.
void TestStatistics::textIsWhatQtWrites()
{
    QFETCH(int, days);
    TestDatabase db;
    QVERIFY(ProfileGenerator().generate(db.database(), 1));
    SqlRecords records(db.database());
    // Quotation marks must be escaped and the emoji lies outside the 16-bit range, so this name
    // tries the hand-written text where it could differ from Qt's. The record is from today and
    // therefore falls into each of the periods.
    QVERIFY(records.addDefaultTrigger("Say \"no\" 🙂"));
    QVERIFY(records.addTrigger(D::triggerStamp(0), {{"Say \"no\" 🙂", 7}}) > 0);
    InsightsLibrary insights(&db.library());
    const QString text = insights.getStatistics(days);
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    QVERIFY(document.isObject());
    // This keeps the comparison from passing on nearly empty data: 30 days need at least 30
    // entries and a year at least 300. For the whole history, passed as 0, the bound is 0.
    QVERIFY(document.object().value("days").toArray().size() >= qMin(days, 300));
    QCOMPARE(text, QString::fromUtf8(document.toJson(QJsonDocument::Compact)));
    // The object form must hold the same values as the text form.
    QCOMPARE(insights.statistics(days), document.object());
}

// A core application is enough, as no test here draws anything. The moc file is included below
// because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
