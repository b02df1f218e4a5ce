#include "database/BackupCheck.h"

#include "database/DatabaseLibrary.h"
#include "database/Version.h"

#include <QDateTime>
#include <QJsonArray>
#include <QSet>

#include <cmath>

namespace {
// The tables each schema version brought; a backup of a version holds all tables up to it.
struct TablesSince
{
    const char *version;
    QStringList tables;
};

// Entries must stay in rising order of version, because requiredTables stops at the first one that
// is newer than the backup.
const QList<TablesSince> &tableHistory()
{
    static const QList<TablesSince> history{
        {"0.0.1", {"preferences", "default_triggers", "moods", "triggers", "triggers_data"}},
        {"0.0.6", {"scales", "moods_scales", "strategies", "activity_templates", "activities"}},
        {"0.0.7", {"routines", "routine_steps", "routine_done", "cards"}},
        {"0.0.11", {"deletions"}}};
    return history;
}

enum class Kind { WholeNumber, Text, MoodStamp, EntryStamp, Day, ClockTime };

// The values the record operations accept; a column not listed is left to the schema.
struct ColumnRule
{
    const char *table;
    const char *column;
    Kind kind;
    double lowest;
    double highest;
    // Covers a column that is missing from the row as well as one that holds null.
    bool nullable;
};

// Ids, positions and counts reach the pages and the operations as 32-bit numbers.
constexpr double HIGHEST_ID = 2147483647.0;
constexpr double HIGHEST_INTEGER = 2147483647.0;
constexpr double LOWEST_INTEGER = -2147483648.0;
// An activity never costs or gives back more than a whole day's budget can hold.
constexpr double HIGHEST_COST = 40;
// A duration longer than a day is no plan of one day.
constexpr double HIGHEST_DURATION = 24 * 60;

// Every column a page reads; the bookkeeping columns are the merge's, not a page's.
QList<ColumnRule> makeColumnRules()
{
    const QList<ColumnRule> rules{
        {"preferences", "configuration", Kind::Text, 0, 0, false},
        {"preferences", "content", Kind::Text, 0, 0, true},
        {"default_triggers", "name", Kind::Text, 0, 0, false},
        {"moods", "id", Kind::WholeNumber, 1, HIGHEST_ID, true},
        {"moods", "stamp", Kind::MoodStamp, 0, 0, false},
        {"moods", "emotion", Kind::WholeNumber, 0, 4, false},
        {"moods", "energy", Kind::WholeNumber, 0, 100, true},
        {"moods", "stress", Kind::WholeNumber, 0, 100, true},
        {"triggers", "id", Kind::WholeNumber, 1, HIGHEST_ID, true},
        {"triggers", "stamp", Kind::EntryStamp, 0, 0, false},
        {"triggers_data", "id", Kind::WholeNumber, 1, HIGHEST_ID, true},
        {"triggers_data", "triggers_id", Kind::WholeNumber, 1, HIGHEST_ID, true},
        {"triggers_data", "default_triggers_name", Kind::Text, 0, 0, true},
        {"triggers_data", "position", Kind::WholeNumber, 0, 10, true},
        {"scales", "id", Kind::WholeNumber, 1, HIGHEST_ID, true},
        {"scales", "type", Kind::WholeNumber, 0, 1, true},
        {"scales", "active", Kind::WholeNumber, 0, 1, true},
        {"scales", "position", Kind::WholeNumber, LOWEST_INTEGER, HIGHEST_INTEGER, true},
        {"moods_scales", "moods_id", Kind::WholeNumber, 1, HIGHEST_ID, false},
        {"moods_scales", "scales_id", Kind::WholeNumber, 1, HIGHEST_ID, false},
        {"strategies", "id", Kind::WholeNumber, 1, HIGHEST_ID, true},
        {"strategies", "position", Kind::WholeNumber, LOWEST_INTEGER, HIGHEST_INTEGER, true},
        {"activity_templates", "cost", Kind::WholeNumber, -HIGHEST_COST, HIGHEST_COST, true},
        {"activities", "id", Kind::WholeNumber, 1, HIGHEST_ID, true},
        {"activities", "day", Kind::Day, 0, 0, false},
        {"activities", "cost", Kind::WholeNumber, -HIGHEST_COST, HIGHEST_COST, true},
        {"activities", "done", Kind::WholeNumber, 0, 1, true},
        {"activities", "position", Kind::WholeNumber, LOWEST_INTEGER, HIGHEST_INTEGER, true},
        {"activities", "time", Kind::ClockTime, 0, 0, true},
        {"activities", "duration", Kind::WholeNumber, 0, HIGHEST_DURATION, true},
        {"routines", "id", Kind::WholeNumber, 1, HIGHEST_ID, true},
        {"routines", "reminder", Kind::Text, 0, 0, true},
        {"routines", "position", Kind::WholeNumber, LOWEST_INTEGER, HIGHEST_INTEGER, true},
        {"routines", "kind", Kind::Text, 0, 0, true},
        {"routine_steps", "id", Kind::WholeNumber, 1, HIGHEST_ID, true},
        {"routine_steps", "routines_id", Kind::WholeNumber, 1, HIGHEST_ID, false},
        {"routine_steps", "position", Kind::WholeNumber, LOWEST_INTEGER, HIGHEST_INTEGER, true},
        {"routine_done", "routine_steps_id", Kind::WholeNumber, 1, HIGHEST_ID, false},
        {"routine_done", "day", Kind::Day, 0, 0, false},
        {"cards", "id", Kind::WholeNumber, 1, HIGHEST_ID, true},
        {"cards", "position", Kind::WholeNumber, LOWEST_INTEGER, HIGHEST_INTEGER, true},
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

const QList<ColumnRule> &columnRules()
{
    static const QList<ColumnRule> rules = makeColumnRules();
    return rules;
}

// Preferences whose text a page reads as a number, with the range the settings pages offer.
struct PreferenceRule
{
    const char *configuration;
    int lowest;
    int highest;
};

const QList<PreferenceRule> &preferenceRules()
{
    static const QList<PreferenceRule> rules{{"energy.budget", 1, 40}};
    return rules;
}

bool isWholeNumberIn(const QJsonValue &value, double lowest, double highest)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return std::floor(number) == number && number >= lowest && number <= highest;
}

// Digits at these places and the given separators elsewhere, read as one number per field;
// written out by hand because parsing a format for each of a million values is slow.
bool readFields(const QString &text, const char *pattern, int *fields)
{
    int field = 0;
    int value = 0;
    // The equal length keeps text.at(i) in range below and refuses anything left over after the
    // last field.
    const int length = int(qstrlen(pattern));
    if (text.size() != length)
        return false;
    for (int i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (pattern[i] == 'd') {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
            value = value * 10 + (c.unicode() - '0');
        } else {
            if (c != QLatin1Char(pattern[i]))
                return false;
            // A separator closes the number before it. With "dddd-dd-dd", the text 2025-03-09
            // stores 2025 at the first dash and 3 at the second; the 9 has no separator after it
            // and is stored after the loop. The caller's array therefore needs one place more than
            // the pattern has separators.
            fields[field++] = value;
            value = 0;
        }
    }
    fields[field] = value;
    return true;
}

// A date, and a time of day that is not taken as local: a stamp from another time zone
// may fall into this one's daylight-saving gap.
bool isStamp(const QJsonValue &value, bool withMilliseconds)
{
    // Without milliseconds the seventh field stays 0, which QTime accepts. The field pattern alone
    // would let 2025-02-30 or 24:00:00 through; the validity calls at the end refuse them.
    int f[7] = {0, 0, 0, 0, 0, 0, 0};
    const QString text = value.toString();
    const bool read = withMilliseconds ? readFields(text, "dddd-dd-ddTdd:dd:dd.ddd", f)
                                       : readFields(text, "dddd-dd-ddTdd:dd:dd", f);
    return value.isString() && read && QDate::isValid(f[0], f[1], f[2]) && QTime::isValid(f[3], f[4], f[5], f[6]);
}

// "HH:mm", or empty for no time.
bool isClockTime(const QJsonValue &value)
{
    int f[2] = {0, 0};
    const QString text = value.toString();
    return value.isString() && (text.isEmpty() || (readFields(text, "dd:dd", f) && QTime::isValid(f[0], f[1], 0)));
}

// The digits of a whole number and nothing else, as a settings page writes it.
bool isWholeNumberText(const QJsonValue &value, int lowest, int highest)
{
    const QString text = value.toString();
    if (!value.isString() || text.isEmpty() || text.size() > 11)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !(i == 0 && c == QLatin1Char('-')))
            return false;
    }
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    return ok && number >= lowest && number <= highest;
}

