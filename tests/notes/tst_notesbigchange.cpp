// A change over the whole of a long note in the narrow editor (indent, a
// deletion, their undo) is laid out anew from the top in the background.
// Once laid out, the text stands where laying it out at once puts it, the
// view stays on the text it showed, and each change undoes in one step.
#include "TestEnv.h"
#include "components/QvCommand.h"
#include "core/Forms.h"
#include "notes/frmnotes2.h"
#include "richtext/RichTextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <functional>

namespace {

// Paragraphs of mixed length, some bold, about 400,000 characters: over
// the span a change is laid out at once. With a table at its top, the box
// lays it out with Qt's layout instead of its own.
QByteArray longNote(bool table = false)
{
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20\r\n";
    if (table)
        rtf += "\\trowd\\cellx1500\\cellx3000\\pard\\intbl one\\cell two\\cell\\row\r\n";
    for (int n = 1; n <= 3000; ++n) {
        rtf += "\\pard Paragraph " + QByteArray::number(n) + " {\\b of the note}";
        for (int w = 0; w < (n * 7) % 23; ++w)
            rtf += " with some more words";
        rtf += ".\\par\r\n";
    }
    return rtf + "}";
}

// Where each paragraph stands once the whole text is laid out.
QList<qreal> blockTops(QTextDocument *doc)
{
    QList<qreal> tops;
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        tops << layout->blockBoundingRect(b).top();
    return tops;
}

QList<qreal> margins(QTextDocument *doc)
{
    QList<qreal> m;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        m << b.blockFormat().leftMargin();
    return m;
}

// The paragraph at the top of the view.
int topParagraph(RichTextBox *box)
{
    return box->cursorForPosition(QPoint(4, 4)).block().blockNumber();
}

// Characters of the paragraphs laid out so far.
int laidOut(QTextDocument *doc)
{
    int n = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (b.layout() && b.layout()->lineCount() > 0)
            n += b.length();
    return n;
}

// Counts, between events, the most characters laid out at once.
class LayoutProbe {
public:
    explicit LayoutProbe(QTextDocument *doc) : m_doc(doc), m_last(laidOut(doc))
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { step(); });
        m_timer.start();
    }
    // Counts what is laid out since the last step; `onStep` is told how
    // much is laid out now.
    void step()
    {
        const int now = laidOut(m_doc);
        m_most = qMax(m_most, now - m_last);
        m_last = now;
        if (onStep)
            onStep(now);
    }
    // The next step counts from what is laid out now.
    void rebase() { m_last = laidOut(m_doc); }
    void stop() { m_timer.stop(); }
    int most() const { return m_most; }
    std::function<void(int)> onStep;

private:
    QTextDocument *m_doc;
    int m_last;
    int m_most = 0;
    QTimer m_timer;
};

// The caret is in view.
bool caretShown(RichTextBox *box)
{
    return box->viewport()->rect().intersects(box->cursorRect());
}

} // namespace

