#include "TestEnv.h"
#include "core/Check.h"
#include "core/CheckTimer.h"
#include "core/Forms.h"
#include "core/Settings.h"
#include "core/frmStart.h"

#include <QDateTime>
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
        QSignalSpy ta(&sa, &CheckTimerSwitch::timeout), tb(&sb, &CheckTimerSwitch::timeout);
        // When each run came: by the monotonic clock, and the wall clock's
        // second it belongs to. A machine that pauses the process delays a
        // run; the next then comes at the next whole second.
        QElapsedTimer clock;
        QList<qint64> at, second;
        connect(&sa, &CheckTimerSwitch::timeout, this, [&] {
            at << clock.elapsed();
            second << QDateTime::currentMSecsSinceEpoch() / 1000;
        });
        clock.start();
        sa.start();
        sb.start();
        QTRY_VERIFY_WITH_TIMEOUT(at.size() >= 3, 15000);
        sa.stop();
        sb.stop();
        const qint64 runs = CheckTimer::runs();
        const qint64 elapsed = clock.elapsed();
        // One check per tick, however many switches are on; each switch
        // told once per check.
        QCOMPARE(runs, qint64(at.size()));
        QCOMPARE(ta.size(), at.size());
        QCOMPARE(tb.size(), at.size());
        // Never more than one a second: each run in a second of its own,
        // and no more runs than whole seconds passed (the first comes by
        // the next whole second).
        QVERIFY2(runs <= elapsed / 1000 + 1, qPrintable(QStringLiteral("%1 runs in %2 ms").arg(runs).arg(elapsed)));
        for (int i = 1; i < at.size(); ++i)
            QVERIFY2(second[i] > second[i - 1],
                     qPrintable(QStringLiteral("runs at %1 and %2 ms in one second").arg(at[i - 1]).arg(at[i])));

        // All off: the timer stays quiet. A run that should not come has no
        // event to wait for; it would come by the next whole second, so the
        // wait spans more than one.
        QTest::qWait(1200);
        QCOMPARE(CheckTimer::runs(), runs);
        CheckTimer::setManual(true);
    }
};

QTEST_MAIN(tst_CheckTimer)
#include "tst_CheckTimer.moc"
