// The frame's Close: refuse while an alarm shows, the window's own
// unsaved-changes question, to the tray while stickers are open or the
// program lives in the tray, else end the program (Closing.cpp).
#include "core/Closing.h"
#include "core/SectionWindow.h"

void SectionWindow::imgExit_Click()
{
    FrameClose(this, lblAlarm->text(), [this] { imgMini_Click(); });
}

bool SectionWindow::confirmClose() { return Closing::askWindow(this); }
