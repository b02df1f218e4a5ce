/*
 * Creates PDF reports from small, known histories and checks the files from outside: their text,
 * word positions, document information, access mode and rendered pixels. init() builds a new
 * database, insights and report library for each test, fill() or direct inserts add the entries,
 * createReport() writes the file and PopplerTools reads it back. Layout is checked in two ways:
 * checkPages() compares word boxes with the page's measures in points, while the chart test
 * renders the first page and looks for the library's own colours. The last tests cover translation
 * and writes that fail.
 */
#include "FileSizeLimit.h"
#include "MarkingTranslator.h"
#include "PopplerTools.h"
#include "ProfileGenerator.h"
#include "SqlRecords.h"
#include "TestDatabase.h"
#include "TestDays.h"
#include "foundation/PrivateFiles.h"
#include "insights/InsightsLibrary.h"
#include "insights/ReportLibrary.h"

#include <QtTest>

using D = TestDays;
using Word = PopplerTools::Word;

namespace {
// Resolution for rendering and for converting millimetres to pixels; both have to use the same
// value or the measured positions no longer fit the image.
constexpr int DPI = 150;

// At 150 dpi 15 mm are 15 x 150 / 25.4 = 88.6, rounded to 89 pixels. Rounding alone can shift a
// position by half a pixel, so comparisons need a tolerance.
int pixelsOf(qreal millimetres)
{
    return qRound(millimetres * DPI / 25.4);
}

// Each channel has to be within the tolerance by itself; alpha is ignored. Low tolerances single
// out flat areas, higher ones also accept pixels blended at the edge of a line.
bool near(QRgb pixel, QRgb colour, int tolerance)
{
    return qAbs(qRed(pixel) - qRed(colour)) <= tolerance && qAbs(qGreen(pixel) - qGreen(colour)) <= tolerance
           && qAbs(qBlue(pixel) - qBlue(colour)) <= tolerance;
}

// Rows of the chart's grid: light grey across the chart, white left of it
// (the line under a heading starts at the margin).
QList<int> gridLines(const QImage &image)
{
    // Returned from top to bottom, so the first entry is the chart's upper edge and the last its 0
    // line.
    QList<int> lines;
    // 27 to 193 mm are the columns 159 to 1139, 981 pixels. A row needs 736 grey ones to count, so
    // curves may cover up to a quarter of a grid line.
    const int from = pixelsOf(27);
    const int to = pixelsOf(193);
    for (int row = 0; row < image.height(); ++row) {
        int grey = 0;
        for (int x = from; x < to; ++x)
            grey += near(image.pixel(x, row), ReportLibrary::RULE_COLOUR, 12);
        const bool isLine = grey > 0.75 * (to - from) && near(image.pixel(pixelsOf(17), row), 0xffffff, 8);
        // Also bridges one missing row inside a line. The entry moves down with the line: grey
        // rows 400 and 401 leave just 401.
        if (isLine && !lines.isEmpty() && lines.last() >= row - 2)
            lines.last() = row; // a line two pixels thick counts once
        else if (isLine)
            lines << row;
    }
    return lines;
}

// Pixels of one colour inside a rectangle.
QList<QPoint> pixelsIn(const QImage &image, const QRect &area, QRgb colour)
{
    // Both edges of the area are included and it has to lie inside the image. The points come row
    // by row from the top, left to right within a row, which the search for the stress peak relies
    // on.
    QList<QPoint> found;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (near(image.pixel(x, row), colour, 40))
                found << QPoint(x, row);
        }
    }
    return found;
}

// The unfilled part counts as bar too, so a trigger with average 0 is still found by its grey
// track.
bool inBar(const QImage &image, int x, int row)
{
    const QRgb pixel = image.pixel(x, row);
    return near(pixel, ReportLibrary::RULE_COLOUR, 30) || near(pixel, ReportLibrary::TRIGGER_COLOUR, 30);
}

// The share of a trigger bar's length that is filled, measured along its middle row.
double filledShare(const QImage &image, int row)
{
    // Starts at 70 mm to skip what stands left of the bars. If the row holds no bar, start ends up
    // at the image width and the result is 0.
    int start = pixelsOf(70);
    while (start < image.width() && !inBar(image, start, row))
        ++start;
    int end = start;
    int filled = 0;
    // Tolerates the blended pixels where the filled part meets the background.
    for (int x = start; x + 2 < image.width() && (inBar(image, x, row) || inBar(image, x + 2, row)); ++x) {
        end = x;
        filled += near(image.pixel(x, row), ReportLibrary::TRIGGER_COLOUR, 30);
    }
    return double(filled) / (end - start + 1);
}

// The report's page: A4 with 15 mm margins, the lowest 10 mm for the footer.
constexpr qreal MARGIN_MM = 15;
constexpr qreal PAGE_HEIGHT_MM = 297;
constexpr qreal FOOTER_MM = 10;
constexpr qreal TOLERANCE_MM = 1;

