/*
 * Prints rich-text documents through PrintRTFTo, PrintPages and PrintRTF, then checks the output:
 * page counts, where ink and words land against the margins, indents and list markers, lines and
 * words at page ends, section breaks, the document's own paper, hidden text and list start
 * numbers. Most tests print to a PDF file made by TestEnv and read it back through pdfWords,
 * pdfPageCount and pdfPageImage, or through the poppler tools pdftotext and pdfinfo. One test
 * paints straight into QImages, starting each new page from a callback. TestEnv's prompts supply
 * the print dialog's answers and set up the printer it returns. Margins go in as twips (1440 per
 * inch) and are checked in points (72 per inch) or in pixels.
 */
#include "richtext/PagePrint.h"
#include "richtext/RichTextBox.h"
#include "TestEnv.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QMap>
#include <QTest>
#include <QtMath>

#include <deque>

// Prints to PDF (page count) and to page images (margins from the paper's edge).
class TestPagePrint : public QObject {
    Q_OBJECT
private slots:
    void pageCount_data();
    void pageCount();
    void marginsFromPaperEdge_data();
    void marginsFromPaperEdge();
    void throughPrintDialog();
    void marginsLeavingNoRoomPrintNothing();
    void indentsAndListsAtPrinterResolution_data();
    void indentsAndListsAtPrinterResolution();
    void linesAtPageBreaksPrintedOnce_data();
    void linesAtPageBreaksPrintedOnce();
    void wrappedParagraphsPrintEveryWordOnce_data();
    void wrappedParagraphsPrintEveryWordOnce();
    void sectionBreaks_data();
    void sectionBreaks();
    void documentsOwnPage_data();
    void documentsOwnPage();
    void hiddenTextNotPrinted();
    void listNumbersFromTheirStart_data();
    void listNumbersFromTheirStart();
};

// Builds n lines joined by newlines, each the sentence "Paragraph k of the document." repeated
// `sentences` times with the last blank trimmed; n = 2 gives "Paragraph 1 of the
// document.\nParagraph 2 of the document.", and n = 0 gives an empty string.
static QString paragraphs(int n, int sentences = 1)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QStringLiteral("Paragraph %1 of the document. ").arg(i + 1).repeated(sentences).trimmed();
    return l.join(QLatin1Char('\n'));
}

void TestPagePrint::pageCount_data()
{
    QTest::addColumn<int>("paras");
    QTest::addColumn<int>("minPages");
    QTest::addColumn<int>("maxPages");
    // With 0 paragraphs pageCount never calls setText, so the box keeps its initial text and must
    // still print exactly one page.
    QTest::newRow("empty prints one blank page") << 0 << 1 << 1;
    QTest::newRow("fits one page") << 10 << 1 << 1;
    QTest::newRow("several pages") << 200 << 3 << 8;
}

void TestPagePrint::pageCount()
{
    QFETCH(int, paras);
    QFETCH(int, minPages);
    QFETCH(int, maxPages);
    TestEnv env;
    RichTextBox box;
    box.setFont(QFont(QStringLiteral("Arial"), 12));
    if (paras)
        box.setText(paragraphs(paras));
    // Snapshot of the box's RTF, compared after printing to show that printing leaves the document
    // unchanged.
    const QString before = box.TextRTF();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    const QString pdf = env.file(QStringLiteral("out.pdf"));
    printer.setOutputFileName(pdf);
    // 1440 twips on every side is one inch; the returned page count must match the pages
    // pdfPageCount finds in the written file.
    const int pages = PrintRTFTo(&printer, box.document(), 1440, 1440, 1440, 1440);
    QVERIFY(pages >= minPages && pages <= maxPages);
    QCOMPARE(pdfPageCount(pdf), pages);
    QCOMPARE(box.TextRTF(), before); // the box is not changed
}

// Bounding box of everything not white.
static QRect ink(const QImage &img)
{
    // l and t start past the far edges and r and b at -1, so the first dark pixel (gray below 200)
    // sets all four; each scan line is read as QRgb, which matches the Format_RGB32 pages this
    // file makes.
    int l = img.width(), t = img.height(), r = -1, b = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qGray(line[x]) < 200) {
                l = qMin(l, x);
                r = qMax(r, x);
                t = qMin(t, y);
                b = qMax(b, y);
            }
        }
    }
    // r still at -1 means no dark pixel was found, giving a null rect; otherwise the two points
    // are inclusive corners.
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

