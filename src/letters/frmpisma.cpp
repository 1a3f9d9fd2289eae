#include "letters/frmpisma.h"

#include "components/QvCommand.h"
#include "core/Forms.h"
#include "core/SectionWindow.h"
#include "core/SharedRoutines.h"
#include "notes/frmnotes2.h"
#include "platform/Prompts.h"
#include "richtext/RichTextBox.h"

#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

using platform::Prompts;

namespace {

const QColor kPanelColour(240, 240, 240);

void fillWith(QWidget *w, const QColor &colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::Button, colour);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QvCommand *button(QWidget *parent, const char *name, const char *caption, const QRect &geo)
{
    auto *b = new QvCommand(parent, QLatin1String(name));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    b->setFont(f);
    b->setCaption(QLatin1String(caption));
    b->setGeometry(geo);
    return b;
}

} // namespace

QPixmap frmpisma::ImageList1(int image)
{
    // Small line drawings, so the tree needs no artwork; the tree uses the
    // page of text (4) for topics and the framed picture (9) for categories.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QColor ink(0x20, 0x20, 0x20);
    p.setPen(ink);
    switch (image) {
    case 1: // closed book
        p.setBrush(QColor(0x80, 0x20, 0x20));
        p.drawRect(3, 1, 10, 13);
        p.drawLine(5, 1, 5, 14);
        break;
    case 2: // open book
        p.setBrush(Qt::white);
        p.drawRect(1, 3, 6, 10);
        p.drawRect(8, 3, 6, 10);
        break;
    case 3: // envelope
        p.setBrush(Qt::white);
        p.drawRect(1, 3, 13, 9);
        p.drawLine(1, 3, 7, 8);
        p.drawLine(14, 3, 8, 8);
        break;
    case 4: // a page with lines of text
        p.setBrush(Qt::white);
        p.drawRect(2, 0, 11, 15);
        p.setPen(QColor(0x30, 0x30, 0x90));
        for (int y = 3; y <= 12; y += 3)
            p.drawLine(4, y, y == 12 ? 8 : 11, y);
        break;
    case 5: // pen
        p.setPen(QPen(QColor(0x20, 0x40, 0x90), 2));
        p.drawLine(3, 13, 13, 3);
        break;
    case 6: // closed folder
        p.setBrush(QColor(0xf0, 0xd0, 0x60));
        p.drawRect(1, 4, 14, 10);
        break;
    case 7: // open folder
        p.setBrush(QColor(0xf0, 0xd0, 0x60));
        p.drawPolygon(QPolygon({QPoint(1, 5), QPoint(12, 5), QPoint(14, 14), QPoint(1, 14)}));
        break;
    case 8: // a note pinned down
        p.setBrush(QColor(0xff, 0xf0, 0x90));
        p.drawRect(2, 2, 12, 12);
        p.setBrush(Qt::red);
        p.drawEllipse(6, 0, 4, 4);
        break;
    case 9: // a black-framed picture with a blue square in its upper right corner
    default:
        p.setBrush(Qt::white);
        p.setPen(Qt::black);
        p.drawRect(1, 2, 13, 11);
        p.fillRect(9, 3, 5, 5, QColor(0x00, 0x00, 0xc0));
        break;
    }
    return pm;
}

