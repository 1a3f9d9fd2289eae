// The long-text layout against Qt's own: the same document laid out by both
// at the same width on the same paint device must give the same sizes,
// paragraph rectangles, hit positions and pixels, also after edits.
#include "TestEnv.h"
#include "helper_richtext.h"
#include "richtext/LongTextLayout.h"
#include "richtext/RichTextBox.h"
#include "richtext/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <QtTest>
#include <functional>
#include <random>

namespace {

using Build = std::function<void(QTextDocument *)>;

// Paragraphs of the kinds a note holds, in RTF as other programs write them.
QByteArray mixedRtf(int count, bool tableAtEnd = false)
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                     "{\\f1\\froman\\fcharset0 Times New Roman;}{\\f2\\fnil\\fcharset2 Symbol;}}\r\n"
                     "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n\\viewkind4\\uc1\r\n";
    for (int n = 1; n <= count; ++n) {
        switch (n % 11) {
        // Bullet paragraph in the form other programs write it: `\pntext` carries the visible
        // bullet and tab, `\pn` the list definition, with a hanging first line (`\fi-360`) under a
        // 720 twip left indent.
        case 1: out += "\\pard{\\pntext\\f2\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf2\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 "; break;
        // Centred, with space before and after the paragraph.
        case 2: out += "\\pard\\qc\\sb120\\sa240 "; break;
        // Justified, with both a left and a right indent.
        case 3: out += "\\pard\\qj\\li360\\ri720 "; break;
        // Right aligned, with line spacing given as a multiple (`\slmult1`).
        case 4: out += "\\pard\\qr\\sl360\\slmult1 "; break;
        // A right-to-left paragraph; the `n % 11 == 5` branch below gives it right-to-left letters
        // instead of the latin sentence, so the two checks must stay on the same remainder.
        case 5: out += "\\pard\\rtlpar\\qr "; break;
        // Two tab stops, the second right-aligned, and a negative `\sl` with `\slmult0`, which RTF
        // reads as an exact line height.
        case 6: out += "\\pard\\tx1440\\tqr\\tx3600\\sl-320\\slmult0 "; break;
        case 7: out += "\\pard\\fi720\\sb60 "; break;
        // A positive first-line indent with a little space before.
        case 8: out += "\\pard{\\pntext\\f0 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1\\pnindent360{\\pntxta.}}\\fi-360\\li360 "; break;
        // Decimal numbered list starting at 1, with the number text written out as Word does.
        case 9: out += "\\pard{\\pntext\\f0 iii)\\tab}{\\*\\pn\\pnlvlbody\\pnlcrm\\pnstart3\\pnindent360{\\pntxta)}}\\fi-360\\li360 "; break;
        // Lower-roman numbering starting at 3, so the first item reads iii).
        default: out += "\\pard "; break;
        }
        // Latin paragraphs mix bold, italic, two colours, underline, hidden text (`\v`), code-page
        // escapes for accented letters, a larger serif font holding a tab, and a `\line` break
        // inside the paragraph. Every third paragraph (n = 3, 6, 9, …) also ends in one long
        // unbroken word.
        if (n % 11 == 5)
            out += "\\f0\\fs20 \\u1513?\\u1500?\\u1493?\\u1501? \\u1506?\\u1493?\\u1500?\\u1501? " + QByteArray::number(n)
                + " and some latin words in the right-to-left paragraph to make it wrap over lines.\\par\r\n";
        else
            out += "\\f0\\fs20 Paragraph " + QByteArray::number(n) + " of the journal: {\\b bold words} and {\\i italic ones},"
                " a {\\cf1 red} and a {\\cf2\\ul blue} phrase,{\\v hidden words} caf\\'e9 cr\\'e8me,"
                " {\\f1\\fs24 a larger serif sentence with a\\tab tab}\\line and a line break. "
                + QByteArray(n % 3 == 0 ? "Averyveryverylongwordthatcannotbebrokenanywherebutmustbebrokenanyway." : "")
                + "\\par\r\n";
    }
    // A table makes the document unsuited to the long-text layout (see `suitsOnlyFlowDocuments`),
    // so with this the box keeps Qt's layout.
    if (tableAtEnd)
        out += "\\pard\\trowd\\cellx1500\\cellx3000 \\intbl one\\cell two\\cell\\row\\pard the end\\par\r\n";
    // Closes the group opened by `{\rtf1`.
    out += "}\r\n";
    return out;
}

// Parses RTF into the document at a cursor on its start.
void readRtf(QTextDocument *doc, const QByteArray &rtf)
{
    QTextCursor c(doc);
    // QVERIFY inside a void helper only returns from the helper. The caller goes on unless it
    // checks `QTest::currentTestFailed()`.
    QVERIFY(rtf::read(rtf, c));
}

// What RTF does not reach: block backgrounds, line height types, hidden
// non-breakable paragraphs, a picture, a rule.
void addExtras(QTextDocument *doc)
{
    // Registered as a document resource, so an image format naming the same URL finds it without
    // loading anything.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pic://1")), picture);
    // `n` counts blocks from 0. The 13-step cycle here runs against the 11-step cycle of
    // `mixedRtf`, so the extras land on paragraphs of changing RTF kinds.
    int n = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next(), ++n) {
        QTextCursor c(b);
        QTextBlockFormat f = b.blockFormat();
        // Each case changes a copy of the block's format; the copy is written back after the
        // switch.
        switch (n % 13) {
        case 3: f.setBackground(QColor(255, 240, 200)); break;
        // 150 percent of the natural line height.
        case 5: f.setLineHeight(150, QTextBlockFormat::ProportionalHeight); break;
        // Eight pixels added between lines.
        case 6: f.setLineHeight(8, QTextBlockFormat::LineDistanceHeight); break;
        // Two indent steps, which Qt turns into left indentation by its indent width.
        case 7: f.setNonBreakableLines(true); break;
        case 8: f.setIndent(2); break;
        // Lines at least 30 high, taller than the 10 point text.
        case 9: f.setLineHeight(30, QTextBlockFormat::MinimumHeight); break;
        // Fractional margins, so rounding of block positions is compared too.
        case 10: f.setTopMargin(7.3); f.setBottomMargin(3.7); break;
        // A horizontal rule drawn under the block, 80 percent of the width.
        case 11: f.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 80)); break;
        default: break;
        }
        // Written back even when unchanged (the default case), which keeps the loop simple.
        c.setBlockFormat(f);
        // Blocks 4, 17, 30, … get the picture after their last character.
        if (n % 13 == 4) {
            c.movePosition(QTextCursor::EndOfBlock);
            QTextImageFormat img;
            img.setName(QStringLiteral("pic://1"));
            c.insertImage(img);
        }
    }
    // List paragraphs appended at the end, so both a circle list and a roman list reach the
    // layout.
    QTextCursor c(doc);
    c.movePosition(QTextCursor::End);
    QTextListFormat lf;
    lf.setStyle(QTextListFormat::ListCircle);
    // `createList` after `insertText` turns the block just filled into the first item. The next
    // `insertBlock` takes that block's format and so stays in the same list.
    c.insertBlock();
    c.insertText(QStringLiteral("circle item one"));
    c.createList(lf);
    c.insertBlock();
    c.insertText(QStringLiteral("circle item two that is long enough to wrap over more than one line of the box"));
    QTextListFormat alpha;
    alpha.setStyle(QTextListFormat::ListUpperRoman);
    c.insertBlock();
    c.insertText(QStringLiteral("roman"));
    // Moves the "roman" block out of the circle list into a new upper-roman list, which "roman
    // two" then continues.
    c.createList(alpha);
    c.insertBlock();
    c.insertText(QStringLiteral("roman two"));
}

