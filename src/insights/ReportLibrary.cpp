/*
 * Turns the statistics of a period into a paginated PDF and stores it. createReport fetches the
 * data, opens one PdfPages and passes it to the draw methods in reading order; they paint from the
 * current y and move it down, so the order of the calls is the order on paper. A page break on the
 * way runs the footer callback for the page being left. writeFile then ends painting and saves the
 * bytes; an empty path tells the caller that a step failed.
 */
#include "insights/ReportLibrary.h"

#include "foundation/PrivateFiles.h"
#include "insights/InsightsLibrary.h"
#include "insights/PdfPages.h"

#include <QDate>
#include <QJsonDocument>
#include <QLocale>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcReport, "tovelin.report")

namespace {
// On A4, 210 mm wide, this leaves 180 mm between the side margins.
constexpr qreal REPORT_MARGIN_MM = 15;
// Twice the height of the strip that drawFooter paints in, so content stops 5 mm above the footer
// text.
constexpr qreal REPORT_FOOTER_MM = 10;
}

ReportLibrary::ReportLibrary(InsightsLibrary *insights, QObject *parent) : QObject(parent), m_insights(insights) { }

QString ReportLibrary::createReport(int days, bool includeNotes, const QString &profileName) const
{
    // The null string parses to an empty array, so drawExtraSections paints nothing.
    return createReport(days, includeNotes, profileName, QString());
}

QString ReportLibrary::createReport(int days, bool includeNotes, const QString &profileName,
                                    const QString &extraSections) const
{
    // drawNotes reads from m_insights without a check of its own and relies on this one.
    if (!m_insights)
        return QString();
    const QJsonObject statistics = m_insights->statistics(days);
    const QJsonObject correlations = m_insights->correlations(days);

    PdfPages pages(tr("Tovelin report"), REPORT_MARGIN_MM, REPORT_FOOTER_MM);
    if (!pages.begin()) {
        qCWarning(lcReport) << "Could not begin painting the report";
        return QString();
    }
    // The callback refers to the local object that also holds it, so the reference cannot outlive
    // its target. It has to be set before the first drawing call: a page left earlier would have
    // no footer.
    pages.setPageEnd([this, &pages] { drawFooter(pages); });
    drawTitleBlock(pages, profileName, statistics);
    drawSummary(pages, statistics.value(QLatin1String("summary")).toObject());
    drawCourse(pages, statistics.value(QLatin1String("days")).toArray());
    drawTriggers(pages, statistics.value(QLatin1String("triggers")).toArray());
    drawScales(pages, statistics.value(QLatin1String("scales")).toArray());
    drawConnections(pages, correlations);
    drawExtraSections(pages, extraSections);
    if (includeNotes)
        drawNotes(pages, days);
    // The callback runs only when another page follows, so the last page gets its footer here,
    // while painting is still open.
    drawFooter(pages);
    return writeFile(suggestedFileName(), pages);
}

