#include "richtext/PagePrint.h"
#include "richtext/RichTextBox.h"
#include "TestEnv.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>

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
};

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
    const QString before = box.TextRTF();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    const QString pdf = env.file(QStringLiteral("out.pdf"));
    printer.setOutputFileName(pdf);
    const int pages = PrintRTFTo(&printer, box.document(), 1440, 1440, 1440, 1440);
    QVERIFY(pages >= minPages && pages <= maxPages);
    QCOMPARE(pdfPageCount(pdf), pages);
    QCOMPARE(box.TextRTF(), before); // the box is not changed
}

// Bounding box of everything not white.
static QRect ink(const QImage &img)
{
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
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

void TestPagePrint::marginsFromPaperEdge_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::newRow("one inch") << 1440 << 1440 << 1440 << 1440;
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
    box.setText(paragraphs(60, 8));
    box.selectAll();
    box.setSelColor(Qt::black);
    QTextCharFormat bg;
    bg.setBackground(Qt::black);
    box.textCursor().mergeCharFormat(bg);
    QTextBlockFormat full;
    full.setAlignment(Qt::AlignJustify);
    box.textCursor().mergeBlockFormat(full);

    std::deque<QImage> pages; // stable addresses: the painter holds one
    auto newImage = [&] {
        QImage img(850, 1100, QImage::Format_RGB32);
        img.setDotsPerMeterX(qRound(dpi / 0.0254));
        img.setDotsPerMeterY(qRound(dpi / 0.0254));
        img.fill(Qt::white);
        pages.push_back(img);
    };
    newImage();
    QPainter painter(&pages.back());
    const int n = PrintPages(box.document(), &painter, QRectF(0, 0, 850, 1100), dpi, dpi, left, top, right, bottom, [&] {
        painter.end();
        newImage();
        return painter.begin(&pages.back());
    });
    painter.end();
    QVERIFY(n >= 2);
    QCOMPARE(int(pages.size()), n);
    const QRect first = ink(pages.front());
    const double px = dpi / 1440.0;
    QVERIFY2(qAbs(first.left() - left * px) <= 2, qPrintable(QString::number(first.left())));
    QVERIFY2(qAbs(first.top() - top * px) <= 3, qPrintable(QString::number(first.top())));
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
    env.prompts.printAnswers = {false, true};
    env.prompts.onPrinter = [pdf](QPrinter *p) {
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
    };
    QVERIFY(!ChoosePrinter());
    QVERIFY(ChoosePrinter());
    RichTextBox box;
    box.setText(QStringLiteral("printed"));
    PrintRTF(&box, 1440, 1440, 1440, 1440);
    QCOMPARE(pdfPageCount(pdf), 1);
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
    QCOMPARE(PrintRTFTo(&printer, box.document(), 9000, 1440, 9000, 1440), -1);
}

QTEST_MAIN(TestPagePrint)
#include "tst_pageprint.moc"
