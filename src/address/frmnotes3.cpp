/*
 * Runs the address section window: an entry form for one address, picture buttons for editing and
 * moving through the list, a Find box, and contact actions for mail, web and phone. The
 * constructor builds the widgets, then loads the shared list (Addresses, AddressCount) from the
 * data file, sorts it and shows the entry at CurrentItem. Add, Save and Delete change that list
 * and write it back at once, and noteSave keeps a flag when a write fails. markShownAsStored
 * records a snapshot of the form, and the end question compares the form with it. The holder
 * window's print menu items fill the Print window from this window.
 */
#include "address/frmnotes3.h"
#include "components/OneLineBox.h"
#include "components/TypedComboBox.h"
#include "address/AddressFile.h"
#include "address/AddressList.h"
#include "address/AddressPictures.h"
#include "address/ContactLinks.h"
#include "address/frmPrint.h"

#include "components/QvCommand.h"
#include "core/Closing.h"
#include "core/Forms.h"
#include "core/SectionSpecs.h"
#include "core/Settings.h"
#include "core/SharedRoutines.h"
#include "core/frmOptions.h"
#include "core/frmdel1.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "richtext/RichTextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

using platform::Prompts;

namespace {

// Each message and file dialog in this window goes through the current Prompts object that this
// returns.
Prompts &prompts() { return Prompts::current(); }

const QStringList &groupNames()
{
    // Built once, on the first call; load adds the names to Combo1 in this order.
    static const QStringList names = {QStringLiteral("Friends"),   QStringLiteral("Family"),
                                      QStringLiteral("Co-Workers"), QStringLiteral("Public"),
                                      QStringLiteral("Companies"), QStringLiteral("General"),
                                      QStringLiteral("Misc")};
    return names;
}

QFont formFont()
{
    // A new Arial 8.25-point font on each call; every caption, box and the Find frame use it.
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    return f;
}

QLabel *caption(QWidget *parent, const QString &text, const QRect &geo, const QString &tip = QString())
{
    // The label is a child of parent, so Qt deletes it with the window, and callers that need no
    // handle can drop the pointer.
    auto *l = new QLabel(text, parent);
    l->setFont(formFont());
    l->setGeometry(geo);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (!tip.isEmpty())
        l->setToolTip(tip);
    return l;
}

QLabel *requiredStar(QWidget *parent, const QRect &geo)
{
    QLabel *l = caption(parent, QStringLiteral("*"), geo, QStringLiteral("Required"));
    // palette() returns a copy, so the red text colour only takes effect once it is set back.
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    l->setPalette(pal);
    return l;
}

QLineEdit *lineBox(QWidget *parent, const QString &name, const QRect &geo, const QString &text = QString())
{
    // The object name gives each box a lookup name apart from the member that holds it.
    auto *e = keepWholeText(new QLineEdit(parent));
    e->setObjectName(name);
    e->setGeometry(geo);
    e->setFont(formFont());
    e->setText(text);
    return e;
}

void darkBlue(QLineEdit *e)
{
    // Navy text (0, 0, 128); only the Email and Web boxes get it.
    QPalette pal = e->palette();
    pal.setColor(QPalette::Text, QColor(0, 0, 128));
    e->setPalette(pal);
}

// Where the rows of the entry form stand (pixels on the 700 x 450 skin).
constexpr int formLeft = 22, fieldLeft = 84, fieldWidth = 214, rowHeight = 22;
// Rows are 24 pixels apart and start at 96, so row 2 (Area) is at 144 and row 3 (Address) at 168.
int rowTop(int row) { return 96 + row * 24; }

} // namespace

frmnotes3::frmnotes3() : SectionWindow(sectionFrameSpec(3))
{
    setObjectName(QStringLiteral("frmnotes3"));
    addSectionLabels(this, 3);
    buildEntry();
    buildPictures();
    buildSearch();
    PB1 = new QProgressBar(this);
    PB1->setObjectName(QStringLiteral("PB1"));
    PB1->setGeometry(330, 352, 180, 16);
    PB1->setTextVisible(false);
    PB1->hide();
    wirePrintMenu();
    load();
    // Not on the way to the tray: only an end of the program loses them.
    Closing::registerEndQuestion(this, [this] { return askBeforeEnd(); });
}

// The print menu lives in the menu holder; its items fill the Print window
// from this window's entry or list.
void frmnotes3::wirePrintMenu()
{
    // Both items are enabled here. The lambdas look up the Print window only when an item fires,
    // and `this` as context ends the connections when this window is destroyed. mnup1 fills the
    // Print window with every entry and mnup2 with the shown one.
    frmdel1 *holder = Forms::get<frmdel1>();
    holder->mnup1->setEnabled(true);
    holder->mnup2->setEnabled(true);
    connect(holder->mnup1, &QAction::triggered, this, [] { Forms::get<frmPrint>()->stampaAll(); });
    connect(holder->mnup2, &QAction::triggered, this, [] { Forms::get<frmPrint>()->stampa(); });
}

// ------------------------------------------------------------------ building

