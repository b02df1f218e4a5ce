/*
 * Supplies a panel with a tray icon over D-Bus and turns a click on it into a signal. The icon
 * data is worked out once, in the constructor: the name of an installed icon, if there is one, and
 * the picture in several sizes. Of the calls a panel can make, only Activate() has an effect.
 */
#include "platform/StatusNotifierItem.h"

#include "foundation/ApplicationInfo.h"

#include <QStandardPaths>
#include <QtEndian>

const QString StatusNotifierItem::PATH = QStringLiteral("/StatusNotifierItem");

namespace {
// Panels pick the picture nearest their size.
constexpr int pixmapSizes[] = {16, 22, 32, 48, 64};

const QStringList iconFiles
    = {QStringLiteral("icons/hicolor/scalable/apps/%1.svg"), QStringLiteral("icons/hicolor/symbolic/apps/%1.svg"),
       QStringLiteral("icons/hicolor/48x48/apps/%1.png")};
}

StatusNotifierItem::StatusNotifierItem(const QString &id, const QString &title, const QImage &image,
                                       const QString &menuPath, QObject *parent)
    : QObject(parent), m_id(id), m_title(title),
      m_iconName(
          installedIconName({ApplicationInfo::DESKTOP_ID + QStringLiteral("-symbolic"), ApplicationInfo::DESKTOP_ID})),
      m_pixmaps(pixmapsOf(image)), m_menu(menuPath)
{
    DBusTrayTypes::registerTypes();
}

// The order of the names comes before the order of the files: a first name found only as PNG wins
// over a second one with an SVG. Only the hicolor paths listed above are searched.
QString StatusNotifierItem::installedIconName(const QStringList &names)
{
    for (const QString &name : names) {
        for (const QString &file : iconFiles) {
            if (!QStandardPaths::locate(QStandardPaths::GenericDataLocation, file.arg(name)).isEmpty())
                return name;
        }
    }
    return QString();
}

DBusIconPixmapList StatusNotifierItem::pixmapsOf(const QImage &image)
{
    DBusIconPixmapList pixmaps;
    if (image.isNull())
        return pixmaps;
    for (const int size : pixmapSizes) {
        const QImage scaled = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_ARGB32);
        // The sides come from the scaled image, not from size, because the proportions are kept: a
        // picture of 100x50 becomes 16x8 at size 16 and takes 512 bytes.
        DBusIconPixmap pixmap{scaled.width(), scaled.height(), QByteArray()};
        pixmap.bytes.resize(qsizetype(scaled.width()) * scaled.height() * 4);
        auto *out = reinterpret_cast<quint32 *>(pixmap.bytes.data());
        for (int y = 0; y < scaled.height(); ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(scaled.constScanLine(y));
            // Format_ARGB32 holds a pixel as one number in the machine's byte order, while the
            // panel expects the bytes as A, R, G, B; big-endian order gives that on every machine.
            for (int x = 0; x < scaled.width(); ++x)
                *out++ = qToBigEndian(line[x]);
        }
        pixmaps.append(pixmap);
    }
    return pixmaps;
}

DBusToolTip StatusNotifierItem::toolTip() const
{
    // The pictures go along only when there is no icon name, unlike IconPixmap, which carries them
    // in both cases.
    return {m_iconName, m_iconName.isEmpty() ? m_pixmaps : DBusIconPixmapList(), m_title, QString()};
}

void StatusNotifierItem::Activate(int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    emit activated();
}

void StatusNotifierItem::SecondaryActivate(int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
}

// The panel shows the exported menu itself.
void StatusNotifierItem::ContextMenu(int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
}

void StatusNotifierItem::Scroll(int delta, const QString &orientation)
{
    Q_UNUSED(delta);
    Q_UNUSED(orientation);
}
