/*
 * Checks that rich-text documents move between RichTextBox and LibreOffice Writer without losing
 * text or formatting, using RTF fixtures from the interop folder and RTF written inline by the
 * tests. Tests that need only this program load a fixture, read it back through the box's
 * selection getters or the describeDocument account, save, reload and compare. Tests that need the
 * office run it headless through the LibreOffice class to convert files to plain text, HTML, flat
 * OpenDocument or PDF, then turn those outputs into comparable lists with small XML and regex
 * readers. Most round trips take the office's reading of its own file as the expectation, type one
 * word over here, save, convert again and compare. Several tests keep a static office and
 * OfficeRound so the office starts once per format for all data rows, and each office test skips
 * when soffice, or where it is needed pdftotext, cannot be found.
 */
#include "helper_richtext.h"
#include "richtext/ListMarkers.h"
#include "richtext/PagePrint.h"
#include "richtext/RtfExtras.h"
#include "richtext/RichTextBox.h"
#include "richtext/RtfReader.h"
#include "TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>
#include <vector>
#include <QTextTable>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QXmlStreamReader>
#include <QFontMetricsF>
#include <QImage>
#include <QSet>
#include <QSizeF>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>

// Interop with a real word processor (LibreOffice Writer): its RTF opens here
// with the same text and formatting, and RTF written here reads there with
// the same text, bold, italic, colours and sizes.
class TestRtfInterop : public QObject {
    Q_OBJECT
private slots:
    // Each slot ending in _data supplies rows to the slot of the same name without the suffix;
    // QTest runs that slot once per row and names a failure by its row tag.
    void libreOfficeFileOpens();
    void libreOfficeFileOpens_formats_data();
    void libreOfficeFileOpens_formats();
    void libreOfficeFileRoundTrips();
    void libreOfficeReadsOurRtf();
    void notesAndListsOpen();
    void notesAndListsOpen_formats_data();
    void notesAndListsOpen_formats();
    void notesAndListsSurviveLibreOffice();
    void pageAndHeadersSurviveLibreOffice_data();
    void pageAndHeadersSurviveLibreOffice();
    void tableOpensAsTable();
    void editedTableSurvivesLibreOffice();
    void cellLooksSurviveLibreOffice();
    void handWrittenTablesSurviveLibreOffice_data();
    void handWrittenTablesSurviveLibreOffice();
    void officeTablesSurviveLibreOffice_data();
    void officeTablesSurviveLibreOffice();
    void nestedTablesSurviveLibreOffice_data();
    void nestedTablesSurviveLibreOffice();
    void officePicturesOpenAndPaste_data();
    void officePicturesOpenAndPaste();
    void officeLinkHiddenRtlOpen();
    void officeDocumentsSurviveAnEdit_data();
    void officeDocumentsSurviveAnEdit();
    void listNumbersOpen_data();
    void listNumbersOpen();
    void listNumbersSurviveLibreOffice_data();
    void listNumbersSurviveLibreOffice();
    void sectionBreaksSurviveLibreOffice();
    void listLabelsSurviveLibreOffice_data();
    void listLabelsSurviveLibreOffice();
    void sectionPagesSurviveLibreOffice_data();
    void sectionPagesSurviveLibreOffice();
    void bookmarksSurviveLibreOffice_data();
    void bookmarksSurviveLibreOffice();
    void documentsNameWhatTheyLose_data();
    void documentsNameWhatTheyLose();
};

// Fixtures are read from the test source tree, not the build tree, so testSourceDir() must point
// at the sources; the name is appended unchecked, so a missing fixture only shows up later as a
// failed load, copy or conversion.
static QString interopPath(const QString &name)
{
    return testSourceDir() + QStringLiteral("/richtext/interop/") + name;
}

// Fixture names, all relative to interopPath. documentsNameWhatTheyLose_data keeps its own list of
// every .rtf in the folder, partly by literal name, so a renamed or added fixture also needs its
// entry there.
static const char kFeaturesFile[] = "libreoffice-features.rtf";
static const char kNotesFile[] = "libreoffice-notes-lists.rtf";
static const char kPageFile[] = "libreoffice-page-header.rtf";
static const char kTablesFile[] = "libreoffice-tables.rtf";
static const char kListsFile[] = "libreoffice-list-numbers.rtf";

// One of LibreOffice's files, in a box with the font it was written with.
static void loadFixture(RichTextBox &box, const char *name = kFeaturesFile)
{
    // The font is set before loading; the expected accounts and values in the tests (font=Arial
    // size=10, a normal size of 10 points) are written for a box with this font.
    box.setFont(QFont(QStringLiteral("Arial"), 10));
    QString err;
    // QVERIFY2 returns only from this helper, not from the calling test; a caller then goes on
    // with an empty box and fails at its own next check, with the reader's error message printed
    // here.
    QVERIFY2(box.LoadFile(interopPath(QLatin1String(name)), RichTextBox::RtfFile, &err), qPrintable(err));
}

// The expected list assumes Text() separates paragraphs with CRLF, so splitting gives one string
// per paragraph; within them it also fixes a line break kept inside a paragraph (QChar 0x2028), a
// tab, a non-breaking space and the object replacement character that stands for the picture.
void TestRtfInterop::libreOfficeFileOpens()
{
    RichTextBox box;
    loadFixture(box);
    const QStringList expected = {
        QStringLiteral("Plain bold italic underline strike bold italic"),
        QStringLiteral("Times text Courier text"),
        QStringLiteral("eight twelve twenty"),
        QStringLiteral("red green blue"),
        QStringLiteral("left aligned"),
        QStringLiteral("centred"),
        QStringLiteral("right aligned"),
        QStringLiteral("left indent one inch"),
        QStringLiteral("hanging indent paragraph"),
        QStringLiteral("right indent and first line"),
        QStringLiteral("first bullet"),
        QStringLiteral("second bullet"),
        QStringLiteral("line one") + QChar(0x2028) + QStringLiteral("line two"),
        QStringLiteral("tab\tseparated"),
        QStringLiteral("caf\xe9 \x20ac na\xefve \x2014 \x201cquoted\x201d \x041f\x0440\x0438\x0432\x0435\x0442 \x4e2d\x6587 no")
            + QChar(0x00A0) + QStringLiteral("break"),
        QStringLiteral("picture ") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral(" after"),
        QStringLiteral("The end."),
    };
    // The whole document is compared at once, so a paragraph dropped, merged or split anywhere
    // fails this test with the full list printed.
    QCOMPARE(box.Text().split(QStringLiteral("\r\n")), expected);
}

void TestRtfInterop::libreOfficeFileOpens_formats_data()
{
    // Each row names the word to select, the attribute read from the selection and its expected
    // value. Indents are in twips, 1440 to the inch: 1440 is one inch, -720 a hanging first line
    // half an inch back and 360 a quarter-inch first-line indent.
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("attr");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("bold") << "bold" << "bold" << QVariant(true);
    // The "Plain" row is the negative case for bold, and "no bullet" below the negative case for
    // bullets, so a reader that set everything would still fail.
    QTest::newRow("plain") << "Plain" << "bold" << QVariant(false);
    QTest::newRow("italic") << "italic" << "italic" << QVariant(true);
    QTest::newRow("underline") << "underline" << "underline" << QVariant(true);
    QTest::newRow("strike") << "strike" << "strike" << QVariant(true);
    // Both "bold italic" rows select the same run and read a different attribute of it; the search
    // position for them is chosen in the test body.
    QTest::newRow("bold italic b") << "bold italic" << "bold" << QVariant(true);
    QTest::newRow("bold italic i") << "bold italic" << "italic" << QVariant(true);
    QTest::newRow("times") << "Times text" << "font" << QVariant(QStringLiteral("Times New Roman"));
    QTest::newRow("courier") << "Courier text" << "font" << QVariant(QStringLiteral("Courier New"));
    QTest::newRow("arial") << "Plain" << "font" << QVariant(QStringLiteral("Arial"));
    // Sizes are compared as doubles in the test, so the row values are written as 8.0, 12.0 and
    // 20.0 points.
    QTest::newRow("size 8") << "eight" << "size" << QVariant(8.0);
    QTest::newRow("size 12") << "twelve" << "size" << QVariant(12.0);
    QTest::newRow("size 20") << "twenty" << "size" << QVariant(20.0);
    QTest::newRow("red") << "red" << "color" << QVariant(QColor(255, 0, 0));
    QTest::newRow("green") << "green" << "color" << QVariant(QColor(0, 128, 0));
    QTest::newRow("blue") << "blue" << "color" << QVariant(QColor(0, 0, 255));
    // Alignments are stored as plain ints so that the string comparison in the test compares the
    // enum values as numbers.
    QTest::newRow("left") << "left aligned" << "align" << QVariant(int(RichTextBox::AlignLeft));
    QTest::newRow("centre") << "centred" << "align" << QVariant(int(RichTextBox::AlignCenter));
    QTest::newRow("right") << "right aligned" << "align" << QVariant(int(RichTextBox::AlignRight));
    QTest::newRow("left indent") << "left indent one inch" << "indent" << QVariant(1440);
    QTest::newRow("hanging li") << "hanging indent" << "indent" << QVariant(1440);
    QTest::newRow("hanging fi") << "hanging indent" << "first" << QVariant(-720);
    QTest::newRow("right indent") << "right indent and" << "right" << QVariant(1440);
    QTest::newRow("first line") << "right indent and" << "first" << QVariant(360);
    QTest::newRow("bullet") << "first bullet" << "bullet" << QVariant(true);
    QTest::newRow("bullet 2") << "second bullet" << "bullet" << QVariant(true);
    QTest::newRow("no bullet") << "The end." << "bullet" << QVariant(false);
}

void TestRtfInterop::libreOfficeFileOpens_formats()
{
    // The tests rely on Find leaving its match selected; every Sel* getter below reads the
    // attribute of that selection.
    QFETCH(QString, word);
    QFETCH(QString, attr);
    QFETCH(QVariant, value);
    RichTextBox box;
    loadFixture(box);
    // "bold italic" also reads across "bold" and "italic": take the last one.
    const int from = word == QLatin1String("bold italic") ? box.Find(QStringLiteral("strike")) : 0;
    // Case and whole-word matching keep each row's word to its intended run; a negative result
    // means the word is missing from the fixture and the row stops here.
    QVERIFY(box.Find(word, from, -1, RichTextBox::FindMatchCase | RichTextBox::FindWholeWord) >= 0);
    // got stays invalid when attr names none of the branches below, and the check after it treats
    // an invalid result as a selection whose value is mixed, so a misspelt attribute fails rather
    // than passing.
    QVariant got;
    if (attr == "bold") got = box.SelBold();
    else if (attr == "italic") got = box.SelItalic();
    else if (attr == "underline") got = box.SelUnderline();
    else if (attr == "strike") got = box.SelStrikethru();
    else if (attr == "font") got = box.SelFontName();
    else if (attr == "size") got = box.SelFontSize();
    else if (attr == "color") got = box.SelColor();
    else if (attr == "align") got = box.SelAlignment();
    else if (attr == "indent") got = box.SelIndent();
    else if (attr == "first") got = box.SelHangingIndent();
    else if (attr == "right") got = box.SelRightIndent();
    else if (attr == "bullet") got = box.SelBullet();
    QVERIFY2(got.isValid(), "mixed where one value was expected");
    // Colours compare as QColor and sizes as double so that 8 and 8.0 match; all else compares as
    // text, so booleans read "true" or "false" and alignments and indents their integer value.
    if (attr == "color")
        QCOMPARE(got.value<QColor>(), value.value<QColor>());
    else if (attr == "size")
        QCOMPARE(got.toDouble(), value.toDouble());
    else
        QCOMPARE(got.toString(), value.toString());
}

void TestRtfInterop::libreOfficeFileRoundTrips()
{
    // TestEnv supplies the env.file path for the saved copy, so the fixture in the source tree is
    // never written over.
    TestEnv env;
    RichTextBox box;
    loadFixture(box);
    // The picture keeps its size (80 x 60 pixels) and its PNG bytes.
    QVERIFY(box.TextRTF().contains(QStringLiteral("\\pngblip")));
    QVERIFY(box.TextRTF().contains(QStringLiteral("89504e47")));
    // The account is taken before saving so the reloaded document is compared with what was
    // loaded; matching both the account and the RTF text shows that saving and reading again keeps
    // everything the reader kept.
    const QString account = describeDocument(box.document());
    const QString path = env.file(QStringLiteral("lo.rtf"));
    QVERIFY(box.SaveFile(path));
    RichTextBox again;
    // The second box gets the same font so both accounts start from the same default font.
    again.setFont(box.font());
    QVERIFY(again.LoadFile(path));
    QCOMPARE(describeDocument(again.document()), account);
    QCOMPARE(again.TextRTF(), box.TextRTF());
}

// --- LibreOffice reading what we write -------------------------------------------

// LibreOffice run headless, with a profile and an output folder of its own.
class LibreOffice {
public:
    // m_soffice is looked up on PATH when the object is made; an empty path means the office is
    // not installed, and every test checks this before its first conversion.
    bool installed() const { return !m_soffice.isEmpty(); }
    // All the office's files live in this one temporary folder: inputs the tests write, the home
    // and profile folders and the out folder of converted files, all removed with the object.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // `file` converted to `format` ("html", "txt:..."): the bytes of the file
    // it made. False when that failed; log then says why.
    bool convert(const QString &format, const QString &file, QByteArray *bytes)
    {
        // A one-file convertAll; the bytes are looked up by the very path passed in, so `file` is
        // the key exactly as given.
        QHash<QString, QByteArray> made;
        if (!convertAll(format, {file}, &made))
            return false;
        *bytes = made.value(file);
        return true;
    }
    // Each of `files` converted to `format` in one start of the office: the
    // bytes made of each, by its path (the files' names must differ).
    bool convertAll(const QString &format, const QStringList &files, QHash<QString, QByteArray> *made)
    {
        // Standard output and error are merged so log holds everything the office printed.
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = referenceProgramEnvironment();
        // HOME points inside the temporary folder so the office neither reads nor changes the
        // settings of the user running the tests.
        env.insert(QStringLiteral("HOME"), path(QStringLiteral("home"))); // nothing in the user's own
        p.setProcessEnvironment(env);
        // A profile of its own for each LibreOffice object, passed as a file URL; two objects
        // never share one.
        const QString profile = QUrl::fromLocalFile(path(QStringLiteral("profile"))).toString();
        const QString out = path(QStringLiteral("out"));
        // The out and home folders are made before the start; failing to make either fails the
        // call without touching log.
        if (!QDir().mkpath(out) || !QDir().mkpath(path(QStringLiteral("home"))))
            return false;
        // All files go on one command line so one start of the office converts them all; each
        // output is named after its input's base name plus the format's extension, which is why
        // the inputs' names must differ.
        const QStringList arguments = QStringList{QStringLiteral("-env:UserInstallation=") + profile,
                                                  QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                                  QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), out}
                                      + files;
        // A headless office now and then hangs at its start and never ends:
        // such a start is ended and made once more.
        bool finished = false;
        // At most two starts; each may run up to 300000 ms, five minutes. A start that does not
        // finish is killed and waited for, so the same QProcess can start again.
        for (int attempt = 0; attempt < 2 && !finished; ++attempt) {
            p.start(m_soffice, arguments);
            finished = p.waitForFinished(300000);
            if (!finished) {
                p.kill();
                p.waitForFinished();
            }
        }
        // log is set here, or from the office's output below, only after a start; a call that
        // fails earlier leaves the previous log in place.
        if (!finished) {
            log = QStringLiteral("timed out twice");
            return false;
        }
        log = QString::fromLocal8Bit(p.readAll());
        // A crash or a nonzero exit code fails the whole batch, even when some outputs were
        // written.
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return false;
        // The extension is the format up to its first colon: "txt:Text (encoded):UTF8" gives
        // "txt", while "html", "fodt" and "pdf" stay as they are.
        const QString extension = format.section(QLatin1Char(':'), 0, 0);
        for (const QString &file : files) {
            // Outputs are found by the input's completeBaseName: for a file .../ours-lists.rtf
            // converted to txt, the bytes are read from out/ours-lists.txt.
            QFile f(QDir(out).filePath(QFileInfo(file).completeBaseName() + QLatin1Char('.') + extension));
            // One missing output fails the whole call, with its name added to log; made may then
            // already hold the bytes of the files before it.
            if (!f.open(QIODevice::ReadOnly)) {
                log += QStringLiteral("\nnothing made of ") + file;
                return false;
            }
            made->insert(file, f.readAll());
        }
        return true;
    }
    // Where convertAll puts what it makes of `file`.
    QString madeOf(const QString &file, const QString &extension) const
    {
        // The same naming rule as convertAll, for callers that need the output file itself, such
        // as a PDF handed to pdfinfo and pdftotext, rather than its bytes.
        return QDir(path(QStringLiteral("out"))).filePath(QFileInfo(file).completeBaseName() + QLatin1Char('.') + extension);
    }
    // The office's output of the last call, or why it failed; the tests print it in their failure
    // messages.
    QString log;

