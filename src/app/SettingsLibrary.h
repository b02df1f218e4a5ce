#pragma once

#include <QObject>
#include <QSettings>
#include <QVariant>

// Device-wide settings in "settings.ini" of the data directory.
class SettingsLibrary : public QObject
{
    Q_OBJECT

public:
    static const QString FILE_NAME;

    explicit SettingsLibrary(QObject *parent = nullptr);

    Q_INVOKABLE QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    Q_INVOKABLE void setValue(const QString &key, const QVariant &value);
    Q_INVOKABLE void remove(const QString &key);

    QString fileName() const;

    // App lock: a salted, stretched SHA-256 digest of the PIN, never the PIN itself.
    static constexpr int PIN_SALT_BYTES = 16;
    static constexpr int PIN_HASH_STEPS = 20000;
    static constexpr int PIN_MIN_LENGTH = 4;

    QByteArray hashPin(const QString &pin, const QByteArray &salt) const;
    Q_INVOKABLE bool hasPin() const;
    Q_INVOKABLE bool setPin(const QString &pin);
    Q_INVOKABLE bool checkPin(const QString &pin) const;
    Q_INVOKABLE void removePin();

signals:
    void valueChanged(const QString &key);

private:
    void flush();

    QSettings m_settings;
};
