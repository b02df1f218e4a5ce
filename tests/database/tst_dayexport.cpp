/*
 * Checks what the library gives out as text: the JSON summary of a day, the tab-separated exports
 * and the content of loaded files. Each test fills a new TestDatabase, mostly through the helpers
 * in LibraryRecords, and compares the result as a whole, so key order, row order and quoting all
 * count. One test also writes exports to disk and has Python's csv module read them back, which
 * shows that another reader finds the same cells. The helpers' return values are compared with the
 * expected ids, since later lines refer to records by id.
 */
#include "LibraryRecords.h"
#include "TestDatabase.h"
#include "TestJson.h"

#include <QJsonDocument>
#include <QProcess>
#include <QSaveFile>
#include <QtTest>

using RB = LibraryRecords;

namespace {
// Reads a tab-separated file with Python's csv module and prints the rows as JSON.
const char *csvReader = "import csv, json, sys\n"
                        "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                        "    print(json.dumps(list(csv.reader(f, delimiter='\\t'))))\n";

// Gives back an array of rows, each an array of strings, with the header first. Any failure gives
// an empty array, which the callers notice by checking the number of rows.
QJsonArray readWithPython(const QString &table, const QString &folder)
{
    const QString path = folder + QStringLiteral("/export.tsv");
    QSaveFile file(path);
    // The file gets its final name only on commit, so this must succeed before Python starts. It
    // is opened without text mode to keep the line ends as exported.
    if (!file.open(QIODevice::WriteOnly) || file.write(table.toUtf8()) < 0 || !file.commit())
        return QJsonArray();
    QProcess python;
    // With -c the script itself takes the place of argv[0], so the path arrives as sys.argv[1].
    python.start(QStringLiteral(TOVELIN_TEST_PYTHON), {QStringLiteral("-c"), QString::fromLatin1(csvReader), path});
    // Waiting fails both when Python cannot be started and when it runs for more than 30 seconds.
    if (!python.waitForFinished(30000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        qWarning() << "python failed:" << python.readAllStandardError();
        return QJsonArray();
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

// The header's cell is at index 0 of the result. A row that is too short gives an empty string at
// its place, so row lengths need their own check.
QStringList column(const QJsonArray &rows, int index)
{
    QStringList values;
    for (const QJsonValue &row : rows)
        values << row.toArray().at(index).toString();
    return values;
}
}

class TestDayExport : public QObject
{
    Q_OBJECT

private slots:
    void emptyDay();
    void dayDetails();
    void exportRefusesUnknown_data();
    void exportRefusesUnknown();
    void exportText_data();
    void exportText();
    void exportReadsBackWithCsvReader();
    void loadFile_data();
    void loadFile();
};

void TestDayExport::emptyDay()
{
    TestDatabase db;
    QCOMPARE(db.library().getDayDetails("2025-03-01"),
             QStringLiteral(R"({"activities":[],"moods":[],"routineSteps":0,"triggers":[]})"));
    // SQL given as a day matches nothing and is not run: the answer is that of an empty day and
    // the table still exists.
    QCOMPARE(db.library().getDayDetails("'; DROP TABLE moods; --"),
             QStringLiteral(R"({"activities":[],"moods":[],"routineSteps":0,"triggers":[]})"));
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM sqlite_master WHERE name = 'moods'").toInt(), 1);
}

// The records are added out of order and around the edges of the day, so that sorting and limits
// show in the result.
void TestDayExport::dayDetails()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    QCOMPARE(RB::mood(library, "2025-03-01T18:00:00", 3, 20, 70, "late"), 1);
    QCOMPARE(RB::mood(library, "2025-03-02T08:00:00", 1), 2);
    // Inserted directly to leave energy, stress and notes null, which must come out as JSON null.
    // It is the third mood but the earliest of the day, so it is listed first.
    QVERIFY(db.exec("INSERT INTO moods (stamp, emotion) VALUES ('2025-03-01T07:00:00', 0)"));
    // Each trigger of an entry becomes its own item with the entry's id and notes. Light at 7
    // comes before Health at 3, and Volume at 0 is left out.
    QCOMPARE(RB::triggerEntry(library, "2025-03-01T12:00:00", {{"Volume", 0}, {"Health", 3}, {"Light", 7}}, "bus"), 1);
    QCOMPARE(RB::triggerEntry(library, "2025-03-01T09:00:00", {{"Contacts", 2}}), 2);
    // One second before the day begins, so this entry must not appear.
    QCOMPARE(RB::triggerEntry(library, "2025-02-28T23:59:59", {{"Contacts", 9}}), 3);
    QCOMPARE(library.addActivity("2025-03-01", "Rest", -2), 1);
    // Steps 1 and 8 count for the day, step 2 belongs to the next one, hence routineSteps is 2.
    QVERIFY(library.setRoutineStepDone(1, "2025-03-01", true));
    QVERIFY(library.setRoutineStepDone(8, "2025-03-01", true));
    QVERIFY(library.setRoutineStepDone(2, "2025-03-02", true));

    QCOMPARE(
        library.getDayDetails("2025-03-01"),
        QStringLiteral(
            R"({"activities":[{"cost":-2,"day":"2025-03-01","done":0,"duration":0,"id":1,"name":"Rest",)"
            R"("position":1,"time":""}],)"
            R"("moods":[{"emotion":0,"energy":null,"id":3,"notes":null,"stamp":"2025-03-01T07:00:00","stress":null},)"
            R"({"emotion":3,"energy":20,"id":1,"notes":"late","stamp":"2025-03-01T18:00:00","stress":70}],)"
            R"("routineSteps":2,)"
            R"("triggers":[{"id":2,"name":"Contacts","notes":"","position":2,"stamp":"2025-03-01T09:00:00.000"},)"
            R"({"id":1,"name":"Light","notes":"bus","position":7,"stamp":"2025-03-01T12:00:00.000"},)"
            R"({"id":1,"name":"Health","notes":"bus","position":3,"stamp":"2025-03-01T12:00:00.000"}]})"));
    QCOMPARE(TestJson::object(library.getDayDetails("2025-03-01"))["activities"].toArray(),
             TestJson::array(library.getActivities("2025-03-01")));
}

// Both names must match exactly, including case. A real table such as cards is refused as well
// when it is not offered for export.
void TestDayExport::exportRefusesUnknown_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("format");

    QTest::newRow("capital M") << "Moods"
                               << "csv";
    QTest::newRow("capital format") << "moods"
                                    << "CSV";
    QTest::newRow("unknown data") << "cards"
                                  << "csv";
    QTest::newRow("table name with SQL") << "moods; DROP TABLE moods"
                                         << "csv";
    QTest::newRow("empty") << ""
                           << "";
}

void TestDayExport::exportRefusesUnknown()
{
    QFETCH(QString, data);
    QFETCH(QString, format);
    TestDatabase db;
    // With a mood stored, an empty result can only mean refusal, and the count afterwards shows
    // that the SQL in the name was not run.
    RB::mood(db.library(), "2025-03-01T18:00:00", 3);
    QCOMPARE(db.library().exportData(data, format), QString());
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM moods").toInt(), 1);
}

void TestDayExport::exportText_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("expected");

