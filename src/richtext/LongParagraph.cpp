#include "richtext/LongParagraph.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QSignalBlocker>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <algorithm>

using paragraphlines::Line;

namespace {

quint64 nextPieceId()
{
    static quint64 id = 0;
    return ++id;
}

// Pieces laid out exactly and kept for drawing and finding places: as many
// as a tall view shows, short lines or long.
constexpr size_t kCachedPieces = 256;
constexpr int kCachedChars = 256 * 1024;

// The layout of a piece's own document: it lays out nothing itself (the
// piece's lines are laid out by hand) and sizes pictures as Qt's does.
class PieceLayout : public QAbstractTextDocumentLayout {
public:
    PieceLayout(QTextDocument *doc, QPaintDevice *device)
        : QAbstractTextDocumentLayout(doc)
    {
        setPaintDevice(device);
        auto *source = new QTextDocument(this);
        if (auto *handler = dynamic_cast<QObject *>(source->documentLayout()->handlerForObject(QTextFormat::ImageObject)))
            registerHandler(QTextFormat::ImageObject, handler);
    }
    void draw(QPainter *, const PaintContext &) override {}
    int hitTest(const QPointF &, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return QSizeF(); }
    QRectF frameBoundingRect(QTextFrame *) const override { return QRectF(); }
    QRectF blockBoundingRect(const QTextBlock &) const override { return QRectF(); }

protected:
    void documentChanged(int, int, int) override {}
    void resizeInlineObject(QTextInlineObject item, int posInDocument, const QTextFormat &format) override
    {
        const QTextCharFormat f = format.toCharFormat();
        QTextObjectInterface *handler = handlerForObject(f.objectType());
        if (!handler)
            return;
        paragraphlines::sizeInlineObject(item, f, handler->intrinsicSize(document(), posInDocument, format));
    }
};

} // namespace

// One piece's text with its formats, in a document of its own whose single
// paragraph is laid out as the piece. Pictures come from the paragraph's
// document.
class PieceText : public QTextDocument {
public:
    PieceText(const QTextDocument *from, QPaintDevice *device)
        : m_from(from)
    {
        setUndoRedoEnabled(false);
        setDefaultFont(from->defaultFont());
        setDocumentLayout(new PieceLayout(this, device));
    }
    QTextLayout *layout() const { return firstBlock().layout(); }
    QString text() const { return firstBlock().text(); }
    int kept = 0; // the lines that are the piece's own; after them, the next one's first

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        return const_cast<QTextDocument *>(m_from)->resource(type, name);
    }

private:
    const QTextDocument *m_from;
};

namespace {

// Text and formats of [from, to) of a paragraph into `into`. A cursor moved
// outside an edit block reads the whole paragraph it is in (to keep its
// column), which for this paragraph is what is avoided; inside one it does
// not. The edit block changes nothing, and the signals its end gives are
// held back.
void copyPiece(const LongParagraph::Source &src, int from, int to, PieceText *into)
{
    // Only read: the edit block changes nothing.
    auto *doc = const_cast<QTextDocument *>(src.block.document());
    const int base = src.block.position();
    QTextCursor c(into);
    c.beginEditBlock();
    QTextBlockFormat bf = src.block.blockFormat();
    bf.setObjectIndex(-1); // its list is not in this document
    c.setBlockFormat(bf);
    c.setBlockCharFormat(src.block.charFormat());
    if (src.withoutCursor) {
        // Fragment by fragment from the paragraph's start, the characters
        // one by one: a fragment's text is all of it, megabytes maybe.
        for (QTextBlock::iterator it = src.block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int start = f.position() - base;
            const int end = start + f.length();
            if (end <= from)
                continue;
            if (start >= to)
                break;
            QString text;
            const int a = qMax(start, from), z = qMin(end, to);
            text.reserve(z - a);
            for (int p = a; p < z; ++p)
                text += doc->characterAt(base + p);
            c.insertText(text, f.charFormat());
        }
    } else {
        QTextDocumentFragment fragment;
        {
            const QSignalBlocker quiet(doc);
            QTextCursor range(doc);
            range.beginEditBlock();
            range.setPosition(base + from);
            range.setPosition(base + to, QTextCursor::KeepAnchor);
            fragment = QTextDocumentFragment(range);
            range.endEditBlock();
        }
        c.insertFragment(fragment);
    }
    c.endEditBlock();
}

std::unique_ptr<PieceText> pieceText(const LongParagraph::Source &src, int from, int to)
{
    auto t = std::make_unique<PieceText>(src.block.document(), src.device);
    copyPiece(src, from, to, t.get());
    return t;
}

// Where a line too long is cut, at `limit` at most: after the last space in
// the second half, else at the last character boundary.
int forcedCut(const QString &text, int limit)
{
    const int length = qMin(int(text.size()), limit);
    for (int i = length; i > length / 2; --i)
        if (text.at(i - 1).isSpace())
            return i;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(length);
    if (!graphemes.isAtBoundary())
        graphemes.toPreviousBoundary();
    const int cut = int(graphemes.position());
    return cut > 0 ? cut : length;
}

} // namespace

