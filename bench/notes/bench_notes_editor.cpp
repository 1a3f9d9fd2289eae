// The Notes editor with a big document, beside a plain QTextEdit given the
// same document (read by our reader), in one run:
//   - a keystroke in the middle of a 5 and a 20 MB note (target 1.3x),
//   - the first keystroke after Edit took a 20 MB note from the viewer,
//     against the first keystroke in the reference (target 1.3x),
//   - Select All and Copy with the keys on a 5 MB note (target 1.3x),
//   - Increase Indent over a whole 2 MB note of 5,700 paragraphs against Qt
//     changing every paragraph in one edit block (target 2x).
// Keys are real key events; after each step the events are processed and
// the box painted, as the user would see it. The layout is finished before
// anything is timed, so background layout does not count on either side.
//   bench_notes_editor         (offscreen unless QT_QPA_PLATFORM says otherwise)
#include "../support/BenchRichText.h"
#include "../support/BenchSupport.h"
#include "components/QvCommand.h"
#include "core/Forms.h"
#include "notes/frmnotes2.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "richtext/RichTextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include <functional>

namespace {

void settle(QTextEdit *edit)
{
    QTextDocument *doc = edit->document();
    // Forces the whole layout now, so no background step falls in a timing.
    doc->documentLayout()->blockBoundingRect(doc->lastBlock());
    QApplication::processEvents();
    edit->viewport()->repaint();
}

void middleCaret(QTextEdit *edit)
{
    QTextCursor c(edit->document());
    c.setPosition(edit->document()->characterCount() / 2);
    edit->setTextCursor(c);
    edit->setFocus();
    settle(edit);
}

QTextEdit *referenceEdit(const QByteArray &rtf)
{
    auto *edit = new QTextEdit;
    edit->resize(900, 700);
    edit->show();
    bench::setReferenceDocument(edit, rtf);
    return edit;
}

frmnotes2 *notesWith(const QByteArray &rtf)
{
    Forms::unloadAll();
    frmnotes2 *w = Forms::get<frmnotes2>();
    w->show();
    w->rt1->loadRtfBytes(rtf);
    return w;
}

// The note opened in the viewer and taken into the editor with Edit.
frmnotes2 *notesEdited(const QByteArray &rtf)
{
    Forms::unloadAll();
    frmnotes2 *w = Forms::get<frmnotes2>();
    w->show();
    w->rt1a->loadRtfBytes(rtf);
    settle(w->rt1a);
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    std::printf("Edit of the note: %.0f ms\n", t.nsecsElapsed() / 1e6);
    return w;
}

// Milliseconds for the first key typed into the box as it is.
double firstKey(QTextEdit *edit)
{
    middleCaret(edit);
    QElapsedTimer t;
    t.start();
    QTest::keyClick(edit, Qt::Key_A);
    QApplication::processEvents();
    edit->viewport()->repaint();
    return t.nsecsElapsed() / 1e6;
}

// Milliseconds per key, median over the keys typed.
double typing(QTextEdit *edit, int keys)
{
    middleCaret(edit);
    std::vector<double> per;
    for (int i = 0; i < keys; ++i) {
        QElapsedTimer t;
        t.start();
        QTest::keyClick(edit, Qt::Key_A);
        QApplication::processEvents();
        edit->viewport()->repaint();
        per.push_back(t.nsecsElapsed() / 1e6);
    }
    return bench::median(per);
}

double selectAllCopy(QTextEdit *edit)
{
    middleCaret(edit);
    QApplication::clipboard()->clear();
    QElapsedTimer t;
    t.start();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QApplication::processEvents();
    edit->viewport()->repaint();
    return t.nsecsElapsed() / 1e6;
}

// One row: the medians of runs of `measure` on the Notes editor and on the
// reference, each given `rtf` afresh (the Notes window by `notes`), repeated
// until both settle.
bool editorRow(const char *name, const QByteArray &rtf, double target, const std::function<double(QTextEdit *)> &measure,
               frmnotes2 *(*notes)(const QByteArray &) = notesWith)
{
    const bench::Steady s = bench::untilSteady(2, [&](std::vector<double> &v) {
        QTextEdit *edit = referenceEdit(rtf);
        v[1] = measure(edit);
        delete edit;
        v[0] = measure(notes(rtf)->rt1);
    }, 3, 12);
    return bench::row(name, s.medians[0], s.medians[1], target, "ms", s.anyNoisy());
}

bool typingRow(const char *name, double mb)
{
    return editorRow(name, bench::makeRtf(qint64(mb * 1048576)), 1.3, [](QTextEdit *edit) { return typing(edit, 15); });
}

} // namespace

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    platform::Paths::setDataDir(home.path());
    platform::Paths::setSettingsFile(home.path() + QStringLiteral("/settings.ini"));
    platform::ScriptedPrompts prompts;
    platform::Prompts::install(&prompts);
    bool ok = true;

    // A measure's name as the only argument runs that row alone.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const auto wanted = [&only](const char *name) { return only.isEmpty() || QString::fromLatin1(name).contains(only); };

    if (wanted("keystroke in a 5 MB note"))
        ok = typingRow("keystroke in a 5 MB note", 5) && ok;
    if (wanted("keystroke in a 20 MB note"))
        ok = typingRow("keystroke in a 20 MB note", 20) && ok;

    if (wanted("first keystroke after Edit, 20 MB note"))
        ok = editorRow("first keystroke after Edit, 20 MB note", bench::makeRtf(20 * 1048576), 1.3, firstKey, notesEdited)
            && ok;

    if (wanted("Select All and Copy, 5 MB note"))
        ok = editorRow("Select All and Copy, 5 MB note", bench::makeRtf(5 * 1048576), 1.3, selectAllCopy) && ok;

    if (wanted("Increase Indent over a 2 MB note")) {
        // 2 MB in 5,700 paragraphs.
        const QByteArray rtf = bench::makeRtf(2 * 1048576);
        const bench::Steady s = bench::untilSteady(2, [&](std::vector<double> &v) {
            QTextEdit *edit = referenceEdit(rtf);
            edit->selectAll();
            settle(edit);
            QElapsedTimer t;
            t.start();
            bench::referenceIndent(edit->document());
            QApplication::processEvents();
            edit->viewport()->repaint();
            v[1] = t.nsecsElapsed() / 1e6;
            delete edit;

            frmnotes2 *w = notesWith(rtf);
            w->rt1->selectAll();
            settle(w->rt1);
            t.restart();
            w->tbIndentMore->trigger();
            QApplication::processEvents();
            w->rt1->viewport()->repaint();
            v[0] = t.nsecsElapsed() / 1e6;
        }, 3, 12);
        std::printf("indent: %d paragraphs\n", Forms::get<frmnotes2>()->rt1->document()->blockCount());
        ok = bench::row("Increase Indent over a 2 MB note", s.medians[0], s.medians[1], 2.0, "ms", s.anyNoisy()) && ok;
    }
    Forms::unloadAll();
    return ok ? 0 : 1;
}
