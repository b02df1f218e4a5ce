#include "platform/DBusMenuExporter.h"

#include <QGuiApplication>
#include <QMetaObject>

namespace {
constexpr uint layoutRevision = 1;

QVariantMap onlyNamed(QVariantMap all, const QStringList &names)
{
    if (names.isEmpty())
        return all;
    for (auto it = all.begin(); it != all.end();)
        it = names.contains(it.key()) ? std::next(it) : all.erase(it);
    return all;
}

// An underscore marks the access key in dbusmenu labels; ours has none.
QString escapedLabel(QString label)
{
    return label.replace(QLatin1Char('_'), QLatin1String("__"));
}
}

DBusMenuExporter::DBusMenuExporter(QObject *parent) : QObject(parent)
{
    DBusTrayTypes::registerTypes();
}

void DBusMenuExporter::addEntry(const QString &label, const std::function<void()> &chosen)
{
    m_entries.append({label, false, chosen});
}

void DBusMenuExporter::addSeparator()
{
    m_entries.append({QString(), true, {}});
}

QStringList DBusMenuExporter::labels() const
{
    QStringList labels;
    for (const Entry &entry : m_entries)
        labels.append(entry.label);
    return labels;
}

QString DBusMenuExporter::textDirection() const
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr");
}

bool DBusMenuExporter::exists(int id) const
{
    return id >= 0 && id <= m_entries.size();
}

QVariantMap DBusMenuExporter::properties(int id, const QStringList &names) const
{
    QVariantMap all;
    if (id == 0) {
        all.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else {
        const Entry &entry = m_entries.at(id - 1);
        if (entry.separator)
            all.insert(QStringLiteral("type"), QStringLiteral("separator"));
        else
            all.insert(QStringLiteral("label"), escapedLabel(entry.label));
        all.insert(QStringLiteral("enabled"), true);
        all.insert(QStringLiteral("visible"), true);
    }
    return onlyNamed(all, names);
}

DBusMenuLayoutItem DBusMenuExporter::layoutOf(int id, int depth, const QStringList &names) const
{
    DBusMenuLayoutItem item;
    item.id = id;
    item.properties = properties(id, names);
    if (id == 0 && depth != 0) {
        for (int child = 1; child <= m_entries.size(); ++child)
            item.children.append(layoutOf(child, depth - 1, names));
    }
    return item;
}

uint DBusMenuExporter::GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                                 DBusMenuLayoutItem &layout)
{
    layout = layoutOf(exists(parentId) ? parentId : 0, recursionDepth, propertyNames);
    return layoutRevision;
}

DBusMenuItemPropertiesList DBusMenuExporter::GetGroupProperties(const QList<int> &ids, const QStringList &propertyNames)
{
    DBusMenuItemPropertiesList list;
    for (const int id : ids) {
        if (exists(id))
            list.append({id, properties(id, propertyNames)});
    }
    return list;
}

QDBusVariant DBusMenuExporter::GetProperty(int id, const QString &name)
{
    return QDBusVariant(exists(id) ? properties(id, {}).value(name) : QVariant());
}

void DBusMenuExporter::Event(int id, const QString &eventId, const QDBusVariant &data, uint timestamp)
{
    Q_UNUSED(data);
    Q_UNUSED(timestamp);
    handleEvent(id, eventId);
}

QList<int> DBusMenuExporter::EventGroup(const DBusMenuEventList &events)
{
    QList<int> unknown;
    for (const DBusMenuEvent &event : events) {
        if (!exists(event.id))
            unknown.append(event.id);
        else
            handleEvent(event.id, event.eventId);
    }
    return unknown;
}

bool DBusMenuExporter::AboutToShow(int id)
{
    Q_UNUSED(id);
    return false;
}

QList<int> DBusMenuExporter::AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors)
{
    for (const int id : ids) {
        if (!exists(id))
            idErrors.append(id);
    }
    return {};
}

bool DBusMenuExporter::handleEvent(int id, const QString &eventId)
{
    if (eventId != QLatin1String("clicked") || id <= 0 || !exists(id))
        return false;
    const Entry &entry = m_entries.at(id - 1);
    if (entry.separator || !entry.chosen)
        return false;
    // After the reply: the choice may end the program.
    QMetaObject::invokeMethod(this, entry.chosen, Qt::QueuedConnection);
    return true;
}
