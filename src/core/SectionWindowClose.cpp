// The frame's Close: refuse while an alarm shows, the window's own
// unsaved-changes question, to the tray while stickers are open or the
// program lives in the tray, else end the program (Closing.cpp).
#include "core/AppState.h"
#include "core/Closing.h"
#include "core/SectionWindow.h"

#include <QCloseEvent>

void SectionWindow::imgExit_Click()
{
    FrameClose(this, lblAlarm->text(), [this] { imgMini_Click(); });
}

bool SectionWindow::confirmClose() { return Closing::askWindow(this); }

void SectionWindow::closeEvent(QCloseEvent *e)
{
    // While the program ends, its windows simply go.
    if (AppState::ShuttingDown) {
        e->accept();
        return;
    }
    // Hidden by the desktop, the window would leave the program running
    // out of reach: the own Close decides (refusal, questions, tray, end),
    // after the event, as a click on the Close picture does, since the
    // end unloads this very window.
    e->ignore();
    if (m_closeQueued)
        return;
    m_closeQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        m_closeQueued = false;
        imgExit_Click();
    }, Qt::QueuedConnection);
}
