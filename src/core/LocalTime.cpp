#include "core/LocalTime.h"

namespace LocalTime {

QDateTime moment(const QDate &date, const QTime &time)
{
    const QDateTime at(date, time);
    if (!at.isValid()) {
        // Skipped by a clock change: the clock goes on at the end of the
        // gap, the first whole minute after the time that exists. A gap
        // lasts an hour or so; no zone has skipped more than a day.
        if (!date.isValid() || !time.isValid())
            return QDateTime();
        const qint64 minute = 60;
        QDateTime wall(date, time, Qt::UTC);
        wall = wall.addSecs(minute - time.second());
        for (int i = 0; i < 2 * 24 * 60; ++i, wall = wall.addSecs(minute)) {
            const QDateTime local(wall.date(), wall.time());
            if (local.isValid())
                return local;
        }
        return QDateTime();
    }
    // Passed twice when the clock is put back: Qt may take the second
    // passing; the first is when the time is first shown.
    const qint64 ms = at.toMSecsSinceEpoch();
    const int before = QDateTime::fromMSecsSinceEpoch(ms - 6 * 3600 * 1000LL).offsetFromUtc();
    const int offset = at.offsetFromUtc();
    if (before > offset) {
        const QDateTime first = QDateTime::fromMSecsSinceEpoch(ms - qint64(before - offset) * 1000);
        if (first.date() == date && first.time() == time)
            return first;
    }
    return at;
}

QDateTime secondPassing(const QDate &date, const QTime &time)
{
    const QDateTime first = moment(date, time);
    if (!first.isValid() || first.date() != date || first.time() != time)
        return QDateTime();
    // Put back after the first passing: the same wall time comes again by
    // as much as the clock went back.
    const qint64 ms = first.toMSecsSinceEpoch();
    const int offset = first.offsetFromUtc();
    const int after = QDateTime::fromMSecsSinceEpoch(ms + 6 * 3600 * 1000LL).offsetFromUtc();
    if (after >= offset)
        return QDateTime();
    const QDateTime second = QDateTime::fromMSecsSinceEpoch(ms + qint64(offset - after) * 1000);
    return second.date() == date && second.time() == time ? second : QDateTime();
}

QDateTime nextShowing(const QTime &time, const QDateTime &from)
{
    if (!time.isValid() || !from.isValid())
        return QDateTime();
    // The day before counts too: a gap may carry its time into today.
    QDateTime best;
    const QDate today = from.toLocalTime().date();
    for (QDate d = today.addDays(-1); d <= today.addDays(1); d = d.addDays(1))
        for (const QDateTime &at : {moment(d, time), secondPassing(d, time)})
            if (at.isValid() && at >= from && (!best.isValid() || at < best))
                best = at;
    return best;
}

} // namespace LocalTime
