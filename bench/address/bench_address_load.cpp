// The Address window reads and sorts the whole address file when it opens:
// a full book (32,767 entries, many sharing a first name) must be written,
// read back and sorted within 2 seconds altogether. Prints the timings;
// exits 1 when the limit is exceeded.
#include "../support/BenchAddresses.h"
#include "address/AddressFile.h"
#include "address/AddressList.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Many entries share a first name.
    const QVector<AddressRecord> list = bench::addressBook(AddressFile::MaxEntries);
    QElapsedTimer t;
    t.start();
    const QByteArray bytes = AddressFile::format(list, list.size());
    const double formatMs = t.nsecsElapsed() / 1e6;
    t.restart();
    const AddressFile::ReadResult r = AddressFile::parse(bytes);
    const double parseMs = t.nsecsElapsed() / 1e6;
    SetAddressList(r.entries);
    t.restart();
    SortAddresses(AddressKey::FirstName);
    const double sortFirstMs = t.nsecsElapsed() / 1e6;
    t.restart();
    SortAddresses(AddressKey::SecondName);
    const double sortSecondMs = t.nsecsElapsed() / 1e6;
    // The worst order for the exchanges: names in reverse.
    for (int i = 0; i < AddressCount; ++i)
        Addresses[i][AddressRecord::SecondName] = QStringLiteral("Name%1").arg(100000 - i);
    t.restart();
    SortAddresses(AddressKey::SecondName);
    const double reverseMs = t.nsecsElapsed() / 1e6;
    const double total = formatMs + parseMs + sortFirstMs;
    std::printf("%d entries, %lld bytes\nwrite %.1f ms, read %.1f ms, sort by first %.1f ms, by second %.1f ms,"
                " reversed %.1f ms\n",
                int(AddressCount), qint64(bytes.size()), formatMs, parseMs, sortFirstMs, sortSecondMs, reverseMs);
    const double worst = std::max({total, parseMs + sortSecondMs, parseMs + reverseMs});
    const bool whole = int(AddressCount) == AddressFile::MaxEntries;
    std::printf("ROW|address window load, 32,767 entries (write, read, sort)|%.1f ms|-|-|<= 2000 ms|%s\n", worst,
                whole && worst <= 2000.0 ? "met" : "NOT MET");
    if (!whole || worst > 2000.0) {
        std::printf("FAIL: over 2 seconds or entries lost\n");
        return 1;
    }
    std::printf("ok\n");
    return 0;
}