// A value that is not a text reads as an empty string, which already fails on its length. QDate
// then sorts out days that no month has, such as 2025-04-31.
bool isDay(const QJsonValue &value)
{
    int f[3] = {0, 0, 0};
    return value.isString() && readFields(value.toString(), "dddd-dd-dd", f) && QDate::isValid(f[0], f[1], f[2]);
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
        return isStamp(value, false);
    case Kind::EntryStamp:
        // Entries written before the milliseconds were added stay readable.
        return isStamp(value, true) || isStamp(value, false);
    case Kind::Day:
        return isDay(value);
    case Kind::ClockTime:
        return isClockTime(value);
    }
    return false;
}

// Looked up under DatabaseLibrary, so the translations belong to that class. The two names go in
// with one arg call, so a percent sign in the first is not taken for a place to fill.
QString valueMessage(const QString &table, const QString &column)
{
    return DatabaseLibrary::tr("The backup holds a value that Tovelin does not accept in %1 of table %2.")
        .arg(column, table);
}

// 4 and 4.0 are one key. A text that SQLite turns into a number is left to the plain
// INSERT of the restore, which then fails on the clash.
void appendKey(QByteArray &key, const QJsonValue &value)
{
    if (value.isDouble() || value.isBool()) {
        // Adding 0.0 turns -0.0 into 0.0. The two are equal as numbers but differ in their bytes,
        // and the bytes are what is compared.
        const double number = value.isBool() ? (value.toBool() ? 1.0 : 0.0) : value.toDouble() + 0.0;
        key.append('n').append(reinterpret_cast<const char *>(&number), sizeof number);
        return;
    }
    const QString text = value.toString();
    // The letter in front keeps the number 1 apart from the text "1". The two zero bytes at the
    // end mark where a text stops, so the key columns "ab", "c" do not run together into the same
    // bytes as "a", "bc".
    key.append('t').append(reinterpret_cast<const char *>(text.constData()), text.size() * qsizetype(sizeof(QChar)));
    key.append('\0').append('\0');
}

