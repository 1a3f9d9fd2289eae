/*
 * Builds and runs the Notes window: an editor page (rt1), a viewer page (rt1a), seven toolbar
 * pictures, two formatting bars, a hidden find and replace panel and the date and time menu. The
 * constructor runs the build steps first and only then makes NotesDocument and NoteSearch, which
 * take the two pages. Formatting state lives in m_tb: editor changes refill it through the shared
 * UpdateTB and AdjustButtons2 routines, applyToolbarState copies it onto the actions, and the bar
 * buttons write their own field before formatting the selection. File commands go to m_doc and
 * search commands go to m_search, and updateFindButtons copies the search's enabled state onto the
 * panel after each search command.
 */
#include "notes/frmnotes2.h"
#include "components/OneLineBox.h"

#include "components/QvCommand.h"
#include "core/ClockFormat.h"
#include "core/Closing.h"
#include "core/Forms.h"
#include "core/SectionSpecs.h"
#include "core/Settings.h"
#include "core/SharedRoutines.h"
#include "core/ToolPictures.h"
#include "core/frmdel1.h"
#include "notes/NoteFinder.h"
#include "notes/NotesDocument.h"
#include "platform/Clock.h"
#include "platform/FontFamily.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "richtext/PagePrint.h"
#include "richtext/RichTextBox.h"
#include "richtext/SelectionFont.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QToolBar>

using platform::Prompts;

namespace {

// A 16 x 16 toolbar icon drawn from a short text, so the bars need no artwork.
QIcon glyphIcon(const QString &glyph, bool bold = false, bool italic = false, bool underline = false,
                const QColor &color = QColor(0x20, 0x20, 0x20))
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("Arial"));
    // A two-letter glyph such as "Aa" gets 9 pixels so it fits the 16 pixel width, and a single
    // letter gets 13.
    f.setPixelSize(glyph.size() > 1 ? 9 : 13);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    p.setFont(f);
    p.setPen(color);
    p.drawText(pm.rect(), Qt::AlignCenter, glyph);
    return QIcon(pm);
}

// Small line drawings for the commands that have no letter of their own.
QIcon drawnIcon(const QString &what)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(0x20, 0x20, 0x20));
    pen.setWidthF(1.2);
    p.setPen(pen);
    // Coordinates are on the 16 x 16 grid. A name that matches no branch falls through and returns
    // a blank transparent icon.
    if (what == QLatin1String("cut")) {
        p.drawLine(QPointF(4, 2), QPointF(10, 11));
        p.drawLine(QPointF(12, 2), QPointF(6, 11));
        p.drawEllipse(QPointF(4.5, 12.5), 2.2, 2.2);
        p.drawEllipse(QPointF(11.5, 12.5), 2.2, 2.2);
    } else if (what == QLatin1String("copy")) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 2.5, 7, 9));
        p.drawRect(QRectF(6.5, 5.5, 7, 9));
    } else if (what == QLatin1String("paste")) {
        p.setBrush(QColor(0xd9, 0xb3, 0x6c));
        p.drawRect(QRectF(2.5, 3.5, 10, 11));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 1.5, 4, 3));
        p.drawRect(QRectF(7.5, 7.5, 6, 7));
    } else if (what == QLatin1String("undo")) {
        QPainterPath path;
        path.moveTo(4, 6);
        path.cubicTo(9, 1, 15, 5, 12, 12);
        p.drawPath(path);
        p.drawLine(QPointF(4, 6), QPointF(4, 2));
        p.drawLine(QPointF(4, 6), QPointF(8, 6.5));
    } else if (what == QLatin1String("find")) {
        p.drawEllipse(QPointF(6.5, 6.5), 4, 4);
        pen.setWidthF(2);
        p.setPen(pen);
        p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    } else if (what == QLatin1String("more") || what == QLatin1String("less")) {
        // "more" and "less" share four lines: full width at y 3 and 12, and short ones from x 8 at
        // y 6 and 9. Only the arrow differs, pointing right for "more" and left for "less".
        for (int y : {3, 12})
            p.drawLine(2, y, 14, y);
        for (int y : {6, 9})
            p.drawLine(8, y, 14, y);
        if (what == QLatin1String("more")) {
            p.drawLine(QPointF(2, 5.5), QPointF(5, 7.5));
            p.drawLine(QPointF(5, 7.5), QPointF(2, 9.5));
        } else {
            p.drawLine(QPointF(5, 5.5), QPointF(2, 7.5));
            p.drawLine(QPointF(2, 7.5), QPointF(5, 9.5));
        }
    } else if (what == QLatin1String("double") || what == QLatin1String("single")) {
        p.setBrush(Qt::white);
        if (what == QLatin1String("double")) {
            p.drawRect(QRectF(1.5, 2.5, 6, 11));
            p.drawRect(QRectF(8.5, 2.5, 6, 11));
        } else {
            p.drawRect(QRectF(4.5, 2.5, 7, 11));
        }
    } else if (what == QLatin1String("bullets")) {
        p.setBrush(QColor(0x20, 0x20, 0x20));
        for (int y : {4, 8, 12}) {
            p.drawEllipse(QPointF(3, y), 1.2, 1.2);
            p.drawLine(6, y, 14, y);
        }
    } else if (what == QLatin1String("wrap")) {
        p.drawLine(2, 4, 13, 4);
        QPainterPath path;
        path.moveTo(2, 9);
        path.lineTo(11, 9);
        path.cubicTo(15, 9, 15, 13, 11, 13);
        path.lineTo(7, 13);
        p.drawPath(path);
        p.drawLine(QPointF(7, 13), QPointF(9, 11));
        p.drawLine(QPointF(7, 13), QPointF(9, 15));
    }
    return QIcon(pm);
}

