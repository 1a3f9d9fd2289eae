/*
 * Tests the numbered clock formats. FormatClockAt renders a given time for each index 0 to 12 and
 * yields empty text outside that range. FormatClock renders the TestEnv's program clock.
 * LoadTimeFormatIndex reads the stored index into TimeFormatIndex. initTestCase fixes the C locale
 * so that digits and AM/PM markers do not depend on the machine.
 */
#include "TestEnv.h"
#include "core/ClockFormat.h"
#include "core/Settings.h"

#include <QLocale>
#include <QtTest>

class TestClockFormat : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void formats_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("expected");
        // The times cover the edge cases: an afternoon hour for the 12-hour forms, single-digit
        // fields to show the unpadded forms, and midnight and noon, which must read 12 AM and 12
        // PM.
        const QTime pm(15, 15, 7), am(9, 5, 3), midnight(0, 4, 9), noon(12, 30, 45);
        QTest::newRow("0") << 0 << pm << "15 : 15 : 07";
        QTest::newRow("1") << 1 << am << "9 : 5 : 3";
        QTest::newRow("2 afternoon") << 2 << pm << "03 : 15 : 07 PM";
        QTest::newRow("2 midnight") << 2 << midnight << "12 : 04 : 09 AM";
        QTest::newRow("2 noon") << 2 << noon << "12 : 30 : 45 PM";
        QTest::newRow("3") << 3 << pm << "03 : 15 PM";
        QTest::newRow("4 same as 3") << 4 << pm << "03 : 15 PM";
        QTest::newRow("5") << 5 << am << "09 : 05";
        // Indexes 6 and 12 always print 00 seconds, whatever the time's seconds are.
        QTest::newRow("6 short time has no seconds") << 6 << pm << "15 : 15 : 00";
        QTest::newRow("7") << 7 << am << "9 : 5";
        QTest::newRow("8") << 8 << am << "9 / 5 / 3";
        QTest::newRow("9") << 9 << am << "09 / 05 / 03 AM";
        QTest::newRow("10") << 10 << pm << "03 / 15 PM";
        QTest::newRow("11") << 11 << pm << "15 / 15";
        QTest::newRow("12 short time has no seconds") << 12 << noon << "12/ 30/ 00";
        QTest::newRow("13 is no format") << 13 << pm << "";
        QTest::newRow("-1 is no format") << -1 << pm << "";
    }
    void formats()
    {
        QFETCH(int, index);
        QFETCH(QTime, time);
        QFETCH(QString, expected);
        QCOMPARE(FormatClockAt(index, time), expected);
    }

    void formatClockReadsTheProgramClock()
    {
        TestEnv env;
        env.clock.set(QDateTime(QDate(2026, 12, 14), QTime(7, 30, 0)));
        QCOMPARE(FormatClock(0), QStringLiteral("07 : 30 : 00"));
        // Advancing 61 seconds moves 07:30:00 to 07:31:01, showing that each call reads the clock
        // anew.
        env.clock.advance(61);
        QCOMPARE(FormatClock(0), QStringLiteral("07 : 31 : 01"));
    }

    void storedFormatIsReadAtStart_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("index");
        QTest::newRow("nothing stored") << QString() << 0;
        QTest::newRow("7") << "7" << 7;
        QTest::newRow("12") << "12" << 12;
        QTest::newRow("13 out of range") << "13" << 0;
        QTest::newRow("-1 out of range") << "-1" << 0;
        QTest::newRow("not a number") << "seven" << 0;
        QTest::newRow("fraction") << "2.5" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void storedFormatIsReadAtStart()
    {
        QFETCH(QString, stored);
        QFETCH(int, index);
        TestEnv env;
        // A null value means nothing is written, so the load's default path is tested; the "empty"
        // row stores an empty string instead.
        if (!stored.isNull())
            SaveRegSetting("Malvorin", "Reg", "Vreme", stored);
        // Preset to 5 so that a result of 0 proves the load overwrote it: 13, -1, "seven", "2.5"
        // and "" all fall back to 0 rather than keeping 5.
        TimeFormatIndex = 5;
        LoadTimeFormatIndex();
        QCOMPARE(TimeFormatIndex, index);
    }
};

QTEST_MAIN(TestClockFormat)
#include "tst_clockformat.moc"
