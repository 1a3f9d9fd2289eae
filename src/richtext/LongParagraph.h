#pragma once
#include "richtext/ParagraphLines.h"

#include <QTextBlock>
#include <list>
#include <memory>
#include <vector>

class QPaintDevice;
class QTextDocument;
class QTextLayout;
class PieceText;

// The lines of a paragraph too long to lay out whole (a file of one line,
// megabytes long). Qt lays out a paragraph in one go, reading all of it for
// any question about one of its lines, and again after every change: at
// some megabytes that is seconds per keystroke. Here the paragraph is laid
// out in pieces of some thousand characters, each starting a line of its
// own, one after another in the background; only the pieces in view are
// kept laid out, and a change lays out anew only the piece it falls in.
//
// A piece is cut where a line starts, so a paragraph laid out from its start
// looks as Qt lays it out. A change keeps the cuts where they are: the piece
// it falls in may then end in a line shorter than Qt's (its last words go
// no further than the next piece). A line that holds more than a piece
// (no wrapping, or a word wider than the line that is kept whole) is cut
// where the piece ends, after a space when there is one near.
class LongParagraph {
public:
    // Paragraphs longer than this are laid out in pieces; shorter than half
    // of it, whole again.
    static constexpr int kLongChars = 64 * 1024;
    // The characters a piece is laid out with at first.
    static constexpr int kPieceChars = 8 * 1024;
    // A line longer than this is cut by hand (no wrapping, a word kept
    // whole): drawn and laid out again at every change, its length counts.
    static constexpr int kLineChars = 1024;

    // Pieces laid out exactly, a few at a time, for the layout as a whole.
    class Cache {
    public:
        Cache();
        ~Cache();
        PieceText *find(quint64 id);
        PieceText *add(quint64 id, std::unique_ptr<PieceText> text);
        void clear();
        QTextDocument *scratch(); // for pieces measured once

    private:
        std::list<std::pair<quint64, std::unique_ptr<PieceText>>> m_items; // most recent first
        std::unique_ptr<PieceText> m_scratch;
    };

    // What laying out a piece needs.
    struct Source {
        QTextBlock block;
        paragraphlines::Setup setup;
        QPaintDevice *device = nullptr;
        Cache *cache = nullptr;
        // The text read without a cursor, its fragments from the paragraph's
        // start: while the document is still telling of a change, a cursor
        // moved in it would have the change told again.
        bool withoutCursor = false;
    };

    struct Piece {
        int start = 0;  // in the paragraph
        int length = 0;
        int advance = 0; // its lines' heights, 1/64 px
        int bottom = 0;  // its last line's bottom, from its top
        int width = 0;   // its widest line's extent
        bool wordsOnly = false; // how Qt breaks words at its first line (paragraphlines)
        bool dirty = false;     // changed, not laid out anew yet
        int lookahead = 0;      // characters of the next piece laid out with it
        bool cutByHand = false; // its one line was cut where it was too long
        quint64 id = 0;         // its laid-out text in the cache
        std::vector<paragraphlines::Line> lines; // starts in the piece, tops from its top
    };

    explicit LongParagraph(int length);
    // A paragraph none of whose pieces is laid out yet, laid out when settled.
    static std::shared_ptr<LongParagraph> unlaid(int length);

    int length() const { return m_length; }
    int covered() const; // characters the pieces cover, from the start
    bool complete() const { return covered() >= m_length && !m_pieces.empty(); }
    bool settled() const { return m_dirty == 0; }
    qint64 height() const; // of the pieces there are, 1/64 px
    int width() const;

    // Lays out further pieces until `chars` more characters are covered or
    // the height reaches `untilHeight` (the first piece in any case).
    void extend(const Source &src, int chars, qint64 untilHeight);
    // Lays out anew the pieces changes touched.
    void settle(const Source &src);

    // Changes of the text.
    void change(int offset, int removed, int added);
    void truncate(int at);      // keeps [0, at)
    void dropFront(int at);     // keeps [at, length), from 0
    void append(int chars);     // new text at the end
    void prepend(int chars);    // new text at the start
    void appendParagraph(LongParagraph &&tail); // its text after this one's
    std::shared_ptr<LongParagraph> split(int at); // [at, length) goes, from 0

    // The pieces.
    int pieceCount() const { return int(m_pieces.size()); }
    const Piece &piece(int i) const { return m_pieces[size_t(i)]; }
    // The piece holding `offset`: at a cut, the one after it; the last one at the end.
    int pieceAt(int offset) const;
    int pieceAtY(qint64 y) const; // from the paragraph's top
    qint64 pieceTop(int i) const;
    // Piece i laid out exactly, lines placed from the piece's top; kept in
    // the cache, valid until the next piece is laid out. Its first `*lines`
    // lines are its own, a line of the next piece may follow.
    QTextLayout *layout(const Source &src, int i, int *lines);

private:
    // Pieces covering [from, to) of the text, laid out one after another,
    // each cut where a line starts, the last one ending at `to`.
    std::vector<Piece> layOutRange(const Source &src, int from, int to, bool wordsOnly) const;
    Piece measure(const Source &src, int from, int to, bool wordsOnly, bool mayCut, bool *nextWordsOnly) const;
    // Where a piece starting at `from` is read to at first, before `to`.
    int tentativeEnd(const Source &src, int from, int to, bool afterLongLine) const;
    void link(int i); // piece i's lookahead, from the piece after it
    void truncateTo(int at); // drops the pieces from the one holding `at` on
    void markDirty(int i);
    void shiftFrom(int i, int delta);
    void tidy(); // merges empty and tiny pieces

    int m_length = 0;
    std::vector<Piece> m_pieces;
    int m_dirty = 0;
    bool m_nextWordsOnly = false; // how the next piece laid out starts breaking words
    mutable std::vector<qint64> m_tops; // running sums, valid while m_topsValid
    mutable bool m_topsValid = false;
};
