#pragma once
#include <functional>

// The one-second check: the alarm, then the stored reminders. Run by exactly
// one timer at a time (the start window's, or a tray icon's while the
// program is in the tray).
void CheckAlarmAndReminders();

// The reminder step; the Reminder section installs it.
extern std::function<void()> ReminderCheckStep;
