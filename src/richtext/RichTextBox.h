#pragma once
#include "richtext/PlainTextFile.h"

#include <QColor>
#include <QTimer>
#include <QTextCursor>
#include <QTextEdit>
#include <QVariant>
#include <functional>

class LongTextControl;

// The rich-text box every window with formatted text uses: text and RTF in
// and out, the selection and its attributes, find, undo and the clipboard.
// Positions count characters of the document, a paragraph end and a picture
// each counting one. Selection attributes read as an invalid QVariant
// ("mixed") where the selection holds more than one value.
class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    enum WrapMode { WrapNone = 0, WrapWindow = 1, WrapPage = 2 };
    enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };
    enum FindOption { FindWholeWord = 2, FindMatchCase = 4, FindNoHighlight = 8 };
    enum FileType { RtfFile = 0, TextFile = 1 };

    explicit RichTextBox(QWidget *parent = nullptr);

    // Whole content.
    QString Text() const;               // plain text: paragraph ends as "\r\n", nothing lost
    void setText(const QString &text);
    QString TextRTF() const;            // the whole document as RTF
    bool setTextRTF(const QString &rtf); // false (content unchanged) when it is not RTF

    // Files. Load replaces the content only on success; error gets a clear reason.
    bool LoadFile(const QString &path, FileType type = RtfFile, QString *error = nullptr);
    bool SaveFile(const QString &path, FileType type = RtfFile, QString *error = nullptr) const; // atomic
    // The form of the plain-text file last opened (encoding, byte-order mark,
    // line ends), which a text save keeps; content put in any other way has
    // the program's default form.
    plaintext::Form textForm() const { return m_textForm; }
    void setTextForm(const plaintext::Form &form) { m_textForm = form; }

    // Selection.
    int SelStart() const;
    void setSelStart(int pos);          // collapses the selection there
    int SelLength() const;
    void setSelLength(int len);         // from SelStart
    QString SelText() const;
    void setSelText(const QString &text); // replaces the selection with plain text
    QString SelRTF() const;             // the selection as a whole RTF document
    void setSelRTF(const QString &rtf);  // inserts RTF at the caret, replacing the selection

    // Selection attributes: get (invalid = mixed) and set (applies to the
    // selection, or to the next typed text when nothing is selected).
    QVariant SelBold() const;       void setSelBold(bool on);
    QVariant SelItalic() const;     void setSelItalic(bool on);
    QVariant SelUnderline() const;  void setSelUnderline(bool on);
    QVariant SelStrikethru() const; void setSelStrikethru(bool on);
    QVariant SelColor() const;      void setSelColor(const QColor &c);
    QVariant SelFontName() const;   void setSelFontName(const QString &name);
    QVariant SelFontSize() const;   void setSelFontSize(double points);
    QVariant SelAlignment() const;  void setSelAlignment(Alignment a);
    QVariant SelBullet() const;     void setSelBullet(bool on);
    QVariant SelIndent() const;     void setSelIndent(int twips);       // left indent
    // Moves each selected paragraph's left indent by delta from its own, in
    // one undo step; the caret and selection stay.
    void shiftSelIndent(int deltaTwips);
    QVariant SelRightIndent() const; void setSelRightIndent(int twips);
    QVariant SelHangingIndent() const; void setSelHangingIndent(int twips); // first line relative to the rest

    // Find `text` between start and end (end -1: the end of the document);
    // selects the match and returns its position, or -1.
    int Find(const QString &text, int start = 0, int end = -1, int options = 0);
    // Selects from `anchor` to `position` and shows it. In a long text not
    // yet laid out as far as that, the selection waits for the layout to get
    // there, instead of laying out all the text before it at once; a key, a
    // click or a change meanwhile cancels it.
    void showSelection(int anchor, int position);
    // The selection's ends as they stand, or as a waiting one will put them.
    int targetAnchor() const;
    int targetPosition() const;

    bool CanUndo() const;
    void Undo();
    // Known without asking the program that holds the clipboard; a paste
    // waits on it a moment at most.
    static bool CanPaste();
    void Cut();
    void Copy();
    void Paste();

    WrapMode wrapMode() const { return m_wrap; }
    void setWrapMode(WrapMode mode);

    // Additions of this layer.
    QByteArray rtfBytes() const;          // TextRTF as the bytes written to a file
    bool loadRtfBytes(const QByteArray &bytes, QString *error = nullptr);
    // The other box's whole content, as writing it to RTF and reading that
    // here would give it (text without a font of its own takes the other
    // box's), without the detour; outside the undo history.
    void copyContentFrom(const RichTextBox &other);
    // Inserts a picture file at the caret (PNG/JPEG kept as they are).
    bool InsertPicture(const QString &path, QString *error = nullptr);

    // The caret and selection. Qt's text control finds the caret's line in
    // the paragraph's own layout; a paragraph laid out in pieces has none,
    // and asking would lay all of it out. While the text holds such a
    // paragraph the box keeps the caret itself (LongTextControl), and these
    // give and take that one; Qt's own have no caret meanwhile.
    QTextCursor textCursor() const;
    void setTextCursor(const QTextCursor &cursor);
    void ensureCursorVisible();
    QRect cursorRect() const;
    QRect cursorRect(const QTextCursor &cursor) const;
    QTextCursor cursorForPosition(const QPoint &pos) const;
    void moveCursor(QTextCursor::MoveOperation op, QTextCursor::MoveMode mode = QTextCursor::MoveAnchor);
    QTextCharFormat currentCharFormat() const;
    void setCurrentCharFormat(const QTextCharFormat &format);
    void mergeCurrentCharFormat(const QTextCharFormat &modifier);
    // Selects from `anchor` to `position` as they are laid out now.
    void select(int anchor, int position);
    bool keepsOwnCaret() const { return m_own != nullptr; }
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;

