#include "CryptoLibrary.h"
#include "ProfileGenerator.h"
#include "TestDatabase.h"

#include <QJsonDocument>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QProcess>
#include <QtTest>

#include <csignal>

namespace {
// Every row of every backed-up table, columns and values as text, in rowid order.
QStringList allRows(const QSqlDatabase &database)
{
    QStringList rows;
    for (const QString &table : DatabaseLibrary::BACKUP_TABLES) {
        QSqlQuery query(database);
        if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)))
            return {QStringLiteral("query failed: ") + table};
        while (query.next()) {
            const QSqlRecord record = query.record();
            QStringList fields{table};
            for (int i = 0; i < record.count(); ++i) {
                const QVariant value = record.value(i);
                fields << record.fieldName(i) + QLatin1Char('=')
                        + (value.isNull() ? QStringLiteral("NULL") : QString::fromLatin1(value.typeName()) + QLatin1Char(':') + value.toString());
            }
            rows << fields.join(QLatin1Char('|'));
        }
    }
    return rows;
}

// A small profile with a row in every table, texts that need escaping and a tombstone.
void fillProfile(const TestDatabase &db)
{
    QVERIFY(db.exec("INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES ('2025-03-01T08:15:00', 1, 60, 30, ?)",
                    {QStringLiteral("she said \"stop\"\ttab\nline 🙂")}));
    QVERIFY(db.exec("INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES ('2025-03-02T21:00:00', 4, NULL, 90, NULL)"));
    QVERIFY(db.exec("INSERT INTO moods_scales VALUES (1, 1, 7), (1, 2, 1)"));
    QVERIFY(db.exec("INSERT INTO triggers (stamp, notes) VALUES ('2025-03-01T09:00:00.000', 'bus')"));
    QVERIFY(db.exec("INSERT INTO triggers_data (triggers_id, default_triggers_name, position) VALUES (1, 'Light', 7), (1, 'Volume', 0)"));
    QVERIFY(db.exec("INSERT INTO activities (day, name, cost, time, duration) VALUES ('2025-03-01', 'Swim', 3, '10:00', 45)"));
    QVERIFY(db.exec("INSERT INTO routine_done VALUES (1, '2025-03-01')"));
    QVERIFY(db.exec("INSERT INTO cards (text, symbol) VALUES ('Bitte leise', '🔇')"));
    QVERIFY(db.exec("DELETE FROM strategies WHERE position = 4"));
    QVERIFY(db.exec("INSERT INTO preferences VALUES ('energy.budget.note', 'x''y')"));
}

QJsonObject parse(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}
}

namespace {
QString encryptedBackup(const QByteArray &plaintext, const QString &compression)
{
    const QJsonObject backup{{"application", "Tovelin"}, {"type", "backup"}, {"format", 1},
                             {"compression", compression}, {"encryption", CryptoLibrary::encrypt(plaintext, "secret words")}};
    return QString::fromUtf8(QJsonDocument(backup).toJson());
}
}

class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    void plainBackupShape();
    void roundTripOnAnotherProfile_data();
    void roundTripOnAnotherProfile();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void failingInsertRollsBackEverything();
    void rowsWithUnknownColumnsOrNoObjects();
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
};

void TestBackup::plainBackupShape()
{
    TestDatabase db;
    const QString text = db.library().exportBackup();
    QVERIFY(text.endsWith(QLatin1String("}\n")));
    QVERIFY(text.contains(QLatin1String("\n    \"application\": \"Tovelin\",\n")));
    const QJsonObject backup = parse(text);
    QCOMPARE(backup.keys(), QStringList({"application", "created", "format", "tables", "version"}));
    QCOMPARE(backup.value("format").toInt(), 1);
    QCOMPARE(backup.value("version").toString(), QStringLiteral("1.0.2"));
    QVERIFY(QDateTime::fromString(backup.value("created").toString(), "yyyy-MM-ddTHH:mm:ss").isValid());
    const QJsonObject tables = backup.value("tables").toObject();
    QStringList expected = DatabaseLibrary::BACKUP_TABLES;
    expected.sort();
    QCOMPARE(tables.keys(), expected);
    QCOMPARE(tables.value("moods").toArray().size(), 0);
    QCOMPARE(tables.value("cards").toArray().size(), 9);
    QStringList keys;
    for (const QJsonValue &row : tables.value("preferences").toArray())
        keys << row.toObject().value("configuration").toString();
    QCOMPARE(keys.size(), 11);
    QVERIFY(!keys.contains("version") && !keys.contains("device.id"));
    QCOMPARE(tables.value("cards").toArray().at(0).toObject().keys(),
             QStringList({"id", "modified_at", "modified_by", "position", "symbol", "text", "uuid"}));
}