private:
    // Looked up once per object; tests that keep a static LibreOffice look it up once for all
    // their rows.
    const QString m_soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QTemporaryDir m_dir;
};

// The format of the first fragment holding `word`.
static QTextCharFormat formatOf(const QTextDocument &doc, const QString &word)
{
    // Returns the format of the first fragment whose text contains `word` anywhere, so "Normal"
    // finds the fragment that begins "Normal words here" and a fragment spanning several words
    // gives that whole run's format. With no match a default QTextCharFormat comes back, which
    // reads as not bold and not italic.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(word))
                return it.fragment().charFormat();
    return QTextCharFormat();
}

void TestRtfInterop::libreOfficeReadsOurRtf()
{
    LibreOffice lo;
    if (!lo.installed())
        QSKIP("skipped: LibreOffice (soffice) is not installed");
    RichTextBox box;
    // Set before any text, so the Arial 10 expected for the unstyled "Normal" run is what the box
    // writes.
    box.setFont(QFont(QStringLiteral("Arial"), 10));
    box.setText(QStringLiteral("Normal words here\nBoldword and Italicword\nRedword Blueword Bigword\n"
                               "caf\xe9 \x20ac \x041f\x0440\x0438\x0432\x0435\x0442 \x4e2d\x6587"));
    // A QVERIFY inside the lambda returns only from the lambda: when the word is missing, f() is
    // skipped, the test goes on, and it fails at the later format checks as well.
    auto style = [&](const QString &w, const std::function<void()> &f) {
        QVERIFY(box.Find(w, 0, -1, RichTextBox::FindMatchCase) >= 0);
        f();
    };
    style(QStringLiteral("Boldword"), [&] { box.setSelBold(true); });
    style(QStringLiteral("Italicword"), [&] { box.setSelItalic(true); });
    style(QStringLiteral("Redword"), [&] { box.setSelColor(QColor(255, 0, 0)); });
    style(QStringLiteral("Blueword"), [&] { box.setSelColor(QColor(0, 0, 255)); });
    style(QStringLiteral("Bigword"), [&] { box.setSelFontSize(24); });
    // Saved inside the office's temporary folder; convert then writes ours.txt and ours.html into
    // its out folder, the second overwriting no file of the first.
    const QString rtfPath = lo.path(QStringLiteral("ours.rtf"));
    QVERIFY(box.SaveFile(rtfPath));

    QByteArray txt;
    // The text filter with UTF-8 output; the text may start with a byte-order mark and its lines
    // end in CRLF, and trailing newlines follow the last paragraph, all removed below before
    // comparing.
    QVERIFY2(lo.convert(QStringLiteral("txt:Text (encoded):UTF8"), rtfPath, &txt), qPrintable(lo.log));
    QString text = QString::fromUtf8(txt);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // Text() is brought to LF line ends too, and the office's text must then match it exactly,
    // every non-ASCII character included.
    QCOMPARE(text, box.Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    QByteArray html;
    QVERIFY2(lo.convert(QStringLiteral("html"), rtfPath, &html), qPrintable(lo.log));
    QTextDocument doc;
    // Qt's HTML reader turns the office's markup into char formats, so the checks below test what
    // Qt makes of the HTML, not the HTML itself.
    doc.setHtml(QString::fromUtf8(html));
    // The HTML's plain text, trimmed, must equal the text export cleaned up above.
    QCOMPARE(doc.toPlainText().trimmed(), text);
    // Any weight from DemiBold up counts as bold, and the unstyled run must stay below it.
    QVERIFY(formatOf(doc, QStringLiteral("Boldword")).fontWeight() >= QFont::DemiBold);
    QVERIFY(formatOf(doc, QStringLiteral("Normal")).fontWeight() < QFont::DemiBold);
    QVERIFY(formatOf(doc, QStringLiteral("Italicword")).fontItalic());
    QVERIFY(!formatOf(doc, QStringLiteral("Boldword")).fontItalic());
    QCOMPARE(formatOf(doc, QStringLiteral("Redword")).foreground().color(), QColor(255, 0, 0));
    QCOMPARE(formatOf(doc, QStringLiteral("Blueword")).foreground().color(), QColor(0, 0, 255));
    QCOMPARE(formatOf(doc, QStringLiteral("Bigword")).fontPointSize(), 24.0);
    // A point size of 0 means the HTML gave the run no size of its own; otherwise it must be the
    // box's 10 points.
    const double normal = formatOf(doc, QStringLiteral("Normal")).fontPointSize();
    QVERIFY2(normal == 0 || normal == 10.0, qPrintable(QString::number(normal)));
}

// --- a LibreOffice document with notes, breaks, spacing and lists --------------

static QStringList notesAndListsText()
{
    // The expected paragraphs of the notes fixture: note marks stay in the body as plain
    // characters ("here1", "endnotei"), and the notes' own texts come last, after the body, each
    // led by its mark.
    return {
        QStringLiteral("Footnote here1 and another2 then an endnotei end."),
        QStringLiteral("Water is H2O and E equals mc2 here."),
        QStringLiteral("Some highlighted words in a line."),
        QStringLiteral("Spaced paragraph with room above, below and between lines."),
        QStringLiteral("Paragraph with lines at least a quarter inch apart."),
        QStringLiteral("Level one"),
        QStringLiteral("Level two"),
        QStringLiteral("Level three"),
        QStringLiteral("Back to one"),
        QStringLiteral("Number one"),
        QStringLiteral("Letter a"),
        QStringLiteral("Roman i"),
        QStringLiteral("Roman ii"),
        QStringLiteral("Number two"),
        QStringLiteral("Upper A"),
        QStringLiteral("Upper B"),
        QStringLiteral("Roman I"),
        QStringLiteral("Roman II"),
        QStringLiteral("Inside a two-column section."),
        QStringLiteral("After the section."),
        QStringLiteral("On a new page."),
        QStringLiteral("The end."),
        QStringLiteral("1 First footnote text."),
        QStringLiteral("2 Second footnote text."),
        QStringLiteral("i The endnote text."),
    };
}

void TestRtfInterop::notesAndListsOpen()
{
    RichTextBox box;
    loadFixture(box, kNotesFile);
    // The whole paragraph list is compared at once, so the notes' texts must come after "The end."
    // and in this order.
    QCOMPARE(box.Text().split(QStringLiteral("\r\n")), notesAndListsText());
}

void TestRtfInterop::notesAndListsOpen_formats_data()
{
    // Lines of the document's account (see describeDocument): a paragraph's
    // format and the runs that follow it.
    QTest::addColumn<QString>("lines");
    // Each row is a piece of the describeDocument account: "P" lines give a paragraph's format
    // with indents in twips, and lines indented by two spaces give each following run's text and
    // format, with super and sub marking raised and lowered text.
    QTest::newRow("footnote marks")
        << "  \"Footnote here\" font=Arial size=10\n  \"1\" font=Arial size=10 super\n"
           "  \" and another\" font=Arial size=10\n  \"2\" font=Arial size=10 super\n";
    QTest::newRow("endnote mark") << "  \" then an endnote\" font=Arial size=10\n  \"i\" font=Arial size=10 super\n";
    QTest::newRow("footnote text") << "  \"1\" font=Arial size=10 super\n  \" First footnote text.\" font=Arial size=10\n";
    QTest::newRow("endnote text") << "  \"i\" font=Arial size=10 super\n  \" The endnote text.\" font=Arial size=10\n";
    QTest::newRow("subscript and superscript")
        << "  \"Water is H\" font=Arial size=10\n  \"2\" font=Arial size=10 sub\n"
           "  \"O and E equals mc\" font=Arial size=10\n  \"2\" font=Arial size=10 super\n";
    QTest::newRow("highlight") << "  \"highlighted words\" font=Arial size=10 bg=#ffff00\n";
    // sb=360 and sa=180 are twips, a quarter and an eighth of an inch, the same lengths
    // notesAndListsSurviveLibreOffice reads back from the HTML as 0.25 and 0.125 inches.
    QTest::newRow("spacing") << "P left li=0 fi=0 ri=0 sb=360 sa=180 lines=150%\n  \"Spaced paragraph";
    // sl>=360 is an at-least line spacing of 360 twips, a quarter inch, read back from the HTML as
    // a line-height of 0.25 inches.
    QTest::newRow("line spacing at least") << "P left li=0 fi=0 ri=0 sl>=360\n  \"Paragraph with lines";
    // The section leaves no mark in the account: the paragraphs before, inside and after it are
    // plain paragraphs in one run, which is what this row pins down.
    QTest::newRow("section break") << "  \"Roman II\" font=Arial size=10\nP left li=0 fi=0 ri=0\n"
                                      "  \"Inside a two-column section.\" font=Arial size=10\nP left li=0 fi=0 ri=0\n"
                                      "  \"After the section.\"";
    QTest::newRow("page break") << "P left li=0 fi=0 ri=0 page-before\n  \"On a new page.\"";
    // level counts from 0 and each level indents a further 720 twips, giving 720, 1440 and 2160,
    // all with a hanging first line of -360; the outer level shows no level at all, and the shape
    // names the bullet.
    QTest::newRow("nested bullets")
        << "P left li=720 fi=-360 ri=0 bullet\n  \"Level one\" font=Arial size=10\n"
           "P left li=1440 fi=-360 ri=0 circle level=1 item=1\n  \"Level two\" font=Arial size=10\n"
           "P left li=2160 fi=-360 ri=0 square level=2 item=1\n  \"Level three\" font=Arial size=10\n"
           "P left li=720 fi=-360 ri=0 bullet\n  \"Back to one\"";
    // item is the paragraph's number within its list: "Number two" is item 2 of the same list as
    // "Number one", so the nested items between did not restart it.
    QTest::newRow("nested numbers")
        << "P left li=720 fi=-360 ri=0 numbered item=1\n  \"Number one\" font=Arial size=10\n"
           "P left li=1440 fi=-360 ri=0 lower-alpha level=1 item=1\n  \"Letter a\" font=Arial size=10\n"
           "P left li=2160 fi=-360 ri=0 lower-roman level=2 item=1\n  \"Roman i\" font=Arial size=10\n"
           "P left li=2160 fi=-360 ri=0 lower-roman level=2 item=2\n  \"Roman ii\" font=Arial size=10\n"
           "P left li=720 fi=-360 ri=0 numbered item=2\n  \"Number two\"";
    // Only the second item of each of these lists is checked; item=2 shows each counts on from its
    // first item.
    QTest::newRow("upper letters") << "P left li=720 fi=-360 ri=0 upper-alpha item=2\n  \"Upper B\"";
    QTest::newRow("upper roman") << "P left li=720 fi=-360 ri=0 upper-roman item=2\n  \"Roman II\"";
}

void TestRtfInterop::notesAndListsOpen_formats()
{
    // Each row is searched as a substring of the whole account, so spaces, quotes and newlines
    // must match exactly; a failure prints the whole account to compare with.
    QFETCH(QString, lines);
    TestEnv env;
    RichTextBox box;
    loadFixture(box, kNotesFile);
    const QString account = describeDocument(box.document());
    QVERIFY2(account.contains(lines), qPrintable(account));
    // Saved here and opened again: the same.
    const QString path = env.file(QStringLiteral("notes.rtf"));
    // The reloaded copy must give the whole account, not just the row's part, so every row also
    // checks that saving and reading again loses nothing.
    QVERIFY(box.SaveFile(path));
    RichTextBox again;
    again.setFont(box.font());
    QVERIFY(again.LoadFile(path));
    QCOMPARE(describeDocument(again.document()), account);
}

// The fragments of `doc` holding exactly `text`, in order.
static QList<QTextCharFormat> formatsOf(const QTextDocument &doc, const QString &text)
{
    // Exact text equality, unlike formatOf: "2" matches only fragments that are just "2", the note
    // marks and the raised or lowered digits, returned in document order.
    QList<QTextCharFormat> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text() == text)
                out.append(it.fragment().charFormat());
    return out;
}

static QTextBlock blockOf(const QTextDocument &doc, const QString &text)
{
    // The first block whose text starts with `text`; an invalid QTextBlock when none does, whose
    // textList() is null.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().startsWith(text))
            return b;
    return QTextBlock();
}

// The style attribute of the HTML paragraph that holds `text`.
static QString paragraphStyle(const QString &html, const QString &text)
{
    // Finds the first place `text` occurs in the raw HTML and walks back to the nearest "<p"
    // before it, returning that tag from "<p" up to, but not including, its ">". The text must be
    // distinctive enough to occur first in the wanted paragraph; it is empty when `text` or a "<p"
    // before it is missing.
    const qsizetype at = html.indexOf(text);
    const qsizetype p = at < 0 ? -1 : html.lastIndexOf(QLatin1String("<p"), at);
    if (p < 0)
        return QString();
    const qsizetype end = html.indexOf(QLatin1Char('>'), p);
    return html.mid(p, end - p);
}

// A length of `v` `unit`s in inches: the office writes the units of its locale.
static double inches(double v, const QString &unit)
{
    // Anything that is not in, cm or mm is taken as points: 0.64 cm gives 0.252 in, 9 mm gives
    // 0.354 in and 18 pt gives 0.25 in.
    return unit == QLatin1String("in") ? v : unit == QLatin1String("cm") ? v / 2.54 : unit == QLatin1String("mm") ? v / 25.4 : v / 72;
}

// A length in a style ("margin-top: 0.64cm") in inches, or -1 when the
// property is not there.
static double styleInches(const QString &style, const QString &property)
{
    // The property must be followed by a colon, an unsigned number and a unit: in "margin-top:
    // 0.64cm; margin-bottom: 0.32cm", "margin-top" captures 0.64 and cm and gives about 0.252. A
    // negative length or a unit other than these four does not match and gives -1.
    const QRegularExpression re(QRegularExpression::escape(property) + QStringLiteral(R"(\s*:\s*([0-9.]+)(in|cm|mm|pt)\b)"));
    const QRegularExpressionMatch m = re.match(style);
    if (!m.hasMatch())
        return -1;
    return inches(m.captured(1).toDouble(), m.captured(2));
}
// Within the rounding of the two places the office writes.
static bool sameLength(double inches, double expected) { return qAbs(inches - expected) <= 0.006; }

