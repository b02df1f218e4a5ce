// Writes the seed corpus: real backups, envelopes and share files made by this
// build, so that their tags verify under the fuzzing build's key derivation.
#include "CryptoLibrary.h"
#include "FuzzEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace {
void write(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}
}

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    const QString root = QString::fromLocal8Bit(argv[1]);
    DatabaseLibrary &database = FuzzEnvironment::instance().database();
    database.executeScript(QStringLiteral(
        "INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES ('2025-01-01T10:00:00', 1, 50, 40, 'a \"note\"')"
        "--XINSERT INTO moods_scales VALUES (1, 1, 4)"));
    const QString password = QStringLiteral("fuzzing password");
    const QString backups = root + QStringLiteral("/fuzz_backup");
    write(backups, QStringLiteral("plain.json"), database.exportBackup().toUtf8());
    write(backups, QStringLiteral("encrypted.json"), database.exportEncryptedBackup(password).toUtf8());
    write(backups, QStringLiteral("minimal.json"), R"({"application":"Tovelin","format":1,"tables":{"cards":[{"text":"x"}]}})");

    const QString envelopes = root + QStringLiteral("/fuzz_envelope");
    write(envelopes, QStringLiteral("envelope.json"),
          QJsonDocument(CryptoLibrary::encrypt("plain text", password)).toJson(QJsonDocument::Compact));
    CryptoLibrary crypto;
    QFile share(crypto.createProtectedFile(QStringLiteral("Title <&>"), QStringLiteral("<p>Content</p>"), password, QStringLiteral("seed.html")));
    if (share.open(QIODevice::ReadOnly))
        write(envelopes, QStringLiteral("share.html"), share.readAll());
    return 0;
}