// Lines of a paragraph aligned left, centred or right.
QIcon alignIcon(int align)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(0x20, 0x20, 0x20));
    // Four lines at y 3, 6, 9 and 12 with alternating long and short widths.
    const int widths[] = {12, 8, 12, 6};
    for (int i = 0; i < 4; ++i) {
        const int w = widths[i];
        // 0 is left (x 2) and 2 is centred, for example w 8 gives x (16 - 8) / 2 = 4. Any other
        // value is right-aligned so that each line ends at x 13, for example w 6 gives x 8 through
        // 13. The callers pass 2 for Center and 1 for Right.
        const int x = align == 0 ? 2 : align == 2 ? (16 - w) / 2 : 14 - w;
        p.drawLine(x, 3 + i * 3, x + w - 1, 3 + i * 3);
    }
    return QIcon(pm);
}

// A bold 8.25 point Arial title that reads "Untitled" until updateTitles sets the text.
QLabel *titleLabel(QWidget *parent, const QRect &geo, const QColor &color)
{
    auto *l = new QLabel(QStringLiteral("Untitled"), parent);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    l->setGeometry(geo);
    return l;
}

QvCommand *panelButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geo)
{
    auto *b = new QvCommand(parent, name);
    b->setCaption(caption);
    b->setGeometry(geo);
    return b;
}

} // namespace

frmnotes2::frmnotes2() : SectionWindow(sectionFrameSpec(2))
{
    setObjectName(QStringLiteral("frmnotes2"));
    addSectionLabels(this, 2);

    buildPages();
    buildPictures();
    buildToolbars();
    buildFindPanel();
    wireDateMenu();

    // Made after buildPages because the document and the search take the two pages, which must
    // already exist.
    m_doc = new NotesDocument(rt1, rt1a, this, this);
    m_search = new NoteSearch(rt1, this);
    connect(m_doc, &NotesDocument::titlesChanged, this, &frmnotes2::updateTitles);

    // The Notes font the user chose last time, for the whole editor.
    QFont f(platform::plainFamilyName(regText(QStringLiteral("RT2"), QStringLiteral("FN"), QStringLiteral("Arial"))));
    bool ok = false;
    const double size = regText(QStringLiteral("RT2"), QStringLiteral("FS"), QStringLiteral("8")).toDouble(&ok);
    // A stored size that does not parse or is not positive, such as "abc" or "0", falls back to 8
    // points.
    f.setPointSizeF(ok && size > 0 ? size : 8);
    rt1->setFont(f);
    // Setting the document's default font as well as the widget font lets text without a font of
    // its own use the Notes font.
    rt1->document()->setDefaultFont(f);
    m_lastDialogFont = f;
    rt1a->setSelFontSize(10);
    // Font setup counts neither as an unsaved change nor as an undo step, so a fresh window opens
    // clean with Undo disabled.
    rt1->document()->setModified(false);
    rt1->document()->clearUndoRedoStacks();

    connect(rt1, &RichTextBox::Change, this, &frmnotes2::UpdateTB);
    connect(rt1, &QTextEdit::selectionChanged, this, [this] { AdjustButtons2(); UpdateTB(); });
    connect(rt1, &QTextEdit::cursorPositionChanged, this, [this] { AdjustButtons2(); UpdateTB(); });
    // The first call fills the buttons for the empty editor before any change signal arrives.
    UpdateTB();
    // Closing calls confirmDiscard before the program ends. The destructor removes the entry
    // again.
    Closing::registerQuestion(this, [this] { return confirmDiscard(); });
    // The viewer is made first (it lies below the editor when the editor
    // widens over it), so it would take the first focus: what the user
    // types as the window opens goes into the editor.
    rt1->setFocus();
}

// Unregistering keeps Closing from calling into a destroyed window.
frmnotes2::~frmnotes2() { Closing::unregisterQuestion(this); }