void TestRtfInterop::notesAndListsSurviveLibreOffice()
{
    LibreOffice lo;
    if (!lo.installed())
        QSKIP("skipped: LibreOffice (soffice) is not installed");
    RichTextBox box;
    loadFixture(box, kNotesFile);
    const QString rtfPath = lo.path(QStringLiteral("notes.rtf"));
    // Saved as notes.rtf in the office's folder; the HTML made of it is read back from there.
    QVERIFY(box.SaveFile(rtfPath));

    QByteArray html;
    QVERIFY2(lo.convert(QStringLiteral("html"), rtfPath, &html), qPrintable(lo.log));
    const QString source = QString::fromUtf8(html);
    QTextDocument doc;
    doc.setHtml(source);

    // The same text, the notes' included.
    // (HTML's line breaks inside list items read as spaces at their ends.)
    QStringList paragraphs;
    // Blank paragraphs are dropped and the rest trimmed before comparing with the fixture's own
    // list, so the office's HTML must keep every paragraph, the notes' texts included, in the same
    // order.
    for (const QString &p : doc.toPlainText().split(QLatin1Char('\n')))
        if (!p.trimmed().isEmpty())
            paragraphs.append(p.trimmed());
    QCOMPARE(paragraphs, notesAndListsText());

    // The formats.
    const QList<QTextCharFormat> twos = formatsOf(doc, QStringLiteral("2"));
    QVERIFY(twos.size() >= 3); // the second footnote's mark, H2O, mc2
    QCOMPARE(twos.at(0).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    QCOMPARE(twos.at(1).verticalAlignment(), QTextCharFormat::AlignSubScript);
    QCOMPARE(twos.at(2).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    // value(0) gives a default format when no fragment is exactly "i", so a missing mark fails the
    // comparison instead of indexing past the end.
    QCOMPARE(formatsOf(doc, QStringLiteral("i")).value(0).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    QCOMPARE(formatsOf(doc, QStringLiteral("highlighted words")).value(0).background().color(), QColor(255, 255, 0));

    // Spacing in inches, which Qt's HTML reader does not take: read from the
    // paragraph's own style.
    const QString spaced = paragraphStyle(source, QStringLiteral("Spaced"));
    // 0.25 and 0.125 in are the fixture's space before of 360 twips and space after of 180 twips.
    QVERIFY2(sameLength(styleInches(spaced, QStringLiteral("margin-top")), 0.25), qPrintable(spaced));
    QVERIFY2(sameLength(styleInches(spaced, QStringLiteral("margin-bottom")), 0.125), qPrintable(spaced));
    QVERIFY2(spaced.contains(QLatin1String("line-height: 150%")), qPrintable(spaced));
    // The ">" ties the match to text that begins an element's content, so an earlier "Paragraph"
    // inside other text is passed over.
    const QString atLeast = paragraphStyle(source, QStringLiteral(">Paragraph"));
    QVERIFY2(sameLength(styleInches(atLeast, QStringLiteral("line-height")), 0.25), qPrintable(atLeast));
    // pageBreakPolicy is a set of flags, so only the always-before bit is tested.
    QVERIFY(blockOf(doc, QStringLiteral("On a new page.")).blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);

    // Lists: three nested levels and the number styles.
    struct Item { const char *text; int depth; QTextListFormat::Style style; };
    const Item items[] = {
        {"Level one", 1, QTextListFormat::ListDisc},         {"Level two", 2, QTextListFormat::ListCircle},
        {"Level three", 3, QTextListFormat::ListSquare},     {"Back to one", 1, QTextListFormat::ListDisc},
        {"Number one", 1, QTextListFormat::ListDecimal},     {"Letter a", 2, QTextListFormat::ListLowerAlpha},
        {"Roman ii", 3, QTextListFormat::ListLowerRoman},    {"Number two", 1, QTextListFormat::ListDecimal},
        {"Upper B", 1, QTextListFormat::ListUpperAlpha},     {"Roman II", 1, QTextListFormat::ListUpperRoman},
    };
    for (const Item &it : items) {
        const QTextBlock b = blockOf(doc, QLatin1String(it.text));
        // QVERIFY2 ends the test at the first paragraph outside a list, so textList() is never
        // null in the lines after it.
        QVERIFY2(b.textList(), it.text);
        // HTML's nested bullet lists carry no shape: a bullet is enough.
        const auto style = rtf::listStyle(b.textList()->format());
        if (it.style == QTextListFormat::ListCircle || it.style == QTextListFormat::ListSquare)
            QVERIFY2(style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
                         || style == QTextListFormat::ListSquare, it.text);
        else
            QCOMPARE(style, it.style);
        QCOMPARE(b.textList()->format().indent(), it.depth);
    }
    // Pointer equality: "Number two" must sit in the very QTextList of "Number one", so the nested
    // lists between did not end it. itemNumber counts from 0, so 1 means the second item.
    QCOMPARE(blockOf(doc, QStringLiteral("Number two")).textList(), blockOf(doc, QStringLiteral("Number one")).textList());
    QCOMPARE(blockOf(doc, QStringLiteral("Number two")).textList()->itemNumber(blockOf(doc, QStringLiteral("Number two"))), 1);
}


// --- a LibreOffice letter on an A5 landscape page with a header and footer -------

// The opening tag of the first element `name` whose attribute `attr` is
// `value` (any when `value` is empty).
static QString tagOf(const QString &xml, const QString &name, const QString &attr = QString(),
                     const QString &value = QString())
{
    // Matches "<name" followed by whitespace, so "style:page-layout" does not find
    // "style:page-layout-properties", and a tag with no attributes is never found. With attr
    // given, the tag must contain attr="value" literally, quotes included; the first such tag in
    // the whole text is returned, empty when none.
    const QRegularExpression re(QLatin1Char('<') + QRegularExpression::escape(name) + QStringLiteral(R"(\s[^>]*>)"));
    for (auto it = re.globalMatch(xml); it.hasNext();) {
        const QString tag = it.next().captured(0);
        if (attr.isEmpty() || tag.contains(attr + QStringLiteral("=\"") + value + QLatin1Char('"')))
            return tag;
    }
    return QString();
}

static QString attrOf(const QString &tag, const QString &attr)
{
    // The value between the quotes of attr="..." in one tag; an empty string when the attribute is
    // missing. The tests pass full prefixed names such as "fo:margin-left".
    const QRegularExpression re(QRegularExpression::escape(attr) + QStringLiteral("=\"([^\"]*)\""));
    return re.match(tag).captured(1);
}

// An office length ("21.001cm", "0.5in") in inches; -1 when missing.
static double inches(const QString &length)
{
    // Reuses styleInches by turning the length into the style "x: <length>": "21.001cm" gives
    // about 8.268 in, and an empty or unitless length gives -1.
    return styleInches(QStringLiteral("x: ") + length, QStringLiteral("x"));
}

// What LibreOffice makes of an RTF file's page: its size, orientation and
// margins, and the texts of its header and footer.
struct OfficePage {
    // -1 marks a length that was not found, which fails the comparisons with the expected page.
    double width = -1, height = -1, left = -1, right = -1, top = -1, bottom = -1;
    QString orientation, header, footer;
};

// Follows the first master page to its page layout by name: the master's style:page-layout-name,
// then the style:page-layout with that style:name, then the first page-layout-properties after it.
// The header and footer are the master page's header and footer elements with every tag removed
// and the ends trimmed.
static OfficePage officePage(const QString &fodt)
{
    OfficePage p;
    const QString master = tagOf(fodt, QStringLiteral("style:master-page"));
    const QString layoutName = attrOf(master, QStringLiteral("style:page-layout-name"));
    // The position of the layout tag is found by searching for its whole text; when no layout
    // matches, the tag is empty, indexOf of an empty string gives 0, and the properties are then
    // searched from the start of the file.
    const qsizetype layoutAt = fodt.indexOf(tagOf(fodt, QStringLiteral("style:page-layout"), QStringLiteral("style:name"), layoutName));
    const QString props = tagOf(fodt.mid(layoutAt), QStringLiteral("style:page-layout-properties"));
    p.width = inches(attrOf(props, QStringLiteral("fo:page-width")));
    p.height = inches(attrOf(props, QStringLiteral("fo:page-height")));
    p.left = inches(attrOf(props, QStringLiteral("fo:margin-left")));
    p.right = inches(attrOf(props, QStringLiteral("fo:margin-right")));
    p.top = inches(attrOf(props, QStringLiteral("fo:margin-top")));
    p.bottom = inches(attrOf(props, QStringLiteral("fo:margin-bottom")));
    p.orientation = attrOf(props, QStringLiteral("style:print-orientation"));
    const qsizetype at = fodt.indexOf(master);
    // The master page's XML, from its opening tag up to its closing tag, so the header and footer
    // found are this page's own.
    const QString masterXml = fodt.mid(at, fodt.indexOf(QStringLiteral("</style:master-page>"), at) - at);
    const auto text = [&masterXml](const QString &element) {
        // The element is searched without attributes, as "<style:header>"; when it is missing or
        // its end comes before its start, the text is empty.
        const qsizetype from = masterXml.indexOf(QLatin1Char('<') + element + QLatin1Char('>'));
        const qsizetype to = masterXml.indexOf(QStringLiteral("</") + element + QLatin1Char('>'));
        if (from < 0 || to < from)
            return QString();
        QString inner = masterXml.mid(from, to - from);
        // Removing every tag leaves only text, so paragraphs inside a header are joined with
        // nothing between them.
        inner.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        return inner.trimmed();
    };
    p.header = text(QStringLiteral("style:header"));
    p.footer = text(QStringLiteral("style:footer"));
    return p;
}

void TestRtfInterop::pageAndHeadersSurviveLibreOffice_data()
{
    QTest::addColumn<bool>("edit");
    QTest::newRow("saved as opened") << false;
    QTest::newRow("a word edited") << true;
}

void TestRtfInterop::pageAndHeadersSurviveLibreOffice()
{
    QFETCH(bool, edit);
    LibreOffice lo;
    if (!lo.installed())
        QSKIP("skipped: LibreOffice (soffice) is not installed");
    // The office's own reading of its file (page-header.fodt: A5 landscape,
    // margins 0.5, 0.75, 0.6 and 0.4 inches, a header and a footer).
    QByteArray fodt;
    // The fixture is copied into the office's folder, as letter.rtf, before converting; its fodt
    // lands in the out folder next to the one later made of ours.rtf.
    const QString original = lo.path(QStringLiteral("letter.rtf"));
    QVERIFY(QFile::copy(interopPath(QLatin1String(kPageFile)), original));
    QVERIFY2(lo.convert(QStringLiteral("fodt"), original, &fodt), qPrintable(lo.log));
    const OfficePage before = officePage(QString::fromUtf8(fodt));
    // A5 is 21 by 14.8 cm, so the landscape page must be about 8.268 in wide and 5.827 in high,
    // each within 0.01 in.
    QVERIFY(qAbs(before.width - 21 / 2.54) < 0.01 && qAbs(before.height - 14.8 / 2.54) < 0.01);
    QCOMPARE(before.orientation, QStringLiteral("landscape"));
    QVERIFY(qAbs(before.left - 0.5) < 0.01 && qAbs(before.right - 0.75) < 0.01);
    QVERIFY(qAbs(before.top - 0.6) < 0.01 && qAbs(before.bottom - 0.4) < 0.01);
    QCOMPARE(before.header, QStringLiteral("Running head of the letter"));
    QCOMPARE(before.footer, QStringLiteral("Footer line of the letter"));

    // Opened here, a word typed over, saved.
    RichTextBox box;
    // The same fixture opened here; its two paragraphs, read as CRLF-separated text, must be the
    // letter's.
    loadFixture(box, kPageFile);
    QCOMPARE(box.Text(), QStringLiteral("Dear friend, see you in november at the lake.\r\nThe second paragraph of the letter."));
    if (edit) {
        // The tests rely on Find selecting "november"; keyClicks then types over the selection,
        // replacing it with "December".
        QVERIFY(box.Find(QStringLiteral("november"), 0, -1, RichTextBox::FindMatchCase) >= 0);
        QTest::keyClicks(&box, QStringLiteral("December"));
        QVERIFY(box.Text().contains(QStringLiteral("in December at")));
    }
    const QString ours = lo.path(QStringLiteral("ours.rtf"));
    QVERIFY(box.SaveFile(ours));

    QVERIFY2(lo.convert(QStringLiteral("fodt"), ours, &fodt), qPrintable(lo.log));
    const OfficePage after = officePage(QString::fromUtf8(fodt));
    // Exact comparisons of doubles: both pages come from the office reading a file and writing its
    // own units, so page and margins must come out digit for digit the same.
    QCOMPARE(after.width, before.width);
    QCOMPARE(after.height, before.height);
    QCOMPARE(after.orientation, before.orientation);
    QCOMPARE(after.left, before.left);
    QCOMPARE(after.right, before.right);
    QCOMPARE(after.top, before.top);
    QCOMPARE(after.bottom, before.bottom);
    QCOMPARE(after.header, before.header);
    QCOMPARE(after.footer, before.footer);
    // The edited or unedited sentence must appear in the office's reading of our file, so the
    // edit, or its absence, reached the saved RTF.
    QVERIFY(QString::fromUtf8(fodt).contains(edit ? QStringLiteral("in December at") : QStringLiteral("in november at")));

    // And read here again, the same page and headers are written once more.
    RichTextBox again;
    again.setFont(box.font());
    QVERIFY(again.LoadFile(ours));
    // Reloading our own save and writing again must give identical RTF, so the page setup and
    // headers also survive a second round here.
    QCOMPARE(again.TextRTF(), box.TextRTF());
}

// --- a LibreOffice table with merged cells and unequal widths ---------------------

// A table as LibreOffice keeps it in a flat OpenDocument file: the column
// widths in inches and each cell as "row,column rows x columns: text", its
// paragraphs joined by "/".
struct OfficeTable {
    // One entry per column, with table:number-columns-repeated expanded; -1 for a column whose
    // style gives no width.
    QList<double> widths;
    // Example: "0,1 1x2: Wide merged heading" for a heading spanning two columns, and "2,2 1x1:
    // Pear/Second line" for a cell of two paragraphs.
    QStringList cells;
    QStringList looks; // "0,1 bg=#ff0000 valign=middle": cells with a background or vertical alignment
    QStringList borders; // "0,1 solid/none/double/none": each cell's top, left, bottom and right border
    double left = 0;     // the table's indent from the margin, inches
};

// A border as LibreOffice writes it ("0.5pt solid #000000", "none"): its style.
static QString borderStyleOf(const QString &border)
{
    // The style is the second word: "0.5pt solid #000000" gives "solid", "none" or an empty string
    // give "none", and a single word other than none is returned as it is.
    const QStringList parts = border.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.first() == QLatin1String("none"))
        return QStringLiteral("none");
    return parts.size() > 1 ? parts.at(1) : parts.first();
}

static double inchesOf(const QString &length)
{
    // Unlike inches(QString), the whole string must be one unsigned number and a unit with nothing
    // around it: "1.5in" gives 1.5, while "-0.1in" or an empty string give -1.
    const QRegularExpression re(QStringLiteral(R"(^([0-9.]+)(in|cm|mm|pt)$)"));
    const QRegularExpressionMatch m = re.match(length);
    if (!m.hasMatch())
        return -1;
    return inches(m.captured(1).toDouble(), m.captured(2));
}

static OfficeTable firstTable(const QByteArray &fodt)
{
    // A flat ODF lists its styles before the body, so by the time a table is read, its column
    // widths, cell looks and borders and table indents are already in these maps, keyed by style
    // name.
    OfficeTable t;
    QHash<QString, double> columnStyles;
    QHash<QString, QString> cellStyles, cellBorders;
    QHash<QString, double> tableIndents;
    QXmlStreamReader x(fodt);
    // The name of the style:style being read; the property elements inside it are stored under
    // this name.
    QString style;
    // row starts at -1 so the first table-row makes it 0. tables counts table:table starts: the
    // first sets t.left from its style, and any second, a table nested in the first one included,
    // ends the reading at once.
    int row = -1, col = 0, tables = 0;
    QString cell;
    QStringList paragraphs;
    int depth = 0; // inside a cell's paragraph
    while (!x.atEnd()) {
        x.readNext();
        const QString name = x.qualifiedName().toString();
        if (x.isStartElement()) {
            const QXmlStreamAttributes a = x.attributes();
            if (name == QLatin1String("style:style"))
                style = a.value(QLatin1String("style:name")).toString();
            else if (name == QLatin1String("style:table-column-properties"))
                columnStyles.insert(style, inchesOf(a.value(QLatin1String("style:column-width")).toString()));
            else if (name == QLatin1String("style:table-cell-properties")) {
                QString looks;
                // Only a background written as a # colour is kept, in lower case; only middle and
                // bottom vertical alignment are recorded, so a top-aligned cell with no colour
                // adds nothing.
                const QString bg = a.value(QLatin1String("fo:background-color")).toString();
                if (bg.startsWith(QLatin1Char('#')))
                    looks += QStringLiteral(" bg=") + bg.toLower();
                const QString va = a.value(QLatin1String("style:vertical-align")).toString();
                if (va == QLatin1String("middle") || va == QLatin1String("bottom"))
                    looks += QStringLiteral(" valign=") + va;
                // looks starts with a space, so an entry reads "0,2 bg=#0000ff valign=bottom"; a
                // style with neither stores an empty string, which adds no entry for its cells.
                cellStyles.insert(style, looks);
                // A side's own fo:border-<side> wins over fo:border; with neither, the side reads
                // "none". The four sides are kept in the order top, left, bottom, right, joined by
                // "/".
                const QString all = a.value(QLatin1String("fo:border")).toString();
                QStringList sides;
                for (const char *side : {"fo:border-top", "fo:border-left", "fo:border-bottom", "fo:border-right"}) {
                    const QString one = a.value(QLatin1String(side)).toString();
                    sides.append(borderStyleOf(one.isEmpty() ? all : one));
                }
                cellBorders.insert(style, sides.join(QLatin1Char('/')));
            }
            else if (name == QLatin1String("style:table-properties")) {
                // A table may be indented back past the margin ("-0.075in"): the sign is taken off
                // for inchesOf, which reads only unsigned numbers, and put back; an unreadable
                // margin gives 0.
                QString margin = a.value(QLatin1String("fo:margin-left")).toString();
                const bool negative = margin.startsWith(QLatin1Char('-'));
                const double in = inchesOf(margin.remove(QLatin1Char('-')));
                tableIndents.insert(style, in < 0 ? 0 : negative ? -in : in);
            }
            else if (name == QLatin1String("table:table") && ++tables > 1)
                break;
            else if (name == QLatin1String("table:table"))
                t.left = tableIndents.value(a.value(QLatin1String("table:style-name")).toString(), 0);
            else if (name == QLatin1String("table:table-column")) {
                // Repeating a column adds its width that many times; a missing attribute reads 0
                // and counts as one column.
                const int repeat = qMax(1, a.value(QLatin1String("table:number-columns-repeated")).toInt());
                for (int i = 0; i < repeat; ++i)
                    t.widths.append(columnStyles.value(a.value(QLatin1String("table:style-name")).toString(), -1));
            } else if (name == QLatin1String("table:table-row")) {
                // Each row restarts col at 0; covered cells, the parts of a merge, advance col
                // without an entry, so a cell after a two-column merge gets column 2.
                ++row;
                col = 0;
            } else if (name == QLatin1String("table:covered-table-cell")) {
                ++col;
            } else if (name == QLatin1String("table:table-cell")) {
                // Spans read 0 when missing and count as 1, so "1x1" is a plain cell.
                const int rows = qMax(1, a.value(QLatin1String("table:number-rows-spanned")).toInt());
                const int cols = qMax(1, a.value(QLatin1String("table:number-columns-spanned")).toInt());
                // The cell's key is fixed at its start; its text is added at the cell's end
                // element from the paragraphs gathered meanwhile.
                cell = QStringLiteral("%1,%2 %3x%4: ").arg(row).arg(col).arg(rows).arg(cols);
                const QString cellStyle = a.value(QLatin1String("table:style-name")).toString();
                const QString looks = cellStyles.value(cellStyle);
                if (!looks.isEmpty())
                    t.looks.append(QStringLiteral("%1,%2").arg(row).arg(col) + looks);
                // Every cell gets a borders entry, even one with an unknown style, while covered
                // cells get none; two tables compare borders cell by cell in reading order.
                t.borders.append(QStringLiteral("%1,%2 ").arg(row).arg(col)
                                 + cellBorders.value(cellStyle, QStringLiteral("none/none/none/none")));
                paragraphs.clear();
                ++col;
            } else if (name == QLatin1String("text:p") && tables == 1 && row >= 0) {
                paragraphs.append(QString());
                ++depth;
            } else if (name == QLatin1String("text:s") && depth) {
                // text:s stands for a run of spaces, c of them or 1 when c is missing: "a", a
                // text:s with c="2" and "b" read "a  b".
                paragraphs.last() += QString(qMax(1, a.value(QLatin1String("text:c")).toInt()), QLatin1Char(' '));
            }
        } else if (x.isEndElement()) {
            // A paragraph's end lowers depth; a cell's end appends its key and its paragraphs
            // joined by "/"; the first table's end ends the reading.
            if (name == QLatin1String("text:p") && depth)
                --depth;
            else if (name == QLatin1String("table:table-cell"))
                t.cells.append(cell + paragraphs.join(QLatin1Char('/')));
            else if (name == QLatin1String("table:table"))
                break;
        } else if (x.isCharacters() && depth) {
            // Characters count only inside a cell's paragraph, those inside its spans included,
            // since depth follows text:p alone.
            paragraphs.last() += x.text();
        }
    }
    return t;
}

// `word` in the box typed over with `typed`, saved, and what LibreOffice
// makes of the saved file (flat ODF).
static void typeOverAndReopen(LibreOffice &lo, RichTextBox &box, const QString &word, const QString &typed, QByteArray *fodt)
{
    // Focus first so the typed keys go to the box; the tests rely on Find selecting the word so
    // keyClicks replaces it. Every call saves to edited.rtf, overwriting the last, and a QVERIFY
    // here returns only from the helper, so callers check QTest::currentTestFailed() afterwards.
    box.setFocus();
    QVERIFY(box.Find(word, 0, -1, RichTextBox::FindMatchCase | RichTextBox::FindWholeWord) >= 0);
    QTest::keyClicks(&box, typed);
    const QString rtfPath = lo.path(QStringLiteral("edited.rtf"));
    QVERIFY(box.SaveFile(rtfPath));
    QVERIFY2(lo.convert(QStringLiteral("fodt"), rtfPath, fodt), qPrintable(lo.log));
}

void TestRtfInterop::tableOpensAsTable()
{
    RichTextBox box;
    loadFixture(box, kTablesFile);
    const QString account = describeDocument(box.document());
    // Widths in twips as LibreOffice wrote them: one, two and three inches.
    QVERIFY2(account.contains(QLatin1String("T rows=4 cols=3 widths=1440,2880,4320 border=1\n")), qPrintable(account));
    // span is rows by columns: the heading spans one row and two columns, the tall cell two rows
    // and one column.
    QVERIFY2(account.contains(QLatin1String(" cell=0,1 span=1x2\n  \"Wide merged heading\"")), qPrintable(account));
    QVERIFY2(account.contains(QLatin1String(" cell=1,0 span=2x1\n  \"Tall cell\"")), qPrintable(account));
    // Runs inside a cell keep their own formats, b marking bold, and the cell of each paragraph is
    // named on its P line.
    QVERIFY2(account.contains(QLatin1String(" cell=1,1\n  \"Bold\" font=Arial size=10 b\n  \" word\" font=Arial size=10\n")),
             qPrintable(account));
    // A cell's second paragraph repeats cell=2,2 on its own P line, so both paragraphs stay in the
    // same cell.
    QVERIFY2(account.contains(QLatin1String(" cell=2,2\n  \"Pear\" font=Arial size=10\nP left li=0 fi=0 ri=0 cell=2,2\n"
                                            "  \"Second line\"")), qPrintable(account));
    // The paragraphs before and after the table stay plain paragraphs at the document's two ends.
    QCOMPARE(box.Text().split(QStringLiteral("\r\n")).first(), QStringLiteral("Before the table."));
    QCOMPARE(box.Text().split(QStringLiteral("\r\n")).last(), QStringLiteral("After the table."));
}

void TestRtfInterop::editedTableSurvivesLibreOffice()
{
    LibreOffice lo;
    if (!lo.installed())
        QSKIP("skipped: LibreOffice (soffice) is not installed");
    // What LibreOffice shows of the file.
    QByteArray original;
    // The fixture is converted straight from the source tree; only its output goes to the
    // temporary folder.
    QVERIFY2(lo.convert(QStringLiteral("fodt"), interopPath(QLatin1String(kTablesFile)), &original), qPrintable(lo.log));
    const OfficeTable before = firstTable(original);
    // Ten cells: four rows of three give twelve places, less the one covered by the wide heading
    // and the one covered by the tall cell.
    QCOMPARE(before.cells.size(), 10);
    QCOMPARE(before.widths.size(), 3);

    // Opened here, a word typed over, saved.
    RichTextBox box;
    loadFixture(box, kTablesFile);
    QByteArray fodt;
    typeOverAndReopen(lo, box, QStringLiteral("Plum"), QStringLiteral("Peach"), &fodt);
    // A check that failed inside the helper does not return from here, so this stops the test
    // before reading an output that may be empty.
    if (QTest::currentTestFailed())
        return;
    const OfficeTable after = firstTable(fodt);
    QStringList expected = before.cells;
    // ": Plum" only matches a cell whose text starts with Plum; the check after it makes sure one
    // cell did change, so the comparison cannot pass with the edit lost.
    expected.replaceInStrings(QStringLiteral(": Plum"), QStringLiteral(": Peach"));
    QVERIFY(expected != before.cells);
    QCOMPARE(after.cells, expected);
    QCOMPARE(after.borders, before.borders);
    QCOMPARE(after.widths.size(), before.widths.size());
    // Widths may differ by 0.02 in, about 29 twips, to allow for each file's units being rounded.
    for (int i = 0; i < before.widths.size(); ++i)
        QVERIFY2(qAbs(after.widths.at(i) - before.widths.at(i)) <= 0.02,
                 qPrintable(QStringLiteral("column %1: %2 in, was %3 in").arg(i).arg(after.widths.at(i)).arg(before.widths.at(i))));
}

// Cells shaded and aligned in another program's file, opened here, a word
// typed over and saved: LibreOffice shows the same shading and alignment.
void TestRtfInterop::cellLooksSurviveLibreOffice()
{
    LibreOffice lo;
    if (!lo.installed())
        QSKIP("skipped: LibreOffice (soffice) is not installed");
    const QString source = lo.path(QStringLiteral("looks.rtf"));
    {
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The colour table's first entry is empty, so \clcbpat1 is red and \clcbpat2 blue;
        // \clvertalc and \clvertalb align the second and third cells to the middle and bottom, and
        // each \cellx gives a cell's right edge in twips.
        f.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                "\\trowd\\trgaph108\\trleft360\\clcbpat1\\cellx2000\\clvertalc\\cellx4000\\clvertalb\\clcbpat2\\cellx6000"
                "\\pard\\intbl\\f0 red\\cell middle\\cell bottom\\cell\\row\\pard after\\par}");
    }
    RichTextBox box;
    box.setFont(QFont(QStringLiteral("Arial"), 10));
    QString err;
    QVERIFY2(box.LoadFile(source, RichTextBox::RtfFile, &err), qPrintable(err));
    QByteArray fodt;
    typeOverAndReopen(lo, box, QStringLiteral("middle"), QStringLiteral("centre"), &fodt);
    if (QTest::currentTestFailed())
        return;
    const OfficeTable t = firstTable(fodt);
    // The typed word is in the middle cell, whose look must stay as it was.
    QCOMPARE(t.cells, QStringList({"0,0 1x1: red", "0,1 1x1: centre", "0,2 1x1: bottom"}));
    QCOMPARE(t.looks, QStringList({"0,0 bg=#ff0000", "0,1 valign=middle", "0,2 bg=#0000ff valign=bottom"}));
}

// --- pictures in shapes, links, hidden text, right-to-left paragraphs ----------

static const char kShapesFile[] = "libreoffice-shapes.rtf";
static const char kLinkFile[] = "libreoffice-hyperlink.rtf";
static const char kHiddenRtlFile[] = "libreoffice-hidden-rtl.rtf";

// A picture's shown size in twips; equality is exact, so the tests write the twip values they
// expect.
struct Picture {
    int widthTwips = 0, heightTwips = 0;
    bool operator==(const Picture &o) const { return widthTwips == o.widthTwips && heightTwips == o.heightTwips; }
};

// Image widths and heights are taken as pixels at 96 to the inch, 15 twips each: a width of 96
// gives 1440 twips, one inch. A fragment of several object characters sharing one format counts
// once per character.
static QList<Picture> picturesOf(const QTextDocument *doc)
{
    QList<Picture> out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                for (int k = 0; k < it.fragment().length(); ++k)
                    out.append({qRound(f.width() * 15), qRound(f.height() * 15)});
            }
    return out;
}

