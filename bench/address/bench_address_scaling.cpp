// The address book with ten times the entries: 3,276 and 32,767 (the most a
// book holds), in one run.
//   - reading the file: 12x;
//   - the sort by first name (many entries share one): n log n, so 10x the
//     entries in at most 1.1 x 10 x log(32,767) / log(3,276) = 14.1x the
//     time, and within 4x of a plain std::sort of the same keys;
//   - Print All into the Print window's box, shown and painted: 12x;
//   - Replace All in that text (every "Street", one undo step): 12x.
// Each is the median of three runs (nine for the sort). Exit 1 when a target is missed.
#include "../support/BenchAddresses.h"
#include "../support/BenchSupport.h"
#include "address/AddressFile.h"
#include "address/AddressList.h"
#include "address/AddressPrintLayout.h"
#include "address/PrintSearch.h"
#include "platform/Prompts.h"
#include "richtext/RichTextBox.h"

#include <QApplication>
#include <QTextDocument>
#include <cmath>

namespace {

using bench::addressBook;

// The Print window's box, shown.
struct ShownBox {
    RichTextBox box;
    ShownBox()
    {
        box.resize(700, 600);
        box.show();
        QApplication::processEvents();
    }
};

double readMs(int n)
{
    const QByteArray bytes = AddressFile::format(addressBook(n), n);
    return bench::medianMs(3, [&] { AddressFile::parse(bytes); });
}

double sortMs(int n)
{
    const QVector<AddressRecord> list = addressBook(n);
    std::vector<double> v;
    // A sort of the small book takes about a millisecond: more runs, so a
    // busy moment on the machine does not decide the ratio.
    for (int r = 0; r < 9; ++r) {
        // The book as the program holds it: a list of its own.
        SetAddressList(list);
        Addresses.detach();
        QElapsedTimer t;
        t.start();
        SortAddresses(AddressKey::FirstName);
        v.push_back(t.nsecsElapsed() / 1e6);
    }
    return bench::median(v);
}

double plainSortMs(int n)
{
    const QVector<AddressRecord> list = addressBook(n);
    return bench::medianMs(3, [&] {
        QStringList keys;
        for (const AddressRecord &r : list)
            keys << r[AddressRecord::FirstName];
        std::sort(keys.begin(), keys.end());
    });
}

void printAll(RichTextBox *box, const QVector<AddressRecord> &list)
{
    LayoutAllEntries(box, list, int(list.size()), [](int) {});
    QApplication::processEvents();
    box->viewport()->repaint();
}

double printAllMs(int n)
{
    const QVector<AddressRecord> list = addressBook(n);
    std::vector<double> v;
    for (int r = 0; r < 3; ++r) {
        ShownBox shown;
        QElapsedTimer t;
        t.start();
        printAll(&shown.box, list);
        v.push_back(t.nsecsElapsed() / 1e6);
    }
    return bench::median(v);
}

double replaceAllMs(int n, int *replaced)
{
    const QVector<AddressRecord> list = addressBook(n);
    std::vector<double> v;
    for (int r = 0; r < 3; ++r) {
        ShownBox shown;
        RichTextBox &box = shown.box;
        printAll(&box, list);
        PrintSearch search(&box, nullptr);
        QElapsedTimer t;
        t.start();
        *replaced = search.ReplaceAll(QStringLiteral("Street"), QStringLiteral("Road"), PrintSearch::MatchCase);
        QApplication::processEvents();
        box.viewport()->repaint();
        v.push_back(t.nsecsElapsed() / 1e6);
    }
    return bench::median(v);
}

} // namespace

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ScriptedPrompts prompts;
    platform::Prompts::install(&prompts);
    const int small = 3276, large = 32767;
    bool ok = true;

    ok = bench::row("address file read, 3,276 -> 32,767 entries", readMs(large), readMs(small), 12.0) && ok;
    const double sortSmall = sortMs(small), sortLarge = sortMs(large);
    const double nLogN = 1.1 * double(large) / small * std::log2(double(large)) / std::log2(double(small));
    ok = bench::row("address sort, 3,276 -> 32,767 entries", sortLarge, sortSmall, nLogN) && ok;
    ok = bench::row("address sort vs std::sort, 32,767", sortLarge, plainSortMs(large), 4.0) && ok;
    ok = bench::row("Print All, 3,276 -> 32,767 entries", printAllMs(large), printAllMs(small), 12.0) && ok;
    int replacedSmall = 0, replacedLarge = 0;
    const double rs = replaceAllMs(small, &replacedSmall);
    const double rl = replaceAllMs(large, &replacedLarge);
    if (replacedSmall != small || replacedLarge != large) {
        std::printf("Replace All replaced %d and %d, not %d and %d\n", replacedSmall, replacedLarge, small, large);
        ok = false;
    }
    ok = bench::row("Replace All, 3,276 -> 32,767 entries", rl, rs, 12.0) && ok;
    return ok ? 0 : 1;
}