void frmnotes2::buildPages()
{
    // Both titles sit above their pages. The editor title is black and the viewer title is grey.
    Label3 = titleLabel(this, twips(480, 720, 3810, 240), Qt::black);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label1 = titleLabel(this, twips(6780, 720, 2970, 240), QColor(0x80, 0x80, 0x80));
    Label1->setObjectName(QStringLiteral("Label1"));

    QFont design(QStringLiteral("Tahoma"));
    design.setPointSizeF(9.75);
    rt1a = new RichTextBox(this);
    rt1a->setObjectName(QStringLiteral("rt1a"));
    rt1a->setGeometry(twips(5880, 1020, 3915, 4395));
    rt1a->setFont(design);
    // Moving over the viewer page restores the toolbar pictures.
    rt1a->viewport()->setMouseTracking(true);
    rt1a->viewport()->installEventFilter(this);

    rt1 = new RichTextBox(this);
    rt1->setObjectName(QStringLiteral("rt1"));
    rt1->setGeometry(twips(480, 1020, 3915, 4395));
    rt1->setFont(design);
    // The filter catches F3 in the editor for Find Next (see eventFilter).
    rt1->installEventFilter(this);

    Button1 = new QvCommand(this, QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("Edit"));
    Button1->setGeometry(twips(5880, 660, 735, 255));
    // Edit acts on mouse down rather than on a completed click.
    connect(Button1, &QvCommand::MouseDown, this, [this] { Button1_MouseDown(); });
}

void frmnotes2::buildPictures()
{
    // symbol: the shared toolbar drawing the picture shows.
    struct Def { MouseLabel **slot; const char *name; const char *symbol; int left; const char *tip; };
    // Each row gives the member to fill, the object name, the shared drawing symbol, the left edge
    // in twips and the tooltip.
    const Def defs[] = {
        {&imgNew, "imgNew", "new", 600, "New"},
        {&imgOpen, "imgOpen", "open", 1140, "Open"},
        {&imgSave, "imgSave", "save", 1680, "Save"},
        {&imgPrint, "imgPrint", "print", 2220, "Print"},
        {&imgSlika, "imgSlika", "picture", 2760, "Insert Image"},
        {&imgFind, "imgFind", "template", 3300, "Letters template"},
        {&imgMail, "imgMail", "mail", 3840, "Send Email"},
    };
    // Pictures get consecutive group numbers from 10, so imgNew is group 10 and imgMail is group
    // 16.
    int group = 10;
    for (const Def &d : defs) {
        const QString name = QLatin1String(d.name);
        // Each picture in a group of its own: which neighbours it restores
        // is listed below, picture by picture.
        const QString stem = QStringLiteral("notes/") + name.mid(3).toLower();
        MouseLabel *b = makePictureButton(name, stem, twips(d.left, 60, 480, 480), group++, QLatin1String(d.tip));
        // The labels named with an 'a' and a 'b' suffix hold the two pictures. The code below
        // loads 'a' with the symbol drawn with true and 'b' with it drawn with false, and shows
        // the 'b' one.
        auto *a = findChild<MouseLabel *>(name + QLatin1Char('a'));
        auto *n = findChild<MouseLabel *>(name + QLatin1Char('b'));
        // Drawn pictures where the skin has none.
        if (a && n && !QFile::exists(platform::Paths::resource(stem + QStringLiteral("_a.png")))) {
            a->setPicture(ToolPictures::picture(QLatin1String(d.symbol), true));
            n->setPicture(ToolPictures::picture(QLatin1String(d.symbol), false));
            b->setPicture(n->picture());
        }
        b->setCursor(Qt::PointingHandCursor);
        *d.slot = b;
    }
    // Row i belongs to pics[i], so this list and pics must stay in the same order. Row 0 is
    // imgNew's neighbours, and row 5 (imgFind) restores only imgMail and imgSlika.
    const QList<QList<MouseLabel *>> restores = {
        {imgOpen, imgSave, imgMail, imgSlika, imgPrint},
        {imgNew, imgSave, imgMail, imgSlika, imgPrint},
        {imgNew, imgOpen, imgMail, imgSlika, imgPrint},
        {imgNew, imgOpen, imgSave, imgMail, imgSlika},
        {imgNew, imgOpen, imgSave, imgMail, imgPrint},
        {imgMail, imgSlika},
        {imgNew, imgSave, imgOpen, imgFind, imgSlika, imgPrint},
    };
    const QList<MouseLabel *> pics = {imgNew, imgOpen, imgSave, imgPrint, imgSlika, imgFind, imgMail};
    for (int i = 0; i < pics.size(); ++i) {
        // The row is captured by value, so each lambda keeps its own list after this loop ends.
        const QList<MouseLabel *> others = restores.at(i);
        connect(pics.at(i), &MouseLabel::mouseMove, this, [this, others] {
            // Only neighbours that showsHover reports get their normal 'b' picture back. The
            // others are left as they are.
            for (MouseLabel *o : others)
                if (showsHover(o))
                    if (auto *normal = findChild<MouseLabel *>(o->objectName() + QLatin1Char('b')))
                        o->setPicture(normal->picture());
        });
    }
    connect(imgNew, &MouseLabel::clicked, this, &frmnotes2::imgNew_Click);
    connect(imgOpen, &MouseLabel::clicked, this, &frmnotes2::imgOpen_Click);
    connect(imgSave, &MouseLabel::clicked, this, &frmnotes2::imgSave_Click);
    connect(imgPrint, &MouseLabel::clicked, this, &frmnotes2::imgPrint_Click);
    connect(imgSlika, &MouseLabel::clicked, this, &frmnotes2::imgSlika_Click);
    connect(imgFind, &MouseLabel::clicked, this, &frmnotes2::imgFind_Click);
    connect(imgMail, &MouseLabel::clicked, this, &frmnotes2::imgMail_Click);
}

