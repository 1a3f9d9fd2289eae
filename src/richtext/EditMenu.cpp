#include "richtext/EditMenu.h"

#include "richtext/ClipboardOwner.h"
#include "richtext/RichTextBox.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

namespace editmenu {
namespace {

// How long a paste waits for the program holding the clipboard to list its
// formats before it gives up: a program that answers at all answers that in
// a moment.
constexpr int kPasteWaitMs = 1000;

// The one-line box an event to `target` is for: the box itself, or the box
// inside an editable combo box or a spin box (those take the keys and the
// right click and hand them to their box directly).
QLineEdit *lineBoxOf(QObject *target)
{
    if (auto *box = qobject_cast<QLineEdit *>(target))
        return box;
    if (auto *combo = qobject_cast<QComboBox *>(target))
        return combo->isEditable() ? combo->lineEdit() : nullptr;
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(target))
        return spin->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

void pasteInto(QLineEdit *box)
{
    if (readyToPaste(QClipboard::Clipboard) && holdsText(QClipboard::Clipboard))
        box->paste();
}

void showLineBoxMenu(QLineEdit *box, const QPoint &globalPos)
{
    State state;
    state.editable = !box->isReadOnly();
    state.canUndo = box->isUndoAvailable();
    state.canRedo = box->isRedoAvailable();
    state.selected = box->hasSelectedText();
    state.canCopy = box->echoMode() == QLineEdit::Normal;
    state.canPaste = RichTextBox::CanPaste();
    state.empty = box->text().isEmpty();
    // The menu runs its own loop: the box may be gone when an item runs.
    const QPointer<QLineEdit> b(box);
    Actions actions;
    actions.undo = [b] { if (b) b->undo(); };
    actions.redo = [b] { if (b) b->redo(); };
    actions.cut = [b] { if (b) b->cut(); };
    actions.copy = [b] { if (b) b->copy(); };
    actions.paste = [b] { if (b) pasteInto(b); };
    actions.remove = [b] { if (b) b->del(); };
    actions.selectAll = [b] { if (b) b->selectAll(); };
    exec(box, globalPos, state, actions);
}

// The paste roads and the right-click menu of every one-line box, which in
// Qt's own form ask the program holding the clipboard and wait on it.
class LineBoxGuard : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            if (!static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste))
                return false;
            QLineEdit *box = lineBoxOf(watched);
            if (!box || box->isReadOnly())
                return false;
            event->accept();
            pasteInto(box);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            // The box pastes the selection itself, once its owner answers;
            // an empty selection inserts nothing.
            auto *box = qobject_cast<QLineEdit *>(watched);
            if (!box || box->isReadOnly() || static_cast<QMouseEvent *>(event)->button() != Qt::MiddleButton
                || readyToPaste(QClipboard::Selection))
                return false;
            event->accept();
            return true;
        }
        case QEvent::ContextMenu: {
            // Only where the box would show Qt's standard menu: a box with a
            // menu of its own, or none, is left alone (a combo box's or a
            // spin box's inner box has none; the event then comes to them).
            auto *w = qobject_cast<QWidget *>(watched);
            QLineEdit *box = lineBoxOf(watched);
            if (!box || w->contextMenuPolicy() != Qt::DefaultContextMenu)
                return false;
            event->accept();
            showLineBoxMenu(box, static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        }
        default:
            return false;
        }
    }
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

bool holdsText(QClipboard::Mode mode)
{
    return !QGuiApplication::clipboard()->text(mode).isEmpty();
}

void guardEveryLineBox()
{
    static QPointer<LineBoxGuard> guard;
    if (guard || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    guard = new LineBoxGuard(qApp);
    qApp->installEventFilter(guard);
}

} // namespace editmenu
