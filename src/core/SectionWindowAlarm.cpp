// The frame's alarm widgets: the armed time in red, Set and Stop pictures.
#include "core/AppState.h"
#include "core/Forms.h"
#include "core/SectionWindow.h"

void SectionWindow::imgSet_Click()
{
    // The alarm dialog arms; the display follows at the next activation.
    if (QWidget *w = Forms::show(QStringLiteral("frmAlSet"))) {
        w->raise();
        w->activateWindow();
    }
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
    // Disarmed for the whole program; other windows follow when activated.
    AppState::AlarmOn = false;
    bAlarmShown = false;
}

void SectionWindow::ClearAlarmDisplay()
{
    imgStop_Click();
    UpdateTrayTip();
}

void SectionWindow::Form_Activate()
{
    if (AppState::AlarmOn && !bAlarmShown)
        SetAlarm0();
    else if (!AppState::AlarmOn)
        ClearAlarmDisplay();
}
