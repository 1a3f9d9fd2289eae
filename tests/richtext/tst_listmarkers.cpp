/*
 * Tests the list markers that RichTextBox draws itself for lists whose numbering does not start at
 * 1, by rendering them and comparing pixels with a reference that Qt draws. Each case builds two
 * RTF documents with listRtf. The document under test starts its numbers late and has plain
 * paragraphs where the reference, numbered from 1, has items, so the compared items carry the same
 * numbers at the same place. rowsOf cuts the same paragraph span out of both grabbed viewports,
 * and markerTexts reads what rtf::ownListMarkers reports. Further cases cover Qt's own lists from
 * 1, pressing Enter, scrolling, and copy and paste.
 */
#include "richtext/ListMarkers.h"
#include "richtext/RichTextBox.h"
#include "TestEnv.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QtMath>

// Lists whose numbers do not start at 1, as the Notes editor shows them.
class TestListMarkers : public QObject {
    Q_OBJECT
private slots:
    void numbersShownFromTheStart_data();
    void numbersShownFromTheStart();
    void listsFromOneLookAsQtDrawsThem();
    void enterAddsTheNextNumber();
    void markersScrollWithTheText();
    void copiedHtmlKeepsTheStyle();
};

namespace {
// A list in the older word processors' list table: one list, two levels,
// level 0 numbered in `nfc` from `start`, level 1 in `nfc1` from `start1`.
// Each paragraph is "text" (in the list at level 0), ">text" (level 1) or
// "-text" (a plain paragraph).
QByteArray listRtf(int nfc, int start, int nfc1, int start1, const QStringList &paragraphs)
{
    // The header declares one list with two levels, both with fixed level text, so only each
    // level's number format and start value vary. Paragraphs join the list through \ls1.
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                     "{\\*\\listtable{\\list\\listtemplateid1"
                     "{\\listlevel\\levelnfc" + QByteArray::number(nfc) + "\\levelstartat" + QByteArray::number(start)
        + "{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}\\fi-360\\li720}"
          "{\\listlevel\\levelnfc" + QByteArray::number(nfc1) + "\\levelstartat" + QByteArray::number(start1)
        + "{\\leveltext\\'02\\'01.;}{\\levelnumbers\\'01;}\\fi-360\\li1440}\\listid1}}"
          "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}\\f0\\fs24\r\n";
    // A paragraph's first character chooses its kind: "-" makes a plain paragraph, ">" makes an
    // item at level 1 with the wider indent, and anything else makes a level 0 item. The "-" or
    // ">" is stripped and the text is written as Latin-1.
    for (const QString &p : paragraphs) {
        if (p.startsWith(QLatin1Char('-')))
            rtf += "\\pard " + p.mid(1).toLatin1() + "\\par\r\n";
        else if (p.startsWith(QLatin1Char('>')))
            rtf += "\\pard\\ls1\\ilvl1\\fi-360\\li1440 " + p.mid(1).toLatin1() + "\\par\r\n";
        else
            rtf += "\\pard\\ls1\\fi-360\\li720 " + p.toLatin1() + "\\par\r\n";
    }
    // Closes the group opened at the start of the header.
    return rtf + "}";
}

QImage shown(RichTextBox &box)
{
    // Both grabs are converted to RGB32 so that image equality compares pixel values only.
    return box.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QTextBlock blockWith(const QTextDocument *doc, const QString &text)
{
    // Returns the first block whose whole text equals text, or an invalid block when there is
    // none, so the test paragraphs must be unique.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (b.text() == text)
            return b;
    return QTextBlock();
}

// The rows of the box from the top of the paragraph `from` to the bottom of
// `to`, in view coordinates.
QImage rowsOf(RichTextBox &box, const QString &from, const QString &to)
{
    // Block rectangles are in document coordinates, so the scroll offset is subtracted before
    // scaling to device pixels.
    QAbstractTextDocumentLayout *layout = box.document()->documentLayout();
    const QRectF top = layout->blockBoundingRect(blockWith(box.document(), from));
    const QRectF bottom = layout->blockBoundingRect(blockWith(box.document(), to));
    const QImage all = shown(box);
    const qreal ratio = all.devicePixelRatio(); // with QT_SCALE_FACTOR set
    const int scrolled = box.verticalScrollBar()->value();
    // The top is floored and the bottom ceiled so that partly covered pixel rows are kept. With
    // top 100.4, bottom 140.2, no scrolling and ratio 1.5, y is 150 and the height is 211 - 150 =
    // 61.
    const int y = qFloor((top.top() - scrolled) * ratio);
    return all.copy(0, y, all.width(), qCeil((bottom.bottom() - scrolled) * ratio) - y);
}

QStringList markerTexts(const QTextDocument *doc)
{
    QStringList out;
    // These are the markers the box paints itself, asked for with a default paint context; the
    // tests expect none for a list numbered from 1.
    for (const rtf::ListMarker &m : rtf::ownListMarkers(doc, {}))
        out << m.text;
    return out;
}

void showBox(RichTextBox &box)
{
    // A fixed size lets the box and the reference lay out alike, and waiting for exposure makes
    // the grabs show painted content.
    box.resize(520, 900);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
}
} // namespace

void TestListMarkers::numbersShownFromTheStart_data()
{
    // The list as opened and, as the reference, the same list from 1 with
    // items before in place of the plain paragraphs: the two items compared
    // stand at the same place with the same numbers, the reference's drawn
    // by Qt itself.
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QByteArray>("reference");
    QTest::addColumn<QString>("from");       // the paragraphs compared
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("markers"); // what the opened list shows
    QTest::addColumn<QString>("prefix");     // given to both lists
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<bool>("selected");

    // four holds plain paragraphs and fourItems the same texts as items; five and six in two are
    // the compared pair.
    const QStringList four{"-one", "-two", "-three", "-four"};
    const QStringList fourItems{"one", "two", "three", "four"};
    const QStringList two{"five", "six"};
    // lead(n, mark) makes paragraphs lead1 to leadn: plain ones with "-", list items with "".
    auto lead = [](int n, const QString &mark) {
        QStringList l;
        for (int i = 1; i <= n; ++i)
            l << mark + QStringLiteral("lead%1").arg(i);
        return l;
    };
    const QString none;
    // The four plain paragraphs let five and six show 5. and 6., while in the reference, numbered
    // from 1, they are the fifth and sixth items.
    QTest::newRow("decimal from 5") << listRtf(0, 5, 0, 1, four + two) << listRtf(0, 1, 0, 1, fourItems + two)
                                    << "five" << "six" << QStringList{"5.", "6."} << none << none << false << false;
    QTest::newRow("lower letters from c") << listRtf(4, 3, 0, 1, lead(2, "-") + two) << listRtf(4, 1, 0, 1, lead(2, "") + two)
                                          << "five" << "six" << QStringList{"c.", "d."} << none << none << false << false;
    // A start of 26 gives Z, and the next item runs past the alphabet to AA.
    QTest::newRow("upper letters past Z") << listRtf(3, 26, 0, 1, lead(25, "-") + two)
                                          << listRtf(3, 1, 0, 1, lead(25, "") + two) << "five" << "six"
                                          << QStringList{"Z.", "AA."} << none << none << false << false;
    QTest::newRow("upper Roman from IV") << listRtf(1, 4, 0, 1, lead(3, "-") + two) << listRtf(1, 1, 0, 1, lead(3, "") + two)
                                         << "five" << "six" << QStringList{"IV.", "V."} << none << none << false << false;
    QTest::newRow("lower Roman from viii") << listRtf(2, 8, 0, 1, lead(7, "-") + two)
                                           << listRtf(2, 1, 0, 1, lead(7, "") + two) << "five" << "six"
                                           << QStringList{"viii.", "ix."} << none << none << false << false;
    // Level 1 starts at c in the opened list. The reference puts q1 and q2 at level 1, so five and
    // six become its third and fourth. Comparing down to "after" also takes in the return to level
    // 0.
    QTest::newRow("nested level from c")
        << listRtf(0, 1, 4, 3, QStringList{"outer", "-q1", "-q2", ">five", ">six", "after"})
        << listRtf(0, 1, 4, 1, QStringList{"outer", ">q1", ">q2", ">five", ">six", "after"}) << "five" << "after"
        << QStringList{"c.", "d."} << none << none << false << false;
    // Numbering must continue across the plain paragraph that sits between the two items.
    QTest::newRow("going on over a plain paragraph")
        << listRtf(0, 5, 0, 1, four + QStringList{"five", "-between", "six"})
        << listRtf(0, 1, 0, 1, fourItems + QStringList{"five", "-between", "six"}) << "five" << "six"
        << QStringList{"5.", "6."} << none << none << false << false;
    {
        // listRtf's lists, in the first cell of a table.
        auto inCell = [](QByteArray rtf, const QByteArray &cell) {
            // The closing brace is dropped so that a table row and a final paragraph can be
            // appended before the document is closed again.
            rtf.chop(1);
            return rtf + "\\trowd\\cellx4000\\cellx8000\\pard\\intbl " + cell + "\\cell\\pard\\intbl b\\cell\\row\r\n"
                "\\pard end\\par}";
        };
        // The list starts at 3 inside the first cell, after two plain lines in that same cell.
        QTest::newRow("in a table cell")
            << inCell(listRtf(0, 3, 0, 1, {}), "lead1\\par lead2\\par\\ls1\\fi-360\\li720 five\\par six")
            << inCell(listRtf(0, 1, 0, 1, {}), "\\ls1\\fi-360\\li720 lead1\\par lead2\\par five\\par six") << "five"
            << "six" << QStringList{"3.", "4."} << none << none << false << false;
    }
    QTest::newRow("prefix and suffix") << listRtf(0, 5, 0, 1, four + two) << listRtf(0, 1, 0, 1, fourItems + two) << "five"
                                       << "six" << QStringList{"(5)", "(6)"} << "(" << ")" << false << false;
    // In right-to-left paragraphs the suffix is drawn first, so the expected markers read ".c" and
    // ".d".
    QTest::newRow("right to left") << listRtf(4, 3, 0, 1, lead(2, "-") + two) << listRtf(4, 1, 0, 1, lead(2, "") + two)
                                   << "five" << "six" << QStringList{".c", ".d"} << none << none << true << false;
    QTest::newRow("selected") << listRtf(0, 5, 0, 1, four + two) << listRtf(0, 1, 0, 1, fourItems + two) << "five"
                              << "six" << QStringList{"5.", "6."} << none << none << false << true;
}

void TestListMarkers::numbersShownFromTheStart()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QByteArray, reference);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, markers);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(bool, rtl);
    QFETCH(bool, selected);

    RichTextBox box, ref;
    // Both boxes get the same changes, so the start of numbering is the only difference between
    // them.
    for (RichTextBox *b : {&box, &ref}) {
        QVERIFY(b->loadRtfBytes(b == &box ? rtf : reference));
        if (!prefix.isEmpty() || !suffix.isEmpty() || rtl) {
            QTextCursor c(b->document());
            c.select(QTextCursor::Document);
            if (rtl) {
                QTextBlockFormat f;
                f.setLayoutDirection(Qt::RightToLeft);
                // Merging into the whole-document selection gives every block the right-to-left
                // direction.
                c.mergeBlockFormat(f);
            }
            // Prefix and suffix go on the list that holds from. In the reference this is the list
            // numbered from 1, so Qt draws them there itself.
            QTextList *l = blockWith(b->document(), from).textList();
            QTextListFormat lf = l->format();
            if (!prefix.isEmpty())
                lf.setNumberPrefix(prefix);
            if (!suffix.isEmpty())
                lf.setNumberSuffix(suffix);
            l->setFormat(lf);
        }
        showBox(*b);
        if (selected) {
            // From the start of the first item compared to the end of the box.
            b->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(b));
            b->setFocus();
            QTextCursor c = b->textCursor();
            c.setPosition(blockWith(b->document(), from).position());
            b->setTextCursor(c);
            // Ctrl+Shift+End extends the selection from the start of from to the end of the
            // document.
            QTest::keyClick(b, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(b->textCursor().hasSelection());
        }
    }
    // Without the caret, which blinks.
    box.clearFocus();
    ref.clearFocus();
    QCOMPARE(markerTexts(box.document()), markers);
    QVERIFY(markerTexts(ref.document()).isEmpty()); // lists from 1: Qt's own markers
    const QImage shownRows = rowsOf(box, from, to);
    const QImage refRows = rowsOf(ref, from, to);
    // The compared paragraph must start at the same height in both boxes; otherwise the cut rows
    // would differ for layout reasons rather than markers.
    QCOMPARE(box.document()->documentLayout()->blockBoundingRect(blockWith(box.document(), from)).top(),
             ref.document()->documentLayout()->blockBoundingRect(blockWith(ref.document(), from)).top());
    // The images are written to the temp folder only when they differ, for inspection.
    if (shownRows != refRows) {
        shownRows.save(QDir::temp().filePath(QStringLiteral("listmarkers-shown.png")));
        refRows.save(QDir::temp().filePath(QStringLiteral("listmarkers-reference.png")));
    }
    QVERIFY2(shownRows == refRows, "the items do not look as Qt draws the same numbers (see listmarkers-*.png in the temp folder)");
}

