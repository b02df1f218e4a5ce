#pragma once

#include "foundation/SettingsStore.h"

#include <QObject>
#include <QSettings>
#include <QVariant>
#include <QVariantMap>

// Device-wide settings in "settings.ini" of the data directory.
class SettingsLibrary : public QObject, public SettingsStore
{
    Q_OBJECT

public:
    static const QString FILE_NAME;

    explicit SettingsLibrary(QObject *parent = nullptr);
    // Settings kept in the given file instead of the data folder's.
    explicit SettingsLibrary(const QString &filePath, QObject *parent = nullptr);

    Q_INVOKABLE QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const override;
    // False when the file could not be written; memory then keeps what the file holds.
    Q_INVOKABLE bool setValue(const QString &key, const QVariant &value) override;
    Q_INVOKABLE bool remove(const QString &key);
    // Several changes that reach the file together or not at all.
    Q_INVOKABLE bool write(const QVariantMap &values, const QStringList &removedKeys = QStringList()) override;

    QString fileName() const;

    // App lock: a salted, stretched SHA-256 digest of the PIN, never the PIN itself.
    static constexpr int PIN_SALT_BYTES = 16;
    static constexpr int PIN_HASH_STEPS = 20000;
    static constexpr int PIN_MIN_LENGTH = 4;

    QByteArray hashPin(const QString &pin, const QByteArray &salt) const;
    Q_INVOKABLE bool hasPin() const;
    Q_INVOKABLE bool setPin(const QString &pin);
    Q_INVOKABLE bool checkPin(const QString &pin) const;
    Q_INVOKABLE bool removePin();

signals:
    void valueChanged(const QString &key);

private:
    bool store(const QVariantMap &values, const QStringList &removedKeys);
    QVariantMap storedBelow(const QStringList &keys);
    bool flush();
    bool fileHoldsMemory() const;

    QSettings m_settings;
};
