// RTF reader and writer benchmark: reads a generated 5 MB RTF into a
// document and writes it back, beside unrtf converting the same file to
// text, and checks that both scale linearly (10x the file, at most 12x the
// time). Usage: bench_rtf [megabytes]  (default 5). Exit code 1 when a
// target is missed.
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>

namespace {

// A document like the ones people keep: paragraphs of mixed formatting,
// accented letters, other scripts, bullets, a colour table.
QByteArray makeRtf(qint64 targetBytes)
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                     "{\\f1\\froman\\fcharset0 Times New Roman;}{\\f2\\fnil\\fcharset2 Symbol;}}\r\n"
                     "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n\\viewkind4\\uc1\r\n";
    int n = 0;
    while (out.size() < targetBytes) {
        ++n;
        if (n % 7 == 0)
            out += "\\pard{\\pntext\\f2\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf2\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 ";
        else if (n % 5 == 0)
            out += "\\pard\\qc ";
        else
            out += "\\pard ";
        out += "\\f0\\fs20 Paragraph " + QByteArray::number(n)
            + " of the journal: {\\b bold words} and {\\i italic ones}, a {\\cf1 red} and a {\\cf2\\ul blue} "
              "phrase, caf\\'e9 cr\\'e8me br\\'fbl\\'e9e, \\u1055?\\u1088?\\u1080?\\u1074?\\u1077?\\u1090?, "
              "{\\f1\\fs24 a larger serif sentence with a\\tab tab}\\line and a line break.\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

struct Times {
    double read = 0, write = 0;
    int chars = 0;
};

Times measure(const QByteArray &rtf, int repeats)
{
    Times best{1e18, 1e18, 0};
    for (int r = 0; r < repeats; ++r) {
        QTextDocument doc;
        doc.setUndoRedoEnabled(false);
        QElapsedTimer t;
        t.start();
        QTextCursor c(&doc);
        rtf::read(rtf, c);
        const double rd = t.nsecsElapsed() / 1e6;
        t.restart();
        const QByteArray back = rtf::write(&doc, QFont(QStringLiteral("Arial"), 10));
        const double wr = t.nsecsElapsed() / 1e6;
        best.read = qMin(best.read, rd);
        best.write = qMin(best.write, wr);
        best.chars = doc.characterCount();
        if (back.isEmpty())
            return best;
    }
    return best;
}

double unrtfTime(const QString &unrtf, const QString &path, int repeats)
{
    double best = 1e18;
    for (int r = 0; r < repeats; ++r) {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer t;
        t.start();
        p.start(unrtf, {QStringLiteral("--text"), path});
        if (!p.waitForFinished(600000))
            return -1;
        best = qMin(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const double mb = argc > 1 ? QByteArray(argv[1]).toDouble() : 5.0;
    const qint64 big = qint64(mb * 1024 * 1024);
    if (argc > 2 && QByteArray(argv[2]) == "once") {
        // One read and write, for instruction counts (perf stat) by size.
        const Times t = measure(makeRtf(big), 1);
        printf("read %.1f ms write %.1f ms\n", t.read, t.write);
        return 0;
    }
    const QByteArray large = makeRtf(big);
    const QByteArray small = makeRtf(big / 10);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.rtf"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(large) != large.size())
        return 2;
    f.close();

    // Alternate the sizes and keep the best of each, so that load from other
    // programs on the machine does not pass for a lack of linearity.
    Times s{1e18, 1e18, 0}, l{1e18, 1e18, 0};
    for (int r = 0; r < 5; ++r) {
        const Times a = measure(small, 2), b = measure(large, 1);
        s = {qMin(s.read, a.read), qMin(s.write, a.write), a.chars};
        l = {qMin(l.read, b.read), qMin(l.write, b.write), b.chars};
    }
    printf("file sizes: %.2f MB and %.2f MB\n", small.size() / 1048576.0, large.size() / 1048576.0);
    printf("read  %8.1f ms (small) %8.1f ms (large)  ratio %.2f\n", s.read, l.read, l.read / s.read);
    printf("write %8.1f ms (small) %8.1f ms (large)  ratio %.2f\n", s.write, l.write, l.write / s.write);
    printf("characters in the large document: %d\n", l.chars);

    bool ok = true;
    const double sizeRatio = double(large.size()) / small.size();
    const double allowed = sizeRatio * 1.2;
    if (l.read / s.read > allowed) {
        printf("FAIL: reading is not linear (%.2f > %.2f)\n", l.read / s.read, allowed);
        ok = false;
    }
    if (l.write / s.write > allowed) {
        printf("FAIL: writing is not linear (%.2f > %.2f)\n", l.write / s.write, allowed);
        ok = false;
    }

    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty()) {
        printf("unrtf not installed: comparison skipped\n");
    } else {
        const double u = unrtfTime(unrtf, path, 3);
        printf("unrtf --text: %8.1f ms (large); our reader %8.1f ms\n", u, l.read);
        if (u > 0 && l.read > u) {
            printf("FAIL: the reader is slower than unrtf\n");
            ok = false;
        }
    }
    printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