// The two documents of a comparison and the image they both lay out for. `qt` keeps Qt's own
// layout, `own` gets the long-text layout, and `device` fixes the resolution both measure fonts
// at.
struct Pair {
    QTextDocument qt;
    QTextDocument own;
    QImage device;
};

// Builds the same content into both documents of a pair, then sets the same paint device, wrap
// mode and page width on each.
std::unique_ptr<Pair> makePair(const Build &build, qreal width, QTextOption::WrapMode wrap, int dpi)
{
    auto p = std::make_unique<Pair>();
    // The image serves only as a paint device: its size is never drawn into, and its resolution
    // sets the font metrics.
    p->device = QImage(8, 8, QImage::Format_ARGB32_Premultiplied);
    // Dots per metre from dots per inch, one inch being 0.0254 m. For example, 96 dpi gives
    // qRound(3779.53) = 3780.
    p->device.setDotsPerMeterX(qRound(dpi / 0.0254));
    p->device.setDotsPerMeterY(qRound(dpi / 0.0254));
    // Set before building, so the long-text layout sees every insertion as it happens, as it would
    // in the box.
    p->own.setDocumentLayout(new LongTextLayout(&p->own));
    for (QTextDocument *doc : {&p->qt, &p->own}) {
        // The build is kept off the undo stack. An undo in the edit tests then takes back only
        // edits made after the build, never the build itself.
        doc->setUndoRedoEnabled(false);
        build(doc);
        doc->setUndoRedoEnabled(true);
        // Both layouts measure against the image's resolution rather than a screen's, so results
        // depend only on the `dpi` given.
        doc->documentLayout()->setPaintDevice(&p->device);
        QTextOption o = doc->defaultTextOption();
        o.setWrapMode(wrap);
        doc->setDefaultTextOption(o);
        // A height of -1 leaves the document unpaginated; a width of 0 goes with `NoWrap` in the
        // rows that use it.
        doc->setPageSize(QSizeF(width, -1));
    }
    return p;
}

void layOutAll(QTextDocument *doc)
{
    // Asking for the last block's rectangle makes a lazy layout reach the end of the document. The
    // size asked for next is then the size of the whole text.
    doc->documentLayout()->blockBoundingRect(doc->lastBlock());
    doc->documentLayout()->documentSize();
}

QString rectText(const QRectF &r)
{
    // Twelve significant digits, so a failure message shows differences in fractions of a pixel
    // that the default six digits could round away.
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x(), 0, 'g', 12).arg(r.y(), 0, 'g', 12).arg(r.width(), 0, 'g', 12).arg(r.height(), 0, 'g', 12);
}

// Paints the band of the document from y = `top` with height `height` into a white image. The
// caret is at `cursor`, and `selection` is drawn white on dark blue.
QImage drawn(QTextDocument *doc, qreal top, int width, int height, int cursor, const QTextCursor &selection)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    // Shifts document coordinates up by `top`, so the band starts at the image's first row; the
    // clip below stays in document coordinates.
    p.translate(0, -top);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = QRectF(0, top, width, height);
    ctx.cursorPosition = cursor;
    QAbstractTextDocumentLayout::Selection sel;
    sel.cursor = selection;
    sel.format.setBackground(Qt::darkBlue);
    sel.format.setForeground(Qt::white);
    ctx.selections.append(sel);
    doc->documentLayout()->draw(&p, ctx);
    return image;
}

// The first difference between the two layouts of a pair, or empty.
// Without `hits`, where points hit is left out: where a paragraph's tall
// line reaches into the next one's, Qt's layout gives the point to one or
// the other by where it happened to keep a mark while laying out.
QString difference(QTextDocument *qt, QTextDocument *own, int viewWidth, bool hits = true, int hitStep = 5)
{
    // Both layouts are made complete first: Qt's layout can still be partway through the text, and
    // its sizes would then be partial.
    layOutAll(qt);
    layOutAll(own);
    QAbstractTextDocumentLayout *a = qt->documentLayout();
    QAbstractTextDocumentLayout *b = own->documentLayout();
    // Checked first because the loops below walk both block lists in step and test only the first
    // for its end.
    if (qt->blockCount() != own->blockCount())
        return QStringLiteral("block counts differ");
    const QSizeF sa = a->documentSize();
    const QSizeF sb = b->documentSize();
    // Exact floating-point comparison: any difference, even a fraction of a pixel, fails.
    if (sa.width() != sb.width() || sa.height() != sb.height())
        return QStringLiteral("documentSize %1x%2 against %3x%4").arg(sa.width()).arg(sa.height()).arg(sb.width()).arg(sb.height());
    if (a->pageCount() != b->pageCount())
        return QStringLiteral("pageCount");
    if (a->frameBoundingRect(qt->rootFrame()) != b->frameBoundingRect(own->rootFrame()))
        return QStringLiteral("frameBoundingRect %1 against %2").arg(rectText(a->frameBoundingRect(qt->rootFrame())), rectText(b->frameBoundingRect(own->rootFrame())));
    for (QTextBlock x = qt->begin(), y = own->begin(); x.isValid(); x = x.next(), y = y.next()) {
        const QRectF ra = a->blockBoundingRect(x);
        const QRectF rb = b->blockBoundingRect(y);
        if (ra != rb)
            return QStringLiteral("block %1: %2 against %3").arg(x.blockNumber()).arg(rectText(ra), rectText(rb));
    }
    // The hit and paint area is at least the view width and covers the whole text. For example,
    // unwrapped text 1800 wide gives 1800 rather than 261.
    const int width = qMax(viewWidth, qCeil(sa.width()));
    // The grid starts 6 left of and above the text and ends past its right and bottom edges, so
    // hits outside the text are compared too. With the default step, x moves by 9. With a larger
    // step, x moves by max(9, width/40): at width 900 that is 22.
    for (int y = -6; hits && y < sa.height() + 8; y += hitStep) {
        for (int x = -6; x < width + 8; x += hitStep > 5 ? qMax(9, width / 40) : 9) {
            // The fractional offsets keep test points off the whole-pixel grid that line and glyph
            // edges often fall on.
            const QPointF pt(x + 0.3, y + 0.7);
            // Fuzzy hits always return a position. Exact hits return -1 where no character is hit,
            // so both the mapping and the misses are compared.
            for (Qt::HitTestAccuracy acc : {Qt::FuzzyHit, Qt::ExactHit}) {
                const int ha = a->hitTest(pt, acc);
                const int hb = b->hitTest(pt, acc);
                if (ha != hb)
                    return QStringLiteral("hitTest(%1,%2,%3): %4 against %5").arg(pt.x()).arg(pt.y()).arg(int(acc)).arg(ha).arg(hb);
            }
        }
    }
    // Matches the box's height in `showLongNote`.
    const int viewHeight = 293;
    // Three scroll positions: the top, the middle rounded to a whole pixel, and the last full
    // view, clamped to 0 when the text is shorter than the view. A height of 2000 gives 0, 1000
    // and 1707.
    for (qreal top : {qreal(0), qreal(qRound(sa.height() / 2)) + 0.0, qMax(qreal(0), sa.height() - viewHeight)}) {
        // Caret and selection start come from Qt's layout only, so both documents draw them at the
        // same positions.
        const int cursor = a->hitTest(QPointF(viewWidth / 2, top + viewHeight / 2), Qt::FuzzyHit);
        const int anchor = a->hitTest(QPointF(20, top + 40), Qt::FuzzyHit);
        QTextCursor sa(qt), sb(own);
        sa.setPosition(anchor);
        // The selection covers up to 120 characters, clamped to the last position;
        // `characterCount() - 1` leaves out the closing paragraph separator.
        sa.setPosition(qMin(qt->characterCount() - 1, anchor + 120), QTextCursor::KeepAnchor);
        sb.setPosition(anchor);
        sb.setPosition(qMin(own->characterCount() - 1, anchor + 120), QTextCursor::KeepAnchor);
        const QImage ia = drawn(qt, top, width, viewHeight, cursor, sa);
        const QImage ib = drawn(own, top, width, viewHeight, cursor, sb);
        // Both images are saved under fixed names in the temporary folder, so the last failure
        // overwrites earlier ones.
        if (ia != ib) {
            const QString dir = QDir::tempPath();
            ia.save(dir + QStringLiteral("/longtext-qt.png"));
            ib.save(dir + QStringLiteral("/longtext-own.png"));
            return QStringLiteral("pixels at top %1 (images in %2)").arg(top).arg(dir);
        }
    }
    return QString();
}

