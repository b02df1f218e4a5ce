#pragma once

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <functional>

// One A4 PDF at 300 dpi painted top to bottom into memory: the vertical position,
// the page count and the paragraph that moves to the next page when it does not fit.
class PdfPages
{
public:
    static constexpr int RESOLUTION = 300;

    // footerHeightMm: the strip above the paintable bottom that content leaves free.
    PdfPages(const QString &title, qreal marginMm, qreal footerHeightMm);

    bool begin();
    // Ends painting; the finished file, or empty bytes when nothing was painted.
    QByteArray finish();

    // Runs on every page before the next one starts, for example a footer.
    void setPageEnd(const std::function<void()> &pageEnd);

    static qreal mm(qreal millimetres);
    static QFont font(qreal points, bool bold = false);

    QPainter &painter();
    // The writer as set up, for painting the same page set-up another way.
    QPdfWriter &writer();
    qreal width() const;
    qreal height() const;
    qreal contentBottom() const;
    qreal y() const;
    void setY(qreal y);
    void advance(qreal height);
    int page() const;

    void newPage();
    // Starts a new page when a block of that height does not fit below y.
    void blockBreak(qreal height);
    // Word-wrapped text from x to the right edge; y moves below it.
    void paragraph(const QFont &font, const QColor &colour, const QString &text, qreal x = 0);
    // The same, but a text that does not fit goes on below y and runs on over
    // the next pages instead of moving to a page of its own.
    void flowingParagraph(const QFont &font, const QColor &colour, const QString &text, qreal x = 0);
    qreal measure(const QFont &font, const QString &text, qreal x = 0);

private:
    static QTextOption wrapping();
    void flowLines(const QString &text, qreal x);

    QBuffer m_buffer;
    QPdfWriter m_writer;
    QPainter m_painter;
    qreal m_footerHeight;
    qreal m_y = 0;
    int m_page = 1;
    std::function<void()> m_pageEnd;
};
