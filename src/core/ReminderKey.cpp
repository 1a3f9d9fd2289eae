#include "core/ReminderKey.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QSet>

namespace {
const QString kDateFormat = QStringLiteral("dddd, MMMM dd, yyyy");
const QString kTimeFormat = QStringLiteral("hh:mm:ss");

// Where the pieces of "<day name>, <month name> <dd>, <yyyy>" lie: the first
// ", ", the blank before the day, the last ", ". False when they are not
// there in that order, with a month of at least one character.
bool datePieces(const QString &text, int *first, int *space, int *last)
{
    *first = text.indexOf(QLatin1String(", "));
    *last = text.lastIndexOf(QLatin1String(", "));
    if (*first < 0 || *last <= *first)
        return false;
    *space = text.lastIndexOf(QLatin1Char(' '), *last - 1);
    return *space > *first + 2;
}

// The month part, in lower case.
QString monthNameOf(const QString &text)
{
    int first, space, last;
    if (!datePieces(text, &first, &space, &last))
        return QString();
    return text.mid(first + 2, space - first - 2).toLower();
}

// Every language Qt knows, by the lower-case month names it writes (both the
// form inside a date and the form standing alone), built on first need.
const QHash<QString, QList<QLocale>> &localesByMonthName()
{
    static const QHash<QString, QList<QLocale>> index = [] {
        QHash<QString, QList<QLocale>> out;
        QSet<QString> seen;
        const QList<QLocale> all =
            QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale &l : all) {
            // Many territories share one language's names: one of each set.
            QString names;
            for (int m = 1; m <= 12; ++m)
                names += l.monthName(m) + QLatin1Char('|') + l.dayName((m - 1) % 7 + 1) + QLatin1Char('|');
            if (seen.contains(names))
                continue;
            seen.insert(names);
            for (int m = 1; m <= 12; ++m) {
                for (const QString &n : {l.monthName(m), l.standaloneMonthName(m)}) {
                    QList<QLocale> &list = out[n.toLower()];
                    if (list.isEmpty() || !(list.last() == l))
                        list.append(l);
                }
            }
        }
        return out;
    }();
    return index;
}

// The date of a text exactly as the current language writes a key's date
// (every key this program wrote since): read by its parts, at a fraction of
// the cost of the language's date parser, and taken only when writing that
// date gives the very same text back. Invalid otherwise: the parser decides.
QDate ownDate(const QString &text)
{
    int first, space, last;
    if (!datePieces(text, &first, &space, &last) || first == 0 || text.size() - last - 2 != 4 || last - space - 1 != 2)
        return QDate();
    const auto number = [&text](int from, int count) {
        int v = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = text.at(i).unicode();
            if (c < u'0' || c > u'9')
                return -1;
            v = v * 10 + int(c - u'0');
        }
        return v;
    };
    const int day = number(space + 1, 2), year = number(last + 2, 4);
    if (day < 1 || year < 1)
        return QDate();
    // The current language's month names, kept while it stays the same.
    static QLocale namesOf(QLocale::c());
    static QStringList months;
    const QLocale current;
    if (months.isEmpty() || !(namesOf == current)) {
        namesOf = current;
        months.clear();
        for (int m = 1; m <= 12; ++m)
            months << current.monthName(m);
    }
    const QStringView month = QStringView(text).mid(first + 2, space - first - 2);
    for (int m = 1; m <= 12; ++m) {
        if (months.at(m - 1) != month)
            continue;
        const QDate d(year, m, day);
        return d.isValid() && current.toString(d, kDateFormat) == text ? d : QDate();
    }
    return QDate();
}

// The time part as QTime::fromString(text, "hh:mm:ss") reads it. Every key
// written has two ASCII digits per field: those are read directly, since
// the format parser costs more than the rest of a key's reading together;
// anything else goes to the parser, which decides as it always did.
QTime timeOf(QStringView text)
{
    const auto digit = [&text](int i) {
        const char16_t c = text[i].unicode();
        return c >= u'0' && c <= u'9' ? int(c - u'0') : -1;
    };
    if (text.size() == 8 && text[2] == QLatin1Char(':') && text[5] == QLatin1Char(':')) {
        int v[6];
        bool digits = true;
        for (int i = 0, k = 0; i < 8; ++i) {
            if (i == 2 || i == 5)
                continue;
            v[k] = digit(i);
            digits = digits && v[k] >= 0;
            ++k;
        }
        if (digits) {
            const int h = v[0] * 10 + v[1], m = v[2] * 10 + v[3], s = v[4] * 10 + v[5];
            if (h < 24 && m < 60 && s < 60)
                return QTime(h, m, s);
        }
    }
    return QTime::fromString(text.toString(), kTimeFormat);
}
} // namespace

namespace ReminderKey {

QString dateText(const QDate &date) { return QLocale().toString(date, kDateFormat); }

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
    QDate d = ownDate(text);
    if (!d.isValid())
        d = QLocale().toDate(text, kDateFormat);
    if (!d.isValid())
        d = QLocale(QLocale::English, QLocale::UnitedStates).toDate(text, kDateFormat);
    if (!d.isValid()) {
        // Qt reads a date only when its day name fits it, so a month name
        // two languages share (Czech and Croatian "listopad") cannot give
        // the wrong month.
        const QString month = monthNameOf(text);
        if (!month.isEmpty())
            for (const QLocale &l : localesByMonthName().value(month)) {
                d = l.toDate(text, kDateFormat);
                if (d.isValid())
                    break;
            }
    }
    if (cache.size() > 100000)
        cache.clear();
    cache.insert(text, d);
    return d;
}

bool parseParts(const QString &key, QDate *date, QTime *time)
{
    const int slash = key.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return false;
    const QStringView timePart = QStringView(key).mid(slash + 1);
    if (timePart.size() != 8)
        return false;
    const QTime t = timeOf(timePart);
    if (!t.isValid())
        return false;
    // The check reads every key of a list in a row, and keys of one day
    // follow each other: the last date read is known without a lookup.
    static QString lastText;
    static QDate lastDate;
    const QStringView datePart = QStringView(key).left(slash);
    if (lastText.isNull() || datePart != lastText) {
        lastText = datePart.toString();
        lastDate = parseDate(lastText);
    }
    const QDate d = lastDate;
    if (!d.isValid())
        return false;
    *date = d;
    *time = t;
    return true;
}

bool parse(const QString &key, QDateTime *when)
{
    QDate d;
    QTime t;
    if (!parseParts(key, &d, &t))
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