void frmnotes2::buildToolbars()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setGeometry(twips(480, 5580, 3915, 330));
    Toolbar1->setIconSize(QSize(16, 16));
    // Thirteen places on a bar as wide as the editor: keep the buttons tight.
    const QString tight = QStringLiteral("QToolBar { spacing: 0px; padding: 0px; border: 0px; }"
                                         "QToolButton { padding: 1px; margin: 0px; }");
    Toolbar1->setStyleSheet(tight);
    auto *align = new QActionGroup(this);
    // alignIcon takes 2 for centred and 1 for right, so the argument order differs from the action
    // order.
    tbLeft = Toolbar1->addAction(alignIcon(0), QStringLiteral("Left"));
    tbCenter = Toolbar1->addAction(alignIcon(2), QStringLiteral("Center"));
    tbRight = Toolbar1->addAction(alignIcon(1), QStringLiteral("Right"));
    // The action group makes the three alignment buttons exclusive, so checking one unchecks the
    // others.
    for (QAction *a : {tbLeft, tbCenter, tbRight}) {
        a->setCheckable(true);
        align->addAction(a);
    }
    // Left starts checked to match a new paragraph.
    tbLeft->setChecked(true);
    Toolbar1->addSeparator();
    tbBold = Toolbar1->addAction(glyphIcon(QStringLiteral("B"), true), QStringLiteral("Bold"));
    tbItalic = Toolbar1->addAction(glyphIcon(QStringLiteral("I"), false, true), QStringLiteral("Italic"));
    tbUnderline = Toolbar1->addAction(glyphIcon(QStringLiteral("U"), false, false, true), QStringLiteral("Underline"));
    for (QAction *a : {tbBold, tbItalic, tbUnderline})
        a->setCheckable(true);
    Toolbar1->addSeparator();
    tbCut = Toolbar1->addAction(drawnIcon(QStringLiteral("cut")), QStringLiteral("Cut"));
    tbCopy = Toolbar1->addAction(drawnIcon(QStringLiteral("copy")), QStringLiteral("Copy"));
    tbPaste = Toolbar1->addAction(drawnIcon(QStringLiteral("paste")), QStringLiteral("Paste"));
    Toolbar1->addSeparator();
    tbUndo = Toolbar1->addAction(drawnIcon(QStringLiteral("undo")), QStringLiteral("Undo"));

    // Each button keeps the state it sets: the text change that follows
    // shows the buttons from that state, and the selection (whose other
    // attributes may be mixed) is not read again.
    const auto setAlign = [this](RichTextBox::Alignment a) { m_tb.alignment = a; rt1->setSelAlignment(a); formatted(); };
    connect(tbLeft, &QAction::triggered, this, [setAlign] { setAlign(RichTextBox::AlignLeft); });
    connect(tbCenter, &QAction::triggered, this, [setAlign] { setAlign(RichTextBox::AlignCenter); });
    connect(tbRight, &QAction::triggered, this, [setAlign] { setAlign(RichTextBox::AlignRight); });
    connect(tbBold, &QAction::triggered, this, [this](bool on) { m_tb.bold = on; rt1->setSelBold(on); formatted(); });
    connect(tbItalic, &QAction::triggered, this, [this](bool on) { m_tb.italic = on; rt1->setSelItalic(on); formatted(); });
    connect(tbUnderline, &QAction::triggered, this,
            [this](bool on) { m_tb.underline = on; rt1->setSelUnderline(on); formatted(); });
    connect(tbCut, &QAction::triggered, this, &frmnotes2::Cut);
    connect(tbCopy, &QAction::triggered, this, &frmnotes2::Copy);
    connect(tbPaste, &QAction::triggered, this, &frmnotes2::Paste);
    connect(tbUndo, &QAction::triggered, this, &frmnotes2::Undo);

    Toolbar2 = new QToolBar(this);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2->setGeometry(twips(480, 5940, 3915, 330));
    Toolbar2->setIconSize(QSize(16, 16));
    Toolbar2->setStyleSheet(tight);
    tbFont = Toolbar2->addAction(glyphIcon(QStringLiteral("Aa")), QStringLiteral("Font"));
    tbColor = Toolbar2->addAction(glyphIcon(QStringLiteral("A"), true, false, false, QColor(0xc0, 0x20, 0x20)), QStringLiteral("Font Color"));
    Toolbar2->addSeparator();
    tbIndentMore = Toolbar2->addAction(drawnIcon(QStringLiteral("more")), QStringLiteral("Increase Indent"));
    tbIndentLess = Toolbar2->addAction(drawnIcon(QStringLiteral("less")), QStringLiteral("Decrease Indent"));
    Toolbar2->addSeparator();
    tbFind = Toolbar2->addAction(drawnIcon(QStringLiteral("find")), QStringLiteral("Find"));
    tbFind->setObjectName(QStringLiteral("Find"));
    Toolbar2->addSeparator();
    tbDouble = Toolbar2->addAction(drawnIcon(QStringLiteral("double")), QStringLiteral("Double Page"));
    // The caption ends in a space, and the tooltip is set to the same text.
    tbSingle = Toolbar2->addAction(drawnIcon(QStringLiteral("single")), QStringLiteral("Single Page "));
    tbSingle->setToolTip(QStringLiteral("Single Page "));
    Toolbar2->addSeparator();
    tbWrap = Toolbar2->addAction(drawnIcon(QStringLiteral("wrap")), QStringLiteral("Toggle Word Wrap"));
    // Wrap starts checked, matching m_tb.wordWrap, which applyToolbarState shows.
    tbWrap->setCheckable(true);
    tbWrap->setChecked(true);
    Toolbar2->addSeparator();
    tbBullets = Toolbar2->addAction(drawnIcon(QStringLiteral("bullets")), QStringLiteral("Insert Bullets"));
    tbBullets->setCheckable(true);

    connect(tbFont, &QAction::triggered, this, &frmnotes2::fontDialog);
    connect(tbColor, &QAction::triggered, this, &frmnotes2::colorDialog);
    // Indenting marks the document itself (IndentMore), and the lambda only returns focus to the
    // editor.
    connect(tbIndentMore, &QAction::triggered, this, [this] { IndentMore(); rt1->setFocus(); });
    connect(tbIndentLess, &QAction::triggered, this, [this] { IndentLess(); rt1->setFocus(); });
    connect(tbFind, &QAction::triggered, this, &frmnotes2::openFindPanel);
    connect(tbDouble, &QAction::triggered, this, &frmnotes2::doublePage);
    connect(tbSingle, &QAction::triggered, this, &frmnotes2::singlePage);
    // Wrap is a view setting. It does not go through formatted, so toggling it does not mark the
    // document.
    connect(tbWrap, &QAction::triggered, this, [this](bool on) { m_tb.wordWrap = on; SetWordWrap(on ? 1 : 0); });
    connect(tbBullets, &QAction::triggered, this, [this](bool on) { m_tb.bullets = on; rt1->setSelBullet(on); formatted(); });
}

