#pragma once
#include <QDateTime>
#include <functional>

class QTimer;

// The one-second check: the clock label, the alarm, then the stored
// reminders. Each tick handles every whole second after the previous tick up
// to now, so a late or skipped tick loses nothing, and a second is never
// handled twice however many timers call it. When the clock goes backwards
// the check starts afresh from the new time.
void CheckAlarmAndReminders();

// The reminder step; the Reminder section installs it. It runs once for
// each tick that has new seconds, after the alarm.
extern std::function<void()> ReminderCheckStep;

// The seconds the current tick handles, both ends included (whole seconds,
// local time). `first` == `last` at start, after the clock went backwards,
// and for the usual one-second tick.
struct CheckSpan {
    QDateTime first;
    QDateTime last;
};
const CheckSpan &CurrentCheckSpan();

// Forgets the previous tick: the next tick handles only its own second.
void ResetCheck();

// Fires the armed alarm now (player window, or sound and alarm note) and
// disarms it.
void FireAlarm();

// Empties the start window's alarm label and disarms the alarm.
void StopAlarm();
