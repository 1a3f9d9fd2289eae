/*
 * Lays out a QTextDocument whose only frame is the root frame. Each paragraph gets an entry
 * holding its margin above, its height, its width and, for paragraphs longer than
 * LongParagraph::kLongChars, a LongParagraph of pieces. Entries sit in chunks with cached sums, so
 * a change copies one chunk's worth and the y of a paragraph is a sum over chunks and then
 * entries. Layout is lazy: it extends by paragraph number (extendTo), by y (extendToY) or by text
 * position (layOutTo), and a timer lays out the rest in steps of kStepChars. documentChanged
 * either builds the changed paragraphs anew at once, reusing long paragraphs' pieces through
 * remake, or drops every entry from the change on so later extending redoes them. Hit tests, caret
 * rectangles and drawing all go through Spans, which are either a whole paragraph's QTextLayout or
 * one piece's layout, and size reports wait for a zero-length timer.
 */
#include "richtext/LongTextLayout.h"
#include "richtext/ListMarkers.h"
#include "richtext/ParagraphLines.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTimerEvent>
#include <QtMath>
#include <algorithm>
#include <climits>

// The DPI Qt's text layout scales lengths against (the primary screen's).
Q_GUI_EXPORT int qt_defaultDpi();

namespace {

using paragraphlines::fx;
using paragraphlines::real;
// Rounds a length on the 1/64-pixel grid to the nearest whole pixel, with halves going up. For
// example 100 becomes (132 & -64) = 128, and 95 becomes (127 & -64) = 64.
inline int fxRound(int v) { return (v + 32) & -64; }

// Paragraphs in one chunk of entries: a change copies one chunk at most.
constexpr int kChunkMax = 512;
// Chunks built by a change are filled to half of kChunkMax, which leaves room for later appends to
// the last one before append has to start a new chunk.
constexpr int kChunkFill = 256;
// A change over more paragraphs than this, inside the laid-out part, is
// laid out anew lazily from its start instead of at once.
constexpr int kAtOnceBlocks = 2000;
// The characters one step of the background layout lays out.
constexpr int kStepChars = 64 * 1024;

// Gradient brushes are stretched over gradientRect when one is given. Other brushes are anchored
// at origin. The painter is saved and restored around the fill, so the brush origin does not carry
// over to later drawing.
void fillBackground(QPainter *p, const QRectF &rect, QBrush brush, const QPointF &origin,
                    const QRectF &gradientRect = QRectF())
{
    p->save();
    // The test relies on Qt::BrushStyle numbering its gradient styles in one run, from the linear
    // gradient to the conical one.
    if (brush.style() >= Qt::LinearGradientPattern && brush.style() <= Qt::ConicalGradientPattern) {
        if (!gradientRect.isNull()) {
            QTransform m;
            m.translate(gradientRect.left(), gradientRect.top());
            m.scale(gradientRect.width(), gradientRect.height());
            brush.setTransform(m);
            const_cast<QGradient *>(brush.gradient())->setCoordinateMode(QGradient::LogicalMode);
        }
    } else {
        p->setBrushOrigin(origin);
    }
    p->fillRect(rect, brush);
    p->restore();
}

} // namespace

// m_blockCount keeps the paragraph count between changes, so documentChanged can work out how many
// paragraphs a change added or removed.
LongTextLayout::LongTextLayout(QTextDocument *doc)
    : QAbstractTextDocumentLayout(doc)
{
    // Pictures are sized and drawn by Qt's own handler, taken from a
    // document of our own: the same pixels as in Qt's layout.
    auto *source = new QTextDocument(this);
    // registerHandler takes a QObject. If the handler is not one, no image handler is registered,
    // and resizeInlineObject then leaves pictures unsized.
    if (auto *handler = dynamic_cast<QObject *>(source->documentLayout()->handlerForObject(QTextFormat::ImageObject)))
        registerHandler(QTextFormat::ImageObject, handler);
    m_blockCount = doc->blockCount();
}

// Checks only the root frame: it must have no child frames, no border, and a variable width and
// height. It does not walk the paragraphs; suits() adds the walk that checks each one is visible.
bool LongTextLayout::stillSuits(const QTextDocument *doc)
{
    const QTextFrame *root = doc->rootFrame();
    const QTextFrameFormat f = root->frameFormat();
    return root->childFrames().isEmpty() && qFuzzyIsNull(f.border()) && f.width().type() == QTextLength::VariableLength
        && f.height().type() == QTextLength::VariableLength;
}

bool LongTextLayout::suits(const QTextDocument *doc)
{
    if (!stillSuits(doc))
        return false;
    // Qt's layout finds a click beside the text in the empty layout of a
    // hidden paragraph anywhere further on; that is not worth copying.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (!b.isVisible())
            return false;
    return true;
}

// Every entry point that lays out returns early on false. With layout disabled or a null page
// size, no entry is made.
bool LongTextLayout::canLayOut() const
{
    const QTextDocument *doc = document();
    return doc->isLayoutEnabled() && !doc->pageSize().isNull();
}

// Ratio of the paint device's logical DPI to Qt's default DPI; 1 without a device. A 144 DPI
// device against a default of 96 gives 1.5.
qreal LongTextLayout::scaleY() const
{
    const QPaintDevice *pd = paintDevice();
    return pd ? qreal(pd->logicalDpiY()) / qreal(qt_defaultDpi()) : qreal(1);
}

// Margins and padding are scaled by DPI, put on the 1/64 grid and rounded to whole pixels. The
// width is the page width itself, since a variable QTextLength yields the maximum it is given. For
// example, with a 500 px page, margins of 4 and no padding at the default DPI, contentsWidth is
// 492 px and left is 4 px.
void LongTextLayout::computeGeometry() const
{
    const QTextDocument *doc = document();
    const QTextFrameFormat ff = doc->rootFrame()->frameFormat();
    // Kept so that documentChanged can tell a change of the root frame's format from a change of
    // text.
    m_rootFormat = ff;
    const QPaintDevice *pd = paintDevice();
    const auto scaled = [pd](qreal v) { return pd ? v * pd->logicalDpiY() / qreal(qt_defaultDpi()) : v; };
    Geometry &g = m_geometry;
    const int top = fxRound(fx(scaled(ff.topMargin())));
    const int bottom = fxRound(fx(scaled(ff.bottomMargin())));
    g.leftMargin = fxRound(fx(scaled(ff.leftMargin())));
    g.rightMargin = fxRound(fx(scaled(ff.rightMargin())));
    const int padding = fxRound(fx(scaled(ff.padding())));
    // A negative page width (no wrapping, see setupFor) counts as zero here.
    const int width = fx(ff.width().value(qMax(qreal(0), doc->pageSize().width())));
    // This goes below zero when the margins are wider than the page. dynamicSize clamps it through
    // qMax with a non-negative width.
    g.contentsWidth = width - 2 * padding - g.leftMargin - g.rightMargin;
    g.left = g.leftMargin + padding;
    g.right = g.left + g.contentsWidth;
    g.topMargin = top;
    g.top = top + padding;
    g.below = padding + bottom;
    g.marginWidth = 2 * padding + g.leftMargin + g.rightMargin;
    g.valid = true;
}

// Drops every entry and every cached piece and marks the geometry invalid, so the next layout
// recomputes it first. m_sawLong and m_blockCount are not touched.
void LongTextLayout::reset() const
{
    m_chunks.clear();
    m_count = 0;
    m_total = 0;
    m_widest = 0;
    m_reach = 0;
    m_hasAlignment = false;
    m_geometry.valid = false;
    m_partialLast = false;
    m_unsettled.clear();
    m_pieceCache.clear();
}

// Walks the whole document. The length minus one leaves out the paragraph end, so a paragraph of
// exactly `chars` characters does not count.
bool LongTextLayout::holdsLongParagraph(const QTextDocument *doc, int chars)
{
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (b.length() - 1 > chars)
            return true;
    return false;
}

// Only paragraphs already laid out have an entry. A paragraph past m_count reads as not long even
// when its text is.
bool LongTextLayout::isLong(const QTextBlock &block) const
{
    const Entry *e = entry(block.blockNumber());
    return e && e->pieces;
}

// The bundle a LongParagraph lays pieces out from. withoutCursor follows m_inChange, so pieces are
// not read through a cursor while documentChanged runs.
LongParagraph::Source LongTextLayout::source(const QTextBlock &block) const
{
    LongParagraph::Source src;
    src.block = block;
    src.setup = setupFor(block);
    src.device = paintDevice();
    src.cache = &m_pieceCache;
    src.withoutCursor = m_inChange;
    return src;
}

