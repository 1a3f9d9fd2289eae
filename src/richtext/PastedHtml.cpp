#include "richtext/PastedHtml.h"

#include <QRegularExpression>

namespace pastedhtml {
namespace {

// The properties whose lengths Qt reads only in pixels. Font sizes are left
// alone: Qt reads points there, and pixels would make a pixel size.
bool pixelProperty(const QString &name)
{
    const QString n = name.toLower();
    return n.startsWith(QLatin1String("margin")) || n.startsWith(QLatin1String("padding"))
        || n == QLatin1String("text-indent") || n == QLatin1String("line-height") || n == QLatin1String("width")
        || n == QLatin1String("height");
}

const QRegularExpression &absoluteLength()
{
    // A whole number, not the end of a longer one.
    static const QRegularExpression re(QStringLiteral(R"((?<![\d.])(-?(?:\d{1,9}(?:\.\d{0,9})?|\.\d{1,9}))\s*(pt|pc|in|cm|mm|px)\b)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// Lengths past this (some 280 metres) are no page's: they are held here, so
// no number can overflow on its way to Qt.
constexpr double kMaxPixels = 1e6;

double toPixels(double value, const QString &unit)
{
    const double v = qBound(-kMaxPixels, value, kMaxPixels);
    const QString u = unit.toLower();
    double px = v;
    if (u == QLatin1String("pt"))
        px = v * 96.0 / 72.0;
    else if (u == QLatin1String("pc"))
        px = v * 16.0;
    else if (u == QLatin1String("in"))
        px = v * 96.0;
    else if (u == QLatin1String("cm"))
        px = v * 96.0 / 2.54;
    else if (u == QLatin1String("mm"))
        px = v * 96.0 / 25.4;
    return qBound(-kMaxPixels, px, kMaxPixels);
}

QString pixelText(double px)
{
    // Two places are finer than any screen or printer shows; written out,
    // never with an exponent, which CSS readers do not take.
    QString t = QString::number(qRound64(px * 100) / 100.0, 'f', 2);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t + QStringLiteral("px");
}

// A declaration's value with its absolute lengths in pixels.
QString valueInPixels(const QString &value)
{
    QString out;
    qsizetype from = 0;
    for (auto it = absoluteLength().globalMatch(value); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += value.mid(from, m.capturedStart() - from);
        out += pixelText(toPixels(m.captured(1).toDouble(), m.captured(2)));
        from = m.capturedEnd();
    }
    out += value.mid(from);
    return out;
}

const QRegularExpression &declaration()
{
    // A property name and its value, up to the end of the declaration.
    static const QRegularExpression re(QStringLiteral(R"(([A-Za-z-]{1,40})\s*:\s*([^;{}]*))"));
    return re;
}

// CSS (a style attribute's declarations or a style sheet) with the lengths
// of the spacing, indent, line height and size properties in pixels. The
// width and height it names, in pixels, go to *width and *height.
QString cssInPixels(const QString &css, double *width = nullptr, double *height = nullptr)
{
    QString out;
    qsizetype from = 0;
    for (auto it = declaration().globalMatch(css); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        if (!pixelProperty(name))
            continue;
        const QString value = valueInPixels(m.captured(2));
        out += css.mid(from, m.capturedStart(2) - from);
        out += value;
        from = m.capturedEnd(2);
        const QString n = name.toLower();
        if (width && n == QLatin1String("width"))
            *width = cssPixels(value.trimmed());
        else if (height && n == QLatin1String("height"))
            *height = cssPixels(value.trimmed());
    }
    out += css.mid(from);
    return out;
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':');
}

} // namespace

double cssPixels(const QString &length)
{
    const QRegularExpressionMatch m = absoluteLength().match(length);
    if (!m.hasMatch() || m.capturedStart() != 0 || m.capturedLength() != length.trimmed().size())
        return -1;
    return toPixels(m.captured(1).toDouble(), m.captured(2));
}

QString forQt(const QString &html)
{
    QString out;
    out.reserve(html.size() + html.size() / 16);
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype lt = html.indexOf(QLatin1Char('<'), i);
        if (lt < 0) {
            out += QStringView(html).mid(i);
            break;
        }
        out += QStringView(html).mid(i, lt - i);
        if (QStringView(html).mid(lt, 4) == QLatin1String("<!--")) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), lt + 4);
            const qsizetype stop = end < 0 ? n : end + 3;
            out += QStringView(html).mid(lt, stop - lt);
            i = stop;
            continue;
        }
        qsizetype j = lt + 1;
        while (j < n && isNameChar(html.at(j)))
            ++j;
        const QString tag = html.mid(lt + 1, j - lt - 1).toLower();
        if (tag.isEmpty()) { // a closing tag, a declaration or a lone "<"
            out += QLatin1Char('<');
            i = lt + 1;
            continue;
        }
        // The attributes, each copied as it came but a style's value.
        out += QStringView(html).mid(lt, j - lt);
        double width = -1, height = -1;
        bool hasWidth = false, hasHeight = false;
        qsizetype k = j;
        bool closed = false;
        bool slash = false; // a "/" just before the end: <img ... />
        while (k < n) {
            const QChar c = html.at(k);
            if (c == QLatin1Char('>')) {
                closed = true;
                break;
            }
            if (!isNameChar(c)) {
                out += c;
                ++k;
                if (!c.isSpace())
                    slash = c == QLatin1Char('/');
                continue;
            }
            slash = false;
            qsizetype nameEnd = k;
            while (nameEnd < n && isNameChar(html.at(nameEnd)))
                ++nameEnd;
            const QString name = html.mid(k, nameEnd - k).toLower();
            out += QStringView(html).mid(k, nameEnd - k);
            k = nameEnd;
            if (name == QLatin1String("width"))
                hasWidth = true;
            else if (name == QLatin1String("height"))
                hasHeight = true;
            qsizetype eq = k;
            while (eq < n && html.at(eq).isSpace())
                ++eq;
            if (eq >= n || html.at(eq) != QLatin1Char('='))
                continue;
            out += QStringView(html).mid(k, eq + 1 - k);
            k = eq + 1;
            while (k < n && html.at(k).isSpace())
                out += html.at(k++);
            qsizetype vStart = k, vEnd = k, after = k;
            if (k < n && (html.at(k) == QLatin1Char('"') || html.at(k) == QLatin1Char('\''))) {
                const QChar q = html.at(k);
                out += q;
                vStart = k + 1;
                const qsizetype close = html.indexOf(q, vStart);
                vEnd = close < 0 ? n : close;
                after = close < 0 ? n : close + 1;
            } else {
                while (vEnd < n && !html.at(vEnd).isSpace() && html.at(vEnd) != QLatin1Char('>'))
                    ++vEnd;
                after = vEnd;
            }
            const QString value = html.mid(vStart, vEnd - vStart);
            if (name == QLatin1String("style"))
                out += tag == QLatin1String("img") ? cssInPixels(value, &width, &height) : cssInPixels(value);
            else
                out += value;
            out += QStringView(html).mid(vEnd, after - vEnd);
            k = after;
        }
        if (!closed) { // cut off: the rest as it came
            i = n;
            break;
        }
        // A picture sized by its style: the size as Qt reads it.
        if (tag == QLatin1String("img")) {
            const bool selfClosing = slash && out.endsWith(QLatin1Char('/'));
            if (selfClosing)
                out.chop(1);
            if (!hasWidth && width > 0)
                out += QStringLiteral(" width=\"%1\"").arg(qRound(width));
            if (!hasHeight && height > 0)
                out += QStringLiteral(" height=\"%1\"").arg(qRound(height));
            if (selfClosing)
                out += QLatin1Char('/');
        }
        out += QLatin1Char('>');
        i = k + 1;
        if (tag == QLatin1String("style")) {
            static const QRegularExpression end(QStringLiteral("</style"), QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch m = end.match(html, i);
            const qsizetype stop = m.hasMatch() ? m.capturedStart() : n;
            out += cssInPixels(html.mid(i, stop - i));
            i = stop;
        }
    }
    return out;
}

} // namespace pastedhtml
