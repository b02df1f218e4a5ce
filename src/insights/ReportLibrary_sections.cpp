/*
 * Paints the body sections of the report from JSON: a line chart per day, trigger bars, scales,
 * connections, extra sections and notes. Text flows through PdfPages::paragraph, which moves y
 * itself, while charts and bars are painted at computed positions and then move y by hand. Such
 * blocks first reserve their height, because a page break in the middle would separate their
 * parts. The painter is shared, so code that fills shapes resets the brush when it is done.
 */
#include "insights/ReportLibrary.h"

#include "insights/InsightsLibrary.h"
#include "insights/PdfPages.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QPainterPath>

namespace {
// Room to the left of the chart for the value labels, which drawGrid paints 9 mm wide.
constexpr qreal CHART_LEFT_MM = 10;
constexpr qreal CHART_HEIGHT_MM = 60;

QString oneDecimal(double value)
{
    // Uses the decimal separator of the default locale, so 6.5 reads "6,5" in German.
    return QLocale().toString(value, 'f', 1);
}
}

void ReportLibrary::drawCourse(PdfPages &pages, const QJsonArray &days) const
{
    // One day gives no line to draw. The check also guarantees that first() and last() below, and
    // in drawCurve, have an element.
    if (days.size() < 2)
        return;
    drawHeading(pages, tr("Course per day"));
    // The chart takes 60 mm, the gap 1 mm, the date row 6 mm and the legend 6 mm, 73 mm in all, so
    // the whole figure stays on one page.
    pages.blockBreak(PdfPages::mm(74));
    const qreal left = PdfPages::mm(CHART_LEFT_MM);
    const QRectF chart(left, pages.y(), pages.width() - left, PdfPages::mm(CHART_HEIGHT_MM));
    drawGrid(pages, chart);
    drawCurve(pages, chart, days, QStringLiteral("wellbeing"), WELLBEING_COLOUR);
    drawCurve(pages, chart, days, QStringLiteral("energy"), ENERGY_COLOUR);
    drawCurve(pages, chart, days, QStringLiteral("stress"), STRESS_COLOUR);

    QPainter &painter = pages.painter();
    // Grid and curves do not move y, so it is set below the chart here.
    pages.setY(chart.bottom() + PdfPages::mm(1));
    painter.setFont(smallFont());
    painter.setPen(QColor(MUTED_COLOUR));
    const qreal half = chart.width() / 2;
    painter.drawText(QRectF(left, pages.y(), half, PdfPages::mm(4)), Qt::AlignLeft,
                     dayText(days.first().toObject().value(QLatin1String("day")).toString()));
    painter.drawText(QRectF(left + half, pages.y(), half, PdfPages::mm(4)), Qt::AlignRight,
                     dayText(days.last().toObject().value(QLatin1String("day")).toString()));
    pages.advance(PdfPages::mm(6));
    drawLegend(pages);
}

