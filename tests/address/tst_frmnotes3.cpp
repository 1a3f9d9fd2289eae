// The Address window: the first start without a file, the load's sort,
// New / Add / Save / Delete with the file following each change, pictures,
// the moves, the sort button and the search panel, the mail, web and phone
// actions, failed writes, the picture buttons' looks, the print menu, the
// section links and the tray step.
#include "TestEnv.h"
#include "helper_addresses.h"
#include "address/AddressFile.h"
#include "address/AddressList.h"
#include "address/frmFind.h"
#include "address/frmPrint.h"
#include "address/frmnotes3.h"
#include "components/QvCommand.h"
#include "core/Forms.h"
#include "core/SectionTray.h"
#include "core/Settings.h"
#include "core/frmOptions.h"
#include "core/frmStart.h"
#include "core/frmdel1.h"
#include "richtext/RichTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRadioButton>
#include <QtTest>

using platform::Prompts;

namespace {

// Reads the file anew with AddressFile::read and returns one field of every entry, in file order.
// This shows what is on disk apart from what the window holds.
QStringList fileColumn(const QString &path, int field)
{
    QStringList out;
    for (const AddressRecord &r : AddressFile::read(path).entries)
        out << r[field];
    return out;
}

// The same field from the in-memory list, for indexes 0 to AddressCount - 1.
QStringList listColumn(int field)
{
    QStringList out;
    for (int i = 0; i < AddressCount; ++i)
        out << Addresses.at(i)[field];
    return out;
}

// A 20 by 20 solid-colour PNG. The path is returned so it can be stored in a record directly; the
// save result is not checked.
QString makePicture(const QString &path, const QColor &color)
{
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(color);
    img.save(path, "PNG");
    return path;
}

// The pointer moves over a control (no button held).
void over(QWidget *m, QPoint at = QPoint(2, 2))
{
    // A move event with no button held is sent straight to the widget, so the hover look can be
    // checked without a press.
    QMouseEvent move(QEvent::MouseMove, at, m->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m, &move);
}

// The user pastes a long text into a box: a click into it, all selected,
// Ctrl+V.
bool pasteOver(RichTextBox *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    // Ctrl+A and Ctrl+V only reach the box once it has focus; without it the helper gives up and
    // returns false.
    if (!QTest::qWaitFor([box] { return box->hasFocus(); }))
        return false;
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // True only when the box holds exactly the pasted text.
    return box->toPlainText() == text;
}

} // namespace

// Each test gets a fresh TestEnv in init, which cleanup deletes. Tests talk to the window through
// the recorded prompts and launches and read the data file back.
class TestFrmNotes3 : public QObject {
    Q_OBJECT

    TestEnv *env = nullptr;
    frmnotes3 *w = nullptr;

    // The address file inside the test environment, the same file the window loads and writes.
    QString dataFile() const { return env->file(QStringLiteral("address1.dat")); }
    void writeList(const QVector<AddressRecord> &list)
    {
        // The directory is made first, so the write does not fail for lack of it.
        QDir().mkpath(QFileInfo(dataFile()).absolutePath());
        QVERIFY(AddressFile::write(dataFile(), list, list.size()));
    }
    // The window as the user meets it: on screen and active.
    bool open()
    {
        w = Forms::get<frmnotes3>();
        // Forms::get gives the one Address window; showForUser is true once it is on screen and
        // active.
        return showForUser(w);
    }
    QStringList messages() const { return env->prompts.messages(); }

private slots:
    void init()
    {
        env = new TestEnv;
        // The address list, the chosen picture path and the damage memory outlive a single test,
        // so each is reset before the next one starts.
        SetAddressList({});
        PicturePath.clear();
        AddressFile::resetDamageMemory();
        w = nullptr;
    }
    void cleanup()
    {
        // Deleting the environment at the end of each test keeps one test's prompts and files out
        // of the next.
        delete env;
        env = nullptr;
    }

    void firstStartWithoutFile()
    {
        QVERIFY(open());
        // With no file the window warns once, with a critical icon.
        QCOMPARE(messages(), QStringList{"Data file address1.dat not found. Click on Add and create a new address data base."});
        QCOMPARE(env->prompts.shown.at(0).icon, int(Prompts::Critical));
        QCOMPARE(env->prompts.shown.at(0).title, QString("Malvorin"));
        QVERIFY(QFileInfo(dataFile()).isFile());
        // The missing file is created, and it is left empty.
        QCOMPARE(QFileInfo(dataFile()).size(), qint64(0));
        // With no data the boxes show defaults: "required" for both names, "Friends" as the area,
        // and "Town" and "Country" in hidden boxes.
        QCOMPARE(w->Text1->text(), QString("required"));
        QCOMPARE(w->Text2->text(), QString("required"));
        QCOMPARE(w->Combo1->currentText(), QString("Friends"));
        QCOMPARE(w->Combo1->count(), 7);
        QCOMPARE(w->Combo1->itemText(2), QString("Co-Workers"));
        QCOMPARE(w->Text4->text(), QString("Town"));
        QCOMPARE(w->Text8->text(), QString("Country"));
        QVERIFY(w->Text4->isHidden());
        QVERIFY(w->Text9->text().isEmpty() && w->Text12->text().isEmpty() && w->Text13->toPlainText().isEmpty());
        // Both picture controls share one handle, which is how the default picture shows.
        QCOMPARE(w->imgAdresa1->pictureHandle(), w->imgAdresa2->pictureHandle());
        QCOMPARE(int(w->CurrentItem), 0);
        QVERIFY(!w->NewItemMode);
        QVERIFY(!w->Combo3->isEnabled());
        QVERIFY(!w->cmdFind->isEnabled());
        QCOMPARE(w->Combo2->placeholderText(), QString("Select method"));
        QCOMPARE(w->Combo2->currentIndex(), -1);

        // Add without New stores what the window shows, hidden boxes included.
        QVERIFY(typeOver(w->Text1, "Ann"));
        // Add without New stores whatever the boxes hold, the hidden defaults included.
        QVERIFY(typeOver(w->Text2, "Lee"));
        QTest::mouseClick(w->imgAdd, Qt::LeftButton);
        QCOMPARE(messages().last(), QString("Item added."));
        const AddressFile::ReadResult r = AddressFile::read(dataFile());
        QCOMPARE(r.entries.size(), 1);
        const AddressRecord &e = r.entries.at(0);
        QCOMPARE(e[AddressRecord::Group], QString("Friends"));
        QCOMPARE(e[AddressRecord::Town], QString("Town"));
        // The defaults the test expects in the stored record are Town, Pin, District, State and
        // Country, with no picture.
        QCOMPARE(e[AddressRecord::PostalCode], QString("Pin"));
        QCOMPARE(e[AddressRecord::District], QString("District"));
        QCOMPARE(e[AddressRecord::State], QString("State"));
        QCOMPARE(e[AddressRecord::Country], QString("Country"));
        QCOMPARE(e[AddressRecord::Picture], QString());
    }

    void loadSortsAndShowsFirst_data()
    {
        QTest::addColumn<bool>("byFirst");
        QTest::addColumn<QString>("shown");
        QTest::newRow("by first") << true << "Ann";
        QTest::newRow("by second") << false << "Cy";
    }
    void loadSortsAndShowsFirst()
    {
        QFETCH(bool, byFirst);
        QFETCH(QString, shown);
        // These two stored settings choose the load's sort key. By first name the order is Ann,
        // Bob, Cy; by second name it is Cy (Abe), Bob (Kay), Ann (Lee). Entry 0 is therefore Ann
        // or Cy.
        regSave("Reg", "1st", byFirst ? "True" : "False");
        regSave("Reg", "2nd", byFirst ? "False" : "True");
        AddressRecord club = entry("Bob", "Kay");
        club[AddressRecord::Group] = "Chess Club";
        writeList({club, entry("Ann", "Lee"), entry("Cy", "Abe")});
        QVERIFY(open());
        QVERIFY(messages().isEmpty());
        QCOMPARE(int(AddressCount), 3);
        QCOMPARE(int(w->CurrentItem), 0);
        QCOMPARE(w->Text1->text(), shown);
        // In first-name order Command4 steps to Bob, whose area is "Chess Club"; the area is
        // checked only for that order.
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        if (byFirst)
            QCOMPARE(w->Combo1->currentText(), QString("Chess Club"));
    }

