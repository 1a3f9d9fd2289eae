// One tick of the one-second check with a long Remind List.
//   bench_check [reminders...]      (default: 0 1000 10000 100000)
// 0 times the tick without reminders waiting (clock label and alarm). The
// first tick after filling (the step reads every key once) is shown apart;
// both repeat until their medians settle.
// Fills the start window's hidden copy of the Remind List (row 0 the
// placeholder, then a key row "dddd, MMMM dd, yyyy/hh:mm:ss" and a text row
// per reminder, none of them due), arms the alarm for a time that is not
// reached, and times ticks one second apart with the real reminder step;
// a final tick after a night asleep shows the cost of a long catch-up.
#include "../support/BenchSupport.h"
#include "core/AlarmState.h"
#include "core/AppState.h"
#include "core/Check.h"
#include "core/Forms.h"
#include "core/ReminderCheck.h"
#include "core/ReminderKey.h"
#include "core/frmStart.h"
#include "platform/Clock.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
QString keyOf(const QDateTime &t) { return ReminderKey::format(t); }

void fill(GridModel &ms2, int reminders, const QDateTime &base)
{
    reminders = std::max(reminders, 0);
    ms2.setSize(1 + 2 * reminders, 1);
    for (int i = 0; i < reminders; ++i) {
        // A week ahead and later: never due during the run.
        const QDateTime at = base.addDays(7).addSecs(60LL * i);
        ms2.setText(1 + 2 * i, 0, keyOf(QDateTime(at.date(), QTime(at.time().hour(), at.time().minute()))));
        ms2.setText(2 + 2 * i, 0, QStringLiteral("Reminder number %1").arg(i));
    }
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    platform::Paths::setDataDir(home.path());
    platform::Paths::setSettingsFile(home.path() + QStringLiteral("/settings.ini"));
    const QDateTime base(QDate(2026, 3, 2), QTime(6, 0, 0));
    platform::FakeClock clock(base);
    platform::Clock::install(&clock);

    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(atoi(argv[i]));
    if (sizes.empty())
        sizes = {0, 1000, 10000, 100000};

    ReminderCheck::install();
    frmStart *start = Forms::get<frmStart>();
    std::printf("%10s %12s %12s %12s %14s %14s %6s\n", "reminders", "median us", "p95 us", "max us", "after 8 h us",
                "first tick us", "runs");
    bool ok = true;
    for (int n : sizes) {
        fill(start->MS2, n, base);
        std::vector<double> us;
        // The first tick after the list is loaded (as at start-up: nothing
        // read yet) and the steady ticks after it, repeated until both
        // settle.
        const bench::Steady steady = bench::untilSteady(2, [&](std::vector<double> &v) {
            ReminderCheck::instance().reset();
            clock.set(base);
            AppState::RemindPending = n > 0;
            AlarmState::arm(QStringLiteral("23:59:00"), QTime(23, 59), QString());
            ResetCheck();
            QElapsedTimer first;
            first.start();
            CheckAlarmAndReminders();
            v[0] = first.nsecsElapsed() / 1000.0;
            const int ticks = 300;
            us.clear();
            us.reserve(ticks);
            for (int i = 0; i < ticks; ++i) {
                clock.advance(1);
                QElapsedTimer t;
                t.start();
                CheckAlarmAndReminders();
                us.push_back(t.nsecsElapsed() / 1000.0);
            }
            v[1] = bench::median(us);
        }, 3, 15);
        std::sort(us.begin(), us.end());
        // Armed for a minute ago: the night does not reach it.
        const QTime past = clock.now().addSecs(-60).time();
        AlarmState::arm(past.toString(QStringLiteral("hh:mm:00")), QTime(past.hour(), past.minute()), QString());
        clock.advance(8 * 3600);
        QElapsedTimer t;
        t.start();
        CheckAlarmAndReminders();
        const double asleep = t.nsecsElapsed() / 1000.0;
        std::printf("%10d %12.1f %12.1f %12.1f %14.1f %14.1f %6d\n", n, steady.medians[1], us[us.size() * 95 / 100],
                    us.back(), asleep, steady.medians[0], steady.runs);
        // The first tick must not stall the window: one screen frame at
        // 10,000 reminders, and in proportion beyond; a steady tick stays
        // far below a frame whatever the list.
        const double firstLimit = 16.0 * std::max(1, n / 10000);
        const double firstMs = steady.medians[0] / 1000, tickMs = steady.medians[1] / 1000;
        const char *noisy0 = steady.noisy[0] ? " (noisy)" : "", *noisy1 = steady.noisy[1] ? " (noisy)" : "";
        std::printf("ROW|check, first tick, %d reminders|%.2f ms|-|-|<= %.0f ms|%s%s\n", n, firstMs, firstLimit,
                    firstMs <= firstLimit ? "met" : "NOT MET", noisy0);
        std::printf("ROW|check, steady tick, %d reminders|%.3f ms|-|-|<= 1 ms|%s%s\n", n, tickMs,
                    tickMs <= 1.0 ? "met" : "NOT MET", noisy1);
        ok = ok && firstMs <= firstLimit && tickMs <= 1.0;
    }
    return ok ? 0 : 1;
}
