#include "helper_richtext.h"
#include "richtext/RichTextBox.h"
#include "richtext/RtfPicture.h"
#include "richtext/ListMarkers.h"
#include "richtext/RtfExtras.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "TestEnv.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextList>
#include <QTextTable>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

// Every fixture is read, compared with its expected account, written, read
// again to the same account, and written again to the same bytes.
class TestRtfRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void fixtures_data();
    void fixtures();
    void typedDocumentRoundTrips();
    void saveDoesNotGrowFile();
    void fileSaveIsAtomicAndLoadable();
    void hostileInputStaysBounded_data();
    void hostileInputStaysBounded();
    void onceFailedInputsSaveAlike_data();
    void onceFailedInputsSaveAlike();
    void cutOffBitmapReadsBlack();
    void picturesSurviveSaves_data();
    void picturesSurviveSaves();
    void pictureAfterHiddenText();
    void longListsKeepEveryItem();
    void ourOwnFilesKeepTheirBytes_data();
    void ourOwnFilesKeepTheirBytes();
    void writesWhatOthersRead_data();
    void writesWhatOthersRead();
    void notesFollowTheInsertedText();
    void tablesKeepTheirCells_data();
    void tablesKeepTheirCells();
    void tableLooksKept_data();
    void tableLooksKept();
    void linksAndHiddenTextInCells();
    void cellPastTheWidestEdge();
    void linkTargetWithANoBreakSpace();
    void headersKeptWhole_data();
    void headersKeptWhole();
};

static QString load(const QByteArray &rtf, QTextDocument *doc)
{
    QTextCursor c(doc);
    QString err;
    if (!rtf::read(rtf, c, &err))
        return err;
    return QString();
}

void TestRtfRoundTrip::fixtures_data()
{
    QTest::addColumn<QString>("name");
    const QStringList files = QDir(fixturePath(QString())).entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 20);
    for (const QString &f : files)
        QTest::newRow(qPrintable(f)) << f.chopped(4);
}

void TestRtfRoundTrip::fixtures()
{
    QFETCH(QString, name);
    const QByteArray src = readFixture(name + QStringLiteral(".rtf"));
    QVERIFY(!src.isEmpty());
    QFont def(QStringLiteral("Arial"), 10);

    QTextDocument d1;
    d1.setDefaultFont(def);
    QCOMPARE(load(src, &d1), QString());
    const QString account = describeDocument(&d1);

    const QString expectedPath = fixturePath(name + QStringLiteral(".expected"));
    if (qEnvironmentVariableIsSet("MALVORIN_UPDATE_EXPECTED")) {
        QFile out(expectedPath);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(account.toUtf8());
    }
    QFile exp(expectedPath);
    QVERIFY2(exp.open(QIODevice::ReadOnly), qPrintable(expectedPath));
    QCOMPARE(account, QString::fromUtf8(exp.readAll()));

    const QByteArray w1 = rtf::write(&d1, def);
    QTextDocument d2;
    d2.setDefaultFont(def);
    QCOMPARE(load(w1, &d2), QString());
    QCOMPARE(describeDocument(&d2), account);
    QCOMPARE(d2.toRawText(), d1.toRawText());
    // Each list item shows the number it showed before the save.
    auto markers = [](const QTextDocument &d) {
        QStringList out;
        for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
            if (b.textList())
                out << rtf::listItemText(b);
        return out;
    };
    QCOMPARE(markers(d2), markers(d1));
    if (name == QLatin1String("lists-numbering"))
        QCOMPARE(markers(d1).join(QLatin1Char(' ')), QStringLiteral("5. 6. c. d. 1. 2. 3. 1. 2.    1. 7. 8."));
    const QByteArray w2 = rtf::write(&d2, def);
    QCOMPARE(w2, w1);
    if (qEnvironmentVariableIsSet("MALVORIN_DUMP_RTF"))
        qDebug().noquote() << w1;
    // Pictures go back out with the bytes and control words they came with.
    if (name == QLatin1String("picture-wmf"))
        QVERIFY(w1.contains("{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal1440\\pichgoal720\r\n"
                            "010009000003220000000000050000000b0200000000050000000c02e803e803030000000000}"));
    if (name == QLatin1String("picture-png")) {
        const int at = src.indexOf("89504e47");
        QByteArray hex = src.mid(at, src.indexOf('}', at) - at);
        hex.replace("\r\n", "");
        QVERIFY(QByteArray(w1).replace("\r\n", "").contains(hex));
    }
    // Written RTF is 7-bit: every other character is escaped.
    for (char c : w1)
        QVERIFY(uchar(c) < 0x80);
}

void TestRtfRoundTrip::typedDocumentRoundTrips()
{
    RichTextBox box;
    box.setFont(QFont(QStringLiteral("Arial"), 8));
    box.setText(QStringLiteral("Title\nBody with caf\xe9, \x4e2d\x6587 and \U0001F600 text\n\nlast"));
    box.setSelStart(0);
    box.setSelLength(5);
    box.setSelBold(true);
    box.setSelFontSize(8.25);
    box.setSelAlignment(RichTextBox::AlignCenter);
    box.setSelStart(6);
    box.setSelLength(4);
    box.setSelColor(QColor(10, 20, 30));
    box.setSelUnderline(true);
    box.setSelIndent(567);
    box.setSelStart(box.Text().size() - 6);
    box.setSelBullet(true);
    const QString account = describeDocument(box.document());
    const QString rtf = box.TextRTF();

    RichTextBox other;
    other.setFont(QFont(QStringLiteral("Arial"), 8));
    QVERIFY(other.setTextRTF(rtf));
    QCOMPARE(other.Text(), box.Text());
    // Sizes are kept in half-points: 8.25 is written as 8.5 every time.
    QString adjusted = account;
    adjusted.replace(QStringLiteral("size=8.25"), QStringLiteral("size=8.5"));
    QCOMPARE(describeDocument(other.document()), adjusted);
    QCOMPARE(other.TextRTF(), other.TextRTF());
    RichTextBox third;
    third.setFont(QFont(QStringLiteral("Arial"), 8));
    QVERIFY(third.setTextRTF(other.TextRTF()));
    QCOMPARE(third.TextRTF(), other.TextRTF());
}

void TestRtfRoundTrip::saveDoesNotGrowFile()
{
    TestEnv env;
    const QString path = env.file(QStringLiteral("grow.rtf"));
    RichTextBox box;
    QVERIFY(box.LoadFile(fixturePath(QStringLiteral("trailing-par.rtf"))));
    QCOMPARE(box.Text(), QStringLiteral("one\r\ntwo"));
    QVERIFY(box.SaveFile(path));
    QByteArray first;
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        first = f.readAll();
    }
    for (int i = 0; i < 3; ++i) {
        RichTextBox again;
        QVERIFY(again.LoadFile(path));
        QCOMPARE(again.Text(), QStringLiteral("one\r\ntwo"));
        QVERIFY(again.SaveFile(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), first);
    }
}

