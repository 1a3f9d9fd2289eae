/*
 * Turns a time of day into clock text, either in one of thirteen fixed formats or in a user
 * pattern, and holds the format index every clock label uses. FormatClock reads the program's
 * clock. FormatClockAt picks the format, drops the seconds for short-time entries and hands the
 * pattern to render, which walks it token by token.
 */
#include "core/ClockFormat.h"
#include "core/Settings.h"
#include "platform/Clock.h"

#include <QLocale>

int TimeFormatIndex = 0;

namespace {
struct Format {
    bool shortTime; // written from the short-time text, which has no seconds
    const char *pattern;
};

// Indexed by the format number; FormatClockAt and ClockFormatFromSetting both keep indices within
// 0..12, so these thirteen entries are never overrun.
const Format kFormats[13] = {
    {false, "hh : mm : ss"},      {false, "h : m : s"},       {false, "hh : mm : ss AMPM"},
    {false, "hh : mm AMPM"},      {false, "hh : mm AMPM"},    {true, "hh : mm"},
    {true, "hh : mm : ss"},       {true, "h : m"},            {false, "h / m / s"},
    {false, "hh / mm / ss AMPM"}, {false, "hh / mm AMPM"},    {true, "hh / mm"},
    {true, "hh/ mm/ ss"},
};

// Uses the default locale's AM or PM text, and falls back to AM or PM when the locale gives an
// empty text.
QString designator(bool pm)
{
    const QLocale loc;
    QString d = pm ? loc.pmText() : loc.amText();
    if (d.isEmpty())
        d = pm ? QStringLiteral("PM") : QStringLiteral("AM");
    return d;
}

// The user-defined time pattern: h/hh, m/mm, s/ss, AMPM (12-hour clock with
// the designator), ":" and "/" as separators; anything else is copied.
QString render(const QString &pattern, const QTime &t)
{
    // A single AMPM anywhere in the pattern switches every hour token to the 12-hour clock: hour 0
    // becomes 12, and 13 becomes 1.
    const bool ampm = pattern.contains(QLatin1String("AMPM"));
    int hour = t.hour();
    if (ampm) {
        hour %= 12;
        if (hour == 0)
            hour = 12;
    }
    QString out;
    for (int i = 0; i < pattern.size();) {
        const QStringView rest = QStringView(pattern).mid(i);
        auto two = [&](QChar c) { return rest.size() >= 2 && rest[0] == c && rest[1] == c; };
        // Consumes four characters at once; at 13:05:09, "hh : mm AMPM" renders as "01 : 05 "
        // followed by the locale's pm text.
        if (rest.startsWith(QLatin1String("AMPM"))) {
            out += designator(t.hour() >= 12);
            i += 4;
        } else if (two(QLatin1Char('h'))) {
            out += QString::number(hour).rightJustified(2, QLatin1Char('0'));
            i += 2;
        } else if (rest[0] == QLatin1Char('h')) {
            out += QString::number(hour);
            i += 1;
        } else if (two(QLatin1Char('m'))) {
            out += QString::number(t.minute()).rightJustified(2, QLatin1Char('0'));
            i += 2;
        } else if (rest[0] == QLatin1Char('m')) {
            out += QString::number(t.minute());
            i += 1;
        } else if (two(QLatin1Char('s'))) {
            out += QString::number(t.second()).rightJustified(2, QLatin1Char('0'));
            i += 2;
        } else if (rest[0] == QLatin1Char('s')) {
            out += QString::number(t.second());
            i += 1;
        } else {
            out += rest[0];
            i += 1;
        }
    }
    return out;
}
} // namespace

QString FormatClockAt(int index, const QTime &time)
{
    if (index < 0 || index > 12 || !time.isValid())
        return QString();
    const Format &f = kFormats[index];
    // Short-time entries zero the seconds, so format 6 at 09:07:42 shows "09 : 07 : 00".
    const QTime source = f.shortTime ? QTime(time.hour(), time.minute(), 0) : time;
    return render(QString::fromLatin1(f.pattern), source);
}

QString FormatTimePattern(const QString &pattern, const QTime &time)
{
    return time.isValid() ? render(pattern, time) : QString();
}

QString FormatClock(int index)
{
    return FormatClockAt(index, platform::Clock::current().now().time());
}

// " 5 " gives 5, while "13", "-1" or "abc" give 0.
int ClockFormatFromSetting(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return (ok && n >= 0 && n <= 12) ? n : 0;
}

void LoadTimeFormatIndex()
{
    TimeFormatIndex = ClockFormatFromSetting(regText(QStringLiteral("Reg"), QStringLiteral("Vreme"), QStringLiteral("0")));
}