qreal pointsOf(qreal millimetres)
{
    return millimetres * PopplerTools::POINTS_PER_MM;
}

// 297 - 15 - 10 = 272 mm, measured from the top of the page like the word boxes it is compared
// with.
qreal contentBottomPoints()
{
    return pointsOf(PAGE_HEIGHT_MM - MARGIN_MM - FOOTER_MM);
}

// Turns line breaks and runs of blanks into single blanks, so a sentence wrapped in the PDF can be
// found as one string.
QString flat(const QString &text)
{
    return text.simplified();
}
}

// Tests share no data, as init() and cleanup() surround each test and each data row. The helpers
// fill() and checkPages() use QVERIFY, which on failure leaves just the helper, not the test that
// called it.
class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileIsPrivateA4WithTitleAndCreator();
    void replacesPlantedLink();
    void sections_data();
    void sections();
    void summaryFiguresInLocale();
    void longNotesKeepFooterAndHeadingRules();
    void badInput_data();
    void badInput();
    void renderedChartAndBars();
    void textsGoThroughTranslation();
    void noOutputFolderGivesEmptyResult();
    void failedWriteKeepsTheEarlierFile_data();
    void failedWriteKeepsTheEarlierFile();

private:
    // Passed through the test data as int and cast back in sections(). Each later value adds to
    // the history: Empty has no mood in the period, OneDay has one, Rich has three on two days and
    // a trigger entry.
    enum Fixture { Empty, OneDay, Rich };
    void fill(Fixture fixture);
    // Adds to m_headingsOnTop without resetting it. Callers that go on afterwards have to ask
    // QTest::currentTestFailed() first.
    void checkPages(const QString &path, int pageCount);

    // The order matters: the report library points to the insights library, which points to the
    // database's library, and members are destroyed from last to first.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<InsightsLibrary> m_insights;
    std::unique_ptr<ReportLibrary> m_report;
    // Headings found at the top of a page after the first; shows that the page break rule was
    // really met.
    int m_headingsOnTop = 0;
};

void TestReport::init()
{
    m_database = std::make_unique<TestDatabase>();
    // A failed check in init() makes Qt Test skip the test function, so no test runs on a database
    // that did not open.
    QVERIFY(!m_database->openErrors().hasErrors());
    m_insights = std::make_unique<InsightsLibrary>(&m_database->library());
    m_report = std::make_unique<ReportLibrary>(m_insights.get());
}

void TestReport::cleanup()
{
    // Runs after a failed test too, so the German locale of summaryFiguresInLocale() can't change
    // the figures other tests expect.
    QLocale::setDefault(QLocale::c());
    // Users go before what they point to, the reverse of init().
    m_report.reset();
    m_insights.reset();
    m_database.reset();
}

// The arguments after the stamp are emotion, energy and stress. Days are offsets from today, so
// the entries stay inside the 30-day period whenever the tests run.
void TestReport::fill(Fixture fixture)
{
    SqlRecords records(m_database->database());
    const qint64 sleep = records.scaleId(QStringLiteral("Sleep quality"));
    const qint64 medication = records.scaleId(QStringLiteral("Medication taken"));
    if (fixture == Empty) {
        // No moods, yet triggers and scale values of a mood outside the period.
        QVERIFY(records.addTrigger(D::triggerStamp(-1), {{QStringLiteral("Light"), 4}}) > 0);
        // 400 days back lies outside the 30-day reports, so its scale value must not bring up the
        // additional scales section.
        QVERIFY(records.addMood(D::moodStamp(-400), 1, 50, 50, QString(), {{int(sleep), 5}}) > 0);
        return;
    }
    QVERIFY(records.addMood(D::moodStamp(-2), 0, 80, 20, QStringLiteral("First note alpha"),
                            {{int(sleep), 6}, {int(medication), 1}})
            > 0);
    // With a single day and no trigger entry there is neither a course to draw nor a trigger
    // section.
    if (fixture == OneDay)
        return;
    QVERIFY(records.addTrigger(D::triggerStamp(-2, QStringLiteral("12:00:00")), {{QStringLiteral("Volume"), 5}},
                               QStringLiteral("Second note beta"))
            > 0);
    // With the first mood this gives sleep quality (6 + 7) / 2 = 6.5 and medication "yes" in one
    // of two entries, 50 %. The note consists of blanks.
    QVERIFY(records.addMood(D::moodStamp(-1), 2, 40, 60, QStringLiteral("   "), {{int(sleep), 7}, {int(medication), 0}})
            > 0);
    // Carries no scale values, so the report counts three moods but two entries per scale.
    QVERIFY(records.addMood(D::moodStamp(-1, QStringLiteral("18:00:00")), 2, 40, 60, QStringLiteral("Third note gamma"))
            > 0);
}