void TestRtfInterop::officePicturesOpenAndPaste_data()
{
    QTest::addColumn<bool>("paste");
    QTest::newRow("open") << false;
    QTest::newRow("paste") << true;
}

// LibreOffice writes every picture, inline or floating, as a drawing shape:
// each is shown once, at the shape's size, and saved.
void TestRtfInterop::officePicturesOpenAndPaste()
{
    QFETCH(bool, paste);
    TestEnv env;
    RichTextBox box;
    box.setFont(QFont(QStringLiteral("Arial"), 10));
    // The fixture's bytes go to the clipboard as text/rtf and Ctrl+V pastes them into the empty,
    // focused box; the clipboard takes ownership of the QMimeData.
    if (paste) {
        QFile f(interopPath(QLatin1String(kShapesFile)));
        QVERIFY(f.open(QIODevice::ReadOnly));
        auto *data = new QMimeData;
        data->setData(QStringLiteral("text/rtf"), f.readAll());
        QGuiApplication::clipboard()->setMimeData(data);
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    } else {
        loadFixture(box, kShapesFile);
    }
    const QString pic = QString(QChar(QChar::ObjectReplacementCharacter));
    // Opening and pasting must give the same text: the floating picture starts the second
    // paragraph and the inline one sits inside the first line.
    QCOMPARE(box.Text().split(QStringLiteral("\r\n")),
             QStringList({QStringLiteral("Inline picture ") + pic + QStringLiteral(" in a line."),
                          pic + QStringLiteral("Floating picture beside this paragraph."), QStringLiteral("The end.")}));
    // One inch by half an inch, and an inch and a half by one (LibreOffice
    // gives a shape's bounds a twip short).
    const QList<Picture> sizes = {{1439, 719}, {2159, 1439}};
    QCOMPARE(picturesOf(box.document()), sizes);
    // The pictures themselves, not the shapes' fill: red, then blue.
    QStringList colours;
    // Each image is looked up in the document's resources by its format's name and sampled at
    // pixel (1, 1), inside the picture, in document order.
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                colours << box.document()
                               ->resource(QTextDocument::ImageResource, QUrl(it.fragment().charFormat().toImageFormat().name()))
                               .value<QImage>()
                               .pixelColor(1, 1)
                               .name();
    QCOMPARE(colours, QStringList({QStringLiteral("#c80000"), QStringLiteral("#0000c8")}));

    const QString path = env.file(QStringLiteral("shapes.rtf"));
    QVERIFY(box.SaveFile(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // Exactly two picture groups in the saved file, one per picture; \picwgoal and \pichgoal are
    // the shown sizes in twips, the same as those read in.
    QCOMPARE(int(bytes.count("{\\pict")), 2);
    QVERIFY(bytes.contains("\\picwgoal1439\\pichgoal719"));
    QVERIFY(bytes.contains("\\picwgoal2159\\pichgoal1439"));
    RichTextBox again;
    again.setFont(box.font());
    QVERIFY(again.LoadFile(path));
    // The saved file, read again, must give the same sizes and the same text.
    QCOMPARE(picturesOf(again.document()), sizes);
    QCOMPARE(again.Text(), box.Text());
}

void TestRtfInterop::officeLinkHiddenRtlOpen()
{
    RichTextBox link;
    loadFixture(link, kLinkFile);
    QCOMPARE(link.Text(), QStringLiteral("Read the example page today.\r\nThe end."));
    // The fragment holding "example page" must be an anchor, and the word after it must not be, so
    // the link ends where its text ends.
    const QTextCharFormat shown = formatOf(*link.document(), QStringLiteral("example page"));
    QVERIFY(shown.isAnchor());
    QCOMPARE(shown.anchorHref(), QStringLiteral("https://example.org/notes?a=1&b=%22x%22#part"));
    QVERIFY(!formatOf(*link.document(), QStringLiteral("today")).isAnchor());

    RichTextBox box;
    loadFixture(box, kHiddenRtlFile);
    // The hidden words are kept, and take no room on the line.
    const QTextCharFormat hidden = formatOf(*box.document(), QStringLiteral("secret words"));
    // rtf::HiddenProperty marks hidden runs; the shown words beside them must not carry it.
    QVERIFY(hidden.boolProperty(rtf::HiddenProperty));
    QVERIFY(!formatOf(*box.document(), QStringLiteral("Shown words")).boolProperty(rtf::HiddenProperty));
    QFontMetricsF metrics(hidden.font());
    // Measured in the hidden run's own font, the words and a space must come out less than 2
    // pixels wide, so the hidden text takes almost no room on the line.
    QVERIFY2(metrics.horizontalAdvance(QStringLiteral("secret words ")) < 2, qPrintable(QString::number(metrics.horizontalAdvance(QStringLiteral("secret words ")))));
    // The product is zero when the foreground is fully transparent or has no brush: alpha 0 with a
    // solid brush gives 0, any alpha with no brush gives 0, and a solid opaque colour gives 255.
    QCOMPARE(hidden.foreground().color().alpha() * int(hidden.foreground().style() != Qt::NoBrush), 0);
    // The paragraph that starts with that character must be laid out right to left, and the shown
    // paragraph must not.
    QCOMPARE(blockOf(*box.document(), QStringLiteral("\u05e9")).blockFormat().layoutDirection(), Qt::RightToLeft);
    QVERIFY(blockOf(*box.document(), QStringLiteral("Shown")).blockFormat().layoutDirection() != Qt::RightToLeft);
    // The caret after hidden words types shown text.
    box.setFocus();
    QVERIFY(box.Find(QStringLiteral("then"), 0, -1, RichTextBox::FindMatchCase) >= 0);
    // The tests rely on Find selecting "then"; Left collapses the selection to its start, just
    // after the hidden words, and text typed there must not take the hidden property.
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClicks(&box, QStringLiteral("typed "));
    QVERIFY(!formatOf(*box.document(), QStringLiteral("typed")).boolProperty(rtf::HiddenProperty));
}

// What LibreOffice shows of a document, read from the flat OpenDocument file
// it converts it to.
struct OfficeView {
    QStringList paragraphs; // shown text
    QList<QSizeF> pictures; // inches
    // Each text:a's xlink:href, in document order.
    QStringList links;
    QStringList hidden;     // runs of hidden text
    QStringList rtl;        // right-to-left paragraphs
};

static OfficeView officeView(const QByteArray &fodt)
{
    OfficeView v;
    // Style names whose paragraph properties write right to left (rl-tb) and whose text properties
    // hide text (text:display none), filled while the styles are read, before the body.
    QSet<QString> hiddenStyles, rtlStyles;
    QString style, para, hiddenRun;
    bool paraRtl = false;
    int hiddenDepth = 0;
    // spans keeps, for each open text:span, whether it is hidden, so its end tag knows whether to
    // close a hidden run; hiddenDepth counts the hidden spans open, so nested hidden spans make
    // one run.
    QList<bool> spans;
    // The stack of open element names, popped at each end tag; characters count only directly
    // inside text:p, text:h, text:span or text:a.
    QStringList open;
    // The size of the last draw:frame, in inches; each draw:image after it is recorded at that
    // size.
    QSizeF frame;
    QXmlStreamReader x(fodt);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            const QString n = x.qualifiedName().toString();
            const QXmlStreamAttributes a = x.attributes();
            open.append(n);
            if (n == QLatin1String("style:style")) {
                style = a.value(QLatin1String("style:name")).toString();
            } else if (n == QLatin1String("style:paragraph-properties") && a.value(QLatin1String("style:writing-mode")) == QLatin1String("rl-tb")) {
                rtlStyles.insert(style);
            } else if (n == QLatin1String("style:text-properties") && a.value(QLatin1String("text:display")) == QLatin1String("none")) {
                hiddenStyles.insert(style);
            } else if (n == QLatin1String("text:p") || n == QLatin1String("text:h")) {
                para.clear();
                // A paragraph is right to left only through its own style; para is cleared at
                // every paragraph start, nested ones included.
                paraRtl = rtlStyles.contains(a.value(QLatin1String("text:style-name")).toString());
            } else if (n == QLatin1String("text:span")) {
                const bool h = hiddenStyles.contains(a.value(QLatin1String("text:style-name")).toString());
                spans.append(h);
                // The outermost hidden span clears hiddenRun; hidden text goes to hiddenRun and
                // not to para, so paragraphs hold only shown text.
                if (h && !hiddenDepth++)
                    hiddenRun.clear();
            } else if (n == QLatin1String("text:a")) {
                v.links.append(a.value(QLatin1String("xlink:href")).toString());
            } else if (n == QLatin1String("draw:frame")) {
                frame = QSizeF(inchesOf(a.value(QLatin1String("svg:width")).toString()),
                               inchesOf(a.value(QLatin1String("svg:height")).toString()));
            } else if (n == QLatin1String("draw:image")) {
                // One picture per draw:image, at the size of the frame opened last.
                v.pictures.append(frame);
            } else if (n == QLatin1String("text:s")) {
                // c spaces, 1 when c is missing, added to the hidden run or the paragraph,
                // whichever is receiving text.
                const int count = qMax(1, a.value(QLatin1String("text:c")).toInt());
                (hiddenDepth ? hiddenRun : para) += QString(count, QLatin1Char(' '));
            }
        } else if (x.isEndElement()) {
            // takeLast keeps the stack in step with the end tags; an empty stack gives an empty
            // name, which matches nothing.
            const QString n = open.isEmpty() ? QString() : open.takeLast();
            if (n == QLatin1String("text:p") || n == QLatin1String("text:h")) {
                v.paragraphs.append(para);
                // rtl holds the shown text of each right-to-left paragraph, so an edit in one
                // shows in both lists.
                if (paraRtl)
                    v.rtl.append(para);
            } else if (n == QLatin1String("text:span") && !spans.isEmpty()) {
                // When the outermost hidden span closes, its gathered run is recorded.
                if (spans.takeLast() && !--hiddenDepth)
                    v.hidden.append(hiddenRun);
            }
        } else if (x.isCharacters() && !open.isEmpty()
                   && (open.last() == QLatin1String("text:p") || open.last() == QLatin1String("text:span")
                       || open.last() == QLatin1String("text:a") || open.last() == QLatin1String("text:h"))) {
            (hiddenDepth ? hiddenRun : para) += x.text().toString();
        }
    }
    return v;
}

