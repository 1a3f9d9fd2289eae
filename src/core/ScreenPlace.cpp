#include "core/ScreenPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ScreenPlace {

QRect availableArea()
{
    if (QScreen *s = QGuiApplication::primaryScreen())
        return s->availableGeometry();
    return QRect(0, 0, 800, 600);
}

QPoint centred(const QSize &outer, const QRect &area)
{
    const int x = area.left() + (area.width() - outer.width()) / 2;
    const int y = area.top() + (area.height() - outer.height()) / 2;
    return QPoint(qMax(area.left(), x), qMax(area.top(), y));
}

void centre(QWidget *window)
{
    if (!window)
        return;
    // Before the first show the frame is not known yet; the window's own
    // size is the best measure then.
    const QSize outer = window->isVisible() ? window->frameGeometry().size() : window->size();
    window->move(centred(outer, availableArea()));
}

QPoint cascaded(QPoint start, const QSize &outer, const QList<QPoint> &taken, const QRect &area)
{
    // A window a pixel or two off another still hides it.
    const auto isTaken = [&taken](const QPoint &p) {
        for (const QPoint &t : taken)
            if (qAbs(t.x() - p.x()) < kCascadeStep / 2 && qAbs(t.y() - p.y()) < kCascadeStep / 2)
                return true;
        return false;
    };
    QPoint p = start;
    // Bounded: every place of the cycle tried once at most.
    for (int i = 0; i <= taken.size(); ++i) {
        if (!isTaken(p))
            return p;
        p += QPoint(kCascadeStep, kCascadeStep);
        if (p.x() + outer.width() > area.right() + 1 || p.y() + outer.height() > area.bottom() + 1)
            p = area.topLeft();
    }
    return p;
}

} // namespace ScreenPlace
