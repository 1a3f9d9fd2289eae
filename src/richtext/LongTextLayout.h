#pragma once
#include <QAbstractTextDocumentLayout>
#include <QBasicTimer>
#include <QRectF>
#include <QSizeF>
#include <QTextBlock>
#include <QTextFormat>
#include <QTextLayout>
#include "richtext/LongParagraph.h"
#include "richtext/ParagraphLines.h"
#include <climits>
#include <memory>
#include <vector>

// The layout of a long text: the root frame's flow of paragraphs, drawn as
// Qt's own layout draws it, pixel for pixel, but kept so that a change costs
// what the changed paragraphs cost. Qt's layout sets the position of every
// later paragraph again after each change, some milliseconds per ten
// thousand paragraphs; here the paragraphs' heights are kept in chunks with
// their sums, so a height that changes moves the rest at once, and a
// paragraph's QTextLayout is given its place only when it is drawn or asked
// about. It lays the text out lazily, as far as it is asked (drawn, hit,
// blockBoundingRect), and on a timer of 10 ms in steps, as Qt's does; the
// part not laid out yet counts as not there for documentSize().
//
// A paragraph too long to lay out whole is laid out in pieces
// (LongParagraph), in the order of the text like the rest; its QTextLayout
// stays empty. Qt's text control asks a paragraph's own layout for the
// caret's line, and for such a paragraph would lay it all out for that: a
// view of a text with such paragraphs finds lines, the caret's place and
// where to move it with spanAt() and caretRect() instead.
//
// It shows only the root frame's flow: a document with child frames
// (tables), hidden paragraphs or a root frame with a border keeps Qt's
// layout (suits()).
class LongTextLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT
    Q_PROPERTY(int cursorWidth READ cursorWidth WRITE setCursorWidth)
    Q_PROPERTY(bool contentHasAlignment READ contentHasAlignment)
public:
    explicit LongTextLayout(QTextDocument *doc);

    // Whether this layout can show `doc` as Qt's layout shows it.
    static bool suits(const QTextDocument *doc);
    // The part of suits() an edit can change (a table inserted), at once.
    static bool stillSuits(const QTextDocument *doc);

    void draw(QPainter *painter, const PaintContext &context) override;
    int hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override;
    QSizeF documentSize() const override; // as far as laid out
    QRectF frameBoundingRect(QTextFrame *frame) const override;
    QRectF blockBoundingRect(const QTextBlock &block) const override;

    int cursorWidth() const { return m_cursorWidth; }
    void setCursorWidth(int width) { m_cursorWidth = width; }
    // Whether a laid-out paragraph is aligned other than left (a view
    // without wrapping then lays out at its width).
    bool contentHasAlignment() const { return m_hasAlignment; }
    // The view's rectangle while it paints: with no wrapping, backgrounds
    // reach its right edge.
    void setViewport(const QRectF &viewport) { m_viewport = viewport; }
    qreal idealWidth() const;
    bool laidOutToEnd() const;
    // Laid out as far as `position` (its paragraph, or the piece holding it).
    bool isLaidOutTo(int position) const;
    void layOutTo(int position) const;

    // Whether `doc` holds a paragraph longer than `chars` (by default, long
    // enough to be laid out in pieces).
    static bool holdsLongParagraph(const QTextDocument *doc, int chars = LongParagraph::kLongChars);
    // Whether a paragraph laid out so far is laid out in pieces.
    bool hasLongParagraphs() const { return m_sawLong; }
    bool isLong(const QTextBlock &block) const;

    // The laid-out text around a position: the QTextLayout of its paragraph,
    // or of the piece of a long paragraph that holds it, put in its place.
    // Valid until the layout is next asked to lay out or draw.
    struct Span {
        QTextLayout *layout = nullptr;
        int block = -1;  // the paragraph's number
        int start = 0;   // the document position of the layout's first character
        int length = 0;  // its characters, the paragraph end not counted
        bool first = true; // holds the paragraph's start
        bool last = true;  // holds the paragraph's end
        int piece = -1;    // in a long paragraph
        int lines = 0;     // the layout's lines that are its own (the next piece's first may follow)
        bool isValid() const { return layout != nullptr; }
        int end() const { return start + length; }
    };
    // The span holding `position`; at a cut between pieces the one after it.
    Span spanAt(int position) const;
    // The ones before and after, across paragraphs; invalid at the text's ends.
    Span spanBefore(const Span &span) const;
    Span spanAfter(const Span &span) const;
    // Line's position at x (in its layout), as Qt's QTextLine::xToCursor()
    // gives it in the paragraph laid out whole.
    static int xToCursor(const Span &s, const QTextLine &line, qreal x, QTextLine::CursorPosition cpos);
    // Where the caret at `position` is drawn, as Qt's text control draws it.
    QRectF caretRect(int position) const;

signals:
    // A paragraph was laid out in pieces for the first time.
    void longParagraphFound();

protected:
    void documentChanged(int from, int oldLength, int length) override;
    void resizeInlineObject(QTextInlineObject item, int posInDocument, const QTextFormat &format) override;
    void timerEvent(QTimerEvent *e) override;