void TestRtfInterop::officeDocumentsSurviveAnEdit_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("typed");
    // Each row names a fixture, a word in it and the word typed over it; the word need occur only
    // as a whole word.
    QTest::newRow("inline and floating pictures") << kShapesFile << "line" << "row";
    QTest::newRow("hyperlink") << kLinkFile << "today" << "tomorrow";
    QTest::newRow("hidden text and right to left") << kHiddenRtlFile << "again" << "twice";
}

// LibreOffice's document opened here, a word typed over, saved, and opened in
// LibreOffice again: it shows what it showed of its own file, but the word.
void TestRtfInterop::officeDocumentsSurviveAnEdit()
{
    QFETCH(QString, file);
    QFETCH(QString, word);
    QFETCH(QString, typed);
    LibreOffice lo;
    if (!lo.installed())
        QSKIP("skipped: LibreOffice (soffice) is not installed");
    QByteArray original;
    // The expectation is what the office shows of its own fixture, with the word replaced as a
    // whole word in every paragraph.
    QVERIFY2(lo.convert(QStringLiteral("fodt"), interopPath(file), &original), qPrintable(lo.log));
    OfficeView expected = officeView(original);
    // The word is used as a regular expression as it stands, so the rows' words are plain letters.
    const QRegularExpression wholeWord(QStringLiteral("\\b") + word + QStringLiteral("\\b"));
    for (QString &p : expected.paragraphs)
        p.replace(wholeWord, typed);

    RichTextBox box;
    // loadFixture takes a char pointer; the temporary QByteArray lives until the end of this
    // statement, long enough for the load.
    loadFixture(box, file.toLatin1().constData());
    QByteArray reopened;
    typeOverAndReopen(lo, box, word, typed, &reopened);
    if (QTest::currentTestFailed())
        return;
    const OfficeView got = officeView(reopened);

    QCOMPARE(got.paragraphs, expected.paragraphs);
    QCOMPARE(got.links, expected.links);
    QCOMPARE(got.hidden, expected.hidden);
    QCOMPARE(got.rtl, expected.rtl);
    QCOMPARE(got.pictures.size(), expected.pictures.size());
    // Picture sizes must agree within 0.01 in each way, the failure message giving both sizes in
    // inches.
    for (int i = 0; i < got.pictures.size(); ++i) {
        QVERIFY2(qAbs(got.pictures[i].width() - expected.pictures[i].width()) < 0.01
                     && qAbs(got.pictures[i].height() - expected.pictures[i].height()) < 0.01,
                 qPrintable(QStringLiteral("picture %1: %2 x %3 in, LibreOffice's own %4 x %5 in").arg(i)
                                .arg(got.pictures[i].width()).arg(got.pictures[i].height())
                                .arg(expected.pictures[i].width()).arg(expected.pictures[i].height())));
    }
    // Each document shows what its row is about.
    QVERIFY(!expected.pictures.isEmpty() || !expected.links.isEmpty() || (!expected.hidden.isEmpty() && !expected.rtl.isEmpty()));
}

void TestRtfInterop::handWrittenTablesSurviveLibreOffice_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("typed");
    // \clmgf starts a horizontal merge and \clmrg continues it, so the first row is one cell
    // across both columns; each \cellx gives a cell's right edge in twips, and the word typed over
    // is after the table.
    QTest::newRow("one row, two cells joined")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 above\\par\\trowd\\trgaph108\\clmgf\\cellx3000\\clmrg\\cellx6000"
                      "\\pard\\intbl joined\\cell\\pard\\intbl\\cell\\row\\trowd\\trgaph108\\cellx3000\\cellx6000"
                      "\\pard\\intbl left\\cell right\\cell\\row\\pard below\\par}")
        << "below" << "after";
    // The same merged row, this time the table's only row.
    QTest::newRow("one-row table, two cells joined")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 above\\par\\trowd\\trgaph108\\clmgf\\cellx3000\\clmrg\\cellx6000"
                      "\\pard\\intbl joined\\cell\\pard\\intbl\\cell\\row\\pard below\\par}")
        << "below" << "after";
    // The document ends right after the table with an empty paragraph, so the word typed over is
    // the one before the table.
    QTest::newRow("ends with a table")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 above\\par\\trowd\\trgaph108\\cellx3000\\cellx6000"
                      "\\pard\\intbl\\qc one\\cell two\\cell\\row\\pard\\plain\\f0 }")
        << "above" << "before";
    // Word's form: each side of each cell named with its style and width.
    QTest::newRow("a row without borders")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 above\\par"
                      "\\trowd\\trgaph108\\trleft-108"
                      "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx3000"
                      "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx6000"
                      "\\pard\\intbl framed\\cell boxed\\cell\\row"
                      "\\trowd\\trgaph108\\trleft-108\\cellx3000\\cellx6000"
                      "\\pard\\intbl bare\\cell plain\\cell\\row\\pard below\\par}")
        << "bare" << "open";
    // A double bottom border (\brdrdb) 30 twips wide on both cells, the second coloured with the
    // colour table's first real entry.
    QTest::newRow("double bottom border")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue255;}\\f0 above\\par"
                      "\\trowd\\trgaph108\\trleft-108"
                      "\\clbrdrb\\brdrdb\\brdrw30\\cellx3000\\clbrdrb\\brdrdb\\brdrw30\\brdrcf1\\cellx6000"
                      "\\pard\\intbl total\\cell sum\\cell\\row\\pard below\\par}")
        << "total" << "whole";
    // No gap between the cells' text and their edges, and the row indented 720 twips, half an
    // inch.
    QTest::newRow("indented, no gap")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 above\\par"
                      "\\trowd\\trgaph0\\trleft720\\cellx3000\\cellx6000"
                      "\\pard\\intbl inset\\cell moved\\cell\\row\\pard below\\par}")
        << "inset" << "put";
    // A 200-twip gap with the row indented by -200 twips, so the table's indent comes out
    // negative, as firstTable reads it with its sign.
    QTest::newRow("indented, wide gap")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 above\\par"
                      "\\trowd\\trgaph200\\trleft-200\\cellx3000\\cellx6000"
                      "\\pard\\intbl gap\\cell room\\cell\\row\\pard below\\par}")
        << "room" << "space";
}

// The document at `source` opened here, `word` typed over and saved:
// LibreOffice shows the same first table (cells, widths, borders, indent)
// and paragraphs as it showed of `source`.
static void tableSurvivesLibreOffice(LibreOffice &lo, const QString &source, const QString &word, const QString &typed)
{
    QByteArray original;
    QVERIFY2(lo.convert(QStringLiteral("fodt"), source, &original), qPrintable(lo.log));
    const OfficeTable before = firstTable(original);
    // An empty table would make every comparison below pass without testing anything.
    QVERIFY(!before.cells.isEmpty());
    const OfficeView expected = officeView(original);

    RichTextBox box;
    box.setFont(QFont(QStringLiteral("Arial"), 10));
    QString err;
    QVERIFY2(box.LoadFile(source, RichTextBox::RtfFile, &err), qPrintable(err));
    QByteArray fodt;
    typeOverAndReopen(lo, box, word, typed, &fodt);
    if (QTest::currentTestFailed())
        return;
    const OfficeTable after = firstTable(fodt);
    const QRegularExpression typedOver(QStringLiteral("\\b") + word + QStringLiteral("\\b"));
    // A copy of before's cells with the word replaced, as replaceInStrings changes and returns the
    // copy; every whole-word occurrence in every cell is replaced.
    QCOMPARE(after.cells, QStringList(before.cells).replaceInStrings(typedOver, typed));
    QCOMPARE(after.borders, before.borders);
    // The indent may move by 0.01 in and each column width by 0.02 in, about 14 and 29 twips.
    QVERIFY2(qAbs(after.left - before.left) <= 0.01,
             qPrintable(QStringLiteral("table indent %1 in, was %2 in").arg(after.left).arg(before.left)));
    QCOMPARE(after.widths.size(), before.widths.size());
    for (int i = 0; i < before.widths.size(); ++i)
        QVERIFY2(qAbs(after.widths.at(i) - before.widths.at(i)) <= 0.02,
                 qPrintable(QStringLiteral("column %1: %2 in, was %3 in").arg(i).arg(after.widths.at(i)).arg(before.widths.at(i))));
    // The paragraphs around and in the table must also read as the office's own, with the word
    // replaced.
    QCOMPARE(officeView(fodt).paragraphs, QStringList(expected.paragraphs).replaceInStrings(typedOver, typed));
}

// A table written by hand, word by word as a word processor writes RTF,
// opened here, a word typed over and saved: LibreOffice shows what it
// showed of the file written by hand.
void TestRtfInterop::handWrittenTablesSurviveLibreOffice()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, word);
    QFETCH(QString, typed);
    LibreOffice lo;
    if (!lo.installed())
        QSKIP("skipped: LibreOffice (soffice) is not installed");
    // Written to hand.rtf in the office's folder; the QFile closes at the end of the block, so the
    // bytes are on disk before the office reads them.
    const QString source = lo.path(QStringLiteral("hand.rtf"));
    {
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(rtf);
    }
    tableSurvivesLibreOffice(lo, source, word, typed);
}

void TestRtfInterop::officeTablesSurviveLibreOffice_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("typed");
    QTest::newRow("borders by row, double bottom, indent") << "libreoffice-table-borders.rtf" << "Paper" << "Pencil";
    QTest::newRow("made through .docx") << "libreoffice-docx-table.rtf" << "London" << "Leeds";
}

// A table LibreOffice wrote, opened here, a word typed over and saved:
// LibreOffice shows what it showed of its own file.
void TestRtfInterop::officeTablesSurviveLibreOffice()
{
    QFETCH(QString, file);
    QFETCH(QString, word);
    QFETCH(QString, typed);
    LibreOffice lo;
    if (!lo.installed())
        QSKIP("skipped: LibreOffice (soffice) is not installed");
    // Both fixtures go through the same steps as the hand-written tables, straight from the source
    // tree.
    tableSurvivesLibreOffice(lo, interopPath(file), word, typed);
}

// Every table of a flat OpenDocument file, in the order they begin: how deep
// it is nested, its rows and columns, and each cell's text ("Paint|40"),
// a nested table's text in its own line.
static QStringList officeTables(const QByteArray &fodt)
{
    // line is the table's place in out, taken at its start, so tables are listed in the order they
    // begin though a nested one ends first.
    struct Open {
        int line, rows = 0, cols = 0;
        QStringList cells;
    };
    QStringList out;
    // The tables open at this point, innermost last; its size is the nesting depth of the one at
    // the back.
    std::vector<Open> open;
    QString text;
    int inParagraph = 0;
    QXmlStreamReader x(fodt);
    while (!x.atEnd()) {
        x.readNext();
        const QString name = x.qualifiedName().toString();
        if (x.isStartElement()) {
            if (name == QLatin1String("table:table")) {
                // A placeholder line is appended at the start and filled at the end, so an outer
                // table comes before the table nested in it.
                open.push_back({int(out.size())});
                out.append(QString());
            } else if (name == QLatin1String("table:table-column") && !open.empty()) {
                // Columns come from column elements, a repeated one counting its number of
                // repeats.
                open.back().cols += qMax(1, x.attributes().value(QLatin1String("table:number-columns-repeated")).toInt());
            } else if (name == QLatin1String("table:table-row") && !open.empty()) {
                ++open.back().rows;
            } else if (name == QLatin1String("table:table-cell") && !open.empty()) {
                // A cell's text starts empty at the cell's start.
                text.clear();
            } else if (name == QLatin1String("text:p") || name == QLatin1String("text:h")) {
                // Paragraphs of a cell are joined by "/": a separator goes in at an outermost
                // paragraph's start when the cell already has text, so empty paragraphs add
                // nothing.
                if (inParagraph++ == 0 && !text.isEmpty())
                    text += QLatin1Char('/');
            }
        } else if (x.isEndElement()) {
            if (name == QLatin1String("text:p") || name == QLatin1String("text:h")) {
                --inParagraph;
            } else if (name == QLatin1String("table:table-cell") && !open.empty()) {
                // A cell's text is recorded at its end, in the innermost open table.
                open.back().cells.append(text);
                text.clear();
            } else if (name == QLatin1String("table:table") && !open.empty()) {
                const Open &t = open.back();
                // depth is the count of open tables, 1 for a table at the top: for example "depth
                // 2, 2x2: Paint|40|Tiles|120" for a nested table of two rows of two cells.
                out[t.line] = QStringLiteral("depth %1, %2x%3: %4").arg(open.size()).arg(t.rows).arg(t.cols)
                                  .arg(t.cells.join(QLatin1Char('|')));
                open.pop_back();
                // text is cleared when a nested table ends, so the outer cell's text holds only
                // what follows the nested table.
                text.clear();
            }
        } else if (x.isCharacters() && inParagraph && !open.empty()) {
            // Characters count only inside a paragraph of an open table, so text outside all
            // tables is ignored.
            text += x.text();
        }
    }
    return out;
}

void TestRtfInterop::nestedTablesSurviveLibreOffice_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("rtf"); // written by hand when no file is named
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("typed");
    // Both files name a fixture; their rtf column is empty.
    QTest::newRow("made by LibreOffice") << "libreoffice-nested-tables.rtf" << QByteArray() << "Tiles" << "Bricks";
    QTest::newRow("Word's form, three deep, borders, shading") << "word-style-tables.rtf" << QByteArray() << "Tiles" << "Bricks";
    // Word's form: the nested row's definition after its cells.
    QTest::newRow("written as Word writes it")
        << QString() << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 above\\par"
                                   "\\trowd\\trgaph108\\trleft-108\\cellx2000\\cellx7000"
                                   "\\pard\\intbl\\itap1 Kitchen\\cell"
                                   "\\pard\\intbl\\itap2 Paint\\nestcell 40\\nestcell"
                                   "{\\*\\nesttableprops\\trowd\\trgaph108\\cellx1500\\cellx3000\\nestrow}{\\nonesttables\\par}"
                                   "\\pard\\intbl\\itap2 Tiles\\nestcell 120\\nestcell"
                                   "{\\*\\nesttableprops\\trowd\\trgaph108\\cellx1500\\cellx3000\\nestrow}{\\nonesttables\\par}"
                                   "\\pard\\intbl\\itap1 After\\cell"
                                   "\\trowd\\trgaph108\\trleft-108\\cellx2000\\cellx7000\\row\\pard below\\par}")
        << "Tiles" << "Bricks";
}

