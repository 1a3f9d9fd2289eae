/*
 * Handles keys, caret, painting, edits, mouse selection, drag and drop and input methods for a
 * QTextEdit whose document is laid out in pieces by LongTextLayout. Every question about lines or
 * cursor positions goes to the layout's span for a position: a piece's own QTextLayout plus the
 * document position it starts at. Answers are relative to that span and are turned back into
 * document positions by adding the span's start. Edits run between beginEdit and endEdit, which
 * join runs of typing or erasing into one undo step by counting the document's contentsChange
 * signals. Cursor moves are made with the document's signals blocked, and changed() then compares
 * the old cursor with the new one to emit the box's signals. Text is read only in windows of
 * kWindow characters around a position, never as a whole paragraph.
 */
#include "richtext/LongTextControl.h"
#include "richtext/LongTextLayout.h"
#include "richtext/RichTextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextList>
#include <QTimerEvent>

namespace {

// Characters of text read around a position for words and input methods.
constexpr int kWindow = 256;

// Letters, digits, combining marks and the underscore count as word characters; selectWordAt uses
// this to decide whether a click landed on a word.
bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

// The characters a layout's lines cover, read from the end of its last line, and 0 when it has no
// lines. For example, lines starting at 0 (40 characters) and at 40 (25 characters) give 65. This
// count includes any lookahead line from the next piece.
int textLength(const QTextLayout *tl)
{
    if (tl->lineCount() == 0)
        return 0;
    const QTextLine last = tl->lineAt(tl->lineCount() - 1);
    return last.textStart() + last.textLength();
}

} // namespace

// The blocker is made first, so it is still in place while endEditBlock runs, and no signal from
// the cursor moves inside f reaches listeners. Because contentsChange is blocked too, m_changes
// does not count these moves.
void LongTextControl::quietly(QTextDocument *doc, const std::function<void()> &f)
{
    const QSignalBlocker quiet(doc);
    QTextCursor edit(doc);
    edit.beginEditBlock();
    f();
    edit.endEditBlock();
}

// The starting format and selection state are recorded so that changed() emits
// currentCharFormatChanged and copyAvailable only when they really change.
LongTextControl::LongTextControl(QTextEdit *box, const QTextCursor &cursor)
    : QObject(box)
    , m_box(box)
    , m_cursor(cursor)
{
    m_lastFormat = m_cursor.charFormat();
    m_lastHadSelection = m_cursor.hasSelection();
    // Any change to the text, ours or another's, so that a key joins only
    // the edit made right before it. (The revision will not do: moving the
    // cursor quietly counts in it.)
    connect(m_cursor.document(), &QTextDocument::contentsChange, this, [this] { ++m_changes; });
    // The caret blinks only with focus; focusChanged starts it later otherwise.
    if (m_box->hasFocus())
        restartBlink();
}

LongTextControl::~LongTextControl() = default;

// qobject_cast yields null when the document is not laid out by a LongTextLayout. Every caller
// here uses the result without a check, so that layout must be installed.
LongTextLayout *LongTextControl::layout() const
{
    return qobject_cast<LongTextLayout *>(document()->documentLayout());
}

QTextDocument *LongTextControl::document() const
{
    return m_box->document();
}

bool LongTextControl::editable() const
{
    return m_box->textInteractionFlags() & Qt::TextEditable;
}

// Scroll position in content coordinates. In right-to-left the horizontal bar runs reversed: a
// maximum of 300 with a value of 100 gives x = 200.
QPointF LongTextControl::offset() const
{
    const QScrollBar *h = m_box->horizontalScrollBar();
    const int x = m_box->isRightToLeft() ? h->maximum() - h->value() : h->value();
    return QPointF(x, m_box->verticalScrollBar()->value());
}

// A fuzzy hit yields the nearest position, not just an exact one. A negative result is clamped to
// 0, so callers always get a usable position.
int LongTextControl::hitTest(const QPoint &viewportPos) const
{
    const QPointF at = QPointF(viewportPos) + offset();
    return qMax(0, document()->documentLayout()->hitTest(at, Qt::FuzzyHit));
}

// --- Where keys go ------------------------------------------------------------------------

int LongTextControl::nextCharacter(int pos) const
{
    QTextDocument *doc = document();
    // The document's final paragraph separator is not a caret position, so the last place is one
    // before characterCount.
    const int last = doc->characterCount() - 1;
    if (pos >= last)
        return last;
    const QTextBlock b = doc->findBlock(pos);
    // At a paragraph's end the next position is the next paragraph's start, found without asking
    // the layout.
    if (pos == b.position() + b.length() - 1)
        return pos + 1; // the next paragraph's start
    const LongTextLayout::Span s = layout()->spanAt(pos);
    // The span's layout counts from the piece's start. For a piece at 8192 and pos 8200, position
    // 8 is asked; if the layout answers 9, the caret goes to 8201.
    return s.start + s.layout->nextCursorPosition(pos - s.start);
}

// The span holding the character before pos is asked, so a caret at a piece's first position moves
// back inside the piece before. The relative position may then equal that span's end.
int LongTextControl::previousCharacter(int pos) const
{
    if (pos <= 0)
        return 0;
    const QTextBlock b = document()->findBlock(pos);
    if (pos == b.position())
        return pos - 1; // the paragraph before's end
    const LongTextLayout::Span s = layout()->spanAt(pos - 1);
    return s.start + s.layout->previousCursorPosition(pos - s.start);
}

