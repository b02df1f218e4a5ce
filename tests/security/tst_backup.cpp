/*
 * Checks that a backup restores a profile completely or leaves it as it was. The helpers at the
 * top build backup texts by hand, plain or encrypted, and turn a database into a list of text
 * rows; several cases take such a list before an import and compare it with one taken after. An
 * import answers with an empty string on success and with a message otherwise. The last cases
 * break a restore from outside, by killing its process and by keeping the file from growing, and
 * then open the database again.
 */
#include "FileSizeLimit.h"
#include "ProfileGenerator.h"
#include "TestDatabase.h"
#include "TimeZoneOverride.h"
#include "security/CryptoLibrary.h"

#include <QJsonDocument>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <csignal>

namespace {
// Every row of every backed-up table, columns and values as text, in rowid order.
QStringList allRows(const QSqlDatabase &database)
{
    // Made for comparing two databases, or one before and after an import: a row becomes one
    // string such as "cards|id=qlonglong:1|text=QString:Hi", with its table in front. The order by
    // rowid lets equal content give equal lists.
    QStringList rows;
    for (const QString &table : DatabaseLibrary::BACKUP_TABLES) {
        QSqlQuery query(database);
        if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)))
            return {QStringLiteral("query failed: ") + table};
        while (query.next()) {
            const QSqlRecord record = query.record();
            QStringList fields{table};
            for (int i = 0; i < record.count(); ++i) {
                // The type name goes in front of the value, so the number 5 and the text "5" give
                // different strings, and an SQL NULL differs from the text "NULL", which would
                // read "QString:NULL".
                const QVariant value = record.value(i);
                fields << record.fieldName(i) + QLatin1Char('=')
                              + (value.isNull()
                                     ? QStringLiteral("NULL")
                                     : QString::fromLatin1(value.typeName()) + QLatin1Char(':') + value.toString());
            }
            rows << fields.join(QLatin1Char('|'));
        }
    }
    return rows;
}

// A small profile with a row in every table, texts that need escaping and a tombstone.
void fillProfile(const TestDatabase &db)
{
    // Parents go in before the rows that name them: the first mood and the first trigger get id 1
    // in a new profile, and later inserts count on that. Scales 1 and 2, routine step 1 and the
    // names Light and Volume are not inserted here, so they are expected in what TestDatabase
    // starts with.
    QVERIFY(db.exec(
        "INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES ('2025-03-01T08:15:00', 1, 60, 30, ?)",
        {QStringLiteral("she said \"stop\"\ttab\nline 🙂")}));
    QVERIFY(db.exec(
        "INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES ('2025-03-02T21:00:00', 4, NULL, 90, NULL)"));
    QVERIFY(db.exec("INSERT INTO moods_scales VALUES (1, 1, 7), (1, 2, 1)"));
    QVERIFY(db.exec("INSERT INTO triggers (stamp, notes) VALUES ('2025-03-01T09:00:00.000', 'bus')"));
    QVERIFY(db.exec("INSERT INTO triggers_data (triggers_id, default_triggers_name, position) VALUES (1, 'Light', 7), "
                    "(1, 'Volume', 0)"));
    QVERIFY(db.exec(
        "INSERT INTO activities (day, name, cost, time, duration) VALUES ('2025-03-01', 'Swim', 3, '10:00', 45)"));
    QVERIFY(db.exec("INSERT INTO routine_done VALUES (1, '2025-03-01')"));
    QVERIFY(db.exec("INSERT INTO cards (text, symbol) VALUES ('Bitte leise', '🔇')"));
    // No statement here writes to the deletions table; the tombstone comes from this delete.
    QVERIFY(db.exec("DELETE FROM strategies WHERE position = 4"));
    // SQL doubles the quote, so the stored text is x'y.
    QVERIFY(db.exec("INSERT INTO preferences VALUES ('energy.budget.note', 'x''y')"));
}

QJsonObject parse(const QString &text)
{
    // Text that is not JSON, or JSON with another top level, gives an empty object rather than an
    // error, so a caller notices only when it checks the members.
    return QJsonDocument::fromJson(text.toUtf8()).object();
}
}

namespace {
// A backup of the running version with every table, empty unless given.
QString completeBackup(const QJsonObject &tables = {}, const QString &version = QStringLiteral("1.0.2"))
{
    // Walks the known tables, not the given ones: a name in the argument that is not in
    // BACKUP_TABLES is dropped without notice. A given value is taken as it is, even null or text,
    // which the rows on malformed tables use.
    QJsonObject all;
    for (const QString &table : DatabaseLibrary::BACKUP_TABLES)
        all.insert(table, tables.contains(table) ? tables.value(table) : QJsonArray());
    QJsonObject backup{{"application", "Tovelin"}, {"format", 1}, {"tables", all}};
    if (!version.isEmpty())
        backup.insert("version", version);
    return QString::fromUtf8(QJsonDocument(backup).toJson(QJsonDocument::Compact));
}

QJsonArray rowsOf(const char *json)
{
    // A literal that does not parse gives an empty array, not an error. A typo in a row that
    // should be refused therefore shows as a backup that was accepted.
    return QJsonDocument::fromJson(json).array();
}

// A valid backup followed by enough blanks that it unpacks to many times the file.
QByteArray paddedBackup(qsizetype blanks)
{
    // The blanks go in front of the closing brace, where JSON allows them, so the text still
    // parses and grows by exactly the number asked for: paddedBackup(2000) is 2000 bytes longer
    // than completeBackup().
    QByteArray text = completeBackup().toUtf8();
    text.insert(text.size() - 1, QByteArray(blanks, ' '));
    return text;
}

// Qt's framing with a length that understates what the zlib stream holds.
QByteArray understatedLength(const QByteArray &plaintext)
{
    // qCompress puts the unpacked length into four bytes, highest first, ahead of the zlib stream.
    // Overwriting them with 0, 0, 0, 100 claims 100 bytes while the stream itself stays whole.
    QByteArray framed = qCompress(plaintext, 9);
    framed[0] = framed[1] = framed[2] = 0;
    framed[3] = 100;
    return framed;
}

QString encryptedBackup(const QByteArray &plaintext, const QString &compression)
{
    // The compression argument is only a label: the caller passes data already packed with
    // qCompress for "zlib", or as it is for "none". The password is the same in each file made
    // here, so rows that should open give "secret words". The indented form matters too, since two
    // rows search the result for a member name followed by a colon and a blank.
    const QJsonObject backup{{"application", "Tovelin"},
                             {"type", "backup"},
                             {"format", 1},
                             {"compression", compression},
                             {"encryption", CryptoLibrary::encrypt(plaintext, "secret words")}};
    return QString::fromUtf8(QJsonDocument(backup).toJson());
}
}

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row. Each case opens its own TestDatabase, so none sees what another one stored.
class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    void plainBackupShape();
    void roundTripOnAnotherProfile_data();
    void roundTripOnAnotherProfile();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void stampInThisZonesGapIsRestored();
    void failingInsertRollsBackEverything_data();
    void failingInsertRollsBackEverything();
    void rowsWithUnknownColumns();
    void damagedTableGivesNoBackup();
    void partsReadLikeTheWholeDocument_data();
    void partsReadLikeTheWholeDocument();
    void exportIsWhatQtWrites_data();
    void exportIsWhatQtWrites();
    void jsonValuesKeepTheirType_data();
    void jsonValuesKeepTheirType();
    void isEncryptedBackup_data();
    void isEncryptedBackup();
    void killedRestoreLeavesOldContent();
    void failedWriteLeavesOldContent();
};