// What the box shows against Qt's layout of a copy of its document at the
// same width and scroll position: the paragraphs in view in the same places,
// the same pixels with the caret and selection, a click's position the same.
QString viewDifference(RichTextBox *box)
{
    QTextDocument *doc = box->document();
    // Without the long-text layout there is nothing to compare against Qt's, so this is reported
    // as a difference.
    if (!qobject_cast<LongTextLayout *>(doc->documentLayout()))
        return QStringLiteral("the box does not use the long-text layout");
    // A clone gets Qt's default layout. Given the viewport as paint device and the box's page
    // size, it measures text as the box does.
    std::unique_ptr<QTextDocument> copy(doc->clone());
    copy->documentLayout()->setPaintDevice(box->viewport());
    copy->setPageSize(doc->pageSize());
    QAbstractTextDocumentLayout *a = copy->documentLayout();
    QAbstractTextDocumentLayout *b = doc->documentLayout();
    // Laid out to the end: while Qt's layout is on its way, a point above
    // the first line hits the first paragraph it has not reached.
    a->documentSize();
    // The scroll value is used as the document y shown at the viewport's top.
    const int top = box->verticalScrollBar()->value();
    const QSize view = box->viewport()->size();
    // The first and last positions in view come from the box's own layout. Only the blocks between
    // them are compared, which keeps a long note cheap to check.
    const int first = b->hitTest(QPointF(0, top), Qt::FuzzyHit);
    const int last = b->hitTest(QPointF(view.width(), top + view.height()), Qt::FuzzyHit);
    // Stops after the block that holds `last`. Both cursors start from the same position, so the
    // two block walks stay paired.
    for (QTextBlock x = copy->findBlock(first), y = doc->findBlock(first); x.isValid() && x.position() <= last;
         x = x.next(), y = y.next()) {
        const QRectF ra = a->blockBoundingRect(x);
        const QRectF rb = b->blockBoundingRect(y);
        if (ra != rb)
            return QStringLiteral("block %1: %2 against %3").arg(x.blockNumber()).arg(rectText(ra), rectText(rb));
    }
    // A coarser grid than in `difference` (6 by 4 pixels), covering the visible viewport only.
    for (int y = 0; y < view.height(); y += 4) {
        for (int x = 0; x < view.width(); x += 6) {
            const QPointF pt(x, top + y);
            if (a->hitTest(pt, Qt::FuzzyHit) != b->hitTest(pt, Qt::FuzzyHit))
                return QStringLiteral("hitTest(%1,%2): %3 against %4").arg(x).arg(top + y).arg(a->hitTest(pt, Qt::FuzzyHit)).arg(b->hitTest(pt, Qt::FuzzyHit));
        }
    }
    // The box's selection is rebuilt in the copy from anchor and position, so both paintings show
    // the same caret and highlight.
    const QTextCursor c = box->textCursor();
    QTextCursor copied(copy.get());
    copied.setPosition(c.anchor());
    copied.setPosition(c.position(), QTextCursor::KeepAnchor);
    const QImage ia = drawn(copy.get(), top, view.width(), view.height(), c.position(), copied);
    const QImage ib = drawn(doc, top, view.width(), view.height(), c.position(), c);
    if (ia != ib)
        return QStringLiteral("pixels at %1").arg(top);
    return QString();
}

// The box at the Notes window's size, a long note in it.
void showLongNote(RichTextBox &box, bool tableAtEnd = false)
{
    // 261 by 293, the size the other box tests use. 1500 mixed paragraphs give a note of more than
    // 256 Ki characters.
    box.resize(261, 293);
    box.show();
    // A failed QVERIFY here returns only from this helper; callers check
    // `QTest::currentTestFailed()` before going on.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(box.loadRtfBytes(mixedRtf(1500, tableAtEnd)));
}

} // namespace

class TestLongTextLayout : public QObject {
    Q_OBJECT
private slots:
    void sameAsQt_data();
    void sameAsQt();
    void longRunsSameAsQt_data();
    void longRunsSameAsQt();
    void longParagraphSameAsQt_data();
    void longParagraphSameAsQt();
    void editsSameAsQt_data();
    void editsSameAsQt();
    void randomEditsSameAsQt_data();
    void randomEditsSameAsQt();
    void suitsOnlyFlowDocuments();
    void boxEditsShowAsQt();
    void boxTableBringsQtLayoutBack();
    void boxLooksAsWithQtLayout_data();
    void boxLooksAsWithQtLayout();
    void boxLongParagraphActsAsWithQtLayout_data();
    void boxLongParagraphActsAsWithQtLayout();
    void boxLongParagraphOddText_data();
    void boxLongParagraphOddText();
};