void TestRtfRoundTrip::fileSaveIsAtomicAndLoadable()
{
    TestEnv env;
    const QString path = env.file(QStringLiteral("doc.rtf"));
    RichTextBox box;
    box.setText(QStringLiteral("saved"));
    QString err;
    QVERIFY2(box.SaveFile(path, RichTextBox::RtfFile, &err), qPrintable(err));
    RichTextBox other;
    QVERIFY(other.LoadFile(path, RichTextBox::RtfFile, &err));
    QCOMPARE(other.Text(), QStringLiteral("saved"));
    // A folder that does not exist: failure with a reason, nothing half-written.
    QVERIFY(!box.SaveFile(env.file(QStringLiteral("no/such/dir/x.rtf")), RichTextBox::RtfFile, &err));
    QVERIFY(!err.isEmpty());
}

void TestRtfRoundTrip::hostileInputStaysBounded_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    const QByteArray head = "{\\rtf1\\ansi ";
    QTest::newRow("deep nesting") << head + QByteArray(300000, '{') + "deep" + QByteArray(300000, '}') + "}" << "deep";
    QTest::newRow("deep, never closed") << head + QByteArray(300000, '{') + "open" << "open";
    QTest::newRow("bin past the end") << head + "a\\bin2147483647 xyz}" << "a";
    QTest::newRow("negative bin") << head + "a\\bin-5 b}" << "ab";
    QTest::newRow("picture bin past the end") << head + "a{\\pict\\pngblip\\bin99999999 ab}"
                                         << QStringLiteral("a") + QChar(QChar::ObjectReplacementCharacter); // kept as a box
    QTest::newRow("huge numbers") << head + "\\fs-99999999999999999999 \\u-99999999999 \\uc99999 x\\li99999999999999 y}" << "xy";
    QTest::newRow("lone backslash") << head + "a\\" << "a";
    QTest::newRow("cut hex") << head + "a\\'4" << "a";
    QTest::newRow("long word") << head + "\\" + QByteArray(100000, 'a') + " b}" << "b";
    QTest::newRow("many fonts") << "{\\rtf1{\\fonttbl" + QByteArray("{\\f1 F;}").repeated(100000) + "}x}" << "x";
    QTest::newRow("bitmap claiming a giant size") // 2^31 x 2^31 pixels, 32 bits each
        << head + "a{\\pict\\dibitmap0 28000000ffffff7fffffff7f01002000" + QByteArray(48, '0') + "}b}"
        << QStringLiteral("a") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral("b");
    // Decoded, but too wide for a PNG: kept as it came, not written as
    // nothing (which split the link around it on the first save only).
    QTest::newRow("bitmap too wide for PNG, in a link")
        << head + "{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt ab{\\pict\\dibitmap0 2800000041420f00010000000100180000"
                  + QByteArray(46, '0') + "}cd}}}"
        << QStringLiteral("ab") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral("cd");
    QTest::newRow("nul bytes") << head + QByteArray("a\0b", 3) + "}" << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    // Cells past the widest edge, one spanning columns a later row made:
    // written joined, not as one wider cell, and read back to the same edges.
    QTest::newRow("a joined cell past the widest edge")
        << QByteArray("{\\rtf1\\f\\cellx200004000\\cellx6\\cellx4lx6000\n\\pard\\intbl Tall\\cell x\\cellx2000\\cellx4000"
                      "\\cellx6000\\pa\\cell widd para\\cell ell\\row\n\\pird Afte\n")
        << QStringLiteral("lx6000\uFDD0Tall\u2029x\u2029widd para\uFDD0ell\uFDD0Afte\uFDD0\uFDD1");
    // The note's list item is taken out of its list again (Qt then deletes
    // the list), and a later item of that list reference must not join it.
    // Nested deeper than kept: the deeper cells are cells of the deepest
    // table kept. Many tables in one cell, each a table of its own.
    QTest::newRow("tables nested forty deep")
        << QByteArray("{\\rtf1\\ansi\\pard\\intbl\\itap40 deep\\nestcell\\itap3 mid\\nestcell\\itap1 top\\cell\\row}")
        << QStringLiteral("\uFDD0\uFDD0\uFDD0\uFDD0deep\uFDD1mid\uFDD1\uFDD1top\uFDD1");
    QTest::newRow("thousands of tables in one cell")
        << "{\\rtf1\\ansi\\pard\\intbl a\\cell" + QByteArray("\\pard\\intbl\\itap2 n\\nestcell\\pard\\intbl\\itap1 t\\par").repeated(3000)
               + "\\cell\\row}"
        << QStringLiteral("\uFDD0a\uFDD0") + QStringLiteral("\uFDD0n\uFDD1t").repeated(3000) + QStringLiteral("\u2029\uFDD1");
    QTest::newRow("a list gone in a note") << QByteArray("{\\rtf{\\footnote\\intbl{\\listtext 1}\\ls2{\\cell\\pard\\row\\listtext 1}\\}")
                                           << QString(QChar(QChar::ParagraphSeparator)) + QStringLiteral("}");
}

void TestRtfRoundTrip::hostileInputStaysBounded()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QElapsedTimer t;
    t.start();
    QTextDocument doc;
    QCOMPARE(load(rtf, &doc), QString());
    QVERIFY2(t.elapsed() < 5000, "reading took too long");
    QCOMPARE(doc.toRawText(), text);
    // Whatever was read writes and reads back the same.
    const QByteArray w1 = rtf::write(&doc, QFont(QStringLiteral("Arial"), 10));
    QTextDocument again;
    QCOMPARE(load(w1, &again), QString());
    QCOMPARE(rtf::write(&again, QFont(QStringLiteral("Arial"), 10)), w1);
}

void TestRtfRoundTrip::onceFailedInputsSaveAlike_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(testSourceDir() + QStringLiteral("/richtext/fuzz/regressions"));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QString &f : files)
        QTest::newRow(qPrintable(f)) << dir.filePath(f);
}

// The inputs the fuzzer once failed on: what is read of each is written,
// and read back it writes the same bytes again (a bookmark after a table
// went into its last cell on the second read).
void TestRtfRoundTrip::onceFailedInputsSaveAlike()
{
    QFETCH(QString, path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QFont def(QStringLiteral("Arial"), 10);
    QTextDocument d1;
    d1.setDefaultFont(def);
    load(f.readAll(), &d1);
    const QByteArray w1 = rtf::write(&d1, def);
    QTextDocument d2;
    d2.setDefaultFont(def);
    QCOMPARE(load(w1, &d2), QString());
    QCOMPARE(rtf::write(&d2, def), w1);
}

// A bitmap whose pixel rows stop short: the rows that are there show, the
// missing ones are black, and reading it twice gives the same picture (not
// whatever memory held).
void TestRtfRoundTrip::cutOffBitmapReadsBlack()
{
    QByteArray dib;
    auto le = [&dib](quint32 v, int n) {
        for (int k = 0; k < n; ++k)
            dib.append(char((v >> (8 * k)) & 0xff));
    };
    le(40, 4), le(8, 4), le(6, 4), le(1, 2), le(24, 2), le(0, 4), le(0, 4), le(3780, 4), le(3780, 4), le(0, 4), le(0, 4);
    for (int i = 0; i < 8 * 2; ++i) // two of the six rows (the bottom ones), red
        dib.append("\x00\x00\xff", 3);
    const QByteArray rtf = "{\\rtf1\\ansi {\\pict\\dibitmap0\\picw8\\pich6 " + dib.toHex() + "}}";
    QByteArray png[2];
    for (QByteArray &bytes : png) {
        QTextDocument doc;
        QCOMPARE(load(rtf, &doc), QString());
        const QTextFragment fr = doc.begin().begin().fragment();
        QVERIFY(fr.isValid() && fr.charFormat().isImageFormat());
        bytes = fr.charFormat().property(rtfpic::PropBytes).toByteArray();
    }
    QCOMPARE(png[0], png[1]);
    const QImage img = QImage::fromData(png[0], "PNG");
    QCOMPARE(img.size(), QSize(8, 6));
    QCOMPARE(img.pixel(3, 5), qRgb(255, 0, 0));
    QCOMPARE(img.pixel(3, 0), qRgb(0, 0, 0));
}

// A small picture made here, in the file form `fmt`.
static QByteArray pictureBytes(const char *fmt)
{
    QImage img(6, 4, QImage::Format_RGB32);
    img.fill(QColor(200, 30, 40));
    img.setPixel(0, 0, qRgb(0, 0, 255));
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, fmt);
    return bytes;
}

