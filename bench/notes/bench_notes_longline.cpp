// Notes with one very long paragraph in the Notes editor, beside a plain
// QTextEdit of the editor's size given the same text, each side in a child
// process of its own:
//   - a line of 1 M and one of 10 M characters with no place to break (a
//     base64 blob), and a 50 MB paragraph of ordinary words, each opened
//     as a plain-text file;
//   - open: from handing the file over to the box painted; the whole text
//     laid out (in the background, the box usable meanwhile);
//   - a keystroke at the end, Enter there, Ctrl+Home, Ctrl+End, word wrap
//     turned off and on again, each until the box is painted.
// Qt's layout reads such a paragraph whole for any question about a line
// of it, and a run with no place to break in time growing with its square:
// a side that gives no sign of life for `kSilentLimitMs` is ended and its
// rows say "over" that time. Every keystroke row has a target of 100 ms;
// the others must not take longer than the reference.
//   bench_notes_longline [1m|10m|50mb ...]   (default: all three)
#include "../support/BenchChild.h"
#include "../support/BenchSupport.h"
#include "core/Forms.h"
#include "notes/frmnotes2.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "richtext/LongTextLayout.h"
#include "richtext/RichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace {

// A side silent this long is taken as frozen for good.
constexpr int kSilentLimitMs = 60000;
// Runs of our side; the reference runs once.
constexpr int kRuns = 3;

struct Note {
    const char *key;
    const char *name;
    qint64 bytes;
    bool words; // ordinary words, else a run with no place to break
};

const Note kNotes[] = {
    {"1m", "1 M-character line", 1 << 20, false},
    {"10m", "10 M-character line", 10 << 20, false},
    {"50mb", "50 MB one-paragraph note", 50 << 20, true},
};

QByteArray noteBytes(const Note &note)
{
    QByteArray out;
    out.reserve(note.bytes + 64);
    if (note.words) {
        static const char *const words[] = {"lorem", "ipsum", "dolor", "sit", "amet,", "consectetur", "adipiscing",
                                            "elit,", "sed", "do", "eiusmod", "tempor", "incididunt", "ut", "labore"};
        for (int i = 0; out.size() < note.bytes; ++i) {
            out += words[(i * 7) % 15];
            out += ' ';
        }
    } else {
        static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (qint64 i = 0; i < note.bytes; ++i)
            out += digits[(i * 7919) % 64];
    }
    out.truncate(note.bytes);
    return out;
}

void say(const char *key, double value)
{
    std::printf("%s %.3f\n", key, value);
    std::fflush(stdout);
}

void alive()
{
    std::printf("alive\n");
    std::fflush(stdout);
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

// Runs the event loop until `done` holds, telling the parent it lives.
void waitUntil(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        alive();
        if (done())
            loop.quit();
    });
    tick.start();
    if (!done())
        loop.exec();
}

bool laidOutToEnd(QTextEdit *edit)
{
    QTextDocument *doc = edit->document();
    if (auto *own = qobject_cast<LongTextLayout *>(doc->documentLayout()))
        return own->laidOutToEnd();
    const QTextLayout *last = doc->lastBlock().layout();
    return last && last->lineCount() > 0;
}

int child(const QString &side, const Note &note)
{
    QTemporaryDir home;
    platform::Paths::setDataDir(home.path());
    platform::Paths::setSettingsFile(home.path() + QStringLiteral("/settings.ini"));
    platform::ScriptedPrompts prompts;
    platform::Prompts::install(&prompts);
    const QString path = home.filePath(QStringLiteral("note.txt"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(noteBytes(note)) != note.bytes)
            return 2;
    }
    frmnotes2 *w = nullptr;
    std::unique_ptr<QTextEdit> reference;
    QTextEdit *edit = nullptr;
    if (side == QLatin1String("notes")) {
        w = Forms::get<frmnotes2>();
        w->show();
        edit = w->rt1;
    } else {
        reference.reset(new QTextEdit);
        reference->resize(261, 293);
        reference->show();
        edit = reference.get();
    }
    QApplication::processEvents();
    edit->setFocus();

    QElapsedTimer t;
    t.start();
    if (w) {
        w->rt1->LoadFile(path, RichTextBox::TextFile);
    } else {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        reference->setPlainText(platform::TextCodec::decode(f.readAll()));
    }
    QApplication::processEvents();
    edit->viewport()->repaint();
    say("open", t.nsecsElapsed() / 1e6);
    waitUntil([edit] { return laidOutToEnd(edit); });
    say("laidout", t.nsecsElapsed() / 1e6);

    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    waitUntil([&] { return (w ? w->rt1->textCursor() : edit->textCursor()).atEnd(); });
    QApplication::processEvents();
    say("key", timed(edit, [edit] { QTest::keyClick(edit, Qt::Key_A); }));
    alive();
    say("enter", timed(edit, [edit] { QTest::keyClick(edit, Qt::Key_Return); }));
    alive();
    say("home", timed(edit, [edit] { QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier); }));
    alive();
    say("end", timed(edit, [edit] { QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier); }));
    alive();
    say("wrapoff", timed(edit, [&] {
        if (w)
            w->tbWrap->trigger();
        else
            reference->setLineWrapMode(QTextEdit::NoWrap);
    }));
    alive();
    say("wrapon", timed(edit, [&] {
        if (w)
            w->tbWrap->trigger();
        else
            reference->setLineWrapMode(QTextEdit::WidgetWidth);
    }));
    std::printf("done\n");
    std::fflush(stdout);
    Forms::unloadAll();
    return 0;
}