void frmnotes2::buildFindPanel()
{
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setAutoFillBackground(true);
    // The panel lies over the viewer page (which starts at 5880 twips) and is hidden until
    // openFindPanel.
    Frame1->setGeometry(twips(6120, 3180, 3495, 2205));
    QFont panelFont(QStringLiteral("Arial"));
    panelFont.setPointSizeF(8);
    Frame1->setFont(panelFont);
    auto *l5 = new QLabel(QStringLiteral("Find what:"), Frame1);
    l5->move(twips(120, 255, 0, 0).topLeft());
    Text1 = keepWholeText(new QLineEdit(Frame1));
    Text1->setGeometry(twips(1200, 240, 2070, 285));
    auto *l4 = new QLabel(QStringLiteral("Replace with:"), Frame1);
    l4->move(twips(120, 600, 0, 0).topLeft());
    Text2 = keepWholeText(new QLineEdit(Frame1));
    Text2->setGeometry(twips(1200, 615, 2085, 285));
    Check4 = new QCheckBox(QStringLiteral("&Case sensitive"), Frame1);
    Check4->move(twips(120, 1020, 0, 0).topLeft());
    Check3 = new QCheckBox(QStringLiteral("&Whole word only"), Frame1);
    Check3->move(twips(1740, 1020, 0, 0).topLeft());
    // As large as their captions (a box of Qt's default size cuts the
    // last letter of the longer one).
    Check4->resize(Check4->sizeHint());
    Check3->resize(Check3->sizeHint());
    // Find stays enabled. Replace, Next and Replace All follow m_search through updateFindButtons.
    FindButton = panelButton(Frame1, QStringLiteral("FindButton"), QStringLiteral("Find"), twips(120, 1380, 855, 255));
    ReplaceButton = panelButton(Frame1, QStringLiteral("ReplaceButton"), QStringLiteral("Replace"), twips(1140, 1380, 855, 255));
    FindNextButton = panelButton(Frame1, QStringLiteral("FindNextButton"), QStringLiteral("Next"), twips(120, 1740, 855, 255));
    ReplaceAllButton = panelButton(Frame1, QStringLiteral("ReplaceAllButton"), QStringLiteral("Replace All"), twips(1140, 1740, 855, 255));
    Command5 = panelButton(Frame1, QStringLiteral("Command5"), QStringLiteral("Close"), twips(2400, 1740, 855, 255));
    Frame1->hide();

    connect(FindButton, &QvCommand::Click, this, &frmnotes2::FindButton_Click);
    connect(FindNextButton, &QvCommand::Click, this, &frmnotes2::FindNextButton_Click);
    connect(ReplaceButton, &QvCommand::Click, this, &frmnotes2::ReplaceButton_Click);
    connect(ReplaceAllButton, &QvCommand::Click, this, &frmnotes2::ReplaceAllButton_Click);
    connect(Command5, &QvCommand::Click, this, &frmnotes2::Command5_Click);
    // Enter in the "Find what" box runs Find.
    connect(Text1, &QLineEdit::returnPressed, this, &frmnotes2::FindButton_Click);
    // Editing the search text disables Replace, Replace All and Next, so they cannot act on a
    // match of the old text.
    connect(Text1, &QLineEdit::textEdited, this, [this] { m_search->disableButtons(); updateFindButtons(); });
    // Both boxes are filtered so F3 runs Find Next from the panel too.
    Text1->installEventFilter(this);
    Text2->installEventFilter(this);
}

