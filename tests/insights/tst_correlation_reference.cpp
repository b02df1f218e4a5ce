/*
 * Checks the correlations from InsightsLibrary against a separate Python calculation over the same
 * SQLite file. One pseudo-random profile is written and committed before the first test, and the
 * data rows then share it, differing in how many days they look back. For each row both sides
 * return JSON, whose items are matched by kind and name and compared field by field. Counts and
 * flags must be equal, while averages and t values may differ by the rounding of one decimal.
 * Counters at the end make sure that the profile produced the different kinds of result.
 */
#include "SqlRecords.h"
#include "TestDatabase.h"
#include "TestDays.h"
#include "TestJson.h"
#include "insights/InsightsLibrary.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

using D = TestDays;

namespace {
// Added to the six names in writeProfile, these take places 6 to 8 of the trigger list, where
// values are recorded least often and follow the load least.
const QStringList ownTriggers{"Smells", "Crowds", "Heat"};

double mix(double load, double noise, double weight)
{
    return weight * load + (1.0 - weight) * noise;
}

// 150 days of uneven data: days without moods, days without triggers, triggers
// recorded on some days only, several entries a day, slider and yes/no scales.
bool writeProfile(TestDatabase &db, SqlRecords &records)
{
    // The fixed seed repeats the same values on each run. Adding, removing or reordering a draw
    // below shifts the values drawn after it, and may upset the counters at the end of the test.
    QRandomGenerator random(20260322);
    QStringList triggers{"Volume", "Light", "Contacts", "Plan changes", "Activities", "Health"};
    for (const QString &name : ownTriggers) {
        if (!records.addDefaultTrigger(name))
            return false;
        triggers << name;
    }
    QList<QPair<int, int>> scales; // id, type
    for (const char *name : {"Sleep quality", "Medication taken", "Masking effort"}) {
        const int id = int(records.scaleId(QLatin1String(name)));
        // The type is read from the database, because it decides below between a yes/no value and
        // a slider value.
        scales.append({id, db.scalar(QStringLiteral("SELECT type FROM scales WHERE id = ?"), {id}).toInt()});
    }
    scales.append({int(records.addScale("Went outside", 1)), 1});
    scales.append({int(records.addScale("Pain", 0)), 0});

    // A single transaction spares SQLite a commit for every insert. The final commit also makes
    // the rows visible to the Python process, which opens the file by itself.
    if (!db.database().transaction())
        return false;
    for (int offset = -150; offset <= 0; ++offset) {
        // The day's hidden common cause: a higher load raises stress, the emotion number, scales
        // and triggers, and lowers energy. Without it there would be no correlation to find.
        const double load = random.bounded(1.0);
        // About 85 in 100 days get one to four mood entries, the others none.
        const int moods = random.bounded(100) < 85 ? 1 + random.bounded(4) : 0;
        for (int i = 0; i < moods; ++i) {
            QMap<int, int> values;
            for (int s = 0; s < scales.size(); ++s) {
                // The weight falls by 0.2 per scale, from 1.0 for the first to 0.2 for the fifth,
                // so the scales range from closely tied to nearly independent.
                const double share = mix(load, random.bounded(1.0), 1.0 - 0.2 * s);
                // About 30 in 100 values stay unrecorded. For a yes/no scale the share is the
                // chance of a 1; for a slider, 0.57 becomes 5.
                if (random.bounded(100) < 70)
                    values.insert(scales.at(s).first, scales.at(s).second == 1 ? int(random.bounded(1.0) < share)
                                                                               : qBound(0, int(share * 10), 10));
            }
            // The upper bound of bounded() is excluded, so the shift is -3 to 3. A load of 0.85
            // with a shift of 3 gives 11, held at 10 and stored as 100.
            const int stress = qBound(0, int(load * 10) + random.bounded(-3, 4), 10) * 10;
            const int energy = qBound(0, 10 - int(load * 8) + random.bounded(-2, 3), 10) * 10;
            const int emotion = qBound(0, int(load * 4.99) + random.bounded(-1, 2), 4);
            // The entries of a day fall in the hours 7, 11, 15 and 19, padded to two digits.
            const QString time = QStringLiteral("%1:%2:00")
                                     .arg(7 + 4 * i, 2, 10, QLatin1Char('0'))
                                     .arg(random.bounded(60), 2, 10, QLatin1Char('0'));
            if (records.addMood(D::moodStamp(offset, time), emotion, energy, stress, {}, values) < 0)
                return false;
        }
        const int entries = random.bounded(100) < 80 ? 1 + random.bounded(3) : 0;
        for (int i = 0; i < entries; ++i) {
            QMap<QString, int> positions;
            for (int t = 0; t < triggers.size(); ++t) {
                // Later triggers are recorded less often and follow the load less closely.
                const double share = mix(load, random.bounded(1.0), 1.0 - 0.12 * t);
                // The chance of being recorded falls from 90 % for the first trigger to 26 % for
                // the ninth, which leaves some with too few days in a short window.
                if (random.bounded(100) < 90 - 8 * t)
                    positions.insert(triggers.at(t), qBound(0, int(share * 10) + random.bounded(-1, 2), 10));
            }
            if (records.addTrigger(
                    D::triggerStamp(offset, QStringLiteral("%1:30:00").arg(9 + 5 * i, 2, 10, QLatin1Char('0'))),
                    positions)
                < 0)
                return false;
        }
    }
    return db.database().commit();
}

// Returns an empty object when the script cannot start, runs longer than 60 seconds, crashes or
// exits with an error; its error output goes to the test log.
QJsonObject reference(const QString &path, int days)
{
    QProcess python;
    python.start(
        QStringLiteral(TOVELIN_TEST_PYTHON),
        {QStringLiteral(TOVELIN_SOURCE_DIR "/tests/insights/welch_reference.py"), path, QString::number(days)});
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        qWarning().noquote() << "reference failed:" << python.readAllStandardError();
        return QJsonObject();
    }
    return TestJson::object(QString::fromUtf8(python.readAllStandardOutput()));
}

