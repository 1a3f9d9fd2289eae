// The Address Print window: Print Current and Print All (caption, separators,
// progress bar, the copy of the list), the print menu, Save As (format by
// name, refused names, replace question, failures that say so and keep the
// text), Open, Font, Clear, Print, the size it snaps back to, and closing it
// with its Find dialog.
#include "FontDialogUser.h"
#include "TestEnv.h"
#include "address/AddressRecord.h"
#include "address/PrintSection.h"
#include "address/frmFind.h"
#include "address/frmPrint.h"
#include "address/frmnotes3.h"
#include "core/Forms.h"
#include "core/Settings.h"
#include "core/frmdel1.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "richtext/RichTextBox.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QToolBar>
#include <QtTest>
#include <QTimer>

using platform::Prompts;

namespace {

AddressRecord record(int i)
{
    AddressRecord r;
    r[AddressRecord::FirstName] = QStringLiteral("First%1").arg(i);
    r[AddressRecord::SecondName] = QStringLiteral("Second%1").arg(i);
    r[AddressRecord::Group] = QStringLiteral("Friends");
    r[AddressRecord::Address] = QStringLiteral("%1 Long Road\r\nSometown").arg(i);
    r[AddressRecord::Email] = QStringLiteral("p%1@example.org").arg(i);
    r[AddressRecord::Picture] = QStringLiteral("/pictures/p%1.png").arg(i);
    return r;
}

// The Address window, loaded on an empty address file (no first-start message).
frmnotes3 *addressWindow()
{
    // A window that is already loaded is returned as it is, so the empty address file below is
    // written only the first time in each environment.
    if (frmnotes3 *w = Forms::loaded<frmnotes3>())
        return w;
    // A fresh test environment may have no data folder yet, so it is made before the empty file is
    // saved into it.
    QDir().mkpath(platform::Paths::dataDir());
    platform::saveFileAtomic(platform::Paths::dataFile(QStringLiteral("address1.dat")), QByteArray());
    return Forms::get<frmnotes3>();
}

// The stored list, filled after the Address window has read its file.
void fillAddresses(int n)
{
    // Called only to make sure the window exists; the pointer it returns is not needed here.
    addressWindow();
    Addresses.clear();
    for (int i = 0; i < n; ++i)
        Addresses << record(i + 1);
    // The list ends up one longer than the count, with a default record after the n entries; for n
    // = 3 the vector holds 4 records while AddressCount is 3.
    Addresses.resize(n + 1);
    // AddressCount is a qint16, so n has to stay within its range; the largest list built in these
    // tests is 600.
    AddressCount = qint16(n);
}

// One entry as the print window lays it out.
QString entryText(const AddressRecord &r)
{
    // Every entry starts with a line break of its own, before its first heading.
    QString s = QStringLiteral("\r\n");
    // Each pair is a heading and the field index it is read from, in print order; indices 4 to 8
    // are not printed, so the picture path never appears.
    const QList<QPair<const char *, int>> blocks = {
        {"First Name ", 0}, {"Second Name ", 1}, {"Group ", 2}, {"Address ", 3}, {"Phone ", 9},
        {"FAX ", 10},       {"Email ", 11},      {"URL ", 12},  {"Comments ", 13}};
    // A block is the heading, a line break plus five spaces, the value with each LF turned into CR
    // LF, then a line break.
    for (const auto &b : blocks)
        s += QLatin1String(b.first) + QStringLiteral("\r\n     ") + QString(r[b.second]).replace("\n", "\r\n")
           + QStringLiteral("\r\n");
    // This undoes the doubling from the line above. record(1)'s address "1 Long Road\r\nSometown"
    // became "...Road\r\r\nSometown" and is set back to a single CR LF. A typed "1 Road\nTown"
    // comes out as "1 Road\r\nTown", so both kinds of value print the same way.
    s.replace("\r\r\n", "\r\n");
    return s;
}

// Builds an accepted file-dialog answer. Tests queue these on env.prompts.fileAnswers, one for
// each dialog they expect; a dialog that finds no queued answer acts as Cancel, as
// openFailureKeepsText relies on.
Prompts::FileAnswer answer(const QString &path)
{
    Prompts::FileAnswer a;
    a.accepted = true;
    a.fileName = path;
    return a;
}

// Walks every fragment of every block and counts DemiBold or heavier as bold. This tells whether
// formatting survived a save or a load.
bool anyBold(const QTextDocument *doc)
{
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontWeight() >= QFont::DemiBold)
                return true;
    return false;
}

} // namespace

// QtTest runs init before each private slot, and each slot is one test.
class TestFrmPrint : public QObject {
    Q_OBJECT
private slots:
    void init();
    void startsEmptyWithTheStoredFont();
    void printCurrentTwice();
    void printAll();
    void printAllSeveralHundred();
    void printAllEmptyList();
    void replaceAllInPrintedBook();
    void printMenu();
    void saveAs_data();
    void saveAs();
    void saveAsRefusesDataFiles();
    void saveAsOverExistingFile();
    void saveFailureSaysSoAndKeepsText();
    void open_data();
    void open();
    void openFailureKeepsText();
    void fontDialog();
    void fontDialogColour();
    void fontDialogKeepsMixedRuns();
    void clearSelection();
    void printEmpty();
    void printToPdf();
    void resizeSnaps();
    void closingClosesFind();
};

