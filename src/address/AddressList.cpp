#include "address/AddressList.h"
#include "address/AddressFile.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

void SetAddressList(const QVector<AddressRecord> &entries)
{
    Addresses = entries.mid(0, AddressFile::MaxEntries);
    AddressCount = qint16(Addresses.size());
}

bool AppendAddress(const AddressRecord &entry)
{
    if (AddressCount >= AddressFile::MaxEntries)
        return false;
    Addresses.resize(AddressCount);
    Addresses.append(entry);
    AddressCount = qint16(Addresses.size());
    return true;
}

void RemoveAddress(int i)
{
    if (i < 0 || i >= AddressCount)
        return;
    Addresses.resize(AddressCount);
    Addresses.remove(i);
    AddressCount = qint16(Addresses.size());
}

void SwapAddresses(qint16 i, qint16 j)
{
    if (i < 0 || j < 0 || i >= Addresses.size() || j >= Addresses.size())
        throw std::out_of_range("address index out of range");
    if (i == j)
        return;
    std::swap(Addresses[i], Addresses[j]);
}

void SortAddresses(AddressKey key)
{
    const int n = qMin(int(AddressCount), int(Addresses.size()));
    if (n < 2)
        return;
    const int field = key == AddressKey::FirstName ? AddressRecord::FirstName : AddressRecord::SecondName;
    // The exchanges are made on the keys' ranks and an order of places, and
    // the entries moved once at the end: the same result, and a list of tens
    // of thousands of entries still sorts in a moment.
    std::vector<int> byKey(static_cast<size_t>(n));
    std::iota(byKey.begin(), byKey.end(), 0);
    const auto keyOf = [&](int i) -> const QString & { return Addresses.at(i)[field]; };
    std::stable_sort(byKey.begin(), byKey.end(),
                     [&](int a, int b) { return QString::compare(keyOf(a), keyOf(b), Qt::CaseSensitive) < 0; });
    std::vector<int> rank(static_cast<size_t>(n));
    for (int r = 0, k = 0; k < n; ++k) {
        if (k > 0 && keyOf(byKey[size_t(k - 1)]) != keyOf(byKey[size_t(k)]))
            ++r;
        rank[size_t(byKey[size_t(k)])] = r;
    }
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Place i holds the smallest key seen so far in its pass; it is kept in
    // hand while the pass runs.
    for (int i = 0; i < n - 1; ++i) {
        int key = rank[size_t(i)], place = order[size_t(i)];
        for (int j = i + 1; j < n; ++j)
            if (key > rank[size_t(j)]) {
                std::swap(key, rank[size_t(j)]);
                std::swap(place, order[size_t(j)]);
            }
        rank[size_t(i)] = key;
        order[size_t(i)] = place;
    }
    QVector<AddressRecord> sorted;
    sorted.reserve(n);
    for (int i = 0; i < n; ++i)
        sorted.append(Addresses.at(order[size_t(i)]));
    for (int i = 0; i < n; ++i)
        Addresses[i] = sorted.at(i);
}

bool AddressNamesTaken(const QString &first, const QString &second)
{
    for (int i = 0; i < AddressCount && i < Addresses.size(); ++i)
        if (Addresses.at(i)[AddressRecord::FirstName] == first && Addresses.at(i)[AddressRecord::SecondName] == second)
            return true;
    return false;
}

int AddressMoveIndex(AddressMove move, int current, int count)
{
    if (count <= 0)
        return -1;
    switch (move) {
    case AddressMove::First:
        return 0;
    case AddressMove::Last:
        return count - 1;
    case AddressMove::Previous:
        return (((current - 1) % count) + count) % count;
    case AddressMove::Next:
        return (((current + 1) % count) + count) % count;
    }
    return 0;
}

int FindAddressItem(const QStringList &items, const QString &text, bool matchCase, int count)
{
    const int n = qMin(count, int(items.size()));
    const QString wanted = matchCase ? text : text.toUpper();
    for (int i = 0; i < n; ++i) {
        const QString &item = items.at(i);
        if (matchCase ? item == wanted : item.toUpper() == wanted)
            return i;
    }
    return -1;
}
