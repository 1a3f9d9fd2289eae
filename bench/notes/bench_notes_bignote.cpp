// A big note in the narrow Notes editor, beside a plain QTextEdit of the same
// size (261x293) given the same document, at 5, 20 and 50 MB:
//   - the first screen: from handing the document over to the box painted,
//   - the longest stall of the event loop over the next 30 s (a timer every
//     10 ms; the gap between two of its ticks),
//   - a keystroke in the middle of the note, then Enter there,
//   - Ctrl+End (the end of the note shown),
//   - Increase Indent over the whole note (Ctrl+A, then the button),
//   - the longest stall in the 3 s after it.
// Each side runs in a child process of its own, which the parent ends when it
// gives no sign of life for longer than a bound: a side that freezes for
// good is shown as "> bound", not waited for. The machine's load sways these
// measures by a third from one run to the next, so each row but the 30 s
// stall that both full runs reached is taken again in short children of both
// sides in turn (which goes first alternates) until its medians settle; a row
// whose medians do not settle says "noisy". A short child waits for the text
// to be laid out to its end instead of watching for 30 s.
//   bench_notes_bignote [sizes in MB, default "5 20 50"]
//   MALVORIN_BENCH_SKIP_50MB=1 leaves the 50 MB note out.
#include "../support/BenchRichText.h"
#include "../support/BenchChild.h"
#include "../support/BenchSupport.h"
#include "core/Forms.h"
#include "notes/frmnotes2.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "richtext/RichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <iterator>

namespace {

constexpr int kWatchMs = 30000;
// A child silent this long is taken as frozen for good.
constexpr int kSilentLimitMs = 90000;

// Finer than the table shows: a median near 1 ms moving in steps of 0.1 ms
// could never settle within 5%.
void say(const char *key, double value)
{
    std::printf("%s %.3f\n", key, value);
    std::fflush(stdout);
}

// Runs the event loop for `ms`, giving a sign of life every tick and the
// longest gap between ticks. With `until`, it ends as soon as that holds
// at a tick.
double watchStalls(int ms, const std::function<bool()> &until = {})
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, worst = 0;
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        worst = std::max(worst, now - last);
        last = now;
        std::printf("alive\n");
        std::fflush(stdout);
        if (until && until())
            loop.quit();
    });
    tick.start();
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return double(worst);
}

double timed(QTextEdit *edit, const std::function<void()> &step)
{
    QElapsedTimer t;
    t.start();
    step();
    QApplication::processEvents();
    edit->viewport()->repaint();
    return t.nsecsElapsed() / 1e6;
}

// Runs the event loop until the whole text is laid out and the loop has then
// kept to its ticks for a while (the view has heard of the size): the state
// the full run's steps meet after their 30 s watch.
void waitForLayout(QTextEdit *edit)
{
    QElapsedTimer laidOut;
    watchStalls(kSilentLimitMs, [&] {
        const QTextLayout *last = edit->document()->lastBlock().layout();
        if (!last || last->lineCount() == 0) {
            laidOut.invalidate();
            return false;
        }
        if (!laidOut.isValid())
            laidOut.start();
        return laidOut.elapsed() >= 500;
    });
}

// How much a child measures.
enum class Run {
    Full,  // all, the steps after the 30 s watch
    First, // the first screen alone
    Short, // all but the 30 s watch: the steps once the text is laid out
};

