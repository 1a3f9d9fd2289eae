#include "platform/DialogPlace.h"

#include <QBasicTimer>
#include <QEvent>
#include <QTimerEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace platform {

QWidget *shownParent(QWidget *parent)
{
    return parent && parent->window()->isVisible() ? parent : nullptr;
}

namespace {

class CentreWhenShown : public QObject {
public:
    explicit CentreWhenShown(QWidget *dialog) : QObject(dialog), m_dialog(dialog) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // Once the show is over and the dialog has its size.
            QTimer::singleShot(0, this, [this] { centre(); });
            // The window manager's frame may come without a move of the
            // dialog (it keeps the dialog where it was and puts the frame
            // around it): looked for a while, not only on moves.
            m_looks = 0;
            m_frameLook.start(50, this);
        } else if (event->type() == QEvent::Move) {
            centreOnceFramed();
        } else if (event->type() == QEvent::Hide) {
            m_frameLook.stop();
        }
        return false;
    }

protected:
    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() != m_frameLook.timerId())
            return;
        centreOnceFramed();
        if (m_framed || ++m_looks >= 60) // three seconds: a manager that frames nothing
            m_frameLook.stop();
    }

private:
    void centreOnceFramed()
    {
        if (m_framed || !m_dialog->isVisible() || m_dialog->frameGeometry().size() == m_dialog->size())
            return;
        m_framed = true;
        m_frameLook.stop();
        centre();
    }

    void centre()
    {
        QScreen *screen = m_dialog->screen() ? m_dialog->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QRect area = screen->availableGeometry();
        const QWidget *over = m_dialog->parentWidget() ? m_dialog->parentWidget()->window() : nullptr;
        const QRect target = over && over->isVisible() ? over->frameGeometry() : area;
        const QSize outer = m_dialog->frameGeometry().size();
        QPoint at = target.center() - QPoint(outer.width() / 2, outer.height() / 2) + QPoint(1, 1);
        // Whole on the screen's free area where it fits, its top left corner
        // there where it does not.
        at.setX(qMax(area.left(), qMin(at.x(), area.right() + 1 - outer.width())));
        at.setY(qMax(area.top(), qMin(at.y(), area.bottom() + 1 - outer.height())));
        if (at != m_dialog->frameGeometry().topLeft())
            m_dialog->move(at); // a shown window's move places its frame
    }

    QWidget *m_dialog;
    bool m_framed = false;
    QBasicTimer m_frameLook;
    int m_looks = 0;
};

} // namespace

void centreWhenShown(QWidget *dialog)
{
    if (dialog)
        dialog->installEventFilter(new CentreWhenShown(dialog));
}

} // namespace platform