// The address list, its count and the picture path are globals, so they are reset before each
// test. Without this, one test's entries could turn up in another test's printout.
void TestFrmPrint::init()
{
    Addresses.clear();
    AddressCount = 0;
    PicturePath.clear();
}

void TestFrmPrint::startsEmptyWithTheStoredFont()
{
    {
        // Each block has its own TestEnv. The settings saved in the second block therefore do not
        // reach the third, whose expected size only holds if nothing was stored.
        TestEnv env;
        frmPrint *w = Forms::get<frmPrint>();
        QCOMPARE(w->windowTitle(), QString("Address Print"));
        QCOMPARE(w->rtb->Text(), QString());
        QCOMPARE(w->rtb->SelFontName().toString(), QString("Arial"));
        QCOMPARE(w->rtb->SelFontSize().toDouble(), 10.0);
        // Toolbar actions are checked in order by object name and tooltip. The leading and
        // trailing spaces are part of the expected tooltips.
        const QList<QPair<QString, QString>> tips = {{"print", " Print "},
                                                     {"open", "Open"},
                                                     {"save", " Save "},
                                                     {"add", " Add current item"},
                                                     {"font", " Change font settings "},
                                                     {"del", " Clear selected text "},
                                                     {"find", "Find"}};
        QCOMPARE(w->tb1->actions().size(), tips.size());
        for (int i = 0; i < tips.size(); ++i) {
            QCOMPARE(w->tb1->actions().at(i)->objectName(), tips[i].first);
            QCOMPARE(w->tb1->actions().at(i)->toolTip(), tips[i].second);
        }
    }
    {
        TestEnv env;
        // The font name and size are stored before the window is first got, so the window reads
        // them when it is built.
        regSave("Slova", "Imslova", "DejaVu Sans");
        regSave("Slova", "Vslova", "14");
        frmPrint *w = Forms::get<frmPrint>();
        QCOMPARE(w->rtb->SelFontName().toString(), QString("DejaVu Sans"));
        QCOMPARE(w->rtb->SelFontSize().toDouble(), 14.0);
        // Written text takes the caret's font.
        w->stampa();
        // Moving the caret into the printed text checks the font of the inserted entry, not only
        // the font of the empty caret.
        w->rtb->setSelStart(3);
        QCOMPARE(w->rtb->SelFontName().toString(), QString("DejaVu Sans"));
    }
    {
        TestEnv env;
        // A size that is not a number.
        regSave("Slova", "Vslova", "big");
        frmPrint *w = Forms::get<frmPrint>();
        // A size that cannot be used leaves the box's own.
        QCOMPARE(w->rtb->SelFontSize().toDouble(), 9.75);
    }
}

void TestFrmPrint::printCurrentTwice()
{
    TestEnv env;
    fillAddresses(1);
    // The same window that fillAddresses loaded, now edited without saving.
    frmnotes3 *address = addressWindow();
    // What is typed in the Address window, not saved.
    address->Text1->setText("Typed");
    address->Text2->setText("Name");
    address->Text3->setText("1 Road\nTown");
    address->Text11->setText("typed@example.org");
    address->Text13->setText("first\nsecond");
    // shownEntry gives back the typed values, which proves that Print Current takes what the
    // fields show rather than the stored record.
    const AddressRecord shown = address->shownEntry();
    QCOMPARE(shown[AddressRecord::FirstName], QString("Typed"));
    frmPrint *w = Forms::get<frmPrint>();
    // The first call also shows the window.
    w->stampa();
    QVERIFY(w->isVisible());
    w->stampa();
    // Two calls append two copies of the entry back to back, with no separator between them.
    QCOMPARE(w->rtb->Text(), entryText(shown) + entryText(shown));
    // The typed LF in the address comes out as CR LF.
    QVERIFY(w->rtb->Text().contains("Address \r\n     1 Road\r\nTown\r\n"));
    QCOMPARE(w->windowTitle(), QString("Address Print"));
    // Bold stays on after Print Current.
    QCOMPARE(w->rtb->SelBold(), QVariant(true));
    // "add" inserts at the caret, replacing a selection.
    w->rtb->setText("head|tail");
    // With the caret at 4 and length 1, the selection is the "|" between "head" and "tail", and
    // the entry takes its place.
    w->rtb->setSelStart(4);
    w->rtb->setSelLength(1);
    w->button("add")->trigger();
    QCOMPARE(w->rtb->Text(), "head" + entryText(shown) + "tail");
    // Print All takes the stored entry only.
    w->rtb->setText(QString());
    w->stampaAll();
    QVERIFY(!w->rtb->Text().contains("Typed"));
    QVERIFY(w->rtb->Text().contains("First1"));
    // Printing with unsaved edits raises no prompt.
    QVERIFY(env.prompts.messages().isEmpty());
}

