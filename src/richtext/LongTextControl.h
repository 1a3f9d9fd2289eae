#pragma once
#include <QBasicTimer>
#include <QObject>
#include <QPoint>
#include <QTextCharFormat>
#include <QTextCursor>
#include <functional>

class LongTextLayout;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMimeData;
class QMouseEvent;
class QPaintEvent;
class QTextEdit;

// The caret, keys, mouse and input method of a box whose text has a
// paragraph laid out in pieces (LongParagraph). Qt's text control finds the
// caret's line in its paragraph's own layout, which for such a paragraph is
// empty: asking it lays the whole paragraph out (seconds at some megabytes,
// after every change), and its answer is the paragraph's top. So while its
// text holds such a paragraph the box gives Qt's control no caret (a null
// cursor) and keeps its own here, moved by the same keys and clicks as Qt's,
// found and drawn with the long-text layout.
//
// Every move of the caret is made inside an edit block of the document
// that changes nothing: a cursor moved outside one reads its whole
// paragraph anew to keep its column. Edits are made in edit blocks too;
// typing in a row stays one undo step, as with Qt's control.
class LongTextControl : public QObject {
    Q_OBJECT
public:
    LongTextControl(QTextEdit *box, const QTextCursor &cursor);
    ~LongTextControl() override;

    // Runs `f` with `doc` in an edit block that changes nothing, its signals
    // held back: a cursor moved meanwhile keeps its column for later instead
    // of reading its whole paragraph for it now.
    static void quietly(QTextDocument *doc, const std::function<void()> &f);

    QTextCursor cursor() const { return m_cursor; }
    // Puts the caret (and selection) there, shown unless `show` is false.
    void setCursor(const QTextCursor &cursor, bool show = true);
    void select(int anchor, int position, bool show = true);
    QRectF caretRect() const; // in the document
    QRect viewportCaretRect() const;
    void ensureVisible();

    // The events of the box, handled; false leaves them to the box.
    bool keyPress(QKeyEvent *e);
    void mousePress(QMouseEvent *e);
    void mouseMove(QMouseEvent *e);
    void mouseRelease(QMouseEvent *e);
    void mouseDoubleClick(QMouseEvent *e);
    void inputMethod(QInputMethodEvent *e);
    QVariant inputMethodQuery(Qt::InputMethodQuery query, const QVariant &argument) const;
    void focusChanged(bool in);
    void paint(QPaintEvent *e);
    void dropAt(const QPoint &viewportPos, const QMimeData *data, bool moveFromHere);

    void undo();
    void redo();
    void cut();
    void copy();
    void selectAll();
    void removeSelected();
    // Puts `data` in at the caret, as the box's insertFromMimeData() does.
    void insertPlainText(const QString &text);

    QTextCharFormat currentCharFormat() const { return m_cursor.charFormat(); }
    void setCurrentCharFormat(const QTextCharFormat &format);
    void mergeCurrentCharFormat(const QTextCharFormat &format);
    int hitTest(const QPoint &viewportPos) const;

protected:
    void timerEvent(QTimerEvent *e) override;

private:
    enum class Edit { None, Typing, Backspace, Delete };
    LongTextLayout *layout() const;
    QTextDocument *document() const;
    bool editable() const;
    QPointF offset() const; // of the view over the document
    // Caret moves: the position a key goes to from `pos`.
    int nextCharacter(int pos) const;
    int previousCharacter(int pos) const;
    int nextWord(int pos) const;
    int previousWord(int pos) const;
    int lineStart(int pos) const;
    int lineEnd(int pos) const;
    // The position a line up (-1) or down (1) at x, or -1 at the text's end.
    int vertical(int pos, int direction, qreal x) const;
    qreal caretX(int pos) const;
    void moveBy(int position, QTextCursor::MoveMode mode);
    void pageUpDown(int direction, QTextCursor::MoveMode mode);
    bool moveKey(QKeyEvent *e);
    bool editKey(QKeyEvent *e);
    // Edits: in an edit block, typing in a row joined to the one before.
    void beginEdit(Edit kind);
    void endEdit(Edit kind);
    void typeText(const QString &text);
    void removeRange(int from, int to, Edit kind);
    void applyCharFormat(const std::function<void(QTextCursor &)> &apply);
    void selectWordAt(int pos);
    void extendTo(int pos);
    void setClipboardSelection();
    void changed(const QTextCursor &before); // signals and repaint after a move
    void stepHistory(const std::function<void(QTextDocument *)> &step); // an undo or a redo
    void restartBlink();
    void autoScroll();

    QTextEdit *m_box;
    QTextCursor m_cursor;
    qreal m_goalX = -1; // the column Up and Down keep
    bool m_caretOn = true;
    QBasicTimer m_blink;
    QBasicTimer m_scroll;   // drag-selecting outside the view
    QBasicTimer m_triple;   // a press soon after a double-click selects the paragraph
    QPoint m_triplePoint;
    QPoint m_lastMouse;
    bool m_dragging = false;
    bool m_pressInSelection = false;
    QPoint m_pressPoint;
    int m_wordAnchorStart = -1; // word-wise selection after a double-click
    int m_wordAnchorEnd = -1;
    Edit m_lastEdit = Edit::None;
    int m_changes = 0; // of the document's text, counted
    int m_lastEditChanges = -1;
    int m_lastEditPosition = -1;
    QTextCharFormat m_lastFormat;
    bool m_lastHadSelection = false;
};