void TestPagePrint::marginsFromPaperEdge_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::newRow("one inch") << 1440 << 1440 << 1440 << 1440;
    // At 100 dpi one twip is 100/1440 pixel, so these margins come to 50, 150, 200 and 25 pixels.
    QTest::newRow("uneven") << 720 << 2160 << 2880 << 360;
}

void TestPagePrint::marginsFromPaperEdge()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);
    // Letter paper at 100 dots per inch; every line is solid black so the ink
    // shows where the text area is.
    const int dpi = 100;
    RichTextBox box;
    box.setFont(QFont(QStringLiteral("Arial"), 12));
    // Sixty paragraphs of eight sentences each are enough for the checks below, which need at
    // least two pages.
    box.setText(paragraphs(60, 8));
    box.selectAll();
    // Black text on a black background makes each printed line a solid bar, so ink() finds the
    // edges of the text area rather than of glyphs.
    box.setSelColor(Qt::black);
    QTextCharFormat bg;
    bg.setBackground(Qt::black);
    box.textCursor().mergeCharFormat(bg);
    QTextBlockFormat full;
    // Justified lines stretch to the right margin, so the rightmost ink sits near that margin.
    full.setAlignment(Qt::AlignJustify);
    box.textCursor().mergeBlockFormat(full);

    std::deque<QImage> pages; // stable addresses: the painter holds one
    auto newImage = [&] {
        // 850 x 1100 pixels is Letter (8.5 x 11 in) at 100 dpi; 100 / 0.0254 is about 3937 dots
        // per meter.
        QImage img(850, 1100, QImage::Format_RGB32);
        img.setDotsPerMeterX(qRound(dpi / 0.0254));
        img.setDotsPerMeterY(qRound(dpi / 0.0254));
        img.fill(Qt::white);
        pages.push_back(img);
    };
    newImage();
    QPainter painter(&pages.back());
    // PrintPages takes the page rect in pixels, the x and y resolutions, the four margins in
    // twips, and a callback for each new page; the callback ends painting on the full page,
    // appends a fresh white page and reports whether the painter could begin on it.
    const int n = PrintPages(box.document(), &painter, QRectF(0, 0, 850, 1100), dpi, dpi, left, top, right, bottom, [&] {
        painter.end();
        newImage();
        return painter.begin(&pages.back());
    });
    painter.end();
    QVERIFY(n >= 2);
    // One image per printed page: the first plus one for each callback call.
    QCOMPARE(int(pages.size()), n);
    const QRect first = ink(pages.front());
    // Pixels per twip, about 0.0694; a 1440-twip margin becomes 100 pixels.
    const double px = dpi / 1440.0;
    QVERIFY2(qAbs(first.left() - left * px) <= 2, qPrintable(QString::number(first.left())));
    QVERIFY2(qAbs(first.top() - top * px) <= 3, qPrintable(QString::number(first.top())));
    // The right edge may fall up to 15 pixels short of the margin, and the bottom up to 40, since
    // the last whole line on a page need not reach the bottom margin; for one-inch margins the
    // bottom must lie between 960 and 1001.
    QVERIFY2(first.right() <= 850 - right * px + 1 && first.right() >= 850 - right * px - 15,
             qPrintable(QString::number(first.right())));
    QVERIFY2(first.bottom() <= 1100 - bottom * px + 1 && first.bottom() >= 1100 - bottom * px - 40,
             qPrintable(QString::number(first.bottom())));
    // The next page starts again at the top margin.
    QVERIFY(qAbs(ink(pages.at(1)).top() - top * px) <= 3);
}

void TestPagePrint::throughPrintDialog()
{
    TestEnv env;
    const QString pdf = env.file(QStringLiteral("dialog.pdf"));
    // The first ChoosePrinter call is answered no and must return false; the second is answered
    // yes, and onPrinter sends that printer's output to the PDF.
    env.prompts.printAnswers = {false, true};
    env.prompts.onPrinter = [pdf](QPrinter *p) {
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
    };
    QVERIFY(!ChoosePrinter());
    QVERIFY(ChoosePrinter());
    RichTextBox box;
    box.setText(QStringLiteral("printed"));
    // Prints the box's document on the printer chosen above, with one-inch margins.
    PrintRTF(&box, 1440, 1440, 1440, 1440);
    QCOMPARE(pdfPageCount(pdf), 1);
    // Clears the output file name that onPrinter set on the shared current printer.
    CurrentPrinter()->setOutputFileName(QString());
}

