// One tick of the one-second check with a long Remind List.
//   bench_check [reminders...]      (default: 1000 10000 100000)
// 0 times the tick without reminders waiting (clock label and alarm).
// Fills the start window's hidden copy of the Remind List (row 0 the
// placeholder, then a key row "dddd, MMMM dd, yyyy/hh:mm:ss" and a text row
// per reminder, none of them due), arms the alarm for a time that is not
// reached, and times ticks one second apart, with the program's own
// reminder step.
#include "core/AlarmState.h"
#include "core/AppState.h"
#include "core/Check.h"
#include "core/Forms.h"
#include "core/ReminderCheck.h"
#include "core/frmStart.h"
#include "platform/Clock.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
QString keyOf(const QDateTime &t)
{
    return QLocale().toString(t.date(), QStringLiteral("dddd, MMMM dd, yyyy")) + QLatin1Char('/')
           + t.time().toString(QStringLiteral("hh:mm:ss"));
}

// Reminders fired during the run (none should be).
int g_matches = 0;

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
    QObject::connect(&ReminderCheck::instance(), &ReminderCheck::fired, [] { ++g_matches; });
    frmStart *start = Forms::get<frmStart>();
    std::printf("%10s %12s %12s %12s\n", "reminders", "median us", "p95 us", "max us");
    for (int n : sizes) {
        fill(start->MS2, n, base);
        AppState::RemindPending = n > 0;
        AlarmState::arm(QStringLiteral("23:59:00"), QTime(23, 59), QString());
        ResetCheck();
        CheckAlarmAndReminders();
        const int ticks = 300;
        std::vector<double> us;
        us.reserve(ticks);
        for (int i = 0; i < ticks; ++i) {
            clock.advance(1);
            QElapsedTimer t;
            t.start();
            CheckAlarmAndReminders();
            us.push_back(t.nsecsElapsed() / 1000.0);
        }
        std::sort(us.begin(), us.end());
        std::printf("%10d %12.1f %12.1f %12.1f\n", n, us[us.size() / 2], us[us.size() * 95 / 100], us.back());
    }
    if (g_matches != 0)
        std::printf("unexpected: %d reminders matched\n", g_matches);
    return 0;
}
