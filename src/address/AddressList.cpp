#include "address/AddressList.h"
#include "address/AddressFile.h"
#include "platform/TextFile.h"

#include <QHash>

#include <algorithm>
#include <cstdint>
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

namespace {

// The keys' order by the character codes they are compared by: the
// Windows-1252 code where the character has one (the stored files' order),
// else above all of those, by its UTF-16 value. Equal codes mean equal
// strings, so each distinct key is ranked once and the list is then sorted
// by rank, stably, in linear time: a book holds few distinct first names.
class KeyRanks {
public:
    explicit KeyRanks(const QStringList &keys)
    {
        QHash<QString, int> distinct;
        m_rank.reserve(size_t(keys.size()));
        QVector<QString> names;
        for (const QString &k : keys) {
            const auto it = distinct.constFind(k);
            if (it != distinct.constEnd()) {
                m_rank.push_back(*it);
                continue;
            }
            distinct.insert(k, int(names.size()));
            m_rank.push_back(int(names.size()));
            names.append(k);
        }
        std::vector<std::vector<uint32_t>> codes(size_t(names.size()));
        for (qsizetype i = 0; i < names.size(); ++i) {
            codes[size_t(i)].reserve(size_t(names.at(i).size()));
            for (QChar ch : names.at(i)) {
                const int b = platform::TextCodec::cp1252Byte(ch);
                codes[size_t(i)].push_back(b >= 0 ? uint32_t(b) : 0x100u + ch.unicode());
            }
        }
        std::vector<int> byCode(size_t(names.size()));
        std::iota(byCode.begin(), byCode.end(), 0);
        std::sort(byCode.begin(), byCode.end(), [&](int a, int b) { return codes[size_t(a)] < codes[size_t(b)]; });
        // Keys with the same codes share a rank, as they would share a place.
        std::vector<int> rankOf(byCode.size());
        for (size_t r = 0; r < byCode.size(); ++r) {
            if (r > 0 && codes[size_t(byCode[r])] != codes[size_t(byCode[r - 1])])
                ++m_count;
            rankOf[size_t(byCode[r])] = m_count;
        }
        ++m_count;
        for (int &r : m_rank)
            r = rankOf[size_t(r)];
    }
    int rank(int i) const { return m_rank[size_t(i)]; }
    int count() const { return m_count; }
    // The entries by rank, equal ranks in place order.
    std::vector<int> sorted() const
    {
        std::vector<int> start(size_t(m_count) + 1, 0);
        for (int r : m_rank)
            ++start[size_t(r) + 1];
        std::partial_sum(start.begin(), start.end(), start.begin());
        std::vector<int> out(m_rank.size());
        for (size_t i = 0; i < m_rank.size(); ++i)
            out[size_t(start[size_t(m_rank[i])]++)] = int(i);
        return out;
    }

private:
    std::vector<int> m_rank;
    int m_count = 0;
};

// A count for each of n places (0 or more), with sums of the places below
// one and the search for the place a running sum reaches: a tree of partial
// sums, padded to a power of two so the search needs no bounds tests.
class PlaceCounts {
public:
    // Every place counted once when `full`, else none.
    PlaceCounts(int n, bool full)
    {
        while (m_top < size_t(n))
            m_top <<= 1;
        m_tree.assign(m_top + 1, 0);
        if (full)
            for (size_t i = 1; i <= m_top; ++i)
                m_tree[i] = int(std::min(i, size_t(n)) - std::min(i - (i & (~i + 1)), size_t(n)));
    }
    void add(int place, int delta)
    {
        for (size_t i = size_t(place) + 1; i <= m_top; i += i & (~i + 1))
            m_tree[i] += delta;
    }
    int below(int place) const // the sum over places < place
    {
        int s = 0;
        for (size_t i = size_t(place); i > 0; i -= i & (~i + 1))
            s += m_tree[i];
        return s;
    }
    // The place where the running sum passes k (k below the total).
    int reach(int k) const
    {
        size_t pos = 0;
        for (size_t step = m_top; step > 0; step >>= 1) {
            const int v = m_tree[pos + step];
            const bool take = v <= k; // no branch: the path is the data's
            pos += take ? step : 0;
            k -= take ? v : 0;
        }
        return int(pos);
    }

private:
    std::vector<int> m_tree;
    size_t m_top = 1;
};

} // namespace