void frmnotes3::buildEntry()
{
    // Both name boxes start with the word "required", while New puts "Required" in them;
    // namesGiven checks only that a box is not empty.
    caption(this, QStringLiteral("First"), QRect(formLeft, rowTop(0), 40, rowHeight), QStringLiteral("Required"));
    requiredStar(this, QRect(formLeft + 44, rowTop(0), 10, rowHeight));
    Text1 = lineBox(this, QStringLiteral("Text1"), QRect(fieldLeft, rowTop(0), fieldWidth, rowHeight),
                    QStringLiteral("required"));
    Text1->setToolTip(QStringLiteral("Required"));
    caption(this, QStringLiteral("Second"), QRect(formLeft, rowTop(1), 40, rowHeight), QStringLiteral("Required"));
    requiredStar(this, QRect(formLeft + 44, rowTop(1), 10, rowHeight));
    Text2 = lineBox(this, QStringLiteral("Text2"), QRect(fieldLeft, rowTop(1), fieldWidth, rowHeight),
                    QStringLiteral("required"));
    Text2->setToolTip(QStringLiteral("Required"));

    caption(this, QStringLiteral("Area"), QRect(formLeft, rowTop(2), 56, rowHeight));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    makeTypedComboBox(Combo1);
    Combo1->setFont(formFont());
    Combo1->setGeometry(fieldLeft, rowTop(2), fieldWidth, rowHeight);
    // There are no items yet; load adds the group names and then sets this text again.
    Combo1->setEditText(QStringLiteral("Friends"));

    caption(this, QStringLiteral("Address"), QRect(formLeft, rowTop(3), 56, rowHeight));
    Text3 = new RichTextBox(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    // Pasted formatting is dropped; the entry is read back with toPlainText, so only plain text is
    // stored.
    Text3->setAcceptRichText(false);
    // A form field: Tab goes on to the next field (a tab would be saved).
    Text3->setTabChangesFocus(true);
    Text3->setFont(formFont());
    Text3->setGeometry(fieldLeft, rowTop(3), fieldWidth, 58);

    // Fields the window keeps but does not show.
    const QStringList hidden = {QStringLiteral("Town"), QStringLiteral("Pin"), QStringLiteral("District"),
                                QStringLiteral("State"), QStringLiteral("Country")};
    // Pointers to the member pointers let one loop create and assign Text4 to Text8. For example,
    // i = 0 gives Text4 with the text "Town". The boxes stay hidden, but lineField maps them to
    // their fields, so putEntry and entryFromWindow still carry those values.
    QLineEdit **hiddenBoxes[] = {&Text4, &Text5, &Text6, &Text7, &Text8};
    for (int i = 0; i < 5; ++i) {
        *hiddenBoxes[i] = lineBox(this, QStringLiteral("Text%1").arg(4 + i), QRect(fieldLeft, rowTop(3), 10, 10),
                                  hidden.at(i));
        (*hiddenBoxes[i])->hide();
    }

    // 168 + 64 = 232, so Tel is at 232, Fax at 256, Email at 280 and Web at 304. Each box is 26
    // pixels narrower than a normal field, which leaves room for the contact picture beside it.
    const int contactTop = rowTop(3) + 64;
    const char *const captions[] = {"Tel", "Fax", "Email", "Web"};
    QLineEdit **boxes[] = {&Text9, &Text10, &Text11, &Text12};
    for (int i = 0; i < 4; ++i) {
        const int top = contactTop + i * 24;
        caption(this, QLatin1String(captions[i]), QRect(formLeft, top, 56, rowHeight));
        *boxes[i] = lineBox(this, QStringLiteral("Text%1").arg(9 + i), QRect(fieldLeft, top, fieldWidth - 26, rowHeight));
    }
    darkBlue(Text11);
    darkBlue(Text12);

    caption(this, QStringLiteral("NOTES"), QRect(322, 74, 120, 20));
    Text13 = new RichTextBox(this);
    Text13->setObjectName(QStringLiteral("Text13"));
    Text13->setAcceptRichText(false);
    Text13->setTabChangesFocus(true);
    Text13->setFont(formFont());
    Text13->setGeometry(322, 96, 188, 238);

    // The hidden imgAdresa2 keeps the default picture at the shown size, and showDefaultPicture
    // copies it into imgAdresa1 from there.
    imgAdresa2 = new MouseLabel(this, QStringLiteral("imgAdresa2"));
    imgAdresa2->setGeometry(548, 58, 112, 112);
    imgAdresa2->setPicture(AddressPictures::defaultPicture(imgAdresa2->size()));
    imgAdresa2->hide();
    imgAdresa1 = new MouseLabel(this, QStringLiteral("imgAdresa1"));
    imgAdresa1->setGeometry(imgAdresa2->geometry());
    imgAdresa1->setCursor(Qt::PointingHandCursor);
    imgAdresa1->setPicture(imgAdresa2->picture());
    connect(imgAdresa1, &MouseLabel::clicked, this, &frmnotes3::imgAdresa1_Click);
    lblPicture = caption(this, QStringLiteral("Click on to insert picture"), QRect(530, 172, 150, 16));
    lblPicture->setAlignment(Qt::AlignCenter);
    QPalette grey = lblPicture->palette();
    grey.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    lblPicture->setPalette(grey);
}

void frmnotes3::buildPictures()
{
    // slot points at the member that receives the created button.
    struct Def { MouseLabel **slot; const char *name; const char *tip; };
    const Def tools[] = {
        {&imgNew, "imgNew", "New Item"},          {&imgAdd, "imgAdd", "Add Item"},
        {&imgSave, "imgSave", "Save Changes"},    {&imgDel, "imgDel", "Delete Item"},
        {&imgPrint, "imgPrint", "Print Item(s)"}, {&imgBack, "imgBack", "Backup Address Data"},
        {&imgSort, "imgSort", "Sort Items"},
    };
    // Each group restores only its own pictures when the mouse moves on.
    const int toolbarGroup = 1, navigationGroup = 2;
    // The lambda expects children named after the button with "a" (hover look) and "b" (normal
    // look) to exist already, and it uses them without a null check. The button starts with the
    // normal look.
    const auto drawn = [this](MouseLabel *button, const QString &kind) {
        auto *a = findChild<MouseLabel *>(button->objectName() + QLatin1Char('a'));
        auto *b = findChild<MouseLabel *>(button->objectName() + QLatin1Char('b'));
        a->setPicture(AddressPictures::buttonPicture(kind, true, button->size()));
        b->setPicture(AddressPictures::buttonPicture(kind, false, button->size()));
        button->setPicture(b->picture());
        button->setCursor(Qt::PointingHandCursor);
    };
    // Tool buttons are 38 pixels apart from x = 22, so imgSort, the seventh, is at 250. The
    // picture key drops the first three letters: "imgNew" gives "address/new".
    int left = 22;
    for (const Def &d : tools) {
        const QString name = QLatin1String(d.name);
        MouseLabel *b = makePictureButton(name, QStringLiteral("address/") + name.mid(3).toLower(),
                                          QRect(left, 52, 32, 32), toolbarGroup, QLatin1String(d.tip));
        drawn(b, name);
        *d.slot = b;
        left += 38;
    }
    connect(imgNew, &MouseLabel::clicked, this, &frmnotes3::imgNew_Click);
    connect(imgAdd, &MouseLabel::clicked, this, &frmnotes3::imgAdd_Click);
    connect(imgSave, &MouseLabel::clicked, this, &frmnotes3::imgSave_Click);
    connect(imgDel, &MouseLabel::clicked, this, &frmnotes3::imgDel_Click);
    connect(imgBack, &MouseLabel::clicked, this, &frmnotes3::imgBack_Click);
    connect(imgSort, &MouseLabel::clicked, this, &frmnotes3::imgSort_Click);
    // Print reacts to the press rather than to a click, so its popup menu opens while the button
    // is held down.
    connect(imgPrint, &MouseLabel::mouseDown, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers, const QPoint &) { imgPrint_MouseDown(b); });

    const Def moves[] = {
        {&Command2, "Command2", "First"}, {&Command3, "Command3", "Previous"},
        {&Command4, "Command4", "Next"},  {&Command5, "Command5", "Last"},
    };
    // The navigation buttons sit at 92, 130, 168 and 206 on the bottom row, and their keys use the
    // whole lower-cased name, e.g. "address/command2".
    left = 92;
    for (const Def &d : moves) {
        const QString name = QLatin1String(d.name);
        MouseLabel *b = makePictureButton(name, QStringLiteral("address/") + name.toLower(), QRect(left, 340, 32, 32),
                                          navigationGroup, QLatin1String(d.tip));
        drawn(b, name);
        *d.slot = b;
        left += 38;
        // The "a" child holds the hover look and "b" the normal look, as drawn set them.
        auto *hover = findChild<MouseLabel *>(name + QLatin1Char('a'));
        auto *normal = findChild<MouseLabel *>(name + QLatin1Char('b'));
        // Pressed: the normal look; released (anywhere): the hover look again,
        // before the click moves.
        connect(b, &MouseLabel::mouseDown, this, [b, normal] { b->setPicture(normal->picture()); });
        connect(b, &MouseLabel::mouseUp, this, [b, hover] { b->setPicture(hover->picture()); });
    }
    connect(Command2, &MouseLabel::clicked, this, &frmnotes3::Command2_Click);
    connect(Command3, &MouseLabel::clicked, this, &frmnotes3::Command3_Click);
    connect(Command4, &MouseLabel::clicked, this, &frmnotes3::Command4_Click);
    connect(Command5, &MouseLabel::clicked, this, &frmnotes3::Command5_Click);

    // Contact pictures beside their boxes; they have no hover look.
    const Def contacts[] = {
        {&imgPhone, "imgPhone", "Launch Dialer"}, {&imgEmail, "imgEmail", "Send Email"}, {&imgNet, "imgNet", "Online"}};
    // Paired by index: the phone picture goes with Tel (Text9), email with Text11 and net with
    // Text12, so Fax has no picture. Each one starts 4 pixels right of its box and is rowHeight
    // square.
    const QLineEdit *beside[] = {Text9, Text11, Text12};
    for (int i = 0; i < 3; ++i) {
        auto *p = new MouseLabel(this, QLatin1String(contacts[i].name));
        const QRect box = beside[i]->geometry();
        p->setGeometry(box.right() + 4, box.top(), rowHeight, rowHeight);
        p->setPicture(AddressPictures::buttonPicture(p->objectName(), false, p->size()));
        p->setToolTip(QLatin1String(contacts[i].tip));
        p->setCursor(Qt::PointingHandCursor);
        *contacts[i].slot = p;
    }
    connect(imgEmail, &MouseLabel::clicked, this, &frmnotes3::imgEmail_Click);
    connect(imgNet, &MouseLabel::clicked, this, &frmnotes3::imgNet_Click);
    connect(imgPhone, &MouseLabel::clicked, this, &frmnotes3::imgPhone_Click);
}