void TestReport::fileIsPrivateA4WithTitleAndCreator()
{
    fill(Rich);
    const QString path = m_report->createReport(30, true, QString());
    QVERIFY(!path.isEmpty());
    QCOMPARE(QFileInfo(path).absolutePath(), PrivateFiles::outputDirectory());
    QCOMPARE(QFileInfo(path).fileName(), m_report->suggestedFileName());
    QCOMPARE(m_report->suggestedFileName(),
             QStringLiteral("Tovelin-Report-%1.pdf").arg(QDate::currentDate().toString(Qt::ISODate)));
    // Octal: the owner may read and write, the group and others may do nothing.
    QCOMPARE(TestDataDirectory::modeOf(path), 0600);
    const QMap<QString, QString> info = PopplerTools::info(path);
    QVERIFY2(info.value(QStringLiteral("Page size")).contains(QLatin1String("(A4)")),
             qPrintable(info.value(QStringLiteral("Page size"))));
    QCOMPARE(info.value(QStringLiteral("Title")), QStringLiteral("Tovelin report"));
    QCOMPARE(info.value(QStringLiteral("Creator")), QStringLiteral("Tovelin"));
    // The three-argument form is the same report as the four-argument one without extra sections.
    const QString threeArguments = PopplerTools::text(path);
    // The text has to be read before the next call, which writes to the same path. The check for
    // content keeps two unreadable files from comparing as equal.
    QVERIFY(!threeArguments.isEmpty());
    QCOMPARE(m_report->createReport(30, true, QString(), QString()), path);
    QCOMPARE(PopplerTools::text(path), threeArguments);
    QCOMPARE(PopplerTools::info(path).value(QStringLiteral("Pages")), info.value(QStringLiteral("Pages")));
}

// A symbolic link waits under the name the report will use. The report has to take the link's
// place and not be written through it into the file it points to.
void TestReport::replacesPlantedLink()
{
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim.txt"));
    QFile file(victim);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    // Built from the same folder and name as the report itself, otherwise the link would not be in
    // its way; the comparison of path and planted confirms it.
    const QString planted = QDir(PrivateFiles::outputDirectory()).filePath(m_report->suggestedFileName());
    QVERIFY(QFile::link(victim, planted));

    const QString path = m_report->createReport(7, false, QString());
    QCOMPARE(path, planted);
    QVERIFY(!QFileInfo(path).isSymLink());
    QVERIFY(QFile(victim).open(QIODevice::ReadOnly));
    QFile check(victim);
    QVERIFY(check.open(QIODevice::ReadOnly));
    // Had the report been written through the link, this file would now hold the PDF.
    QCOMPARE(check.readAll(), QByteArray("keep me"));
    QVERIFY(!PopplerTools::info(path).isEmpty());
}

void TestReport::sections_data()
{
    QTest::addColumn<int>("fixture");
    QTest::addColumn<bool>("includeNotes");
    QTest::addColumn<QString>("profileName");
    QTest::addColumn<QString>("extra");
    // The parts in "ordered" must follow one another in the text, those in "absent" must not occur
    // at all. A part may be listed twice, as "(Mood)" is for the two mood notes.
    QTest::addColumn<QStringList>("ordered");
    QTest::addColumn<QStringList>("absent");

    // In a raw string \n stays as two characters, which JSON then reads as a line break. Padding
    // and the empty line check that untidy text still gives both lines.
    const QString sensory
        = QStringLiteral(R"([{"heading":"Sensory profile","text":"  Loud rooms: hard\n\nLight: fine  "}])");
    QTest::newRow("everything") << int(Rich) << true << "Alex" << sensory
                                << QStringList{"Tovelin report",
                                               "Profile: Alex",
                                               "Period:",
                                               "Created on",
                                               "This report contains data",
                                               "Summary",
                                               "Mood entries",
                                               "Trigger entries",
                                               "Average well-being",
                                               "Average energy",
                                               "Average stress",
                                               "Well-being: 100 % = very good, 0 % = very bad.",
                                               "Course per day",
                                               "Well-being",
                                               "Energy",
                                               "Stress",
                                               "Triggers (average, 0 to 10)",
                                               "Volume",
                                               "Additional scales",
                                               "Sleep quality: 6.5 of 10 on average (2 entries)",
                                               "Medication taken: yes in 50 % of 2 entries",
                                               "Possible connections",
                                               "There is not enough data yet to compare days with each other.",
                                               "Days with high values (6 to 10)",
                                               "at least 10 percentage points",
                                               "Sensory profile",
                                               "Loud rooms: hard",
                                               "Light: fine",
                                               "Notes",
                                               "(Mood)",
                                               "First note alpha",
                                               "(Triggers)",
                                               "Second note beta",
                                               "(Mood)",
                                               "Third note gamma"}
                                << QStringList{"There are no mood entries", "There are no notes"};
    // The extra section does not depend on the notes switch, so it has to stay while the notes and
    // their heading go. Without a name the profile line is left out as well.
    QTest::newRow("notes off") << int(Rich) << false << "" << sensory
                               << QStringList{"Tovelin report", "Period:", "Sensory profile"}
                               << QStringList{"Notes", "First note alpha", "Profile:"};
    QTest::newRow("one day has no chart")
        << int(OneDay) << true << ""
        << "" << QStringList{"Tovelin report",       "Period:", "Summary",         "Mood entries", "Additional scales",
                             "Possible connections", "Notes",   "First note alpha"}
        << QStringList{"Course per day", "Triggers (average", "Profile:"};
    // Trigger entries alone still give the trigger bars, but the summary table gives way to a
    // sentence, so even its "Trigger entries" row is gone.
    QTest::newRow("no moods") << int(Empty) << true << ""
                              << "" << QStringList{"Summary",
                                                   "There are no mood entries in this period.",
                                                   "Triggers (average, 0 to 10)",
                                                   "Light",
                                                   "Possible connections",
                                                   "Notes",
                                                   "There are no notes in this period."}
                              << QStringList{"Trigger entries", "Course per day", "Mood entries", "Additional scales"};
}