void TestFrmPrint::printAll()
{
    TestEnv env;
    fillAddresses(3);
    // A picture path is set to check that Print All leaves it alone.
    PicturePath = "/chosen/picture.png";
    const QVector<AddressRecord> before = Addresses;
    frmnotes3 *address = addressWindow();
    const AddressRecord shownBefore = address->shownEntry();
    // The progress bar being watched belongs to the Address window, not to the Print window.
    QSignalSpy progress(address->PB1, &QProgressBar::valueChanged);
    frmPrint *w = Forms::get<frmPrint>();
    // With the caret after "kept", the list goes in after the existing text, not over it.
    w->rtb->setText("kept");
    w->rtb->setSelStart(4);
    w->stampaAll();
    QCOMPARE(w->windowTitle(), QString("Print Address : Total No 3"));
    QVERIFY(w->isVisible());
    const QString text = w->rtb->Text();
    // The separator line is followed by the entry's own leading line break, which gives the blank
    // line before "First Name".
    QVERIFY(text.startsWith("kept\r\n---------- Item No 1 ---------\r\n\r\nFirst Name \r\n     First1\r\n"));
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(text.count(QStringLiteral("---------- Item No %1 ---------\r\n").arg(i)), 1);
    // No separator is repeated or left over; there is one per entry and no more.
    QCOMPARE(text.count("Item No"), 3);
    QVERIFY(text.contains("     3 Long Road\r\nSometown\r\n"));
    // The picture field is not among the printed blocks, so no path shows.
    QVERIFY(!text.contains(".png"));
    // The progress bar ran to 100 and is gone.
    QVERIFY(!progress.isEmpty());
    for (const auto &args : progress)
        QVERIFY(args.at(0).toInt() <= 100);
    QCOMPARE(progress.last().at(0).toInt(), 100);
    QVERIFY(address->PB1->isHidden());
    // Nothing else of the Address window changed.
    QCOMPARE(PicturePath, QString("/chosen/picture.png"));
    QVERIFY(Addresses == before);
    QCOMPARE(int(AddressCount), 3);
    QVERIFY(address->shownEntry() == shownBefore);
    // The copy of the list holds the three entries.
    const QByteArray copy = fileBytes(env.file("address1tmp.dat"));
    // Each quoted field ends in a quote followed by CR LF: 45 of them is 15 for each of 3 entries.
    // The CR LF inside the quoted address is not counted, because no quote comes before it.
    QCOMPARE(copy.count("\"\r\n"), 45);
    QVERIFY(copy.startsWith("\"First1\"\r\n\"Second1\"\r\n\"Friends\"\r\n\"1 Long Road\r\nSometown\"\r\n"));
    // Bold is off after Print All.
    QCOMPARE(w->rtb->SelBold(), QVariant(false));
}

void TestFrmPrint::printAllSeveralHundred()
{
    TestEnv env;
    // With 600 entries, the check below shows that the bar is scaled to 100 rather than stepping
    // once per entry.
    fillAddresses(600);
    frmnotes3 *address = addressWindow();
    int maximum = 0, last = -1;
    // Records the highest value and the last value the bar is given during stampaAll.
    connect(address->PB1, &QProgressBar::valueChanged, this, [&](int v) {
        maximum = qMax(maximum, v);
        last = v;
    });
    frmPrint *w = Forms::get<frmPrint>();
    w->stampaAll();
    QCOMPARE(w->windowTitle(), QString("Print Address : Total No 600"));
    QVERIFY(w->rtb->Text().contains("---------- Item No 600 ---------"));
    QCOMPARE(maximum, 100);
    QCOMPARE(last, 100);
    QVERIFY(address->PB1->isHidden());
}

void TestFrmPrint::printAllEmptyList()
{
    TestEnv env;
    addressWindow();
    // A stale copy is written first, to show that an empty list still overwrites it.
    QVERIFY(platform::saveFileAtomic(env.file("address1tmp.dat"), "\"old\"\r\n"));
    frmPrint *w = Forms::get<frmPrint>();
    w->stampaAll();
    QCOMPARE(w->windowTitle(), QString("Print Address : Total No 0"));
    QCOMPARE(w->rtb->Text(), QString());
    // With no entries, the copy is left empty rather than keeping the old bytes.
    QCOMPARE(fileBytes(env.file("address1tmp.dat")), QByteArray());
}

// The colour of the first line that starts with `start`.
QColor lineColour(const QTextDocument *doc, const QString &start)
{
    // Takes the colour of the first fragment of the first matching block; if no line starts with
    // `start`, the result is an invalid QColor.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (b.text().startsWith(start))
            return b.begin().fragment().charFormat().foreground().color();
    return QColor();
}

