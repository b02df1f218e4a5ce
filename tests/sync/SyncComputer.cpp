/*
 * Joins a profile database, a sync folder and a cache into one simulated computer. sync() runs a
 * whole round through the folder, while contents() reads the database alone and gives a text for
 * comparing two computers. The cache lives as long as the computer, so every round gets the same
 * one.
 */
#include "SyncComputer.h"

#include "database/SqliteStatement.h"
#include "database/SyncSnapshot.h"
#include "database/SyncTables.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

SyncComputer::SyncComputer(const QString &name, const QString &folder, const QString &password)
    : m_name(name), m_folder(folder), m_password(password),
      m_database(std::make_unique<TestDatabase>(ApplicationInfo::VERSION,
                                                QStringLiteral("tovelin-%1.sqlite").arg(name.toLower())))
{ }

QString SyncComputer::deviceId()
{
    return library().getConfiguration(QStringLiteral("device.id"));
}

SyncRound::Report SyncComputer::sync(qint64 now)
{
    // A now of 0 takes the system clock.
    return SyncRound::run(library(), m_folder, m_password, m_name, now ? now : QDateTime::currentMSecsSinceEpoch(),
                          &m_cache);
}

QString SyncComputer::contents() const
{
    const QJsonObject snapshot = SyncSnapshot::read(m_database->database(), ApplicationInfo::VERSION, QString(), 0);
    QJsonObject values;
    SqliteStatement options(m_database->database(), QStringLiteral("SELECT configuration, content FROM preferences"));
    while (options.next()) {
        if (!SyncTables::isLocalOption(options.text(0)))
            values.insert(options.text(0), options.text(1));
    }
    // Only the tables are taken from the snapshot, and QJsonObject keeps its keys sorted, so the
    // order in which the options are read does not matter.
    QJsonObject compared{{QStringLiteral("tables"), snapshot.value(QStringLiteral("tables"))},
                         {QStringLiteral("options"), values}};
    return QString::fromUtf8(QJsonDocument(compared).toJson(QJsonDocument::Indented));
}