int LongTextControl::nextWord(int pos) const
{
    QTextDocument *doc = document();
    const int last = doc->characterCount() - 1;
    if (pos >= last)
        return last;
    const QTextBlock b = doc->findBlock(pos);
    // A paragraph end steps onto the next paragraph's start, just as nextCharacter does.
    if (pos == b.position() + b.length() - 1)
        return pos + 1;
    // A piece is laid out with the next one's first line after it: a word
    // that goes on past its end ends there.
    const LongTextLayout::Span s = layout()->spanAt(pos);
    return s.start + s.layout->nextCursorPosition(pos - s.start, QTextLayout::SkipWords);
}

int LongTextControl::previousWord(int pos) const
{
    if (pos <= 0)
        return 0;
    const QTextBlock b = document()->findBlock(pos);
    if (pos == b.position())
        return pos - 1;
    LongTextLayout *l = layout();
    const LongTextLayout::Span s = l->spanAt(pos - 1);
    // If SkipWords lands at 0 in a piece that is not the paragraph's first, the word may really
    // start in the piece before.
    const int at = s.layout->previousCursorPosition(pos - s.start, QTextLayout::SkipWords);
    if (at > 0 || s.first)
        return s.start + at;
    // The word may start in the piece before, laid out with this one's first line.
    const LongTextLayout::Span before = l->spanBefore(s);
    // This is only tried when pos falls inside the text the piece before was laid out with, its
    // own plus the lookahead line. Otherwise the caret stops at this span's start.
    if (before.isValid() && pos - before.start <= textLength(before.layout))
        return before.start + before.layout->previousCursorPosition(pos - before.start, QTextLayout::SkipWords);
    return s.start;
}

int LongTextControl::lineStart(int pos) const
{
    const LongTextLayout::Span s = layout()->spanAt(pos);
    const QTextLine line = s.layout->lineForTextPosition(pos - s.start);
    // When no line holds the position, the paragraph's start stands in.
    return line.isValid() ? s.start + line.textStart() : document()->findBlock(pos).position();
}

int LongTextControl::lineEnd(int pos) const
{
    QTextDocument *doc = document();
    const LongTextLayout::Span s = layout()->spanAt(pos);
    const QTextLine line = s.layout->lineForTextPosition(pos - s.start);
    // For an empty or unlaid line, the paragraph's end is used.
    if (!line.isValid() || line.textLength() == 0) {
        const QTextBlock b = doc->findBlock(pos);
        return b.position() + b.length() - 1;
    }
    // Clamped so a line ending at the document's end never goes past the last caret position.
    int end = qMin(s.start + line.textStart() + line.textLength(), doc->characterCount() - 1);
    // Before the space the line broke at, but on a paragraph's last line.
    const bool lastLine = s.last && line.lineNumber() >= s.lines - 1;
    if (!lastLine && doc->characterAt(end - 1).isSpace())
        --end;
    return end;
}

qreal LongTextControl::caretX(int pos) const
{
    const LongTextLayout::Span s = layout()->spanAt(pos);
    const QTextLine line = s.layout->lineForTextPosition(pos - s.start);
    // The x within the line is the goal x that Up, Down and Page keys hold to.
    return line.isValid() ? line.cursorToX(pos - s.start) : 0;
}

int LongTextControl::vertical(int pos, int direction, qreal x) const
{
    LongTextLayout *l = layout();
    LongTextLayout::Span s = l->spanAt(pos);
    const QTextLine line = s.layout->lineForTextPosition(pos - s.start);
    // direction is -1 or +1. With no line for pos, Up goes to the span before and Down to this
    // span's first line.
    int target = line.isValid() ? line.lineNumber() + direction : (direction < 0 ? -1 : 0);
    if (target < 0) {
        // Crossing the top of a span lands on the last line of the span before; crossing the
        // bottom lands on the first line of the span after. With no such span, -1 tells the caller
        // not to move.
        s = l->spanBefore(s);
        if (!s.isValid())
            return -1;
        target = s.lines - 1;
    } else if (target >= s.lines) {
        s = l->spanAfter(s);
        if (!s.isValid())
            return -1;
        target = 0;
    }
    // A span with no lines gives only its start.
    if (target < 0 || s.lines == 0)
        return s.start;
    const QTextLine to = s.layout->lineAt(target);
    int relative = LongTextLayout::xToCursor(s, to, x, QTextLine::CursorBetweenCharacters);
    // The end of a piece's last line is where the next piece starts: the
    // caret put there would be drawn on the next piece's first line, and
    // Up from there would come back to it for ever.
    const int lineEnd = to.textStart() + to.textLength();
    if (!s.last && target == s.lines - 1 && relative >= lineEnd && lineEnd > to.textStart())
        relative = qMax(to.textStart(), s.layout->previousCursorPosition(lineEnd));
    return s.start + relative;
}

// --- The caret ------------------------------------------------------------------------------

QRectF LongTextControl::caretRect() const
{
    // In layout coordinates; viewportCaretRect subtracts the scroll offset for the widget.
    return layout()->caretRect(m_cursor.position());
}

QRect LongTextControl::viewportCaretRect() const
{
    return caretRect().translated(-offset()).toAlignedRect();
}