QString ReportLibrary::suggestedFileName() const
{
    // The name carries the day but no time, so two reports of the same day get the same name.
    return QStringLiteral("Tovelin-%1-%2.pdf")
        .arg(tr("Report"), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
}

QFont ReportLibrary::bodyFont()
{
    return PdfPages::font(10);
}

QFont ReportLibrary::boldFont()
{
    return PdfPages::font(10, true);
}

QFont ReportLibrary::smallFont()
{
    return PdfPages::font(8);
}

QString ReportLibrary::dayText(const QString &day)
{
    // Ten characters are the yyyy-MM-dd part, so a full time stamp works as well. Text that does
    // not parse is returned whole, not cut.
    const QDate date = QDate::fromString(day.left(10), Qt::ISODate);
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : day;
}

QJsonArray ReportLibrary::parseArray(const QString &json)
{
    // Malformed JSON or a top-level object gives an empty array, so callers draw no sections
    // instead of failing.
    return QJsonDocument::fromJson(json.toUtf8()).array();
}

QString ReportLibrary::writeFile(const QString &fileName, PdfPages &pages)
{
    // Painting ends here; nothing may be drawn on pages afterwards.
    const QByteArray contents = pages.finish();
    if (contents.isEmpty()) {
        qCWarning(lcReport) << "Could not finish painting" << fileName;
        return QString();
    }
    // The private output folder, not the shared temporary one: a planted link
    // there could redirect the file, and others could read it.
    const QString path = PrivateFiles::writeOutputFile(fileName, contents);
    if (path.isEmpty())
        qCWarning(lcReport) << "Could not write" << fileName;
    return path;
}

void ReportLibrary::drawFooter(PdfPages &pages) const
{
    QPainter &painter = pages.painter();
    // Placed from the page bottom, not from y, so the content position stays as it was. The font
    // and pen of the shared painter do change, so code that draws after a possible page break has
    // to set its own again.
    const QRectF strip(0, pages.height() - PdfPages::mm(5), pages.width(), PdfPages::mm(5));
    painter.setFont(smallFont());
    painter.setPen(QColor(MUTED_COLOUR));
    painter.drawText(strip, Qt::AlignRight | Qt::AlignVCenter, tr("Page %1").arg(pages.page()));
    painter.drawText(strip, Qt::AlignLeft | Qt::AlignVCenter,
                     tr("Created with Tovelin - self-recorded data, not a diagnosis"));
}

void ReportLibrary::drawHeading(PdfPages &pages, const QString &text) const
{
    // The gaps below take 10 mm; the other 10 mm are for the heading line and the start of what
    // follows, so that a heading does not end a page alone. The check comes before the first gap,
    // so both move to the new page together.
    pages.blockBreak(PdfPages::mm(20));
    pages.advance(PdfPages::mm(6));
    pages.paragraph(PdfPages::font(13, true), QColor(TEXT_COLOUR), text);
    pages.advance(PdfPages::mm(1));
    QPainter &painter = pages.painter();
    painter.setPen(QPen(QColor(RULE_COLOUR), PdfPages::mm(0.3), Qt::SolidLine));
    painter.drawLine(QPointF(0, pages.y()), QPointF(pages.width(), pages.y()));
    pages.advance(PdfPages::mm(3));
}

void ReportLibrary::drawTitleBlock(PdfPages &pages, const QString &profileName, const QJsonObject &statistics) const
{
    const QColor text(TEXT_COLOUR);
    const QColor muted(MUTED_COLOUR);
    pages.paragraph(PdfPages::font(20, true), text, tr("Tovelin report"));
    pages.advance(PdfPages::mm(2));
    if (!profileName.isEmpty())
        pages.paragraph(bodyFont(), text, tr("Profile: %1").arg(profileName));
    pages.paragraph(bodyFont(), text,
                    tr("Period: %1 to %2")
                        .arg(dayText(statistics.value(QLatin1String("from")).toString()),
                             dayText(statistics.value(QLatin1String("to")).toString())));
    pages.paragraph(bodyFont(), muted,
                    tr("Created on %1").arg(QLocale().toString(QDate::currentDate(), QLocale::LongFormat)));
    pages.advance(PdfPages::mm(2));
    pages.paragraph(smallFont(), muted,
                    tr("This report contains data that the person recorded themselves in the Tovelin app. It is "
                       "meant as a basis for conversations and is not a medical or therapeutic assessment."));
}

void ReportLibrary::drawSummary(PdfPages &pages, const QJsonObject &summary) const
{
    drawHeading(pages, tr("Summary"));
    // A missing count reads as 0. Without mood entries the averages would print as a misleading 0
    // %, so the section ends here, and the trigger count is left out with them.
    if (summary.value(QLatin1String("moodEntries")).toInt() <= 0) {
        pages.paragraph(bodyFont(), QColor(TEXT_COLOUR), tr("There are no mood entries in this period."));
        return;
    }
    // The averages are already on a 0 to 100 scale and are only rounded: 66.6 prints as 67 %. A
    // missing key prints as 0 %.
    const auto percent
        = [&summary](const char *key) { return tr("%1 %").arg(qRound(summary.value(QLatin1String(key)).toDouble())); };
    drawSummaryRow(pages, tr("Mood entries"), QString::number(summary.value(QLatin1String("moodEntries")).toInt()));
    drawSummaryRow(pages, tr("Trigger entries"),
                   QString::number(summary.value(QLatin1String("triggerEntries")).toInt()));
    drawSummaryRow(pages, tr("Average well-being"), percent("wellbeing"));
    drawSummaryRow(pages, tr("Average energy"), percent("energy"));
    drawSummaryRow(pages, tr("Average stress"), percent("stress"));
    pages.advance(PdfPages::mm(1));
    pages.paragraph(smallFont(), QColor(MUTED_COLOUR), tr("Well-being: 100 % = very good, 0 % = very bad."));
}

void ReportLibrary::drawSummaryRow(PdfPages &pages, const QString &label, const QString &value) const
{
    const qreal rowHeight = PdfPages::mm(6);
    // This can start a new page, whose footer changes font and pen, so y is read and both are set
    // only afterwards.
    pages.blockBreak(rowHeight);
    QPainter &painter = pages.painter();
    const qreal half = pages.width() / 2;
    painter.setPen(QColor(TEXT_COLOUR));
    painter.setFont(bodyFont());
    painter.drawText(QRectF(0, pages.y(), half, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, label);
    painter.setFont(boldFont());
    painter.drawText(QRectF(half, pages.y(), half, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, value);
    pages.advance(rowHeight);
}
