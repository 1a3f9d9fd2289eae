/*
 * Builds the Find dialog as a tool window over the print window and routes its buttons and keys to
 * a PrintSearch that works on that window's text box. Each button handler makes one PrintSearch
 * call with the two texts and the options from the check boxes. It then copies the search's
 * enabled flags onto Find Next, Replace and Replace All. Editing the search text clears those
 * flags. After a successful find, the print window takes the focus so the selected match shows.
 */
#include "address/frmFind.h"
#include "components/OneLineBox.h"

#include "address/PrintSearch.h"
#include "address/frmPrint.h"
#include "core/Forms.h"
#include "core/SectionWindow.h"
#include "core/SharedRoutines.h"
#include "richtext/RichTextBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

frmFind::frmFind(frmPrint *owner)
    : QWidget(owner ? owner : Forms::get<frmPrint>(), Qt::Tool)
{
    // The parent is either the given print window or the one Forms::get returns; m_owner is read
    // back from the parent, so it is the same window in both cases.
    m_owner = static_cast<frmPrint *>(parentWidget());
    setObjectName(QStringLiteral("frmFind"));
    // Closing deletes the dialog, and its PrintSearch and last match go with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Find"));
    resize(4950 / 15, 1950 / 15);

    const QColor grey(240, 240, 240);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, grey);
    pal.setColor(QPalette::Button, grey);
    setPalette(pal);
    setAutoFillBackground(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(rect());

    // Small factories for the controls: each one creates its widget inside Frame1, sets the object
    // name and places it at the given rectangle.
    const auto label = [this](const char *name, const char *caption, const QRect &at) {
        auto *l = new QLabel(QLatin1String(caption), Frame1);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(at);
        return l;
    };
    const auto edit = [this](const char *name, const QRect &at) {
        auto *e = keepWholeText(new QLineEdit(Frame1));
        e->setObjectName(QLatin1String(name));
        e->setGeometry(at);
        return e;
    };
    const auto check = [this](const char *name, const char *caption, const QRect &at) {
        auto *c = new QCheckBox(QLatin1String(caption), Frame1);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(at);
        return c;
    };
    const auto button = [this](const char *name, const char *caption, const QRect &at, bool enabled) {
        auto *b = new QPushButton(QLatin1String(caption), Frame1);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(at);
        b->setEnabled(enabled);
        // Enter on a button with the focus presses that button.
        b->setAutoDefault(true);
        return b;
    };

    // Captions get the room up to the next control, so no font cuts them off.
    Label1 = label("Label1", "Find what:", twips(120, 255, 1050, 195));
    Text1 = edit("Text1", twips(1200, 240, 3615, 285));
    Label2 = label("Label2", "Replace with:", twips(120, 600, 1050, 195));
    Text2 = edit("Text2", twips(1200, 600, 3615, 285));
    Check1 = check("Check1", "&Case sensitive", twips(120, 1080, 1660, 240));
    Check2 = check("Check2", "&Whole word only", twips(120, 1440, 1660, 240));
    // Only Find and Cancel start enabled; the other three wait for the first successful Find.
    FindButton = button("FindButton", "Find", twips(1800, 1080, 975, 280), true);
    FindNextButton = button("FindNextButton", "Find Next", twips(2880, 1080, 975, 280), false);
    ReplaceButton = button("ReplaceButton", "Replace", twips(1800, 1440, 975, 280), false);
    ReplaceAllButton = button("ReplaceAllButton", "Replace All", twips(2880, 1440, 975, 280), false);
    Command5 = button("Command5", "Cancel", twips(3930, 1425, 855, 280), true);

    // Tab runs from the search text through Find Next, the replacement, Replace, Replace All,
    // Cancel and the check boxes, and ends on Find.
    setTabOrder(Text1, FindNextButton);
    setTabOrder(FindNextButton, Text2);
    setTabOrder(Text2, ReplaceButton);
    setTabOrder(ReplaceButton, ReplaceAllButton);
    setTabOrder(ReplaceAllButton, Command5);
    setTabOrder(Command5, Check1);
    setTabOrder(Check1, Check2);
    setTabOrder(Check2, FindButton);

    // The search works on the owner's text box and uses this dialog as the parent of its messages.
    m_search = std::make_unique<PrintSearch>(m_owner->rtb, this);

    connect(FindButton, &QPushButton::clicked, this, &frmFind::FindButton_Click);
    connect(FindNextButton, &QPushButton::clicked, this, &frmFind::FindNextButton_Click);
    connect(ReplaceButton, &QPushButton::clicked, this, &frmFind::ReplaceButton_Click);
    connect(ReplaceAllButton, &QPushButton::clicked, this, &frmFind::ReplaceAllButton_Click);
    connect(Command5, &QPushButton::clicked, this, &frmFind::Command5_Click);
    connect(Text1, &QLineEdit::textChanged, this, [this] {
        m_search->SearchTextChanged();
        updateButtons();
    });
    // Enter in the replacement text does nothing (elsewhere it runs Find).
    Text2->installEventFilter(this);

    Text1->setFocus();
    // Centred in the primary screen's free area; without a screen it stays where it was placed.
    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    MakeTopMost(this);
}