frmpisma::frmpisma(QWidget *owner)
    : QWidget(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmpisma"));
    // The close box unloads the window, as "Cancel" does.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Letters Templates"));
    setFixedSize(twips(0, 0, 4350, 5985).size());
    QFont design(QStringLiteral("MS Sans Serif"));
    design.setPointSizeF(8.25);
    setFont(design);

    frmLet = new QGroupBox(QStringLiteral("Templates "), this);
    frmLet->setObjectName(QStringLiteral("frmLet"));
    frmLet->setGeometry(twips(0, 15, 4365, 6210));
    frmLet->setFocusPolicy(Qt::NoFocus);
    fillWith(frmLet, kPanelColour);

    TV1 = new QTreeWidget(frmLet);
    TV1->setObjectName(QStringLiteral("TV1"));
    // Below the frame's caption whatever font stands in for the design's
    // (the frame's contents start under it), so the tree never covers
    // "Templates"; its bottom edge stays put.
    QRect tree = twips(135, 180, 4035, 1455);
    tree.setTop(qMax(tree.top(), frmLet->contentsRect().top()));
    TV1->setGeometry(tree);
    TV1->setHeaderHidden(true);
    TV1->setColumnCount(1);
    TV1->setRootIsDecorated(true);
    TV1->setSelectionMode(QAbstractItemView::SingleSelection);
    TV1->setEditTriggers(QAbstractItemView::NoEditTriggers); // the dispatch reads the labels as added
    TV1->setIconSize(QSize(16, 16));
    TV1->viewport()->setCursor(Qt::PointingHandCursor);
    TV1->viewport()->installEventFilter(this);

    rtp = new RichTextBox(frmLet);
    rtp->setObjectName(QStringLiteral("rtp"));
    rtp->setGeometry(twips(150, 2205, 4065, 3045));
    rtp->setReadOnly(true);
    // Read-only, yet the text can be selected with the mouse and the keys.
    rtp->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette white = rtp->palette();
    white.setColor(QPalette::Base, Qt::white);
    rtp->setPalette(white);

    Command1 = button(frmLet, "Command1", "Insert", twips(2205, 5460, 930, 300));
    Command2 = button(frmLet, "Command2", "Cancel", twips(3285, 5445, 930, 300));
    connect(Command1, &QvCommand::Click, this, &frmpisma::Command1_Click);
    // Queued: the window goes away after the button's own click handling.
    connect(Command2, &QvCommand::Click, this, &frmpisma::Command2_Click, Qt::QueuedConnection);

    Picture1 = new QWidget(frmLet);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twips(120, 1740, 4140, 375));
    fillWith(Picture1, kPanelColour);
    const char *const captions[] = {"&Letters", "&Sentences", "&Phrases"};
    const QRect places[] = {twips(0, 105, 1140, 195), twips(1380, 105, 1140, 195), twips(3000, 105, 960, 195)};
    for (int i = 0; i < 3; ++i) {
        optLet[i] = new QRadioButton(QLatin1String(captions[i]), Picture1);
        optLet[i]->setObjectName(QStringLiteral("optLet%1").arg(i));
        // Room for the platform's indicator and a wider fallback font.
        QRect place = places[i].adjusted(0, -3, 0, 3);
        place.setWidth(qMax(place.width(), optLet[i]->sizeHint().width()));
        optLet[i]->setGeometry(place);
        fillWith(optLet[i], kPanelColour);
        // clicked: the user's click, its access key or an arrow key.
        connect(optLet[i], &QRadioButton::clicked, this, [this, i] { optLet_Click(i); });
    }
    optLet[0]->setChecked(true);

    // The tree first, so it holds the focus when the window opens.
    setTabOrder(TV1, rtp);
    setTabOrder(rtp, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, optLet[2]);
    setTabOrder(optLet[2], optLet[1]);
    setTabOrder(optLet[1], optLet[0]);
    TV1->setFocus();

    // Loading: each step stands alone; one that cannot be done is skipped.
    MakeTopMost(this);
    placeAgainstNotes();
    takeEditorFont();
    buildTree();
}

frmnotes2 *frmpisma::notes() { return Forms::loaded<frmnotes2>(); }

void frmpisma::buildTree()
{
    QHash<QString, QTreeWidgetItem *> byKey;
    for (const TemplateNode &node : TemplateCatalogue::nodes()) {
        QTreeWidgetItem *item = nullptr;
        if (node.parentKey.isEmpty()) {
            item = new QTreeWidgetItem(TV1);
            byKey.insert(node.key, item);
        } else if (QTreeWidgetItem *parent = byKey.value(node.parentKey)) {
            item = new QTreeWidgetItem(parent);
        } else {
            continue;
        }
        item->setText(0, node.text);
        item->setIcon(0, QIcon(ImageList1(node.image)));
        item->setData(0, KeyRole, node.key);
        item->setData(0, ImageRole, node.image);
    }
    // Nothing selected, every category collapsed.
    TV1->collapseAll();
    TV1->clearSelection();
}

void frmpisma::placeAgainstNotes()
{
    frmnotes2 *n = notes();
    if (!n)
        return;
    // Right edges line up; the top edge at the bottom of the Notes window's
    // "Reminder" label. Not kept on the screen on purpose: it goes where
    // the Notes window is.
    const int outerWidth = frameGeometry().width();
    int top = n->y();
    if (const QWidget *label = n->findChild<QWidget *>(QStringLiteral("lblNot")))
        top += label->y() + label->height();
    move(n->x() + n->width() - outerWidth, top);
    m_placedWidth = outerWidth;
}

void frmpisma::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // The platform's frame is known once the window is up, on some desktops
    // only a moment later: while it appears, line the right edges up again
    // with it. Only a change of the frame's width moves the window.
    if (frameGeometry().width() != m_placedWidth)
        placeAgainstNotes();
    auto *watch = new QTimer(this);
    watch->setInterval(50);
    connect(watch, &QTimer::timeout, this, [this, watch, ticks = 0]() mutable {
        if (frameGeometry().width() != m_placedWidth)
            placeAgainstNotes();
        if (++ticks >= 40)
            watch->deleteLater();
    });
    watch->start();
}

