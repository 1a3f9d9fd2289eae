// The address list without a window: the exchange sort and its exact order,
// exchanging entries, the duplicate-name test, the moves' index rules with
// their wrap-around, and the whole-text search with and without case.
#include "address/AddressList.h"
#include "platform/TextFile.h"

#include <QRandomGenerator>
#include <QtTest>
#include <stdexcept>

namespace {

// Builds a record with both names set; the Notes field carries a tag, so each entry can still be
// identified after a sort has moved it.
AddressRecord entry(const QString &first, const QString &second, const QString &tag = QString())
{
    AddressRecord r;
    r[AddressRecord::FirstName] = first;
    r[AddressRecord::SecondName] = second;
    r[AddressRecord::Notes] = tag;
    return r;
}

// Reads one field from the global Addresses for the first AddressCount entries, so it always shows
// whatever state the last SetAddressList or sort left behind.
QStringList column(int field)
{
    QStringList out;
    for (int i = 0; i < AddressCount; ++i)
        out << Addresses.at(i)[field];
    return out;
}

} // namespace

class TestAddressList : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so no test sees entries left by another
    // through the shared global list.
    void init() { SetAddressList({}); }
    void sortOrder_data();
    void sortOrder();
    void sortIsTheExchangeSort();
    void sortBySecondMovesWholeEntries();
    void sortMatchesTheExchangesOneByOne();
    void sortRepeatedKeysInExchangeOrder_data();
    void sortRepeatedKeysInExchangeOrder();
    void swap();
    void appendAndRemove();
    void namesTaken();
    void moves_data();
    void moves();
    void find_data();
    void find();
};

void TestAddressList::sortOrder_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("sorted");
    // Keys are compared as codes rather than by language: the empty key comes first, and capitals
    // come before small letters.
    QTest::newRow("codes, not language") << QStringList{"b", "B", "a", ""} << QStringList{"", "B", "a", "b"};
    QTest::newRow("capital Z before small a") << QStringList{"anna", "Zoe"} << QStringList{"Zoe", "anna"};
    QTest::newRow("one entry") << QStringList{"x"} << QStringList{"x"};
    QTest::newRow("none") << QStringList{} << QStringList{};
    QTest::newRow("already sorted") << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c"};
    QTest::newRow("reversed") << QStringList{"d", "c", "b", "a"} << QStringList{"a", "b", "c", "d"};
    QTest::newRow("accents after ASCII") << QStringList{"Émile", "Eve", "Zed"} << QStringList{"Eve", "Zed", "Émile"};
    QTest::newRow("Windows-1252 codes") << QStringList{"Émile", "Šimon", "Œuvre", "€uro"}
                                        << QStringList{"€uro", "Šimon", "Œuvre", "Émile"};
    QTest::newRow("beyond Windows-1252 last") << QStringList{"Ā", "ÿ", "Ž"} << QStringList{"Ž", "ÿ", "Ā"};
}

void TestAddressList::sortOrder()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, sorted);
    // Every entry gets the same second name, so only the first name can decide the order.
    QVector<AddressRecord> list;
    for (const QString &k : keys)
        list << entry(k, QStringLiteral("s"));
    SetAddressList(list);
    SortAddresses(AddressKey::FirstName);
    QCOMPARE(column(AddressRecord::FirstName), sorted);
}

void TestAddressList::sortIsTheExchangeSort()
{
    // Equal keys: the exchanges decide their order, not the input order.
    // Place 0 swaps b1 with a, which puts b1 behind b2.
    SetAddressList({entry("b", "", "b1"), entry("b", "", "b2"), entry("a", "", "a")});
    SortAddresses(AddressKey::FirstName);
    QCOMPARE(column(AddressRecord::Notes), (QStringList{"a", "b2", "b1"}));
    // Trace of c,b1,a,b2. Place 0: c>b1 swaps to b1,c,a,b2, then b1>a swaps to a,c,b1,b2. Place 1:
    // c>b1 gives a,b1,c,b2, and b1 equals b2, so there is no swap. Place 2: c>b2 gives a,b1,b2,c.
    SetAddressList({entry("c", "", "c"), entry("b", "", "b1"), entry("a", "", "a"), entry("b", "", "b2")});
    SortAddresses(AddressKey::FirstName);
    QCOMPARE(column(AddressRecord::Notes), (QStringList{"a", "b1", "b2", "c"}));
}

