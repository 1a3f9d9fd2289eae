#pragma once
// The address book the benchmarks fill: `n` entries, many sharing a first
// name, with the multi-line fields a real book has.
#include "address/AddressRecord.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QVector>

namespace bench {

inline QVector<AddressRecord> addressBook(int n)
{
    QRandomGenerator rng(2024);
    const QStringList firsts{"Ann", "Bob", "Cy", "Dora", "Eve", "Finn", "Gus", "Hana", "Ivo", "Jo", "ann", "Émile",
                             "Šimon"};
    QVector<AddressRecord> list;
    for (int i = 0; i < n; ++i) {
        AddressRecord r;
        r[AddressRecord::FirstName] = firsts.at(int(rng.bounded(firsts.size())));
        r[AddressRecord::SecondName] = QStringLiteral("Name%1").arg(rng.bounded(100000));
        r[AddressRecord::Group] = QStringLiteral("Friends");
        r[AddressRecord::Address] = QStringLiteral("%1 High Street\nSpringfield").arg(i);
        r[AddressRecord::Email] = QStringLiteral("someone%1@example.org").arg(i);
        r[AddressRecord::Notes] = QStringLiteral("Met at the club.\nLikes tea.");
        list << r;
    }
    return list;
}

} // namespace bench