void TestReport::sections()
{
    QFETCH(int, fixture);
    QFETCH(bool, includeNotes);
    QFETCH(QString, profileName);
    QFETCH(QString, extra);
    QFETCH(QStringList, ordered);
    QFETCH(QStringList, absent);
    fill(Fixture(fixture));

    const QString path = m_report->createReport(30, includeNotes, profileName, extra);
    QVERIFY(!path.isEmpty());
    // Flattened because the expected parts hold single blanks while the PDF wraps long sentences.
    const QString text = flat(PopplerTools::text(path));
    QString missing;
    QVERIFY2(PopplerTools::inOrder(text, ordered, missing),
             qPrintable(missing + QStringLiteral(" not in order in: ") + text));
    for (const QString &part : absent)
        QVERIFY2(!text.contains(part), qPrintable(part));
    // The period line follows the title block directly.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Tovelin report (Profile: \\S+ )?Period:"))));
}

void TestReport::summaryFiguresInLocale()
{
    fill(Rich);
    // Set before the report is created, as numbers and dates are formatted then. No translator is
    // installed, so the words stay English and just the formats turn German.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString path = m_report->createReport(30, true, QString());
    QVERIFY(!path.isEmpty());
    // The layout form keeps a label and its figure on one line, which the \s+ in the patterns
    // needs.
    const QString layout = PopplerTools::text(path, true);
    const QDate today = QDate::currentDate();
    // Regular expressions, hence the escaped brackets and dates. A period of 30 days includes
    // today and so starts 29 days back. Energy is (80 + 40 + 40) / 3 = 53.3 and stress (20 + 60 +
    // 60) / 3 = 46.7, shown as 53 and 47.
    const QStringList rows{
        QStringLiteral("Period: %1 to %2")
            .arg(today.addDays(-29).toString(QStringLiteral("dd.MM.yy")), today.toString(QStringLiteral("dd.MM.yy"))),
        QStringLiteral("Mood entries\\s+3"),
        QStringLiteral("Trigger entries\\s+1"),
        // emotions 0, 2, 2 average 4/3: (4 - 4/3) x 25 = 66.7
        QStringLiteral("Average well-being\\s+67 %"),
        QStringLiteral("Average energy\\s+53 %"),
        QStringLiteral("Average stress\\s+47 %"),
        QStringLiteral("Volume\\s+5,0"),
        QStringLiteral("Sleep quality: 6,5 of 10 on average \\(2 entries\\)"),
        QStringLiteral("%1 \\(Triggers\\)")
            .arg(QRegularExpression::escape(today.addDays(-2).toString(QStringLiteral("dd.MM.yy"))
                                            + QStringLiteral(" 12:00"))),
    };
    for (const QString &row : rows)
        QVERIFY2(layout.contains(QRegularExpression(row)), qPrintable(row + QStringLiteral(" not in:\n") + layout));
}