void TestBackup::plainBackupShape()
{
    TestDatabase db;
    const QString text = db.library().exportBackup();
    // These two checks pin the layout of Qt's indented JSON, four blanks a level and a line end
    // after the last brace; the rest of the case looks at the parsed object.
    QVERIFY(text.endsWith(QLatin1String("}\n")));
    QVERIFY(text.contains(QLatin1String("\n    \"application\": \"Tovelin\",\n")));
    const QJsonObject backup = parse(text);
    // QJsonObject returns its keys sorted, which is why this list is alphabetical and the table
    // names are sorted before they are compared.
    QCOMPARE(backup.keys(), QStringList({"application", "created", "format", "tables", "version"}));
    QCOMPARE(backup.value("format").toInt(), 1);
    QCOMPARE(backup.value("version").toString(), QStringLiteral("1.0.2"));
    QVERIFY(QDateTime::fromString(backup.value("created").toString(), "yyyy-MM-ddTHH:mm:ss").isValid());
    const QJsonObject tables = backup.value("tables").toObject();
    QStringList expected = DatabaseLibrary::BACKUP_TABLES;
    expected.sort();
    QCOMPARE(tables.keys(), expected);
    // Nothing was added to this profile, so the counts are those of its default content: no mood
    // and nine cards. A change to the default cards has to be followed here.
    QCOMPARE(tables.value("moods").toArray().size(), 0);
    QCOMPARE(tables.value("cards").toArray().size(), 9);
    QStringList keys;
    for (const QJsonValue &row : tables.value("preferences").toArray())
        keys << row.toObject().value("configuration").toString();
    // Every preference of the profile but the two that belong to this installation.
    QStringList stored;
    QSqlQuery query(db.database());
    QVERIFY(query.exec("SELECT configuration FROM preferences WHERE configuration NOT IN ('version', 'device.id')"));
    while (query.next())
        stored << query.value(0).toString();
    // Two empty lists would compare equal, so the query has to have found something first.
    QVERIFY(!stored.isEmpty());
    stored.sort();
    keys.sort();
    QCOMPARE(keys, stored);
    // A row carries uuid, modified_at and modified_by beside the columns a user fills; the round
    // trip below compares these as well.
    QCOMPARE(tables.value("cards").toArray().at(0).toObject().keys(),
             QStringList({"id", "modified_at", "modified_by", "position", "symbol", "text", "uuid"}));
}

void TestBackup::roundTripOnAnotherProfile_data()
{
    // An empty password stands for a plain backup, and years above 0 add generated records on top
    // of the small profile.
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("years");
    QTest::newRow("plain") << QString() << 0;
    QTest::newRow("encrypted") << QStringLiteral("correct horse battery") << 0;
    QTest::newRow("ten years, encrypted") << QStringLiteral("correct horse battery") << 10;
}

void TestBackup::roundTripOnAnotherProfile()
{
    QFETCH(QString, password);
    QFETCH(int, years);
    TestDatabase source;
    fillProfile(source);
    if (years > 0)
        QVERIFY(ProfileGenerator().generate(source.database(), years, QDate(2026, 6, 30)));
    const QString text
        = password.isEmpty() ? source.library().exportBackup() : source.library().exportEncryptedBackup(password);
    QVERIFY(!text.isEmpty());
    QCOMPARE(source.library().isEncryptedBackup(text), !password.isEmpty());

    TestDatabase target(QStringLiteral("1.0.2"), QStringLiteral("tovelin-other.sqlite"));
    // The target gets content of its own. The mood has to vanish with the restore, as it would
    // show up as an extra row in the comparison, while sync.paused and the device id read below
    // have to survive it.
    QVERIFY(target.exec("INSERT INTO moods (stamp, emotion) VALUES ('2020-01-01T00:00:00', 0)"));
    QVERIFY(target.exec("INSERT INTO preferences VALUES ('sync.paused', 'mine')"));
    const QString device = target.library().getConfiguration("device.id");
    QCOMPARE(target.library().importBackup(text, password), QString());

    // Everything but the three local preferences is the source's, bookkeeping included.
    const auto withoutLocal = [](QStringList rows) {
        // The prefixes match rows as allRows writes them, with configuration as the first column.
        // The closing bar keeps a longer name, such as "version.old", from being dropped along
        // with "version".
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [](const QString &row) {
                                      return row.startsWith("preferences|configuration=QString:version|")
                                             || row.startsWith("preferences|configuration=QString:device.id|")
                                             || row.startsWith("preferences|configuration=QString:sync.paused|");
                                  }),
                   rows.end());
        return rows;
    };
    // Both sides are filtered, since these rows may differ between the two databases; the target's
    // three values are then checked one by one.
    QCOMPARE(withoutLocal(allRows(target.database())), withoutLocal(allRows(source.database())));
    QCOMPARE(target.library().getConfiguration("device.id"), device);
    QCOMPARE(target.library().getConfiguration("sync.paused"), QStringLiteral("mine"));
    QCOMPARE(target.library().getConfiguration("version"), QStringLiteral("1.0.2"));
}

