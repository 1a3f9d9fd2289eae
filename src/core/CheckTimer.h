#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

// The one-second alarm and reminder check must run exactly once a second:
// an alarm or a reminder that is looked at twice, or not at all, fires
// twice or a day late. So there is a single timer, owned here, and the
// start window (its Timer23) and every tray icon (its Timer1) only hold a
// switch on it. The check runs once a second while any switch is on, on
// behalf of the switch that was switched on last ("the runner"): its
// owner's clock label gets the time. Ticks come just after each whole
// second of the wall clock so that no second is skipped by timer drift.
class CheckTimerSwitch : public QObject {
    Q_OBJECT
public:
    // `clockLabel` is the owner's hidden clock text the check writes while
    // this switch runs it; it must live as long as the switch.
    explicit CheckTimerSwitch(QObject *owner, QString *clockLabel = nullptr);
    ~CheckTimerSwitch() override;

    // The usual timer words, so owners read as they always have.
    void start();
    void stop();
    void setEnabled(bool on) { on ? start() : stop(); }
    bool isActive() const { return m_on; }
    bool isEnabled() const { return m_on; }
    // Always 1000: the check is once a second, whoever runs it.
    int interval() const { return 1000; }
    void setInterval(int) {}

    QObject *owner() const { return m_owner; }
    QString *clockLabel() const { return m_clockLabel; }

signals:
    // After each check run while this switch is on (whether or not it is
    // the runner), for owners with per-second work of their own.
    void timeout();

private:
    QPointer<QObject> m_owner;
    QString *m_clockLabel;
    bool m_on = false;
};

namespace CheckTimer {
// The switch that runs the check now (the last switched on), or nullptr.
CheckTimerSwitch *runner();
// Its owner: the start window or a tray icon; nullptr while none runs.
QObject *runnerOwner();
// The clock text of the runner's owner, or nullptr.
QString *runnerClockLabel();
// True while any switch is on.
bool isRunning();
// Switches on now.
int switchesOn();

// Tests drive the check by hand: with manual mode on, the real timer never
// starts and tick() runs one second's check exactly as the timer would.
void setManual(bool manual);
void tick();
// Check runs since start (or since resetCount()).
qint64 runs();
void resetCount();
} // namespace CheckTimer