void TestReport::longNotesKeepFooterAndHeadingRules()
{
    ProfileGenerator generator;
    // 39 days back up to today are 40 days, the same period the report and the count of notes
    // below ask for.
    QVERIFY(generator.generateDays(m_database->database(), QDate::currentDate().addDays(-39), QDate::currentDate()));
    // Sections of 1 to 12 lines place their headings at many heights on the pages.
    QJsonArray extra;
    // index % 12 + 1 gives section 1 two lines, section 11 twelve and section 12 one. The 24
    // sections run through the lengths twice, 156 lines in all.
    for (int index = 1; index <= 24; ++index) {
        QStringList lines;
        for (int line = 0; line < index % 12 + 1; ++line)
            lines << QStringLiteral("Line %1 of section %2").arg(line).arg(index);
        extra.append(
            QJsonObject{{"heading", QStringLiteral("Heading%1").arg(index)}, {"text", lines.join(QLatin1Char('\n'))}});
    }
    const QString path = m_report->createReport(40, true, QString(), QString::fromUtf8(QJsonDocument(extra).toJson()));
    QVERIFY(!path.isEmpty());
    const int pageCount = PopplerTools::info(path).value(QStringLiteral("Pages")).toInt();
    // With fewer pages there would be too few page ends for the headings to meet.
    QVERIFY2(pageCount >= 5, qPrintable(QString::number(pageCount)));

    m_headingsOnTop = 0;
    checkPages(path, pageCount);
    // A check that failed in checkPages() has only left that method; going on would bury its
    // message under later ones.
    if (QTest::currentTestFailed())
        return;
    // Without a heading at the top of a later page the rule about headings near the page end would
    // pass untested.
    QVERIFY(m_headingsOnTop > 0);
    // The notes run over pages in their order, oldest first.
    const QString text = flat(PopplerTools::text(path));
    QVERIFY(text.indexOf(QLatin1String("Heading24")) < text.indexOf(QLatin1String("Notes")));
    // Each note carries one of the two marks after its time, so equal counts show that none was
    // lost or doubled at a page break.
    const qsizetype notes = text.count(QLatin1String("(Mood)")) + text.count(QLatin1String("(Triggers)"));
    QCOMPARE(notes, m_insights->notes(40).size());
}

// Every page carries its number and the footer text, nothing reaches into the
// footer strip, and no heading stands in the last 20 mm above the content bottom.
void TestReport::checkPages(const QString &path, int pageCount)
{
    // The boxes are in points with y growing downwards, so a larger top lies lower on the page.
    const QList<Word> words = PopplerTools::words(path);
    // 272 mm plus half a millimetre for rounding and font boxes.
    const qreal bottom = contentBottomPoints() + pointsOf(TOLERANCE_MM * 0.5);
    // 297 - 15 - 5 - 1 = 276 mm. A word starting there or lower is footer; one that starts higher
    // must end by 272.5 mm, so text running into the strip between is caught.
    const qreal footerTop = pointsOf(PAGE_HEIGHT_MM - MARGIN_MM - 5 - TOLERANCE_MM);
    // A heading starts at least 20 mm above the content bottom; its text 6 mm below that start.
    const qreal lowestHeading = contentBottomPoints() - pointsOf(20 - 6 - TOLERANCE_MM);
    QMap<int, QString> pageNumbers;
    QMap<int, QString> footerTexts;
    for (qsizetype index = 0; index < words.size(); ++index) {
        const Word &word = words.at(index);
        if (word.box.top() >= footerTop) {
            // Joins the footer's words per page, so its sentence can be searched as a whole. The
            // number is the word after "Page", which relies on the words coming in reading order.
            footerTexts[word.page] += word.text + QLatin1Char(' ');
            if (word.text == QLatin1String("Page") && index + 1 < words.size())
                pageNumbers[word.page] = words.at(index + 1).text;
            continue;
        }
        QVERIFY2(
            word.box.bottom() <= bottom,
            qPrintable(
                QStringLiteral("%1 on page %2 reaches %3 pt").arg(word.text).arg(word.page).arg(word.box.bottom())));
        // Headings are recognised by their word alone, so entries and extra texts in these tests
        // must not use "Notes" or words beginning with "Heading" elsewhere.
        if (word.text.startsWith(QLatin1String("Heading")) || word.text == QLatin1String("Notes")) {
            QVERIFY2(word.box.top() <= lowestHeading, qPrintable(word.text));
            // 15 + 6 + 1 = 22 mm: the first line below the top margin. Page 1 does not count, as
            // the title stands there.
            if (word.page > 1 && word.box.top() < pointsOf(MARGIN_MM + 6 + TOLERANCE_MM))
                ++m_headingsOnTop;
        }
    }
    // Goes by the page count and not by the maps, so a page without any footer word fails too,
    // with an empty value.
    for (int page = 1; page <= pageCount; ++page) {
        QCOMPARE(pageNumbers.value(page), QString::number(page));
        QVERIFY2(footerTexts.value(page).contains(
                     QLatin1String("Created with Tovelin - self-recorded data, not a diagnosis")),
                 qPrintable(footerTexts.value(page)));
    }
}

