/*
 * Checks RichTextBox's text, selection, formatting, search, undo, clipboard, file and paste
 * behaviour, each slot building fresh boxes and comparing what the box's accessors report. A
 * paragraph end counts as one position, while Text() spells it as "\r\n", so many expected offsets
 * below are smaller than string lengths. Selection attributes come back as a QVariant, which is
 * invalid where the selection mixes values. Slots share the system clipboard and the files a
 * TestEnv hands out, and three helpers either read pictures out of a document or fill a box by one
 * of four load ways.
 */
#include "richtext/RichTextBox.h"
#include "TestEnv.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QBuffer>
#include <QProcess>
#include <QTextBlock>
#include <QTextFragment>
#include <QRegularExpression>
#include <QUrl>
#include "richtext/RtfPicture.h"

// Each slot ending in _data feeds rows to the slot of the same name without it, and each slot
// builds its own boxes. Slots meet only through the clipboard, and every slot that pastes puts its
// own content there first.
class TestRichTextBox : public QObject {
    Q_OBJECT
private slots:
    void textKeepsParagraphsBreaksAndNoBreakSpaces();
    void positionsCountParagraphEndAsOne();
    void selectionAttributesReportMixed_data();
    void selectionAttributesReportMixed();
    void insertionFormatAppliesToNextTypedText();
    void setTextUsesInsertionFormat();
    void paragraphAttributes();
    void bulletsOnAndOff();
    void find_data();
    void find();
    void undoAndChangeSignal();
    void clipboardCarriesFormatting();
    void wrapModes();
    void plainTextFilesRoundTrip();
    void selRtfReplacesSelection();
    void notRtfLeavesBoxAndFile();
    void loadingReplacesContentAsNew_data();
    void loadingReplacesContentAsNew();
    void loadingLaysOutOnlyWhatShows_data();
    void loadingLaysOutOnlyWhatShows();
    void picturesFromClipboardAndFile();
    void pastedWebPagePicturesSaved_data();
    void pastedWebPagePicturesSaved();
    void pastedHtmlKeepsSizeAndSpacing_data();
    void pastedHtmlKeepsSizeAndSpacing();
    void pastedOfficeAndBrowserHtml_data();
    void pastedOfficeAndBrowserHtml();
};

void TestRichTextBox::textKeepsParagraphsBreaksAndNoBreakSpaces()
{
    RichTextBox box;
    // Holds a no-break space, a Unicode line separator, a doubled paragraph end, a tab and
    // non-Latin characters. The line separator stays inside its paragraph, so the four blocks are
    // "one", the line from "two" to "line", an empty one, and the one starting "end".
    const QString t = QStringLiteral("one\r\ntwo") + QChar(0x00A0) + QStringLiteral("words") + QChar(0x2028)
        + QStringLiteral("line\r\n\r\nend\t\xe9\x4e2d");
    box.setText(t);
    QCOMPARE(box.Text(), t);
    QCOMPARE(box.document()->blockCount(), 4);
    // A lone "\n" and a lone "\r" each start a paragraph and are read back as "\r\n", so mixed
    // line ends come out in one form.
    box.setText(QStringLiteral("a\nb\rc"));
    QCOMPARE(box.Text(), QStringLiteral("a\r\nb\r\nc"));
}

void TestRichTextBox::positionsCountParagraphEndAsOne()
{
    RichTextBox box;
    // Positions run a=0, b=1, paragraph end=2, c=3, d=4, so the two ranges below are 3..5 and
    // 1..4, though the second reads as four characters.
    box.setText(QStringLiteral("ab\r\ncd"));
    box.setSelStart(3);
    box.setSelLength(2);
    QCOMPARE(box.SelText(), QStringLiteral("cd"));
    box.setSelStart(1);
    box.setSelLength(3);
    QCOMPARE(box.SelText(), QStringLiteral("b\r\nc"));
    QCOMPARE(box.SelStart(), 1);
    QCOMPARE(box.SelLength(), 3);
    // Replacing b, the paragraph end and c with one character joins the two paragraphs into "aXd",
    // which spans positions 0 to 3.
    box.setSelText(QStringLiteral("X"));
    QCOMPARE(box.Text(), QStringLiteral("aXd"));
    // Out of range positions are clamped, never crash.
    box.setSelStart(1000);
    // The end of "aXd" is position 3, so 1000 clamps there, and a length of 99 from position 0
    // clamps to 3.
    QCOMPARE(box.SelStart(), 3);
    box.setSelStart(0);
    box.setSelLength(99);
    QCOMPARE(box.SelLength(), 3);
}

void TestRichTextBox::selectionAttributesReportMixed_data()
{
    QTest::addColumn<QString>("attr");
    QTest::newRow("bold") << "bold";
    QTest::newRow("italic") << "italic";
    QTest::newRow("underline") << "underline";
    QTest::newRow("strike") << "strike";
    QTest::newRow("color") << "color";
    QTest::newRow("font") << "font";
    QTest::newRow("size") << "size";
}

