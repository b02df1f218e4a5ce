/*
 * Gathers stored records for display and export. A day's details come out as one JSON object built
 * from several queries, while an export looks up a fixed SELECT by name, runs it and turns the
 * rows into quoted, tab-separated text. Failures in the export path and in file reading give an
 * empty string, so callers get no separate error code.
 */
#include "database/DatabaseLibrary.h"

#include "database/SqliteStatement.h"

#include <QFile>
#include <QJsonDocument>

Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

namespace {
// The keys are the data names that exportData accepts, so a new export needs just an entry here.
// Column names and aliases become the header line. The inner joins give a trigger one line per
// triggers_data row, and none if it has no such row.
const QMap<QString, QString> &exportStatements()
{
    static const QMap<QString, QString> statements{
        {QStringLiteral("moods"), QStringLiteral("SELECT * FROM moods ORDER BY stamp")},
        {QStringLiteral("triggers"),
         QStringLiteral(
             "SELECT triggers.id AS id, triggers.stamp AS stamp, triggers_data.default_triggers_name AS name, "
             "triggers_data.position AS position, triggers.notes AS notes FROM triggers INNER JOIN "
             "triggers_data ON triggers_data.triggers_id = triggers.id ORDER BY stamp DESC, name")},
        {QStringLiteral("scales"),
         QStringLiteral("SELECT moods.id AS mood_id, moods.stamp AS stamp, scales.name AS scale, CASE scales.type "
                        "WHEN 1 THEN 'yes/no' ELSE '0-10' END AS type, moods_scales.value AS value FROM moods_scales "
                        "INNER JOIN moods ON moods.id = moods_scales.moods_id INNER JOIN scales ON "
                        "scales.id = moods_scales.scales_id ORDER BY moods.stamp, scales.position")},
        {QStringLiteral("activities"),
         QStringLiteral("SELECT day, name, cost, done FROM activities ORDER BY day, position, id")}};
    return statements;
}

// One field of the table: never breaks a line or a column; an inner quote is doubled
// so that spreadsheets and csv readers get the value back whole.
QString exportField(const QString &value)
{
    QString cleaned = value;
    // The CR LF pair has to go first, or one Windows line break would become two separators. For
    // example, the value say "hi" leaves here as "say ""hi""".
    cleaned.replace(QStringLiteral("\r\n"), QStringLiteral(" --- "))
        .replace(QLatin1Char('\r'), QStringLiteral(" --- "))
        .replace(QLatin1Char('\n'), QStringLiteral(" --- "))
        .replace(QLatin1Char('\t'), QStringLiteral("    "))
        .replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + cleaned + QLatin1Char('"');
}

// Empty when a step fails: half a table must not pass for the whole one.
QString exportTable(SqliteStatement &query)
{
    QStringList fields;
    // Columns are known before the first step, so a table without rows still yields its header
    // line.
    const int columns = query.columnCount();
    for (int i = 0; i < columns; ++i)
        fields << exportField(query.columnName(i));
    QString table = fields.join(QLatin1Char('\t'));
    while (query.next()) {
        fields.clear();
        for (int i = 0; i < columns; ++i)
            fields << exportField(query.text(i));
        table += QLatin1Char('\n') + fields.join(QLatin1Char('\t'));
    }
    // The loop ends in the same way after the last row and after a failed step, so the failure has
    // to be asked for here.
    return query.hasFailed() ? QString() : table;
}
}

// The day is compared with the text that SQLite's date() returns, so it must be written like
// 2024-03-05. Triggers whose position is 0 or less are left out.
QString DatabaseLibrary::getDayDetails(const QString &day) const
{
    const QVariantMap values{{QStringLiteral(":day"), day}};
    const QJsonArray moods = rowsOf(
        QStringLiteral(
            "SELECT id, stamp, emotion, energy, stress, notes FROM moods WHERE date(stamp) = :day ORDER BY stamp"),
        values);
    const QJsonArray triggers
        = rowsOf(QStringLiteral(
                     "SELECT triggers.id AS id, triggers.stamp AS stamp, triggers.notes AS notes, "
                     "triggers_data.default_triggers_name AS name, triggers_data.position AS position FROM triggers "
                     "INNER JOIN triggers_data ON triggers_data.triggers_id = triggers.id WHERE date(triggers.stamp) = "
                     ":day AND triggers_data.position > 0 ORDER BY triggers.stamp, triggers_data.position DESC"),
                 values);
    // getActivities returns JSON text; parsing it back keeps its columns and order here and avoids
    // a second copy of the query.
    const QJsonArray activities = QJsonDocument::fromJson(getActivities(day).toUtf8()).array();
    const int routineSteps
        = firstValue(QStringLiteral("SELECT COUNT(*) FROM routine_done WHERE day = :day"), values).toInt();
    return jsonText(QJsonObject{{QStringLiteral("moods"), moods},
                                {QStringLiteral("triggers"), triggers},
                                {QStringLiteral("activities"), activities},
                                {QStringLiteral("routineSteps"), routineSteps}});
}

QString DatabaseLibrary::exportData(const QString &data, const QString &format) const
{
    const auto found = exportStatements().constFind(data);
    // The name is checked before found.value() is used below, as the end iterator has no value to
    // read.
    if (found == exportStatements().cend() || format != QLatin1String("csv"))
        return QString();
    SqliteStatement query = statement(found.value());
    if (!query.isValid())
        return QString();
    return exportTable(query);
}

QString DatabaseLibrary::loadFile(const QString &filename) const
{
    // Text mode turns CR LF into LF on reading. A file that can't be opened gives the same empty
    // string as an empty file.
    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}
