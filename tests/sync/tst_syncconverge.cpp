// Three computers make random changes and exchange their sync payloads in
// random order, stale and repeated ones among them. At the end all three hold
// the same rows and options, and every surviving row is the last one written.
#include "SyncComputer.h"

#include "database/SyncOptions.h"
#include "database/SyncSnapshot.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QtTest>

namespace {
// All tables go into one map, so a uuid has to be unique across them: a second row with the same
// one would replace the first.
QHash<QString, QJsonObject> rowsByUuid(const QJsonObject &payload)
{
    QHash<QString, QJsonObject> rows;
    const QJsonObject tables = payload.value(QStringLiteral("tables")).toObject();
    for (auto table = tables.begin(); table != tables.end(); ++table) {
        for (const QJsonValue &row : table.value().toArray())
            rows.insert(row.toObject().value(QStringLiteral("uuid")).toString(), row.toObject());
    }
    return rows;
}

// The last local change of a row: the simulated time it was stamped with and the full row as the
// snapshot showed it afterwards.
struct Written
{
    qint64 at = 0;
    QJsonObject row;
};

// Drives three computers and keeps the expected outcome beside them. operate() changes one
// database and notes the result in m_writes and m_deletions; exchange() merges payloads from
// m_history and adds the new one there. The payloads pass in memory, so SyncComputer::sync() takes
// no part.
class Simulation
{
public:
    Simulation(quint32 seed, const QString &folder) : m_random(seed)
    {
        for (const char *name : {"A", "B", "C"})
            m_computers.push_back(std::make_unique<SyncComputer>(QString::fromLatin1(name), folder));
    }

    void run(int operations)
    {
        // Everyone syncs once first, so the defaults carry their shared identities.
        for (int i = 0; i < 3; ++i)
            exchange(i, true);
        // With operations at 200 this makes 600 changes, about 200 for each computer, and about
        // 180 exchanges. The computer that exchanges is drawn anew, so changes can pile up before
        // they are sent.
        for (int step = 0; step < operations * 3; ++step) {
            const int who = m_random.bounded(3);
            operate(who);
            if (m_random.bounded(100) < 30)
                exchange(int(m_random.bounded(3)), false);
        }
        // One round is not enough. In the first, A merges before B and C have put out their latest
        // changes; C, going last, gathers everything. The second round carries that back to A and
        // B.
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 3; ++i)
                exchange(i, true);
        }
    }

    SyncComputer &computer(int i) { return *m_computers.at(i); }
    const QHash<QString, Written> &writes() const { return m_writes; }
    const QHash<QString, qint64> &deletions() const { return m_deletions; }

