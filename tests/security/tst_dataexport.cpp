/*
 * Runs DataExportLibrary on a test database and reads back the file it writes. fillProfile() adds
 * the records, options() builds the JSON request, createExport() returns the path of the file or
 * an empty string, and openExport() undoes the wrapping so that plain JSON can be compared. Other
 * tests cover requests that must leave no file or keep an earlier one, and the counts and names
 * that the library reports without an export.
 */
#include "FileSizeLimit.h"
#include "TestDatabase.h"
#include "foundation/PrivateFiles.h"
#include "security/CryptoLibrary.h"
#include "security/DataExportLibrary.h"

#include <QJsonDocument>
#include <QtTest>

namespace {
const QString password = QStringLiteral("trusted person");

// Two days of records: notes and scales on one check-in, a trigger entry whose
// values are all 0, a day plan with and without times, ticked routine steps.
void fillProfile(TestDatabase &db)
{
    // Mood 1 has notes to trim, mood 2 has blank notes that the export leaves out, and mood 3 lies
    // outside the two days.
    QVERIFY(db.exec(
        "INSERT INTO moods (id, stamp, emotion, energy, stress, notes) VALUES "
        "(1, '2026-03-01T08:00:00', 1, 70, 20, '  slept well  '), (2, '2026-03-01T20:00:00', 3, 30, 80, '   '), "
        "(3, '2026-03-05T09:00:00', 2, 50, 50, 'outside')"));
    QVERIFY(db.exec("INSERT INTO moods_scales VALUES (1, 3, 6), (1, 1, 8)"));
    QVERIFY(db.exec("INSERT INTO triggers (id, stamp, notes) VALUES (1, '2026-03-01T09:00:00.000', 'bus'), (2, "
                    "'2026-03-02T10:00:00.000', '')"));
    // The position turns up as intensity in the export, highest first. Values of 0 are dropped, so
    // trigger 2 ends with an empty item list.
    QVERIFY(db.exec("INSERT INTO triggers_data (triggers_id, default_triggers_name, position) VALUES "
                    "(1, 'Light', 4), (1, 'Volume', 9), (1, 'Health', 0), (2, 'Contacts', 0)"));
    // The export orders by time, 09:30 before 14:00, and puts the entry without a time last,
    // although the positions say Rest, Appointment, Shopping.
    QVERIFY(db.exec("INSERT INTO activities (day, name, cost, done, position, time, duration) VALUES "
                    "('2026-03-01', 'Rest', -2, 1, 1, '', 0), ('2026-03-01', 'Appointment', 3, 0, 2, '14:00', 60), "
                    "('2026-03-01', 'Shopping', 2, 0, 3, '09:30', 30)"));
    // Steps 1 and 2 belong to the first routine and step 7 to the second; the April tick is
    // outside the range.
    QVERIFY(db.exec(
        "INSERT INTO routine_done VALUES (1, '2026-03-01'), (2, '2026-03-01'), (7, '2026-03-02'), (1, '2026-04-01')"));
    // Not a number, so fullExport() expects a budget of 0.
    QVERIFY(db.library().setConfiguration("energy.budget", "abc"));
}

// Reverses the layers of an export: outer JSON, decryption, qUncompress, inner JSON. Failure to
// open or decrypt gives an empty object, which the callers notice through missing keys. It reads
// only exports made with the password constant.
QJsonObject openExport(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    const QJsonObject outer = QJsonDocument::fromJson(file.readAll()).object();
    bool ok = false;
    const QByteArray compressed = CryptoLibrary::decrypt(outer.value("encryption").toObject(), password, &ok);
    if (!ok)
        return QJsonObject();
    return QJsonDocument::fromJson(qUncompress(compressed)).object();
}

// The extra text follows a comma, so it must be one or more complete JSON members without a
// trailing comma.
QString options(const QString &extra)
{
    return QStringLiteral(R"({"from": "2026-03-01", "to": "2026-03-02", "language": "de", %1})").arg(extra);
}
}

class TestDataExport : public QObject
{
    Q_OBJECT

private slots:
    void fullExport();
    void sectionsAndFilters();
    void refused_data();
    void refused();
    void brokenSectionWritesNothing_data();
    void brokenSectionWritesNothing();
    void failedWriteKeepsTheEarlierExport();
    void countEntries();
    void translatableNames();
};

