/*
 * Feeds DataExportReader with files from two sources: DataExportLibrary, working on a small
 * database, and an external Python script whose payload and outer members the test chooses.
 * files_data() turns them into rows with the expected status, sections and incomplete sections,
 * and files() passes each row first to look() and then to open(). Both sources encrypt with the
 * one shared password, so a row is refused for what it changes and not for its key. The remaining
 * tests compare an opened payload with one decrypted without the reader, and check how readFile()
 * refuses a file.
 */
#include "ExternalProcess.h"
#include "TestDatabase.h"
#include "security/CryptoLibrary.h"
#include "security/DataExportLibrary.h"
#include "security/DataExportReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using Status = DataExportReader::Status;

namespace {
// The wrong password row differs from this in one capital letter, so it also shows that case
// counts.
const QString password = QStringLiteral("for the doctor");

// A file that can't be opened gives an empty array, just like an empty file. A failed export
// therefore surfaces in files() as NotAnExport instead of the expected status.
QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file made by the program itself from a small profile.
QByteArray madeExport(const QString &sections)
{
    // The database lasts only for this call, so the export is read into memory before the function
    // returns.
    TestDatabase db;
    // The first insert that fails ends the chain and gives an empty result. The trigger goes in
    // before the triggers_data row that refers to it by id 1. The dated rows fall on 2026-03-01,
    // inside the range requested below.
    if (!db.exec("INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES ('2026-03-01T08:00:00', 1, 70, 20, "
                 "'slept well')")
        || !db.exec("INSERT INTO moods_scales VALUES (1, 1, 8)")
        || !db.exec("INSERT INTO triggers (id, stamp, notes) VALUES (1, '2026-03-01T09:00:00.000', 'bus')")
        || !db.exec("INSERT INTO triggers_data (triggers_id, default_triggers_name, position) VALUES (1, 'Volume', 8)")
        || !db.exec("INSERT INTO activities (day, name, cost, done, position, time, duration) VALUES ('2026-03-01', "
                    "'Rest', -2, 1, 1, '', 0)")
        || !db.exec("INSERT INTO routine_done VALUES (1, '2026-03-01')"))
        return QByteArray();
    DataExportLibrary exporter(&db.library());
    // The sections text is pasted in as further members after the name, so it must be bare pairs
    // without a leading comma: "moods": true becomes {..., "name": "Kim", "moods": true}.
    return fileText(exporter.createExport(
        QStringLiteral(R"({"from": "2026-03-01", "to": "2026-03-02", "language": "en", "name": "Kim", %1})")
            .arg(sections),
        password));
}

// A file written by the independent Python writer, with few iterations for speed.
QByteArray writtenExport(const QJsonObject &payload, const QJsonObject &outer = QJsonObject())
{
    // 1000 is the lowest iteration count that CryptoLibrary::decrypt() accepts, as the envelope
    // tests show; going lower for more speed would make these files unreadable.
    const QJsonObject job{{"payload", payload}, {"password", password}, {"iter", 1000}, {"outer", outer}};
    const ExternalProcess::Result result = ExternalProcess::run(
        QStringLiteral(TOVELIN_TEST_PYTHON), {QStringLiteral(TOVELIN_SOURCE_DIR "/tests/security/export_writer.py")},
        QJsonDocument(job).toJson(QJsonDocument::Compact), 60000);
    // A failed run only warns, and its output still becomes a row. None of the rows built this way
    // expects NotAnExport, so an empty output fails its row.
    if (!result.finished)
        qWarning().noquote() << "export writer failed:" << result.describe();
    return result.output;
}

// The extra text follows the language value directly, so it must be empty or start with a comma.
// Text that breaks the JSON raises no error: parsing fails and an empty object comes back.
QJsonObject payload(const QString &extra)
{
    return QJsonDocument::fromJson(
               QStringLiteral(R"({"format": 1, "appVersion": "1.0.2", "created": "2026-03-03T10:00:00",
        "from": "2026-03-01", "to": "2026-03-02", "language": "de" %1})")
                   .arg(extra)
                   .toUtf8())
        .object();
}

const char *goodMood = R"({"stamp": "2026-03-01T08:00:00", "emotion": 1, "energy": 70, "stress": 20})";

