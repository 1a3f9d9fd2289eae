// The address book with ten times the entries: 3,276 and 32,767 (the most a
// book holds), in one run.
//   - reading the file: 12x;
//   - the sort by first name (many entries share one): n log n, so 10x the
//     entries in at most 1.1 x 10 x log(32,767) / log(3,276) = 14.1x the
//     time, and within 4x of a plain std::sort of the same keys;
//   - Print All into the Print window's box, shown and painted: 12x (the two
//     sizes run in turn, so the machine's load sways both alike);
//   - Replace All in that text (every "Street", one undo step): 12x.
// Each is a median of runs repeated until it settles (a row whose medians do
// not settle says "noisy"). Exit 1 when a target is missed.
//   bench_address_scaling [replace N | print N]   (only Replace All or only
//   Print All over N entries, for a profiler)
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

using Timed = std::pair<double, bool>; // median ms, noisy

Timed readMs(int n)
{
    const QByteArray bytes = AddressFile::format(addressBook(n), n);
    return bench::steadyMs([&] { AddressFile::parse(bytes); }, 3);
}

Timed sortMs(int n)
{
    const QVector<AddressRecord> list = addressBook(n);
    // A sort of the small book takes about a millisecond: more runs, so a
    // busy moment on the machine does not decide the ratio.
    const bench::Steady s = bench::untilSteady(1, [&](std::vector<double> &v) {
        // The book as the program holds it: a list of its own.
        SetAddressList(list);
        Addresses.detach();
        QElapsedTimer t;
        t.start();
        SortAddresses(AddressKey::FirstName);
        v[0] = t.nsecsElapsed() / 1e6;
    }, 9, 41);
    return {s.medians[0], s.noisy[0]};
}

Timed plainSortMs(int n)
{
    const QVector<AddressRecord> list = addressBook(n);
    return bench::steadyMs([&] {
        QStringList keys;
        for (const AddressRecord &r : list)
            keys << r[AddressRecord::FirstName];
        std::sort(keys.begin(), keys.end());
    }, 3);
}

void printAll(RichTextBox *box, const QVector<AddressRecord> &list)
{
    LayoutAllEntries(box, list, int(list.size()), [](int) {});
    QApplication::processEvents();
    box->viewport()->repaint();
}

// Print All of the small and of the large book, the two in turn (which goes
// first alternates), so a change in the machine's load over the minute the
// runs take sways both alike: {small, large}.
std::pair<Timed, Timed> printAllMs(int small, int large)
{
    const QVector<AddressRecord> lists[2] = {addressBook(small), addressBook(large)};
    int run = 0;
    const bench::Steady s = bench::untilSteady(2, [&](std::vector<double> &v) {
        for (int k = 0; k < 2; ++k) {
            const int which = run % 2 ? 1 - k : k;
            ShownBox shown;
            QElapsedTimer t;
            t.start();
            printAll(&shown.box, lists[which]);
            v[which] = t.nsecsElapsed() / 1e6;
        }
        ++run;
    }, 3, 15);
    return {{s.medians[0], s.noisy[0]}, {s.medians[1], s.noisy[1]}};
}

Timed replaceAllMs(int n, int *replaced)
{
    const QVector<AddressRecord> list = addressBook(n);
    const bench::Steady s = bench::untilSteady(1, [&](std::vector<double> &v) {
        ShownBox shown;
        RichTextBox &box = shown.box;
        printAll(&box, list);
        PrintSearch search(&box, nullptr);
        QElapsedTimer t;
        t.start();
        *replaced = search.ReplaceAll(QStringLiteral("Street"), QStringLiteral("Road"), PrintSearch::MatchCase);
        QApplication::processEvents();
        box.viewport()->repaint();
        v[0] = t.nsecsElapsed() / 1e6;
    }, 3, 15);
    return {s.medians[0], s.noisy[0]};
}

// Large against small: a row, noisy when either is.
bool pair(const char *measure, const Timed &large, const Timed &small, double target)
{
    return bench::row(measure, large.first, small.first, target, "ms", large.second || small.second);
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
    // "replace N": one Replace All over N entries, timed alone (profiling).
    if (argc > 2 && QByteArray(argv[1]) == "replace") {
        int replaced = 0;
        const Timed t = replaceAllMs(atoi(argv[2]), &replaced);
        std::printf("Replace All over %s entries: %.1f ms, %d replaced\n", argv[2], t.first, replaced);
        return 0;
    }
    // "print N": three runs of Print All of N entries, each timed (profiling).
    if (argc > 2 && QByteArray(argv[1]) == "print") {
        const QVector<AddressRecord> list = addressBook(atoi(argv[2]));
        for (int run = 0; run < 3; ++run) {
            ShownBox shown;
            QElapsedTimer t;
            t.start();
            LayoutAllEntries(&shown.box, list, int(list.size()), [](int) {});
            const double written = t.nsecsElapsed() / 1e6;
            QApplication::processEvents();
            const double events = t.nsecsElapsed() / 1e6;
            shown.box.viewport()->repaint();
            const double all = t.nsecsElapsed() / 1e6;
            // The monotonic clock's seconds at the start and the end, for a
            // profiler's time filter (perf record -k CLOCK_MONOTONIC, perf
            // report --time from,to).
            const double from = t.msecsSinceReference() / 1e3;
            std::printf("Print All of %s entries: %.1f ms (written %.1f, events %.1f, painted %.1f), from %.6f to %.6f s\n",
                        argv[2], all, written, events - written, all - events, from, from + all / 1e3);
        }
        return 0;
    }

    ok = pair("address file read, 3,276 -> 32,767 entries", readMs(large), readMs(small), 12.0) && ok;
    const Timed sortSmall = sortMs(small), sortLarge = sortMs(large);
    const double nLogN = 1.1 * double(large) / small * std::log2(double(large)) / std::log2(double(small));
    ok = pair("address sort, 3,276 -> 32,767 entries", sortLarge, sortSmall, nLogN) && ok;
    ok = pair("address sort vs std::sort, 32,767", sortLarge, plainSortMs(large), 4.0) && ok;
    const auto [printSmall, printLarge] = printAllMs(small, large);
    ok = pair("Print All, 3,276 -> 32,767 entries", printLarge, printSmall, 12.0) && ok;
    int replacedSmall = 0, replacedLarge = 0;
    const Timed rs = replaceAllMs(small, &replacedSmall);
    const Timed rl = replaceAllMs(large, &replacedLarge);
    if (replacedSmall != small || replacedLarge != large) {
        std::printf("Replace All replaced %d and %d, not %d and %d\n", replacedSmall, replacedLarge, small, large);
        ok = false;
    }
    ok = pair("Replace All, 3,276 -> 32,767 entries", rl, rs, 12.0) && ok;
    return ok ? 0 : 1;
}