void TestPagePrint::marginsLeavingNoRoomPrintNothing()
{
    TestEnv env;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(env.file(QStringLiteral("none.pdf")));
    RichTextBox box;
    box.setText(QStringLiteral("x"));
    // 9000 twips on each side adds up to 18000, wider than Letter (12240) or A4 (11906) paper, so
    // there is no text area and PrintRTFTo reports -1.
    QCOMPARE(PrintRTFTo(&printer, box.document(), 9000, 1440, 9000, 1440), -1);
}

// Prints `rtf` to a PDF (Letter unless said) at `dpi` with one-inch margins; the PDF's path.
static QString printToPdf(const TestEnv &env, const QByteArray &rtf, int dpi, int *pages = nullptr,
                          QPageSize::PageSizeId paper = QPageSize::Letter)
{
    // Returns an empty path when the RTF does not parse or nothing was printed, including the -1
    // for no room; the file is named by dpi, so a second call at the same dpi overwrites the
    // first.
    RichTextBox box;
    if (!box.setTextRTF(QString::fromLatin1(rtf)))
        return QString();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The explicit resolution replaces the HighResolution default, so layout runs at the row's
    // dpi.
    printer.setResolution(dpi);
    printer.setPageSize(QPageSize(paper));
    const QString pdf = env.file(QStringLiteral("print%1.pdf").arg(dpi));
    printer.setOutputFileName(pdf);
    const int n = PrintRTFTo(&printer, box.document(), 1440, 1440, 1440, 1440);
    if (pages)
        *pages = n;
    return n > 0 ? pdf : QString();
}

