#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The key row of a reminder: "Tuesday, July 13, 2004/07:30:00", the date in
// the program's day and month names (the desktop's language unless the
// program sets another), "/", the time as 24-hour hh:mm:ss.
namespace ReminderKey {
// "dddd, MMMM dd, yyyy" in the program's names.
QString dateText(const QDate &date);
QString format(const QDate &date, const QTime &time);
inline QString format(const QDateTime &dt) { return format(dt.date(), dt.time()); }

// The date part. A key keeps the names of the language it was written in,
// and the desktop's language may have changed since: the text is read with
// the current names, then English ones, then those of any language whose
// month name it holds (its day name must then fit the date too). Invalid
// when no language reads it.
QDate parseDate(const QString &text);
// A whole key; false for anything that is not one (a text row, a time such
// as "7:5:00" or "24:00:00", a date no language reads).
bool parse(const QString &key, QDateTime *when);
// The same as the local date and time the key names, without making a
// QDateTime of them (each local one asks the C library's zone code).
bool parseParts(const QString &key, QDate *date, QTime *time);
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
