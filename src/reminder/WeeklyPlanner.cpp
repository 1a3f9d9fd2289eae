/*
 * Date helpers and the builder of the weekly planner page. DaysInMonth, ImeMeseca, WeekRange and
 * WeekNumber work out month lengths, names, the Sunday-to-Saturday span and the week number.
 * headerLine joins some of these into the page heading. WeekPlan writes the heading, the range and
 * a ruled section for each weekday into a QTextEdit, then leaves a black caret at the end.
 */
#include "reminder/WeeklyPlanner.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace WeeklyPlanner {

int DaysInMonth(int month, int year)
{
    switch (month) {
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        return (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ? 29 : 28;
    default:
        return 31;
    }
}

QString ImeMeseca(int month)
{
    static const char *const names[] = {"January", "February", "March",   "April",    "May",      "June",
                                        "July",    "August",   "September", "Oktober", "November", "December"};
    return (month >= 1 && month <= 12) ? QString::fromLatin1(names[month - 1]) : QString();
}

QString WeekRange(const QDate &date)
{
    const int d = date.day();
    const int w = date.dayOfWeek() % 7; // 0 = Sunday
    const int m = date.month();
    const int y = date.year();
    const int n = DaysInMonth(m, y);
    // first and last may fall outside 1..n. For example, a Wednesday the 2nd gives w = 3, so first
    // = -1 and last = 5, which the second branch handles.
    const int first = d - w;
    const int last = d - w + 6;
    const QString from = QStringLiteral("From ");
    const QString to = QStringLiteral(" To ");
    if (last <= n && first >= 1)
        return from + ImeMeseca(m) + QLatin1Char(' ') + QString::number(first) + to + QString::number(last);
    // The week starts in the previous month, so np + first turns a zero or negative day into that
    // month's date. In a non-leap year, Wednesday 2 March gives 28 + (-1) = 27, read as "From
    // February 27 To March 5". For January, December's length does not depend on the year, so y is
    // passed unchanged.
    if (last <= n) {
        const int p = m == 1 ? 12 : m - 1;
        const int np = DaysInMonth(p, y);
        return from + ImeMeseca(p) + QLatin1Char(' ') + QString::number(np + first) + to + ImeMeseca(m)
               + QLatin1Char(' ') + QString::number(last);
    }
    // The week runs past the month's end, and last - n is the day in the next month. A Thursday
    // 30th of a 31-day month gives first 26 and last 32, so the week ends on the 1st.
    const int q = m == 12 ? 1 : m + 1;
    return from + ImeMeseca(m) + QLatin1Char(' ') + QString::number(first) + to + ImeMeseca(q) + QLatin1Char(' ')
           + QString::number(last - n);
}

int WeekNumber(const QDate &date)
{
    // Steps back to the week's Sunday, then reads the ISO number of the next day, a Monday. A
    // Saturday steps back six days and a Sunday stays put, so both reach the same Monday.
    const QDate sunday = date.addDays(-(date.dayOfWeek() % 7));
    return sunday.addDays(1).weekNumber();
}

QString headerLine(const QDate &date)
{
    return QStringLiteral("WEEK No: ") + QString::number(WeekNumber(date)) + QStringLiteral(" / ")
           + ImeMeseca(date.month()) + QLatin1Char(' ') + QString::number(date.year());
}

QString rule() { return QString(33, QLatin1Char('_')); }

void WeekPlan(QTextEdit *box, const QDate &date)
{
    // Not drawn while it is built.
    box->setUpdatesEnabled(false);
    box->clear();
    QTextCursor c(box->document());
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(12);
    f.setForeground(ruleColor());
    f.setFontWeight(QFont::Bold);
    f.setFontUnderline(true);
    // The paragraph's own format is set as well as the inserted text's, so the first paragraph
    // carries the heading font.
    c.setBlockCharFormat(f);
    c.insertText(QStringLiteral("WEEKLY PLANNER\n\n"), f);

    f.setFontUnderline(false);
    f.setFontWeight(QFont::Normal);
    f.setFontPointSize(10);
    c.insertText(headerLine(date) + QLatin1Char('\n'), f);
    c.insertText(WeekRange(date) + QLatin1Char('\n'), f);

    f.setFontPointSize(8);
    c.insertText(rule() + QLatin1Char('\n'), f);
    static const char *const days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // Each day has its name in black, two empty lines to write in, then a rule in the rule colour
    // that closes the section.
    for (const char *day : days) {
        f.setForeground(QColor(Qt::black));
        c.insertText(QString::fromLatin1(day) + QStringLiteral("\n\n\n"), f);
        f.setForeground(ruleColor());
        c.insertText(rule() + QLatin1Char('\n'), f);
    }
    // The caret is left at the end with black, 8-point, normal, non-underlined formatting. That
    // formatting is set on the cursor, the paragraph and the box, so the next typed text does not
    // take the rule colour.
    f.setForeground(QColor(Qt::black));
    c.setCharFormat(f);
    c.setBlockCharFormat(f);
    box->setTextCursor(c);
    box->setCurrentCharFormat(f);
    box->setUpdatesEnabled(true);
}

} // namespace WeeklyPlanner