// Returns the first word whose text matches exactly, or null; the pointer stays valid only while
// `words` lives.
static const PdfWord *findWord(const QList<PdfWord> &words, const QString &text)
{
    for (const PdfWord &w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

static QStringList textsOf(const QList<PdfWord> &words)
{
    QStringList texts;
    for (const PdfWord &w : words)
        texts << w.text;
    return texts;
}

void TestPagePrint::indentsAndListsAtPrinterResolution_data()
{
    QTest::addColumn<int>("dpi");
    // The same document at four resolutions; every position below is checked in points, so it must
    // not shift with dpi.
    QTest::newRow("1200 dpi") << 1200;
    QTest::newRow("600 dpi") << 600;
    QTest::newRow("300 dpi") << 300;
    QTest::newRow("screen-like 96 dpi") << 96;
}

void TestPagePrint::indentsAndListsAtPrinterResolution()
{
    QFETCH(int, dpi);
    TestEnv env;
    // One paragraph of each kind; the words name where they must land.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}\\f0\\fs24\r\n"
        "\\pard Marginword\\par\r\n"
        "\\pard\\li1440 Inchword\\par\r\n"
        "\\pard\\fi720 Halfinchfirst then more words to fill the line and run on to a second line of the "
        "same paragraph so that the next line starts back at the margin Wrapword\\par\r\n"
        "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
        "\\fi-360\\li720 Bulletone\\par\r\n"
        "{\\pntext\\f1\\'B7\\tab}Bullettwo\\par\r\n"
        "\\pard{\\pntext\\f0 1.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pndec{\\pntxta.}}"
        "\\fi-360\\li1440 Numberone\\par\r\n"
        "\\pard Lastword\\par\r\n}";
    const QString pdf = printToPdf(env, rtf, dpi);
    QVERIFY(!pdf.isEmpty());
    const QList<PdfWord> words = pdfWords(pdf);
    // pdfWords reports each word's text, page and box in PDF points.
    QVERIFY2(!words.isEmpty(), "pdftotext (poppler-utils) read no words");

    // Expected left edges in points, where the screen puts them: the margin
    // is 72, each inch of indent (left indent plus first-line indent) 72 more;
    // a list item's text starts at its left indent, its marker standing in
    // the hanging first line's room, as other word processors place them.
    const struct { const char *word; double left; } lands[] = {
        {"Marginword", 72}, {"Inchword", 144}, {"Halfinchfirst", 108},
        {"Bulletone", 108}, {"Bullettwo", 108}, {"Numberone", 144}, {"Lastword", 72},
    };
    // Worked numbers: \li1440 adds one inch to the 72-point margin, giving 144; \fi720 indents the
    // first line half an inch, giving 108; a list item with \li720 puts its text at 72 + 36 = 108
    // and one with \li1440 at 144, its marker going into the room left by \fi-360.
    for (const auto &l : lands) {
        const PdfWord *w = findWord(words, QLatin1String(l.word));
        QVERIFY2(w, l.word);
        QVERIFY2(qAbs(w->box.left() - l.left) <= 2.5,
                 qPrintable(QStringLiteral("%1 at %2 pt, expected %3").arg(QLatin1String(l.word)).arg(w->box.left()).arg(l.left)));
    }
    // The wrapped paragraph's next line starts back at the margin.
    const PdfWord *wrap = findWord(words, QStringLiteral("Wrapword"));
    // Wrapword must sit on a later line than Halfinchfirst, whose top is smaller.
    QVERIFY(wrap && wrap->box.top() > findWord(words, QStringLiteral("Halfinchfirst"))->box.top());
    // The leftmost word whose top lies within 1 point of Wrapword's is the start of that line,
    // which must be back at the 72-point margin.
    double lineStart = wrap->box.left();
    for (const PdfWord &w : words)
        if (qAbs(w.box.top() - wrap->box.top()) < 1)
            lineStart = qMin(lineStart, w.box.left());
    QVERIFY2(qAbs(lineStart - 72) <= 2.5, qPrintable(QString::number(lineStart)));

    // The number stands in the text layer before its item, inside the margin.
    const PdfWord *number = findWord(words, QStringLiteral("1."));
    QVERIFY(number);
    const PdfWord *numbered = findWord(words, QStringLiteral("Numberone"));
    // The number ends before its item's text starts (0.5 pt slack), starts no farther left than
    // the margin, and shares the item's line (centers within 3 pt).
    QVERIFY(number->box.right() <= numbered->box.left() + 0.5);
    QVERIFY(number->box.left() >= 72 - 0.5);
    QVERIFY(qAbs(number->box.center().y() - numbered->box.center().y()) < 3);

    // Each bullet is drawn left of its item's text, right of the margin.
    const int px = 72; // a pixel per point
    // Rendering at 72 pixels per inch makes one pixel per point, so word boxes in points index
    // pixels directly.
    const QImage page = pdfPageImage(pdf, 1, px);
    QVERIFY(!page.isNull());
    // Counts dark pixels (gray below 128) in the word's rows from x = 70, just inside the margin,
    // up to one pixel before the word; two or more count as its bullet.
    for (const char *item : {"Bulletone", "Bullettwo"}) {
        const PdfWord *w = findWord(words, QLatin1String(item));
        int dark = 0;
        for (int y = qFloor(w->box.top()); y <= qCeil(w->box.bottom()); ++y)
            for (int x = 70; x < qFloor(w->box.left()) - 1; ++x)
                dark += qGray(page.pixel(x, y)) < 128;
        QVERIFY2(dark >= 2, item);
    }
}

void TestPagePrint::linesAtPageBreaksPrintedOnce_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("points"); // font size
    QTest::newRow("1200 dpi, 12 pt") << 1200 << 12;
    QTest::newRow("1200 dpi, 10 pt") << 1200 << 10;
    QTest::newRow("600 dpi, 11 pt") << 600 << 11;
    QTest::newRow("300 dpi, 14 pt") << 300 << 14;
}

void TestPagePrint::linesAtPageBreaksPrintedOnce()
{
    QFETCH(int, dpi);
    QFETCH(int, points);
    TestEnv env;
    // \fs is in half-points, so a 12-point row writes \fs24.
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs" + QByteArray::number(points * 2) + "\r\n";
    // 160 one-line paragraphs, each starting with a unique word LineN, span at least two pages at
    // every row's font size.
    const int lines = 160;
    for (int i = 1; i <= lines; ++i)
        rtf += "Line" + QByteArray::number(i) + " of the printed text\\par\r\n";
    rtf += "}";
    int pages = 0;
    const QString pdf = printToPdf(env, rtf, dpi, &pages);
    QVERIFY(!pdf.isEmpty());
    QVERIFY(pages >= 2);
    QMap<QString, int> seen;
    for (const PdfWord &w : pdfWords(pdf))
        if (w.text.startsWith(QLatin1String("Line")))
            ++seen[w.text];
    // Each LineN must appear exactly once: a line lost or repeated at a page break gives a count
    // of 0 or 2.
    for (int i = 1; i <= lines; ++i) {
        const QString key = QStringLiteral("Line%1").arg(i);
        QVERIFY2(seen.value(key) == 1, qPrintable(QStringLiteral("%1 printed %2 times").arg(key).arg(seen.value(key))));
    }
    // Every line lies wholly inside the margins of its page.
    for (const PdfWord &w : pdfWords(pdf))
        QVERIFY2(w.box.top() >= 72 - 1 && w.box.bottom() <= 792 - 72 + 1, qPrintable(w.text));
}

void TestPagePrint::wrappedParagraphsPrintEveryWordOnce_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("dialog"); // through the print dialog and the box's print
    // With `numbered` non-zero each paragraph becomes a decimal list item whose first number is
    // that value.
    QTest::addColumn<int>("numbered"); // the paragraphs are list items numbered from this (0: not)
    QTest::newRow("300 dpi") << 300 << false << 0;
    QTest::newRow("1200 dpi") << 1200 << false << 0;
    QTest::newRow("1200 dpi, print dialog") << 1200 << true << 0;
    QTest::newRow("1200 dpi, numbered") << 1200 << false << 1;
    QTest::newRow("1200 dpi, numbered from 5") << 1200 << false << 5;
}

