#include "core/Check.h"
#include "core/ClockFormat.h"
#include "core/Forms.h"
#include "core/frmStart.h"

std::function<void()> ReminderCheckStep;

void CheckAlarmAndReminders()
{
    if (frmStart *s = Forms::loaded<frmStart>())
        s->lblVreme = FormatClock(TimeFormatIndex);
    if (ReminderCheckStep)
        ReminderCheckStep();
}