    const QString activities = "\"day\"\t\"name\"\t\"cost\"\t\"done\"";
    // The test stores no activity, so only the header is left, without a line break after it.
    QTest::newRow("no records: header only") << "activities"
                                             << "" << activities;
    // Ends with the first two cells of the first data row; the text in row continues from there.
    const QString header = "\"id\"\t\"stamp\"\t\"name\"\t\"position\"\t\"notes\"\n\"1\"\t\"2025-03-01T12:00:00.000\"\t";
    // The placeholder occurs twice because the entry's notes are repeated for each of its
    // triggers. Health stands before Light here, the other way round than in the day's details.
    const QString row = "\"Health\"\t\"3\"\t\"%1\"\n\"1\"\t\"2025-03-01T12:00:00.000\"\t\"Light\"\t\"7\"\t\"%1\"";
    // A tab becomes four spaces and a line break becomes " --- ", so neither can split a cell.
    QTest::newRow("tab and line break") << "triggers"
                                        << "a\tb\nc" << header + row.arg("a    b --- c");
    // A carriage return with its line feed counts as one break, and a single one counts too. The
    // two breaks at the end give two marks in a row.
    QTest::newRow("carriage returns") << "triggers"
                                      << "x\r\ny\rz\n\n"
                                      << header + row.arg("x --- y --- z ---  --- ");
    QTest::newRow("inner quotes doubled") << "triggers"
                                          << "she said \"stop\"" << header + row.arg("she said \"\"stop\"\"");
    QTest::newRow("scales") << "scales"
                            << ""
                            << "\"mood_id\"\t\"stamp\"\t\"scale\"\t\"type\"\t\"value\"\n"
                               "\"1\"\t\"2025-03-01T18:00:00\"\t\"Sleep quality\"\t\"0-10\"\t\"8\"\n"
                               "\"1\"\t\"2025-03-01T18:00:00\"\t\"Medication taken\"\t\"yes/no\"\t\"1\"";
}