void LongTextControl::ensureVisible()
{
    // As Qt's text edit keeps the caret in view.
    const QRect rect = caretRect().adjusted(-5, 0, 5, 0).toRect();
    QScrollBar *vbar = m_box->verticalScrollBar();
    QScrollBar *hbar = m_box->horizontalScrollBar();
    // When the caret lies beyond the scroll range because the layout has grown, the text edit is
    // asked by name to redo its scroll bars before their values are set.
    if (vbar->maximum() < rect.bottom() || hbar->maximum() < rect.right())
        QMetaObject::invokeMethod(m_box, "_q_adjustScrollbars");
    const int visibleWidth = m_box->viewport()->width();
    const int visibleHeight = m_box->viewport()->height();
    const bool rtl = m_box->isRightToLeft();
    const QPointF off = offset();
    if (rect.x() < off.x()) {
        // Right-to-left bars run reversed, so the content x is turned back into a bar value.
        hbar->setValue(rtl ? hbar->maximum() - rect.x() : rect.x());
    } else if (rect.x() + rect.width() > off.x() + visibleWidth) {
        const int x = rect.x() + rect.width() - visibleWidth;
        hbar->setValue(rtl ? hbar->maximum() - x : x);
    }
    // The view is scrolled only as far as needed to bring the caret's top or bottom inside it.
    if (rect.y() < off.y())
        vbar->setValue(rect.y());
    else if (rect.y() + rect.height() > off.y() + visibleHeight)
        vbar->setValue(rect.y() + rect.height() - visibleHeight);
}

void LongTextControl::setCursor(const QTextCursor &cursor, bool show)
{
    // A null cursor or one from another document is ignored.
    if (cursor.isNull() || cursor.document() != document())
        return;
    const QTextCursor before = m_cursor;
    m_cursor = cursor;
    // Resetting the goal x makes the next Up or Down measure it anew from the caret.
    m_goalX = -1;
    changed(before);
    if (show)
        ensureVisible();
}

void LongTextControl::select(int anchor, int position, bool show)
{
    // Both ends are clamped into [0, last]. The cursor is built quietly and then set, so listeners
    // hear of the move once, through changed().
    const int last = document()->characterCount() - 1;
    QTextCursor c(document());
    quietly(document(), [&] {
        c.setPosition(qBound(0, anchor, last));
        c.setPosition(qBound(0, position, last), QTextCursor::KeepAnchor);
    });
    setCursor(c, show);
}

void LongTextControl::moveBy(int position, QTextCursor::MoveMode mode)
{
    const QTextCursor before = m_cursor;
    // The position is not clamped here; every caller passes one from the layout or the document's
    // bounds.
    quietly(document(), [&] { m_cursor.setPosition(position, mode); });
    changed(before);
    ensureVisible();
}

void LongTextControl::changed(const QTextCursor &before)
{
    m_box->viewport()->update();
    restartBlink();
    const bool moved = before.position() != m_cursor.position();
    // A moved caret counts as a change of selection too.
    const bool selection = before.anchor() != m_cursor.anchor() || moved;
    if (moved) {
        emit m_box->cursorPositionChanged();
        if (QAccessible::isActive()) {
            QAccessibleTextCursorEvent event(m_box, m_cursor.position());
            QAccessible::updateAccessibility(&event);
        }
    }
    // selectionChanged is emitted only when there is or was a selection, so a bare caret move
    // emits only cursorPositionChanged.
    if (selection && (m_cursor.hasSelection() || before.hasSelection())) {
        emit m_box->selectionChanged();
        if (QAccessible::isActive()) {
            QAccessibleTextSelectionEvent event(m_box, m_cursor.selectionStart(), m_cursor.selectionEnd());
            event.setCursorPosition(m_cursor.position());
            QAccessible::updateAccessibility(&event);
        }
    }
    // copyAvailable is emitted only when the selection appears or disappears, not on each resize.
    if (m_cursor.hasSelection() != m_lastHadSelection) {
        m_lastHadSelection = m_cursor.hasSelection();
        emit m_box->copyAvailable(m_lastHadSelection);
    }
    const QTextCharFormat format = m_cursor.charFormat();
    if (format != m_lastFormat) {
        m_lastFormat = format;
        emit m_box->currentCharFormatChanged(format);
    }
    // The input method hears of moves only while the box has focus.
    if ((moved || selection) && m_box->hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
}

void LongTextControl::restartBlink()
{
    // The caret is shown at once after any change, so it never vanishes mid-edit.
    m_caretOn = true;
    const int flash = QApplication::cursorFlashTime();
    // Each tick toggles the caret, so the timer runs at half the flash time: 1000 ms gives a
    // toggle every 500 ms. A flash time under 2 (0 disables blinking) leaves the caret steady.
    if (flash >= 2 && m_box->hasFocus())
        m_blink.start(flash / 2, this);
    else
        m_blink.stop();
}

void LongTextControl::focusChanged(bool in)
{
    if (in) {
        restartBlink();
    } else {
        m_blink.stop();
        // Losing focus hides the caret and stops the blinking.
        m_caretOn = false;
    }
    m_box->viewport()->update();
}

void LongTextControl::timerEvent(QTimerEvent *e)
{
    // Three timers share this handler: the blink, the auto-scroll while dragging and the window in
    // which a third click counts as a triple click.
    if (e->timerId() == m_blink.timerId()) {
        m_caretOn = !m_caretOn;
        // With a selection, a style that does not blink the cursor over selected text keeps the
        // caret hidden.
        if (m_cursor.hasSelection() && !m_box->style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected))
            m_caretOn = false;
        // Only the caret's rectangle, grown by 2 px, is repainted.
        m_box->viewport()->update(viewportCaretRect().adjusted(-2, -2, 2, 2));
    } else if (e->timerId() == m_scroll.timerId()) {
        autoScroll();
    } else if (e->timerId() == m_triple.timerId()) {
        m_triple.stop();
    }
}

