#pragma once
#include <QString>
#include <QTextBlockFormat>
#include <QTextLayout>
#include <QTextOption>
#include <vector>

class QTextLayout;

// The lines of one paragraph, broken as Qt's document layout breaks them,
// at a cost in proportion to the paragraph's length. Qt lays out each line
// by first looking for the end of the word it starts with, and a word wider
// than the line is then broken anywhere: over a run of characters with no
// place to break (a base64 blob, a minified file) every line reads the
// whole rest of the run, so the time grows with the square of the run.
// Here a line that starts far inside such a run is broken anywhere at once,
// which is where Qt breaks it too.
namespace paragraphlines {

// Lengths in 1/64 pixel, converted as Qt's text layout converts them, so
// that sums come out the same to the last bit.
inline int fx(qreal r) { return int(r * qreal(64)); }
inline qreal real(qint64 v) { return qreal(v) / qreal(64); }

// Characters with no place to break between them that count as a run.
constexpr int kRunChars = 256;

// The places a line may end in a text, as far as a run shortcut needs them:
// known only for a text that holds a run.
class RunBreaks {
public:
    RunBreaks() = default;
    explicit RunBreaks(const QString &text);
    bool any() const { return m_any; }
    // The first place after `pos` where a line could end, or the text's length.
    int nextAfter(int pos) const;

private:
    bool m_any = false;
    int m_length = 0;
    std::vector<int> m_breaks; // sorted
};

// How the lines of a paragraph are laid out.
struct Setup {
    QTextOption option; // the paragraph's direction, tabs, alignment and wrap
    QTextBlockFormat format;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    int flowLeft = 0;   // the flow's edges
    int flowRight = 0;
    int left = 0;       // the paragraph's own, inside its margins and indent
    int right = 0;
    int totalRight = 0; // what it keeps free on its right
    int textIndent = 0; // of its first line
    qreal scaling = 1;  // of fixed line heights, for the device's resolution
};

struct Line {
    int start = 0;  // in the layout's text
    int top = 0;    // from the top of the first line laid out
    int bottom = 0; // where its own height ends, from there
    int extent = 0; // where its text ends, with the right margin
    bool wordsOnly = false; // how Qt broke words when it came to it (layOut)
};

struct Result {
    int advance = 0; // the lines' heights together
    int height = 0;  // from the first line's top to where what follows starts
    int width = 0;   // the widest line's extent, with the right margin
    int above = 0;   // how far a line reaches up over what is before (a tall picture in a fixed height)
};

// Lays out all lines of `tl` (begun and ended here). `first` says whether
// its first line is the paragraph's first (text indent). Qt lays out the
// lines after a line it had to break twice with words kept whole: `*wordsOnly`
// says so on entry and is set on return. `text` is the layout's text; with
// `lines`, each line's start and top are added.
// A picture or other object in a line, sized as Qt's document layout sizes
// it: `size` is its handler's, centred on the x-height when so aligned.
void sizeInlineObject(QTextInlineObject item, const QTextCharFormat &format, const QSizeF &size);

Result layOut(QTextLayout *tl, const Setup &setup, bool first, bool *wordsOnly, const QString &text,
              std::vector<Line> *lines = nullptr);

} // namespace paragraphlines