void TestFrmPrint::replaceAllInPrintedBook()
{
    TestEnv env;
    // 300 entries make the text long enough that the box scrolls.
    fillAddresses(300);
    frmPrint *w = Forms::get<frmPrint>();
    w->stampaAll();
    RichTextBox *box = w->rtb;
    QScrollBar *bar = box->verticalScrollBar();
    const QString printed = box->Text();
    // The caret stands after the list.
    QCOMPARE(box->textCursor().position(), box->document()->characterCount() - 1);

    // Clicking the toolbar's widget goes through the real button rather than triggering the action
    // directly.
    QTest::mouseClick(w->tb1->widgetForAction(w->button("find")), Qt::LeftButton);
    frmFind *f = Forms::loaded<frmFind>();
    QVERIFY(f);
    QTest::keyClicks(f->Text1, "Long Road");
    QTest::keyClicks(f->Text2, "Lane");
    // Return in the search field finds and selects the first match.
    QTest::keyClick(f->Text1, Qt::Key_Return);
    QCOMPARE(box->SelText(), QString("Long Road"));
    // The user looks further down the list, then replaces them all.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->viewport()->rect().center());
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(box, Qt::Key_PageUp);
    const int scrolled = bar->value();
    QVERIFY(scrolled > 0 && scrolled < bar->maximum());
    QTest::mouseClick(f->ReplaceAllButton, Qt::LeftButton);

    QCOMPARE(env.prompts.messages().last(), QString("Replacing done."));
    QCOMPARE(box->Text(), QString(printed).replace("Long Road", "Lane"));
    // Replace All leaves the view where the user had scrolled it.
    QCOMPARE(bar->value(), scrolled);
    // Formatting survives the replacement: the separators keep their red and the entry text stays
    // black.
    QCOMPARE(lineColour(box->document(), "---------- Item No 300 "), QColor(255, 0, 0));
    QCOMPARE(lineColour(box->document(), "     300 Lane"), QColor(0, 0, 0));
    // One step to undo.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->Text(), printed);
}

void TestFrmPrint::printMenu()
{
    TestEnv env;
    // This wires the print items of the frmdel1 window; mnup1 prints the whole list and mnup2
    // prints the shown entry.
    InstallAddressPrint();
    fillAddresses(2);
    frmdel1 *holder = Forms::get<frmdel1>();
    QVERIFY(holder->mnup1->isEnabled());
    QVERIFY(holder->mnup2->isEnabled());
    // The Print window is not loaded yet, so the menu item has to create it.
    QVERIFY(!Forms::isLoaded("frmPrint"));
    holder->mnup1->trigger();
    QVERIFY(Forms::isLoaded("frmPrint"));
    frmPrint *w = Forms::loaded<frmPrint>();
    QCOMPARE(w->windowTitle(), QString("Print Address : Total No 2"));
    const QString shown = entryText(addressWindow()->shownEntry());
    w->rtb->setText(QString());
    holder->mnup2->trigger();
    QCOMPARE(w->rtb->Text(), shown);
    // Installing again does not wire the items twice.
    InstallAddressPrint();
    w->rtb->setText(QString());
    holder->mnup2->trigger();
    QCOMPARE(w->rtb->Text(), shown);
    // Both names are known.
    Forms::unload("frmPrint");
    // Both names still resolve after unloading. The Find dialog found by name has the Print window
    // found by name as its parent.
    QVERIFY(Forms::byName("frmPrint"));
    QVERIFY(Forms::byName("frmFind"));
    QVERIFY(qobject_cast<frmFind *>(Forms::find("frmFind"))->parentWidget() == Forms::find("frmPrint"));
}

void TestFrmPrint::saveAs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("rtf");
    // The format is chosen from the final extension, whatever its case; "out.rtf.bak" counts as
    // text because ".rtf" is not at the end.
    QTest::newRow("upper RTF") << "out.RTF" << true;
    QTest::newRow("lower rtf") << "out.rtf" << true;
    QTest::newRow("mixed Rtf") << "out.Rtf" << true;
    QTest::newRow("txt") << "out.txt" << false;
    QTest::newRow("no extension") << "out" << false;
    QTest::newRow("rtf inside name") << "out.rtf.bak" << false;
}

void TestFrmPrint::saveAs()
{
    QFETCH(QString, name);
    QFETCH(bool, rtf);
    TestEnv env;
    fillAddresses(1);
    frmPrint *w = Forms::get<frmPrint>();
    w->stampaAll();
    const QString text = w->rtb->Text();
    // The printed list has bold parts, so a reload that loses formatting would show.
    QVERIFY(anyBold(w->rtb->document()));
    const QString path = env.dir.path() + "/" + name;
    env.prompts.fileAnswers << answer(path);
    w->button("save")->trigger();
    QCOMPARE(env.prompts.shown.size(), 1);
    QCOMPARE(env.prompts.shown[0].kind, QString("save"));
    QCOMPARE(env.prompts.shown[0].text, QString("Address (*.rtf)|*.rtf|Text (*.txt)|*.txt"));
    // No extension is added.
    QVERIFY(QFile::exists(path));
    // Only one file matches "out*", so a name given without an extension is saved under exactly
    // that name.
    QCOMPARE(QDir(env.dir.path()).entryList({"out*"}, QDir::Files).size(), 1);
    const QByteArray bytes = fileBytes(path);
    QCOMPARE(bytes.startsWith("{\\rtf"), rtf);
    // Plain text must decode back to exactly what the box held.
    if (!rtf)
        QCOMPARE(platform::TextCodec::decode(bytes), text);
    // The window shows what was saved: plain text loses its formatting.
    QCOMPARE(w->rtb->Text(), text);
    // After saving, the window holds the file as reloaded. RTF keeps its bold, while a .txt save
    // ends up with no bold anywhere.
    QCOMPARE(anyBold(w->rtb->document()), rtf);
}

