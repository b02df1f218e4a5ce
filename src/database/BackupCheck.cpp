#include "BackupCheck.h"

#include "DatabaseLibrary.h"
#include "Version.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <cmath>

namespace {
// The tables each schema version brought; a backup of a version holds all tables up to it.
struct TablesSince
{
    const char *version;
    QStringList tables;
};

const QList<TablesSince> &tableHistory()
{
    static const QList<TablesSince> history{
        {"0.0.1", {"preferences", "default_triggers", "moods", "triggers", "triggers_data"}},
        {"0.0.6", {"scales", "moods_scales", "strategies", "activity_templates", "activities"}},
        {"0.0.7", {"routines", "routine_steps", "routine_done", "cards"}},
        {"0.0.11", {"deletions"}}};
    return history;
}

enum class Kind { WholeNumber, Text, MoodStamp, EntryStamp, Day };

// The values the record operations accept; a column not listed is left to the schema.
struct ColumnRule
{
    const char *table;
    const char *column;
    Kind kind;
    int lowest;
    int highest;
    bool nullable;
};

const QList<ColumnRule> &columnRules()
{
    static const QList<ColumnRule> rules{{"moods", "stamp", Kind::MoodStamp, 0, 0, false},
                                         {"moods", "emotion", Kind::WholeNumber, 0, 4, false},
                                         {"moods", "energy", Kind::WholeNumber, 0, 100, true},
                                         {"moods", "stress", Kind::WholeNumber, 0, 100, true},
                                         {"triggers", "stamp", Kind::EntryStamp, 0, 0, false},
                                         {"triggers_data", "position", Kind::WholeNumber, 0, 10, true},
                                         {"scales", "type", Kind::WholeNumber, 0, 1, true},
                                         {"activities", "day", Kind::Day, 0, 0, false},
                                         {"routine_done", "day", Kind::Day, 0, 0, false},
                                         // Texts the person wrote stay texts; the schema says where one is needed.
                                         {"moods", "notes", Kind::Text, 0, 0, true},
                                         {"triggers", "notes", Kind::Text, 0, 0, true},
                                         {"scales", "name", Kind::Text, 0, 0, true},
                                         {"strategies", "text", Kind::Text, 0, 0, true},
                                         {"activity_templates", "name", Kind::Text, 0, 0, true},
                                         {"activities", "name", Kind::Text, 0, 0, true},
                                         {"routines", "name", Kind::Text, 0, 0, true},
                                         {"routine_steps", "text", Kind::Text, 0, 0, true},
                                         {"cards", "text", Kind::Text, 0, 0, true},
                                         {"cards", "symbol", Kind::Text, 0, 0, true}};
    return rules;
}

bool isWholeNumberIn(const QJsonValue &value, int lowest, int highest)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return std::floor(number) == number && number >= lowest && number <= highest;
}

bool isTextIn(const QJsonValue &value, const QString &format)
{
    if (!value.isString())
        return false;
    const QString text = value.toString();
    // Qt accepts one-digit fields for some formats; the stored form has every digit.
    return text.size() == format.size() && QDateTime::fromString(text, format).isValid();
}

bool isDay(const QJsonValue &value)
{
    const QString format = QStringLiteral("yyyy-MM-dd");
    return value.isString() && value.toString().size() == format.size()
           && QDate::fromString(value.toString(), format).isValid();
}

bool follows(const ColumnRule &rule, const QJsonValue &value)
{
    if (value.isNull() || value.isUndefined())
        return rule.nullable;
    switch (rule.kind) {
    case Kind::WholeNumber:
        return isWholeNumberIn(value, rule.lowest, rule.highest);
    case Kind::Text:
        return value.isString();
    case Kind::MoodStamp:
        return isTextIn(value, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    case Kind::EntryStamp:
        // Entries written before the milliseconds were added stay readable.
        return isTextIn(value, QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))
               || isTextIn(value, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    case Kind::Day:
        return isDay(value);
    }
    return false;
}

QString valueMessage(const QString &table, const QString &column)
{
    return DatabaseLibrary::tr("The backup holds a value that Tovelin does not accept in %1 of table %2.")
        .arg(column, table);
}

// A slider scale goes from 0 to 10, a yes/no scale is 0 or 1.
QHash<qint64, int> highestScaleValues(const QJsonArray &scales)
{
    QHash<qint64, int> highest;
    for (const QJsonValue &scale : scales) {
        const QJsonObject row = scale.toObject();
        highest.insert(qint64(row.value(QStringLiteral("id")).toDouble()),
                       row.value(QStringLiteral("type")).toInt() == 1 ? 1 : 10);
    }
    return highest;
}
}

