// A sync payload read from its packed text a piece at a time: the same rows, the
// same verdicts of the checks and the same merge as the whole document gives.
#include "ProfileGenerator.h"
#include "SyncComputer.h"

#include "database/SyncCheck.h"
#include "database/SyncFile.h"
#include "database/SyncMerge.h"
#include "database/SyncPayload.h"
#include "database/SyncSnapshot.h"
#include "foundation/ApplicationInfo.h"
#include "foundation/EnvelopeKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Ten empty tables without the enclosing braces, so a test can append a member or swap one entry
// by replacing its exact text. None may be left out: the "a table missing" case drops only "cards"
// and is refused.
const QByteArray tablesText = R"("default_triggers":[],"scales":[],"moods":[],"triggers":[],"strategies":[],)"
                              R"("activity_templates":[],"activities":[],"routines":[],"routine_steps":[],"cards":[])";

// Everything is pasted in as raw text and nothing is parsed, so broken JSON can be built too.
// "tables" comes last; head goes right before it and has to bring its own trailing comma.
QByteArray payloadText(const QByteArray &tables = tablesText, const QByteArray &head = QByteArray())
{
    return R"({"application":"Tovelin","format":1,"version":"1.0.2","device":"d","name":"n","written_at":0,)"
           R"("deletions":[],"options":{},)"
           + head + R"("tables":{)" + tables + "}}";
}

// Both arguments land in the JSON as they are. The uuid gets its quotes here, while notes must
// carry its own, which lets a caller pass a bare tru to make a row that does not parse.
QByteArray mood(const QByteArray &uuid, const QByteArray &notes = "\"x\"")
{
    return R"({"uuid":")" + uuid
           + R"(","modified_at":1,"modified_by":"d","stamp":"2026-01-01T10:00:00","emotion":2,"energy":null,)"
             R"("stress":null,"notes":)"
           + notes + R"(,"scales":[]})";
}

QByteArray withMoods(const QByteArray &rows)
{
    // A copy is needed because QByteArray::replace changes the array it is called on, and
    // tablesText is shared by all the cases.
    QByteArray tables = tablesText;
    return payloadText(tables.replace(R"("moods":[])", R"("moods":[)" + rows + "]"));
}

// Refusal can come from either stage: unpack gives an empty payload, or the check returns a
// problem text. The result does not tell which, so the verdict stays the same wherever a fault is
// noticed. The default limit is 16777216 bytes.
bool packedAccepted(const QByteArray &text, qsizetype limit = 1 << 24)
{
    const SyncPayload payload = SyncPayload::unpack(qCompress(text, 9), limit);
    return !payload.isEmpty() && SyncCheck::check(payload, QStringLiteral("1.0.2")).isEmpty();
}

// The yardstick for packedAccepted: Qt parses the whole text first, then the same check runs.
// isObject is asked because an array such as [1, 2] parses without error, and object() would then
// give just an empty object.
bool wholeAccepted(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    return error.error == QJsonParseError::NoError && document.isObject()
           && SyncCheck::check(document.object(), QStringLiteral("1.0.2")).isEmpty();
}

// What a merge left, with the rows each computer stamped itself (its defaults, at
// its own time) told apart only by being its own.
QJsonObject mergedContents(SyncComputer &computer)
{
    const QString own = computer.deviceId();
    QJsonObject contents = QJsonDocument::fromJson(computer.contents().toUtf8()).object();
    QJsonObject tables = contents.value(QStringLiteral("tables")).toObject();
    for (auto table = tables.begin(); table != tables.end(); ++table) {
        QJsonArray rows = table.value().toArray();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QJsonObject row = rows.at(i).toObject();
            // Only the computer's own rows are evened out. Rows that came from another device keep
            // their author and time, so a merge that changed either still shows up in the
            // comparison.
            if (row.value(QStringLiteral("modified_by")).toString() == own) {
                row.insert(QStringLiteral("modified_by"), QStringLiteral("own"));
                row.insert(QStringLiteral("modified_at"), 0);
                rows.replace(i, row);
            }
        }
        // Qt's JSON values are handed out as copies, so the changed rows must be written back into
        // the table here, and the tables into the contents below.
        table.value() = rows;
    }
    contents.insert(QStringLiteral("tables"), tables);
    return contents;
}

