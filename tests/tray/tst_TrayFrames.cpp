/*
 * Drives the hub and the four section windows through the test notification area: going to the
 * tray and back, the alarm check that runs while a window is there, the tray menu, start-up with
 * Start 1, and the Close and Exit roads. init gives each test a fresh TestEnv with its own clock,
 * prompts and shell, an empty address book file, a test tray icon, a manual check timer, and
 * factories so section windows load by name. The check is advanced by setting env->clock and
 * calling CheckTimer::tick, and CheckTimer::switchesOn is expected to stay at 1 as the check moves
 * between Timer23 and a window's tray form. EndProcess is a counter, so roads that end the program
 * are counted and the unloading of windows can be checked afterwards.
 */
#include "TestEnv.h"
#include "platform/Paths.h"
#include "address/frmnotes3.h"
#include "core/AlarmState.h"
#include "core/AppState.h"
#include "core/Check.h"
#include "core/CheckTimer.h"
#include "core/Closing.h"
#include "core/Forms.h"
#include "core/Settings.h"
#include "core/SharedRoutines.h"
#include "core/TrayIcon.h"
#include "core/frmOptions.h"
#include "core/frmStart.h"
#include "core/frmSysTray.h"
#include "core/frmnotes.h"
#include "core/frmstick.h"
#include "notes/frmnotes2.h"
#include "password/frmnotes4.h"
#include "reminder/frmnotes1.h"

#include <QtTest>
#include <memory>

using platform::Prompts;