// A table nested in another's cell, opened here, a word typed over in it
// and saved: LibreOffice shows the same tables, nested as they were.
void TestRtfInterop::nestedTablesSurviveLibreOffice()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, rtf);
    QFETCH(QString, word);
    QFETCH(QString, typed);
    LibreOffice lo;
    if (!lo.installed())
        QSKIP("skipped: LibreOffice (soffice) is not installed");
    // An empty file column means the row's own RTF, written to nested.rtf in the office's folder.
    QString source = file.isEmpty() ? QString() : interopPath(file);
    if (source.isEmpty()) {
        source = lo.path(QStringLiteral("nested.rtf"));
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(rtf);
    }
    QByteArray original;
    QVERIFY2(lo.convert(QStringLiteral("fodt"), source, &original), qPrintable(lo.log));
    const QStringList before = officeTables(original);
    // The office must see a table nested in another, second in start order at depth 2, or the row
    // would not test nesting at all.
    QVERIFY2(before.size() >= 2 && before.at(1).startsWith(QLatin1String("depth 2")), qPrintable(before.join(QLatin1Char('\n'))));

    RichTextBox box;
    box.setFont(QFont(QStringLiteral("Arial"), 10));
    QString err;
    QVERIFY2(box.LoadFile(source, RichTextBox::RtfFile, &err), qPrintable(err));
    // The reader must keep everything: the list of dropped features is empty, the same list
    // documentsNameWhatTheyLose turns into the question before saving.
    QVERIFY(rtf::documentExtras(box.document()).dropped.isEmpty());
    QByteArray fodt;
    typeOverAndReopen(lo, box, word, typed, &fodt);
    if (QTest::currentTestFailed())
        return;
    QStringList expected = before;
    expected.replaceInStrings(QRegularExpression(QStringLiteral("\\b") + word + QStringLiteral("\\b")), typed);
    QCOMPARE(officeTables(fodt), expected);
    // Paragraphs outside the tables must survive too, with the same whole-word replacement as the
    // tables.
    QCOMPARE(officeView(fodt).paragraphs, QStringList(officeView(original).paragraphs).replaceInStrings(
                                              QRegularExpression(QStringLiteral("\\b") + word + QStringLiteral("\\b")), typed));
}

// --- a LibreOffice document whose lists number their own way ------------------

// Cases of the list document: its paragraphs (the starts of their texts),
// what LibreOffice shows of each in plain text, and a word the user retypes.
struct ListCase {
    // tag is the data row's name; paragraphs are the starts of the case's paragraphs; shown is
    // what the office's text export writes of each, empty for the disc case, where no labels are
    // compared.
    const char *tag;
    QStringList paragraphs, shown;
    QString word, typed;
};

static const QList<ListCase> &listCases()
{
    // All cases share one fixture, and listNumbersSurviveLibreOffice retypes every case's word in
    // one box, so each word must still be found after the earlier cases' edits, as the first
    // whole-word, case-matching place in the document.
    static const QList<ListCase> cases = {
        {"starts at 5", {"Fifth item", "Sixth item"}, {"5. Fifth item", "6. Sixth item"}, "Sixth", "Sixte"},
        {"starts at c", {"Item c", "Item d"}, {"c. Item c", "d. Item d"}, "Item", "Entry"},
        {"goes on over a plain paragraph",
         {"Cont one", "Cont two", "A plain paragraph between.", "Cont three", "Cont four"},
         {"1. Cont one", "2. Cont two", "A plain paragraph between.", "3. Cont three", "4. Cont four"}, "plain", "short"},
        {"two lists in a row", {"First list one", "First list two", "Second list one", "Second list two"},
         {"1. First list one", "2. First list two", "1. Second list one", "2. Second list two"}, "Second", "Other"},
        {"disc at the second level", {"Outer disc", "Inner disc"}, {}, "Inner", "Deeper"},
        {"wide hanging indents", {"Wide one", "Wide two"}, {"1. Wide one", "2. Wide two"}, "Wide", "Broad"},
    };
    return cases;
}

static void listRows()
{
    // One column set shared by listNumbersOpen_data and listNumbersSurviveLibreOffice_data, so
    // both tests run the same rows.
    QTest::addColumn<QStringList>("paragraphs");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("typed");
    for (const ListCase &c : listCases())
        QTest::newRow(c.tag) << c.paragraphs << c.shown << c.word << c.typed;
}

void TestRtfInterop::listNumbersOpen_data() { listRows(); }

void TestRtfInterop::listNumbersOpen()
{
    QFETCH(QStringList, paragraphs);
    QFETCH(QStringList, shown);
    RichTextBox box;
    loadFixture(box, kListsFile);
    // A fixed size and text width so the lines lay out the same on any screen.
    box.resize(800, 600);
    box.document()->setTextWidth(700);
    // Where a shown line differs from its paragraph, the label is its first word: "5. Fifth item"
    // gives "5.", compared with rtf::listItemText; a shown line equal to its paragraph belongs to
    // a plain paragraph.
    for (int i = 0; i < paragraphs.size(); ++i) {
        const QTextBlock b = blockOf(*box.document(), paragraphs[i]);
        QVERIFY2(b.isValid(), qPrintable(paragraphs[i]));
        // The number or letter LibreOffice shows (its text export writes the
        // marker before the tab).
        if (!shown.isEmpty() && shown[i] != paragraphs[i])
            QCOMPARE(rtf::listItemText(b), shown[i].section(QLatin1Char(' '), 0, 0));
        // Paragraphs outside any list have no marker to place.
        if (!b.textList())
            continue;
        // The text starts at the left indent (\li), the marker in the room
        // of the hanging first line, as LibreOffice places them.
        box.document()->documentLayout()->blockBoundingRect(b);
        // blockBoundingRect is called first so the layout has laid out this block; only then does
        // its first line exist.
        const QTextLine first = b.layout()->lineAt(0);
        QVERIFY(first.isValid());
        // The first line's x, rounded, must equal the block's left margin, so the first line has
        // no indent of its own and the marker goes in the hanging room to its left.
        QCOMPARE(qRound(first.x()), qRound(b.blockFormat().leftMargin()));
    }
    const QTextDocument &doc = *box.document();
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    // Pointer equality: "Cont three" must be in the same list as "Cont two" despite the plain
    // paragraph between.
    if (row == QLatin1String("goes on over a plain paragraph"))
        QCOMPARE(blockOf(doc, QStringLiteral("Cont three")).textList(), blockOf(doc, QStringLiteral("Cont two")).textList());
    if (row == QLatin1String("two lists in a row"))
        QVERIFY(blockOf(doc, QStringLiteral("Second list one")).textList()
                != blockOf(doc, QStringLiteral("First list two")).textList());
    if (row == QLatin1String("disc at the second level")) {
        const QTextList *inner = blockOf(doc, QStringLiteral("Inner disc")).textList();
        QVERIFY(inner);
        QCOMPARE(inner->format().style(), QTextListFormat::ListDisc);
        // ListLevelProperty counts from 0, so 1 is the second level, and its bullet must be a
        // disc.
        QCOMPARE(inner->format().property(rtf::ListLevelProperty).toInt(), 1);
    }
    if (row == QLatin1String("wide hanging indents")) {
        const QTextBlockFormat f = blockOf(doc, QStringLiteral("Wide one")).blockFormat();
        // Margins are in pixels at 15 twips each: 1800 twips is 120 pixels, and a hanging first
        // line of -720 twips is -48 pixels.
        QCOMPARE(qRound(f.leftMargin() * 15), 1800);
        QCOMPARE(qRound(f.doubleProperty(rtf::ListFirstIndentProperty) * 15), -720);
    }
}

// What LibreOffice made of a paragraph: its indents (inches) and, in a
// bullet list, the bullet.
struct OfficeParagraph {
    // Lengths in inches; left and first stay 0 when nothing sets them.
    double left = 0, first = 0;
    QString bullet;
};

static double odfInches(const QString &v)
{
    // Signed, unlike inchesOf, since first-line indents are negative: "-0.25in" gives -0.25, and
    // anything unreadable gives 0 rather than -1.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(R"(^(-?[0-9.]+)(in|cm|mm|pt)$)")).match(v);
    if (!m.hasMatch())
        return 0;
    const double n = m.captured(1).toDouble();
    const QString u = m.captured(2);
    return u == QLatin1String("in") ? n : u == QLatin1String("cm") ? n / 2.54 : u == QLatin1String("mm") ? n / 25.4 : n / 72;
}

// The paragraphs of a flat OpenDocument text, by their text.
static QHash<QString, OfficeParagraph> officeParagraphs(const QByteArray &fodt)
{
    // For each paragraph style: its list style name and its left and first-line indents as
    // written, empty when the style sets none.
    struct Style { QString list; QString left, first; };
    QHash<QString, Style> styles;
    QHash<QString, QHash<int, QString>> bullets; // list style -> level -> bullet
    // List style to level to the margin-left and text-indent of that level's label alignment.
    QHash<QString, QHash<int, QPair<QString, QString>>> levelIndents;
    // depth is the number of text:list elements around the paragraph and listStyle the outermost
    // one's style name.
    struct Para { QString style, listStyle; int depth; QString text; };
    QList<Para> paras;
    QStringList listStack;
    QString style, listStyle;
    int level = 0;
    QXmlStreamReader x(fodt);
    while (!x.atEnd()) {
        x.readNext();
        const auto a = x.attributes();
        // At a paragraph's start its whole text is read with readElementText, which leaves the
        // reader at the paragraph's end, so the elements inside paragraphs are never seen by this
        // loop.
        if (x.isStartElement()) {
            const QStringView n = x.qualifiedName();
            // Both assignments, joined by the comma, belong to this one branch; every style
            // records its list style, an empty one included.
            if (n == u"style:style")
                style = a.value(QLatin1String("style:name")).toString(),
                styles[style].list = a.value(QLatin1String("style:list-style-name")).toString();
            else if (n == u"style:paragraph-properties" && !style.isEmpty()) {
                // Only attributes present are stored, so an empty string later means the style
                // sets no such indent and the list level's value is used.
                if (a.hasAttribute(QLatin1String("fo:margin-left")))
                    styles[style].left = a.value(QLatin1String("fo:margin-left")).toString();
                if (a.hasAttribute(QLatin1String("fo:text-indent")))
                    styles[style].first = a.value(QLatin1String("fo:text-indent")).toString();
            } else if (n == u"text:list-style")
                listStyle = a.value(QLatin1String("style:name")).toString();
            else if (n == u"text:list-level-style-bullet" || n == u"text:list-level-style-number") {
                // The level is remembered for the label-alignment element that follows inside this
                // level style.
                level = a.value(QLatin1String("text:level")).toInt();
                // bullet-char is empty for numbered levels, so numbered paragraphs compare an
                // empty bullet.
                bullets[listStyle][level] = a.value(QLatin1String("text:bullet-char")).toString();
            } else if (n == u"style:list-level-label-alignment")
                levelIndents[listStyle][level] = {a.value(QLatin1String("fo:margin-left")).toString(),
                                                  a.value(QLatin1String("fo:text-indent")).toString()};
            else if (n == u"text:list")
                listStack.append(a.value(QLatin1String("text:style-name")).toString());
            else if (n == u"text:p" || n == u"text:h")
                paras.append({a.value(QLatin1String("text:style-name")).toString(), listStack.value(0),
                              int(listStack.size()), x.readElementText(QXmlStreamReader::IncludeChildElements)});
        } else if (x.isEndElement()) {
            // Leaving a list pops its style, so depth counts only the lists still open.
            if (x.qualifiedName() == u"text:list")
                listStack.removeLast();
            else if (x.qualifiedName() == u"style:style")
                style.clear();
        }
    }
    QHash<QString, OfficeParagraph> out;
    for (const Para &p : paras) {
        const Style st = styles.value(p.style);
        // A paragraph style's own list style wins over the enclosing list's.
        const QString list = st.list.isEmpty() ? p.listStyle : st.list;
        // Levels are looked up by depth, so a paragraph in one list uses the level-1 indents and
        // one nested a level deeper the level-2 indents.
        const auto levelIndent = levelIndents.value(list).value(p.depth);
        OfficeParagraph o;
        // The paragraph style's own indents win; otherwise the list level's are used, or 0 when
        // neither is readable.
        o.left = odfInches(st.left.isEmpty() ? levelIndent.first : st.left);
        o.first = odfInches(st.first.isEmpty() ? levelIndent.second : st.first);
        if (p.depth)
            o.bullet = bullets.value(list).value(p.depth);
        // Keyed by the paragraph's whole text; of two paragraphs with the same text the later is
        // kept.
        out.insert(p.text, o);
    }
    return out;
}

// LibreOffice's plain-text export, one line a paragraph.
static QStringList officeLines(const QByteArray &txt)
{
    // The byte-order mark is removed, CRLF brought to LF and every line trimmed; empty lines are
    // kept, unlike in printedPages.
    QString text = QString::fromUtf8(txt);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines;
    for (const QString &l : text.split(QLatin1Char('\n')))
        lines.append(l.trimmed());
    return lines;
}

// The line showing the paragraph that starts with `text`.
static QString lineOf(const QStringList &lines, const QString &text)
{
    // An optional first word and the spaces after it may come before the text: "Fifth item"
    // matches both "5. Fifth item" and "Fifth item". The text is escaped so it matches literally,
    // and the first matching line wins.
    const QRegularExpression re(QStringLiteral("^(\\S+\\s+)?") + QRegularExpression::escape(text));
    for (const QString &l : lines)
        if (re.match(l).hasMatch())
            return l;
    return QString();
}

void TestRtfInterop::listNumbersSurviveLibreOffice_data() { listRows(); }

void TestRtfInterop::listNumbersSurviveLibreOffice()
{
    QFETCH(QStringList, paragraphs);
    QFETCH(QStringList, shown);
    QFETCH(QString, word);
    QFETCH(QString, typed);
    // LibreOffice starts four times for all the rows: once for each of its
    // two views of its own file and of ours, where every row's word is retyped.
    struct Round {
        QString failure;
        QStringList theirLines, ourLines;
        QHash<QString, OfficeParagraph> theirs, ours;
    };
    // A function-local static, built the first time any row runs; every later row reads the same
    // results, a failure included.
    static const Round round = [] {
        Round r;
        LibreOffice lo;
        // Without the office the Round stays empty, and the check after the lambda skips every
        // row.
        if (!lo.installed())
            return r;
        const QString original = lo.path(QStringLiteral("original.rtf"));
        QByteArray txt, fodt;
        RichTextBox box;
        box.setFont(QFont(QStringLiteral("Arial"), 10));
        QString err;
        // The fixture is copied into the office's folder so its outputs, original.txt and
        // original.fodt, land beside those of ours.rtf.
        if (!QFile::copy(interopPath(QLatin1String(kListsFile)), original)
            || !box.LoadFile(original, RichTextBox::RtfFile, &err)) {
            r.failure = QStringLiteral("cannot open the fixture: ") + err;
            return r;
        }
        // Every case's word is typed over in this one box, in order, before saving; each Find
        // starts at 0, so each word's first place is the one replaced.
        for (const ListCase &c : listCases()) {
            if (box.Find(c.word, 0, -1, RichTextBox::FindMatchCase | RichTextBox::FindWholeWord) < 0) {
                r.failure = QStringLiteral("no word ") + c.word;
                return r;
            }
            QTest::keyClicks(&box, c.typed);
        }
        const QString saved = lo.path(QStringLiteral("ours.rtf"));
        // One chain so the first failure stops the rest: each comma expression stores an output
        // before the next conversion starts, and log then tells which conversion failed. txt and
        // fodt are reused for both files.
        if (!lo.convert(QStringLiteral("txt:Text (encoded):UTF8"), original, &txt)
            || (r.theirLines = officeLines(txt), !lo.convert(QStringLiteral("fodt"), original, &fodt))
            || (r.theirs = officeParagraphs(fodt), !box.SaveFile(saved))
            || !lo.convert(QStringLiteral("txt:Text (encoded):UTF8"), saved, &txt)
            || (r.ourLines = officeLines(txt), !lo.convert(QStringLiteral("fodt"), saved, &fodt))) {
            r.failure = QStringLiteral("LibreOffice failed: ") + lo.log;
            return r;
        }
        r.ours = officeParagraphs(fodt);
        return r;
    }();
    // A new LibreOffice is made just to check for soffice; it gets a temporary folder of its own,
    // removed at once.
    if (!LibreOffice().installed())
        QSKIP("skipped: LibreOffice (soffice) is not installed");
    QVERIFY2(round.failure.isEmpty(), qPrintable(round.failure));
    const QStringList &theirLines = round.theirLines, &ourLines = round.ourLines;
    const QHash<QString, OfficeParagraph> &theirs = round.theirs, &ours = round.ours;

    // The first paragraph whose text starts with `start`, in the hash's own order; {-1, -1} when
    // none does, which the check on left catches.
    const auto full = [](const QHash<QString, OfficeParagraph> &h, const QString &start) {
        for (auto it = h.begin(); it != h.end(); ++it)
            if (it.key().startsWith(start))
                return it.value();
        return OfficeParagraph{-1, -1, QString()};
    };
    // Only the first paragraph holding the word is edited, as only the word's first place was
    // typed over.
    bool edited = false;
    for (int i = 0; i < paragraphs.size(); ++i) {
        const QString para = paragraphs[i];
        QString now = para;
        const QRegularExpression w(QStringLiteral("\\b") + QRegularExpression::escape(word) + QStringLiteral("\\b"));
        if (!edited && para.contains(w)) {
            now.replace(w, typed);
            edited = true;
        }
        // The same numbers and bullets as LibreOffice shows of its own file.
        QString theirLine = lineOf(theirLines, para);
        QVERIFY2(!theirLine.isEmpty(), qPrintable(para));
        if (!shown.isEmpty())
            QCOMPARE(theirLine, shown[i]);
        // The office's line with the paragraph's text swapped for its edited form, keeping the
        // office's label: "6. Sixth item" becomes "6. Sixte item".
        theirLine.replace(theirLine.indexOf(para), para.size(), now);
        QCOMPARE(lineOf(ourLines, now), theirLine);
        // The same indents (within the rounding of its units) and bullets.
        const OfficeParagraph a = full(theirs, para), b = full(ours, now);
        // A left of -1 comes only from full's not-found value, so this names the paragraph missing
        // from either side.
        QVERIFY2(a.left >= 0 && b.left >= 0, qPrintable(para));
        QVERIFY2(qAbs(a.left - b.left) <= 0.01, qPrintable(QStringLiteral("%1: left %2 in, LibreOffice's %3 in").arg(now).arg(b.left).arg(a.left)));
        QVERIFY2(qAbs(a.first - b.first) <= 0.01, qPrintable(QStringLiteral("%1: first line %2 in, LibreOffice's %3 in").arg(now).arg(b.first).arg(a.first)));
        QCOMPARE(b.bullet, a.bullet);
    }
    // The row's word must occur in one of its paragraphs, or the edit would not be checked.
    QVERIFY(edited);
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    // After "Inner" became "Deeper", our file's inner item must still show the bullet QChar
    // 0x2022.
    if (row == QLatin1String("disc at the second level"))
        QCOMPARE(full(ours, QStringLiteral("Deeper disc")).bullet, QString(QChar(0x2022)));
}

