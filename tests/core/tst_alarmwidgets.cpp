/*
 * Checks that the alarm state and the alarm widgets of every open frame window stay in step. Each
 * test builds Frame windows from a frame spec and then changes the alarm in one of several ways:
 * AlarmState::arm, a stop or exit click, a clock check through CheckAlarmAndReminders, a direct
 * write to AppState, or the set dialog. It then reads each window back through Frame's idle and
 * showing predicates. A fresh TestEnv and ResetCheck in init give each test its own clock, prompts
 * and check state.
 */
#include "TestEnv.h"
#include "core/AlarmState.h"
#include "core/AppState.h"
#include "core/Check.h"
#include "core/Forms.h"
#include "core/SectionSpecs.h"
#include "core/frmAlSet.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <memory>

// A frame window that counts its tray tip refreshes.
class Frame : public SectionWindow {
public:
    explicit Frame(const FrameSpec &layout) : SectionWindow(layout) {}
    // Counts calls to the overridden UpdateTrayTip, so a test can compare it before and after a
    // change to prove the tray tip was refreshed; its absolute value is never checked.
    int tipRefreshes = 0;
    void UpdateTrayTip() override { ++tipRefreshes; }
    // True only when all four widgets agree on "no alarm": the set image is shown, the stop image
    // is hidden, the label is empty and bAlarmShown is false. A half-cleared display therefore
    // fails.
    bool idle() const
    {
        return !imgSet->isHidden() && imgStop->isHidden() && lblAlarm->text().isEmpty() && !bAlarmShown;
    }
    // The mirror of idle, with the label matching t exactly, for example "07:30:00".
    bool showing(const QString &t) const
    {
        return imgSet->isHidden() && !imgStop->isHidden() && lblAlarm->text() == t && bAlarmShown;
    }
};

class AlarmWidgetsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        ResetCheck();
    }
    void cleanup() { env.reset(); }

    void everyWindowFollowsTheAlarm()
    {
        // Both windows exist before the alarm is armed, so arming has to reach windows that are
        // already open.
        Frame hub(hubFrameSpec()), reminder(sectionFrameSpec(1));
        QVERIFY(hub.idle() && reminder.idle());
        // The hub and section specs give the set image tooltips that differ in letter case; each
        // is checked as it stands.
        QCOMPARE(hub.imgSet->toolTip(), QStringLiteral(" Set Alarm "));
        QCOMPARE(reminder.imgSet->toolTip(), QStringLiteral(" Set alarm "));
        AlarmState::arm(QStringLiteral("07:30:00"), QTime(7, 30), QString());
        QVERIFY(hub.showing(QStringLiteral("07:30:00")));
        QVERIFY(reminder.showing(QStringLiteral("07:30:00")));
        QCOMPARE(reminder.trayTip(), QStringLiteral(" Reminder - Alarm set at 07:30:00"));

        // Re-armed elsewhere with another time: every window shows it.
        AlarmState::arm(QStringLiteral("09:00:00"), QTime(9, 0), QString());
        QVERIFY(hub.showing(QStringLiteral("09:00:00")));
        QVERIFY(reminder.showing(QStringLiteral("09:00:00")));

        // Stopped in one window: disarmed for the program, and the other
        // clears at once, its tray tip too.
        const int tips = reminder.tipRefreshes;
        hub.imgStop_Click();
        QVERIFY(!AppState::AlarmOn);
        QVERIFY(hub.idle() && reminder.idle());
        QCOMPARE(reminder.trayTip(), QStringLiteral(" Reminder "));
        // Compared with the count taken just before the click, so refreshes caused by the earlier
        // arming do not count.
        QVERIFY(reminder.tipRefreshes > tips);
    }

    void firingClearsEveryDisplay()
    {
        Frame w(sectionFrameSpec(2));
        env->clock.set(QDateTime(QDate(2026, 3, 1), QTime(7, 29, 59)));
        // A check at 07:29:59 runs before arming; the check one second later, at 07:30:00, is the
        // one that fires and disarms.
        CheckAlarmAndReminders();
        AlarmState::arm(QStringLiteral("07:30:00"), QTime(7, 30), QString());
        QVERIFY(w.showing(QStringLiteral("07:30:00")));
        const QString refusal =
            QStringLiteral("The alarm is set.\r\nMinimaze program to system tray, or\r\ndisable alarm before you quit.");
        w.imgExit_Click();
        // While the alarm is armed, the exit click shows exactly one message, the refusal, and
        // does not close the window.
        QCOMPARE(env->prompts.messages(), QStringList{refusal});
        env->clock.set(QDateTime(QDate(2026, 3, 1), QTime(7, 30, 0)));
        CheckAlarmAndReminders();
        QVERIFY(!AppState::AlarmOn);
        QVERIFY(w.idle());
        // Close no longer refuses (the alarm note is open: to the tray).
        env->prompts.clear();
        // Prompts are cleared so only the second exit's messages are inspected, and the window is
        // shown again so its hiding or minimising can be observed.
        w.show();
        w.imgExit_Click();
        QVERIFY(!env->prompts.messages().contains(refusal));
        // Hidden in the tray, or minimised where there is no tray area.
        QTRY_VERIFY(!w.isVisible() || w.isMinimized());
    }

    void activationSyncsStateWrittenDirectly()
    {
        Frame w(sectionFrameSpec(3));
        w.Form_Activate();
        QVERIFY(w.idle());
        AppState::AlarmTimeText = QStringLiteral("06:00:00");
        // Written straight into AppState, bypassing AlarmState::arm; only the second Form_Activate
        // can bring the widgets up to date.
        AppState::AlarmOn = true; // written without notice
        w.Form_Activate();
        QVERIFY(w.showing(QStringLiteral("06:00:00")));
        const int tips = w.tipRefreshes;
        // ClearAlarmDisplay both disarms the program and refreshes the tray tip.
        w.ClearAlarmDisplay(); // the tray's "Disable Alarm"
        QVERIFY(w.idle());
        QVERIFY(!AppState::AlarmOn);
        QVERIFY(w.tipRefreshes > tips);
    }

    void setOpensOneDialogAndOkShows()
    {
        Frame w(sectionFrameSpec(4));
        w.imgSet_Click();
        frmAlSet *d = Forms::loaded<frmAlSet>();
        QVERIFY(d && d->isVisible());
        d->Combo1->setEditText(QStringLiteral("5"));
        // Text typed before the second click must survive, which proves the second click reuses
        // the open dialog instead of building a new one.
        w.imgSet_Click();
        QCOMPARE(Forms::loaded<frmAlSet>(), d);
        QCOMPARE(d->Combo1->currentText(), QStringLiteral("5"));
        // With "5" in Combo1, OK accepts and arms at 05:00:00.
        QVERIFY(d->imgOK_Click());
        QVERIFY(w.showing(QStringLiteral("05:00:00")));
    }
};

QTEST_MAIN(AlarmWidgetsTest)
#include "tst_alarmwidgets.moc"
