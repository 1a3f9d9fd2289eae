#include "core/Check.h"
#include "core/AlarmState.h"
#include "core/AppState.h"
#include "core/CheckTimer.h"
#include "core/ClockFormat.h"
#include "core/Forms.h"
#include "core/LocalTime.h"
#include "core/frmAlarm.h"
#include "core/frmOptions.h"
#include "core/frmStart.h"
#include "core/xn.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/Sound.h"

#include <QFileInfo>

#include <QList>
#include <QPointer>
#include <QTimer>

std::function<void()> ReminderCheckStep;

namespace {
QDateTime g_lastSecond; // last second handled; invalid before the first tick
CheckSpan g_span;
bool g_running = false;

// The same moment without its milliseconds. Not by setting the wall-clock
// time again: in an hour the clock shows twice, that may pick the other one.
QDateTime wholeSecond(const QDateTime &t) { return t.addMSecs(-t.time().msec()); }

// True when the clock shows the armed time of day on a second in [first,
// last], by the reminders' rule at a clock change: a skipped time rings when
// the clock goes on after the gap, a doubled one at its next passing.
bool alarmDueIn(const QDateTime &first, const QDateTime &last)
{
    if (!AppState::AlarmOn || !AppState::AlarmTime.isValid())
        return false;
    const QDateTime at = LocalTime::nextShowing(AppState::AlarmTime, first);
    return at.isValid() && at <= last;
}
} // namespace

const CheckSpan &CurrentCheckSpan() { return g_span; }

void ResetCheck()
{
    g_lastSecond = QDateTime();
    g_span = CheckSpan();
}

void CheckAlarmAndReminders()
{
    // The check may show windows; a nested event loop must not run it again.
    if (g_running)
        return;
    g_running = true;
    struct Guard { ~Guard() { g_running = false; } } guard;

    // The clock of whoever runs the check now (start window or tray icon).
    if (QString *label = CheckTimer::runnerClockLabel())
        *label = FormatClock(TimeFormatIndex);
    else if (frmStart *s = Forms::loaded<frmStart>())
        s->lblVreme = FormatClock(TimeFormatIndex);

    const QDateTime now = wholeSecond(platform::Clock::current().now());
    if (!now.isValid())
        return;
    QDateTime first;
    if (!g_lastSecond.isValid() || now < g_lastSecond)
        first = now;
    else if (now == g_lastSecond)
        return; // this second has been handled already
    else
        first = g_lastSecond.addSecs(1);
    g_lastSecond = now;
    g_span = {first, now};

    if (alarmDueIn(first, now))
        FireAlarm();

    if (ReminderCheckStep)
        ReminderCheckStep();
}

void FireAlarm()
{
    // Disarm first: whatever happens while the alarm shows, it fires once.
    const bool malvorinPlayer = frmOptions::useMalvorinPlayer();
    StopAlarm();
    if (malvorinPlayer) {
        Forms::get<frmAlarm>()->ring();
        return;
    }
    if (AppState::AlarmSoundFile.isEmpty())
        AppState::AlarmSoundFile = AlarmState::defaultSoundFile();
    const QString chosen = AppState::AlarmSoundFile;
    xn *note = Forms::get<xn>();
    note->showAlarmMessage(platform::Paths::dataFile(QStringLiteral("Msg.txt")));
    // An alarm is never silent: when the desktop cannot play the chosen
    // sound, the program's own player plays "Alarm.wav" and the note, with
    // the alarm's message, says why. A handler that fails late, after the
    // user has closed the note, played for as long as the note stood: the
    // user has had the alarm, and no second one is raised.
    const QPointer<xn> shown(note);
    const auto playOwnSound = [shown, chosen](const QString &fault) {
        if (!shown || !shown->isVisible())
            return;
        shown->addNotice(AlarmState::playInstead(chosen, fault, false));
    };
    if (!QFileInfo(chosen).isFile()) {
        playOwnSound(AlarmState::missingSound(chosen));
        return;
    }
    platform::Shell::current().openChecked(chosen, [playOwnSound, chosen](bool ok) {
        if (!ok)
            playOwnSound(AlarmState::unplayedSound(chosen));
    });
}

void StopAlarm()
{
    if (frmStart *s = Forms::loaded<frmStart>())
        s->lblAlarm.clear();
    AlarmState::disarm();
}