void ReportLibrary::drawGrid(PdfPages &pages, const QRectF &chart) const
{
    QPainter &painter = pages.painter();
    painter.setFont(smallFont());
    for (int value = 0; value <= 100; value += 25) {
        // y grows downwards, so values are subtracted from the bottom edge: on the 60 mm chart, 25
        // lies 15 mm above it and 100 on the top edge.
        const qreal line = chart.bottom() - value * chart.height() / 100;
        painter.setPen(QPen(QColor(RULE_COLOUR), PdfPages::mm(0.2), Qt::SolidLine));
        painter.drawLine(QPointF(chart.left(), line), QPointF(pages.width(), line));
        painter.setPen(QColor(MUTED_COLOUR));
        // The 4 mm box is centred on its line and ends 1 mm before the chart.
        painter.drawText(QRectF(0, line - PdfPages::mm(2), PdfPages::mm(9), PdfPages::mm(4)),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
    }
}

void ReportLibrary::drawCurve(PdfPages &pages, const QRectF &chart, const QJsonArray &days, const QString &key,
                              QRgb colour) const
{
    const QDate first = QDate::fromString(days.first().toObject().value(QLatin1String("day")).toString(), Qt::ISODate);
    const QDate last = QDate::fromString(days.last().toObject().value(QLatin1String("day")).toString(), Qt::ISODate);
    // At least 1, so that two entries of the same date do not divide by zero.
    const qreal span = qMax<qint64>(1, first.daysTo(last));
    QPainterPath path;
    for (qsizetype index = 0; index < days.size(); ++index) {
        const QJsonObject day = days.at(index).toObject();
        const QDate date = QDate::fromString(day.value(QLatin1String("day")).toString(), Qt::ISODate);
        // x follows the date, not the index, so missing days keep their width and are bridged by a
        // straight line. With entries on day 1, day 3 and day 11 the span is 10, and the second
        // point lies at 2/10 of the width. A value of 75 lies 45 mm above the bottom; a missing
        // key reads as 0.
        const QPointF point(chart.left() + chart.width() * first.daysTo(date) / span,
                            chart.bottom() - day.value(key).toDouble() * chart.height() / 100);
        if (index == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    QPainter &painter = pages.painter();
    painter.setPen(QPen(QColor(colour), PdfPages::mm(0.6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // With a brush set, drawPath would also fill the area enclosed by the curve.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void ReportLibrary::drawLegend(PdfPages &pages) const
{
    const QList<QPair<QString, QRgb>> entries{
        {tr("Well-being"), WELLBEING_COLOUR}, {tr("Energy"), ENERGY_COLOUR}, {tr("Stress"), STRESS_COLOUR}};
    QPainter &painter = pages.painter();
    painter.setFont(bodyFont());
    qreal x = PdfPages::mm(CHART_LEFT_MM);
    for (const auto &entry : entries) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(entry.second));
        painter.drawRect(QRectF(x, pages.y() + PdfPages::mm(1), PdfPages::mm(6), PdfPages::mm(2.5)));
        painter.setPen(QColor(TEXT_COLOUR));
        painter.drawText(QRectF(x + PdfPages::mm(8), pages.y(), PdfPages::mm(40), PdfPages::mm(5)),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.first);
        // The label starts 8 mm after x, so 16 mm plus its width leaves 8 mm before the next
        // swatch. The width is measured with the font set above, so translated labels of other
        // lengths keep that gap.
        x += painter.fontMetrics().horizontalAdvance(entry.first) + PdfPages::mm(16);
    }
    painter.setBrush(Qt::NoBrush);
    pages.advance(PdfPages::mm(6));
}

void ReportLibrary::drawTriggers(PdfPages &pages, const QJsonArray &triggers) const
{
    if (triggers.isEmpty())
        return;
    drawHeading(pages, tr("Triggers (average, 0 to 10)"));
    QPainter &painter = pages.painter();
    // Label, bar and value share the width: of 180 mm, the label gets 63 mm and the bar 90 mm, and
    // the value starts at 156 mm.
    const qreal labelWidth = 0.35 * pages.width();
    const qreal barWidth = 0.5 * pages.width();
    const qreal valueX = labelWidth + barWidth + PdfPages::mm(3);
    const qreal radius = PdfPages::mm(1);
    for (const QJsonValue &value : triggers) {
        const QJsonObject trigger = value.toObject();
        const double average = trigger.value(QLatin1String("average")).toDouble();
        pages.blockBreak(PdfPages::mm(7));
        // Read after the possible page break, as are the font and pen set below: the footer of the
        // finished page leaves its own in the painter.
        const qreal y = pages.y();
        painter.setFont(bodyFont());
        painter.setPen(QColor(TEXT_COLOUR));
        painter.drawText(QRectF(0, y, labelWidth, PdfPages::mm(6)), Qt::AlignLeft | Qt::AlignVCenter,
                         trigger.value(QLatin1String("displayName")).toString());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(RULE_COLOUR));
        painter.drawRoundedRect(QRectF(labelWidth, y + PdfPages::mm(1.5), barWidth, PdfPages::mm(3)), radius, radius);
        painter.setBrush(QColor(TRIGGER_COLOUR));
        // Painted over the full-width track; 10 fills it, and an average of 6 covers 54 of 90 mm.
        painter.drawRoundedRect(QRectF(labelWidth, y + PdfPages::mm(1.5), average * barWidth / 10, PdfPages::mm(3)),
                                radius, radius);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QColor(TEXT_COLOUR));
        painter.drawText(QRectF(valueX, y, pages.width() - valueX, PdfPages::mm(6)), Qt::AlignLeft | Qt::AlignVCenter,
                         oneDecimal(average));
        pages.advance(PdfPages::mm(7));
    }
}

void ReportLibrary::drawScales(PdfPages &pages, const QJsonArray &scales) const
{
    if (scales.isEmpty())
        return;
    drawHeading(pages, tr("Additional scales"));
    for (const QJsonValue &value : scales) {
        const QJsonObject scale = value.toObject();
        const QString name = scale.value(QLatin1String("displayName")).toString();
        const double average = scale.value(QLatin1String("average")).toDouble();
        const int count = scale.value(QLatin1String("count")).toInt();
        // Type 1 is a yes/no scale whose average is the share of yes answers, so 0.4 prints as 40
        // %; the others print their average out of 10. count selects the plural form and fills %n.
        // Both values go into one arg call, so a scale name that contains "%2" is not replaced in
        // turn.
        const QString line
            = scale.value(QLatin1String("type")).toInt() == 1
                  ? tr("%1: yes in %2 % of %n entries", nullptr, count)
                        .arg(name, QString::number(qRound(average * 100)))
                  : tr("%1: %2 of 10 on average (%n entries)", nullptr, count).arg(name, oneDecimal(average));
        pages.paragraph(bodyFont(), QColor(TEXT_COLOUR), line);
        pages.advance(PdfPages::mm(1));
    }
}

void ReportLibrary::drawConnections(PdfPages &pages, const QJsonObject &correlations) const
{
    drawHeading(pages, tr("Possible connections"));
    bool any = false;
    for (const QJsonValue &value : correlations.value(QLatin1String("items")).toArray()) {
        const QJsonObject item = value.toObject();
        // Items without enough data are left out; if none remains, the sentence after the loop
        // takes their place.
        if (!item.value(QLatin1String("enoughData")).toBool())
            continue;
        any = true;
        const bool notable = item.value(QLatin1String("notable")).toBool();
        pages.paragraph(notable ? boldFont() : bodyFont(), QColor(TEXT_COLOUR),
                        QStringLiteral("• ") + item.value(QLatin1String("text")).toString());
        pages.advance(PdfPages::mm(1.5));
    }
    if (!any)
        pages.paragraph(bodyFont(), QColor(TEXT_COLOUR),
                        tr("There is not enough data yet to compare days with each other."));
    pages.advance(PdfPages::mm(1));
    // Printed even when no item was shown. The bold type it explains is the notable flag above.
    pages.paragraph(smallFont(), QColor(MUTED_COLOUR),
                    tr("Days with high values (6 to 10) are compared with days with low values (0 to 3). Bold: clear "
                       "difference of at least %1 percentage points that is unlikely to be chance. A connection does "
                       "not prove a cause.")
                        .arg(10));
}

void ReportLibrary::drawExtraSections(PdfPages &pages, const QString &extraSections) const
{
    for (const QJsonValue &value : parseArray(extraSections)) {
        const QJsonObject section = value.toObject();
        const QString text = section.value(QLatin1String("text")).toString().trimmed();
        // A section without text is dropped together with its heading.
        if (text.isEmpty())
            continue;
        drawHeading(pages, section.value(QLatin1String("heading")).toString());
        // Each line becomes its own paragraph, which puts 1 mm between lines as well as between
        // sections.
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            pages.paragraph(bodyFont(), QColor(TEXT_COLOUR), line);
            pages.advance(PdfPages::mm(1));
        }
    }
}

void ReportLibrary::drawNotes(PdfPages &pages, int days) const
{
    drawHeading(pages, tr("Notes"));
    const QJsonArray notes = m_insights->notes(days);
    // Unlike triggers and scales, this section keeps its heading when empty, since the notes were
    // asked for.
    if (notes.isEmpty()) {
        pages.paragraph(bodyFont(), QColor(TEXT_COLOUR), tr("There are no notes in this period."));
        return;
    }
    for (const QJsonValue &value : notes) {
        const QJsonObject note = value.toObject();
        const QString stamp = note.value(QLatin1String("stamp")).toString();
        // 19 characters are yyyy-MM-ddTHH:mm:ss. Fractions and a zone offset are cut off, so the
        // clock time is shown as written in the stamp, without conversion. A stamp that does not
        // parse is shown unchanged.
        const QDateTime time = QDateTime::fromString(stamp.left(19), Qt::ISODate);
        const QString shownTime = time.isValid() ? QLocale().toString(time, QLocale::ShortFormat) : stamp;
        // Every type other than "mood" is labelled as a trigger note.
        const QString kind
            = note.value(QLatin1String("type")).toString() == QLatin1String("mood") ? tr("Mood") : tr("Triggers");
        pages.paragraph(boldFont(), QColor(TEXT_COLOUR), tr("%1 (%2)").arg(shownTime, kind));
        // Indented by 4 mm, so the text stands apart from its bold time line.
        pages.paragraph(bodyFont(), QColor(TEXT_COLOUR), note.value(QLatin1String("notes")).toString(),
                        PdfPages::mm(4));
        pages.advance(PdfPages::mm(2));
    }
}