// --- Cache ---------------------------------------------------------------------------

LongParagraph::Cache::Cache() = default;
LongParagraph::Cache::~Cache() = default;

PieceText *LongParagraph::Cache::find(quint64 id)
{
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if (it->first == id) {
            m_items.splice(m_items.begin(), m_items, it);
            return m_items.front().second.get();
        }
    }
    return nullptr;
}

PieceText *LongParagraph::Cache::add(quint64 id, std::unique_ptr<PieceText> text)
{
    m_items.emplace_front(id, std::move(text));
    int chars = 0;
    for (const auto &item : m_items)
        chars += item.second->characterCount();
    while (m_items.size() > kCachedPieces || (chars > kCachedChars && m_items.size() > 4)) {
        chars -= m_items.back().second->characterCount();
        m_items.pop_back();
    }
    return m_items.front().second.get();
}

void LongParagraph::Cache::clear()
{
    m_items.clear();
}

// --- Laying out ----------------------------------------------------------------------

LongParagraph::LongParagraph(int length)
    : m_length(length)
{
}

std::shared_ptr<LongParagraph> LongParagraph::unlaid(int length)
{
    auto p = std::make_shared<LongParagraph>(length);
    Piece whole;
    whole.length = length;
    p->m_pieces.push_back(whole);
    p->markDirty(0);
    return p;
}

int LongParagraph::covered() const
{
    return m_pieces.empty() ? 0 : m_pieces.back().start + m_pieces.back().length;
}

qint64 LongParagraph::height() const
{
    if (m_pieces.empty())
        return 0;
    const Piece &last = m_pieces.back();
    return pieceTop(pieceCount() - 1) + qMax(last.advance, last.bottom);
}

int LongParagraph::width() const
{
    int w = 0;
    for (const Piece &p : m_pieces)
        w = qMax(w, p.width);
    return w;
}

namespace {

// The extent of a layout's last line without the white space it ends in:
// laid out at the end of a piece's text, Qt counts that space in the line's
// width, where it does not on a line that goes on to another.
int trimmedExtent(const QTextLayout *tl, const QString &text, const paragraphlines::Setup &setup)
{
    const QTextLine line = tl->lineAt(tl->lineCount() - 1);
    int end = line.textStart() + line.textLength();
    while (end > line.textStart() && text.at(end - 1).isSpace())
        --end;
    if (setup.direction != Qt::LeftToRight || end == line.textStart() + line.textLength())
        return paragraphlines::fx(line.x() + line.naturalTextWidth()) + setup.totalRight;
    return paragraphlines::fx(line.cursorToX(end)) + setup.totalRight;
}

int widest(const std::vector<Line> &lines, size_t count)
{
    int w = 0;
    for (size_t k = 0; k < count && k < lines.size(); ++k)
        w = qMax(w, lines[k].extent);
    return w;
}

} // namespace

LongParagraph::Piece LongParagraph::measure(const Source &src, int from, int to, bool wordsOnly, bool mayCut,
                                             bool *nextWordsOnly) const
{
    std::unique_ptr<PieceText> text = pieceText(src, from, to);
    Piece p;
    p.start = from;
    p.wordsOnly = wordsOnly;
    p.id = nextPieceId();
    bool state = wordsOnly;
    const QString chars = text->text();
    const paragraphlines::Result r =
        paragraphlines::layOut(text->layout(), src.setup, from == 0, &state, chars, &p.lines);
    if (mayCut && p.lines.size() >= 2) {
        // The last line may go on past the text read: the piece ends where it starts.
        const Line last = p.lines.back();
        p.lines.pop_back();
        p.length = last.start;
        p.advance = last.top;
        p.bottom = p.lines.back().bottom;
        p.width = widest(p.lines, p.lines.size());
        *nextWordsOnly = last.wordsOnly;
        return p;
    }
    if (mayCut && !p.lines.empty()) {
        // A single line longer than the piece: cut by hand.
        const int at = forcedCut(chars, kLineChars);
        if (at < to - from) {
            Piece cut = measure(src, from, from + at, wordsOnly, false, nextWordsOnly);
            cut.cutByHand = true;
            return cut;
        }
    }
    p.length = to - from;
    p.advance = r.advance;
    p.bottom = p.lines.empty() ? 0 : p.lines.back().bottom;
    if (!p.lines.empty() && to < m_length)
        p.lines.back().extent = trimmedExtent(text->layout(), chars, src.setup);
    p.width = widest(p.lines, p.lines.size());
    *nextWordsOnly = state;
    return p;
}

