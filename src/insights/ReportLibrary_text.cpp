/*
 * Builds a PDF of a title, an optional subtitle and a list of headed text sections, and stores it
 * under a cleaned file name. The sections arrive as JSON text and are drawn in their order, each
 * moving the position of the shared PdfPages down. The closing line is painted last, just before
 * the pages go to writeFile().
 */
#include "insights/ReportLibrary.h"

#include "insights/PdfPages.h"

#include <QRegularExpression>

namespace {
constexpr qreal DOCUMENT_MARGIN_MM = 18;
constexpr qreal DOCUMENT_FOOTER_MM = 8;
constexpr qreal SECTION_INDENT_MM = 4;
}

QString ReportLibrary::createTextDocument(const QString &title, const QString &subtitle, const QString &sections,
                                          const QString &fileName) const
{
    PdfPages pages(title, DOCUMENT_MARGIN_MM, DOCUMENT_FOOTER_MM);
    if (!pages.begin())
        return QString();
    const QColor text(TEXT_COLOUR);
    pages.paragraph(PdfPages::font(22, true), text, title);
    if (!subtitle.isEmpty()) {
        pages.advance(PdfPages::mm(1));
        pages.paragraph(PdfPages::font(12), QColor(MUTED_COLOUR), subtitle);
    }
    const QJsonArray array = parseArray(sections);
    if (!array.isEmpty())
        pages.advance(PdfPages::mm(4));
    for (const QJsonValue &value : array) {
        const QJsonObject section = value.toObject();
        drawTextSection(pages, section.value(QLatin1String("heading")).toString(),
                        section.value(QLatin1String("text")).toString().trimmed());
    }
    // No page end is set here, so this line appears on the last page only. Its 5 mm lie within the
    // 8 mm that the paragraphs leave free.
    QPainter &painter = pages.painter();
    painter.setFont(PdfPages::font(8));
    painter.setPen(QColor(MUTED_COLOUR));
    painter.drawText(QRectF(0, pages.height() - PdfPages::mm(5), pages.width(), PdfPages::mm(5)),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("Created with Tovelin"));
    return writeFile(safeFileName(fileName), pages);
}

void ReportLibrary::drawTextSection(PdfPages &pages, const QString &heading, const QString &text) const
{
    // An entry without text, or one that is not an object, is skipped together with its heading.
    if (text.isEmpty())
        return;
    // Keeps the bar, the heading and the first lines together on one page.
    pages.blockBreak(PdfPages::mm(25));
    pages.advance(PdfPages::mm(4));
    QPainter &painter = pages.painter();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(WELLBEING_COLOUR));
    const qreal radius = PdfPages::mm(0.7);
    painter.drawRoundedRect(QRectF(0, pages.y() + PdfPages::mm(0.8), PdfPages::mm(1.5), PdfPages::mm(5)), radius,
                            radius);
    painter.setBrush(Qt::NoBrush);
    const qreal indent = PdfPages::mm(SECTION_INDENT_MM);
    pages.paragraph(PdfPages::font(14, true), QColor(TEXT_COLOUR), heading, indent);
    pages.advance(PdfPages::mm(1.5));
    // A long text starts right below its heading, so the first page is not left
    // with a title and one heading only.
    pages.flowingParagraph(PdfPages::font(12), QColor(TEXT_COLOUR), text, indent);
}

QString ReportLibrary::safeFileName(const QString &fileName)
{
    // Without the Unicode option \w covers ASCII only, so "Mai/März.pdf" becomes "Mai_M_rz.pdf".
    static const QRegularExpression unsafe(QStringLiteral("[^\\w\\-. ]"));
    QString safe = fileName;
    return safe.replace(unsafe, QStringLiteral("_"));
}
