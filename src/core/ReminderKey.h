#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The key row of a reminder: "Tuesday, July 13, 2004/07:30:00", the date in
// the system's day and month names, "/", the time as 24-hour hh:mm:ss.
namespace ReminderKey {
// "dddd, MMMM dd, yyyy" in the system's names.
QString dateText(const QDate &date);
QString format(const QDate &date, const QTime &time);
inline QString format(const QDateTime &dt) { return format(dt.date(), dt.time()); }

// The date part, read with the system's names and, where those fail, with
// English ones, so a change of language does not strand stored keys.
QDate parseDate(const QString &text);
// A whole key; false for anything that is not one (a text row, a time such
// as "7:5:00" or "24:00:00").
bool parse(const QString &key, QDateTime *when);
} // namespace ReminderKey

// The reminder time the composer's hour and minute boxes give.
namespace ReminderTime {
// A box's text is valid when it is a whole number from 0 to max (23 or 59),
// blanks around it allowed; *value gets it.
bool valid(const QString &text, int max, int *value = nullptr);
// "07:05:00" from two valid box texts; empty when either is not valid.
QString label(const QString &hourText, const QString &minuteText);
// The key suffix "/07:05:00"; empty when either is not valid.
QString keySuffix(const QString &hourText, const QString &minuteText);
// The text a valid box shows after OK: two digits ("7" -> "07").
QString padded(const QString &text);
// The message shown for a time that can never fire.
inline QString invalidMessage() { return QStringLiteral("Invalid input for time."); }
} // namespace ReminderTime