void TestAddressList::sortMatchesTheExchangesOneByOne()
{
    // Many equal keys in a random order: the result must be exactly what the
    // exchanges made one by one on the entries give.
    QRandomGenerator rng(7);
    // A few keys repeat across 400 entries to force many ties, and the mixed case and the accent
    // test the code order at the same time.
    const QStringList alphabet{"", "a", "A", "b", "B", "ab", "Ab", "z", "Z", "é"};
    QVector<AddressRecord> list;
    for (int i = 0; i < 400; ++i)
        list << entry(alphabet.at(int(rng.bounded(alphabet.size()))), QString(), QString::number(i));
    // QString comparison orders by UTF-16 code unit. For every key in this alphabet, that order
    // agrees with the Windows-1252 byte order.
    QVector<AddressRecord> reference = list;
    // Each place i is compared with every later place, and j starts at i so the first comparison
    // is with itself and never swaps. An entry moves whenever a larger key sits at place i, which
    // is what reorders equal keys.
    for (int i = 0; i < reference.size() - 1; ++i)
        for (int j = i; j < reference.size(); ++j)
            if (reference[i][AddressRecord::FirstName] > reference[j][AddressRecord::FirstName])
                std::swap(reference[i], reference[j]);
    SetAddressList(list);
    SortAddresses(AddressKey::FirstName);
    QStringList expected;
    for (const AddressRecord &r : reference)
        expected << r[AddressRecord::Notes];
    QCOMPARE(column(AddressRecord::Notes), expected);
}

namespace {
// The exchanges themselves, one by one, on the keys' Windows-1252 bytes.
QStringList exchangeReference(const QStringList &keys)
{
    // Each key is paired with its input position as text, which is the same tag that
    // sortRepeatedKeysInExchangeOrder stores in Notes.
    QVector<QPair<QByteArray, QString>> list;
    for (int i = 0; i < keys.size(); ++i)
        list.append({platform::TextCodec::toCp1252(keys.at(i)), QString::number(i)});
    // Repeats the exchange loop on the encoded bytes, so characters are ranked by their
    // Windows-1252 codes rather than by UTF-16.
    for (int i = 0; i < list.size() - 1; ++i)
        for (int j = i; j < list.size(); ++j)
            if (list[i].first > list[j].first)
                std::swap(list[i], list[j]);
    QStringList tags;
    for (const auto &e : list)
        tags << e.second;
    return tags;
}

// The fixed seed makes every draw, and so every data row, the same on each run.
QStringList drawn(int count, const QStringList &alphabet, quint32 seed)
{
    QRandomGenerator rng(seed);
    QStringList keys;
    for (int i = 0; i < count; ++i)
        keys << alphabet.at(int(rng.bounded(alphabet.size())));
    return keys;
}
} // namespace

