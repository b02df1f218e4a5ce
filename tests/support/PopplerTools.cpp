/*
 * Runs the poppler command line tools on a PDF and turns their output into Qt types. info(),
 * text() and words() parse what a tool prints, while render() loads the image file it writes. They
 * share runTool(), which warns and returns nothing on failure, so callers see empty results rather
 * than errors.
 */
#include "PopplerTools.h"

#include "ExternalProcess.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
constexpr int TIMEOUT_MS = 60000;

// Output of a failed tool is thrown away even if there was some, so a half-read PDF can't pass for
// a complete one.
QByteArray runTool(const QString &program, const QStringList &arguments)
{
    const ExternalProcess::Result result = ExternalProcess::run(program, arguments, QByteArray(), TIMEOUT_MS);
    if (!result.finished)
        qWarning("%s failed: %s", qPrintable(program), result.describe().constData());
    return result.finished ? result.output : QByteArray();
}

QString unescaped(const QString &html)
{
    QString text = html;
    text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&#39;"), QLatin1String("'"));
    // The ampersand must come last. "&amp;lt;" stands for the text "&lt;"; replaced first, it
    // would become "&lt;" and then wrongly "<".
    return text.replace(QLatin1String("&amp;"), QLatin1String("&"));
}
}

QMap<QString, QString> PopplerTools::info(const QString &path)
{
    QMap<QString, QString> fields;
    const QStringList lines = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {path})).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // Splits at the first colon only, so a value such as a time keeps its own. Lines without a
        // key are skipped.
        if (colon > 0)
            fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return fields;
}

QString PopplerTools::text(const QString &path, bool layout)
{
    QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (layout)
        arguments << QStringLiteral("-layout");
    arguments << path << QStringLiteral("-");
    // Compatibility forms turn ligatures such as "ﬁ" back into their letters.
    return QString::fromUtf8(runTool(QStringLiteral("pdftotext"), arguments)).normalized(QString::NormalizationForm_KC);
}

QList<PopplerTools::Word> PopplerTools::words(const QString &path)
{
    const QString html
        = QString::fromUtf8(runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                                  QStringLiteral("UTF-8"), path, QStringLiteral("-")}));
    // Matches page starts and words in one pass. Words carry no page number, so the count of
    // "<page " seen so far supplies it.
    static const QRegularExpression element(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Word> words;
    int page = 0;
    for (auto match = element.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        if (found.captured(0) == QLatin1String("<page ")) {
            ++page;
            continue;
        }
        const QPointF topLeft(found.captured(1).toDouble(), found.captured(2).toDouble());
        const QPointF bottomRight(found.captured(3).toDouble(), found.captured(4).toDouble());
        const QString text = unescaped(found.captured(5)).normalized(QString::NormalizationForm_KC);
        words.append({page, text, QRectF(topLeft, bottomRight)});
    }
    return words;
}

QImage PopplerTools::render(const QString &path, int page, int dpi)
{
    QTemporaryDir directory;
    const QString prefix = directory.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), path, prefix});
    // With -singlefile the tool adds just ".png" to the prefix, no page number. The image is
    // loaded here, before the temporary directory is deleted on return.
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Each search starts behind the previous match. In "a b a" the parts b, a are found at 2 and 4,
// but b, b fails with missing set to "b". On success missing is left as it was.
bool PopplerTools::inOrder(const QString &text, const QStringList &parts, QString &missing)
{
    qsizetype from = 0;
    for (const QString &part : parts) {
        const qsizetype found = text.indexOf(part, from);
        if (found < 0) {
            missing = part;
            return false;
        }
        from = found + part.size();
    }
    return true;
}