    void addRefusesDuplicatesAndBlanks()
    {
        writeList({entry("Ann", "Lee"), entry("Bob", "Kay")});
        QVERIFY(open());
        // Types both names, clears earlier prompts and clicks Add. It returns the first message of
        // that click, or "<not typed>" if typing failed.
        const auto add = [&](const QString &first, const QString &second) {
            if (!typeOver(w->Text1, first) || !typeOver(w->Text2, second))
                return QString("<not typed>");
            env->prompts.clear();
            QTest::mouseClick(w->imgAdd, Qt::LeftButton);
            return messages().value(0);
        };
        // "Ann Kay" is a new pair, added at the end at index 2.
        QCOMPARE(add("Ann", "Kay"), QString("Item added."));
        QCOMPARE(int(w->CurrentItem), 2);
        // A duplicate needs both names equal to a stored entry; Add then refuses with this text.
        QCOMPARE(add("Ann", "Lee"),
                 QString("Item \r\nAnn  Lee\r\nalready exist.\r\nChange First or Second Name to save data as a new item."));
        // The duplicate test minds letter case, so "ann Lee" is new.
        QCOMPARE(add("ann", "Lee"), QString("Item added."));
        // An empty first or second name is refused, each with its own message.
        QCOMPARE(add("", "Lee"), QString("First Name is required item."));
        QCOMPARE(add("Zed", ""), QString("Second Name is required item."));
        // Blanks count as filled, so a pair of spaces is added.
        QCOMPARE(add(" ", " "), QString("Item added."));
        // Add does not sort; the file follows the list.
        QCOMPARE(listColumn(AddressRecord::FirstName), (QStringList{"Ann", "Bob", "Ann", "ann", " "}));
        // Add appends without sorting, and the file then holds the same order as the list.
        QCOMPARE(fileColumn(dataFile(), AddressRecord::FirstName), listColumn(AddressRecord::FirstName));
        // "Item added." carries an information icon.
        QCOMPARE(env->prompts.shown.at(0).icon, int(Prompts::Information));
    }

    void addRefusedWhenTheBookIsFull()
    {
        writeList({entry("Ann", "Lee")});
        QVERIFY(open());
        // The list is filled to AddressFile::MaxEntries directly, without writing the file.
        SetAddressList(QVector<AddressRecord>(AddressFile::MaxEntries, entry("x", "y")));
        QVERIFY(typeOver(w->Text1, "One"));
        QVERIFY(typeOver(w->Text2, "More"));
        QTest::mouseClick(w->imgAdd, Qt::LeftButton);
        QCOMPARE(messages().size(), 1);
        // Add at that size refuses with a message and stores nothing.
        QVERIFY(messages().at(0).startsWith("The address book is full"));
        QCOMPARE(int(AddressCount), AddressFile::MaxEntries);
        // The file was not touched.
        QCOMPARE(fileColumn(dataFile(), AddressRecord::FirstName), QStringList{"Ann"});
    }

    // Save takes the shown entry out of its place, appends it at the end and writes the file.
    void saveMovesEntryToTheEnd()
    {
        writeList({entry("A", "1"), entry("B", "2"), entry("C", "3")});
        QVERIFY(open());
        // Command4 steps to the next entry, B.
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QCOMPARE(w->Text1->text(), QString("B"));
        QVERIFY(typeOver(w->Text13, "new\nnotes"));
        QTest::mouseClick(w->imgSave, Qt::LeftButton);
        QCOMPARE(messages(), QStringList{"Changes saved."});
        // The edited B moves to the end, giving A, C, B, and CurrentItem follows it to 2.
        QCOMPARE(listColumn(AddressRecord::FirstName), (QStringList{"A", "C", "B"}));
        QCOMPARE(int(w->CurrentItem), 2);
        QCOMPARE(w->Text1->text(), QString("B"));
        // A line break in the notes comes back from the file unchanged.
        QCOMPARE(fileColumn(dataFile(), AddressRecord::Notes), (QStringList{"", "", "new\nnotes"}));
        // Save makes no duplicate test.
        QVERIFY(typeOver(w->Text1, "A"));
        // Renaming the entry to match A's names is saved anyway, giving A, C, A in the file.
        QVERIFY(typeOver(w->Text2, "1"));
        QTest::mouseClick(w->imgSave, Qt::LeftButton);
        QCOMPARE(fileColumn(dataFile(), AddressRecord::FirstName), (QStringList{"A", "C", "A"}));
    }

    void saveAndDeleteRefuseNewEntry()
    {
        writeList({entry("A", "1"), entry("B", "2")});
        QVERIFY(open());
        QTest::mouseClick(w->imgNew, Qt::LeftButton);
        QVERIFY(w->NewItemMode);
        QCOMPARE(w->Text1->text(), QString("Required"));
        QCOMPARE(w->Text12->text(), QString("http://"));
        QVERIFY(w->Combo1->currentText().isEmpty());
        QVERIFY(w->Text4->text().isEmpty());
        QTest::mouseClick(w->imgSave, Qt::LeftButton);
        QTest::mouseClick(w->imgDel, Qt::LeftButton);
        // In new-entry mode Save and Delete each only show a message, first with no icon.
        QCOMPARE(messages(), (QStringList{"Click on Add Button to add data as a new item.", "Item not added yet."}));
        QCOMPARE(env->prompts.shown.at(0).icon, int(Prompts::NoIcon));
        // A move ends new-entry mode: both act on the stored entry again.
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        // Command4 ends new-entry mode and shows B, so Save works on that stored entry again.
        QVERIFY(!w->NewItemMode);
        QCOMPARE(w->Text1->text(), QString("B"));
        env->prompts.clear();
        QTest::mouseClick(w->imgSave, Qt::LeftButton);
        QCOMPARE(messages(), QStringList{"Changes saved."});
    }

    void deleteFollowsTheFile()
    {
        writeList({entry("A", "1"), entry("B", "2"), entry("C", "3")});
        QVERIFY(open());
        // No keeps everything.
        env->prompts.messageAnswers = {Prompts::No};
        // With No as the answer, Delete keeps all three entries. The question uses the shown
        // title, Yes/No buttons and a critical icon.
        QTest::mouseClick(w->imgDel, Qt::LeftButton);
        QCOMPARE(int(AddressCount), 3);
        QCOMPARE(env->prompts.shown.at(0).title, QString("Remove Entry"));
        QCOMPARE(env->prompts.shown.at(0).buttons, int(Prompts::YesNo));
        QCOMPARE(env->prompts.shown.at(0).icon, int(Prompts::Critical));
        // The first of three: the former second shows at 0.
        env->prompts.messageAnswers = {Prompts::Yes};
        // Deleting entry 0 shows the former second entry, B, at index 0, and the file follows.
        QTest::mouseClick(w->imgDel, Qt::LeftButton);
        QCOMPARE(int(w->CurrentItem), 0);
        QCOMPARE(w->Text1->text(), QString("B"));
        QCOMPARE(fileColumn(dataFile(), AddressRecord::FirstName), (QStringList{"B", "C"}));
        // The last: entry 0 shows.
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        // Command5 goes to the last entry, C. Deleting it shows entry 0, B, again.
        env->prompts.messageAnswers = {Prompts::Yes};
        QTest::mouseClick(w->imgDel, Qt::LeftButton);
        QCOMPARE(w->Text1->text(), QString("B"));
        QCOMPARE(fileColumn(dataFile(), AddressRecord::FirstName), (QStringList{"B"}));
        // The last one left is never deleted.
        env->prompts.clear();
        // With one entry left, Delete refuses with an exclamation icon and the count stays 1.
        QTest::mouseClick(w->imgDel, Qt::LeftButton);
        QCOMPARE(messages(), QStringList{"Can't remove last item. Modify it and save changes."});
        QCOMPARE(env->prompts.shown.at(0).icon, int(Prompts::Exclamation));
        QCOMPARE(int(AddressCount), 1);
    }