void TestFrmPrint::saveAsRefusesDataFiles()
{
    TestEnv env;
    frmPrint *w = Forms::get<frmPrint>();
    w->rtb->setText("text of the window");
    QDir().mkpath(env.file(QString()));
    // Vazno.rtf already exists in the data folder with its own content, which has to survive.
    QVERIFY(platform::saveFileAtomic(env.file("Vazno.rtf"), "{\\rtf1 todo}"));
    const QString mine = env.dir.path() + "/mine.rtf";
    // Three answers for three save dialogs. weekly.rtf does not exist beforehand, so the refusal
    // does not depend on a file being there.
    env.prompts.fileAnswers << answer(env.file("Vazno.rtf")) << answer(env.file("weekly.rtf")) << answer(mine);
    w->SaveAs();
    QCOMPARE(fileBytes(env.file("Vazno.rtf")), QByteArray("{\\rtf1 todo}"));
    QVERIFY(!QFile::exists(env.file("weekly.rtf")));
    QVERIFY(QFile::exists(mine));
    QStringList kinds;
    for (const auto &s : env.prompts.shown)
        kinds << s.kind;
    // Each refusal shows a message and then brings the save dialog back, until the third name is
    // taken.
    QCOMPARE(kinds, (QStringList{"save", "message", "save", "message", "save"}));
    const auto &warning = env.prompts.shown[1];
    QCOMPARE(warning.text, QString("Can't overwrite files needed for Malvorin. Choose a different name for backup file."));
    QCOMPARE(warning.title, QString("Warning"));
    QCOMPARE(warning.icon, int(Prompts::Critical));
    // Cancel in the dialog after a refusal ends it without writing.
    env.prompts.clear();
    env.prompts.fileAnswers << answer(env.file("Vazno.rtf"));
    w->SaveAs();
    QCOMPARE(env.prompts.shown.size(), 3);
    QCOMPARE(fileBytes(env.file("Vazno.rtf")), QByteArray("{\\rtf1 todo}"));
}

void TestFrmPrint::saveAsOverExistingFile()
{
    TestEnv env;
    fillAddresses(1);
    frmPrint *w = Forms::get<frmPrint>();
    w->stampaAll();
    const QString path = env.dir.path() + "/existing.rtf";
    QVERIFY(platform::saveFileAtomic(path, "old content"));
    // Cancel: nothing written and the dialog does not come back.
    env.prompts.fileAnswers << answer(path) << answer(path);
    env.prompts.messageAnswers << Prompts::Cancel;
    w->SaveAs();
    QCOMPARE(fileBytes(path), QByteArray("old content"));
    QCOMPARE(env.prompts.shown.size(), 2);
    QCOMPARE(env.prompts.shown[1].text, "The File " + path + " already exists.\nDo you want to replace it?");
    QCOMPARE(env.prompts.shown[1].buttons, int(Prompts::OkCancel));
    // OK: saved, and the window reloads the file in its format.
    env.prompts.clear();
    env.prompts.messageAnswers << Prompts::Ok;
    const QString text = w->rtb->Text();
    w->SaveAs();
    // The file is overwritten as RTF, and the reload keeps the bold.
    QVERIFY(fileBytes(path).startsWith("{\\rtf"));
    QCOMPARE(w->rtb->Text(), text);
    QVERIFY(anyBold(w->rtb->document()));
}

void TestFrmPrint::saveFailureSaysSoAndKeepsText()
{
    TestEnv env;
    fillAddresses(1);
    frmPrint *w = Forms::get<frmPrint>();
    w->stampaAll();
    const QString text = w->rtb->Text();
    // A folder that does not exist, and a file system that is full.
    const QString nowhere = env.dir.path() + "/no/such/folder/out.txt";
    const QString full = env.dir.path() + "/full.txt";
    QVERIFY(platform::saveFileAtomic(full, "earlier"));
    for (const QString &path : {nowhere, full}) {
        env.prompts.clear();
        env.prompts.fileAnswers << answer(path);
        // An Ok is queued for the error message.
        env.prompts.messageAnswers << Prompts::Ok;
        {
            // The limit exists only for the SaveAs call, so the checks after it read files
            // normally.
            WriteLimit limit(16);
            w->SaveAs();
        }
        const QStringList msgs = env.prompts.messages();
        // If this fails, every message shown is printed, joined by "|".
        QVERIFY2(!msgs.isEmpty() && msgs.last().startsWith("The text was not saved to"), qPrintable(msgs.join('|')));
        QCOMPARE(env.prompts.shown.last().icon, int(Prompts::Critical));
        QCOMPARE(w->rtb->Text(), text);
        QVERIFY(anyBold(w->rtb->document()));
    }
    // A failed save creates no folders.
    QVERIFY(!QFile::exists(nowhere));
    // The earlier content of full.txt survives a write that could not complete.
    QCOMPARE(fileBytes(full), QByteArray("earlier"));
}

