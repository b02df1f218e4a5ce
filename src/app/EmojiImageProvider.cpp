/*
 * Serves symbols as square images on a transparent ground, drawn with the given font and cached as
 * PNG files. The id is decoded and checked, then symbol and side make the file name; a usable file
 * is loaded, otherwise the symbol is drawn and stored. A rejected id yields an empty image, not an
 * error. The members are only read here after construction, so requests share nothing but the
 * files.
 */
#include "app/EmojiImageProvider.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <QSaveFile>
#include <QUrl>

namespace {
constexpr int DEFAULT_SIDE = 32;
constexpr int LARGEST_SIDE = 512;
// A symbol is a few code points: a base, modifiers and joiners.
constexpr int LONGEST_SYMBOL = 16;
constexpr QChar EMOJI_SELECTOR(0xFE0F);
}

EmojiImageProvider::EmojiImageProvider(const QString &cacheDirectory, const QString &fontFamily)
    : QQuickImageProvider(QQuickImageProvider::Image), m_cacheDirectory(cacheDirectory), m_fontFamily(fontFamily)
{ }

QString EmojiImageProvider::symbolOf(const QString &id)
{
    // Cut at the first ? before decoding, so a query after the symbol is ignored.
    const QString symbol = QUrl::fromPercentEncoding(id.section(QLatin1Char('?'), 0, 0).toUtf8());
    // size() counts UTF-16 units, so a code point beyond U+FFFF uses up two of the sixteen.
    if (symbol.isEmpty() || symbol.size() > LONGEST_SYMBOL)
        return {};
    for (qsizetype index = 0; index < symbol.size(); ++index) {
        const QChar character = symbol.at(index);
        if (character.isSpace() || character == QLatin1Char('/') || character == QLatin1Char('.'))
            return {};
        // Letters and digits are words, unless the emoji selector makes one a symbol (ℹ️, 1️⃣).
        const bool emojiPresentation = index + 1 < symbol.size() && symbol.at(index + 1) == EMOJI_SELECTOR;
        if (character.isLetterOrNumber() && !emojiPresentation)
            return {};
    }
    return symbol;
}

QString EmojiImageProvider::fileNameOf(const QString &symbol, int side)
{
    // U+2139 U+FE0F at side 32 becomes 2139-fe0f_32.png, plain ASCII whatever the symbol.
    QStringList codePoints;
    for (const char32_t codePoint : symbol.toUcs4())
        codePoints << QString::number(codePoint, 16);
    return codePoints.join(QLatin1Char('-')) + QLatin1Char('_') + QString::number(side) + QStringLiteral(".png");
}

QImage EmojiImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const int asked = requestedSize.isValid() ? qMax(requestedSize.width(), requestedSize.height()) : 0;
    // A missing or zero size gives 32, and 2000 is cut to 512.
    const int side = qBound(1, asked > 0 ? asked : DEFAULT_SIDE, LARGEST_SIDE);
    const QString symbol = symbolOf(id);
    QImage image;
    if (!symbol.isEmpty()) {
        const QString path = QDir(m_cacheDirectory).filePath(fileNameOf(symbol, side));
        // A file that does not decode or has another size counts as absent and is drawn anew.
        if (!image.load(path, "PNG") || image.size() != QSize(side, side)) {
            image = draw(symbol, side);
            keep(image, path);
        }
    } else {
        image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    if (size)
        *size = image.size();
    return image;
}

QImage EmojiImageProvider::draw(const QString &symbol, int side) const
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The size below is an integer division: side 32 gives 27 pixels. Side 1 would give 0, which
    // setPixelSize does not accept, hence the minimum.
    QFont font(m_fontFamily);
    // The same glyph size as a label of the font at six sevenths of the side.
    font.setPixelSize(qMax(1, side * 6 / 7));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, symbol);
    return image;
}

// Best effort: without a cache folder the symbol is drawn again next time.
void EmojiImageProvider::keep(const QImage &image, const QString &path) const
{
    if (m_cacheDirectory.isEmpty() || !QDir().mkpath(m_cacheDirectory))
        return;
    // Written to a temporary file and renamed on commit, so a reader does not meet a half-written
    // PNG; without the commit the old file stays.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && image.save(&file, "PNG"))
        file.commit();
}