// Each row gives the RTF source (empty for the generated mixed note), the page width, the wrap
// mode and the paint device resolution.
void TestLongTextLayout::sameAsQt_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("wrap");
    QTest::addColumn<int>("dpi");
    const int word = QTextOption::WrapAtWordBoundaryOrAnywhere;
    QTest::newRow("mixed narrow") << QString() << qreal(261) << word << 96;
    QTest::newRow("mixed wide") << QString() << qreal(640) << word << 96;
    QTest::newRow("mixed 120 dpi") << QString() << qreal(300) << word << 120;
    QTest::newRow("mixed 72 dpi") << QString() << qreal(300) << word << 72;
    // A width of 0 together with `NoWrap`: lines run as long as their text.
    QTest::newRow("mixed no wrap") << QString() << qreal(0) << int(QTextOption::NoWrap) << 96;
    // A fractional page width, so half-pixel positions are compared.
    QTest::newRow("mixed fixed page") << QString() << qreal(415.5) << word << 96;
    // Every `.rtf` fixture becomes a row named after its file, at the box's width.
    QDir fixtures(fixturePath(QString()));
    for (const QString &name : fixtures.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << fixturePath(name) << qreal(261) << word << 96;
    // Interop files next to the fixtures, limited to the ones whose names start with
    // `libreoffice-`.
    QDir interop(fixturePath(QStringLiteral("../interop")));
    for (const QString &name : interop.entryList({QStringLiteral("libreoffice-*.rtf")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << interop.filePath(name) << qreal(261) << word << 96;
}

void TestLongTextLayout::sameAsQt()
{
    QFETCH(QString, source);
    QFETCH(qreal, width);
    QFETCH(int, wrap);
    QFETCH(int, dpi);
    Build build;
    // An empty source means the generated note: 60 mixed paragraphs plus the extras RTF cannot
    // express.
    if (source.isEmpty()) {
        build = [](QTextDocument *doc) {
            readRtf(doc, mixedRtf(60));
            addExtras(doc);
        };
    } else {
        QFile f(source);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The bytes are captured by value, so both documents of the pair read exactly the same
        // input.
        build = [bytes](QTextDocument *doc) { readRtf(doc, bytes); };
    }
    auto pair = makePair(build, width, QTextOption::WrapMode(wrap), dpi);
    // Fixtures holding tables are not compared; the box would keep Qt's layout for them.
    if (!LongTextLayout::suits(&pair->qt))
        QSKIP("a document with frames keeps Qt's layout");
    // The view width for hits and paintings is the box's width, whatever the page width.
    const QString diff = difference(&pair->qt, &pair->own, 261);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// A run with no place to break, as in a base64 blob or a minified file.
static QString run(int length, int seed = 0)
{
    // 64 characters with no space; the modulus below never reaches the terminating zero.
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+=";
    QString s;
    s.reserve(length);
    for (int i = 0; i < length; ++i)
        s += QLatin1Char(digits[(i * 7919 + seed * 31) % 64]);
    return s;
}

// One row per wrap mode at the box's width, plus a wide page where even long runs need fewer
// breaks.
void TestLongTextLayout::longRunsSameAsQt_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("wrap");
    const int either = QTextOption::WrapAtWordBoundaryOrAnywhere;
    QTest::newRow("narrow") << qreal(261) << either;
    QTest::newRow("wide") << qreal(1900) << either;
    QTest::newRow("words only") << qreal(261) << int(QTextOption::WordWrap);
    QTest::newRow("anywhere") << qreal(261) << int(QTextOption::WrapAnywhere);
    QTest::newRow("no wrap") << qreal(0) << int(QTextOption::NoWrap);
}

// Runs with no place to break, alone and among words, in a colour of their
// own, right to left, after a tab, with an indent: broken where Qt breaks them.
void TestLongTextLayout::longRunsSameAsQt()
{
    QFETCH(qreal, width);
    QFETCH(int, wrap);
    auto pair = makePair([](QTextDocument *doc) {
        QTextCursor c(doc);
        // A paragraph that is one unbroken run of 6000 characters.
        c.insertText(run(6000));
        c.insertBlock();
        // Runs among words, with lengths 255, 257 and 300 on either side of 256 next to a much
        // longer one.
        c.insertText(QStringLiteral("Words before ") + run(3000, 1) + QStringLiteral(" and words after it, ") + run(300, 2)
                     + QStringLiteral(" then ") + run(257, 3) + QStringLiteral(" and ") + run(255, 4) + QStringLiteral(" end."));
        c.insertBlock();
        // Three runs placed with no space between them, the middle one red, so the format changes
        // inside one unbroken stretch. The third `insertText` returns to the default format.
        QTextCharFormat red;
        red.setForeground(Qt::red);
        c.insertText(run(900, 5));
        c.insertText(run(700, 6), red);
        c.insertText(run(900, 7), QTextCharFormat());
        c.insertBlock();
        QString hebrew;
        // 1200 letters cycling through the 27 code points from U+05D0.
        for (int i = 0; i < 1200; ++i)
            hebrew += QChar(0x05D0 + i % 27);
        QTextBlockFormat rtl;
        rtl.setLayoutDirection(Qt::RightToLeft);
        // The bare `insertBlock` above leaves an empty paragraph; this one starts the
        // right-to-left paragraph after it.
        c.insertBlock(rtl);
        c.insertText(hebrew + QStringLiteral(" 12345 ") + run(800, 8));
        // Margin 30 with text indent -20: the first line starts 20 to the left of the others.
        QTextBlockFormat indented;
        indented.setLeftMargin(30);
        indented.setTextIndent(-20);
        c.insertBlock(indented);
        // Tabs before, between and after unbroken runs.
        c.insertText(QStringLiteral("\t") + run(2000, 9) + QStringLiteral("\tafter a tab ") + run(400, 10));
        // A default format clears the right-to-left and indent settings for the last paragraph.
        c.insertBlock(QTextBlockFormat());
        // A '/' and a '-' between runs, places where a line may break inside otherwise unbroken
        // text.
        c.insertText(run(1500, 11) + QStringLiteral("/") + run(1500, 12) + QStringLiteral("-") + run(600, 13));
    }, width, QTextOption::WrapMode(wrap), 96);
    const QString diff = difference(&pair->qt, &pair->own, 261);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// A paragraph of some hundred thousand characters: words in formats of
// their own, tabs, a picture, a run with no place to break.
static void longParagraph(QTextDocument *doc, int length)
{
    // A picture for the long paragraph, found by its resource name.
    QImage picture(30, 22, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pic://long")), picture);
    QTextCursor c(doc);
    // In one edit: a cursor moved outside one reads the paragraph it is in anew.
    c.beginEditBlock();
    c.insertText(QStringLiteral("A short paragraph before it."));
    c.insertBlock();
    QTextCharFormat plain, bold, big, red;
    bold.setFontWeight(QFont::Bold);
    big.setFontPointSize(15);
    red.setForeground(Qt::red);
    int n = 0;
    // Characters in the current block so far. The loop ends once the block holds at least
    // `length`, finishing the sentence in progress.
    while (c.position() - c.block().position() < length) {
        c.insertText(QStringLiteral("Sentence %1 of the long paragraph, ").arg(++n), plain);
        c.insertText(QStringLiteral("bold words"), bold);
        c.insertText(QStringLiteral(" and "), plain);
        c.insertText(QStringLiteral("larger ones"), big);
        c.insertText(QStringLiteral(", a\ttab and a "), plain);
        c.insertText(QStringLiteral("red phrase. "), red);
        // A picture after every 97th sentence and an unbroken run after every 211th, spread
        // through the paragraph.
        if (n % 97 == 0) {
            QTextImageFormat img;
            img.setName(QStringLiteral("pic://long"));
            c.insertImage(img);
        }
        if (n % 211 == 0)
            c.insertText(run(1200, n) + QStringLiteral(" "), plain);
    }
    c.insertBlock();
    c.insertText(QStringLiteral("A short paragraph after it."), plain);
    c.endEditBlock();
}

// Each row gives width, wrap mode and resolution for a paragraph one and a half times
// `LongParagraph::kLongChars`.
void TestLongTextLayout::longParagraphSameAsQt_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("wrap");
    const int either = QTextOption::WrapAtWordBoundaryOrAnywhere;
    QTest::addColumn<int>("dpi");
    QTest::newRow("narrow") << qreal(261) << either << 96;
    QTest::newRow("wide") << qreal(900) << either << 96;
    QTest::newRow("120 dpi") << qreal(300) << either << 120;
    QTest::newRow("words only") << qreal(261) << int(QTextOption::WordWrap) << 96;
}

// Laid out from its start, a paragraph laid out in pieces looks as Qt lays
// it out whole: the same lines, places, hits and pixels.
void TestLongTextLayout::longParagraphSameAsQt()
{
    QFETCH(qreal, width);
    QFETCH(int, wrap);
    QFETCH(int, dpi);
    // One and a half times `kLongChars`, so block 1 (block 0 is the short paragraph before it) is
    // over the size the long-text layout treats as long.
    auto pair = makePair([](QTextDocument *doc) { longParagraph(doc, 3 * LongParagraph::kLongChars / 2); }, width,
                         QTextOption::WrapMode(wrap), dpi);
    layOutAll(&pair->own);
    auto *own = qobject_cast<LongTextLayout *>(pair->own.documentLayout());
    // Confirms the paragraph is handled in pieces, since otherwise the comparison would not test
    // that path.
    QVERIFY(own->isLong(pair->own.findBlockByNumber(1)));
    // A hit step of 23 keeps the grid over a paragraph this size affordable; horizontally it
    // becomes max(9, width / 40).
    const QString diff = difference(&pair->qt, &pair->own, 261, true, 23);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TestLongTextLayout::editsSameAsQt_data()
{
    QTest::addColumn<qreal>("width");
    QTest::newRow("narrow") << qreal(261);
    QTest::newRow("no wrap") << qreal(0);
}

// Edits of every kind, each followed by the comparison: the incremental
// layout must end where a layout from scratch would.
void TestLongTextLayout::editsSameAsQt()
{
    QFETCH(qreal, width);
    auto pair = makePair([](QTextDocument *doc) {
        readRtf(doc, mixedRtf(40));
        addExtras(doc);
    }, width, width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap, 96);
    // Compared before any edit, so a failure here points at the build rather than at an edit.
    QCOMPARE(difference(&pair->qt, &pair->own, 261), QString());
    using Edit = std::function<void(QTextCursor &)>;
    // Edits build on each other: each acts on the text the previous ones left, at fixed positions
    // the 40 paragraphs are long enough for.
    const QList<QPair<const char *, Edit>> edits = {
        {"type a letter", [](QTextCursor &c) { c.setPosition(500); c.insertText(QStringLiteral("x")); }},
        {"type until the line wraps", [](QTextCursor &c) { c.setPosition(700); c.insertText(QStringLiteral("more and more words typed into the paragraph ")); }},
        {"enter", [](QTextCursor &c) { c.setPosition(900); c.insertBlock(); }},
        {"enter at a paragraph end", [](QTextCursor &c) { c.setPosition(900); c.movePosition(QTextCursor::EndOfBlock); c.insertBlock(); }},
        {"backspace joins", [](QTextCursor &c) { c.setPosition(1300); c.movePosition(QTextCursor::StartOfBlock); c.deletePreviousChar(); }},
        {"erase a paragraph's first letter", [](QTextCursor &c) { c.setPosition(1400); c.movePosition(QTextCursor::StartOfBlock); c.deleteChar(); }},
        {"delete joins", [](QTextCursor &c) { c.setPosition(1600); c.movePosition(QTextCursor::EndOfBlock); c.deleteChar(); }},
        {"delete across paragraphs", [](QTextCursor &c) { c.setPosition(1800); c.setPosition(2600, QTextCursor::KeepAnchor); c.removeSelectedText(); }},
        {"paste paragraphs", [](QTextCursor &c) {
             QTextCursor from(c.document());
             from.setPosition(100);
             from.setPosition(900, QTextCursor::KeepAnchor);
             const QTextDocumentFragment f = from.selection();
             c.setPosition(2000);
             c.insertFragment(f);
         }},
        {"margins change", [](QTextCursor &c) { c.setPosition(3000); QTextBlockFormat f = c.blockFormat(); f.setTopMargin(20); f.setBottomMargin(11); c.setBlockFormat(f); }},
        {"indent over many", [](QTextCursor &c) {
             c.setPosition(0);
             c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
             c.beginEditBlock();
             for (QTextBlock b = c.document()->begin(); b.isValid(); b = b.next()) {
                 QTextCursor one(b);
                 QTextBlockFormat f = b.blockFormat();
                 f.setLeftMargin(f.leftMargin() + 24);
                 one.setBlockFormat(f);
             }
             c.endEditBlock();
         }},
        {"root frame margins", [](QTextCursor &c) {
             QTextFrameFormat f = c.document()->rootFrame()->frameFormat();
             f.setTopMargin(13);
             f.setLeftMargin(7);
             f.setPadding(2);
             c.document()->rootFrame()->setFrameFormat(f);
         }},
        {"first paragraph", [](QTextCursor &c) { c.setPosition(0); c.insertText(QStringLiteral("Start ")); c.insertBlock(); }},
        {"last paragraph", [](QTextCursor &c) { c.movePosition(QTextCursor::End); c.insertBlock(); c.insertText(QStringLiteral("the end")); }},
        {"undo", [](QTextCursor &c) { c.document()->undo(); c.document()->undo(); }},
    };
    // A fresh cursor per document applies the same edit to both, then both layouts are compared in
    // full.
    for (const auto &edit : edits) {
        for (QTextDocument *doc : {&pair->qt, &pair->own}) {
            QTextCursor c(doc);
            edit.second(c);
        }
        const QString diff = difference(&pair->qt, &pair->own, 261);
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("after %1: %2").arg(QLatin1String(edit.first), diff)));
    }
}

// Four seeds; odd seeds use width 261, even ones 411.
void TestLongTextLayout::randomEditsSameAsQt_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<qreal>("width");
    for (int seed = 1; seed <= 4; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << qreal(seed % 2 ? 261 : 411);
}

// Edits of random kinds at random places, the same on both sides, ours
// kept lazy, Qt's laid out to the end before each (while Qt's is still on
// its way it drops a changed paragraph's lines for good).
void TestLongTextLayout::randomEditsSameAsQt()
{
    QFETCH(int, seed);
    QFETCH(qreal, width);
    auto pair = makePair([](QTextDocument *doc) { readRtf(doc, mixedRtf(40)); }, width,
                         QTextOption::WrapAtWordBoundaryOrAnywhere, 96);
    // A fixed seed makes each row's edit sequence the same on every run, so a failure can be
    // reproduced.
    std::mt19937 rng(seed);
    // A random number from 0 to n - 1. An n below 1 is treated as 1, so the result is 0. For
    // example, `any(13)` picks one of the 13 edit kinds.
    const auto any = [&rng](int n) { return int(rng() % unsigned(qMax(1, n))); };
    for (int step = 0; step < 300; ++step) {
        // Positions run from 0 to `length`, the last one just before the closing paragraph
        // separator.
        const int length = pair->qt.characterCount() - 1;
        const int at = any(length + 1);
        // The end of a range, up to 299 characters past `at` and clamped to the text's end.
        const int to = qMin(length, at + any(300));
        const int kind = any(13);
        // Every random value is drawn before the loop below, so both documents get the same edit.
        const int other = any(length + 1);
        const int size = 6 + any(20);
        layOutAll(&pair->qt);
        for (QTextDocument *doc : {&pair->qt, &pair->own}) {
            QTextCursor c(doc);
            c.setPosition(at);
            switch (kind) {
            case 0: c.insertText(QStringLiteral("x")); break;
            case 1: c.insertText(QStringLiteral("word and more words ")); break;
            case 2: c.insertBlock(); break;
            case 3: c.setPosition(to, QTextCursor::KeepAnchor); c.removeSelectedText(); break;
            // At position 0, `deletePreviousChar` and similar edits may do nothing; they then do
            // nothing on both sides alike.
            case 4: c.deletePreviousChar(); break;
            case 5: c.deleteChar(); break;
            case 6: {
                QTextBlockFormat f = c.blockFormat();
                f.setLeftMargin(f.leftMargin() + 10);
                f.setAlignment(size % 2 ? Qt::AlignJustify : Qt::AlignRight);
                f.setTopMargin(size % 7);
                c.setBlockFormat(f);
                break;
            }
            case 7: {
                c.setPosition(to, QTextCursor::KeepAnchor);
                QTextCharFormat f;
                f.setFontPointSize(size);
                c.mergeCharFormat(f);
                break;
            }
            // Undo or redo with nothing to take back changes nothing on either side.
            case 8: doc->undo(); break;
            case 9: doc->redo(); break;
            case 10: c.insertText(QStringLiteral("line one\nline two\nline three")); break;
            // Copies the range from `at` to `to` and inserts it at `other`. `other` stays within
            // the text because making the selection changes nothing.
            case 11: {
                c.setPosition(to, QTextCursor::KeepAnchor);
                const QTextDocumentFragment f = c.selection();
                QTextCursor into(doc);
                into.setPosition(other);
                into.insertFragment(f);
                break;
            }
            case 12: {
                QTextListFormat f;
                f.setStyle(size % 2 ? QTextListFormat::ListDecimal : QTextListFormat::ListSquare);
                c.createList(f);
                break;
            }
            }
        }
        // The texts must stay identical, or positions of later edits would mean different places
        // in the two documents.
        QCOMPARE(pair->own.toRawText(), pair->qt.toRawText());
        // Rectangles are compared only on every third step (0, 3, 6, …), so the long-text layout
        // has edits pile up between checks.
        if (step % 3)
            continue;
        for (QTextBlock x = pair->qt.begin(), y = pair->own.begin(); x.isValid(); x = x.next(), y = y.next()) {
            const QRectF ra = pair->qt.documentLayout()->blockBoundingRect(x);
            const QRectF rb = pair->own.documentLayout()->blockBoundingRect(y);
            QVERIFY2(ra == rb, qPrintable(QStringLiteral("step %1, edit %2, block %3: %4 against %5")
                                              .arg(step).arg(kind).arg(x.blockNumber()).arg(rectText(ra), rectText(rb))));
        }
    }
    // The final full comparison leaves out hits (`hits` false) but still covers sizes, rectangles
    // and pixels.
    QCOMPARE(difference(&pair->qt, &pair->own, 261, false), QString());
}

void TestLongTextLayout::suitsOnlyFlowDocuments()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("text"));
    // A single paragraph of plain flow text suits the long-text layout.
    QVERIFY(LongTextLayout::suits(&doc));
    c.insertBlock();
    c.insertText(QStringLiteral("more"));
    // A hidden paragraph is enough to make the document unsuited, and showing it again makes it
    // suited again.
    doc.lastBlock().setVisible(false);
    QVERIFY(!LongTextLayout::suits(&doc));
    doc.lastBlock().setVisible(true);
    QVERIFY(LongTextLayout::suits(&doc));
    // A table is a frame inside the root frame, which the long-text layout does not take.
    c.insertTable(2, 2);
    QVERIFY(!LongTextLayout::suits(&doc));
}

// A long note edited with real keys and clicks shows, after every step,
// what Qt's layout would show.
void TestLongTextLayout::boxEditsShowAsQt()
{
    TestEnv env;
    RichTextBox box;
    showLongNote(box);
    if (QTest::currentTestFailed())
        return;
    // More than 256 Ki characters, so the box is known to work with a long note.
    QVERIFY(box.document()->characterCount() > 256 * 1024);
    QVERIFY(qobject_cast<LongTextLayout *>(box.document()->documentLayout()));
    box.setFocus();
    QCOMPARE(viewDifference(&box), QString());

    // Down into the text, then a click: the caret goes where Qt's layout puts it.
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(&box, Qt::Key_PageDown);
    // Waits for the scrolling to take effect, past 2000 pixels into the note.
    QTRY_VERIFY(box.verticalScrollBar()->value() > 2000);
    const QPoint at(97, 141);
    QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    {
        std::unique_ptr<QTextDocument> copy(box.document()->clone());
        copy->documentLayout()->setPaintDevice(box.viewport());
        copy->setPageSize(box.document()->pageSize());
        copy->documentLayout()->documentSize(); // laid out to the end, as above
        // Viewport coordinates plus both scroll offsets give the click's place in the document.
        const QPointF inDoc(at.x() + box.horizontalScrollBar()->value(), at.y() + box.verticalScrollBar()->value());
        QCOMPARE(box.textCursor().position(), copy->documentLayout()->hitTest(inDoc, Qt::FuzzyHit));
    }
    QCOMPARE(viewDifference(&box), QString());

    // Cleared so the paste step can only insert what the copy step took.
    QApplication::clipboard()->clear();
    const QList<QPair<const char *, std::function<void()>>> steps = {
        {"type letters", [&] { QTest::keyClicks(&box, QStringLiteral("typed")); }},
        {"enter", [&] { QTest::keyClick(&box, Qt::Key_Return); }},
        {"backspace joins", [&] { QTest::keyClick(&box, Qt::Key_Home); QTest::keyClick(&box, Qt::Key_Backspace); }},
        {"delete joins", [&] { QTest::keyClick(&box, Qt::Key_End); QTest::keyClick(&box, Qt::Key_Delete); }},
        {"type until the line wraps", [&] { QTest::keyClicks(&box, QStringLiteral(" and a good many more words until the line wraps")); }},
        {"select and copy", [&] {
             QTest::keyClick(&box, Qt::Key_Up, Qt::ShiftModifier);
             QTest::keyClick(&box, Qt::Key_Up, Qt::ShiftModifier);
             QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
         }},
        {"paste", [&] {
             QTest::keyClick(&box, Qt::Key_Down);
             QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
         }},
        {"undo", [&] { QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier); }},
        {"undo again", [&] { QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier); }},
    };
    // Each step starts where the previous one left the caret and the selection.
    for (const auto &step : steps) {
        const QString before = box.Text();
        step.second();
        // Lets the box finish its layout and repaint before the view is compared.
        QApplication::processEvents();
        const QString diff = viewDifference(&box);
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("after %1: %2").arg(QLatin1String(step.first), diff)));
        // Every step but the copy must change the text, or the step did not reach the box.
        if (QByteArray(step.first) != "select and copy")
            QVERIFY2(box.Text() != before, step.first);
    }
}