void TestFrmPrint::open_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("rtf");
    QTest::newRow("rtf") << "in.rtf" << true;
    // The RTF extension is matched whatever its case.
    QTest::newRow("RTF") << "in.RTF" << true;
    QTest::newRow("txt") << "in.txt" << false;
}

void TestFrmPrint::open()
{
    QFETCH(QString, name);
    QFETCH(bool, rtf);
    TestEnv env;
    const QString path = env.dir.path() + "/" + name;
    // A separate box builds an RTF file whose first four characters are bold.
    RichTextBox source;
    source.setText("Bold line\nplain");
    source.setSelStart(0);
    source.setSelLength(4);
    source.setSelBold(true);
    if (rtf)
        QVERIFY(source.SaveFile(path, RichTextBox::RtfFile));
    else
        QVERIFY(platform::saveFileAtomic(path, "{\\b not rtf here}\r\nsecond"));
    frmPrint *w = Forms::get<frmPrint>();
    w->rtb->setText("replaced");
    env.prompts.fileAnswers << answer(path);
    w->button("open")->trigger();
    QCOMPARE(env.prompts.shown[0].kind, QString("open"));
    QCOMPARE(env.prompts.shown[0].text, QString("Address (*.rtf)|*.rtf|Text (*.txt)|*.txt"));
    if (rtf) {
        // The LF set on the source box comes back as CR LF in Text().
        QCOMPARE(w->rtb->Text(), QString("Bold line\r\nplain"));
        QVERIFY(anyBold(w->rtb->document()));
    } else {
        QCOMPARE(w->rtb->Text(), QString("{\\b not rtf here}\r\nsecond"));
        QVERIFY(!anyBold(w->rtb->document()));
    }
    QVERIFY(env.prompts.messages().isEmpty());
}

void TestFrmPrint::openFailureKeepsText()
{
    TestEnv env;
    frmPrint *w = Forms::get<frmPrint>();
    w->rtb->setText("kept");
    // Cancel: nothing.
    w->OpenFile();
    QCOMPARE(w->rtb->Text(), QString("kept"));
    QVERIFY(env.prompts.messages().isEmpty());
    // Not RTF, or not there: a message, and the text stays.
    const QString fake = env.dir.path() + "/fake.rtf";
    QVERIFY(platform::saveFileAtomic(fake, "plain words"));
    for (const QString &path : {fake, env.dir.path() + "/missing.txt"}) {
        env.prompts.clear();
        env.prompts.fileAnswers << answer(path);
        w->OpenFile();
        QCOMPARE(env.prompts.messages().size(), 1);
        QVERIFY(env.prompts.messages().first().startsWith("Can't open"));
        QCOMPARE(w->rtb->Text(), QString("kept"));
    }
}

void TestFrmPrint::fontDialog()
{
    TestEnv env;
    frmPrint *w = Forms::get<frmPrint>();
    // The first three characters, "one", get a different font, size and bold than "two".
    w->rtb->setText("one two");
    w->rtb->setSelStart(0);
    w->rtb->setSelLength(3);
    w->rtb->setSelFontName("DejaVu Serif");
    w->rtb->setSelFontSize(12);
    w->rtb->setSelBold(true);
    // Cancel: the look stays, the selection's font is stored all the same.
    w->button("font")->trigger();
    QCOMPARE(env.prompts.shown.last().kind, QString("font"));
    QCOMPARE(w->rtb->SelFontName().toString(), QString("DejaVu Serif"));
    QCOMPARE(w->rtb->SelFontSize().toDouble(), 12.0);
    QCOMPARE(w->rtb->SelBold(), QVariant(true));
    QCOMPARE(regText("Slova", "Imslova", "?"), QString("DejaVu Serif"));
    QCOMPARE(regText("Slova", "Vslova", "?"), QString("12"));
    // OK: applied to the selection and stored.
    QFont f("DejaVu Sans");
    f.setPointSizeF(16.5);
    f.setItalic(true);
    // A size of 16.5 is stored as "16.5", so fractional sizes are kept.
    env.prompts.fontAnswers << QVariant::fromValue(f);
    w->FontDialog();
    QCOMPARE(w->rtb->SelFontName().toString(), QString("DejaVu Sans"));
    QCOMPARE(w->rtb->SelItalic(), QVariant(true));
    QCOMPARE(regText("Slova", "Imslova", "?"), QString("DejaVu Sans"));
    QCOMPARE(regText("Slova", "Vslova", "?"), QString("16.5"));
    // Caret 5 is inside "two", outside the selection, which shows the new font went only to the
    // selected text.
    w->rtb->setSelStart(5);
    QCOMPARE(w->rtb->SelItalic(), QVariant(false));
    // A selection of two fonts, then Cancel: nothing changes, the stored
    // name stays, the common size is stored.
    w->rtb->setSelStart(0);
    w->rtb->setSelLength(7);
    w->rtb->setSelFontSize(11);
    w->FontDialog();
    QCOMPARE(regText("Slova", "Imslova", "?"), QString("DejaVu Sans"));
    QCOMPARE(regText("Slova", "Vslova", "?"), QString("11"));
    QVERIFY(!w->rtb->SelFontName().isValid());
}