void TestRichTextBox::selectionAttributesReportMixed()
{
    QFETCH(QString, attr);
    RichTextBox box;
    box.setText(QStringLiteral("plain styled"));
    // Reads the attribute this row tests. SelFontSize is the fallback, so any row name the chain
    // does not match is read as size.
    auto get = [&]() -> QVariant {
        if (attr == "bold") return box.SelBold();
        if (attr == "italic") return box.SelItalic();
        if (attr == "underline") return box.SelUnderline();
        if (attr == "strike") return box.SelStrikethru();
        if (attr == "color") return box.SelColor();
        if (attr == "font") return box.SelFontName();
        return box.SelFontSize();
    };
    // Positions 6..12 cover "styled". Only that word gets the attribute, leaving "plain " in the
    // default format.
    box.setSelStart(6);
    box.setSelLength(6);
    if (attr == "bold") box.setSelBold(true);
    if (attr == "italic") box.setSelItalic(true);
    if (attr == "underline") box.setSelUnderline(true);
    if (attr == "strike") box.setSelStrikethru(true);
    if (attr == "color") box.setSelColor(Qt::red);
    if (attr == "font") box.setSelFontName(QStringLiteral("Courier New"));
    if (attr == "size") box.setSelFontSize(20);
    const QVariant styled = get();
    QVERIFY(styled.isValid());
    if (attr == "color") QCOMPARE(styled.value<QColor>(), QColor(Qt::red));
    else if (attr == "font") QCOMPARE(styled.toString(), QStringLiteral("Courier New"));
    else if (attr == "size") QCOMPARE(styled.toDouble(), 20.0);
    else QCOMPARE(styled.toBool(), true);

    // The range 0..12 spans both words, whose values differ, so each getter must report no value
    // rather than either word's value.
    box.setSelStart(0);
    box.setSelLength(12);
    QVERIFY2(!get().isValid(), "mixed selection must read as no value");
    // The range 0..5 is "plain", which is uniform again, so a value comes back, and it must differ
    // from the styled one.
    box.setSelLength(5);
    QVERIFY(get().isValid());
    QVERIFY(get() != styled);
}

void TestRichTextBox::insertionFormatAppliesToNextTypedText()
{
    RichTextBox box;
    box.setText(QStringLiteral("abc"));
    // With no selection, the setters below change only the format the next typed characters take.
    // "abc" itself keeps its format, as the last check shows.
    box.setSelStart(3);
    box.setSelBold(true);
    box.setSelColor(Qt::blue);
    QCOMPARE(box.SelBold().toBool(), true);
    QTest::keyClicks(&box, QStringLiteral("de"));
    QCOMPARE(box.Text(), QStringLiteral("abcde"));
    // Positions 3..5 are the typed "de".
    box.setSelStart(3);
    box.setSelLength(2);
    QCOMPARE(box.SelBold().toBool(), true);
    QCOMPARE(box.SelColor().value<QColor>(), QColor(Qt::blue));
    box.setSelStart(0);
    box.setSelLength(3);
    QCOMPARE(box.SelBold().toBool(), false);
}

void TestRichTextBox::setTextUsesInsertionFormat()
{
    // The alarm note sets bold and a colour, then the text.
    RichTextBox box;
    // Set before any text exists, bold and red must carry into setText's content rather than be
    // dropped when the content is replaced.
    box.setSelBold(true);
    box.setSelColor(Qt::red);
    box.setText(QStringLiteral("Wake up"));
    box.setSelStart(0);
    box.setSelLength(7);
    QCOMPARE(box.SelBold().toBool(), true);
    QCOMPARE(box.SelColor().value<QColor>(), QColor(Qt::red));
}

void TestRichTextBox::paragraphAttributes()
{
    RichTextBox box;
    // Positions are "one" 0..2, its end 3, "two" 4..6, its end 7, and "three" 8..12. Position 5
    // puts the caret in the second paragraph, so the paragraph setters act on it alone.
    box.setText(QStringLiteral("one\ntwo\nthree"));
    box.setSelStart(5);
    box.setSelAlignment(RichTextBox::AlignCenter);
    box.setSelIndent(720);
    box.setSelRightIndent(360);
    // A negative hanging indent is accepted and read back unchanged.
    box.setSelHangingIndent(-360);
    QCOMPARE(box.SelAlignment().toInt(), int(RichTextBox::AlignCenter));
    QCOMPARE(box.SelIndent().toInt(), 720);
    QCOMPARE(box.SelRightIndent().toInt(), 360);
    QCOMPARE(box.SelHangingIndent().toInt(), -360);
    box.setSelStart(0);
    box.setSelLength(6); // first two paragraphs
    // The first paragraph kept its defaults while the second changed, so alignment and indent read
    // as mixed.
    QVERIFY(!box.SelAlignment().isValid());
    QVERIFY(!box.SelIndent().isValid());
    // A paragraph setter applies to every paragraph the selection touches, which makes the value
    // uniform again.
    box.setSelAlignment(RichTextBox::AlignRight);
    QCOMPARE(box.SelAlignment().toInt(), int(RichTextBox::AlignRight));
    // Position 10 is inside "three", which no setter reached, so it still has left alignment.
    box.setSelStart(10);
    QCOMPARE(box.SelAlignment().toInt(), int(RichTextBox::AlignLeft));
}

void TestRichTextBox::bulletsOnAndOff()
{
    RichTextBox box;
    // Positions are a 0, end 1, b 2, end 3, c 4, so a length of 3 touches the first two
    // paragraphs.
    box.setText(QStringLiteral("a\nb\nc"));
    box.setSelStart(0);
    box.setSelLength(3);
    box.setSelBullet(true);
    QCOMPARE(box.SelBullet().toBool(), true);
    // Bullets are paragraph formatting only, and no marker characters enter Text().
    QCOMPARE(box.Text(), QStringLiteral("a\r\nb\r\nc"));
    box.setSelStart(0);
    // Length 5 reaches c, which has no bullet, so the reading is mixed.
    box.setSelLength(5);
    QVERIFY(!box.SelBullet().isValid());
    box.setSelStart(0);
    box.setSelLength(3);
    box.setSelBullet(false);
    QCOMPARE(box.SelBullet().toBool(), false);
}

