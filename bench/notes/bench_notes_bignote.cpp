// A big note in the narrow Notes editor, beside a plain QTextEdit of the same
// size (261x293) given the same document, at 5, 20 and 50 MB:
//   - the first screen: from handing the document over to the box painted,
//   - the longest stall of the event loop over the next 30 s (a timer every
//     10 ms; the gap between two of its ticks),
//   - a keystroke in the middle of the note,
//   - Ctrl+End (the end of the note shown),
//   - Increase Indent over the whole note (Ctrl+A, then the button).
// Each side runs in a child process of its own, which the parent ends when it
// gives no sign of life for longer than a bound: a side that freezes for
// good is shown as "> bound", not waited for. The first screen, which the
// machine's load sways by a third from one run to the next, is taken again
// in short children of both sides in turn until its medians settle (a row
// whose medians do not settle says "noisy").
//   bench_notes_bignote [sizes in MB, default "5 20 50"]
//   MALVORIN_BENCH_SKIP_50MB=1 leaves the 50 MB note out.
#include "../support/BenchRichText.h"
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
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace {

constexpr int kWatchMs = 30000;
// A child silent this long is taken as frozen for good.
constexpr int kSilentLimitMs = 90000;

void say(const char *key, double value)
{
    std::printf("%s %.1f\n", key, value);
    std::fflush(stdout);
}

// Runs the event loop for `ms`, giving a sign of life every tick and the
// longest gap between ticks.
double watchStalls(int ms)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, worst = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        worst = std::max(worst, now - last);
        last = now;
        std::printf("alive\n");
        std::fflush(stdout);
    });
    tick.start();
    QEventLoop loop;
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

// `firstOnly`: the first screen alone.
int child(const QString &side, int mb, bool firstOnly)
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
    if (firstOnly)
        return 0;

    say("stall", watchStalls(kWatchMs));

    edit->setFocus();
    QTextCursor mid(edit->document());
    mid.setPosition(edit->document()->characterCount() / 2);
    edit->setTextCursor(mid);
    QApplication::processEvents();
    say("key", timed(edit, [edit] { QTest::keyClick(edit, Qt::Key_A); }));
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

// Runs one side in a child process; its measures by name. A measure it never
// reached is missing; "frozen" holds how long it was silent when ended.
QMap<QString, double> runSide(const QString &side, int mb, bool firstOnly = false)
{
    QMap<QString, double> got;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(),
            {firstOnly ? QStringLiteral("--child-first") : QStringLiteral("--child"), side, QString::number(mb)});
    p.waitForStarted();
    QElapsedTimer silence;
    silence.start();
    QByteArray pending;
    while (true) {
        if (p.waitForReadyRead(500)) {
            pending += p.readAllStandardOutput();
            silence.restart();
            int nl;
            while ((nl = pending.indexOf('\n')) >= 0) {
                const QByteArray line = pending.left(nl).trimmed();
                pending.remove(0, nl + 1);
                const QList<QByteArray> parts = line.split(' ');
                if (parts.size() == 2 && parts[0] != "size")
                    got.insert(QString::fromLatin1(parts[0]), parts[1].toDouble());
                else if (line != "alive")
                    std::fprintf(stderr, "%s %d MB: %s\n", qPrintable(side), mb, line.constData());
            }
        }
        if (p.state() == QProcess::NotRunning)
            break;
        if (silence.elapsed() > kSilentLimitMs) {
            got.insert(QStringLiteral("frozen"), double(silence.elapsed()));
            p.kill();
            p.waitForFinished();
            break;
        }
    }
    return got;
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

// The first screen of both sides as the median of the full runs' values and
// of short runs, the two sides in turn (which goes first alternates), until
// the medians settle. Written into the full runs' measures; returns whether
// they did not settle. A side that never showed its first screen is left as
// its full run found it.
bool settleFirstScreen(int mb, QMap<QString, double> *ours, QMap<QString, double> *qt)
{
    const QString key = QStringLiteral("first");
    if (!ours->contains(key) || !qt->contains(key))
        return false;
    std::vector<std::vector<double>> values(2);
    values[0].push_back(ours->value(key));
    values[1].push_back(qt->value(key));
    bool first = true;
    const bench::Steady s = bench::untilSteady(2, [&](std::vector<double> &v) {
        if (first) { // the full runs' values
            first = false;
            v[0] = values[0].front();
            v[1] = values[1].front();
            return;
        }
        const bool qtFirst = values[0].size() % 2 == 1;
        QMap<QString, double> a, b;
        if (qtFirst) {
            b = runSide(QStringLiteral("qt"), mb, true);
            a = runSide(QStringLiteral("notes"), mb, true);
        } else {
            a = runSide(QStringLiteral("notes"), mb, true);
            b = runSide(QStringLiteral("qt"), mb, true);
        }
        // A short run that did not get there counts as the full run did.
        v[0] = a.value(key, values[0].front());
        v[1] = b.value(key, values[1].front());
        values[0].push_back(v[0]);
        values[1].push_back(v[1]);
    }, 5, 9, 0.05);
    ours->insert(key, s.medians[0]);
    qt->insert(key, s.medians[1]);
    std::fprintf(stderr, "%d MB first screen over %d runs a side, ours:", mb, s.runs);
    for (double v : values[0])
        std::fprintf(stderr, " %.0f", v);
    std::fprintf(stderr, "; Qt:");
    for (double v : values[1])
        std::fprintf(stderr, " %.0f", v);
    std::fprintf(stderr, "\n");
    return s.anyNoisy();
}

} // namespace

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == QLatin1String("--child"))
        return child(args[1], args[2].toInt(), false);
    if (args.size() == 3 && args[0] == QLatin1String("--child-first"))
        return child(args[1], args[2].toInt(), true);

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
        const bool firstNoisy = settleFirstScreen(mb, &ours, &qt);
        const QString n = QStringLiteral("%1 MB note, narrow box: ").arg(mb);
        ok = sideRow(n + QStringLiteral("first screen"), ours, qt, QStringLiteral("first"), 1.3, firstNoisy) && ok;
        ok = sideRow(n + QStringLiteral("longest stall over 30 s"), ours, qt, QStringLiteral("stall"), 1.0) && ok;
        ok = sideRow(n + QStringLiteral("keystroke"), ours, qt, QStringLiteral("key"), 1.3) && ok;
        ok = sideRow(n + QStringLiteral("Ctrl+End"), ours, qt, QStringLiteral("end"), 1.3) && ok;
        ok = sideRow(n + QStringLiteral("Increase Indent, whole note"), ours, qt, QStringLiteral("indent"), 1.3) && ok;
        ok = sideRow(n + QStringLiteral("longest stall after Increase Indent"), ours, qt,
                     QStringLiteral("after-indent-stall"), 1.0) && ok;
    }
    return ok ? 0 : 1;
}
