#include "DataExportLibrary.h"

#include "CryptoLibrary.h"
#include "DataExportFormat.h"
#include "DatabaseLibrary.h"
#include "PrivateFiles.h"
#include "SqlFailureLog.h"

#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

Q_LOGGING_CATEGORY(lcDataExport, "tovelin.dataexport")

namespace {
QString compact(const QJsonDocument &document)
{
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

bool isDay(const QString &text)
{
    static const QRegularExpression day(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    return day.match(text).hasMatch();
}

void addNotes(QJsonObject &entry, const QVariant &notes, bool wanted)
{
    const QString trimmed = notes.toString().trimmed();
    if (wanted && !trimmed.isEmpty())
        entry.insert(QStringLiteral("notes"), trimmed);
}
}

DataExportLibrary::DataExportLibrary(DatabaseLibrary *database, QObject *parent)
    : QObject(parent), m_database(database)
{
}

QString DataExportLibrary::translated(const QJsonObject &names, const QString &text)
{
    const QJsonValue name = names.value(text);
    return name.isString() && !name.toString().isEmpty() ? name.toString() : text;
}

bool DataExportLibrary::select(QSqlQuery &query, const QString &sql, const Period &period) const
{
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return SqlFailureLog::check(lcDataExport(), query, sql, false);
    query.bindValue(QStringLiteral(":from"), period.from);
    query.bindValue(QStringLiteral(":to"), period.to);
    return SqlFailureLog::check(lcDataExport(), query, sql, query.exec());
}

// A step that fails ends the rows early; only a clean end means all rows were read.
bool DataExportLibrary::readToEnd(const QSqlQuery &query)
{
    return SqlFailureLog::check(lcDataExport(), query, !query.lastError().isValid());
}

QString DataExportLibrary::translatableNames() const
{
    const QStringList statements{QStringLiteral("SELECT name FROM default_triggers"), QStringLiteral("SELECT name FROM scales"),
                                 QStringLiteral("SELECT DISTINCT name FROM activities"), QStringLiteral("SELECT name FROM routines"),
                                 QStringLiteral("SELECT text FROM routine_steps")};
    QSet<QString> names;
    for (const QString &sql : statements) {
        QSqlQuery query(m_database->database());
        if (!SqlFailureLog::check(lcDataExport(), query, query.exec(sql)))
            continue;
        while (query.next())
            names.insert(query.value(0).toString());
    }
    return compact(QJsonDocument(QJsonArray::fromStringList(QStringList(names.cbegin(), names.cend()))));
}

QString DataExportLibrary::countEntries(const QString &fromDay, const QString &toDay) const
{
    const QList<QPair<QString, QString>> counts{
        {QStringLiteral("moods"), QStringLiteral("SELECT COUNT(*) FROM moods WHERE date(stamp) BETWEEN :from AND :to")},
        {QStringLiteral("triggers"), QStringLiteral("SELECT COUNT(*) FROM triggers WHERE date(stamp) BETWEEN :from AND :to")},
        {QStringLiteral("activities"), QStringLiteral("SELECT COUNT(*) FROM activities WHERE day BETWEEN :from AND :to")},
        {QStringLiteral("routineDays"), QStringLiteral("SELECT COUNT(DISTINCT day) FROM routine_done WHERE day BETWEEN :from AND :to")}};
    const Period period{fromDay, toDay, false, QJsonObject()};
    QJsonObject result;
    for (const auto &count : counts) {
        QSqlQuery query(m_database->database());
        const bool ok = select(query, count.second, period) && query.next();
        result.insert(count.first, ok ? query.value(0).toInt() : 0);
    }
    return compact(QJsonDocument(result));
}

QJsonArray DataExportLibrary::moods(const Period &period, bool &ok) const
{
    QHash<int, QJsonArray> scales;
    QSqlQuery values(m_database->database());
    if (!select(values,
                QStringLiteral(
                    "SELECT moods_scales.moods_id, scales.name, scales.type, moods_scales.value FROM moods_scales "
                    "INNER JOIN scales ON scales.id = moods_scales.scales_id INNER JOIN moods ON moods.id = "
                    "moods_scales.moods_id "
                    "WHERE date(moods.stamp) BETWEEN :from AND :to ORDER BY scales.position"),
                period)) {
        ok = false;
        return QJsonArray();
    }
    while (values.next()) {
        scales[values.value(0).toInt()].append(QJsonObject{{QStringLiteral("name"), translated(period.names, values.value(1).toString())},
                                                           {QStringLiteral("type"), values.value(2).toInt()},
                                                           {QStringLiteral("value"), values.value(3).toInt()}});
    }
    QSqlQuery query(m_database->database());
    if (!readToEnd(values)
        || !select(query,
                   QStringLiteral("SELECT id, stamp, emotion, energy, stress, notes FROM moods "
                                  "WHERE date(stamp) BETWEEN :from AND :to ORDER BY stamp"),
                   period)) {
        ok = false;
        return QJsonArray();
    }
    QJsonArray entries;
    while (query.next()) {
        QJsonObject entry{{QStringLiteral("stamp"), query.value(1).toString()},
                          {QStringLiteral("emotion"), query.value(2).toInt()},
                          {QStringLiteral("energy"), query.value(3).toInt()},
                          {QStringLiteral("stress"), query.value(4).toInt()}};
        addNotes(entry, query.value(5), period.notes);
        const QJsonArray moodScales = scales.value(query.value(0).toInt());
        if (!moodScales.isEmpty())
            entry.insert(QStringLiteral("scales"), moodScales);
        entries.append(entry);
    }
    ok = ok && readToEnd(query);
    return entries;
}

QJsonArray DataExportLibrary::triggers(const Period &period, bool &ok) const
{
    QSqlQuery query(m_database->database());
    if (!select(
            query,
            QStringLiteral("SELECT triggers.id, triggers.stamp, triggers.notes, triggers_data.default_triggers_name, "
                           "triggers_data.position FROM triggers LEFT JOIN triggers_data ON triggers_data.triggers_id "
                           "= triggers.id "
                           "AND triggers_data.position > 0 WHERE date(triggers.stamp) BETWEEN :from AND :to "
                           "ORDER BY triggers.stamp, triggers.id, triggers_data.position DESC"),
            period)) {
        ok = false;
        return QJsonArray();
    }
    QJsonArray entries;
    QJsonObject entry;
    QJsonArray items;
    int current = -1;
    const auto finish = [&] {
        entry.insert(QStringLiteral("items"), items);
        entries.append(entry);
    };
    while (query.next()) {
        const int id = query.value(0).toInt();
        if (id != current) {
            if (current != -1)
                finish();
            current = id;
            entry = QJsonObject{{QStringLiteral("stamp"), query.value(1).toString()}};
            addNotes(entry, query.value(2), period.notes);
            items = QJsonArray();
        }
        if (!query.value(3).isNull())
            items.append(QJsonObject{{QStringLiteral("name"), translated(period.names, query.value(3).toString())},
                                     {QStringLiteral("intensity"), query.value(4).toInt()}});
    }
    if (current != -1)
        finish();
    ok = ok && readToEnd(query);
    return entries;
}

QJsonArray DataExportLibrary::activities(const Period &period, bool &ok) const
{
    QSqlQuery query(m_database->database());
    if (!select(query,
                QStringLiteral(
                    "SELECT day, time, duration, name, cost, done FROM activities WHERE day BETWEEN :from AND :to "
                    "ORDER BY day, CASE WHEN time = '' THEN 1 ELSE 0 END, time, position"),
                period)) {
        ok = false;
        return QJsonArray();
    }
    QJsonArray entries;
    while (query.next()) {
        entries.append(QJsonObject{{QStringLiteral("day"), query.value(0).toString()},
                                   {QStringLiteral("time"), query.value(1).toString()},
                                   {QStringLiteral("duration"), query.value(2).toInt()},
                                   {QStringLiteral("name"), translated(period.names, query.value(3).toString())},
                                   {QStringLiteral("cost"), query.value(4).toInt()},
                                   {QStringLiteral("done"), query.value(5).toInt() != 0}});
    }
    ok = ok && readToEnd(query);
    return entries;
}

QJsonArray DataExportLibrary::routines(const Period &period, bool &ok) const
{
    QHash<int, QJsonObject> done;
    QSqlQuery ticks(m_database->database());
    if (!select(
            ticks,
            QStringLiteral(
                "SELECT routine_steps.routines_id, routine_done.day, COUNT(*) FROM routine_done "
                "INNER JOIN routine_steps ON routine_steps.id = routine_done.routine_steps_id "
                "WHERE routine_done.day BETWEEN :from AND :to GROUP BY routine_steps.routines_id, routine_done.day"),
            period)) {
        ok = false;
        return QJsonArray();
    }
    while (ticks.next())
        done[ticks.value(0).toInt()].insert(ticks.value(1).toString(), ticks.value(2).toInt());

    QSqlQuery query(m_database->database());
    if (!readToEnd(ticks)
        || !SqlFailureLog::check(lcDataExport(), query,
                                 query.exec(QStringLiteral("SELECT id, name, kind FROM routines ORDER BY position")))) {
        ok = false;
        return QJsonArray();
    }
    QJsonArray entries;
    while (query.next()) {
        const int id = query.value(0).toInt();
        QSqlQuery steps(m_database->database());
        steps.prepare(QStringLiteral("SELECT text FROM routine_steps WHERE routines_id = :id ORDER BY position"));
        steps.bindValue(QStringLiteral(":id"), id);
        QJsonArray texts;
        if (!SqlFailureLog::check(lcDataExport(), steps, steps.exec())) {
            ok = false;
            return QJsonArray();
        }
        while (steps.next())
            texts.append(translated(period.names, steps.value(0).toString()));
        ok = ok && readToEnd(steps);
        entries.append(QJsonObject{{QStringLiteral("name"), translated(period.names, query.value(1).toString())},
                                   {QStringLiteral("kind"), query.value(2).toString()},
                                   {QStringLiteral("steps"), texts},
                                   {QStringLiteral("done"), done.value(id)}});
    }
    ok = ok && readToEnd(query);
    return entries;
}

int DataExportLibrary::energyBudget() const
{
    bool ok = false;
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
    bool ok = true;
    const QJsonObject content = payload(parsed, period, ok);
    if (!ok)
        return QString();
    const QByteArray plain = QJsonDocument(content).toJson(QJsonDocument::Compact);
    const QJsonObject envelope = CryptoLibrary::encrypt(qCompress(plain, 9), password);
    if (envelope.isEmpty())
        return QString();
    const QJsonObject file{{QStringLiteral("application"), DataExportFormat::APPLICATION},
                           {QStringLiteral("type"), DataExportFormat::TYPE},
                           {QStringLiteral("format"), 1},
                           {QStringLiteral("compression"), DataExportFormat::COMPRESSION},
                           {QStringLiteral("encryption"), envelope}};
    const QString fileName = QStringLiteral("Tovelin-%1-%2.%3").arg(period.from, period.to, DataExportFormat::EXTENSION);
    return PrivateFiles::writeOutputFile(fileName, QJsonDocument(file).toJson(QJsonDocument::Compact));
}
