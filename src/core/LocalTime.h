#pragma once
#include <QDate>
#include <QDateTime>
#include <QTime>

// Local wall-clock times and the moments they name in the machine's zone as
// it is now, across clock changes: the one rule the reminders and the alarm
// share. A time a clock change skips is due when the clock goes on after
// the gap; a time the clock passes twice, at its first passing.
namespace LocalTime {
// The moment a local date and time name. A time a clock change skips is
// taken as the first minute after it that the clock shows; one the clock
// passes twice, as its first passing. Always valid for a valid date and time.
QDateTime moment(const QDate &date, const QTime &time);
// The second passing of a time the clock passes twice (put back over it);
// invalid for any other.
QDateTime secondPassing(const QDate &date, const QTime &time);
// The first moment at or after `from` at which the clock shows this time of
// day: its next passing, or the end of a gap that skips it.
QDateTime nextShowing(const QTime &time, const QDateTime &from);
} // namespace LocalTime
