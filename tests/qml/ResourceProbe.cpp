/*
 * Answers every image request with a small red picture and counts it, so a test can tell that a
 * load was attempted.
 */
#include "ResourceProbe.h"

ResourceProbe::ResourceProbe() : QQuickImageProvider(QQuickImageProvider::Image) { }

int ResourceProbe::requests() const
{
    return m_requests.loadRelaxed();
}

void ResourceProbe::reset()
{
    m_requests.storeRelaxed(0);
}

QImage ResourceProbe::requestImage(const QString &, QSize *size, const QSize &)
{
    // Atomic, because Qt Quick may request images from a loader thread while the test reads the
    // count.
    m_requests.ref();
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    if (size)
        *size = image.size();
    return image;
}
