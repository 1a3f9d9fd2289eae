#pragma once
#include <QDateTime>

namespace platform {

// Where "now" comes from. Everything that compares against the current time
// asks this, so the one-second check can be driven by tests without waiting.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;

    static Clock &current();
    // Takes no ownership; pass nullptr to go back to the system clock.
    static void install(Clock *clock);
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// A clock that stands still until told otherwise.
class FakeClock : public Clock {
public:
    explicit FakeClock(const QDateTime &t = QDateTime(QDate(2026, 1, 1), QTime(0, 0))) : m_now(t) {}
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &t) { m_now = t; }
    void advance(qint64 seconds) { m_now = m_now.addSecs(seconds); }
private:
    QDateTime m_now;
};

} // namespace platform