// Rows of a thousand check-ins with texts that need escapes, many pieces of unpacked text long.
QJsonObject largePayload()
{
    QJsonArray moods;
    // A fixed seed makes each call build the same payload. The unsigned arithmetic wraps at 32
    // bits, and the letter is taken from the upper half: the first step gives 1103527590, shifted
    // 16838, and 16838 % 26 = 16 is the letter q.
    quint32 state = 1;
    for (int i = 0; i < 1000; ++i) {
        QString notes = QStringLiteral("\"quoted\" \\ back, tab\t, umlaut \u00e4, emoji \U0001F600 ");
        // 400 to 406 letters, so neighbouring rows differ in length and a border between pieces
        // does not keep hitting the same spot of a row.
        for (int letter = 0; letter < 400 + i % 7; ++letter) {
            state = state * 1103515245 + 12345;
            notes.append(QChar(u'a' + char16_t((state >> 16) % 26)));
        }
        // The number is padded to twelve digits, so row 7 ends in 000000000007 and no uuid
        // repeats, which the check would refuse.
        moods.append(QJsonObject{
            {QStringLiteral("uuid"), QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'))},
            {QStringLiteral("modified_at"), 1000 + i},
            {QStringLiteral("modified_by"), QStringLiteral("d")},
            {QStringLiteral("stamp"), QStringLiteral("2026-01-01T10:00:00")},
            {QStringLiteral("emotion"), i % 5},
            {QStringLiteral("energy"), QJsonValue(QJsonValue::Null)},
            {QStringLiteral("stress"), i % 100},
            {QStringLiteral("notes"), notes},
            {QStringLiteral("scales"), QJsonArray()}});
    }
    QJsonObject payload = QJsonDocument::fromJson(payloadText()).object();
    QJsonObject tables = payload.value(QStringLiteral("tables")).toObject();
    tables.insert(QStringLiteral("moods"), moods);
    // A second filled table. QJsonObject keeps its keys sorted, so in the written text this row
    // comes after the long "moods" table and is reached only once that has been passed.
    tables.insert(QStringLiteral("scales"), QJsonArray{QJsonObject{{QStringLiteral("uuid"), QStringLiteral("s1")},
                                                                   {QStringLiteral("modified_at"), 5},
                                                                   {QStringLiteral("modified_by"), QStringLiteral("d")},
                                                                   {QStringLiteral("name"), QStringLiteral("Pain")},
                                                                   {QStringLiteral("type"), 0},
                                                                   {QStringLiteral("active"), 1},
                                                                   {QStringLiteral("position"), 0}}});
    payload.insert(QStringLiteral("tables"), tables);
    return payload;
}
}

class TestSyncPayload : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds this by the _data suffix and calls it before verdicts, which then runs once for
    // each row added here.
    void verdicts_data();
    void verdicts();
    void rowsAcrossPieces();
    void damagedStream();
    void fileRoundTrip();
    void mergeLikeWhole();
};