// A table pasted into a long note: Qt's layout takes over and shows it.
void TestLongTextLayout::boxTableBringsQtLayoutBack()
{
    TestEnv env;
    RichTextBox box;
    showLongNote(box);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(qobject_cast<LongTextLayout *>(box.document()->documentLayout()));
    box.setFocus();
    // The clipboard takes ownership of the mime data.
    auto *data = new QMimeData;
    data->setHtml(QStringLiteral("<table border=1><tr><td>one</td><td>two</td></tr></table>"));
    QApplication::clipboard()->setMimeData(data);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    // Waits for the paste to put a frame into the root frame, which only a table does here.
    QTRY_VERIFY(!box.document()->rootFrame()->childFrames().isEmpty());
    QVERIFY(!qobject_cast<LongTextLayout *>(box.document()->documentLayout()));
    // Typing goes on, laid out and shown by Qt's layout.
    QTest::keyClicks(&box, QStringLiteral("after"));
    // A valid rectangle for the caret's block after typing shows that Qt's layout has laid out the
    // new text.
    QVERIFY(box.document()->documentLayout()->blockBoundingRect(box.textCursor().block()).isValid());
}

// The same keys and clicks in two boxes, one with the long-text layout, one
// with Qt's (its note ends in a table): the same caret, selection and
// pixels, list markers of our own included.
void TestLongTextLayout::boxLooksAsWithQtLayout_data()
{
    // One row per wrap mode of the box.
    QTest::addColumn<int>("wrap");
    QTest::newRow("wrapped at the window") << int(RichTextBox::WrapWindow);
    QTest::newRow("not wrapped") << int(RichTextBox::WrapNone);
    QTest::newRow("wrapped at the page") << int(RichTextBox::WrapPage);
}