// --- a LibreOffice document in sections ---------------------------------------

// A printed page: its size (points, whole) and its lines of text, without
// the blank ones.
struct PrintedPage {
    // Size in whole points; equality allows a point of difference each way, since the sizes are
    // rounded.
    QSize size;
    QStringList lines;
    bool operator==(const PrintedPage &o) const
    {
        return qAbs(size.width() - o.size.width()) <= 1 && qAbs(size.height() - o.size.height()) <= 1 && lines == o.lines;
    }
};

// QTest calls this to print PrintedPage values when their comparison fails, as for example
// "612x792 pt: first line|second line".
static char *toString(const PrintedPage &p)
{
    return QTest::toString(QStringLiteral("%1x%2 pt: %3").arg(p.size.width()).arg(p.size.height()).arg(p.lines.join(QLatin1Char('|'))));
}

// The pages of a PDF file (poppler's pdfinfo and pdftotext).
static QList<PrintedPage> printedPages(const QString &pdf)
{
    // pdfinfo with -f 1 -l 9999 prints a size line for each page; the pages are sized from those
    // lines, then filled with pdftotext's text, split at form feeds, one part for each page.
    QList<PrintedPage> pages;
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                           QStringLiteral("9999"), pdf});
    // A failed pdfinfo gives no pages; a failed pdftotext gives none either, even after the sizes
    // were read.
    if (!info.waitForFinished(60000) || info.exitCode() != 0)
        return pages;
    const QRegularExpression sizeLine(QStringLiteral(R"(^Page\s+\d+\s+size:\s+([0-9.]+)\s+x\s+([0-9.]+)\s+pts)"),
                                      QRegularExpression::MultilineOption);
    for (auto it = sizeLine.globalMatch(QString::fromUtf8(info.readAllStandardOutput())); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Sizes rounded to whole points: 595.28 gives 595.
        pages.append({QSize(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble())), {}});
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!text.waitForFinished(60000) || text.exitCode() != 0)
        return {};
    const QStringList all = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
    // Parts beyond the counted pages are ignored, and each page keeps only its non-blank lines,
    // trimmed.
    for (int i = 0; i < pages.size() && i < all.size(); ++i)
        for (const QString &line : all.at(i).split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                pages[i].lines << line.trimmed();
    return pages;
}

// What LibreOffice prints of `file`: the text of each page, in lines.
static QList<QStringList> officePages(LibreOffice &lo, const QString &file)
{
    // The converted bytes are not used: the PDF is read from its path, since pdfinfo and pdftotext
    // take a file.
    QList<QStringList> pages;
    QByteArray pdf;
    if (!lo.convert(QStringLiteral("pdf"), file, &pdf))
        return pages;
    for (const PrintedPage &p : printedPages(lo.madeOf(file, QStringLiteral("pdf"))))
        pages << p.lines;
    return pages;
}

// A section that starts a new page, one that runs on, and a page break: after
// a word is retyped here and the file saved, LibreOffice prints the same pages
// with the same text on each as it prints of its own file.
void TestRtfInterop::sectionBreaksSurviveLibreOffice()
{
    LibreOffice lo;
    if (!lo.installed())
        QSKIP("skipped: LibreOffice (soffice) is not installed");
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("skipped: pdftotext (poppler-utils) is not installed");
    const char *file = "libreoffice-sections.rtf";
    QList<QStringList> expected = officePages(lo, interopPath(QLatin1String(file)));
    // The office must print its own file on exactly three pages; a failure prints its log.
    QVERIFY2(expected.size() == 3, qPrintable(lo.log));
    // Every "report" on the office's pages becomes "summary", as it will read in the edited file.
    for (QStringList &page : expected)
        page.replaceInStrings(QStringLiteral("report"), QStringLiteral("summary"));

    RichTextBox box;
    loadFixture(box, file);
    box.setFocus();
    QVERIFY(box.Find(QStringLiteral("report"), 0, -1, RichTextBox::FindMatchCase | RichTextBox::FindWholeWord) >= 0);
    QTest::keyClicks(&box, QStringLiteral("summary"));
    const QString ours = lo.path(QStringLiteral("edited.rtf"));
    QVERIFY(box.SaveFile(ours));
    // The pages of our edited file, printed by the office, must match line for line, their count
    // included.
    QCOMPARE(officePages(lo, ours), expected);
}


// --- lists, sections and bookmarks of other programs' documents ----------------

static const char kListLabelsFile[] = "libreoffice-list-labels.rtf";
static const char kDocxFile[] = "libreoffice-docx.rtf";
static const char kWordListsFile[] = "word-style-lists.rtf";
static const char kSectionPagesFile[] = "libreoffice-section-pages.rtf";
static const char kBookmarksFile[] = "libreoffice-bookmarks.rtf";
static const char kWordPagesFile[] = "word-style-pages-bookmarks.rtf";

// `word` as a whole word in `text` replaced by `typed`.
static QString retyped(QString text, const QString &word, const QString &typed)
{
    // Every whole-word place of the escaped word is replaced: retyped("Between two", "Between",
    // "Amid") gives "Amid two".
    return text.replace(QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(word) + QStringLiteral("\\b")),
                        typed);
}

// One document of a row: what LibreOffice makes of the file as it came and
// of the file saved here after `word` was typed over with `typed`, in each
// format asked for. The office starts once per format for all of a test's
// rows.
struct OfficeRound {
    // Empty when every copy, load, save and conversion worked; otherwise the first failure.
    QString failure;
    QHash<QString, QByteArray> theirs, ours; // by "file format"
};

struct RoundCase {
    // An empty word saves the file as opened, without an edit.
    QString file, word, typed;
};

static OfficeRound officeRound(LibreOffice &lo, const QList<RoundCase> &cases, const QStringList &formats)
{
    OfficeRound r;
    QStringList originals, saved;
    for (const RoundCase &c : cases) {
        // Each fixture is copied as original-<name> and saved as ours-<name>, so every input has
        // its own base name and one convertAll can take them all.
        const QString original = lo.path(QStringLiteral("original-") + c.file);
        const QString ours = lo.path(QStringLiteral("ours-") + c.file);
        // A copy already there is kept, since QFile::copy does not overwrite; rows sharing one
        // static office also share its copies.
        if (!QFile::exists(original) && !QFile::copy(interopPath(c.file), original)) {
            r.failure = QStringLiteral("cannot copy ") + c.file;
            return r;
        }
        RichTextBox box;
        box.setFont(QFont(QStringLiteral("Arial"), 10));
        QString err;
        if (!box.LoadFile(original, RichTextBox::RtfFile, &err)) {
            r.failure = c.file + QStringLiteral(": ") + err;
            return r;
        }
        if (!c.word.isEmpty()) {
            box.setFocus();
            if (box.Find(c.word, 0, -1, RichTextBox::FindMatchCase | RichTextBox::FindWholeWord) < 0) {
                r.failure = QStringLiteral("no word %1 in %2").arg(c.word, c.file);
                return r;
            }
            QTest::keyClicks(&box, c.typed);
        }
        // Saved as RTF, with the writer's error as the failure.
        if (!box.SaveFile(ours, RichTextBox::RtfFile, &err)) {
            r.failure = c.file + QStringLiteral(": ") + err;
            return r;
        }
        // A file named in more than one case is converted once.
        if (!originals.contains(original)) {
            originals << original;
            saved << ours;
        }
    }
    // One start of the office per format, for all originals and saves together.
    for (const QString &format : formats) {
        QHash<QString, QByteArray> made;
        if (!lo.convertAll(format, originals + saved, &made)) {
            r.failure = QStringLiteral("LibreOffice failed: ") + lo.log;
            return r;
        }
        const QString extension = format.section(QLatin1Char(':'), 0, 0);
        for (const RoundCase &c : cases) {
            const QString original = lo.path(QStringLiteral("original-") + c.file);
            const QString ours = lo.path(QStringLiteral("ours-") + c.file);
            // For each case, its original's and its save's bytes and output paths, under the file
            // name and extension; the paths let PDFs be read by the poppler tools.
            r.theirs.insert(c.file + QLatin1Char(' ') + extension, made.value(original));
            r.ours.insert(c.file + QLatin1Char(' ') + extension, made.value(ours));
            r.theirs.insert(c.file + QLatin1Char(' ') + extension + QStringLiteral("-path"), lo.madeOf(original, extension).toUtf8());
            r.ours.insert(c.file + QLatin1Char(' ') + extension + QStringLiteral("-path"), lo.madeOf(ours, extension).toUtf8());
        }
    }
    return r;
}

static const QList<RoundCase> &listCasesForLabels()
{
    // All three fixtures have a paragraph with "Between" to type over.
    static const QList<RoundCase> cases = {{kListLabelsFile, "Between", "Amid"},
                                           {kDocxFile, "Between", "Amid"},
                                           {kWordListsFile, "Between", "Amid"}};
    return cases;
}

void TestRtfInterop::listLabelsSurviveLibreOffice_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("shown");  // label and text, as LibreOffice's text export writes them
    QTest::addColumn<bool>("officeReads");   // LibreOffice shows the file's own labels
    // The labels every row must show: letters, Roman numbers and numbers with their own brackets,
    // each followed by its text.
    const QStringList labels = {"c) Item c", "d) Item d", "(II) Roman two", "(III) Roman three", "1) One paren",
                                "2) Two paren"};
    // LibreOffice writes no start of its own for a list it goes on with:
    // read back, there too its items go on counting (3, 4).
    QTest::newRow("LibreOffice from its own document")
        << kListLabelsFile
        << labels + QStringList{"1. Before one", "2. Before two", "3. Again five", "4. Again six", "1. Flush one",
                                "2. Flush two", "1. Apart one", "2. Apart two", "1. Later one", "2. Later two"}
        << true;
    QTest::newRow("LibreOffice from a .docx")
        << kDocxFile
        << labels + QStringList{"1. Before one", "2. Before two", "1. Again five", "2. Again six", "1. Flush one", "2. Flush two"}
        << true;
    // As the file's own list texts (\listtext, \pntext) say: LibreOffice
    // itself reads the older numbering after a list table as going on with
    // it, and misses a start set by an override.
    QTest::newRow("written in the form Word writes")
        << kWordListsFile
        << labels + QStringList{"(a) Classic a", "(b) Classic b", "1. Before one", "2. Before two", "5. Again five",
                                "6. Again six", "1. Flush one", "2. Flush two"}
        << false;
}

// Lists labelled "c)", "(II)", "1)", one started again at five and one with
// no left indent: shown here with their labels, where they can be seen, and
// after a word is typed over and the file saved, LibreOffice shows the same
// labels and indents.
void TestRtfInterop::listLabelsSurviveLibreOffice()
{
    QFETCH(QString, file);
    QFETCH(QStringList, shown);
    QFETCH(bool, officeReads);
    // The row's file is looked up among the label cases for its word and typed word.
    const RoundCase *rc = nullptr;
    for (const RoundCase &c : listCasesForLabels())
        if (c.file == file)
            rc = &c;
    // A row whose file is not among the label cases stops here.
    QVERIFY(rc);

    // On screen.
    RichTextBox box;
    loadFixture(box, file.toLatin1().constData());
    // Shown and waited for, so the document is laid out at a real width before blocks are
    // measured.
    box.resize(600, 400);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    for (const QString &line : shown) {
        const QString label = line.section(QLatin1Char(' '), 0, 0), text = line.section(QLatin1Char(' '), 1);
        const QTextBlock b = blockOf(*box.document(), text);
        QVERIFY2(b.isValid() && b.textList(), qPrintable(line));
        // The label shown here must be the one in the row.
        QCOMPARE(rtf::listItemText(b), label);
        // The label has room left of the text, inside the box.
        const QRectF r = box.document()->documentLayout()->blockBoundingRect(b);
        const QFontMetricsF fm(QTextCursor(b).charFormat().font());
        const double textLeft = r.left() + b.layout()->lineAt(0).x();
        QVERIFY2(textLeft - fm.horizontalAdvance(label + QLatin1Char(' ')) >= 0,
                 qPrintable(QStringLiteral("%1: text at %2 px, label %3 px wide").arg(line).arg(textLeft).arg(fm.horizontalAdvance(label))));
    }

    static LibreOffice lo; // its folder holds the round's files for every row
    if (!lo.installed())
        QSKIP("skipped: LibreOffice (soffice) is not installed");
    // The round runs once, in the first row that gets here; later rows read its results, a failure
    // included.
    static OfficeRound round;
    static bool done = false;
    if (!done) {
        done = true;
        // Text export and flat ODF, one office start for each, for all label files.
        round = officeRound(lo, listCasesForLabels(), {QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("fodt")});
    }
    QVERIFY2(round.failure.isEmpty(), qPrintable(round.failure));
    const QStringList theirLines = officeLines(round.theirs.value(file + QStringLiteral(" txt")));
    const QStringList ourLines = officeLines(round.ours.value(file + QStringLiteral(" txt")));
    const QHash<QString, OfficeParagraph> theirs = officeParagraphs(round.theirs.value(file + QStringLiteral(" fodt")));
    const QHash<QString, OfficeParagraph> ours = officeParagraphs(round.ours.value(file + QStringLiteral(" fodt")));
    for (const QString &line : shown) {
        const QString text = line.section(QLatin1Char(' '), 1);
        // Only where the office reads the file's own labels is its text export of the original
        // compared with the row.
        if (officeReads)
            QCOMPARE(lineOf(theirLines, text), line);
        const QString now = retyped(text, rc->word, rc->typed);
        // The office's text of our saved file must show the row's line with the word retyped.
        QCOMPARE(lineOf(ourLines, now), retyped(line, rc->word, rc->typed));
        // Different not-found values on the two sides, -1 and -2, make a paragraph missing from
        // either side fail the comparison.
        const OfficeParagraph a = theirs.value(text, {-1, -1, QString()}), b = ours.value(now, {-2, -2, QString()});
        QVERIFY2(qAbs(a.left - b.left) <= 0.01 && qAbs(a.first - b.first) <= 0.01,
                 qPrintable(QStringLiteral("%1: left %2, first %3 in; LibreOffice's %4, %5 in").arg(now).arg(b.left).arg(b.first).arg(a.left).arg(a.first)));
    }
    // The word typed over is in the file LibreOffice read.
    QVERIFY(QString::fromUtf8(round.ours.value(file + QStringLiteral(" txt"))).contains(rc->typed));
}

static const QList<RoundCase> &pageCases()
{
    // Each fixture has a word to type over; the .docx fixture is also used for bookmarks and list
    // labels.
    static const QList<RoundCase> cases = {{kSectionPagesFile, "plan", "chart"},
                                           {kDocxFile, "Middle", "Centre"},
                                           {kWordPagesFile, "last", "final"}};
    return cases;
}

void TestRtfInterop::sectionPagesSurviveLibreOffice_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<QSize>>("sizes"); // the pages LibreOffice prints, points
    // Sizes in points, 72 to the inch: 612 x 792 is 8.5 x 11 inches and 792 x 612 the same page
    // turned.
    QTest::newRow("LibreOffice from its own document") << kSectionPagesFile
                                                       << QList<QSize>{{612, 792}, {792, 612}, {396, 612}};
    QTest::newRow("LibreOffice from a .docx") << kDocxFile << QList<QSize>{{612, 792}, {792, 612}};
    QTest::newRow("written in the form Word writes") << kWordPagesFile
                                                     << QList<QSize>{{612, 792}, {792, 612}, {420, 595}};
}