void TestBackup::badFilesChangeNothing_data()
{
    // An empty message marks a file that has to be accepted, so the table holds both kinds, and
    // many a refused value has an accepted neighbour at the limit. The messages are compared in
    // full: a new wording in the import has to be repeated here.
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    const QString invalid = QStringLiteral("The file is not a valid Tovelin backup.");
    const QString newer
        = QStringLiteral("This backup was created with a newer version of Tovelin. Please update the app first.");
    QTest::newRow("not JSON") << "this is not json"
                              << "" << invalid;
    QTest::newRow("empty") << ""
                           << "" << invalid;
    QTest::newRow("array") << "[1, 2]"
                           << "" << invalid;
    QTest::newRow("other application") << R"({"application": "Other", "format": 1, "tables": {}})"
                                       << "" << invalid;
    // The application name is compared with regard to case.
    QTest::newRow("application in other case") << R"({"application": "tovelin", "format": 1, "tables": {}})"
                                               << "" << invalid;
    QTest::newRow("tables as array") << R"({"application": "Tovelin", "format": 1, "tables": []})"
                                     << "" << invalid;
    // Empty tables are a reason for refusal too, as rows further down show. This row and the next
    // therefore also settle the order: the check for a newer file comes before the check for
    // absent tables.
    QTest::newRow("format 2") << R"({"application": "Tovelin", "format": 2, "tables": {}})"
                              << "" << newer;
    QTest::newRow("newer version") << R"({"application": "Tovelin", "format": 1, "version": "1.0.3", "tables": {}})"
                                   << "" << newer;
    const QByteArray plain = completeBackup().toUtf8();
    // Differs from the password in encryptedBackup only in the case of its first letter. The
    // expected answer is a short code, not a sentence.
    QTest::newRow("wrong password") << encryptedBackup(qCompress(plain, 9), "zlib") << "Secret words"
                                    << "wrong-password";
    QTest::newRow("damaged compressed data behind a valid tag")
        << encryptedBackup(QByteArray("\x00\x00\x10\x00not a zlib stream at all"), "zlib") << "secret words" << invalid;
    // In this row and the next the password is right and nothing is packed, so the refusal comes
    // from looking at the decrypted content.
    QTest::newRow("empty plaintext") << encryptedBackup(QByteArray(), "none") << "secret words" << invalid;
    QTest::newRow("uncompressed but not a backup") << encryptedBackup("[1]", "none") << "secret words" << invalid;
    QString tampered = encryptedBackup(qCompress(plain, 9), "zlib");
    // The search text is 9 characters long, so adding 10 lands on the second character of the
    // data. It relies on the blank after the colon that the indented form writes.
    const int data = tampered.indexOf(QLatin1String("\"data\": \"")) + 10;
    // Picks B where an A stands and A otherwise, so the character really changes and the length
    // stays. The import answers as it does for a wrong password.
    tampered[data] = tampered.at(data) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    QTest::newRow("tampered ciphertext") << tampered << "secret words"
                                         << "wrong-password";
    QTest::newRow("stored without compression imports") << encryptedBackup(plain, "none") << "secret words"
                                                        << "";
    // The encryption object is empty, so nothing could be decrypted; the newer format has to be
    // noticed before that is tried.
    QTest::newRow("encrypted format 2")
        << R"({"application": "Tovelin", "type": "backup", "format": 2, "compression": "zlib", "encryption": {}})"
        << "x" << newer;

    // What a restore must look at before it deletes anything.
    const auto missing = [](const char *table) {
        return QStringLiteral("The backup is incomplete: the table %1 is missing.").arg(QLatin1String(table));
    };
    const auto refused = [](const char *column, const char *table) {
        return QStringLiteral("The backup holds a value that Tovelin does not accept in %1 of table %2.")
            .arg(QLatin1String(column), QLatin1String(table));
    };
    const auto twice = [](const char *table) {
        return QStringLiteral("The backup holds the same entry twice in table %1.").arg(QLatin1String(table));
    };
    // Starts from a valid mood and lays the given members over it, so a row differs from a good
    // one only where it says so: {"emotion": 99} leaves stamp, energy and stress valid, and the
    // message can only be about emotion. A null replaces the value but keeps the member. The table
    // names no id unless a row adds one.
    const auto mood = [](const char *member) {
        QJsonObject row{{"stamp", "2025-01-01T10:00:00"}, {"emotion", 2}, {"energy", 50}, {"stress", 40}};
        const QJsonObject change = QJsonDocument::fromJson(member).object();
        for (auto it = change.begin(); it != change.end(); ++it)
            row.insert(it.key(), it.value());
        return QJsonObject{{"moods", QJsonArray{row}}};
    };
    // With no table at all the message names preferences, whether the file gives the current
    // version or none.
    QTest::newRow("tables empty") << R"({"application": "Tovelin", "format": 1, "tables": {}})"
                                  << "" << missing("preferences");
    QTest::newRow("tables empty, current version")
        << R"({"application": "Tovelin", "format": 1, "version": "1.0.2", "tables": {}})"
        << "" << missing("preferences");
    // Takes one table out of an otherwise complete backup, so the message can only be about
    // deletions.
    QJsonObject withoutDeletions = QJsonDocument::fromJson(completeBackup().toUtf8()).object();
    QJsonObject tablesWithoutDeletions = withoutDeletions.value("tables").toObject();
    tablesWithoutDeletions.remove("deletions");
    withoutDeletions.insert("tables", tablesWithoutDeletions);
    QTest::newRow("current version without deletions")
        << QString::fromUtf8(QJsonDocument(withoutDeletions).toJson()) << "" << missing("deletions");
    QTest::newRow("moods as text") << completeBackup({{"moods", "nothing"}}) << "" << invalid;
    QTest::newRow("moods as null") << completeBackup({{"moods", QJsonValue::Null}}) << "" << invalid;
    QTest::newRow("moods as object") << completeBackup({{"moods", QJsonObject()}}) << "" << invalid;
    // The first row is valid and the second is not, so a check of the first row alone would let
    // this file pass.
    QTest::newRow("a row that is a number")
        << completeBackup({{"cards", rowsOf(R"([{"text": "Hi"}, 7])")}}) << "" << invalid;
    QTest::newRow("a row that is text") << completeBackup({{"cards", rowsOf(R"(["text"])")}}) << "" << invalid;
    // Emotion has to be a whole number: 99 and -1 are out of range, 2.5 is a fraction, and the
    // text "2" is refused although it reads as a number in range.
    QTest::newRow("emotion 99") << completeBackup(mood(R"({"emotion": 99})")) << "" << refused("emotion", "moods");
    QTest::newRow("emotion -1") << completeBackup(mood(R"({"emotion": -1})")) << "" << refused("emotion", "moods");
    QTest::newRow("emotion 2.5") << completeBackup(mood(R"({"emotion": 2.5})")) << "" << refused("emotion", "moods");
    QTest::newRow("emotion as text") << completeBackup(mood(R"({"emotion": "2"})")) << ""
                                     << refused("emotion", "moods");
    QTest::newRow("emotion missing") << completeBackup(mood(R"({"emotion": null})")) << ""
                                     << refused("emotion", "moods");
    QTest::newRow("energy -500") << completeBackup(mood(R"({"energy": -500})")) << "" << refused("energy", "moods");
    QTest::newRow("stress 101") << completeBackup(mood(R"({"stress": 101})")) << "" << refused("stress", "moods");
    QTest::newRow("energy true") << completeBackup(mood(R"({"energy": true})")) << "" << refused("energy", "moods");
    // A mood stamp has the form 2025-01-01T10:00:00 and no zone. A zone letter, a day that does
    // not exist such as 30 February, single digits, hour 24 and a bare number are refused instead
    // of being turned into some nearby time.
    QTest::newRow("mood stamp with a zone")
        << completeBackup(mood(R"({"stamp": "2025-01-01T10:00:00Z"})")) << "" << refused("stamp", "moods");
    QTest::newRow("mood stamp not a date")
        << completeBackup(mood(R"({"stamp": "2025-02-30T10:00:00"})")) << "" << refused("stamp", "moods");
    QTest::newRow("mood stamp short digits")
        << completeBackup(mood(R"({"stamp": "2025-1-1T10:00:00"})")) << "" << refused("stamp", "moods");
    QTest::newRow("mood stamp hour 24") << completeBackup(mood(R"({"stamp": "2025-01-01T24:00:00"})")) << ""
                                        << refused("stamp", "moods");
    QTest::newRow("mood stamp as number")
        << completeBackup(mood(R"({"stamp": 1700000000})")) << "" << refused("stamp", "moods");
    QTest::newRow("trigger stamp as text of another form")
        << completeBackup({{"triggers", rowsOf(R"([{"id": 1, "stamp": "yesterday"}])")}}) << ""
        << refused("stamp", "triggers");
    QTest::newRow("trigger intensity 11") << completeBackup(
        {{"triggers", rowsOf(R"([{"id": 1, "stamp": "2025-01-01T10:00:00.000"}])")},
         {"triggers_data", rowsOf(R"([{"triggers_id": 1, "default_triggers_name": "Light", "position": 11}])")}})
                                          << "" << refused("position", "triggers_data");
    // The limit for a scale value depends on another table: it is found through scales_id and the
    // type of that scale. Scale 1 has type 0, a slider, and takes 10 but not 11; scale 2 has type
    // 1, yes or no, and takes 1 but not 2. The accepted halves of these pairs stand further down.
    const QJsonArray scales
        = rowsOf(R"([{"id": 1, "name": "Sleep", "type": 0}, {"id": 2, "name": "Pain", "type": 1}])");
    const QJsonArray oneMood = rowsOf(R"([{"id": 1, "stamp": "2025-01-01T10:00:00", "emotion": 0}])");
    QTest::newRow("slider scale value 11")
        << completeBackup({{"scales", scales},
                           {"moods", oneMood},
                           {"moods_scales", rowsOf(R"([{"moods_id": 1, "scales_id": 1, "value": 11}])")}})
        << "" << refused("value", "moods_scales");
    QTest::newRow("yes/no scale value 2")
        << completeBackup({{"scales", scales},
                           {"moods", oneMood},
                           {"moods_scales", rowsOf(R"([{"moods_id": 1, "scales_id": 2, "value": 2}])")}})
        << "" << refused("value", "moods_scales");
    QTest::newRow("scale type 7") << completeBackup({{"scales", rowsOf(R"([{"id": 1, "name": "Sleep", "type": 7}])")}})
                                  << "" << refused("type", "scales");
    // Text columns are checked by type too: neither a number nor a nested object is taken for
    // text.
    QTest::newRow("notes as a number") << completeBackup(mood(R"({"notes": 42})")) << "" << refused("notes", "moods");
    QTest::newRow("card text as an object")
        << completeBackup({{"cards", rowsOf(R"([{"text": {"a": 1}}])")}}) << "" << refused("text", "cards");
    QTest::newRow("activity day not a day")
        << completeBackup({{"activities", rowsOf(R"([{"day": "soon", "name": "Swim"}])")}}) << ""
        << refused("day", "activities");
    // What counts as the same entry depends on the table: the id for cards, the name for
    // preferences, and the pair of step and day for routine_done. The texts of the two cards
    // differ, yet the shared id is enough. The answer is a message of its own, not the one for a
    // failed insert.
    QTest::newRow("card id twice") << completeBackup(
        {{"cards", rowsOf(R"([{"id": 4, "text": "first"}, {"id": 4, "text": "second"}])")}})
                                   << "" << twice("cards");
    QTest::newRow("preference twice") << completeBackup(
        {{"preferences",
          rowsOf(R"([{"configuration": "a", "content": "1"}, {"configuration": "a", "content": "2"}])")}})
                                      << "" << twice("preferences");
    QTest::newRow("step done twice on one day") << completeBackup(
        {{"routine_done",
          rowsOf(R"([{"routine_steps_id": 1, "day": "2025-01-01"}, {"routine_steps_id": 1, "day": "2025-01-01"}])")}})
                                                << "" << twice("routine_done");
    // Older backups hold only the tables their version had.
    const QJsonObject oldest{{"preferences", QJsonArray()},
                             {"default_triggers", QJsonArray()},
                             {"moods", QJsonArray()},
                             {"triggers", QJsonArray()},
                             {"triggers_data", QJsonArray()}};
    // Unlike completeBackup, this takes the tables exactly as given and adds none, so a table left
    // out is really absent. A null version leaves that member out.
    const auto only = [](const QJsonObject &tables, const char *version) {
        QJsonObject backup{{"application", "Tovelin"}, {"format", 1}, {"tables", tables}};
        if (version)
            backup.insert("version", QLatin1String(version));
        return QString::fromUtf8(QJsonDocument(backup).toJson());
    };
    // A file without a version is held to the table list of the first version: the five tables
    // above are enough, just as for 0.0.1 in the next row.
    QTest::newRow("without version, tables of the first version") << only(oldest, nullptr) << ""
                                                                  << "";
    QTest::newRow("version 0.0.1") << only(oldest, "0.0.1") << ""
                                   << "";
    // The same five tables are too few for 0.0.6, which has to bring its scales.
    QTest::newRow("version 0.0.6 without its scales") << only(oldest, "0.0.6") << "" << missing("scales");
    // Removes deletions alone: a file of 0.0.10 may lack that table, one of 0.0.11 may not.
    QJsonObject before011 = QJsonDocument::fromJson(completeBackup().toUtf8()).object().value("tables").toObject();
    before011.remove("deletions");
    QTest::newRow("version 0.0.10 without deletions") << only(before011, "0.0.10") << ""
                                                      << "";
    QTest::newRow("version 0.0.11 without deletions") << only(before011, "0.0.11") << "" << missing("deletions");
    // Without the three routine tables, cards and deletions, a file still passes as 0.0.6, but as
    // 0.0.7 it is refused for routines. The row after these two shows that cards are demanded of
    // 0.0.8.
    QJsonObject before007 = QJsonDocument::fromJson(completeBackup().toUtf8()).object().value("tables").toObject();
    for (const char *table : {"routines", "routine_steps", "routine_done", "cards", "deletions"})
        before007.remove(QLatin1String(table));
    QTest::newRow("version 0.0.6 without routines") << only(before007, "0.0.6") << ""
                                                    << "";
    QTest::newRow("version 0.0.7 without routines") << only(before007, "0.0.7") << "" << missing("routines");
    QJsonObject withoutCards = QJsonDocument::fromJson(completeBackup().toUtf8()).object().value("tables").toObject();
    withoutCards.remove("cards");
    QTest::newRow("version 0.0.8 without cards") << only(withoutCards, "0.0.8") << "" << missing("cards");

    // Ids and every column a page reads, with a row on each side of each limit.
    const auto activity = [](const char *member) {
        // Works like the mood helper above: a valid activity with the given members laid over it,
        // so that a row tries one column at a time.
        QJsonObject row{{"id", 1}, {"day", "2025-01-01"}, {"name", "Swim"}, {"cost", 2}, {"done", 0}};
        const QJsonObject change = QJsonDocument::fromJson(member).object();
        for (auto it = change.begin(); it != change.end(); ++it)
            row.insert(it.key(), it.value());
        return QJsonObject{{"activities", QJsonArray{row}}};
    };
    // The budget is a preference and so arrives as text; its limits apply to the number that the
    // text holds.
    const auto budget = [](const char *content) {
        return completeBackup(
            {{"preferences", QJsonArray{QJsonObject{{"configuration", "energy.budget"}, {"content", content}}}}});
    };
    // With the earlier rows this settles the range of emotion at 0 to 4. For the percent-like
    // columns the lower end is tried on energy, where 0 passes and -1 does not, and the upper on
    // stress, where 100 passes and 101 above did not.
    QTest::newRow("emotion 4") << completeBackup(mood(R"({"emotion": 4})")) << ""
                               << "";
    QTest::newRow("emotion 5") << completeBackup(mood(R"({"emotion": 5})")) << "" << refused("emotion", "moods");
    QTest::newRow("energy 0") << completeBackup(mood(R"({"energy": 0})")) << ""
                              << "";
    QTest::newRow("energy -1") << completeBackup(mood(R"({"energy": -1})")) << "" << refused("energy", "moods");
    QTest::newRow("stress 100") << completeBackup(mood(R"({"stress": 100})")) << ""
                                << "";
    // An id has to be a JSON number from 1 to 2147483647, the largest signed 32-bit integer. The
    // text "2" is refused, and so are 0 and 2147483648, one past the end. Ids that refer to
    // another table, such as triggers_id and routines_id, are refused as text in the rows below.
    QTest::newRow("mood id as text") << completeBackup(mood(R"({"id": "2"})")) << "" << refused("id", "moods");
    QTest::newRow("mood id 0") << completeBackup(mood(R"({"id": 0})")) << "" << refused("id", "moods");
    QTest::newRow("mood id 2147483647") << completeBackup(mood(R"({"id": 2147483647})")) << ""
                                        << "";
    QTest::newRow("mood id 2147483648") << completeBackup(mood(R"({"id": 2147483648})")) << ""
                                        << refused("id", "moods");
    // This file has to be restored, so unlike the refused one with intensity 11 it also carries
    // the default trigger that its entry names.
    QTest::newRow("trigger intensity 10") << completeBackup(
        {{"default_triggers", rowsOf(R"([{"name": "Light"}])")},
         {"triggers", rowsOf(R"([{"id": 1, "stamp": "2025-01-01T10:00:00.000"}])")},
         {"triggers_data", rowsOf(R"([{"triggers_id": 1, "default_triggers_name": "Light", "position": 10}])")}})
                                          << ""
                                          << "";
    QTest::newRow("trigger entry id as text") << completeBackup(
        {{"triggers", rowsOf(R"([{"id": 1, "stamp": "2025-01-01T10:00:00.000"}])")},
         {"triggers_data", rowsOf(R"([{"triggers_id": "1", "default_triggers_name": "Light", "position": 3}])")}})
                                              << "" << refused("triggers_id", "triggers_data");
    QTest::newRow("slider scale value 10")
        << completeBackup({{"scales", scales},
                           {"moods", oneMood},
                           {"moods_scales", rowsOf(R"([{"moods_id": 1, "scales_id": 1, "value": 10}])")}})
        << ""
        << "";
    QTest::newRow("yes/no scale value 1")
        << completeBackup({{"scales", scales},
                           {"moods", oneMood},
                           {"moods_scales", rowsOf(R"([{"moods_id": 1, "scales_id": 2, "value": 1}])")}})
        << ""
        << "";
    // The value 7 would be too large for a yes/no scale, but the message has to name scales_id. A
    // text id could fail to match the scale with the number 2, and the limit that hangs on its
    // type would then not be applied.
    QTest::newRow("yes/no scale named by a text id")
        << completeBackup({{"scales", scales},
                           {"moods", oneMood},
                           {"moods_scales", rowsOf(R"([{"moods_id": 1, "scales_id": "2", "value": 7}])")}})
        << "" << refused("scales_id", "moods_scales");
    QTest::newRow("scale id as text") << completeBackup(
        {{"scales", rowsOf(R"([{"id": "2", "name": "Pain", "type": 1}])")}})
                                      << "" << refused("id", "scales");
    QTest::newRow("scale active 2") << completeBackup(
        {{"scales", rowsOf(R"([{"id": 1, "name": "Sleep", "type": 0, "active": 2}])")}})
                                    << "" << refused("active", "scales");
    // Cost runs from -40 to 40, both ends included. 1e15 is a whole number as well, so it is the
    // range that refuses it and not the form; the template row further down shows that
    // activity_templates has a limit too.
    QTest::newRow("activity cost 40") << completeBackup(activity(R"({"cost": 40})")) << ""
                                      << "";
    QTest::newRow("activity cost 41") << completeBackup(activity(R"({"cost": 41})")) << ""
                                      << refused("cost", "activities");
    QTest::newRow("activity cost -40") << completeBackup(activity(R"({"cost": -40})")) << ""
                                       << "";
    QTest::newRow("activity cost -41") << completeBackup(activity(R"({"cost": -41})")) << ""
                                       << refused("cost", "activities");
    QTest::newRow("activity cost abc") << completeBackup(activity(R"({"cost": "abc"})")) << ""
                                       << refused("cost", "activities");
    QTest::newRow("activity cost 1e15") << completeBackup(activity(R"({"cost": 1e15})")) << ""
                                        << refused("cost", "activities");
    // The helper's own row has done set to 0, so with this one both accepted values are covered.
    QTest::newRow("activity done 1") << completeBackup(activity(R"({"done": 1})")) << ""
                                     << "";
    QTest::newRow("activity done 7") << completeBackup(activity(R"({"done": 7})")) << ""
                                     << refused("done", "activities");
    // 23:59 is the last time of a day; 24:00 is refused just as hour 24 is in a mood stamp. The
    // duration rows below put the upper limit at 1440.
    QTest::newRow("activity time 23:59") << completeBackup(activity(R"({"time": "23:59"})")) << ""
                                         << "";
    QTest::newRow("activity time 24:00") << completeBackup(activity(R"({"time": "24:00"})")) << ""
                                         << refused("time", "activities");
    QTest::newRow("activity duration 1440") << completeBackup(activity(R"({"duration": 1440})")) << ""
                                            << "";
    QTest::newRow("activity duration 1441")
        << completeBackup(activity(R"({"duration": 1441})")) << "" << refused("duration", "activities");
    QTest::newRow("activity id as text") << completeBackup(activity(R"({"id": "1"})")) << ""
                                         << refused("id", "activities");
    QTest::newRow("template cost 1e15") << completeBackup(
        {{"activity_templates", rowsOf(R"([{"name": "Walk", "cost": 1e15}])")}})
                                        << "" << refused("cost", "activity_templates");
    QTest::newRow("routine step of a text id")
        << completeBackup({{"routines", rowsOf(R"([{"id": 1, "name": "Morning"}])")},
                           {"routine_steps", rowsOf(R"([{"id": 1, "routines_id": "1", "text": "Teeth"}])")}})
        << "" << refused("routines_id", "routine_steps");
    QTest::newRow("card position as text")
        << completeBackup({{"cards", rowsOf(R"([{"id": 1, "text": "Hi", "position": "first"}])")}}) << ""
        << refused("position", "cards");
    // The budget is a whole number from 1 to 40. 99999999999 does not fit into 32 bits, so a
    // conversion that cut it down could turn it into another number; it has to be refused like 41.
    // 12.5 lies within the range and fails only for its fraction.
    QTest::newRow("budget 1") << budget("1") << ""
                              << "";
    QTest::newRow("budget 0") << budget("0") << "" << refused("content", "preferences");
    QTest::newRow("budget 40") << budget("40") << ""
                               << "";
    QTest::newRow("budget 41") << budget("41") << "" << refused("content", "preferences");
    QTest::newRow("budget 99999999999") << budget("99999999999") << "" << refused("content", "preferences");
    QTest::newRow("budget 12.5") << budget("12.5") << "" << refused("content", "preferences");

    // Unpacking stops long before memory runs out.
    QTest::newRow("unpacks to far more than 64 times the file")
        << encryptedBackup(qCompress(paddedBackup(16 << 20), 9), "zlib") << "secret words" << invalid;
    // The header claims 100 bytes where the stream holds 16 << 20 blanks, which is 16777216, and
    // more. A check of the claimed length alone would let it through, so the limit has to hold for
    // the bytes that really come out.
    QTest::newRow("compressed length understated")
        << encryptedBackup(understatedLength(paddedBackup(16 << 20)), "zlib") << "secret words" << invalid;
    QTest::newRow("a little padding unpacks")
        << encryptedBackup(qCompress(paddedBackup(2000), 9), "zlib") << "secret words"
        << "";
    // Tighter than any profile measured, yet a real backup could pack so well.
    const qsizetype fileBytes = encryptedBackup(qCompress(paddedBackup(0), 9), "zlib").toUtf8().size();
    const QString thirtyTimes = encryptedBackup(qCompress(paddedBackup(30 * fileBytes), 9), "zlib");
    QVERIFY(paddedBackup(30 * fileBytes).size() > 25 * thirtyTimes.toUtf8().size());
    QTest::newRow("packs thirty times and unpacks") << thirtyTimes << "secret words"
                                                    << "";
    // On each side of the limit of 64 times the file: the padding is found in a few rounds,
    // as the file grows a little with it.
    const auto unpackingTo = [](double timesTheFile) {
        // Each round measures the file made with the present padding and chooses the blanks so
        // that the text comes to the wanted multiple of it. For a file of 1000 bytes and a factor
        // of 63.9 the text has to be 63900 bytes long, less what the unpadded backup already
        // takes. The longer text changes the file's size a little, hence the repetition.
        qsizetype blanks = 0;
        QString file;
        for (int round = 0; round < 4; ++round) {
            file = encryptedBackup(qCompress(paddedBackup(blanks), 9), "zlib");
            blanks = qsizetype(timesTheFile * double(file.toUtf8().size())) - completeBackup().toUtf8().size();
            file = encryptedBackup(qCompress(paddedBackup(blanks), 9), "zlib");
        }
        // The ratio is worked out from the final file instead of assumed, because the rounds only
        // come near the wanted factor.
        return QPair<QString, double>(file, double(paddedBackup(blanks).size()) / double(file.toUtf8().size()));
    };
    const QPair<QString, double> under = unpackingTo(63.9);
    const QPair<QString, double> over = unpackingTo(64.1);
    // Guards the two rows below: if the padding missed its aim, both files could end up on the
    // same side of 64 and the limit would no longer be tried. A ratio outside 63.5 to 64, or 64 to
    // 64.5, stops the case here.
    QVERIFY2(under.second > 63.5 && under.second < 64.0, qPrintable(QString::number(under.second)));
    QVERIFY2(over.second > 64.0 && over.second < 64.5, qPrintable(QString::number(over.second)));
    QTest::newRow("unpacks to just under 64 times the file") << under.first << "secret words"
                                                             << "";
    QTest::newRow("unpacks to just over 64 times the file") << over.first << "secret words" << invalid;
    // The count is replaced in the finished text, so it no longer fits the key that the data was
    // encrypted with. Trying it would end in a wrong password after much work; the expected
    // message shows that the count is looked at first. Should the pattern find nothing, the file
    // would stay valid and the row would fail.
    QString costly = encryptedBackup(qCompress(plain, 9), "zlib");
    costly.replace(QRegularExpression(QStringLiteral("\"iter\": \\d+")), QStringLiteral("\"iter\": 10000000"));
    QTest::newRow("ten million iterations")
        << costly << "secret words"
        << "This backup asks for far more work to open than Tovelin's own backups, so it was not opened. "
           "Nothing was changed.";
}