// The one picture of `doc`.
static QTextImageFormat onlyPicture(const QTextDocument &doc)
{
    QList<QTextImageFormat> found;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                found << it.fragment().charFormat().toImageFormat();
    return found.size() == 1 ? found.front() : QTextImageFormat();
}

void TestRtfRoundTrip::picturesSurviveSaves_data()
{
    QTest::addColumn<QByteArray>("words"); // the picture group's words before its data
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size"); // on screen
    const QByteArray png = pictureBytes("PNG"), jpeg = pictureBytes("JPEG");
    // Words other programs put before the type and size run past what the
    // reader keeps as it came.
    const QByteArray padding = QByteArray("\\bliptag-1234567890\\blipupi96").repeated(200);
    QTest::newRow("long header, type and size at its end")
        << padding + "\\pngblip\\picw6\\pich4\\picwgoal900\\pichgoal600" << png << int(rtfpic::Png) << QSize(60, 40);
    QTest::newRow("long header, type first")
        << "\\jpegblip" + padding + "\\picwgoal450\\pichgoal300" << jpeg << int(rtfpic::Jpeg) << QSize(30, 20);
    QTest::newRow("no type word, PNG") << QByteArray() << png << int(rtfpic::Png) << QSize(6, 4);
    QTest::newRow("no type word, JPEG") << QByteArray() << jpeg << int(rtfpic::Jpeg) << QSize(6, 4);
    QTest::newRow("long header, no type word")
        << QByteArray("\\picwgoal450\\pichgoal300\\bliptag7") + padding << jpeg << int(rtfpic::Jpeg) << QSize(30, 20);
    QTest::newRow("no type word, PNG with a size")
        << QByteArray("\\picwgoal1500\\pichgoal1000") << png << int(rtfpic::Png) << QSize(100, 67);
}

// Open, save, open the saved file, save again: the picture keeps its bytes,
// its kind and its size each time, and shows as itself, not as a box.
void TestRtfRoundTrip::picturesSurviveSaves()
{
    QFETCH(QByteArray, words);
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QVERIFY(!bytes.isEmpty());
    QByteArray file = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 Before {\\pict" + words + "\r\n"
        + bytes.toHex() + "} after.\\par\r\n}";
    const QFont def(QStringLiteral("Arial"), 10);
    QByteArray saved[2];
    for (QByteArray &out : saved) {
        QTextDocument doc;
        QCOMPARE(load(file, &doc), QString());
        const QTextImageFormat f = onlyPicture(doc);
        QVERIFY2(!f.name().isEmpty(), file.right(300).constData());
        QCOMPARE(f.property(rtfpic::PropBytes).toByteArray(), bytes);
        QCOMPARE(f.property(rtfpic::PropKind).toInt(), kind);
        QCOMPARE(QSize(qRound(f.width()), qRound(f.height())), size);
        const QImage shown = rtfpic::cachedImage(f.name());
        QCOMPARE(shown.size(), QSize(6, 4));
        QCOMPARE(shown, QImage::fromData(bytes).convertToFormat(shown.format()));
        QCOMPARE(doc.toPlainText(), QString(QStringLiteral("Before ") + QChar(0xFFFC) + QStringLiteral(" after.")));
        out = rtf::write(&doc, def);
        QVERIFY(QByteArray(out).replace("\r\n", "").contains(bytes.toHex()));
        file = out;
    }
    QCOMPARE(saved[1], saved[0]);
}

// Long lists are built and written in pieces (see the reader and writer):
// every item stays a bullet or keeps its number, also when only a part of
// the list is written, and the file round-trips.
// A picture shown after hidden text stays shown through saves: hidden
// text's pictures are not read, so it goes out after the hidden text ends.
void TestRtfRoundTrip::pictureAfterHiddenText()
{
    const QByteArray png = pictureBytes("PNG");
    QByteArray file = "{\\rtf1\\ansi{\\v secret}{\\pict\\pngblip\\picw6\\pich4\r\n" + png.toHex() + "} after\\par}";
    const QFont def(QStringLiteral("Arial"), 10);
    QByteArray saved[2];
    for (QByteArray &out : saved) {
        QTextDocument doc;
        doc.setDefaultFont(def);
        QCOMPARE(load(file, &doc), QString());
        QVERIFY2(onlyPicture(doc).property(rtfpic::PropBytes).toByteArray() == png, file.constData());
        QCOMPARE(doc.toPlainText(), QStringLiteral("secret") + QChar(0xFFFC) + QStringLiteral(" after"));
        out = rtf::write(&doc, def);
        file = out;
    }
    QCOMPARE(saved[1], saved[0]);
}

void TestRtfRoundTrip::longListsKeepEveryItem()
{
    const QByteArray bullet = "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 ";
    const QByteArray number = "\\pard{\\pntext\\f0 1.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pndec{\\pntxta.}}"
                              "\\fi-360\\li720 ";
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}";
    for (int i = 1; i <= 150; ++i)
        rtf += bullet + "b" + QByteArray::number(i) + "\\par ";
    rtf += "\\pard plain\\par ";
    for (int i = 1; i <= 120; ++i)
        rtf += number + "n" + QByteArray::number(i) + (i < 120 ? "\\par " : "");
    rtf += "}";

    QTextDocument doc;
    QCOMPARE(load(rtf, &doc), QString());
    QCOMPARE(doc.blockCount(), 271);
    int bullets = 0, numbered = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextList *l = b.textList();
        if (b.text().startsWith(QLatin1Char('b'))) {
            QVERIFY2(l && l->format().style() == QTextListFormat::ListDisc, qPrintable(b.text()));
            ++bullets;
        } else if (b.text().startsWith(QLatin1Char('n'))) {
            QVERIFY2(l && l->format().style() == QTextListFormat::ListDecimal, qPrintable(b.text()));
            QCOMPARE(QStringLiteral("n%1").arg(l->itemNumber(b) + 1), b.text()); // one list, counted through
            ++numbered;
        } else {
            QVERIFY(!l);
        }
    }
    QCOMPARE(bullets, 150);
    QCOMPARE(numbered, 120);

    const QFont def(QStringLiteral("Arial"), 10);
    const QByteArray w1 = rtf::write(&doc, def);
    for (int i = 1; i <= 120; ++i)
        QVERIFY2(w1.contains("{\\pntext\\f0 " + QByteArray::number(i) + ".\\tab}"), qPrintable(QString::number(i)));
    QTextDocument again;
    QCOMPARE(load(w1, &again), QString());
    QCOMPARE(rtf::write(&again, def), w1);

    // Written from the middle of the numbered list, the numbers go on from
    // there: the list starts at that item's number.
    const int from = doc.findBlockByNumber(151 + 100).position();
    const QByteArray part = rtf::write(&doc, def, from, -1);
    QVERIFY(part.contains("\\levelstartat101{"));
    QVERIFY(part.contains("{\\listtext\\f0 101.\\tab}"));
    QVERIFY(part.contains("{\\listtext\\f0 120.\\tab}"));
    QVERIFY(!part.contains("100.\\tab}"));
    QTextDocument pasted;
    QCOMPARE(load(part, &pasted), QString());
    QCOMPARE(rtf::listItemText(pasted.begin()), QStringLiteral("101."));
    QCOMPARE(rtf::listItemText(pasted.lastBlock()), QStringLiteral("120."));
}

