#include "richtext/ParagraphLines.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

namespace paragraphlines {

namespace {

// A character Qt's line breaking stops at: white space, a tab, a picture,
// a line end, a soft hyphen.
bool stopsWord(QChar c)
{
    return c.isSpace() || c == QChar::ObjectReplacementCharacter || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator || c == QChar::SoftHyphen || c == QChar::Nbsp;
}

// The heights of a line as the layout counts them: how far the next line
// goes down, where this one's bottom is, and how far it is moved up.
struct LineHeights {
    int advance = 0;
    int bottom = 0;
    int adjustment = 0;
};

LineHeights lineHeights(const QTextBlockFormat &format, const QTextLine &line, qreal scaling)
{
    LineHeights h;
    const qreal height = line.height();
    const int type = format.lineHeightType();
    const qreal raw = qCeil(line.ascent() + line.descent() + line.leading());
    h.advance = fx(format.lineHeight(raw, scaling));
    h.bottom = fx(format.lineHeight(height, scaling));
    if (type == QTextBlockFormat::FixedHeight)
        h.adjustment = fx(line.ascent() + qMax(line.leading(), qreal(0))) - (h.advance * 4) / 5;
    else if (type == QTextBlockFormat::MinimumHeight)
        h.adjustment = fx(height) - h.advance;
    return h;
}

} // namespace

RunBreaks::RunBreaks(const QString &text)
    : m_length(int(text.size()))
{
    // Most texts have white space every few characters: no run, nothing to find.
    int stretch = 0;
    for (const QChar c : text) {
        stretch = stopsWord(c) ? 0 : stretch + 1;
        if (stretch > kRunChars) {
            m_any = true;
            break;
        }
    }
    if (!m_any)
        return;
    // A superset of where Qt may end a line: every place the line-breaking
    // rules allow a break, and both sides of every character that stops a
    // word. Too many places only costs time; too few would break a line
    // where Qt does not.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary())
        m_breaks.push_back(int(at));
    for (int i = 0; i < m_length; ++i) {
        if (stopsWord(text.at(i))) {
            m_breaks.push_back(i);
            m_breaks.push_back(i + 1);
        }
    }
    std::sort(m_breaks.begin(), m_breaks.end());
    m_breaks.erase(std::unique(m_breaks.begin(), m_breaks.end()), m_breaks.end());
}

int RunBreaks::nextAfter(int pos) const
{
    const auto it = std::upper_bound(m_breaks.begin(), m_breaks.end(), pos);
    return it == m_breaks.end() ? m_length : *it;
}

void sizeInlineObject(QTextInlineObject item, const QTextCharFormat &format, const QSizeF &size)
{
    item.setWidth(size.width());
    if (format.verticalAlignment() == QTextCharFormat::AlignMiddle) {
        const qreal halfX = QFontMetrics(format.font()).xHeight() / 2.;
        item.setAscent((size.height() + halfX) / 2.);
        item.setDescent((size.height() - halfX) / 2.);
    } else {
        item.setDescent(0);
        item.setAscent(size.height());
    }
}

Result layOut(QTextLayout *tl, const Setup &s, bool first, bool *wordsOnly, const QString &text,
              std::vector<Line> *lines)
{
    Result r;
    QTextOption option = s.option;
    // Qt's layout breaks a word wider than the line anywhere, and lays out
    // the lines after it with words kept whole.
    const bool eitherWrap = option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (eitherWrap && *wordsOnly)
        option.setWrapMode(QTextOption::WordWrap);
    tl->setTextOption(option);
    const RunBreaks runs = eitherWrap && text.size() > kRunChars && tl->preeditAreaText().isEmpty()
        ? RunBreaks(text)
        : RunBreaks();
    const int textLength = int(text.size());

    int y = 0;
    int bottom = 0;
    tl->beginLayout();
    for (;;) {
        QTextLine line = tl->createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        int textIndent = 0;
        if (first) {
            textIndent = s.textIndent;
            first = false;
        }
        int left = qMax(s.flowLeft, s.left);
        int right = qMin(s.flowRight, s.right);
        if (s.direction == Qt::LeftToRight)
            left += textIndent;
        else
            right -= textIndent;
        const int width = right - left;
        bool done = false;
        if (runs.any() && option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere) {
            // Far inside a run, Qt reads on to the run's end, finds the word
            // too wide and breaks it anywhere: broken anywhere at once. The
            // line is Qt's as long as no place to break falls inside it.
            const int start = line.textStart();
            const int next = runs.nextAfter(start);
            if (next - start > kRunChars) {
                option.setWrapMode(QTextOption::WrapAnywhere);
                tl->setTextOption(option);
                line.setLineWidth(real(width));
                option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                tl->setTextOption(option);
                const int end = start + line.textLength();
                done = (end >= textLength || next > end) && fx(line.naturalTextWidth()) <= width;
            }
        }
        const bool wordsOnlyHere = option.wrapMode() == QTextOption::WordWrap && eitherWrap;
        if (!done) {
            line.setLineWidth(real(width));
            if (fx(line.naturalTextWidth()) > width) {
                line.setLineWidth(real(width));
                if (fx(line.naturalTextWidth()) > width) {
                    // A word wider than the line: broken anywhere for this line.
                    if (eitherWrap) {
                        option.setWrapMode(QTextOption::WrapAnywhere);
                        tl->setTextOption(option);
                    }
                    line.setLineWidth(qMax<qreal>(line.naturalTextWidth(), real(width)));
                    if (eitherWrap) {
                        option.setWrapMode(QTextOption::WordWrap);
                        tl->setTextOption(option);
                        *wordsOnly = true;
                    }
                }
            }
        }
        const LineHeights h = lineHeights(s.format, line, s.scaling);
        line.setPosition(QPointF(real(left - s.flowLeft), real(y - h.adjustment)));
        r.above = qMax(r.above, h.adjustment - y);
        const int extent = fx(line.x() + line.naturalTextWidth()) + s.totalRight;
        if (lines)
            lines->push_back({line.textStart(), y, h.bottom + y, extent, wordsOnlyHere});
        bottom = y + h.bottom;
        y += h.advance;
        r.width = qMax(r.width, extent);
    }
    tl->endLayout();
    r.advance = y;
    r.height = qMax(y, bottom);
    return r;
}

} // namespace paragraphlines