void TestBackup::badFilesChangeNothing()
{
    QFETCH(QString, content);
    QFETCH(QString, password);
    QFETCH(QString, message);
    TestDatabase db;
    fillProfile(db);
    const QStringList before = allRows(db.database());
    QCOMPARE(db.library().importBackup(content, password), message);
    // The accepted files in the table hold no card, while the profile had some before, so a count
    // of zero shows that the old content was really replaced. A new accepted row that brings cards
    // would need another check. After a refusal the whole profile has to be as before, not just
    // the table at fault.
    if (message.isEmpty())
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM cards").toInt(), 0);
    else
        QCOMPARE(allRows(db.database()), before);
}

// A check-in made in another time zone may fall into this one's daylight-saving gap.
void TestBackup::stampInThisZonesGapIsRestored()
{
    // On 30 March 2025 the clocks in Berlin went from 02:00 to 03:00, so 02:30 did not exist there
    // that day. Reading the stamp as local time would refuse or move it; the text has to come back
    // unchanged. The override must live until the import is done.
    const TimeZoneOverride berlin("Europe/Berlin");
    TestDatabase db;
    const QJsonArray moods{QJsonObject{{"stamp", "2025-03-30T02:30:00"}, {"emotion", 1}}};
    QCOMPARE(db.library().importBackup(completeBackup({{"moods", moods}})), QString());
    QCOMPARE(db.scalar("SELECT stamp FROM moods").toString(), QStringLiteral("2025-03-30T02:30:00"));
}

