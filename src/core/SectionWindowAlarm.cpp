// The frame's alarm widgets: the armed time in red, Set and Stop pictures.
// The display follows the alarm state in every frame window: armed, fired
// and stopped show at once, not only at the window's next activation, so no
// window shows (or refuses to close for) an alarm that no longer exists.
#include "core/AlarmState.h"
#include "core/AppState.h"
#include "core/Forms.h"
#include "core/SectionWindow.h"
#include "core/frmAlSet.h"

void SectionWindow::imgSet_Click()
{
    // The alarm dialog arms; the display follows when it does.
    frmAlSet *d = Forms::get<frmAlSet>();
    d->show();
    d->raise();
    d->activateWindow();
}

void SectionWindow::SetAlarm0()
{
    setAlarmCaption(AppState::AlarmTimeText);
    lblAlarm->setVisible(true);
    imgSet->setVisible(false);
    imgStop->setVisible(true);
    bAlarmShown = true;
}

void SectionWindow::lblAlarm_Change()
{
    const bool armed = !lblAlarm->text().isEmpty();
    imgSet->setVisible(!armed);
    imgStop->setVisible(armed);
}

void SectionWindow::imgStop_Click()
{
    imgSet->setVisible(true);
    imgStop->setVisible(false);
    setAlarmCaption(QString());
    bAlarmShown = false;
    // Disarmed for the whole program; every window's display follows.
    AlarmState::disarm();
}

void SectionWindow::ClearAlarmDisplay()
{
    imgStop_Click();
    UpdateTrayTip();
}

void SectionWindow::Form_Activate() { followAlarmState(); }

void SectionWindow::followAlarmState()
{
    if (AppState::AlarmOn) {
        // Also when shown already: the alarm may have been re-armed with
        // another time elsewhere.
        if (!bAlarmShown || lblAlarm->text() != AppState::AlarmTimeText)
            SetAlarm0();
    } else {
        ClearAlarmDisplay();
    }
}
