/*
 * Checks FolderListing against a small real folder and against path texts. One temporary tree is
 * built before the first test and only read afterwards, so the tests do not depend on each other's
 * order. Listings arrive as JSON and are flattened to short names, which lets a single comparison
 * cover content, kind and order.
 */
#include "platform/FolderListing.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Entries as "name/" for folders and "name" for files, in the listed order.
QStringList listed(const QString &json)
{
    // Text that is not a JSON array gives an empty list, which fails every row here because each
    // expects folders.
    QStringList names;
    for (const QJsonValue &entry : QJsonDocument::fromJson(json.toUtf8()).array()) {
        const QJsonObject object = entry.toObject();
        names << object.value("name").toString() + (object.value("folder").toBool() ? "/" : "");
    }
    return names;
}
}

class TestFolderListing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void entries_data();
    void entries();
    void resolve_data();
    void resolve();
    void kindsAndParents();

private:
    // Shared by all tests and deleted with its contents when the test object goes.
    QTemporaryDir m_folder;
};

void TestFolderListing::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QDir folder(m_folder.path());
    // The names are made in no sorted order and mix capitals, numbers and a hidden one. The folder
    // "backup.json" looks like a file that a pattern would match.
    for (const char *name : {"Zeitung", "archiv", "2 Fotos", "10 Fotos", ".versteckt", "backup.json"})
        QVERIFY(folder.mkdir(name));
    for (const char *name : {"b.json", "A.JSON", "Bericht 10.pdf", "Bericht 9.pdf", ".hidden.json", "Über.html"}) {
        // Opening for writing creates the empty file, and the destructor closes it.
        QFile file(folder.filePath(QString::fromUtf8(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void TestFolderListing::entries_data()
{
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<bool>("foldersOnly");
    QTest::addColumn<QStringList>("expected");
    // Numbers sort by value and letters without regard to case. By plain character codes "10
    // Fotos" would come before "2 Fotos" and "Zeitung" before "archiv".
    const QStringList folders{"2 Fotos/", "10 Fotos/", "archiv/", "backup.json/", "Zeitung/"};
    // "*.json" also finds "A.JSON", while ".hidden.json" stays out although it matches.
    QTest::newRow("backups: folders never filtered, patterns ignore case")
        << QStringList{"*.json"} << false << folders + QStringList{"A.JSON", "b.json"};
    QTest::newRow("two patterns, numbers in order")
        << QStringList{"*.pdf", "*.html"} << false
        << folders + QStringList{"Bericht 9.pdf", "Bericht 10.pdf", "Über.html"};
    QTest::newRow("no patterns: every visible file")
        << QStringList{} << false
        << folders + QStringList{"A.JSON", "b.json", "Bericht 9.pdf", "Bericht 10.pdf", "Über.html"};
    // The pattern would match every file, yet none may appear.
    QTest::newRow("folders only") << QStringList{"*"} << true << folders;
}

void TestFolderListing::entries()
{
    QFETCH(QStringList, patterns);
    QFETCH(bool, foldersOnly);
    QFETCH(QStringList, expected);
    QCOMPARE(listed(FolderListing::entries(m_folder.path(), patterns, foldersOnly)), expected);
    // The dialogs hand over URLs as well.
    QCOMPARE(listed(FolderListing::entries(QUrl::fromLocalFile(m_folder.path()).toString(), patterns, foldersOnly)),
             expected);
}

void TestFolderListing::resolve_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("name in the folder") << "/home/kim/Dokumente"
                                        << "Sicherung.json"
                                        << "/home/kim/Dokumente/Sicherung.json";
    // Blanks at the ends go, the one inside the name stays.
    QTest::newRow("blanks around") << "/home/kim"
                                   << "  a b.json "
                                   << "/home/kim/a b.json";
    // An absolute path replaces the folder, and its ".." is worked out: "/tmp/x/../y.csv" becomes
    // "/tmp/y.csv".
    QTest::newRow("absolute path") << "/home/kim"
                                   << "/tmp/x/../y.csv"
                                   << "/tmp/y.csv";
    QTest::newRow("up and into") << "/home/kim/Dokumente"
                                 << "../Bilder"
                                 << "/home/kim/Bilder";
    QTest::newRow("home") << "/tmp"
                          << "~/Sync" << QDir::homePath() + "/Sync";
    // A folder given as a URL is decoded before the name is added, so "%20" becomes a blank.
    QTest::newRow("url folder") << "file:///home/kim/Meine%20Daten"
                                << "a.pdf"
                                << "/home/kim/Meine Daten/a.pdf";
}

void TestFolderListing::resolve()
{
    QFETCH(QString, folder);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(FolderListing::resolve(folder, typed), expected);
}

void TestFolderListing::kindsAndParents()
{
    QCOMPARE(FolderListing::kind(m_folder.filePath("archiv")), QStringLiteral("folder"));
    QCOMPARE(FolderListing::kind(m_folder.filePath("b.json")), QStringLiteral("file"));
    // An empty kind means that nothing exists at the path.
    QCOMPARE(FolderListing::kind(m_folder.filePath("missing.json")), QString());
    QCOMPARE(FolderListing::parentOf(m_folder.filePath("archiv")), m_folder.path());
    // A slash at the end does not count as a level of its own, and the root is its own parent, so
    // going up ends there.
    QCOMPARE(FolderListing::parentOf("/home/"), QStringLiteral("/"));
    QCOMPARE(FolderListing::parentOf("/"), QStringLiteral("/"));
}

// No window is needed, so the test runs with a plain QCoreApplication and without a display.
QTEST_GUILESS_MAIN(TestFolderListing)
#include "tst_folderlisting.moc"
