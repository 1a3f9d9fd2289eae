#include "core/WindowDrag.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

void WindowDrag::press(QWidget *window, Qt::MouseButton button, const QPoint &globalPos)
{
    if (active() || !window || button == Qt::NoButton)
        return; // a second button during a drag changes nothing
    m_button = button;
    m_offset = globalPos - window->pos();
    m_firstMove = true;
}

bool WindowDrag::follow(QWidget *window, Qt::MouseButtons held, const QPoint &globalPos)
{
    if (!active() || !window)
        return false;
    if (!(held & m_button)) {
        // The release went elsewhere (another window took the pointer):
        // the drag is over all the same.
        m_button = Qt::NoButton;
        return false;
    }
    if (m_firstMove) {
        m_firstMove = false;
        if (m_button == Qt::LeftButton && systemMove && systemMove(window)) {
            // The platform moves it from here until the button comes up.
            m_button = Qt::NoButton;
            return true;
        }
    }
    window->move(globalPos - m_offset);
    return true;
}

bool WindowDrag::release(Qt::MouseButton button)
{
    if (!active() || button != m_button)
        return false;
    m_button = Qt::NoButton;
    return true;
}

bool WindowDrag::platformMove(QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return false;
    QWindow *h = window ? window->windowHandle() : nullptr;
    return h && h->startSystemMove();
}
