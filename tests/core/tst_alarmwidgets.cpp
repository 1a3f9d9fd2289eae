#include "TestEnv.h"
#include "core/AlarmState.h"
#include "core/AlarmWidgets.h"
#include "core/AppState.h"
#include "core/Check.h"
#include "core/Forms.h"
#include "core/frmAlSet.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <memory>

// A frame window's alarm corner, without the rest of the frame.
struct Frame {
    QWidget window;
    QWidget *set = new QWidget(&window);
    QWidget *stop = new QWidget(&window);
    QLabel *label = new QLabel(&window);
    AlarmWidgets *alarm;
    int tipRefreshes = 0;
    Frame() : alarm(new AlarmWidgets(&window, set, stop, label))
    {
        alarm->UpdateTrayTip = [this] { ++tipRefreshes; };
    }
    bool idle() const { return !set->isHidden() && stop->isHidden() && label->text().isEmpty() && !alarm->bAlarmShown; }
    bool showing(const QString &t) const
    {
        return set->isHidden() && !stop->isHidden() && label->text() == t && alarm->bAlarmShown;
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
        Frame a, b;
        QVERIFY(a.idle() && b.idle());
        AlarmState::arm(QStringLiteral("07:30:00"), QTime(7, 30), QString());
        QVERIFY(a.showing(QStringLiteral("07:30:00")));
        QVERIFY(b.showing(QStringLiteral("07:30:00")));
        Frame late; // opened while armed
        QVERIFY(late.showing(QStringLiteral("07:30:00")));

        // Re-armed elsewhere with another time: every window shows it.
        AlarmState::arm(QStringLiteral("09:00:00"), QTime(9, 0), QString());
        QVERIFY(a.showing(QStringLiteral("09:00:00")));

        // Stopped in one window: disarmed for the program, and the others
        // clear at once, so Close no longer refuses.
        a.alarm->imgStop_Click();
        QVERIFY(!AppState::AlarmOn);
        QVERIFY(a.idle() && b.idle() && late.idle());
        QVERIFY(!b.alarm->isShowingAlarm());
        QCOMPARE(a.tipRefreshes, 0);
        QCOMPARE(b.tipRefreshes, 1);
    }

    void firingClearsEveryDisplay()
    {
        Frame a;
        env->clock.set(QDateTime(QDate(2026, 3, 1), QTime(7, 29, 59)));
        CheckAlarmAndReminders();
        AlarmState::arm(QStringLiteral("07:30:00"), QTime(7, 30), QString());
        QVERIFY(a.alarm->isShowingAlarm());
        env->clock.set(QDateTime(QDate(2026, 3, 1), QTime(7, 30, 0)));
        CheckAlarmAndReminders();
        QVERIFY(!AppState::AlarmOn);
        QVERIFY(a.idle());
    }

    void activationAndTrayDisable()
    {
        Frame a;
        a.alarm->Form_Activate();
        QVERIFY(a.idle());
        AppState::AlarmTimeText = QStringLiteral("06:00:00");
        AppState::AlarmOn = true; // written without notice
        a.alarm->Form_Activate();
        QVERIFY(a.showing(QStringLiteral("06:00:00")));
        a.alarm->ClearAlarmDisplay(); // the tray's "Disable Alarm"
        QVERIFY(a.idle());
        QVERIFY(!AppState::AlarmOn);
        QCOMPARE(a.tipRefreshes, 1);
    }

    void labelDecidesThePicture()
    {
        Frame a;
        a.label->setText(QStringLiteral("x"));
        a.alarm->lblAlarm_Change();
        QVERIFY(a.set->isHidden() && !a.stop->isHidden());
        a.label->clear();
        a.alarm->lblAlarm_Change();
        QVERIFY(!a.set->isHidden() && a.stop->isHidden());
    }

    void setOpensOneDialog()
    {
        Frame a;
        a.alarm->imgSet_Click();
        frmAlSet *d = Forms::loaded<frmAlSet>();
        QVERIFY(d && d->isVisible());
        d->Combo1->setEditText(QStringLiteral("5"));
        a.alarm->imgSet_Click();
        QCOMPARE(Forms::loaded<frmAlSet>(), d);
        QCOMPARE(d->Combo1->currentText(), QStringLiteral("5"));
        QVERIFY(d->imgOK_Click());
        QVERIFY(a.showing(QStringLiteral("05:00:00")));
    }
};

QTEST_MAIN(AlarmWidgetsTest)
#include "tst_alarmwidgets.moc"
