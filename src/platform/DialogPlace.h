#pragma once

class QWidget;

namespace platform {

// The parent a dialog is given: the window asked for when it is on the
// screen. A dialog over a window that is not (not yet shown, in the tray,
// loaded unseen) would open about that window's unshown place, at the
// screen's corner; it gets no parent and opens in the middle of the screen.
QWidget *shownParent(QWidget *parent);

// Keeps a dialog centred over its parent window (or, without one, in the
// screen's free area) as it shows: Qt places it before it has its final
// size (a message box sizes itself as it shows), and the window manager's
// frame comes later still. Call before exec().
void centreWhenShown(QWidget *dialog);

} // namespace platform