void TestRichTextBox::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("start");
    // options is a bit set: 2 asks for whole words, 4 asks for matching case, and 0 asks for
    // neither. expected is the match's start position, or -1 when nothing is found.
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("expected");
    QTest::newRow("at start") << "cat and dog" << "cat" << 0 << 0 << 0;
    QTest::newRow("inside word") << "concatenate cat" << "cat" << 0 << 0 << 3;
    QTest::newRow("whole word") << "concatenate cat" << "cat" << 0 << 2 << 12;
    QTest::newRow("case ignored") << "a Cat" << "cat" << 0 << 0 << 2;
    QTest::newRow("match case") << "a Cat" << "cat" << 0 << 4 << -1;
    // Starting at 1 skips the match at 0 and finds the one at 4.
    QTest::newRow("from start pos") << "cat cat" << "cat" << 1 << 0 << 4;
    // The paragraph end counts as one position, so "find" after "x\r\n" starts at 2, not 3.
    QTest::newRow("second paragraph") << "x\r\nfind me" << "find" << 0 << 0 << 2;
    // An empty search text, and a start past the end of "abc", both find nothing.
    QTest::newRow("empty") << "abc" << "" << 0 << 0 << -1;
    QTest::newRow("beyond end") << "abc" << "a" << 10 << 0 << -1;
}

void TestRichTextBox::find()
{
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(int, start);
    QFETCH(int, options);
    QFETCH(int, expected);
    RichTextBox box;
    box.setText(text);
    // A match that is found is left selected, so its start and the search text's length are read
    // back as the selection.
    QCOMPARE(box.Find(what, start, -1, options), expected);
    if (expected >= 0) {
        QCOMPARE(box.SelStart(), expected);
        QCOMPARE(box.SelLength(), int(what.size()));
    }
}

void TestRichTextBox::undoAndChangeSignal()
{
    RichTextBox box;
    // Text set by setText is the starting state, so nothing is on the undo stack yet.
    box.setText(QStringLiteral("hello"));
    QVERIFY(!box.CanUndo());
    QSignalSpy spy(&box, &RichTextBox::Change);
    box.setSelStart(5);
    // Typed text both signals Change and gives the box something to undo.
    QTest::keyClicks(&box, QStringLiteral(" world"));
    QVERIFY(spy.count() >= 1);
    QVERIFY(box.CanUndo());
    spy.clear();
    box.setSelStart(0);
    box.setSelLength(5);
    // Formatting alone, with no text change, must also signal Change and be undoable.
    box.setSelBold(true);
    QVERIFY2(spy.count() >= 1, "formatting is a change too");
    // One undo takes back only the bold and leaves the typed text.
    box.Undo();
    box.setSelStart(0);
    box.setSelLength(5);
    QCOMPARE(box.SelBold().toBool(), false);
    // Undoing everything that is left must stop at "hello", the text setText gave.
    while (box.CanUndo())
        box.Undo();
    QCOMPARE(box.Text(), QStringLiteral("hello"));
}

void TestRichTextBox::clipboardCarriesFormatting()
{
    RichTextBox a, b;
    a.setText(QStringLiteral("red bold"));
    a.setSelStart(0);
    a.setSelLength(8);
    a.setSelColor(Qt::red);
    a.setSelBold(true);
    // Copy must put an RTF flavour on the system clipboard, and that flavour is what lets the
    // paste into b keep colour and bold.
    a.Copy();
    const QMimeData *md = QApplication::clipboard()->mimeData();
    QVERIFY(md);
    QVERIFY(md->hasFormat(QStringLiteral("text/rtf")));
    QVERIFY(b.CanPaste());
    b.setText(QStringLiteral("[]"));
    // The caret sits between the brackets, so the paste lands inside them without replacing a
    // selection.
    b.setSelStart(1);
    b.Paste();
    QCOMPARE(b.Text(), QStringLiteral("[red bold]"));
    // Positions 1..9 are the pasted "red bold".
    b.setSelStart(1);
    b.setSelLength(8);
    QCOMPARE(b.SelBold().toBool(), true);
    QCOMPARE(b.SelColor().value<QColor>(), QColor(Qt::red));
    // a's whole text is still selected, so Cut empties it, and the cut can be undone.
    a.Cut();
    QCOMPARE(a.Text(), QString());
    QVERIFY(a.CanUndo());
}

void TestRichTextBox::wrapModes()
{
    RichTextBox box;
    // WrapWindow is the default and wraps at the widget's width. Each wrap mode maps to one
    // QTextEdit line wrap mode.
    QCOMPARE(box.wrapMode(), RichTextBox::WrapWindow);
    QCOMPARE(box.lineWrapMode(), QTextEdit::WidgetWidth);
    box.setWrapMode(RichTextBox::WrapNone);
    QCOMPARE(box.lineWrapMode(), QTextEdit::NoWrap);
    // WrapPage wraps at a fixed width in pixels, independent of the widget's width. The check only
    // bounds that width from below.
    box.setWrapMode(RichTextBox::WrapPage);
    QCOMPARE(box.lineWrapMode(), QTextEdit::FixedPixelWidth);
    QVERIFY(box.lineWrapColumnOrWidth() > 300);
}

