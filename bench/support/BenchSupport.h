#pragma once
// What the benchmarks share: the synthetic rich-text document, timing and
// the one line per measure that tools/bench.sh gathers into its table.
#include <QByteArray>
#include <QElapsedTimer>
#include <algorithm>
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
// whether it is met.
inline bool row(const char *measure, double malvorin, double reference, double target, const char *unit = "ms")
{
    const double ratio = reference > 0 ? malvorin / reference : 0;
    const bool ok = reference > 0 && ratio <= target;
    std::printf("ROW|%s|%.1f %s|%.1f %s|%.2fx|<= %.2fx|%s\n", measure, malvorin, unit, reference, unit, ratio, target,
                ok ? "met" : "NOT MET");
    std::fflush(stdout);
    return ok;
}

} // namespace bench