BackupCheck::BackupCheck(const QHash<QString, QStringList> &primaryKeys) : m_primaryKeys(primaryKeys) { }

QStringList BackupCheck::requiredTables(const QString &version)
{
    const Version given(version);
    QStringList tables;
    for (const TablesSince &step : tableHistory()) {
        const Version since(QString::fromLatin1(step.version));
        if (!tables.isEmpty() && (!given.isOk() || given < since))
            break;
        tables += step.tables;
    }
    return tables;
}

QString BackupCheck::check(const QJsonObject &tables, const QString &version) const
{
    QString failure = checkShape(tables, version);
    if (failure.isEmpty())
        failure = checkValues(tables);
    if (failure.isEmpty())
        failure = checkKeys(tables);
    return failure;
}

QString BackupCheck::checkShape(const QJsonObject &tables, const QString &version)
{
    for (const QString &table : requiredTables(version)) {
        if (!tables.contains(table))
            return DatabaseLibrary::tr("The backup is incomplete: the table %1 is missing.").arg(table);
    }
    for (const QString &table : DatabaseLibrary::BACKUP_TABLES) {
        if (!tables.contains(table))
            continue;
        const QJsonValue rows = tables.value(table);
        if (!rows.isArray())
            return DatabaseLibrary::tr("The file is not a valid Tovelin backup.");
        for (const QJsonValue &row : rows.toArray()) {
            if (!row.isObject())
                return DatabaseLibrary::tr("The file is not a valid Tovelin backup.");
        }
    }
    return QString();
}

QString BackupCheck::checkValues(const QJsonObject &tables)
{
    for (const ColumnRule &rule : columnRules()) {
        const QString table = QString::fromLatin1(rule.table);
        const QString column = QString::fromLatin1(rule.column);
        for (const QJsonValue &row : tables.value(table).toArray()) {
            if (!follows(rule, row.toObject().value(column)))
                return valueMessage(table, column);
        }
    }
    const QHash<qint64, int> highest = highestScaleValues(tables.value(QStringLiteral("scales")).toArray());
    for (const QJsonValue &element : tables.value(QStringLiteral("moods_scales")).toArray()) {
        const QJsonObject row = element.toObject();
        const qint64 scale = qint64(row.value(QStringLiteral("scales_id")).toDouble());
        if (!isWholeNumberIn(row.value(QStringLiteral("value")), 0, highest.value(scale, 10)))
            return valueMessage(QStringLiteral("moods_scales"), QStringLiteral("value"));
    }
    return QString();
}

// INSERT OR REPLACE would let the second of two rows with one key replace the first.
QString BackupCheck::checkKeys(const QJsonObject &tables) const
{
    for (auto table = m_primaryKeys.cbegin(); table != m_primaryKeys.cend(); ++table) {
        QSet<QByteArray> seen;
        for (const QJsonValue &element : tables.value(table.key()).toArray()) {
            const QJsonObject row = element.toObject();
            QJsonArray key;
            for (const QString &column : table.value()) {
                const QJsonValue value = row.value(column);
                // A row without its key gets a new one from the database.
                if (value.isUndefined() || value.isNull())
                    break;
                key.append(value);
            }
            if (key.size() != table.value().size())
                continue;
            const QByteArray text = QJsonDocument(key).toJson(QJsonDocument::Compact);
            if (seen.contains(text))
                return DatabaseLibrary::tr("The backup holds the same entry twice in table %1.").arg(table.key());
            seen.insert(text);
        }
    }
    return QString();
}