void TestBackup::failingInsertRollsBackEverything_data()
{
    QTest::addColumn<bool>("sameUuid");
    QTest::newRow("text null") << false; // NOT NULL
    QTest::newRow("uuid of another card") << true; // UNIQUE, but not the key
}

void TestBackup::failingInsertRollsBackEverything()
{
    QFETCH(bool, sameUuid);
    TestDatabase db;
    fillProfile(db);
    const QStringList before = allRows(db.database());
    // Starts from a backup of this very profile, which is valid by itself, so the card added below
    // is the only reason to fail.
    QJsonObject backup = parse(db.library().exportBackup());
    QJsonObject tables = backup.value("tables").toObject();
    QJsonArray cards = tables.value("cards").toArray();
    QJsonObject broken = cards.at(0).toObject();
    // Without an id the copy cannot be caught as the same entry twice, which would refuse the file
    // before anything is inserted. In one case it keeps the uuid of the first card and collides
    // with it; in the other the uuid goes as well, so that the null text is the only fault.
    broken.remove("id");
    if (!sameUuid) {
        broken.remove("uuid");
        broken.insert("text", QJsonValue::Null);
    }
    cards.append(broken);
    tables.insert("cards", cards);
    backup.insert("tables", tables);

    const QString result = db.library().importBackup(QString::fromUtf8(QJsonDocument(backup).toJson()));
    // This wording belongs to the insert stage, so the file passed the checks made beforehand and
    // the restore was already under way. Only the start is compared, as the rest depends on the
    // error.
    QVERIFY2(result.startsWith(QLatin1String("Could not restore table cards: ")), qPrintable(result));
    // The old rows have to be back although the restore had begun to replace them.
    QCOMPARE(allRows(db.database()), before);
    QVERIFY(!db.library().existsConfiguration("sync.paused"));
}

