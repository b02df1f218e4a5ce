/*
 * Creates PDFs with ReportLibrary::createTextDocument and reads them back through PopplerTools as
 * metadata, running text, or words with a page and a box. Sections go in as JSON, which sectionsOf
 * builds from pairs of heading and text. Layout tests look words up by their text and convert box
 * positions from points to millimetres before they compare them with the page measures. QtTest
 * runs init and cleanup around each data row, so a row works in its own data directory, while a
 * single ReportLibrary serves them all.
 */
#include "PopplerTools.h"
#include "TestDataDirectory.h"
#include "foundation/PrivateFiles.h"
#include "insights/ReportLibrary.h"

#include <QtTest>

using Word = PopplerTools::Word;

namespace {
// A text document's page: A4 with 18 mm margins, content down to 8 mm above the bottom.
constexpr qreal MARGIN_MM = 18;
// Boxes are measured from the top of the page, so limits near the bottom are this height less the
// distances below them.
constexpr qreal PAGE_HEIGHT_MM = 297;
constexpr qreal TOLERANCE_MM = 1;

// A PDF point is 1/72 inch, so the 18 mm margin is about 51 points.
qreal millimetresOf(qreal points)
{
    return points / PopplerTools::POINTS_PER_MM;
}

// Matches the whole word exactly and takes the first in list order, so a text looked up this way
// should occur early or only once.
Word firstWord(const QList<Word> &words, const QString &text)
{
    for (const Word &word : words) {
        if (word.text == text)
            return word;
    }
    // A word that is not found comes back default-built instead of failing here; that is why title
    // and heading have their pages checked before their boxes are used.
    return Word();
}

// The order of the pairs is kept. {{"Heading", "First\nSecond"}} becomes
// [{"heading":"Heading","text":"First\nSecond"}], with the line feed escaped by JSON.
QString sectionsOf(const QList<QPair<QString, QString>> &sections)
{
    QJsonArray array;
    for (const auto &section : sections)
        array.append(QJsonObject{{"heading", section.first}, {"text", section.second}});
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}
}

class TestTextDocument : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileName_data();
    void fileName();
    void content_data();
    void content();
    void emptySubtitleTakesNoSpace();
    void longTextRunsOverPages();
    void firstPageHoldsContent_data();
    void firstPageHoldsContent();

private:
    std::unique_ptr<TestDataDirectory> m_directory;
    // Built with the test object, before init makes the first directory, and kept while the
    // directories change. The path check in fileName thus needs the output folder that holds at
    // the time of the call.
    ReportLibrary m_report{nullptr};
};

void TestTextDocument::init()
{
    m_directory = std::make_unique<TestDataDirectory>();
    QVERIFY(m_directory->isValid());
}

void TestTextDocument::cleanup()
{
    // The old directory has to go before init makes the next one: an assignment alone would build
    // the new one first and destroy the old one after it.
    m_directory.reset();
}

void TestTextDocument::fileName_data()
{
    QTest::addColumn<QString>("fileName");
    // An empty name here means refusal: fileName then expects a warning and an empty path.
    QTest::addColumn<QString>("written");
    QTest::newRow("plain ASCII stays") << "About me-2.0 final_v1.pdf"
                                       << "About me-2.0 final_v1.pdf";
    // Both slashes and the colon become one underscore each while the dots stay, so the result is
    // a single file name and no longer a way into another folder.
    QTest::newRow("slash and colon") << "../a/b:c.pdf"
                                     << ".._a_b_c.pdf";
    // One underscore stands for one letter, not for each of its UTF-8 bytes; the blank between the
    // words stays.
    QTest::newRow("letters outside ASCII") << QStringLiteral("Über ß.pdf") << "_ber _.pdf";
    // Dots are allowed characters, so replacing would leave this name as it is and it has to be
    // refused as a whole.
    QTest::newRow("parent folder is refused") << ".."
                                              << "";
    QTest::newRow("empty is refused") << ""
                                      << "";
}

void TestTextDocument::fileName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, written);
    // Has to be set before the call that warns. It also makes the row fail if the warning does not
    // come.
    if (written.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not write")));
    const QString path = m_report.createTextDocument(QStringLiteral("Title"), QString(), QString(), fileName);
    if (written.isEmpty()) {
        QCOMPARE(path, QString());
        return;
    }
    QCOMPARE(path, QDir(PrivateFiles::outputDirectory()).filePath(written));
    // Octal 0600: the owner may read and write, group and others get nothing.
    QCOMPARE(TestDataDirectory::modeOf(path), 0600);
    // A title alone, with neither subtitle nor sections, still makes a page.
    QCOMPARE(PopplerTools::info(path).value(QStringLiteral("Pages")), QStringLiteral("1"));
}