frmFind::~frmFind() = default;

int frmFind::FindPos() const { return m_search->FindPos; }

int frmFind::options() const
{
    // For example, both boxes checked give 2 | 4 = 6, and neither gives 0.
    return (Check2->isChecked() ? PrintSearch::WholeWord : 0) | (Check1->isChecked() ? PrintSearch::MatchCase : 0);
}

void frmFind::updateButtons()
{
    // The flags live in PrintSearch and are only mirrored here, so this must run after every
    // search call.
    FindNextButton->setEnabled(m_search->nextEnabled);
    ReplaceButton->setEnabled(m_search->replaceEnabled);
    ReplaceAllButton->setEnabled(m_search->replaceEnabled);
}

// Runs only after a successful Find or Find Next; m_owner is a QPointer, so it is null once the
// print window is gone and nothing happens then.
void frmFind::focusText()
{
    // The match shows selected in the print window; this dialog stays above it.
    if (m_owner) {
        m_owner->activateWindow();
        m_owner->rtb->setFocus();
    }
}

void frmFind::FindButton_Click()
{
    const bool found = m_search->Find(Text1->text(), options());
    updateButtons();
    if (found)
        focusText();
}

void frmFind::FindNextButton_Click()
{
    const bool found = m_search->FindNext(Text1->text(), options());
    updateButtons();
    if (found)
        focusText();
}

void frmFind::ReplaceButton_Click()
{
    // The result is not needed: on a miss PrintSearch has already shown its message and updated
    // the flags.
    m_search->Replace(Text1->text(), Text2->text(), options());
    updateButtons();
}

void frmFind::ReplaceAllButton_Click()
{
    // The count is not used; PrintSearch shows "Replacing done." itself and turns the replace
    // buttons off.
    m_search->ReplaceAll(Text1->text(), Text2->text(), options());
    updateButtons();
}

void frmFind::Command5_Click() { close(); }

void frmFind::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Frame1->setGeometry(rect());
}

bool frmFind::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on Text2 are filtered; returning true consumes Return and Enter before the
    // line edit or keyPressEvent sees them.
    if (watched == Text2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmFind::keyPressEvent(QKeyEvent *event)
{
    // Keys the focused control leaves alone: Enter runs Find, F3 Find Next
    // (also while that button is disabled), Esc is Cancel.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        FindButton_Click();
        return;
    case Qt::Key_F3:
        // Before any Find, FindPos is 0, so F3 searches from position 1 and skips a match at the
        // very start of the text.
        FindNextButton_Click();
        return;
    case Qt::Key_Escape:
        Command5_Click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