void TestRtfRoundTrip::headersKeptWhole_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QByteArray>("kept");   // the header bytes carried to the save
    QTest::addColumn<QString>("dropped");   // what the question before saving names
    QTest::newRow("whole") << QByteArray("{\\rtf1\\ansi{\\header\\pard Head {\\b line}\\par}\\pard Body\\par}")
                           << QByteArray("{\\header\\pard Head {\\b line}\\par}") << QString();
    QTest::newRow("cut off by the end of the file") << QByteArray("{\\rtf1\\ansi\\pard Body\\par{\\header\\pard Head {\\b")
                                                    << QByteArray() << QStringLiteral("headers and footers");
    QTest::newRow("a footer's own font beside a bullet")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}{\\footer\\f1 Foot\\par}"
                      "\\pard{\\pntext\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 item\\par}")
        << QByteArray("{\\footer\\f1 Foot\\par}") << QString();
    QTest::newRow("cut off, nothing before it") << QByteArray("{\\rtf{\\header") << QByteArray()
                                                << QStringLiteral("headers and footers");
}

// A header the file closes is written back as it came; one the file cut off
// is not written (it would take in the text after it, and grow with each
// save) and is named as lost.
void TestRtfRoundTrip::headersKeptWhole()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QByteArray, kept);
    QFETCH(QString, dropped);
    const QFont def(QStringLiteral("Arial"), 10);
    QTextDocument d1;
    d1.setDefaultFont(def);
    QCOMPARE(load(rtf, &d1), QString());
    const rtf::DocumentExtras extras = rtf::documentExtras(&d1);
    QCOMPARE(extras.headersFooters, kept);
    QCOMPARE(rtf::describeDropped(extras.dropped), dropped);

    const QByteArray w1 = rtf::write(&d1, def);
    QVERIFY2(kept.isEmpty() ? !w1.contains("\\header") : w1.contains(kept), w1.constData());
    // Every font of the table has a number of its own.
    QSet<QByteArray> numbers;
    const QRegularExpression fontEntry(QStringLiteral("\\{\\\\f(\\d+)\\\\f"));
    for (auto it = fontEntry.globalMatch(QString::fromLatin1(w1)); it.hasNext();) {
        const QByteArray number = it.next().captured(1).toLatin1();
        QVERIFY2(!numbers.contains(number), w1.constData());
        numbers.insert(number);
    }
    QTextDocument d2;
    d2.setDefaultFont(def);
    QCOMPARE(load(w1, &d2), QString());
    QCOMPARE(d2.toPlainText(), d1.toPlainText());
    QCOMPARE(rtf::write(&d2, def), w1);
}

QTEST_MAIN(TestRtfRoundTrip)
#include "tst_rtfroundtrip.moc"

void TestRtfRoundTrip::ourOwnFilesKeepTheirBytes_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(testSourceDir() + QStringLiteral("/richtext/saved"));
    const QStringList files = dir.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 8);
    for (const QString &f : files)
        QTest::newRow(qPrintable(f)) << dir.filePath(f);
}

void TestRtfRoundTrip::ourOwnFilesKeepTheirBytes()
{
    QFETCH(QString, path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    const QFont def(QStringLiteral("Arial"), 10);
    QTextDocument doc;
    doc.setDefaultFont(def);
    QCOMPARE(load(saved, &doc), QString());
    QCOMPARE(rtf::write(&doc, def), saved);
}

// What is read is written back in the words other programs read.
void TestRtfRoundTrip::writesWhatOthersRead_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QByteArrayList>("words");
    QTest::newRow("super and sub") << "super-sub" << QByteArrayList{"H\\sub 2\\nosupersub O", "mc\\super 2\\nosupersub"};
    QTest::newRow("highlight") << "highlight" << QByteArrayList{"\\highlight1 yellow\\highlight0", "\\chcbpat2 green\\chcbpat0",
                                                           "\\chcbpat3 grey"};
    QTest::newRow("spacing") << "spacing"
                             << QByteArrayList{"\\sb240\\sa120", "\\sl360\\slmult1", "\\sl-300\\slmult0",
                                               "\\sl300\\slmult0"};
    QTest::newRow("page breaks") << "page-breaks"
                                 << QByteArrayList{"One\\par", "still four\\par\r\n\\pard\\page Five",
                                                   "Seven\\par\r\n\\pard\\page Eight",
                                                   "\\par\r\n\\pard\\page Nine"};
    QTest::newRow("nested lists") << "lists-nested"
                                  << QByteArrayList{"{\\*\\listtable{\\list", "\\levelnfc4", "\\levelnfc2",
                                                    "\\ls1\\fi-360\\li720 one", "\\ls1\\ilvl2\\fi-360\\li2160 three",
                                                    "\\ls3\\fi-360\\li720 upper A"};
    QTest::newRow("list numbers") << "lists-numbering"
                                  << QByteArrayList{"\\levelstartat5{", "\\levelnfc4\\levelnfcn4\\leveljc0\\levelfollow0\\levelstartat3{",
                                                    "\\ls3\\fi-360\\li720 going three", "\\ls4\\fi-360\\li720 other one",
                                                    "\\ls6\\fi-720\\li1800 wide one", "\\ls7\\fi-360\\li720 orphan seven"};
    QTest::newRow("notes") << "notes" << QByteArrayList{"Body text\\super 1\\nosupersub  and more",
                                                        "\\super 1\\nosupersub  The first note.", "[JS1] Jo Smith: \\fs16 Check this."};
    // A link is a field again; quotes and backslashes in its target go with
    // the field's escapes, then RTF's.
    QTest::newRow("hyperlinks") << "hyperlinks"
                                << QByteArrayList{"Go to {\\field{\\*\\fldinst HYPERLINK \"https://example.org/a?b=1&c=%22d%22#e\"}"
                                                  "{\\fldrslt\\ul\\cf1 the page}} now.",
                                                  "HYPERLINK \"file:///C:\\\\\\\\Notes\\\\\\\\plan \\\\\"one\\\\\".rtf\"}",
                                                  "HYPERLINK \\\\l \"section2\"}", "{\\fldrslt\\f1\\fs24 mail}}.\\par",
                                                  "HYPERLINK \"http://x.org/\\u20013?\\u-29201?\"}"};
    QTest::newRow("hidden, right to left") << "rtl-hidden"
                                           << QByteArrayList{"right \\v hidden \\cf1 red\\cf0  part \\v0 shown.",
                                                             "\\pard\\qr\\rtlpar\\u1513?", "\\pard\\rtlpar\\b0\\v0 Start"};
    // A shape's picture goes out as a picture of the shape's size, and once.
    QTest::newRow("shapes") << "shapes"
                            << QByteArrayList{"Floating {\\pict\\pngblip\\picw12\\pich6\\picwgoal2160\\pichgoal1440\r\n",
                                              "Inline {\\pict\\pngblip\\picw9\\pich6\\picwgoal1440\\pichgoal960\r\n",
                                              "} beside.", "} in a line.", "box result kept"};
}

