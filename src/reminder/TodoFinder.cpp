/*
 * Finds a needle in plain text, with or without case, from a start position. A whole-word search
 * skips a match that is joined to a word character and tries again one character later.
 */
#include "reminder/TodoFinder.h"

namespace {
bool wordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }
} // namespace

int TodoFinder::search(const QString &text, const QString &needle, int start, int options)
{
    if (needle.isEmpty())
        return -1;
    const Qt::CaseSensitivity cs = (options & MatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    int pos = qMax(0, start);
    // Stops once the rest of the text is shorter than the needle, so a start past the end gives
    // -1.
    while (pos <= text.size() - needle.size()) {
        const int at = text.indexOf(needle, pos, cs);
        if (at < 0)
            return -1;
        if (!(options & WholeWord))
            return at;
        const int end = at + needle.size();
        // A side only counts as joined when both the text's neighbour and the needle's edge are
        // word characters. For example, ".x" matches inside "a.x", because its "." cannot join the
        // "a".
        const bool leftOk = at == 0 || !wordChar(text.at(at - 1)) || !wordChar(needle.front());
        const bool rightOk = end >= text.size() || !wordChar(text.at(end)) || !wordChar(needle.back());
        if (leftOk && rightOk)
            return at;
        pos = at + 1;
    }
    return -1;
}