void TestBackup::roundTripOnAnotherProfile_data()
{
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
    const QString text = password.isEmpty() ? source.library().exportBackup()
                                            : source.library().exportEncryptedBackup(password);
    QVERIFY(!text.isEmpty());
    QCOMPARE(source.library().isEncryptedBackup(text), !password.isEmpty());

    TestDatabase target(QStringLiteral("1.0.2"), QStringLiteral("tovelin-other.sqlite"));
    QVERIFY(target.exec("INSERT INTO moods (stamp, emotion) VALUES ('2020-01-01T00:00:00', 0)"));
    QVERIFY(target.exec("INSERT INTO preferences VALUES ('sync.paused', 'mine')"));
    const QString device = target.library().getConfiguration("device.id");
    QCOMPARE(target.library().importBackup(text, password), QString());

    // Everything but the three local preferences is the source's, bookkeeping included.
    const auto withoutLocal = [](QStringList rows) {
        rows.erase(std::remove_if(rows.begin(), rows.end(), [](const QString &row) {
            return row.startsWith("preferences|configuration=QString:version|")
                || row.startsWith("preferences|configuration=QString:device.id|")
                || row.startsWith("preferences|configuration=QString:sync.paused|");
        }), rows.end());
        return rows;
    };
    QCOMPARE(withoutLocal(allRows(target.database())), withoutLocal(allRows(source.database())));
    QCOMPARE(target.library().getConfiguration("device.id"), device);
    QCOMPARE(target.library().getConfiguration("sync.paused"), QStringLiteral("mine"));
    QCOMPARE(target.library().getConfiguration("version"), QStringLiteral("1.0.2"));
}

void TestBackup::badFilesChangeNothing_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    const QString invalid = QStringLiteral("The file is not a valid Tovelin backup.");
    const QString newer = QStringLiteral("This backup was created with a newer version of Tovelin. Please update the app first.");
    QTest::newRow("not JSON") << "this is not json" << "" << invalid;
    QTest::newRow("empty") << "" << "" << invalid;
    QTest::newRow("array") << "[1, 2]" << "" << invalid;
    QTest::newRow("other application") << R"({"application": "Other", "format": 1, "tables": {}})" << "" << invalid;
    QTest::newRow("application in other case") << R"({"application": "tovelin", "format": 1, "tables": {}})" << "" << invalid;
    QTest::newRow("tables as array") << R"({"application": "Tovelin", "format": 1, "tables": []})" << "" << invalid;
    QTest::newRow("format 2") << R"({"application": "Tovelin", "format": 2, "tables": {}})" << "" << newer;
    QTest::newRow("newer version") << R"({"application": "Tovelin", "format": 1, "version": "1.0.3", "tables": {}})" << "" << newer;
    const QByteArray plain = R"({"application": "Tovelin", "format": 1, "tables": {"cards": []}})";
    QTest::newRow("wrong password") << encryptedBackup(qCompress(plain, 9), "zlib") << "Secret words" << "wrong-password";
    QTest::newRow("damaged compressed data behind a valid tag")
        << encryptedBackup(QByteArray("\x00\x00\x10\x00not a zlib stream at all"), "zlib") << "secret words" << invalid;
    QTest::newRow("empty plaintext") << encryptedBackup(QByteArray(), "none") << "secret words" << invalid;
    QTest::newRow("uncompressed but not a backup") << encryptedBackup("[1]", "none") << "secret words" << invalid;
    QString tampered = encryptedBackup(qCompress(plain, 9), "zlib");
    const int data = tampered.indexOf(QLatin1String("\"data\": \"")) + 10;
    tampered[data] = tampered.at(data) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    QTest::newRow("tampered ciphertext") << tampered << "secret words" << "wrong-password";
    QTest::newRow("stored without compression imports") << encryptedBackup(plain, "none") << "secret words" << "";
    QTest::newRow("encrypted format 2")
        << R"({"application": "Tovelin", "type": "backup", "format": 2, "compression": "zlib", "encryption": {}})" << "x" << newer;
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
    if (message.isEmpty())
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM cards").toInt(), 0);
    else
        QCOMPARE(allRows(db.database()), before);
}

void TestBackup::failingInsertRollsBackEverything()
{
    TestDatabase db;
    fillProfile(db);
    const QStringList before = allRows(db.database());
    QJsonObject backup = parse(db.library().exportBackup());
    QJsonObject tables = backup.value("tables").toObject();
    QJsonArray cards = tables.value("cards").toArray();
    QJsonObject broken = cards.at(0).toObject();
    broken.insert("text", QJsonValue::Null); // NOT NULL
    cards.append(broken);
    tables.insert("cards", cards);
    backup.insert("tables", tables);

    const QString result = db.library().importBackup(QString::fromUtf8(QJsonDocument(backup).toJson()));
    QVERIFY2(result.startsWith(QLatin1String("Could not restore table cards: ")), qPrintable(result));
    QCOMPARE(allRows(db.database()), before);
    QVERIFY(!db.library().existsConfiguration("sync.paused"));
}

