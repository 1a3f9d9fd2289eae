/*
 * Drives SectionTray through a window's trip to the tray and back on the tests' notification area,
 * with CheckTimer in manual mode so each second of the check runs only when a test calls tick.
 * init starts the start form's Timer23 and swaps EndProcess for a counter. Each test then builds a
 * QWidget and a SectionTray, sets its alarmShown hook, calls TrayStep, and plays mouse messages or
 * menu choices on the single icon. The checks cover window visibility, the icon's tip and picture,
 * the menu's captions and which object's timer owns the check.
 */
#include "TestEnv.h"
#include "core/AppState.h"
#include "core/Check.h"
#include "core/CheckTimer.h"
#include "core/Forms.h"
#include "core/SectionTray.h"
#include "core/SharedRoutines.h"
#include "core/TrayIcon.h"
#include "core/frmStart.h"

#include <QWidget>
#include <QtTest>

using platform::Prompts;

// A window's road to the tray and back, on the tests' notification area.
class tst_TrayRoad : public QObject {
    Q_OBJECT
    TestEnv *env = nullptr;
    // Counts calls to EndProcess, which init replaces, so a test can see how often Exit reaches
    // it.
    int ended = 0;

    // Null unless exactly one icon is shown, so a second icon or none fails the QVERIFY that
    // follows.
    static TestTrayIcon *onlyIcon()
    {
        const auto icons = TestTrayIcon::shown();
        return icons.size() == 1 ? icons.first() : nullptr;
    }
    // Timer23 runs before TrayStep (init starts it) and again after the way back; tests read it
    // alongside CheckTimer::runnerOwner.
    static bool startTimerOn() { return Forms::get<frmStart>()->Timer23.isActive(); }
    // One second of the check, run by the tray icon's timer.
    static void tickTray(SectionTray &road)
    {
        // On a mismatch QCOMPARE returns from this helper only; QtTest records the failure and the
        // calling test goes on.
        QCOMPARE(CheckTimer::runnerOwner(), road.tray());
        CheckTimer::tick();
    }

private slots:
    void init()
    {
        env = new TestEnv;
        TestTrayIcon::install();
        // In manual mode the check runs only on CheckTimer::tick; resetCount zeroes the runs so
        // plainTrayAndBack can expect exactly three.
        CheckTimer::setManual(true);
        CheckTimer::resetCount();
        ended = 0;
        // Exit in the tray menu calls EndProcess; here it only bumps ended, reset to zero just
        // above.
        EndProcess = [this] { ++ended; };
        // Each test starts as a shown window would, with this timer as the one switch-on that
        // TrayStep must not add to.
        Forms::get<frmStart>()->Timer23.start();
    }
    void cleanup()
    {
        // Icons removed with deleteLater are destroyed here, before uninstall, so
        // TestTrayIcon::all() starts empty for the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestTrayIcon::uninstall();
        delete env;
        // Static hook: stickersAndOptionsLeaveTheWindowInTheTray points it at a lambda over its
        // own locals, which die with that test.
        SectionTray::NewSticker = nullptr;
    }