void TestRtfRoundTrip::writesWhatOthersRead()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArrayList, words);
    QTextDocument doc;
    const QFont def(QStringLiteral("Arial"), 10);
    doc.setDefaultFont(def);
    QCOMPARE(load(readFixture(fixture + QStringLiteral(".rtf")), &doc), QString());
    const QByteArray out = rtf::write(&doc, def);
    for (const QByteArray &w : words)
        QVERIFY2(out.contains(w), qPrintable(w + " not in\n" + out));
    if (fixture == QLatin1String("shapes")) {
        QCOMPARE(int(out.count("{\\pict")), 3);
        QVERIFY(!out.contains("shp") && !out.contains("fallback") && !out.contains("wmetafile"));
    }
}

// Text read into the middle of a document (a paste) keeps its notes with it:
// they follow what was inserted, not the end of the document.
void TestRtfRoundTrip::notesFollowTheInsertedText()
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("before after"));
    QTextCursor c(&doc);
    c.setPosition(7);
    QVERIFY(rtf::read("{\\rtf1\\ansi pasted{\\super\\chftn}{\\footnote\\pard{\\super\\chftn} its note.}}", c));
    QCOMPARE(doc.toPlainText(), QStringLiteral("before pasted1\n1 its note.\nafter"));
}

// Every cell of every table: "row,column rows x columns: text", its
// paragraphs joined by "/".
// A table's shape and each cell's paragraphs ("0,1 1x1: first/second"); a
// table nested in a cell in brackets where it stands among them.
static QStringList tableCells(const QTextDocument &doc, const QTextTable *t)
{
    QStringList out{QStringLiteral("table %1x%2").arg(t->rows()).arg(t->columns())};
    for (int r = 0; r < t->rows(); ++r) {
        for (int c = 0; c < t->columns(); ++c) {
            const QTextTableCell cell = t->cellAt(r, c);
            if (cell.row() != r || cell.column() != c)
                continue;
            QStringList paragraphs;
            for (QTextBlock b = doc.findBlock(cell.firstPosition()); b.isValid() && b.position() <= cell.lastPosition();) {
                QTextFrame *f = doc.frameAt(b.position());
                if (f != t) {
                    while (f->parentFrame() != t)
                        f = f->parentFrame();
                    const auto *inner = qobject_cast<QTextTable *>(f);
                    paragraphs.append(QLatin1Char('[') + tableCells(doc, inner).join(QStringLiteral("; ")) + QLatin1Char(']'));
                    b = doc.findBlock(inner->lastPosition() + 1);
                    continue;
                }
                paragraphs.append(b.text());
                b = b.next();
            }
            out.append(QStringLiteral("%1,%2 %3x%4: %5").arg(r).arg(c).arg(cell.rowSpan()).arg(cell.columnSpan())
                           .arg(paragraphs.join(QLatin1Char('/'))));
        }
    }
    return out;
}

static QStringList cellTexts(const QTextDocument &doc)
{
    QStringList out;
    for (QTextFrame *f : doc.rootFrame()->childFrames())
        if (const auto *t = qobject_cast<QTextTable *>(f))
            out += tableCells(doc, t);
    return out;
}

