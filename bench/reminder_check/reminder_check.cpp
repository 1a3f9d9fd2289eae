// The one-second check with many stored reminders: loading "tmp2.brf" at
// start, the first tick (reads every key), a steady tick, and firing one
// reminder (sound, note, list and file updated).
//   reminder_check [reminders]      (default 10000)
#include "core/Check.h"
#include "core/Forms.h"
#include "core/GridFile.h"
#include "core/ReminderCheck.h"
#include "core/ReminderKey.h"
#include "core/frmStart.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    // The start window that holds the list is a widget.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? atoi(argv[1]) : 10000;
    QTemporaryDir dir;
    platform::Paths::setDataDir(dir.path());
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0));
    platform::FakeClock clock(start);
    platform::Clock::install(&clock);
    platform::FakeSound sound;
    platform::Sound::install(&sound);
    platform::ScriptedPrompts prompts;
    platform::Prompts::install(&prompts);

    GridModel list;
    list.setSize(1 + 2 * count, 1);
    for (int i = 0; i < count; ++i) {
        const QDateTime at = start.addSecs(60LL * (i + 1));
        list.setText(1 + 2 * i, 0, ReminderKey::format(at));
        list.setText(2 + 2 * i, 0, QStringLiteral("Reminder number %1").arg(i));
    }
    GridFile::WriteGridFile(platform::Paths::dataFile(QStringLiteral("tmp2.brf")), list);

    QElapsedTimer t;
    ReminderCheck::install();
    frmStart::showHub = [] {};
    t.start();
    Forms::get<frmStart>()->Form_Load();
    Forms::get<frmStart>()->Timer23.stop();
    const double loadMs = t.nsecsElapsed() / 1e6;

    t.restart();
    CheckAlarmAndReminders();
    const double firstMs = t.nsecsElapsed() / 1e6;

    const int ticks = 10000;
    t.restart();
    for (int i = 0; i < ticks; ++i)
        CheckAlarmAndReminders();
    const double tickUs = t.nsecsElapsed() / 1e3 / ticks;

    clock.set(start.addSecs(60));
    t.restart();
    CheckAlarmAndReminders();
    sound.finish();
    const double fireMs = t.nsecsElapsed() / 1e6;
    const int left = (Forms::get<frmStart>()->MS2.rows() - 1) / 2;

    std::printf("reminders stored      %d\n", count);
    std::printf("load at start         %.2f ms\n", loadMs);
    std::printf("first tick            %.2f ms\n", firstMs);
    std::printf("steady tick           %.2f us\n", tickUs);
    std::printf("fire one (save list)  %.2f ms, %d left\n", fireMs, left);
    // The first tick reads every key: it must not stall the window (one
    // screen frame at 10,000 reminders, and in proportion beyond).
    const double limit = 16.0 * std::max(1, count / 10000);
    std::printf("ROW|first tick, %d reminders|%.1f ms|-|-|<= %.0f ms|%s\n", count, firstMs, limit,
                firstMs <= limit ? "met" : "NOT MET");
    return left == count - 1 ? 0 : 1;
}
