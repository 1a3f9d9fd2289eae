// A long note keeps the user's place: whatever lays it out anew (the word
// wrap button, a new width, a font over all of it, a format over thousands of
// paragraphs, edits and their undo), the caret or the selection the user had
// in view stays in view, and the scroll range reaches the note's end. Each
// case runs on both layouts: the box's own (a long text of paragraphs) and
// Qt's (the same text with a table at its top).
#include "TestEnv.h"
#include "core/Forms.h"
#include "notes/frmnotes2.h"
#include "richtext/LongTextLayout.h"
#include "richtext/RichTextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolBar>
#include <QtTest>

namespace {

// 1,000 long paragraphs, then `shortOnes` short ones: over 256 K characters
// in all, the short ones under it. With a table at its top the box lays it
// out with Qt's layout.
QByteArray longNote(bool table, int shortOnes = 2600, const QByteArray &at20 = QByteArray())
{
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20\r\n";
    if (table)
        rtf += "\\trowd\\cellx1500\\cellx3000\\pard\\intbl one\\cell two\\cell\\row\r\n";
    for (int n = 1; n <= 1000; ++n) {
        if (n == 20)
            rtf += at20;
        rtf += "\\pard Paragraph " + QByteArray::number(n) + " {\\b of the note}";
        for (int w = 0; w < 10 + n % 7; ++w)
            rtf += " with some more words";
        rtf += ".\\par\r\n";
    }
    for (int n = 1; n <= shortOnes; ++n)
        rtf += "\\pard Item " + QByteArray::number(n) + " of the list.\\par\r\n";
    return rtf + "}";
}

// A paragraph of six short lines, then one of a fixed line height of 12
// points holding a red picture 200 pixels tall: drawn in that line, the
// picture reaches far up over the paragraph above.
QByteArray tallPicture()
{
    QImage picture(40, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    picture.save(&out, "PNG");
    return "\\pard Line one\\line two\\line three\\line four\\line five\\line six\\par\r\n"
           "\\pard\\sl-240\\slmult0 {\\pict\\pngblip\\picw40\\pich200\\picwgoal600\\pichgoal3000 "
        + png.toHex() + "}\\par\r\n";
}

// Pixels of the picture's red in the view.
int redPixels(RichTextBox *box)
{
    const QImage shot = box->viewport()->grab().toImage();
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            n += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    return n;
}

bool ownLayout(RichTextBox *box)
{
    return qobject_cast<LongTextLayout *>(box->document()->documentLayout()) != nullptr;
}

// The whole text is laid out (by the slices going on in the background).
bool laidOutToEnd(RichTextBox *box)
{
    QTextDocument *doc = box->document();
    if (auto *own = qobject_cast<LongTextLayout *>(doc->documentLayout()))
        return own->laidOutToEnd();
    const QTextBlock last = doc->lastBlock();
    return last.layout() && last.layout()->lineCount() > 0;
}

// The scroll range reaches the end of the note: once laid out, the last
// line can be scrolled to.
bool rangeReachesEnd(RichTextBox *box)
{
    if (!laidOutToEnd(box))
        return false;
    const qreal height = box->document()->documentLayout()->documentSize().height();
    return box->verticalScrollBar()->maximum() >= qCeil(height) - box->viewport()->height() - 1;
}

bool caretShown(RichTextBox *box)
{
    const QRect r = box->cursorRect();
    return r.bottom() > 0 && r.top() < box->viewport()->height();
}

QString placeReport(RichTextBox *box)
{
    const QScrollBar *bar = box->verticalScrollBar();
    return QStringLiteral("caret %1 at y %2, scroll %3 of %4, document %5, laid out to end %6")
        .arg(box->textCursor().position())
        .arg(box->cursorRect().top())
        .arg(bar->value())
        .arg(bar->maximum())
        .arg(box->document()->documentLayout()->documentSize().height())
        .arg(laidOutToEnd(box));
}

} // namespace

class TestNotesPlace : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Forms::unloadAll();
        w = Forms::get<frmnotes2>();
        QVERIFY(showForUser(w));
        box = w->rt1;
        box->setFocus();
    }
    void cleanup() { Forms::unloadAll(); }

    void relayoutKeepsTheEnd_data();
    void relayoutKeepsTheEnd();
    void formatOverManyParagraphs_data();
    void formatOverManyParagraphs();
    void editsNearTheTop_data();
    void editsNearTheTop();
    void preeditKeepsTheView_data();
    void preeditKeepsTheView();
    void tallPictureReachingIn_data();
    void tallPictureReachingIn();