QByteArray flippedInData(QByteArray text)
{
    // The searched text is 8 characters long, so adding 12 lands on the fifth Base64 character of
    // the data. The search relies on compact JSON, without a space after the colon.
    const qsizetype at = text.indexOf("\"data\":\"") + 12;
    // An A becomes B and everything else becomes A, so the character does change and stays valid
    // Base64. The text still decodes, to different bytes.
    text[at] = text[at] == 'A' ? 'B' : 'A';
    return text;
}
}

// Qt Test pairs files() with files_data() by name and runs it once for each row.
class TestDataExportReader : public QObject
{
    Q_OBJECT

private slots:
    void files_data();
    void files();
    void everySectionOfAMadeFileArrives();
    void tooLargeFileIsNotRead();
};

// The sections and incomplete lists must be written in alphabetical order, because files() sorts
// what it finds before comparing. Status values travel as int and are cast back there.
void TestDataExportReader::files_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("given");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<QStringList>("incomplete");

    const int opened = int(Status::Opened);
    // Notes are switched on like a section but are not expected as one: their text arrives inside
    // the entries, as everySectionOfAMadeFileArrives() shows for a mood.
    QTest::newRow("made: every section") << madeExport(
        R"("moods": true, "triggers": true, "activities": true, "routines": true, "notes": true,
                        "aboutMe": [{"heading": "What helps", "text": "Quiet"}])")
                                         << password << opened
                                         << QStringList{"aboutMe", "activities", "moods", "routines", "triggers"}
                                         << QStringList();
    QTest::newRow("made: only moods") << madeExport(R"("moods": true)") << password << opened << QStringList{"moods"}
                                      << QStringList();
    QTest::newRow("made: wrong password") << madeExport(R"("moods": true)") << QStringLiteral("For the doctor")
                                          << int(Status::WrongPassword) << QStringList() << QStringList();
    // Changed data gives the same status as a wrong password, since both end in a failed
    // decryption.
    QTest::newRow("made: a byte flipped") << flippedInData(madeExport(R"("moods": true)")) << password
                                          << int(Status::WrongPassword) << QStringList() << QStringList();
    QTest::newRow("written by the format")
        << writtenExport(payload(QStringLiteral(R"(, "moods": [%1], "triggers": [{"stamp": "2026-03-01T09:00:00.000",
            "items": [{"name": "Lärm", "intensity": 8}]}], "aboutMe": [{"heading": "Über mich", "text": "<b>leise</b>"}])")
                                     .arg(goodMood)))
        << password << opened << QStringList{"aboutMe", "moods", "triggers"} << QStringList();
    QTest::newRow("unknown keys are passed over")
        << writtenExport(payload(QStringLiteral(R"(, "moods": [%1], "future": {"x": 1})").arg(goodMood))) << password
        << opened << QStringList{"moods"} << QStringList();
    // An object where a list belongs drops the section and names it as incomplete, while an empty
    // list is a valid section and stays.
    QTest::newRow("a section of the wrong type is left out")
        << writtenExport(payload(QStringLiteral(R"(, "moods": {"a": 1}, "triggers": []  )"))) << password << opened
        << QStringList{"triggers"} << QStringList{"moods"};
    // Here the sections survive although some of their entries or members have the wrong shape, so
    // each name is expected in both lists, unlike in the row above.
    QTest::newRow("entries of the wrong shape are skipped")
        << writtenExport(payload(QStringLiteral(R"(, "moods": [%1, {"stamp": 5}, {"stamp": "x", "emotion": 9,
            "energy": 1, "stress": 1}, 3], "routines": [{"name": "Morning", "kind": "routine", "steps": ["a", 2], "done": {}}])")
                                     .arg(goodMood)))
        << password << opened << QStringList{"moods", "routines"} << QStringList{"moods", "routines"};
    // This format number lies inside the encryption, so look() still expects Opened and only
    // open() can report NewerFormat. In the next row the number is in the outer object, and both
    // report it.
    QTest::newRow("payload of a newer format")
        << writtenExport(QJsonObject{{"format", 2}, {"moods", QJsonArray()}}) << password << int(Status::NewerFormat)
        << QStringList() << QStringList();
    QTest::newRow("file of a newer format") << writtenExport(payload(QString()), {{"format", 2}}) << password
                                            << int(Status::NewerFormat) << QStringList() << QStringList();
    // The payload's format is text instead of a number, which counts as Damaged and not as a newer
    // format.
    QTest::newRow("payload that is no object") << writtenExport(QJsonObject{{"format", "one"}}) << password
                                               << int(Status::Damaged) << QStringList() << QStringList();
    QTest::newRow("unknown compression") << writtenExport(payload(QString()), {{"compression", "lz4"}}) << password
                                         << int(Status::Damaged) << QStringList() << QStringList();

    TestDatabase db;
    QTest::newRow("a backup") << db.library().exportBackup().toUtf8() << password << int(Status::NotAnExport)
                              << QStringList() << QStringList();
    QTest::newRow("a share page") << QByteArray("<!DOCTYPE html><html><body>Tovelin</body></html>") << password
                                  << int(Status::NotAnExport) << QStringList() << QStringList();
    QTest::newRow("empty") << QByteArray() << password << int(Status::NotAnExport) << QStringList() << QStringList();
    // The length is given because the literal contains zero bytes; without it the array would end
    // after 8 bytes.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << password << int(Status::NotAnExport)
                            << QStringList() << QStringList();
}