void TestBackup::rowsWithUnknownColumnsOrNoObjects()
{
    TestDatabase db;
    const QString text = QStringLiteral(R"({"application": "Tovelin", "format": 1, "tables": {
        "preferences": [{"configuration": "device.id", "content": "stolen"}, {"configuration": "energy.budget", "content": "5"}],
        "cards": [{"text": "Hi", "symbol": "👋", "position": 1, "colour": "red"}, 7, "text", {"unknown": 1}],
        "moods": [{"id": 3, "stamp": "2025-01-01T10:00:00", "emotion": 2, "energy": 50.0, "stress": 1e1, "notes": null,
                   "uuid": "u-3", "modified_at": 1700000000123, "modified_by": "peer"}]}})");
    const QString device = db.library().getConfiguration("device.id");
    QCOMPARE(db.library().importBackup(text), QString());
    QCOMPARE(db.library().getConfiguration("device.id"), device);
    QCOMPARE(db.library().getConfiguration("energy.budget"), QStringLiteral("5"));
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM cards").toInt(), 1);
    QCOMPARE(db.scalar("SELECT text || symbol || position FROM cards").toString(), QStringLiteral("Hi👋1"));
    QCOMPARE(db.scalar("SELECT typeof(energy) || typeof(notes) || modified_at || modified_by FROM moods WHERE id = 3").toString(),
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
    QVERIFY(!db.library().exportBackup().isEmpty());
    const int pageSize = db.scalar("PRAGMA page_size").toInt();
    const qint64 leaf = db.scalar("SELECT pageno FROM dbstat WHERE name = 'moods' AND pagetype = 'leaf' "
                                  "ORDER BY pageno LIMIT 1 OFFSET 20")
                            .toLongLong();
    QVERIFY(leaf > 1);
    db.database().close();
    QFile file(db.path());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek((leaf - 1) * pageSize));
    QVERIFY(file.write(QByteArray(64, char(0xff))) == 64);
    file.close();
    QVERIFY(db.database().open());
    QVERIFY(db.scalar("SELECT COUNT(*) FROM preferences").toInt() > 0);
    QCOMPARE(db.library().exportBackup(), QString());
    QCOMPARE(db.library().exportEncryptedBackup(QStringLiteral("secret")), QString());
}

void TestBackup::partsReadLikeTheWholeDocument_data()
{
    QTest::addColumn<QString>("text");
    const QString mood = QStringLiteral(R"({"id": 5, "stamp": "2025-01-02T03:04:05", "emotion": 1, "notes": %1})");
    const auto backup
        = [](const QString &tables, const QString &head = QStringLiteral(R"("application": "Tovelin", "format": 1)")) {
              return QStringLiteral("{%1, \"tables\": %2}").arg(head, tables);
          };
    QTest::newRow("plain") << backup(QStringLiteral(R"({"moods": [%1]})").arg(mood.arg(R"("calm")")));
    QTest::newRow("brackets and quotes in a text")
        << backup(QStringLiteral(R"({"moods": [%1]})").arg(mood.arg(R"("a } ] \" { [ , :")")));
    QTest::newRow("nested value") << backup(
        QStringLiteral(R"({"moods": [%1]})").arg(mood.arg(R"({"a": [1, {"b": "]"}]})")));
    QTest::newRow("tabs and returns") << QStringLiteral(
        "\t{\r\n\"application\":\t\"Tovelin\" ,\"tables\" :{ \"moods\" : [ ] } }\n");
    QTest::newRow("broken row") << backup(QStringLiteral(R"({"moods": [{"stamp": }]})"));
    QTest::newRow("broken head") << backup(QStringLiteral(R"({"moods": []})"),
                                           QStringLiteral(R"("application": Tovelin)"));
    QTest::newRow("newer format, broken row") << backup(QStringLiteral(R"({"moods": [{"id": 1,}]})"),
                                                        QStringLiteral(R"("application": "Tovelin", "format": 2)"));
    QTest::newRow("newer version") << backup(QStringLiteral("{}"),
                                             QStringLiteral(R"("application": "Tovelin", "version": "9.0.0")"));
    QTest::newRow("tables as a list") << backup(QStringLiteral("[]"));
    QTest::newRow("table as an object") << backup(QStringLiteral(R"({"moods": {"id": 1}, "cards": 5})"));
    QTest::newRow("unknown table") << backup(QStringLiteral(R"({"elsewhere": [1, 2], "moods": []})"));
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
    QVERIFY(whole != text || !text.contains(QLatin1String("application")));
    TestDatabase parts;
    TestDatabase reference(QStringLiteral("1.0.2"), QStringLiteral("tovelin-reference.sqlite"));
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
    QTest::addColumn<QString>("value");
    QTest::newRow("plain text") << "'calm'";
    QTest::newRow("quote and backslash") << R"('say "no" \ now')";
    QTest::newRow("control characters") << "char(1, 8, 9, 10, 12, 13, 31, 127)";
    QTest::newRow("umlaut and emoji") << "'Müde 🙂'";
    QTest::newRow("line separator") << "char(8232)";
    QTest::newRow("not UTF-8") << "CAST(x'41ff42' AS TEXT)";
    QTest::newRow("blob") << "x'00ff'";
    QTest::newRow("null") << "NULL";
    QTest::newRow("fraction") << "12.5";
    QTest::newRow("large real") << "1e300";
    QTest::newRow("beyond 2^53") << "9007199254740993";
    QTest::newRow("negative") << "-42";
}

