#pragma once
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// Where the program's windows open on the desktop.
namespace ScreenPlace {

// The screen the user works on: that of `from` (the window a new one comes
// from) when it is shown, else that of the program's active window, else
// the one under the pointer (a tray menu, or another program in front),
// else the primary screen.
QScreen *workScreen(const QWidget *from = nullptr);

// That screen's area left free by panels, in Qt's logical pixels.
QRect availableArea(const QWidget *from = nullptr);

// The top left corner that centres a window of this outer size within the
// area. A window larger than the area keeps its top and left edges on it,
// so its title, close picture and drag strip can be reached.
QPoint centred(const QSize &outer, const QRect &area);

// Moves a top-level window to the centre of the available area of the
// screen the user works on.
void centre(QWidget *window, const QWidget *from = nullptr);

// Gives a framed window at most its design size within the available
// area and centres it there, frame included. Before the first show the
// frame is not known: a title bar's room is allowed for.
void fitAndCentre(QWidget *window, const QSize &design);
// The same before a framed window's first show, and once more when the
// window manager has put its frame round it and the frame's real size is
// known.
void fitAndCentreFramed(QWidget *window, const QSize &design);

// Shows and raises a window the program opens by itself (the alarm, a
// reminder's note). It takes the keyboard only when none of the program's
// dialogs is open: a dialog being typed into keeps the keys.
void showRaised(QWidget *window);
// Whether one of the program's dialogs is on the screen.
bool dialogOpen();

// Step between notes opened one after another.
constexpr int kCascadeStep = 24;

// The first place from `start` on, stepping down and right, at which no
// window of `taken` stands: notes opened one after another show as a
// stack instead of exactly covering each other. A step that would carry
// the window past the area's right or bottom edge goes on from the area's
// top left corner.
QPoint cascaded(QPoint start, const QSize &outer, const QList<QPoint> &taken, const QRect &area);

} // namespace ScreenPlace
