/*
 * Collects the records of a period from the database and writes them as one password-protected
 * export file. createExport parses the JSON options and checks the days, payload gathers the
 * chosen sections, and the result is compressed, encrypted and wrapped in a small readable JSON
 * object. The section readers share one ok flag that they only ever lower, so a single failed
 * query makes createExport give up instead of writing an incomplete file. translatableNames and
 * countEntries stand apart: they only list stored names and count entries.
 */
#include "security/DataExportLibrary.h"

#include "database/DatabaseLibrary.h"
#include "database/SqliteStatement.h"
#include "foundation/PrivateFiles.h"
#include "security/CryptoLibrary.h"
#include "security/DataExportFormat.h"

#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>

Q_LOGGING_CATEGORY(lcDataExport, "tovelin.dataexport")

namespace {
QString compact(const QJsonDocument &document)
{
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

// The fixed width matters: with it, comparing two days as text also puts them in order of time,
// which createExport and the BETWEEN clauses rely on.
bool isDay(const QString &text)
{
    static const QRegularExpression day(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    return day.match(text).hasMatch();
}

// The key is left out when notes are not wanted or hold only blanks, so an entry never carries an
// empty note.
void addNotes(QJsonObject &entry, const QString &notes, bool wanted)
{
    const QString trimmed = notes.trimmed();
    if (wanted && !trimmed.isEmpty())
        entry.insert(QStringLiteral("notes"), trimmed);
}
}

DataExportLibrary::DataExportLibrary(DatabaseLibrary *database, QObject *parent) : QObject(parent), m_database(database)
{ }

// A name that is missing, empty or no string in the map falls back to the stored text: {"Sleep":
// "Schlaf"} turns "Sleep" into "Schlaf" and leaves "Walk" as it is.
QString DataExportLibrary::translated(const QJsonObject &names, const QString &text)
{
    const QJsonValue name = names.value(text);
    return name.isString() && !name.toString().isEmpty() ? name.toString() : text;
}

// Binds both ends of the period, so it fits only SQL that names :from and :to; statements without
// a period are built directly.
SqliteStatement DataExportLibrary::select(const QString &sql, const Period &period) const
{
    SqliteStatement query(m_database->database(), sql, &lcDataExport());
    query.bind(":from", period.from);
    query.bind(":to", period.to);
    return query;
}

// A step that fails ends the rows early; only a clean end means all rows were read.
bool DataExportLibrary::readToEnd(const SqliteStatement &query)
{
    // Ask this after the last next(): before that, a failure still to come cannot show.
    return query.isValid() && !query.hasFailed();
}

QString DataExportLibrary::translatableNames() const
{
    const QStringList statements{
        QStringLiteral("SELECT name FROM default_triggers"), QStringLiteral("SELECT name FROM scales"),
        QStringLiteral("SELECT DISTINCT name FROM activities"), QStringLiteral("SELECT name FROM routines"),
        QStringLiteral("SELECT text FROM routine_steps")};
    // The set merges names that occur in several tables. Its order is arbitrary, so callers cannot
    // rely on one.
    QSet<QString> names;
    for (const QString &sql : statements) {
        SqliteStatement query(m_database->database(), sql, &lcDataExport());
        while (query.next())
            names.insert(query.text(0));
    }
    return compact(QJsonDocument(QJsonArray::fromStringList(QStringList(names.cbegin(), names.cend()))));
}

QString DataExportLibrary::countEntries(const QString &fromDay, const QString &toDay) const
{
    // date(stamp) drops the time of day, so that the last day counts in full: as plain text,
    // "2024-03-31 20:15" would lie beyond "2024-03-31". A routine day counts once, however many
    // steps were ticked on it.
    const QList<QPair<QString, QString>> counts{
        {QStringLiteral("moods"), QStringLiteral("SELECT COUNT(*) FROM moods WHERE date(stamp) BETWEEN :from AND :to")},
        {QStringLiteral("triggers"),
         QStringLiteral("SELECT COUNT(*) FROM triggers WHERE date(stamp) BETWEEN :from AND :to")},
        {QStringLiteral("activities"),
         QStringLiteral("SELECT COUNT(*) FROM activities WHERE day BETWEEN :from AND :to")},
        {QStringLiteral("routineDays"),
         QStringLiteral("SELECT COUNT(DISTINCT day) FROM routine_done WHERE day BETWEEN :from AND :to")}};
    const Period period{fromDay, toDay, false, QJsonObject()};
    QJsonObject result;
    for (const auto &count : counts) {
        SqliteStatement query = select(count.second, period);
        result.insert(count.first, query.next() ? query.integer(0) : 0);
    }
    return compact(QJsonDocument(result));
}

QJsonArray DataExportLibrary::moods(const Period &period, bool &ok) const
{
    // The scale values are read first and grouped by mood id, so each mood below finds its own
    // with a lookup instead of a query per mood. The order by position carries over into each
    // array.
    QHash<int, QJsonArray> scales;
    SqliteStatement values = select(
        QStringLiteral("SELECT moods_scales.moods_id, scales.name, scales.type, moods_scales.value FROM moods_scales "
                       "INNER JOIN scales ON scales.id = moods_scales.scales_id INNER JOIN moods ON moods.id = "
                       "moods_scales.moods_id "
                       "WHERE date(moods.stamp) BETWEEN :from AND :to ORDER BY scales.position"),
        period);
    while (values.next()) {
        scales[values.integer(0)].append(QJsonObject{{QStringLiteral("name"), translated(period.names, values.text(1))},
                                                     {QStringLiteral("type"), values.integer(2)},
                                                     {QStringLiteral("value"), values.integer(3)}});
    }
    SqliteStatement query = select(QStringLiteral("SELECT id, stamp, emotion, energy, stress, notes FROM moods "
                                                  "WHERE date(stamp) BETWEEN :from AND :to ORDER BY stamp"),
                                   period);
    // The first query has been stepped through and can be judged in full; the second has not been
    // stepped yet, so its reading is checked after its loop.
    if (!readToEnd(values) || !query.isValid()) {
        ok = false;
        return QJsonArray();
    }
    QJsonArray entries;
    while (query.next()) {
        QJsonObject entry{{QStringLiteral("stamp"), query.text(1)},
                          {QStringLiteral("emotion"), query.integer(2)},
                          {QStringLiteral("energy"), query.integer(3)},
                          {QStringLiteral("stress"), query.integer(4)}};
        addNotes(entry, query.text(5), period.notes);
        const QJsonArray moodScales = scales.value(query.integer(0));
        if (!moodScales.isEmpty())
            entry.insert(QStringLiteral("scales"), moodScales);
        entries.append(entry);
    }
    ok = ok && readToEnd(query);
    return entries;
}

QJsonArray DataExportLibrary::triggers(const Period &period, bool &ok) const
{
    // The condition position > 0 stands in the join, not in WHERE, so a trigger entry without such
    // data still yields one row, with a null name. Sorting by id after the stamp keeps the rows of
    // one entry together even when two entries have the same stamp.
    SqliteStatement query = select(
        QStringLiteral("SELECT triggers.id, triggers.stamp, triggers.notes, triggers_data.default_triggers_name, "
                       "triggers_data.position FROM triggers LEFT JOIN triggers_data ON triggers_data.triggers_id "
                       "= triggers.id "
                       "AND triggers_data.position > 0 WHERE date(triggers.stamp) BETWEEN :from AND :to "
                       "ORDER BY triggers.stamp, triggers.id, triggers_data.position DESC"),
        period);
    if (!query.isValid()) {
        ok = false;
        return QJsonArray();
    }
    QJsonArray entries;
    QJsonObject entry;
    QJsonArray items;
    // -1 means that no entry has been started, which relies on no row having that id. A change of
    // id closes the entry before it: rows (7, Noise), (7, Light), (9, null) give two entries, the
    // first with two items and the second with an empty list.
    int current = -1;
    const auto finish = [&] {
        entry.insert(QStringLiteral("items"), items);
        entries.append(entry);
    };
    while (query.next()) {
        const int id = query.integer(0);
        if (id != current) {
            if (current != -1)
                finish();
            current = id;
            entry = QJsonObject{{QStringLiteral("stamp"), query.text(1)}};
            addNotes(entry, query.text(2), period.notes);
            items = QJsonArray();
        }
        if (!query.isNull(3))
            items.append(QJsonObject{{QStringLiteral("name"), translated(period.names, query.text(3))},
                                     {QStringLiteral("intensity"), query.integer(4)}});
    }
    // The last entry has no following row to close it; with no rows at all, nothing is added.
    if (current != -1)
        finish();
    ok = ok && readToEnd(query);
    return entries;
}

QJsonArray DataExportLibrary::activities(const Period &period, bool &ok) const
{
    // The CASE puts activities with an empty time after the timed ones of the same day: "08:00",
    // "14:30", "". Sorting by time alone would put the empty one first.
    SqliteStatement query = select(
        QStringLiteral("SELECT day, time, duration, name, cost, done FROM activities WHERE day BETWEEN :from AND :to "
                       "ORDER BY day, CASE WHEN time = '' THEN 1 ELSE 0 END, time, position"),
        period);
    if (!query.isValid()) {
        ok = false;
        return QJsonArray();
    }
    QJsonArray entries;
    while (query.next()) {
        entries.append(QJsonObject{{QStringLiteral("day"), query.text(0)},
                                   {QStringLiteral("time"), query.text(1)},
                                   {QStringLiteral("duration"), query.integer(2)},
                                   {QStringLiteral("name"), translated(period.names, query.text(3))},
                                   {QStringLiteral("cost"), query.integer(4)},
                                   {QStringLiteral("done"), query.integer(5) != 0}});
    }
    ok = ok && readToEnd(query);
    return entries;
}

QJsonArray DataExportLibrary::routines(const Period &period, bool &ok) const
{
    // Maps a routine's id to an object of days and tick counts, such as {"2024-03-01": 3}; a day
    // without ticks has no key.
    QHash<int, QJsonObject> done;
    SqliteStatement ticks = select(
        QStringLiteral(
            "SELECT routine_steps.routines_id, routine_done.day, COUNT(*) FROM routine_done "
            "INNER JOIN routine_steps ON routine_steps.id = routine_done.routine_steps_id "
            "WHERE routine_done.day BETWEEN :from AND :to GROUP BY routine_steps.routines_id, routine_done.day"),
        period);
    while (ticks.next())
        done[ticks.integer(0)].insert(ticks.text(1), ticks.integer(2));

    // Every routine is listed, whatever the period; one without ticks in it gets an empty "done"
    // object.
    SqliteStatement query(m_database->database(),
                          QStringLiteral("SELECT id, name, kind FROM routines ORDER BY position"), &lcDataExport());
    if (!readToEnd(ticks) || !query.isValid()) {
        ok = false;
        return QJsonArray();
    }
    QJsonArray entries;
    while (query.next()) {
        const int id = query.integer(0);
        SqliteStatement steps(
            m_database->database(),
            QStringLiteral("SELECT text FROM routine_steps WHERE routines_id = :id ORDER BY position"),
            &lcDataExport());
        steps.bind(":id", id);
        QJsonArray texts;
        if (!steps.isValid()) {
            ok = false;
            return QJsonArray();
        }
        while (steps.next())
            texts.append(translated(period.names, steps.text(0)));
        ok = ok && readToEnd(steps);
        entries.append(QJsonObject{{QStringLiteral("name"), translated(period.names, query.text(1))},
                                   {QStringLiteral("kind"), query.text(2)},
                                   {QStringLiteral("steps"), texts},
                                   {QStringLiteral("done"), done.value(id)}});
    }
    ok = ok && readToEnd(query);
    return entries;
}

int DataExportLibrary::energyBudget() const
{
    bool ok = false;
    // A stored value that is no integer, such as "12.5", gives 0.
    const int budget = m_database->getConfiguration(QStringLiteral("energy.budget"), QStringLiteral("12")).toInt(&ok);
    return ok ? budget : 0;
}

QJsonObject DataExportLibrary::payload(const QJsonObject &options, const Period &period, bool &ok) const
{
    QJsonObject payload{{QStringLiteral("format"), 1},
                        {QStringLiteral("appVersion"), m_database->getVersion()},
                        {QStringLiteral("created"), QDateTime::currentDateTime().toString(Qt::ISODate)},
                        {QStringLiteral("from"), period.from},
                        {QStringLiteral("to"), period.to},
                        {QStringLiteral("language"), options.value(QStringLiteral("language")).toString()}};
    const QString name = options.value(QStringLiteral("name")).toString().trimmed();
    if (!name.isEmpty())
        payload.insert(QStringLiteral("name"), name);
    // A section that was not chosen has no key, while a chosen one without entries has an empty
    // array, so a reader can tell the two apart.
    if (options.value(QStringLiteral("moods")).toBool())
        payload.insert(QStringLiteral("moods"), moods(period, ok));
    if (options.value(QStringLiteral("triggers")).toBool())
        payload.insert(QStringLiteral("triggers"), triggers(period, ok));
    if (options.value(QStringLiteral("activities")).toBool()) {
        payload.insert(QStringLiteral("activities"), activities(period, ok));
        payload.insert(QStringLiteral("energyBudget"), energyBudget());
    }
    if (options.value(QStringLiteral("routines")).toBool())
        payload.insert(QStringLiteral("routines"), routines(period, ok));
    QJsonArray aboutMe;
    // An element is kept whole if its text holds more than blanks; others are dropped, including
    // those that are no objects.
    for (const QJsonValue &element : options.value(QStringLiteral("aboutMe")).toArray()) {
        if (!element.toObject().value(QStringLiteral("text")).toString().trimmed().isEmpty())
            aboutMe.append(element);
    }
    if (!aboutMe.isEmpty())
        payload.insert(QStringLiteral("aboutMe"), aboutMe);
    return payload;
}

QString DataExportLibrary::createExport(const QString &options, const QString &password) const
{
    if (password.isEmpty() || !m_database->database().isOpen())
        return QString();
    const QJsonObject parsed = QJsonDocument::fromJson(options.toUtf8()).object();
    Period period{parsed.value(QStringLiteral("from")).toString(), parsed.value(QStringLiteral("to")).toString(),
                  parsed.value(QStringLiteral("notes")).toBool(), parsed.value(QStringLiteral("names")).toObject()};
    if (!isDay(period.from) || !isDay(period.to) || period.from > period.to)
        return QString();
    // Must start as true, since the section readers only combine it with their own result.
    bool ok = true;
    const QJsonObject content = payload(parsed, period, ok);
    if (!ok)
        return QString();
    const QByteArray plain = QJsonDocument(content).toJson(QJsonDocument::Compact);
    // Compression comes before encryption because encrypted bytes hardly shrink. qCompress puts
    // the plain length in four big-endian bytes before the zlib stream, 00 00 03 e8 for 1000
    // bytes, which a reader using plain zlib has to skip.
    const QJsonObject envelope = CryptoLibrary::encrypt(qCompress(plain, 9), password);
    if (envelope.isEmpty())
        return QString();
    // These members stay readable without the password and tell a reader how to handle the
    // envelope.
    const QJsonObject file{{QStringLiteral("application"), DataExportFormat::APPLICATION},
                           {QStringLiteral("type"), DataExportFormat::TYPE},
                           {QStringLiteral("format"), 1},
                           {QStringLiteral("compression"), DataExportFormat::COMPRESSION},
                           {QStringLiteral("encryption"), envelope}};
    // Both days stand in the name, as in "Tovelin-2024-01-01-2024-03-31.tovelin", so exporting the
    // same period again asks for the same name.
    const QString fileName
        = QStringLiteral("Tovelin-%1-%2.%3").arg(period.from, period.to, DataExportFormat::EXTENSION);
    return PrivateFiles::writeOutputFile(fileName, QJsonDocument(file).toJson(QJsonDocument::Compact));
}
