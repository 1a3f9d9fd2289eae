#pragma once
#include <QDateTime>
#include <QString>

// The clock format 0..12 every clock label shows; read from the stored
// "Vreme" at start-up and set again by the options dialog.
extern int TimeFormatIndex;

// The current time (from the program's clock) in format `index`; empty for
// an index outside 0..12.
QString FormatClock(int index);
// The same for a given time (what FormatClock uses).
QString FormatClockAt(int index, const QTime &time);
// A time written with a user-defined pattern (h/hh, m/mm, s/ss, AMPM).
QString FormatTimePattern(const QString &pattern, const QTime &time);
// A stored "Vreme" text as a format index: anything not a whole number in
// 0..12 is format 0.
int ClockFormatFromSetting(const QString &text);
// Reads "Vreme" into TimeFormatIndex.
void LoadTimeFormatIndex();