void TestLongTextLayout::boxLooksAsWithQtLayout()
{
    QFETCH(int, wrap);
    TestEnv env;
    QApplication::setCursorFlashTime(0); // the caret steadily shown in both grabs
    // Runs the same session in a fresh box and returns the grabbed viewport with the cursor's
    // anchor and position. Failed checks inside it return only from the lambda, hence the checks
    // after each call.
    const auto session = [wrap](bool table, QImage *view, int *anchor, int *position) {
        RichTextBox box;
        box.setWrapMode(RichTextBox::WrapMode(wrap));
        showLongNote(box, table);
        // The note with a table must have Qt's layout and the one without must have the long-text
        // layout, or the comparison would compare a layout with itself.
        QCOMPARE(qobject_cast<LongTextLayout *>(box.document()->documentLayout()) != nullptr, !table);
        box.activateWindow();
        box.setFocus();
        QTRY_VERIFY(box.hasFocus());
        // Laid out to the end and the scroll bar told so: while the slices
        // go on, the two layouts count the part not reached differently.
        QTextDocument *doc = box.document();
        // Waits up to 60 seconds for the last block to get lines.
        QTRY_VERIFY_WITH_TIMEOUT(doc->lastBlock().layout()->lineCount() > 0, 60000);
        // The scroll range a box should reach once the whole text is laid out. The maximum may
        // fall one pixel short through rounding.
        const int bottom = qCeil(doc->documentLayout()->documentSize().height()) - box.viewport()->height();
        QTRY_VERIFY(box.verticalScrollBar()->maximum() >= bottom - 1);
        // Seven pages down in a 1500-paragraph note keeps the grabbed view well above the table at
        // the end.
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(&box, Qt::Key_PageDown);
        QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(61, 97));
        QTest::keyClick(&box, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&box, Qt::Key_Down, Qt::ShiftModifier);
        // The typed text replaces the two-line selection, and Shift+Up then makes a new selection
        // in the edited text.
        QTest::keyClicks(&box, QStringLiteral("typed over the selection"));
        QTest::keyClick(&box, Qt::Key_Up, Qt::ShiftModifier);
        QApplication::processEvents();
        *view = box.viewport()->grab().toImage();
        *anchor = box.textCursor().anchor();
        *position = box.textCursor().position();
    };
    QImage own, qt;
    int ownAnchor = 0, ownPosition = 0, qtAnchor = 0, qtPosition = 0;
    session(false, &own, &ownAnchor, &ownPosition);
    if (QTest::currentTestFailed())
        return;
    session(true, &qt, &qtAnchor, &qtPosition);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(ownAnchor, qtAnchor);
    QCOMPARE(ownPosition, qtPosition);
    // Images are saved only when they differ, for inspection.
    if (own != qt) {
        own.save(QDir::tempPath() + QStringLiteral("/longtext-box-own.png"));
        qt.save(QDir::tempPath() + QStringLiteral("/longtext-box-qt.png"));
    }
    QVERIFY2(own == qt, "the views differ (images in the temporary folder)");
}

