#pragma once

#include "platform/DBusTrayTypes.h"

#include <QDBusVariant>
#include <QObject>
#include <QStringList>

#include <functional>

// A flat menu published on the session bus as com.canonical.dbusmenu, the
// form in which a StatusNotifierItem hands its menu to the panel. Entry 0 is
// the root; entries and separators follow from 1 in the order they were added.
class DBusMenuExporter : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    explicit DBusMenuExporter(QObject *parent = nullptr);

    void addEntry(const QString &label, const std::function<void()> &chosen);
    void addSeparator();
    QStringList labels() const;

    uint version() const { return 3; }
    QString textDirection() const;
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public slots:
    uint GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames, DBusMenuLayoutItem &layout);
    DBusMenuItemPropertiesList GetGroupProperties(const QList<int> &ids, const QStringList &propertyNames);
    QDBusVariant GetProperty(int id, const QString &name);
    void Event(int id, const QString &eventId, const QDBusVariant &data, uint timestamp);
    QList<int> EventGroup(const DBusMenuEventList &events);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors);

signals:
    void ItemsPropertiesUpdated(const DBusMenuItemPropertiesList &updatedProps,
                                const DBusMenuItemKeysList &removedProps);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

private:
    struct Entry
    {
        QString label;
        bool separator = false;
        std::function<void()> chosen;
    };

    bool exists(int id) const;
    QVariantMap properties(int id, const QStringList &names) const;
    DBusMenuLayoutItem layoutOf(int id, int depth, const QStringList &names) const;
    bool handleEvent(int id, const QString &eventId);

    QList<Entry> m_entries;
};
