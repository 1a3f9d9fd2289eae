/*
 * Checks the weekly planner helpers from the WeeklyPlanner namespace: the day count of a month,
 * the Sunday-to-Saturday range text for a date, month names and week numbers, and the planner that
 * WeekPlan writes into a QTextEdit. Each data-driven slot pairs a _data function that fills rows
 * with a test function that fetches them by column name, so QtTest runs the second once per row.
 * planStructure checks the plain text line by line, then the character formats of chosen lines,
 * then where the caret is left and what it types with.
 */
#include "reminder/WeeklyPlanner.h"

#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

using namespace WeeklyPlanner;

class TestWeeklyPlanner : public QObject {
    Q_OBJECT
private slots:
    void daysInMonth_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("days");
        // The rows cover every 30-day month, both 31-day ends of the year, and February under the
        // century rule: 1900 and 2100 are not leap years, while 2000 is.
        QTest::newRow("January") << 1 << 2026 << 31;
        QTest::newRow("April") << 4 << 2026 << 30;
        QTest::newRow("June") << 6 << 2026 << 30;
        QTest::newRow("September") << 9 << 2026 << 30;
        QTest::newRow("November") << 11 << 2026 << 30;
        QTest::newRow("December") << 12 << 2026 << 31;
        QTest::newRow("February 2004 leap") << 2 << 2004 << 29;
        QTest::newRow("February 2003") << 2 << 2003 << 28;
        QTest::newRow("February 1900 not leap") << 2 << 1900 << 28;
        QTest::newRow("February 2000 leap") << 2 << 2000 << 29;
        QTest::newRow("February 2100 not leap") << 2 << 2100 << 28;
        // Month 13 is expected to give 31, and the QDate cross-check in daysInMonth skips this row
        // because QDate has no thirteenth month.
        QTest::newRow("out of range") << 13 << 2026 << 31;
    }
    void daysInMonth()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, days);
        QCOMPARE(DaysInMonth(month, year), days);
        // Only months 1 to 12 are also checked against QDate's own count, so the expected table
        // and Qt must agree.
        if (month >= 1 && month <= 12)
            QCOMPARE(days, QDate(year, month, 1).daysInMonth());
    }

    void weekRange_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("range");
        // The second month name is left out when both ends of the week fall in one month, as in
        // "From Oktober 10 To 16". It is written when the week crosses a month or a year:
        // 2004-01-01, a Thursday, gives December 28 To January 3.
        QTest::newRow("inside October") << QDate(2004, 10, 15) << "From Oktober 10 To 16";
        QTest::newRow("new year, Thursday") << QDate(2004, 1, 1) << "From December 28 To January 3";
        QTest::newRow("new year's eve, Friday") << QDate(2004, 12, 31) << "From December 26 To January 1";
        // 2004-02-29 is a Sunday, so it opens its own week, and March 1 falls inside that same
        // week.
        QTest::newRow("leap day Sunday") << QDate(2004, 2, 29) << "From February 29 To March 6";
        QTest::newRow("after leap day") << QDate(2004, 3, 1) << "From February 29 To March 6";
        QTest::newRow("February 2003") << QDate(2003, 2, 28) << "From February 23 To March 1";
        // 2100 has no February 29, so the week holding March 1 starts on February 28.
        QTest::newRow("2100 no leap") << QDate(2100, 3, 1) << "From February 28 To March 6";
        QTest::newRow("Saturday month end") << QDate(2026, 1, 31) << "From January 25 To 31";
        QTest::newRow("Sunday month start") << QDate(2026, 3, 1) << "From March 1 To 7";
        QTest::newRow("week into next month") << QDate(2026, 4, 28) << "From April 26 To May 2";
    }
    void weekRange()
    {
        QFETCH(QDate, date);
        QFETCH(QString, range);
        QCOMPARE(WeekRange(date), range);
    }

    void monthNames()
    {
        // Month numbers outside 1 to 12 give an empty string rather than a name.
        QCOMPARE(ImeMeseca(10), QStringLiteral("Oktober"));
        QCOMPARE(ImeMeseca(0), QString());
        QCOMPARE(ImeMeseca(13), QString());
        QCOMPARE(headerLine(QDate(2004, 10, 15)), QStringLiteral("WEEK No: 42 / Oktober 2004"));
        // one number for the whole Sunday-to-Saturday week
        for (int i = 0; i < 7; ++i)
            QCOMPARE(WeekNumber(QDate(2004, 10, 10).addDays(i)), 42);
    }

    // The planner's lines and their formats.
    void planStructure()
    {
        QTextEdit box;
        // The box already holds text, so the line count and the first line show that WeekPlan
        // replaces the contents rather than appending to them.
        box.setPlainText("old text");
        WeekPlan(&box, QDate(2004, 10, 15));
        const QStringList lines = box.toPlainText().split('\n');
        const QColor ruleBlue(0x86, 0xBD, 0xCB); // the stored colour &HCBBD86, blue green red
        // 34 = five header lines, plus seven days of four lines each, plus one trailing empty
        // line.
        QCOMPARE(lines.size(), 34);
        QCOMPARE(lines.at(0), QStringLiteral("WEEKLY PLANNER"));
        QCOMPARE(lines.at(1), QString());
        QCOMPARE(lines.at(2), QStringLiteral("WEEK No: 42 / Oktober 2004"));
        QCOMPARE(lines.at(3), QStringLiteral("From Oktober 10 To 16"));
        QCOMPARE(lines.at(4), QString(33, '_'));
        const QStringList days{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        // Each day takes four lines starting at index 5 + 4*i: its name, two blank writing lines,
        // then a rule. Saturday (i = 6) fills indices 29 to 32.
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(lines.at(5 + 4 * i), days.at(i));
            QCOMPARE(lines.at(6 + 4 * i), QString());
            QCOMPARE(lines.at(7 + 4 * i), QString());
            QCOMPARE(lines.at(8 + 4 * i), QString(33, '_'));
        }
        QCOMPARE(lines.at(33), QString());

        // The format of a block's first fragment is returned, so this is only used on non-empty
        // lines; an empty block has no fragment to read.
        auto formatOf = [&](int line) {
            const QTextBlock b = box.document()->findBlockByNumber(line);
            return b.begin().fragment().charFormat();
        };
        const QTextCharFormat title = formatOf(0);
        QCOMPARE(title.fontPointSize(), 12.0);
        QVERIFY(title.fontWeight() == QFont::Bold && title.fontUnderline());
        QCOMPARE(title.foreground().color(), ruleBlue);
        QCOMPARE(title.fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
        // The header lines are 10 point, neither bold nor underlined, unlike the 12 point title.
        QCOMPARE(formatOf(2).fontPointSize(), 10.0);
        QVERIFY(formatOf(2).fontWeight() != QFont::Bold && !formatOf(2).fontUnderline());
        // Rules are 8 point. Day names are black, while the day rules share the title's colour.
        QCOMPARE(formatOf(4).fontPointSize(), 8.0);
        QCOMPARE(formatOf(5).foreground().color(), QColor(Qt::black));
        QCOMPARE(formatOf(8).foreground().color(), ruleBlue);
        // the caret waits at the end, typing black
        QCOMPARE(box.textCursor().position(), box.document()->characterCount() - 1);
        QCOMPARE(box.currentCharFormat().foreground().color(), QColor(Qt::black));
    }
};

QTEST_MAIN(TestWeeklyPlanner)
#include "tst_weeklyplanner.moc"