void LongTextControl::paint(QPaintEvent *e)
{
    QPainter p(m_box->viewport());
    const QPointF off = offset();
    p.translate(-off);
    // The event's rectangle is moved into content coordinates to match the translated painter.
    const QRect r = e->rect().translated(off.toPoint());
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette = m_box->palette();
    for (const QTextEdit::ExtraSelection &extra : m_box->extraSelections())
        ctx.selections.append({extra.cursor, extra.format});
    if (m_cursor.hasSelection()) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = m_cursor;
        // An unfocused box draws its selection in the inactive colours.
        const QPalette::ColorGroup group = m_box->hasFocus() ? QPalette::Active : QPalette::Inactive;
        selection.format.setBackground(ctx.palette.brush(group, QPalette::Highlight));
        selection.format.setForeground(ctx.palette.brush(group, QPalette::HighlightedText));
        QStyleOption option;
        option.initFrom(m_box);
        if (m_box->style()->styleHint(QStyle::SH_RichText_FullWidthSelection, &option, m_box))
            selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        ctx.selections.append(selection);
    }
    // The caret is drawn only when the box has focus, is enabled, and its text can be selected by
    // keyboard or edited.
    const bool caretShown = m_box->hasFocus() && m_box->isEnabled()
        && (m_box->textInteractionFlags() & (Qt::TextSelectableByKeyboard | Qt::TextEditable));
    if (caretShown && m_caretOn)
        ctx.cursorPosition = m_cursor.position();
    p.setClipRect(r, Qt::IntersectClip);
    ctx.clip = r;
    LongTextLayout *l = layout();
    // The viewport is set only for this draw and cleared straight after.
    l->setViewport(m_box->viewport()->rect());
    l->draw(&p, ctx);
    l->setViewport(QRectF());
}

// --- Keys -----------------------------------------------------------------------------------

bool LongTextControl::keyPress(QKeyEvent *e)
{
    QTextDocument *doc = document();
    // Select All and Copy work even in a read-only box; Undo, Redo and Cut need it to be editable.
    if (e == QKeySequence::SelectAll) {
        selectAll();
        setClipboardSelection();
        return true;
    }
    if (e == QKeySequence::Copy) {
        copy();
        return true;
    }
    const bool canEdit = editable();
    if (canEdit && e == QKeySequence::Undo) {
        undo();
        return true;
    }
    if (canEdit && e == QKeySequence::Redo) {
        redo();
        return true;
    }
    if (canEdit && e == QKeySequence::Cut) {
        cut();
        return true;
    }
    // Moves come before edits, so a read-only box that is selectable by keyboard still handles
    // arrows.
    if ((m_box->textInteractionFlags() & Qt::TextSelectableByKeyboard) && moveKey(e))
        return true;
    if (!canEdit)
        return false;
    if (editKey(e)) {
        ensureVisible();
        return true;
    }
    const QString text = e->text();
    // Only printable text or a tab is typed; other keys are left unhandled and the call returns
    // false.
    if (!text.isEmpty() && (text.at(0).isPrint() || text.at(0) == QLatin1Char('\t'))) {
        typeText(text);
        ensureVisible();
        return true;
    }
    (void)doc;
    return false;
}

bool LongTextControl::moveKey(QKeyEvent *e)
{
    struct Move {
        QKeySequence::StandardKey move, select;
        int kind;
    };
    enum { Next, Previous, NextWord, PreviousWord, Up, Down, LineStart, LineEnd, BlockStart, BlockEnd, Start, End,
           PageUp, PageDown };
    // Each standard key has a move and a select variant of one kind; the select variant keeps the
    // anchor.
    static const Move moves[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Next},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Previous},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, NextWord},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, PreviousWord},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, Up},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Down},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, LineStart},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, LineEnd},
        {QKeySequence::MoveToStartOfBlock, QKeySequence::SelectStartOfBlock, BlockStart},
        {QKeySequence::MoveToEndOfBlock, QKeySequence::SelectEndOfBlock, BlockEnd},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, Start},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, End},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, PageUp},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, PageDown},
    };
    int kind = -1;
    QTextCursor::MoveMode mode = QTextCursor::MoveAnchor;
    for (const Move &m : moves) {
        if (e == m.move) {
            kind = m.kind;
            break;
        }
        if (e == m.select) {
            kind = m.kind;
            mode = QTextCursor::KeepAnchor;
            break;
        }
    }
    if (kind < 0)
        return false;
    QTextDocument *doc = document();
    const int pos = m_cursor.position();
    // A right-to-left paragraph has its next character on the left.
    const bool rtl = doc->findBlock(pos).textDirection() == Qt::RightToLeft;
    if (rtl && (kind == Next || kind == Previous))
        kind = kind == Next ? Previous : Next;
    if (rtl && (kind == NextWord || kind == PreviousWord))
        kind = kind == NextWord ? PreviousWord : NextWord;
    if (kind == PageUp || kind == PageDown) {
        pageUpDown(kind == PageUp ? -1 : 1, mode);
        return true;
    }
    if (kind == Up || kind == Down) {
        // The goal x is measured only on the first of a run of vertical moves. A caret passing
        // through a short line keeps its x (say 120) for the longer lines after it.
        if (m_goalX < 0)
            m_goalX = caretX(pos);
        const qreal x = m_goalX;
        const int to = vertical(pos, kind == Up ? -1 : 1, x);
        // -1 means there is no line that way, so the caret stays put.
        if (to >= 0)
            moveBy(to, mode);
        // The goal x is put back after the move so the next Up or Down reuses it.
        m_goalX = x;
        return true;
    }
    // Without a selection to collapse Qt moves from the caret; with one,
    // Left and Right collapse it... as Qt's control, they simply move.
    int to = pos;
    switch (kind) {
    case Next: to = nextCharacter(pos); break;
    case Previous: to = previousCharacter(pos); break;
    case NextWord: to = nextWord(pos); break;
    case PreviousWord: to = previousWord(pos); break;
    case LineStart: to = lineStart(pos); break;
    case LineEnd: to = lineEnd(pos); break;
    case BlockStart: to = doc->findBlock(pos).position(); break;
    case BlockEnd: {
        const QTextBlock b = doc->findBlock(pos);
        to = b.position() + b.length() - 1;
        break;
    }
    case Start: to = 0; break;
    case End: to = doc->characterCount() - 1; break;
    default: break;
    }
    moveBy(to, mode);
    return true;
}

