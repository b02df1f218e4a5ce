#pragma once

#include <QQuickImageProvider>

// Draws the one-colour pictures of the interface in a colour of the theme:
// image://tinted/RRGGBB/icons/ok.svg is :/images/icons/ok.svg in #RRGGBB.
// Cheaper than a shader effect per icon, and sharp at every scale.
class TintedIconProvider : public QQuickImageProvider
{
public:
    TintedIconProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The resource path and colour of an id; false for anything outside the pictures.
    static bool parse(const QString &id, QString *path, QColor *color);
};