TemplateMode frmpisma::kind() const
{
    for (int i = 0; i < 3; ++i)
        if (optLet[i]->isChecked())
            return TemplateMode(i);
    return TemplateMode::Letters;
}

QTreeWidgetItem *frmpisma::selectedNode() const
{
    const QList<QTreeWidgetItem *> sel = TV1->selectedItems();
    return sel.isEmpty() ? nullptr : sel.first();
}

// The Notes editor's selection font goes to the caret of the box.
void frmpisma::takeEditorFont()
{
    if (frmnotes2 *n = notes()) {
        const QVariant name = n->rt1->SelFontName();
        const QVariant size = n->rt1->SelFontSize();
        if (name.isValid() && !name.toString().isEmpty())
            rtp->setSelFontName(name.toString());
        if (size.isValid() && size.toDouble() > 0)
            rtp->setSelFontSize(size.toDouble());
    }
}

void frmpisma::copyEditorFont()
{
    // The font goes to the caret, and the box is emptied: the next text
    // shows in the font the Notes editor has now. A selection in the editor
    // holding several fonts gives none; the box keeps its own then.
    QTextCursor caret = rtp->textCursor();
    caret.clearSelection();
    rtp->setTextCursor(caret);
    takeEditorFont();
    rtp->setText(QString());
}

void frmpisma::WriteTemplateText(const TemplateText &text)
{
    if (text.write == TemplateText::Write::Pieces) {
        rtp->setText(QString());
        rtp->setSelStart(0);
        for (int i = 0; i < text.runs.size(); ++i) {
            if (i > 0)
                rtp->setSelColor(QColor(0, 0, 0));
            rtp->setSelText(text.runs.at(i));
        }
        return;
    }
    for (int i = 0; i < text.runs.size(); ++i)
        rtp->setText(i == 0 ? text.runs.at(i) : rtp->Text() + text.runs.at(i));
}

void frmpisma::showTemplate(TemplateMode mode)
{
    QTreeWidgetItem *node = selectedNode();
    if (!node)
        return; // nothing to show: the box stays empty, the caption as it is
    const QString nodeText = node->text(0);
    if (const TemplateText *text = TemplateCatalogue::find(nodeText, mode))
        WriteTemplateText(*text);
    if (mode == TemplateMode::Letters)
        setWindowTitle(nodeText);
}

void frmpisma::ShowLetterTemplate() { showTemplate(TemplateMode::Letters); }
void frmpisma::ShowSentenceTemplate() { showTemplate(TemplateMode::Sentences); }
void frmpisma::ShowPhraseTemplate() { showTemplate(TemplateMode::Phrases); }

bool frmpisma::eventFilter(QObject *watched, QEvent *event)
{
    // The tree's click: any left click in it, on a node or not. The
    // selection has followed the press already.
    if (watched == TV1->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        TV1_Click();
    return QWidget::eventFilter(watched, event);
}

void frmpisma::TV1_Click()
{
    copyEditorFont();
    // A click in the tree always comes back to Letters.
    if (!optLet[0]->isChecked()) {
        optLet[0]->setChecked(true);
        optLet_Click(0);
    }
    ShowLetterTemplate();
}

void frmpisma::optLet_Click(int index)
{
    copyEditorFont();
    switch (index) {
    case 0: ShowLetterTemplate(); break;
    case 1: ShowSentenceTemplate(); break;
    case 2: ShowPhraseTemplate(); break;
    default: break;
    }
}

void frmpisma::Command1_Click()
{
    if (rtp->SelText().isEmpty()) {
        Prompts::current().message(this, QStringLiteral("Select text you want to insert."), Prompts::Information,
                                   Prompts::OkOnly, Prompts::appTitle());
        return;
    }
    frmnotes2 *n = notes();
    if (!n)
        return;
    // Replaces the editor's selection (or goes in at its caret) with the
    // selected part, in the font the box shows; the box keeps its own.
    n->rt1->setSelRTF(rtp->SelRTF());
}

void frmpisma::Command2_Click() { Forms::unload(QStringLiteral("frmpisma")); }

void frmpisma::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        // After the key's own handling, as the button's click is.
        QMetaObject::invokeMethod(this, &frmpisma::Command2_Click, Qt::QueuedConnection);
        return;
    }
    QWidget::keyPressEvent(event);
}