void TestTextDocument::content_data()
{
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("sections");
    QTest::addColumn<QStringList>("ordered");
    QTest::addColumn<QStringList>("absent");

    // The first text has blanks around it and a line feed inside, the second is nothing but white
    // space and must take its heading with it, and the third has markup characters that must be
    // printed as they stand.
    const QString sections = sectionsOf({{"Strengths", "  Patient\nPrecise  "},
                                         {"Skipped heading", " \n "},
                                         {"Needs", "A quiet room <b>please</b> & time"}});
    QTest::newRow("sections in order") << "For my new school" << sections
                                       << QStringList{"About me",
                                                      "For my new school",
                                                      "Strengths",
                                                      "Patient",
                                                      "Precise",
                                                      "Needs",
                                                      "A quiet room <b>please</b> & time",
                                                      "Created with Tovelin"}
                                       << QStringList{"Skipped heading", "Page"};
    // Valid JSON with the right keys, but an object where an array is expected: its section is
    // left out and the rest of the document is still made.
    QTest::newRow("sections not an array")
        << "Sub"
        << R"({"heading":"Lonely","text":"Alone"})" << QStringList{"About me", "Sub", "Created with Tovelin"}
        << QStringList{"Lonely", "Alone"};
    QTest::newRow("sections not json") << ""
                                       << "{oops" << QStringList{"About me", "Created with Tovelin"}
                                       << QStringList{"oops"};
}

void TestTextDocument::content()
{
    QFETCH(QString, subtitle);
    QFETCH(QString, sections);
    QFETCH(QStringList, ordered);
    QFETCH(QStringList, absent);
    const QString path
        = m_report.createTextDocument(QStringLiteral("About me"), subtitle, sections, QStringLiteral("About me.pdf"));
    QVERIFY(!path.isEmpty());
    const QMap<QString, QString> info = PopplerTools::info(path);
    QCOMPARE(info.value(QStringLiteral("Title")), QStringLiteral("About me"));
    QCOMPARE(info.value(QStringLiteral("Creator")), QStringLiteral("Tovelin"));
    QVERIFY(info.value(QStringLiteral("Page size")).contains(QLatin1String("(A4)")));
    // Line and page breaks become single blanks, so a part is found even where the layout wrapped
    // it.
    const QString text = PopplerTools::text(path).simplified();
    QString missing;
    QVERIFY2(PopplerTools::inOrder(text, ordered, missing), qPrintable(missing + QStringLiteral(" in: ") + text));
    for (const QString &part : absent)
        QVERIFY2(!text.contains(part), qPrintable(part));
}

void TestTextDocument::emptySubtitleTakesNoSpace()
{
    // The first section's heading follows the title after 4 mm plus its own 4 mm.
    const QString path = m_report.createTextDocument(
        QStringLiteral("Title"), QString(), sectionsOf({{"Heading", "First\nSecond"}}), QStringLiteral("gap.pdf"));
    const QList<Word> words = PopplerTools::words(path);
    const Word title = firstWord(words, QStringLiteral("Title"));
    const Word heading = firstWord(words, QStringLiteral("Heading"));
    QVERIFY(title.page == 1 && heading.page == 1);
    const qreal gap = millimetresOf(heading.box.top() - title.box.bottom());
    // Anything from 6.5 to 9.5 mm passes, as the word boxes need not match the line heights of the
    // layout exactly.
    QVERIFY2(qAbs(gap - 8) <= 1.5, qPrintable(QString::number(gap)));
    // The heading stands 4 mm in from the left edge, beside its accent bar.
    QVERIFY(qAbs(millimetresOf(heading.box.left()) - MARGIN_MM - 4) <= TOLERANCE_MM);
    // A line feed in the text starts a new line.
    const Word first = firstWord(words, QStringLiteral("First"));
    const Word second = firstWord(words, QStringLiteral("Second"));
    // Boxes are compared in points here, so the 1 is a point, not a millimetre; it lets the boxes
    // of neighbouring lines overlap slightly.
    QVERIFY(second.box.top() >= first.box.bottom() - 1);
    QCOMPARE(second.box.left(), first.box.left());
}

