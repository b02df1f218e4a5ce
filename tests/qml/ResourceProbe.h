#pragma once

#include <QAtomicInt>
#include <QQuickImageProvider>

// An image provider that counts what is asked of it, so a test can see
// whether a page tried to load an "image://probe/…" resource.
class ResourceProbe : public QQuickImageProvider
{
    Q_OBJECT
    Q_PROPERTY(int requests READ requests)

public:
    ResourceProbe();

    int requests() const;
    Q_INVOKABLE void reset();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    QAtomicInt m_requests;
};
