#pragma once
#include <QClipboard>
#include <functional>

class QLineEdit;
class QPoint;
class QWidget;

// The edit menu of the program's text boxes. Qt's standard one asks the
// program holding the clipboard for its formats before it shows, which
// waits on that program (seconds a format when it hangs); this one is built
// from what is known without asking, and its Paste, like every paste road,
// waits on that program a moment at most.
namespace editmenu {

struct State {
    bool editable = true;
    bool canUndo = false;
    bool canRedo = false;
    bool selected = false;  // text selected (Cut, Copy, Delete)
    bool canCopy = true;    // false where the text must not leave the box
    bool canPaste = false;
    bool empty = true;      // nothing to select
};

struct Actions {
    std::function<void()> undo, redo, cut, copy, paste, remove, selectAll;
};

// Shows the menu at `globalPos` and runs the chosen item.
void exec(QWidget *parent, const QPoint &globalPos, const State &state, const Actions &actions);

// Whether a paste from `mode` may go ahead: at once for content of our own
// or where nobody need be asked; otherwise only when the program holding it
// answers within a second. Beeps when it does not.
bool readyToPaste(QClipboard::Mode mode);

// Whether the clipboard (or the X11 selection) holds text, asked only once
// readyToPaste said its owner answers. A paste of nothing changes nothing:
// a selection stays where it is.
bool holdsText(QClipboard::Mode mode);

// From here on every one-line box of the program (its own, those of
// editable combo boxes and spin boxes, those in Qt's dialogs) gets that menu
// on a right click, and its pastes (the paste keys, the menu and, on X11,
// the middle button) wait on the clipboard a moment at most and do nothing
// when there is no text to paste. Installed once for the application; the
// rich-text box has the same roads of its own.
void guardEveryLineBox();

} // namespace editmenu
