#include "TestDatabase.h"

#include <QJsonDocument>
#include <QtTest>

namespace {
QString text(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}
}

class TestRoutines : public QObject
{
    Q_OBJECT

private slots:
    void routineReminders();
};

void TestRoutines::routineReminders()
{
    TestDatabase db;
    DatabaseLibrary &library = db.library();
    QCOMPARE(text(library.routineReminders()), QStringLiteral("[]"));

    QVERIFY(library.updateRoutine(2, "Evening", "21:00"));
    QVERIFY(library.updateRoutine(1, "Morning", "07:30"));
    const int own = library.addRoutine("Tea 🍵");
    QVERIFY(own > 0);
    QVERIFY(library.updateRoutine(own, "Tea 🍵", "16:00"));
    QCOMPARE(text(library.routineReminders()),
             QStringLiteral(R"([{"id":1,"name":"Morning","reminder":"07:30"},{"id":%1,"name":"Tea 🍵","reminder":"16:00"},)"
                            R"({"id":2,"name":"Evening","reminder":"21:00"}])")
                 .arg(own));

    // Clearing the time takes the routine out of the schedule.
    QVERIFY(library.updateRoutine(1, "Morning", ""));
    QCOMPARE(library.routineReminders().size(), 2);
}

QTEST_GUILESS_MAIN(TestRoutines)
#include "tst_routines.moc"
