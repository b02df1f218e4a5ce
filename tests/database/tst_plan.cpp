#include "TestDatabase.h"

#include <QJsonDocument>
#include <QtTest>

namespace {
QString text(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QStringList namesOf(const QJsonArray &rows)
{
    QStringList names;
    for (const QJsonValue &row : rows)
        names << row[QStringLiteral("name")].toString();
    return names;
}
}

class TestPlan : public QObject
{
    Q_OBJECT

private slots:
    void timedActivities_data();
    void timedActivities();
    void timedActivitiesJson();
};

void TestPlan::timedActivities_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("both end days, by day then time") << "2025-03-01" << "2025-03-02"
                                                     << QStringList{"early", "late", "next day"};
    QTest::newRow("one day") << "2025-03-02" << "2025-03-02" << QStringList{"next day"};
    QTest::newRow("range before everything") << "2025-01-01" << "2025-02-28" << QStringList();
    QTest::newRow("reversed range") << "2025-03-02" << "2025-03-01" << QStringList();
}

void TestPlan::timedActivities()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, expected);
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    QVERIFY(library.addActivity("2025-03-01", "late", 1, "14:30", 60) > 0);
    QVERIFY(library.addActivity("2025-03-01", "untimed", 1) > 0);
    QVERIFY(library.addActivity("2025-03-01", "early", 2, "09:00") > 0);
    const int done = library.addActivity("2025-03-01", "done", 1, "08:00");
    QVERIFY(library.setActivityDone(done, true));
    QVERIFY(library.addActivity("2025-03-02", "next day", 3, "07:15", 15) > 0);
    QVERIFY(library.addActivity("2025-03-03", "after the range", 3, "07:15") > 0);

    QCOMPARE(namesOf(library.timedActivities(from, to)), expected);
}

void TestPlan::timedActivitiesJson()
{
    TestDatabase db;
    const int id = db.library().addActivity("2025-03-01", "  Dentist \"Dr. Ö\"  ", 3, "09:00", 45);
    QVERIFY(id > 0);
    const QString expected = QStringLiteral("[{\"day\":\"2025-03-01\",\"done\":0,\"duration\":45,\"id\":%1,"
                                            "\"name\":\"Dentist \\\"Dr. Ö\\\"\",\"time\":\"09:00\"}]")
                                 .arg(id);
    QCOMPARE(text(db.library().timedActivities("2025-03-01", "2025-03-01")), expected);
}

QTEST_GUILESS_MAIN(TestPlan)
#include "tst_plan.moc"