void TestRichTextBox::plainTextFilesRoundTrip()
{
    TestEnv env;
    RichTextBox box;
    const QString path = env.file(QStringLiteral("a.txt"));
    // The é and the no-break space both exist in Windows-1252, so the file holds them as the
    // single bytes E9 and A0, with "\r\n" written as it is.
    box.setText(QStringLiteral("caf\xe9\r\nno") + QChar(0x00A0) + QStringLiteral("break"));
    QString err;
    QVERIFY2(box.SaveFile(path, RichTextBox::TextFile, &err), qPrintable(err));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("caf\xe9\r\nno\xa0" "break"));
    RichTextBox other;
    QVERIFY(other.LoadFile(path, RichTextBox::TextFile, &err));
    QCOMPARE(other.Text(), box.Text());
    // A character outside Windows-1252 is kept through UTF-8.
    box.setText(QStringLiteral("\x4e2d\x6587"));
    QVERIFY(box.SaveFile(path, RichTextBox::TextFile));
    QVERIFY(other.LoadFile(path, RichTextBox::TextFile));
    QCOMPARE(other.Text(), QStringLiteral("\x4e2d\x6587"));
    // A missing file fails with a message and leaves the box's earlier text in place.
    QVERIFY(!other.LoadFile(env.file(QStringLiteral("missing.txt")), RichTextBox::TextFile, &err));
    QVERIFY(!err.isEmpty());
    QCOMPARE(other.Text(), QStringLiteral("\x4e2d\x6587"));
}

void TestRichTextBox::selRtfReplacesSelection()
{
    RichTextBox src, dst;
    src.setText(QStringLiteral("Hello World"));
    src.setSelStart(6);
    src.setSelLength(5);
    src.setSelItalic(true);
    // SelRTF covers only the selection, here the italic "World", as a complete RTF document.
    const QString frag = src.SelRTF();
    QVERIFY(frag.startsWith(QStringLiteral("{\\rtf1")));
    dst.setText(QStringLiteral("say XX now"));
    dst.setSelStart(4);
    dst.setSelLength(2);
    // setSelRTF replaces the selected "XX" at positions 4..6, and the replacement goes on the undo
    // stack.
    dst.setSelRTF(frag);
    QCOMPARE(dst.Text(), QStringLiteral("say World now"));
    dst.setSelStart(4);
    dst.setSelLength(5);
    QCOMPARE(dst.SelItalic().toBool(), true);
    QVERIFY(dst.CanUndo());

    // Whole paragraphs with bullets and a centred line keep their form.
    src.setText(QStringLiteral("item one\nitem two\ncentred"));
    // Positions are "item one" 0..7, end 8, "item two" 9..16, end 17, and "centred" 18..24. Length
    // 12 touches the first two paragraphs, and position 20 falls in the third.
    src.setSelStart(0);
    src.setSelLength(12);
    src.setSelBullet(true);
    src.setSelStart(20);
    src.setSelAlignment(RichTextBox::AlignCenter);
    src.setSelStart(0);
    // Text() has 27 characters, two of which are the extra halves of "\r\n", while positions run
    // to 25, so size() - 2 selects everything.
    src.setSelLength(src.Text().size() - 2);
    // The empty box takes the fragment as its whole content, so positions in dst match those in
    // src.
    dst.setText(QString());
    dst.setSelRTF(src.SelRTF());
    QCOMPARE(dst.Text(), src.Text());
    dst.setSelStart(0);
    dst.setSelLength(12);
    QCOMPARE(dst.SelBullet().toBool(), true);
    dst.setSelStart(20);
    QCOMPARE(dst.SelAlignment().toInt(), int(RichTextBox::AlignCenter));
    // The third paragraph was centred but never bulleted, and it must keep that difference.
    QCOMPARE(dst.SelBullet().toBool(), false);
}

