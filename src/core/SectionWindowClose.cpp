// The frame's Close: refuse while an alarm shows, go to the tray while
// stickers are open or the program lives in the tray, else end the program.
#include "core/AppState.h"
#include "core/SectionWindow.h"
#include "core/Settings.h"
#include "core/SharedRoutines.h"
#include "platform/Prompts.h"

void SectionWindow::imgExit_Click()
{
    if (!lblAlarm->text().isEmpty()) {
        platform::Prompts::current().message(
            this,
            QStringLiteral("The alarm is set.\r\nMinimaze program to system tray, or\r\ndisable alarm before you quit."),
            platform::Prompts::Information, platform::Prompts::OkOnly, QStringLiteral("Malvorin"));
        return;
    }
    if (!confirmClose())
        return;
    if (AppState::OpenStickerCount > 0) {
        imgMini_Click();
        return;
    }
    bool ok = false;
    const double start = GetRegSetting(QStringLiteral("Malvorin"), QStringLiteral("Reg"), QStringLiteral("Start"),
                                       QStringLiteral("0"))
                             .toString()
                             .trimmed()
                             .toDouble(&ok);
    if (ok && start == 1.0) {
        imgMini_Click();
        return;
    }
    ShutDownAll();
}