void TestLongTextLayout::boxLongParagraphActsAsWithQtLayout_data()
{
    QTest::addColumn<int>("wrap");
    QTest::newRow("wrapped at the window") << int(RichTextBox::WrapWindow);
    QTest::newRow("wrapped at the page") << int(RichTextBox::WrapPage);
}

// A paragraph long enough to be laid out in pieces (the box keeps its own
// caret then): the same keys and clicks give the caret, selection and
// pixels they give with Qt's layout, which a table at the end keeps.
void TestLongTextLayout::boxLongParagraphActsAsWithQtLayout()
{
    QFETCH(int, wrap);
    TestEnv env;
    QApplication::setCursorFlashTime(0);
    // Sentences are added until the RTF bytes exceed `kLongChars` by 6000. An unbroken run follows
    // every 150th sentence.
    QByteArray words;
    for (int n = 1; words.size() < LongParagraph::kLongChars + 6000; ++n) {
        words += "Sentence " + QByteArray::number(n) + " of the paragraph, {\\b bold words} and more. ";
        if (n % 150 == 0)
            words += run(1200, n).toLatin1() + ' ';
    }
    const auto session = [&](bool table, QImage *view, int *anchor, int *position, int *undoSteps) {
        // A short first paragraph, the long one, and a short last one. With `table`, a table
        // follows, which keeps Qt's layout for that box.
        QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\f0\\fs20 A first line.\\par\\pard "
            + words + "\\par\\pard A last line.\\par";
        if (table)
            rtf += "\\pard\\trowd\\cellx1500\\cellx3000 \\intbl one\\cell two\\cell\\row\\pard the end\\par";
        rtf += "}";
        RichTextBox box;
        box.setWrapMode(RichTextBox::WrapMode(wrap));
        box.resize(261, 293);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.loadRtfBytes(rtf));
        // Checks which layout each session uses, so one session runs with each layout.
        QCOMPARE(qobject_cast<LongTextLayout *>(box.document()->documentLayout()) != nullptr, !table);
        box.activateWindow();
        box.setFocus();
        QTRY_VERIFY(box.hasFocus());
        // Down into the long paragraph, then to the end of its line, where typing starts.
        QTest::keyClick(&box, Qt::Key_Down);
        QTest::keyClick(&box, Qt::Key_End);
        QTest::keyClicks(&box, QStringLiteral("typed"));
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(&box, Qt::Key_PageDown);
        // A word right, a new paragraph and a backspace joining it back, all inside the long
        // paragraph.
        QTest::keyClick(&box, Qt::Key_Right, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClick(&box, Qt::Key_Backspace);
        // Away from the end, where the table makes the two differ.
        QTest::keyClick(&box, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Down);
        QTest::keyClick(&box, Qt::Key_Down);
        QTest::keyClick(&box, Qt::Key_PageDown);
        QTest::keyClick(&box, Qt::Key_PageDown);
        QTest::keyClick(&box, Qt::Key_Up, Qt::ShiftModifier);
        QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
        QTest::keyClicks(&box, QStringLiteral("over"));
        // A click, a double click that selects a word, and Shift+Down extending that selection.
        QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(61, 97));
        QTest::mouseDClick(box.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(121, 157));
        QTest::keyClick(&box, Qt::Key_Down, Qt::ShiftModifier);
        QApplication::processEvents();
        *view = box.viewport()->grab().toImage();
        *anchor = box.textCursor().anchor();
        *position = box.textCursor().position();
        // Erasing both ways, typing, a new paragraph and typing again: as
        // many undo steps back to the text as with Qt's control.
        QTest::keyClick(&box, Qt::Key_Right);
        // The text before the edits below; undo runs until the text matches it again.
        const QString before = box.document()->toPlainText();
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Delete);
        QTest::keyClicks(&box, QStringLiteral("xy"));
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClicks(&box, QStringLiteral("zw"));
        QTest::keyClick(&box, Qt::Key_Left);
        QTest::keyClick(&box, Qt::Key_Delete);
        *undoSteps = 0;
        // At most 20 undos, so a text that never comes back cannot loop forever; the counts are
        // compared between sessions.
        while (box.document()->toPlainText() != before && *undoSteps < 20) {
            QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
            ++*undoSteps;
        }
    };
    QImage own, qt;
    int ownAnchor = 0, ownPosition = 0, qtAnchor = 0, qtPosition = 0, ownUndo = 0, qtUndo = 0;
    session(false, &own, &ownAnchor, &ownPosition, &ownUndo);
    if (QTest::currentTestFailed())
        return;
    session(true, &qt, &qtAnchor, &qtPosition, &qtUndo);
    if (QTest::currentTestFailed())
        return;
    // Both layouts must take the same number of undo steps to get back to the text.
    QCOMPARE(ownUndo, qtUndo);
    QCOMPARE(ownAnchor, qtAnchor);
    QCOMPARE(ownPosition, qtPosition);
    if (own != qt) {
        own.save(QDir::tempPath() + QStringLiteral("/longpara-box-own.png"));
        qt.save(QDir::tempPath() + QStringLiteral("/longpara-box-qt.png"));
    }
    QVERIFY2(own == qt, "the views differ (images in the temporary folder)");
}