// A slider scale goes from 0 to 10, a yes/no scale is 0 or 1.
QHash<qint64, int> highestScaleValues(const QJsonArray &scales)
{
    QHash<qint64, int> highest;
    for (const QJsonValue &scale : scales) {
        const QJsonObject row = scale.toObject();
        // A type that is null or missing reads as 0 and so gets the range of a slider, 0 to 10.
        highest.insert(qint64(row.value(QStringLiteral("id")).toDouble()),
                       row.value(QStringLiteral("type")).toInt() == 1 ? 1 : 10);
    }
    return highest;
}
}

// A table without a primary key should be left out of the map, not entered with an empty list:
// with no columns, its rows would all yield the same empty key.
BackupCheck::BackupCheck(const QHash<QString, QStringList> &primaryKeys) : m_primaryKeys(primaryKeys) { }

QStringList BackupCheck::requiredTables(const QString &version)
{
    const Version given(version);
    QStringList tables;
    for (const TablesSince &step : tableHistory()) {
        const Version since(QString::fromLatin1(step.version));
        // The first step is taken whatever the version says, which makes an unreadable version
        // count as the oldest. For 0.0.6 the first two steps give ten tables, and the loop ends at
        // 0.0.7.
        if (!tables.isEmpty() && (!given.isOk() || given < since))
            break;
        tables += step.tables;
    }
    return tables;
}

QString BackupCheck::check(const QJsonObject &tables, const QString &version)
{
    QString failure = checkPresence(tables.keys(), version);
    // Goes by the fixed order of BACKUP_TABLES, not that of the JSON object, which sorts its names
    // and would bring moods_scales before scales. A table that the backup's version did not have
    // yet may be absent and is passed over.
    for (const QString &table : DatabaseLibrary::BACKUP_TABLES) {
        if (failure.isEmpty() && tables.contains(table))
            failure = checkTable(table, tables.value(table));
    }
    return failure;
}