// The words of a page, in order of their place in the alphabet: line
// breaks, ligatures ("fi" as one sign) and the order a PDF keeps its words
// in differ between programs.
static QStringList pageWords(const QStringList &lines)
{
    // NFKC normalization turns ligature signs back into their letters; the words, split at spaces
    // and sorted, no longer depend on order or line breaks, but each word must still occur as many
    // times.
    QStringList words = lines.join(QLatin1Char(' '))
                            .normalized(QString::NormalizationForm_KC)
                            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    words.sort();
    return words;
}

// Sections on pages of their own size, orientation and margins: after a word
// is typed over and the file saved, LibreOffice prints the same pages with
// the same text on each; and the program's own print puts each section on
// its own page, its text inside that page's margins.
void TestRtfInterop::sectionPagesSurviveLibreOffice()
{
    QFETCH(QString, file);
    QFETCH(QList<QSize>, sizes);
    const RoundCase *rc = nullptr;
    for (const RoundCase &c : pageCases())
        if (c.file == file)
            rc = &c;
    QVERIFY(rc);
    static LibreOffice lo; // its folder holds the round's files for every row
    if (!lo.installed())
        QSKIP("skipped: LibreOffice (soffice) is not installed");
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("skipped: pdftotext (poppler-utils) is not installed");
    static OfficeRound round;
    static bool done = false;
    if (!done) {
        done = true;
        round = officeRound(lo, pageCases(), {QStringLiteral("pdf")});
    }
    QVERIFY2(round.failure.isEmpty(), qPrintable(round.failure));
    // The office's print of its own file, with the word retyped on every page, is the expectation.
    QList<PrintedPage> expected = printedPages(QString::fromUtf8(round.theirs.value(file + QStringLiteral(" pdf-path"))));
    QList<QSize> theirSizes;
    for (PrintedPage &p : expected) {
        theirSizes << p.size;
        p.lines.replaceInStrings(QRegularExpression(QStringLiteral("\\b") + rc->word + QStringLiteral("\\b")), rc->typed);
    }
    // The page sizes the office prints of its own file must be the row's.
    QCOMPARE(theirSizes, sizes);
    const QList<PrintedPage> got = printedPages(QString::fromUtf8(round.ours.value(file + QStringLiteral(" pdf-path"))));
    // The office's print of our edited file must match page for page, to a point, line for line.
    QCOMPARE(got, expected);

    // The program's own print of the saved file.
    TestEnv env;
    RichTextBox box;
    box.setFont(QFont(QStringLiteral("Arial"), 10));
    // The file officeRound saved in the static office's folder is the one printed here.
    QVERIFY(box.LoadFile(lo.path(QStringLiteral("ours-") + file)));
    const QString pdf = env.file(QStringLiteral("print.pdf"));
    QVERIFY(QDir().mkpath(QFileInfo(pdf).path()));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // PrintRTFTo must print as many pages as the office printed and return that count.
    QCOMPARE(PrintRTFTo(&printer, box.document(), 1440, 1440, 1440, 1440), int(expected.size()));
    const QList<PrintedPage> printed = printedPages(pdf);
    QCOMPARE(printed.size(), expected.size());
    // pdfWords gives each word of the PDF with its page and box, in points.
    const QList<PdfWord> words = pdfWords(pdf);
    for (int i = 0; i < printed.size(); ++i) {
        QVERIFY2(qAbs(printed[i].size.width() - expected[i].size.width()) <= 1
                     && qAbs(printed[i].size.height() - expected[i].size.height()) <= 1,
                 qPrintable(QStringLiteral("page %1: %2 x %3 pt").arg(i + 1).arg(printed[i].size.width()).arg(printed[i].size.height())));
        QCOMPARE(pageWords(printed[i].lines), pageWords(expected[i].lines));
    }
    // Inside each page's margins as the office sets them: the first word of
    // each page where LibreOffice puts it.
    const QList<PdfWord> theirWords = pdfWords(QString::fromUtf8(round.ours.value(file + QStringLiteral(" pdf-path"))));
    for (int page = 1; page <= printed.size(); ++page) {
        // The top-left of the page's first word; (-100, -100) when a page has no words, which then
        // fails the check unless both sides lack words.
        auto first = [page](const QList<PdfWord> &all) {
            for (const PdfWord &w : all)
                if (w.page == page)
                    return w.box.topLeft();
            return QPointF(-100, -100);
        };
        const QPointF a = first(words), b = first(theirWords);
        // Within 2 points across and 6 down, each page's first word must stand where the office
        // puts it.
        QVERIFY2(qAbs(a.x() - b.x()) <= 2 && qAbs(a.y() - b.y()) <= 6,
                 qPrintable(QStringLiteral("page %1: first word at %2,%3 pt; LibreOffice's at %4,%5 pt").arg(page)
                                .arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y())));
    }
}

// The bookmarks of a flat OpenDocument text: "name: text" for a range,
// "@name" for a point, in the order they begin.
static QStringList officeBookmarks(const QByteArray &fodt)
{
    // open maps a range's name to its line while its text is gathered; characters and text:s
    // spaces go to every open range, so overlapping ranges each get their text, and text outside
    // any range is ignored.
    QStringList out;
    QHash<QString, int> open; // name -> its place in out
    QXmlStreamReader x(fodt);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            const QString name = x.attributes().value(QLatin1String("text:name")).toString();
            if (x.qualifiedName() == u"text:bookmark") {
                // A point bookmark takes no text.
                out << QLatin1Char('@') + name;
            } else if (x.qualifiedName() == u"text:bookmark-start") {
                open.insert(name, int(out.size()));
                out << name + QStringLiteral(":");
            } else if (x.qualifiedName() == u"text:bookmark-end") {
                // A range's end stops its gathering; its line keeps the text gathered so far.
                open.remove(name);
            } else if (x.qualifiedName() == u"text:s") {
                for (const int at : std::as_const(open))
                    out[at] += QLatin1Char(' ');
            }
        } else if (x.isCharacters()) {
            for (const int at : std::as_const(open))
                out[at] += x.text();
        }
    }
    return out;
}

static const QList<RoundCase> &bookmarkCases()
{
    // The words retyped are in each file's body, so the bookmarks' own texts stay as they are.
    static const QList<RoundCase> cases = {{kBookmarksFile, "between", "among"},
                                           {kDocxFile, "Middle", "Centre"},
                                           {kWordPagesFile, "last", "final"}};
    return cases;
}

void TestRtfInterop::bookmarksSurviveLibreOffice_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("places"); // the bookmarks LibreOffice shows
    QTest::newRow("LibreOffice from a web page") << kBookmarksFile << QStringList{"@plans", "@budget", "@end"};
    QTest::newRow("LibreOffice from a .docx") << kDocxFile << QStringList{"plans:Our plans", "@end"};
    QTest::newRow("written in the form Word writes") << kWordPagesFile
                                                     << QStringList{"table:The wide table page", "@notes"};
}

// Bookmarks and the document's links to them: each link here has a place to
// go to, and after a word is typed over and the file saved, LibreOffice
// shows the same bookmarks on the same text and the same links.
void TestRtfInterop::bookmarksSurviveLibreOffice()
{
    QFETCH(QString, file);
    QFETCH(QStringList, places);
    RichTextBox box;
    loadFixture(box, file.toLatin1().constData());
    QStringList targets, names;
    // Collects the targets of links that start with "#" and every anchor name of every fragment.
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.anchorHref().startsWith(QLatin1Char('#')))
                targets << f.anchorHref().mid(1);
            names << f.anchorNames();
        }
    // Each row's file must have at least one link into the document.
    QVERIFY(!targets.isEmpty());
    for (const QString &t : std::as_const(targets))
        QVERIFY2(names.contains(t), qPrintable(QStringLiteral("the link to %1 goes nowhere").arg(t)));

    static LibreOffice lo; // its folder holds the round's files for every row
    if (!lo.installed())
        QSKIP("skipped: LibreOffice (soffice) is not installed");
    static OfficeRound round;
    static bool done = false;
    if (!done) {
        done = true;
        round = officeRound(lo, bookmarkCases(), {QStringLiteral("fodt")});
    }
    QVERIFY2(round.failure.isEmpty(), qPrintable(round.failure));
    const QByteArray theirs = round.theirs.value(file + QStringLiteral(" fodt"));
    const QByteArray ours = round.ours.value(file + QStringLiteral(" fodt"));
    // The office must show the row's bookmarks in its own file and in ours, and the same links in
    // both.
    QCOMPARE(officeBookmarks(theirs), places);
    QCOMPARE(officeBookmarks(ours), places);
    QCOMPARE(officeView(ours).links, officeView(theirs).links);
}

// --- the question before saving ------------------------------------------------

void TestRtfInterop::documentsNameWhatTheyLose_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("question"); // what the question before saving names; empty: none is asked
    QTest::addColumn<bool>("notes");       // footnotes, kept as text after the body
    // The pictures' sizes, inches, where LibreOffice misreads its own file;
    // else as LibreOffice shows the document.
    QTest::addColumn<QList<QSizeF>>("pictures");
    // Text in two columns is shown in one.
    QTest::newRow("LibreOffice: formats, picture, list") << "libreoffice-features.rtf" << "" << false << QList<QSizeF>();
    QTest::newRow("LibreOffice: notes, lists, columns") << "libreoffice-notes-lists.rtf" << "1 column layout" << true << QList<QSizeF>();
    QTest::newRow("LibreOffice: page, header, footer") << "libreoffice-page-header.rtf" << "" << false << QList<QSizeF>();
    QTest::newRow("LibreOffice: table with merged cells") << "libreoffice-tables.rtf" << "" << false << QList<QSizeF>();
    QTest::newRow("LibreOffice: inline and floating pictures") << "libreoffice-shapes.rtf" << "" << false << QList<QSizeF>();
    QTest::newRow("LibreOffice: link") << "libreoffice-hyperlink.rtf" << "" << false << QList<QSizeF>();
    QTest::newRow("LibreOffice: hidden, right to left") << "libreoffice-hidden-rtl.rtf" << "" << false << QList<QSizeF>();
    QTest::newRow("LibreOffice: list numbers") << "libreoffice-list-numbers.rtf" << "" << false << QList<QSizeF>();
    QTest::newRow("LibreOffice: sections, columns") << "libreoffice-sections.rtf" << "1 column layout" << false << QList<QSizeF>();
    // LibreOffice writes each inline picture as a SHAPE field around it. It
    // reads the one in the cell back at its size in pixels (an eighth of an
    // inch); kept here at its own size, as table-pictures.fodt gives it.
    QTest::newRow("LibreOffice: table and two pictures") << "libreoffice-table-pictures.rtf" << "" << false
                                                         << QList<QSizeF>{{1, 0.5}, {1.5, 1}};
    QTest::newRow("LibreOffice: list labels") << kListLabelsFile << "" << false << QList<QSizeF>();
    QTest::newRow("LibreOffice: section pages") << kSectionPagesFile << "" << false << QList<QSizeF>();
    QTest::newRow("LibreOffice: bookmarks") << kBookmarksFile << "" << false << QList<QSizeF>();
    QTest::newRow("LibreOffice from .docx: lists, pages, bookmarks") << kDocxFile << "" << false << QList<QSizeF>();
    QTest::newRow("Word form: lists") << kWordListsFile << "" << false << QList<QSizeF>();
    QTest::newRow("Word form: pages, bookmarks") << kWordPagesFile << "" << false << QList<QSizeF>();
    QTest::newRow("LibreOffice: borders by row, double bottom, indent") << "libreoffice-table-borders.rtf" << "" << false
                                                                     << QList<QSizeF>();
    QTest::newRow("LibreOffice from .docx: table") << "libreoffice-docx-table.rtf" << "" << false << QList<QSizeF>();
    QTest::newRow("LibreOffice: nested tables") << "libreoffice-nested-tables.rtf" << "" << false << QList<QSizeF>();
    QTest::newRow("Word form: nested tables, borders") << "word-style-tables.rtf" << "" << false << QList<QSizeF>();
    // A document added to the folder needs its row.
    const QStringList rows = {"libreoffice-features.rtf", "libreoffice-notes-lists.rtf", "libreoffice-page-header.rtf",
                              "libreoffice-tables.rtf", "libreoffice-shapes.rtf", "libreoffice-hyperlink.rtf",
                              "libreoffice-hidden-rtl.rtf", "libreoffice-list-numbers.rtf", "libreoffice-sections.rtf",
                              "libreoffice-table-pictures.rtf", kListLabelsFile, kSectionPagesFile, kBookmarksFile,
                              kDocxFile, kWordListsFile, kWordPagesFile, "libreoffice-table-borders.rtf",
                              "libreoffice-docx-table.rtf", "libreoffice-nested-tables.rtf", "word-style-tables.rtf"};
    // Any .rtf in the folder not in the rows list gets a placeholder row with the question "?" and
    // its name marked "(no row yet)".
    const QDir dir(testSourceDir() + QStringLiteral("/richtext/interop"));
    for (const QString &f : dir.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name))
        if (!rows.contains(f))
            QTest::newRow(qPrintable(f + QStringLiteral(" (no row yet)"))) << f << "?" << false << QList<QSizeF>();
}

// Each document opened and saved here: the question before saving over it
// names what it names, and LibreOffice shows of the saved file what it shows
// of the document (text, pictures, links, hidden text, right-to-left
// paragraphs, bookmarks, the pages printed and their sizes).
void TestRtfInterop::documentsNameWhatTheyLose()
{
    QFETCH(QString, file);
    QFETCH(QString, question);
    QFETCH(bool, notes);
    QFETCH(QList<QSizeF>, pictures);
    {
        RichTextBox box;
        loadFixture(box, file.toLatin1().constData());
        QCOMPARE(rtf::describeDropped(rtf::documentExtras(box.document()).dropped), question);
    }
    static LibreOffice lo; // its folder holds the round's files for every row
    if (!lo.installed())
        QSKIP("skipped: LibreOffice (soffice) is not installed");
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("skipped: pdftotext (poppler-utils) is not installed");
    static OfficeRound round;
    static bool done = false;
    if (!done) {
        done = true;
        // Every .rtf in the folder, unedited, converted to flat ODF and PDF in two office starts
        // for all rows.
        QList<RoundCase> cases;
        const QDir dir(testSourceDir() + QStringLiteral("/richtext/interop"));
        for (const QString &f : dir.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name))
            cases.append({f, QString(), QString()});
        round = officeRound(lo, cases, {QStringLiteral("fodt"), QStringLiteral("pdf")});
    }
    QVERIFY2(round.failure.isEmpty(), qPrintable(round.failure));
    const QByteArray theirs = round.theirs.value(file + QStringLiteral(" fodt"));
    const QByteArray ours = round.ours.value(file + QStringLiteral(" fodt"));
    // An empty output means the file was not in the round.
    QVERIFY2(!theirs.isEmpty() && !ours.isEmpty(), "every document of the folder is in the table");
    OfficeView a = officeView(theirs);
    const OfficeView b = officeView(ours);
    // Rows with picture sizes replace the office's misread sizes of its own file with the true
    // ones.
    if (!pictures.isEmpty())
        a.pictures = pictures;
    // LibreOffice reads a picture shape of its own in a table cell with
    // empty paragraphs about it: the paragraphs with text are compared.
    const auto withText = [](QStringList l) {
        l.removeAll(QString());
        return l;
    };
    if (!notes) // notes' texts follow the body (notesAndListsSurviveLibreOffice)
        QCOMPARE(withText(b.paragraphs), withText(a.paragraphs));
    // Pictures compare by count and then within 0.01 in each way.
    QCOMPARE(b.pictures.size(), a.pictures.size());
    for (int i = 0; i < a.pictures.size(); ++i)
        QVERIFY2(qAbs(a.pictures[i].width() - b.pictures[i].width()) < 0.01
                     && qAbs(a.pictures[i].height() - b.pictures[i].height()) < 0.01,
                 qPrintable(QStringLiteral("picture %1: %2 x %3 in; LibreOffice's %4 x %5 in").arg(i).arg(b.pictures[i].width()).arg(b.pictures[i].height()).arg(a.pictures[i].width()).arg(a.pictures[i].height())));
    QCOMPARE(b.links, a.links);
    QCOMPARE(b.hidden, a.hidden);
    QCOMPARE(b.rtl, a.rtl);
    // The bookmarks, the range texts included, must be the same in both.
    QCOMPARE(officeBookmarks(ours), officeBookmarks(theirs));
    QList<QSize> sa, sb;
    for (const PrintedPage &p : printedPages(QString::fromUtf8(round.theirs.value(file + QStringLiteral(" pdf-path")))))
        sa << p.size;
    for (const PrintedPage &p : printedPages(QString::fromUtf8(round.ours.value(file + QStringLiteral(" pdf-path")))))
        sb << p.size;
    // The office must have printed its own file, or the page sizes would compare two empty lists.
    QVERIFY(!sa.isEmpty());
    // Page sizes are compared only for documents without notes.
    if (!notes)
        QCOMPARE(sb, sa);
}


// Creates the application object that widgets and the clipboard need and runs every slot with its
// rows.
QTEST_MAIN(TestRtfInterop)
#include "tst_rtfinterop.moc"