void TestRichTextBox::notRtfLeavesBoxAndFile()
{
    TestEnv env;
    const QString path = env.file(QStringLiteral("fake.rtf"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Plain text is saved under an .rtf name, so the load has to be refused because of the file's
    // content, not its name.
    f.write("just some text, not rich text");
    f.close();
    RichTextBox box;
    box.setText(QStringLiteral("keep me"));
    QString err;
    // The load fails with a message naming RTF, the box keeps its text, and the file's bytes stay
    // as written, so a refused load writes nothing back.
    QVERIFY(!box.LoadFile(path, RichTextBox::RtfFile, &err));
    QVERIFY(err.contains(QStringLiteral("RTF")));
    QCOMPARE(box.Text(), QStringLiteral("keep me"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("just some text, not rich text"));
    // The same refusal holds for RTF given as a string.
    QVERIFY(!box.setTextRTF(QStringLiteral("nope")));
    QCOMPARE(box.Text(), QStringLiteral("keep me"));
}

namespace {
// Fills the box by one of its ways of taking new content: "bytes", "file",
// "text" (the RTF's plain text) or "copy" (another box's content).
bool loadInto(RichTextBox &box, const QString &how, const QByteArray &rtf, TestEnv &env)
{
    // Each way ends with the box holding the RTF's content. A false return means the bytes were
    // refused or the file could not be written.
    if (how == QLatin1String("bytes"))
        return box.loadRtfBytes(rtf);
    if (how == QLatin1String("file")) {
        const QString path = env.file(QStringLiteral("in.rtf"));
        // The && means LoadFile is tried only after writeBytes succeeds. LoadFile is called with
        // no type given.
        return writeBytes(path, rtf) && box.LoadFile(path);
    }
    // For "text" and "copy", the RTF is first read into a second box. That box then hands over
    // either its plain text or its formatted content, and it lives only for this call.
    RichTextBox other;
    if (!other.loadRtfBytes(rtf))
        return false;
    if (how == QLatin1String("text"))
        box.setText(other.Text());
    else
        box.copyContentFrom(other);
    return true;
}
} // namespace

// The four load ways are shared by both load tests' data, so each check runs once per way.
const char *const kLoadWays[] = {"bytes", "file", "text", "copy"};

void TestRichTextBox::loadingReplacesContentAsNew_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("shown");
    // Eight rows: each way with the box shown and typed in, and each way with the box never shown.
    for (const bool shown : {true, false})
        for (const char *how : kLoadWays)
            QTest::addRow("%s, %s", how, shown ? "shown" : "not shown yet") << QString::fromLatin1(how) << shown;
}

void TestRichTextBox::loadingReplacesContentAsNew()
{
    QFETCH(QString, how);
    QFETCH(bool, shown);
    TestEnv env;
    RichTextBox box;
    box.resize(400, 300);
    // When the box is shown, the old text comes from real key presses and ends with "words"
    // selected, so the load must also drop a live selection.
    if (shown) {
        box.show();
        box.activateWindow();
        box.setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Typing and a selection before the load.
        QTest::keyClicks(&box, QStringLiteral("old words"));
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(box.SelLength(), 5);
    } else {
        box.setText(QStringLiteral("old words"));
    }
    QTextDocument *doc = box.document();
    doc->setModified(false); // as after a save
    // These spies watch the document, the box and its QTextEdit signals, counting what the load
    // tells its listeners.
    QSignalSpy contents(doc, &QTextDocument::contentsChange);
    QSignalSpy changes(&box, &RichTextBox::Change);
    QSignalSpy caretMoves(&box, &QTextEdit::cursorPositionChanged);
    QSignalSpy copyable(&box, &QTextEdit::copyAvailable);

    const QByteArray rtf = "{\\rtf1\\ansi Loaded {\\b text}\\par second line}";
    const QString loaded = QStringLiteral("Loaded text\r\nsecond line");
    // The RTF's \b group is formatting only, and the expected text is its two paragraphs joined by
    // "\r\n".
    QVERIFY(loadInto(box, how, rtf, env));
    QCOMPARE(box.Text().trimmed(), loaded);
    // The same QTextDocument object must stay, so anything connected to it keeps hearing changes,
    // as the later contentsChange count checks.
    QCOMPARE(box.document(), doc);
    // The load counts as exactly one Change.
    QCOMPARE(changes.count(), 1);
    QVERIFY(!contents.isEmpty());
    QVERIFY(!caretMoves.isEmpty());
    // Only the shown box had a selection, so only it reports, once and with false, that copying
    // became unavailable.
    QCOMPARE(copyable.count(), shown ? 1 : 0);
    if (shown)
        QCOMPARE(copyable.first().first().toBool(), false);
    // The caret goes to the start with nothing selected, and the undo stack is emptied along with
    // the old content.
    QCOMPARE(box.SelStart(), 0);
    QCOMPARE(box.SelLength(), 0);
    QVERIFY(!box.CanUndo());
    // New content counts as modified until its owner takes it as saved.
    QVERIFY(doc->isModified());
    // The load itself is not undone.
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.Text().trimmed(), loaded);

    // The view shows the new text: a click on the end of the second line
    // puts the caret there, and typing lands there.
    if (!shown) {
        box.show();
        box.activateWindow();
        box.setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
    }
    // In positions, "Loaded text" is 0..10, its end is 11, and "second line" is 12..22. indexOf
    // gives 20 in the string; minus one for the two-character "\r\n" and plus four, that is 23,
    // the end of the line.
    const int lineEnd = loaded.indexOf(QLatin1String("line")) - 1 + 4; // "\r\n" counts one
    QTextCursor at(doc);
    at.setPosition(lineEnd);
    // Clicking 20 pixels right of that position's caret rectangle lands past the line's last
    // character. The caret should then go to the line's end, which needs the view to hold the new
    // text's layout.
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.cursorRect(at).center() + QPoint(20, 0));
    QCOMPARE(box.SelStart(), lineEnd);
    // This is the count before typing, so exactly one more contentsChange is expected for the one
    // typed character.
    const int reported = int(contents.count());
    QTest::keyClicks(&box, QStringLiteral("s"));
    QCOMPARE(box.Text().trimmed(), QString(loaded + QStringLiteral("s")));
    QCOMPARE(contents.count(), reported + 1); // the document's receivers still hear it
    // The first Ctrl+Z removes the typed "s". The second has nothing left to undo, because the
    // load is not on the undo stack.
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.Text().trimmed(), loaded);
    QVERIFY(!box.CanUndo());
}

void TestRichTextBox::loadingLaysOutOnlyWhatShows_data()
{
    QTest::addColumn<QString>("how");
    for (const char *how : kLoadWays)
        QTest::newRow(how) << QString::fromLatin1(how);
}

void TestRichTextBox::loadingLaysOutOnlyWhatShows()
{
    QFETCH(QString, how);
    TestEnv env;
    // 3000 paragraphs are far more than a 400 by 300 window shows, so the last ones lie well below
    // the first screen.
    QByteArray rtf = "{\\rtf1\\ansi ";
    for (int i = 0; i < 3000; ++i)
        rtf += "Paragraph " + QByteArray::number(i) + " of a long letter\\par ";
    rtf += "}";
    RichTextBox box;
    box.resize(400, 300);
    // Not shown yet: nothing is laid out, not even in the background.
    QVERIFY(loadInto(box, how, rtf, env));
    // Qt's document layout steps on in the background from a timer of its
    // own, with no signal: a step that must not come cannot be awaited, so
    // the loop is given several of its turns.
    QTest::qWait(50);
    // A block with no laid-out lines has a line count of 0.
    QCOMPARE(box.document()->firstBlock().layout()->lineCount(), 0);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The text is loaded again once the box is shown, then repainted so the first screen is laid
    // out now rather than on a later event.
    QVERIFY(loadInto(box, how, rtf, env));
    box.viewport()->repaint();
    // The first screen is laid out, the end of the text not yet: that waits
    // for the background or for the user to scroll there.
    QVERIFY(box.document()->firstBlock().layout()->lineCount() > 0);
    // The last block is the empty one after the final \par, so the block before it holds
    // "Paragraph 2999", the text's last line.
    QCOMPARE(box.document()->lastBlock().previous().layout()->lineCount(), 0);
    QCOMPARE(box.SelStart(), 0);
    // Its text copied into another box (as Edit takes the viewer's) leaves
    // it as it was: still laid out only at the top, unchanged, no change told.
    const bool modified = box.document()->isModified();
    QSignalSpy changes(&box, &RichTextBox::Change);
    RichTextBox copy;
    // Reading the source's content for the copy must not force the rest of the source's layout.
    copy.copyContentFrom(box);
    QCOMPARE(copy.Text(), box.Text());
    QCOMPARE(box.document()->lastBlock().previous().layout()->lineCount(), 0);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(box.document()->isModified(), modified);
    QVERIFY(!box.CanUndo());
    // Going to the end shows it.
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(box.document()->lastBlock().previous().layout()->lineCount() > 0);
    QCOMPARE(box.Text().trimmed().section(QStringLiteral("\r\n"), -1), QStringLiteral("Paragraph 2999 of a long letter"));
}