void TestRtfRoundTrip::tablesKeepTheirCells_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("text"); // the paragraphs outside tables
    QTest::newRow("merged and nested") << readFixture(QStringLiteral("table-merged.rtf"))
        << QStringList{"table 3x4", "0,0 1x3: Merged across", "0,3 1x1: Third", "1,0 2x1: Tall", "1,1 1x1: x",
                       "1,2 1x1: y", "1,3 1x1: z", "2,1 1x2: wide/second para", "2,3 1x1: last",
                       "table 1x2", "0,0 1x1: outer", "0,1 1x1: /[table 1x2; 0,0 1x1: n1; 0,1 1x1: n2]/tail"}
        << "Heading before|After|The end.";
    QFile lo(testSourceDir() + QStringLiteral("/richtext/interop/libreoffice-tables.rtf"));
    QVERIFY(lo.open(QIODevice::ReadOnly));
    QTest::newRow("LibreOffice") << lo.readAll()
        << QStringList{"table 4x3", "0,0 1x1: Name", "0,1 1x2: Wide merged heading", "1,0 2x1: Tall cell",
                       "1,1 1x1: Bold word", "1,2 1x1: Plum", "2,1 1x1: Apple", "2,2 1x1: Pear/Second line",
                       "3,0 1x1: Left", "3,1 1x1: Middle", "3,2 1x1: Right"}
        << "Before the table.|After the table.";
    QTest::newRow("table first and last") << QByteArray("{\\rtf1\\ansi\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row}")
        << QStringList{"table 1x2", "0,0 1x1: a", "0,1 1x1: b"} << "";
    QTest::newRow("two tables, one empty paragraph between")
        << QByteArray("{\\rtf1\\ansi x\\par\\trowd\\cellx1000\\pard\\intbl one\\cell\\row\\pard\\par"
                      "\\trowd\\cellx1500\\pard\\intbl two\\cell\\row\\pard y\\par}")
        << QStringList{"table 1x1", "0,0 1x1: one", "table 1x1", "0,0 1x1: two"} << "x||y";
    QTest::newRow("wider than any page, a merged row")
        << QByteArray("{\\rtf1\\ansi\\trowd\\cellx1000\\cellx601803\\pard\\intbl a\\cell b\\cell\\row"
                      "\\trowd\\clmgf\\cellx1000\\clmrg\\cellx601803\\pard\\intbl wide\\cell\\cell\\row}")
        << QStringList{"table 2x2", "0,0 1x1: a", "0,1 1x1: b", "1,0 1x2: wide"} << "";
    QTest::newRow("cells without widths, empty cells")
        << QByteArray("{\\rtf1\\ansi\\pard\\intbl a\\cell\\cell c\\cell\\row\\pard\\intbl d\\cell\\row\\pard after}")
        << QStringList{"table 2x3", "0,0 1x1: a", "0,1 1x1: ", "0,2 1x1: c", "1,0 1x1: d", "1,1 1x1: ", "1,2 1x1: "}
        << "after";
    QTest::newRow("empty cells under a merge")
        << QByteArray("{\\rtf1\\ansi\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl a\\cell b\\cell c\\cell\\row"
                      "\\trowd\\clvmrg\\cellx1000\\cellx3000\\pard\\intbl\\cell\\pard\\intbl\\fs20\\cell\\row\\pard end}")
        << QStringList{"table 2x3", "0,0 2x1: a", "0,1 1x1: b", "0,2 1x1: c", "1,1 1x2: "} << "end";
    // A cell's mark ends a paragraph: after a paragraph mark, an empty one.
    QTest::newRow("empty paragraphs in cells")
        << QByteArray("{\\rtf1\\ansi\\trowd\\cellx1000\\cellx2000\\pard\\intbl\\par\\cell a\\par\\par\\cell\\row}")
        << QStringList{"table 1x2", "0,0 1x1: /", "0,1 1x1: a//"} << "";
    QTest::newRow("empty paragraphs before a table that ends the text")
        << QByteArray("{\\rtf1\\ansi x\\par\\par\\trowd\\cellx1000\\pard\\intbl a\\cell\\row}")
        << QStringList{"table 1x1", "0,0 1x1: a"} << "x";
    // A list that starts at 3 in a cell, going on after the table.
    QTest::newRow("a numbered list in a cell")
        << QByteArray("{\\rtf1\\ansi{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0\\levelstartat3"
                      "{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}\\listid7}}"
                      "{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}}"
                      "\\trowd\\cellx2000\\cellx4000\\pard\\intbl\\ls1\\fi-360\\li720 one\\par two\\cell\\pard\\intbl b\\cell\\row"
                      "\\pard\\ls1\\fi-360\\li720 three\\par}")
        << QStringList{"table 1x2", "0,0 1x1: one/two", "0,1 1x1: b"} << "three";
    // Lists do not run into a table, from cell to cell or out of it, also
    // where a cell is left without its mark, a paragraph is cut off by the
    // table, or a row's cells come later than the rows after it.
    QTest::newRow("a nested list around a cell left without its mark")
        << QByteArray("{\\rtf1\\ansi\\ls1\\ilvl1 a\\par b{\\intbl c}d\\par}")
        << QStringList{"table 1x1", "0,0 1x1: c"} << "a|b|d";
    QTest::newRow("a nested list in a cell after a paragraph cut off by the table")
        << QByteArray("{\\rtf1\\ansi\\ls1\\ilvl1 a\\par\\pard b{\\intbl\\ls1\\ilvl1 c\\cell\\row}\\ls1\\ilvl1 d\\par}")
        << QStringList{"table 1x1", "0,0 1x1: c"} << "a|b|d";
    // A numbered list going on from the text into a cell keeps counting,
    // also from an empty item before a table that starts the text.
    const QByteArray numbered = "{\\rtf1\\ansi{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0\\levelstartat1"
                                "{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}\\listid7}}"
                                "{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}}";
    QTest::newRow("a numbered list going on in a cell")
        << numbered + "\\pard\\ls1\\fi-360\\li720 one\\par\\trowd\\cellx2000\\pard\\intbl\\ls1\\fi-360\\li720 two\\cell\\row}"
        << QStringList{"table 1x1", "0,0 1x1: two"} << "one";
    QTest::newRow("a numbered list going on in a cell from an empty item")
        << numbered + "\\pard\\ls1\\fi-360\\li720\\par\\trowd\\cellx2000\\pard\\intbl\\ls1\\fi-360\\li720 two\\cell\\row}"
        << QStringList{"table 1x1", "0,0 1x1: two"} << "";
    QTest::newRow("a nested list in cells, a row's cell added by the row after")
        << QByteArray("{\\rtf\\ls2\\ilvl1\\intbl a\\row\\cell b}")
        << QStringList{"table 2x2", "0,0 1x1: a", "0,1 1x1: ", "1,0 1x1: ", "1,1 1x1: b"} << "";
    // A column added to a table of one column whose cell spans three rows.
    QTest::newRow("a column added beside a cell over three rows")
        << QByteArray("{\\rtf1\\ansi\\trowd\\cellx1000\\pard\\intbl a\\cell\\row\\trowd\\clvmgf\\cellx1000\\pard\\intbl b\\cell\\row"
                      "\\trowd\\clvmrg\\cellx1000\\pard\\intbl\\cell\\row\\trowd\\clvmrg\\cellx1000\\pard\\intbl\\cell\\row"
                      "\\trowd\\cellx1000\\cellx2000\\pard\\intbl c\\cell d\\cell\\row}")
        << QStringList{"table 5x2", "0,0 1x1: a", "0,1 1x1: ", "1,0 3x1: b", "1,1 1x1: ", "2,1 1x1: ", "3,1 1x1: ",
                       "4,0 1x1: c", "4,1 1x1: d"} << "";
}

// A table read is a table in the document, each cell's text in its cell;
// written and read again it is the same, and written again the same bytes.
void TestRtfRoundTrip::tablesKeepTheirCells()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, cells);
    QFETCH(QString, text);
    const QFont def(QStringLiteral("Arial"), 10);
    QTextDocument d1;
    d1.setDefaultFont(def);
    QCOMPARE(load(rtf, &d1), QString());
    QCOMPARE(cellTexts(d1), cells);
    QStringList outside;
    for (QTextBlock b = d1.begin(); b.isValid(); b = b.next())
        if (!QTextCursor(b).currentTable())
            outside.append(b.text());
    // Qt keeps a paragraph before a table that starts the document and after
    // one that ends it: empty ones.
    QCOMPARE(outside.join(QLatin1Char('|')).remove(QRegularExpression(QStringLiteral("^\\|+|\\|+$"))), text);

    const QByteArray w1 = rtf::write(&d1, def);
    QTextDocument d2;
    d2.setDefaultFont(def);
    QCOMPARE(load(w1, &d2), QString());
    QCOMPARE(cellTexts(d2), cells);
    QCOMPARE(describeDocument(&d2), describeDocument(&d1));
    QCOMPARE(rtf::write(&d2, def), w1);
    if (qEnvironmentVariableIsSet("MALVORIN_DUMP_RTF"))
        qDebug().noquote() << w1;
}

// A cell's own borders, top/left/bottom/right: style, width drawn (px),
// colour when given ("solid 1/none/double 2 #0000ff/none").
static QString cellBorders(const QTextTableCell &cell)
{
    const QTextFormat f = cell.format();
    if (!f.hasProperty(rtf::kCellBorderStyles[0]))
        return QString();
    static const char *const styles[] = {"none", "dotted", "dashed", "solid", "double", "dotdash",
                                         "dotdotdash", "groove", "ridge", "inset", "outset"};
    QStringList sides;
    for (int side = 0; side < 4; ++side) {
        const int style = f.intProperty(rtf::kCellBorderStyles[side]);
        QString one = QLatin1String(style >= 0 && style <= 10 ? styles[style] : "?");
        if (style != QTextFrameFormat::BorderStyle_None) {
            one += QStringLiteral(" %1").arg(f.doubleProperty(rtf::kCellBorderWidths[side]));
            if (f.hasProperty(rtf::kCellBorderBrushes[side]))
                one += QLatin1Char(' ') + f.brushProperty(rtf::kCellBorderBrushes[side]).color().name();
        }
        sides.append(one);
    }
    return QStringLiteral(" borders=") + sides.join(QLatin1Char('/'));
}

// Each table's left edge (as given, and as shown), the room in its cells
// when given, and each cell's shading, vertical alignment and borders.
static QStringList tableLooks(const QTextDocument &doc)
{
    QStringList out;
    for (QTextFrame *f : doc.rootFrame()->childFrames()) {
        const auto *t = qobject_cast<QTextTable *>(f);
        if (!t)
            continue;
        out.append(QStringLiteral("left=%1 shown=%2").arg(t->format().intProperty(rtf::TableLeftProperty))
                       .arg(qRound(t->format().leftMargin() * 15)));
        if (t->format().hasProperty(rtf::TableGapProperty) && t->format().intProperty(rtf::TableGapProperty) >= 0)
            out.last() += QStringLiteral(" gap=%1").arg(t->format().intProperty(rtf::TableGapProperty));
        for (int r = 0; r < t->rows(); ++r)
            for (int c = 0; c < t->columns(); ++c) {
                const QTextTableCell cell = t->cellAt(r, c);
                const QString looks = cellLooks(cell) + cellBorders(cell);
                if (cell.row() == r && cell.column() == c && !looks.isEmpty())
                    out.append(QStringLiteral("%1,%2").arg(r).arg(c) + looks);
            }
    }
    return out;
}