private:
    // Each call gives a new, later time, so no two operations or merges share one.
    qint64 tick() { return m_clock += 1000; }

    QJsonObject snapshot(int who)
    {
        return SyncSnapshot::read(computer(who).database().database(), ApplicationInfo::VERSION, computer(who).name(),
                                  m_clock);
    }

    // Gives one computer the payloads of the others and stores what the merge returns as its
    // newest history entry. Computers without history are left out, so in the very first exchange
    // A merges with nothing.
    void exchange(int who, bool latestOnly)
    {
        SyncFolder::Reading reading;
        for (int other = 0; other < 3; ++other) {
            const QList<QJsonObject> &history = m_history[other];
            if (other == who || history.isEmpty())
                continue;
            const int copies = latestOnly ? 1 : 1 + int(m_random.bounded(2));
            for (int copy = 0; copy < copies; ++copy) {
                // Each copy draws on its own, so one may be old and the other new. The stale draw
                // covers the whole history and can also land on the newest payload.
                const bool stale = !latestOnly && m_random.bounded(100) < 40;
                SyncFolder::Computer file;
                file.device = history.last().value(QStringLiteral("device")).toString();
                file.payload = stale ? history.at(int(m_random.bounded(history.size()))) : history.last();
                reading.others.append(file);
            }
        }
        std::shuffle(reading.others.begin(), reading.others.end(), m_random);
        // The payload this computer put out last; it stays unset for a computer's first merge.
        if (!m_history[who].isEmpty())
            reading.previousOwn = m_history[who].last();
        SyncRound::Report report;
        const QJsonObject written
            = SyncRound::merge(computer(who).library(), reading, computer(who).name(), tick(), report);
        QVERIFY2(report.mergeProblem.isEmpty() && !written.isEmpty(), "a merge failed");
        m_history[who].append(written);
    }

    int pick(int who, const QString &table)
    {
        const QVariant id
            = computer(who).scalar(QStringLiteral("SELECT id FROM %1 ORDER BY random() LIMIT 1").arg(table));
        return id.isValid() ? id.toInt() : -1;
    }

    // Kinds 0 to 9 have a case of their own and 10 falls to the default. A kind that finds no row
    // to work on does nothing, which operate() accepts, since it compares snapshots.
    void change(int who, int kind)
    {
        DatabaseLibrary &db = computer(who).library();
        const QString word = QStringLiteral("w%1").arg(m_random.bounded(1000));
        const QDateTime when = QDateTime(QDate(2025, 1, 1).addDays(m_random.bounded(300)), QTime(9, 0));
        switch (kind) {
        case 0: {
            const int mood = db.createMood(when, int(m_random.bounded(5)), 10 * int(m_random.bounded(11)),
                                           10 * int(m_random.bounded(11)), word);
            QVariantList values;
            const int scale = pick(who, QStringLiteral("scales"));
            if (scale > 0
                && computer(who).scalar(QStringLiteral("SELECT type FROM scales WHERE id = %1").arg(scale)).toInt()
                       == 0)
                values.append(
                    QVariantMap{{QStringLiteral("id"), scale}, {QStringLiteral("value"), int(m_random.bounded(11))}});
            db.setMoodScales(mood, values);
            break;
        }
        case 1: {
            const int mood = pick(who, QStringLiteral("moods"));
            if (mood > 0)
                db.updateMood(mood, when, int(m_random.bounded(5)), 50, 50, word);
            break;
        }
        case 2: {
            const int mood = pick(who, QStringLiteral("moods"));
            if (mood > 0)
                db.removeMood(mood);
            break;
        }
        case 3: {
            const QVariantList items{QVariantMap{{QStringLiteral("name"), QStringLiteral("Volume")},
                                                 {QStringLiteral("position"), int(m_random.bounded(11))}}};
            db.createOrUpdateTrigger(items, when, m_random.bounded(2) ? pick(who, QStringLiteral("triggers")) : -1,
                                     word);
            break;
        }
        case 4: {
            const int entry = pick(who, QStringLiteral("triggers"));
            if (entry > 0)
                db.removeTrigger(entry);
            break;
        }
        case 5:
            db.addActivity(when.date().toString(Qt::ISODate), word, int(m_random.bounded(5)));
            break;
        case 6: {
            const int activity = pick(who, QStringLiteral("activities"));
            // bounded(3) is 0 in one case of three, so an activity is removed about once for every
            // two times its done mark is set.
            if (activity > 0)
                m_random.bounded(3) ? db.setActivityDone(activity, m_random.bounded(2)) : db.removeActivity(activity);
            break;
        }
        case 7: {
            const int step = pick(who, QStringLiteral("routine_steps"));
            // Only 1 to 3 February are used, so that computers often touch the same step on the
            // same day.
            if (step > 0)
                db.setRoutineStepDone(step, QStringLiteral("2025-02-0%1").arg(1 + m_random.bounded(3)),
                                      m_random.bounded(2));
            break;
        }
        case 8:
            db.addCard(word, QString());
            break;
        case 9: {
            const int card = pick(who, QStringLiteral("cards"));
            if (card > 0)
                m_random.bounded(2) ? db.updateCard(card, word, QString()) : db.removeCard(card);
            break;
        }
        default: {
            // With just two keys the computers often set the same option, and the merge has to
            // choose.
            const QString key = m_random.bounded(2) ? QStringLiteral("energy.budget") : QStringLiteral("aboutme.name");
            db.setConfiguration(key, QString::number(m_random.bounded(30)));
            break;
        }
        }
    }

    // One change, with a time from one clock for all three, so "the latest" is well defined.
    void operate(int who)
    {
        // Taken right before the change, so rows merged in from other computers do not count as
        // written here.
        const QJsonObject before = snapshot(who);
        change(who, int(m_random.bounded(11)));
        const qint64 at = tick();
        const QHash<QString, QJsonObject> old = rowsByUuid(before);
        const QHash<QString, QJsonObject> now = rowsByUuid(snapshot(who));
        // For a new row old.value() gives an empty object, so new and edited rows alike get the
        // stamp.
        for (auto it = now.begin(); it != now.end(); ++it) {
            const QJsonObject previous = old.value(it.key());
            if (previous == it.value())
                continue;
            const QString table = tableOf(who, it.key());
            QVERIFY(computer(who).exec(
                QStringLiteral("UPDATE %1 SET modified_at = %2 WHERE uuid = '%3'").arg(table).arg(at).arg(it.key())));
        }
        for (auto it = old.begin(); it != old.end(); ++it) {
            if (!now.contains(it.key())) {
                QVERIFY(computer(who).exec(
                    QStringLiteral("UPDATE deletions SET deleted_at = %1 WHERE uuid = '%2'").arg(at).arg(it.key())));
                m_deletions.insert(it.key(), at);
            }
        }
        QVERIFY(SyncOptions::refresh(computer(who).database().database(), computer(who).deviceId(), at));
        // Read again because the stamping touched the rows: m_writes has to hold them as they now
        // stand, while old and now still tell which ones the change altered.
        const QHash<QString, QJsonObject> stamped = rowsByUuid(snapshot(who));
        for (auto it = stamped.begin(); it != stamped.end(); ++it) {
            if (old.value(it.key()) != now.value(it.key()))
                m_writes.insert(it.key(), {at, it.value()});
        }
    }

    // Empty when no table holds the uuid; the UPDATE in operate() then has no table name and fails
    // its QVERIFY. A table whose rows change() can alter must therefore be in this list.
    QString tableOf(int who, const QString &uuid)
    {
        for (const char *table : {"moods", "triggers", "activities", "routine_steps", "cards", "scales", "routines",
                                  "strategies", "default_triggers", "activity_templates"}) {
            if (computer(who)
                    .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE uuid = '%2'").arg(QLatin1String(table), uuid))
                    .toInt()
                > 0)
                return QString::fromLatin1(table);
        }
        return QString();
    }

    QRandomGenerator m_random;
    std::vector<std::unique_ptr<SyncComputer>> m_computers;
    QList<QJsonObject> m_history[3];
    QHash<QString, Written> m_writes;
    QHash<QString, qint64> m_deletions;
    // Starts 3600000 ms, one hour, ahead of the system clock, so simulated times are later than
    // any system time read during the run's first hour.
    qint64 m_clock = QDateTime::currentMSecsSinceEpoch() + 3600000;
};
}