QString BackupCheck::checkPresence(const QStringList &tables, const QString &version)
{
    for (const QString &table : requiredTables(version)) {
        if (!tables.contains(table))
            return DatabaseLibrary::tr("The backup is incomplete: the table %1 is missing.").arg(table);
    }
    return QString();
}

QString BackupCheck::checkTable(const QString &table, const QJsonValue &rows)
{
    // The shape comes first because toArray and toObject turn a wrong type into something empty,
    // which the later steps could let pass as a table without rows.
    QString failure = checkShape(rows);
    if (failure.isEmpty())
        failure = checkValues(table, rows.toArray());
    if (failure.isEmpty())
        failure = checkKeys(table, rows.toArray());
    if (failure.isEmpty() && table == QStringLiteral("scales"))
        m_highestScaleValues = highestScaleValues(rows.toArray());
    return failure;
}

QString BackupCheck::checkShape(const QJsonValue &rows)
{
    if (!rows.isArray())
        return DatabaseLibrary::tr("The file is not a valid Tovelin backup.");
    for (const QJsonValue &row : rows.toArray()) {
        if (!row.isObject())
            return DatabaseLibrary::tr("The file is not a valid Tovelin backup.");
    }
    return QString();
}

// One pass over the table: a backup of years has hundreds of thousands of rows.
QString BackupCheck::checkValues(const QString &table, const QJsonArray &rows) const
{
    QList<const ColumnRule *> rules;
    for (const ColumnRule &rule : columnRules()) {
        if (table == QLatin1String(rule.table))
            rules.append(&rule);
    }
    const bool isScaleValues = table == QStringLiteral("moods_scales");
    const bool isPreferences = table == QStringLiteral("preferences");
    for (const QJsonValue &element : rows) {
        const QJsonObject row = element.toObject();
        for (const ColumnRule *rule : qAsConst(rules)) {
            if (!follows(*rule, row.value(QLatin1String(rule->column))))
                return valueMessage(table, QString::fromLatin1(rule->column));
        }
        if (isPreferences) {
            const QString configuration = row.value(QStringLiteral("configuration")).toString();
            for (const PreferenceRule &rule : preferenceRules()) {
                if (configuration == QLatin1String(rule.configuration)
                    && !isWholeNumberText(row.value(QStringLiteral("content")), rule.lowest, rule.highest))
                    return valueMessage(table, QStringLiteral("content"));
            }
        }
        if (isScaleValues) {
            const qint64 scale = qint64(row.value(QStringLiteral("scales_id")).toDouble());
            if (!isWholeNumberIn(row.value(QStringLiteral("value")), 0, m_highestScaleValues.value(scale, 10)))
                return valueMessage(table, QStringLiteral("value"));
        }
    }
    return QString();
}

// INSERT OR REPLACE would let the second of two rows with one key replace the first.
QString BackupCheck::checkKeys(const QString &table, const QJsonArray &rows) const
{
    if (!m_primaryKeys.contains(table))
        return QString();
    // QLatin1String does not own its characters, so this list must live, unchanged, as long as the
    // columns built from it.
    QList<QByteArray> names;
    for (const QString &column : m_primaryKeys.value(table))
        names.append(column.toLatin1());
    QList<QLatin1String> columns;
    for (const QByteArray &name : qAsConst(names))
        columns.append(QLatin1String(name));
    QSet<QByteArray> seen;
    for (const QJsonValue &element : rows) {
        const QJsonObject row = element.toObject();
        QByteArray text;
        bool complete = true;
        for (const QLatin1String &column : qAsConst(columns)) {
            const QJsonValue value = row.value(column);
            // A row without its key gets a new one from the database.
            complete = complete && !value.isUndefined() && !value.isNull();
            appendKey(text, value);
        }
        // One absent column is enough to leave the row out of the comparison, also where the key
        // has several columns.
        if (!complete)
            continue;
        if (seen.contains(text))
            return DatabaseLibrary::tr("The backup holds the same entry twice in table %1.").arg(table);
        seen.insert(text);
    }
    return QString();
}