void TestRichTextBox::picturesFromClipboardAndFile()
{
    TestEnv env;
    // A 20 by 10 picture, whose size reappears as \picw20 and \pich10 in the RTF.
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::green);
    QApplication::clipboard()->setImage(img);
    RichTextBox box;
    box.setText(QStringLiteral("ab"));
    box.setSelStart(1);
    QVERIFY(box.CanPaste());
    box.Paste();
    // The picture takes one position, read as the object replacement character between "a" and
    // "b".
    QCOMPARE(box.Text(), QStringLiteral("a") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral("b"));
    // The clipboard picture is written into the RTF as PNG data together with its pixel size.
    QVERIFY(box.TextRTF().contains(QStringLiteral("{\\pict\\pngblip\\picw20\\pich10")));

    const QString jpg = env.file(QStringLiteral("p.jpg"));
    QVERIFY(img.save(jpg, "JPEG"));
    // A JPEG file is kept as JPEG data, as \jpegblip shows.
    QVERIFY(box.InsertPicture(jpg));
    QVERIFY(box.TextRTF().contains(QStringLiteral("\\jpegblip")));
    QCOMPARE(box.Text().count(QChar(QChar::ObjectReplacementCharacter)), 2);
    RichTextBox other;
    // Reading the RTF into another box and writing it again must give identical RTF, so both
    // pictures survive the round trip.
    QVERIFY(other.setTextRTF(box.TextRTF()));
    QCOMPARE(other.TextRTF(), box.TextRTF());

    // Not a picture: nothing inserted, a reason given.
    const QString bad = env.file(QStringLiteral("bad.bmp"));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // These bytes are not a picture, though they sit under a picture file's name.
    f.write("not a picture");
    f.close();
    QString err;
    const bool inserted = box.InsertPicture(bad, &err);
    QVERIFY(!inserted);
    QVERIFY(!err.isEmpty());
    QCOMPARE(box.Text().count(QChar(QChar::ObjectReplacementCharacter)), 2);
}

void TestRichTextBox::pastedWebPagePicturesSaved_data()
{
    QTest::addColumn<QString>("html");        // %1: a PNG as a data address, %2: a GIF file's address
    QTest::addColumn<QStringList>("colours"); // of the pictures the note keeps, in order
    // Each row's colours are what survives the paste. A picture found only on the web is dropped,
    // so "all three" keeps the file's blue and then the embedded green.
    QTest::newRow("picture inside the page") << "<p>Look <img src=\"%1\"> here</p>" << QStringList{"#00ff00"};
    QTest::newRow("picture file on this computer") << "<p>Look <img src=\"%2\" width=\"12\"> here</p>" << QStringList{"#0000ff"};
    QTest::newRow("picture only on the web") << "<p>Look <img src=\"https://pictures.invalid/a.png\"> here</p>" << QStringList{};
    QTest::newRow("all three") << "<p>Look <img src=\"https://pictures.invalid/a.png\"><img src=\"%2\"> and "
                                  "<b>bold</b><img src=\"%1\"> here</p>"
                               << QStringList{"#0000ff", "#00ff00"};
}

// The pictures of a document with their first pixel's colour, in order.
static QStringList pictureColours(const QTextDocument *doc)
{
    // Walks every fragment of every block. Each picture is looked up by its image name in rtfpic's
    // cache, and the colour of pixel (1, 1) is taken, or "none" where the cache has no image for
    // that name.
    QStringList out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QImage img = rtfpic::cachedImage(it.fragment().charFormat().toImageFormat().name());
                out << (img.isNull() ? QStringLiteral("none") : img.pixelColor(1, 1).name());
            }
    return out;
}

