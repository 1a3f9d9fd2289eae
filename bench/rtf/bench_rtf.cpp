// RTF reader and writer benchmark: reads a generated 5 MB RTF into a
// document and writes it back, beside unrtf converting the same file to
// text, and checks that both scale linearly (10x the file, at most 12x the
// time).
//
// Usage: bench_rtf [MB ...] [--runs N] [--glibc-default]
//   Each MB (default 5) is a pair: a file of MB/10 and one of MB megabytes,
//   built of the same paragraphs, so only the size differs. Every size is
//   warmed up once, then the sizes are measured in turns (N rounds, default
//   9; three small runs to a large one) and the medians are compared; the
//   spread is printed so noise from other programs shows. Times are the
//   thread's processor time (the wall clock is printed beside it): on a
//   shared machine the wall clock also counts other programs' turns. unrtf
//   (its processor time) is timed on the first large file and compared with
//   the cold read. Then the first size again as one long bulleted list.
//   Exit code 1 when a target is missed.
//
//   Memory: a page the process gets fresh from the system costs a fault
//   (on a virtual machine easily 10-20 us per 4 KB page, a fifth of the read
//   time). glibc's adaptive thresholds hand the memory of a large document
//   back to the system when it is freed but keep a small one's, so left
//   alone the large file pays for fresh pages and the small one does not,
//   and the ratio measures the allocator, not the reader. Both sizes are
//   therefore measured in the same state, twice: "warm" (freed memory stays
//   in the process, as in a program that has run a while) and "cold" (all
//   free memory is handed back before each reading and each writing, as
//   in a program just started). --glibc-default leaves the allocator alone:
//   one mixed series, shown for comparison and not judged.
//
// bench_rtf screen [--office FILE]
//   What the user waits for: a document loaded into the rich-text box and
//   its first screen painted, beside a plain QTextEdit given the same
//   document (read by our reader into a document of its own and set, so Qt
//   lays it out lazily), for 5 and 50 MB of the synthetic file and for a
//   file LibreOffice wrote (tools/bench.sh makes one). Target 1.5x.
// bench_rtf MB once   one read and write of MB megabytes, for profilers.
// bench_rtf curve     milliseconds per megabyte over a range of sizes.
#include "../support/BenchRichText.h"
#include "../support/BenchSupport.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QApplication>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextEdit>
#include "richtext/RichTextBox.h"
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <utility>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <sys/resource.h>
#include <vector>