// Asks for every section at once. Blanks around the name are removed, the empty translation for
// Volume leaves the original word, and the aboutMe entry with blank text is dropped, while the
// kept text holds its spaces.
void TestDataExport::fullExport()
{
    TestDatabase db;
    fillProfile(db);
    DataExportLibrary exporter(&db.library());
    const QString path
        = exporter.createExport(options(R"("name": "  Kim  ", "moods": true, "triggers": true, "activities": true,
        "routines": true, "notes": true, "names": {"Light": "Licht", "Volume": "", "Rest": "Pause", "Morning": "Morgen",
        "Get up": "Aufstehen", "Sleep quality": "Schlafqualität"},
        "aboutMe": [{"heading": "Calm", "text": "  Quiet rooms "}, {"heading": "Empty", "text": "  "}])"),
                                password);
    QCOMPARE(path, PrivateFiles::outputDirectory() + QStringLiteral("/Tovelin-2026-03-01-2026-03-02.tovelin"));
    QCOMPARE(TestDataDirectory::modeOf(path), 0600);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject outer = QJsonDocument::fromJson(file.readAll()).object();
    // QJsonObject keeps its keys sorted, so this list and the compact text below have a fixed
    // order.
    QCOMPARE(QStringList(outer.keys()), QStringList({"application", "compression", "encryption", "format", "type"}));
    QCOMPARE(outer.value("type").toString(), QStringLiteral("data-export"));

    QJsonObject payload = openExport(path);
    // The creation time differs between runs, so it is taken out once its format is checked. The
    // routines are taken out too and compared piece by piece.
    QVERIFY(QDateTime::fromString(payload.take("created").toString(), "yyyy-MM-ddTHH:mm:ss").isValid());
    QJsonArray routines = payload.take("routines").toArray();
    const QString expected = QStringLiteral(
        R"({"aboutMe":[{"heading":"Calm","text":"  Quiet rooms "}],)"
        R"("activities":[{"cost":2,"day":"2026-03-01","done":false,"duration":30,"name":"Shopping","time":"09:30"},)"
        R"({"cost":3,"day":"2026-03-01","done":false,"duration":60,"name":"Appointment","time":"14:00"},)"
        R"({"cost":-2,"day":"2026-03-01","done":true,"duration":0,"name":"Pause","time":""}],)"
        R"("appVersion":"1.0.2","energyBudget":0,"format":1,"from":"2026-03-01","language":"de",)"
        R"("moods":[{"emotion":1,"energy":70,"notes":"slept well","scales":[{"name":"Schlafqualität","type":0,"value":8},)"
        R"({"name":"Masking effort","type":0,"value":6}],"stamp":"2026-03-01T08:00:00","stress":20},)"
        R"({"emotion":3,"energy":30,"stamp":"2026-03-01T20:00:00","stress":80}],"name":"Kim","to":"2026-03-02",)"
        R"("triggers":[{"items":[{"intensity":9,"name":"Volume"},{"intensity":4,"name":"Licht"}],"notes":"bus","stamp":"2026-03-01T09:00:00.000"},)"
        R"({"items":[],"stamp":"2026-03-02T10:00:00.000"}]})");
    QCOMPARE(QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact)), expected);

    QCOMPARE(routines.size(), 5);
    QCOMPARE(
        QJsonDocument(routines.at(0).toObject()).toJson(QJsonDocument::Compact),
        QByteArray(
            R"({"done":{"2026-03-01":2},"kind":"routine","name":"Morgen","steps":["Aufstehen","Drink a glass of water",)"
            R"("Brush teeth","Get dressed","Have breakfast","Pack bag"]})"));
    // The single tick of step 7 gives 1 here; the first routine has 2 from steps 1 and 2 on one
    // day.
    QCOMPARE(routines.at(1).toObject().value("done").toObject(), QJsonObject({{"2026-03-02", 1}}));
    QCOMPARE(routines.at(4).toObject().value("done").toObject(), QJsonObject());
    QCOMPARE(routines.at(4).toObject().value("kind").toString(), QStringLiteral("checklist"));
}

void TestDataExport::sectionsAndFilters()
{
    TestDatabase db;
    fillProfile(db);
    DataExportLibrary exporter(&db.library());
    // A blank name, an entry with only blank text and the number 3 leave nothing to export, so the
    // keys name and aboutMe are missing. So are sections that were not asked for.
    QJsonObject payload
        = openExport(exporter.createExport(options(R"("name": "   ", "aboutMe": [{"text": " "}, 3])"), password));
    payload.remove("created");
    QCOMPARE(QStringList(payload.keys()), QStringList({"appVersion", "format", "from", "language", "to"}));

    // One day, notes left out, budget read as a number.
    QVERIFY(db.library().setConfiguration("energy.budget", "9"));
    // With from and to on the same day the mood of that day is still found, so both ends belong to
    // the range.
    payload = openExport(exporter.createExport(
        R"({"from": "2026-03-05", "to": "2026-03-05", "moods": true, "activities": true, "notes": false})", password));
    QCOMPARE(payload.value("moods").toArray().size(), 1);
    QCOMPARE(QStringList(payload.value("moods").toArray().at(0).toObject().keys()),
             QStringList({"emotion", "energy", "stamp", "stress"}));
    QCOMPARE(payload.value("activities").toArray().size(), 0);
    QCOMPARE(payload.value("energyBudget").toInt(), 9);
    QCOMPARE(payload.value("language").toString(), QString());
}