// The block's indent plus its list's indent, in units of the document's indentWidth, scaled by
// DPI. An indent of 2 with indentWidth 40 at scale 1 gives 80 px.
int LongTextLayout::fixedIndent(const QTextBlockFormat &format) const
{
    qreal indent = format.indent();
    if (const QTextObject *object = document()->objectForFormat(format))
        indent += object->format().toListFormat().indent();
    if (qIsNull(indent))
        return 0;
    return fx(indent * scaleY() * document()->indentWidth());
}

// Margins collapse: the larger of this paragraph's top margin and the previous paragraph's bottom
// margin is used, so 10 and 6 give 10, not 16. The first paragraph and hidden paragraphs get none.
int LongTextLayout::marginAbove(const QTextBlock &block, const QTextBlockFormat *previous) const
{
    if (!previous || !block.isVisible())
        return 0;
    qreal margin = qMax(block.blockFormat().topMargin(), previous->bottomMargin());
    if (margin > 0 && paintDevice())
        margin *= qreal(paintDevice()->logicalDpiY()) / qreal(qt_defaultDpi());
    return fx(margin);
}

// Builds the line setup for one paragraph. The block's indent goes on its leading side (left for
// left-to-right) and the room for the separator sign on its trailing side.
paragraphlines::Setup LongTextLayout::setupFor(const QTextBlock &block) const
{
    const QTextDocument *doc = document();
    const QTextBlockFormat bf = block.blockFormat();
    const Geometry &g = m_geometry;
    paragraphlines::Setup s;
    s.format = bf;
    s.direction = block.textDirection();
    const Qt::LayoutDirection dir = s.direction;
    QTextOption option = doc->defaultTextOption();

    int extra = 0;
    if (option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
        extra = fx(QFontMetricsF(block.charFormat().font()).horizontalAdvance(QChar(0x21B5)));
    const int indent = fixedIndent(bf);
    const int totalLeft = fx(bf.leftMargin()) + (dir == Qt::RightToLeft ? extra : indent);
    s.totalRight = fx(bf.rightMargin()) + (dir == Qt::RightToLeft ? indent : extra);

    option.setTextDirection(dir);
    option.setTabs(bf.tabPositions());
    Qt::Alignment align = option.alignment();
    if (bf.hasProperty(QTextFormat::BlockAlignment))
        align = bf.alignment();
    // visualAlignment turns leading and trailing alignments into left and right for the
    // paragraph's direction, which the AlignLeft test in layOutBlock relies on.
    option.setAlignment(QStyle::visualAlignment(dir, align));
    // A negative page width means no wrapping for any paragraph, the same as nonBreakableLines for
    // one.
    if (bf.nonBreakableLines() || doc->pageSize().width() < 0)
        option.setWrapMode(QTextOption::ManualWrap);
    s.option = option;

    s.flowLeft = g.left;
    s.flowRight = g.right;
    s.left = g.left + totalLeft;
    s.right = g.right - s.totalRight;
    s.textIndent = fx(bf.textIndent());
    const QPaintDevice *pd = paintDevice();
    // A scaling of exactly 1 whenever the device's DPI matches Qt's default, so the lines are not
    // multiplied by a ratio that is only nearly 1.
    s.scaling = (pd && pd->logicalDpiY() != qt_defaultDpi()) ? scaleY() : qreal(1);
    return s;
}

// Lays out an ordinary paragraph whole into its own QTextLayout. A hidden paragraph yields an
// empty entry with no margin and no height.
LongTextLayout::Entry LongTextLayout::layOutBlock(const QTextBlock &block, const QTextBlockFormat *previous) const
{
    Entry e;
    if (!block.isVisible())
        return e; // takes no room, and keeps the margin of the one before
    e.margin = marginAbove(block, previous);
    const paragraphlines::Setup s = setupFor(block);
    QTextLayout *tl = block.layout();
    bool wordsOnly = false;
    // The text is read only where a run may be in it.
    const QString text = block.length() > paragraphlines::kRunChars ? block.text() : QString();
    const paragraphlines::Result r = paragraphlines::layOut(tl, s, true, &wordsOnly, text);
    e.height = r.height;
    e.width = r.width;
    e.above = r.above;
    // After setupFor the alignment is visual, so a right, centred or justified paragraph sets the
    // flag. Nothing here clears it again except reset().
    if (!(tl->textOption().alignment() & Qt::AlignLeft))
        m_hasAlignment = true;
    return e;
}

// --- The entries ----------------------------------------------------------------------

void LongTextLayout::recount() const
{
    // Rebuilds the totals from each chunk's cached sum and widest width. The cost follows the
    // number of chunks, not the number of paragraphs.
    m_total = 0;
    m_widest = 0;
    m_count = 0;
    for (const Chunk &c : m_chunks) {
        m_total += c.sum;
        m_widest = qMax(m_widest, c.widest);
        m_count += int(c.entries.size());
    }
}

// Starts a new chunk once the last one holds kChunkMax entries. The running totals and m_reach are
// updated in place, so no recount is needed.
void LongTextLayout::append(const Entry &e) const
{
    if (m_chunks.empty() || int(m_chunks.back().entries.size()) >= kChunkMax)
        m_chunks.emplace_back();
    Chunk &c = m_chunks.back();
    c.entries.push_back(e);
    c.sum += e.margin + e.height;
    c.widest = qMax(c.widest, e.width);
    ++m_count;
    m_reach = qMax(m_reach, e.above);
    m_total += e.margin + e.height;
    m_widest = qMax(m_widest, e.width);
}

// Returns a pointer into a chunk's vector. It stays valid only until entries are appended or
// replaced, which is why callers that change an entry copy it first.
const LongTextLayout::Entry *LongTextLayout::entry(int n) const
{
    int chunk = 0, offset = 0;
    if (!locate(n, &chunk, &offset))
        return nullptr;
    return &m_chunks[size_t(chunk)].entries[size_t(offset)];
}

// The sums move by the difference in margin plus height. The widest width is rescanned only when
// this entry may have been the widest and got narrower: if it was 300 wide and the widest in its
// chunk, and is now 200, the chunk and then every chunk's widest are rescanned. m_reach is not
// touched here.
void LongTextLayout::setEntry(int n, const Entry &e) const
{
    int chunk = 0, offset = 0;
    if (!locate(n, &chunk, &offset))
        return;
    Chunk &c = m_chunks[size_t(chunk)];
    Entry &old = c.entries[size_t(offset)];
    const qint64 change = (e.margin + e.height) - (old.margin + old.height);
    const bool narrower = e.width < old.width && old.width >= c.widest;
    old = e;
    c.sum += change;
    m_total += change;
    if (narrower) {
        c.widest = 0;
        for (const Entry &x : c.entries)
            c.widest = qMax(c.widest, x.width);
        m_widest = 0;
        for (const Chunk &x : m_chunks)
            m_widest = qMax(m_widest, x.widest);
    } else {
        c.widest = qMax(c.widest, e.width);
        m_widest = qMax(m_widest, e.width);
    }
}

// A linear walk over the chunks. With 100000 paragraphs in chunks of 256, that is at most about
// 391 steps.
bool LongTextLayout::locate(int n, int *chunk, int *offset) const
{
    if (n < 0 || n >= m_count)
        return false;
    int base = 0;
    for (int i = 0; i < int(m_chunks.size()); ++i) {
        const int size = int(m_chunks[i].entries.size());
        if (n < base + size) {
            *chunk = i;
            *offset = n - base;
            return true;
        }
        base += size;
    }
    return false;
}

// Chunks firstChunk to lastChunk, both included, are swapped for the entries cut into runs of
// kChunkFill. m_reach only ever grows here.
void LongTextLayout::rebuildChunks(int firstChunk, int lastChunk, std::vector<Entry> &&entries) const
{
    std::vector<Chunk> made;
    for (size_t i = 0; i < entries.size(); i += kChunkFill) {
        Chunk c;
        const size_t end = std::min(entries.size(), i + kChunkFill);
        c.entries.assign(entries.begin() + i, entries.begin() + end);
        for (const Entry &e : c.entries) {
            c.sum += e.margin + e.height;
            c.widest = qMax(c.widest, e.width);
            m_reach = qMax(m_reach, e.above);
        }
        made.push_back(std::move(c));
    }
    m_chunks.erase(m_chunks.begin() + firstChunk, m_chunks.begin() + lastChunk + 1);
    m_chunks.insert(m_chunks.begin() + firstChunk, std::make_move_iterator(made.begin()),
                    std::make_move_iterator(made.end()));
    recount();
}

// Entries [from, to) become `with`. The part of the first chunk before `from` and the part of the
// last chunk after `to` are merged around it, and only those chunks are rebuilt. For example, with
// chunks of 256, replace(300, 302, three entries) merges 44 + 3 + 210 = 257 entries into chunks of
// 256 and 1.
void LongTextLayout::replace(int from, int to, const std::vector<Entry> &with) const
{
    // The chunks holding [from, to), or the last one when it is empty at the end.
    int c0 = 0, o0 = 0, c1 = 0, o1 = 0;
    if (!locate(from, &c0, &o0)) {
        if (m_chunks.empty()) {
            for (const Entry &e : with)
                append(e);
            return;
        }
        // `from` is m_count: the range starts at the end of the last chunk, so `with` is appended.
        c0 = int(m_chunks.size()) - 1;
        o0 = int(m_chunks[c0].entries.size());
    }
    // An empty range (to equal to from) removes nothing. The tail then starts where the head ends.
    if (to > from && locate(to - 1, &c1, &o1)) {
        ++o1;
    } else {
        c1 = c0;
        o1 = o0;
    }
    std::vector<Entry> merged(m_chunks[c0].entries.begin(), m_chunks[c0].entries.begin() + o0);
    merged.insert(merged.end(), with.begin(), with.end());
    merged.insert(merged.end(), m_chunks[c1].entries.begin() + o1, m_chunks[c1].entries.end());
    rebuildChunks(c0, c1, std::move(merged));
}

// The y where the paragraph's margin begins. It sums whole chunks, then entries within the chunk.
// For a paragraph not yet laid out it gives the end of the flow.
qint64 LongTextLayout::startOf(int n) const
{
    qint64 y = m_geometry.top;
    int chunk = 0, offset = 0;
    if (!locate(n, &chunk, &offset))
        return flowEnd();
    for (int i = 0; i < chunk; ++i)
        y += m_chunks[i].sum;
    const std::vector<Entry> &es = m_chunks[chunk].entries;
    for (int i = 0; i < offset; ++i)
        y += es[i].margin + es[i].height;
    return y;
}

// The y where the paragraph's own lines begin, past its collapsed margin.
qint64 LongTextLayout::topOf(int n) const
{
    int chunk = 0, offset = 0;
    if (!locate(n, &chunk, &offset))
        return flowEnd();
    return startOf(n) + m_chunks[chunk].entries[offset].margin;
}

// The paragraph whose margin-plus-height band holds y. A y above the first band gives 0, a y below
// the flow gives the last laid-out paragraph, and -1 means nothing is laid out yet.
int LongTextLayout::blockAtY(qint64 y) const
{
    if (m_count == 0)
        return -1;
    qint64 at = m_geometry.top;
    int base = 0;
    for (const Chunk &c : m_chunks) {
        if (at + c.sum > y) {
            for (const Entry &e : c.entries) {
                at += e.margin + e.height;
                if (at > y)
                    return base;
                ++base;
            }
            return base - 1;
        }
        at += c.sum;
        base += int(c.entries.size());
    }
    return m_count - 1;
}

// Moves the paragraph's layout to its place in the flow before it is used. Hidden paragraphs and
// paragraphs not yet laid out keep whatever position they had.
QTextLayout *LongTextLayout::placed(const QTextBlock &block) const
{
    QTextLayout *tl = block.layout();
    const int n = block.blockNumber();
    if (block.isVisible() && n < m_count)
        tl->setPosition(QPointF(real(m_geometry.left), real(topOf(n))));
    return tl;
}

// --- Laying out -----------------------------------------------------------------------

bool LongTextLayout::layOutNext(qint64 untilY, int *chars) const
{
    // One step of layout: either more pieces of the partial long paragraph, which can only be the
    // last entry, or the next paragraph. `chars` is a budget that shrinks by what was laid out,
    // and untilY limits how far down a long paragraph's pieces go. Returns false only when every
    // paragraph has an entry and none is partial.
    const QTextDocument *doc = document();
    if (m_partialLast) {
        // More pieces of the long paragraph being laid out.
        const int n = m_count - 1;
        // A copy, since setEntry overwrites the stored entry and the pointer may not stay valid.
        Entry e = *entry(n);
        LongParagraph &p = *e.pieces;
        const int before = p.covered();
        // The limit is given relative to the paragraph's own top.
        p.extend(source(doc->findBlockByNumber(n)), *chars, untilY - topOf(n));
        *chars -= p.covered() - before;
        m_partialLast = !p.complete();
        e.height = p.height();
        e.width = p.width();
        setEntry(n, e);
        return true;
    }
    if (m_count >= doc->blockCount())
        return false;
    const QTextBlock b = doc->findBlockByNumber(m_count);
    QTextBlockFormat previous;
    if (m_count > 0)
        previous = b.previous().blockFormat();
    const QTextBlockFormat *prev = m_count > 0 ? &previous : nullptr;
    // A long paragraph gets an entry with no height first. The recursive call then lays out its
    // first pieces from the same budget.
    if (b.isVisible() && b.length() - 1 > LongParagraph::kLongChars) {
        Entry e;
        e.margin = marginAbove(b, prev);
        e.pieces = std::make_shared<LongParagraph>(b.length() - 1);
        append(e);
        m_partialLast = true;
        // Queued, and only once per layout, so receivers hear of it after the current event and
        // not from inside a layout pass.
        if (!m_sawLong) {
            m_sawLong = true;
            QMetaObject::invokeMethod(const_cast<LongTextLayout *>(this), &LongTextLayout::longParagraphFound,
                                      Qt::QueuedConnection);
        }
        return layOutNext(untilY, chars);
    }
    append(layOutBlock(b, prev));
    *chars -= b.length();
    return true;
}

// Afterwards every paragraph before n has its entry, and n has one too. If n is long, only its
// first pieces are laid out. Pending long paragraphs are settled first, so that the heights summed
// are current.
void LongTextLayout::extendTo(int n) const
{
    const QTextDocument *doc = document();
    n = qMin(n, doc->blockCount() - 1);
    if (!canLayOut())
        return;
    if (!m_geometry.valid)
        computeGeometry();
    settle();
    // Every paragraph before n whole, n itself begun.
    bool grew = false;
    int chars = INT_MAX;
    while (m_count <= n) {
        // The budget is reset to unlimited for each paragraph, since layOutNext spends it.
        chars = INT_MAX;
        if (!layOutNext(LLONG_MAX, &chars))
            break;
        grew = true;
    }
    if (grew)
        afterExtend();
}

// Lays out until the end of the flow passes y or `chars` runs out. A long paragraph stops adding
// pieces at y.
void LongTextLayout::extendToY(qint64 y, int chars) const
{
    if (!canLayOut())
        return;
    if (!m_geometry.valid)
        computeGeometry();
    settle();
    bool grew = false;
    while (flowEnd() <= y && chars > 0) {
        if (!layOutNext(y, &chars))
            break;
        grew = true;
    }
    if (grew)
        afterExtend();
}

// Lays out until the paragraph holding `position` exists, then, if it is the partial long
// paragraph, adds pieces until they cover `position`.
void LongTextLayout::layOutTo(int position) const
{
    const QTextDocument *doc = document();
    if (!canLayOut())
        return;
    const QTextBlock b = doc->findBlock(qBound(0, position, doc->characterCount() - 1));
    extendTo(b.blockNumber());
    bool grew = false;
    while (m_partialLast && m_count - 1 == b.blockNumber() && !isLaidOutTo(position)) {
        // The characters still missing up to the position, plus one. For a paragraph starting at
        // 1000 with 300 characters covered, position 1500 gives 1500 - 1000 - 300 + 1 = 201.
        int chars = position - b.position() - entry(m_count - 1)->pieces->covered() + 1;
        if (!layOutNext(LLONG_MAX, &chars))
            break;
        grew = true;
    }
    if (grew)
        afterExtend();
}

// True once the paragraph holding `position` has an entry. For the partial long paragraph, its
// covered pieces must also reach past the position.
bool LongTextLayout::isLaidOutTo(int position) const
{
    const QTextDocument *doc = document();
    const QTextBlock b = doc->findBlock(qBound(0, position, doc->characterCount() - 1));
    const int n = b.blockNumber();
    if (n >= m_count)
        return false;
    if (m_partialLast && n == m_count - 1)
        return entry(n)->pieces->covered() > position - b.position();
    return true;
}

// One background step with a budget of kStepChars. An ordinary paragraph is always laid out whole,
// so a step can spend more than its budget, and the budget can go below zero.
void LongTextLayout::step() const
{
    if (!canLayOut())
        return;
    settle();
    int chars = kStepChars;
    bool grew = false;
    while (chars > 0 && layOutNext(LLONG_MAX, &chars))
        grew = true;
    if (grew)
        afterExtend();
}

// The background timer stops once everything is laid out. The size report is left to
// documentChanged while it sets m_insideChange, since it reports the size itself.
void LongTextLayout::afterExtend() const
{
    if (laidOutToEnd())
        m_layoutTimer.stop();
    // The view hears of the grown size after the event, as from Qt's layout.
    if (!m_insideChange && !m_sizeTimer.isActive())
        m_sizeTimer.start(0, const_cast<LongTextLayout *>(this));
}

bool LongTextLayout::laidOutToEnd() const
{
    return m_count >= document()->blockCount() && !m_partialLast;
}

// The layout timer adds one step per tick. The size timer fires once: it settles pending long
// paragraphs and then reports the size.
void LongTextLayout::timerEvent(QTimerEvent *e)
{
    if (e->timerId() == m_layoutTimer.timerId()) {
        if (laidOutToEnd() || !canLayOut())
            m_layoutTimer.stop();
        else
            step();
    } else if (e->timerId() == m_sizeTimer.timerId()) {
        m_sizeTimer.stop();
        settle();
        m_reportedSize = dynamicSize();
        emit documentSizeChanged(m_reportedSize);
    } else {
        QAbstractTextDocumentLayout::timerEvent(e);
    }
}

void LongTextLayout::documentChanged(int from, int oldLength, int length)
{
    // Nothing here reads the text through a cursor: the document is still
    // finishing the change and would report it again.
    m_inChange = true;
    // Both lengths are in characters. `length` is how much text now stands where `oldLength`
    // characters stood, starting at `from`.
    QTextDocument *doc = document();
    const int docLength = doc->characterCount();
    // The changed paragraphs' lines are gone, as in Qt's layout. A removal
    // at a paragraph's start (nothing put in) clears none: the one it ends
    // before is the paragraph in front, and the later ones keep their lines.
    const QTextBlock first = doc->findBlock(from);
    QTextBlock pastCleared = doc->findBlock(qMax(0, from + length - 1));
    if (pastCleared.isValid())
        pastCleared = pastCleared.next();
    for (QTextBlock b = first; b.isValid() && b != pastCleared; b = b.next())
        b.clearLayout();
    // The paragraphs to lay out anew: all that hold a changed character,
    // and the one after an inserted paragraph end.
    const int n0 = first.isValid() ? first.blockNumber() : 0;
    // The paragraph holding the character just after the change. When the inserted text ends with
    // a paragraph end, that is the new paragraph after it.
    const QTextBlock last = doc->findBlock(qBound(0, from + length, docLength - 1));
    const int n1 = last.isValid() ? last.blockNumber() : n0;
    const int delta = doc->blockCount() - m_blockCount;
    m_blockCount = doc->blockCount();
    // For example, typing inside paragraph 5 gives n0 = n1 = 5, delta 0 and oldEnd 6, so old entry
    // 5 is replaced. Putting a paragraph end into paragraph 5 gives n1 = 6, delta 1 and oldEnd 6,
    // so old entry 5 is replaced by entries 5 and 6.
    const int oldEnd = n1 - delta + 1; // one past the old entries they replace

    // Long paragraphs waiting to be laid out anew move with the change.
    const auto moveUnsettled = [this, n0, oldEnd, delta](int keepBelow) {
        std::vector<int> kept;
        for (int n : m_unsettled) {
            if (n < qMin(n0, keepBelow))
                kept.push_back(n);
            else if (n >= oldEnd && keepBelow > oldEnd)
                kept.push_back(n + delta);
        }
        m_unsettled = std::move(kept);
    };

    // New margins of the root frame (the document margin) move everything.
    const bool whole = (oldLength == 0 && length == docLength) || doc->rootFrame()->frameFormat() != m_rootFormat;
    std::vector<Entry> made;
    if (whole || !m_geometry.valid) {
        reset();
    } else if (n0 < m_count) {
        // The fallback is taken when the layout cannot run, when the old range reaches past the
        // laid-out entries or covers none, when the change spans kAtOnceBlocks paragraphs or more,
        // or when remake refuses.
        if (!canLayOut() || oldEnd > m_count || oldEnd <= n0 || n1 - n0 >= kAtOnceBlocks
            || !remake(n0, n1, oldEnd, from, oldLength, length, &made)) {
            // Entries from n0 on are dropped. The timer or the next question lays them out again.
            replace(n0, m_count, {}); // laid out anew from there, lazily
            moveUnsettled(n0);
            // Any partial long paragraph was at or after n0, so it is gone with the rest.
            m_partialLast = false;
        } else {
            const QSizeF before = dynamicSize();
            const qint64 top = topOf(n0);
            // The old range ended at the last entry and that entry was partial, so the new last
            // paragraph may stay partial too.
            const bool lastWasPartial = m_partialLast && oldEnd == m_count;
            replace(n0, oldEnd, made);
            moveUnsettled(INT_MAX);
            // Changed long paragraphs whose pieces are not settled wait in m_unsettled for
            // settle().
            for (int n = n0; n <= n1; ++n) {
                const Entry &e = made[size_t(n - n0)];
                if (e.pieces && !e.pieces->settled())
                    m_unsettled.push_back(n);
            }
            if (lastWasPartial)
                m_partialLast = made.back().pieces && !made.back().pieces->complete();
            // The paragraph after them collapses its margin with the last one's.
            const QTextBlock after = doc->findBlockByNumber(n1 + 1);
            // The paragraph after the change collapses its margin with the changed last one's
            // bottom margin, so its margin is worked out again.
            if (const Entry *next = entry(n1 + 1)) {
                const QTextBlockFormat previous = after.previous().blockFormat();
                Entry e = *next;
                e.margin = marginAbove(after, &previous);
                setEntry(n1 + 1, e);
            }
            const QSizeF now = dynamicSize();
            // It is also reported when it differs from the last report, since a deferred report
            // may still be pending.
            if (now != before || now != m_reportedSize) {
                m_reportedSize = now;
                emit documentSizeChanged(now);
            }
            // From the changed paragraphs down (their heights may move the
            // rest), the bottom where Qt's layout keeps it.
            QRectF changed(0, 0, qreal(INT_MAX), qreal(INT_MAX));
            // One pixel above the top of the changed paragraphs, down to the end.
            changed.setTop(qMax(qreal(0), real(top) - 1));
            emit update(changed);
            // Cleared before this return as on the other paths, so later reads may use cursors
            // again.
            m_inChange = false;
            // A changed long paragraph is laid out anew when next asked about.
            if (!m_unsettled.empty() && !m_sizeTimer.isActive())
                m_sizeTimer.start(0, this);
            return;
        }
    } else {
        // A change below the laid-out part replaces no entries. Only the pending numbers move.
        moveUnsettled(INT_MAX);
    }
    if (!canLayOut()) {
        m_inChange = false;
        return;
    }
    // A first screen at once, the rest in steps (or as far as it is asked).
    if (m_count == 0) {
        m_insideChange = true;
        computeGeometry();
        // Lines of a long paragraph without wrapping hold many characters
        // each: the rest as the view is drawn.
        extendToY(m_geometry.top + qint64(fx(2000)), kStepChars);
        m_insideChange = false;
    }
    m_inChange = false;
    // The remaining paragraphs are laid out by the timer, every 10 ms.
    if (!laidOutToEnd() && !m_layoutTimer.isActive())
        m_layoutTimer.start(10, this);
    const QSizeF size = dynamicSize();
    if (size != m_reportedSize) {
        m_reportedSize = size;
        emit documentSizeChanged(size);
    }
    // Everything is repainted, since entries from the change down (or all of them) were dropped.
    emit update(QRectF(0, 0, qreal(INT_MAX), qreal(INT_MAX)));
}

// Builds entries n0 to n1 anew. The pieces of the old first paragraph are kept for the text before
// the change, and those of the old last paragraph for the text after it. False sends the caller to
// the lazy fallback.
bool LongTextLayout::remake(int n0, int n1, int oldEnd, int from, int oldLength, int length,
                            std::vector<Entry> *made) const
{
    const QTextDocument *doc = document();
    const QTextBlock first = doc->findBlockByNumber(n0);
    // A paragraph that had pieces keeps them until it shrinks to half the limit or below. Editing
    // near kLongChars therefore does not switch a paragraph between the two kinds at each
    // keystroke.
    const int half = LongParagraph::kLongChars / 2;
    // The long paragraphs among the old entries give the text before the
    // change (the first one's) and after it (the last one's) their pieces.
    const Entry *oldFirst = entry(n0);
    const Entry *oldLast = entry(oldEnd - 1);
    std::shared_ptr<LongParagraph> head = oldFirst ? oldFirst->pieces : nullptr;
    std::shared_ptr<LongParagraph> tail = oldLast ? oldLast->pieces : nullptr;
    // The change's offset inside the first paragraph, which the kept pieces are cut at.
    const int at = from - first.position();
    std::vector<std::shared_ptr<LongParagraph>> paragraphs(size_t(n1 - n0 + 1));
    // One long paragraph that stays one paragraph: the change is applied to its pieces in place.
    if (head && head == tail && n0 == n1) {
        head->change(at, oldLength, length);
        paragraphs[0] = head;
    } else if (head || tail) {
        if (head && head == tail) {
            // One long paragraph split by paragraph ends: the pieces from the end of the change on
            // move to tail, and head keeps those before.
            tail = head->split(at + oldLength);
        } else if (tail) {
            const QTextBlock b1 = doc->findBlockByNumber(n1);
            // Where the old last paragraph ended, in positions from before the change: its new end
            // minus the growth. For example, tail holds 10000 characters ending at 20000, so it
            // began at 10000. A removal of 300 at 10500 then drops the first 10500 + 300 - 10000 =
            // 800 characters, leaving 9200.
            const int oldLastEnd = b1.position() + b1.length() - 1 - (length - oldLength);
            tail->dropFront(from + oldLength - (oldLastEnd - tail->length()));
        }
        // Head keeps only the text before the change.
        if (head)
            head->truncate(at);
        // The new text goes on the first paragraph's end and the last one's start.
        const QTextBlock b1 = doc->findBlockByNumber(n1);
        if (n0 == n1) {
            // The new text is the paragraph's length minus the kept parts. Head 4000 plus tail
            // 6000 in a paragraph now 10020 long gives 20 inserted.
            const int inserted = first.length() - 1 - (head ? head->length() : 0) - (tail ? tail->length() : 0);
            if (head) {
                head->append(inserted);
                if (tail)
                    head->appendParagraph(std::move(*tail));
                paragraphs[0] = head;
            } else {
                tail->prepend(inserted);
                paragraphs[0] = tail;
            }
        } else {
            // Different paragraphs: head grows by its paragraph's new text after the kept part,
            // and tail by its paragraph's new text before it.
            if (head) {
                head->append(first.length() - 1 - head->length());
                paragraphs[0] = head;
            }
            if (tail) {
                tail->prepend(b1.length() - 1 - tail->length());
                paragraphs.back() = tail;
            }
        }
    }
    const bool lastMayBePartial = m_partialLast && oldEnd == m_count;
    made->reserve(size_t(n1 - n0 + 1));
    QTextBlock b = first;
    QTextBlockFormat previous;
    const bool hasPrevious = n0 > 0;
    if (hasPrevious)
        previous = b.previous().blockFormat();
    const QTextBlockFormat *prev = hasPrevious ? &previous : nullptr;
    for (int n = n0; n <= n1 && b.isValid(); ++n, b = b.next()) {
        std::shared_ptr<LongParagraph> p = paragraphs[size_t(n - n0)];
        const int len = b.length() - 1;
        // Kept pieces that disagree with the paragraph's length refuse the whole remake.
        if (p && p->length() != len)
            return false; // should not happen: laid out anew
        // Hidden paragraphs, and paragraphs at or below half the limit, lose their pieces and are
        // laid out as ordinary paragraphs.
        if (p && (len <= half || !b.isVisible()))
            p.reset();
        if (!p && b.isVisible() && len > LongParagraph::kLongChars)
            p = LongParagraph::unlaid(len);
        // An incomplete long paragraph is accepted only as the last one, and only when the old
        // last entry was the partial one. Otherwise everything falls back to the lazy path.
        if (p && !p->complete() && !(lastMayBePartial && n == n1))
            return false;
        if (p) {
            Entry e;
            e.margin = marginAbove(b, prev);
            e.height = p->height();
            e.width = p->width();
            e.pieces = p;
            made->push_back(e);
            // The same queued, once-only notice as in layOutNext.
            if (!m_sawLong) {
                m_sawLong = true;
                QMetaObject::invokeMethod(const_cast<LongTextLayout *>(this), &LongTextLayout::longParagraphFound,
                                          Qt::QueuedConnection);
            }
        } else {
            made->push_back(layOutBlock(b, prev));
        }
        // The format rolls forward, so each paragraph collapses its margin with the one just
        // built.
        previous = b.blockFormat();
        prev = &previous;
    }
    // Fewer entries than paragraphs, because a paragraph ran out early, counts as a refusal.
    return int(made->size()) == n1 - n0 + 1;
}

// Lays out anew the long paragraphs queued by a change. Nothing happens unless canMeasure() and
// canLayOut() both hold; the queue then waits.
void LongTextLayout::settle() const
{
    if (m_unsettled.empty() || !canMeasure() || !canLayOut())
        return;
    const std::vector<int> todo = std::move(m_unsettled);
    // A moved-from vector is valid but in no set state. Clearing it makes the queue certainly
    // empty before refresh runs.
    m_unsettled.clear();
    const QTextDocument *doc = document();
    for (int n : todo) {
        const Entry *e = entry(n);
        // The entry may have been dropped or settled since it was queued.
        if (!e || !e->pieces || e->pieces->settled())
            continue;
        std::shared_ptr<LongParagraph> p = e->pieces;
        p->settle(source(doc->findBlockByNumber(n)));
        refresh(n);
    }
}

// Copies the pieces' height and width into the entry. When either changed, the size report is
// scheduled and everything from one pixel above the paragraph down is repainted.
void LongTextLayout::refresh(int n) const
{
    const Entry *old = entry(n);
    if (!old || !old->pieces)
        return;
    Entry e = *old;
    e.height = e.pieces->height();
    e.width = e.pieces->width();
    if (e.height == old->height && e.width == old->width)
        return;
    const qint64 top = topOf(n);
    setEntry(n, e);
    if (!m_sizeTimer.isActive())
        m_sizeTimer.start(0, const_cast<LongTextLayout *>(this));
    QRectF changed(0, 0, qreal(INT_MAX), qreal(INT_MAX));
    changed.setTop(qMax(qreal(0), real(top) - 1));
    emit const_cast<LongTextLayout *>(this)->update(changed);
}

// Without a handler for the object type, the inline object keeps its size.
void LongTextLayout::resizeInlineObject(QTextInlineObject item, int posInDocument, const QTextFormat &format)
{
    const QTextCharFormat f = format.toCharFormat();
    QTextObjectInterface *handler = handlerForObject(f.objectType());
    if (!handler)
        return;
    paragraphlines::sizeInlineObject(item, f, handler->intrinsicSize(document(), posInDocument, format));
}

// --- Sizes and places -----------------------------------------------------------------

QSizeF LongTextLayout::dynamicSize() const
{
    // Width is at least the content width, and wider when a line runs past it (no wrapping).
    // Height runs to the end of the flow plus the bottom padding and margin. Only the laid-out
    // part counts, so the size grows as layout goes on.
    if (!m_geometry.valid)
        return QSizeF();
    const Geometry &g = m_geometry;
    const int width = qMax(g.contentsWidth, qMax(0, m_widest)) + g.marginWidth;
    return QSizeF(real(width), real(flowEnd() + g.below));
}

QSizeF LongTextLayout::documentSize() const
{
    return dynamicSize();
}

qreal LongTextLayout::idealWidth() const
{
    return real(qMax(0, m_widest) + m_geometry.marginWidth);
}

// A negative page height means a single page. Otherwise the count is rounded up: a height of 2500
// on pages of 1000 gives 3.
int LongTextLayout::pageCount() const
{
    const QSizeF page = document()->pageSize();
    if (page.height() < 0)
        return 1;
    return qCeil(dynamicSize().height() / page.height());
}

QRectF LongTextLayout::frameBoundingRect(QTextFrame *frame) const
{
    if (!canLayOut() || frame != document()->rootFrame())
        return QRectF();
    return QRectF(QPointF(0, 0), dynamicSize());
}

// The paragraph is laid out first. For a long paragraph that covers only its first pieces, so the
// rectangle covers only the part laid out.
QRectF LongTextLayout::blockBoundingRect(const QTextBlock &block) const
{
    if (!canLayOut() || !block.isValid() || !block.isVisible())
        return QRectF();
    // A long paragraph is begun, not laid out to its end: the part laid out.
    extendTo(block.blockNumber());
    if (isLong(block))
        return longBlockRect(block.blockNumber());
    const QTextLayout *tl = placed(block);
    QRectF rect = tl->boundingRect();
    rect.moveTopLeft(tl->position());
    return rect;
}

QRectF LongTextLayout::longBlockRect(int n) const
{
    // As QTextLayout::boundingRect() has it: from the lines' left edge, as
    // wide as they are laid out or as their text, whichever is wider.
    const Entry *e = entry(n);
    const paragraphlines::Setup s = setupFor(document()->findBlockByNumber(n));
    const int left = qMax(s.flowLeft, s.left);
    const int right = qMin(s.flowRight, s.right);
    // A left-to-right first line with a negative text indent starts left of the other lines.
    const int xmin = qMin(left, s.direction == Qt::LeftToRight ? left + s.textIndent : left);
    // A line wider than the content area widens the rectangle to the paragraph's widest line.
    const int xmax = qMax(right, s.flowLeft + e->width - s.totalRight);
    return QRectF(real(xmin), real(topOf(n)), real(xmax - xmin), real(e->height));
}

int LongTextLayout::hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const
{
    const QTextDocument *doc = document();
    if (!canLayOut())
        return 0;
    // The point on the layout's grid of 1/64 pixel, as Qt's layout takes it.
    const QPointF p(real(fx(point.x())), real(fx(point.y())));
    // Lays out down to the point first, so that blockAtY can find it.
    extendToY(fx(point.y()));
    enum Hit { Before, After, Inside, Exact };
    int position = 0;
    Hit hit = Before;
    QTextLayout *hitLayout = nullptr;
    const int at = blockAtY(fx(point.y()));
    if (at >= 0) {
        // A paragraph with tall lines may reach over the next one's top:
        // the first that holds the point takes it.
        QTextBlock b = doc->findBlockByNumber(qMax(0, at - 2));
        position = b.position();
        for (; b.isValid() && b.blockNumber() < m_count; b = b.next()) {
            const int n = b.blockNumber();
            const bool isLongBlock = isLong(b);
            QTextLayout *tl = isLongBlock ? nullptr : placed(b);
            const QRectF textRect = isLongBlock ? longBlockRect(n) : tl->boundingRect().translated(tl->position());
            // The point is above this paragraph, including its margin. Visible paragraphs after it
            // lie lower, so the search stops; hidden ones are skipped.
            if (p.y() < textRect.top() - b.blockFormat().topMargin()) {
                if (b.isVisible())
                    break; // and so is every paragraph after it
                continue;
            }
            if (p.y() > textRect.bottom()) {
                // Past this paragraph: the position is at least its end, unless a later paragraph
                // holds the point.
                position = qMax(position, b.position() + b.length());
                hit = After;
                continue;
            }
            int base = b.position();
            Span sp;
            if (isLongBlock) {
                // The piece whose lines reach down to the point.
                const LongParagraph &lp = *entry(n)->pieces;
                // Only the piece whose lines reach the point is searched, found by y relative to
                // the paragraph's top.
                sp = span(n, lp.pieceAtY(fx(p.y()) - topOf(n)));
                tl = sp.layout;
                base = sp.start;
            }
            const QPointF inBlock = p - tl->position();
            hit = Inside;
            hitLayout = tl;
            int off = 0;
            const int lineCount = isLongBlock ? sp.lines : tl->lineCount();
            for (int i = 0; i < lineCount; ++i) {
                const QTextLine line = tl->lineAt(i);
                const QRectF lr = line.naturalTextRect();
                // A line below the point caps the offset at that line's start. A line above raises
                // it to that line's end. The line holding the point decides by x.
                if (lr.top() > inBlock.y()) {
                    off = qMin(off, line.textStart());
                } else if (lr.bottom() <= inBlock.y()) {
                    off = qMax(off, line.textStart() + line.textLength());
                } else {
                    if (lr.left() <= inBlock.x() && lr.right() >= inBlock.x())
                        hit = Exact;
                    off = xToCursor(sp, line, inBlock.x(), accuracy == Qt::ExactHit ? QTextLine::CursorOnCharacter
                                                                                   : QTextLine::CursorBetweenCharacters);
                    break;
                }
            }
            position = base + off;
            break;
        }
    }
    // An exact hit needs the point on a line's text, not just beside it.
    if (accuracy == Qt::ExactHit && hit < Exact)
        return -1;
    int lastPos = doc->rootFrame()->lastPosition();
    // Preedit text shown in the layout lies past the document's last position, so it widens the
    // bound.
    if (hitLayout && !hitLayout->preeditAreaText().isEmpty())
        lastPos += hitLayout->preeditAreaText().size();
    return qBound(0, position, lastPos);
}

// --- Spans and the caret ------------------------------------------------------------------

int LongTextLayout::xToCursor(const Span &s, const QTextLine &line, qreal x, QTextLine::CursorPosition cpos)
{
    // The adjustment applies only to the last layout line of a piece that is not the paragraph's
    // last, and only when the piece owns every line of its layout. Clicking right of that line's
    // text (or of its width, when justified) gives the position before the line's final character.
    // For example, with a left-to-right line over 10..29, `end` is 30 and the caret goes to 29.
    const int pos = line.xToCursor(x, cpos);
    const QTextLayout *tl = s.layout;
    if (!tl || s.last || s.lines < tl->lineCount() || line.lineNumber() < tl->lineCount() - 1)
        return pos;
    // The last line of a piece is not the paragraph's: right of its text
    // the caret goes before the space between it and the next line, as Qt
    // puts it on any line but a paragraph's last.
    const QRectF r = line.naturalTextRect();
    const bool justified = (tl->textOption().alignment() & Qt::AlignJustify) != 0;
    if (x - r.left() < (justified ? line.width() : line.naturalTextWidth()) || line.textLength() == 0)
        return pos;
    const bool rtl = tl->textOption().textDirection() == Qt::RightToLeft;
    const int end = rtl ? line.textStart() : line.textStart() + line.textLength();
    return qMin(tl->previousCursorPosition(end), end);
}

// An ordinary paragraph gives its placed, whole layout. A long one gives one piece's layout,
// placed at the paragraph's top plus the piece's top. s.lines counts the lines that belong to the
// piece, and the layout may hold one more. The span is empty when the paragraph has no entry or no
// pieces.
LongTextLayout::Span LongTextLayout::span(int n, int piece) const
{
    Span s;
    const Entry *e = entry(n);
    if (!e)
        return s;
    const QTextBlock b = document()->findBlockByNumber(n);
    s.block = n;
    if (!e->pieces) {
        s.layout = placed(b);
        s.start = b.position();
        s.length = b.length() - 1;
        s.lines = s.layout->lineCount();
        return s;
    }
    const std::shared_ptr<LongParagraph> lp = e->pieces;
    if (lp->pieceCount() == 0)
        return s;
    // The piece number is clamped, so -1 from spanBefore or spanAt means the first piece.
    piece = qBound(0, piece, lp->pieceCount() - 1);
    QTextLayout *tl = lp->layout(source(b), piece, &s.lines);
    tl->setPosition(QPointF(real(m_geometry.left), real(topOf(n) + lp->pieceTop(piece))));
    s.layout = tl;
    s.piece = piece;
    s.start = b.position() + lp->piece(piece).start;
    s.length = lp->piece(piece).length;
    s.first = piece == 0;
    s.last = piece == lp->pieceCount() - 1 && lp->complete();
    // Laid out from its own text, a piece can come out otherwise than measured.
    refresh(n);
    return s;
}

// Lays out to the position and settles pending paragraphs first, so the piece found is current.
// The position is clamped to the document.
LongTextLayout::Span LongTextLayout::spanAt(int position) const
{
    const QTextDocument *doc = document();
    if (!canLayOut())
        return Span();
    position = qBound(0, position, doc->characterCount() - 1);
    layOutTo(position);
    settle();
    const QTextBlock b = doc->findBlock(position);
    const int n = b.blockNumber();
    const Entry *e = entry(n);
    if (!e)
        return Span();
    return span(n, e->pieces ? e->pieces->pieceAt(position - b.position()) : -1);
}

// The piece before, or the last piece of the nearest visible paragraph above. -1 is passed for an
// ordinary paragraph, and span ignores it there.
LongTextLayout::Span LongTextLayout::spanBefore(const Span &s) const
{
    if (!s.isValid())
        return Span();
    if (!s.first)
        return span(s.block, s.piece - 1);
    for (int n = s.block - 1; n >= 0; --n) {
        const QTextBlock b = document()->findBlockByNumber(n);
        if (!b.isVisible())
            continue;
        const Entry *e = entry(n);
        return span(n, e && e->pieces ? e->pieces->pieceCount() - 1 : -1);
    }
    return Span();
}

LongTextLayout::Span LongTextLayout::spanAfter(const Span &s) const
{
    if (!s.isValid())
        return Span();
    // The next piece is laid out first, since it may not exist yet.
    if (!s.last) {
        layOutTo(s.end() + 1);
        return span(s.block, s.piece + 1);
    }
    for (QTextBlock b = document()->findBlockByNumber(s.block + 1); b.isValid(); b = b.next()) {
        if (!b.isVisible())
            continue;
        layOutTo(b.position());
        return span(b.blockNumber(), 0);
    }
    return Span();
}

// The position is taken relative to the span and clamped to it. A span with no line gives a
// 10-pixel caret at the span's origin.
QRectF LongTextLayout::caretRect(int position) const
{
    const Span s = spanAt(position);
    if (!s.isValid())
        return QRectF();
    const QPointF at = s.layout->position();
    const int relative = qBound(0, position - s.start, s.length);
    const QTextLine line = s.layout->lineForTextPosition(relative);
    if (!line.isValid())
        return QRectF(at.x(), at.y(), m_cursorWidth, 10);
    return QRectF(at.x() + line.cursorToX(relative), at.y() + line.y(), m_cursorWidth, line.height());
}

// --- Drawing --------------------------------------------------------------------------

void LongTextLayout::draw(QPainter *painter, const PaintContext &context)
{
    // Lays out as far as the clip needs, settles pending paragraphs, fills the root frame's
    // background, then draws from the paragraph before the clip's top until a paragraph starts
    // below it.
    if (!canLayOut())
        return;
    if (!m_geometry.valid)
        computeGeometry();
    const QRectF &clip = context.clip;
    // A paragraph below the view may reach up into it (a tall picture in a
    // line of fixed height), as Qt's layout draws it: laid out a screen
    // further, and as far as the paragraphs laid out reach up.
    if (clip.isValid()) {
        // Layout runs a screen below the clip, plus how far any paragraph reaches up. Laying out
        // more can raise m_reach, so the loop repeats until it stops growing.
        for (int reach = -1; reach != m_reach;) {
            reach = m_reach;
            extendToY(fx(clip.bottom() + clip.height()) + reach);
        }
    } else {
        // No clip: the whole document is laid out and drawn.
        extendTo(INT_MAX);
    }
    settle();
    if (m_count == 0)
        return;
    const Geometry &g = m_geometry;
    const QSizeF size = dynamicSize();
    qreal width = size.width();
    // Without wrapping the frame reaches the view's right edge, so that
    // backgrounds do.
    if (document()->pageSize().width() == 0 && m_viewport.isValid())
        width = qMax(width, real(fx(m_viewport.right())));
    const QRectF frameRect(QPointF(0, 0), QSizeF(width, size.height()));
    const QRectF frameClip = frameRect.adjusted(real(g.leftMargin), 0, -real(g.rightMargin), 0);
    // A clip wholly outside the frame draws nothing.
    if (clip.isValid()
        && (0 > clip.bottom() || size.height() < clip.top() || 0 > clip.right() || width < clip.left()))
        return;

    const QBrush bg = document()->rootFrame()->frameFormat().background();
    if (bg != Qt::NoBrush) {
        const QPointF origin(real(g.leftMargin), real(g.topMargin));
        QRectF gradientRect;
        // A gradient background is stretched over the whole paint device.
        gradientRect.setWidth(painter->device()->width());
        gradientRect.setHeight(painter->device()->height());
        fillBackground(painter, clip, bg, origin, gradientRect);
    }

    const QTextDocument *doc = document();
    int n = 0;
    if (clip.isValid())
        n = qMax(0, blockAtY(fx(clip.top())) - 1);
    const qint64 stop = clip.isValid() ? qint64(fx(clip.bottom())) : LLONG_MAX;
    for (QTextBlock b = doc->findBlockByNumber(n); b.isValid() && b.blockNumber() < m_count; b = b.next()) {
        // Stops at the first visible paragraph starting further below the clip's bottom than any
        // paragraph reaches up. Hidden paragraphs never stop the walk.
        if (b.isVisible() && startOf(b.blockNumber()) - m_reach > stop)
            break;
        if (isLong(b))
            drawLongBlock(painter, context, b, frameClip, width);
        else
            drawBlock(painter, context, b, frameClip, width);
    }
}

// Draws one layout, either a whole paragraph or one piece starting at `start`. Each selection
// becomes a range relative to the layout, and the caret is drawn when its position falls inside.
void LongTextLayout::drawText(QPainter *painter, const PaintContext &context, const QTextLayout *tl, int start,
                              int length, bool blockEnd, const QRectF &clip,
                              const QTextCharFormat **selectionFormat) const
{
    QList<QTextLayout::FormatRange> selections;
    // The characters drawn here, with the paragraph end where it is.
    const int own = length + (blockEnd ? 1 : 0);
    for (const Selection &range : context.selections) {
        const int selStart = range.cursor.selectionStart() - start;
        int selEnd = range.cursor.selectionEnd() - start;
        if (selStart < own && selEnd > 0 && selEnd > selStart) {
            // Into the next piece: as far as the end of this one's last line,
            // as a selection going on past a line's end is drawn.
            if (!blockEnd)
                selEnd = qMin(selEnd, length + 1);
            QTextLayout::FormatRange o;
            o.start = selStart;
            o.length = selEnd - selStart;
            o.format = range.format;
            selections.append(o);
        } else if (!range.cursor.hasSelection() && range.format.hasProperty(QTextFormat::FullWidthSelection)
                   && range.cursor.position() >= start && range.cursor.position() < start + own) {
            // A whole line marked by a position on it.
            const QTextLine line = tl->lineForTextPosition(range.cursor.position() - start);
            QTextLayout::FormatRange o;
            o.start = line.textStart();
            o.length = line.textLength();
            if (blockEnd && o.start + o.length == length)
                ++o.length; // with the paragraph end
            o.format = range.format;
            selections.append(o);
        }
        // Reports a selection that starts before this layout and covers its first character.
        if (selectionFormat && selStart < 0 && selEnd >= 1)
            *selectionFormat = &range.format;
    }

    const QPen oldPen = painter->pen();
    painter->setPen(context.palette.color(QPalette::Text));
    tl->draw(painter, QPointF(), selections, clip);

    const int cursor = context.cursorPosition;
    // A cursor position below -1 stands for an offset into the preedit text: -2 minus the offset.
    // For example, -5 puts the caret 3 past the preedit's position.
    if ((cursor >= start && cursor < start + own) || (cursor < -1 && !tl->preeditAreaText().isEmpty())) {
        const int at = cursor < -1 ? tl->preeditAreaPosition() - (cursor + 2) : cursor - start;
        tl->drawCursor(painter, QPointF(), at, m_cursorWidth);
    }
    painter->setPen(oldPen);
}

void LongTextLayout::drawBlock(QPainter *painter, const PaintContext &context, const QTextBlock &block,
                               const QRectF &frameClip, qreal frameWidth) const
{
    if (!block.isVisible())
        return;
    const QTextLayout *tl = placed(block);
    const QRectF r = tl->boundingRect().translated(tl->position());
    const QRectF &clip = context.clip;
    if (clip.isValid() && (r.bottom() < clip.y() || r.top() > clip.bottom()))
        return;
    const QTextBlockFormat bf = block.blockFormat();
    // A paragraph carrying a trailing horizontal ruler is drawn as a rule. Its background brush
    // gives the rule's colour and is not filled.
    const bool rule = bf.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);

    const QBrush bg = bf.background();
    if (bg != Qt::NoBrush && !rule) {
        QRectF rect = r;
        // Without wrapping, a paragraph's background reaches across the page.
        if (document()->pageSize().width() <= 0)
            rect.setRight(frameWidth - real(m_geometry.rightMargin));
        fillBackground(painter, rect, bg, r.topLeft());
    }

    // The list marker goes with the selection when the selection holds the
    // paragraph's start.
    const QTextCharFormat *selectionFormat = nullptr;
    // The list marker takes the selection's colours when a selection starts before the paragraph
    // and reaches past its first character. The last such selection wins.
    for (const Selection &range : context.selections)
        if (range.cursor.selectionStart() < block.position() && range.cursor.selectionEnd() >= block.position() + 1)
            selectionFormat = &range.format;
    const QTextObject *object = document()->objectForFormat(bf);
    if (object && object->format().toListFormat().style() != QTextListFormat::ListStyleUndefined)
        drawListItem(painter, context, block, tl, selectionFormat);

    drawText(painter, context, tl, block.position(), block.length() - 1, true,
             clip.isValid() ? (clip & frameClip) : frameClip, nullptr);

    if (rule) {
        const QPen oldPen = painter->pen();
        const int length = block.length();
        const qreal ruleWidth = bf.lengthProperty(QTextFormat::BlockTrailingHorizontalRulerWidth).value(r.width());
        const QColor color = bf.hasProperty(QTextFormat::BackgroundBrush)
            ? qvariant_cast<QBrush>(bf.property(QTextFormat::BackgroundBrush)).color()
            : context.palette.color(QPalette::Dark);
        painter->setPen(color);
        // An empty paragraph (only its end) gets the rule through its middle. Any other paragraph
        // gets it along its bottom.
        const qreal y = length == 1 ? r.top() + r.height() / 2 : r.bottom();
        const qreal middle = r.left() + r.width() / 2;
        painter->drawLine(QLineF(middle - ruleWidth / 2, y, middle + ruleWidth / 2, y));
        painter->setPen(oldPen);
    }
}

