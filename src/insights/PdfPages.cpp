/*
 * Paints text from top to bottom onto A4 pages and hands back the PDF as bytes. begin() must
 * succeed before anything is measured or drawn, and finish() closes the painter before the buffer
 * is read. Paragraphs share one vertical position, which each of them moves down, and
 * contentBottom() is the limit at which they change the page. Text that cannot fit is passed to
 * flowLines(), which breaks it between lines.
 */
#include "insights/PdfPages.h"

#include <QTextLayout>

namespace {
// Only has to be taller than a text can get, so that its measured height is not limited by the
// rectangle.
constexpr qreal MEASURE_HEIGHT = 100000;
}

PdfPages::PdfPages(const QString &title, qreal marginMm, qreal footerHeightMm)
    : m_writer(&m_buffer), m_footerHeight(mm(footerHeightMm))
{
    m_buffer.open(QIODevice::WriteOnly);
    m_writer.setResolution(RESOLUTION);
    m_writer.setPageSize(QPageSize(QPageSize::A4));
    m_writer.setPageOrientation(QPageLayout::Portrait);
    m_writer.setPageMargins(QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
    m_writer.setTitle(title);
    m_writer.setCreator(QStringLiteral("Tovelin"));
}

bool PdfPages::begin()
{
    return m_painter.begin(&m_writer);
}

QByteArray PdfPages::finish()
{
    // Painting must have ended before the buffer holds a complete file. A second call finds the
    // painter inactive and returns empty bytes.
    if (!m_painter.isActive() || !m_painter.end())
        return QByteArray();
    return m_buffer.data();
}

void PdfPages::setPageEnd(const std::function<void()> &pageEnd)
{
    m_pageEnd = pageEnd;
}

qreal PdfPages::mm(qreal millimetres)
{
    // An inch has 25.4 mm, so at 300 dots per inch 25.4 mm become 300 units.
    return millimetres * RESOLUTION / 25.4;
}

QFont PdfPages::font(qreal points, bool bold)
{
    QFont font;
    font.setPointSizeF(points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

QPainter &PdfPages::painter()
{
    return m_painter;
}

QPdfWriter &PdfPages::writer()
{
    return m_writer;
}

qreal PdfPages::width() const
{
    return m_writer.width();
}

qreal PdfPages::height() const
{
    return m_writer.height();
}

qreal PdfPages::contentBottom() const
{
    return height() - m_footerHeight;
}

qreal PdfPages::y() const
{
    return m_y;
}

void PdfPages::setY(qreal y)
{
    m_y = y;
}

void PdfPages::advance(qreal height)
{
    m_y += height;
}

int PdfPages::page() const
{
    return m_page;
}

void PdfPages::newPage()
{
    // Has to run before the writer moves on, while painting still goes to the old page. finish()
    // does not call it, so the last page gets no page end from here.
    if (m_pageEnd)
        m_pageEnd();
    m_writer.newPage();
    ++m_page;
    m_y = 0;
}

void PdfPages::blockBreak(qreal height)
{
    if (m_y + height > contentBottom())
        newPage();
}

QTextOption PdfPages::wrapping()
{
    // Words that are wider than a line (a long link, a name without blanks) are
    // broken rather than cut off at the margin.
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Also leaves the font set on the painter; drawText() and flowLines() rely on that.
qreal PdfPages::measure(const QFont &font, const QString &text, qreal x)
{
    m_painter.setFont(font);
    return m_painter.boundingRect(QRectF(0, 0, width() - x, MEASURE_HEIGHT), text, wrapping()).height();
}

void PdfPages::paragraph(const QFont &font, const QColor &colour, const QString &text, qreal x)
{
    const qreal height = measure(font, text, x);
    // A new page at the top of a page would only add an empty one.
    if (m_y > 0 && m_y + height > contentBottom())
        newPage();
    m_painter.setPen(colour);
    // Still too tall at the top of a page, so it is split into lines.
    if (m_y + height > contentBottom()) {
        flowLines(text, x);
        return;
    }
    m_painter.drawText(QRectF(x, m_y, width() - x, height), text, wrapping());
    m_y += height;
}

void PdfPages::flowingParagraph(const QFont &font, const QColor &colour, const QString &text, qreal x)
{
    const qreal height = measure(font, text, x);
    m_painter.setPen(colour);
    if (m_y + height > contentBottom()) {
        flowLines(text, x);
        return;
    }
    m_painter.drawText(QRectF(x, m_y, width() - x, height), text, wrapping());
    m_y += height;
}

void PdfPages::flowLines(const QString &text, qreal x)
{
    // Line by line over as many pages as it needs, so nothing is lost below the
    // bottom edge.
    QString lines = text;
    // QTextLayout lays out a single paragraph and breaks at a line separator, not at "\n".
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, m_painter.font(), m_painter.device());
    layout.setTextOption(wrapping());
    const qreal leading = qMax(0, m_painter.fontMetrics().leading());
    layout.beginLayout();
    qreal top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width() - x);
        line.setPosition(QPointF(0, top));
        top += line.height() + leading;
    }
    layout.endLayout();
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        if (m_y > 0 && m_y + line.height() > contentBottom())
            newPage();
        // line.y() is the offset within the whole layout; subtracting it puts the line at m_y on
        // the current page.
        line.draw(&m_painter, QPointF(x, m_y - line.y()));
        m_y += line.height() + leading;
    }
}