void LongTextControl::pageUpDown(int direction, QTextCursor::MoveMode mode)
{
    // As Qt's text edit: line by line until a view's height is covered,
    // then the view moved by a page.
    const int viewHeight = m_box->viewport()->height();
    LongTextLayout *l = layout();
    int pos = m_cursor.position();
    if (m_goalX < 0)
        m_goalX = caretX(pos);
    const qreal x = m_goalX;
    // The walk sums the vertical distances between caret tops, step by step, until a view's height
    // is covered.
    qreal lastY = l->caretRect(pos).top();
    qreal distance = 0;
    int previous = pos;
    bool moved = false;
    do {
        const qreal y = l->caretRect(pos).top();
        distance += qAbs(y - lastY);
        lastY = y;
        previous = pos;
        const int to = vertical(pos, direction, x);
        // A step that goes nowhere ends the walk, whatever the layout says.
        moved = to >= 0 && to != pos;
        if (moved)
            pos = to;
    } while (moved && distance < viewHeight);
    // If the walk stopped by distance, the caret goes back one step and the view scrolls a page.
    // With 400 px of view and 20 px lines, the 21st step makes the distance 400, so the caret ends
    // 20 lines away. If the walk stopped because there was no line left, the caret stays at the
    // last line reached and the view is not paged.
    if (moved) {
        pos = previous;
        m_box->verticalScrollBar()->triggerAction(direction < 0 ? QAbstractSlider::SliderPageStepSub
                                                                : QAbstractSlider::SliderPageStepAdd);
    }
    moveBy(pos, mode);
    m_goalX = x;
}

bool LongTextControl::editKey(QKeyEvent *e)
{
    QTextDocument *doc = document();
    const int pos = m_cursor.position();
    const QTextBlock block = m_cursor.block();
    // Shift is allowed with Backspace; any other modifier leaves the key to the other handlers.
    if (e->key() == Qt::Key_Backspace && !(e->modifiers() & ~Qt::ShiftModifier)) {
        if (m_cursor.hasSelection()) {
            removeSelected();
            return true;
        }
        QTextBlockFormat format = m_cursor.blockFormat();
        QTextList *list = m_cursor.currentList();
        // At a list item's start, Backspace takes the paragraph out of the list rather than
        // erasing a character.
        if (list && m_cursor.atBlockStart()) {
            beginEdit(Edit::None);
            list->remove(block);
            endEdit(Edit::None);
        } else if (m_cursor.atBlockStart() && format.indent() > 0) {
            format.setIndent(format.indent() - 1);
            beginEdit(Edit::None);
            m_cursor.setBlockFormat(format);
            endEdit(Edit::None);
        } else if (pos > 0) {
            // One character, as Qt's control takes it, a surrogate pair whole.
            int from = pos - 1;
            // For an emoji stored as two UTF-16 units at 10 and 11, a caret at 12 erases from 10.
            if (from > 0 && doc->characterAt(from).isLowSurrogate() && doc->characterAt(from - 1).isHighSurrogate())
                --from;
            removeRange(from, pos, Edit::Backspace);
        }
        return true;
    }
    if (e == QKeySequence::Delete) {
        if (m_cursor.hasSelection())
            removeSelected();
        else if (pos < doc->characterCount() - 1)
            removeRange(pos, nextCharacter(pos), Edit::Delete);
        return true;
    }
    if (e == QKeySequence::DeleteEndOfWord) {
        if (m_cursor.hasSelection())
            removeSelected();
        else
            removeRange(pos, nextWord(pos), Edit::None);
        return true;
    }
    if (e == QKeySequence::DeleteStartOfWord) {
        if (m_cursor.hasSelection())
            removeSelected();
        else
            removeRange(previousWord(pos), pos, Edit::None);
        return true;
    }
    if (e == QKeySequence::DeleteEndOfLine) {
        const int end = block.position() + block.length() - 1;
        // This works on the paragraph, not the visual line. At the paragraph's end, or one before
        // it, a single character goes, so at the end the separator is removed and the next
        // paragraph joins this one. The end is clamped to the document's last position.
        removeRange(pos, pos == end - 1 || pos == end ? qMin(pos + 1, doc->characterCount() - 1) : end, Edit::None);
        return true;
    }
    if (e == QKeySequence::InsertParagraphSeparator) {
        // The new paragraph is an undo step of its own.
        beginEdit(Edit::None);
        m_cursor.insertBlock();
        endEdit(Edit::None);
        return true;
    }
    if (e == QKeySequence::InsertLineSeparator) {
        beginEdit(Edit::None);
        m_cursor.insertText(QString(QChar::LineSeparator));
        endEdit(Edit::None);
        return true;
    }
    return false;
}

// --- Edits ----------------------------------------------------------------------------------