void TestReport::badInput_data()
{
    QTest::addColumn<QString>("profileName");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // Text that must survive in full after all white space is taken out, so it has to be given
    // without white space itself.
    QTest::addColumn<QString>("unbroken");

    // Extra sections that can't be read are dropped as a whole; the report still has to be written
    // with its usual sections.
    QTest::newRow("extra not json") << ""
                                    << "{not json"
                                    << "" << QStringList{"Possible connections"} << QStringList{"{not json"} << "";
    QTest::newRow("extra an object") << ""
                                     << R"({"heading":"Lonely","text":"Not in a list"})"
                                     << "" << QStringList{"Possible connections"}
                                     << QStringList{"Lonely", "Not in a list"} << "";
    // Unusable entries of a list are skipped one by one: a number, a string, a heading without
    // text and one whose text is blank. A text without heading is kept.
    QTest::newRow("extra without text")
        << ""
        << R"([1, "loose", {"heading":"No text"}, {"heading":"Blank","text":" \n "}, {"text":"Kept text"}])"
        << "" << QStringList{"Kept text"} << QStringList{"No text", "Blank"} << "";
    // Tags and the ampersand have to appear as typed, not be taken as formatting.
    QTest::newRow("markup in profile name")
        << "<b>Alex</b> & <i>Sam</i>"
        << ""
        << "" << QStringList{"Profile: <b>Alex</b> & <i>Sam</i>"} << QStringList{} << "";
    const QString longName = QStringLiteral("Start%1End").arg(QString(QStringLiteral("x")).repeated(3000));
    QTest::newRow("very long profile name")
        << longName << ""
        << "" << QStringList{"Profile:", "Period:"} << QStringList{} << QStringLiteral("Profile:") + longName;
    // 2500 words make nearly 14,000 characters, too long for one page. The parts looked for lie at
    // the start, the middle and the end.
    QStringList words;
    for (int index = 0; index < 2500; ++index)
        words << QStringLiteral("w%1").arg(index);
    QTest::newRow("note of thousands of characters")
        << ""
        << "" << words.join(QLatin1Char(' ')) << QStringList{"w0 w1 w2", "w1200 w1201", "w2498 w2499"} << QStringList{}
        << "";
    // 411 characters without a place to break. The marks at both ends show whether the beginning
    // or the end was lost.
    const QString longWord = QStringLiteral("Before%1After").arg(QString(QStringLiteral("y")).repeated(400));
    QTest::newRow("note with a word longer than a line")
        << ""
        << "" << longWord << QStringList{"(Mood)"} << QStringList{} << longWord;
}

void TestReport::badInput()
{
    QFETCH(QString, profileName);
    QFETCH(QString, extra);
    QFETCH(QString, note);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QFETCH(QString, unbroken);
    fill(Rich);
    // Added to the Rich entries and dated today, so it is the newest note of the period.
    if (!note.isEmpty())
        QVERIFY(SqlRecords(m_database->database()).addMood(D::moodStamp(0), 1, 50, 50, note) > 0);

    const QString path = m_report->createReport(30, true, profileName, extra);
    QVERIFY(!path.isEmpty());
    const int pageCount = PopplerTools::info(path).value(QStringLiteral("Pages")).toInt();
    QVERIFY(pageCount >= 1);
    checkPages(path, pageCount);
    if (QTest::currentTestFailed())
        return;
    const QString text = PopplerTools::text(path);
    const QString flatText = flat(text);
    for (const QString &part : present)
        QVERIFY2(flatText.contains(part), qPrintable(part));
    for (const QString &part : absent)
        QVERIFY2(!flatText.contains(part), qPrintable(part));
    // Long words are broken over lines, not cut off at the margin.
    QString compact = text;
    // Puts a word that was broken over lines back together: each break is just white space in the
    // extracted text.
    compact.remove(QRegularExpression(QStringLiteral("\\s")));
    QVERIFY(compact.contains(unbroken));
}

