#include "richtext/EditMenu.h"

#include "richtext/ClipboardOwner.h"
#include "richtext/RichTextBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace editmenu {
namespace {

// How long a paste waits for the program holding the clipboard to list its
// formats before it gives up: a program that answers at all answers that in
// a moment.
constexpr int kPasteWaitMs = 1000;

// The paste roads of a one-line box that would ask the clipboard's owner.
class LineBoxGuard : public QObject {
public:
    explicit LineBoxGuard(QLineEdit *box) : QObject(box), m_box(box) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_box || m_box->isReadOnly())
            return false;
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event) == QKeySequence::Paste) {
            event->accept();
            if (readyToPaste(QClipboard::Clipboard))
                m_box->paste();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton
            && !readyToPaste(QClipboard::Selection)) {
            event->accept();
            return true;
        }
        return false;
    }

private:
    QLineEdit *m_box;
};

} // namespace

void exec(QWidget *parent, const QPoint &globalPos, const State &state, const Actions &actions)
{
    QMenu menu(parent);
    // Known by name: tests tell it from Qt's own menu.
    menu.setObjectName(QStringLiteral("editMenu"));
    const auto add = [&menu](const QString &text, QKeySequence::StandardKey key, bool enabled,
                             const std::function<void()> &slot) {
        QAction *a = menu.addAction(text, slot);
        a->setShortcut(QKeySequence(key));
        a->setEnabled(enabled);
    };
    if (state.editable) {
        add(QMenu::tr("&Undo"), QKeySequence::Undo, state.canUndo, actions.undo);
        add(QMenu::tr("&Redo"), QKeySequence::Redo, state.canRedo, actions.redo);
        menu.addSeparator();
        add(QMenu::tr("Cu&t"), QKeySequence::Cut, state.selected && state.canCopy, actions.cut);
    }
    add(QMenu::tr("&Copy"), QKeySequence::Copy, state.selected && state.canCopy, actions.copy);
    if (state.editable) {
        add(QMenu::tr("&Paste"), QKeySequence::Paste, state.canPaste, actions.paste);
        add(QMenu::tr("Delete"), QKeySequence::UnknownKey, state.selected, actions.remove);
    }
    menu.addSeparator();
    add(QMenu::tr("Select All"), QKeySequence::SelectAll, !state.empty, actions.selectAll);
    menu.exec(globalPos);
}

bool readyToPaste(QClipboard::Mode mode)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const bool selection = mode == QClipboard::Selection;
    if (selection && !clipboard->supportsSelection())
        return true; // nothing is asked for
    if (selection ? clipboard->ownsSelection() : clipboard->ownsClipboard())
        return true;
    if (clipboardowner::answers(kPasteWaitMs, selection ? clipboardowner::Selection : clipboardowner::Clipboard))
        return true;
    QApplication::beep();
    return false;
}

void guardLineBox(QLineEdit *box)
{
    box->installEventFilter(new LineBoxGuard(box));
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(box, &QWidget::customContextMenuRequested, box, [box](const QPoint &pos) {
        State state;
        state.editable = !box->isReadOnly();
        state.canUndo = box->isUndoAvailable();
        state.canRedo = box->isRedoAvailable();
        state.selected = box->hasSelectedText();
        state.canCopy = box->echoMode() == QLineEdit::Normal;
        state.canPaste = RichTextBox::CanPaste();
        state.empty = box->text().isEmpty();
        Actions actions;
        actions.undo = [box] { box->undo(); };
        actions.redo = [box] { box->redo(); };
        actions.cut = [box] { box->cut(); };
        actions.copy = [box] { box->copy(); };
        actions.paste = [box] {
            if (readyToPaste(QClipboard::Clipboard))
                box->paste();
        };
        actions.remove = [box] { box->del(); };
        actions.selectAll = [box] { box->selectAll(); };
        exec(box, box->mapToGlobal(pos), state, actions);
    });
}

} // namespace editmenu