void frmnotes3::buildSearch()
{
    Frame2 = new QGroupBox(QStringLiteral("Find"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFont(formFont());
    Frame2->setGeometry(524, 198, 156, 150);
    auto *l1 = new QLabel(QStringLiteral("Search for:"), Frame2);
    l1->setGeometry(8, 18, 140, 16);
    Combo3 = new QComboBox(Frame2);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    makeTypedComboBox(Combo3);
    Combo3->setGeometry(8, 36, 140, 22);
    auto *l2 = new QLabel(QStringLiteral("Search by:"), Frame2);
    l2->setGeometry(8, 62, 140, 16);
    // Index 0 searches first names and 1 second names. At index -1, which ResetSearch sets, the
    // placeholder shows.
    Combo2 = new QComboBox(Frame2);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->addItems({QStringLiteral("First"), QStringLiteral("Second")});
    Combo2->setPlaceholderText(QStringLiteral("Select method"));
    Combo2->setGeometry(8, 80, 140, 22);
    chCase = new QCheckBox(QStringLiteral("&Match Case"), Frame2);
    chCase->setObjectName(QStringLiteral("chCase"));
    chCase->setGeometry(8, 114, 84, 22);
    cmdFind = new QvCommand(Frame2, QStringLiteral("cmdFind"));
    cmdFind->setCaption(QStringLiteral("Find"));
    cmdFind->setGeometry(96, 114, 52, 22);

    // activated fires only on a user choice, so the setCurrentIndex(-1) in ResetSearch does not
    // run Combo2_Click.
    connect(Combo2, qOverload<int>(&QComboBox::activated), this, &frmnotes3::Combo2_Click);
    connect(cmdFind, &QvCommand::Click, this, &frmnotes3::cmdFind_Click);
    connect(Combo3->lineEdit(), &QLineEdit::returnPressed, this, &frmnotes3::cmdFind_Click);

    addHoverResetSurface(Frame2);
    addHoverResetSurface(Text12);
    connect(lblAlarm, &MouseLabel::mouseMove, this, [this] { ResetHoverImages(); });
    // Find stays disabled until a search method is picked.
    ResetSearch();
}

// ------------------------------------------------------------------ load and display

void frmnotes3::load()
{
    // Something else of that name (a folder, a file that cannot be read) is
    // not replaced by an empty list: the reader reports it.
    if (!QFileInfo::exists(AddressFile::dataFilePath())) {
        // After the warning an empty data file is created, so the read below has something to
        // open.
        prompts().message(this,
                          QStringLiteral("Data file address1.dat not found. Click on Add and create a new address data base."),
                          Prompts::Critical);
        CreateAddressFile(this);
    }
    // PicturePath is cleared so that no picture choice from before counts as unsaved.
    CurrentItem = 0;
    PicturePath.clear();
    ReadAddressFile(this);
    SortItemsQuiet();
    // Reset after the sort, so the first entry in sorted order is the one shown.
    CurrentItem = 0;
    // The group names are added only after the read; ShowItem then puts the shown entry's own
    // group in the edit text.
    Combo1->addItems(groupNames());
    Combo1->setEditText(QStringLiteral("Friends"));
    ShowItem();
}

QLineEdit *frmnotes3::lineField(int field) const
{
    // Maps a record field index to its line box. Fields without one, such as Group, Address, Notes
    // and Picture, give nullptr, so the loops that call this skip them.
    switch (field) {
    case AddressRecord::FirstName: return Text1;
    case AddressRecord::SecondName: return Text2;
    case AddressRecord::Town: return Text4;
    case AddressRecord::PostalCode: return Text5;
    case AddressRecord::District: return Text6;
    case AddressRecord::State: return Text7;
    case AddressRecord::Country: return Text8;
    case AddressRecord::Phone: return Text9;
    case AddressRecord::Fax: return Text10;
    case AddressRecord::Email: return Text11;
    case AddressRecord::Web: return Text12;
    default: return nullptr;
    }
}

void frmnotes3::putEntry(const AddressRecord &r)
{
    // Field indices below Picture cover all the line boxes; the group, address and notes are set
    // after the loop, and the picture is handled by ShowItem.
    for (int k = 0; k < AddressRecord::Picture; ++k)
        if (QLineEdit *e = lineField(k))
            e->setText(r[k]);
    Combo1->setEditText(r[AddressRecord::Group]);
    Text3->setPlainText(r[AddressRecord::Address]);
    Text13->setPlainText(r[AddressRecord::Notes]);
}

AddressRecord frmnotes3::entryFromWindow(const QString &picture) const
{
    // The picture path is passed in because no box holds it. Combo1's current text is what is in
    // its edit field, so a typed group name is kept.
    AddressRecord r;
    for (int k = 0; k < AddressRecord::Picture; ++k)
        if (QLineEdit *e = lineField(k))
            r[k] = e->text();
    r[AddressRecord::Group] = Combo1->currentText();
    r[AddressRecord::Address] = Text3->toPlainText();
    r[AddressRecord::Notes] = Text13->toPlainText();
    r[AddressRecord::Picture] = picture;
    return r;
}

// m_shownPicture is the path of the picture on screen, or empty for the default one, so the
// snapshot and the comparison in hasUnsavedEntry include it.
AddressRecord frmnotes3::shownEntry() const { return entryFromWindow(m_shownPicture); }

void frmnotes3::showDefaultPicture()
{
    imgAdresa1->setPicture(imgAdresa2->picture());
    m_shownPicture.clear();
}

bool frmnotes3::showPicture(const QString &path)
{
    // setAutoTransform applies the orientation stored in the file. On a failed read the label and
    // m_shownPicture stay as they were.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    // Stretched to the label's exact size, ignoring aspect ratio.
    imgAdresa1->setPicture(QPixmap::fromImage(
        image.scaled(imgAdresa1->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    m_shownPicture = path;
    return true;
}

void frmnotes3::ShowItem()
{
    // Checked against both AddressCount and the vector's size. When out of range the boxes keep
    // their text, and only the picture falls back to the default.
    if (CurrentItem >= 0 && CurrentItem < AddressCount && CurrentItem < Addresses.size()) {
        const AddressRecord &r = Addresses.at(CurrentItem);
        putEntry(r);
        PicturePath = r[AddressRecord::Picture];
    } else {
        PicturePath.clear();
    }
    if (PicturePath.isEmpty() || !FileExists(PicturePath))
        showDefaultPicture();
    else
        showPicture(PicturePath); // a file that is no picture leaves the one on screen
    // PicturePath means a picture chosen since the last show and not yet stored; the shown entry's
    // own path lives in m_shownPicture. The snapshot is taken last, so it includes the picture
    // that is now shown.
    PicturePath.clear();
    NewItemMode = false;
    markShownAsStored();
}

// ------------------------------------------------------------------ editing

void frmnotes3::imgNew_Click()
{
    Text1->setText(QStringLiteral("Required"));
    Text2->setText(QStringLiteral("Required"));
    Combo1->setEditText(QString());
    Text3->clear();
    Text13->clear();
    for (QLineEdit *e : {Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11})
        e->clear();
    Text12->setText(QStringLiteral("http://"));
    showDefaultPicture();
    // While NewItemMode is set, Save sends the user to Add and Delete refuses.
    NewItemMode = true;
    PicturePath.clear();
    ResetSearch();
    // The blank form becomes the snapshot, so leaving it untouched raises no question at the end.
    markShownAsStored();
}

// Add and Save never store an entry without both names.
bool frmnotes3::namesGiven()
{
    // Only empty boxes fail, and the first name is checked first, so only one message shows at a
    // time.
    if (Text1->text().isEmpty()) {
        prompts().message(this, QStringLiteral("First Name is required item."), Prompts::Information);
        return false;
    }
    if (Text2->text().isEmpty()) {
        prompts().message(this, QStringLiteral("Second Name is required item."), Prompts::Information);
        return false;
    }
    return true;
}

void frmnotes3::imgAdd_Click()
{
    if (!namesGiven())
        return;
    // The picture is PicturePath, the one chosen since the last show; after ShowItem clears it, an
    // entry added without a new choice stores an empty picture.
    const AddressRecord typed = entryFromWindow(PicturePath);
    const AddressRecord entry = AddressFile::cleanRecord(typed);
    // The duplicate check uses the cleaned names, and the message shows the names as typed.
    if (AddressNamesTaken(entry[AddressRecord::FirstName], entry[AddressRecord::SecondName])) {
        prompts().message(this,
                          QStringLiteral("Item \r\n") + Text1->text() + QStringLiteral("  ") + Text2->text()
                              + QStringLiteral("\r\nalready exist.\r\nChange First or Second Name to save data as a new item."),
                          Prompts::Information);
        return;
    }
    // AppendAddress returns false when the list already holds AddressFile::MaxEntries entries;
    // nothing is stored then.
    if (!AppendAddress(entry)) {
        prompts().message(this,
                          QStringLiteral("The address book is full: it holds %1 entries, the most it can keep.\r\n"
                                         "Delete an entry before adding a new one.")
                              .arg(AddressFile::MaxEntries),
                          Prompts::Exclamation);
        return;
    }
    // The new entry is appended, so it is the last one; the list is not sorted again.
    CurrentItem = qint16(AddressCount - 1);
    // A failed write is kept for the end question, and "Item added." shows only after a write that
    // succeeded.
    const bool saved = noteSave(SaveAddressFile(this));
    NewItemMode = false;
    PicturePath.clear();
    ResetSearch();
    // Straight double quotes were stored as typographic ones: show what is kept.
    if (!(entry == typed))
        putEntry(entry);
    // Taken after putEntry, so the cleaned values count as stored.
    markShownAsStored();
    if (saved)
        prompts().message(this, QStringLiteral("Item added."), Prompts::Information);
}

void frmnotes3::imgSave_Click()
{
    if (!namesGiven())
        return;
    if (NewItemMode || AddressCount == 0) {
        prompts().message(this, QStringLiteral("Click on Add Button to add data as a new item."));
        return;
    }
    // Clamped into range: CurrentItem 7 with 5 entries gives index 4.
    const int current = qBound(0, int(CurrentItem), int(AddressCount) - 1);
    // With no new picture chosen, the entry keeps the picture stored with it.
    const QString picture = !PicturePath.isEmpty() ? PicturePath : Addresses.at(current)[AddressRecord::Picture];
    const AddressRecord entry = AddressFile::cleanRecord(entryFromWindow(picture));
    // The edited entry is removed and appended, so it moves to the end of the list. There is no
    // duplicate-name check here, unlike Add.
    RemoveAddress(current);
    AppendAddress(entry);
    const bool saved = noteSave(SaveAddressFile(this));
    // CurrentItem is set one past the end, and Previous then goes through AddressMoveIndex and
    // ShowItem, which also take a new snapshot.
    CurrentItem = AddressCount;
    Command3_Click();
    PicturePath.clear();
    ResetSearch();
    if (saved)
        prompts().message(this, QStringLiteral("Changes saved."), Prompts::Information);
}

void frmnotes3::imgDel_Click()
{
    // One entry left is refused. An empty list passes this check and reaches the clearing branch
    // below after the confirmation.
    if (AddressCount == 1) {
        prompts().message(this, QStringLiteral("Can't remove last item. Modify it and save changes."),
                          Prompts::Exclamation);
        return;
    }
    if (NewItemMode) {
        prompts().message(this, QStringLiteral("Item not added yet."));
        return;
    }
    if (prompts().message(this, QStringLiteral("Do you want to continue?"), Prompts::Critical, Prompts::YesNo,
                          QStringLiteral("Remove Entry"))
        != Prompts::Yes)
        return;
    if (AddressCount == 0) {
        for (int k = 0; k < AddressRecord::Picture; ++k)
            if (QLineEdit *e = lineField(k))
                e->clear();
        Text3->clear();
        Text13->clear();
        Combo1->setEditText(QString());
        CurrentItem = 0;
        PicturePath.clear();
        markShownAsStored();
        return;
    }
    // With at least two entries before removal, AddressCount is at least 1 afterwards, so the
    // modulo below never divides by zero.
    RemoveAddress(qBound(0, int(CurrentItem), int(AddressCount) - 1));
    // A failed write has been reported; the window goes on with the list.
    noteSave(SaveAddressFile(this));
    // Deleting index 2 of 5 shows the next entry, now at index 2. Deleting index 4 of 5 gives 4 %
    // 4 = 0, so the window wraps to the first entry.
    CurrentItem = qint16(qMax(0, int(CurrentItem)) % AddressCount);
    ShowItem();
    ResetSearch();
}

void frmnotes3::imgAdresa1_Click()
{
    Prompts::FileRequest req;
    req.title = QStringLiteral("Insert Image");
    // Filter pairs use '|' separators, a description and then its patterns.
    req.filter = QStringLiteral("Images (*.bmp;*.jpg;*.jpeg;*.gif;*.wmf)|*.bmp;*.jpg;*.jpeg;*.gif;*.wmf|All Files (*.*)|*.*");
    req.fileName = m_lastDialogName;
    const Prompts::FileAnswer a = prompts().openFile(this, req);
    // Cancel keeps the picture and the choice as they were.
    if (!a.accepted)
        return;
    // The last accepted name seeds the next Insert Image dialog.
    m_lastDialogName = a.fileName;
    // An empty or missing file name still becomes PicturePath. A missing path is non-empty, so
    // Save and Add store it while the default picture shows.
    if (a.fileName.isEmpty() || !FileExists(a.fileName)) {
        PicturePath = a.fileName;
        showDefaultPicture();
        return;
    }
    // A file that cannot be read as an image leaves PicturePath and the shown picture as they
    // were.
    if (!showPicture(a.fileName)) {
        prompts().message(this,
                          QStringLiteral("\"%1\" is not a picture that can be shown.").arg(QDir::toNativeSeparators(a.fileName)),
                          Prompts::Exclamation);
        return;
    }
    PicturePath = a.fileName;
}

// ------------------------------------------------------------------ moves

void frmnotes3::move(int m)
{
    // An empty list leaves the form untouched; otherwise AddressMoveIndex picks the new index from
    // the move, the current index and the count.
    if (AddressCount == 0)
        return;
    CurrentItem = qint16(AddressMoveIndex(AddressMove(m), CurrentItem, AddressCount));
    ShowItem();
}

// The four navigation buttons map to First, Previous, Next and Last.
void frmnotes3::Command2_Click() { move(int(AddressMove::First)); }
void frmnotes3::Command3_Click() { move(int(AddressMove::Previous)); }
void frmnotes3::Command4_Click() { move(int(AddressMove::Next)); }
void frmnotes3::Command5_Click() { move(int(AddressMove::Last)); }

// ------------------------------------------------------------------ sort and search

bool frmnotes3::sortByFirst() const { return frmOptions::sortByFirst(); }

// Used by load, with no message. Lists of 0 or 1 entries are left as they are.
void frmnotes3::SortItemsQuiet()
{
    if (AddressCount < 2)
        return;
    SortAddresses(sortByFirst() ? AddressKey::FirstName : AddressKey::SecondName);
}

void frmnotes3::SortItems()
{
    // With fewer than two entries there is neither a sort nor a message.
    if (AddressCount < 2)
        return;
    const bool first = sortByFirst();
    SortAddresses(first ? AddressKey::FirstName : AddressKey::SecondName);
    prompts().message(this,
                      first ? QStringLiteral("Items sorted by First Name.") : QStringLiteral("Items sorted by Second Name."),
                      Prompts::Information);
}

void frmnotes3::imgSort_Click()
{
    // A picture chosen but not added is dropped. ShowItem then replaces any unsaved edits on the
    // form without asking.
    PicturePath.clear();
    ResetSearch();
    SortItems();
    if (AddressCount >= 2) {
        CurrentItem = 0;
        ShowItem();
    }
}

void frmnotes3::ResetSearch()
{
    // Combo3 being disabled is what cmdFind_Click takes to mean that no search method is picked.
    Combo3->setEnabled(false);
    cmdFind->setEnabled(false);
    Combo2->setCurrentIndex(-1);
}

void frmnotes3::Combo2_Click(int index)
{
    // Only 0 (First) and 1 (Second) exist; anything else leaves the search as it is.
    if (index < 0 || index > 1)
        return;
    Combo3->setEnabled(true);
    Combo3->clear();
    const int field = index == 0 ? AddressRecord::FirstName : AddressRecord::SecondName;
    QStringList items;
    // Items are filled in list order, so item i names entry i, and the index found becomes
    // CurrentItem directly. Add, Save, Delete and Sort each call ResetSearch, so a stale list
    // cannot be searched.
    for (int i = 0; i < AddressCount && i < Addresses.size(); ++i)
        items << Addresses.at(i)[field];
    Combo3->addItems(items);
    Combo3->setCurrentIndex(-1);
    Combo3->clearEditText();
    // Selected again, since the combo keeps the chosen method on display while Find is enabled.
    Combo2->setCurrentIndex(index);
    cmdFind->setEnabled(true);
    Combo3->setFocus();
}

void frmnotes3::cmdFind_Click()
{
    if (!Combo3->isEnabled()) {
        prompts().message(this, QStringLiteral("Select search method."), Prompts::Information);
        return;
    }
    const QString text = Combo3->currentText();
    if (text.isEmpty()) {
        prompts().message(this, QStringLiteral("Enter search string."), Prompts::Information);
        return;
    }
    QStringList items;
    // The combo's item texts are passed in their current order, so the match returned is an index
    // into Addresses.
    for (int i = 0; i < Combo3->count(); ++i)
        items << Combo3->itemText(i);
    const int found = FindAddressItem(items, text, chCase->isChecked(), AddressCount);
    if (found < 0) {
        prompts().message(this, QStringLiteral("No such item."), Prompts::Information, Prompts::OkOnly,
                          QStringLiteral("Address Search"));
        return;
    }
    PicturePath.clear();
    CurrentItem = qint16(found);
    ShowItem();
    ResetSearch();
}

// ------------------------------------------------------------------ contact actions

void frmnotes3::imgEmail_Click()
{
    // An empty box gets a prompt; otherwise ContactLinks builds the mail link and the desktop
    // shell opens it, with a message when nothing starts.
    const QString address = Text11->text();
    if (address.isEmpty()) {
        prompts().message(this, QStringLiteral("Please, enter e-mail address."), Prompts::Information);
        return;
    }
    if (!platform::Shell::current().open(ContactLinks::mailLink(address)))
        prompts().message(this, QStringLiteral("No program could be started to write a mail to \"%1\".").arg(address),
                          Prompts::Exclamation);
}

void frmnotes3::imgNet_Click()
{
    // webTarget sorts the text into no address, a target that needs asking, or a target to open
    // directly.
    const ContactLinks::WebTarget web = ContactLinks::webTarget(Text12->text());
    if (web.action == ContactLinks::WebTarget::NoAddress) {
        prompts().message(this,
                          QStringLiteral("Please, enter web address in a form:\r\nhttp://www.example.com  or\r\nwww.example.com"),
                          Prompts::Information);
        return;
    }
    const QString target = web.target;
    // Not a web page (a local file, a script, another program's link): the
    // user sees where it leads before anything opens.
    if (web.action == ContactLinks::WebTarget::Ask
        && prompts().message(this,
                             QStringLiteral("This is not a web address:\r\n%1\r\nOpen it with the program the desktop "
                                            "chooses for it?")
                                 .arg(target),
                             Prompts::Question, Prompts::YesNo)
               != Prompts::Yes)
        return;
    if (!platform::Shell::current().open(target))
        prompts().message(this, QStringLiteral("No program could be started to open \"%1\".").arg(target),
                          Prompts::Exclamation);
}

// The dialog starts at /usr/bin. An accepted path is saved under "Telefon"/"Puta" before it is
// ever started, so imgPhone reads it on the next call even if it fails to run. Cancel or an empty
// name saves nothing and returns empty.
QString frmnotes3::Nadjiga()
{
    Prompts::FileRequest req;
    req.title = QStringLiteral("Locate Phone Dialer");
    req.filter = QStringLiteral("Programs (*)|*");
    req.fileName = QStringLiteral("/usr/bin");
    const Prompts::FileAnswer a = prompts().openFile(this, req);
    if (!a.accepted || a.fileName.isEmpty())
        return QString();
    regSave(QStringLiteral("Telefon"), QStringLiteral("Puta"), a.fileName);
    return a.fileName;
}

void frmnotes3::imgPhone_Click()
{
    // An empty result means no dialer has been chosen yet.
    QString program = regText(QStringLiteral("Telefon"), QStringLiteral("Puta"), QString());
    // The dialer gets the entry's number, as one argument, only when it is
    // a phone number.
    const QString number = ContactLinks::dialNumber(Text9->text());
    const QStringList args = number.isEmpty() ? QStringList() : QStringList{number};
    platform::Shell &shell = platform::Shell::current();
    // A saved dialer that starts ends the call here; one that fails to start leads to the same
    // question as having none.
    if (!program.isEmpty() && shell.start(program, args))
        return;
    const QString question =
        program.isEmpty()
            ? QStringLiteral("No phone dialer program is chosen yet.\r\nLocate Phone Dialer?")
            : QStringLiteral("The phone dialer \"%1\" could not be started.\r\nLocate Phone Dialer?")
                  .arg(QDir::toNativeSeparators(program));
    if (prompts().message(this, question, Prompts::Question, Prompts::OkCancel) != Prompts::Ok)
        return;
    // The program is chosen again and started once more, and a second failure only shows a
    // message.
    program = Nadjiga();
    if (program.isEmpty())
        return;
    if (!shell.start(program, args))
        prompts().message(this,
                          QStringLiteral("The phone dialer \"%1\" could not be started.").arg(QDir::toNativeSeparators(program)),
                          Prompts::Exclamation);
}

// ------------------------------------------------------------------ backup, print, frame

void frmnotes3::imgBack_Click() { BackupAddresses(this); }

void frmnotes3::imgPrint_MouseDown(Qt::MouseButton button)
{
    // Only the left button opens the holder's Stampa popup, whose items wirePrintMenu connected to
    // the Print window.
    if (button == Qt::LeftButton)
        Forms::get<frmdel1>()->popup(frmdel1::Stampa, this);
}

// WriteAddressTmpFile does the writing.
void frmnotes3::UpisiTmp() { WriteAddressTmpFile(this); }

// ------------------------------------------------------------------ unsaved work

void frmnotes3::markShownAsStored() { m_stored = shownEntry(); }

// A picture chosen but not stored counts as unsaved even when the form otherwise matches the
// snapshot.
bool frmnotes3::hasUnsavedEntry() const
{
    return !(shownEntry() == m_stored) || !PicturePath.isEmpty();
}

// Records the result of the latest write, so a success clears an earlier failure. The result is
// returned unchanged so callers can test it in the same expression.
bool frmnotes3::noteSave(bool saved)
{
    m_unwritten = !saved;
    return saved;
}

// Returning false stops the program from ending. A failed list write is retried without a prompt
// first; only when the retry fails does the user see the error and can cancel. After that, unsaved
// changes on the form get their own question.
bool frmnotes3::askBeforeEnd()
{
    if (m_unwritten) {
        QString error;
        if (SaveAddressFileQuietly(&error)) {
            m_unwritten = false;
        } else if (prompts().message(this,
                                     QStringLiteral("The address list could not be saved to \"%1\":\n%2\n"
                                                    "Changes made to it since will be lost. Continue?")
                                         .arg(QDir::toNativeSeparators(AddressFile::dataFilePath()), error),
                                     Prompts::Exclamation, Prompts::OkCancel, QStringLiteral("Save Changes"))
                   != Prompts::Ok) {
            return false;
        }
    }
    if (hasUnsavedEntry()
        && prompts().message(this,
                             QStringLiteral("The address entry on screen has changes that are not saved.\r\n"
                                            "They will be lost. Continue?"),
                             Prompts::Exclamation, Prompts::OkCancel, QStringLiteral("Save Changes"))
               != Prompts::Ok)
        return false;
    return true;
}

// The same quiet retry, but with no question; if it fails, m_unwritten stays set.
void frmnotes3::Form_Unload()
{
    if (m_unwritten && SaveAddressFileQuietly())
        m_unwritten = false;
}

void frmnotes3::imgMini_Click()
{
    // The base class minimizes first, and then the Print window is unloaded, discarding its text.
    SectionWindow::imgMini_Click();
    // Its Find dialog goes with it.
    Forms::unload(QStringLiteral("frmPrint"));
}

void frmnotes3::switchTo(const QString &target)
{
    // Its Find dialog goes with it.
    Forms::unload(QStringLiteral("frmPrint"));
    SectionWindow::switchTo(target);
}

