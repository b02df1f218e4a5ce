/*
 * Checks that files saved to a chosen place end up with mode 0600 under a umask of 022, which
 * would leave an ordinary new file at 0644. Rows combine a way of saving with a target that is
 * either new or already there. Text goes through ShareLibrary::saveFile(), while reports and
 * documents are first made as files and then copied with copyFile().
 */
#include "TestDatabase.h"
#include "insights/InsightsLibrary.h"
#include "insights/ReportLibrary.h"
#include "security/ShareLibrary.h"

#include <QtTest>

#include <functional>
#include <sys/stat.h>

namespace {
// Everything a person saves in one place of their choice, the way the pages do it.
using Save = std::function<bool(TestDatabase &, const QString &target)>;

// Empty content counts as a failure and leaves the target untouched, so an export that yields
// nothing can't pass as saved.
bool saveText(const QString &content, const QString &target)
{
    return !content.isEmpty() && ShareLibrary().saveFile(content, QUrl::fromLocalFile(target).toString());
}

bool copyMade(const QString &made, const QString &target)
{
    return !made.isEmpty() && ShareLibrary().copyFile(made, QUrl::fromLocalFile(target).toString());
}

// The umask belongs to the whole process. The destructor puts the old one back even when a failed
// check returns early from the test.
class Umask
{
public:
    explicit Umask(mode_t mask) : m_previous(::umask(mask)) { }
    ~Umask() { ::umask(m_previous); }

private:
    mode_t m_previous;
};
}
Q_DECLARE_METATYPE(Save)

class TestPrivateFiles : public QObject
{
    Q_OBJECT

private slots:
    void savedWithUmask022_data();
    void savedWithUmask022();
};

void TestPrivateFiles::savedWithUmask022_data()
{
    QTest::addColumn<Save>("save");
    QTest::addColumn<bool>("existingFile");
    QTest::addColumn<int>("mode");
    const QList<QPair<const char *, Save>> files{
        {"plain backup",
         [](TestDatabase &db, const QString &target) { return saveText(db.library().exportBackup(), target); }},
        {"table export",
         [](TestDatabase &db, const QString &target) {
             return saveText(db.library().exportData("moods", "csv"), target);
         }},
        {"PDF report",
         [](TestDatabase &db, const QString &target) {
             InsightsLibrary insights(&db.library());
             return copyMade(ReportLibrary(&insights).createReport(30, true, QStringLiteral("Kim")), target);
         }},
        {"text document", [](TestDatabase &db, const QString &target) {
             InsightsLibrary insights(&db.library());
             const QString sections = QStringLiteral(R"([{"heading": "Sound", "text": "Quiet, please"}])");
             return copyMade(ReportLibrary(&insights).createTextDocument("About me", "Kim", sections, "About me.pdf"),
                             target);
         }}};
    for (const auto &file : files) {
        // The modes are octal but are compared as int, so a failure prints decimal numbers: 0600
        // shows as 384 and 0644 as 420.
        QTest::addRow("%s, new file", file.first) << file.second << false << 0600;
        QTest::addRow("%s, over a 0644 file", file.first) << file.second << true << 0600;
    }
}

void TestPrivateFiles::savedWithUmask022()
{
    QFETCH(Save, save);
    QFETCH(bool, existingFile);
    QFETCH(int, mode);
    TestDatabase db;
    QVERIFY(db.exec("INSERT INTO moods (stamp, emotion, energy, stress, notes) VALUES "
                    "('2025-03-01T08:15:00', 1, 60, 30, 'private words')"));
    const QString target = db.directory().filePath(QStringLiteral("chosen place"));
    const Umask usual(022);
    if (existingFile) {
        QFile earlier(target);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.close();
        // Confirms the starting point: 0666 without the bits of 022 is 0644, so the save has to
        // narrow the mode of a file that others could read.
        QCOMPARE(TestDataDirectory::modeOf(target), 0644);
    }
    QVERIFY(save(db, target));
    QVERIFY(QFileInfo(target).size() > 0);
    QCOMPARE(TestDataDirectory::modeOf(target), mode);
}

// Creates a GUI application object when Qt GUI is linked, which Qt's font and document classes
// need; the guiless variant would not.
QTEST_MAIN(TestPrivateFiles)
#include "tst_privatefiles.moc"