void LongTextControl::beginEdit(Edit kind)
{
    // Typing, or erasing either way, on from where the last key left off:
    // one undo step, as Qt's document joins them.
    const bool erasing = kind == Edit::Backspace || kind == Edit::Delete;
    const bool lastErasing = m_lastEdit == Edit::Backspace || m_lastEdit == Edit::Delete;
    // Backspace and Delete count as one kind, so erasing either way joins. For typing "a" at 5 and
    // then "b" at 6, the two keys join into one step.
    const bool sameKind = (kind == Edit::Typing && m_lastEdit == Edit::Typing) || (erasing && lastErasing);
    // Any other change to the document since the last edit (m_changes moved), a caret elsewhere,
    // or a selection starts a new undo step.
    if (sameKind && m_changes == m_lastEditChanges && m_cursor.position() == m_lastEditPosition
        && !m_cursor.hasSelection())
        m_cursor.joinPreviousEditBlock();
    else
        m_cursor.beginEditBlock();
}

void LongTextControl::endEdit(Edit kind)
{
    const QTextCursor before = m_cursor;
    m_cursor.endEditBlock();
    // These record what the next beginEdit compares against: the edit's kind, the change count and
    // where the caret ended.
    m_lastEdit = kind;
    m_lastEditChanges = m_changes;
    m_lastEditPosition = m_cursor.position();
    // After an edit, the next vertical move takes its goal x from the new caret.
    m_goalX = -1;
    Q_UNUSED(before);
    m_box->viewport()->update();
    restartBlink();
}

void LongTextControl::typeText(const QString &text)
{
    const QTextCursor before = m_cursor;
    const int pos = m_cursor.position();
    beginEdit(Edit::Typing);
    // In overwrite mode the next character is replaced, except at a paragraph's end, where nothing
    // is removed.
    if (m_box->overwriteMode() && !m_cursor.hasSelection() && !m_cursor.atBlockEnd()) {
        m_cursor.setPosition(nextCharacter(pos), QTextCursor::KeepAnchor);
        m_cursor.removeSelectedText();
    }
    m_cursor.insertText(text);
    endEdit(Edit::Typing);
    changed(before);
}

void LongTextControl::removeRange(int from, int to, Edit kind)
{
    // An empty range makes no edit block, so it adds no undo step.
    if (from == to)
        return;
    const QTextCursor before = m_cursor;
    beginEdit(kind);
    m_cursor.setPosition(from);
    m_cursor.setPosition(to, QTextCursor::KeepAnchor);
    m_cursor.removeSelectedText();
    endEdit(kind);
    changed(before);
}

void LongTextControl::removeSelected()
{
    if (!m_cursor.hasSelection())
        return;
    const QTextCursor before = m_cursor;
    // Edit::None never joins, so removing a selection is always a step of its own.
    beginEdit(Edit::None);
    m_cursor.removeSelectedText();
    endEdit(Edit::None);
    changed(before);
    ensureVisible();
}

void LongTextControl::insertPlainText(const QString &text)
{
    const QTextCursor before = m_cursor;
    // Inserted text is never joined with typing around it.
    beginEdit(Edit::None);
    m_cursor.insertText(text);
    endEdit(Edit::None);
    changed(before);
    ensureVisible();
}

void LongTextControl::setCurrentCharFormat(const QTextCharFormat &format)
{
    applyCharFormat([&format](QTextCursor &c) { c.setCharFormat(format); });
}

void LongTextControl::mergeCurrentCharFormat(const QTextCharFormat &format)
{
    applyCharFormat([&format](QTextCursor &c) { c.mergeCharFormat(format); });
}

void LongTextControl::applyCharFormat(const std::function<void(QTextCursor &)> &apply)
{
    // Over a selection an edit of its own (one undo step); without one, the
    // format the next typed text takes.
    const QTextCursor before = m_cursor;
    // The edit block only wraps a change to selected text. Without a selection, only the cursor's
    // format changes, and changed() reports it through currentCharFormatChanged.
    if (m_cursor.hasSelection()) {
        beginEdit(Edit::None);
        apply(m_cursor);
        endEdit(Edit::None);
    } else {
        apply(m_cursor);
    }
    changed(before);
}

void LongTextControl::undo()
{
    stepHistory([](QTextDocument *doc) { doc->undo(); });
}

void LongTextControl::redo()
{
    stepHistory([](QTextDocument *doc) { doc->redo(); });
}

void LongTextControl::stepHistory(const std::function<void(QTextDocument *)> &step)
{
    // The caret goes where the change undone or redone was, as with Qt's control.
    QTextDocument *doc = document();
    int at = -1;
    // The last change made by the step sets at to its start plus the characters it added. Undoing
    // "abc" typed at 10 reports a change at 10 that adds 0, so the caret goes to 10.
    const auto watch = connect(doc, &QTextDocument::contentsChange, this,
                               [&at](int from, int, int added) { at = from + added; });
    step(doc);
    disconnect(watch);
    // The next key always starts a new undo step after an undo or redo.
    m_lastEdit = Edit::None;
    // When nothing changed, as on an empty history, the caret stays where it was.
    if (at >= 0)
        select(at, at);
}

void LongTextControl::copy()
{
    if (!m_cursor.hasSelection())
        return;
    // The box must be a RichTextBox; the cast is not checked.
    auto *box = static_cast<RichTextBox *>(m_box);
    QGuiApplication::clipboard()->setMimeData(box->createMimeDataFromSelection());
}

void LongTextControl::cut()
{
    if (!m_cursor.hasSelection())
        return;
    // The text is on the clipboard before the selection is removed.
    copy();
    removeSelected();
}

void LongTextControl::selectAll()
{
    const QTextCursor before = m_cursor;
    quietly(document(), [&] {
        m_cursor.setPosition(0);
        // The selection runs to the last caret position, leaving out the document's final
        // separator.
        m_cursor.setPosition(document()->characterCount() - 1, QTextCursor::KeepAnchor);
    });
    changed(before);
}