void TestAddressList::sortRepeatedKeysInExchangeOrder_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("pairs descending") << QStringList{"d", "d", "c", "c", "b", "b", "a", "a"};
    QTest::newRow("one key among smaller ones")
        << QStringList{"m", "a", "m", "b", "c", "m", "a", "m", "m", "d", "a", "a", "m"};
    QTest::newRow("all equal") << QStringList{"x", "x", "x", "x", "x"};
    QTest::newRow("equal keys at the end") << QStringList{"z", "y", "x", "w", "a", "a", "a"};
    QTest::newRow("accented and caron names")
        << QStringList{"Émile", "Šimon", "Émile", "Zoe", "Šimon", "émile", "", "Émile", "", "Šimon", "zoe"};
    QTest::newRow("few keys, many entries") << drawn(600, {"", "a", "A", "b", "Š", "É", "é", "ab"}, 11);
    // 300 names from 150 values, so each name occurs twice in the alphabet. The zero padding keeps
    // text order equal to numeric order: i=7 and i=157 both give N007.
    QTest::newRow("many keys, some repeated") << drawn(800, [] {
        QStringList a;
        for (int i = 0; i < 300; ++i)
            a << QStringLiteral("N%1").arg(i % 150, 3, 10, QLatin1Char('0'));
        return a;
    }(), 12);
    // i/3 groups three equal keys together, starting from k999. The last entry, i=119, gives k960,
    // and all keys have three digits, so byte order equals numeric order.
    QStringList staircase;
    for (int i = 0; i < 120; ++i)
        staircase << QStringLiteral("k%1").arg(999 - i / 3);
    QTest::newRow("groups of three descending") << staircase;
    // Ever more smaller keys between equal ones: the exchanges carry each
    // equal entry far round its group.
    QStringList widening;
    // The k-th b is followed by k/2 a's: none for k=0 and 1, one for k=2 and 3, and so on. That
    // puts 60 b's among ever longer runs of a's.
    for (int k = 0; k < 60; ++k) {
        widening << QStringLiteral("b");
        for (int a = 0; a < k / 2; ++a)
            widening << QStringLiteral("a");
    }
    QTest::newRow("equal keys ever further apart") << widening;
}

void TestAddressList::sortRepeatedKeysInExchangeOrder()
{
    QFETCH(QStringList, keys);
    QVector<AddressRecord> list;
    // The tag is the input index, which matches the tags that exchangeReference returns.
    for (int i = 0; i < keys.size(); ++i)
        list << entry(keys.at(i), QString(), QString::number(i));
    SetAddressList(list);
    SortAddresses(AddressKey::FirstName);
    QCOMPARE(column(AddressRecord::Notes), exchangeReference(keys));
}

void TestAddressList::sortBySecondMovesWholeEntries()
{
    SetAddressList({entry("Ann", "Lee", "1"), entry("Bob", "Kay", "2"), entry("Cy", "Abe", "3")});
    // Sorting by the second name must carry the first name and the tag along with it.
    SortAddresses(AddressKey::SecondName);
    QCOMPARE(column(AddressRecord::SecondName), (QStringList{"Abe", "Kay", "Lee"}));
    QCOMPARE(column(AddressRecord::FirstName), (QStringList{"Cy", "Bob", "Ann"}));
    QCOMPARE(column(AddressRecord::Notes), (QStringList{"3", "2", "1"}));
}

void TestAddressList::swap()
{
    SetAddressList({entry("a", "1"), entry("b", "2"), entry("c", "3")});
    // Exchanges whole records: the first and second names both follow.
    SwapAddresses(0, 2);
    QCOMPARE(column(AddressRecord::FirstName), (QStringList{"c", "b", "a"}));
    QCOMPARE(column(AddressRecord::SecondName), (QStringList{"3", "2", "1"}));
    // Swapping an index with itself leaves the list unchanged.
    SwapAddresses(1, 1);
    QCOMPARE(column(AddressRecord::FirstName), (QStringList{"c", "b", "a"}));
    // An index equal to the count, or a negative one, throws std::out_of_range instead of touching
    // memory.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, SwapAddresses(0, 3));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, SwapAddresses(-1, 0));
}

void TestAddressList::appendAndRemove()
{
    // Each append reports success, and AddressCount follows the number of appended entries.
    QVERIFY(AppendAddress(entry("a", "1")));
    QVERIFY(AppendAddress(entry("b", "2")));
    QVERIFY(AppendAddress(entry("c", "3")));
    QCOMPARE(int(AddressCount), 3);
    // Removing the middle entry shifts the later ones down by one.
    RemoveAddress(1);
    QCOMPARE(column(AddressRecord::FirstName), (QStringList{"a", "c"}));
    RemoveAddress(5); // nothing there
    QCOMPARE(int(AddressCount), 2);
    // The vector itself holds exactly AddressCount entries, not just the counter.
    QCOMPARE(Addresses.size(), 2);
}

