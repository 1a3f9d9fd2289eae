#pragma once

class QWidget;

// Draws a window's contents smaller, by `factor` (below 1): every control's
// place and size and every font, so a window whose design does not fit the
// screen's free area keeps its layout at a size that does. Controls a
// layout places, and the parts of Qt's compound controls (scroll areas,
// combo boxes, spin boxes, calendars, tool bars, buttons), are left to
// their owners, which follow the new sizes. Pictures are the window's
// business: `scaleFactor` tells a picture control by how much to draw them.
void scaleContents(QWidget *window, double factor);

// The factor the window's contents were drawn smaller by (1 when not).
double scaleFactor(const QWidget *w);
