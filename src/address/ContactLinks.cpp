/*
 * Turns the Address window's mail, web and phone fields into what other programs are given.
 * mailLink escapes the whole field into a mailto path. webTarget sorts the trimmed web text with a
 * host check first, then its URL scheme, then an absolute-path check. dialNumber keeps a field
 * only when each character is a digit or one of a few separators. The functions share no state and
 * can be called in any order.
 */
#include "address/ContactLinks.h"

#include <QDir>
#include <QUrl>

namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// "www.example.org", "example.org:8080", "localhost": labels of letters,
// digits and inner hyphens, at least two of them unless "localhost".
bool looksLikeHost(const QString &text)
{
    // The host ends at the first '/', '?' or '#', so "example.org/a?b" checks only "example.org".
    int end = 0;
    while (end < text.size() && text.at(end) != QLatin1Char('/') && text.at(end) != QLatin1Char('?')
           && text.at(end) != QLatin1Char('#'))
        ++end;
    QString host = text.left(end);
    const int colon = host.indexOf(QLatin1Char(':'));
    // A port must be one to five ASCII digits: "example.org:80" goes on as "example.org", while
    // "example.org:" fails.
    if (colon >= 0) {
        const QString port = host.mid(colon + 1);
        if (port.isEmpty() || port.size() > 5)
            return false;
        for (QChar c : port)
            if (!isAsciiDigit(c))
                return false;
        host.truncate(colon);
    }
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QStringList labels = host.split(QLatin1Char('.'));
    // A single label such as "intranet" is no host, so it falls through to the scheme and path
    // checks.
    if (labels.size() < 2)
        return false;
    for (const QString &label : labels) {
        if (label.isEmpty() || label.size() > 63 || label.startsWith(QLatin1Char('-'))
            || label.endsWith(QLatin1Char('-')))
            return false;
        for (QChar c : label)
            if (!c.isLetterOrNumber() && c != QLatin1Char('-'))
                return false;
    }
    return true;
}

} // namespace

namespace ContactLinks {

QString mailLink(const QString &field)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(field, QUrl::DecodedMode);
    return url.toString(QUrl::FullyEncoded);
}

WebTarget webTarget(const QString &field)
{
    const QString text = field.trimmed();
    if (text.isEmpty() || field == QLatin1String("http://"))
        return {};
    if (looksLikeHost(text))
        return {WebTarget::Open, QStringLiteral("http://") + text};
    // "scheme:rest" by the standard's rules, in lower case; empty when there is none.
    const QString scheme = QUrl(text).scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp"))
        return {WebTarget::Open, text};
    if (!scheme.isEmpty())
        return {WebTarget::Ask, text};
    if (QDir::isAbsolutePath(text))
        return {WebTarget::Ask, QUrl::fromLocalFile(text).toString(QUrl::FullyEncoded)};
    return {};
}

QString dialNumber(const QString &field)
{
    const QString number = field.trimmed();
    if (number.isEmpty() || number.startsWith(QLatin1Char('-')))
        return QString();
    bool digit = false;
    for (QChar c : number) {
        if (isAsciiDigit(c))
            digit = true;
        else if (!QStringLiteral(" +-()./").contains(c))
            return QString();
    }
    return digit ? number : QString();
}

} // namespace ContactLinks