void TestSyncPayload::verdicts_data()
{
    // The column names and types must match the QFETCH lines in verdicts.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    // False where the whole document is read otherwise on purpose.
    QTest::addColumn<bool>("likeWhole");

    QTest::newRow("minimal") << payloadText() << true << true;
    QTest::newRow("one check-in") << withMoods(mood("m1")) << true << true;
    QTest::newRow("space inside a table")
        << withMoods(" " + mood("m1") + " ,\n\t" + mood("m2") + "\r\n") << true << true;
    QTest::newRow("spaced and indented")
        << QJsonDocument::fromJson(withMoods(mood("m1") + "," + mood("m2"))).toJson(QJsonDocument::Indented) << true
        << true;
    QTest::newRow("space after the end") << payloadText() + " \n\t" << true << true;
    QTest::newRow("text after the end") << payloadText() + "x" << false << true;
    QTest::newRow("second object after the end") << payloadText() + "{}" << false << true;
    // Only the closing brace is gone. The compressed stream itself is complete, so the refusal has
    // to come from reading the JSON.
    QTest::newRow("cut short") << payloadText().chopped(1) << false << true;
    // The first check-in starts after 174 bytes, so 200 bytes keep 26 of it and end right behind
    // the key "modified_at".
    QTest::newRow("cut inside a row") << withMoods(mood("m1")).left(200) << false << true;
    QTest::newRow("empty") << QByteArray() << false << true;
    QTest::newRow("an array") << QByteArray("[1, 2]") << false << true;
    // Still valid JSON: "tables" becomes a number and the real tables move under "x".
    QTest::newRow("tables no object") << payloadText().replace(R"("tables":{)", R"("tables":3,"x":{)") << false << true;
    QTest::newRow("a table as text") << payloadText(QByteArray(tablesText).replace(R"("cards":[])", R"("cards":"")"))
                                     << false << true;
    // The comma goes with the entry, so the text still parses and only the missing table can be
    // the reason.
    QTest::newRow("a table missing") << payloadText(QByteArray(tablesText).replace(R"(,"cards":[])", "")) << false
                                     << true;
    QTest::newRow("unknown table") << payloadText(tablesText + R"(,"later":[{"a":1}])") << true << true;
    // An unknown table is accepted, but its rows must still be valid JSON.
    QTest::newRow("unknown table does not parse")
        << payloadText(tablesText + R"(,"later":[{"a":tru}])") << false << true;
    // Qt refuses a document nested deeper than 1024 levels; a row read alone must not escape that.
    const QByteArray deep = QByteArray(1021, '[') + QByteArray(1021, ']');
    // Payload, "tables", "moods" and the row are four levels; with 1021 arrays that makes 1025,
    // one too many.
    QTest::newRow("row nested too deep") << withMoods(
        mood("m1").replace(R"("scales":[])", R"("scales":[],"x":)" + deep))
                                         << false << true;
    // One bracket less at each end leaves 1020 arrays, exactly 1024 levels, which is still
    // allowed.
    QTest::newRow("row nested deep") << withMoods(
        mood("m1").replace(R"("scales":[])", R"("scales":[],"x":)" + deep.mid(1, deep.size() - 2)))
                                     << true << true;
    // The same border outside the tables: the payload object and 1024 arrays make 1025 levels.
    QTest::newRow("member nested too deep")
        << payloadText(tablesText, R"("x":)" + QByteArray(1024, '[') + QByteArray(1024, ']') + ",") << false << true;
    QTest::newRow("row does not parse") << withMoods(mood("m1", "tru")) << false << true;
    QTest::newRow("row no object") << withMoods("1") << false << true;
    QTest::newRow("empty element") << withMoods(mood("m1") + ",," + mood("m2")) << false << true;
    QTest::newRow("comma before the end") << withMoods(mood("m1") + ",") << false << true;
    // Each row is fine alone; the fault shows only when uuids are compared across rows.
    QTest::newRow("uuid twice") << withMoods(mood("m1") + "," + mood("m1")) << false << true;
    // The raw string keeps the backslash, so the JSON holds an escape for the letter i. Keys must
    // be compared after unescaping.
    QTest::newRow("escaped key") << payloadText().replace(R"("application")", R"("appl\u0069cation")") << true << true;
    QTest::newRow("escaped table name") << payloadText(
        QByteArray(tablesText).replace(R"("moods":[])", R"("m\u006fods":[)" + mood("m1") + "]"))
                                        << true << true;
    // The text ends in an escaped backslash followed by the closing quote. Taking that quote for
    // an escaped one would run on past the end of the text.
    QTest::newRow("escaped quote in a text") << withMoods(mood("m1", R"("say \"no\" \\")")) << true << true;
    // Brackets, braces and commas inside a text must not end the row or split it.
    QTest::newRow("brackets in a text") << withMoods(mood("m1", R"("]}[{,")")) << true << true;
    QTest::newRow("value out of range") << withMoods(mood("m1").replace(R"("emotion":2)", R"("emotion":9)")) << false
                                        << true;
    // A repeated member is refused rather than guessed at.
    QTest::newRow("member twice") << payloadText(tablesText, R"("application":"Tovelin",)") << false << false;
    // Qt's parser accepts a repeated key, so the whole document would pass here; likeWhole is
    // false to skip that comparison.
    QTest::newRow("table twice") << payloadText(tablesText + R"(,"cards":[])") << false << false;
}

void TestSyncPayload::verdicts()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    QFETCH(bool, likeWhole);
    QCOMPARE(packedAccepted(text), accepted);
    if (likeWhole)
        QCOMPARE(wholeAccepted(text), accepted);
}

void TestSyncPayload::rowsAcrossPieces()
{
    const QJsonObject payload = largePayload();
    // With sorted keys "version" and "written_at" follow "tables" here, unlike in payloadText, so
    // members after the long rows are read as well.
    const QByteArray text = QJsonDocument(payload).toJson(QJsonDocument::Compact);
    // Makes sure the text is longer than 524288 bytes, so it cannot quietly shrink to something
    // read in one go.
    QVERIFY(text.size() > 8 * (1 << 16));
    const SyncPayload unpacked = SyncPayload::unpack(qCompress(text, 9), text.size());
    QVERIFY(!unpacked.isEmpty());
    QCOMPARE(unpacked.toObject(), payload);
    QVERIFY(SyncCheck::check(unpacked, QStringLiteral("1.0.2")).isEmpty());
    // The limit is the unpacked size itself: one byte less is too much.
    QVERIFY(SyncPayload::unpack(qCompress(text, 9), text.size() - 1).isEmpty());
}

