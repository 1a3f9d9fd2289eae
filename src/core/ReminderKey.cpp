#include "core/ReminderKey.h"

#include <QHash>
#include <QLocale>

namespace {
const QString kDateFormat = QStringLiteral("dddd, MMMM dd, yyyy");
const QString kTimeFormat = QStringLiteral("hh:mm:ss");
} // namespace

namespace ReminderKey {

QString dateText(const QDate &date) { return QLocale::system().toString(date, kDateFormat); }

QString format(const QDate &date, const QTime &time)
{
    return dateText(date) + QLatin1Char('/') + time.toString(kTimeFormat);
}

QDate parseDate(const QString &text)
{
    // Many keys share a date, and the check reads every key again after each
    // change of the list: remember what was read.
    static QHash<QString, QDate> cache;
    const auto it = cache.constFind(text);
    if (it != cache.constEnd())
        return *it;
    QDate d = QLocale::system().toDate(text, kDateFormat);
    if (!d.isValid())
        d = QLocale(QLocale::English, QLocale::UnitedStates).toDate(text, kDateFormat);
    if (cache.size() > 100000)
        cache.clear();
    cache.insert(text, d);
    return d;
}

bool parse(const QString &key, QDateTime *when)
{
    const int slash = key.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return false;
    const QString timePart = key.mid(slash + 1);
    if (timePart.size() != 8)
        return false;
    const QTime t = QTime::fromString(timePart, kTimeFormat);
    if (!t.isValid())
        return false;
    const QDate d = parseDate(key.left(slash));
    if (!d.isValid())
        return false;
    if (when)
        *when = QDateTime(d, t);
    return true;
}

} // namespace ReminderKey

namespace ReminderTime {

bool valid(const QString &text, int max, int *value)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 4)
        return false;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    const int v = t.toInt();
    if (v < 0 || v > max)
        return false;
    if (value)
        *value = v;
    return true;
}

QString padded(const QString &text)
{
    int v = 0;
    if (!valid(text, 99, &v))
        return text;
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

QString label(const QString &hourText, const QString &minuteText)
{
    int h = 0, m = 0;
    if (!valid(hourText, 23, &h) || !valid(minuteText, 59, &m))
        return QString();
    return QTime(h, m).toString(QStringLiteral("hh:mm:ss"));
}

QString keySuffix(const QString &hourText, const QString &minuteText)
{
    const QString l = label(hourText, minuteText);
    return l.isEmpty() ? QString() : QLatin1Char('/') + l;
}

} // namespace ReminderTime
