#include "address/AddressList.h"
#include "address/AddressFile.h"
#include "platform/TextFile.h"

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

// The keys as the character codes they are compared by, one after another
// in one block: the Windows-1252 code where the character has one (the
// stored files' order), else above all of those, by its UTF-16 value.
class SortCodes {
public:
    explicit SortCodes(const QStringList &keys)
    {
        qsizetype total = 0;
        for (const QString &k : keys)
            total += k.size();
        m_codes.reserve(size_t(total));
        m_start.reserve(size_t(keys.size()) + 1);
        for (const QString &k : keys) {
            m_start.push_back(m_codes.size());
            for (QChar ch : k) {
                const int b = platform::TextCodec::cp1252Byte(ch);
                m_codes.push_back(b >= 0 ? uint32_t(b) : 0x100u + ch.unicode());
            }
        }
        m_start.push_back(m_codes.size());
    }
    bool less(int a, int b) const
    {
        return std::lexicographical_compare(begin(a), end(a), begin(b), end(b));
    }
    bool equal(int a, int b) const { return std::equal(begin(a), end(a), begin(b), end(b)); }

private:
    const uint32_t *begin(int i) const { return m_codes.data() + m_start[size_t(i)]; }
    const uint32_t *end(int i) const { return m_codes.data() + m_start[size_t(i) + 1]; }
    std::vector<uint32_t> m_codes;
    std::vector<size_t> m_start;
};

// Counts marked places below a place.
class PlaceCounter {
public:
    explicit PlaceCounter(int n) : m_tree(size_t(n) + 1, 0) {}
    void mark(int place)
    {
        for (size_t i = size_t(place) + 1; i < m_tree.size(); i += i & (~i + 1))
            ++m_tree[i];
    }
    int below(int place) const // marked places < place
    {
        int s = 0;
        for (size_t i = size_t(place); i > 0; i -= i & (~i + 1))
            s += m_tree[i];
        return s;
    }

private:
    std::vector<int> m_tree;
};

// A sequence of entry numbers that takes appends and rotations in
// logarithmic time: a tree ordered by position with random priorities.
class Rope {
public:
    explicit Rope(int capacity) { m_nodes.reserve(size_t(capacity) + 1); m_nodes.push_back({}); }
    void append(int value)
    {
        m_nodes.push_back({0, 0, nextPriority(), 1, value});
        m_root = merge(m_root, int(m_nodes.size()) - 1);
    }
    // The first `count` items move behind the rest.
    void rotateLeft(int count)
    {
        if (count <= 0)
            return;
        int a = 0, b = 0;
        split(m_root, count, &a, &b);
        m_root = merge(b, a);
    }
    void appendTo(std::vector<int> *out) const { walk(m_root, out); }
    void clear() { m_nodes.resize(1); m_root = 0; }

private:
    struct Node { int left = 0, right = 0; uint32_t priority = 0; int size = 0; int value = 0; };
    uint32_t nextPriority() { m_seed = m_seed * 1664525u + 1013904223u; return m_seed; }
    int size(int t) const { return t ? m_nodes[size_t(t)].size : 0; }
    void update(int t) { m_nodes[size_t(t)].size = 1 + size(m_nodes[size_t(t)].left) + size(m_nodes[size_t(t)].right); }
    int merge(int a, int b)
    {
        if (!a || !b)
            return a ? a : b;
        if (m_nodes[size_t(a)].priority > m_nodes[size_t(b)].priority) {
            m_nodes[size_t(a)].right = merge(m_nodes[size_t(a)].right, b);
            update(a);
            return a;
        }
        m_nodes[size_t(b)].left = merge(a, m_nodes[size_t(b)].left);
        update(b);
        return b;
    }
    void split(int t, int count, int *a, int *b)
    {
        if (!t) {
            *a = *b = 0;
            return;
        }
        Node &n = m_nodes[size_t(t)];
        if (size(n.left) < count) {
            int r = 0;
            split(n.right, count - size(n.left) - 1, &r, b);
            m_nodes[size_t(t)].right = r;
            update(t);
            *a = t;
        } else {
            int l = 0;
            split(n.left, count, a, &l);
            m_nodes[size_t(t)].left = l;
            update(t);
            *b = t;
        }
    }
    void walk(int t, std::vector<int> *out) const
    {
        // In order, without recursion: a tree of one group may be deep.
        std::vector<int> stack;
        while (t || !stack.empty()) {
            while (t) {
                stack.push_back(t);
                t = m_nodes[size_t(t)].left;
            }
            t = stack.back();
            stack.pop_back();
            out->push_back(m_nodes[size_t(t)].value);
            t = m_nodes[size_t(t)].right;
        }
    }

    std::vector<Node> m_nodes;
    int m_root = 0;
    uint32_t m_seed = 2463534242u;
};

} // namespace

std::vector<int> ExchangeSortOrder(const QStringList &keys)
{
    const int n = int(keys.size());
    const SortCodes codes(keys);
    std::vector<int> byKey(static_cast<size_t>(n));
    std::iota(byKey.begin(), byKey.end(), 0);
    std::stable_sort(byKey.begin(), byKey.end(), [&](int a, int b) { return codes.less(a, b); });

    // The exchanges put the keys in order; what they decide is the order of
    // equal keys. For one key, only the places of the smaller keys matter:
    // while smaller keys are left, each pass takes the first of the smaller
    // keys' places in the original list, and from the first equal entry on,
    // every such place receives the equal entry with the lowest place at that
    // moment. Written out, the equal entries come out as: for each of them in
    // place order, append it, then rotate the sequence left by the number of
    // smaller keys before the next equal entry, modulo its length. The
    // counts come from a tree of the smaller keys' places; the rotations
    // from a sequence tree, so the whole is O(n log n).
    std::vector<int> order;
    order.reserve(size_t(n));
    PlaceCounter smaller(n);
    Rope group(n);
    for (int g = 0; g < n;) {
        int end = g + 1;
        while (end < n && codes.equal(byKey[size_t(end)], byKey[size_t(g)]))
            ++end;
        // byKey is stable: the group's places come in ascending order.
        if (end - g == 1) {
            order.push_back(byKey[size_t(g)]);
        } else {
            group.clear();
            for (int k = g; k < end; ++k) {
                const int place = byKey[size_t(k)];
                const int next = k + 1 < end ? byKey[size_t(k + 1)] : n;
                group.append(place);
                const int between = smaller.below(next) - smaller.below(place + 1);
                group.rotateLeft(between % (k - g + 1));
            }
            group.appendTo(&order);
        }
        for (int k = g; k < end; ++k)
            smaller.mark(byKey[size_t(k)]);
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
    Addresses.detach(); // once, not at the first move
    QVector<AddressRecord> sorted;
    sorted.reserve(Addresses.size());
    for (int i = 0; i < n; ++i)
        sorted.append(std::move(Addresses[order[size_t(i)]]));
    for (int i = n; i < Addresses.size(); ++i)
        sorted.append(std::move(Addresses[i]));
    Addresses.swap(sorted);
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