// A paragraph of odd text: combining marks, surrogate pairs and right to left
// letters where a line too long to keep whole is cut, an empty paragraph,
// one just long enough for our layout. Keys over the cuts, the whole text
// deleted, undone and redone give back the text as it was, with no crash.
void TestLongTextLayout::boxLongParagraphOddText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wrap");
    // The three odd texts are each `kLongChars` plus three times `kLineChars` in UTF-16 units.
    const int cut = LongParagraph::kLineChars;
    // Repeats `unit` until the string is at least `length` long, so it can end past `length` by up
    // to one unit less one.
    const auto around = [](int length, const QString &unit) {
        QString s;
        while (s.size() < length)
            s += unit;
        return s;
    };
    // An 'e' followed by three combining marks: four UTF-16 units per repeat.
    const QString combining = around(LongParagraph::kLongChars + 3 * cut, QStringLiteral("e\u0301\u0302\u0323"));
    // Two characters outside the Basic Multilingual Plane, two surrogate pairs each, and an 'a':
    // five UTF-16 units per repeat.
    const QString pairs = around(LongParagraph::kLongChars + 3 * cut, QString::fromUcs4(U"\U0001F600\U00010348a"));
    // Right-to-left letters with latin letters and spaces, so the text changes direction inside
    // the paragraph.
    const QString rtl = around(LongParagraph::kLongChars + 3 * cut, QStringLiteral("\u05D0\u05D1\u05D2 \u0627\u0644\u0639abc "));
    for (int wrap : {int(RichTextBox::WrapNone), int(RichTextBox::WrapWindow)}) {
        const char *w = wrap == RichTextBox::WrapNone ? "not wrapped" : "wrapped";
        QTest::newRow(qPrintable(QStringLiteral("combining marks, %1").arg(QLatin1String(w)))) << combining << wrap;
        QTest::newRow(qPrintable(QStringLiteral("surrogate pairs, %1").arg(QLatin1String(w)))) << pairs << wrap;
        QTest::newRow(qPrintable(QStringLiteral("right to left, %1").arg(QLatin1String(w)))) << rtl << wrap;
        // Blank lines before and after a run one character over `kLongChars`.
        QTest::newRow(qPrintable(QStringLiteral("empty paragraphs around, %1").arg(QLatin1String(w))))
            << (QStringLiteral("\n\n") + run(LongParagraph::kLongChars + 1) + QStringLiteral("\n\n")) << wrap;
        // 16385 characters, one past 16 Ki.
        QTest::newRow(qPrintable(QStringLiteral("just long enough for our layout, %1").arg(QLatin1String(w))))
            << run(16 * 1024 + 1) << wrap;
    }
}

void TestLongTextLayout::boxLongParagraphOddText()
{
    QFETCH(QString, text);
    QFETCH(int, wrap);
    TestEnv env;
    RichTextBox box;
    box.setWrapMode(RichTextBox::WrapMode(wrap));
    box.resize(261, 293);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The whole text is set at once; the long-text layout must take it.
    box.setText(text);
    QVERIFY(qobject_cast<LongTextLayout *>(box.document()->documentLayout()));
    box.activateWindow();
    box.setFocus();
    QTRY_VERIFY(box.hasFocus());
    const QString original = box.document()->toPlainText();
    // The cursor is valid when both anchor and position lie from 0 to the last position before the
    // closing separator.
    const auto valid = [&box] {
        const QTextCursor c = box.textCursor();
        const int last = box.document()->characterCount() - 1;
        return c.anchor() >= 0 && c.anchor() <= last && c.position() >= 0 && c.position() <= last;
    };
    // Along the first lines and across the cuts, a character and a word at a time.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&box, Qt::Key_Down);
    // Each round goes to the line's end, one character over it, a word on, back one character,
    // then selects a word backwards.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&box, Qt::Key_End);
        QTest::keyClick(&box, Qt::Key_Right);
        QTest::keyClick(&box, Qt::Key_Right, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Left);
        QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
        QVERIFY(valid());
    }
    // A change at a cut, taken back.
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, QStringLiteral("xy"));
    QVERIFY(valid());
    // Eight undos, more than these edits need; extra undos have nothing left to take back.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    // QTRY allows for changes the box makes later through the event loop.
    QTRY_COMPARE(box.document()->toPlainText(), original);
    // To the end and back, then the whole text deleted, undone and redone.
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&box, Qt::Key_PageUp, Qt::ShiftModifier);
    QVERIFY(valid());
    // Select all and delete leaves an empty document.
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Delete);
    QCOMPARE(box.document()->toPlainText(), QString());
    // Keys on an empty document, none of which may move the cursor out of range.
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Right);
    QTest::keyClick(&box, Qt::Key_Down);
    QVERIFY(valid());
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(box.document()->toPlainText(), original);
    // Ctrl+Shift+Z redoes the deletion, and the undo after it brings the text back again.
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(box.document()->toPlainText(), QString());
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(box.document()->toPlainText(), original);
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(valid());
    QApplication::processEvents();
    // A grab of the viewport after all this shows the box still paints.
    QVERIFY(!box.viewport()->grab().isNull());
}

QTEST_MAIN(TestLongTextLayout)
#include "tst_longtextlayout.moc"