std::vector<int> ExchangeSortOrder(const QStringList &keys)
{
    const int n = int(keys.size());
    const KeyRanks ranks(keys);
    const std::vector<int> byKey = ranks.sorted();

    // The exchanges put the keys in order; what they decide is the order of
    // equal keys. For one key, only the places of the smaller keys matter:
    // while smaller keys are left, each pass takes the first of the smaller
    // keys' places in the original list, and from the first equal entry on,
    // every such place receives the equal entry with the lowest place at that
    // moment. Written out, the equal entries come out as: for each of them in
    // place order, append it, then rotate the sequence left by the number of
    // smaller keys before the next equal entry, modulo its length.
    //
    // smallerBefore[p]: the entries before place p with a smaller key.
    std::vector<int> smallerBefore(static_cast<size_t>(n));
    {
        PlaceCounts perRank(ranks.count(), false);
        for (int p = 0; p < n; ++p) {
            smallerBefore[size_t(p)] = perRank.below(ranks.rank(p));
            perRank.add(ranks.rank(p), 1);
        }
    }
    // The rotations are undone from the last: after step k (k + 1 entries)
    // entry k stands at k - r_k, and the entries before it follow it round
    // the circle in their own order. So, taking the group's output slots as
    // a circle, entry k takes the slot k - r_k places on from where the
    // sequence starts, and the earlier entries start in the slot after it.
    std::vector<int> order(static_cast<size_t>(n));
    std::vector<int> turn, ring;
    for (int g = 0; g < n;) {
        const int rank = ranks.rank(byKey[size_t(g)]);
        int end = g + 1;
        while (end < n && ranks.rank(byKey[size_t(end)]) == rank)
            ++end;
        const int m = end - g;
        if (m == 1) {
            order[size_t(g)] = byKey[size_t(g)];
            g = end;
            continue;
        }
        // byKey is stable: the group's places come in ascending order. All
        // g entries before the group have smaller keys.
        turn.resize(size_t(m));
        for (int k = 0; k < m; ++k) {
            const int place = byKey[size_t(g + k)];
            const int upTo = k + 1 < m ? smallerBefore[size_t(byKey[size_t(g + k + 1)])] : g;
            turn[size_t(k)] = (upTo - smallerBefore[size_t(place)]) % (k + 1);
        }
        // Each entry, from the last, takes the slot (r_k + 1) back round the
        // circle from where the sequence starts; the nearer way round is
        // walked on a ring of the free slots when that is short (the usual
        // case: few smaller keys between equal ones), else the slot is
        // counted out in a tree.
        size_t walk = 0;
        for (int k = m - 1; k >= 0; --k) {
            const int back = (turn[size_t(k)] + 1) % (k + 1);
            walk += size_t(std::min(back, k + 1 - back));
        }
        int depth = 1;
        while ((1 << depth) < m)
            ++depth;
        if (walk <= size_t(m) * size_t(2 * depth)) {
            ring.resize(size_t(2 * m));
            int *next = ring.data(), *prev = ring.data() + m;
            for (int s = 0; s < m; ++s) {
                next[s] = s + 1 < m ? s + 1 : 0;
                prev[s] = s > 0 ? s - 1 : m - 1;
            }
            int at = 0; // the slot where the sequence starts
            for (int k = m - 1; k >= 0; --k) {
                const int left = k + 1;
                const int back = (turn[size_t(k)] + 1) % left;
                if (back <= left - back)
                    for (int b = 0; b < back; ++b)
                        at = prev[at];
                else
                    for (int f = back; f < left; ++f)
                        at = next[at];
                order[size_t(g + at)] = byKey[size_t(g + k)];
                next[prev[at]] = next[at];
                prev[next[at]] = prev[at];
                at = next[at];
            }
        } else {
            PlaceCounts free(m, true);
            int start = 0;
            for (int k = m - 1; k >= 0; --k) {
                const int left = k + 1;
                const int at = (start + k - turn[size_t(k)]) % left;
                const int slot = free.reach(at);
                free.add(slot, -1);
                order[size_t(g + slot)] = byKey[size_t(g + k)];
                start = left > 1 ? at % (left - 1) : 0;
            }
        }
        g = end;
    }
    return order;
}

void SortAddresses(AddressKey key)
{
    const int n = qMin(int(AddressCount), int(Addresses.size()));
    if (n < 2)
        return;
    const int field = key == AddressKey::FirstName ? AddressRecord::FirstName : AddressRecord::SecondName;
    QStringList keys;
    keys.reserve(n);
    for (int i = 0; i < n; ++i)
        keys << Addresses.at(i)[field];
    const std::vector<int> order = ExchangeSortOrder(keys);
    // The entries move along the permutation's cycles within the list: a
    // second list of a full book would be megabytes of fresh memory.
    Addresses.detach(); // once, not at the first move
    AddressRecord *entries = Addresses.data();
    std::vector<bool> placed(size_t(n), false);
    for (int i = 0; i < n; ++i) {
        if (placed[size_t(i)] || order[size_t(i)] == i)
            continue;
        AddressRecord held = std::move(entries[i]);
        int j = i;
        for (;;) {
            placed[size_t(j)] = true;
            const int from = order[size_t(j)];
            if (from == i)
                break;
            entries[j] = std::move(entries[from]);
            j = from;
        }
        entries[j] = std::move(held);
    }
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
