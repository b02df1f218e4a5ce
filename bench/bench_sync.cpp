// Sync between computers on a ten-year profile, each beside a floor.
// Writing this computer's file: snapshot, compression, one envelope encryption with
// a fresh key and the atomic write, against the encrypted backup export of the same
// profile written to a file. Merging another computer's file that differs in 1 % of
// its check-ins, both sides starting from its decrypted, still compressed payload (as
// the folder reading hands it on): SyncMerge, which unpacks the rows as it merges,
// against qUncompress, QJsonDocument and a C-API loop that reads both sides by uuid and
// writes the newer rows with their scale values. Peak memory of decrypting, checking
// and merging that file (the rise of the resident set's high-water mark, VmHWM, above
// its level before; the file's bytes were read before) against its size. Targets:
// both within 1.5x, the peak within 3x the file.
#include "BenchVerdict.h"
#include "PairedTiming.h"
#include "PeakMemory.h"
#include "ProfileGenerator.h"
#include "RatioReporter.h"
#include "database/DatabaseLibrary.h"
#include "database/SyncCheck.h"
#include "database/SyncFile.h"
#include "database/SyncMerge.h"
#include "database/SyncSeeds.h"
#include "database/SyncSnapshot.h"
#include "foundation/EncryptedEnvelope.h"
#include "foundation/EnvelopeKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUuid>

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sqlite3.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
// The one password of the whole benchmark: both writers seal with it, writePaired opens the
// floor's backup with it, and mergePeak seals and reads its file with it.
const QString password = QStringLiteral("bench password");
// changeOnePercent adds the round number to it, so each round's stamps beat those of the round
// before: round 3 stamps 4102444800003.
constexpr qint64 farFuture = 4102444800000; // 2100, later than any stamp the generator gives

// The ten-year profile as it was on the other computer, two copies of it here
// (one for our merge, one for the floor) and the other computer's payload.
struct Profiles
{
    // Declared first: floorPath is built from it, and members are destroyed in reverse order, so
    // the databases go before their folder is removed.
    QTemporaryDir directory;
    DatabaseLibrary other{QStringLiteral("1.0.2"), QStringLiteral("other")};
    DatabaseLibrary ours{QStringLiteral("1.0.2"), QStringLiteral("ours")};
    QString floorPath = directory.filePath(QStringLiteral("floor.sqlite"));
    // Held in memory and changed there by changeOnePercent; the other computer's database is not
    // changed along with it.
    QJsonObject payload;
    // The payload as the file holds it once decrypted, and as our merge reads it.
    QByteArray packed;
    // Made from packed by packPayload, so the two describe the same round as long as both are
    // replaced together.
    SyncPayload unpacked;
    // Positions in the payload's moods array, not database ids. The same rows change in each
    // round.
    QList<int> changedMoods;
    // Shared by the benchmarks that merge, and never set back, so a later one still produces
    // stamps newer than those already merged.
    qint64 round = 0;