void TestBackup::rowsWithUnknownColumns()
{
    TestDatabase db;
    // With no version given, the tables of the first version are enough, and cards come on top.
    // The first card has a column the database does not know, which is skipped; the second has no
    // known column at all and gives no row, hence the count of 1 below.
    const QString text = QStringLiteral(R"({"application": "Tovelin", "format": 1, "tables": {
        "preferences": [{"configuration": "device.id", "content": "stolen"}, {"configuration": "energy.budget", "content": "5"}],
        "default_triggers": [], "triggers": [], "triggers_data": [],
        "cards": [{"text": "Hi", "symbol": "👋", "position": 1, "colour": "red"}, {"unknown": 1}],
        "moods": [{"id": 3, "stamp": "2025-01-01T10:00:00", "emotion": 2, "energy": 50.0, "stress": 1e1, "notes": null,
                   "uuid": "u-3", "modified_at": 1700000000123, "modified_by": "peer"}]}})");
    const QString device = db.library().getConfiguration("device.id");
    QCOMPARE(db.library().importBackup(text), QString());
    // The device id in the file is ignored, while the budget beside it in the same table is taken
    // over.
    QCOMPARE(db.library().getConfiguration("device.id"), device);
    QCOMPARE(db.library().getConfiguration("energy.budget"), QStringLiteral("5"));
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM cards").toInt(), 1);
    QCOMPARE(db.scalar("SELECT text || symbol || position FROM cards").toString(), QStringLiteral("Hi👋1"));
    // One string checks four things: 50.0 was stored as an integer, the null note stayed null, and
    // modified_at and modified_by are the file's own, not set anew by the insert. The stamp
    // 1700000000123 also shows that the 32-bit limit on ids does not apply to this column.
    QCOMPARE(db.scalar("SELECT typeof(energy) || typeof(notes) || modified_at || modified_by FROM moods WHERE id = 3")
                 .toString(),
             QStringLiteral("integernull1700000000123peer"));
    // Tables missing from the file stay empty, tombstones included.
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM routines").toInt(), 0);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM deletions").toInt(), 0);
}

// A table that cannot be read to its end must not give a backup that looks complete.
void TestBackup::damagedTableGivesNoBackup()
{
    TestDatabase db;
    QVERIFY(ProfileGenerator().generate(db.database(), 1));
    // The export has to work before the damage, otherwise the empty results at the end would say
    // nothing.
    QVERIFY(!db.library().exportBackup().isEmpty());
    const int pageSize = db.scalar("PRAGMA page_size").toInt();
    // SQLite's dbstat table lists the pages of a table. The offset skips 20 leaf pages, so the
    // 21st is taken and an export can read many rows before it meets the damage.
    const qint64 leaf = db.scalar("SELECT pageno FROM dbstat WHERE name = 'moods' AND pagetype = 'leaf' "
                                  "ORDER BY pageno LIMIT 1 OFFSET 20")
                            .toLongLong();
    // A query without a result gives 0, and page 1 holds the database header, whose loss would
    // make the whole file unreadable instead of one table.
    QVERIFY(leaf > 1);
    // Closed before the file is changed underneath it, so that no page kept in memory hides the
    // damage.
    db.database().close();
    QFile file(db.path());
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Pages are counted from 1: with a page size of 4096, page 25 starts at byte 24 * 4096 =
    // 98304. The 64 bytes written there cover the page's header, and 0xff is no valid page type.
    QVERIFY(file.seek((leaf - 1) * pageSize));
    QVERIFY(file.write(QByteArray(64, char(0xff))) == 64);
    file.close();
    QVERIFY(db.database().open());
    // The other tables can still be read, so the export fails over one table and not because the
    // database will not open.
    QVERIFY(db.scalar("SELECT COUNT(*) FROM preferences").toInt() > 0);
    QCOMPARE(db.library().exportBackup(), QString());
    QCOMPARE(db.library().exportEncryptedBackup(QStringLiteral("secret")), QString());
}

