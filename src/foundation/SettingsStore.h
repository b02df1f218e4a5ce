#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// The device-wide settings as the layers below the start-up see them, so that they
// need not know the class that keeps them.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    virtual QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const = 0;
    // False when the change could not be stored.
    virtual bool setValue(const QString &key, const QVariant &value) = 0;
    // Several changes that are stored together or not at all.
    virtual bool write(const QVariantMap &values, const QStringList &removedKeys = QStringList()) = 0;
};