    void deleteWithEmptyListOnlyClears()
    {
        QVERIFY(open());
        env->prompts.clear();
        QVERIFY(typeOver(w->Text1, "typed"));
        env->prompts.messageAnswers = {Prompts::Yes};
        // With an empty list, Delete with Yes only clears every box, the hidden defaults and the
        // area included. The file stays at zero bytes.
        QTest::mouseClick(w->imgDel, Qt::LeftButton);
        QVERIFY(w->Text1->text().isEmpty());
        QVERIFY(w->Text4->text().isEmpty());
        QVERIFY(w->Combo1->currentText().isEmpty());
        QCOMPARE(QFileInfo(dataFile()).size(), qint64(0));
    }

    void pictures()
    {
        const QString red = makePicture(env->dir.path() + "/red.png", Qt::red);
        const QString blue = makePicture(env->dir.path() + "/blue.png", Qt::blue);
        const QString gone = env->dir.path() + "/gone.png";
        AddressRecord a = entry("A", "1");
        a[AddressRecord::Picture] = red;
        AddressRecord b = entry("B", "2");
        b[AddressRecord::Picture] = gone;
        writeList({a, b});
        QVERIFY(open());
        // A stored path to an existing picture is shown, so the two controls no longer share the
        // default handle.
        QCOMPARE(w->shownPicture(), red);
        QVERIFY(w->imgAdresa1->pictureHandle() != w->imgAdresa2->pictureHandle());
        // PicturePath holds a newly chosen picture only; loading an entry leaves it empty.
        QVERIFY(PicturePath.isEmpty());
        // A missing file: the default picture, the stored path unchanged.
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        // B's picture file does not exist: the default picture shows, and the stored path is kept.
        QCOMPARE(w->imgAdresa1->pictureHandle(), w->imgAdresa2->pictureHandle());
        QCOMPARE(Addresses.at(1)[AddressRecord::Picture], gone);

        // Save without choosing keeps the path.
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        // Command2 goes back to the first entry, A. Saving moves A to the end with its red path
        // unchanged.
        QTest::mouseClick(w->imgSave, Qt::LeftButton);
        QCOMPARE(fileColumn(dataFile(), AddressRecord::Picture).last(), red);
        // Choosing one and saving stores it.
        env->prompts.fileAnswers = {{true, blue, 1}};
        // The chosen file is shown and held in PicturePath until Save stores it, again moving A to
        // the end.
        QTest::mouseClick(w->imgAdresa1, Qt::LeftButton);
        QCOMPARE(env->prompts.shown.last().title, QString("Insert Image"));
        QCOMPARE(PicturePath, blue);
        QCOMPARE(w->shownPicture(), blue);
        QTest::mouseClick(w->imgSave, Qt::LeftButton);
        QCOMPARE(fileColumn(dataFile(), AddressRecord::Picture).last(), blue);
        // A choice dropped by a move is not stored.
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        // Command2 shows B. A picture is chosen, then a move away and back drops the choice.
        // Saving B therefore stores its old, missing path.
        env->prompts.fileAnswers = {{true, red, 1}};
        QTest::mouseClick(w->imgAdresa1, Qt::LeftButton);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QTest::mouseClick(w->imgSave, Qt::LeftButton);
        QCOMPARE(fileColumn(dataFile(), AddressRecord::Picture).last(), gone);
        // Cancel changes nothing; a file that is no picture is refused with a word.
        env->prompts.clear();
        // After prompts.clear the file dialog gives no choice, so PicturePath stays empty.
        QTest::mouseClick(w->imgAdresa1, Qt::LeftButton);
        QVERIFY(PicturePath.isEmpty());
        const QString junk = env->dir.path() + "/junk.png";
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
        f.close();
        env->prompts.fileAnswers = {{true, junk, 1}};
        // A file that cannot be read as a picture is refused with a message, and PicturePath stays
        // empty.
        QTest::mouseClick(w->imgAdresa1, Qt::LeftButton);
        QVERIFY(PicturePath.isEmpty());
        QVERIFY(messages().last().contains("is not a picture"));
    }

    void moves()
    {
        QVERIFY(open());
        // With no entries nothing changes.
        QVERIFY(typeOver(w->Text1, "kept"));
        // With no entries every move button does nothing, so the typed text stays.
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QCOMPARE(w->Text1->text(), QString("kept"));
        // The window is unloaded so the next open loads the file written below.
        Forms::unload<frmnotes3>();

        writeList({entry("A", "1"), entry("B", "2"), entry("C", "3")});
        QVERIFY(open());
        // Command3, the previous entry, wraps from the first entry to the last, C at 2. Command4
        // wraps back to A. Command5 goes to the last entry and Command2 to the first.
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QCOMPARE(w->Text1->text(), QString("C"));
        QCOMPARE(int(w->CurrentItem), 2);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QCOMPARE(w->Text1->text(), QString("A"));
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QCOMPARE(w->Text1->text(), QString("C"));
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QCOMPARE(w->Text1->text(), QString("A"));
        // Edits not saved are replaced without a question.
        QVERIFY(typeOver(w->Text1, "edited"));
        // Moving away and back drops unsaved edits with no question.
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QCOMPARE(w->Text1->text(), QString("A"));
        // The only message is the missing-file warning from the first open in this test; the
        // second load has a file.
        QVERIFY(messages().size() == 1); // only the missing-file message of the first load
    }

    void sortButton()
    {
        writeList({entry("b", "x"), entry("B", "y")});
        QVERIFY(open());
        // Entry 0 is changed behind the window so that the list is out of order again before the
        // sort.
        Addresses[0][AddressRecord::FirstName] = "z"; // out of order again
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        // The search method is chosen first, which enables the search box; the sort must send that
        // panel back to idle.
        QVERIFY(chooseItem(w->Combo2, 0));
        QTest::mouseClick(w->imgSort, Qt::LeftButton);
        QCOMPARE(messages(), QStringList{"Items sorted by First Name."});
        // The sort by first name gives "b" then "z". It shows entry 0 and disables the search box.
        QCOMPARE(listColumn(AddressRecord::FirstName), (QStringList{"b", "z"}));
        QCOMPARE(int(w->CurrentItem), 0);
        QCOMPARE(w->Text1->text(), QString("b"));
        QVERIFY(!w->Combo3->isEnabled());
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QCOMPARE(w->Text1->text(), QString("z"));
        // By second name, chosen in the Options window.
        frmOptions *options = Forms::get<frmOptions>();
        // Picking the second choice of optSort in Options and pressing OK makes the next sort use
        // the second name.
        QVERIFY(showForUser(options));
        QTest::mouseClick(options->optSort[1], Qt::LeftButton);
        QTest::mouseClick(options->imgOK, Qt::LeftButton);
        QTRY_VERIFY(!Forms::isLoaded("frmOptions"));
        QVERIFY(showForUser(w));
        env->prompts.clear();
        QTest::mouseClick(w->imgSort, Qt::LeftButton);
        QCOMPARE(messages(), QStringList{"Items sorted by Second Name."});
        QCOMPARE(listColumn(AddressRecord::SecondName), (QStringList{"x", "y"}));
        // One entry: no message.
        env->prompts.messageAnswers = {Prompts::Yes};
        // After one entry is deleted, a sort of the single entry shows no message.
        QTest::mouseClick(w->imgDel, Qt::LeftButton);
        env->prompts.clear();
        QTest::mouseClick(w->imgSort, Qt::LeftButton);
        QVERIFY(messages().isEmpty());
    }