// A list from 1 is Qt's to draw: the box shows exactly what a plain text
// edit shows for the same document.
void TestListMarkers::listsFromOneLookAsQtDrawsThem()
{
    RichTextBox box;
    QVERIFY(box.loadRtfBytes(listRtf(4, 1, 0, 1, QStringList{"one", ">inner", "two", "-plain", "three"})));
    showBox(box);
    QTextEdit plain;
    // The plain edit shows the very same document, so only the painting can differ. Frame style,
    // wrap mode and size are copied so the viewports match, which is checked before the pixels.
    plain.setDocument(box.document());
    plain.setFrameStyle(box.frameStyle());
    plain.setLineWrapMode(box.lineWrapMode());
    plain.resize(box.size());
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QCOMPARE(box.viewport()->size(), plain.viewport()->size());
    QVERIFY(shown(box) == plain.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32));
    // Detaches the shared document from plain before the widgets are destroyed.
    plain.setDocument(nullptr);
}

// Enter at the end of a list from 5 makes item 7, shown "7." where Qt
// would show its own seventh number.
void TestListMarkers::enterAddsTheNextNumber()
{
    RichTextBox box, ref;
    // The box's list starts at 5 after four plain paragraphs. The reference already holds seven
    // items, so its "seven" is the seventh.
    QVERIFY(box.loadRtfBytes(listRtf(0, 5, 0, 1, QStringList{"-one", "-two", "-three", "-four", "five", "six"})));
    QVERIFY(ref.loadRtfBytes(listRtf(0, 1, 0, 1, QStringList{"one", "two", "three", "four", "five", "six", "seven"})));
    showBox(box);
    showBox(ref);
    box.setFocus();
    // Ctrl+End puts the caret after "six", and Return there continues the list with a new item.
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("seven"));
    QTest::keyClick(&box, Qt::Key_Home, Qt::ControlModifier); // the caret, which blinks, out of the way
    QCOMPARE(markerTexts(box.document()), QStringList({"5.", "6.", "7."}));
    // QTRY_VERIFY retries until the repaint that follows the typing has shown the new item.
    QTRY_VERIFY(rowsOf(box, QStringLiteral("five"), QStringLiteral("seven"))
                == rowsOf(ref, QStringLiteral("five"), QStringLiteral("seven")));
}