// Draws only the pieces that meet the clip, each through span, which lays the piece out when
// needed. The list marker goes with the first piece.
void LongTextLayout::drawLongBlock(QPainter *painter, const PaintContext &context, const QTextBlock &block,
                                   const QRectF &frameClip, qreal frameWidth) const
{
    const int n = block.blockNumber();
    const std::shared_ptr<LongParagraph> lp = entry(n)->pieces;
    const QRectF r = longBlockRect(n);
    const QRectF &clip = context.clip;
    if (clip.isValid() && (r.bottom() < clip.y() || r.top() > clip.bottom()))
        return;
    const QTextBlockFormat bf = block.blockFormat();
    const QBrush bg = bf.background();
    if (bg != Qt::NoBrush) {
        QRectF rect = r;
        if (document()->pageSize().width() <= 0)
            rect.setRight(frameWidth - real(m_geometry.rightMargin));
        fillBackground(painter, rect, bg, r.topLeft());
    }
    const qint64 top = topOf(n);
    const QRectF textClip = clip.isValid() ? (clip & frameClip) : frameClip;
    // A line may reach above its piece's top: from the piece before.
    int i = clip.isValid() ? qMax(0, lp->pieceAtY(fx(clip.top()) - top) - 1) : 0;
    for (; i < lp->pieceCount(); ++i) {
        if (clip.isValid() && real(top + lp->pieceTop(i)) > clip.bottom())
            break;
        const Span s = span(n, i);
        const QTextCharFormat *selectionFormat = nullptr;
        if (i == 0) {
            for (const Selection &range : context.selections)
                if (range.cursor.selectionStart() < block.position()
                    && range.cursor.selectionEnd() >= block.position() + 1)
                    selectionFormat = &range.format;
            const QTextObject *object = document()->objectForFormat(bf);
            if (object && object->format().toListFormat().style() != QTextListFormat::ListStyleUndefined)
                drawListItem(painter, context, block, s.layout, selectionFormat);
        }
        // Not the next piece's line laid out after this one's.
        QRectF own = textClip;
        // A piece's layout may hold the next piece's first line after its own. Drawing is clipped
        // just above that line's top.
        if (s.lines < s.layout->lineCount())
            own.setBottom(qMin(own.bottom(), s.layout->position().y() + s.layout->lineAt(s.lines).y() - 0.01));
        drawText(painter, context, s.layout, s.start, s.length, s.last, own, nullptr);
    }
}