// The backup is written row by row; it must be the very text that Qt writes for its values.
void TestBackup::exportIsWhatQtWrites()
{
    QFETCH(QString, value);
    TestDatabase db;
    fillProfile(db);
    QVERIFY(db.exec(QStringLiteral("INSERT INTO moods (stamp, emotion, energy, notes) VALUES "
                                   "('2025-04-01T10:00:00', 2, %1, %1)")
                        .arg(value)));
    const QString text = db.library().exportBackup();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(text, QString::fromUtf8(document.toJson(QJsonDocument::Indented)));
}

void TestBackup::jsonValuesKeepTheirType_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");
    QTest::newRow("whole number") << "50" << "integer 50";
    QTest::newRow("whole number with exponent") << "1e1" << "integer 10";
    QTest::newRow("negative") << "-7" << "integer -7";
    QTest::newRow("fraction") << "50.5" << "real 50.5";
    QTest::newRow("beyond 2^53") << "1e300" << "real 1.0e+300";
    QTest::newRow("true") << "true" << "integer 1";
    QTest::newRow("false") << "false" << "integer 0";
    QTest::newRow("text") << R"("it's \"quoted\" 💬")" << R"(text 'it''s "quoted" 💬')";
    QTest::newRow("object") << R"({"a": [1, "b"]})" << R"(text '{"a":[1,"b"]}')";
    QTest::newRow("array") << "[1, 2]" << "text '[1,2]'";
}

// An integer column keeps reals and texts that are not numbers as they were bound.
void TestBackup::jsonValuesKeepTheirType()
{
    QFETCH(QString, value);
    QFETCH(QString, stored);
    TestDatabase db;
    const QString text = QStringLiteral(R"({"application": "Tovelin", "format": 1, "tables": {
        "deletions": [{"table_name": "moods", "uuid": "u-1", "deleted_at": %1, "deleted_by": "peer"}]}})").arg(value);
    QCOMPARE(db.library().importBackup(text), QString());
    QCOMPARE(db.scalar("SELECT typeof(deleted_at) || ' ' || quote(deleted_at) FROM deletions").toString(), stored);
}

void TestBackup::isEncryptedBackup_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("encrypted");
    QTest::newRow("encrypted form") << R"({"application": "Tovelin", "type": "backup", "encryption": {}})" << true;
    QTest::newRow("encryption as text") << R"({"application": "Tovelin", "type": "backup", "encryption": "x"})" << false;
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
                    "SELECT strftime('%Y-%m-%dT%H:%M:%S', 1600000000 + i * 3600, 'unixepoch'), i % 5, 50, 50, 'note ' || i FROM n"));
    QVERIFY(db.exec("INSERT INTO moods_scales SELECT id, 1, id % 11 FROM moods"));
    const QString backupPath = db.directory().filePath("backup.json");
    {
        QFile file(backupPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(db.library().exportBackup().toUtf8());
    }
    // The profile now differs from the backup, so a partial restore would show.
    QVERIFY(db.exec("DELETE FROM moods WHERE id % 2 = 0"));
    QVERIFY(db.exec("UPDATE cards SET text = 'changed after the backup'"));
    const QStringList before = allRows(db.database());
    db.database().close();

    QProcess child;
    child.start(QStringLiteral(BACKUP_RESTORE_CHILD), {db.path(), backupPath});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForReadyRead(60000));
    QCOMPARE(child.readLine().trimmed(), QByteArray("restoring"));
    const QString journal = db.path() + QStringLiteral("-journal");
    QDeadlineTimer deadline(60000);
    while (!QFile::exists(journal) && child.state() == QProcess::Running && !deadline.hasExpired())
        QThread::usleep(200);
    QThread::msleep(50);
    QVERIFY2(child.state() == QProcess::Running && QFile::exists(journal), "the restore ended before it could be killed");
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QVERIFY(!db.reopen(QStringLiteral("1.0.2")).hasErrors());
    QCOMPARE(allRows(db.database()), before);
}

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