void LongTextControl::setClipboardSelection()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Only on platforms with a selection clipboard, as X11 has, and only when something is
    // selected.
    if (!m_cursor.hasSelection() || !clipboard->supportsSelection())
        return;
    auto *box = static_cast<RichTextBox *>(m_box);
    clipboard->setMimeData(box->createMimeDataFromSelection(), QClipboard::Selection);
}

// --- Mouse ----------------------------------------------------------------------------------

void LongTextControl::selectWordAt(int pos)
{
    // The word at the position, found in the text around it.
    QTextDocument *doc = document();
    const QTextBlock b = doc->findBlock(pos);
    // Only kWindow characters either side, within the paragraph, are read. A word longer than that
    // is cut at the window's edges.
    const int from = qMax(b.position(), pos - kWindow);
    const int to = qMin(b.position() + b.length() - 1, pos + kWindow);
    QString text;
    quietly(doc, [&] {
        QTextCursor c(doc);
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        text = c.selectedText();
    });
    int at = pos - from;
    // A click just past a word's end takes the word before it; a click elsewhere off a word only
    // places the caret.
    if (at >= text.size() || !isWordCharacter(text.at(at))) {
        if (at > 0 && at - 1 < text.size() && isWordCharacter(text.at(at - 1)))
            --at;
        else {
            select(pos, pos);
            return;
        }
    }
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(at);
    // Unless at already starts a word, the finder steps back to the word's start. In "foo bar"
    // with at 5 (the a), the start is 4 and the end 7, which selects "bar".
    if (!words.isAtBoundary() || !(words.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
        words.toPreviousBoundary();
    const int start = int(qMax<qsizetype>(0, words.position()));
    words.setPosition(at);
    const int end = int(words.toNextBoundary() < 0 ? text.size() : words.position());
    select(from + start, from + end);
}

void LongTextControl::extendTo(int pos)
{
    // Without a double-click anchor, the selection simply extends to pos.
    if (m_wordAnchorStart < 0) {
        if (pos != m_cursor.position())
            moveBy(pos, QTextCursor::KeepAnchor);
        return;
    }
    // After a double-click, by whole words.
    const int anchor = m_wordAnchorStart;
    const int anchorEnd = m_wordAnchorEnd;
    selectWordAt(pos);
    const int wordStart = m_cursor.selectionStart();
    const int wordEnd = m_cursor.selectionEnd();
    // A word before the anchor word selects from the anchor's end back to that word's start;
    // otherwise it selects from the anchor's start on. With the anchor word at [10, 15) and a drag
    // to [3, 7), the selection runs from 15 to 3.
    if (wordStart < anchor)
        select(anchorEnd, wordStart);
    else
        select(anchor, qMax(wordEnd, anchorEnd));
}

void LongTextControl::mousePress(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint at = e->position().toPoint();
    const int pos = hitTest(at);
    m_pressPoint = at;
    m_lastMouse = at;
    m_pressInSelection = false;
    m_wordAnchorStart = -1;
    // A press soon after a double-click, close to where it was, selects the paragraph with its
    // separator. The end is clamped so the document's last separator stays out.
    if (m_triple.isActive() && (at - m_triplePoint).manhattanLength() < QApplication::startDragDistance()) {
        // The third click: the paragraph with its end.
        m_triple.stop();
        const QTextBlock b = document()->findBlock(pos);
        select(b.position(), qMin(b.position() + b.length(), document()->characterCount() - 1));
        m_dragging = false;
        setClipboardSelection();
        return;
    }
    m_dragging = true;
    // Shift extends the selection to the press.
    if (e->modifiers() & Qt::ShiftModifier) {
        moveBy(pos, QTextCursor::KeepAnchor);
    } else if (m_cursor.hasSelection() && pos >= m_cursor.selectionStart() && pos < m_cursor.selectionEnd()
               && (m_box->textInteractionFlags() & Qt::TextSelectableByMouse)) {
        // Perhaps the start of dragging the selection away.
        m_pressInSelection = true;
    } else {
        moveBy(pos, QTextCursor::MoveAnchor);
    }
}

void LongTextControl::mouseMove(QMouseEvent *e)
{
    if (!(e->buttons() & Qt::LeftButton) || !m_dragging)
        return;
    const QPoint at = e->position().toPoint();
    m_lastMouse = at;
    if (m_pressInSelection) {
        // A drag starts only once the mouse has moved the platform's drag distance.
        if ((at - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
            return;
        m_pressInSelection = false;
        m_dragging = false;
        auto *box = static_cast<RichTextBox *>(m_box);
        auto *drag = new QDrag(m_box);
        drag->setMimeData(box->createMimeDataFromSelection());
        const Qt::DropActions actions = editable() ? Qt::CopyAction | Qt::MoveAction : Qt::CopyAction;
        // exec blocks until the drop ends.
        const Qt::DropAction done = drag->exec(actions, Qt::MoveAction);
        // A move into another widget removes the source text here. A move within this box is
        // handled by dropAt, which removes the selection itself.
        if (done == Qt::MoveAction && drag->target() != m_box->viewport() && drag->target() != m_box)
            removeSelected();
        return;
    }
    // Outside the viewport, a 50 ms timer keeps scrolling and extending while the mouse is still.
    if (!m_box->viewport()->rect().contains(at)) {
        if (!m_scroll.isActive())
            m_scroll.start(50, this);
    } else {
        m_scroll.stop();
    }
    extendTo(hitTest(at));
}

void LongTextControl::autoScroll()
{
    // The timer stops itself once dragging has ended or the button is up.
    if (!m_dragging || !(QApplication::mouseButtons() & Qt::LeftButton)) {
        m_scroll.stop();
        return;
    }
    const QRect view = m_box->viewport()->rect();
    QScrollBar *vbar = m_box->verticalScrollBar();
    // One line per tick, up or down, while the mouse is above or below the view.
    if (m_lastMouse.y() < view.top())
        vbar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (m_lastMouse.y() > view.bottom())
        vbar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The point is clamped into the view, so the selection extends to the visible edge nearest the
    // mouse.
    const QPoint inside(qBound(view.left(), m_lastMouse.x(), view.right()), qBound(view.top(), m_lastMouse.y(), view.bottom()));
    extendTo(hitTest(inside));
}

void LongTextControl::mouseRelease(QMouseEvent *e)
{
    if (e->button() == Qt::MiddleButton) {
        // The X11 selection pasted where clicked.
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (editable() && clipboard->supportsSelection()) {
            const QMimeData *data = clipboard->mimeData(QClipboard::Selection);
            if (data) {
                // The caret is moved to the click before pasting, so the text goes in where
                // clicked.
                moveBy(hitTest(e->position().toPoint()), QTextCursor::MoveAnchor);
                static_cast<RichTextBox *>(m_box)->insertFromMimeData(data);
            }
        }
        return;
    }
    if (e->button() != Qt::LeftButton)
        return;
    m_scroll.stop();
    // A press inside the selection that never became a drag collapses the selection to a caret at
    // the press.
    if (m_pressInSelection) {
        m_pressInSelection = false;
        moveBy(hitTest(m_pressPoint), QTextCursor::MoveAnchor);
    }
    m_dragging = false;
    setClipboardSelection();
}

void LongTextControl::mouseDoubleClick(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint at = e->position().toPoint();
    selectWordAt(hitTest(at));
    // The word is kept as an anchor, so a drag that follows extends by whole words.
    m_wordAnchorStart = m_cursor.selectionStart();
    m_wordAnchorEnd = m_cursor.selectionEnd();
    m_dragging = true;
    m_pressInSelection = false;
    // While this timer runs, a press close to the same point counts as a triple click.
    m_triple.start(QApplication::doubleClickInterval(), this);
    m_triplePoint = at;
    setClipboardSelection();
}

void LongTextControl::dropAt(const QPoint &viewportPos, const QMimeData *data, bool moveFromHere)
{
    int pos = hitTest(viewportPos);
    if (moveFromHere && m_cursor.hasSelection()) {
        // A drop within the selection, its ends included, does nothing.
        if (pos >= m_cursor.selectionStart() && pos <= m_cursor.selectionEnd())
            return; // onto itself
        const int length = m_cursor.selectionEnd() - m_cursor.selectionStart();
        // Removing the selection shifts later text back. With a selection of [10, 20) and a drop
        // at 30, the text goes in at 20.
        if (pos > m_cursor.selectionEnd())
            pos -= length;
        removeSelected();
    }
    select(pos, pos, false);
    static_cast<RichTextBox *>(m_box)->insertFromMimeData(data);
}

// --- Input methods --------------------------------------------------------------------------

void LongTextControl::inputMethod(QInputMethodEvent *e)
{
    if (!editable()) {
        e->ignore();
        return;
    }
    // What is being composed shows once it is committed.
    if (e->commitString().isEmpty() && e->replacementLength() == 0)
        return;
    const QTextCursor before = m_cursor;
    beginEdit(Edit::None);
    if (e->replacementLength() > 0) {
        // The replacement is given relative to the caret.
        const int from = m_cursor.position() + e->replacementStart();
        m_cursor.setPosition(from);
        m_cursor.setPosition(from + e->replacementLength(), QTextCursor::KeepAnchor);
    }
    if (m_cursor.hasSelection())
        m_cursor.removeSelectedText();
    m_cursor.insertText(e->commitString());
    endEdit(Edit::None);
    changed(before);
    ensureVisible();
    e->accept();
}

QVariant LongTextControl::inputMethodQuery(Qt::InputMethodQuery query, const QVariant &argument) const
{
    Q_UNUSED(argument);
    QTextDocument *doc = document();
    const int pos = m_cursor.position();
    const QTextBlock b = doc->findBlock(pos);
    // The text around the caret, not the whole paragraph (megabytes).
    const int from = qMax(b.position(), pos - kWindow);
    const int to = qMin(b.position() + b.length() - 1, pos + kWindow);
    const auto text = [doc](int a, int z) {
        QString s;
        quietly(doc, [&] {
            QTextCursor c(doc);
            c.setPosition(a);
            c.setPosition(z, QTextCursor::KeepAnchor);
            s = c.selectedText();
        });
        return s;
    };
    switch (query) {
    case Qt::ImEnabled:
        return editable();
    case Qt::ImCursorRectangle:
        return QRectF(viewportCaretRect());
    case Qt::ImAnchorRectangle:
        return layout()->caretRect(m_cursor.anchor()).translated(-offset());
    case Qt::ImFont:
        return m_cursor.charFormat().font();
    case Qt::ImCursorPosition:
        return pos - from;
    case Qt::ImAnchorPosition:
        // The anchor may lie outside the window, so it is clamped into it.
        return qBound(0, m_cursor.anchor() - from, to - from);
    case Qt::ImAbsolutePosition:
        // The absolute position alone is a document position.
        return pos;
    case Qt::ImSurroundingText:
        return text(from, to);
    case Qt::ImTextBeforeCursor:
        return text(from, pos);
    case Qt::ImTextAfterCursor:
        return text(pos, to);
    case Qt::ImCurrentSelection:
        return m_cursor.selectedText();
    case Qt::ImMaximumTextLength:
        return QVariant();
    case Qt::ImHints:
        return int(m_box->inputMethodHints());
    default:
        return QVariant();
    }
}
