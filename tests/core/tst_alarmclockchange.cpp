// The one-shot alarm on the nights the clocks change: it rings once, when
// the clock shows its time; a time the change skips rings when the clock
// goes on after the gap, and a time the clock shows twice rings at the
// next passing after it was set. The machine's zone is set as a change of
// the system's setting reaches the program; the program's clock is a
// FakeClock, ticked second by second around the ring.
#include "TestEnv.h"
#include "TestZone.h"
#include "core/AlarmState.h"
#include "core/AppState.h"
#include "core/Check.h"

#include <QTest>
#include <memory>

class AlarmClockChangeTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    static QDateTime utc(int y, int mo, int d, int h, int mi) { return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        ResetCheck();
        ReminderCheckStep = nullptr;
    }
    void cleanup()
    {
        env.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // `armed` is when the alarm is set, on the evening before or inside the
    // change night: a local wall-clock time, or a moment in UTC where the
    // wall clock shows it twice; `rings` the moment it must ring, in UTC.
    void ringsOnce_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("armed"); // local, or UTC
        QTest::addColumn<QTime>("alarm");
        QTest::addColumn<QDateTime>("rings"); // UTC

        const auto local = [](int y, int mo, int d, int h, int mi) { return QDateTime(QDate(y, mo, d), QTime(h, mi)); };
        // Europe/Berlin 2026: 02:00 -> 03:00 on March 29; 03:00 -> 02:00 on October 25.
        QTest::newRow("Berlin, skipped, armed the evening before")
            << QByteArray("Europe/Berlin") << local(2026, 3, 28, 22, 0) << QTime(2, 30) << utc(2026, 3, 29, 1, 0);
        QTest::newRow("Berlin, skipped, armed at 01:59")
            << QByteArray("Europe/Berlin") << local(2026, 3, 29, 1, 59) << QTime(2, 30) << utc(2026, 3, 29, 1, 0);
        QTest::newRow("Berlin, doubled, armed the evening before")
            << QByteArray("Europe/Berlin") << local(2026, 10, 24, 22, 0) << QTime(2, 30) << utc(2026, 10, 25, 0, 30);
        QTest::newRow("Berlin, doubled, armed between its passings")
            << QByteArray("Europe/Berlin") << utc(2026, 10, 25, 0, 45) << QTime(2, 30)
            << utc(2026, 10, 25, 1, 30);
        // America/New_York 2026: 02:00 -> 03:00 on March 8; 02:00 -> 01:00 on November 1.
        QTest::newRow("New York, skipped, armed the evening before")
            << QByteArray("America/New_York") << local(2026, 3, 7, 22, 0) << QTime(2, 30) << utc(2026, 3, 8, 7, 0);
        QTest::newRow("New York, skipped, armed at 01:59")
            << QByteArray("America/New_York") << local(2026, 3, 8, 1, 59) << QTime(2, 30) << utc(2026, 3, 8, 7, 0);
        QTest::newRow("New York, doubled, armed the evening before")
            << QByteArray("America/New_York") << local(2026, 10, 31, 22, 0) << QTime(1, 30) << utc(2026, 11, 1, 5, 30);
        QTest::newRow("New York, doubled, armed between its passings")
            << QByteArray("America/New_York") << utc(2026, 11, 1, 5, 45) << QTime(1, 30)
            << utc(2026, 11, 1, 6, 30);
        // America/Sao_Paulo 2018: midnight -> 01:00 on November 4; midnight
        // -> 23:00 the day before on February 18.
        QTest::newRow("Sao Paulo, midnight skipped, armed the evening before")
            << QByteArray("America/Sao_Paulo") << local(2018, 11, 3, 20, 0) << QTime(0, 30) << utc(2018, 11, 4, 3, 0);
        QTest::newRow("Sao Paulo, midnight skipped, armed at 23:59")
            << QByteArray("America/Sao_Paulo") << local(2018, 11, 3, 23, 59) << QTime(0, 30) << utc(2018, 11, 4, 3, 0);
        QTest::newRow("Sao Paulo, doubled, armed the evening before")
            << QByteArray("America/Sao_Paulo") << local(2018, 2, 17, 20, 0) << QTime(23, 30) << utc(2018, 2, 18, 1, 30);
        QTest::newRow("Sao Paulo, doubled, armed between its passings")
            << QByteArray("America/Sao_Paulo") << utc(2018, 2, 18, 1, 45) << QTime(23, 30)
            << utc(2018, 2, 18, 2, 30);
        // Australia/Lord_Howe 2026: half an hour, 02:00 -> 02:30 on October 4;
        // 02:00 -> 01:30 on April 5.
        QTest::newRow("Lord Howe, skipped, armed the evening before")
            << QByteArray("Australia/Lord_Howe") << local(2026, 10, 3, 22, 0) << QTime(2, 15)
            << utc(2026, 10, 3, 15, 30);
        QTest::newRow("Lord Howe, skipped, armed at 01:59")
            << QByteArray("Australia/Lord_Howe") << local(2026, 10, 4, 1, 59) << QTime(2, 15)
            << utc(2026, 10, 3, 15, 30);
        QTest::newRow("Lord Howe, doubled, armed the evening before")
            << QByteArray("Australia/Lord_Howe") << local(2026, 4, 4, 22, 0) << QTime(1, 45) << utc(2026, 4, 4, 14, 45);
        QTest::newRow("Lord Howe, doubled, armed between its passings")
            << QByteArray("Australia/Lord_Howe") << utc(2026, 4, 4, 14, 50) << QTime(1, 45)
            << utc(2026, 4, 4, 15, 15);
    }
    void ringsOnce()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, armed);
        QFETCH(QTime, alarm);
        QFETCH(QDateTime, rings);
        const Zone machine(zone.constData());
        // The row's local times are read in the zone set above.
        const QDateTime setAt =
            armed.timeSpec() == Qt::UTC ? armed : QDateTime(armed.date(), armed.time()).toUTC();
        QVERIFY(setAt.isValid());

        env->clock.set(setAt.toLocalTime());
        CheckAlarmAndReminders();
        AlarmState::arm(alarm.toString(QStringLiteral("hh:mm:00")), alarm, QString());
        // Every second from one minute before the ring to one after, every
        // minute elsewhere, up to a day after it was set: the ring is told by
        // the tick at which the sound is opened (the desktop's player).
        QList<QDateTime> rang;
        const QDateTime end = setAt.addDays(1);
        for (QDateTime t = setAt.addSecs(1); t <= end;) {
            env->clock.set(t.toLocalTime());
            CheckAlarmAndReminders();
            if (env->shell.calls.size() > rang.size())
                rang << t;
            const bool near = qAbs(t.secsTo(rings)) <= 60;
            t = t.addSecs(near ? 1 : 60);
        }
        QCOMPARE(rang, QList<QDateTime>{rings});
        QVERIFY(!AppState::AlarmOn);
    }
};

QTEST_MAIN(AlarmClockChangeTest)
#include "tst_alarmclockchange.moc"
