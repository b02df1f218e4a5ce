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

signals:
    void valueChanged(const QString &key);

private:
    void flush();

    QSettings m_settings;
};
