#pragma once
#include <QAbstractTextDocumentLayout>
#include <QBasicTimer>
#include <QRectF>
#include <QSizeF>
#include <QTextBlock>
#include <QTextFormat>
#include "richtext/ParagraphLines.h"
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
    bool isLaidOut(const QTextBlock &block) const { return block.blockNumber() < m_count; }

protected:
    void documentChanged(int from, int oldLength, int length) override;
    void resizeInlineObject(QTextInlineObject item, int posInDocument, const QTextFormat &format) override;
    void timerEvent(QTimerEvent *e) override;

private:
    // Lengths are kept as Qt's layout keeps them: 1/64 pixel, whole.
    struct Entry {
        int margin = 0; // space above the paragraph (collapsed margins)
        int height = 0; // from the paragraph's top to where the next one starts
        int width = 0;  // its widest line's extent, with its right margin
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

    // Laid out as far as block number `n`, or as far as y (1/64 px).
    void extendTo(int n) const;
    void extendToY(qint64 y) const;
    void step() const; // one step of the background layout
    void afterExtend() const;

    // The entries.
    void append(const Entry &e) const;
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
    void drawListItem(QPainter *painter, const PaintContext &context, const QTextBlock &block,
                      const QTextCharFormat *selectionFormat) const;

    mutable std::vector<Chunk> m_chunks;
    mutable int m_count = 0;     // blocks laid out, from the first
    mutable qint64 m_total = 0;
    mutable int m_widest = 0;
    mutable int m_blockCount = 0; // the document's, as last heard
    mutable Geometry m_geometry;
    mutable QTextFrameFormat m_rootFormat; // the geometry's source
    mutable bool m_hasAlignment = false;
    mutable bool m_insideChange = false;
    mutable QBasicTimer m_layoutTimer;
    mutable QBasicTimer m_sizeTimer;
    mutable QSizeF m_reportedSize;
    int m_cursorWidth = 1;
    QRectF m_viewport;
};
