/*
 * Declares the object that a panel reads over D-Bus to show and operate a tray icon. The class
 * info names the interface, the properties hold what the panel reads, and the public slots are the
 * calls it can make. Qt exposes them under the names written here, so their spelling and capital
 * letters are part of the protocol and cannot be changed freely.
 */
#pragma once

#include "platform/DBusTrayTypes.h"

#include <QDBusObjectPath>
#include <QImage>
#include <QObject>

// The tray icon as the panel sees it: org.kde.StatusNotifierItem at
// /StatusNotifierItem. The icon goes by its name in the icon theme where it
// is installed, and always as pictures for panels that cannot find it.
class StatusNotifierItem : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ iconThemePath)
    Q_PROPERTY(QString IconName READ iconName)
    Q_PROPERTY(DBusIconPixmapList IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ emptyText)
    Q_PROPERTY(DBusIconPixmapList OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ emptyText)
    Q_PROPERTY(DBusIconPixmapList AttentionIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ emptyText)
    Q_PROPERTY(DBusToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)

public:
    static const QString PATH;

    StatusNotifierItem(const QString &id, const QString &title, const QImage &image, const QString &menuPath,
                       QObject *parent = nullptr);

    // The first of the names that the icon theme has, or none.
    static QString installedIconName(const QStringList &names);
    // Gives one picture for each built-in size, or an empty list for a null image.
    static DBusIconPixmapList pixmapsOf(const QImage &image);

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return m_id; }
    QString title() const { return m_title; }
    QString status() const { return QStringLiteral("Active"); }
    // Zero tells the panel that no window is tied to the item.
    int windowId() const { return 0; }
    QString iconThemePath() const { return QString(); }
    QString iconName() const { return m_iconName; }
    DBusIconPixmapList iconPixmap() const { return m_pixmaps; }
    // One empty answer shared by the overlay name, the attention name and the attention movie.
    QString emptyText() const { return QString(); }
    DBusIconPixmapList noPixmaps() const { return {}; }
    DBusToolTip toolTip() const;
    // False leaves the plain click to Activate(); with true a panel would open the menu instead.
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const { return m_menu; }

public slots:
    void Activate(int x, int y);
    void SecondaryActivate(int x, int y);
    void ContextMenu(int x, int y);
    void Scroll(int delta, const QString &orientation);

signals:
    void activated();

    // In the protocol these signals tell a panel to read the matching property again; NewStatus
    // carries the new value itself.
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString &status);

private:
    // Constant for the object's life, so a different title, icon or menu path takes a new object.
    const QString m_id;
    const QString m_title;
    const QString m_iconName;
    const DBusIconPixmapList m_pixmaps;
    const QDBusObjectPath m_menu;
};
