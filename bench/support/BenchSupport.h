#pragma once
// What the benchmarks share: the synthetic rich-text document, timing and
// the one line per measure that tools/bench.sh gathers into its table.
#include <QByteArray>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <utility>
#include <cstdio>
#include <vector>

namespace bench {

// A document like the ones people keep: paragraphs of mixed formatting,
// accented letters, other scripts, bullets, a colour table. Every paragraph
// has the same length, so the file's size is in proportion to their number.
// As a list, every paragraph is a bullet: one long bulleted list.
inline QByteArray paragraph(int n, bool list)
{
    QByteArray out;
    if (list || n % 7 == 0)
        out += "\\pard{\\pntext\\f2\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf2\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 ";
    else if (n % 5 == 0)
        out += "\\pard\\qc ";
    else
        out += "\\pard ";
    out += "\\f0\\fs20 Paragraph " + QByteArray::number(n % 1000000).rightJustified(6, '0')
        + " of the journal: {\\b bold words} and {\\i italic ones}, a {\\cf1 red} and a {\\cf2\\ul blue} "
          "phrase, caf\\'e9 cr\\'e8me br\\'fbl\\'e9e, \\u1055?\\u1088?\\u1080?\\u1074?\\u1077?\\u1090?, "
          "{\\f1\\fs24 a larger serif sentence with a\\tab tab}\\line and a line break.\\par\r\n";
    return out;
}

inline QByteArray makeRtf(qint64 targetBytes, bool list = false)
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                     "{\\f1\\froman\\fcharset0 Times New Roman;}{\\f2\\fnil\\fcharset2 Symbol;}}\r\n"
                     "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n\\viewkind4\\uc1\r\n";
    out.reserve(targetBytes + 1024);
    const qint64 per = paragraph(1, list).size();
    const qint64 count = std::max<qint64>(1, (targetBytes - out.size()) / per);
    for (qint64 n = 1; n <= count; ++n)
        out += paragraph(int(n), list);
    out += "}\r\n";
    return out;
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The median of `runs` timings of f() in milliseconds (wall clock).
template <typename F>
double medianMs(int runs, F f)
{
    std::vector<double> v;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        v.push_back(t.nsecsElapsed() / 1e6);
    }
    return median(v);
}

// One row of the table: "ROW|measure|malvorin|reference|ratio|target|verdict".
// The ratio is malvorin / reference and must not exceed the target. Returns
// whether it is met. A noisy row (its medians did not settle, see
// untilSteady) says so in its verdict.
inline bool row(const char *measure, double malvorin, double reference, double target, const char *unit = "ms",
                bool noisy = false)
{
    const double ratio = reference > 0 ? malvorin / reference : 0;
    const bool ok = reference > 0 && ratio <= target;
    std::printf("ROW|%s|%.1f %s|%.1f %s|%.2fx|<= %.2fx|%s%s\n", measure, malvorin, unit, reference, unit, ratio,
                target, ok ? "met" : "NOT MET", noisy ? " (noisy)" : "");
    std::fflush(stdout);
    return ok;
}

// Measures that depend on the machine's load: runs of `sample` (which
// fills one value per measure) repeat until the median of every measure
// has settled: over the last `window` runs the medians so far differ by
// less than `spread` of their size. After `maxRuns` a measure that has not
// settled is marked noisy; its median is still the one given.
struct Steady {
    std::vector<double> medians;
    std::vector<bool> noisy;
    int runs = 0;
    bool anyNoisy() const { return std::find(noisy.begin(), noisy.end(), true) != noisy.end(); }
};

template <typename F>
Steady untilSteady(size_t measures, F sample, int minRuns = 5, int maxRuns = 25, double spread = 0.03,
                   int window = 3)
{
    std::vector<std::vector<double>> values(measures), history(measures);
    Steady out;
    out.noisy.assign(measures, true);
    out.medians.assign(measures, 0);
    std::vector<double> v(measures);
    for (int run = 1; run <= maxRuns; ++run) {
        std::fill(v.begin(), v.end(), 0.0);
        sample(v);
        bool allSteady = true;
        for (size_t m = 0; m < measures; ++m) {
            values[m].push_back(v[m]);
            history[m].push_back(median(values[m]));
            out.medians[m] = history[m].back();
            const auto &h = history[m];
            bool steady = false;
            if (run >= minRuns && int(h.size()) >= window) {
                const auto [lo, hi] = std::minmax_element(h.end() - window, h.end());
                steady = *hi - *lo <= spread * std::max(std::abs(*hi), 1e-9);
            }
            out.noisy[m] = !steady;
            allSteady = allSteady && steady;
        }
        out.runs = run;
        if (allSteady)
            break;
    }
    return out;
}

// The median of runs of f() in milliseconds, repeated until steady.
template <typename F>
std::pair<double, bool> steadyMs(F f, int minRuns = 5, int maxRuns = 25)
{
    const Steady s = untilSteady(1, [&](std::vector<double> &v) {
        QElapsedTimer t;
        t.start();
        f();
        v[0] = t.nsecsElapsed() / 1e6;
    }, minRuns, maxRuns);
    return {s.medians[0], s.noisy[0]};
}

} // namespace bench