class TestSyncConverge : public QObject
{
    Q_OBJECT

private slots:
    void converges_data();
    void converges();
};

void TestSyncConverge::converges_data()
{
    QTest::addColumn<quint32>("seed");
    // TOVELIN_SYNC_SEED replays one run.
    const QByteArray given = qgetenv("TOVELIN_SYNC_SEED");
    if (!given.isEmpty()) {
        QTest::addRow("seed %s", given.constData()) << quint32(given.toUInt());
        return;
    }
    for (quint32 seed : {20261230u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestSyncConverge::converges()
{
    QFETCH(quint32, seed);
    QTemporaryDir folder;
    Simulation simulation(seed, folder.path());
    simulation.run(200);
    // QVERIFY inside Simulation only leaves the helper it stands in, so run() goes on after a
    // failure; it is caught here, before the comparisons.
    if (QTest::currentTestFailed())
        return;
    const QString first = simulation.computer(0).contents();
    QCOMPARE(simulation.computer(1).contents(), first);
    QCOMPARE(simulation.computer(2).contents(), first);

    // Reading A alone is enough from here on, as the contents of B and C already match it.
    const QHash<QString, QJsonObject> rows = rowsByUuid(
        SyncSnapshot::read(simulation.computer(0).database().database(), ApplicationInfo::VERSION, QString(), 0));
    for (auto it = simulation.writes().begin(); it != simulation.writes().end(); ++it) {
        // 0 means never deleted. A row written at 5000 and deleted at 7000 must be gone; one
        // deleted at 3000 and written at 5000 must be there, exactly as last written.
        const qint64 deleted = simulation.deletions().value(it.key(), 0);
        if (deleted > it.value().at) {
            QVERIFY2(!rows.contains(it.key()), qPrintable(it.key() + QStringLiteral(" came back")));
            continue;
        }
        QVERIFY2(rows.contains(it.key()), qPrintable(it.key() + QStringLiteral(" was lost")));
        QCOMPARE(rows.value(it.key()), it.value().row);
    }
}

QTEST_GUILESS_MAIN(TestSyncConverge)
#include "tst_syncconverge.moc"