std::vector<LongParagraph::Piece> LongParagraph::layOutRange(const Source &src, int from, int to, bool wordsOnly) const
{
    std::vector<Piece> out;
    int at = from;
    bool state = wordsOnly;
    while (at < to) {
        const int end = tentativeEnd(src, at, to, !out.empty() && out.back().cutByHand);
        Piece p = measure(src, at, end, state, end < to, &state);
        at = p.start + p.length;
        out.push_back(std::move(p));
    }
    return out;
}

int LongParagraph::tentativeEnd(const Source &src, int from, int to, bool afterLongLine) const
{
    // Without wrapping a piece is one line; after a line cut by hand more
    // of the same is likely.
    const QTextOption::WrapMode wrap = src.setup.option.wrapMode();
    const bool oneLine = wrap == QTextOption::NoWrap || wrap == QTextOption::ManualWrap;
    const int size = oneLine || afterLongLine ? 2 * kLineChars : kPieceChars;
    // The last piece may be somewhat longer rather than leave a sliver.
    return to - from <= size + size / 2 ? to : from + size;
}

void LongParagraph::extend(const Source &src, int chars, qint64 untilHeight)
{
    bool first = true;
    while (covered() < m_length && (first || (chars > 0 && height() <= untilHeight))) {
        first = false;
        const int from = covered();
        const int end = tentativeEnd(src, from, m_length, !m_pieces.empty() && m_pieces.back().cutByHand);
        Piece p = measure(src, from, end, m_nextWordsOnly, end < m_length, &m_nextWordsOnly);
        chars -= p.length;
        m_pieces.push_back(std::move(p));
        m_topsValid = false;
        link(pieceCount() - 2);
    }
}