private:
    // Lengths are kept as Qt's layout keeps them: 1/64 pixel, whole.
    struct Entry {
        int margin = 0;    // space above the paragraph (collapsed margins)
        qint64 height = 0; // from the paragraph's top to where the next one starts
        int width = 0;     // its widest line's extent, with its right margin
        int above = 0;     // how far a line reaches up over the paragraphs before
        std::shared_ptr<LongParagraph> pieces; // a long paragraph's
    };
    struct Chunk {
        std::vector<Entry> entries;
        qint64 sum = 0;   // margins and heights
        int widest = 0;
    };
    struct Geometry {
        bool valid = false;
        int left = 0, right = 0, top = 0; // the flow's edges
        int below = 0;                    // border, padding and margin under it
        int marginWidth = 0;              // all the frame takes beside the flow
        int leftMargin = 0, rightMargin = 0, topMargin = 0;
        int contentsWidth = 0;            // the width the page gives the flow
    };

    bool canLayOut() const;
    void reset() const;
    void computeGeometry() const;
    qreal scaleY() const; // the device's logical DPI against Qt's default
    int fixedIndent(const QTextBlockFormat &format) const;
    int marginAbove(const QTextBlock &block, const QTextBlockFormat *previous) const;
    paragraphlines::Setup setupFor(const QTextBlock &block) const;
    Entry layOutBlock(const QTextBlock &block, const QTextBlockFormat *previous) const;
    LongParagraph::Source source(const QTextBlock &block) const;
    bool canMeasure() const { return !m_inChange; }
    // The entries of new paragraphs [n0, n1] after a change, long paragraphs'
    // pieces kept where the change left them; empty when that cannot be.
    bool remake(int n0, int n1, int oldEnd, int from, int oldLength, int length, std::vector<Entry> *made) const;
    // Long paragraphs changed: their pieces laid out anew, their entries set.
    void settle() const;
    void refresh(int n) const; // entry n from its long paragraph

    // Laid out as far as block number `n`, or as far as y (1/64 px).
    void extendTo(int n) const;
    void extendToY(qint64 y, int chars = INT_MAX) const;
    void step() const; // one step of the background layout
    // Lays out the next paragraph, or more of a long one being laid out,
    // down to y at most and some characters; false when there is nothing
    // more it may lay out now.
    bool layOutNext(qint64 untilY, int *chars) const;
    void afterExtend() const;

    // The entries.
    void append(const Entry &e) const;
    const Entry *entry(int n) const;
    void setEntry(int n, const Entry &e) const; // its sizes changed
    void replace(int from, int to, const std::vector<Entry> &with) const; // [from, to) by `with`
    void rebuildChunks(int firstChunk, int lastChunk, std::vector<Entry> &&entries) const;
    void recount() const;
    bool locate(int n, int *chunk, int *offset) const;
    qint64 startOf(int n) const; // y where block n starts, above its margin
    qint64 topOf(int n) const;   // y of block n's text
    int blockAtY(qint64 y) const;
    qint64 flowEnd() const { return m_geometry.top + m_total; }
    QSizeF dynamicSize() const;
    // Block n's layout put in its place.
    QTextLayout *placed(const QTextBlock &block) const;

    void drawBlock(QPainter *painter, const PaintContext &context, const QTextBlock &block,
                   const QRectF &frameClip, qreal frameWidth) const;
    void drawLongBlock(QPainter *painter, const PaintContext &context, const QTextBlock &block,
                       const QRectF &frameClip, qreal frameWidth) const;
    // A layout's lines with the selections and caret of `context`, its
    // text starting at document position `start`.
    void drawText(QPainter *painter, const PaintContext &context, const QTextLayout *tl, int start, int length,
                  bool blockEnd, const QRectF &clip, const QTextCharFormat **selectionFormat) const;
    void drawListItem(QPainter *painter, const PaintContext &context, const QTextBlock &block,
                      const QTextLayout *firstLines, const QTextCharFormat *selectionFormat) const;
    QRectF longBlockRect(int n) const;
    Span span(int n, int piece) const; // piece -1: the paragraph's own layout

    mutable std::vector<Chunk> m_chunks;
    mutable int m_count = 0;     // blocks laid out, from the first
    mutable qint64 m_total = 0;
    mutable int m_widest = 0;
    mutable int m_reach = 0; // the most any laid-out paragraph reaches up (`above`)
    mutable int m_blockCount = 0; // the document's, as last heard
    mutable Geometry m_geometry;
    mutable QTextFrameFormat m_rootFormat; // the geometry's source
    mutable bool m_hasAlignment = false;
    mutable bool m_insideChange = false;
    mutable bool m_inChange = false;   // in documentChanged(): nothing is read through cursors
    mutable bool m_partialLast = false; // the last entry's long paragraph is not laid out to its end
    mutable bool m_sawLong = false;
    mutable std::vector<int> m_unsettled; // paragraphs whose pieces wait to be laid out anew
    mutable LongParagraph::Cache m_pieceCache;
    mutable QBasicTimer m_layoutTimer;
    mutable QBasicTimer m_sizeTimer;
    mutable QSizeF m_reportedSize;
    int m_cursorWidth = 1;
    QRectF m_viewport;
};