void TestRtfRoundTrip::tableLooksKept_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("looks");
    QTest::addColumn<QByteArrayList>("words"); // in the bytes written
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("edit"); // the word the user changes; none: types into the first cell
    const QByteArray colors = "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";
    // The second row names nothing: nothing of the first row's cells runs on.
    QTest::newRow("shaded, centred, bottom, row heights, left offset")
        << colors + "\\trowd\\trgaph108\\trleft360\\trrh400\\clcbpat1\\cellx2000\\clvertalc\\cellx4000"
                    "\\clvertalb\\clcbpat2\\cellx6000\\pard\\intbl a\\cell b\\cell c\\cell\\row"
                    "\\trowd\\trgaph108\\trleft360\\trrh-300\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl d\\cell e\\cell f\\cell\\row"
                    "\\pard after\\par}"
        << QStringList{"left=360 shown=360 gap=108", "0,0 bg=#ff0000", "0,1 valign=middle", "0,2 bg=#0000ff valign=bottom"}
        << QByteArrayList{"\\trleft360\\clcbpat", "\\cellx2000\\clvertalc\\cellx4000\\clvertalb\\clcbpat", "\\trleft360\\cellx2000\\cellx4000\\cellx6000"}
        << "2 row heights" << "b";
    // Pattern shading: the pattern colour over the background by its share.
    QTest::newRow("pattern shading, automatic colours, top named")
        << colors + "\\trowd\\clcfpat1\\clcbpat2\\clshdng2500\\cellx1000\\clshdng5000\\cellx2000\\clcbpat2\\clshdng0\\cellx3000"
                    "\\clvertalt\\clcbpat0\\cellx4000\\pard\\intbl a\\cell b\\cell c\\cell d\\cell\\row}"
        << QStringList{"left=0 shown=0", "0,0 bg=#4000bf", "0,1 bg=#808080", "0,2 bg=#0000ff"}
        << QByteArrayList{"\\clcbpat", "\\cellx3000\\cellx4000"} << "" << "b";
    // A cell joined to the one above keeps the top cell's looks; a table left
    // of the margin is shown at the margin and written where it was.
    QTest::newRow("merged cells, negative offset")
        << colors + "\\trowd\\trleft-108\\clvmgf\\clvertalb\\clcbpat1\\cellx1000\\cellx2000\\pard\\intbl top\\cell x\\cell\\row"
                    "\\trowd\\trleft-108\\clvmrg\\clcbpat2\\cellx1000\\clcbpat2\\cellx2000\\pard\\intbl\\cell y\\cell\\row}"
        << QStringList{"left=-108 shown=0", "0,0 bg=#ff0000 valign=bottom", "1,1 bg=#0000ff"}
        << QByteArrayList{"\\trleft-108\\clvmrg\\clvertalb\\clcbpat1\\cellx1000\\clcbpat2\\cellx2000"} << "" << "x";
    // Text typed into an empty cell is plain text, not shaded by the cell.
    QTest::newRow("typed into an empty shaded cell")
        << colors + "\\trowd\\clvertalc\\clcbpat1\\cellx2000\\pard\\intbl\\cell\\row}"
        << QStringList{"left=0 shown=0", "0,0 bg=#ff0000 valign=middle"}
        << QByteArrayList{"\\clvertalc\\clcbpat1\\cellx2000\r\n\\pard\\intbl typed\\cell"} << "" << "";
    // A text background does not shade the cell whose empty paragraph takes
    // it, here one joined to the cell above that the file leaves unmarked.
    QTest::newRow("text background, a joined cell left without its mark")
        << colors + "\\chcbpat1 x\\par\\trowd\\cellx1000\\clvmgf\\cellx2000\\pard\\intbl a\\cell\\cell\\row"
                    "\\trowd\\cellx1000\\clvmrg\\cellx2000\\pard\\intbl b\\cell\\row}"
        << QStringList{"left=0 shown=0"} << QByteArrayList{"\\cellx1000\\clvmgf\\cellx2000"} << "" << "b";
    // Cells joined as a later row asks keep every paragraph's looks: an empty
    // cell's, a cell's last empty one, and one in the cell beside.
    QTest::newRow("an empty cell's indent, its column split by the next row")
        << QByteArray("{\\rtf1\\ansi\\trowd\\cellx2000\\pard\\li720\\intbl\\cell\\row"
                      "\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row}")
        << QStringList{"left=0 shown=0"} << QByteArrayList{"\\cellx2000\r\n\\pard\\li720\\intbl\\cell"} << "" << "a";
    QTest::newRow("a cell's last empty paragraph, the cell below joined to it")
        << QByteArray("{\\rtf1\\ansi\\trowd\\clvmgf\\cellx2000\\pard\\intbl l\\par\\pard\\fi360\\intbl\\cell\\row"
                      "\\trowd\\clvmrg\\cellx2000\\pard\\intbl\\cell\\row}")
        << QStringList{"left=0 shown=0"} << QByteArrayList{"\\pard\\fi360\\intbl\\cell"} << "" << "l";
    QTest::newRow("an empty cell's indent beside a cell the row below joins")
        << QByteArray("{\\rtf1\\ansi\\trowd\\clvmgf\\cellx1000\\cellx2000\\pard\\intbl a\\cell\\pard\\fi360\\intbl\\cell\\row"
                      "\\trowd\\clvmrg\\cellx1000\\cellx2000\\pard\\intbl\\cell\\pard\\intbl b\\cell\\row}")
        << QStringList{"left=0 shown=0"} << QByteArrayList{"\\pard\\fi360\\intbl\\cell"} << "" << "a";
    QTest::newRow("an empty cell's indent, the cell below joined to it")
        << QByteArray("{\\rtf1\\ansi\\trowd\\clvmgf\\cellx1000\\cellx2000\\pard\\li720\\intbl\\cell\\pard\\intbl x\\cell\\row"
                      "\\trowd\\clvmrg\\cellx1000\\cellx2000\\pard\\intbl\\cell y\\cell\\row}")
        << QStringList{"left=0 shown=0"} << QByteArrayList{"\\clvmgf\\cellx1000\\cellx2000\r\n\\pard\\li720\\intbl\\cell"} << "" << "x";
    // Borders are each cell's own: a row without any keeps none (the table
    // is drawn with the rows' own), a double bottom stays one double line,
    // widths and colours as given; the room in the cells as given.
    QTest::newRow("a row without borders, a double bottom, a gap")
        << colors + "\\trowd\\trgaph70\\trleft-70\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrdb\\brdrw30"
                    "\\clbrdrr\\brdrs\\brdrw10\\cellx2000\\clbrdrb\\brdrdot\\brdrw45\\brdrcf2\\cellx4000"
                    "\\pard\\intbl a\\cell b\\cell\\row\\trowd\\trgaph70\\trleft-70\\cellx2000\\cellx4000"
                    "\\pard\\intbl c\\cell d\\cell\\row\\pard after\\par}"
        << QStringList{"left=-70 shown=0 gap=70", "0,0 borders=solid 1/solid 1/double 2/solid 1",
                       "0,1 borders=none/none/dotted 3 #0000ff/none", "1,0 borders=none/none/none/none",
                       "1,1 borders=none/none/none/none"}
        << QByteArrayList{"\\trowd\\trgaph70\\trleft-70\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrdb\\brdrw30"
                          "\\clbrdrr\\brdrs\\brdrw10\\cellx2000\\clbrdrb\\brdrdot\\brdrw45\\brdrcf1\\cellx4000",
                          "\\trowd\\trgaph70\\trleft-70\\cellx2000\\cellx4000"}
        << "" << "c";
    // Paragraph and row borders are not a cell's: the style words after
    // them change no cell.
    QTest::newRow("paragraph and row borders")
        << QByteArray("{\\rtf1\\ansi\\trowd\\trbrdrt\\brdrs\\brdrw10\\cellx2000\\pard\\intbl\\brdrb\\brdrdb a\\cell\\row}")
        << QStringList{"left=0 shown=0"} << QByteArrayList{"\\trowd\\cellx2000"} << "" << "a";
}