// The marker sits one space's width left of the first line's text for left-to-right paragraphs, or
// right of it otherwise. It is centred on the font's height at the first line's top.
void LongTextLayout::drawListItem(QPainter *painter, const PaintContext &context, const QTextBlock &block,
                                  const QTextLayout *tl, const QTextCharFormat *selectionFormat) const
{
    const QTextBlockFormat bf = block.blockFormat();
    const QTextCharFormat cf = block.charFormat();
    QFont font(cf.font());
    if (paintDevice())
        font = QFont(font, paintDevice());
    const QFontMetrics fm(font);
    auto *list = static_cast<QTextList *>(document()->objectForFormat(bf));
    int style = list->format().style();
    if (bf.hasProperty(QTextFormat::ListStyle))
        style = bf.intProperty(QTextFormat::ListStyle);

    // A layout with no lines has no first line to place the marker by.
    if (tl->lineCount() == 0)
        return;
    const QTextLine firstLine = tl->lineAt(0);
    const Qt::LayoutDirection dir = block.textDirection();
    QPointF pos = tl->position().toPoint();
    const QRectF textRect = firstLine.naturalTextRect();
    pos += textRect.topLeft().toPoint();
    if (dir == Qt::RightToLeft)
        pos.rx() += textRect.width();

    const bool numbered = rtf::numberedStyle(style);
    const bool bullet = style == QTextListFormat::ListSquare || style == QTextListFormat::ListCircle
        || style == QTextListFormat::ListDisc;
    if (!numbered && !bullet)
        return;
    QString itemText;
    QSizeF size;
    if (numbered) {
        itemText = list->itemText(block);
        size = QSizeF(fm.horizontalAdvance(itemText), fm.height());
    } else {
        // A bullet is a square a third of the line spacing wide.
        size.setWidth(fm.lineSpacing() / 3);
        size.setHeight(size.width());
    }

    QRectF r(pos, size);
    qreal xoff = fm.horizontalAdvance(QLatin1Char(' '));
    if (dir == Qt::LeftToRight)
        xoff = -xoff - size.width();
    r.translate(xoff, (fm.height() / 2) - (size.height() / 2));

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // A paragraph with a marker gets a check box in place of its bullet, and a selection fills the
    // box and not the bullet.
    const bool marker = bf.marker() != QTextBlockFormat::MarkerType::NoMarker;
    if (selectionFormat) {
        painter->setPen(QPen(selectionFormat->foreground(), 0));
        if (!marker)
            painter->fillRect(r, selectionFormat->background());
    } else {
        QBrush fg = cf.foreground();
        if (fg == Qt::NoBrush)
            fg = context.palette.text();
        painter->setPen(QPen(fg, 0));
    }
    const QBrush brush = context.palette.brush(QPalette::Text);
    if (marker) {
        // A check box in place of the bullet.
        const int adj = fm.lineSpacing() / 6;
        r.adjust(-adj, 0, -adj, 0);
        const QRectF outer = r.adjusted(-adj, -adj, adj, adj);
        if (selectionFormat)
            painter->fillRect(outer, selectionFormat->background());
        if (bf.marker() == QTextBlockFormat::MarkerType::Checked) {
            painter->setPen(QPen(painter->pen().color(), 2));
            painter->drawLine(r.topLeft(), r.bottomRight());
            painter->drawLine(r.topRight(), r.bottomLeft());
            painter->setPen(QPen(painter->pen().color(), 0));
        }
        painter->drawRect(outer);
    }

    if (numbered) {
        rtf::drawMarkerText(painter, itemText, font, paintDevice(), dir, QPointF(r.left(), pos.y()));
    } else if (!marker && style == QTextListFormat::ListSquare) {
        painter->fillRect(r, brush);
    } else if (!marker && style == QTextListFormat::ListCircle) {
        painter->setPen(QPen(brush, 0));
        // Drawn half a pixel over, on the pixel grid.
        painter->drawEllipse(r.translated(0.5, 0.5)); // on the pixel grid, sharper
    } else if (!marker) {
        painter->setBrush(brush);
        painter->setPen(Qt::NoPen);
        painter->drawEllipse(r);
    }
    painter->restore();
}