namespace {

using bench::makeRtf;
using bench::median;

// Processor time of this thread, kernel time (page faults) included: on a
// shared machine the wall clock also counts the time other programs hold
// the processor, which has nothing to do with the file's size.
double cpuMs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long minorFaults()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

struct Sample {
    double read = 0, write = 0;       // processor time
    double readWall = 0, writeWall = 0;
    long readFaults = 0, writeFaults = 0;
    int chars = 0;
};

enum Memory { Warm, Cold, Mixed };

Sample once(const QByteArray &rtf, Memory memory = Warm)
{
    if (memory == Cold)
        malloc_trim(0);
    Sample s;
    QTextDocument doc;
    doc.setUndoRedoEnabled(false);
    QElapsedTimer t;
    long f0 = minorFaults();
    double c0 = cpuMs();
    t.start();
    QTextCursor c(&doc);
    rtf::read(rtf, c);
    s.readWall = t.nsecsElapsed() / 1e6;
    s.read = cpuMs() - c0;
    s.readFaults = minorFaults() - f0;
    // Cold means cold for the writer too: without this the small file's
    // output fits in memory the read has just freed and the large one's
    // does not.
    if (memory == Cold)
        malloc_trim(0);
    f0 = minorFaults();
    c0 = cpuMs();
    t.restart();
    const QByteArray back = rtf::write(&doc, QFont(QStringLiteral("Arial"), 10));
    s.writeWall = t.nsecsElapsed() / 1e6;
    s.write = cpuMs() - c0;
    s.writeFaults = minorFaults() - f0;
    s.chars = doc.characterCount();
    return s;
}

struct Series {
    std::vector<double> read, write, readWall, writeWall, readFaults, writeFaults;
    int chars = 0;
    void add(const Sample &s)
    {
        read.push_back(s.read);
        write.push_back(s.write);
        readWall.push_back(s.readWall);
        writeWall.push_back(s.writeWall);
        readFaults.push_back(s.readFaults);
        writeFaults.push_back(s.writeFaults);
        chars = s.chars;
    }
};

double childrenCpuMs()
{
    rusage u;
    getrusage(RUSAGE_CHILDREN, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// unrtf converting the file to text: medians of processor time and of the
// wall clock, -1 when it fails.
std::pair<double, double> unrtfTime(const QString &unrtf, const QString &path, int repeats)
{
    std::vector<double> cpu, wall;
    for (int r = 0; r < repeats; ++r) {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        const double c0 = childrenCpuMs();
        QElapsedTimer t;
        t.start();
        p.start(unrtf, {QStringLiteral("--text"), path});
        if (!p.waitForFinished(600000) || p.exitCode() != 0)
            return {-1, -1};
        wall.push_back(t.nsecsElapsed() / 1e6);
        cpu.push_back(childrenCpuMs() - c0);
    }
    return {median(cpu), median(wall)};
}

void printRow(const char *what, const QByteArray &rtf, const std::vector<double> &v, const std::vector<double> &wall,
              const std::vector<double> &faults)
{
    printf("    %-5s %6.2f MB: median %8.1f ms  (min %8.1f, max %8.1f; wall clock median %8.1f; %6.0f page faults)\n",
           what, rtf.size() / 1048576.0, median(v), *std::min_element(v.begin(), v.end()),
           *std::max_element(v.begin(), v.end()), median(wall), median(faults));
}

const char *memoryName(Memory m)
{
    return m == Warm ? "warm" : m == Cold ? "cold" : "glibc default";
}

// One size pair in one memory state; returns false when a target is missed.
bool comparePair(const QByteArray &small, const QByteArray &large, Memory memory, int rounds, double *largeRead)
{
    // Warm up both sizes (allocator, fonts, caches) before anything counts;
    // then take the sizes in turns, so a busy spell on the machine falls on
    // both alike, and compare medians.
    once(small, memory);
    once(large, memory);
    Series s, l;
    // At least `rounds`, then on until the four medians settle (up to three
    // times as many; a row that does not settle says so).
    std::vector<std::vector<double>> history(4);
    const auto settled = [&history] {
        for (const auto &h : history) {
            if (h.size() < 3)
                return false;
            const auto [lo, hi] = std::minmax_element(h.end() - 3, h.end());
            if (*hi - *lo > 0.03 * *hi)
                return false;
        }
        return true;
    };
    for (int r = 0; r < 3 * rounds && (r < rounds || !settled()); ++r) {
        for (int j = 0; j < 3; ++j) // small runs are short: more of them
            s.add(once(small, memory));
        l.add(once(large, memory));
        int k = 0;
        for (const std::vector<double> *v : {&s.read, &s.write, &l.read, &l.write})
            history[k++].push_back(median(*v));
    }
    const bool noisy = !settled();
    const double sizeRatio = double(large.size()) / small.size();
    const double allowed = sizeRatio * 1.2;
    const double rr = median(l.read) / median(s.read), wr = median(l.write) / median(s.write);
    printf("  memory %s (%d runs small, %d large):\n", memoryName(memory), int(s.read.size()), int(l.read.size()));
    printRow("read", small, s.read, s.readWall, s.readFaults);
    printRow("read", large, l.read, l.readWall, l.readFaults);
    printRow("write", small, s.write, s.writeWall, s.writeFaults);
    printRow("write", large, l.write, l.writeWall, l.writeFaults);
    printf("    read ratio %.2f, write ratio %.2f (allowed %.2f); by the wall clock %.2f and %.2f\n", rr, wr, allowed,
           median(l.readWall) / median(s.readWall), median(l.writeWall) / median(s.writeWall));
    *largeRead = median(l.read);
    if (memory == Mixed)
        return true;
    // Where the time goes, from a profile of `bench_rtf 5 once` and `bench_rtf
    // 50 once` (perf record --call-graph dwarf): the share of the reader's
    // and the writer's samples spent inside Qt's text document (QText*,
    // QFragment* below our call), at 5 and at 50 MB.
    static const char *const profile[2] = {"profile: 86% / 87% in Qt's text document",
                                           "profile: 39% / 50% in Qt's text document"};
    for (const bool reading : {true, false}) {
        const QByteArray what = QStringLiteral("RTF %1 %2 -> %3 MB, %4 memory (%5)")
                                    .arg(QLatin1String(reading ? "read" : "write"))
                                    .arg(small.size() / 1048576.0, 0, 'f', 1)
                                    .arg(large.size() / 1048576.0, 0, 'f', 1)
                                    .arg(QLatin1String(memoryName(memory)))
                                    .arg(QLatin1String(profile[reading ? 0 : 1]))
                                    .toUtf8();
        bench::row(what.constData(), median(reading ? l.read : l.write), median(reading ? s.read : s.write), allowed,
                   "ms", noisy);
    }
    bool ok = true;
    if (rr > allowed) {
        printf("    FAIL: reading is not linear (%.2f > %.2f)\n", rr, allowed);
        ok = false;
    }
    if (wr > allowed) {
        printf("    FAIL: writing is not linear (%.2f > %.2f)\n", wr, allowed);
        ok = false;
    }
    return ok;
}

int curve()
{
    const double sizes[] = {0.25, 0.5, 1, 2, 3, 5, 7, 10};
    printf("    MB   read ms  ms/MB   write ms  ms/MB  (processor time, warm memory, median of 5)\n");
    for (double mb : sizes) {
        const QByteArray rtf = makeRtf(qint64(mb * 1048576));
        once(rtf);
        Series s;
        for (int i = 0; i < 5; ++i)
            s.add(once(rtf));
        const double rm = median(s.read), wm = median(s.write), size = rtf.size() / 1048576.0;
        printf("%6.2f %9.1f %6.1f %10.1f %6.1f\n", size, rm, rm / size, wm, wm / size);
    }
    return 0;
}

// Load and first screen: from the bytes in memory to the first paint of the
// edit's visible part, wall clock (what the user waits for).
double firstScreen(QTextEdit &edit, const std::function<void()> &load)
{
    edit.resize(900, 700);
    edit.show();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    load();
    edit.viewport()->repaint();
    return t.nsecsElapsed() / 1e6;
}

double firstScreenBox(const QByteArray &rtf)
{
    RichTextBox box;
    return firstScreen(box, [&] { box.loadRtfBytes(rtf); });
}

double firstScreenQt(const QByteArray &rtf)
{
    QTextEdit edit;
    return firstScreen(edit, [&] { bench::setReferenceDocument(&edit, rtf); });
}

bool screenPair(const char *measure, const QByteArray &rtf, int runs)
{
    firstScreenBox(rtf); // warm up fonts and caches
    const bench::Steady s = bench::untilSteady(2, [&](std::vector<double> &v) {
        v[1] = firstScreenQt(rtf);
        v[0] = firstScreenBox(rtf);
    }, runs, 3 * runs);
    return bench::row(measure, s.medians[0], s.medians[1], 1.5, "ms", s.anyNoisy());
}

int screen(const QString &office)
{
    bool ok = true;
    ok = screenPair("first screen, 5 MB RTF", makeRtf(5 * 1048576), 5) && ok;
    ok = screenPair("first screen, 50 MB RTF", makeRtf(50 * 1048576), 3) && ok;
    if (!office.isEmpty()) {
        QFile f(office);
        if (!f.open(QIODevice::ReadOnly)) {
            std::printf("cannot read %s\n", qPrintable(office));
            return 2;
        }
        const QByteArray bytes = f.readAll();
        const QByteArray name = QStringLiteral("first screen, LibreOffice RTF %1 MB")
                                    .arg(bytes.size() / 1048576.0, 0, 'f', 1).toUtf8();
        ok = screenPair(name.constData(), bytes, 5) && ok;
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<double> larges;
    int rounds = 9;
    bool single = false, mixed = false, doCurve = false, doScreen = false;
    QString office;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        if (a == "once")
            single = true;
        else if (a == "curve")
            doCurve = true;
        else if (a == "screen")
            doScreen = true;
        else if (a == "--office" && i + 1 < argc)
            office = QString::fromLocal8Bit(argv[++i]);
        else if (a == "--glibc-default")
            mixed = true;
        else if (a == "--runs" && i + 1 < argc)
            rounds = qMax(1, QByteArray(argv[++i]).toInt());
        else if (a.toDouble() > 0)
            larges.push_back(a.toDouble());
    }
    if (!mixed) {
        // Fixed thresholds: freed memory stays in the process until
        // malloc_trim hands it back (cold runs), whatever its size.
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
    }
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (doCurve)
        return curve();
    if (doScreen)
        return screen(office);
    if (larges.empty())
        larges.push_back(5.0);
    if (single) {
        const Sample s = once(makeRtf(qint64(larges.front() * 1048576)), mixed ? Mixed : Warm);
        printf("read %.1f ms write %.1f ms\n", s.read, s.write);
        return 0;
    }

    bool ok = true;
    for (size_t k = 0; k < larges.size(); ++k) {
        const QByteArray large = makeRtf(qint64(larges[k] * 1048576));
        const QByteArray small = makeRtf(qint64(larges[k] * 1048576 / 10));
        printf("pair %zu: %.2f MB and %.2f MB (size ratio %.2f)\n", k + 1, small.size() / 1048576.0,
               large.size() / 1048576.0, double(large.size()) / small.size());
        double warmRead = 0, coldRead = 0;
        if (mixed) {
            comparePair(small, large, Mixed, rounds, &warmRead);
            coldRead = warmRead;
        } else {
            ok = comparePair(small, large, Warm, rounds, &warmRead) && ok;
            ok = comparePair(small, large, Cold, rounds, &coldRead) && ok;
        }
        if (k == 0) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("bench.rtf"));
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(large) != large.size())
                return 2;
            f.close();
            const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
            if (unrtf.isEmpty()) {
                printf("  unrtf not installed: comparison skipped\n");
            } else {
                // unrtf starts cold, as a new process does: compare with the cold read.
                const auto u = unrtfTime(unrtf, path, 3);
                printf("  unrtf --text on the large file: median %8.1f ms processor time (wall clock %8.1f ms);\n"
                       "  our reader %8.1f ms cold, %8.1f ms warm: %.1fx faster than unrtf\n",
                       u.first, u.second, coldRead, warmRead, u.first / coldRead);
                if (u.first < 0) {
                    printf("  FAIL: unrtf did not run\n");
                    ok = false;
                } else if (coldRead > u.first) {
                    printf("  FAIL: the reader is slower than unrtf\n");
                    ok = false;
                }
            }
        }
    }
    if (!mixed) {
        // One long bulleted list: a list grows item by item, which must not
        // cost the square of its length. Memory is the same question as
        // above; warm only.
        const QByteArray large = makeRtf(qint64(larges.front() * 1048576), true);
        const QByteArray small = makeRtf(qint64(larges.front() * 1048576 / 10), true);
        printf("list: %.2f MB and %.2f MB, every paragraph a bullet (size ratio %.2f)\n", small.size() / 1048576.0,
               large.size() / 1048576.0, double(large.size()) / small.size());
        double read = 0;
        ok = comparePair(small, large, Warm, rounds, &read) && ok;
    }
    printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