class TestNotesBigChange : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Forms::unloadAll();
        w = Forms::get<frmnotes2>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->rt1->loadRtfBytes(longNote()));
        box = w->rt1;
        box->setFocus();
    }
    void cleanup() { Forms::unloadAll(); }

    void indentMoreOverTheWholeNote()
    {
        QTextDocument *doc = box->document();
        // Laid out at once, in Qt's own way, the same text and change.
        std::unique_ptr<QTextDocument> reference(doc->clone());
        reference->setPageSize(doc->pageSize());
        const QList<qreal> before = margins(doc);
        QCOMPARE(blockTops(reference.get()), blockTops(doc));

        // Near the end, the view a few pages up from it (the move waits
        // for the note to be laid out to its end).
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(box->textCursor().position(), doc->characterCount() - 1, 120000);
        QTRY_VERIFY(caretShown(box));
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(box, Qt::Key_PageUp);
        const int shownFirst = topParagraph(box);
        QVERIFY(shownFirst > 2500 && shownFirst < 2990);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::mouseClick(w->Toolbar2->widgetForAction(w->tbIndentMore), Qt::LeftButton);
        // The view stays on the paragraph it showed at its top.
        QCOMPARE(topParagraph(box), shownFirst);

        QTextCursor all(reference.get());
        all.beginEditBlock();
        for (QTextBlock b = reference->begin(); b.isValid(); b = b.next()) {
            QTextBlockFormat f = b.blockFormat();
            f.setLeftMargin(f.leftMargin() + 454 / 15.0);
            QTextCursor(b).setBlockFormat(f);
        }
        all.endEditBlock();
        QCOMPARE(margins(doc), margins(reference.get()));
        for (int i = 0; i < before.size(); ++i)
            QVERIFY(margins(doc).at(i) > before.at(i));
        QCOMPARE(blockTops(doc), blockTops(reference.get()));
        QCOMPARE(doc->documentLayout()->documentSize(), reference->documentLayout()->documentSize());

        // One step back with the key, the whole change at once.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(margins(doc), before);
        QVERIFY(!doc->isUndoAvailable());
        reference->undo();
        QCOMPARE(blockTops(doc), blockTops(reference.get()));

        // Typing goes on at the end, in view.
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(box, "xy");
        QVERIFY(box->Text().endsWith(QLatin1String(".xy")));
        QVERIFY(caretShown(box));
    }

    // A long note just opened is laid out in the background a bounded slice
    // at a time, between events, also when a new width starts it again from
    // the top; in the end all of it, the scroll bar reaching its end.
    void aLongNoteIsLaidOutInSlices()
    {
        QTextDocument *doc = box->document();
        QVERIFY(box->loadRtfBytes(longNote()));
        const int total = doc->characterCount();
        QVERIFY(total > 300000);
        QVERIFY(laidOut(doc) < total / 4);
        bool widened = false;
        const qreal narrow = doc->pageSize().width();
        LayoutProbe probe(doc);
        probe.onStep = [&](int now) {
            // Half way, the editor made twice as wide: laid out anew from
            // the top.
            if (!widened && now > total / 2) {
                widened = true;
                QTest::mouseClick(w->Toolbar2->widgetForAction(w->tbDouble), Qt::LeftButton);
                probe.rebase();
            }
        };
        QTRY_VERIFY_WITH_TIMEOUT(laidOut(doc) == total, 120000);
        probe.stop();
        QVERIFY(widened);
        QVERIFY(doc->pageSize().width() > narrow * 1.5);
        // A slice and the few paragraphs to the layout's next resting place.
        QVERIFY2(probe.most() <= 64 * 1024, qPrintable(QStringLiteral("%1 characters laid out at once").arg(probe.most())));

        // The scroll bar spans the whole text.
        QScrollBar *bar = box->verticalScrollBar();
        const qreal height = doc->documentLayout()->documentSize().height();
        QTRY_VERIFY(qAbs(bar->maximum() - (height - box->viewport()->height())) <= 1);
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(box->textCursor().position(), total - 1);
        QVERIFY(caretShown(box));
    }

    // Ctrl+End (Shift+Ctrl+End) pressed in a long note just opened waits
    // for the layout to reach the end, which goes on a bounded slice at a
    // time between events; then the caret is at the end, in view, the Shift
    // form selecting from where the caret stood. A key pressed meanwhile
    // cancels the move and acts where the caret stands.
    void moveToTheEndWhileLaidOut_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("thenRight");
        QTest::newRow("move") << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
        QTest::newRow("select") << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << false;
        QTest::newRow("another key after it") << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    }
    void moveToTheEndWhileLaidOut()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, thenRight);
        QTextDocument *doc = box->document();
        QVERIFY(box->loadRtfBytes(longNote()));
        const int total = doc->characterCount();
        QVERIFY(total > 300000);
        QCOMPARE(box->textCursor().position(), 0);
        QVERIFY(laidOut(doc) < total / 4);
        LayoutProbe probe(doc);
        QTest::keyClick(box, Qt::Key_End, modifiers);
        if (thenRight)
            QTest::keyClick(box, Qt::Key_Right);
        probe.step(); // nothing laid out at once by the keys themselves
        QTRY_VERIFY_WITH_TIMEOUT(laidOut(doc) == total, 120000);
        probe.stop();
        QVERIFY2(probe.most() <= 64 * 1024, qPrintable(QStringLiteral("%1 characters laid out at once").arg(probe.most())));

        if (thenRight) {
            // The layout done (the last slice would have moved the caret),
            // the caret stays where the later key put it.
            QCOMPARE(box->textCursor().position(), 1);
            QVERIFY(!box->textCursor().hasSelection());
            return;
        }
        QTRY_COMPARE(box->textCursor().position(), total - 1);
        QCOMPARE(box->textCursor().anchor(), modifiers & Qt::ShiftModifier ? 0 : total - 1);
        QTRY_VERIFY(caretShown(box));
    }

    // Find (and Replace) of a word near the end of a long note just opened:
    // the match is shown once the layout, going on a bounded slice at a time
    // between events, gets there, instead of all the text before it being
    // laid out at once; the replacement is laid out the same way. A key
    // pressed meanwhile cancels the wait and acts where the caret stands.
    void findFarWhileLaidOut_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("table");
        QTest::newRow("find") << "find" << false;
        QTest::newRow("replace") << "replace" << false;
        QTest::newRow("a key after it") << "key" << false;
        QTest::newRow("find, Qt's layout") << "find" << true;
        QTest::newRow("replace, Qt's layout") << "replace" << true;
    }
    void findFarWhileLaidOut()
    {
        QFETCH(QString, step);
        QFETCH(bool, table);
        QTextDocument *doc = box->document();
        QVERIFY(box->loadRtfBytes(longNote(table)));
        const int total = doc->characterCount();
        QVERIFY(laidOut(doc) < total / 4);
        const QString what = QStringLiteral("Paragraph 2990 ");
        const QString with = QStringLiteral("Paragraph two thousand nine hundred and ninety ");
        const int at = doc->toPlainText().indexOf(what);
        QVERIFY(at > total * 9 / 10);

        QTest::mouseClick(buttonFor(w->tbFind), Qt::LeftButton);
        QVERIFY(w->Frame1->isVisible());
        QVERIFY(typeOver(w->Text1, what));
        QVERIFY(typeOver(w->Text2, with));
        env.prompts.clear();
        LayoutProbe probe(doc);
        QTest::mouseClick(w->FindButton, Qt::LeftButton);
        probe.step(); // nothing laid out at once by the Find itself
        if (step == QLatin1String("replace")) {
            QTest::mouseClick(w->ReplaceButton, Qt::LeftButton);
            probe.step();
            // The replaced text, then no other match.
            QCOMPARE(doc->toPlainText().mid(at, with.size()), with);
            QCOMPARE(env.prompts.messages(), QStringList{"String not found."});
        } else if (step == QLatin1String("key")) {
            QTest::keyClick(box, Qt::Key_Right);
        }
        QTRY_VERIFY_WITH_TIMEOUT(laidOut(doc) == doc->characterCount(), 120000);
        probe.stop();
        QVERIFY2(probe.most() <= 64 * 1024, qPrintable(QStringLiteral("%1 characters laid out at once").arg(probe.most())));

        if (step == QLatin1String("key")) {
            QCOMPARE(box->textCursor().position(), 1);
            QVERIFY(!box->textCursor().hasSelection());
            return;
        }
        if (step == QLatin1String("find")) {
            QTRY_COMPARE(box->textCursor().selectionStart(), at);
            QCOMPARE(box->textCursor().selectionEnd(), at + what.size());
        } else {
            QTRY_COMPARE(box->textCursor().position(), at + with.size());
        }
        QTRY_VERIFY(caretShown(box));
    }

    void deleteAllAndUndo()
    {
        QTextDocument *doc = box->document();
        const QString text = box->Text();
        // The whole text's size: the long-text layout counts only what it
        // has laid out so far.
        const auto wholeSize = [doc] {
            doc->documentLayout()->blockBoundingRect(doc->lastBlock());
            return doc->documentLayout()->documentSize();
        };
        const QSizeF size = wholeSize();
        // From the middle of the note.
        QTextCursor mid(doc);
        mid.setPosition(doc->characterCount() / 2);
        box->setTextCursor(mid);
        box->ensureCursorVisible();
        const int shownAt = box->verticalScrollBar()->value();
        QVERIFY(shownAt > 0);

        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QVERIFY(doc->isEmpty());
        QCOMPARE(box->verticalScrollBar()->value(), 0);

        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->Text(), text);
        QCOMPARE(wholeSize(), size);
        // Find still reaches the last paragraph.
        QVERIFY(box->Find(QStringLiteral("Paragraph 3000 ")) > 0);
    }

private:
    TestEnv env;
    frmnotes2 *w = nullptr;
    RichTextBox *box = nullptr;
};

QTEST_MAIN(TestNotesBigChange)
#include "tst_notesbigchange.moc"