// Scrolled down a long text, the markers move with their items.
void TestListMarkers::markersScrollWithTheText()
{
    QStringList lead, items;
    // The list starts at 61 after 60 plain paragraphs, so five and six are 61 and 62, matching the
    // reference's 61st and 62nd items.
    for (int i = 1; i <= 60; ++i) {
        lead << QStringLiteral("-lead%1").arg(i);
        items << QStringLiteral("lead%1").arg(i);
    }
    RichTextBox box, ref;
    QVERIFY(box.loadRtfBytes(listRtf(0, 61, 0, 1, lead + QStringList{"five", "six"})));
    QVERIFY(ref.loadRtfBytes(listRtf(0, 1, 0, 1, items + QStringList{"five", "six"})));
    for (RichTextBox *b : {&box, &ref}) {
        // The small height forces the text to scroll once the caret moves to the end.
        b->resize(400, 200);
        b->show();
        b->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b));
        b->setFocus();
        QTest::keyClick(b, Qt::Key_End, Qt::ControlModifier);
        for (int i = 0; i < 8; ++i) // "five" and "six" stay in view, at its foot
            QTest::keyClick(b, Qt::Key_Up);
        b->clearFocus();
        QVERIFY(b->verticalScrollBar()->value() > 0);
    }
    // Both boxes must be scrolled by the same amount for their rows to compare.
    QCOMPARE(box.verticalScrollBar()->value(), ref.verticalScrollBar()->value());
    QAbstractTextDocumentLayout::PaintContext view;
    // The clip is in document coordinates: it starts at the scroll offset and covers the viewport,
    // so only markers inside the visible part are returned.
    view.clip = QRectF(0, box.verticalScrollBar()->value(), box.viewport()->width(), box.viewport()->height());
    QCOMPARE(rtf::ownListMarkers(box.document(), view).size(), 2); // both in view, no other
    QCOMPARE(markerTexts(box.document()), QStringList({"61.", "62."}));
    QVERIFY(rowsOf(box, QStringLiteral("five"), QStringLiteral("six"))
            == rowsOf(ref, QStringLiteral("five"), QStringLiteral("six")));
}

// The clipboard's HTML names the list's own number style.
void TestListMarkers::copiedHtmlKeepsTheStyle()
{
    TestEnv env;
    RichTextBox box;
    // A lower-letter list starting at 3 shows c. and d.
    QVERIFY(box.loadRtfBytes(listRtf(4, 3, 0, 1, QStringList{"five", "six"})));
    showBox(box);
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasHtml());
    // The list's lower-letter style must appear in the HTML as the ol type "a".
    QVERIFY2(data->html().contains(QLatin1String("<ol type=\"a\"")), qPrintable(data->html()));
    // Pasted into a new box it shows the same numbers.
    RichTextBox other;
    showBox(other);
    other.setFocus();
    QTest::keyClick(&other, Qt::Key_V, Qt::ControlModifier);
    // The pasted box reads the HTML back, and the same markers show that both the start value and
    // the style survived.
    QCOMPARE(markerTexts(other.document()), QStringList({"c.", "d."}));
}

QTEST_MAIN(TestListMarkers)
#include "tst_listmarkers.moc"