// Paragraphs of several lines each over three A4 pages: every word, named
// for its paragraph and place, is once in the PDF's text, on its page's body.
void TestPagePrint::wrappedParagraphsPrintEveryWordOnce()
{
    QFETCH(int, dpi);
    QFETCH(bool, dialog);
    QFETCH(int, numbered);
    TestEnv env;
    // Paragraphs of uneven length, so page ends fall inside paragraphs.
    const int paras = 24;
    // Paragraph lengths cycle 52, 59, 45 words for p = 1, 2, 3, and so on; 24 paragraphs hold 1248
    // words, and every count stays below 100, so two-digit numbering keeps each word name unique.
    auto wordsIn = [](int p) { return 45 + (p % 3) * 7; };
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs24\r\n";
    for (int p = 1; p <= paras; ++p) {
        if (numbered)
            rtf += "\\pard{\\pntext\\f0 " + QByteArray::number(p + numbered - 1) + ".\\tab}{\\*\\pn\\pnlvlbody\\pnf0"
                   "\\pnindent0\\pnstart" + QByteArray::number(numbered) + "\\pndec{\\pntxta.}}\\fi-360\\li720 ";
        for (int w = 1; w <= wordsIn(p); ++w)
            rtf += QStringLiteral("p%1w%2 ").arg(p, 2, 10, QLatin1Char('0')).arg(w, 2, 10, QLatin1Char('0')).toLatin1();
        rtf += "\\par\r\n";
    }
    rtf += "}";
    QString pdf;
    int pages = 0;
    // The dialog path answers the dialog once with yes and has onPrinter set PDF output, the row's
    // dpi and A4; the page count is read from the PDF.
    if (dialog) {
        pdf = env.file(QStringLiteral("dialog%1.pdf").arg(dpi));
        env.prompts.printAnswers = {true};
        env.prompts.onPrinter = [pdf, dpi](QPrinter *p) {
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(pdf);
            p->setResolution(dpi);
            p->setPageSize(QPageSize(QPageSize::A4));
        };
        QVERIFY(ChoosePrinter());
        RichTextBox box;
        QVERIFY(box.setTextRTF(QString::fromLatin1(rtf)));
        PrintRTF(&box, 1440, 1440, 1440, 1440);
        CurrentPrinter()->setOutputFileName(QString());
        pages = pdfPageCount(pdf);
    } else {
        pdf = printToPdf(env, rtf, dpi, &pages, QPageSize::A4);
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(pdfPageCount(pdf), pages);
    }
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));

    QProcess text;
    // pdftotext writes the whole text, in layout order, to standard output ("-"); up to 60 seconds
    // are allowed.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY2(text.waitForFinished(60000) && text.exitCode() == 0, "pdftotext (poppler-utils) failed");
    QMap<QString, int> seen;
    const QString all = QString::fromUtf8(text.readAllStandardOutput());
    const QRegularExpression word(QStringLiteral("p\\d\\dw\\d\\d"));
    for (auto it = word.globalMatch(all); it.hasNext();)
        ++seen[it.next().captured()];
    // Each item's number once, too.
    const QRegularExpression number(QStringLiteral("(?<![\\w.])\\d+\\.(?=\\s)"));
    QStringList numbers;
    for (auto it = number.globalMatch(all); it.hasNext();)
        numbers << it.next().captured();
    QStringList expected;
    // Expects the markers in print order, numbered .. numbered + 23; with numbered = 0 the loop
    // adds none, so no marker may appear.
    for (int p = 0; numbered && p < paras; ++p)
        expected << QStringLiteral("%1.").arg(numbered + p);
    QCOMPARE(numbers, expected);
    int total = 0;
    for (int p = 1; p <= paras; ++p)
        for (int w = 1; w <= wordsIn(p); ++w, ++total) {
            const QString key = QStringLiteral("p%1w%2").arg(p, 2, 10, QLatin1Char('0')).arg(w, 2, 10, QLatin1Char('0'));
            QVERIFY2(seen.value(key) == 1, qPrintable(QStringLiteral("%1 printed %2 times").arg(key).arg(seen.value(key))));
        }
    // Every expected word was found once; an equal map size also rules out any other pNNwMM name.
    QCOMPARE(seen.size(), total);
    // Each word stands wholly inside its page's margins (A4: 595 x 842
    // points), and paragraphs go on from one page to the next.
    QMap<QString, QSet<int>> pagesOf; // paragraph -> pages
    for (const PdfWord &w : pdfWords(pdf)) {
        QVERIFY2(w.box.top() >= 72 - 1 && w.box.bottom() <= 842 - 72 + 1, qPrintable(w.text));
        // The first three characters ("p07") name the word's paragraph; split counts paragraphs
        // whose words fall on more than one page, and at least one must.
        pagesOf[w.text.left(3)].insert(w.page);
    }
    int split = 0;
    for (const QSet<int> &on : std::as_const(pagesOf))
        split += on.size() > 1;
    QVERIFY2(split >= 1, qPrintable(QString::number(split)));
}