// The hub and the four section windows on the tests' notification area:
// to the tray and back, with the check, the alarm, Close and Exit.
class tst_TrayFrames : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // Count of EndProcess calls; init replaces EndProcess with a counter.
    int ended = 0;

    // Builds a moment on one fixed day, so calls differ only in the hours, minutes and seconds
    // passed in.
    QDateTime at(int h, int m, int s) { return QDateTime(QDate(2026, 3, 2), QTime(h, m, s)); }
    SectionWindow *window(const QString &name)
    {
        // The hub is fetched by type; the four section windows come from Forms::byName, which uses
        // the factories registered in init. The cast gives null for anything that is not a
        // SectionWindow.
        if (name == QLatin1String("frmnotes"))
            return Forms::get<frmnotes>();
        return qobject_cast<SectionWindow *>(Forms::byName(name));
    }
    static TestTrayIcon *onlyIcon()
    {
        // Gives null unless exactly one icon shows, so QVERIFY(onlyIcon()) also checks that no
        // second icon was made.
        const auto icons = TestTrayIcon::shown();
        return icons.size() == 1 ? icons.first() : nullptr;
    }
    frmStart *start() { return Forms::get<frmStart>(); }
    // A second passes while the window is in the tray: its icon's timer
    // runs the check.
    void trayTicksAt(SectionWindow *w, const QDateTime &t)
    {
        env->clock.set(t);
        // While the window is in the tray the check must be owned by its tray form and not by
        // Timer23; the tick is only meaningful once that is confirmed.
        QCOMPARE(CheckTimer::runnerOwner(), w->m_frmSysTray);
        CheckTimer::tick();
    }
    void armAndShow(SectionWindow *w)
    {
        // Arms the alarm for 07:30:00 and activates the window so its alarm label reads the new
        // time.
        AlarmState::arm(QStringLiteral("07:30:00"), QTime(7, 30), QString());
        w->Form_Activate();
        QCOMPARE(w->lblAlarm->text(), QStringLiteral("07:30:00"));
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        // An existing (empty) address book, so loading the Address window
        // asks nothing.
        QFile book(platform::Paths::dataFile(QStringLiteral("address1.dat")));
        QVERIFY(book.open(QIODevice::WriteOnly));
        book.close();
        TestTrayIcon::install();
        CheckTimer::setManual(true);
        ResetCheck();
        ReminderCheckStep = nullptr;
        ended = 0;
        // Close and Exit roads may end the program; the counter lets them do so without ending the
        // test run.
        EndProcess = [this] { ++ended; };
        // These let Forms::byName create each section window on demand; window() uses them for
        // every name but the hub.
        Forms::registerFactory(QStringLiteral("frmnotes1"), [] { return new frmnotes1; });
        Forms::registerFactory(QStringLiteral("frmnotes2"), [] { return new frmnotes2; });
        Forms::registerFactory(QStringLiteral("frmnotes3"), [] { return new frmnotes3; });
        Forms::registerFactory(QStringLiteral("frmnotes4"), [] { return new frmnotes4; });
        // Timer23 runs the check while no window is in the tray; tests check that it stops when a
        // window goes to the tray and restarts on the way back.
        start()->Timer23.start();
    }
    void cleanup()
    {
        env.reset();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<StickerWindow *>(w))
                delete w;
        // Flushes deferred deletes so stickers and unloaded windows are gone before the next test
        // begins.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestTrayIcon::uninstall();
    }

    void windows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("trayName");
        // trayName is the name shown in the tray tip and in the menu's Show item.
        QTest::newRow("hub") << "frmnotes" << "Malvorin";
        QTest::newRow("Reminder") << "frmnotes1" << "Reminder";
        QTest::newRow("Notes") << "frmnotes2" << "Notes";
        QTest::newRow("Address") << "frmnotes3" << "Address";
        QTest::newRow("Password") << "frmnotes4" << "Password";
    }

    // To the tray and back; the check runs on exactly one timer all the
    // way, and an alarm that comes due in the tray fires once.
    void toTrayAndBack_data() { windows_data(); }
    void toTrayAndBack()
    {
        QFETCH(QString, name);
        QFETCH(QString, trayName);
        SectionWindow *w = window(name);
        w->show();
        // Ten seconds before the alarm time, so the ticks below reach it while the window is in
        // the tray.
        env->clock.set(at(7, 29, 50));
        armAndShow(w);
        QCOMPARE(CheckTimer::switchesOn(), 1);
        QVERIFY(w->imgIcon[1].isNull()); // no tray picture read while no icon shows one

        w->imgMini_Click();
        QVERIFY(!w->isVisible());
        // Going to the tray stops Timer23; switchesOn staying at 1 shows the check moved to the
        // tray form without being switched on a second time.
        QVERIFY(!start()->Timer23.isActive());
        QCOMPARE(CheckTimer::switchesOn(), 1);
        TestTrayIcon *icon = onlyIcon();
        QVERIFY(icon);
        QVERIFY(w->m_frmSysTray);
        // The window's own alarm picture, read now.
        QVERIFY(!w->imgIcon[1].isNull());
        QCOMPARE(icon->icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
                 w->imgIcon[1].toImage().convertToFormat(QImage::Format_ARGB32));
        // The tip puts a space on each side of the window name; while the alarm is set it adds the
        // alarm time.
        QCOMPARE(icon->tip, QLatin1Char(' ') + trayName + QStringLiteral(" - Alarm set at 07:30:00"));
        // After this event the icon's menu captions are read; with the alarm set there are nine,
        // with Disable Alarm at index 4 and Exit at index 8.
        icon->send(0x0204);
        QCOMPARE(icon->lastCaptions(), (QStringList{QStringLiteral("Show ") + trayName, "-", "Create Sticker", "-",
                                                    "Disable Alarm", "-", "Options", "-", "Exit"}));

        const qint64 armedPicture = icon->icon.cacheKey();
        trayTicksAt(w, at(7, 29, 59));
        QCOMPARE(env->shell.calls.size(), 0);
        // 07:30:00 and 07:30:01 both reach the alarm time, yet only one shell call is made, and
        // AlarmOn is off afterwards.
        trayTicksAt(w, at(7, 30, 0));
        trayTicksAt(w, at(7, 30, 1));
        QCOMPARE(env->shell.calls.size(), 1); // fired once, from the tray
        QVERIFY(!AppState::AlarmOn);
        QCOMPARE(CheckTimer::switchesOn(), 1);
        // The next check gave the icon its plain look back.
        QCOMPARE(icon->tip, QLatin1Char(' ') + trayName + QLatin1Char(' '));
        // The icon's picture changed once the alarm was gone: its cache key differs from the armed
        // one.
        QVERIFY(icon->icon.cacheKey() != armedPicture);
        icon->send(0x0204);
        // Without the alarm the menu loses Disable Alarm and its separator, leaving seven items.
        QCOMPARE(icon->lastMenu.size(), 7);

        icon->choose(0); // "Show ..."
        QVERIFY(w->isVisible());
        QVERIFY(!w->m_frmSysTray);
        QVERIFY(TestTrayIcon::shown().isEmpty());
        // Coming back restarts Timer23 and removes the icon, while switchesOn stays at 1.
        QVERIFY(start()->Timer23.isActive());
        QCOMPARE(CheckTimer::switchesOn(), 1);
        QVERIFY(w->lblAlarm->text().isEmpty()); // the display followed on coming back
        QCOMPARE(env->shell.calls.size(), 1);
    }

    void doubleClickBringsItBackRightDoubleDoesNot()
    {
        SectionWindow *w = window(QStringLiteral("frmnotes2"));
        w->show();
        w->imgMini_Click();
        TestTrayIcon *icon = onlyIcon();
        // This event leaves the window in the tray; the next one brings it back and removes the
        // icon.
        icon->send(0x0206);
        QVERIFY(!w->isVisible());
        icon->send(0x0203);
        QVERIFY(w->isVisible());
        QVERIFY(TestTrayIcon::shown().isEmpty());
        // Going again makes one icon again, never two.
        w->imgMini_Click();
        // A second click while already in the tray must not add an icon or switch the check on
        // again.
        w->imgMini_Click();
        QCOMPARE(TestTrayIcon::shown().size(), 1);
        QCOMPARE(CheckTimer::switchesOn(), 1);
    }

    void trayMenuItems()
    {
        SectionWindow *w = window(QStringLiteral("frmnotes1"));
        w->show();
        armAndShow(w);
        w->imgMini_Click();
        TestTrayIcon *icon = onlyIcon();
        icon->choose(2); // Create Sticker, twice
        icon->choose(2);
        // Each Create Sticker opens a sticker, so two choices give a count of two.
        QCOMPARE(AppState::OpenStickerCount, 2);
        icon->choose(6); // Options
        QVERIFY(Forms::loaded<frmOptions>() && Forms::loaded<frmOptions>()->isVisible());
        icon->choose(4); // Disable Alarm
        QVERIFY(!AppState::AlarmOn);
        QVERIFY(w->lblAlarm->text().isEmpty());
        // After Disable Alarm the tip falls back to the plain form, the name between two spaces.
        QCOMPARE(icon->tip, QStringLiteral(" Reminder "));
        QVERIFY(!w->isVisible()); // still in the tray all along
        QVERIFY(w->m_frmSysTray);
        icon->send(0x0204);
        // The menu is built again without Disable Alarm.
        QCOMPARE(icon->lastCaptions(),
                 (QStringList{"Show Reminder", "-", "Create Sticker", "-", "Options", "-", "Exit"}));
    }

    void startOneStartsInTheTray()
    {
        regSave(QStringLiteral("Reg"), QStringLiteral("Start"), QStringLiteral("1"));
        // Timer23 is stopped first so the test can see that Form_Load leaves it off when the hub
        // goes straight to the tray.
        start()->Timer23.stop();
        // These hooks route Form_Load's start to the hub's show and Pocni; they are cleared right
        // after so no other test runs them.
        frmStart::showHub = [] { Forms::get<frmnotes>()->show(); };
        frmStart::hubToTray = [] { Forms::get<frmnotes>()->Pocni(); };
        start()->Form_Load();
        frmStart::showHub = nullptr;
        frmStart::hubToTray = nullptr;
        QVERIFY(!Forms::get<frmnotes>()->isVisible());
        QVERIFY(onlyIcon());
        QCOMPARE(onlyIcon()->tip, QStringLiteral(" Malvorin "));
        QVERIFY(!start()->Timer23.isActive());
        QCOMPARE(CheckTimer::switchesOn(), 1);
    }

    void startOneWithoutATrayStartsMinimised()
    {
        // With no notification area, Pocni leaves the hub visible and minimised instead of hidden;
        // QTRY waits for the window system to report it.
        TestTrayIcon::available = false;
        frmnotes *hub = Forms::get<frmnotes>();
        hub->Pocni();
        QTRY_VERIFY(hub->isMinimized());
        QVERIFY(hub->isVisible());
        QCOMPARE(CheckTimer::switchesOn(), 1);
        hub->showNormal(); // back from the task bar: out of the tray
        QVERIFY(!hub->m_frmSysTray);
        QVERIFY(start()->Timer23.isActive());
        QCOMPARE(CheckTimer::switchesOn(), 1);
    }

    // Close of each window: what it shows and whether the program ends.
    void close_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("alarm");
        QTest::addColumn<int>("stickers");
        QTest::addColumn<QString>("startValue");
        QTest::addColumn<QString>("result"); // stays / tray / ends
        // Each of the four windows ends when nothing is set and stays when the alarm is armed; the
        // rows after the loop add the other cases.
        for (const char *n : {"frmnotes", "frmnotes1", "frmnotes3", "frmnotes4"}) {
            const QString name = QLatin1String(n);
            QTest::newRow(qPrintable(name + ": ends")) << name << false << 0 << "0" << "ends";
            QTest::newRow(qPrintable(name + ": alarm")) << name << true << 0 << "0" << "stays";
        }
        QTest::newRow("a sticker open: tray") << "frmnotes3" << false << 1 << "0" << "tray";
        QTest::newRow("Start 1: tray") << "frmnotes" << false << 0 << "1" << "tray";
        // The alarm outranks Start 1: the close is refused, not sent to the tray.
        QTest::newRow("alarm and Start 1: stays") << "frmnotes4" << true << 0 << "1" << "stays";
    }
    void close()
    {
        QFETCH(QString, name);
        QFETCH(bool, alarm);
        QFETCH(int, stickers);
        QFETCH(QString, startValue);
        QFETCH(QString, result);
        regSave(QStringLiteral("Reg"), QStringLiteral("Start"), startValue);
        QList<frmstick *> open;
        for (int i = 0; i < stickers; ++i)
            open << new frmstick;
        SectionWindow *w = window(name);
        w->show();
        if (alarm)
            armAndShow(w);
        // Close may unload w, so the guard tells whether it still exists.
        QPointer<SectionWindow> guard(w);
        w->imgExit_Click();

        if (result == QLatin1String("stays")) {
            QCOMPARE(env->prompts.messages(),
                     QStringList{QStringLiteral("The alarm is set.\r\nMinimaze program to system tray, or\r\n"
                                                "disable alarm before you quit.")});
            QVERIFY(guard && w->isVisible());
            QVERIFY(AppState::AlarmOn);
            QCOMPARE(ended, 0);
        } else if (result == QLatin1String("tray")) {
            QVERIFY(env->prompts.messages().isEmpty());
            QVERIFY(!w->isVisible());
            QVERIFY(onlyIcon());
            QCOMPARE(CheckTimer::switchesOn(), 1);
            QCOMPARE(ended, 0);
        } else {
            QVERIFY(env->prompts.messages().isEmpty());
            QCOMPARE(ended, 1);
            // The section windows were unloaded on the way out.
            QVERIFY(!Forms::isLoaded(QStringLiteral("frmnotes1")));
            QVERIFY(!Forms::isLoaded(QStringLiteral("frmnotes3")));
        }
        // The stickers the test made are deleted by the test itself.
        qDeleteAll(open);
    }

    // The Close picture itself: its click runs after the picture's own
    // mouse handling, since it may unload the window it sits on.
    void closePictureClick()
    {
        SectionWindow *w = window(QStringLiteral("frmnotes4"));
        w->show();
        // The click lands inside the Close picture.
        QTest::mouseClick(w->imgExit, Qt::LeftButton, {}, QPoint(3, 3));
        // The end does not happen inside the click; it comes later through the event loop, which
        // QTRY_COMPARE spins.
        QCOMPARE(ended, 0);
        QTRY_COMPARE(ended, 1);
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmnotes4")));
    }

    // Unsaved text in a loaded window is asked about before any end, and
    // Cancel keeps the program running.
    void unsavedTextBeforeTheEnd_data()
    {
        QTest::addColumn<QString>("road"); // close-notes / close-address / exit
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("Notes' Close, Cancel") << "close-notes" << int(Prompts::Cancel) << false;
        QTest::newRow("Notes' Close, OK") << "close-notes" << int(Prompts::Ok) << true;
        QTest::newRow("Address' Close, Cancel") << "close-address" << int(Prompts::Cancel) << false;
        QTest::newRow("Address' Close, OK") << "close-address" << int(Prompts::Ok) << true;
        QTest::newRow("tray Exit, Cancel") << "exit" << int(Prompts::Cancel) << false;
        QTest::newRow("tray Exit, OK") << "exit" << int(Prompts::Ok) << true;
    }
    void unsavedTextBeforeTheEnd()
    {
        QFETCH(QString, road);
        QFETCH(int, answer);
        QFETCH(bool, ends);
        auto *notes = qobject_cast<frmnotes2 *>(window(QStringLiteral("frmnotes2")));
        QVERIFY(notes);
        // Text put in through the cursor marks the Notes text as changed.
        notes->rt1->textCursor().insertText(QStringLiteral("not saved yet"));
        notes->hide(); // loaded, not on screen
        // One scripted answer, for the single question every road asks.
        env->prompts.messageAnswers = {Prompts::Button(answer)};
        if (road == QLatin1String("close-notes")) {
            notes->show();
            notes->imgExit_Click();
        } else if (road == QLatin1String("close-address")) {
            SectionWindow *address = window(QStringLiteral("frmnotes3"));
            address->show();
            address->imgExit_Click();
        } else {
            SectionWindow *password = window(QStringLiteral("frmnotes4"));
            password->show();
            password->imgMini_Click();
            // Puts Password in the tray and picks the menu item this road names as Exit; Notes is
            // only hidden, yet its question still comes.
            onlyIcon()->choose(6);
        }
        // Asked once, whichever road.
        QCOMPARE(env->prompts.messages(), QStringList{QStringLiteral("Changes have been made. Continue?")});
        QCOMPARE(ended, ends ? 1 : 0);
        // Notes stays loaded exactly when the answer keeps the program running.
        QCOMPARE(Forms::isLoaded(QStringLiteral("frmnotes2")), !ends);
    }

    void trayExit()
    {
        SectionWindow *w = window(QStringLiteral("frmnotes3"));
        w->show();
        armAndShow(w);
        w->imgMini_Click();
        // Index 8 is Exit; with the alarm set, Exit is refused with the alarm message.
        onlyIcon()->choose(8);
        QCOMPARE(env->prompts.messages(),
                 QStringList{QStringLiteral("The alarm is set.\r\nDisable alarm before you quit.")});
        QCOMPARE(ended, 0);
        onlyIcon()->choose(4); // Disable Alarm: hidden, the items keep their places
        env->prompts.clear();

        QList<frmstick *> open{new frmstick, new frmstick};
        // No to the sticker question cancels the Exit: nothing ends and the icon stays.
        env->prompts.messageAnswers = {Prompts::No};
        onlyIcon()->choose(8);
        QCOMPARE(env->prompts.messages(), QStringList{QStringLiteral("This will close all created stickers. Continue?")});
        // The sticker question carries an Exit title, unlike the alarm refusal.
        QCOMPARE(env->prompts.shown.at(0).title, QStringLiteral("Exit Malvorin"));
        QCOMPARE(ended, 0);
        QVERIFY(onlyIcon());
        env->prompts.messageAnswers = {Prompts::Yes};
        onlyIcon()->choose(8);
        QCOMPARE(ended, 1);
        // Yes ends the program and unloads the Address window on the way out.
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmnotes3")));
        qDeleteAll(open);
    }
};

QTEST_MAIN(tst_TrayFrames)
#include "tst_TrayFrames.moc"
