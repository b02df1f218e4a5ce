#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>

// Reads a PDF the way a user's tools do, through Debian's poppler-utils, so
// tests never trust our own idea of the file.
class PopplerTools
{
public:
    struct Word
    {
        int page = 0; // from 1
        QString text;
        QRectF box; // in points from the page's top left corner
    };

    // pdfinfo's "Key: value" lines; empty when the file is not a readable PDF.
    static QMap<QString, QString> info(const QString &path);
    // pdftotext's output, in reading order or in the page's physical layout.
    static QString text(const QString &path, bool layout = false);
    static QList<Word> words(const QString &path);
    // One page rendered by pdftoppm; a null image on failure.
    static QImage render(const QString &path, int page, int dpi);

    // Whether the parts stand in this order in the text; names the first one that does not.
    static bool inOrder(const QString &text, const QStringList &parts, QString &missing);

    static constexpr qreal POINTS_PER_MM = 72.0 / 25.4;
};