void TestSyncPayload::damagedStream()
{
    const QByteArray text = QJsonDocument(largePayload()).toJson(QJsonDocument::Compact);
    // Flipping bits with a mask that is not zero is certain to change the byte, whatever it was.
    QByteArray packed = qCompress(text, 9);
    // Past the small members, inside the rows that are unpacked only when read.
    packed[packed.size() - 100] = char(packed.at(packed.size() - 100) ^ 0x55);
    const SyncPayload unpacked = SyncPayload::unpack(packed, 1 << 26);
    // The damage may be noticed while unpacking or only once the check reads the rows. Either is
    // fine, as long as it does not pass.
    QVERIFY(unpacked.isEmpty() || !SyncCheck::check(unpacked, QStringLiteral("1.0.2")).isEmpty());
    // A damaged payload gives no object at all rather than the rows read before the damage.
    QVERIFY(unpacked.isEmpty() || unpacked.toObject().isEmpty());
    // With half the stream missing, unpack itself has to refuse. The limit of 67108864 bytes is
    // far above the text's size, so it is not the cause.
    QVERIFY(SyncPayload::unpack(packed.left(packed.size() / 2), 1 << 26).isEmpty());
}

void TestSyncPayload::fileRoundTrip()
{
    QJsonObject payload = largePayload();
    payload.insert(QStringLiteral("device"), QStringLiteral("00000000-0000-4000-8000-00000000000d"));
    EnvelopeKeys keys(QStringLiteral("pass"));
    const QByteArray file = SyncFile::encode(payload, keys, QStringLiteral("origin"));
    const SyncFile::Contents contents = SyncFile::decode(file, keys);
    // Compared as int so that a failure can print the values.
    QCOMPARE(int(contents.status), int(SyncFile::Status::Ok));
    QCOMPARE(contents.payload.toObject(), payload);
    // The same file written with every member on its own line and spaces, as another writer might.
    const QByteArray reformatted = QJsonDocument::fromJson(file).toJson(QJsonDocument::Compact).replace(",", " ,\n ");
    const SyncFile::Contents again = SyncFile::decode(reformatted, keys);
    QCOMPARE(int(again.status), int(SyncFile::Status::Ok));
    QCOMPARE(again.payload.toObject(), payload);
    // A different password must be told apart by its own status, not just fail to decode.
    EnvelopeKeys wrong(QStringLiteral("other"));
    QCOMPARE(int(SyncFile::decode(file, wrong).status), int(SyncFile::Status::WrongPassword));
}

// A decade-like profile merged from its packed text and from the whole document: one result.
void TestSyncPayload::mergeLikeWhole()
{
    // Declared before the computer that uses it, so the folder is removed only after that computer
    // is gone. The same order holds for the two folders below.
    QTemporaryDir folder;
    SyncComputer source(QStringLiteral("source"), folder.path());
    QVERIFY(ProfileGenerator().generate(source.database().database(), 1, QDate(2026, 6, 30)));
    QCOMPARE(source.sync().mergeProblem, QString());
    const QJsonObject payload
        = SyncSnapshot::read(source.database().database(), ApplicationInfo::VERSION, QStringLiteral("source"), 1);
    const QByteArray packed = qCompress(QJsonDocument(payload).toJson(QJsonDocument::Compact), 9);
    QVERIFY(packed.size() > 1 << 16);
    // Separate folders keep the two merging computers from sharing any files.
    QTemporaryDir otherFolders[2];
    SyncComputer whole(QStringLiteral("whole"), otherFolders[0].path());
    SyncComputer piecewise(QStringLiteral("piecewise"), otherFolders[1].path());
    // Both merges get the same arguments apart from the form of the payload, so a difference in
    // the result can come only from how it is read or from the computer's own rows.
    QVERIFY(SyncMerge(whole.database().database(), whole.deviceId()).run({payload}, SyncPayload(), 1, true).ok);
    // The limit grows with the packed size: 65537 packed bytes would allow 4194368 unpacked ones.
    // A profile that packs tighter than 64 to 1 would be refused here.
    const SyncPayload unpacked = SyncPayload::unpack(packed, packed.size() * 64);
    QVERIFY(
        SyncMerge(piecewise.database().database(), piecewise.deviceId()).run({unpacked}, SyncPayload(), 1, true).ok);
    QCOMPARE(mergedContents(piecewise), mergedContents(whole));
    // Equal results alone would also hold if both merges had lost the same check-ins, so the count
    // is compared with the source.
    QCOMPARE(piecewise.scalar(QStringLiteral("SELECT COUNT(*) FROM moods")),
             source.scalar(QStringLiteral("SELECT COUNT(*) FROM moods")));
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSyncPayload)
#include "tst_syncpayload.moc"