public slots:
    void undo();
    void redo();
    void cut();
    void copy();
    void selectAll();

signals:
    // Any change of the content, typing and formatting alike.
    void Change();

protected:
    // Tab types a tab into the text; Ctrl+Tab (Ctrl+Shift+Tab) leaves the
    // box for the next (previous) control, so the controls after it can be
    // reached from the keyboard. Paste waits only briefly on the clipboard,
    // the middle button's paste briefly on the X11 selection. Ctrl+End
    // (Shift+Ctrl+End) in a long text not yet laid out waits for the layout
    // to reach the end; a later key or click cancels it.
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    // A new width, font or style lays the whole text out anew: the view
    // keeps its place (see notePlace).
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    QVariant loadResource(int type, const QUrl &name) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    friend class LongTextControl;
    // The box's own caret from Qt's, and back.
    void enterOwnCaret(const QTextCursor &at);
    void leaveOwnCaret();
    QTextCharFormat charFormatAt(int pos) const;
    bool insertRtf(QTextCursor &c, const QByteArray &bytes);
    // Pasted HTML at `c`, its pictures embedded (or left out when they cannot be).
    void insertPastedHtml(QTextCursor &c, const QString &html);
    void applyChar(const QTextCharFormat &fmt);
    void applyBlock(const std::function<void(QTextBlockFormat &)> &change);
    // Empties the document and fills it anew, outside the undo history; the
    // document stays the same object.
    void replaceContent(const QTextCharFormat &format, const std::function<void(QTextCursor &)> &fill);
    // A change over much of a long text, or past the part Qt's layout has
    // laid out so far, is laid out anew from the top, in the background,
    // instead of all at once as it is applied.
    void holdLayoutForChange(int from, int removed, int added);
    void resumeLayout();
    // A long text is laid out in slices of bounded length between events,
    // in place of Qt's own steps, which grow and at a narrow width can stall
    // the window for good.
    void watchLayout();
    // Qt's layout or ours (LongTextLayout) for `doc` (the box's own, shown
    // or not yet given back), the view told of the change.
    void chooseLayout(QTextDocument *doc, bool own);
    // Back to Qt's layout when ours can no longer show the text.
    void keepLayoutFitting();
    bool layoutSliced() const; // a long text, laid out in slices
    void startSlices();        // from the top, unless they are going on
    void layoutSlice();
    // The text is laid out as far as `pos`.
    bool laidOutTo(int pos) const;
    bool laidOutAt(int pos) const; // by the layout in use
    // Carries out a move that waited for the layout, once it got that far.
    void finishPendingMove();
    void cancelPendingMove();
    // The caret in view, the scroll bar told of a layout grown just now.
    void showCaret();
    // The user's place in the view: the caret where it is shown, else the
    // text at the view's top, with the height in the view where its line
    // stands. Noted at each paint (what the user saw) and before anything
    // that lays the whole text out anew; a cursor keeps it through edits.
    void notePlace();
    // The view scrolled so the noted place stands where it stood, the text
    // laid out as far as the view then reaches.
    void keepPlace();
    // Runs `relayout` (which lays the whole text out anew) keeping the place.
    void keepPlaceThrough(const std::function<void()> &relayout);
    // After a change: a layout that shrank below the view while laying the
    // change out (a format over thousands of paragraphs) took the view
    // away from the text; it goes back to the place.
    void placeAfterChange();

    WrapMode m_wrap = WrapWindow;
    bool m_layoutHeld = false; // while a big change is applied
    QSizeF m_heldPageSize;
    int m_heldTop = -1;      // the positions shown at the top and the bottom of the view then
    int m_heldBottom = -1;
    int m_heldScroll = -1;   // the scroll bar's value then
    QTimer *m_slicer = nullptr;
    int m_slicedTo = 0;      // the slices have laid the text out up to here
    // A move waiting for the layout: to the end (Ctrl+End, Shift+Ctrl+End),
    // or a selection of positions.
    enum class Pending { None, End, SelectToEnd, Select };
    Pending m_pending = Pending::None;
    int m_pendingAnchor = 0;
    int m_pendingPosition = 0;
    QTextCursor m_place;      // null: none noted
    int m_placeY = 0;         // its line's top in the view
    int m_placeScroll = 0;    // the scroll bar's value then
    int m_scrollAtChange = -1; // the scroll bar's value as a change began
    bool m_keepingPlace = false;
    plaintext::Form m_textForm;
    QObject *m_control = nullptr;  // Qt's text control inside the box
    LongTextControl *m_own = nullptr; // the caret while the box keeps its own
};
