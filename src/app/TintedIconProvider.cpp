/*
 * Renders an SVG from the resources onto a transparent image and replaces its colours with the one
 * named in the id. An id that parse() refuses leaves the image transparent, at the size asked for
 * or 24 by 24.
 */
#include "app/TintedIconProvider.h"

#include <QColor>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace {
const QSize DEFAULT_SIZE(24, 24);
}

TintedIconProvider::TintedIconProvider() : QQuickImageProvider(QQuickImageProvider::Image) { }

bool TintedIconProvider::parse(const QString &id, QString *path, QColor *color)
{
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    // Exactly six characters must precede the slash, which rules out the shorter and longer forms
    // QColor also accepts, such as #RGB.
    if (slash != 6)
        return false;
    const QColor parsed(QLatin1Char('#') + id.left(slash));
    const QString relative = id.mid(slash + 1).section(QLatin1Char('?'), 0, 0);
    if (!parsed.isValid() || relative.isEmpty() || relative.contains(QStringLiteral(".."))
        || !relative.endsWith(QStringLiteral(".svg")))
        return false;
    *path = QStringLiteral(":/images/") + relative;
    *color = parsed;
    return QFile::exists(*path);
}

QImage TintedIconProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QString path;
    QColor color;
    const QSize target = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : DEFAULT_SIZE;
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (parse(id, &path, &color)) {
        QSvgRenderer renderer(path);
        QPainter painter(&image);
        renderer.render(&painter);
        // SourceIn keeps the alpha already drawn and takes only the colour from the fill: a
        // half-covered edge pixel stays half transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    if (size)
        *size = image.size();
    return image;
}