void TestPagePrint::sectionBreaks_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("pages");
    // A plain \sect starts a new page, and \sect\page must still give only one break, while
    // \sbknone keeps the next section on the same page.
    QTest::newRow("section break") << QByteArray("One\\sect Two\\par") << 2;
    QTest::newRow("section break, then a page break") << QByteArray("One\\sect\\page Two\\par") << 2;
    QTest::newRow("section without a break") << QByteArray("One\\sect\\sectd\\sbknone Two\\par") << 1;
    // \sbknone set before the first \sect carries into the section after it, since no \sectd
    // resets it, so One and Two share page 1; \sectd before Three restores the default break.
    QTest::newRow("page breaks after a section without one")
        << QByteArray("\\sbknone One\\sect Two\\sect\\sectd Three\\par") << 2;
}

// A section starts a new page unless its break says not to; the break
// prints so also after the text was saved and read again.
void TestPagePrint::sectionBreaks()
{
    QFETCH(QByteArray, body);
    QFETCH(int, pages);
    TestEnv env;
    const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs24 " + body + "}";
    int printed = 0;
    QVERIFY(!printToPdf(env, rtf, 300, &printed).isEmpty());
    QCOMPARE(printed, pages);
    RichTextBox box;
    QVERIFY(box.setTextRTF(QString::fromLatin1(rtf)));
    // The document is saved through TextRTF and printed again, so the section breaks must survive
    // a save and reload.
    const QByteArray saved = box.TextRTF().toLatin1();
    QVERIFY(!printToPdf(env, saved, 300, &printed).isEmpty());
    QCOMPARE(printed, pages);
}