void TestDataExportReader::files()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, given);
    QFETCH(int, status);
    QFETCH(QStringList, sections);
    QFETCH(QStringList, incomplete);

    const Status expected = Status(status);
    // Before the password only the outer members can tell: a payload's faults wait for it.
    const bool outerTells = expected == Status::NotAnExport || !text.contains("\"format\":1,")
                            || text.contains("\"compression\":\"lz4\"");
    // For the wrong password row the text has format 1 and no lz4, so look() must say Opened
    // although open() then says WrongPassword. With outer format 2 the first search fails, and
    // both must say NewerFormat. The searches depend on compact JSON with another member after the
    // format.
    QCOMPARE(DataExportReader::look(text), outerTells ? expected : Status::Opened);
    const DataExportReader::Contents contents = DataExportReader::open(text, given);
    QCOMPARE(contents.status, expected);
    QStringList found;
    // Just these five keys count as sections, so members such as format or created don't disturb
    // the comparison.
    for (const char *key : {"moods", "triggers", "activities", "routines", "aboutMe"}) {
        if (contents.payload.contains(key))
            found.append(key);
    }
    found.sort();
    QCOMPARE(found, sections);
    QStringList left = contents.incomplete;
    left.sort();
    QCOMPARE(left, incomplete);
}

// What the program writes is what the viewer shows, member for member.
void TestDataExportReader::everySectionOfAMadeFileArrives()
{
    const QByteArray text = madeExport(R"("moods": true, "triggers": true, "activities": true, "routines": true,
                                          "notes": true, "aboutMe": [{"heading": "What helps", "text": "Quiet"}])");
    const QJsonObject outer = QJsonDocument::fromJson(text).object();
    bool ok = false;
    // Undoes the layers without the reader: decrypt the envelope, uncompress the result, parse the
    // JSON. A failed decryption would leave an empty object here, so ok is checked before anything
    // is compared.
    const QJsonObject written
        = QJsonDocument::fromJson(
              qUncompress(CryptoLibrary::decrypt(outer.value("encryption").toObject(), password, &ok)))
              .object();
    QVERIFY(ok);
    const DataExportReader::Contents contents = DataExportReader::open(text, password);
    QCOMPARE(contents.status, Status::Opened);
    QCOMPARE(contents.payload, written);
    // Two equal payloads could both lack a value, so this and the next check look for values that
    // madeExport() inserted. The 8 stored as position in triggers_data arrives as intensity.
    QCOMPARE(contents.payload.value("moods").toArray().at(0).toObject().value("notes").toString(),
             QStringLiteral("slept well"));
    QCOMPARE(contents.payload.value("triggers").toArray().at(0)["items"].toArray().at(0)["intensity"].toInt(), 8);
}

void TestDataExportReader::tooLargeFileIsNotRead()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("large.tovelin");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte past the limit is the smallest size that must be refused. Resizing sets the length
    // without the test having to build that much content.
    QVERIFY(file.resize(DataExportReader::MAXIMUM_FILE_BYTES + 1));
    file.close();
    // Starts as true, so the first check on it passes only if readFile() clears it.
    bool ok = true;
    QVERIFY(DataExportReader::readFile(path, &ok).isEmpty());
    QVERIFY(!ok);
    QVERIFY(DataExportReader::readFile(folder.filePath("missing.tovelin"), &ok).isEmpty());
    QVERIFY(!ok);
}

QTEST_GUILESS_MAIN(TestDataExportReader)
#include "tst_dataexportreader.moc"