// Ours is rounded to one decimal, the reference is not.
bool agrees(const QJsonValue &ours, const QJsonValue &theirs)
{
    // Rounding to one decimal moves a value by at most 0.05; the tiny extra absorbs binary
    // fractions. An exact 2.16 agrees with 2.2 (0.04 apart) but not with 2.1 (0.06 apart).
    return qAbs(ours.toDouble() - theirs.toDouble()) <= 0.05 + 1e-9;
}
}

class TestCorrelationReference : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void agreesWithScipy_data();
    void agreesWithScipy();

private:
    // Made in initTestCase and kept for the data rows; its path is also handed to the Python
    // script.
    std::unique_ptr<TestDatabase> m_db;
};

// If writing the profile fails here, Qt Test skips the test functions that depend on it.
void TestCorrelationReference::initTestCase()
{
    m_db = std::make_unique<TestDatabase>();
    SqlRecords records(m_db->database());
    QVERIFY(writeProfile(*m_db, records));
}

void TestCorrelationReference::agreesWithScipy_data()
{
    QTest::addColumn<int>("days");
    // 0 stands for no limit on the days looked back.
    QTest::newRow("whole history") << 0;
    QTest::newRow("60 days") << 60;
    QTest::newRow("14 days") << 14;
}

void TestCorrelationReference::agreesWithScipy()
{
    QFETCH(int, days);
    InsightsLibrary insights(&m_db->library());
    const QJsonObject ours = TestJson::object(insights.getCorrelations(days));
    const QJsonObject theirs = reference(m_db->path(), days);
    // Stops here when the script failed, so that the cause is reported and not a mismatch of
    // counts.
    QVERIFY2(!theirs.isEmpty(), "the Python reference gave no result");
    QCOMPARE(ours.value("evaluatedDays").toInt(), theirs.value("evaluatedDays").toInt());

    const QJsonObject expectedItems = theirs.value("items").toObject();
    const QJsonArray items = ours.value("items").toArray();
    // Equal sizes, known keys and, after the loop, no key seen twice together prove that the two
    // sets of items match one to one.
    QCOMPARE(items.size(), expectedItems.size());
    QSet<QString> seen;
    int notable = 0;
    int yesNoEvaluated = 0;
    int notEnough = 0;
    int enoughNotNotable = 0;
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        // The kind is part of the key because a trigger and a scale could bear the same name.
        const QString key = item.value("kind").toString() + QLatin1Char(':') + item.value("name").toString();
        QVERIFY2(expectedItems.contains(key), qPrintable(key));
        seen.insert(key);
        const QJsonObject expected = expectedItems.value(key).toObject();
        for (const char *field : {"highDays", "lowDays", "enoughData", "outcome", "notable"})
            QVERIFY2(item.value(QLatin1String(field)) == expected.value(QLatin1String(field)),
                     qPrintable(key + QLatin1Char(' ') + QLatin1String(field)));
        for (const char *field : {"difference", "t"})
            QVERIFY2(agrees(item.value(QLatin1String(field)), expected.value(QLatin1String(field))),
                     qPrintable(key + QLatin1Char(' ') + QLatin1String(field)));
        const QJsonObject outcomes = item.value("outcomes").toObject();
        const QJsonObject expectedOutcomes = expected.value("outcomes").toObject();
        // Compares the three outcomes, not just the one chosen for the item, so an error in the
        // others shows as well.
        for (const QString outcome : {"stress", "energy", "wellbeing"}) {
            for (const char *field : {"high", "low", "t"})
                QVERIFY2(agrees(outcomes.value(outcome).toObject().value(QLatin1String(field)),
                                expectedOutcomes.value(outcome).toObject().value(QLatin1String(field))),
                         qPrintable(key + QLatin1Char(' ') + outcome + QLatin1Char(' ') + QLatin1String(field)));
        }
        notable += item.value("notable").toBool() ? 1 : 0;
        yesNoEvaluated += item.value("type").toInt() == 1 && item.value("enoughData").toBool() ? 1 : 0;
        notEnough += item.value("enoughData").toBool() ? 0 : 1;
        enoughNotNotable += item.value("enoughData").toBool() && !item.value("notable").toBool() ? 1 : 0;
    }
    QCOMPARE(seen.size(), items.size());
    // Guards the fixture: every kind of result must take part in the comparison.
    QVERIFY(notable > 0);
    QVERIFY(yesNoEvaluated > 0);
    // The 14-day window is excused because so few days may leave no item with enough data that is
    // not notable. In the same way, the next check excuses the whole history, where every item may
    // have enough data.
    QVERIFY(enoughNotNotable > 0 || days == 14);
    QVERIFY(notEnough > 0 || days == 0);
}

QTEST_GUILESS_MAIN(TestCorrelationReference)
#include "tst_correlation_reference.moc"