    // The order matters: the rows are generated and their uuids settled before the file is copied,
    // so that all three databases know the same row by the same uuid. Both merges find their rows
    // that way.
    Profiles()
    {
        qputenv("TOVELIN_DATA_DIR", directory.path().toUtf8());
        const QString otherPath = directory.filePath(QStringLiteral("other.sqlite"));
        other.loadUpdateOrCreateDatabase(otherPath);
        ProfileGenerator().generate(other.database(), 10, QDate(2026, 6, 30));
        // The other computer has synced before: its defaults carry their shared uuids.
        SyncSeeds::canonicalize(other.database());
        other.setConfiguration(QStringLiteral("sync.seeded"), QStringLiteral("1"));
        other.setConfiguration(QStringLiteral("sync.joined"), QStringLiteral("1"));
        // Closed before copying, because only the main database file is copied: SQLite folds a
        // write-ahead log back into it when the last connection closes.
        other.database().close();
        QFile::copy(otherPath, directory.filePath(QStringLiteral("ours.sqlite")));
        QFile::copy(otherPath, floorPath);
        other.loadUpdateOrCreateDatabase(otherPath);
        ours.loadUpdateOrCreateDatabase(directory.filePath(QStringLiteral("ours.sqlite")));
        // A fresh id, so that this copy does not go on under one that came with the other
        // computer's file.
        ours.setConfiguration(QStringLiteral("device.id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
        sqlite3 *floor = nullptr;
        sqlite3_open(floorPath.toUtf8().constData(), &floor);
        // The journal mode is stored in the database file, so WAL still holds when mergePaired
        // opens the floor's copy again.
        sqlite3_exec(floor, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        sqlite3_close(floor);
        payload = SyncSnapshot::read(other.database(), QStringLiteral("1.0.2"), QStringLiteral("other"), 1);
        const QJsonArray moods
            = payload.value(QStringLiteral("tables")).toObject().value(QStringLiteral("moods")).toArray();
        // Every hundredth row from the first: 3,650 check-ins would give 0, 100, up to 3600, which
        // is 37 rows.
        for (int i = 0; i < moods.size(); i += 100)
            changedMoods.append(i);
    }

    // Every round, 1 % of the check-ins changed again on the other computer.
    void changeOnePercent()
    {
        // Raised before use, so the first round is 1.
        ++round;
        QJsonObject tables = payload.value(QStringLiteral("tables")).toObject();
        QJsonArray moods = tables.value(QStringLiteral("moods")).toArray();
        for (int index : qAsConst(changedMoods)) {
            QJsonObject mood = moods.at(index).toObject();
            mood.insert(QStringLiteral("notes"), QStringLiteral("changed in round %1").arg(round));
            // Stays within 0 to 4: round 7 gives 2.
            mood.insert(QStringLiteral("emotion"), int(round % 5));
            // JSON numbers are doubles here. Stamps of this size lie far below 2^53, so adding 1
            // for a round is kept exactly.
            mood.insert(QStringLiteral("modified_at"), double(farFuture + round));
            moods.replace(index, mood);
        }
        // Qt's JSON values are copies, not references into the payload. The changed row goes back
        // into moods, moods into tables and tables into the payload; leaving out one of these
        // steps would lose the change.
        tables.insert(QStringLiteral("moods"), moods);
        payload.insert(QStringLiteral("tables"), tables);
    }

    void packPayload()
    {
        unpacked = SyncPayload();
        // qCompress puts the unpacked length in four bytes before the zlib stream, the form that
        // qUncompress in mergeFloor needs.
        packed = qCompress(QJsonDocument(payload).toJson(QJsonDocument::Compact), 9);
        unpacked = SyncPayload::unpack(packed, packed.size() * 64);
        if (unpacked.isEmpty())
            qFatal("the payload did not unpack");
    }
};

// Built on the first call and then shared by the benchmarks, so the ten years are generated once,
// outside the timed parts. A merge leaves its rows in place for the next benchmark.
Profiles &profiles()
{
    static Profiles instance;
    return instance;
}

// Ours: what a sync writes, with a key derived for this file alone.
void writeOurs(DatabaseLibrary &library, const QString &folder)
{
    const QJsonObject snapshot
        = SyncSnapshot::read(library.database(), QStringLiteral("1.0.2"), QStringLiteral("b"), 2);
    // Made anew in each call, just as writeFloor draws a new salt and derives its keys in each
    // call, so both sides pay for the derivation.
    EnvelopeKeys keys(password);
    const QByteArray bytes = SyncFile::encode(snapshot, keys, QStringLiteral("origin"));
    if (SyncFile::write(folder, library.getConfiguration(QStringLiteral("device.id")), bytes)
        != SyncFile::WriteResult::Written)
        qFatal("the sync file was not written");
}

// The floor of writing, done by hand: what a backup export and one envelope encryption
// do. Every backup table read through the C API into JSON text, zlib at level 9, a key
// from PBKDF2 and AES-256-CTR with HMAC-SHA256 from libcrypto, base64, and the file
// written and flushed to disk as ours is.
void appendJsonText(std::string &out, const unsigned char *text, int bytes)
{
    // Works on bytes, not characters. The bytes of a multi-byte UTF-8 character are all 0x80 or
    // above, so they pass through unchanged.
    static const char hex[] = "0123456789abcdef";
    out.push_back('"');
    for (int i = 0; i < bytes; ++i) {
        // Unsigned on purpose: as a signed char, a UTF-8 byte such as 0xc3 would be negative and
        // fall into the control character branch.
        const unsigned char c = text[i];
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(char(c));
        } else if (c < 0x20) {
            out.append("\\u00");
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        } else {
            out.push_back(char(c));
        }
    }
    out.push_back('"');
}

// Builds the whole backup as one string in memory, each row an object keyed by its column names.
// The columns come from SELECT *, so the code names none of them.
std::string backupJsonFloor(sqlite3 *db)
{
    std::string json = "{\"application\":\"Tovelin\",\"type\":\"backup\",\"format\":1,\"tables\":{";
    bool firstTable = true;
    for (const char *table : {"activities", "activity_templates", "cards", "default_triggers", "deletions", "moods",
                              "moods_scales", "preferences", "routine_done", "routine_steps", "routines", "scales",
                              "strategies", "triggers", "triggers_data"}) {
        sqlite3_stmt *read = nullptr;
        if (sqlite3_prepare_v2(db, (std::string("SELECT * FROM ") + table).c_str(), -1, &read, nullptr) != SQLITE_OK)
            qFatal("the floor cannot read %s", table);
        json.append(firstTable ? "\"" : ",\"").append(table).append("\":[");
        firstTable = false;
        const int columns = sqlite3_column_count(read);
        bool firstRow = true;
        // Room enough for both formats: a 64-bit integer takes at most 20 characters and a %.17g
        // double at most 24, plus the closing zero.
        char number[32];
        while (sqlite3_step(read) == SQLITE_ROW) {
            json.append(firstRow ? "{" : ",{");
            firstRow = false;
            for (int i = 0; i < columns; ++i) {
                json.append(i ? ",\"" : "\"").append(sqlite3_column_name(read, i)).append("\":");
                switch (sqlite3_column_type(read, i)) {
                case SQLITE_INTEGER:
                    // snprintf fills the buffer and returns its length before append runs, so
                    // append copies just the characters written.
                    json.append(number, size_t(snprintf(number, sizeof number, "%lld",
                                                        static_cast<long long>(sqlite3_column_int64(read, i)))));
                    break;
                case SQLITE_FLOAT:
                    // Seventeen significant digits are enough to read the same double back.
                    json.append(number,
                                size_t(snprintf(number, sizeof number, "%.17g", sqlite3_column_double(read, i))));
                    break;
                case SQLITE_NULL:
                    json.append("null");
                    break;
                default:
                    appendJsonText(json, sqlite3_column_text(read, i), sqlite3_column_bytes(read, i));
                }
            }
            json.push_back('}');
        }
        sqlite3_finalize(read);
        json.push_back(']');
    }
    json.append("}}");
    return json;
}

std::string base64Floor(const unsigned char *data, size_t bytes)
{
    // Four characters for each started group of three bytes, plus the zero that EVP_EncodeBlock
    // writes at the end. A 16-byte salt needs 4 * 6 + 1 = 25.
    std::string text(4 * ((bytes + 2) / 3) + 1, '\0');
    // The return value leaves out the closing zero, so the resize cuts it off: 24 characters
    // remain for 16 bytes.
    text.resize(size_t(EVP_EncodeBlock(reinterpret_cast<unsigned char *>(text.data()), data, int(bytes))));
    return text;
}

void writeFloor(sqlite3 *db, const QString &folder)
{
    const std::string json = backupJsonFloor(db);
    // The largest size the packed text can take, so compress2 cannot run out of room. compress2
    // then replaces it with the size really used.
    uLongf packedBytes = compressBound(uLong(json.size()));
    std::vector<unsigned char> packed(4 + packedBytes);
    const quint32 length = quint32(json.size());
    // The unpacked length, highest byte first, as qUncompress expects it before the zlib stream:
    // 300 would be 00 00 01 2c. writePaired relies on it when it opens the backup.
    packed[0] = uchar(length >> 24), packed[1] = uchar(length >> 16), packed[2] = uchar(length >> 8),
    packed[3] = uchar(length);
    if (compress2(packed.data() + 4, &packedBytes, reinterpret_cast<const Bytef *>(json.data()), uLong(json.size()), 9)
        != Z_OK)
        qFatal("the floor cannot compress");
    // Drops the unused tail, so that only the length and the real stream are encrypted.
    packed.resize(4 + packedBytes);
    unsigned char salt[16];
    unsigned char iv[16];
    // Two keys from one derivation: bytes 0 to 31 encrypt, bytes 32 to 63 authenticate. SHA-256
    // gives 32 bytes a block, so PBKDF2 runs its 310000 iterations twice.
    unsigned char keys[64];
    RAND_bytes(salt, sizeof salt);
    RAND_bytes(iv, sizeof iv);
    // Clears the top bit of the counter block's lower eight bytes, so that counting up cannot
    // carry into the upper eight: 0xff would become 0x7f.
    iv[8] &= 0x7f;
    const QByteArray secret = password.toUtf8();
    PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()), salt, sizeof salt, 310000, EVP_sha256(), sizeof keys,
                      keys);
    // Parameters and ciphertext in one buffer, as the tag covers them.
    std::vector<unsigned char> sealed(4 + sizeof salt + sizeof iv + packed.size());
    const quint32 iterations = 310000;
    // The layout is iterations at 0, salt at 4, initialisation vector at 20 and ciphertext from
    // 36. The count goes in highest byte first: 310000 is 00 04 ba f0.
    sealed[0] = uchar(iterations >> 24), sealed[1] = uchar(iterations >> 16), sealed[2] = uchar(iterations >> 8),
    sealed[3] = uchar(iterations);
    memcpy(sealed.data() + 4, salt, sizeof salt);
    memcpy(sealed.data() + 4 + sizeof salt, iv, sizeof iv);
    unsigned char *ciphertext = sealed.data() + 4 + sizeof salt + sizeof iv;
    EVP_CIPHER_CTX *cipher = EVP_CIPHER_CTX_new();
    int written = 0;
    // Counter mode needs no padding, so the ciphertext is as long as the input and one update
    // delivers all of it.
    if (!EVP_EncryptInit_ex(cipher, EVP_aes_256_ctr(), nullptr, keys, iv)
        || !EVP_EncryptUpdate(cipher, ciphertext, &written, packed.data(), int(packed.size())))
        qFatal("the floor cannot encrypt");
    EVP_CIPHER_CTX_free(cipher);
    unsigned char tag[32];
    unsigned int tagBytes = 0;
    // Computed after the encryption, since it runs over the ciphertext, and with the second half
    // of the derived bytes. A changed salt or iteration count breaks the tag just as changed data
    // does.
    HMAC(EVP_sha256(), keys + 32, 32, sealed.data(), sealed.size(), tag, &tagBytes);
    // The iteration count stands here as text and must stay equal to the one used in the
    // derivation and under the tag, or the backup will not open.
    const std::string text = "{\n    \"application\": \"Tovelin\",\n    \"compression\": \"zlib\",\n"
                             "    \"encryption\": {\n        \"data\": \""
                             + base64Floor(ciphertext, packed.size()) + "\",\n        \"iter\": 310000,\n"
                             + "        \"iv\": \"" + base64Floor(iv, sizeof iv) + "\",\n        \"mac\": \""
                             + base64Floor(tag, tagBytes) + "\",\n        \"salt\": \"" + base64Floor(salt, sizeof salt)
                             + "\",\n        \"v\": 1\n    },\n" + "    \"format\": 1,\n    \"type\": \"backup\"\n}\n";
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(QStringLiteral("backup.json")));
    // Truncates the file of the pair before, so each run writes a whole new one that only its
    // owner can read.
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // A write that stops short counts as a failure. The flush to disk belongs to the measured
    // work.
    if (descriptor < 0 || ::write(descriptor, text.data(), text.size()) != ssize_t(text.size())
        || ::fsync(descriptor) != 0 || ::close(descriptor) != 0)
        qFatal("the backup was not written");
}

