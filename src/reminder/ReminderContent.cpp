/*
 * Builds and runs the reminder window's content: a composer for a titled message with priority and
 * reminder options, a reminder panel with hour, minute and calendar date, a find panel, and four
 * pages (the Remind and Priority lists, the To-Do document and the weekly planner). SaveMessage
 * appends each message to the To-Do document and, when asked, a pair of rows to the priority list
 * MS1 or the reminder list MS3. It then writes the document and both list files. The lists are
 * shown through GridTableModel, and typing reaches the grids through eventFilter, not through cell
 * editors.
 */
#include "reminder/ReminderContent.h"
#include "components/OneLineBox.h"
#include "components/TypedComboBox.h"

#include "core/AppState.h"
#include "core/Forms.h"
#include "core/GridFile.h"
#include "core/ProtectedFiles.h"
#include "core/ReminderCheck.h"
#include "core/SectionWindow.h"
#include "core/LocalTime.h"
#include "core/ReminderKey.h"
#include "core/Settings.h"
#include "core/frmStart.h"
#include "core/frmdel1.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "reminder/GridTableModel.h"
#include "reminder/HoverPicture.h"
#include "reminder/WeeklyPlanner.h"
#include "components/QvCommand.h"
#include "richtext/RichTextBox.h"
#include "richtext/SelectionFont.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace {
using P = platform::Prompts;
// rt1Tag holds this value after any change to the message body, including changes made by code.
// The save questions in askSaveBeforeQuit and NewMessage also require a non-empty body.
const QString kChanged = QStringLiteral("promena");
// A line of 19 underscores that frames each message appended to the To-Do document, above and
// below it.
const QString kRule19 = QString(19, QLatin1Char('_'));
// The background of the three panels and the list pages, used through name() in style sheets.
const QColor kPanelBack(0xF8, 0xFC, 0xFF); // &HFFFCF8

P &prompts() { return P::current(); }
QString dataFile(const char *name) { return platform::Paths::dataFile(QLatin1String(name)); }

// Design positions are in twips; 15 to a pixel at 96 dots per inch.
QRect tw(int left, int top, int width, int height) { return QRect(left / 15, top / 15, width / 15, height / 15); }

QPushButton *button(const QString &caption, QWidget *parent) { return new QPushButton(caption, parent); }

QvCommand *qv(const QString &caption, QWidget *parent)
{
    auto *b = new QvCommand(parent);
    b->setCaption(caption);
    b->setCaptionAlignment(4); // centred
    return b;
}

// The page tabs: grey to the skin's blue, teal caption on hover.
QvCommand *tab(const QString &caption, QWidget *parent)
{
    QvCommand *b = qv(caption, parent);
    b->setBackColor(0xE0E0E0);
    b->setUseGradientFill(true);
    b->setGradientFromColor(0xE0E0E0);
    b->setGradientToColor(0xCBBD86);
    b->setUseHoverProperties(true);
    b->setFontColorOnHover(0x808000);
    return b;
}
// The caption colour of the current page's tab. pageActive takes any non-zero caption colour as
// the current page, so ShowPage first sets every tab back to 0.
const quint32 kActiveTabOle = 0xC00000;
} // namespace

// build must come first, because Form_Load fills the widgets it creates. Mouse tracking lets
// mouseMoveEvent reset the toolbar's look without a pressed button.
ReminderContent::ReminderContent(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ReminderContent"));
    setMouseTracking(true);
    build();
    Form_Load();
}

// Every date default in this window comes from platform::Clock's current time.
QDate ReminderContent::today() const { return platform::Clock::current().now().date(); }