void frmnotes2::wireDateMenu()
{
    frmdel1 *holder = Forms::get<frmdel1>();
    // Each date menu item passes its number (1, 2 or 3) to Sad as kad.
    const QList<QPair<QAction *, int>> items = {{holder->mnuid, 1}, {holder->mnuit, 2}, {holder->mnuidt, 3}};
    for (const auto &it : items) {
        it.first->setEnabled(true);
        const int kad = it.second;
        // kad is captured by value, and the window is looked up each time the action is triggered
        // rather than captured.
        connect(it.first, &QAction::triggered, this, [kad] {
            // The menu serves the Notes window whichever window holds it.
            if (frmnotes2 *w = Forms::loaded<frmnotes2>())
                w->Sad(kad);
        });
    }
    // A right click on the time label pops up the shared date menu for this window. Other buttons
    // are ignored.
    connect(lblVreme, &MouseLabel::mouseDown, this, [this](Qt::MouseButton b) {
        if (b == Qt::RightButton)
            Forms::get<frmdel1>()->popup(frmdel1::Date, this);
    });
}

bool frmnotes2::eventFilter(QObject *watched, QEvent *event)
{
    // F3 in either find box or in the editor runs Find Next and is consumed, so the widget never
    // sees it.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F3
        && (watched == Text1 || watched == Text2 || watched == rt1)) {
        FindNextButton_Click();
        return true;
    }
    // Mouse moves over the viewer reset the hover pictures but are not consumed, so they still
    // reach the base filter.
    if (event->type() == QEvent::MouseMove && watched == rt1a->viewport())
        ResetHoverImages();
    return SectionWindow::eventFilter(watched, event);
}

void frmnotes2::updateTitles()
{
    // Called on NotesDocument::titlesChanged. Each page label shows the title the document gives
    // it.
    Label3->setText(m_doc->editorTitle());
    Label1->setText(m_doc->viewerTitle());
}

void frmnotes2::formatted()
{
    // Marks the document changed by formatting and returns focus to the editor, so typing goes on
    // after a bar click.
    m_doc->markFormatted();
    rt1->setFocus();
}

// --- date and time ---

void frmnotes2::Sad(int kad)
{
    // The time shown on the label is used when there is one. Otherwise the clock is formatted with
    // TimeFormatIndex.
    QString time = lblVreme->text();
    if (time.isEmpty())
        time = FormatClock(TimeFormatIndex);
    const QString text = NotesInsertText(kad, platform::Clock::current().now().date(), time);
    // An empty result leaves the editor's selection untouched.
    if (!text.isEmpty())
        rt1->setSelText(text);
}

// --- editor commands ---

void frmnotes2::Undo() { rt1->Undo(); UpdateTB(); }
// Each command refreshes the bar afterwards, because cut, paste and undo change what can be cut,
// pasted or undone.
void frmnotes2::Cut() { rt1->Cut(); UpdateTB(); }
void frmnotes2::Copy() { rt1->Copy(); UpdateTB(); }
void frmnotes2::Paste() { rt1->Paste(); UpdateTB(); }
bool frmnotes2::CanUndo() const { return rt1->CanUndo(); }
bool frmnotes2::CanPaste() const { return rt1->CanPaste(); }
// Copy is possible exactly when the editor has a non-empty selection.
bool frmnotes2::CanCopy() const { return rt1->SelLength() > 0; }

void frmnotes2::UpdateTB()
{
    ::UpdateTB(*rt1, &m_tb);
    // The shared routine refills m_tb from the editor, and applyToolbarState then shows it.
    applyToolbarState();
}

void frmnotes2::AdjustButtons2()
{
    ::AdjustButtons2(*rt1, &m_tb);
    applyToolbarState();
}

void frmnotes2::ResetFormatting()
{
    ::ResetFormatting(rt1, &m_tb);
    applyToolbarState();
}

