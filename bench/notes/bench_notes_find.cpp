// Replace All and a find-next walk over a large note must grow linearly with
// the note: a note ten times as long may take at most twelve times as long.
// Prints the timings; exits 1 when the ratio is exceeded.
#include "../support/BenchSupport.h"
#include "notes/NoteFinder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextDocument>
#include <cstdio>

namespace {

// About `bytes` characters in lines of 100, with `matches` occurrences of
// "needle" spread evenly.
QString makeNote(int bytes, int matches)
{
    const QString filler = QStringLiteral("the quick brown fox jumps over the lazy dog and keeps on running ");
    QString text;
    text.reserve(bytes + 200);
    const int every = bytes / matches;
    int next = every / 2;
    int placed = 0;
    while (text.size() < bytes || placed < matches) {
        if (placed < matches && text.size() >= next) {
            text += QStringLiteral("needle ");
            ++placed;
            next += every;
        }
        text += filler;
        if (text.size() % 100 < filler.size())
            text += QLatin1Char('\n');
    }
    return text;
}

struct Timing { double findMs; double replaceMs; int found; int replaced; };

Timing run(int bytes, int matches)
{
    QTextDocument doc;
    doc.setPlainText(makeNote(bytes, matches));
    NoteFinder f(&doc);
    Timing t{};
    QElapsedTimer clock;
    clock.start();

    for (int pos = f.find(QStringLiteral("needle"), 0, 0); pos >= 0;
         pos = f.find(QStringLiteral("needle"), pos + 1, 0))
        ++t.found;
    t.findMs = clock.nsecsElapsed() / 1e6;
    clock.restart();
    t.replaced = f.replaceAll(QStringLiteral("needle"), QStringLiteral("pin"), 0);
    t.replaceMs = clock.nsecsElapsed() / 1e6;
    return t;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int mb = 1000 * 1000;
    // The first find reads the note's text once; it is part of the walk.
    // Medians of runs repeated until they settle, so a busy moment on the
    // machine does not decide the result.
    Timing small{}, large{};
    const bench::Steady steady = bench::untilSteady(4, [&](std::vector<double> &v) {
        small = run(mb, 10000);
        large = run(10 * mb, 100000);
        v = {small.findMs, small.replaceMs, large.findMs, large.replaceMs};
    }, 5, 20);
    small.findMs = steady.medians[0];
    small.replaceMs = steady.medians[1];
    large.findMs = steady.medians[2];
    large.replaceMs = steady.medians[3];
    std::printf("1 MB note:  find-next %d matches %.1f ms, Replace All %d matches %.1f ms\n",
                small.found, small.findMs, small.replaced, small.replaceMs);
    std::printf("10 MB note: find-next %d matches %.1f ms, Replace All %d matches %.1f ms\n",
                large.found, large.findMs, large.replaced, large.replaceMs);
    const double findRatio = large.findMs / small.findMs;
    const double replaceRatio = large.replaceMs / small.replaceMs;
    std::printf("ratio (limit 12): find-next %.2f, Replace All %.2f\n", findRatio, replaceRatio);
    bench::row("note find-next walk, 1 -> 10 MB", large.findMs, small.findMs, 12.0, "ms",
               steady.noisy[0] || steady.noisy[2]);
    bench::row("note Replace All, 1 -> 10 MB", large.replaceMs, small.replaceMs, 12.0, "ms",
               steady.noisy[1] || steady.noisy[3]);
    const bool ok = small.found == 10000 && small.replaced == 10000 && large.found == 100000
                    && large.replaced == 100000 && findRatio <= 12.0 && replaceRatio <= 12.0;
    std::printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