void TestBackup::partsReadLikeTheWholeDocument_data()
{
    QTest::addColumn<QString>("text");
    // The notes are left open, so that a row can put any JSON value there, even a nested one.
    const QString mood = QStringLiteral(R"({"id": 5, "stamp": "2025-01-02T03:04:05", "emotion": 1, "notes": %1})");
    const auto backup
        = [](const QString &tables, const QString &head = QStringLiteral(R"("application": "Tovelin", "format": 1)")) {
              // Both texts go in through one call of arg, so a percent sign with a digit inside
              // the first would not be taken for a place to fill.
              return QStringLiteral("{%1, \"tables\": %2}").arg(head, tables);
          };
    QTest::newRow("plain") << backup(QStringLiteral(R"({"moods": [%1]})").arg(mood.arg(R"("calm")")));
    // Whoever looks for the end of a part by its brackets has to skip those inside a text, and
    // must not take the escaped quote for the end of that text.
    QTest::newRow("brackets and quotes in a text")
        << backup(QStringLiteral(R"({"moods": [%1]})").arg(mood.arg(R"("a } ] \" { [ , :")")));
    QTest::newRow("nested value") << backup(
        QStringLiteral(R"({"moods": [%1]})").arg(mood.arg(R"({"a": [1, {"b": "]"}]})")));
    // Blanks, tabs and line ends stand wherever JSON allows them, even before a colon, and there
    // is neither a format nor a version.
    QTest::newRow("tabs and returns") << QStringLiteral(
        "\t{\r\n\"application\":\t\"Tovelin\" ,\"tables\" :{ \"moods\" : [ ] } }\n");
    QTest::newRow("broken row") << backup(QStringLiteral(R"({"moods": [{"stamp": }]})"));
    QTest::newRow("broken head") << backup(QStringLiteral(R"({"moods": []})"),
                                           QStringLiteral(R"("application": Tovelin)"));
    // Two reasons to refuse compete here. Read in parts, the format may be seen before the broken
    // row; the answer still has to be the one given for the whole text.
    QTest::newRow("newer format, broken row") << backup(QStringLiteral(R"({"moods": [{"id": 1,}]})"),
                                                        QStringLiteral(R"("application": "Tovelin", "format": 2)"));
    QTest::newRow("newer version") << backup(QStringLiteral("{}"),
                                             QStringLiteral(R"("application": "Tovelin", "version": "9.0.0")"));
    QTest::newRow("tables as a list") << backup(QStringLiteral("[]"));
    QTest::newRow("table as an object") << backup(QStringLiteral(R"({"moods": {"id": 1}, "cards": 5})"));
    QTest::newRow("unknown table") << backup(QStringLiteral(R"({"elsewhere": [1, 2], "moods": []})"));
    // The same key comes twice, first empty and then with a row; whichever the whole reading
    // keeps, the parts have to keep too.
    QTest::newRow("repeated table") << backup(QStringLiteral(R"({"moods": [], "moods": [%1]})").arg(mood.arg("null")));
    QTest::newRow("other application") << backup(QStringLiteral("{}"), QStringLiteral(R"("application": "Other")"));
    QTest::newRow("garbage after the end") << backup(QStringLiteral("{}")) + QStringLiteral(" x");
    QTest::newRow("unclosed") << QStringLiteral(R"({"application": "Tovelin", "tables": {"moods": [)");
    QTest::newRow("empty text") << QString();
}

// The restore reads a backup part by part; the answer and the rows must be those of
// reading it whole. An escaped key leaves the text to the whole-document reading.
void TestBackup::partsReadLikeTheWholeDocument()
{
    QFETCH(QString, text);
    QString whole = text;
    whole.replace(QStringLiteral("\"application\""), QStringLiteral("\"\\u0061pplication\""));
    // If a text names the application, the replacement has to have changed it; otherwise both
    // imports would read in parts and agree for no reason. Texts without the name are compared as
    // they are.
    QVERIFY(whole != text || !text.contains(QLatin1String("application")));
    TestDatabase parts;
    TestDatabase reference(QStringLiteral("1.0.2"), QStringLiteral("tovelin-reference.sqlite"));
    // Both start with the same mood, so a way of reading that refuses a file but has already
    // deleted something shows in the rows.
    for (TestDatabase *db : {&parts, &reference})
        QVERIFY(db->exec("INSERT INTO moods (id, stamp, emotion) VALUES (9, '2020-01-01T00:00:00', 0)"));
    QCOMPARE(parts.library().importBackup(text), reference.library().importBackup(whole));
    QStringList partRows = allRows(parts.database());
    QStringList referenceRows = allRows(reference.database());
    // Bookkeeping differs between two databases; the records must not.
    const QRegularExpression bookkeeping(QStringLiteral("\\|(uuid|modified_at|modified_by|content)=[^|]*"));
    for (QStringList *rows : {&partRows, &referenceRows}) {
        for (QString &row : *rows)
            row.remove(bookkeeping);
    }
    QCOMPARE(partRows, referenceRows);
}

void TestBackup::exportIsWhatQtWrites_data()
{
    // The values are SQL expressions, pasted into the statement and not bound, so a row can also
    // build a blob or a text with bytes that are not valid.
    QTest::addColumn<QString>("value");
    QTest::newRow("plain text") << "'calm'";
    QTest::newRow("quote and backslash") << R"('say "no" \ now')";
    // SQLite's char() makes a text from code points. Some of these have a short escape in JSON,
    // such as 10 as \n, and others need the long form, such as 1.
    QTest::newRow("control characters") << "char(1, 8, 9, 10, 12, 13, 31, 127)";
    QTest::newRow("umlaut and emoji") << "'Müde 🙂'";
    // 8232 is U+2028, which JSON allows unescaped in a text.
    QTest::newRow("line separator") << "char(8232)";
    // The byte ff between A and B cannot occur in UTF-8, so the text has to be made valid on its
    // way into the JSON.
    QTest::newRow("not UTF-8") << "CAST(x'41ff42' AS TEXT)";
    QTest::newRow("blob") << "x'00ff'";
    QTest::newRow("null") << "NULL";
    QTest::newRow("fraction") << "12.5";
    QTest::newRow("large real") << "1e300";
    // This is 2^53 + 1, the first whole number that a double cannot hold.
    QTest::newRow("beyond 2^53") << "9007199254740993";
    QTest::newRow("negative") << "-42";
}

// The backup is written row by row; it must be the very text that Qt writes for its values.
void TestBackup::exportIsWhatQtWrites()
{
    QFETCH(QString, value);
    TestDatabase db;
    fillProfile(db);
    // The value goes into energy and into notes, so it is written once from a number column and
    // once from a text column.
    QVERIFY(db.exec(QStringLiteral("INSERT INTO moods (stamp, emotion, energy, notes) VALUES "
                                   "('2025-04-01T10:00:00', 2, %1, %1)")
                        .arg(value)));
    const QString text = db.library().exportBackup();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // Parsing the export and letting Qt write it again has to give the same characters. That
    // covers escapes, number forms, indentation and the sorted order of the keys at once.
    QCOMPARE(text, QString::fromUtf8(document.toJson(QJsonDocument::Indented)));
}