// Each row has one thing wrong. The days become part of the file name, so they must have the exact
// yyyy-MM-dd form.
void TestDataExport::refused_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("password");
    QTest::newRow("from after to") << R"({"from": "2026-03-02", "to": "2026-03-01"})" << password;
    QTest::newRow("day without padding") << R"({"from": "2026-1-5", "to": "2026-03-01"})" << password;
    QTest::newRow("path in the day") << R"({"from": "../../x", "to": "2026-03-01"})" << password;
    QTest::newRow("missing days") << R"({"moods": true})" << password;
    QTest::newRow("not JSON") << "garbage" << password;
    QTest::newRow("empty password") << R"({"from": "2026-03-01", "to": "2026-03-02"})"
                                    << "";
}

void TestDataExport::refused()
{
    // These locals hide the options() helper and the password constant, so the call below uses the
    // values of the row.
    QFETCH(QString, options);
    QFETCH(QString, password);
    TestDatabase db;
    DataExportLibrary exporter(&db.library());
    QCOMPARE(exporter.createExport(options, password), QString());
    const QString folder = PrivateFiles::outputDirectory();
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
}

// Pairs a section with a table it reads. Child tables have rows of their own, since moods can be
// readable while moods_scales is not.
void TestDataExport::brokenSectionWritesNothing_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("table");
    QTest::newRow("moods") << "moods"
                           << "moods";
    QTest::newRow("mood scales") << "moods"
                                 << "moods_scales";
    QTest::newRow("triggers") << "triggers"
                              << "triggers";
    QTest::newRow("trigger values") << "triggers"
                                    << "triggers_data";
    QTest::newRow("activities") << "activities"
                                << "activities";
    QTest::newRow("routines") << "routines"
                              << "routines";
    QTest::newRow("routine steps") << "routines"
                                   << "routine_steps";
    QTest::newRow("ticked steps") << "routines"
                                  << "routine_done";
}

// A section whose table cannot be read must not reach the file as an empty list.
void TestDataExport::brokenSectionWritesNothing()
{
    QFETCH(QString, section);
    QFETCH(QString, table);
    TestDatabase db;
    fillProfile(db);
    // Renaming makes queries on this table fail while the others stay readable. It comes after
    // fillProfile(), whose inserts need the old names.
    QVERIFY(db.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %1_gone").arg(table)));
    DataExportLibrary exporter(&db.library());
    QCOMPARE(exporter.createExport(options(QStringLiteral(R"("%1": true, "notes": true)").arg(section)), password),
             QString());
    QCOMPARE(QDir(PrivateFiles::outputDirectory()).entryList(QDir::Files), QStringList());
}

void TestDataExport::failedWriteKeepsTheEarlierExport()
{
    TestDatabase db;
    fillProfile(db);
    DataExportLibrary exporter(&db.library());
    const QString folder = PrivateFiles::outputDirectory();
    // The name createExport() gives for the days in options(), so the export below would replace
    // this file.
    const QString earlier = QDir(folder).filePath(QStringLiteral("Tovelin-2026-03-01-2026-03-02.tovelin"));
    QFile file(earlier);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("earlier export"), 14);
    file.close();
    {
        // The block ends the lifetime of the limit before the file is opened again.
        const FileSizeLimit limit(64);
        QCOMPARE(exporter.createExport(options(R"("moods": true)"), password), QString());
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("earlier export"));
    // Hidden files are listed too, so a leftover temporary file whose name begins with a dot also
    // fails the test.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({QFileInfo(earlier).fileName()}));
}

void TestDataExport::countEntries()
{
    TestDatabase db;
    fillProfile(db);
    DataExportLibrary exporter(&db.library());
    // The third mood and the April tick are outside the range. Steps 1 and 2 were ticked on the
    // same day and count once, so three ticks give 2. A range without records, as in the next
    // call, still lists each key with 0.
    QCOMPARE(exporter.countEntries("2026-03-01", "2026-03-02"),
             QStringLiteral(R"({"activities":3,"moods":2,"routineDays":2,"triggers":2})"));
    QCOMPARE(exporter.countEntries("2030-01-01", "2030-12-31"),
             QStringLiteral(R"({"activities":0,"moods":0,"routineDays":0,"triggers":0})"));
}

void TestDataExport::translatableNames()
{
    TestDatabase db;
    fillProfile(db);
    DataExportLibrary exporter(&db.library());
    // Text that is not a JSON array would give an empty one here and fail the size check. Of the
    // 43 names expected, fillProfile() inserts only the 3 activities; the others come with the
    // database.
    const QJsonArray names = QJsonDocument::fromJson(exporter.translatableNames().toUtf8()).array();
    QStringList texts;
    for (const QJsonValue &name : names)
        texts << name.toString();
    // Triggers, scales, planned activities, routines and their steps, each once.
    QCOMPARE(texts.size(), 6 + 3 + 3 + 5 + 26);
    QVERIFY(texts.contains("Plan changes") && texts.contains("Masking effort") && texts.contains("Shopping"));
    QVERIFY(texts.contains("Sensory emergency kit") && texts.contains("Brush teeth"));
    QCOMPARE(texts.count("Brush teeth"), 1);
    QVERIFY(!texts.contains("Work or school"));
}

QTEST_GUILESS_MAIN(TestDataExport)
#include "tst_dataexport.moc"