void TestTextDocument::longTextRunsOverPages()
{
    // Numbered words make each one unique, so a single word tells how far the text has come.
    QStringList words;
    for (int index = 0; index < 2500; ++index)
        words << QStringLiteral("w%1").arg(index);
    const QString sections = sectionsOf({{"Short", "One line"}, {"Long", words.join(QLatin1Char(' '))}});
    const QString path = m_report.createTextDocument(QStringLiteral("About me"), QStringLiteral("Sub"), sections,
                                                     QStringLiteral("long.pdf"));
    QVERIFY(!path.isEmpty());
    const int pageCount = PopplerTools::info(path).value(QStringLiteral("Pages")).toInt();
    QVERIFY2(pageCount >= 3, qPrintable(QString::number(pageCount)));

    // Content may reach down to 297 - 18 - 8 + 0.5 = 271.5 mm, and the closing line starts at 297
    // - 18 - 5 - 1 = 273 mm or lower. The ranges do not meet, so the position alone tells the two
    // apart.
    const qreal bottom = PAGE_HEIGHT_MM - MARGIN_MM - 8 + TOLERANCE_MM * 0.5;
    const qreal closingTop = PAGE_HEIGHT_MM - MARGIN_MM - 5 - TOLERANCE_MM;
    QString lastWord;
    for (const Word &word : PopplerTools::words(path)) {
        if (millimetresOf(word.box.top()) >= closingTop) {
            // Only the last page carries the closing line; there are no page numbers.
            QCOMPARE(word.page, pageCount);
            // Words of the closing line must not reach the content limit below, which they would
            // break, nor end up in lastWord.
            continue;
        }
        QVERIFY2(millimetresOf(word.box.bottom()) <= bottom, qPrintable(word.text));
        // The text starts right below its heading and runs on over the next pages.
        if (word.text == QLatin1String("Long"))
            QCOMPARE(word.page, 1);
        if (word.text == QLatin1String("w0"))
            QCOMPARE(word.page, 1);
        // After the loop this is the last word above the closing line; anything but w2499 means
        // that the end of the text was lost or moved.
        lastWord = word.text;
    }
    QCOMPARE(lastWord, QStringLiteral("w2499"));
    const QString text = PopplerTools::text(path).simplified();
    // A sample from the middle, which would show words dropped or swapped there.
    QVERIFY(text.contains(QLatin1String("w1000 w1001 w1002")));
    QVERIFY(text.endsWith(QLatin1String("w2499 Created with Tovelin")));
}

void TestTextDocument::firstPageHoldsContent_data()
{
    QTest::addColumn<int>("firstWords");
    // Texts of a person's "About me": a first section of about two thirds of a page
    // and the rest of usual length.
    QTest::newRow("first text two thirds of a page") << 380;
    // This text cannot fit under its heading even on a page of its own, so it has to be split;
    // moving it on whole would leave the first page nearly empty.
    QTest::newRow("first text longer than the page below the heading") << 700;
}

void TestTextDocument::firstPageHoldsContent()
{
    QFETCH(int, firstWords);
    QStringList first;
    for (int index = 0; index < firstWords; ++index)
        first << QStringLiteral("a%1").arg(index);
    const QString sections = sectionsOf({{"Strengths", first.join(QLatin1Char(' '))},
                                         {"Needs", "A quiet room and time"},
                                         {"Please", "Tell me about changes early"}});
    const QString path = m_report.createTextDocument(QStringLiteral("About me"), QStringLiteral("Sub"), sections,
                                                     QStringLiteral("first.pdf"));
    QVERIFY(!path.isEmpty());
    const QList<Word> words = PopplerTools::words(path);
    const Word heading = firstWord(words, QStringLiteral("Strengths"));
    const Word text = firstWord(words, QStringLiteral("a0"));
    QCOMPARE(heading.page, 1);
    QCOMPARE(text.page, 1);
    // The text follows its heading, with no page-sized gap between them.
    QVERIFY2(millimetresOf(text.box.top() - heading.box.bottom()) < 5,
             qPrintable(QString::number(millimetresOf(text.box.top() - heading.box.bottom()))));
    int onFirstPage = 0;
    for (const Word &word : words)
        onFirstPage += word.page == 1 && word.text.startsWith(QLatin1Char('a')) ? 1 : 0;
    // Both rows need 300 words, as qMin(380, 300) and qMin(700, 300) give the same. The cap keeps
    // the test from depending on the exact number that fits a page.
    QVERIFY2(onFirstPage >= qMin(firstWords, 300), qPrintable(QString::number(onFirstPage)));
}

QTEST_MAIN(TestTextDocument)
#include "tst_textdocument.moc"