// A table's cell shading, vertical alignment and left edge are shown and
// written back, and a second save writes the same bytes; row heights are
// named as lost before the save.
void TestRtfRoundTrip::tableLooksKept()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, looks);
    QFETCH(QByteArrayList, words);
    QFETCH(QString, dropped);
    QFETCH(QString, edit);
    const QFont def(QStringLiteral("Arial"), 10);
    QTextDocument d1;
    d1.setDefaultFont(def);
    QCOMPARE(load(rtf, &d1), QString());
    QCOMPARE(tableLooks(d1), looks);
    QCOMPARE(rtf::describeDropped(rtf::documentExtras(&d1).dropped), dropped);

    // The user changes a word in a cell, or types into an empty one.
    if (!edit.isEmpty()) {
        QTextCursor word = d1.find(edit);
        QVERIFY(!word.isNull());
        word.insertText(QStringLiteral("changed"));
    } else {
        QTextCursor c(&d1);
        c.movePosition(QTextCursor::NextBlock);
        QVERIFY(c.currentTable());
        c.insertText(QStringLiteral("typed"));
    }

    const QByteArray w1 = rtf::write(&d1, def);
    for (const QByteArray &w : words)
        QVERIFY2(w1.contains(w), (w + " not in " + w1).constData());
    QTextDocument d2;
    d2.setDefaultFont(def);
    QCOMPARE(load(w1, &d2), QString());
    QCOMPARE(tableLooks(d2), looks);
    if (!edit.isEmpty()) // typed text carries its cell's format in Qt, written without it
        QCOMPARE(describeDocument(&d2), describeDocument(&d1));
    QVERIFY(rtf::documentExtras(&d2).dropped.isEmpty());
    QCOMPARE(rtf::write(&d2, def), w1);
    if (qEnvironmentVariableIsSet("MALVORIN_DUMP_RTF"))
        qDebug().noquote() << w1;
}

// A cell past the row's edges in a table already at the widest edge (88 in):
// it keeps its text and its place, squeezed to a column just past the edge
// before; the first save reads back to the same file.
void TestRtfRoundTrip::cellPastTheWidestEdge()
{
    const QFont def(QStringLiteral("Arial"), 10);
    QTextDocument d1;
    d1.setDefaultFont(def);
    QCOMPARE(load("{\\rtf1\\ansi\\trowd\\cellx200008\\pard\\intbl a\\cell b\\cell\\row}", &d1), QString());
    const QStringList cells{"table 1x2", "0,0 1x1: a", "0,1 1x1: b"};
    QCOMPARE(cellTexts(d1), cells);
    const QByteArray w1 = rtf::write(&d1, def);
    QVERIFY2(w1.contains("\\cellx126720\\cellx126725"), w1.constData());
    QTextDocument d2;
    d2.setDefaultFont(def);
    QCOMPARE(load(w1, &d2), QString());
    QCOMPARE(cellTexts(d2), cells);
    QCOMPARE(rtf::write(&d2, def), w1);
}

// A no-break space in a link's target is written percent-encoded: as the
// text's \~ it would not be read back inside the field's instruction.
void TestRtfRoundTrip::linkTargetWithANoBreakSpace()
{
    const QFont def(QStringLiteral("Arial"), 10);
    QTextDocument d1;
    d1.setDefaultFont(def);
    QCOMPARE(load("{\\rtf1\\ansi{\\field{\\*\\fldinst HYPERLINK \"http://x.org/a\\'a0b\"}{\\fldrslt go}}\\par}", &d1),
             QString());
    const QByteArray w1 = rtf::write(&d1, def);
    QVERIFY2(w1.contains("HYPERLINK \"http://x.org/a%C2%A0b\""), w1.constData());
    QTextDocument d2;
    d2.setDefaultFont(def);
    QCOMPARE(load(w1, &d2), QString());
    QCOMPARE(rtf::write(&d2, def), w1);
}

// A cell's paragraphs are written as any other: a link in a cell is a field
// there again, hidden text stays hidden, a right-to-left paragraph keeps its
// direction.
void TestRtfRoundTrip::linksAndHiddenTextInCells()
{
    const QByteArray rtf = "{\\rtf1\\ansi\\trowd\\cellx2000\\cellx4000\\pard\\intbl See "
                           "{\\field{\\*\\fldinst HYPERLINK \"https://example.org/a\"}{\\fldrslt here}} now\\cell"
                           "\\pard\\intbl\\rtlpar b{\\v  secret}\\cell\\row\\pard after "
                           "{\\field{\\*\\fldinst HYPERLINK \"https://example.org/b\"}{\\fldrslt there}}\\par}";
    const QFont def(QStringLiteral("Arial"), 10);
    QTextDocument d1;
    d1.setDefaultFont(def);
    QCOMPARE(load(rtf, &d1), QString());
    QCOMPARE(cellTexts(d1), QStringList({"table 1x2", "0,0 1x1: See here now", "0,1 1x1: b secret"}));
    const QString described = describeDocument(&d1);
    QVERIFY2(described.contains(QStringLiteral("\"here\" font=Arial size=12 href=\"https://example.org/a\"")), qPrintable(described));
    QVERIFY2(described.contains(QStringLiteral("\" secret\" font=Arial size=12 hidden")), qPrintable(described));
    QVERIFY2(described.contains(QStringLiteral(" rtl cell=0,1")), qPrintable(described));

    const QByteArray w1 = rtf::write(&d1, def);
    QVERIFY2(w1.contains("\\intbl See {\\field{\\*\\fldinst HYPERLINK \"https://example.org/a\"}{\\fldrslt here}} now\\cell"),
             w1.constData());
    QVERIFY2(w1.contains("{\\field{\\*\\fldinst HYPERLINK \"https://example.org/b\"}{\\fldrslt there}}"), w1.constData());
    QTextDocument d2;
    d2.setDefaultFont(def);
    QCOMPARE(load(w1, &d2), QString());
    QCOMPARE(describeDocument(&d2), described);
    QCOMPARE(rtf::write(&d2, def), w1);
}