void writePaired(benchmark::State &state)
{
    Profiles &p = profiles();
    QTemporaryDir folder;
    sqlite3 *db = nullptr;
    // A second, read-only connection to the same file that writeOurs reads through the library. It
    // is opened once, outside the timed part.
    sqlite3_open_v2(p.other.database().databaseName().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // Both sides write into the same folder, so they meet the same file system.
    PairedTiming::run(
        state, [&] { writeOurs(p.other, folder.path()); }, [&] { writeFloor(db, folder.path()); });
    sqlite3_close(db);
    // The floor's file is a whole encrypted backup: it opens and holds every check-in.
    QFile written(QDir(folder.path()).filePath(QStringLiteral("backup.json")));
    written.open(QIODevice::ReadOnly);
    const QJsonObject envelope
        = QJsonDocument::fromJson(written.readAll()).object().value(QStringLiteral("encryption")).toObject();
    bool opened = false;
    // Undoes writeFloor's layers in reverse: decrypt, unpack, parse. A wrong length prefix, key
    // split or tag would show up here.
    const QJsonObject backup
        = QJsonDocument::fromJson(qUncompress(EncryptedEnvelope::decrypt(envelope, password, &opened))).object();
    // Compares the number of check-ins only. The payload may have been changed by then, but its
    // rows are replaced in place, so its count still fits the database.
    BenchVerdict::require(
        state,
        opened
            && backup.value(QStringLiteral("tables")).toObject().value(QStringLiteral("moods")).toArray().size()
                   == p.payload.value(QStringLiteral("tables"))
                          .toObject()
                          .value(QStringLiteral("moods"))
                          .toArray()
                          .size(),
        "the floor did not write the whole backup");
}

// JSON has one number type, and numbers are bound as 64-bit integers. That suits the whole-number
// columns of moods; a fraction such as 2.5 would become 0.
void bindJson(sqlite3_stmt *statement, int index, const QJsonValue &value)
{
    if (value.isNull())
        sqlite3_bind_null(statement, index);
    else if (value.isDouble())
        sqlite3_bind_int64(statement, index, value.toInteger());
    else
        sqlite3_bind_text(statement, index, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
}

// The floor reads every table of both sides by uuid; only check-ins differ here, so it
// writes only those (and counts any other newer row, which would make it wrong).
int newerElsewhere = 0;

// Works in two passes: first each table's local rows are indexed by uuid and compared, then the
// newer check-ins are written with prepared statements. All of it runs in one transaction.
void mergeFloor(sqlite3 *db, const QByteArray &packed)
{
    const QJsonObject payload = QJsonDocument::fromJson(qUncompress(packed)).object();
    // The mark is set and removed within the same transaction, so it is gone once the merge
    // commits and other connections do not see it.
    sqlite3_exec(db, "BEGIN; REPLACE INTO preferences (configuration, content) VALUES ('sync.paused', '1')", nullptr,
                 nullptr, nullptr);
    const QJsonObject tables = payload.value(QStringLiteral("tables")).toObject();
    // From uuid to rowid and modified_at, for one table at a time.
    QHash<QByteArray, QPair<qint64, qint64>> local;
    for (const char *table : {"default_triggers", "scales", "triggers", "strategies", "activity_templates",
                              "activities", "routines", "routine_steps", "cards", "moods"}) {
        local.clear();
        sqlite3_stmt *read = nullptr;
        sqlite3_prepare_v2(db, QByteArray("SELECT uuid, rowid, modified_at FROM ").append(table).constData(), -1, &read,
                           nullptr);
        while (sqlite3_step(read) == SQLITE_ROW)
            local.insert(QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(read, 0))),
                         {sqlite3_column_int64(read, 1), sqlite3_column_int64(read, 2)});
        sqlite3_finalize(read);
        // Moods must stay last in the list: leaving the loop here keeps its index in local, and
        // the update loop below looks its rows up there.
        if (qstrcmp(table, "moods") == 0)
            break;
        for (const QJsonValue &row : tables.value(QLatin1String(table)).toArray()) {
            const auto found = local.constFind(row[QStringLiteral("uuid")].toString().toUtf8());
            // A row that is unknown here counts as well as a newer one. mergePaired requires the
            // total to stay at zero.
            if (found == local.constEnd() || found->second < row[QStringLiteral("modified_at")].toInteger())
                ++newerElsewhere;
        }
    }
    // A check-in in the payload names its scales by uuid, while moods_scales refers to them by
    // local id.
    QHash<QByteArray, qint64> scales;
    sqlite3_stmt *read = nullptr;
    sqlite3_prepare_v2(db, "SELECT uuid, id FROM scales", -1, &read, nullptr);
    while (sqlite3_step(read) == SQLITE_ROW)
        scales.insert(QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(read, 0))),
                      sqlite3_column_int64(read, 1));
    sqlite3_finalize(read);
    sqlite3_stmt *update = nullptr;
    sqlite3_prepare_v2(db,
                       "UPDATE moods SET stamp = ?, emotion = ?, energy = ?, stress = ?, notes = ?, modified_at = ?, "
                       "modified_by = ? WHERE id = ?",
                       -1, &update, nullptr);
    sqlite3_stmt *clear = nullptr;
    sqlite3_prepare_v2(db, "DELETE FROM moods_scales WHERE moods_id = ?", -1, &clear, nullptr);
    sqlite3_stmt *value = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO moods_scales (moods_id, scales_id, value) VALUES (?, ?, ?)", -1, &value,
                       nullptr);
    const QJsonArray moods
        = payload.value(QStringLiteral("tables")).toObject().value(QStringLiteral("moods")).toArray();
    for (const QJsonValue &element : moods) {
        const QJsonObject mood = element.toObject();
        const auto found = local.constFind(mood.value(QStringLiteral("uuid")).toString().toUtf8());
        // Equal stamps are not newer, so unchanged rows stop here. In round 1 a changed row
        // carries 4102444800001, beats the local stamp and goes on. Check-ins unknown here are
        // skipped, not inserted.
        if (found == local.constEnd() || found->second >= mood.value(QStringLiteral("modified_at")).toInteger())
            continue;
        int i = 1;
        // The names must keep the order of the placeholders in the UPDATE. After these seven, i is
        // 8, the place of the id in its WHERE clause.
        for (const char *column : {"stamp", "emotion", "energy", "stress", "notes", "modified_at", "modified_by"})
            bindJson(update, i++, mood.value(QLatin1String(column)));
        sqlite3_bind_int64(update, i, found->first);
        sqlite3_step(update);
        // A statement must be reset before it can be bound and run again for the next row.
        sqlite3_reset(update);
        // The old scale values go first, so that one removed on the other computer does not
        // survive and the inserts do not meet older rows.
        sqlite3_bind_int64(clear, 1, found->first);
        sqlite3_step(clear);
        sqlite3_reset(clear);
        for (const QJsonValue &pair : mood.value(QStringLiteral("scales")).toArray()) {
            sqlite3_bind_int64(value, 1, found->first);
            sqlite3_bind_int64(value, 2, scales.value(pair[0].toString().toUtf8()));
            sqlite3_bind_int64(value, 3, pair[1].toInteger());
            sqlite3_step(value);
            sqlite3_reset(value);
        }
    }
    sqlite3_finalize(update);
    sqlite3_finalize(clear);
    sqlite3_finalize(value);
    sqlite3_exec(db, "DELETE FROM preferences WHERE configuration = 'sync.paused'; COMMIT", nullptr, nullptr, nullptr);
}

