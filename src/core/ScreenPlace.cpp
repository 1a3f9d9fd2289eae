#include "core/ScreenPlace.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ScreenPlace {

QScreen *workScreen(const QWidget *from)
{
    if (from && from->isVisible() && from->window()->screen())
        return from->window()->screen();
    if (QWidget *active = QApplication::activeWindow())
        if (active->screen())
            return active->screen();
    if (QScreen *s = QGuiApplication::screenAt(QCursor::pos()))
        return s;
    return QGuiApplication::primaryScreen();
}

QRect availableArea(const QWidget *from)
{
    if (QScreen *s = workScreen(from))
        return s->availableGeometry();
    return QRect(0, 0, 800, 600);
}

QPoint centred(const QSize &outer, const QRect &area)
{
    const int x = area.left() + (area.width() - outer.width()) / 2;
    const int y = area.top() + (area.height() - outer.height()) / 2;
    return QPoint(qMax(area.left(), x), qMax(area.top(), y));
}

void centre(QWidget *window, const QWidget *from)
{
    if (!window)
        return;
    // Before the first show the frame is not known yet; the window's own
    // size is the best measure then.
    const QSize outer = window->isVisible() ? window->frameGeometry().size() : window->size();
    window->move(centred(outer, availableArea(from)));
}

void fitAndCentre(QWidget *window, const QSize &design)
{
    if (!window)
        return;
    const QRect area = availableArea(window);
    // The frame as the window manager drew it, once shown; before that a
    // title bar and borders as large as the common ones at this scale.
    QSize frame = window->frameGeometry().size() - window->size();
    if (!window->isVisible() || frame.isEmpty())
        frame = QSize(12, 40);
    // Two pixels to spare: on a desktop scaled by a fraction, the frame's
    // size in Qt's pixels is rounded.
    const QSize inner = design.boundedTo(area.size() - frame - QSize(2, 2)).expandedTo(window->minimumSize());
    window->resize(inner);
    const QPoint outerTopLeft = centred(inner + frame, area);
    // move() places the frame's corner for a shown window.
    window->move(outerTopLeft);
}

namespace {
// Fits the window again at its first move with a frame round it.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget *window, const QSize &design) : QObject(window), m_window(window), m_design(design) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Move && m_window->isVisible()
            && m_window->frameGeometry().size() != m_window->size()) {
            deleteLater();
            m_window->removeEventFilter(this);
            fitAndCentre(m_window, m_design);
        }
        return false;
    }

private:
    QWidget *m_window;
    QSize m_design;
};
} // namespace

void fitAndCentreFramed(QWidget *window, const QSize &design)
{
    if (!window)
        return;
    fitAndCentre(window, design);
    window->installEventFilter(new FrameWatch(window, design));
}

bool dialogOpen()
{
    if (QApplication::activeModalWidget())
        return true;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QDialog *>(w))
            return true;
    return false;
}

void showRaised(QWidget *window)
{
    if (!window)
        return;
    const bool quiet = dialogOpen();
    if (!window->isVisible()) {
        // Mapped without the keyboard: the window manager leaves the focus
        // where it is.
        window->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
        window->show();
    }
    window->raise();
    if (!quiet)
        window->activateWindow();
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
