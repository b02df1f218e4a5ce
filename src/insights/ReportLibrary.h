/*
 * Declares a writer whose two kinds of document take the same path: a local PdfPages goes by
 * reference through private draw methods and ends in writeFile, which returns the path. The object
 * keeps nothing but its data source. Page position and painter state live in PdfPages, so the draw
 * methods, although const, depend on the order in which they are called.
 */
#pragma once

#include <QFont>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QRgb>
#include <QString>

class InsightsLibrary;
class PdfPages;

// Writes the PDF report of a period and short titled documents, page by page,
// into the private folder for files the user copies or sends on.
class ReportLibrary : public QObject
{
    Q_OBJECT

public:
    explicit ReportLibrary(InsightsLibrary *insights, QObject *parent = nullptr);

    // Returns the path of the written file, or an empty string on failure. extraSections is a JSON
    // array of objects with "heading" and "text".
    Q_INVOKABLE QString createReport(int days, bool includeNotes, const QString &profileName,
                                     const QString &extraSections) const;
    Q_INVOKABLE QString createReport(int days, bool includeNotes, const QString &profileName) const;
    Q_INVOKABLE QString suggestedFileName() const;

    // Takes sections in the same JSON form as createReport, but needs no InsightsLibrary.
    Q_INVOKABLE QString createTextDocument(const QString &title, const QString &subtitle, const QString &sections,
                                           const QString &fileName) const;

    // Plain 0xRRGGBB without alpha: QColor built from a QRgb ignores the alpha part and is opaque.
    static constexpr QRgb TEXT_COLOUR = 0x222222;
    static constexpr QRgb MUTED_COLOUR = 0x666666;
    static constexpr QRgb RULE_COLOUR = 0xdddddd;
    // Curves and legend both use these three, so a change here keeps them matching.
    static constexpr QRgb WELLBEING_COLOUR = 0x2e7d32;
    static constexpr QRgb ENERGY_COLOUR = 0x1565c0;
    static constexpr QRgb STRESS_COLOUR = 0xe65100;
    static constexpr QRgb TRIGGER_COLOUR = 0x7e57c2;

    // A day text in the default locale's short form, or unchanged when it is no date.
    static QString dayText(const QString &day);
    // "[^\w\-. ]" with ASCII word characters only, each replaced by "_".
    static QString safeFileName(const QString &fileName);

private:
    static QFont bodyFont();
    static QFont boldFont();
    static QFont smallFont();

    void drawFooter(PdfPages &pages) const;
    void drawHeading(PdfPages &pages, const QString &text) const;
    void drawTitleBlock(PdfPages &pages, const QString &profileName, const QJsonObject &statistics) const;
    void drawSummary(PdfPages &pages, const QJsonObject &summary) const;
    void drawSummaryRow(PdfPages &pages, const QString &label, const QString &value) const;
    void drawCourse(PdfPages &pages, const QJsonArray &days) const;
    void drawGrid(PdfPages &pages, const QRectF &chart) const;
    // key names the field of each day object to plot, on a scale of 0 to 100.
    void drawCurve(PdfPages &pages, const QRectF &chart, const QJsonArray &days, const QString &key, QRgb colour) const;
    void drawLegend(PdfPages &pages) const;
    void drawTriggers(PdfPages &pages, const QJsonArray &triggers) const;
    void drawScales(PdfPages &pages, const QJsonArray &scales) const;
    void drawConnections(PdfPages &pages, const QJsonObject &correlations) const;
    void drawExtraSections(PdfPages &pages, const QString &extraSections) const;
    void drawNotes(PdfPages &pages, int days) const;

    void drawTextSection(PdfPages &pages, const QString &heading, const QString &text) const;

    static QJsonArray parseArray(const QString &json);
    static QString writeFile(const QString &fileName, PdfPages &pages);

    // Not owned, so it has to outlive this object. It may be null; createReport then returns an
    // empty string.
    InsightsLibrary *m_insights;
};