// Takes only the file name from the database and reads through a connection of its own, so both
// results are judged by what was committed to the files.
QString changedNotes(const QSqlDatabase &database)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(database.databaseName().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *read = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*), MIN(notes) FROM moods WHERE notes LIKE 'changed in round %'", -1, &read,
                       nullptr);
    sqlite3_step(read);
    // The count and the smallest note, such as "37 changed in round 5". With no changed row MIN
    // gives null and the text starts with 0, which mergePaired rejects.
    const QString result = QStringLiteral("%1 %2")
                               .arg(sqlite3_column_int(read, 0))
                               .arg(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(read, 1))));
    sqlite3_finalize(read);
    sqlite3_close(db);
    return result;
}

void mergePaired(benchmark::State &state)
{
    Profiles &p = profiles();
    sqlite3 *floor = nullptr;
    sqlite3_open(p.floorPath.toUtf8().constData(), &floor);
    // SQLite keeps this setting per connection, not in the file, so it has to be made here for the
    // floor's inserts to be checked.
    sqlite3_exec(floor, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    const QString device = p.ours.getConfiguration(QStringLiteral("device.id"));
    // Both sides get the same round, ours unpacked and the floor still packed. The last function
    // makes a new round; without one, a second pair would find equal stamps and have nothing to
    // write.
    PairedTiming::run(
        state,
        [&] {
            if (!SyncMerge(p.ours.database(), device).run({p.unpacked}, SyncPayload(), farFuture, false).ok)
                qFatal("the merge failed");
        },
        [&] { mergeFloor(floor, p.packed); },
        [&] {
            p.changeOnePercent();
            p.packPayload();
        });
    sqlite3_close(floor);
    const QString ours = changedNotes(p.ours.database());
    // Not opened here: it only carries the floor's path to changedNotes.
    QSqlDatabase floorDatabase = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("floorcheck"));
    floorDatabase.setDatabaseName(p.floorPath);
    // Equal results alone would also come from two merges that wrote nothing, hence the test for a
    // leading 0. The floor's count of other newer rows runs over all its merges.
    BenchVerdict::require(
        state, ours == changedNotes(floorDatabase) && !ours.startsWith(QLatin1Char('0')) && newerElsewhere == 0,
        "the floor and the merge disagree");
}