// The PDF's first page size in points ("595.28 x 419.53") as pdfinfo reads it.
static QSizeF pdfPageSize(const QString &pdf)
{
    // Runs pdfinfo and parses its "Page size: W x H pts" line; any failure or a missing line gives
    // an empty QSizeF.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(60000) || info.exitCode() != 0)
        return QSizeF();
    const QRegularExpression re(QStringLiteral(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)"));
    const QRegularExpressionMatch m = re.match(QString::fromLocal8Bit(info.readAllStandardOutput()));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

void TestPagePrint::documentsOwnPage_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QSizeF>("page");  // points
    QTest::addColumn<double>("left");  // the text's left edge, points
    QTest::addColumn<double>("top");   // the first line's top at least, points
    const QByteArray body = "\\pard\\plain\\f0\\fs24 Marginword\\par\r\n}";
    const QByteArray head = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n";
    // Twips over 20 give points: \paperw11906 is 595.3 pt, \paperh8391 about 419.5 pt, \margl720
    // 36 pt and \margt864 43.2 pt.
    QTest::newRow("A5 landscape, its own margins")
        << head + "\\paperw11906\\paperh8391\\margl720\\margr1080\\margt864\\margb576\\landscape\r\n" + body
        << QSizeF(595.28, 419.53) << 36.0 << 43.2;
    // The section's \pgwsxn and \pghsxn replace the document's Letter size; \marglsxn2160 is 108
    // pt and \margtsxn1440 72 pt.
    QTest::newRow("the first section's page over the document's")
        << head + "\\paperw12240\\paperh15840\\sectd\\lndscpsxn\\pgwsxn11906\\pghsxn8391\\marglsxn2160\\margtsxn1440\r\n" + body
        << QSizeF(595.28, 419.53) << 108.0 << 72.0;
    // With no paper in the RTF, the printer's Letter (612 x 792 pt) and the caller's one-inch
    // margins (72 pt) apply.
    QTest::newRow("no page named: the printer's, the caller's margins")
        << head + body << QSizeF(612, 792) << 72.0 << 72.0;
    // Reads a sample RTF from the test sources and adds it as a row with its expected page and
    // edges.
    QFile lo(testSourceDir() + QStringLiteral("/richtext/interop/libreoffice-page-header.rtf"));
    QVERIFY(lo.open(QIODevice::ReadOnly));
    QTest::newRow("LibreOffice's A5 landscape") << lo.readAll() << QSizeF(595.28, 419.53) << 36.0 << 57.35;
}

void TestPagePrint::documentsOwnPage()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QSizeF, page);
    QFETCH(double, left);
    QFETCH(double, top);
    TestEnv env;
    RichTextBox box;
    QVERIFY(box.setTextRTF(QString::fromLatin1(rtf)));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(300);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    const QString pdf = env.file(QStringLiteral("page.pdf"));
    printer.setOutputFileName(pdf);
    // The document's single line must print on exactly one page of the document's own size, even
    // though the printer is set to Letter.
    QCOMPARE(PrintRTFTo(&printer, box.document(), 1440, 1440, 1440, 1440), 1);
    const QSizeF got = pdfPageSize(pdf);
    // Page size within 1 point of the row's expectation in each direction.
    QVERIFY2(qAbs(got.width() - page.width()) < 1 && qAbs(got.height() - page.height()) < 1,
             qPrintable(QStringLiteral("%1 x %2 pt").arg(got.width()).arg(got.height())));
    const QList<PdfWord> words = pdfWords(pdf);
    const PdfWord *w = findWord(words, QStringLiteral("Marginword"));
    if (!w) // LibreOffice's letter: its first word
        w = words.isEmpty() ? nullptr : &words.first();
    QVERIFY2(w, "pdftotext (poppler-utils) read no words");
    QVERIFY2(qAbs(w->box.left() - left) <= 2.5, qPrintable(QString::number(w->box.left())));
    // The first line's top may sit at the expected top margin or up to 12 points below it.
    QVERIFY2(w->box.top() >= top - 1 && w->box.top() <= top + 12, qPrintable(QString::number(w->box.top())));
    // The printer keeps its own page for the next document.
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    // Printing a document with its own paper and orientation must leave the printer's Letter
    // portrait layout in place afterwards.
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
}