void frmnotes2::applyToolbarState()
{
    // setChecked and setEnabled do not emit triggered, so showing the state never runs the
    // formatting lambdas again.
    tbLeft->setChecked(m_tb.alignment == RichTextBox::AlignLeft);
    tbCenter->setChecked(m_tb.alignment == RichTextBox::AlignCenter);
    tbRight->setChecked(m_tb.alignment == RichTextBox::AlignRight);
    tbBold->setChecked(m_tb.bold);
    tbItalic->setChecked(m_tb.italic);
    tbUnderline->setChecked(m_tb.underline);
    tbCut->setEnabled(m_tb.cut);
    tbCopy->setEnabled(m_tb.copy);
    tbPaste->setEnabled(m_tb.paste);
    tbUndo->setEnabled(m_tb.undo);
    tbBullets->setChecked(m_tb.bullets);
    tbWrap->setChecked(m_tb.wordWrap);
}

void frmnotes2::IndentMore()
{
    // The same NotesIndentStep is added here and subtracted in IndentLess, so one step each way
    // cancels out.
    IndentSelection(rt1, NotesIndentStep);
    m_doc->markFormatted();
}

void frmnotes2::IndentLess()
{
    IndentSelection(rt1, -NotesIndentStep);
    m_doc->markFormatted();
}

void frmnotes2::SetWordWrap(int mode)
{
    // WrapModeFor turns the 1 or 0 from the wrap button into the editor's wrap mode.
    rt1->setWrapMode(WrapModeFor(mode));
}

void frmnotes2::fontDialog()
{
    // The dialog shares its colour with the colour dialog: the selection's
    // where it has one, else the last one chosen.
    platform::FontChoice choice = SelectionFontChoice(*rt1, m_lastDialogFont, m_lastColor);
    // Cancel leaves the text and the stored Notes font as they were.
    if (Prompts::current().chooseSelectionFont(this, &choice)) {
        // Only what the user set goes onto the text: each run of a mixed
        // selection keeps the rest of its own font.
        ApplyFontChoice(rt1, choice);
        // The colour is remembered only when the user changed it in the dialog.
        if (choice.changed & platform::FontChoice::Color)
            m_lastColor = choice.color;
        m_doc->markFormatted();
        // The Notes font is the selection's, where it has one.
        const QVariant name = rt1->SelFontName(), size = rt1->SelFontSize();
        // A mixed selection gives an invalid or empty name, or an invalid or zero size. The stored
        // part is then left as it was.
        if (name.isValid() && !name.toString().isEmpty()) {
            m_lastDialogFont.setFamily(platform::plainFamilyName(name.toString()));
            // These are the same RT2 keys FN and FS that the constructor reads, so the choice is
            // the starting font next time.
            regSave(QStringLiteral("RT2"), QStringLiteral("FN"), m_lastDialogFont.family());
        }
        if (size.isValid() && size.toDouble() > 0) {
            m_lastDialogFont.setPointSizeF(size.toDouble());
            regSave(QStringLiteral("RT2"), QStringLiteral("FS"), QString::number(size.toDouble()));
        }
    }
    rt1->setFocus();
}

void frmnotes2::colorDialog()
{
    const QVariant cur = rt1->SelColor();
    // Without a single selection colour, the dialog starts from the last colour chosen (black at
    // first).
    QColor c = cur.isValid() ? cur.value<QColor>() : m_lastColor;
    if (Prompts::current().chooseColor(this, &c)) {
        m_lastColor = c;
        rt1->setSelColor(c);
        m_doc->markFormatted();
    }
    rt1->setFocus();
}

void frmnotes2::doublePage()
{
    // The editor stretches from its own left edge to the viewer's right edge: 480 to 5880 + 3915 =
    // 9795 twips, so 9315 twips wide.
    rt1->resize(rt1a->x() + rt1a->width() - rt1->x(), rt1->height());
    // Raised so that it covers the viewer page, which was made first and lies below it.
    rt1->raise();
    // The editor now covers the viewer page, not the find panel over it.
    if (Frame1->isVisible())
        Frame1->raise();
}

void frmnotes2::singlePage()
{
    // Toolbar2 has the editor's original width (3915 twips), so this undoes doublePage.
    rt1->resize(Toolbar2->width(), rt1->height());
}

// --- document ---

void frmnotes2::imgNew_Click()
{
    // The reset formatting is the new document's own: it is no change to save.
    if (!m_doc->newDocument([this] { ResetFormatting(); }))
        return;
    // Focus moves only when newDocument returns true. A false return leaves focus where it was.
    rt1->setFocus();
}

void frmnotes2::imgOpen_Click() { m_doc->open(); }

void frmnotes2::Button1_MouseDown()
{
    // Focus goes to the editor only when edit reports success.
    if (m_doc->edit())
        rt1->setFocus();
}

void frmnotes2::imgSave_Click()
{
    // Focus returns to the editor only when saveAs reports success.
    if (m_doc->saveAs())
        rt1->setFocus();
}

