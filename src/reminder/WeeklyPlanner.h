#pragma once
#include <QColor>
#include <QDate>
#include <QString>

class QTextEdit;

// The weekly planner page: a week from Sunday to Saturday with a ruled
// section per day. Month and day names are the program's own English ones.
namespace WeeklyPlanner {
// Days of a month; February by the Gregorian rule; 31 for any other value.
int DaysInMonth(int month, int year);
// The planner's month names ("Oktober" included); "" outside 1 to 12.
QString ImeMeseca(int month);
// "From Oktober 10 To 16", "From December 28 To January 3", ...: the
// Sunday-to-Saturday week holding the date.
QString WeekRange(const QDate &date);
// The week's number as the calendar shows it: the ISO number of the week's
// Monday, so every day of a planner week gives the same number.
int WeekNumber(const QDate &date);
// "WEEK No: 42 / Oktober 2004"
QString headerLine(const QDate &date);
QString rule(); // 33 underscores
inline QColor ruleColor() { return QColor(0x86, 0xBD, 0xCB); } // &HCBBD86
// Replaces the box's content with a fresh planner for the week of the date,
// the caret at the end in black for what the user types next.
void WeekPlan(QTextEdit *box, const QDate &date);
} // namespace WeeklyPlanner