// Reading the other computer's file and merging it, as one sync does.
void mergePeak(benchmark::State &state)
{
    Profiles &p = profiles();
    const QString device = p.ours.getConfiguration(QStringLiteral("device.id"));
    // A round of its own, so that there are newer rows to merge even after mergePaired has run.
    p.changeOnePercent();
    // Only the JSON payload is needed to make the file, so both forms kept for mergePaired are
    // dropped before the measurement.
    p.packed.clear();
    p.unpacked = SyncPayload();
    EnvelopeKeys sealing(password);
    const QByteArray file = SyncFile::encode(p.payload, sealing, QStringLiteral("origin"));
    PeakMemory::measure(
        state,
        [&] {
            // Separate from the keys that sealed the file, so the measured part starts from the
            // password, as a sync does.
            EnvelopeKeys keys(password);
            const SyncFile::Contents contents = SyncFile::decode(file, keys);
            // The order carries the rule: only a file that decoded is checked, and only one that
            // passed the check is merged.
            if (contents.status != SyncFile::Status::Ok
                || !SyncCheck::check(contents.payload, QStringLiteral("1.0.2")).isEmpty()
                || !SyncMerge(p.ours.database(), device).run({contents.payload}, SyncPayload(), farFuture, false).ok)
                qFatal("the file did not merge");
        },
        file.size());
}
}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // The iteration count is the number of pairs, fixed so that the library does not choose it
    // from the running time.
    const auto paired = [](benchmark::internal::Benchmark *benchmark, int pairs) {
        benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(pairs);
    };
    paired(benchmark::RegisterBenchmark("write", writePaired), 5);
    paired(benchmark::RegisterBenchmark("merge", mergePaired), 5);
    // Once only: the file is sealed before the measurement, so a second merge of it would meet
    // equal stamps and find nothing newer.
    benchmark::RegisterBenchmark("merge/peak", mergePeak)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // The second argument has to match the name given at registration, as it says which benchmark
    // the line belongs to.
    reporter.addPairedRatio("sync file write / encrypted backup export written (target <= 1.50)", "write");
    reporter.addPairedRatio("merge of a file differing in 1 % / C API merge by uuid (target <= 1.50)", "merge");
    reporter.addPairedRatio("read and merge peak memory / the file (target <= 3.00)", "merge/peak");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    return BenchVerdict::exitCode();
}
