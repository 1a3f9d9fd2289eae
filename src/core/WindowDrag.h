#pragma once
#include <QPoint>
#include <Qt>
#include <functional>

class QWidget;

// Moves a top-level window with the pointer for as long as the button that
// started the drag is held, and not a moment longer: a press and release
// with no move between them (a touchpad tap) moves nothing, and a drag ends
// at the release of its own button, whichever button that is.
//
// The window places itself from the pointer moves it receives. The
// platform's own move (systemMove) is asked for only on the first move with
// the left button still held, never at the press: a move the window
// manager started after the button had already come up would keep the
// window on the pointer until the next click.
class WindowDrag {
public:
    // The platform's move for the left button; empty or false: by hand.
    std::function<bool(QWidget *)> systemMove;

    void press(QWidget *window, Qt::MouseButton button, const QPoint &globalPos);
    // A pointer move with these buttons held; true when the drag took it.
    bool follow(QWidget *window, Qt::MouseButtons held, const QPoint &globalPos);
    // A button came up; true when it ended the drag.
    bool release(Qt::MouseButton button);
    bool active() const { return m_button != Qt::NoButton; }

    // The platform's own move where a window cannot place itself (Wayland);
    // false on X11, where placing by hand follows the held button exactly.
    static bool platformMove(QWidget *window);

private:
    Qt::MouseButton m_button = Qt::NoButton;
    QPoint m_offset;
    bool m_firstMove = false;
};
