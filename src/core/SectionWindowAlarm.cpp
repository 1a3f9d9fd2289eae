// The frame's alarm widgets: the armed time in red, Set and Stop pictures.
// The display itself is AlarmWidgets; these are the window's entry points.
#include "core/AlarmWidgets.h"
#include "core/SectionWindow.h"

void SectionWindow::imgSet_Click() { alarmWidgets->imgSet_Click(); }

void SectionWindow::SetAlarm0()
{
    alarmWidgets->SetAlarm0();
    bAlarmShown = alarmWidgets->bAlarmShown;
}

void SectionWindow::lblAlarm_Change() { alarmWidgets->lblAlarm_Change(); }

void SectionWindow::imgStop_Click()
{
    alarmWidgets->imgStop_Click();
    bAlarmShown = alarmWidgets->bAlarmShown;
}

void SectionWindow::ClearAlarmDisplay()
{
    alarmWidgets->ClearAlarmDisplay();
    bAlarmShown = alarmWidgets->bAlarmShown;
}

void SectionWindow::Form_Activate()
{
    alarmWidgets->Form_Activate();
    bAlarmShown = alarmWidgets->bAlarmShown;
}