int child(const QString &side, int mb, Run run)
{
    QTemporaryDir home;
    platform::Paths::setDataDir(home.path());
    platform::Paths::setSettingsFile(home.path() + QStringLiteral("/settings.ini"));
    platform::ScriptedPrompts prompts;
    platform::Prompts::install(&prompts);
    const QByteArray rtf = bench::makeRtf(qint64(mb) * 1048576);

    QTextEdit *edit = nullptr;
    frmnotes2 *w = nullptr;
    std::unique_ptr<QTextEdit> reference;
    if (side == QLatin1String("notes")) {
        w = Forms::get<frmnotes2>();
        w->show();
        edit = w->rt1;
    } else {
        reference.reset(new QTextEdit);
        edit = reference.get();
        edit->resize(261, 293);
        edit->show();
    }
    QApplication::processEvents();
    std::printf("size %dx%d\n", edit->viewport()->width(), edit->viewport()->height());

    QElapsedTimer t;
    t.start();
    if (w)
        w->rt1->loadRtfBytes(rtf);
    else
        bench::setReferenceDocument(edit, rtf);
    QApplication::processEvents();
    edit->viewport()->repaint();
    say("first", t.nsecsElapsed() / 1e6);
    if (run == Run::First)
        return 0;

    if (run == Run::Full)
        say("stall", watchStalls(kWatchMs));
    else
        waitForLayout(edit);

    edit->setFocus();
    QTextCursor mid(edit->document());
    mid.setPosition(edit->document()->characterCount() / 2);
    edit->setTextCursor(mid);
    QApplication::processEvents();
    say("key", timed(edit, [edit] { QTest::keyClick(edit, Qt::Key_A); }));
    say("enter", timed(edit, [edit] { QTest::keyClick(edit, Qt::Key_Return); }));
    say("end", timed(edit, [edit] { QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier); }));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QApplication::processEvents();
    say("indent", timed(edit, [&] {
        if (w) {
            w->tbIndentMore->trigger();
        } else {
            bench::referenceIndent(edit->document());
        }
    }));
    // Whatever the change left to lay out in the background counts too.
    say("after-indent-stall", watchStalls(3000));
    std::printf("done\n");
    std::fflush(stdout);
    Forms::unloadAll();
    return 0;
}

// The argument a child is started with, by its Run.
const char *const kRunArgs[] = {"--child", "--child-first", "--child-short"};

// Runs one side in a child process; its measures by name. A measure it never
// reached is missing; "frozen" holds how long it was silent when ended.
QMap<QString, double> runSide(const QString &side, int mb, Run run = Run::Full)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(),
            {QLatin1String(kRunArgs[int(run)]), side, QString::number(mb)});
    p.waitForStarted();
    // Other lines than measures are the child's own news, passed on.
    return bench::childMeasures(p, 500, kSilentLimitMs, [&](const QByteArray &line) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2 && parts[0] != "size")
            return false;
        if (line != "alive")
            std::fprintf(stderr, "%s %d MB: %s\n", qPrintable(side), mb, line.constData());
        return true;
    });
}

bool sideRow(const QString &measure, const QMap<QString, double> &ours, const QMap<QString, double> &qt,
             const QString &key, double target, bool noisy = false)
{
    const auto text = [](const QMap<QString, double> &m, const QString &k) {
        if (m.contains(k))
            return QStringLiteral("%1 ms").arg(m.value(k), 0, 'f', 1);
        // A side ended as frozen: the stall it was in when ended is at least that long.
        return m.contains(QStringLiteral("frozen"))
            ? QStringLiteral("> %1 ms (frozen)").arg(m.value(QStringLiteral("frozen")), 0, 'f', 0)
            : QStringLiteral("not reached");
    };
    const bool have = ours.contains(key);
    // A reference that froze counts as at least its silence.
    const double ref = qt.contains(key) ? qt.value(key) : qt.value(QStringLiteral("frozen"), 0);
    const double ratio = have && ref > 0 ? ours.value(key) / ref : 0;
    const bool ok = have && ref > 0 && ratio <= target;
    std::printf("ROW|%s|%s|%s|%.2fx|<= %.2fx|%s%s\n", qPrintable(measure), qPrintable(text(ours, key)),
                qPrintable(text(qt, key)), ratio, target, ok ? "met" : "NOT MET", noisy ? " (noisy)" : "");
    std::fflush(stdout);
    return ok;
}