private:
    void load(bool table)
    {
        QVERIFY(box->loadRtfBytes(longNote(table)));
        QCOMPARE(ownLayout(box), !table);
        QVERIFY(box->document()->characterCount() > 256 * 1024);
    }
    // Ctrl+End, waiting for the layout to get there.
    void toTheEnd()
    {
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(box->textCursor().position(), box->document()->characterCount() - 1, 60000);
        QTRY_VERIFY(caretShown(box));
    }
    void checkPlace()
    {
        QTRY_VERIFY2_WITH_TIMEOUT(caretShown(box), qPrintable(placeReport(box)), 60000);
        QTRY_VERIFY2_WITH_TIMEOUT(rangeReachesEnd(box), qPrintable(placeReport(box)), 60000);
        QVERIFY2(caretShown(box), qPrintable(placeReport(box)));
    }

    TestEnv env;
    frmnotes2 *w = nullptr;
    RichTextBox *box = nullptr;
};

// At the end of the note, the whole of it laid out anew: by the word wrap
// button (off and on again), the Double Page button (a new width) and a font
// size over all of it from the Font dialog.
void TestNotesPlace::relayoutKeepsTheEnd_data()
{
    QTest::addColumn<bool>("table");
    QTest::addColumn<QString>("action");
    for (const bool table : {false, true}) {
        const char *layout = table ? "Qt's layout" : "own layout";
        for (const char *action : {"wrap", "width", "font"})
            QTest::addRow("%s, %s", action, layout) << table << QString::fromLatin1(action);
    }
}

void TestNotesPlace::relayoutKeepsTheEnd()
{
    QFETCH(bool, table);
    QFETCH(QString, action);
    load(table);
    toTheEnd();
    const int caret = box->textCursor().position();
    if (action == QLatin1String("wrap")) {
        QTest::mouseClick(buttonFor(w->tbWrap), Qt::LeftButton);
        QVERIFY(!w->tbWrap->isChecked());
        checkPlace();
        QTest::mouseClick(buttonFor(w->tbWrap), Qt::LeftButton);
        QVERIFY(w->tbWrap->isChecked());
    } else if (action == QLatin1String("width")) {
        const int narrow = box->width();
        QTest::mouseClick(buttonFor(w->tbDouble), Qt::LeftButton);
        QVERIFY(box->width() > narrow * 3 / 2);
        checkPlace();
        QTest::mouseClick(buttonFor(w->tbSingle), Qt::LeftButton);
        QCOMPARE(box->width(), narrow);
    } else {
        // Ctrl+A leaves the caret at the end; a larger size over all of it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QFont larger(QStringLiteral("Arial"));
        larger.setPointSizeF(14);
        env.prompts.fontAnswers = {QVariant::fromValue(larger)};
        QTest::mouseClick(buttonFor(w->tbFont), Qt::LeftButton);
        QTRY_COMPARE(box->SelFontSize(), QVariant(14.0));
    }
    QCOMPARE(box->textCursor().position(), caret);
    checkPlace();
}

// Bold and Increase Indent over more than 2,000 of the last, short
// paragraphs (less than 256 K characters), selected with Shift+Page Up from
// the end or Shift+Ctrl+End to it: the caret at the selection's moving end
// stays in view.
void TestNotesPlace::formatOverManyParagraphs_data()
{
    QTest::addColumn<bool>("table");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("down");
    for (const bool table : {false, true}) {
        const char *layout = table ? "Qt's layout" : "own layout";
        for (const char *action : {"bold", "indent"})
            for (const bool down : {false, true})
                QTest::addRow("%s, %s, %s", action, down ? "down" : "up", layout)
                    << table << QString::fromLatin1(action) << down;
    }
}

void TestNotesPlace::formatOverManyParagraphs()
{
    QFETCH(bool, table);
    QFETCH(QString, action);
    QFETCH(bool, down);
    load(table);
    toTheEnd();
    QTextDocument *doc = box->document();
    const int last = doc->blockCount() - 1;
    // Page by page, over more than 2,000 of the short paragraphs.
    const auto over = [&] { return box->textCursor().blockNumber() < last - 2100; };
    if (down) {
        while (!over())
            QTest::keyClick(box, Qt::Key_PageUp);
        QTest::keyClick(box, Qt::Key_Home);
        QTRY_VERIFY(caretShown(box));
        const int from = box->textCursor().blockNumber();
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(box->textCursor().blockNumber(), last);
        QCOMPARE(doc->findBlock(box->textCursor().anchor()).blockNumber(), from);
    } else {
        while (!over())
            QTest::keyClick(box, Qt::Key_PageUp, Qt::ShiftModifier);
        QCOMPARE(doc->findBlock(box->textCursor().anchor()).blockNumber(), last);
    }
    QVERIFY(box->textCursor().blockNumber() > 1000);
    QVERIFY(box->textCursor().selectedText().size() < 256 * 1024);
    QTRY_VERIFY(caretShown(box));
    const int caret = box->textCursor().position();
    QTest::mouseClick(buttonFor(action == QLatin1String("bold") ? w->tbBold : w->tbIndentMore), Qt::LeftButton);
    if (action == QLatin1String("bold"))
        QCOMPARE(box->SelBold(), QVariant(true));
    else
        QVERIFY(doc->lastBlock().blockFormat().leftMargin() > 0);
    QCOMPARE(box->textCursor().position(), caret);
    QVERIFY2(caretShown(box), qPrintable(placeReport(box)));
    checkPlace();
}