void TestDayExport::exportText()
{
    QFETCH(QString, data);
    QFETCH(QString, notes);
    QFETCH(QString, expected);
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    QCOMPARE(RB::mood(library, "2025-03-01T18:00:00", 3), 1);
    // Scale 2 is given before scale 1, yet the export lists scale 1 first, so the order does not
    // come from the input.
    QVERIFY(library.setMoodScales(1, RB::scaleValues({{2, 1}, {1, 8}})));
    QCOMPARE(RB::triggerEntry(library, "2025-03-01T12:00:00", {{"Light", 7}, {"Health", 3}}, notes), 1);
    QCOMPARE(library.exportData(data, "csv"), expected);
}

void TestDayExport::exportReadsBackWithCsvReader()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    const QStringList notes{"she said \"stop\"", "\"",        "\"\"quoted\"\"",
                            "a\tb\nc",           "x\r\ny\rz", "semi;colon, comma 'x'",
                            "😀 Grüße 日本語",    ""};
    // Quotes come back single because the csv reader undoes the doubling. Only tabs and line
    // breaks differ from the input for good.
    const QStringList expected{
        "she said \"stop\"", "\"", "\"\"quoted\"\"", "a    b --- c", "x --- y --- z", "semi;colon, comma 'x'",
        "😀 Grüße 日本語",    ""};
    // Note i goes to day i + 1, padded to two digits, so the moods from 2025-03-01 to 2025-03-08
    // keep the order of the list.
    for (int i = 0; i < notes.size(); ++i)
        QVERIFY(RB::mood(library, QStringLiteral("2025-03-%1T10:00:00").arg(i + 1, 2, 10, QLatin1Char('0')), 1, 50, 50,
                         notes.at(i))
                > 0);

    const QJsonArray rows = readWithPython(library.exportData("moods", "csv"), db.directory().path());
    // One row for each note and one for the header; a cell broken by its content would change this
    // number or the nine columns checked below.
    QCOMPARE(rows.size(), notes.size() + 1);
    QCOMPARE(rows.at(0).toArray().toVariantList(), (QVariantList{"id", "stamp", "emotion", "energy", "stress", "notes",
                                                                 "uuid", "modified_at", "modified_by"}));
    for (const QJsonValue &row : rows)
        QCOMPARE(row.toArray().size(), 9);
    // Column 5 holds the notes, and mid(1) skips the header.
    QCOMPARE(column(rows, 5).mid(1), expected);
    QCOMPARE(column(rows, 6).at(1), db.scalar("SELECT uuid FROM moods WHERE id = 1").toString());

    const int entry = RB::triggerEntry(library, "2025-03-01T12:00:00", {{"Light", 7}}, "she said \"stop\"\tthen\nleft");
    QVERIFY(entry > 0);
    const QJsonArray triggers = readWithPython(library.exportData("triggers", "csv"), db.directory().path());
    QCOMPARE(triggers.size(), 2);
    QCOMPARE(triggers.at(1).toArray().toVariantList(),
             (QVariantList{"1", "2025-03-01T12:00:00.000", "Light", "7", "she said \"stop\"    then --- left"}));
}

void TestDayExport::loadFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    // The literal is split before the e because a hex escape takes in every hex digit that
    // follows, and would read \x9fe as one value.
    QTest::newRow("UTF-8 text") << "note.txt"
                                << QByteArray("Gr\xc3\xbc\xc3\x9f"
                                              "e \xf0\x9f\x98\x80\n")
                                << "Grüße 😀\n";
    QTest::newRow("line ends as text") << "crlf.txt" << QByteArray("a\r\nb") << "a\nb";
    QTest::newRow("empty file") << "empty.txt" << QByteArray() << "";
    // An empty name tells the test to create no file.
    QTest::newRow("missing file") << "" << QByteArray() << "";
}

void TestDayExport::loadFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    TestDatabase db;
    const QString path = db.directory().filePath(name.isEmpty() ? QStringLiteral("missing.txt") : name);
    if (!name.isEmpty()) {
        // Written without text mode so that the bytes stay as given. The inner block closes the
        // file and flushes it before the library reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    QCOMPARE(db.library().loadFile(path), expected);
    // Resource paths can be loaded too. A missing resource and a directory both give an empty
    // text, like a missing file.
    QVERIFY(db.library().loadFile(":/system/database/0.0.1.sql").contains("CREATE TABLE"));
    QCOMPARE(db.library().loadFile(":/system/database/none.sql"), QString());
    QCOMPARE(db.library().loadFile(db.directory().path()), QString());
}

QTEST_GUILESS_MAIN(TestDayExport)
#include "tst_dayexport.moc"
