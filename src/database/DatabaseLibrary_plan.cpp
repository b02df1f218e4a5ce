/*
 * Manages strategies, reusable activity templates and the activities planned for a day. Names and
 * texts are trimmed before they are stored, and blank ones are refused before any SQL runs.
 * Strategies and activities are addressed by id, templates by their name. Activities carry a
 * position within their day, a time that may be empty, and a done mark.
 */
#include "database/DatabaseLibrary.h"

namespace {
// A duration below one minute means none.
int storedDuration(int duration)
{
    return duration < 1 ? 0 : duration;
}
}

QString DatabaseLibrary::getStrategies() const
{
    return rowsAsJson(QStringLiteral("SELECT id, text, position FROM strategies ORDER BY position, id"));
}

int DatabaseLibrary::addStrategy(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return -1;
    // The subquery puts the new strategy last: after positions 1, 2 and 5 it gets 6, and in an
    // empty table 1.
    return insertRow(QStringLiteral("INSERT INTO strategies (text, position) VALUES (:text, "
                                    "(SELECT IFNULL(MAX(position), 0) + 1 FROM strategies))"),
                     {{QStringLiteral(":text"), trimmed}});
}

bool DatabaseLibrary::updateStrategy(int id, const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    return run(QStringLiteral("UPDATE strategies SET text = :text WHERE id = :id"),
               {{QStringLiteral(":id"), id}, {QStringLiteral(":text"), trimmed}});
}

bool DatabaseLibrary::removeStrategy(int id)
{
    return run(QStringLiteral("DELETE FROM strategies WHERE id = :id"), {{QStringLiteral(":id"), id}});
}

QString DatabaseLibrary::getActivityTemplates() const
{
    // Costliest first, and by name where costs are equal.
    return rowsAsJson(QStringLiteral("SELECT name, cost FROM activity_templates ORDER BY cost DESC, name"));
}

bool DatabaseLibrary::existsActivityTemplate(const QString &name, const QString &oldName) const
{
    // Keeping the name during an edit is no clash, although the table does hold a row with it.
    if (name == oldName)
        return false;
    // Compared in trimmed form, as that is how the add and update methods store names.
    return firstValue(QStringLiteral("SELECT COUNT(*) FROM activity_templates WHERE name = :name"),
                      {{QStringLiteral(":name"), name.trimmed()}})
               .toInt()
           > 0;
}

// Returns success instead of a new id, because templates are later found by name.
bool DatabaseLibrary::addActivityTemplate(const QString &name, int cost)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return false;
    return run(QStringLiteral("INSERT INTO activity_templates (name, cost) VALUES (:name, :cost)"),
               {{QStringLiteral(":name"), trimmed}, {QStringLiteral(":cost"), cost}});
}

// oldName selects the row and isn't trimmed, so it must be the name exactly as stored.
bool DatabaseLibrary::updateActivityTemplate(const QString &name, int cost, const QString &oldName)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return false;
    return run(
        QStringLiteral("UPDATE activity_templates SET name = :name, cost = :cost WHERE name = :oldName"),
        {{QStringLiteral(":name"), trimmed}, {QStringLiteral(":cost"), cost}, {QStringLiteral(":oldName"), oldName}});
}

bool DatabaseLibrary::removeActivityTemplate(const QString &name)
{
    return run(QStringLiteral("DELETE FROM activity_templates WHERE name = :name"), {{QStringLiteral(":name"), name}});
}

// Activities with a time come first, in time order, and those with an empty time follow by
// position. Times are compared as text, so they need leading zeros: 9:00 would sort after 10:00,
// while 09:00 sorts before it.
QString DatabaseLibrary::getActivities(const QString &day) const
{
    return rowsAsJson(
        QStringLiteral("SELECT id, day, name, cost, done, position, time, duration FROM activities "
                       "WHERE day = :day ORDER BY CASE WHEN time = '' THEN 1 ELSE 0 END, time, position, id"),
        {{QStringLiteral(":day"), day}});
}

// Returns the new id, or -1 for a blank name or a failed insert. The activity starts as not done,
// and a duration below 1 is stored as 0.
int DatabaseLibrary::addActivity(const QString &day, const QString &name, int cost, const QString &time, int duration)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return -1;
    // Both :day and :day2 carry the same day: the first is stored, the second limits the highest
    // position to that day, so each day counts from 1 on its own.
    return insertRow(QStringLiteral("INSERT INTO activities (day, name, cost, done, position, time, duration) VALUES "
                                    "(:day, :name, :cost, 0, (SELECT IFNULL(MAX(position), 0) + 1 FROM activities "
                                    "WHERE day = :day2), :time, :duration)"),
                     {{QStringLiteral(":day"), day},
                      {QStringLiteral(":day2"), day},
                      {QStringLiteral(":name"), trimmed},
                      {QStringLiteral(":cost"), cost},
                      {QStringLiteral(":time"), time},
                      {QStringLiteral(":duration"), storedDuration(duration)}});
}

// Day, position and done mark stay as they are; moveActivity and setActivityDone change those.
bool DatabaseLibrary::updateActivity(int id, const QString &name, int cost, const QString &time, int duration)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return false;
    return run(QStringLiteral("UPDATE activities SET name = :name, cost = :cost, time = :time, duration = :duration "
                              "WHERE id = :id"),
               {{QStringLiteral(":id"), id},
                {QStringLiteral(":name"), trimmed},
                {QStringLiteral(":cost"), cost},
                {QStringLiteral(":time"), time},
                {QStringLiteral(":duration"), storedDuration(duration)}});
}

bool DatabaseLibrary::setActivityDone(int id, bool done)
{
    return run(QStringLiteral("UPDATE activities SET done = :done WHERE id = :id"),
               {{QStringLiteral(":id"), id}, {QStringLiteral(":done"), done ? 1 : 0}});
}

// The activity is placed last in the target day and marked as not done again, while its time and
// duration are kept. Moving to the same day also puts it last by position: the first of positions
// 1, 2, 3 becomes 4.
bool DatabaseLibrary::moveActivity(int id, const QString &day)
{
    return run(QStringLiteral("UPDATE activities SET day = :day, done = 0, position = "
                              "(SELECT IFNULL(MAX(position), 0) + 1 FROM activities WHERE day = :day2) WHERE id = :id"),
               {{QStringLiteral(":id"), id}, {QStringLiteral(":day"), day}, {QStringLiteral(":day2"), day}});
}

bool DatabaseLibrary::removeActivity(int id)
{
    return run(QStringLiteral("DELETE FROM activities WHERE id = :id"), {{QStringLiteral(":id"), id}});
}

// Lists open activities that have a time, for days from the first to the last, both included. Days
// are compared as text, so the bounds must have the form 2024-03-05, with leading zeros.
QJsonArray DatabaseLibrary::timedActivities(const QString &from, const QString &to) const
{
    // An empty time marks an activity without one; it has no place on a clock, so it is filtered
    // out here.
    return rowsOf(QStringLiteral("SELECT id, day, name, time, duration, done FROM activities WHERE time <> '' "
                                 "AND done = 0 AND day >= :from AND day <= :to ORDER BY day, time"),
                  {{QStringLiteral(":from"), from}, {QStringLiteral(":to"), to}});
}