void TestNotesPlace::editsNearTheTop_data()
{
    QTest::addColumn<bool>("table");
    QTest::newRow("own layout") << false;
    QTest::newRow("Qt's layout") << true;
}

// Ordinary typing near the top of a long note just opened, while it is
// still being laid out, undone now and then, and once more when it is laid
// out: the scroll range reaches the end, and Ctrl+End gets there.
void TestNotesPlace::editsNearTheTop()
{
    QFETCH(bool, table);
    load(table);
    QVERIFY(!laidOutToEnd(box));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    const auto edits = [this] {
        for (int round = 0; round < 3; ++round) {
            QTest::keyClicks(box, "word ");
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClicks(box, "ab");
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Down);
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Up);
            QTest::keyClick(box, Qt::Key_Delete);
        }
    };
    edits();
    QTRY_VERIFY2_WITH_TIMEOUT(rangeReachesEnd(box), qPrintable(placeReport(box)), 60000);
    QVERIFY2(caretShown(box), qPrintable(placeReport(box)));
    edits();
    checkPlace();
    const int text = box->document()->characterCount();
    toTheEnd();
    QCOMPARE(box->textCursor().position(), text - 1);
    checkPlace();
}

void TestNotesPlace::preeditKeepsTheView_data()
{
    editsNearTheTop_data();
}

// An input method composing a word at the caret, in a note just opened and
// at the end of one laid out: the view stays where it is, and the text is
// laid out to its end.
void TestNotesPlace::preeditKeepsTheView()
{
    QFETCH(bool, table);
    load(table);
    for (const bool atEnd : {false, true}) {
        if (atEnd) {
            toTheEnd();
        } else {
            for (int i = 0; i < 40; ++i)
                QTest::keyClick(box, Qt::Key_Down);
            QVERIFY(!laidOutToEnd(box));
        }
        QVERIFY(caretShown(box));
        const int shown = box->verticalScrollBar()->value();
        const int caret = box->textCursor().position();
        for (const QString &preedit : {QStringLiteral("k"), QStringLiteral("ka"), QStringLiteral("kan")}) {
            QInputMethodEvent e(preedit, {});
            QApplication::sendEvent(box, &e);
            QCOMPARE(box->verticalScrollBar()->value(), shown);
        }
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("kana"));
        QApplication::sendEvent(box, &commit);
        QCOMPARE(box->textCursor().position(), caret + 4);
        QVERIFY2(caretShown(box), qPrintable(placeReport(box)));
        QCOMPARE(box->verticalScrollBar()->value(), shown);
        checkPlace();
    }
}

void TestNotesPlace::tallPictureReachingIn_data()
{
    editsNearTheTop_data();
}

// The caret moved down with the keys to the second of the six short lines:
// the paragraph with the picture is just below the view, and the picture,
// reaching up, shows in it.
void TestNotesPlace::tallPictureReachingIn()
{
    QFETCH(bool, table);
    QVERIFY(box->loadRtfBytes(longNote(table, 2600, tallPicture())));
    QCOMPARE(ownLayout(box), !table);
    QTextDocument *doc = box->document();
    const QTextBlock lines = doc->findBlock(doc->toPlainText().indexOf(QStringLiteral("Line one")));
    QVERIFY(lines.isValid());
    while (box->textCursor().block() != lines)
        QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    QTRY_VERIFY(caretShown(box));
    // The short lines' last one, and the picture's paragraph after it, are
    // below the view.
    QTextCursor six(doc);
    six.setPosition(lines.position() + lines.length() - 1);
    QVERIFY2(box->cursorRect(six).top() >= box->viewport()->height(), qPrintable(placeReport(box)));
    QTRY_VERIFY2(redPixels(box) > 40 * 60, qPrintable(QString::number(redPixels(box))));
}

QTEST_MAIN(TestNotesPlace)
#include "tst_notesplace.moc"
