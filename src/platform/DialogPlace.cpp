#include "platform/DialogPlace.h"

#include <QEvent>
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
        } else if (event->type() == QEvent::Move && !m_framed && m_dialog->isVisible()
                   && m_dialog->frameGeometry().size() != m_dialog->size()) {
            m_framed = true;
            centre();
        }
        return false;
    }

private:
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
};

} // namespace

void centreWhenShown(QWidget *dialog)
{
    if (dialog)
        dialog->installEventFilter(new CentreWhenShown(dialog));
}

} // namespace platform
