/*
 * Stores routines with their ordered steps and reads them back as JSON for one day. A finished
 * step is a row in routine_done holding the step and the day, so a day without marks shows every
 * step as open. Both JSON readers go through routineObject, which joins a routine's steps to the
 * marks of the day asked for. Adding and updating trim the name or text and refuse an empty one
 * before any SQL runs.
 */
#include "database/DatabaseLibrary.h"

#include "database/SqliteStatement.h"

Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

namespace {
// The day test belongs in the ON clause: in WHERE it would drop the steps that have no mark for
// that day. With steps A and B and a mark for A only, the rows carry done 1 and done 0. The id
// settles the order of equal positions.
const QString stepsOfDay = QStringLiteral(
    "SELECT routine_steps.id AS id, routine_steps.text AS text, routine_steps.position AS position, "
    "CASE WHEN routine_done.day IS NULL THEN 0 ELSE 1 END AS done FROM routine_steps LEFT JOIN routine_done "
    "ON routine_done.routine_steps_id = routine_steps.id AND routine_done.day = :day "
    "WHERE routine_steps.routines_id = :id ORDER BY routine_steps.position, routine_steps.id");
}

QJsonObject DatabaseLibrary::routineObject(int id, const QString &day) const
{
    SqliteStatement routine
        = statement(QStringLiteral("SELECT id, name, reminder, position, kind FROM routines WHERE id = :id"),
                    {{QStringLiteral(":id"), id}});
    if (!routine.next())
        return QJsonObject();

    // The routine statement stays on its row while this second query runs, so its columns can
    // still be read below. They are read by index and must follow the order of the SELECT list
    // above.
    SqliteStatement stepQuery = statement(stepsOfDay, {{QStringLiteral(":id"), id}, {QStringLiteral(":day"), day}});
    const QJsonArray steps = queryToJsonArray(stepQuery);
    // The done column is 0 or 1, so its sum is the count: 1, 0, 1 gives a doneCount of 2 beside a
    // stepCount of 3.
    int doneCount = 0;
    for (const QJsonValue &step : steps)
        doneCount += step.toObject().value(QStringLiteral("done")).toInt();

    return QJsonObject{
        {QStringLiteral("id"), routine.integer64(0)},  {QStringLiteral("name"), routine.text(1)},
        {QStringLiteral("reminder"), routine.text(2)}, {QStringLiteral("position"), routine.integer64(3)},
        {QStringLiteral("kind"), routine.text(4)},     {QStringLiteral("steps"), steps},
        {QStringLiteral("stepCount"), steps.size()},   {QStringLiteral("doneCount"), doneCount}};
}

QString DatabaseLibrary::getRoutine(int id, const QString &day) const
{
    return jsonText(routineObject(id, day));
}

QString DatabaseLibrary::getRoutines(const QString &day) const
{
    QJsonArray routines;
    SqliteStatement query = statement(QStringLiteral("SELECT id FROM routines ORDER BY position, id"));
    if (!query.isValid())
        return QStringLiteral("[]");
    // This query stays open on its row while routineObject runs two more for each id.
    while (query.next())
        routines.append(routineObject(query.integer(0), day));
    return jsonText(routines);
}

int DatabaseLibrary::addRoutine(const QString &name, const QString &kind)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return -1;
    // The comparison is exact and case-sensitive; any other kind is stored as routine.
    const QString stored = kind == QLatin1String("checklist") ? kind : QStringLiteral("routine");
    // A new routine goes last: a highest position of 5 gives 6, and an empty table gives 1 because
    // IFNULL turns the missing maximum into 0.
    return insertRow(QStringLiteral("INSERT INTO routines (name, kind, position) VALUES (:name, :kind, "
                                    "(SELECT IFNULL(MAX(position), 0) + 1 FROM routines))"),
                     {{QStringLiteral(":name"), trimmed}, {QStringLiteral(":kind"), stored}});
}

bool DatabaseLibrary::updateRoutine(int id, const QString &name, const QString &reminder)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return false;
    return run(
        QStringLiteral("UPDATE routines SET name = :name, reminder = :reminder WHERE id = :id"),
        {{QStringLiteral(":id"), id}, {QStringLiteral(":name"), trimmed}, {QStringLiteral(":reminder"), reminder}});
}

bool DatabaseLibrary::removeRoutine(int id)
{
    return run(QStringLiteral("DELETE FROM routines WHERE id = :id"), {{QStringLiteral(":id"), id}});
}

QJsonArray DatabaseLibrary::routineReminders() const
{
    return rowsOf(QStringLiteral("SELECT id, name, reminder FROM routines WHERE reminder <> '' ORDER BY reminder"));
}

int DatabaseLibrary::addRoutineStep(int routineId, const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return -1;
    // Positions count within one routine, so the routine id is bound twice, once as the stored
    // value and once to limit the MAX.
    return insertRow(
        QStringLiteral("INSERT INTO routine_steps (routines_id, text, position) VALUES (:routine, :text, "
                       "(SELECT IFNULL(MAX(position), 0) + 1 FROM routine_steps WHERE routines_id = :routine2))"),
        {{QStringLiteral(":routine"), routineId},
         {QStringLiteral(":routine2"), routineId},
         {QStringLiteral(":text"), trimmed}});
}

bool DatabaseLibrary::updateRoutineStep(int id, const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    return run(QStringLiteral("UPDATE routine_steps SET text = :text WHERE id = :id"),
               {{QStringLiteral(":id"), id}, {QStringLiteral(":text"), trimmed}});
}

bool DatabaseLibrary::removeRoutineStep(int id)
{
    return run(QStringLiteral("DELETE FROM routine_steps WHERE id = :id"), {{QStringLiteral(":id"), id}});
}

bool DatabaseLibrary::moveRoutineStep(int id, int direction)
{
    return moveRow(QStringLiteral("routine_steps"), QStringLiteral("routines_id"), id, direction);
}

bool DatabaseLibrary::setRoutineStepDone(int stepId, const QString &day, bool done)
{
    const QVariantMap values{{QStringLiteral(":id"), stepId}, {QStringLiteral(":day"), day}};
    // OR IGNORE makes a uniqueness conflict a successful no-op instead of an error.
    if (done)
        return run(QStringLiteral("INSERT OR IGNORE INTO routine_done (routine_steps_id, day) VALUES (:id, :day)"),
                   values);
    return run(QStringLiteral("DELETE FROM routine_done WHERE routine_steps_id = :id AND day = :day"), values);
}

bool DatabaseLibrary::resetRoutine(int routineId, const QString &day)
{
    // Only this day's marks go; the steps themselves and the marks of other days stay.
    return run(QStringLiteral("DELETE FROM routine_done WHERE day = :day AND routine_steps_id IN "
                              "(SELECT id FROM routine_steps WHERE routines_id = :id)"),
               {{QStringLiteral(":id"), routineId}, {QStringLiteral(":day"), day}});
}