// Runs one side in a child; its measures by name, "frozen" when it was ended.
QMap<QString, double> runSide(const QString &side, const Note &note)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), side, QLatin1String(note.key)});
    p.waitForStarted();
    return bench::childMeasures(p, 200, kSilentLimitMs);
}

QString shown(const QMap<QString, double> &m, const QString &key)
{
    if (m.contains(key))
        return QStringLiteral("%1 ms").arg(m.value(key), 0, 'f', 1);
    if (m.contains(QStringLiteral("frozen")))
        return QStringLiteral("over %1 s").arg(kSilentLimitMs / 1000);
    return QStringLiteral("not reached");
}

} // namespace

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == QLatin1String("--child")) {
        for (const Note &note : kNotes)
            if (args[2] == QLatin1String(note.key))
                return child(args[1], note);
        return 2;
    }
    struct Row {
        const char *key, *measure;
        bool keystroke;
    };
    static const Row rows[] = {
        {"open", "open (first screen)", false},   {"laidout", "whole text laid out", false},
        {"key", "keystroke at the end", true},    {"enter", "Enter at the end", true},
        {"home", "Ctrl+Home", true},              {"end", "Ctrl+End", true},
        {"wrapoff", "word wrap off", false},      {"wrapon", "word wrap on again", false},
    };
    bool ok = true;
    for (const Note &note : kNotes) {
        if (!args.isEmpty() && !args.contains(QLatin1String(note.key)))
            continue;
        std::vector<QMap<QString, double>> ours;
        for (int i = 0; i < kRuns; ++i)
            ours.push_back(runSide(QStringLiteral("notes"), note));
        const QMap<QString, double> qt = runSide(QStringLiteral("qt"), note);
        for (const Row &r : rows) {
            const QString key = QLatin1String(r.key);
            std::vector<double> values;
            bool frozen = false;
            for (const auto &run : ours) {
                if (run.contains(key))
                    values.push_back(run.value(key));
                frozen = frozen || run.contains(QStringLiteral("frozen"));
            }
            QMap<QString, double> mine;
            if (!values.empty() && !frozen)
                mine.insert(key, bench::median(values));
            else if (frozen)
                mine.insert(QStringLiteral("frozen"), kSilentLimitMs);
            const double reference = qt.contains(key) ? qt.value(key)
                : qt.contains(QStringLiteral("frozen"))   ? double(kSilentLimitMs)
                                                          : 0;
            const bool have = mine.contains(key);
            bool met;
            QString target;
            if (r.keystroke) {
                met = have && mine.value(key) < 100;
                target = QStringLiteral("< 100 ms");
            } else {
                met = have && reference > 0 && mine.value(key) <= reference;
                target = QStringLiteral("<= 1.00x");
            }
            const QString ratio = have && reference > 0
                ? QStringLiteral("%1%2x").arg(qt.contains(key) ? QString() : QStringLiteral("< "))
                      .arg(mine.value(key) / reference, 0, 'f', 3)
                : QStringLiteral("-");
            std::printf("ROW|%s: %s|%s|%s|%s|%s|%s\n", note.name, r.measure, qPrintable(shown(mine, key)),
                        qPrintable(shown(qt, key)), qPrintable(ratio), qPrintable(target), met ? "met" : "NOT MET");
            std::fflush(stdout);
            ok = ok && met;
        }
    }
    return ok ? 0 : 1;
}