void TestReport::renderedChartAndBars()
{
    // Days 1, 2 and 10 of the period: the gap stays open on the time axis.
    SqlRecords records(m_database->database());
    // The offsets -9 to 0 span exactly the ten days asked for below, so the first and last entry
    // lie on the edges of the chart.
    const QList<QPair<int, int>> days{{-9, 20}, {-8, 80}, {0, 20}}; // offset, stress
    for (const auto &day : days) {
        // Emotions 1 and 2: well-being 62.5 %, off the grid lines.
        QVERIFY(records.addMood(D::moodStamp(day.first), 1, 40, day.second) > 0);
        // (4 - 1) x 25 = 75 and (4 - 2) x 25 = 50 average to 62.5. On a grid line the curve would
        // hide the grey pixels gridLines() counts.
        QVERIFY(records.addMood(D::moodStamp(day.first, "11:00:00"), 2, 40, day.second) > 0);
    }
    QVERIFY(records.addTrigger(D::triggerStamp(-1), {{"Volume", 10}, {"Light", 5}, {"Contacts", 2}, {"Health", 0}})
            > 0);
    // Contacts has 2 and 3 and so averages 2.5, which a bar taking just the first or last value
    // would miss. Health stays at 0 but is still expected as a bar.
    QVERIFY(records.addTrigger(D::triggerStamp(-1, "11:00:00"), {{"Contacts", 3}}) > 0);
    const QString path = m_report->createReport(10, false, QString());
    QVERIFY(!path.isEmpty());
    const QImage image = PopplerTools::render(path, 1, DPI);
    QVERIFY(!image.isNull());

    const QList<int> grid = gridLines(image);
    // Lines at 0, 25, 50, 75 and 100 %, each 15 mm or 89 pixels from the next.
    QCOMPARE(grid.size(), 5);
    for (qsizetype index = 1; index < grid.size(); ++index)
        QVERIFY(qAbs(grid.at(index) - grid.at(index - 1) - pixelsOf(15)) <= 2);
    const int top = grid.first();
    const int bottom = grid.last();
    // The grid's ends: where a run of grey pixels starts and stops on the 0 line.
    const auto greyRun = [&](int x, int step) {
        // Ten grey pixels in a row are required, so a stray grey pixel beside the chart is not
        // taken for its edge. Step 1 looks to the right, -1 to the left.
        for (int offset = 0; offset < 10; offset += 1)
            if (!near(image.pixel(x + offset * step, bottom), ReportLibrary::RULE_COLOUR, 12))
                return false;
        return true;
    };
    int left = 0;
    while (!greyRun(left, 1))
        ++left;
    int right = image.width() - 1;
    while (!greyRun(right, -1))
        --right;
    QVERIFY(qAbs(left - pixelsOf(25)) <= 2);
    // One millimetre wider than the grid on each side, as a curve on the edge is drawn partly
    // outside it.
    const QRect chart(QPoint(left - pixelsOf(1), top - pixelsOf(1)), QPoint(right + pixelsOf(1), bottom + pixelsOf(1)));
    // Rows count downwards, so values are subtracted from the 0 line: with bottom 900 and top 544,
    // 80 % lies at 900 - 80 x 356 / 100 = 615.2.
    const auto rowOf = [&](double value) { return bottom - value * (bottom - top) / 100; };

    // Well-being 62.5 % and energy 40 % on every day: level lines over the whole width.
    const QList<QPair<QRgb, double>> levels{{ReportLibrary::WELLBEING_COLOUR, 62.5},
                                            {ReportLibrary::ENERGY_COLOUR, 40}};
    // Every pixel of the colour has to lie at the expected height, within 4 pixels, and together
    // they must reach both edges. A curve that dips to 0 on days without entries would fail.
    for (const auto &level : levels) {
        const QList<QPoint> points = pixelsIn(image, chart, level.first);
        QVERIFY(!points.isEmpty());
        int minX = image.width(), maxX = 0;
        for (const QPoint &point : points) {
            QVERIFY2(qAbs(point.y() - rowOf(level.second)) <= pixelsOf(0.6), qPrintable(QString::number(point.y())));
            minX = qMin(minX, point.x());
            maxX = qMax(maxX, point.x());
        }
        QVERIFY(qAbs(minX - left) <= pixelsOf(0.6) && qAbs(maxX - right) <= pixelsOf(0.6));
    }
    // Stress peaks at 80 % on the second day, one ninth of the way along.
    const QList<QPoint> stress = pixelsIn(image, chart, ReportLibrary::STRESS_COLOUR);
    QVERIFY(!stress.isEmpty());
    // The smallest y is the highest point. Among equals min_element keeps the first, the leftmost
    // in the top row.
    const QPoint peak = *std::min_element(stress.cbegin(), stress.cend(),
                                          [](const QPoint &a, const QPoint &b) { return a.y() < b.y(); });
    // Ten days make nine steps, so day two lies at 1/9. Spaced by entries instead of dates, the
    // second of three would lie in the middle.
    QVERIFY2(qAbs(peak.x() - (left + (right - left) / 9.0)) <= pixelsOf(1), qPrintable(QString::number(peak.x())));
    QVERIFY(qAbs(peak.y() - rowOf(80)) <= pixelsOf(0.6));

    // The bars below the chart, longest average first: 10, 5, 2.5 and 0.
    QList<int> bars;
    // 80 mm lies within the bars, near their left end, so this column crosses each of them.
    const int column = pixelsOf(80);
    for (int row = bottom + pixelsOf(5), run = 0; row < image.height(); ++row) {
        run = inBar(image, column, row) ? run + 1 : 0;
        // Noted once per bar, when nine bar-coloured rows (1.5 mm) have followed one another.
        // Thinner lines never get that far, and the row lies inside the bar, where filledShare()
        // can measure.
        if (run == pixelsOf(1.5))
            bars << row;
    }
    QCOMPARE(bars.size(), 4);
    // The average divided by the scale's 10. The order of the bars is checked with it, since each
    // share belongs to a position.
    const QList<double> shares{1.0, 0.5, 0.25, 0.0};
    for (qsizetype index = 0; index < bars.size(); ++index) {
        const double share = filledShare(image, bars.at(index));
        QVERIFY2(qAbs(share - shares.at(index)) <= 0.02, qPrintable(QString::number(share)));
    }
}

