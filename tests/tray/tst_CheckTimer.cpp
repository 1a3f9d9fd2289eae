#include "TestEnv.h"
#include "core/Check.h"
#include "core/CheckTimer.h"
#include "core/Forms.h"
#include "core/Settings.h"
#include "core/frmStart.h"

#include <QElapsedTimer>
#include <QtTest>

// The one-second check runs once a second whoever holds a switch on it.
class tst_CheckTimer : public QObject {
    Q_OBJECT

private slots:
    void oneRunPerTickWhateverTheSwitches()
    {
        TestEnv env;
        CheckTimer::setManual(true);
        CheckTimer::resetCount();
        QObject a, b;
        QString clockA, clockB;
        CheckTimerSwitch sa(&a, &clockA), sb(&b, &clockB);

        CheckTimer::tick(); // nobody holds a switch: no check
        QCOMPARE(CheckTimer::runs(), 0);
        QVERIFY(!CheckTimer::isRunning());

        sa.start();
        sb.start();
        QSignalSpy ta(&sa, &CheckTimerSwitch::timeout), tb(&sb, &CheckTimerSwitch::timeout);
        CheckTimer::tick();
        QCOMPARE(CheckTimer::runs(), 1);
        QCOMPARE(ta.size(), 1);
        QCOMPARE(tb.size(), 1);
        // The switch turned on last runs the check (its owner's clock).
        QCOMPARE(CheckTimer::runnerOwner(), &b);
        QCOMPARE(CheckTimer::runnerClockLabel(), &clockB);
        sb.stop();
        QCOMPARE(CheckTimer::runnerOwner(), &a);
        sa.start(); // again: still one switch on
        QCOMPARE(CheckTimer::switchesOn(), 1);
        sa.stop();
        QVERIFY(!CheckTimer::isRunning());
    }

    void startWindowHoldsItsSwitchFromItsLoad()
    {
        TestEnv env;
        CheckTimer::setManual(true);
        frmStart::showHub = [] {};
        bool onWhenHubWentToTray = false;
        frmStart::hubToTray = [&] {
            onWhenHubWentToTray = Forms::get<frmStart>()->Timer23.isActive();
            Forms::get<frmStart>()->Timer23.stop();
        };
        QVERIFY(SaveRegSetting(QStringLiteral("Malvorin"), QStringLiteral("Reg"), QStringLiteral("Start"),
                               QStringLiteral("1")));
        Forms::get<frmStart>()->Form_Load();
        // Switched on before the hub went to the tray, so the tray's switch
        // is the only one left afterwards.
        QVERIFY(onWhenHubWentToTray);
        QVERIFY(!Forms::get<frmStart>()->Timer23.isActive());
        frmStart::showHub = nullptr;
        frmStart::hubToTray = nullptr;
    }

    void realTimerRunsOncePerSecondWithTwoSwitchesOn()
    {
        TestEnv env;
        CheckTimer::setManual(false);
        CheckTimer::resetCount();
        QObject a, b;
        CheckTimerSwitch sa(&a), sb(&b);
        sa.start();
        sb.start();
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(2600);
        const qint64 runs = CheckTimer::runs();
        sa.stop();
        sb.stop();
        QVERIFY2(runs >= 2 && runs <= 3, qPrintable(QString::number(runs)));
        QTest::qWait(1200); // all off: the timer stays quiet
        QCOMPARE(CheckTimer::runs(), runs);
        CheckTimer::setManual(true);
    }
};

QTEST_MAIN(tst_CheckTimer)
#include "tst_CheckTimer.moc"