    void search()
    {
        writeList({entry("Anna", "Lee"), entry("Bob", "Kay"), entry("Bob", "Abe")});
        QVERIFY(open());
        // Find is greyed out until a method is chosen, so no click reaches
        // it; its own guard is called alone.
        QVERIFY(!w->cmdFind->isEnabled());
        // cmdFind is disabled, so its handler is called directly to reach the check for a missing
        // method.
        w->cmdFind_Click();
        QCOMPARE(messages(), QStringList{"Select search method."});
        QVERIFY(chooseItem(w->Combo2, 0));
        QVERIFY(w->Combo3->isEnabled());
        QVERIFY(w->cmdFind->isEnabled());
        // Choosing first name fills the search box with the three stored first names and leaves
        // its text empty.
        QCOMPARE(w->Combo3->count(), 3);
        QCOMPARE(w->Combo3->itemText(1), QString("Bob"));
        QVERIFY(w->Combo3->currentText().isEmpty());
        env->prompts.clear();
        QTest::mouseClick(w->cmdFind, Qt::LeftButton);
        // Find with an empty search text asks for one.
        QCOMPARE(messages(), QStringList{"Enter search string."});
        // A prefix is no match; the panel stays ready.
        env->prompts.clear();
        // Only whole names match, so "Ann" does not find "Anna". The panel stays enabled for
        // another try.
        QVERIFY(typeOver(w->Combo3, "Ann"));
        QTest::mouseClick(w->cmdFind, Qt::LeftButton);
        QCOMPARE(messages(), QStringList{"No such item."});
        QCOMPARE(env->prompts.shown.at(0).title, QString("Address Search"));
        QVERIFY(w->Combo3->isEnabled());
        // Case-free, the first of two equal names.
        QVERIFY(typeOver(w->Combo3, "bob"));
        // The search ignores case by default and stops at the first match, Bob at 1. It then
        // disables the search box and clears the method.
        QTest::mouseClick(w->cmdFind, Qt::LeftButton);
        QCOMPARE(int(w->CurrentItem), 1);
        QCOMPARE(w->Text2->text(), QString("Kay"));
        QVERIFY(!w->Combo3->isEnabled());
        QCOMPARE(w->Combo2->currentIndex(), -1);
        // With Match Case ticked the small letters find nothing.
        QVERIFY(chooseItem(w->Combo2, 0));
        // With chCase ticked, "bob" no longer matches "Bob".
        QTest::mouseClick(w->chCase, Qt::LeftButton);
        QVERIFY(w->chCase->isChecked());
        QVERIFY(typeOver(w->Combo3, "bob"));
        env->prompts.clear();
        QTest::mouseClick(w->cmdFind, Qt::LeftButton);
        QCOMPARE(messages(), QStringList{"No such item."});
        // Enter in the search box finds too; by second name.
        QTest::mouseClick(w->chCase, Qt::LeftButton);
        QVERIFY(!w->chCase->isChecked());
        QVERIFY(chooseItem(w->Combo2, 1));
        QVERIFY(typeOver(w->Combo3, "abe"));
        // Return in the combo's line edit also runs Find. By second name "abe" finds Abe at 2.
        QTest::keyClick(w->Combo3->lineEdit(), Qt::Key_Return);
        QCOMPARE(int(w->CurrentItem), 2);
        QCOMPARE(w->Text2->text(), QString("Abe"));
        // After Find, Save acts on the found entry and Next shows the one after.
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        // Moves start from the found entry: Command3 goes from 2 to 1.
        QCOMPARE(int(w->CurrentItem), 1);
        // Add, Save and Delete send the panel back to idle.
        QVERIFY(chooseItem(w->Combo2, 0));
        env->prompts.clear();
        // Choosing a method and then saving sends the panel back to idle, with the search box and
        // cmdFind disabled.
        QTest::mouseClick(w->imgSave, Qt::LeftButton);
        QVERIFY(!w->Combo3->isEnabled());
        QVERIFY(!w->cmdFind->isEnabled());
    }