void TestReport::textsGoThroughTranslation()
{
    fill(Rich);
    // Puts brackets around what is translated in the ReportLibrary context, so a text that
    // bypasses translation shows up without them.
    MarkingTranslator translator("ReportLibrary");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString path = m_report->createReport(30, true, QStringLiteral("Alex"));
    const QString name = m_report->suggestedFileName();
    const QString document
        = m_report->createTextDocument(QStringLiteral("About"), QString(), QString(), QStringLiteral("about.pdf"));
    // All files and names are made by now, and the PDF's text no longer changes. Removing the
    // translator before the first check means a failure can't leave it installed.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(name, QStringLiteral("Tovelin-[Report]-%1.pdf").arg(QDate::currentDate().toString(Qt::ISODate)));
    QCOMPARE(PopplerTools::info(path).value(QStringLiteral("Title")), QStringLiteral("[Tovelin report]"));
    const QString text = PopplerTools::text(path).simplified();
    // Figures stand inside the brackets: the pattern is translated first and the values are put in
    // afterwards, so translators can move them.
    const QStringList marked{"[Tovelin report]",
                             "[Profile: Alex]",
                             "[Summary]",
                             "[Mood entries]",
                             "[67 %]",
                             "[Course per day]",
                             "[Well-being]",
                             "[Triggers (average, 0 to 10)]",
                             "[Additional scales]",
                             "[Sleep quality: 6.5 of 10 on average (2 entries)]",
                             "[Possible connections]"};
    QString missing;
    QVERIFY2(PopplerTools::inOrder(text, marked, missing), qPrintable(missing + QStringLiteral(" in: ") + text));
    // Two translations nest in a note's heading: the word inside the round brackets, and the
    // pattern around it, whose closing bracket comes last. These parts are looked for without
    // regard to order.
    for (const char *part : {"[Notes]", "([Mood])]", "([Triggers])]", "[Page 1]",
                             "[Created with Tovelin - self-recorded data, not a diagnosis]"})
        QVERIFY2(text.contains(part), qPrintable(part));
    QVERIFY(PopplerTools::text(document).contains(QLatin1String("[Created with Tovelin]")));
}

void TestReport::noOutputFolderGivesEmptyResult()
{
    // A file where the private folder belongs: nothing may be written, and the
    // caller must learn of it.
    QFile blocker(QDir(m_database->directory().runtimePath()).filePath(QStringLiteral("Tovelin")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    fill(Rich);
    // Has to be announced before each call. An announced message that does not come fails the
    // test, so this also proves that the warning is given.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not write")));
    QCOMPARE(m_report->createReport(30, true, QString()), QString());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not write")));
    QCOMPARE(m_report->createTextDocument(QStringLiteral("About"), QString(), QString(), QStringLiteral("a.pdf")),
             QString());
}

void TestReport::failedWriteKeepsTheEarlierFile_data()
{
    QTest::addColumn<bool>("report");
    QTest::newRow("report") << true;
    QTest::newRow("text document") << false;
}

void TestReport::failedWriteKeepsTheEarlierFile()
{
    QFETCH(bool, report);
    fill(Rich);
    // One callable for both runs, so the second attempt aims at the file the first one wrote.
    const auto create = [this, report] {
        return report ? m_report->createReport(30, true, QString())
                      : m_report->createTextDocument(QStringLiteral("About"), QString(), QString(),
                                                     QStringLiteral("about.pdf"));
    };
    const QString earlier = create();
    QVERIFY(!earlier.isEmpty());
    QFile file(earlier);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte by byte later, which also catches a file that was cut short or partly
    // overwritten.
    const QByteArray before = file.readAll();
    file.close();
    {
        // Far less than the document needs, so writing breaks off midway. The block ends the
        // limit's life before the file is read again.
        const FileSizeLimit limit(1024);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not write")));
        QCOMPARE(create(), QString());
    }
    // Opens by path again, so a file put in place of the earlier one would be noticed.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // Hidden files are listed too, so a temporary file left behind by the failed attempt is found
    // even if its name starts with a dot.
    QCOMPARE(QDir(QFileInfo(earlier).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QFileInfo(earlier).fileName()}));
}

// Unlike the guiless form this creates a GUI application, which Qt needs for the fonts when text
// is drawn.
QTEST_MAIN(TestReport)
#include "tst_report.moc"