    // Each row pairs a section name with the way back: open picks menu item 0, double sends the
    // left double click 0x0203.
    void plainTrayAndBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("how"); // the way back
        QTest::newRow("hub, open") << "Malvorin" << "open";
        QTest::newRow("Reminder, left double click") << "Reminder" << "double";
        QTest::newRow("Notes, open") << "Notes" << "open";
        QTest::newRow("Address, double") << "Address" << "double";
        QTest::newRow("Password, open") << "Password" << "open";
    }
    void plainTrayAndBack()
    {
        QFETCH(QString, name);
        QFETCH(QString, how);
        QWidget window;
        window.show();
        SectionTray road(&window, name);
        // An empty alarm label gives the plain look checked below.
        road.alarmShown = [] { return QString(); };

        QCOMPARE(CheckTimer::switchesOn(), 1);
        road.TrayStep();
        QVERIFY(!window.isVisible());
        QVERIFY(!startTimerOn());
        QCOMPARE(CheckTimer::switchesOn(), 1); // the icon's timer, only
        TestTrayIcon *icon = onlyIcon();
        QVERIFY(icon);
        // The tip is the name with one space on each side, so Notes gives ' Notes '.
        QCOMPARE(icon->tip, QLatin1Char(' ') + name + QLatin1Char(' '));
        // Index 0 of imgIcon is the plain picture, index 1 the alarm one.
        QCOMPARE(icon->icon.cacheKey(), road.imgIcon[0].cacheKey());
        QVERIFY(road.tray()->Timer1.isActive());
        QCOMPARE(CheckTimer::runnerOwner(), road.tray());
        // These two ticks plus the one after the way back make the three runs counted at the end.
        CheckTimer::tick();
        CheckTimer::tick();

        // The pointer over the icon changes nothing without an alarm.
        icon->send(0x0200);
        // -1 is queued as the menu's answer, and the window is still in the tray further down, so
        // the right press (0x0204) opens and records the menu without taking an item.
        icon->choices = {-1};
        icon->send(0x0204);
        // Without an alarm the menu has seven lines: Show at 0, Create Sticker at 2, Options at 4,
        // Exit at 6; the choose calls in the other tests rely on these indices.
        QCOMPARE(icon->lastCaptions(),
                 (QStringList{QStringLiteral("Show ") + name, "-", "Create Sticker", "-", "Options", "-", "Exit"}));
        QVERIFY(icon->lastMenu.at(0).isDefault);

        icon->send(0x0206); // a right double click does not bring it back
        QVERIFY(road.inTray());

        if (how == QLatin1String("open"))
            icon->choose(0);
        else
            icon->send(0x0203);
        QVERIFY(window.isVisible());
        QVERIFY(!road.inTray());
        QVERIFY(TestTrayIcon::shown().isEmpty());
        QVERIFY(startTimerOn());
        QCOMPARE(CheckTimer::switchesOn(), 1);
        QCOMPARE(CheckTimer::runnerOwner(), Forms::get<frmStart>());
        CheckTimer::tick();
        QCOMPARE(CheckTimer::runs(), 3); // three seconds, three checks
        // The icon is only marked for deletion on the way back; flushing deferred deletes shows
        // that no icon object is left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(TestTrayIcon::all().isEmpty());
    }

    // With an alarm armed, the tip gains the alarm time and the menu gains Disable Alarm at 4,
    // which moves Options to 6 and Exit to 8.
    void armedTipAndMenuTurnPlainOnceTheAlarmIsGone()
    {
        QWidget window;
        window.show();
        SectionTray road(&window, QStringLiteral("Reminder"));
        road.alarmShown = [] { return QStringLiteral("07:30:00"); };
        AppState::AlarmOn = true;
        road.TrayStep();
        TestTrayIcon *icon = onlyIcon();
        QVERIFY(icon);
        QCOMPARE(icon->tip, QStringLiteral(" Reminder - Alarm set at 07:30:00"));
        QCOMPARE(icon->icon.cacheKey(), road.imgIcon[1].cacheKey());
        icon->send(0x0204);
        QCOMPARE(icon->lastCaptions(), (QStringList{"Show Reminder", "-", "Create Sticker", "-", "Disable Alarm", "-",
                                                    "Options", "-", "Exit"}));
        tickTray(road); // still armed: nothing changes
        QCOMPARE(icon->tip, QStringLiteral(" Reminder - Alarm set at 07:30:00"));

        // The alarm fired (or was disarmed): the next second's check brings
        // the plain look back, without waiting for the pointer.
        AppState::AlarmOn = false;
        tickTray(road);
        QCOMPARE(icon->tip, QStringLiteral(" Reminder "));
        QCOMPARE(icon->icon.cacheKey(), road.imgIcon[0].cacheKey());
        icon->send(0x0204);
        // Once the alarm is gone the menu shrinks back to seven lines.
        QCOMPARE(icon->lastCaptions(), (QStringList{"Show Reminder", "-", "Create Sticker", "-", "Options", "-", "Exit"}));
    }

    // AlarmOn is cleared with no tick in between, so only the right press itself can refresh the
    // tip; whileMenuOpen reads it while the menu is up.
    void tipIsCurrentWhenTheMenuOpens()
    {
        QWidget window;
        SectionTray road(&window, QStringLiteral("Notes"));
        road.alarmShown = [] { return QStringLiteral("07:30:00"); };
        AppState::AlarmOn = true;
        road.TrayStep();
        TestTrayIcon *icon = onlyIcon();
        AppState::AlarmOn = false; // fired between two checks
        QString tipSeen;
        icon->whileMenuOpen = [&](TestTrayIcon *i) { tipSeen = i->tip; };
        icon->send(0x0204);
        QCOMPARE(tipSeen, QStringLiteral(" Notes "));
    }

    // Item 4 of the armed menu is Disable Alarm. It calls clearAlarmDisplay, whose hook here
    // clears AlarmOn and empties the label, and the icon turns plain at once without a tick while
    // the window stays in the tray.
    void disableAlarmFromTheMenu()
    {
        QWidget window;
        SectionTray road(&window, QStringLiteral("Address"));
        QString label = QStringLiteral("06:00:00");
        road.alarmShown = [&] { return label; };
        road.clearAlarmDisplay = [&] {
            AppState::AlarmOn = false;
            label.clear();
        };
        AppState::AlarmOn = true;
        road.TrayStep();
        TestTrayIcon *icon = onlyIcon();
        icon->choose(4);
        QVERIFY(!AppState::AlarmOn);
        QVERIFY(label.isEmpty());
        QCOMPARE(icon->tip, QStringLiteral(" Address "));
        QCOMPARE(icon->icon.cacheKey(), road.imgIcon[0].cacheKey());
        icon->send(0x0204);
        QCOMPARE(icon->lastMenu.size(), 7);
        QVERIFY(road.inTray());
    }

    // Item 2 is Create Sticker and, with no alarm, item 4 is Options; neither brings the window
    // back or restarts Timer23.
    void stickersAndOptionsLeaveTheWindowInTheTray()
    {
        QWidget window;
        SectionTray road(&window, QStringLiteral("Password"));
        int stickers = 0, options = 0;
        SectionTray::NewSticker = [&] { ++stickers; };
        const auto oldOptions = SectionTray::ShowOptions;
        SectionTray::ShowOptions = [&] { ++options; };
        road.TrayStep();
        TestTrayIcon *icon = onlyIcon();
        icon->choose(2);
        icon->choose(2);
        icon->choose(4);
        // Restored before the checks, because a failing QCOMPARE returns from the test and would
        // leave the static hook holding a lambda over dead locals.
        SectionTray::ShowOptions = oldOptions;
        QCOMPARE(stickers, 2);
        QCOMPARE(options, 1);
        QVERIFY(road.inTray());
        QVERIFY(!window.isVisible());
        QVERIFY(!startTimerOn());
    }

    // A second TrayStep while in the tray updates the one icon to the armed look (nine menu lines)
    // instead of adding an icon or another switch-on.
    void neverTwoIcons()
    {
        QWidget window;
        window.show();
        SectionTray road(&window, QStringLiteral("Notes"));
        QString label;
        road.alarmShown = [&] { return label; };
        road.TrayStep();
        label = QStringLiteral("08:15:00");
        AppState::AlarmOn = true;
        road.TrayStep();
        QCOMPARE(TestTrayIcon::all().size(), 1);
        QCOMPARE(onlyIcon()->tip, QStringLiteral(" Notes - Alarm set at 08:15:00"));
        onlyIcon()->send(0x0204);
        QCOMPARE(onlyIcon()->lastMenu.size(), 9);
        QCOMPARE(CheckTimer::switchesOn(), 1);
    }

    // Without a notification area the window is minimised, not hidden, and
    // bringing it back from the task bar ends the tray state.
    void noNotificationAreaMinimises_data()
    {
        QTest::addColumn<bool>("onScreen");
        QTest::newRow("from the screen") << true;
        QTest::newRow("never shown (Start 1)") << false;
    }
    // With TestTrayIcon::available false, TrayStep shows and minimises the window, even one never
    // shown before. QTRY_VERIFY polls because the minimised state may arrive through the event
    // loop.
    void noNotificationAreaMinimises()
    {
        QFETCH(bool, onScreen);
        TestTrayIcon::available = false;
        QWidget window;
        if (onScreen)
            window.show();
        SectionTray road(&window, QStringLiteral("Notes"));
        road.TrayStep();
        QVERIFY(window.isVisible());
        QTRY_VERIFY(window.isMinimized());
        QVERIFY(road.inTray());
        // The icon is set to show, so it appears once an area turns up.
        QCOMPARE(TestTrayIcon::shown().size(), 1);
        QCOMPARE(CheckTimer::switchesOn(), 1);

        // Restoring the window from outside, with no tray message, is enough to end the tray state
        // and hand the check back to the start form.
        window.showNormal();
        QVERIFY(!road.inTray());
        QVERIFY(TestTrayIcon::shown().isEmpty());
        QVERIFY(startTimerOn());
        QCOMPARE(CheckTimer::switchesOn(), 1);
    }

    // Exit is item 6 of the plain menu. With one sticker open it asks first: No leaves EndProcess
    // uncalled and the window in the tray, and Yes calls it once.
    void exitFromTheTrayMenu()
    {
        QWidget window;
        SectionTray road(&window, QStringLiteral("Malvorin"));
        road.TrayStep();
        AppState::OpenStickerCount = 1;
        env->prompts.messageAnswers = {Prompts::No};
        onlyIcon()->choose(6);
        QCOMPARE(env->prompts.messages(), QStringList{QStringLiteral("This will close all created stickers. Continue?")});
        QCOMPARE(ended, 0);
        QVERIFY(road.inTray());
        env->prompts.messageAnswers = {Prompts::Yes};
        onlyIcon()->choose(6);
        QCOMPARE(ended, 1);
    }
};

// QTEST_MAIN supplies main, which runs each private slot with init and cleanup around it; the moc
// include is needed because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(tst_TrayRoad)
#include "tst_TrayRoad.moc"
