#pragma once
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the program's windows open on the desktop.
namespace ScreenPlace {

// The primary screen's area left free by panels, in Qt's logical pixels.
QRect availableArea();

// The top left corner that centres a window of this outer size within the
// area. A window larger than the area keeps its top and left edges on it,
// so its title, close picture and drag strip can be reached.
QPoint centred(const QSize &outer, const QRect &area);

// Moves a top-level window to the centre of the available area.
void centre(QWidget *window);

// Step between notes opened one after another.
constexpr int kCascadeStep = 24;

// The first place from `start` on, stepping down and right, at which no
// window of `taken` stands: notes opened one after another show as a
// stack instead of exactly covering each other. A step that would carry
// the window past the area's right or bottom edge goes on from the area's
// top left corner.
QPoint cascaded(QPoint start, const QSize &outer, const QList<QPoint> &taken, const QRect &area);

} // namespace ScreenPlace
