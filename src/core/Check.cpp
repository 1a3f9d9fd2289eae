#include "core/Check.h"
#include "core/AlarmState.h"
#include "core/AppState.h"
#include "core/ClockFormat.h"
#include "core/Forms.h"
#include "core/frmAlarm.h"
#include "core/frmOptions.h"
#include "core/frmStart.h"
#include "core/xn.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Shell.h"

#include <QList>
#include <QLocale>
#include <QPointer>
#include <QTimer>

std::function<void()> ReminderCheckStep;

namespace {
QDateTime g_lastSecond; // last second handled; invalid before the first tick
CheckSpan g_span;
bool g_running = false;
// Keys of the span's seconds while the span is short; empty for a long one.
QStringList g_spanKeys;
constexpr qint64 kMaxSpanKeys = 120;
// For a long span: the date text of each of its days.
QList<QPair<QString, QDate>> g_spanDates;
constexpr qint64 kMaxSpanDays = 400;
const QString kKeyFormat = QStringLiteral("dddd, MMMM dd, yyyy/hh:mm:ss");
const QString kDateFormat = QStringLiteral("dddd, MMMM dd, yyyy");

QList<QPointer<QTimer>> &checkTimers()
{
    static QList<QPointer<QTimer>> list;
    return list;
}

QDateTime wholeSecond(const QDateTime &t)
{
    QDateTime out = t;
    const QTime tm = t.time();
    out.setTime(QTime(tm.hour(), tm.minute(), tm.second()));
    return out;
}

// True when the armed time of day falls on a second in [first, last].
bool alarmDueIn(const QDateTime &first, const QDateTime &last)
{
    if (!AppState::AlarmOn || !AppState::AlarmTime.isValid())
        return false;
    QDateTime at(first.date(), AppState::AlarmTime);
    if (at < first)
        at = QDateTime(first.date().addDays(1), AppState::AlarmTime);
    return at <= last;
}
} // namespace

const CheckSpan &CurrentCheckSpan() { return g_span; }

QString ReminderKeyOf(const QDateTime &second)
{
    return QLocale().toString(second.date(), kDateFormat) + QLatin1Char('/')
           + second.time().toString(QStringLiteral("hh:mm:ss"));
}

bool KeyInCurrentSpan(const QString &key)
{
    if (!g_span.first.isValid() || key.isEmpty())
        return false;
    if (!g_spanKeys.isEmpty()) {
        for (const QString &k : g_spanKeys)
            if (k == key)
                return true;
        return false;
    }
    QDateTime at;
    if (!g_spanDates.isEmpty()) {
        // "<date>/hh:mm:ss": only keys of the span's days are read.
        if (key.size() < 10 || key.at(key.size() - 9) != QLatin1Char('/'))
            return false;
        const QStringView date = QStringView(key).left(key.size() - 9);
        for (const auto &d : g_spanDates)
            if (date == d.first) {
                at = QDateTime(d.second, QTime::fromString(key.right(8), QStringLiteral("hh:mm:ss")));
                break;
            }
    } else {
        at = QLocale().toDateTime(key, kKeyFormat);
    }
    return at.isValid() && at >= g_span.first && at <= g_span.last;
}

void ResetCheck()
{
    g_lastSecond = QDateTime();
    g_span = CheckSpan();
    g_spanKeys.clear();
    g_spanDates.clear();
}

void CheckAlarmAndReminders()
{
    // The check may show windows; a nested event loop must not run it again.
    if (g_running)
        return;
    g_running = true;
    struct Guard { ~Guard() { g_running = false; } } guard;

    if (frmStart *s = Forms::loaded<frmStart>())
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
    g_spanKeys.clear();
    g_spanDates.clear();
    if (first.secsTo(now) < kMaxSpanKeys) {
        for (QDateTime s = first; s <= now; s = s.addSecs(1))
            g_spanKeys << ReminderKeyOf(s);
    } else if (first.date().daysTo(now.date()) < kMaxSpanDays) {
        for (QDate d = first.date(); d <= now.date(); d = d.addDays(1))
            g_spanDates.append({QLocale().toString(d, kDateFormat), d});
    }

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
    platform::Shell::current().open(AppState::AlarmSoundFile);
    xn *note = Forms::get<xn>();
    note->showAlarmMessage(platform::Paths::dataFile(QStringLiteral("Msg.txt")));
}

void StopAlarm()
{
    if (frmStart *s = Forms::loaded<frmStart>())
        s->lblAlarm.clear();
    AlarmState::disarm();
}

void RegisterCheckTimer(QTimer *timer)
{
    if (!timer)
        return;
    auto &list = checkTimers();
    for (const auto &t : list)
        if (t == timer)
            return;
    list.append(timer);
    QObject::connect(timer, &QTimer::timeout, timer, [] { CheckAlarmAndReminders(); });
}

int ActiveCheckTimers()
{
    int n = 0;
    for (const auto &t : checkTimers())
        if (t && t->isActive())
            ++n;
    return n;
}