// `keys` of both sides as the medians of the full runs' values and of short
// runs, the two sides in turn (which goes first alternates), until the
// medians settle; written into the full runs' measures. Only keys both full
// runs reached are taken again (a side that froze is not waited for a second
// time). Returns the keys whose medians did not settle.
QSet<QString> settle(int mb, const QStringList &keys, QMap<QString, double> *ours, QMap<QString, double> *qt)
{
    // After a side froze, only its first screen is taken again.
    const bool froze = ours->contains(QStringLiteral("frozen")) || qt->contains(QStringLiteral("frozen"));
    QStringList k;
    for (const QString &key : keys)
        if (ours->contains(key) && qt->contains(key) && (!froze || key == QLatin1String("first")))
            k << key;
    if (k.isEmpty())
        return {};
    const bool firstOnly = k == QStringList{QStringLiteral("first")};
    const Run run = firstOnly ? Run::First : Run::Short;
    const int n = int(k.size());
    QMap<QString, double> *sides[2] = {ours, qt};
    const QString sideName[2] = {QStringLiteral("notes"), QStringLiteral("qt")};
    // Measure m: key m % n of side m / n.
    std::vector<std::vector<double>> values(2 * n);
    for (int m = 0; m < 2 * n; ++m)
        values[m].push_back(sides[m / n]->value(k[m % n]));
    int runs = 0;
    const bench::Steady s = bench::untilSteady(size_t(2 * n), [&](std::vector<double> &v) {
        if (++runs == 1) { // the full runs' values
            for (int m = 0; m < 2 * n; ++m)
                v[m] = values[m].front();
            return;
        }
        QMap<QString, double> got[2];
        const int firstSide = runs % 2; // ours first in the full runs, so Qt first next
        got[firstSide] = runSide(sideName[firstSide], mb, run);
        got[1 - firstSide] = runSide(sideName[1 - firstSide], mb, run);
        // A short run that did not get there counts as the full run did.
        for (int m = 0; m < 2 * n; ++m) {
            v[m] = got[m / n].value(k[m % n], values[m].front());
            values[m].push_back(v[m]);
        }
    }, 5, 9, 0.05);
    QSet<QString> noisy;
    for (int m = 0; m < 2 * n; ++m) {
        sides[m / n]->insert(k[m % n], s.medians[m]);
        if (s.noisy[m])
            noisy << k[m % n];
    }
    for (int i = 0; i < n; ++i) {
        std::fprintf(stderr, "%d MB %s over %d runs a side, ours:", mb, qPrintable(k[i]), s.runs);
        for (double v : values[i])
            std::fprintf(stderr, " %.1f", v);
        std::fprintf(stderr, "; Qt:");
        for (double v : values[n + i])
            std::fprintf(stderr, " %.1f", v);
        std::fprintf(stderr, "\n");
    }
    return noisy;
}

} // namespace

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    for (int r = 0; r < int(std::size(kRunArgs)); ++r)
        if (args.size() == 3 && args[0] == QLatin1String(kRunArgs[r]))
            return child(args[1], args[2].toInt(), Run(r));

    QList<int> sizes;
    for (const QString &a : args)
        sizes << a.toInt();
    if (sizes.isEmpty()) {
        sizes = {5, 20};
        if (qEnvironmentVariableIntValue("MALVORIN_BENCH_SKIP_50MB") == 0)
            sizes << 50;
    }
    bool ok = true;
    for (int mb : sizes) {
        QMap<QString, double> ours = runSide(QStringLiteral("notes"), mb);
        QMap<QString, double> qt = runSide(QStringLiteral("qt"), mb);
        // The 30 s watch is taken once: it would make a short run long. The
        // stall after Increase Indent, whole ticks of 10 ms against a target
        // of 1.0, is taken again like the rest.
        struct Row {
            const char *key, *measure;
            double target;
            bool repeated;
        };
        static const Row rows[] = {
            {"first", "first screen", 1.3, true},
            {"stall", "longest stall over 30 s", 1.0, false},
            {"key", "keystroke", 1.3, true},
            {"enter", "Enter (a paragraph split)", 1.3, true},
            {"end", "Ctrl+End", 1.3, true},
            {"indent", "Increase Indent, whole note", 1.3, true},
            {"after-indent-stall", "longest stall after Increase Indent", 1.0, true},
        };
        QStringList keys;
        for (const Row &r : rows)
            if (r.repeated)
                keys << QLatin1String(r.key);
        const QSet<QString> noisy = settle(mb, keys, &ours, &qt);
        const QString n = QStringLiteral("%1 MB note, narrow box: ").arg(mb);
        for (const Row &r : rows)
            ok = sideRow(n + QLatin1String(r.measure), ours, qt, QLatin1String(r.key), r.target,
                         noisy.contains(QLatin1String(r.key))) && ok;
    }
    return ok ? 0 : 1;
}