void TestAddressList::namesTaken()
{
    SetAddressList({entry("Ann", "Lee"), entry("Bob", "Kay")});
    // Both names must match exactly; a change in case or a trailing space counts as a different
    // name.
    QVERIFY(AddressNamesTaken("Ann", "Lee"));
    QVERIFY(!AddressNamesTaken("Ann", "Kay"));
    QVERIFY(!AddressNamesTaken("ann", "Lee"));
    QVERIFY(!AddressNamesTaken("Ann ", "Lee"));
}

void TestAddressList::moves_data()
{
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("result");
    // The enum values are cast to int so they can be stored as data columns.
    const int F = int(AddressMove::First), P = int(AddressMove::Previous), N = int(AddressMove::Next),
              L = int(AddressMove::Last);
    // With no entries there is no index to move to, so every move gives -1.
    QTest::newRow("empty list") << N << 0 << 0 << -1;
    QTest::newRow("one entry, next") << N << 0 << 1 << 0;
    QTest::newRow("one entry, previous") << P << 0 << 1 << 0;
    QTest::newRow("first") << F << 3 << 5 << 0;
    QTest::newRow("last") << L << 1 << 5 << 4;
    QTest::newRow("next") << N << 1 << 5 << 2;
    QTest::newRow("next wraps") << N << 4 << 5 << 0;
    QTest::newRow("previous") << P << 3 << 5 << 2;
    QTest::newRow("previous wraps") << P << 0 << 5 << 4;
    // A current index one past the end still steps back to the last entry, count-1.
    QTest::newRow("previous from one past the end") << P << 5 << 5 << 4;
    // Beyond 16,384 entries the sum no longer fits 16 bits; the move still works.
    QTest::newRow("previous in a long list") << P << 20000 << 30000 << 19999;
    // 32767 is the largest signed 16-bit count; from 0, previous wraps to 32766.
    QTest::newRow("previous wraps in a long list") << P << 0 << 32767 << 32766;
}

void TestAddressList::moves()
{
    QFETCH(int, move);
    QFETCH(int, current);
    QFETCH(int, count);
    QFETCH(int, result);
    QCOMPARE(AddressMoveIndex(AddressMove(move), current, count), result);
}

void TestAddressList::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<int>("result");
    // The search runs over the items in find(). Without case, anna matches Anna at index 1; with
    // case it finds nothing.
    QTest::newRow("small letters, no case") << "anna" << false << 1;
    QTest::newRow("small letters, case") << "anna" << true << -1;
    QTest::newRow("exact, case") << "Anna" << true << 1;
    // Only the whole text counts, so a prefix does not match.
    QTest::newRow("prefix is no match") << "Ann" << false << -1;
    // Two items equal bob without case, and the lower index, 0, wins.
    QTest::newRow("first of two equal") << "bob" << false << 0;
    // Case is ignored beyond ASCII too, so éMILE finds Émile.
    QTest::newRow("accented capitals") << "éMILE" << false << 3;
    QTest::newRow("beyond the count") << "hidden" << false << -1;
}

void TestAddressList::find()
{
    QFETCH(QString, text);
    QFETCH(bool, matchCase);
    QFETCH(int, result);
    const QStringList items{"Bob", "Anna", "bob", "Émile", "hidden"};
    // The last argument limits the search to the first four items, so hidden at index 4 is never
    // reached.
    QCOMPARE(FindAddressItem(items, text, matchCase, 4), result);
}

// Generates main, which runs every private slot in order, with init before each one.
QTEST_MAIN(TestAddressList)
#include "tst_addresslist.moc"