void TestFrmPrint::fontDialogKeepsMixedRuns()
{
    TestEnv env;
    frmPrint *w = Forms::get<frmPrint>();
    // The shared check gets the box, a callback that opens the dialog through the toolbar action,
    // and the prompt recorder.
    checkColourOnlyKeepsRuns(w->rtb, [w] { w->button("font")->trigger(); }, &env.prompts);
}

void TestFrmPrint::fontDialogColour()
{
    TestEnv env;
    frmPrint *w = Forms::get<frmPrint>();
    // The window is shown and exposed so that real key and mouse input reach it.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QWidget *fontButton = w->tb1->widgetForAction(w->button("font"));
    QVERIFY(fontButton);
    w->rtb->setFocus();
    QTest::keyClicks(w->rtb, "Jane Doe");
    QTest::keyClick(w->rtb, Qt::Key_A, Qt::ControlModifier);
    // The dialog's starting colour must be the selection's colour.
    w->rtb->setSelColor(QColor(0, 128, 0));
    QFont f("DejaVu Sans");
    f.setPointSizeF(12);
    env.prompts.fontAnswers << QVariant::fromValue(f);
    env.prompts.fontColorAnswers << QVariant::fromValue(QColor(128, 0, 128));
    QTest::mouseClick(fontButton, Qt::LeftButton);
    // The colour handed to the dialog is the selection's green.
    QCOMPARE(env.prompts.shown.last().color, QColor(0, 128, 0));
    // After the dialog closes, everything is selected again to read the colour that was applied.
    QTest::keyClick(w->rtb, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(w->rtb->SelColor().value<QColor>(), QColor(128, 0, 128));
    // A family picked with its foundry is stored without it.
    QFont urw("Nimbus Sans [urw]");
    urw.setPointSizeF(12);
    env.prompts.fontAnswers << QVariant::fromValue(urw);
    QTest::mouseClick(fontButton, Qt::LeftButton);
    QCOMPARE(regText("Slova", "Imslova", "?"), QString("Nimbus Sans"));
    QCOMPARE(w->rtb->SelFontName().toString(), QString("Nimbus Sans"));
}

void TestFrmPrint::clearSelection()
{
    TestEnv env;
    frmPrint *w = Forms::get<frmPrint>();
    w->rtb->setText("keep cut keep");
    // There is no selection yet, so an information message appears and the text is untouched.
    w->button("del")->trigger();
    QCOMPARE(env.prompts.messages(), QStringList{"Select text to clear."});
    QCOMPARE(env.prompts.shown.last().icon, int(Prompts::Information));
    QCOMPARE(w->rtb->Text(), QString("keep cut keep"));
    // Start 4 and length 4 cover " cut" in "keep cut keep", which leaves "keep keep".
    w->rtb->setSelStart(4);
    w->rtb->setSelLength(4);
    w->button("del")->trigger();
    QCOMPARE(w->rtb->Text(), QString("keep keep"));
    // A clear with a selection adds no message.
    QCOMPARE(env.prompts.messages().size(), 1);
}

void TestFrmPrint::printEmpty()
{
    TestEnv env;
    frmPrint *w = Forms::get<frmPrint>();
    // Cancel in the print dialog: nothing more.
    w->button("print")->trigger();
    QCOMPARE(env.prompts.shown.size(), 1);
    QCOMPARE(env.prompts.shown[0].kind, QString("print"));
    const QString pdf = env.dir.path() + "/empty.pdf";
    // The printer is sent to a PDF file, so no real printer is needed.
    env.prompts.onPrinter = [pdf](QPrinter *p) {
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
    };
    env.prompts.printAnswers << true;
    w->PrintText();
    // An empty box stops before any output is made.
    QCOMPARE(env.prompts.messages(), QStringList{"Nothing to print."});
    QCOMPARE(env.prompts.shown.last().icon, int(Prompts::Information));
    QVERIFY(!QFile::exists(pdf));
    // A printer that cannot start says so.
    w->rtb->setText("some text");
    // The target folder does not exist, so the printer cannot start.
    const QString nowhere = env.dir.path() + "/no/such/folder/x.pdf";
    env.prompts.onPrinter = [nowhere](QPrinter *p) {
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(nowhere);
    };
    env.prompts.printAnswers << true;
    w->PrintText();
    QCOMPARE(env.prompts.messages().last(), QString("The text could not be printed."));
    // A failed print leaves the text as it was.
    QCOMPARE(w->rtb->Text(), QString("some text"));
}

void TestFrmPrint::printToPdf()
{
    TestEnv env;
    frmPrint *w = Forms::get<frmPrint>();
    int previous = 0;
    // The same window is used for both lists; the text is cleared each round so that only the
    // current list is printed.
    for (int n : {1, 40}) {
        fillAddresses(n);
        w->rtb->setText(QString());
        w->stampaAll();
        const QString pdf = env.dir.path() + QStringLiteral("/out%1.pdf").arg(n);
        env.prompts.onPrinter = [pdf](QPrinter *p) {
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(pdf);
        };
        env.prompts.printAnswers << true;
        w->PrintText();
        const int pages = pdfPageCount(pdf);
        if (n == 1)
            QCOMPARE(pages, 1);
        else
            QVERIFY2(pages > previous + 5, qPrintable(QString::number(pages)));
        previous = pages;
    }
    QVERIFY(env.prompts.messages().isEmpty());
}

// Until every zero-time timer armed before this call has fired: they fire
// in the order they were armed.
static void afterArmedTimers()
{
    bool done = false;
    QTimer::singleShot(0, [&done] { done = true; });
    // Spins the event loop until the new timer has fired, within QTRY's default timeout.
    QTRY_VERIFY(done);
}

void TestFrmPrint::resizeSnaps()
{
    TestEnv env;
    frmPrint *w = Forms::get<frmPrint>();
    w->stampa();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The first size is kept: it is not below the smallest size. A snap back
    // would come from a zero-time timer armed by the resize: one armed now
    // fires after it.
    afterArmedTimers();
    // At 15 twips per pixel, integer division gives 442 by 413.
    QCOMPARE(w->size(), QSize(6630 / 15, 6195 / 15));
    // 9000 x 5000 twips: too low, so both sides go back to the smallest size.
    w->resize(600, 333);
    // The frame size is compared, so the snap size includes the window frame.
    QTRY_COMPARE(w->frameGeometry().size(), frmPrint::snapSize());
    // A window too narrow but tall enough also snaps both sides.
    w->resize(300, 500);
    QTRY_COMPARE(w->frameGeometry().size(), frmPrint::snapSize());
    // Large enough: kept, and the text box follows.
    w->resize(700, 600);
    // The text box following shows the resize has been handled; a snap back
    // armed there fires before a zero-time timer armed now (as above).
    QTRY_VERIFY(w->rtb->width() > 650);
    afterArmedTimers();
    QCOMPARE(w->size(), QSize(700, 600));
    // The box stays inside the window and fills most of its height.
    QVERIFY(w->rtb->geometry().bottom() < 600);
    QVERIFY(w->rtb->height() > 500);
}

void TestFrmPrint::closingClosesFind()
{
    TestEnv env;
    frmPrint *w = Forms::get<frmPrint>();
    w->stampa();
    // The Find dialog opens as a child of the Print window.
    w->button("find")->trigger();
    QVERIFY(Forms::isLoaded("frmFind"));
    frmFind *f = Forms::loaded<frmFind>();
    QVERIFY(f->isVisible());
    QCOMPARE(f->parentWidget(), w);
    // Showing it again keeps the same dialog.
    f->Text1->setText("First");
    // If a new dialog were made, the typed "First" would be lost.
    w->ShowFind();
    QCOMPARE(Forms::loaded<frmFind>(), f);
    QCOMPARE(f->Text1->text(), QString("First"));
    QPointer<frmPrint> print(w);
    QPointer<frmFind> find(f);
    w->close();
    // The Print window is destroyed later through the event loop, hence QTRY. Its Find dialog is
    // already gone by the time the Print window is.
    QTRY_VERIFY(print.isNull());
    QVERIFY(find.isNull());
    QVERIFY(!Forms::isLoaded("frmFind"));
    QVERIFY(!Forms::isLoaded("frmPrint"));
    // The next use makes a fresh window.
    frmPrint *again = Forms::get<frmPrint>();
    QCOMPARE(again->rtb->Text(), QString());
    QCOMPARE(again->windowTitle(), QString("Address Print"));
    // Unloading by name (the Address window's section links) does the same.
    again->ShowFind();
    find = Forms::loaded<frmFind>();
    // Unloading by name destroys the Find dialog at once, with no wait needed.
    Forms::unload("frmPrint");
    QVERIFY(find.isNull());
    QVERIFY(!Forms::isLoaded("frmFind"));
}

// QTEST_MAIN makes the application and runs every slot. The moc file is included because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestFrmPrint)
#include "tst_frmprint.moc"