void TestRichTextBox::pastedWebPagePicturesSaved()
{
    QFETCH(QString, html);
    QFETCH(QStringList, colours);
    TestEnv env;
    QImage green(16, 16, QImage::Format_RGB32);
    green.fill(Qt::green);
    QByteArray png;
    QBuffer buf(&png);
    // The PNG is encoded in memory so it can go into the page as a base64 data address.
    QVERIFY(buf.open(QIODevice::WriteOnly) && green.save(&buf, "PNG"));
    // A GIF written by another program (ImageMagick).
    const QString gif = env.file(QStringLiteral("blue.gif"));
    QVERIFY(QDir().mkpath(QFileInfo(gif).path()));
    // The external convert command writes a 12 by 8 solid blue GIF, and the slot fails unless that
    // command exits with 0.
    QCOMPARE(QProcess::execute(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("12x8"),
                                                           QStringLiteral("xc:#0000ff"), gif}), 0);
    // The %1 and %2 placeholders in the row's HTML are replaced by the two picture addresses.
    const QString page = QString(html)
                             .replace(QLatin1String("%1"), QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()))
                             .replace(QLatin1String("%2"), QUrl::fromLocalFile(gif).toString());
    auto *data = new QMimeData;
    data->setHtml(page);
    // A plain text flavour sits beside the HTML, and the picture checks show that the HTML is the
    // one pasted.
    data->setText(QStringLiteral("Look here"));
    QApplication::clipboard()->setMimeData(data);

    RichTextBox box;
    box.setFocus();
    // Typing before and after the paste checks that the paste leaves the caret after what it
    // inserted.
    QTest::keyClicks(&box, QStringLiteral("Before "));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(&box, QStringLiteral(" after"));
    // What the note shows is what it keeps.
    QCOMPARE(pictureColours(box.document()), colours);
    QVERIFY(box.Text().contains(QStringLiteral("Look")));
    QVERIFY(box.Text().contains(QStringLiteral("here after")));

    const QString file = env.file(QStringLiteral("pasted.rtf"));
    QVERIFY(box.SaveFile(file));
    const QByteArray bytes = fileBytes(file);
    // The file must hold one \pict group per kept picture and no trace of the web address.
    QCOMPARE(int(bytes.count("{\\pict")), int(colours.size()));
    QVERIFY(!bytes.contains("pictures.invalid"));
    // Reading the saved file back must give the same pictures in the same order, and the same
    // text.
    RichTextBox reopened;
    QVERIFY(reopened.LoadFile(file));
    QCOMPARE(pictureColours(reopened.document()), colours);
    QCOMPARE(reopened.Text(), box.Text());
}

void TestRichTextBox::pastedHtmlKeepsSizeAndSpacing_data()
{
    // %1: a 48 x 32 PNG as a data address, %2: the same PNG as a file address.
    QTest::addColumn<QString>("html");
    QTest::addColumn<QSize>("shown");           // the picture on screen, in pixels
    QTest::addColumn<QStringList>("spacing");   // the paragraph spacing words the file holds
    QTest::newRow("sized picture inside the page")
        << "<p>Photo <img src=\"%1\" width=\"96\" height=\"64\"> end</p>" << QSize(96, 64) << QStringList{};
    QTest::newRow("sized picture file") << "<p>Photo <img src=\"%2\" width=96 height=64> end</p>" << QSize(96, 64)
                                        << QStringList{};
    // The picture is 48 by 32, and a width alone scales the height in proportion, so 120 wide
    // gives 80 high.
    QTest::newRow("width only keeps proportions") << "<p>Photo <img src=\"%1\" width=\"120\"> end</p>"
                                                  << QSize(120, 80) << QStringList{};
    QTest::newRow("no size named") << "<p>Photo <img src=\"%1\"> end</p>" << QSize(48, 32) << QStringList{};
    // Spacing in pixels is written in twips at 15 per pixel, so 6 px becomes \sb90 and 4 px
    // becomes \sa60.
    QTest::newRow("spacing the source names")
        << "<p style=\"margin-top:6px; margin-bottom:4px\">Photo <img src=\"%1\" width=96 height=64> end</p>"
        << QSize(96, 64) << QStringList{"\\sb90", "\\sa60"};
    // Lengths in the units word processors and browsers write.
    QTest::newRow("spacing in points") << "<p style=\"margin-top: 6pt; margin-bottom: 3pt\">Photo <img src=\"%1\"> end</p>"
                                       << QSize(48, 32) << QStringList{"\\sb120", "\\sa60"};
    // A point is 20 twips, so 6 pt is \sb120 and 3 pt is \sa60. An inch is 1440 twips, so 0.25 in
    // is \sb360 and 0.125 in is \sa180. The margin shorthand gives top, right, bottom and left.
    QTest::newRow("spacing in inches, the shorthand")
        << "<p style='margin: 0.25in 0 0.125in 0'>Photo <img src=\"%1\"> end</p>" << QSize(48, 32)
        << QStringList{"\\sb360", "\\sa180"};
    QTest::newRow("picture sized by its style") << "<p>Photo <img src=\"%1\" style=\"width:96px;height:64px\"> end</p>"
                                                << QSize(96, 64) << QStringList{};
    // At 15 twips to the pixel, a point is 4/3 of a pixel, so 72 by 48 pt shows as 96 by 64.
    QTest::newRow("picture sized in points by its style, self-closed")
        << "<p>Photo <img style=\"height: 48pt; width: 72pt\" src=\"%1\"/> end</p>" << QSize(96, 64) << QStringList{};
    // 1.25 in is 1800 twips, which is 120 pixels, and the height follows in proportion to 80.
    QTest::newRow("picture width by its style keeps proportions")
        << "<p>Photo <img src=\"%2\" style=\"width: 1.25in\"> end</p>" << QSize(120, 80) << QStringList{};
    QTest::newRow("the picture's own width wins over its style")
        << "<p>Photo <img src=\"%1\" width=\"120\" style=\"width: 10in\"> end</p>" << QSize(120, 80) << QStringList{};
    // A per cent width and an automatic height give no size, so the picture keeps its own 48 by
    // 32.
    QTest::newRow("a size in per cent is not a size")
        << "<p>Photo <img src=\"%1\" style=\"width: 50%; height: auto\"> end</p>" << QSize(48, 32) << QStringList{};
}

// The size of each picture of a document, in pixels.
static QList<QSize> pictureSizes(const QTextDocument *doc)
{
    // Reads each picture's width and height from its image format, rounded to whole pixels, in
    // document order.
    QList<QSize> out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                out << QSize(qRound(f.width()), qRound(f.height()));
            }
    return out;
}

