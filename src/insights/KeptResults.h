#pragma once

#include <QDate>
#include <QHash>
#include <QString>

// Result texts of the insights kept while nothing they are made of has changed:
// the same database file and connection, the same generation of its day totals
// and the same day. A different stamp forgets them all.
class KeptResults
{
public:
    struct Stamp
    {
        QString databasePath;
        const void *connection = nullptr;
        qint64 generation = -1;
        QDate today;

        bool operator==(const Stamp &other) const;
    };

    // Forgets what was kept under any other stamp.
    void alignTo(const Stamp &stamp);
    // Null when nothing is kept under the name.
    const QString *find(const QString &name) const;
    void keep(const QString &name, const QString &text);
    void forget();

private:
    Stamp m_stamp;
    bool m_stamped = false;
    QHash<QString, QString> m_texts;
};
