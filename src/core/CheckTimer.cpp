#include "core/CheckTimer.h"
#include "core/Check.h"

#include <QDateTime>
#include <QList>
#include <QTimer>

namespace {
struct State {
    QList<CheckTimerSwitch *> on; // oldest first; the last one runs the check
    QTimer *timer = nullptr;
    bool manual = false;
    bool busy = false;
    qint64 runs = 0;
};
State &state()
{
    static State s;
    return s;
}

// Just after the next whole second, so each second is seen once even when
// the system wakes the timer a little early or late.
int msToNextSecond()
{
    const qint64 ms = QDateTime::currentMSecsSinceEpoch() % 1000;
    return int(1000 - ms) + 5;
}

void runTick();

void schedule()
{
    State &s = state();
    if (s.manual || s.on.isEmpty() || s.busy) {
        if (s.timer && (s.manual || s.on.isEmpty()))
            s.timer->stop();
        return;
    }
    if (!s.timer) {
        s.timer = new QTimer;
        s.timer->setSingleShot(true);
        s.timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(s.timer, &QTimer::timeout, [] { runTick(); });
    }
    if (!s.timer->isActive())
        s.timer->start(msToNextSecond());
}

void runTick()
{
    State &s = state();
    if (s.on.isEmpty() || s.busy)
        return;
    // A reminder sound may spin an event loop inside the check: no second
    // tick may start meanwhile, so the next one is armed only afterwards.
    s.busy = true;
    ++s.runs;
    CheckAlarmAndReminders();
    QList<QPointer<CheckTimerSwitch>> after;
    for (CheckTimerSwitch *sw : s.on)
        after << sw;
    for (const auto &sw : after)
        if (sw && sw->isActive())
            emit sw->timeout();
    s.busy = false;
    schedule();
}
} // namespace

CheckTimerSwitch::CheckTimerSwitch(QObject *owner, QString *clockLabel)
    : QObject(owner), m_owner(owner), m_clockLabel(clockLabel)
{
}

CheckTimerSwitch::~CheckTimerSwitch() { stop(); }

void CheckTimerSwitch::start()
{
    State &s = state();
    // Switching on again makes this switch the runner once more.
    s.on.removeAll(this);
    s.on.append(this);
    m_on = true;
    schedule();
}

void CheckTimerSwitch::stop()
{
    State &s = state();
    s.on.removeAll(this);
    m_on = false;
    schedule();
}

namespace CheckTimer {
CheckTimerSwitch *runner()
{
    const State &s = state();
    return s.on.isEmpty() ? nullptr : s.on.last();
}

QObject *runnerOwner()
{
    CheckTimerSwitch *r = runner();
    return r ? r->owner() : nullptr;
}

QString *runnerClockLabel()
{
    CheckTimerSwitch *r = runner();
    return r ? r->clockLabel() : nullptr;
}

bool isRunning() { return !state().on.isEmpty(); }
int switchesOn() { return int(state().on.size()); }

void setManual(bool manual)
{
    state().manual = manual;
    schedule();
}

void tick() { runTick(); }
qint64 runs() { return state().runs; }
void resetCount() { state().runs = 0; }
} // namespace CheckTimer
