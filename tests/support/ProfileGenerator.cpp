#include "ProfileGenerator.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

namespace
{
const QStringList noteTexts {
    QStringLiteral("Slept badly, woke up twice."),
    QStringLiteral("The bus was crowded and loud."),
    QStringLiteral("Quiet morning, took a walk."),
    QStringLiteral("Meeting ran long; needed a break afterwards."),
    QStringLiteral("Bright lights in the shop, left early."),
    QStringLiteral("Good talk with a friend."),
};

bool run(QSqlQuery &query)
{
    if (query.exec())
        return true;
    qWarning() << "profile generator:" << query.lastQuery() << query.lastError().text();
    return false;
}
}

struct ProfileGenerator::Statements {
    explicit Statements(const QSqlDatabase &database)
        : mood(database)
        , moodScale(database)
        , trigger(database)
        , triggerValue(database)
    {
    }
    QSqlQuery mood;
    QSqlQuery moodScale;
    QSqlQuery trigger;
    QSqlQuery triggerValue;
};

ProfileGenerator::ProfileGenerator(quint32 seed)
    : m_random(seed)
{
}

bool ProfileGenerator::generate(const QSqlDatabase &database, int years, const QDate &lastDay)
{
    return generateDays(database, lastDay.addYears(-years).addDays(1), lastDay);
}

bool ProfileGenerator::generateDays(const QSqlDatabase &database, const QDate &firstDay, const QDate &lastDay)
{
    QSqlDatabase connection = database;
    Statements statements(connection);
    if (!connection.transaction())
        return false;
    bool ok = prepare(connection, statements);
    for (QDate day = firstDay; ok && day <= lastDay; day = day.addDays(1))
        ok = writeDay(statements, day);
    if (ok && connection.commit())
        return true;
    connection.rollback();
    return false;
}

bool ProfileGenerator::prepare(const QSqlDatabase &database, Statements &statements)
{
    QSqlQuery query(database);
    m_triggers.clear();
    m_scales.clear();
    if (!query.exec(QStringLiteral("SELECT name FROM default_triggers ORDER BY rowid LIMIT 6")))
        return false;
    while (query.next())
        m_triggers << query.value(0).toString();
    if (!query.exec(QStringLiteral("SELECT id, type FROM scales ORDER BY position, id LIMIT 3")))
        return false;
    while (query.next())
        m_scales.append({ query.value(0).toInt(), query.value(1).toInt() });
    return m_triggers.size() == 6 && m_scales.size() == 3 && query.exec(QStringLiteral("UPDATE scales SET active = 1"))
        && statements.mood.prepare(
            QStringLiteral("INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES (?, ?, ?, ?, ?)"))
        && statements.moodScale.prepare(
            QStringLiteral("INSERT INTO moods_scales (moods_id, scales_id, value) VALUES (?, ?, ?)"))
        && statements.trigger.prepare(QStringLiteral("INSERT INTO triggers (stamp, notes) VALUES (?, ?)"))
        && statements.triggerValue.prepare(QStringLiteral(
            "INSERT INTO triggers_data (triggers_id, default_triggers_name, position) VALUES (?, ?, ?)"));
}

int ProfileGenerator::noisy(double level, int spread, int maximum)
{
    return qBound(0, int(level * maximum + 0.5) + m_random.bounded(-spread, spread + 1), maximum);
}

QString ProfileGenerator::nextNote(int &counter)
{
    return ++counter % NOTE_EVERY == 0 ? noteTexts.at(m_random.bounded(int(noteTexts.size()))) : QString();
}

bool ProfileGenerator::writeDay(Statements &statements, const QDate &day)
{
    // A slowly wandering load, heavier on working days, drives triggers and moods alike.
    m_load = qBound(0.0, m_load + (m_random.generateDouble() - 0.5) * 0.3, 1.0);
    if (day.dayOfWeek() >= 6)
        m_load *= 0.9;
    for (int i = 0; i < CHECK_INS_PER_DAY; ++i) {
        if (!writeCheckIn(statements, day, i))
            return false;
    }
    for (int i = 0; i < TRIGGER_ENTRIES_PER_DAY; ++i) {
        if (!writeTriggerEntry(statements, day, i))
            return false;
    }
    return true;
}

bool ProfileGenerator::writeCheckIn(Statements &statements, const QDate &day, int index)
{
    const QTime time(8 + 3 * index, m_random.bounded(60), m_random.bounded(60));
    QSqlQuery &mood = statements.mood;
    mood.bindValue(0, day.toString(Qt::ISODate) + QLatin1Char('T') + time.toString(QStringLiteral("HH:mm:ss")));
    mood.bindValue(1, noisy(m_load, 1, 4));
    mood.bindValue(2, noisy(1.0 - m_load, 2, 10) * 10);
    mood.bindValue(3, noisy(m_load, 2, 10) * 10);
    mood.bindValue(4, nextNote(m_moodCounter));
    if (!run(mood))
        return false;
    const QVariant id = mood.lastInsertId();
    for (const auto &scale : qAsConst(m_scales)) {
        statements.moodScale.bindValue(0, id);
        statements.moodScale.bindValue(1, scale.first);
        statements.moodScale.bindValue(
            2, scale.second == 1 ? int(m_random.generateDouble() > m_load * 0.5) : noisy(m_load, 3, 10));
        if (!run(statements.moodScale))
            return false;
    }
    return true;
}

bool ProfileGenerator::writeTriggerEntry(Statements &statements, const QDate &day, int index)
{
    const QTime time(9 + 4 * index, m_random.bounded(60), m_random.bounded(60), m_random.bounded(1000));
    QSqlQuery &trigger = statements.trigger;
    trigger.bindValue(0, day.toString(Qt::ISODate) + QLatin1Char('T') + time.toString(QStringLiteral("HH:mm:ss.zzz")));
    trigger.bindValue(1, nextNote(m_triggerCounter));
    if (!run(trigger))
        return false;
    const QVariant id = trigger.lastInsertId();
    for (int t = 0; t < m_triggers.size(); ++t) {
        statements.triggerValue.bindValue(0, id);
        statements.triggerValue.bindValue(1, m_triggers.at(t));
        statements.triggerValue.bindValue(2, noisy(m_load * (1.0 - 0.1 * t), 3, 10));
        if (!run(statements.triggerValue))
            return false;
    }
    return true;
}