void TestRichTextBox::pastedHtmlKeepsSizeAndSpacing()
{
    QFETCH(QString, html);
    QFETCH(QSize, shown);
    QFETCH(QStringList, spacing);
    TestEnv env;
    QImage picture(48, 32, QImage::Format_RGB32);
    // One picture is used both as a data address and as a file, so rows using %1 and rows using %2
    // expect the same sizes.
    picture.fill(QColor(0x30, 0x90, 0xc0));
    QByteArray png;
    QBuffer buf(&png);
    QVERIFY(buf.open(QIODevice::WriteOnly) && picture.save(&buf, "PNG"));
    const QString pngFile = env.file(QStringLiteral("photo.png"));
    QVERIFY(QDir().mkpath(QFileInfo(pngFile).path()));
    QVERIFY(picture.save(pngFile, "PNG"));
    const QString page = QString(html)
                             .replace(QLatin1String("%1"), QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()))
                             .replace(QLatin1String("%2"), QUrl::fromLocalFile(pngFile).toString());
    auto *data = new QMimeData;
    data->setHtml(page);
    data->setText(QStringLiteral("Photo end"));
    QApplication::clipboard()->setMimeData(data);

    RichTextBox box;
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    // Retries the check until the text after the picture has arrived, rather than assuming the
    // paste finished with the key press.
    QTRY_VERIFY(box.Text().contains(QStringLiteral("end")));
    // Every row holds exactly one picture.
    QCOMPARE(pictureSizes(box.document()), QList<QSize>{shown});

    const QString file = env.file(QStringLiteral("pasted.rtf"));
    QVERIFY(box.SaveFile(file));
    const QByteArray bytes = fileBytes(file);
    // 15 twips to the pixel.
    QVERIFY2(bytes.contains("\\picwgoal" + QByteArray::number(shown.width() * 15)), bytes.left(600).constData());
    QVERIFY2(bytes.contains("\\pichgoal" + QByteArray::number(shown.height() * 15)), bytes.left(600).constData());
    QStringList words;
    // Matches \sa or \sb directly followed by digits. Duplicates are removed, keeping first-seen
    // order, so a row expects each distinct spacing word once, in the file's order, and a row with
    // no spacing expects none at all.
    const QRegularExpression spaceWord(QStringLiteral("\\\\s[ab]\\d+"));
    for (auto m = spaceWord.globalMatch(QString::fromLatin1(bytes)); m.hasNext();)
        words << m.next().captured();
    words.removeDuplicates();
    QCOMPARE(words, spacing);

    RichTextBox reopened;
    QVERIFY(reopened.LoadFile(file));
    // The saved goal sizes must give the same on-screen size when read back.
    QCOMPARE(pictureSizes(reopened.document()), QList<QSize>{shown});
}

void TestRichTextBox::pastedOfficeAndBrowserHtml_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("paragraphs"); // "text sb sa" in twips
    QTest::addColumn<QList<QSize>>("pictures");  // pixels
    // LibreOffice writes 6 pt above and 3 pt below as 0.08 and 0.04 inches;
    // Qt's reader takes whole pixels (15 twips), which gives 6 and 3 pt again.
    QTest::newRow("LibreOffice") << "libreoffice-paste.html"
                                 << QStringList{"First spaced paragraph. 120 60", "Second spaced paragraph. 120 60",
                                                "Picture \ufffc in a line. 0 0", "The end. 0 0"}
                                 << QList<QSize>{{96, 48}};
    QTest::newRow("web browser") << "browser-paste.html"
                                 << QStringList{"Trip notes 240 120", "First day by the lake. 120 60",
                                                "A photo \ufffc of the shore. 120 60", "Second day. 285 135"}
                                 << QList<QSize>{{144, 96}};
}

// What another program put on the clipboard as HTML, pasted with the keys:
// each paragraph keeps the spacing the source gave it and the picture the
// size the source showed it at, on screen and in the saved file.
void TestRichTextBox::pastedOfficeAndBrowserHtml()
{
    QFETCH(QString, file);
    QFETCH(QStringList, paragraphs);
    QFETCH(QList<QSize>, pictures);
    TestEnv env;
    // The sample pastes are read as UTF-8 from the richtext/interop folder under the test source
    // directory.
    QFile f(testSourceDir() + QStringLiteral("/richtext/interop/") + file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    auto *data = new QMimeData;
    data->setHtml(QString::fromUtf8(f.readAll()));
    QApplication::clipboard()->setMimeData(data);
    RichTextBox box;
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    // Retries until the paste has put something in the document.
    QTRY_VERIFY(!box.document()->isEmpty());

    // Lists each non-blank paragraph as its trimmed text followed by its top and bottom margins,
    // converted from pixels to twips at 15 per pixel, so 8 px shows as 120.
    const auto account = [](const QTextDocument *doc) {
        QStringList out;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            if (!b.text().trimmed().isEmpty())
                out << QStringLiteral("%1 %2 %3").arg(b.text().trimmed()).arg(qRound(b.blockFormat().topMargin() * 15))
                           .arg(qRound(b.blockFormat().bottomMargin() * 15));
        return out;
    };
    QCOMPARE(account(box.document()), paragraphs);
    QCOMPARE(pictureSizes(box.document()), pictures);

    const QString saved = env.file(QStringLiteral("pasted.rtf"));
    QVERIFY(box.SaveFile(saved));
    RichTextBox reopened;
    QVERIFY(reopened.LoadFile(saved));
    // The saved and reloaded document must give the same account, so spacing and picture sizes
    // survive the trip through RTF.
    QCOMPARE(account(reopened.document()), paragraphs);
    QCOMPARE(pictureSizes(reopened.document()), pictures);
}

// QTEST_MAIN supplies main(), creating the application the widgets need and running every private
// slot. The .moc include builds the meta-object for the Q_OBJECT class declared in this file.
QTEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
