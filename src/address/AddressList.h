#pragma once
#include "address/AddressRecord.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <vector>

// Work on the process-wide list Addresses / AddressCount that needs no window:
// filling, appending, removing, exchanging and sorting entries, and the index
// rules of the Address window's moves and search. The list's storage holds
// exactly AddressCount entries.

// Replaces the list (at most AddressFile::MaxEntries entries are kept).
void SetAddressList(const QVector<AddressRecord> &entries);
// Appends an entry; false when the list already holds the most it can count.
bool AppendAddress(const AddressRecord &entry);
// Removes entry i; later entries move one place toward the start.
void RemoveAddress(int i);
// Exchanges entries i and j whole. An index outside the list throws
// std::out_of_range.
void SwapAddresses(qint16 i, qint16 j);

// The key the list is sorted and searched by.
enum class AddressKey { FirstName, SecondName };
// Sorts entries 0 .. AddressCount - 1 ascending by the key's character codes
// (an empty key first, capitals before small letters; Windows-1252 codes, so
// "Šimon" before "Émile"): for each place from the start, every later
// entry with a smaller key is exchanged into it in turn. Equal keys are never
// exchanged with each other, yet their order is what those exchanges make.
void SortAddresses(AddressKey key);
// The order that sort gives a list of keys: result[i] is the index of the key
// that ends at place i. O(n log n).
std::vector<int> ExchangeSortOrder(const QStringList &keys);

// True when one entry has exactly these first and second names.
bool AddressNamesTaken(const QString &first, const QString &second);

// The window's moves through a list of `count` entries from `current`.
enum class AddressMove { First, Previous, Next, Last };
// The new index, wrapping around at both ends; -1 for an empty list.
int AddressMoveIndex(AddressMove move, int current, int count);

// The first of the first `count` items equal to the text, whole: character
// for character with matchCase, else both in capitals. -1 when none is.
int FindAddressItem(const QStringList &items, const QString &text, bool matchCase, int count);
