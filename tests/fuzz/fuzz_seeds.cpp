// Writes the seed corpus: real backups, envelopes and share files made by this
// build, so that their tags verify under the fuzzing build's key derivation.
#include "FuzzEnvironment.h"
#include "security/CryptoLibrary.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace {
// Makes the folder first, because opening a QFile for writing does not create missing parent
// folders.
void write(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Files a restore must refuse whole, each a step away from a valid one.
void writeRefusedBackups(const QString &folder, const QString &password)
{
    // The head stops inside the open "tables" object. The lambda adds the moods and cards, a comma
    // and thirteen empty tables, then closes both objects with "}}", so its argument must be
    // complete JSON members without a trailing comma.
    const QByteArray head = R"({"application":"Tovelin","format":1,"version":"1.0.2","tables":{)";
    const QByteArray rest
        = R"("preferences":[],"default_triggers":[],"scales":[],"moods_scales":[],"triggers":[],)"
          R"("triggers_data":[],"strategies":[],"activity_templates":[],"activities":[],"routines":[],)"
          R"("routine_steps":[],"routine_done":[],"deletions":[])";
    const auto backup = [&](const QByteArray &moodsAndCards) { return head + moodsAndCards + ',' + rest + "}}"; };
    write(folder, QStringLiteral("empty-tables.json"), R"({"application":"Tovelin","format":1,"tables":{}})");
    write(folder, QStringLiteral("moods-as-text.json"), backup(R"("moods":"none","cards":[])"));
    write(folder, QStringLiteral("row-not-object.json"), backup(R"("moods":[],"cards":[7])"));
    // The stamp is well formed, so the numbers 99 and -500 are what sets this row apart.
    write(folder, QStringLiteral("emotion-out-of-range.json"),
          backup(R"("moods":[{"stamp":"2025-01-01T10:00:00","emotion":99,"energy":-500}],"cards":[])"));
    // A space stands where the other stamps have a T, and the seconds are missing.
    write(folder, QStringLiteral("stamp-wrong-form.json"),
          backup(R"("moods":[{"stamp":"2025-01-01 10:00","emotion":1}],"cards":[])"));
    // The two cards differ in text but share one id.
    write(folder, QStringLiteral("card-id-twice.json"),
          backup(R"("moods":[],"cards":[{"id":1,"text":"a"},{"id":1,"text":"b"}])"));
    write(folder, QStringLiteral("older-version.json"),
          R"({"application":"Tovelin","format":1,"version":"0.0.1","tables":{"preferences":[],"default_triggers":[],)"
          R"("moods":[{"stamp":"2025-01-01T10:00:00","emotion":1}],"triggers":[],"triggers_data":[]}})");
    // A valid backup that unpacks to far more than 64 times its file.
    QByteArray padded = backup(R"("moods":[],"cards":[])");
    // Puts 16 MiB of spaces between the two closing braces, where JSON allows white space. The
    // content stays the same, while such a run compresses to a tiny fraction of its length.
    padded.insert(padded.size() - 1, QByteArray(16 << 20, ' '));
    const QJsonObject bomb{{"application", "Tovelin"},
                           {"type", "backup"},
                           {"format", 1},
                           {"compression", "zlib"},
                           {"encryption", CryptoLibrary::encrypt(qCompress(padded, 9), password)}};
    write(folder, QStringLiteral("unpacks-too-far.json"), QJsonDocument(bomb).toJson(QJsonDocument::Compact));
}
}

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    const QString root = QString::fromLocal8Bit(argv[1]);
    DatabaseLibrary &database = FuzzEnvironment::instance().database();
    // The literals join into one string with "--X" between the two statements. Plain SQL would
    // read everything after the dashes as a comment, so the second insert relies on executeScript
    // splitting there. The rows must exist before the exports below, and the quotes in the note
    // give the JSON something to escape.
    database.executeScript(QStringLiteral("INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES "
                                          "('2025-01-01T10:00:00', 1, 50, 40, 'a \"note\"')"
                                          "--XINSERT INTO moods_scales VALUES (1, 1, 4)"));
    // Must equal the password in the backup and envelope targets; otherwise the encrypted seeds
    // would fail to decrypt there and the code behind decryption would go unexercised.
    const QString password = QStringLiteral("fuzzing password");
    const QString backups = root + QStringLiteral("/fuzz_backup");
    write(backups, QStringLiteral("plain.json"), database.exportBackup().toUtf8());
    write(backups, QStringLiteral("encrypted.json"), database.exportEncryptedBackup(password).toUtf8());
    // Carries no version, leaves out several tables and has a card without an id.
    write(backups, QStringLiteral("minimal.json"),
          R"({"application":"Tovelin","format":1,"tables":{"preferences":[],"default_triggers":[],"moods":[],)"
          R"("triggers":[],"triggers_data":[],"cards":[{"text":"x"}]}})");
    writeRefusedBackups(backups, password);

    const QString envelopes = root + QStringLiteral("/fuzz_envelope");
    write(envelopes, QStringLiteral("envelope.json"),
          QJsonDocument(CryptoLibrary::encrypt("plain text", password)).toJson(QJsonDocument::Compact));
    // The share file is first written by createProtectedFile, then read back through the path it
    // returns and copied into the corpus.
    CryptoLibrary crypto;
    QFile share(crypto.createProtectedFile(QStringLiteral("Title <&>"), QStringLiteral("<p>Content</p>"), password,
                                           QStringLiteral("seed.html")));
    if (share.open(QIODevice::ReadOnly))
        write(envelopes, QStringLiteral("share.html"), share.readAll());
    return 0;
}