bool frmnotes2::confirmDiscard() { return m_doc->askDiscard(true); }


void frmnotes2::imgMini_Click()
{
    // Minimising and switching away both also unload the Letters Templates window (frmpisma).
    SectionWindow::imgMini_Click();
    Forms::unload(QStringLiteral("frmpisma"));
}

void frmnotes2::switchTo(const QString &target)
{
    Forms::unload(QStringLiteral("frmpisma"));
    SectionWindow::switchTo(target);
}

void frmnotes2::imgFind_Click()
{
    // The Letters Templates window places itself against this one.
    if (QWidget *w = Forms::show(QStringLiteral("frmpisma"))) {
        w->raise();
        w->activateWindow();
    }
}

// --- printing, mail, pictures ---

void frmnotes2::PrintRTF(RichTextBox *box, int leftMargin, int topMargin, int rightMargin, int bottomMargin)
{
    ::PrintRTF(box, leftMargin, topMargin, rightMargin, bottomMargin);
}

void frmnotes2::imgPrint_Click()
{
    // The printer is chosen first, so an empty viewer is reported only after a printer was picked.
    if (!ChoosePrinter(this))
        return;
    // Printing takes the viewer page, not the editor, with 1440 as each of the four margins.
    if (rt1a->document()->isEmpty())
        Prompts::current().message(this, QStringLiteral("Nothing to print."), Prompts::Information);
    else
        PrintRTF(rt1a, 1440, 1440, 1440, 1440);
    rt1->setFocus();
}

void frmnotes2::imgMail_Click()
{
    // The mail uses the editor title and the document's path.
    SendNoteByMail(m_doc->editorTitle(), m_doc->documentPath(), this);
}

void frmnotes2::imgSlika_Click()
{
    Prompts::FileRequest req;
    req.title = QStringLiteral("Insert Image");
    // The filter is a list of description and pattern pairs separated by '|'.
    req.filter = QStringLiteral("Images (*.bmp;*.jpg;*.jpeg;*.gif;*.wmf)|*.bmp;*.jpg;*.jpeg;*.gif;*.wmf|All Files (*.*)|*.*");
    req.fileName = m_lastPicture;
    const Prompts::FileAnswer a = Prompts::current().openFile(this, req);
    if (!a.accepted || a.fileName.isEmpty())
        return;
    // Remembered so the next Insert Image dialog starts at this file.
    m_lastPicture = a.fileName;
    // Straight into the editor: the user's clipboard is not touched.
    QString error;
    // The checks run in order: a file QImageReader cannot read is never passed to InsertPicture,
    // and a false return or an error text also gives the message.
    if (!QImageReader(a.fileName).canRead() || !rt1->InsertPicture(a.fileName, &error) || !error.isEmpty())
        Prompts::current().message(
            this, QStringLiteral("%1 is not a picture that can be inserted.").arg(QDir::toNativeSeparators(a.fileName)),
            Prompts::Exclamation);
    rt1->setFocus();
}

// --- find panel ---

int frmnotes2::findOptions() const
{
    // Check3 is whole word and Check4 is case sensitive. Each adds its flag, and neither gives 0.
    return (Check3->isChecked() ? NoteFinder::WholeWord : 0) | (Check4->isChecked() ? NoteFinder::MatchCase : 0);
}

void frmnotes2::updateFindButtons()
{
    // Find itself is never disabled here. Only the three buttons that need a current match follow
    // the search.
    const bool on = m_search->buttonsEnabled();
    ReplaceButton->setEnabled(on);
    ReplaceAllButton->setEnabled(on);
    FindNextButton->setEnabled(on);
}

void frmnotes2::openFindPanel()
{
    m_search->disableButtons();
    updateFindButtons();
    // Starts a new search: the buttons are disabled, "Find what" takes the editor's selected text
    // and "Replace with" is emptied.
    Text1->setText(rt1->SelText());
    Text2->clear();
    Frame1->show();
    // Raised above the editor, which may cover the viewer page after doublePage.
    Frame1->raise();
}

void frmnotes2::FindButton_Click()
{
    // On a match, focus moves to the editor so the found text shows. On no match, focus stays in
    // the panel.
    if (m_search->find(Text1->text(), findOptions()))
        rt1->setFocus();
    updateFindButtons();
}

void frmnotes2::FindNextButton_Click()
{
    if (m_search->next(Text1->text(), findOptions()))
        rt1->setFocus();
    updateFindButtons();
}

void frmnotes2::ReplaceButton_Click()
{
    // Replace leaves focus in the panel so it can be pressed again.
    m_search->replace(Text1->text(), Text2->text(), findOptions());
    updateFindButtons();
}

void frmnotes2::ReplaceAllButton_Click()
{
    m_search->replaceAll(Text1->text(), Text2->text(), findOptions());
    updateFindButtons();
}

// Closing only hides the panel. Both texts stay until openFindPanel sets them again.
void frmnotes2::Command5_Click() { Frame1->hide(); }