void TestBackup::jsonValuesKeepTheirType_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");
    // The expected text is the SQLite type followed by the value as quote() prints it, with texts
    // in single quotes and quotes inside them doubled.
    QTest::newRow("whole number") << "50"
                                  << "integer 50";
    QTest::newRow("whole number with exponent") << "1e1"
                                                << "integer 10";
    QTest::newRow("negative") << "-7"
                              << "integer -7";
    QTest::newRow("fraction") << "50.5"
                              << "real 50.5";
    // A whole number as well, but too large for SQLite's 64-bit integers, so it stays a real.
    QTest::newRow("beyond 2^53") << "1e300"
                                 << "real 1.0e+300";
    QTest::newRow("true") << "true"
                          << "integer 1";
    QTest::newRow("false") << "false"
                           << "integer 0";
    QTest::newRow("text") << R"("it's \"quoted\" 💬")"
                          << R"(text 'it''s "quoted" 💬')";
    // Nested values are stored as compact JSON text, without the blanks of the file.
    QTest::newRow("object") << R"({"a": [1, "b"]})"
                            << R"(text '{"a":[1,"b"]}')";
    QTest::newRow("array") << "[1, 2]"
                           << "text '[1,2]'";
}

// An integer column keeps reals and texts that are not numbers as they were bound.
void TestBackup::jsonValuesKeepTheirType()
{
    QFETCH(QString, value);
    QFETCH(QString, stored);
    TestDatabase db;
    // The value lands in deleted_at, which takes any of these types. A mood's energy would not do,
    // since true is refused there.
    const QString text = QStringLiteral(R"({"application": "Tovelin", "format": 1, "tables": {
        "preferences": [], "default_triggers": [], "moods": [], "triggers": [], "triggers_data": [],
        "deletions": [{"table_name": "moods", "uuid": "u-1", "deleted_at": %1, "deleted_by": "peer"}]}})")
                             .arg(value);
    QCOMPARE(db.library().importBackup(text), QString());
    QCOMPARE(db.scalar("SELECT typeof(deleted_at) || ' ' || quote(deleted_at) FROM deletions").toString(), stored);
}

void TestBackup::isEncryptedBackup_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("encrypted");
    // Three things are asked for: JSON, the exact type "backup" and an object as encryption. The
    // object may be empty, as this row shows, so the answer does not promise that the file can be
    // opened.
    QTest::newRow("encrypted form") << R"({"application": "Tovelin", "type": "backup", "encryption": {}})" << true;
    QTest::newRow("encryption as text") << R"({"application": "Tovelin", "type": "backup", "encryption": "x"})"
                                        << false;
    QTest::newRow("other type") << R"({"application": "Tovelin", "type": "share", "encryption": {}})" << false;
    QTest::newRow("type in other case") << R"({"application": "Tovelin", "type": "Backup", "encryption": {}})" << false;
    QTest::newRow("plain backup") << R"({"application": "Tovelin", "format": 1, "tables": {}})" << false;
    QTest::newRow("not JSON") << "garbage" << false;
}

void TestBackup::isEncryptedBackup()
{
    QFETCH(QString, content);
    QFETCH(bool, encrypted);
    TestDatabase db;
    QCOMPARE(db.library().isEncryptedBackup(content), encrypted);
}

void TestBackup::killedRestoreLeavesOldContent()
{
    TestDatabase db;
    // Enough rows that the restore is still running when it is killed.
    QVERIFY(db.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) "
                    "INSERT INTO moods (stamp, emotion, energy, stress, notes) "
                    "SELECT strftime('%Y-%m-%dT%H:%M:%S', 1600000000 + i * 3600, 'unixepoch'), i % 5, 50, 50, 'note ' "
                    "|| i FROM n"));
    // The remainder of 11 gives 0 to 10, the range of a slider scale. With one value per mood this
    // doubles the rows that the restore has to write.
    QVERIFY(db.exec("INSERT INTO moods_scales SELECT id, 1, id % 11 FROM moods"));
    const QString backupPath = db.directory().filePath("backup.json");
    {
        QFile file(backupPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(db.library().exportBackup().toUtf8());
    }
    // The profile now differs from the backup, so a partial restore would show.
    QVERIFY(db.exec("DELETE FROM moods WHERE id % 2 = 0"));
    // Changes a second table, and without altering its row count, so a partial restore shows there
    // too.
    QVERIFY(db.exec("UPDATE cards SET text = 'changed after the backup'"));
    const QStringList before = allRows(db.database());
    // The connection is given up before the child opens the same file, so the child works on the
    // profile alone.
    db.database().close();

    QProcess child;
    // The path of the helper program comes from the build. It takes the database first and the
    // backup second, and returns with an error code if either cannot be opened.
    child.start(QStringLiteral(BACKUP_RESTORE_CHILD), {db.path(), backupPath});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForReadyRead(60000));
    // The child prints this line after it has opened the database and right before it starts the
    // import, so growth of the log from here on points to the restore.
    QCOMPARE(child.readLine().trimmed(), QByteArray("restoring"));
    // The unfinished restore's pages reach the write-ahead log once they no
    // longer fit the page cache; a crash leaves them there uncommitted.
    const QString log = db.path() + QStringLiteral("-wal");
    // The mark is 512 * 1024 = 524288 bytes. A log that is not there yet has size 0 and so does
    // not count.
    const auto restoring = [&log] { return QFileInfo(log).size() > 512 * 1024; };
    QDeadlineTimer deadline(60000);
    // Looks every 200 microseconds, as the moment between a large log and a finished restore is
    // short. The loop also ends when the child exits or after a minute, so it cannot hang.
    while (!restoring() && child.state() == QProcess::Running && !deadline.hasExpired())
        QThread::usleep(200);
    // The loop can end for three reasons and only one is useful. If the child was already done,
    // there is nothing left to interrupt, and comparing the content would prove nothing about a
    // crash.
    QVERIFY2(child.state() == QProcess::Running && restoring(), "the restore ended before it could be killed");
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(10000));
    // SIGKILL cannot be handled, so the child had no chance to roll back or tidy up; a normal exit
    // would mean that it had finished by itself.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    // Opening the database again is what recovers it: SQLite passes over the part of the log that
    // has no commit, and the state from before the child has to appear.
    QVERIFY(!db.reopen(QStringLiteral("1.0.2")).hasErrors());
    QCOMPARE(allRows(db.database()), before);
}

// A full disk: the database file may not grow, so the restore cannot be written.
void TestBackup::failedWriteLeavesOldContent()
{
    TestDatabase source;
    fillProfile(source);
    // A year of records makes the backup much larger than the small target, so restoring it needs
    // more room than the target's file has.
    QVERIFY(ProfileGenerator().generate(source.database(), 1, QDate(2026, 6, 30)));
    const QString text = source.library().exportBackup();
    QVERIFY(!text.isEmpty());

    TestDatabase target(QStringLiteral("1.0.2"), QStringLiteral("tovelin-other.sqlite"));
    fillProfile(target);
    const QStringList before = allRows(target.database());
    QString result;
    {
        // The limit is the file's present size, so no page can be added. It ends with this block,
        // because opening the database again below may have to write.
        const FileSizeLimit limit(rlim_t(QFileInfo(target.path()).size()));
        result = target.library().importBackup(text);
    }
    // Only the presence of a message is checked; its text depends on which write failed.
    QVERIFY2(!result.isEmpty(), "a restore that could not be written was reported as done");
    QCOMPARE(allRows(target.database()), before);
    QVERIFY(!target.library().existsConfiguration("sync.paused"));
    // The rows were compared over the same connection first. After opening the file anew they are
    // read once more, to show that the file itself holds the old content too.
    QVERIFY(!target.reopen(QStringLiteral("1.0.2")).hasErrors());
    QCOMPARE(allRows(target.database()), before);
}

// The tests need an event loop but no display, so a core application is enough. The moc file has
// to be included after the class, as the class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