    // The search box keeps what was typed when it loses the focus or takes
    // Enter, so Match Case finds exactly the typed letters, and a prefix is
    // never completed into a name.
    void searchTypedWithMatchCase_data()
    {
        // The rows compare an exact name, a name in other letter case and a prefix, each with
        // Match Case on or off and with Enter or with Tab and Find.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("enter"); // else Tab away and click Find
        QTest::addColumn<QString>("found"); // second name shown; empty: "No such item."
        QTest::newRow("exact, Match Case, Enter") << "Lee" << true << true << "Lee";
        QTest::newRow("exact, Match Case, Find") << "Lee" << true << false << "Lee";
        QTest::newRow("case-different, Match Case, Enter") << "lee" << true << true << "";
        QTest::newRow("case-different, Match Case, Find") << "lee" << true << false << "";
        QTest::newRow("prefix, Match Case, Find") << "K" << true << false << "";
        QTest::newRow("prefix, Match Case, Enter") << "K" << true << true << "";
        QTest::newRow("prefix, any case, Find") << "Ka" << false << false << "";
        // With Match Case off, "kay" finds "Kay".
        QTest::newRow("case-different, any case, Enter") << "kay" << false << true << "Kay";
    }
    void searchTypedWithMatchCase()
    {
        QFETCH(QString, typed);
        QFETCH(bool, matchCase);
        QFETCH(bool, enter);
        QFETCH(QString, found);
        writeList({entry("Anna", "Lee"), entry("Bob", "Kay"), entry("Cy", "Moe")});
        QVERIFY(open());
        // Search by the second name, chosen with the keys (each choice
        // sends the caret on to the search box).
        for (int i = 0; i < 2; ++i) {
            // Two Down presses pick index 0 and then 1, "Second". Each choice moves focus on to
            // the search box, so focus is put back before each press.
            w->Combo2->setFocus();
            QTRY_VERIFY(w->Combo2->hasFocus());
            QTest::keyClick(w->Combo2, Qt::Key_Down);
        }
        QCOMPARE(w->Combo2->currentText(), QString("Second"));
        QVERIFY(w->Combo3->isEnabled());
        if (matchCase != w->chCase->isChecked())
            QTest::mouseClick(w->chCase, Qt::LeftButton);
        QCOMPARE(w->chCase->isChecked(), matchCase);
        w->Combo3->setFocus();
        QTRY_VERIFY(w->Combo3->hasFocus() || w->Combo3->isAncestorOf(QApplication::focusWidget()));
        // Keys go to whatever widget holds the focus inside the combo, one millisecond apart.
        QTest::keyClicks(QApplication::focusWidget(), typed, Qt::NoModifier, 1);
        env->prompts.clear();
        if (enter) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_VERIFY(!w->Combo3->hasFocus() && !w->Combo3->isAncestorOf(QApplication::focusWidget()));
            // Leaving the box by Tab keeps the typed letters instead of a completed list item.
            QCOMPARE(w->Combo3->currentText(), typed);
            QTest::mouseClick(w->cmdFind, Qt::LeftButton);
        }
        // After the search the box still holds exactly what was typed.
        QCOMPARE(w->Combo3->currentText(), typed);
        if (found.isEmpty()) {
            QCOMPARE(messages(), QStringList{"No such item."});
        } else {
            QVERIFY(messages().isEmpty());
            QCOMPARE(w->Text2->text(), found);
        }
        // Neither Enter nor Find adds the typed text to the combo's list.
        QCOMPARE(w->Combo3->count(), 3); // nothing typed joined the list
    }

    // The Area box stores what was typed, in its letter case, never an item
    // it resembles.
    void areaTyped_data()
    {
        // The typed text is a lower-case item, the start of an item, an item as it stands, or text
        // not in the list.
        QTest::addColumn<QString>("typed");
        QTest::newRow("small letters of an item") << "misc";
        QTest::newRow("start of an item") << "Fam";
        QTest::newRow("an item") << "Public";
        QTest::newRow("new area") << "Climbing club";
    }
    void areaTyped()
    {
        QFETCH(QString, typed);
        QVERIFY(open());
        w->Text1->setFocus();
        QTRY_VERIFY(w->Text1->hasFocus());
        QTest::keyClick(w->Text1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->Text1, "Ann");
        QTest::keyClick(w->Text1, Qt::Key_Tab);
        QTest::keyClick(w->Text2, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->Text2, "Lee");
        QTest::keyClick(w->Text2, Qt::Key_Tab);
        QTRY_VERIFY(w->Combo1->hasFocus() || w->Combo1->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), typed, Qt::NoModifier, 1);
        // Return and Tab in the area box must not swap the typed text for a matching item.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(!w->Combo1->hasFocus() && !w->Combo1->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(w->Combo1->currentText(), typed);
        // The typed text does not join the list, which keeps its seven items.
        QCOMPARE(w->Combo1->count(), 7);
        QTest::mouseClick(w->imgAdd, Qt::LeftButton);
        // Add stores the area exactly as typed.
        QCOMPARE(fileColumn(dataFile(), AddressRecord::Group), QStringList{typed});
        QCOMPARE(fileColumn(dataFile(), AddressRecord::FirstName), QStringList{"Ann"});
    }

    // Tab goes from field to field, the address and notes boxes included:
    // it never types a tab into them.
    void tabThroughTheForm()
    {
        // The form's Tab order; Text3 and Text13 are the multi-line boxes.
        QVERIFY(open());
        const QList<QWidget *> order = {w->Text1, w->Text2, w->Combo1, w->Text3,  w->Text9,
                                        w->Text10, w->Text11, w->Text12, w->Text13};
        // An empty string means nothing is typed in that box; the focus only passes through it.
        const QStringList typed = {"Ann", "Lee", "", "12 Main St", "555", "556", "a@b.example", "", "likes tea"};
        w->Text1->setFocus();
        QTRY_VERIFY(w->Text1->hasFocus());
        for (int i = 0; i < order.size(); ++i) {
            QWidget *now = QApplication::focusWidget();
            // Focus may rest on a child of the expected widget, such as a combo's line edit.
            QVERIFY2(now == order.at(i) || order.at(i)->isAncestorOf(now),
                     qPrintable(QString("step %1: %2").arg(i).arg(now ? now->objectName() : "none")));
            if (!typed.at(i).isEmpty()) {
                QTest::keyClick(now, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(now, typed.at(i));
            }
            QTest::keyClick(now, Qt::Key_Tab);
        }
        QVERIFY(!w->Text13->hasFocus());
        // Text was typed in the address and notes boxes, and Tab left each without adding a tab
        // character.
        QCOMPARE(w->Text3->toPlainText(), QString("12 Main St"));
        QCOMPARE(w->Text13->toPlainText(), QString("likes tea"));
        // Shift+Tab goes back out of the notes box the same way.
        w->Text13->setFocus();
        QTRY_VERIFY(w->Text13->hasFocus());
        // Shift+Tab also leaves the notes box without changing its text.
        QTest::keyClick(w->Text13, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(!w->Text13->hasFocus());
        QCOMPARE(w->Text13->toPlainText(), QString("likes tea"));
        QTest::mouseClick(w->imgAdd, Qt::LeftButton);
        // What was typed through the Tab walk is stored by Add.
        QCOMPARE(fileColumn(dataFile(), AddressRecord::Address), QStringList{"12 Main St"});
        QCOMPARE(fileColumn(dataFile(), AddressRecord::Notes), QStringList{"likes tea"});
    }

    void quotesTypedIntoFields()
    {
        QVERIFY(open());
        QVERIFY(typeOver(w->Text1, "Bob \"Bobby\""));
        QVERIFY(typeOver(w->Text2, "Kay"));
        QVERIFY(typeOver(w->Text13, "said \"hi\"\nthen left"));
        QTest::mouseClick(w->imgAdd, Qt::LeftButton);
        // Straight double quotes become typographic opening and closing quotes on Add, in the box
        // as well as in the file.
        QCOMPARE(w->Text1->text(), QString("Bob \u201CBobby\u201D"));
        const AddressFile::ReadResult r = AddressFile::read(dataFile());
        // The file with such quotes still reads back with Ok status.
        QCOMPARE(r.status, AddressFile::Status::Ok);
        QCOMPARE(r.entries.size(), 1);
        QCOMPARE(r.entries.at(0)[AddressRecord::FirstName], QString("Bob \u201CBobby\u201D"));
        QCOMPARE(r.entries.at(0)[AddressRecord::Notes], QString("said \u201Chi\u201D\nthen left"));
        QCOMPARE(r.entries.at(0)[AddressRecord::Group], QString("Friends"));
        // The duplicate test sees the stored form.
        QVERIFY(typeOver(w->Text1, "Bob \"Bobby\""));
        env->prompts.clear();
        QTest::mouseClick(w->imgAdd, Qt::LeftButton);
        // Retyped straight quotes still hit the duplicate test, which compares against the stored,
        // converted form.
        QVERIFY(messages().value(0).contains("already exist."));
    }

    void failedWriteIsReportedAndKeepsTheFile()
    {
        writeList({entry("Ann", "Lee")});
        QVERIFY(open());
        // A copy of the file's bytes before the failing write.
        const QByteArray before = [&] {
            QFile f(dataFile());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(typeOver(w->Text1, "Bob"));
        QVERIFY(typeOver(w->Text2, "Kay"));
        // Eight thousand characters of notes make the new file far larger than the 2048-byte write
        // limit below.
        QVERIFY(pasteOver(w->Text13, QString(8000, 'n')));
        {
            // The limit holds only inside this block and is lifted when the block ends.
            WriteLimit limit(2048);
            QTest::mouseClick(w->imgAdd, Qt::LeftButton);
        }
        // The failed write gives exactly one message, naming the failure, and no "Item added.".
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().at(0).contains("could not be saved"));
        QVERIFY(!messages().contains("Item added."));
        QFile f(dataFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file on disk is byte for byte what it was before.
        QCOMPARE(f.readAll(), before);
        // The list holds the change; the next save writes it.
        QCOMPARE(int(AddressCount), 2);
        env->prompts.clear();
        QTest::mouseClick(w->imgSave, Qt::LeftButton);
        QCOMPARE(messages(), QStringList{"Changes saved."});
        QCOMPARE(AddressFile::read(dataFile()).entries.size(), 2);
    }

    // Fields have no length limit: an entry whose Area and Tel hold 40,000
    // characters, saved after a change to its notes alone, comes back whole.
    void longFieldsSavedWhole()
    {
        AddressRecord r = entry("Ann", "Lee", "old notes");
        const QString area = QString(40000, QLatin1Char('a'));
        // The phone ends in a 9, so a shortened value would not equal this string.
        const QString phone = QString(39999, QLatin1Char('5')) + QLatin1Char('9');
        r[AddressRecord::Group] = area;
        r[AddressRecord::Phone] = phone;
        r[AddressRecord::Email] = QString(40000, QLatin1Char('m'));
        writeList({r});
        // The window is shown and exposure awaited, since the result of open() is not checked.
        open();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->Combo1->currentText().size(), 40000);
        QCOMPARE(w->Text9->text().size(), 40000);
        w->Text13->setFocus();
        // Ctrl+End puts the caret at the end of the notes, so the new words are appended.
        QTest::keyClick(w->Text13, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(w->Text13, " and new");
        QTest::mouseClick(w->imgSave, Qt::LeftButton);
        QCOMPARE(messages(), QStringList{"Changes saved."});
        const QByteArray bytes = fileBytes(dataFile());
        // In the raw file each long field appears whole, in double quotes and followed by CRLF.
        QVERIFY(bytes.contains("\"" + area.toLatin1() + "\"\r\n"));
        QVERIFY(bytes.contains("\"" + phone.toLatin1() + "\"\r\n"));
        const AddressRecord back = AddressFile::read(dataFile()).entries.value(0);
        QCOMPARE(back[AddressRecord::Group], area);
        QCOMPARE(back[AddressRecord::Phone], phone);
        // Each long field reads back whole, and the notes hold the appended words.
        QCOMPARE(back[AddressRecord::Email].size(), 40000);
        QCOMPARE(back[AddressRecord::Notes], QString("old notes and new"));
    }

    void damagedFileAtLoad()
    {
        QDir().mkpath(QFileInfo(dataFile()).absolutePath());
        QFile f(dataFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The text after the closing quote makes the line malformed.
        f.write("\"Ann\" junk\r\n\"Lee\"\r\n");
        f.close();
        QVERIFY(open());
        QCOMPARE(messages().size(), 1);
        // The damaged file gives one message mentioning "kept as", and the readable first name
        // still loads.
        QVERIFY(messages().at(0).contains("kept as"));
        QCOMPARE(w->Text1->text(), QString("Ann"));
    }

    void mailAndWeb()
    {
        writeList({entry("Ann", "Lee")});
        QVERIFY(open());
        // An empty e-mail box gives a message and launches nothing.
        QTest::mouseClick(w->imgEmail, Qt::LeftButton);
        QCOMPARE(messages(), QStringList{"Please, enter e-mail address."});
        // Blanks alone are handed over, encoded as "%20".
        QVERIFY(typeOver(w->Text11, "  "));
        QTest::mouseClick(w->imgEmail, Qt::LeftButton);
        QVERIFY(typeOver(w->Text11, "ann@example.org"));
        QTest::mouseClick(w->imgEmail, Qt::LeftButton);
        // The web box: empty and the new-entry text are no address.
        env->prompts.clear();
        QTest::mouseClick(w->imgNet, Qt::LeftButton);
        QVERIFY(typeOver(w->Text12, "http://"));
        QTest::mouseClick(w->imgNet, Qt::LeftButton);
        QCOMPARE(messages().size(), 2);
        QVERIFY(messages().at(0).startsWith("Please, enter web address in a form:\r\nhttp://"));
        QCOMPARE(messages().at(0).count("\r\n"), 2);
        QVERIFY(typeOver(w->Text12, "HTTP://"));
        QTest::mouseClick(w->imgNet, Qt::LeftButton);
        QVERIFY(typeOver(w->Text12, "www.example.org/a b"));
        QTest::mouseClick(w->imgNet, Qt::LeftButton);
        QVERIFY(typeOver(w->Text12, "https://example.org/?q=1&r=2"));
        QTest::mouseClick(w->imgNet, Qt::LeftButton);
        QCOMPARE(env->shell.calls.size(), 5);
        // The five launches expected from the clicks above, each through xdg-open with one
        // argument.
        const QList<QStringList> expected = {{"mailto:%20%20"}, {"mailto:ann@example.org"}, {"HTTP://"},
                                             {"http://www.example.org/a b"}, {"https://example.org/?q=1&r=2"}};
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(env->shell.calls.at(i).program, QString("xdg-open"));
            QCOMPARE(env->shell.calls.at(i).args, expected.at(i));
        }
        // Nothing changed in the list or the file.
        QCOMPARE(Addresses.at(0)[AddressRecord::Email], QString());
        // A failed hand-over gets a word.
        env->shell.result = false;
        // A launch reported as failed gives one message.
        env->prompts.clear();
        QTest::mouseClick(w->imgEmail, Qt::LeftButton);
        QCOMPARE(messages().size(), 1);
    }

    // What reaches the other program when the user types a field and
    // clicks its button; `sent` empty: nothing is handed over.
    void mailHandOff_data()
    {
        // `field` is what the user typed and `sent` is the single argument expected in the launch.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("sent");
        QTest::newRow("plain") << "ann@example.org" << "mailto:ann@example.org";
        QTest::newRow("attachment header") << "eve@example.com?attach=/etc/passwd"
                                           << "mailto:eve@example.com%3Fattach=/etc/passwd";
        QTest::newRow("copy and body headers") << "eve@example.com?cc=boss@example.com&body=hi"
                                               << "mailto:eve@example.com%3Fcc=boss@example.com&body=hi";
        QTest::newRow("fragment") << "eve@example.com#top" << "mailto:eve@example.com%23top";
        QTest::newRow("escaped line break typed") << "a@example.com%0D%0ABcc:x@example.com"
                                                  << "mailto:a@example.com%250D%250ABcc:x@example.com";
        QTest::newRow("shell characters") << "a@example.com;$(reboot)`id`"
                                          << "mailto:a@example.com;$(reboot)%60id%60";
        QTest::newRow("option-like") << "--help" << "mailto:--help";
        // Letters beyond ASCII are sent as UTF-8 percent-encoding; "ë" becomes "%C3%AB".
        QTest::newRow("letters beyond ASCII") << "zo\u00eb@example.org" << "mailto:zo%C3%AB@example.org";
        QTest::newRow("blanks only") << "  " << "mailto:%20%20";
        QTest::newRow("empty") << "" << "";
    }
    void mailHandOff()
    {
        QFETCH(QString, field);
        QFETCH(QString, sent);
        writeList({entry("Ann", "Lee")});
        QVERIFY(open());
        QVERIFY(typeOver(w->Text11, field));
        QTest::mouseClick(w->imgEmail, Qt::LeftButton);
        if (sent.isEmpty()) {
            QVERIFY(env->shell.calls.isEmpty());
            // An empty field gives the message and no launch.
            QCOMPARE(messages(), QStringList{"Please, enter e-mail address."});
            return;
        }
        QVERIFY(env->prompts.shown.isEmpty());
        QCOMPARE(env->shell.calls.size(), 1);
        QCOMPARE(env->shell.calls.at(0).program, QString("xdg-open"));
        QCOMPARE(env->shell.calls.at(0).args, QStringList{sent});
    }

    // `asked`: the target is shown first and opens only after Yes.
    void webHandOff_data()
    {
        // `asked` means a Yes/No question naming the target comes first; an empty `sent` means the
        // field is refused with a message.
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("sent");
        QTest::newRow("host name") << "www.example.org" << false << "http://www.example.org";
        QTest::newRow("host, port and query") << "example.org:8080/a?b=1" << false << "http://example.org:8080/a?b=1";
        QTest::newRow("https") << "https://example.org/?q=1&r=2" << false << "https://example.org/?q=1&r=2";
        QTest::newRow("http in capitals") << "HTTP://" << false << "HTTP://";
        QTest::newRow("ftp") << "ftp://ftp.example.org/pub" << false << "ftp://ftp.example.org/pub";
        QTest::newRow("shell characters") << "www.example.org/$(reboot)" << false << "http://www.example.org/$(reboot)";
        // Schemes other than http, https and ftp are asked about first.
        QTest::newRow("file address") << "file:///etc/passwd" << true << "file:///etc/passwd";
        QTest::newRow("script") << "javascript:alert(1)" << true << "javascript:alert(1)";
        QTest::newRow("custom handler") << "steam://run/1" << true << "steam://run/1";
        QTest::newRow("mail link") << "mailto:a@example.com" << true << "mailto:a@example.com";
        // An absolute path becomes a file address and is asked about too.
        QTest::newRow("absolute path") << "/etc/passwd" << true << "file:///etc/passwd";
        // An option-like text, plain words, blanks and the new-entry text are refused and launch
        // nothing.
        QTest::newRow("option-like") << "--help" << false << "";
        QTest::newRow("words") << "my home page" << false << "";
        QTest::newRow("blanks only") << "   " << false << "";
        QTest::newRow("new entry text") << "http://" << false << "";
    }
    void webHandOff()
    {
        QFETCH(QString, field);
        QFETCH(bool, asked);
        QFETCH(QString, sent);
        writeList({entry("Ann", "Lee")});
        QVERIFY(open());
        QVERIFY(typeOver(w->Text12, field));
        if (sent.isEmpty()) {
            QTest::mouseClick(w->imgNet, Qt::LeftButton);
            QVERIFY(env->shell.calls.isEmpty());
            QCOMPARE(messages().size(), 1);
            QVERIFY(messages().at(0).startsWith("Please, enter web address in a form:"));
            return;
        }
        if (asked) {
            // No: nothing opens.
            env->prompts.messageAnswers = {Prompts::No};
            // Answering No shows one question with a question icon, Yes/No buttons and the target
            // in its text, and launches nothing.
            QTest::mouseClick(w->imgNet, Qt::LeftButton);
            QCOMPARE(env->prompts.shown.size(), 1);
            QCOMPARE(env->prompts.shown.at(0).icon, int(Prompts::Question));
            QCOMPARE(env->prompts.shown.at(0).buttons, int(Prompts::YesNo));
            QVERIFY(env->prompts.shown.at(0).text.contains(sent));
            QVERIFY(env->shell.calls.isEmpty());
            env->prompts.clear();
            env->prompts.messageAnswers = {Prompts::Yes};
        }
        QTest::mouseClick(w->imgNet, Qt::LeftButton);
        // After Yes, or with no question at all, exactly one launch carries the expected target.
        QCOMPARE(env->prompts.shown.size(), asked ? 1 : 0);
        QCOMPARE(env->shell.calls.size(), 1);
        QCOMPARE(env->shell.calls.at(0).program, QString("xdg-open"));
        QCOMPARE(env->shell.calls.at(0).args, QStringList{sent});
    }

    // The dialer gets the number only when it is one.
    void phoneHandOff_data()
    {
        // `args` is the argument list the dialer is started with; an empty list means the typed
        // text was not passed.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("international") << "+1 (555) 010-0100" << QStringList{"+1 (555) 010-0100"};
        // Blanks around the number are trimmed before it is passed.
        QTest::newRow("blanks around") << "  555 0100 " << QStringList{"555 0100"};
        QTest::newRow("dots and slash") << "030/123.45" << QStringList{"030/123.45"};
        // Text starting with "-", letters, shell characters, text with no digit, and empty text
        // start the dialer with no arguments.
        QTest::newRow("dialer option") << "-e /bin/sh" << QStringList{};
        QTest::newRow("starts with minus") << "-5550100" << QStringList{};
        QTest::newRow("letters") << "555-CALL-NOW" << QStringList{};
        QTest::newRow("shell characters") << "555; rm -rf ~" << QStringList{};
        QTest::newRow("command substitution") << "$(reboot)" << QStringList{};
        QTest::newRow("no digit") << "( ) +" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void phoneHandOff()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, args);
        writeList({entry("Ann", "Lee")});
        // The dialer's path is stored under this key, so no question is shown.
        regSave("Telefon", "Puta", "/opt/dialer/bin/dial");
        QVERIFY(open());
        QVERIFY(typeOver(w->Text9, field));
        QTest::mouseClick(w->imgPhone, Qt::LeftButton);
        QVERIFY(env->prompts.shown.isEmpty());
        QCOMPARE(env->shell.calls.size(), 1);
        QCOMPARE(env->shell.calls.at(0).program, QString("/opt/dialer/bin/dial"));
        // The dialer is started once in every row, with or without the number.
        QCOMPARE(env->shell.calls.at(0).args, args);
    }

    void phone()
    {
        writeList({entry("Ann", "Lee")});
        QVERIFY(open());
        // The blanks around the number are trimmed when the dialer is started below.
        QVERIFY(typeOver(w->Text9, " +1 555 0100 "));
        // No dialer chosen: the question; Cancel ends it.
        QTest::mouseClick(w->imgPhone, Qt::LeftButton);
        // With no stored dialer, the click asks with OK/Cancel and a question icon. Without an
        // answer it launches nothing.
        QCOMPARE(env->prompts.shown.size(), 1);
        QCOMPARE(env->prompts.shown.at(0).icon, int(Prompts::Question));
        QCOMPARE(env->prompts.shown.at(0).buttons, int(Prompts::OkCancel));
        QVERIFY(env->shell.calls.isEmpty());
        // OK, then Cancel in the Open dialog: nothing stored or started.
        env->prompts.messageAnswers = {Prompts::Ok};
        // OK followed by Cancel in the file dialog stores nothing and launches nothing.
        QTest::mouseClick(w->imgPhone, Qt::LeftButton);
        QVERIFY(env->shell.calls.isEmpty());
        QVERIFY(regText("Telefon", "Puta", "").isEmpty());
        // OK and a program: started with the number, and remembered.
        env->prompts.messageAnswers = {Prompts::Ok};
        // OK and a chosen program start it with the trimmed number and store its path under the
        // same key.
        env->prompts.fileAnswers = {{true, "/opt/dialer/bin/dial", 1}};
        QTest::mouseClick(w->imgPhone, Qt::LeftButton);
        QCOMPARE(env->shell.calls.size(), 1);
        QCOMPARE(env->shell.calls.at(0).program, QString("/opt/dialer/bin/dial"));
        QCOMPARE(env->shell.calls.at(0).args, QStringList{"+1 555 0100"});
        QCOMPARE(regText("Telefon", "Puta", ""), QString("/opt/dialer/bin/dial"));
        // The next click starts it at once.
        env->prompts.clear();
        // With a stored dialer the next click starts it at once. An empty number gives an empty
        // argument list.
        QVERIFY(typeOver(w->Text9, QString()));
        QTest::mouseClick(w->imgPhone, Qt::LeftButton);
        QVERIFY(env->prompts.shown.isEmpty());
        QCOMPARE(env->shell.calls.size(), 2);
        QCOMPARE(env->shell.calls.at(1).args, QStringList{});
        // A stored dialer that does not start: a word and a new choice.
        env->shell.result = false;
        // A stored dialer that fails to start gives a message, then the choice question, which is
        // cancelled here.
        env->prompts.messageAnswers = {Prompts::Cancel};
        QTest::mouseClick(w->imgPhone, Qt::LeftButton);
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().at(0).contains("could not be started"));
        env->prompts.clear();
        env->prompts.messageAnswers = {Prompts::Ok};
        env->prompts.fileAnswers = {{true, "/nowhere/dial", 1}};
        QTest::mouseClick(w->imgPhone, Qt::LeftButton);
        QCOMPARE(messages().size(), 2);
        // A newly chosen program that also fails gives a second message naming its path in quotes.
        QVERIFY(messages().at(1).contains("\"/nowhere/dial\" could not be started"));
    }

    void shownEntryAndTmpCopy()
    {
        const QString red = makePicture(env->dir.path() + "/red.png", Qt::red);
        AddressRecord a = entry("Ann", "Lee");
        a[AddressRecord::Picture] = red;
        writeList({a, entry("Bob", "Kay")});
        QVERIFY(open());
        QVERIFY(typeOver(w->Text2, "Lee-Smith"));
        QVERIFY(typeOver(w->Text3, "1 Road\nTown"));
        QVERIFY(typeOver(w->Combo1, "Choir"));
        // shownEntry builds a record from the boxes as they are now, edits included, and keeps the
        // loaded picture path.
        const AddressRecord shown = w->shownEntry();
        QCOMPARE(shown[AddressRecord::SecondName], QString("Lee-Smith"));
        QCOMPARE(shown[AddressRecord::Address], QString("1 Road\nTown"));
        QCOMPARE(shown[AddressRecord::Group], QString("Choir"));
        QCOMPARE(shown[AddressRecord::Town], QString(""));
        QCOMPARE(shown[AddressRecord::Picture], red);
        // The list itself is unchanged until Save.
        QCOMPARE(Addresses.at(0)[AddressRecord::SecondName], QString("Lee"));
        // The copy Print All writes, asked for alone.
        w->UpisiTmp();
        // UpisiTmp writes the whole list to address1tmp.dat and hides the progress bar PB1
        // afterwards.
        QCOMPARE(fileColumn(env->file("address1tmp.dat"), AddressRecord::FirstName), (QStringList{"Ann", "Bob"}));
        QVERIFY(w->PB1->isHidden());
    }

    void pictureLooks()
    {
        QVERIFY(open());
        // Tooltips of the toolbar, the move buttons and the action pictures.
        QCOMPARE(w->imgNew->toolTip(), QString("New Item"));
        QCOMPARE(w->imgPrint->toolTip(), QString("Print Item(s)"));
        QCOMPARE(w->imgBack->toolTip(), QString("Backup Address Data"));
        QCOMPARE(w->Command3->toolTip(), QString("Previous"));
        QCOMPARE(w->imgPhone->toolTip(), QString("Launch Dialer"));
        over(w->imgNew);
        // Hovering one toolbar picture gives it the hover look and takes it from the toolbar
        // picture hovered before.
        QVERIFY(w->showsHover(w->imgNew));
        over(w->imgAdd);
        QVERIFY(w->showsHover(w->imgAdd));
        QVERIFY(!w->showsHover(w->imgNew));
        // Another group leaves the toolbar alone.
        over(w->Command3);
        // The move buttons form their own group, so hovering Command3 leaves imgAdd's look alone.
        QVERIFY(w->showsHover(w->imgAdd));
        QVERIFY(w->showsHover(w->Command3));
        over(w->Command4);
        QVERIFY(!w->showsHover(w->Command3));
        // Held down: the normal look; released: the hover look.
        QTest::mousePress(w->Command4, Qt::RightButton, {}, QPoint(2, 2));
        // A press shows the normal look; the release, even far outside the button, brings the
        // hover look back.
        QVERIFY(!w->showsHover(w->Command4));
        QTest::mouseRelease(w->Command4, Qt::RightButton, {}, QPoint(200, 200));
        QVERIFY(w->showsHover(w->Command4));
        // The search frame, the web box and the alarm label restore all.
        for (QWidget *surface : {static_cast<QWidget *>(w->Frame2), static_cast<QWidget *>(w->Text12)}) {
            // Moving onto the search frame or the web box clears the hover look of both groups.
            over(w->imgSave);
            over(surface, QPoint(3, 3));
            QVERIFY(!w->showsHover(w->imgSave));
            QVERIFY(!w->showsHover(w->Command4));
        }
        over(w->imgSort);
        over(w->lblAlarm, QPoint(1, 1));
        // The alarm label clears it as well.
        QVERIFY(!w->showsHover(w->imgSort));
        // Contact pictures have no hover look and touch no other.
        over(w->imgDel);
        over(w->imgEmail);
        // Hovering a contact picture such as imgEmail leaves imgDel's hover look in place.
        QVERIFY(w->showsHover(w->imgDel));
    }

    void printMenu()
    {
        QVERIFY(open());
        QStringList popped;
        // execMenu is swapped for a function that only records the menu title, so no real pop-up
        // blocks the test. The saved hook is restored before any check can end the test early.
        const auto saved = frmdel1::execMenu;
        frmdel1::execMenu = [&](QMenu *menu, const QPoint &) { popped << menu->title(); };
        QTest::mouseClick(w->imgPrint, Qt::RightButton);
        QTest::mouseClick(w->imgPrint, Qt::LeftButton);
        frmdel1::execMenu = saved;
        // The right click pops nothing; the left click pops the print menu once.
        QCOMPARE(popped.size(), 1);
        QCOMPARE(popped.at(0), Forms::get<frmdel1>()->mnustampa->title());
        // frmdel1 records the Address window as the one that opened the menu.
        QCOMPARE(Forms::get<frmdel1>()->poppedFrom(), w);
    }

    void sectionLinksAndTray()
    {
        // The factory counts how often a frmnotes4 form is made when the link asks for it.
        int made = 0;
        Forms::registerFactory("frmnotes4", [&made]() -> QObject * {
            ++made;
            auto *o = new QWidget;
            o->setObjectName("frmnotes4");
            return o;
        });
        writeList({entry("Ann", "Lee")});
        QVERIFY(open());
        QVERIFY(typeOver(w->Text1, "unsaved"));
        // No Print window was ever opened: none is made.
        auto *link = w->findChild<MouseLabel *>("lblPass");
        // The section link is found by its object name, lblPass, and must read "Password".
        QVERIFY(link);
        QCOMPARE(link->text(), QString("Password"));
        QTest::mouseClick(link, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QVERIFY(!Forms::isLoaded("frmPrint"));
        // The link hides the Address window and makes frmnotes4 once. It makes no Print window,
        // since none was ever opened.
        QCOMPARE(made, 1);
        // The Print window and its Find dialog go with the switch, without a
        // question; the entry and edits stay.
        Forms::get<frmPrint>()->show();
        // The Print window and its Find dialog are loaded before the second switch.
        Forms::get<frmFind>();
        env->prompts.clear();
        QVERIFY(showForUser(w));
        QTest::mouseClick(link, Qt::LeftButton);
        // The switch unloads both without a question, while the Address window stays loaded with
        // its unsaved text.
        QVERIFY(!Forms::isLoaded("frmPrint"));
        QVERIFY(!Forms::isLoaded("frmFind"));
        QVERIFY(env->prompts.shown.isEmpty());
        QVERIFY(Forms::isLoaded("frmnotes3"));
        QCOMPARE(w->Text1->text(), QString("unsaved"));

        // The tray step: the check timer off, the window hidden, the Print window gone.
        QVERIFY(showForUser(w));
        // The check timer runs before the tray step so that its stop can be seen.
        Forms::get<frmStart>()->Timer23.start();
        Forms::get<frmPrint>()->show();
        QTest::mouseClick(w->imgMini, Qt::LeftButton);
        // (Hidden, or minimised where the desktop has no notification area.)
        QTRY_VERIFY(!w->isVisible() || w->isMinimized());
        // The tray step unloads the Print window, stops Timer23, and puts the window in the tray
        // under the name "Address".
        QVERIFY(!Forms::isLoaded("frmPrint"));
        QVERIFY(!Forms::get<frmStart>()->Timer23.isActive());
        QVERIFY(w->trayRoad->inTray());
        QCOMPARE(w->trayRoad->trayName(), QString("Address"));
        // (The way back through the tray icon is the tray's own test.)
        w->RestoreFromTray();
        // Restoring from the tray, stopping the timer and removing the factory keep this test's
        // state out of later tests.
        Forms::get<frmStart>()->Timer23.stop();
        Forms::registerFactory("frmnotes4", nullptr);
    }
};

QTEST_MAIN(TestFrmNotes3)
#include "tst_frmnotes3.moc"