void LongParagraph::settle(const Source &src)
{
    if (m_dirty == 0)
        return;
    tidy();
    for (int i = 0; i < pieceCount(); ++i) {
        if (!m_pieces[size_t(i)].dirty)
            continue;
        const Piece &old = m_pieces[size_t(i)];
        std::vector<Piece> made = layOutRange(src, old.start, old.start + old.length, old.wordsOnly);
        --m_dirty;
        m_pieces.erase(m_pieces.begin() + i);
        m_pieces.insert(m_pieces.begin() + i, std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
        i += int(made.size()) - 1;
    }
    m_topsValid = false;
    for (int i = 0; i < pieceCount(); ++i)
        link(i);
}

void LongParagraph::link(int i)
{
    // A piece is laid out for drawing with the next one's first line after
    // it, so that its own last line is laid out as one that goes on.
    if (i < 0 || i >= pieceCount())
        return;
    int ahead = 0;
    if (i + 1 < pieceCount()) {
        const Piece &next = m_pieces[size_t(i) + 1];
        if (!next.dirty)
            ahead = next.lines.size() > 1 ? next.lines[1].start : next.length;
    }
    Piece &p = m_pieces[size_t(i)];
    if (p.lookahead != ahead) {
        p.lookahead = ahead;
        p.id = nextPieceId();
    }
}

QTextLayout *LongParagraph::layout(const Source &src, int i, int *lines)
{
    Piece &p = m_pieces[size_t(i)];
    if (PieceText *t = src.cache->find(p.id)) {
        *lines = t->kept;
        return t->layout();
    }
    const bool going = i + 1 < pieceCount() || !complete();
    std::unique_ptr<PieceText> text;
    std::vector<Line> made;
    size_t kept = 0;
    paragraphlines::Result r;
    for (int ahead : {p.lookahead, 0}) {
        text = pieceText(src, p.start, p.start + p.length + ahead);
        bool state = p.wordsOnly;
        made.clear();
        const QString chars = text->text();
        r = paragraphlines::layOut(text->layout(), src.setup, p.start == 0, &state, chars, &made);
        kept = made.size();
        if (ahead == 0) {
            if (going && !made.empty())
                made.back().extent = trimmedExtent(text->layout(), chars, src.setup);
            break;
        }
        // The piece's lines are those before the line that starts where it ends.
        const auto cut = std::find_if(made.begin(), made.end(), [&p](const Line &l) { return l.start == p.length; });
        if (cut != made.end()) {
            kept = size_t(cut - made.begin());
            break;
        }
        // Changed since: its last line would no longer end where the piece does.
    }
    // Laid out from its own text a piece should come out as measured; should
    // it not, it is as drawn that counts.
    const int advance = kept < made.size() ? made[kept].top : r.advance;
    bool same = kept == p.lines.size() && advance == p.advance;
    for (size_t k = 0; same && k < kept; ++k)
        same = made[k].start == p.lines[k].start && made[k].top == p.lines[k].top;
    if (!same || widest(made, kept) != p.width) {
        p.advance = advance;
        p.bottom = kept > 0 ? made[kept - 1].bottom : 0;
        p.width = widest(made, kept);
        made.resize(kept);
        p.lines = std::move(made);
        m_topsValid = false;
    }
    text->kept = int(kept);
    *lines = int(kept);
    return src.cache->add(p.id, std::move(text))->layout();
}

// --- Changes ---------------------------------------------------------------------------

void LongParagraph::markDirty(int i)
{
    Piece &p = m_pieces[size_t(i)];
    if (!p.dirty) {
        p.dirty = true;
        ++m_dirty;
    }
    p.id = nextPieceId();
    p.lines.clear();
    m_topsValid = false;
}

void LongParagraph::shiftFrom(int i, int delta)
{
    for (size_t k = size_t(i); k < m_pieces.size(); ++k)
        m_pieces[k].start += delta;
}

void LongParagraph::change(int offset, int removed, int added)
{
    const int delta = added - removed;
    const int covers = covered();
    m_length += delta;
    if (m_pieces.empty() || offset > covers || (offset == covers && covers < m_length - delta))
        return; // past the pieces laid out so far
    if (offset + removed > covers) {
        // Reaches past them: laid out again from the piece it starts in.
        truncateTo(offset);
        return;
    }
    const int first = pieceAt(offset);
    const int last = removed > 0 ? pieceAt(offset + removed - 1) : first;
    Piece &p = m_pieces[size_t(first)];
    const int end = m_pieces[size_t(last)].start + m_pieces[size_t(last)].length;
    for (int k = last; k > first; --k) {
        if (m_pieces[size_t(k)].dirty)
            --m_dirty;
        m_pieces.erase(m_pieces.begin() + k);
    }
    p.length = end - p.start + delta;
    markDirty(first);
    shiftFrom(first + 1, delta);
}

void LongParagraph::truncateTo(int at)
{
    // Drops the pieces from the one holding `at` on; laid out again later.
    const int i = pieceAt(at);
    m_nextWordsOnly = m_pieces[size_t(i)].wordsOnly;
    for (int k = pieceCount() - 1; k >= i; --k) {
        if (m_pieces[size_t(k)].dirty)
            --m_dirty;
        m_pieces.pop_back();
    }
    m_topsValid = false;
}

void LongParagraph::truncate(int at)
{
    if (at >= covered()) {
        m_length = at;
        return;
    }
    const int i = pieceAt(at);
    for (int k = pieceCount() - 1; k > i; --k) {
        if (m_pieces[size_t(k)].dirty)
            --m_dirty;
        m_pieces.pop_back();
    }
    Piece &p = m_pieces[size_t(i)];
    p.length = at - p.start;
    markDirty(i);
    m_length = at;
    tidy();
}

void LongParagraph::dropFront(int at)
{
    if (at >= covered()) {
        // Nothing laid out is kept.
        m_dirty = 0;
        m_nextWordsOnly = false;
        m_pieces.clear();
        m_length -= at;
        m_topsValid = false;
        return;
    }
    const int i = pieceAt(at);
    for (int k = i - 1; k >= 0; --k) {
        if (m_pieces[size_t(k)].dirty)
            --m_dirty;
        m_pieces.erase(m_pieces.begin() + k);
    }
    Piece &p = m_pieces.front();
    p.length -= at - p.start;
    p.start = at;
    // The first piece now holds the paragraph's first line.
    markDirty(0);
    shiftFrom(0, -at);
    m_length -= at;
    tidy();
}

void LongParagraph::append(int chars)
{
    if (chars <= 0)
        return;
    if (!complete()) {
        m_length += chars;
        return;
    }
    const int last = pieceCount() - 1;
    m_pieces[size_t(last)].length += chars;
    markDirty(last);
    m_length += chars;
}

void LongParagraph::prepend(int chars)
{
    if (chars <= 0)
        return;
    m_length += chars;
    if (m_pieces.empty())
        return;
    shiftFrom(0, chars);
    m_pieces.front().start = 0;
    m_pieces.front().length += chars;
    markDirty(0);
}

void LongParagraph::appendParagraph(LongParagraph &&tail)
{
    if (!complete() || (!tail.m_pieces.empty() && !tail.complete())) {
        // Laid out again from where this one's pieces end.
        m_length += tail.m_length;
        return;
    }
    const int base = m_length;
    if (tail.m_pieces.empty()) {
        append(tail.m_length);
        return;
    }
    for (Piece &p : tail.m_pieces) {
        p.start += base;
        m_pieces.push_back(std::move(p));
    }
    m_dirty += tail.m_dirty;
    m_length += tail.m_length;
    // The tail's first line is no longer a paragraph's first.
    markDirty(pieceCount() - int(tail.m_pieces.size()));
    m_topsValid = false;
    tidy();
}

std::shared_ptr<LongParagraph> LongParagraph::split(int at)
{
    auto tail = std::make_shared<LongParagraph>(m_length - at);
    if (at < covered()) {
        const int i = pieceAt(at);
        const int cutStart = m_pieces[size_t(i)].start;
        const int cutEnd = cutStart + m_pieces[size_t(i)].length;
        const bool inside = cutStart < at;
        // The piece holding the cut goes to both, each with its part.
        if (inside) {
            Piece rest;
            rest.start = at;
            rest.length = cutEnd - at;
            tail->m_pieces.push_back(rest);
        }
        for (size_t k = size_t(i) + (inside ? 1 : 0); k < m_pieces.size(); ++k) {
            if (m_pieces[k].dirty) {
                --m_dirty;
                ++tail->m_dirty;
            }
            tail->m_pieces.push_back(std::move(m_pieces[k]));
        }
        m_pieces.resize(size_t(i) + (inside ? 1 : 0));
        for (Piece &p : tail->m_pieces)
            p.start -= at;
        tail->markDirty(0); // now holds a paragraph's first line
        tail->m_nextWordsOnly = m_nextWordsOnly;
        // What stays: the pieces before the cut, the one holding it cut short.
        if (inside) {
            m_pieces.back().length = at - cutStart;
            markDirty(pieceCount() - 1);
        }
        tail->tidy();
    }
    m_length = at;
    m_topsValid = false;
    tidy();
    return tail;
}

void LongParagraph::tidy()
{
    // An empty piece goes; a tiny changed one is laid out with its neighbour.
    for (int i = 0; i < pieceCount(); ++i) {
        Piece &p = m_pieces[size_t(i)];
        if (p.length == 0) {
            if (p.dirty)
                --m_dirty;
            m_pieces.erase(m_pieces.begin() + i);
            if (i == 0 && !m_pieces.empty())
                markDirty(0); // now holds the paragraph's first line
            --i;
            continue;
        }
        if (p.dirty && p.length < kPieceChars / 4 && pieceCount() > 1) {
            const int j = i + 1 < pieceCount() ? i + 1 : i - 1;
            const int lo = qMin(i, j);
            Piece &a = m_pieces[size_t(lo)];
            const Piece &b = m_pieces[size_t(lo) + 1];
            a.length += b.length;
            if (b.dirty)
                --m_dirty;
            m_pieces.erase(m_pieces.begin() + lo + 1);
            markDirty(lo);
            i = lo - 1;
        }
    }
    m_topsValid = false;
}

// --- Places ------------------------------------------------------------------------------

qint64 LongParagraph::pieceTop(int i) const
{
    if (!m_topsValid) {
        m_tops.resize(m_pieces.size());
        qint64 y = 0;
        for (size_t k = 0; k < m_pieces.size(); ++k) {
            m_tops[k] = y;
            y += m_pieces[k].advance;
        }
        m_topsValid = true;
    }
    return i < int(m_tops.size()) ? m_tops[size_t(i)] : 0;
}

int LongParagraph::pieceAt(int offset) const
{
    if (m_pieces.empty())
        return -1;
    // The last piece whose start is at or before `offset`.
    const auto it = std::upper_bound(m_pieces.begin(), m_pieces.end(), offset,
                                     [](int o, const Piece &p) { return o < p.start; });
    return qMax(0, int(it - m_pieces.begin()) - 1);
}

int LongParagraph::pieceAtY(qint64 y) const
{
    if (m_pieces.empty())
        return -1;
    pieceTop(0);
    const auto it = std::upper_bound(m_tops.begin(), m_tops.end(), y);
    return qMax(0, int(it - m_tops.begin()) - 1);
}