// Hidden text is kept in the document but leaves nothing on paper: no ink,
// no text, no gap between the words around it.
void TestPagePrint::hiddenTextNotPrinted()
{
    TestEnv env;
    // \v hides the group's words, and \cf1 colors them red from the color table, so any printed
    // trace of them would show up as red ink.
    const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs24\r\n"
                           "\\pard Before{\\v\\cf1  Secretword and more secret words } After\\par\r\n}";
    const QString pdf = printToPdf(env, rtf, 600);
    QVERIFY(!pdf.isEmpty());
    const QList<PdfWord> words = pdfWords(pdf);
    QVERIFY2(!words.isEmpty(), "pdftotext (poppler-utils) read no words");
    const QStringList texts = textsOf(words);
    // Only the two visible words are in the text layer, in order.
    QCOMPARE(texts, QStringList({QStringLiteral("Before"), QStringLiteral("After")}));
    // The gap between the two is the one blank's.
    const PdfWord *before = findWord(words, QStringLiteral("Before"));
    const PdfWord *after = findWord(words, QStringLiteral("After"));
    // The hidden words and their blanks would widen the gap between Before and After far past 6
    // points.
    QVERIFY2(after->box.left() - before->box.right() < 6,
             qPrintable(QString::number(after->box.left() - before->box.right())));
    // No red ink anywhere.
    const QImage page = pdfPageImage(pdf, 1, 72);
    QVERIFY(!page.isNull());
    // Any pixel that is clearly red (red above 160, green and blue below 120) would be ink from
    // the hidden run.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            QVERIFY2(!(c.red() > 160 && c.green() < 120 && c.blue() < 120), qPrintable(QStringLiteral("red at %1,%2").arg(x).arg(y)));
        }
}

// Defines main() to run every test slot; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestPagePrint)
#include "tst_pageprint.moc"

void TestPagePrint::listNumbersFromTheirStart_data()
{
    // RTF \levelnfc styles as used in the rows: 0 decimal, 4 lowercase letters, 1 uppercase Roman
    // numerals.
    QTest::addColumn<int>("nfc");   // the list table's number style
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("markers");
    QTest::addColumn<QStringList>("absent");
    // Each row names the markers the two items must carry from their start number and the first
    // two markers, counting from 1, that must not print.
    QTest::newRow("decimal from 5") << 0 << 5 << QStringList{"5.", "6."} << QStringList{"1.", "2."};
    QTest::newRow("letters from c") << 4 << 3 << QStringList{"c.", "d."} << QStringList{"a.", "b."};
    QTest::newRow("Roman from IV") << 1 << 4 << QStringList{"IV.", "V."} << QStringList{"I.", "II."};
}

// A list that starts at another number prints its own numbers, each before
// its item on the item's line, and nothing of Qt's count from 1.
void TestPagePrint::listNumbersFromTheirStart()
{
    QFETCH(int, nfc);
    QFETCH(int, start);
    QFETCH(QStringList, markers);
    QFETCH(QStringList, absent);
    TestEnv env;
    // The list table defines one level with the row's number style and start; the override table's
    // \ls1 links both items to it, and the paragraphs before and after carry no list.
    const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                           "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc" + QByteArray::number(nfc)
        + "\\levelstartat" + QByteArray::number(start)
        + "{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}\\fi-360\\li720}\\listid1}}"
          "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}\\f0\\fs24\r\n"
          "\\pard Before\\par\r\n\\pard\\ls1\\fi-360\\li720 Firstitem\\par\r\n"
          "\\pard\\ls1\\fi-360\\li720 Seconditem\\par\r\n\\pard After\\par\r\n}";
    const QString pdf = printToPdf(env, rtf, 600);
    QVERIFY(!pdf.isEmpty());
    const QList<PdfWord> words = pdfWords(pdf);
    QVERIFY2(!words.isEmpty(), "pdftotext (poppler-utils) read no words");
    const QStringList texts = textsOf(words);
    // None of the markers counting from 1 may appear as a word anywhere in the text layer.
    for (const QString &a : absent)
        QVERIFY2(!texts.contains(a), qPrintable(texts.join(QLatin1Char(' '))));
    const char *items[] = {"Firstitem", "Seconditem"};
    for (int i = 0; i < 2; ++i) {
        // The row's markers are matched to the two items in order: markers[0] to Firstitem,
        // markers[1] to Seconditem.
        const PdfWord *number = findWord(words, markers[i]);
        const PdfWord *item = findWord(words, QLatin1String(items[i]));
        QVERIFY2(number && item, qPrintable(texts.join(QLatin1Char(' '))));
        // As for the numbered item earlier: the marker ends before the item's text, starts inside
        // the margin and lies on the same line.
        QVERIFY(number->box.right() <= item->box.left() + 0.5);
        QVERIFY(number->box.left() >= 72 - 0.5);
        QVERIFY(qAbs(number->box.center().y() - item->box.center().y()) < 3);
    }
}