// Creates every child widget at a fixed position and wires its signals; the saved data is read
// later, by Form_Load. Frame1, Frame2 and Frame3 share one rectangle and are shown one at a time.
// The list pages, the To-Do box, the find box and the panels install this object as their event
// filter, so typing, right presses and pointer moves reach eventFilter.
void ReminderContent::build()
{
    resize(700, 430);

    // Toolbar pictures.
    imgNew = new HoverPicture(QStringLiteral("new"), QStringLiteral("New"), this);
    imgSave = new HoverPicture(QStringLiteral("save"), QStringLiteral("Save Message"), this);
    imgDel = new HoverPicture(QStringLiteral("clear"), QStringLiteral("Clear"), this);
    imgFind = new HoverPicture(QStringLiteral("find"), QStringLiteral("Find in To-Do List"), this);
    imgNot = new HoverPicture(QStringLiteral("sticker"), QStringLiteral("Create Sticker"), this);
    imgNew->setObjectName(QStringLiteral("imgNew"));
    imgSave->setObjectName(QStringLiteral("imgSave"));
    imgDel->setObjectName(QStringLiteral("imgDel"));
    imgFind->setObjectName(QStringLiteral("imgFind"));
    imgNot->setObjectName(QStringLiteral("imgNot"));
    // A row at the top with a gap of background between the pictures.
    HoverPicture *pics[] = {imgNew, imgSave, imgDel, imgFind, imgNot};
    // Left edges in twips: tw turns 690 into pixel 46, and each 480-twip square into 32 pixels,
    // which is HoverPicture's fixed size.
    const int lefts[] = {690, 1440, 2190, 2970, 3735};
    for (int i = 0; i < 5; ++i)
        pics[i]->setGeometry(tw(lefts[i], 75, 480, 480));
    connect(imgNew, &HoverPicture::clicked, this, &ReminderContent::NewMessage);
    connect(imgSave, &HoverPicture::clicked, this, [this] { SaveMessage(); });
    // The clear menu opens on the press itself, not on the release, and only for the left button.
    connect(imgDel, &HoverPicture::pressed, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            popupClearMenu();
    });
    connect(imgFind, &HoverPicture::clicked, this, &ReminderContent::openFind);
    // createSticker is an optional callback; with none set, the picture does nothing.
    connect(imgNot, &HoverPicture::clicked, this, [this] {
        if (createSticker)
            createSticker();
    });

    txt1 = keepWholeText(new QLineEdit(QStringLiteral("Title"), this));
    txt1->setObjectName(QStringLiteral("txt1"));
    txt1->setFont(QFont(QStringLiteral("Arial")));
    txt1->setGeometry(tw(540, 780, 3795, 255).adjusted(0, -2, 0, 4));

    const QString panelStyle = QStringLiteral("QGroupBox { background: %1; }").arg(kPanelBack.name());
    // Composer.
    Frame2 = new QGroupBox(QStringLiteral("Message Text"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setStyleSheet(panelStyle);
    Frame2->setGeometry(tw(480, 1140, 3915, 2445));
    rt1 = new RichTextBox(Frame2);
    rt1->setObjectName(QStringLiteral("rt1"));
    rt1->setGeometry(6, 18, 249, 108);
    chkTop = new QCheckBox(QStringLiteral("&Top Priority"), Frame2);
    chkTop->setGeometry(6, 132, 100, 20);
    chkRemind = new QCheckBox(QStringLiteral("&Remind Me"), Frame2);
    chkRemind->setGeometry(108, 132, 92, 20);
    Command2 = qv(QStringLiteral("Font"), Frame2);
    Command2->setGeometry(203, 131, 52, 22);
    connect(chkRemind, &QCheckBox::clicked, this, &ReminderContent::RemindMeClicked);
    connect(Command2, &QvCommand::Click, this, &ReminderContent::FontDialog);
    // Any change marks the message as changed, including clear() and setText() called by code.
    connect(rt1, &QTextEdit::textChanged, this, [this] { rt1Tag = kChanged; });

    // Reminder panel.
    Frame3 = new QGroupBox(QStringLiteral("Click on calendar to set date"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setStyleSheet(panelStyle);
    // The reminder panel sits where the composer is; RemindMeClicked and ReminderOK swap between
    // the two.
    Frame3->setGeometry(Frame2->geometry());
    auto *lh = new QLabel(QStringLiteral("Hour"), Frame3);
    lh->setGeometry(8, 20, 40, 18);
    Combo1 = new QComboBox(Frame3);
    makeTypedComboBox(Combo1);
    Combo1->setGeometry(48, 18, 56, 22);
    auto *lm = new QLabel(QStringLiteral("Min"), Frame3);
    lm->setGeometry(112, 20, 30, 18);
    Combo2 = new QComboBox(Frame3);
    makeTypedComboBox(Combo2);
    Combo2->setGeometry(142, 18, 56, 22);
    Label5 = new QLabel(Frame3);
    // Room for "00:00:00" whole, up to the panel's border.
    Label5->setGeometry(202, 20, 56, 18);
    auto *ld = new QLabel(QStringLiteral("Date set to: "), Frame3);
    ld->setObjectName(QStringLiteral("lblDateSet"));
    // As wide as its text with the blank after the colon, the date after it.
    const int dateLeft = 8 + ld->fontMetrics().horizontalAdvance(ld->text()) + 1;
    ld->setGeometry(8, 46, dateLeft - 8, 18);
    Label9 = new QLabel(Frame3);
    Label9->setGeometry(dateLeft, 46, 254 - dateLeft, 18);
    auto *le = new QLabel(QStringLiteral("Event Message"), Frame3);
    le->setGeometry(8, 70, 120, 18);
    rtMs2 = keepWholeText(new QLineEdit(Frame3));
    rtMs2->setGeometry(8, 88, 246, 22);
    chkSound = new QCheckBox(QStringLiteral("&Enable Sound"), Frame3);
    chkSound->setGeometry(8, 116, 110, 20);
    Button1 = qv(QStringLiteral("OK"), Frame3);
    Button1->setGeometry(130, 134, 60, 22);
    Button2 = qv(QStringLiteral("Cancel"), Frame3);
    Button2->setGeometry(194, 134, 60, 22);
    Frame3->hide();
    // A typed hour or minute is checked as it changes: a valid one updates Label5 at once, an
    // invalid one only warns.
    connect(Combo1, &QComboBox::editTextChanged, this, [this] { timeBoxChanged(Combo1); });
    connect(Combo2, &QComboBox::editTextChanged, this, [this] { timeBoxChanged(Combo2); });
    // An item chosen from the list is always a two-digit value in range, so it goes to Label5
    // without the check.
    connect(Combo1, &QComboBox::activated, this, &ReminderContent::timeBoxChosen);
    connect(Combo2, &QComboBox::activated, this, &ReminderContent::timeBoxChosen);
    connect(Button1, &QvCommand::Click, this, &ReminderContent::ReminderOK);
    connect(Button2, &QvCommand::Click, this, &ReminderContent::ReminderCancel);

    // To-Do find panel.
    Frame1 = new QGroupBox(QStringLiteral("Find"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setStyleSheet(panelStyle);
    Frame1->setGeometry(Frame2->geometry());
    Label4 = new QLabel(QStringLiteral("Enter search string"), Frame1);
    Label4->setGeometry(8, 20, 200, 18);
    Text1 = keepWholeText(new QLineEdit(Frame1));
    Text1->setGeometry(8, 40, 246, 22);
    Check1 = new QCheckBox(QStringLiteral("&Match case"), Frame1);
    Check1->setGeometry(8, 68, 120, 20);
    Check2 = new QCheckBox(QStringLiteral("&Whole word only"), Frame1);
    Check2->setGeometry(8, 90, 140, 20);
    FindButton = qv(QStringLiteral("Find"), Frame1);
    FindButton->setGeometry(8, 130, 70, 22);
    FindNextButton = qv(QStringLiteral("Next"), Frame1);
    FindNextButton->setGeometry(86, 130, 70, 22);
    imgBack = qv(QStringLiteral("Back"), Frame1);
    imgBack->setGeometry(184, 130, 70, 22);
    Frame1->hide();
    connect(FindButton, &QvCommand::Click, this, &ReminderContent::find);
    connect(FindNextButton, &QvCommand::Click, this, &ReminderContent::findNext);
    connect(imgBack, &QvCommand::Click, this, &ReminderContent::closeFind);
    // In the search box, Return runs find and F3 runs findNext.
    Text1->installEventFilter(this);

    MonthView1 = new QCalendarWidget(this);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    MonthView1->setToolTip(QStringLiteral("Click on Calendar Item to change it"));
    MonthView1->setGridVisible(false);
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Weeks run Sunday to Saturday, as the planner's do.
    MonthView1->setFirstDayOfWeek(Qt::Sunday);
    // Centred under the left panel, within the skin's working area: from
    // under the panel down to the edge of the bottom bar, with a font small
    // enough for all six weeks of a month.
    QFont calFont = MonthView1->font();
    calFont.setPixelSize(10);
    MonthView1->setFont(calFont);
    // A week's row needs only the height of its numbers; some styles ask
    // header margins on top of that, which leaves no room for a sixth week.
    if (auto *weeks = MonthView1->findChild<QTableView *>())
        weeks->verticalHeader()->setMinimumSectionSize(QFontMetrics(calFont).height() + 2);
    // Worked numbers: Frame2 is tw(480, 1140, 3915, 2445) = (32, 76, 261 x 163), so bottom() is
    // 238, calTop is 241 and calHeight is 381 - 241 = 140. The calendar's left edge is 32 + (261 -
    // 240) / 2 = 42.
    const int calWidth = 240, calTop = Frame2->geometry().bottom() + 3, calHeight = 381 - calTop;
    MonthView1->setGeometry(Frame2->x() + (Frame2->width() - calWidth) / 2, calTop, calWidth, calHeight);
    connect(MonthView1, &QCalendarWidget::clicked, this, &ReminderContent::DateClick);

    // Pages and their tabs.
    OwnerFrame = new QStackedWidget(this);
    OwnerFrame->setObjectName(QStringLiteral("OwnerFrame"));
    OwnerFrame->setGeometry(tw(5940, 1140, 3930, 4515));
    const char *captions[] = {"Remind", "Priority", "To-Do", "Weekly"};
    // Index order is Remind, Priority, To-Do, Weekly, the order in which pages are added to
    // OwnerFrame. By their left edges the tabs appear on screen as To-Do, Priority, Remind,
    // Weekly.
    const int tabLeft[] = {7920, 6900, 5940, 8880};
    for (int k = 0; k < 4; ++k) {
        cmdmenu[k] = tab(QString::fromLatin1(captions[k]), this);
        cmdmenu[k]->setObjectName(QStringLiteral("cmdmenu%1").arg(k));
        cmdmenu[k]->setGeometry(tw(tabLeft[k], 780, 975, 315));
        // These are only starting colours: Form_Load's ShowPage(2) sets every tab again.
        cmdmenu[k]->setForeColor(k == 3 ? 0x80000012u : 0u);
        connect(cmdmenu[k], &QvCommand::Click, this, [this, k] { ShowPage(k); });
    }

    // Builds one list page: a single-column table over the grid, through a GridTableModel owned by
    // the view, with no built-in editing and no context menu. Keys, input-method text and right
    // presses on it go to eventFilter instead. Each call adds its page to OwnerFrame, so the order
    // of the calls fixes the page index.
    auto makeListPage = [this](GridModel *grid, QTableView **view, GridTableModel **model, QPushButton **save) {
        auto *page = new QWidget;
        page->setStyleSheet(QStringLiteral("background: %1;").arg(kPanelBack.name()));
        *view = new QTableView(page);
        *model = new GridTableModel(grid, *view);
        (*view)->setModel(*model);
        (*view)->horizontalHeader()->hide();
        (*view)->verticalHeader()->hide();
        (*view)->horizontalHeader()->setStretchLastSection(true);
        (*view)->setEditTriggers(QAbstractItemView::NoEditTriggers);
        (*view)->setSelectionMode(QAbstractItemView::SingleSelection);
        (*view)->setStyleSheet(QStringLiteral("QTableView { background: white; gridline-color: #a0c8b0; "
                                              "selection-background-color: #b0c8a0; selection-color: black; }"));
        (*view)->setContextMenuPolicy(Qt::NoContextMenu);
        (*view)->viewport()->installEventFilter(this);
        (*view)->setGeometry(0, 0, 262, 270);
        (*view)->installEventFilter(this);
        *save = button(QStringLiteral("Save"), page);
        (*save)->setGeometry(190, 276, 70, 22);
        OwnerFrame->addWidget(page);
    };
    // The Remind list becomes page 0 and the Priority list page 1, matching the captions and
    // pageActive's indices.
    makeListPage(&MS3, &MS3Grid, &m_ms3Model, &imgso);
    makeListPage(&MS1, &MS1Grid, &m_ms1Model, &imgsoo);
    MS3Grid->setObjectName(QStringLiteral("MS3"));
    MS1Grid->setObjectName(QStringLiteral("MS1"));
    connect(imgso, &QPushButton::clicked, this, &ReminderContent::saveRemindPage);
    connect(imgsoo, &QPushButton::clicked, this, [this] { sv1(); });

    auto *todoPage = new QWidget;
    rt1a = new RichTextBox(todoPage);
    rt1a->setObjectName(QStringLiteral("rt1a"));
    rt1a->setGeometry(0, 0, 262, 270);
    rt1a->setContextMenuPolicy(Qt::NoContextMenu);
    rt1a->installEventFilter(this);
    rt1a->viewport()->installEventFilter(this);
    imstodo = button(QStringLiteral("Save"), todoPage);
    imstodo->setGeometry(190, 276, 70, 22);
    connect(imstodo, &QPushButton::clicked, this, [this] { saveTodo(); });
    // The To-Do document becomes page 2.
    OwnerFrame->addWidget(todoPage);

    auto *weekPage = new QWidget;
    rt2 = new RichTextBox(weekPage);
    rt2->setObjectName(QStringLiteral("rt2"));
    rt2->setGeometry(0, 0, 262, 270);
    Button4 = qv(QStringLiteral("New"), weekPage);
    imgOpen = qv(QStringLiteral("Open"), weekPage);
    imgoe = qv(QStringLiteral("Save"), weekPage);
    Button5 = qv(QStringLiteral("Save As"), weekPage);
    Button6 = qv(QStringLiteral("Font"), weekPage);
    QvCommand *weekButtons[] = {Button4, imgOpen, imgoe, Button5, Button6};
    for (int i = 0; i < 5; ++i)
        weekButtons[i]->setGeometry(i * 52, 276, 50, 22);
    connect(Button4, &QvCommand::Click, this, &ReminderContent::todo1);
    connect(imgOpen, &QvCommand::Click, this, &ReminderContent::todo2);
    connect(imgoe, &QvCommand::Click, this, [this] { todo3(); });
    connect(Button5, &QvCommand::Click, this, &ReminderContent::todo4);
    connect(Button6, &QvCommand::Click, this, &ReminderContent::todo5);
    // The weekly planner becomes page 3.
    OwnerFrame->addWidget(weekPage);

    // The clear menu lives in the menu holder; its items act on the window
    // that popped it.
    frmdel1 *holder = Forms::get<frmdel1>();
    mnibrisi = holder->mnibrisi;
    mnusamo = holder->mnusamo;
    mnusve = holder->mnusve;
    mnuclpr1 = holder->mnuclpr1;
    mnuclpr2 = holder->mnuclpr2;
    mnuclr1 = holder->mnuclr1;
    mnuclr2 = holder->mnuclr2;
    // Each item is enabled and connected once for each content. The menu is shared, so the
    // triggered handler acts only when the holder was popped from this content's window; any other
    // window connected to the same action ignores the signal.
    const auto wire = [this](QAction *a, void (ReminderContent::*item)()) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this, item] {
            frmdel1 *h = Forms::loaded<frmdel1>();
            if (h && h->poppedFrom() == window())
                (this->*item)();
        });
    };
    wire(mnusamo, &ReminderContent::clearTodoSelection);
    wire(mnusve, &ReminderContent::clearTodoList);
    wire(mnuclpr1, &ReminderContent::clearSelectedPriority);
    wire(mnuclpr2, &ReminderContent::clearAllPriorities);
    wire(mnuclr1, &ReminderContent::clearSelectedReminder);
    wire(mnuclr2, &ReminderContent::clearAllReminders);

    // Moving over these brings the toolbar's normal look back.
    for (QWidget *w : {static_cast<QWidget *>(Frame1), static_cast<QWidget *>(Frame2),
                       static_cast<QWidget *>(OwnerFrame), static_cast<QWidget *>(rt1), static_cast<QWidget *>(rt2),
                       static_cast<QWidget *>(Text1), static_cast<QWidget *>(txt1)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    rt1->viewport()->setMouseTracking(true);
    rt1->viewport()->installEventFilter(this);
    rt2->viewport()->setMouseTracking(true);
    rt2->viewport()->installEventFilter(this);
    // Typing in the event message also brings the toolbar's normal look back.
    connect(rtMs2, &QLineEdit::textChanged, this, &ReminderContent::ResetHoverImages);
}

// ---------------------------------------------------------------- window

void ReminderContent::Form_Load()
{
    // Reads both saved documents, the body font from the settings, both list files and the time
    // boxes, then shows the To-Do page.
    loadDocument(rt1a, QStringLiteral("Vazno.rtf"));
    loadDocument(rt2, QStringLiteral("weekly.rtf"));
    QFont body(regText(QStringLiteral("RT1"), QStringLiteral("FN"), QStringLiteral("Arial")));
    bool ok = false;
    // The size is stored as text. A value that does not parse or is not positive, such as "abc" or
    // "0", gives 8 points.
    const double size = regText(QStringLiteral("RT1"), QStringLiteral("FS"), QStringLiteral("8")).toDouble(&ok);
    body.setPointSizeF(ok && size > 0 ? size : 8);
    rt1->setFont(body);
    rt1->document()->setDefaultFont(body);
    MonthView1->setSelectedDate(today());
    MatLoad1(&MS1);
    MatLoad2(&MS3);
    fillTimeBoxes();
    // Label5 starts at "00:00:00", because fillTimeBoxes selects the first item of each box.
    Label5->setText(Combo1->currentText() + QLatin1Char(':') + Combo2->currentText() + QStringLiteral(":00"));
    Label9->setText(QLocale().toString(MonthView1->selectedDate(), QLocale::ShortFormat));
    // Whatever the steps above did to the mark, the body starts out unchanged.
    rt1Tag.clear();
    ShowPage(2);
}

// m_settingTime keeps timeBoxChanged from checking and warning while the boxes are filled. Items
// are zero-padded: hour 7 is "07".
void ReminderContent::fillTimeBoxes()
{
    m_settingTime = true;
    for (int h = 0; h < 24; ++h)
        Combo1->addItem(QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')));
    for (int m = 0; m < 60; ++m)
        Combo2->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
    m_settingTime = false;
}

// Each activation moves the calendar back to today's month and date, dropping a date picked
// earlier, and shows that date in Label9.
void ReminderContent::Form_Activate()
{
    const QDate d = today();
    MonthView1->setCurrentPage(d.year(), d.month());
    MonthView1->setSelectedDate(d);
    Label9->setText(QLocale().toString(d, QLocale::ShortFormat));
}

void ReminderContent::ShowPage(int index)
{
    // Indices outside 0 to 3 are ignored.
    if (index < 0 || index > 3)
        return;
    for (int k = 0; k < 4; ++k)
        cmdmenu[k]->setForeColor(0);
    cmdmenu[index]->setForeColor(kActiveTabOle);
    OwnerFrame->setCurrentIndex(index);
}

bool ReminderContent::pageActive(int index) const
{
    return index >= 0 && index < 4 && cmdmenu[index]->ForeColor() != 0;
}

// Stores the font name and size of the body's selection for the next run's Form_Load. An invalid
// or empty name, or a size that is not positive, leaves the stored value as it was.
void ReminderContent::Sacremi()
{
    const QVariant name = rt1->SelFontName();
    if (name.isValid() && !name.toString().isEmpty())
        regSave(QStringLiteral("RT1"), QStringLiteral("FN"), name.toString());
    const QVariant size = rt1->SelFontSize();
    if (size.isValid() && size.toDouble() > 0)
        regSave(QStringLiteral("RT1"), QStringLiteral("FS"), QString::number(size.toDouble()));
}

bool ReminderContent::askSaveBeforeQuit()
{
    // False stops the quit: on Cancel, or on Yes when SaveMessage returns false. No quits without
    // saving. On every path that returns true, the body font is stored.
    if (rt1Tag == kChanged && !rt1->Text().isEmpty()) {
        // Escape or the question's close box is Cancel: the program goes on
        // with the message as it was.
        const P::Button answer =
            prompts().message(this, QStringLiteral("Save changes before you quit?"), P::NoIcon, P::YesNoCancel);
        if (answer == P::Cancel || (answer == P::Yes && !SaveMessage()))
            return false;
    }
    Sacremi();
    return true;
}

void ReminderContent::ResetHoverImages()
{
    // showNormal skips the pictures that are already normal, so calling this on every pointer move
    // is cheap.
    for (HoverPicture *p : {imgNew, imgSave, imgDel, imgFind, imgNot})
        p->showNormal();
}

void ReminderContent::mouseMoveEvent(QMouseEvent *event)
{
    // Inside a SectionWindow, the reset goes through the frame; standing alone, the content resets
    // its own five pictures.
    if (auto *frame = qobject_cast<SectionWindow *>(parentWidget()))
        frame->ResetHoverImages();
    else
        ResetHoverImages();
    QWidget::mouseMoveEvent(event);
}

void ReminderContent::mousePressEvent(QMouseEvent *event)
{
    // The planner's background is the window's: a press there drags it.
    if (auto *frame = qobject_cast<SectionWindow *>(parentWidget()))
        frame->Form_MouseDown(event->button(), event->modifiers(), mapToParent(event->position().toPoint()));
    else
        QWidget::mousePressEvent(event);
}

// The order matters. The right-press test comes first. Pointer moves return false, so the watched
// widgets still get them. Only key presses go on to the list, search-box and To-Do handling. In
// the lists, Return and Backspace go to typeInList, and printable text is added to the current
// cell. Control or Alt combinations and keys with no printable text fall through to the view's own
// navigation.
bool ReminderContent::eventFilter(QObject *watched, QEvent *event)
{
    // The right button on the lists or the To-Do page pops the clear menu;
    // it does not select, so the items act on the row chosen before.
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton
        && (watched == MS1Grid->viewport() || watched == MS3Grid->viewport() || watched == rt1a->viewport())) {
        // The press is consumed, so it neither moves the To-Do cursor nor changes the list's
        // current row.
        popupClearMenu();
        return true;
    }
    if (event->type() == QEvent::MouseMove) {
        // Moves reported to the two tables and the To-Do box themselves leave the toolbar alone.
        // Moves on any other watched widget, viewports included, reset it.
        if (watched != MS1Grid && watched != MS3Grid && watched != rt1a)
            ResetHoverImages();
        return false;
    }
    // What an input method or the compose key makes (an accent from a dead
    // key, a composed character) goes into the cell like a typed key.
    if (event->type() == QEvent::InputMethod && (watched == MS3Grid || watched == MS1Grid)) {
        auto *im = static_cast<QInputMethodEvent *>(event);
        // A commit with no text, only pre-edit, types nothing but is still consumed.
        if (!im->commitString().isEmpty())
            typeTextInList(watched == MS3Grid, im->commitString());
        im->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == MS3Grid || watched == MS1Grid) {
        const bool remind = watched == MS3Grid;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // typeInList takes 13 as Return and 8 as Backspace.
            typeInList(remind, 13);
            return true;
        }
        if (key->key() == Qt::Key_Backspace) {
            typeInList(remind, 8);
            return true;
        }
        // cellText strips control characters, so keys such as the arrows, whose text is empty or
        // only control characters, reach the view.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier) || cellText(key->text()).isEmpty())
            return false; // arrows and the like move in the grid
        // The key's whole text: a character outside the Basic Multilingual
        // Plane is two UTF-16 units.
        typeTextInList(remind, key->text());
        return true;
    }
    if (watched == Text1) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            find();
            return true;
        }
        if (key->key() == Qt::Key_F3) {
            findNext();
            return true;
        }
    }
    if (watched == rt1a && key->key() == Qt::Key_F3) {
        // F3 in the To-Do text repeats the search only when a search string was entered, and is
        // consumed either way.
        if (!Text1->text().isEmpty())
            findNext();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- composer

void ReminderContent::RemindMeClicked()
{
    // Only ticking the box opens the reminder panel in the composer's place; unticking does
    // nothing here. Save stays disabled until ReminderOK or ReminderCancel closes the panel, and a
    // disabled picture emits no click.
    if (!chkRemind->isChecked())
        return;
    Frame2->hide();
    Frame3->show();
    imgSave->setEnabled(false);
}

void ReminderContent::timeBoxChanged(QComboBox *box)
{
    if (m_settingTime)
        return;
    const QString text = box->currentText();
    // An empty box is let through while the user is typing.
    if (text.isEmpty())
        return;
    // The limit is 23 for the hour box and 59 for the minute box. An invalid value warns and
    // leaves Label5 showing the last good time.
    if (!ReminderTime::valid(text, box == Combo1 ? 23 : 59)) {
        prompts().message(this, ReminderTime::invalidMessage(), P::Critical);
        return;
    }
    Label5->setText(Combo1->currentText() + QLatin1Char(':') + Combo2->currentText() + QStringLiteral(":00"));
}

void ReminderContent::timeBoxChosen()
{
    Label5->setText(Combo1->currentText() + QLatin1Char(':') + Combo2->currentText() + QStringLiteral(":00"));
}

QString ReminderContent::timeLabelText() const
{
    // Empty when ReminderTime::label rejects the hour or the minute; ReminderOK and SaveMessage
    // take an empty result as a time that cannot fire.
    return ReminderTime::label(Combo1->currentText(), Combo2->currentText());
}

bool ReminderContent::ReminderOK()
{
    // Only a time that can fire closes the panel.
    if (timeLabelText().isEmpty()) {
        prompts().message(this, ReminderTime::invalidMessage(), P::Critical);
        return false;
    }
    // The event message gets a placeholder, so a reminder row never carries an empty text.
    if (rtMs2->text().isEmpty())
        rtMs2->setText(QStringLiteral("Message not set"));
    // The boxes are rewritten in padded form before Label5 is set from them.
    Combo1->setEditText(ReminderTime::padded(Combo1->currentText()));
    Combo2->setEditText(ReminderTime::padded(Combo2->currentText()));
    Label5->setText(timeLabelText());
    Frame3->hide();
    Frame2->show();
    imgSave->setEnabled(true);
    return true;
}

void ReminderContent::ReminderCancel()
{
    // Abandons the reminder; the message the user composed stays.
    Frame3->hide();
    Frame2->show();
    imgSave->setEnabled(true);
    // Unticking Remind Me keeps SaveMessage from adding a reminder row for this message.
    chkRemind->setChecked(false);
    rtMs2->clear();
}

void ReminderContent::DateClick()
{
    ResetHoverImages();
    Label9->setText(QLocale().toString(MonthView1->selectedDate(), QLocale::ShortFormat));
}

void ReminderContent::FontDialog()
{
    // The colour where the selection has none of its own: the last one.
    platform::FontChoice choice = SelectionFontChoice(*rt1, rt1->font(), m_fontDialogColor);
    // A selection in one colour updates the remembered colour before the dialog opens; a selection
    // in mixed colours keeps the last one.
    if (!(choice.mixed & platform::FontChoice::Color))
        m_fontDialogColor = choice.color;
    if (!prompts().chooseSelectionFont(this, &choice))
        return;
    // Only what the user set goes onto the text: each run of a mixed
    // selection keeps the rest of its own font.
    ApplyFontChoice(rt1, choice);
    if (choice.changed & platform::FontChoice::Color)
        m_fontDialogColor = choice.color;
    // The To-Do list's selection takes the body's font name and size,
    // where the body's selection has one.
    const QVariant name = rt1->SelFontName(), size = rt1->SelFontSize();
    if (name.isValid() && !name.toString().isEmpty())
        rt1a->setSelFontName(name.toString());
    if (size.isValid() && size.toDouble() > 0)
        rt1a->setSelFontSize(size.toDouble());
    rt1->setFocus();
}

void ReminderContent::NewMessage()
{
    // A save that did not happen keeps the message where it is.
    if (rt1Tag == kChanged && !rt1->Text().isEmpty()
        && prompts().message(this, QStringLiteral("Save changes?"), P::NoIcon, P::YesNo) == P::Yes && !SaveMessage())
        return;
    rt1Tag.clear();
    rt1->show();
    rt1->clear();
    txt1->setText(QStringLiteral("Title"));
    Frame1->hide();
    Frame3->hide();
    Frame2->show();
    QFont f = rt1->font();
    // The body goes back to 8 points in its current family, the same size Form_Load falls back to.
    f.setPointSize(8);
    rt1->setFont(f);
}

// Appends a framed entry to the To-Do document: the title, a rule, the body with its own
// formatting, a "To do" line with the calendar date (red for top priority) and a "Saved" time. Top
// priority adds a date row and a text row to MS1. A reminder adds a date/time row and the event
// message to MS3. The document and both list files are then written. Returns true once past the
// time checks, even when a write failed.
bool ReminderContent::SaveMessage()
{
    // A reminder whose time can never fire is refused before anything is
    // written.
    QString timeLabel;
    if (chkRemind->isChecked()) {
        timeLabel = timeLabelText();
        if (timeLabel.isEmpty()) {
            prompts().message(this, ReminderTime::invalidMessage(), P::Critical);
            return false;
        }
        // A minute already over would fire at once and leave the list: an
        // untouched 00:00 is more likely a slip than a wish.
        // Moments, not wall-clock numbers: a time a clock change skips
        // tomorrow has not passed today.
        const QDateTime at = LocalTime::moment(MonthView1->selectedDate(),
                                                 QTime::fromString(timeLabel, QStringLiteral("hh:mm:ss")));
        // One minute of grace: 09:00 saved at 09:00:40 gives 09:01:00 <= 09:00:40, which is false,
        // so no question is asked. From 09:01:00 on, the question is asked.
        if (at.addSecs(60) <= platform::Clock::current().now()
            && prompts().message(this, QStringLiteral("This time has already passed. Save it anyway?"), P::Question,
                                 P::YesNo)
                   != P::Yes)
            return false;
    }
    if (rt1->Text().isEmpty())
        rt1->setText(QStringLiteral("Message not set"));
    // The lists' rows and the To-Do line share this one date text from ReminderKey.
    const QString D = ReminderKey::dateText(MonthView1->selectedDate());
    // Taken after the placeholder is filled in, so an empty body is saved as "Message not set".
    const QString body = rt1->Text();

    QTextCursor c(rt1a->document());
    c.movePosition(QTextCursor::End);
    c.insertText(QLatin1Char('\n') + txt1->text() + QLatin1Char('\n') + kRule19 + QLatin1Char('\n'));
    c.insertText(QStringLiteral("\n"));
    // The whole body goes in as a fragment and keeps its formatting. Format f applies only to the
    // footer lines inserted with it.
    c.insertFragment(QTextDocumentFragment(rt1->document()));
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(8);
    f.setFontWeight(QFont::Normal);
    f.setFontItalic(false);
    f.setFontStrikeOut(false);
    f.setFontUnderline(false);
    f.setForeground(chkTop->isChecked() ? QColor(Qt::red) : QColor(Qt::black));
    c.insertText(QStringLiteral("\n\n    To do: ") + D, f);
    bool marksTaken = false;
    if (chkTop->isChecked()) {
        const int r = MS1.rows();
        // Entries are appended as pairs: row r holds the key and row r + 1 the text.
        // clearSelectedEntry removes them as a pair.
        MS1.setSize(r + 2, 1);
        MS1.setText(r, 0, D);
        // Both lists share marksTaken, so one notice covers either of them.
        MS1.setText(r + 1, 0, listText(body, &marksTaken));
    }
    if (chkRemind->isChecked()) {
        const int r = MS3.rows();
        MS3.setSize(r + 2, 1);
        MS3.setText(r, 0, D + QLatin1Char('/') + timeLabel);
        MS3.setText(r + 1, 0, listText(rtMs2->text(), &marksTaken));
        AppState::RemindPending = true;
    }
    f.setForeground(QColor(Qt::black));
    const QString saved = QLocale().toString(platform::Clock::current().now(), QLocale::ShortFormat);
    c.insertText(QStringLiteral("\n    Saved: ") + saved + QLatin1Char('\n') + kRule19 + QLatin1Char('\n'), f);
    rt1a->setTextCursor(c);

    saveTodo();
    rt1a->moveCursor(QTextCursor::End);
    // Both list files are written, even when only one list changed.
    const bool saved1 = MatSave1(MS1);
    const bool saved2 = MatSave2(MS3);
    // A list that was written is read back from its file; a list whose write failed keeps its rows
    // and is only recoloured.
    if (saved1)
        MatLoad1(&MS1);
    else
        GridFile::colourPriority(&MS1);
    frmStart *start = Forms::get<frmStart>();
    if (saved2) {
        // The start form's copy is read from the new file first, then this window's own list.
        MatLoad2(&start->MS2);
        MatLoad2(&MS3);
    } else {
        // The file is stale: the hidden copy takes the list as it is.
        GridFile::colourRemind(&MS3);
        start->MS2.assign(MS3);
    }
    ShowPage(2);
    // Told once, even when both lists took marks.
    if (marksTaken)
        prompts().message(this,
                          QStringLiteral("The message held a form feed or vertical tab. The list keeps each as a "
                                         "line break, as its file stores it."),
                          P::Information);
    // The composer is reset for the next message; the title and the calendar date stay.
    rt1Tag.clear();
    chkRemind->setChecked(false);
    chkTop->setChecked(false);
    rt1->clear();
    rtMs2->clear();
    return true;
}

// ---------------------------------------------------------------- lists

void ReminderContent::reportSaveFailure(const QString &file, const QString &error)
{
    prompts().message(this, QStringLiteral("\"%1\" could not be saved:\n%2").arg(file, error), P::Critical);
}

bool ReminderContent::MatSave1(const GridModel &grid) { return saveList(QStringLiteral("tmp1.brf"), grid); }

bool ReminderContent::MatSave2(const GridModel &grid) { return saveList(QStringLiteral("tmp2.brf"), grid); }

bool ReminderContent::saveList(const QString &file, const GridModel &grid)
{
    QString error;
    const QString path = platform::Paths::dataFile(file);
    // After a successful write, a non-empty error says what could not be confirmed, and
    // tellUnconfirmedSave shows it. After a failure, it holds the reason.
    if (GridFile::WriteGridFile(path, grid, &error)) {
        platform::tellUnconfirmedSave(this, path, error);
        return true;
    }
    reportSaveFailure(file, error);
    return false;
}

void ReminderContent::MatLoad1(GridModel *grid)
{
    GridFile::ReadPriorityGridFile(dataFile("tmp1.brf"), grid, this);
    // Reading MS1 makes its last row, the newest entry's text, the current row.
    if (grid == &MS1)
        refreshView(false, MS1.rows() - 1);
}

void ReminderContent::MatLoad2(GridModel *grid)
{
    GridFile::ReadRemindGridFile(dataFile("tmp2.brf"), grid, this);
    // Reading the start form's MS2 leaves this window's view alone.
    if (grid == &MS3)
        refreshView(true, MS3.rows() - 1);
}

void ReminderContent::refreshView(bool remind, int row)
{
    GridTableModel *model = remind ? m_ms3Model : m_ms1Model;
    // The model must see the grid's new shape before a row is selected.
    model->sync();
    setCurrentRow(remind, row);
}

int ReminderContent::currentRow(bool remind) const
{
    const QModelIndex i = (remind ? MS3Grid : MS1Grid)->currentIndex();
    // With no current cell the answer is 0. typeTextInList never changes row 0, and
    // clearSelectedEntry rejects it because it is not odd.
    return i.isValid() ? i.row() : 0;
}

void ReminderContent::setCurrentRow(bool remind, int row)
{
    QTableView *v = remind ? MS3Grid : MS1Grid;
    GridTableModel *model = remind ? m_ms3Model : m_ms1Model;
    // Syncs first so that rowCount matches the grid, then clamps: row 9 in a 6-row list selects
    // row 5, and -1 selects row 0.
    model->sync();
    row = qBound(0, row, model->rowCount() - 1);
    v->setCurrentIndex(model->index(row, 0));
}

bool ReminderContent::sv1() { return MatSave1(MS1); }

bool ReminderContent::sv3()
{
    frmStart *start = Forms::get<frmStart>();
    // On success, the start form's MS2 is read again from the new file. On failure, MS2 takes MS3
    // as it stands, is recoloured, and false is returned.
    if (MatSave2(MS3)) {
        MatLoad2(&start->MS2);
        return true;
    }
    // Not from the stale file: the hidden copy takes the list as it is.
    start->MS2.assign(MS3);
    GridFile::colourRemind(&start->MS2);
    return false;
}

void ReminderContent::saveRemindPage() { sv3(); }

bool ReminderContent::cellEditable(bool remind, int row)
{
    const GridModel &grid = remind ? MS3 : MS1;
    // Reminder rows drawn in GridFile::remindKeyBack are refused with a message; every priority
    // row passes.
    if (remind && grid.rowColor(row) == GridFile::remindKeyBack()) {
        prompts().message(this, QStringLiteral("Can't edit this field."), P::Critical, P::OkOnly,
                          QStringLiteral("Remind List"));
        return false;
    }
    return true;
}

void ReminderContent::typeInList(bool remind, int code)
{
    // Codes of 32 and above are characters and take the text path. Of the rest, only 13 and 8
    // change anything.
    if (code >= 32) {
        const char32_t c = char32_t(code);
        typeTextInList(remind, QString::fromUcs4(&c, 1));
        return;
    }
    GridModel &grid = remind ? MS3 : MS1;
    const int row = currentRow(remind);
    if (!cellEditable(remind, row))
        return;
    if (code == 13) {
        if (grid.rows() <= 1)
            return;
        // Return moves to the next row and wraps from the last row to row 1, skipping row 0. A
        // list of one row or none does not move.
        setCurrentRow(remind, row + 1 < grid.rows() ? row + 1 : 1);
        return;
    }
    if (code == 8) {
        const QString t = grid.text(row);
        // A character outside the Basic Multilingual Plane goes whole.
        const int last = t.size() >= 2 && t.back().isLowSurrogate() && t.at(t.size() - 2).isHighSurrogate() ? 2 : 1;
        // A cell that holds only whitespace is not shortened.
        if (!t.trimmed().isEmpty())
            grid.setText(row, 0, t.left(t.size() - last));
    }
    refreshView(remind, row);
}

QString ReminderContent::cellText(QString text)
{
    // Control characters are no text to keep: a typed Ctrl+L or Ctrl+K
    // (form feed, vertical tab) would come back from the list file as a
    // line break.
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return text;
}

QString ReminderContent::listText(QString text, bool *marksTaken)
{
    // Form feed and vertical tab are the list file's own marks for a line
    // break in a cell, and come back from it as CR and LF: the list takes
    // them as a line break now, so what it shows is what it will read back.
    if (text.contains(QChar(0x0B)) || text.contains(QChar(0x0C))) {
        // *marksTaken is only ever set, never cleared, so one flag can collect the results of
        // several calls.
        text.replace(QChar(0x0B), QChar('\n'));
        text.replace(QChar(0x0C), QChar('\n'));
        *marksTaken = true;
    }
    return text;
}

void ReminderContent::typeTextInList(bool remind, const QString &typed)
{
    GridModel &grid = remind ? MS3 : MS1;
    const int row = currentRow(remind);
    if (!cellEditable(remind, row))
        return;
    const QString text = cellText(typed);
    // Row 0 never takes typed text. Text is always appended at the end of the cell.
    if (!text.isEmpty() && row != 0)
        grid.setText(row, 0, grid.text(row) + text);
    refreshView(remind, row);
}

// The clear items of both lists: the same steps with each list's own texts.
void ReminderContent::clearSelectedEntry(bool remind)
{
    // Acts only while its list's page is current: page 0 for reminders, page 1 for priorities.
    if (!pageActive(remind ? 0 : 1)) {
        prompts().message(this, remind ? QStringLiteral("Select Reminder panel first.")
                                       : QStringLiteral("Select Priority panel first."),
                          P::Information);
        return;
    }
    GridModel &grid = remind ? MS3 : MS1;
    const int r = currentRow(remind);
    // Only an odd row, the first of an entry's pair, names a whole entry.
    if (!GridFile::IsOdd(r)) {
        prompts().message(this,
                          remind ? QStringLiteral("Select the first cell (with Date and Time) to delete entire priority.")
                                 : QStringLiteral("Select the first cell (red colored) to delete entire priority."),
                          P::Information);
        return;
    }
    // Removing row r twice takes the key and then the text that moved up into its place. With r =
    // 3, rows 3 and 4 go, and the old row 5 becomes row 3.
    grid.removeRow(r);
    grid.removeRow(r);
    refreshView(remind, r);
    // The list file is rewritten at once; for reminders, sv3 also updates the start form's copy.
    if (remind)
        sv3();
    else
        sv1();
}

void ReminderContent::clearAllEntries(bool remind)
{
    if (!pageActive(remind ? 0 : 1)) {
        prompts().message(this, remind ? QStringLiteral("Select Reminder panel first.")
                                       : QStringLiteral("Select Priority panel first."),
                          P::Information);
        return;
    }
    if (prompts().message(this, remind ? QStringLiteral("Clear All Reminders?") : QStringLiteral("Clear All Priorities?"),
                          P::Exclamation, P::YesNo, QStringLiteral("Clear")) != P::Yes)
        return;
    if (remind) {
        // MS2 is emptied as well, and it ends up empty whether or not sv3's write succeeds.
        Forms::get<frmStart>()->MS2.clear();
        MS3.clear();
        refreshView(true, 0);
        sv3();
    } else {
        MS1.clear();
        refreshView(false, 0);
        sv1();
    }
}

void ReminderContent::clearSelectedPriority() { clearSelectedEntry(false); }
void ReminderContent::clearAllPriorities() { clearAllEntries(false); }
void ReminderContent::clearSelectedReminder() { clearSelectedEntry(true); }
void ReminderContent::clearAllReminders() { clearAllEntries(true); }

// window() is recorded as the menu's popper; the items' handlers compare it with their own window.
void ReminderContent::popupClearMenu() { Forms::get<frmdel1>()->popup(frmdel1::Brisi, window()); }

// Removes each fired key together with the message at the same index; a missing message becomes an
// empty string through value(). The current row number is kept, and the list is written once.
// Returns whether that write succeeded, even when nothing was removed.
bool ReminderContent::RemoveFiredReminders(const QStringList &keys, const QStringList &messages)
{
    const int row = currentRow(true);
    bool removed = false;
    for (int i = 0; i < keys.size(); ++i)
        removed = ReminderCheck::removeEntry(&MS3, keys.at(i), messages.value(i)) || removed;
    if (removed)
        refreshView(true, row);
    // One write of the list for all of them.
    return sv3();
}

// ---------------------------------------------------------------- documents

bool ReminderContent::loadDocument(RichTextBox *box, const QString &name)
{
    // A missing file is no error: the page just starts empty. Returns false only when the file
    // exists and fails to load.
    const QString path = platform::Paths::dataFile(name);
    if (!QFileInfo::exists(path))
        return true;
    QString error;
    if (box->LoadFile(path, RichTextBox::RtfFile, &error))
        return true;
    // Kept aside before anything can be saved over it.
    QString why;
    // A file that fails to load is copied aside. When no copy can be made, its name goes into
    // m_blockedDocs, and saveDocument then refuses to write over that file for the rest of the
    // run.
    const QString copy = platform::keepDamagedCopy(path, &why);
    QString text = QStringLiteral("\"%1\" could not be read (%2), so its page starts empty.\n").arg(name, error);
    if (copy.isEmpty()) {
        m_blockedDocs << name;
        text += platform::notCopiedAsideText(why);
    } else {
        text += QStringLiteral("The file was kept as \"%1\".").arg(QFileInfo(copy).fileName());
    }
    prompts().message(this, text, P::Exclamation);
    return false;
}

bool ReminderContent::saveDocument(RichTextBox *box, const QString &path, const QString &what)
{
    const QString name = QFileInfo(path).fileName();
    QString error;
    // The block covers only the file in the data folder: a planner saved elsewhere under the same
    // name is still written.
    if (QFileInfo(path).absolutePath() == QFileInfo(platform::Paths::dataFile(name)).absolutePath()
        && m_blockedDocs.contains(name))
        error = QStringLiteral("the file could not be read earlier and was left as it is");
    else if (box->SaveFile(path, RichTextBox::RtfFile, &error)) {
        platform::tellUnconfirmedSave(this, path, error);
        return true;
    }
    // what names the document in the message, for example "The planner could not be saved to ...".
    prompts().message(this, QStringLiteral("The %1 could not be saved to \"%2\":\n%3").arg(what, path, error),
                      P::Critical);
    return false;
}

// ---------------------------------------------------------------- To-Do page

bool ReminderContent::saveTodo()
{
    return saveDocument(rt1a, platform::Paths::dataFile(QStringLiteral("Vazno.rtf")), QStringLiteral("To-Do list"));
}

void ReminderContent::clearTodoSelection()
{
    // Acts only while the To-Do page is current and some text is selected; the removal is saved at
    // once.
    if (!pageActive(2)) {
        prompts().message(this, QStringLiteral("Select To-Do panel first."), P::Information);
        return;
    }
    if (rt1a->SelText().isEmpty()) {
        prompts().message(this, QStringLiteral("Select text you want to clear."), P::Information);
        return;
    }
    rt1a->textCursor().removeSelectedText();
    saveTodo();
}

void ReminderContent::clearTodoList()
{
    if (!pageActive(2)) {
        prompts().message(this, QStringLiteral("Select To-Do panel first."), P::Information);
        return;
    }
    if (prompts().message(this, QStringLiteral("Clear all?"), P::Exclamation, P::YesNo) != P::Yes)
        return;
    rt1a->clear();
    // After clearing, the typing format is set back to plain black before the empty document is
    // saved.
    rt1a->setSelBold(false);
    rt1a->setSelColor(QColor(Qt::black));
    saveTodo();
}

void ReminderContent::openFind()
{
    // The find panel takes the composer's place and starts empty with the focus. The To-Do page is
    // shown because the search runs over its text.
    Frame1->show();
    Frame2->hide();
    Frame3->hide();
    Text1->clear();
    Text1->setFocus();
    ShowPage(2);
}

void ReminderContent::closeFind()
{
    Frame1->hide();
    Frame3->hide();
    Frame2->show();
}

static int findOptions(const QCheckBox *matchCase, const QCheckBox *wholeWord)
{
    return (wholeWord->isChecked() ? TodoFinder::WholeWord : 0) | (matchCase->isChecked() ? TodoFinder::MatchCase : 0);
}

void ReminderContent::find() { showFound(finder.find(rt1a->toPlainText(), Text1->text(), findOptions(Check1, Check2))); }

void ReminderContent::findNext()
{
    showFound(finder.findNext(rt1a->toPlainText(), Text1->text(), findOptions(Check1, Check2)));
}

void ReminderContent::showFound(int at)
{
    // A negative position means no match was found.
    if (at < 0) {
        prompts().message(this, TodoFinder::notFoundMessage());
        return;
    }
    QTextCursor c(rt1a->document());
    c.setPosition(at);
    // The selection covers the search string's length: "milk" found at 10 selects 10 to 14.
    c.setPosition(at + Text1->text().size(), QTextCursor::KeepAnchor);
    rt1a->setTextCursor(c);
    rt1a->setFocus();
}

// ---------------------------------------------------------------- Weekly planner

void ReminderContent::todo1()
{
    // After confirmation when the planner holds text, WeeklyPlanner::WeekPlan rebuilds rt2 from
    // the calendar's selected date, and the result is saved to weekly.rtf at once.
    if (!rt2->toPlainText().isEmpty()
        && prompts().message(this, QStringLiteral("Overwrite current planner."), P::Question, P::YesNo,
                             QStringLiteral("New Planner")) != P::Yes)
        return;
    WeeklyPlanner::WeekPlan(rt2, MonthView1->selectedDate());
    todo3();
}

void ReminderContent::todo2()
{
    P::FileRequest req;
    req.filter = QStringLiteral("Planner (*.rtf)|*.rtf");
    const P::FileAnswer a = prompts().openFile(this, req);
    if (!a.accepted || a.fileName.isEmpty())
        return;
    QString error;
    // Opening only loads the planner into the page; the next Save writes it to weekly.rtf, not to
    // the file that was opened.
    if (!rt2->LoadFile(a.fileName, RichTextBox::RtfFile, &error))
        prompts().message(this, QStringLiteral("\"%1\" could not be opened as a planner:\n%2").arg(a.fileName, error),
                          P::Exclamation);
}

bool ReminderContent::todo3()
{
    return saveDocument(rt2, platform::Paths::dataFile(QStringLiteral("weekly.rtf")), QStringLiteral("planner"));
}

void ReminderContent::todo4()
{
    P::FileRequest req;
    req.filter = QStringLiteral("Planner (*.rtf)|*.rtf");
    // The dialog starts in the data folder; an empty path from ProtectedFiles::chooseSavePath
    // cancels.
    req.fileName = platform::Paths::dataDir();
    const QString path = ProtectedFiles::chooseSavePath(this, req);
    if (path.isEmpty())
        return;
    saveDocument(rt2, path, QStringLiteral("planner"));
}

void ReminderContent::todo5()
{
    // The planner remembers its own colour, kept apart from the composer's m_fontDialogColor.
    platform::FontChoice choice = SelectionFontChoice(*rt2, rt2->font(), m_plannerDialogColor);
    if (!(choice.mixed & platform::FontChoice::Color))
        m_plannerDialogColor = choice.color;
    // Cancel changes nothing; OK puts on only what the user set.
    if (prompts().chooseSelectionFont(this, &choice)) {
        ApplyFontChoice(rt2, choice);
        if (choice.changed & platform::FontChoice::Color)
            m_plannerDialogColor = choice.color;
    }
    rt2->setFocus();
}
