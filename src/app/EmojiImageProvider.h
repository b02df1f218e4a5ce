#pragma once

#include <QQuickImageProvider>

// Draws a symbol of the colour emoji font as a picture and keeps it in the
// cache folder: image://emoji/%F0%9F%AB%A7 is the percent-encoded symbol. A
// colour glyph costs the font's large bitmap decoded and scaled on every
// start; a kept picture of the size shown costs a small file.
class EmojiImageProvider : public QQuickImageProvider
{
public:
    EmojiImageProvider(const QString &cacheDirectory, const QString &fontFamily);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The symbol of an id; empty for anything that is no short symbol.
    static QString symbolOf(const QString &id);
    // The kept picture's file name: the symbol's code points and the size.
    static QString fileNameOf(const QString &symbol, int side);

private:
    QImage draw(const QString &symbol, int side) const;
    void keep(const QImage &image, const QString &path) const;

    QString m_cacheDirectory;
    QString m_fontFamily;
};
