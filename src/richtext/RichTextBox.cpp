#include "richtext/RichTextBox.h"
#include "richtext/ClipboardOwner.h"
#include "richtext/EditMenu.h"
#include "richtext/ListMarkers.h"
#include "richtext/LongTextControl.h"
#include "richtext/PastedHtml.h"
#include "richtext/LongTextLayout.h"
#include "platform/FontFamily.h"
#include "richtext/RtfPicture.h"
#include "richtext/RtfExtras.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include "platform/TextFile.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGuiApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QResizeEvent>
#include <QMimeData>
#include <QPainter>
#include <QSignalBlocker>
#include <QScrollBar>
#include <QtMath>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextList>
#include <QUrl>

namespace {

const char *const kRtfMime = "text/rtf";
const char *const kRtfMime2 = "application/rtf";

// Page width of "wrap to the page": a letter or A4 sheet less one-inch margins.
constexpr int kPageTextTwips = 9360;

// Calls `f` for every character format in [from, to); a block with nothing
// selected in it gives the caret's format.
template <typename F>
void eachCharFormat(const QTextCursor &c, F f)
{
    const int from = c.selectionStart(), to = c.selectionEnd();
    if (from == to) {
        f(c.charFormat());
        return;
    }
    const QTextDocument *doc = c.document();
    for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (fr.position() >= to || fr.position() + fr.length() <= from)
                continue;
            if (!f(fr.charFormat()))
                return;
        }
    }
}

template <typename F>
void eachBlockFormat(const QTextCursor &c, F f)
{
    const QTextDocument *doc = c.document();
    const int from = c.selectionStart(), to = c.selectionEnd();
    QTextBlock last = doc->findBlock(to);
    for (QTextBlock b = doc->findBlock(from); b.isValid(); b = b.next()) {
        if (!f(b))
            return;
        if (b == last)
            break;
    }
}

// The common value of `get` over what `each` walks, or invalid when it differs.
template <typename Each, typename G>
QVariant commonOver(Each each, G get)
{
    QVariant result;
    bool first = true, mixed = false;
    each([&](const auto &item) {
        const QVariant v = get(item);
        if (first) {
            result = v;
            first = false;
        } else if (v != result) {
            mixed = true;
            return false;
        }
        return true;
    });
    return mixed ? QVariant() : result;
}

// Over the selection's characters.
template <typename G>
QVariant common(const QTextCursor &c, G get)
{
    return commonOver([&](auto visit) { eachCharFormat(c, [&](const QTextCharFormat &f) { return visit(f); }); }, get);
}

// Over the selection's paragraphs.
template <typename G>
QVariant commonBlock(const QTextCursor &c, G get)
{
    return commonOver([&](auto visit) { eachBlockFormat(c, [&](const QTextBlock &b) { return visit(b); }); }, get);
}

// Whether the clipboard holds something a box can paste, known without
// waiting on the program that holds it: that program may be slow to answer,
// or hung and never answer (a request for its formats then waits out Qt's
// limit of seconds, each time). So its formats are asked only where that
// costs no wait: clipboard content of our own, or a platform that lists the
// formats as it tells of the change. On X11 another program's clipboard
// counts as pasteable as soon as it holds one; the paste itself finds out.
class PasteState : public QObject {
public:
    static PasteState &instance()
    {
        static PasteState *state = new PasteState(QGuiApplication::clipboard());
        return *state;
    }
    bool canPaste()
    {
        if (!m_known)
            update();
        return m_canPaste;
    }

private:
    explicit PasteState(QClipboard *clipboard)
        : QObject(clipboard)
    {
        connect(clipboard, &QClipboard::dataChanged, this, &PasteState::update);
    }
    void update()
    {
        m_known = true;
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (!clipboard->ownsClipboard()) {
            switch (clipboardowner::owner()) {
            case clipboardowner::Nobody:
                m_canPaste = false;
                return;
            case clipboardowner::Someone:
                m_canPaste = true;
                return;
            case clipboardowner::Unknown:
                break;
            }
        }
        // The formats alone: the data itself is fetched only by a paste.
        const QMimeData *data = clipboard->mimeData();
        m_canPaste = data
            && (data->hasFormat(QString::fromLatin1(kRtfMime)) || data->hasFormat(QString::fromLatin1(kRtfMime2))
                || data->hasImage() || data->hasText() || data->hasHtml() || data->hasUrls());
    }

    bool m_known = false;
    bool m_canPaste = false;
};

// The whole document as a fragment, leaving its layout alone. A cursor moved
// outside an edit block lays out the text as far as it goes (to keep its
// column for Up and Down), which for a document just opened is all of it;
// inside one it does not. The edit block changes nothing, and the signals
// its end gives are held back.
QTextDocumentFragment wholeDocument(QTextDocument *doc)
{
    const QSignalBlocker quiet(doc);
    QTextCursor all(doc);
    all.beginEditBlock();
    all.setPosition(doc->characterCount() - 1, QTextCursor::KeepAnchor);
    const QTextDocumentFragment fragment(all);
    all.endEditBlock();
    return fragment;
}

// RTF is 7-bit text; characters beyond Latin-1 in a string are kept as UTF-8.
QByteArray rtfToBytes(const QString &rtf)
{
    for (QChar ch : rtf)
        if (ch.unicode() > 0xFF)
            return rtf.toUtf8();
    return rtf.toLatin1();
}

} // namespace

RichTextBox::RichTextBox(QWidget *parent)
    : QTextEdit(parent)
{
    setAcceptRichText(true);
    setTabChangesFocus(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    connect(this, &QTextEdit::textChanged, this, &RichTextBox::Change);
    // The document stays the same object for the box's life (new content
    // is filled into it), so these hold.
    connect(document(), &QTextDocument::contentsChange, this, [this] {
        if (m_scrollAtChange < 0)
            m_scrollAtChange = verticalScrollBar()->value();
    });
    connect(document(), &QTextDocument::contentsChange, this, &RichTextBox::holdLayoutForChange);
    // Before a held layout is given back, which keeps the view on its own.
    connect(document(), &QTextDocument::contentsChanged, this, &RichTextBox::placeAfterChange);
    connect(document(), &QTextDocument::contentsChanged, this, &RichTextBox::resumeLayout);
    connect(document(), &QTextDocument::contentsChanged, this, &RichTextBox::keepLayoutFitting);
    // A selection waiting for the layout is of positions the change may
    // have moved; the user has done something else meanwhile anyway.
    connect(document(), &QTextDocument::contentsChange, this, [this] {
        if (m_pending == Pending::Select)
            cancelPendingMove();
    });
    m_slicer = new QTimer(this);
    m_slicer->setInterval(0);
    connect(m_slicer, &QTimer::timeout, this, &RichTextBox::layoutSlice);
    watchLayout();
    for (QObject *child : children())
        if (child->inherits("QWidgetTextControl"))
            m_control = child;
    if (m_control)
        m_control->installEventFilter(this);
    // Hidden text takes no room, so the caret beside it looks like the caret
    // anywhere: what is typed there is shown text.
    connect(this, &QTextEdit::currentCharFormatChanged, this, [this](const QTextCharFormat &f) {
        if (f.boolProperty(rtf::HiddenProperty) && !textCursor().hasSelection())
            setCurrentCharFormat(rtf::shownFormat(f));
    });
}

namespace {
// Characters a change must span to be laid out anew in the background. Qt
// lays out a changed range at once, before the change returns; over a long
// text at a narrow width that range costs far more than its length (a whole
// 50 MB note reformatted never finishes), while laying out the whole text
// from the top goes in steps between events, as it does for a text just
// opened.
constexpr int kBackgroundLayoutChars = 256 * 1024;
// A paragraph this long gets our layout at any length of text: Qt's lays a
// run with no place to break out in time growing with its square (a
// second at some ten thousand characters), and a long paragraph whole at
// every change.
constexpr int kLongParagraphChars = 16 * 1024;
} // namespace

void RichTextBox::holdLayoutForChange(int from, int removed, int added)
{
    QTextDocument *doc = document();
    if (m_layoutHeld || doc->pageSize().isNull())
        return;
    // Qt's layout lays out all the text before a change at once, so with it
    // a change past the part of a long text laid out so far (a Replace at a
    // match not yet shown) is laid out in the background too. And a change
    // anywhere while it has not reached the end yet leaves the paragraphs
    // it has not laid out for laid out with no height, for good: the scroll
    // range would end there and Ctrl+End never get further. So until it
    // has reached the end, every change starts it again from the top. Ours
    // lays out only the changed paragraphs, wherever they are.
    const bool ahead = !qobject_cast<LongTextLayout *>(doc->documentLayout())
        && !laidOutTo(qMax(from, doc->characterCount() - 1));
    if (qMax(removed, added) < kBackgroundLayoutChars && !ahead)
        return;
    // Called as the change is applied, before the layout hears of it: with
    // no page size the layout leaves it alone (as while the box is filled).
    // Asked of the layout, not of Qt's control: it may have no caret.
    m_heldScroll = m_scrollAtChange;
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    const int top = verticalScrollBar()->value();
    m_heldTop = layout->hitTest(QPointF(0, top), Qt::FuzzyHit);
    m_heldBottom = layout->hitTest(QPointF(0, top + viewport()->height()), Qt::FuzzyHit);
    m_heldPageSize = doc->pageSize();
    m_layoutHeld = true;
    doc->setPageSize(QSizeF(0, 0));
    // The document tells when the change is done; should it not, the next
    // event gives the layout back all the same.
    QMetaObject::invokeMethod(this, &RichTextBox::resumeLayout, Qt::QueuedConnection);
}

void RichTextBox::resumeLayout()
{
    if (!m_layoutHeld)
        return;
    m_layoutHeld = false;
    QTextDocument *doc = document();
    // A new page size lays the whole text out from the top: the part in
    // view now, the rest in steps between events.
    doc->setPageSize(m_heldPageSize);
    // The view stays on the text it showed: laid out as far as its bottom,
    // its top paragraph at the top.
    const auto blockAt = [doc](int pos) { return doc->findBlock(qBound(0, pos, doc->characterCount() - 1)); };
    const QTextBlock top = blockAt(m_heldTop);
    const QTextBlock bottom = blockAt(m_heldBottom);
    m_heldTop = m_heldBottom = -1;
    // A move to the end waits on the slices, whatever the text's length now.
    if (m_pending != Pending::None)
        startSlices();
    // The place the user saw last, unless the view moved since.
    if (!m_place.isNull() && m_placeScroll == m_heldScroll) {
        keepPlace();
    } else if (top.isValid() && top.position() > 0) {
        QAbstractTextDocumentLayout *layout = doc->documentLayout();
        const qreal end = layout->blockBoundingRect(bottom.isValid() ? bottom : top).bottom();
        const int y = qRound(layout->blockBoundingRect(top).top());
        // The scroll bar hears of the grown layout only at the next event.
        QScrollBar *bar = verticalScrollBar();
        bar->setMaximum(qMax(bar->maximum(), qMin(y, qRound(end) - viewport()->height())));
        bar->setValue(y);
    }
}

namespace {
// The most text one slice lays out. Qt stops a slice at its next resting
// point, a screenful or so further, so a slice stays short at any width and
// any length of text.
constexpr int kLayoutSliceChars = 8 * 1024;
// The slices that may be passed over in one go, where the text is laid out
// already (the part in view, or what a cursor move laid out).
constexpr int kLaidOutSkips = 4096;

// A key that only changes what the next key does.
bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
        || key == Qt::Key_AltGr;
}

// The interval a timer of `object` was started with, or -1.
int timerInterval(QObject *object, int id)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(object->thread());
    if (!dispatcher)
        return -1;
    for (const QAbstractEventDispatcher::TimerInfo &t : dispatcher->registeredTimers(object))
        if (t.timerId == id)
            return t.interval;
    return -1;
}
} // namespace

void RichTextBox::watchLayout()
{
    document()->documentLayout()->installEventFilter(this);
}

void RichTextBox::chooseLayout(QTextDocument *doc, bool own)
{
    QAbstractTextDocumentLayout *old = doc->documentLayout();
    if (own == (qobject_cast<LongTextLayout *>(old) != nullptr))
        return;
    QPaintDevice *device = old->paintDevice();
    const QVariant cursorWidth = old->property("cursorWidth");
    {
        // The view hears of the new layout once, below; a new layout is no
        // change of the text.
        const QSignalBlocker quiet(doc);
        if (own) {
            doc->setDocumentLayout(new LongTextLayout(doc));
        } else {
            doc->setDocumentLayout(nullptr);
            doc->documentLayout(); // Qt's own, made anew
        }
    }
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    layout->setPaintDevice(device);
    if (cursorWidth.isValid())
        layout->setProperty("cursorWidth", cursorWidth);
    emit doc->documentLayoutChanged();
    layout->installEventFilter(this);
    // A paragraph that grows long enough to be laid out in pieces: the box
    // keeps the caret itself from then on.
    if (auto *ours = qobject_cast<LongTextLayout *>(layout))
        connect(ours, &LongTextLayout::longParagraphFound, this, [this, ours] {
            if (document()->documentLayout() == ours)
                enterOwnCaret(QTextCursor());
        });
}

void RichTextBox::keepLayoutFitting()
{
    // A table pasted or inserted into a long text: Qt's layout shows it.
    if (qobject_cast<LongTextLayout *>(document()->documentLayout()) && !LongTextLayout::stillSuits(document())) {
        chooseLayout(document(), false);
        leaveOwnCaret();
        viewport()->update();
    }
}

bool RichTextBox::layoutSliced() const
{
    const QTextDocument *doc = document();
    return doc->characterCount() > kBackgroundLayoutChars && !doc->pageSize().isNull();
}

void RichTextBox::startSlices()
{
    if (m_slicer->isActive())
        return;
    m_slicedTo = 0;
    m_slicer->start();
}

bool RichTextBox::eventFilter(QObject *watched, QEvent *e)
{
    // While the box keeps its own caret, Qt's control has none to blink.
    if (m_own && watched == m_control && e->type() == QEvent::Timer)
        return true;
    QTextDocument *doc = document();
    // Qt's layout goes on through a text in steps on a timer of 10 ms, each
    // step twice as long as the one before, up to some 200,000 characters;
    // over a long text at a narrow width such a step can run for minutes.
    // Its other timer (interval 0) only tells the view of the grown size and
    // is left to it. So over a long text its steps are held and the slices
    // lay the text out instead, from where it is laid out so far.
    if (e->type() == QEvent::Timer && doc && watched == doc->documentLayout() && layoutSliced()
        && timerInterval(watched, static_cast<QTimerEvent *>(e)->timerId()) > 0) {
        startSlices();
        return true;
    }
    return QTextEdit::eventFilter(watched, e);
}

void RichTextBox::layoutSlice()
{
    QTextDocument *doc = document();
    const int end = doc->characterCount() - 1;
    if (doc->pageSize().isNull() || end <= 0) {
        m_slicer->stop(); // the layout starts again when it is given back
        return;
    }
    // Laid out anew from the top meanwhile (a new width, a change over much
    // of the text): the slices start again there.
    if (m_slicedTo > 0 && !laidOutAt(qMin(m_slicedTo, end) - 1))
        m_slicedTo = 0;
    // Past what is laid out already, then one slice further: asking where a
    // paragraph stands lays the text out up to it, and no further.
    for (int skips = 0; skips <= kLaidOutSkips; ++skips) {
        m_slicedTo = qMin(end, m_slicedTo + kLayoutSliceChars);
        if (m_slicedTo >= end || !laidOutAt(m_slicedTo))
            break;
    }
    if (auto *own = qobject_cast<LongTextLayout *>(doc->documentLayout())) {
        // Ours goes as far as the position, also inside a long paragraph.
        own->layOutTo(m_slicedTo);
    } else {
        const QTextBlock target = doc->findBlock(m_slicedTo);
        doc->documentLayout()->blockBoundingRect(target);
        m_slicedTo = target.position() + target.length() - 1;
    }
    if (m_slicedTo >= end) {
        m_slicer->stop(); // the whole text is laid out; Qt tells the view its size
        finishPendingMove();
    } else if (m_pending == Pending::Select && laidOutTo(qMax(m_pendingAnchor, m_pendingPosition))) {
        finishPendingMove();
    }
}

bool RichTextBox::laidOutTo(int pos) const
{
    if (!layoutSliced())
        return true; // laid out at once, or not at all yet
    return laidOutAt(pos);
}

bool RichTextBox::laidOutAt(int pos) const
{
    const QTextDocument *doc = document();
    pos = qBound(0, pos, doc->characterCount() - 1);
    if (const auto *own = qobject_cast<const LongTextLayout *>(doc->documentLayout()))
        return own->isLaidOutTo(pos);
    const QTextBlock block = doc->findBlock(pos);
    return !block.isValid() || (block.layout() && block.layout()->lineCount() > 0);
}

void RichTextBox::showSelection(int anchor, int position)
{
    cancelPendingMove();
    // Only plain positions are kept: a cursor put there would lay the text
    // out up to them at once.
    if (!laidOutTo(qMax(anchor, position))) {
        m_pending = Pending::Select;
        m_pendingAnchor = anchor;
        m_pendingPosition = position;
        startSlices();
        return;
    }
    select(anchor, position);
    showCaret();
}

int RichTextBox::targetAnchor() const
{
    return m_pending == Pending::Select ? m_pendingAnchor : textCursor().anchor();
}

int RichTextBox::targetPosition() const
{
    return m_pending == Pending::Select ? m_pendingPosition : textCursor().position();
}

void RichTextBox::cancelPendingMove()
{
    m_pending = Pending::None;
}

void RichTextBox::finishPendingMove()
{
    const Pending pending = m_pending;
    if (pending == Pending::None)
        return;
    m_pending = Pending::None;
    const int last = document()->characterCount() - 1;
    if (pending == Pending::Select)
        select(m_pendingAnchor, m_pendingPosition);
    else
        select(pending == Pending::SelectToEnd ? textCursor().anchor() : last, last);
    showCaret();
}

void RichTextBox::showCaret()
{
    // The scroll bar hears of the grown layout only at the next event. The
    // whole size is asked for only once it is known: asking lays it all out.
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    const qreal height = laidOutTo(document()->characterCount() - 1) ? layout->documentSize().height()
        : m_own                                                       ? m_own->caretRect().bottom()
                                                                      : layout->blockBoundingRect(textCursor().block()).bottom();
    QScrollBar *bar = verticalScrollBar();
    bar->setMaximum(qMax(bar->maximum(), qCeil(height) - viewport()->height()));
    ensureCursorVisible();
}

// --- The caret: Qt's, or the box's own ------------------------------------------------

void RichTextBox::enterOwnCaret(const QTextCursor &at)
{
    if (m_own || !qobject_cast<LongTextLayout *>(document()->documentLayout()))
        return;
    m_own = new LongTextControl(this, at.isNull() ? QTextEdit::textCursor() : at);
    {
        // Qt's control gives up its caret, quietly: the box tells of its own.
        const QSignalBlocker quiet(m_control);
        QTextEdit::setTextCursor(QTextCursor());
    }
    viewport()->update();
}

void RichTextBox::leaveOwnCaret()
{
    if (!m_own)
        return;
    const QTextCursor caret = m_own->cursor();
    delete m_own;
    m_own = nullptr;
    QTextEdit::setTextCursor(caret);
}

QTextCursor RichTextBox::textCursor() const
{
    return m_own ? m_own->cursor() : QTextEdit::textCursor();
}

void RichTextBox::setTextCursor(const QTextCursor &cursor)
{
    if (m_own)
        m_own->setCursor(cursor);
    else
        QTextEdit::setTextCursor(cursor);
}

void RichTextBox::select(int anchor, int position)
{
    if (m_own) {
        m_own->select(anchor, position);
        return;
    }
    const int last = document()->characterCount() - 1;
    QTextCursor c = QTextEdit::textCursor();
    c.setPosition(qBound(0, anchor, last));
    c.setPosition(qBound(0, position, last), QTextCursor::KeepAnchor);
    QTextEdit::setTextCursor(c);
}

void RichTextBox::ensureCursorVisible()
{
    if (m_own)
        m_own->ensureVisible();
    else
        QTextEdit::ensureCursorVisible();
}

QRect RichTextBox::cursorRect() const
{
    return m_own ? m_own->viewportCaretRect() : QTextEdit::cursorRect();
}

QRect RichTextBox::cursorRect(const QTextCursor &cursor) const
{
    if (!m_own)
        return QTextEdit::cursorRect(cursor);
    auto *layout = qobject_cast<LongTextLayout *>(document()->documentLayout());
    const QRect caret = m_own->viewportCaretRect();
    const QRect there = layout->caretRect(cursor.position()).toAlignedRect();
    return there.translated(caret.topLeft() - layout->caretRect(m_own->cursor().position()).toAlignedRect().topLeft());
}

QTextCursor RichTextBox::cursorForPosition(const QPoint &pos) const
{
    if (!m_own)
        return QTextEdit::cursorForPosition(pos);
    QTextCursor c(document());
    const int at = m_own->hitTest(pos);
    LongTextControl::quietly(document(), [&] { c.setPosition(at); });
    return c;
}

void RichTextBox::moveCursor(QTextCursor::MoveOperation op, QTextCursor::MoveMode mode)
{
    if (!m_own) {
        QTextEdit::moveCursor(op, mode);
        return;
    }
    // What callers ask of it: the text's ends and paragraph moves.
    QTextCursor c = m_own->cursor();
    LongTextControl::quietly(document(), [&] { c.movePosition(op, mode); });
    m_own->setCursor(c);
}

QTextCharFormat RichTextBox::currentCharFormat() const
{
    return m_own ? m_own->currentCharFormat() : QTextEdit::currentCharFormat();
}

void RichTextBox::setCurrentCharFormat(const QTextCharFormat &format)
{
    if (m_own)
        m_own->setCurrentCharFormat(format);
    else
        QTextEdit::setCurrentCharFormat(format);
}

void RichTextBox::mergeCurrentCharFormat(const QTextCharFormat &modifier)
{
    if (m_own)
        m_own->mergeCurrentCharFormat(modifier);
    else
        QTextEdit::mergeCurrentCharFormat(modifier);
}

void RichTextBox::undo()
{
    if (m_own)
        m_own->undo();
    else
        QTextEdit::undo();
}

void RichTextBox::redo()
{
    if (m_own)
        m_own->redo();
    else
        QTextEdit::redo();
}

void RichTextBox::cut()
{
    if (m_own)
        m_own->cut();
    else
        QTextEdit::cut();
}

void RichTextBox::copy()
{
    if (m_own)
        m_own->copy();
    else
        QTextEdit::copy();
}

void RichTextBox::selectAll()
{
    if (m_own)
        m_own->selectAll();
    else
        QTextEdit::selectAll();
}

QVariant RichTextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return inputMethodQuery(query, QVariant());
}

QVariant RichTextBox::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const
{
    if (m_own) {
        if (query == Qt::ImHints)
            return QWidget::inputMethodQuery(query);
        return m_own->inputMethodQuery(query, argument);
    }
    return QTextEdit::inputMethodQuery(query, argument);
}

void RichTextBox::inputMethodEvent(QInputMethodEvent *e)
{
    if (m_own)
        m_own->inputMethod(e);
    else
        QTextEdit::inputMethodEvent(e);
}

void RichTextBox::focusInEvent(QFocusEvent *e)
{
    QTextEdit::focusInEvent(e);
    if (m_own)
        m_own->focusChanged(true);
}

void RichTextBox::focusOutEvent(QFocusEvent *e)
{
    QTextEdit::focusOutEvent(e);
    if (m_own)
        m_own->focusChanged(false);
}

void RichTextBox::dragMoveEvent(QDragMoveEvent *e)
{
    if (!m_own) {
        QTextEdit::dragMoveEvent(e);
        return;
    }
    if (isReadOnly() || !canInsertFromMimeData(e->mimeData())) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
}

void RichTextBox::dropEvent(QDropEvent *e)
{
    if (!m_own) {
        QTextEdit::dropEvent(e);
        return;
    }
    if (isReadOnly() || !canInsertFromMimeData(e->mimeData())) {
        e->ignore();
        return;
    }
    const bool here = e->source() == this || e->source() == viewport();
    const bool move = here && e->dropAction() == Qt::MoveAction;
    e->acceptProposedAction();
    m_own->dropAt(e->position().toPoint(), e->mimeData(), move);
    setFocus();
}

void RichTextBox::notePlace()
{
    QTextDocument *doc = document();
    if (doc->pageSize().isNull() || m_keepingPlace)
        return;
    const int height = viewport()->height();
    QTextCursor place = textCursor();
    QRect at = cursorRect(place);
    if (at.bottom() < 0 || at.top() >= height) {
        place = cursorForPosition(QPoint(0, 0));
        at = cursorRect(place);
    }
    // A cursor of its own: the caret may move on, the text around it change.
    if (m_place.isNull() || m_place.document() != doc)
        m_place = QTextCursor(doc);
    // Quietly: a cursor moved outside an edit block reads its paragraph anew.
    LongTextControl::quietly(doc, [&] { m_place.setPosition(place.position()); });
    m_placeY = at.top();
    m_placeScroll = verticalScrollBar()->value();
}

void RichTextBox::keepPlace()
{
    QTextDocument *doc = document();
    if (m_place.isNull() || m_place.document() != doc || doc->pageSize().isNull() || m_keepingPlace)
        return;
    m_keepingPlace = true;
    QScrollBar *bar = verticalScrollBar();
    // Where the place's line stands now (laid out as far as that), and the
    // view's bottom from there laid out too, so the scroll bar reaches it
    // before the layout tells it of its new size.
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    const int y = qMax(0, cursorRect(m_place).top() + bar->value() - m_placeY);
    const int bottom = y + viewport()->height();
    qreal reach = layout->blockBoundingRect(m_place.block()).bottom();
    if (reach < bottom) {
        const int hit = layout->hitTest(QPointF(0, bottom), Qt::FuzzyHit);
        reach = qMax(reach, layout->blockBoundingRect(doc->findBlock(qMax(0, hit))).bottom());
    }
    bar->setMaximum(qMax(bar->maximum(), qCeil(reach) - viewport()->height()));
    bar->setValue(y);
    m_keepingPlace = false;
    notePlace();
}

void RichTextBox::placeAfterChange()
{
    const int before = m_scrollAtChange;
    m_scrollAtChange = -1;
    // A held layout keeps the view itself when it is given back.
    if (before < 0 || m_layoutHeld || document()->pageSize().isNull())
        return;
    if (verticalScrollBar()->value() >= before)
        return;
    // The view moved with nothing painted since the place was noted (keys
    // and a click between two paints): the caret is where the user is.
    if (m_placeScroll != before || m_place.isNull()) {
        showCaret();
        return;
    }
    keepPlace();
}

void RichTextBox::keepPlaceThrough(const std::function<void()> &relayout)
{
    if (m_keepingPlace) {
        relayout();
        return;
    }
    notePlace();
    m_keepingPlace = true;
    relayout();
    m_keepingPlace = false;
    keepPlace();
}

void RichTextBox::resizeEvent(QResizeEvent *e)
{
    // Only a new width lays the text out anew.
    if (e->size().width() != e->oldSize().width())
        keepPlaceThrough([&] { QTextEdit::resizeEvent(e); });
    else
        QTextEdit::resizeEvent(e);
}

void RichTextBox::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange
        || e->type() == QEvent::LayoutDirectionChange)
        keepPlaceThrough([&] { QTextEdit::changeEvent(e); });
    else
        QTextEdit::changeEvent(e);
}

QString RichTextBox::Text() const
{
    QString s = document()->toRawText();
    s.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    // The marks that open a table's cells and close the table: line ends.
    s.replace(QChar(0xFDD0), QStringLiteral("\r\n"));
    s.replace(QChar(0xFDD1), QStringLiteral("\r\n"));
    return s;
}

void RichTextBox::replaceContent(const QTextCharFormat &format, const std::function<void(QTextCursor &)> &fill)
{
    QTextDocument *doc = document();
    // New content is not an edit the user can undo.
    doc->setUndoRedoEnabled(false);
    cancelPendingMove();
    // The caret and any selection leave the old text while the view still
    // shows it, so the caret's and the selection's signals tell of it as
    // usual.
    setTextCursor(QTextCursor(doc));

    // A caret in the document the view shows is carried to the end by the
    // text put in, and brought back it would have the whole text laid out
    // before anything shows (and a paragraph too long to lay out whole read
    // whole): Qt's control lets go of its caret meanwhile. Nothing lays the
    // text out while it is filled (no page size); given its page size back,
    // it is laid out from the top as far as the view needs, the rest in the
    // background. The document stays the same object: its settings, its
    // undo history and every connection made to its signals are kept. A
    // box not shown yet lays nothing out (and must not start to).
    if (!m_own) {
        const QSignalBlocker quiet(m_control);
        QTextEdit::setTextCursor(QTextCursor());
    }
    const QSizeF page = doc->pageSize();
    const bool shown = !page.isNull();
    if (shown)
        doc->setPageSize(QSizeF(0, 0));
    QTextCursor c(doc);
    c.beginEditBlock();
    // Emptied inside the edit, so the change is reported once, as a whole.
    doc->clear();
    // The old file's page and headers go with its text (an RTF file read
    // into it brings its own).
    rtf::clearDocumentExtras(doc);
    c.setPosition(0);
    c.setBlockFormat(QTextBlockFormat());
    c.setBlockCharFormat(format);
    fill(c);
    c.endEditBlock();
    doc->setUndoRedoEnabled(true);
    // A long text gets the layout whose edits cost what the edited
    // paragraphs cost, and so does one with a long paragraph (Qt's lays a
    // paragraph out whole at each change, and a run in it in time growing
    // with its square); anything it cannot show keeps Qt's.
    const bool longParagraph = LongTextLayout::holdsLongParagraph(doc, kLongParagraphChars);
    chooseLayout(doc, (doc->characterCount() > kBackgroundLayoutChars || longParagraph) && LongTextLayout::suits(doc));
    // The new text shows from its top. There is no place in it to keep yet:
    // a scroll bar that comes or goes as it is laid out (a new width) would
    // otherwise move the view to where the old text's place was, or where a
    // text laid out only in part puts the view's top.
    m_place = QTextCursor();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    if (shown) {
        const bool keeping = m_keepingPlace;
        m_keepingPlace = true;
        doc->setPageSize(page);
        watchLayout();
        m_keepingPlace = keeping;
    }
    // A paragraph laid out in pieces: the box keeps the caret itself.
    QTextCursor start(doc);
    if (qobject_cast<LongTextLayout *>(doc->documentLayout()) && LongTextLayout::holdsLongParagraph(doc)) {
        if (m_own) {
            m_own->setCursor(start);
        } else {
            enterOwnCaret(start);
            emit cursorPositionChanged();
            m_own->ensureVisible();
        }
    } else {
        delete m_own;
        m_own = nullptr;
        QTextEdit::setTextCursor(start);
    }
}

void RichTextBox::setText(const QString &text)
{
    // Plain text takes the insertion format the caret has now.
    m_textForm = plaintext::Form();
    const QTextCharFormat fmt = textCursor().charFormat();
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.remove(QChar::ObjectReplacementCharacter);
    replaceContent(fmt, [&](QTextCursor &c) {
        c.setCharFormat(fmt);
        c.insertText(t, fmt);
    });
    QTextCursor caret(document());
    caret.setCharFormat(fmt);
    setTextCursor(caret);
    setCurrentCharFormat(fmt);
}

QString RichTextBox::TextRTF() const
{
    return QString::fromLatin1(rtf::write(document(), document()->defaultFont()));
}

QByteArray RichTextBox::rtfBytes() const
{
    return rtf::write(document(), document()->defaultFont());
}

bool RichTextBox::setTextRTF(const QString &rtf)
{
    return loadRtfBytes(rtfToBytes(rtf), nullptr);
}

bool RichTextBox::loadRtfBytes(const QByteArray &bytes, QString *error)
{
    if (!rtf::looksLikeRtf(bytes)) {
        if (error)
            *error = QStringLiteral("The file is not in rich-text format (RTF).");
        return false;
    }
    m_textForm = plaintext::Form();
    rtf::ReadOptions opt;
    opt.defaultFamily = document()->defaultFont().family();
    replaceContent(QTextCharFormat(), [&](QTextCursor &c) { rtf::read(bytes, c, error, opt); });
    setTextCursor(QTextCursor(document()));
    return true;
}

void RichTextBox::copyContentFrom(const RichTextBox &other)
{
    const QFont font = other.document()->defaultFont();
    const QTextDocumentFragment all = wholeDocument(other.document());
    replaceContent(QTextCharFormat(), [&](QTextCursor &c) {
        c.insertFragment(all);
        // What the other box showed in its default font stays in that font,
        // the format of empty paragraphs too.
        const auto missing = [&font](const QTextCharFormat &f) {
            QTextCharFormat add;
            const QStringList families = f.fontFamilies().toStringList();
            if (families.isEmpty() || families.first().isEmpty())
                add.setFontFamilies(QStringList{font.family()});
            if (f.fontPointSize() <= 0)
                add.setFontPointSize(font.pointSizeF() > 0 ? font.pointSizeF() : 12);
            return add;
        };
        QTextDocument *doc = c.document(); // the view shows a stand-in meanwhile
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            const QTextCharFormat blockAdd = missing(b.charFormat());
            if (!blockAdd.properties().isEmpty())
                QTextCursor(b).mergeBlockCharFormat(blockAdd);
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fr = it.fragment();
                const QTextCharFormat add = missing(fr.charFormat());
                if (add.properties().isEmpty())
                    continue;
                QTextCursor part(doc);
                part.setPosition(fr.position());
                part.setPosition(fr.position() + fr.length(), QTextCursor::KeepAnchor);
                part.mergeCharFormat(add);
            }
        }
    });
    // With the other box's page and headers, and what its file lost.
    rtf::setDocumentExtras(document(), rtf::documentExtras(other.document()));
    setTextCursor(QTextCursor(document()));
}

bool RichTextBox::LoadFile(const QString &path, FileType type, QString *error)
{
    QByteArray bytes;
    QString why;
    if (!platform::readFile(path, &bytes, &why)) {
        if (error)
            *error = why.isEmpty() ? QStringLiteral("Cannot read \"%1\".").arg(path) : why;
        return false;
    }
    if (type == TextFile) {
        const QString text = platform::TextCodec::decode(bytes);
        setText(text);
        m_textForm = plaintext::detect(bytes, text);
        // Saved unchanged, the file is written back byte for byte.
        plaintext::rememberRead(&m_textForm, bytes, text, plaintext::documentLines(document()));
        return true;
    }
    if (!rtf::looksLikeRtf(bytes)) {
        if (error)
            *error = QStringLiteral("\"%1\" is not a rich-text (RTF) file.").arg(path);
        return false;
    }
    return loadRtfBytes(bytes, error);
}

bool RichTextBox::SaveFile(const QString &path, FileType type, QString *error) const
{
    QByteArray bytes;
    if (type == TextFile) {
        bytes = plaintext::save(plaintext::documentLines(document()), m_textForm);
    } else {
        bytes = rtfBytes();
    }
    return platform::saveFileAtomic(path, bytes, error);
}

int RichTextBox::SelStart() const
{
    return textCursor().selectionStart();
}

void RichTextBox::setSelStart(int pos)
{
    select(pos, pos);
}

int RichTextBox::SelLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void RichTextBox::setSelLength(int len)
{
    const int start = textCursor().selectionStart();
    select(start, start + qMax(0, len));
}

QString RichTextBox::SelText() const
{
    const QTextCursor c = textCursor();
    QString s = document()->toRawText().mid(c.selectionStart(), c.selectionEnd() - c.selectionStart());
    s.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return s;
}

void RichTextBox::setSelText(const QString &text)
{
    QTextCursor c = textCursor();
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.remove(QChar::ObjectReplacementCharacter);
    const QTextCharFormat fmt = c.hasSelection() ? charFormatAt(c.selectionStart() + 1) : c.charFormat();
    if (m_own)
        c.beginEditBlock(); // or the cursor reads its paragraph anew afterwards
    c.insertText(t, fmt);
    if (m_own)
        c.endEditBlock();
    setTextCursor(c);
}

QTextCharFormat RichTextBox::charFormatAt(int pos) const
{
    QTextCursor c(document());
    LongTextControl::quietly(document(), [&] { c.setPosition(qBound(0, pos, document()->characterCount() - 1)); });
    return c.charFormat();
}

QString RichTextBox::SelRTF() const
{
    const QTextCursor c = textCursor();
    return QString::fromLatin1(rtf::write(document(), document()->defaultFont(), c.selectionStart(), c.selectionEnd()));
}

bool RichTextBox::insertRtf(QTextCursor &c, const QByteArray &bytes)
{
    if (!rtf::looksLikeRtf(bytes))
        return false;
    QTextDocument tmp;
    tmp.setDefaultFont(document()->defaultFont());
    tmp.setUndoRedoEnabled(false);
    QTextCursor tc(&tmp);
    rtf::ReadOptions opt;
    opt.defaultFamily = document()->defaultFont().family();
    rtf::read(bytes, tc, nullptr, opt);
    rtfpic::attachResources(&tmp);
    QTextCursor all(&tmp);
    all.select(QTextCursor::Document);
    c.insertFragment(all.selection());
    return true;
}

void RichTextBox::setSelRTF(const QString &rtf)
{
    QTextCursor c = textCursor();
    c.beginEditBlock();
    const bool read = insertRtf(c, rtfToBytes(rtf));
    c.endEditBlock();
    if (read)
        setTextCursor(c);
}

// --- Attributes ---------------------------------------------------------------

QVariant RichTextBox::SelBold() const
{
    return common(textCursor(), [](const QTextCharFormat &f) { return QVariant(f.fontWeight() >= QFont::DemiBold); });
}

QVariant RichTextBox::SelItalic() const
{
    return common(textCursor(), [](const QTextCharFormat &f) { return QVariant(f.fontItalic()); });
}

QVariant RichTextBox::SelUnderline() const
{
    return common(textCursor(), [](const QTextCharFormat &f) { return QVariant(f.fontUnderline()); });
}

QVariant RichTextBox::SelStrikethru() const
{
    return common(textCursor(), [](const QTextCharFormat &f) { return QVariant(f.fontStrikeOut()); });
}

QVariant RichTextBox::SelColor() const
{
    const QColor def = palette().color(QPalette::Text);
    return common(textCursor(), [def](const QTextCharFormat &f) {
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            return QVariant(f.foreground().color());
        return QVariant(QColor(Qt::black));
    });
}

QVariant RichTextBox::SelFontName() const
{
    const QString def = document()->defaultFont().family();
    return common(textCursor(), [def](const QTextCharFormat &f) {
        const QStringList fam = f.fontFamilies().toStringList();
        return QVariant(fam.isEmpty() || fam.first().isEmpty() ? def : fam.first());
    });
}

QVariant RichTextBox::SelFontSize() const
{
    const double def = document()->defaultFont().pointSizeF();
    return common(textCursor(), [def](const QTextCharFormat &f) {
        return QVariant(f.fontPointSize() > 0 ? f.fontPointSize() : def);
    });
}

void RichTextBox::applyChar(const QTextCharFormat &fmt)
{
    QTextCursor c = textCursor();
    if (c.hasSelection()) {
        c.mergeCharFormat(fmt);
    } else {
        mergeCurrentCharFormat(fmt);
    }
}

void RichTextBox::setSelBold(bool on)
{
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    applyChar(f);
}

void RichTextBox::setSelItalic(bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    applyChar(f);
}

void RichTextBox::setSelUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    applyChar(f);
}

void RichTextBox::setSelStrikethru(bool on)
{
    QTextCharFormat f;
    f.setFontStrikeOut(on);
    applyChar(f);
}

void RichTextBox::setSelColor(const QColor &c)
{
    QTextCharFormat f;
    f.setForeground(QColor(c.red(), c.green(), c.blue()));
    applyChar(f);
}

void RichTextBox::setSelFontName(const QString &name)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{platform::plainFamilyName(name)});
    applyChar(f);
}

void RichTextBox::setSelFontSize(double points)
{
    if (points <= 0)
        return;
    QTextCharFormat f;
    f.setFontPointSize(qMin(points, 1638.0));
    applyChar(f);
}

QVariant RichTextBox::SelAlignment() const
{
    return commonBlock(textCursor(), [](const QTextBlock &b) {
        const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        return QVariant(int(a & Qt::AlignHCenter ? AlignCenter : a & Qt::AlignRight ? AlignRight : AlignLeft));
    });
}

void RichTextBox::applyBlock(const std::function<void(QTextBlockFormat &)> &change)
{
    QTextCursor c = textCursor();
    c.beginEditBlock();
    const QTextBlock last = document()->findBlock(c.selectionEnd());
    for (QTextBlock b = document()->findBlock(c.selectionStart()); b.isValid(); b = b.next()) {
        QTextCursor bc(b);
        QTextBlockFormat f = b.blockFormat();
        change(f);
        bc.setBlockFormat(f);
        if (b == last)
            break;
    }
    c.endEditBlock();
}

void RichTextBox::setSelAlignment(Alignment a)
{
    const Qt::Alignment qa = a == AlignCenter ? Qt::AlignHCenter : a == AlignRight ? Qt::AlignRight : Qt::AlignLeft;
    applyBlock([qa](QTextBlockFormat &f) { f.setAlignment(qa); });
}

QVariant RichTextBox::SelBullet() const
{
    return commonBlock(textCursor(), [](const QTextBlock &b) { return QVariant(b.textList() != nullptr); });
}

void RichTextBox::setSelBullet(bool on)
{
    QTextCursor c = textCursor();
    c.beginEditBlock();
    const QTextBlock last = document()->findBlock(c.selectionEnd());
    const QTextBlock first = document()->findBlock(c.selectionStart());
    QTextList *list = nullptr;
    // Join a bullet list just above, as a word processor does.
    if (on && first.previous().isValid() && first.previous().textList()
        && first.previous().textList()->format().style() == QTextListFormat::ListDisc)
        list = first.previous().textList();
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        QTextCursor bc(b);
        if (on) {
            QTextBlockFormat f = b.blockFormat();
            if (f.leftMargin() < 24) // the bullet needs room on its left
                f.setLeftMargin(24);
            bc.setBlockFormat(f);
            if (b.textList() && b.textList() != list)
                b.textList()->remove(b);
            if (!list) {
                QTextListFormat lf;
                lf.setStyle(QTextListFormat::ListDisc);
                lf.setIndent(0);
                list = bc.createList(lf);
            } else if (b.textList() != list) {
                list->add(b);
            }
        } else if (QTextList *l = b.textList()) {
            l->remove(b);
            QTextBlockFormat f = b.blockFormat();
            f.setObjectIndex(-1);
            f.setIndent(0);
            bc.setBlockFormat(f);
        }
        if (b == last)
            break;
    }
    c.endEditBlock();
}

QVariant RichTextBox::SelIndent() const
{
    return commonBlock(textCursor(), [](const QTextBlock &b) { return QVariant(qRound(b.blockFormat().leftMargin() * 15)); });
}

void RichTextBox::setSelIndent(int twips)
{
    applyBlock([twips](QTextBlockFormat &f) { f.setLeftMargin(qBound(0, twips, 31680) / 15.0); });
}

void RichTextBox::shiftSelIndent(int deltaTwips)
{
    applyBlock([deltaTwips](QTextBlockFormat &f) {
        f.setLeftMargin(qBound(0, qRound(f.leftMargin() * 15) + deltaTwips, 31680) / 15.0);
    });
}

QVariant RichTextBox::SelRightIndent() const
{
    return commonBlock(textCursor(), [](const QTextBlock &b) { return QVariant(qRound(b.blockFormat().rightMargin() * 15)); });
}

void RichTextBox::setSelRightIndent(int twips)
{
    applyBlock([twips](QTextBlockFormat &f) { f.setRightMargin(qBound(0, twips, 31680) / 15.0); });
}

QVariant RichTextBox::SelHangingIndent() const
{
    return commonBlock(textCursor(), [](const QTextBlock &b) { return QVariant(qRound(b.blockFormat().textIndent() * 15)); });
}

void RichTextBox::setSelHangingIndent(int twips)
{
    applyBlock([twips](QTextBlockFormat &f) { f.setTextIndent(qBound(-31680, twips, 31680) / 15.0); });
}

// --- Find ---------------------------------------------------------------------

int RichTextBox::Find(const QString &text, int start, int end, int options)
{
    if (text.isEmpty())
        return -1;
    const int len = document()->characterCount() - 1;
    if (end < 0 || end > len)
        end = len;
    if (start < 0)
        start = 0;
    if (start >= end)
        return -1;
    QTextDocument::FindFlags flags;
    if (options & FindWholeWord)
        flags |= QTextDocument::FindWholeWords;
    if (options & FindMatchCase)
        flags |= QTextDocument::FindCaseSensitively;
    QTextCursor found;
    LongTextControl::quietly(document(), [&] { found = document()->find(text, start, flags); });
    if (found.isNull() || found.selectionEnd() > end)
        return -1;
    if (!(options & FindNoHighlight))
        setTextCursor(found);
    return found.selectionStart();
}

// --- Undo and clipboard ---------------------------------------------------------

bool RichTextBox::CanUndo() const
{
    return document()->isUndoAvailable();
}

void RichTextBox::Undo()
{
    undo();
}

bool RichTextBox::CanPaste()
{
    return PasteState::instance().canPaste();
}

void RichTextBox::Cut()
{
    cut();
}

void RichTextBox::Copy()
{
    copy();
}

void RichTextBox::Paste()
{
    // Another program's clipboard is asked for only once it has shown that
    // it answers.
    if (editmenu::readyToPaste(QClipboard::Clipboard))
        paste();
}

void RichTextBox::mousePressEvent(QMouseEvent *e)
{
    cancelPendingMove(); // the click places the caret
    if (m_own) {
        if (e->button() == Qt::LeftButton && (textInteractionFlags() & Qt::TextSelectableByMouse)) {
            if (!hasFocus() && focusPolicy() != Qt::NoFocus)
                setFocus(Qt::MouseFocusReason);
            m_own->mousePress(e);
        }
        e->accept();
        return;
    }
    QTextEdit::mousePressEvent(e);
}

void RichTextBox::mouseMoveEvent(QMouseEvent *e)
{
    if (m_own) {
        if (textInteractionFlags() & Qt::TextSelectableByMouse)
            m_own->mouseMove(e);
        e->accept();
        return;
    }
    QTextEdit::mouseMoveEvent(e);
}

void RichTextBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (m_own) {
        if (textInteractionFlags() & Qt::TextSelectableByMouse)
            m_own->mouseDoubleClick(e);
        e->accept();
        return;
    }
    QTextEdit::mouseDoubleClickEvent(e);
}

void RichTextBox::mouseReleaseEvent(QMouseEvent *e)
{
    // The middle button pastes the X11 selection: asked for, like the
    // clipboard, only once its owner has shown that it answers.
    if (e->button() == Qt::MiddleButton && !isReadOnly() && !editmenu::readyToPaste(QClipboard::Selection)) {
        e->accept();
        return;
    }
    if (m_own) {
        if (textInteractionFlags() & Qt::TextSelectableByMouse)
            m_own->mouseRelease(e);
        e->accept();
        return;
    }
    QTextEdit::mouseReleaseEvent(e);
}

void RichTextBox::keyPressEvent(QKeyEvent *e)
{
    const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
    if (tab && (e->modifiers() & Qt::ControlModifier)) {
        e->accept();
        const bool back = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
        // QTextEdit's own step keeps the focus in an editable box.
        QWidget::focusNextPrevChild(!back);
        return;
    }
    // Moving to the end of a long text not yet laid out to its end would
    // lay out all of it at once, a freeze of seconds: the move is carried
    // out once the slices reach the end. Any other key meanwhile cancels it
    // (or a selection waiting the same way) and acts from where the caret
    // stands, as shown.
    if (!isModifierKey(e->key()))
        cancelPendingMove();
    const bool toEnd = e == QKeySequence::MoveToEndOfDocument;
    if ((toEnd || e == QKeySequence::SelectEndOfDocument) && !laidOutTo(document()->characterCount() - 1)) {
        m_pending = toEnd ? Pending::End : Pending::SelectToEnd;
        startSlices();
        e->accept();
        return;
    }
    if (e == QKeySequence::Paste && !isReadOnly()) {
        Paste();
        e->accept();
        return;
    }
    if (m_own) {
        if (m_own->keyPress(e)) {
            e->accept();
            return;
        }
        // Read only: Home and End go to the text's ends, the rest scrolls.
        if (isReadOnly() && e->modifiers() == Qt::NoModifier && (e->key() == Qt::Key_Home || e->key() == Qt::Key_End)) {
            verticalScrollBar()->triggerAction(e->key() == Qt::Key_Home ? QAbstractSlider::SliderToMinimum
                                                                         : QAbstractSlider::SliderToMaximum);
            e->accept();
            return;
        }
        if (isReadOnly())
            QAbstractScrollArea::keyPressEvent(e);
        else
            e->ignore();
        return;
    }
    QTextEdit::keyPressEvent(e);
}

void RichTextBox::contextMenuEvent(QContextMenuEvent *e)
{
    editmenu::State state;
    state.editable = !isReadOnly();
    state.canUndo = document()->isUndoAvailable();
    state.canRedo = document()->isRedoAvailable();
    state.selected = textCursor().hasSelection();
    state.canPaste = CanPaste();
    state.empty = document()->isEmpty();
    editmenu::Actions actions;
    actions.undo = [this] { undo(); };
    actions.redo = [this] { redo(); };
    actions.cut = [this] { cut(); };
    actions.copy = [this] { copy(); };
    actions.paste = [this] { Paste(); };
    actions.remove = [this] {
        if (m_own) {
            m_own->removeSelected();
        } else {
            QTextCursor c = textCursor();
            c.removeSelectedText();
        }
    };
    actions.selectAll = [this] { selectAll(); };
    editmenu::exec(this, e->globalPos(), state, actions);
}

namespace {
// The selection on the clipboard: a copy of it is taken at once (the text
// may change afterwards), its HTML, RTF and plain text are made only when a
// program asks for them, so Select All and Copy on a long text cost no more
// than the copy.
class SelectionMimeData : public QMimeData {
public:
    SelectionMimeData(const QTextDocumentFragment &fragment, const QFont &defaultFont)
        : m_fragment(fragment), m_font(defaultFont)
    {
    }
    QStringList formats() const override
    {
        return {QStringLiteral("text/html"), QString::fromLatin1(kRtfMime), QString::fromLatin1(kRtfMime2),
                QStringLiteral("text/plain")};
    }
    bool hasFormat(const QString &mime) const override { return formats().contains(mime); }

protected:
    QVariant retrieveData(const QString &mime, QMetaType type) const override
    {
        if (mime == QLatin1String("text/html")) {
            // Qt's HTML says what Qt's list styles say: lists whose markers
            // we draw get their own style back first.
            QTextDocument doc;
            doc.setUndoRedoEnabled(false);
            QTextCursor(&doc).insertFragment(m_fragment);
            rtf::restoreListStyles(&doc);
            return QTextDocumentFragment(&doc).toHtml();
        }
        if (mime == QLatin1String(kRtfMime) || mime == QLatin1String(kRtfMime2)) {
            if (m_rtf.isNull()) {
                QTextDocument doc;
                doc.setDefaultFont(m_font);
                doc.setUndoRedoEnabled(false);
                QTextCursor(&doc).insertFragment(m_fragment);
                m_rtf = rtf::write(&doc, m_font);
            }
            return m_rtf;
        }
        if (mime == QLatin1String("text/plain")) {
            // Plain text as the box itself counts it: no-break spaces kept.
            QString t = m_fragment.toRawText();
            t.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
            return t;
        }
        return QMimeData::retrieveData(mime, type);
    }

private:
    QTextDocumentFragment m_fragment;
    QFont m_font;
    mutable QByteArray m_rtf;
};
} // namespace

void RichTextBox::paintEvent(QPaintEvent *e)
{
    // Without wrapping, backgrounds reach the view's right edge (Qt's view
    // tells its own layout so).
    auto *own = qobject_cast<LongTextLayout *>(document()->documentLayout());
    if (m_own) {
        m_own->paint(e);
    } else {
        if (own)
            own->setViewport(viewport()->rect());
        QTextEdit::paintEvent(e);
        if (own)
            own->setViewport(QRectF());
    }
    // The markers Qt leaves to us (lists that do not start at 1), drawn
    // over what it drew, in the same coordinates and with the same
    // selections as its own.
    const int x = isRightToLeft() ? horizontalScrollBar()->maximum() - horizontalScrollBar()->value()
                                  : horizontalScrollBar()->value();
    const int y = verticalScrollBar()->value();
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = QRectF(e->rect().translated(x, y));
    ctx.palette = palette();
    for (const ExtraSelection &extra : extraSelections())
        ctx.selections.append({extra.cursor, extra.format});
    const QTextCursor c = textCursor();
    if (c.hasSelection()) {
        QAbstractTextDocumentLayout::Selection sel;
        sel.cursor = c;
        const QPalette::ColorGroup cg = hasFocus() ? QPalette::Active : QPalette::Inactive;
        sel.format.setBackground(ctx.palette.brush(cg, QPalette::Highlight));
        sel.format.setForeground(ctx.palette.brush(cg, QPalette::HighlightedText));
        ctx.selections.append(sel);
    }
    QPainter p(viewport());
    p.translate(-x, -y);
    rtf::drawListMarkers(&p, document(), ctx);
    p.end();
    // What the user sees now is the place to keep.
    notePlace();
}

QMimeData *RichTextBox::createMimeDataFromSelection() const
{
    // Our own mime data: Qt's lists only its own formats and hides the RTF.
    return new SelectionMimeData(QTextDocumentFragment(textCursor()), document()->defaultFont());
}

bool RichTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasFormat(QString::fromLatin1(kRtfMime)) || source->hasFormat(QString::fromLatin1(kRtfMime2))
        || source->hasImage() || QTextEdit::canInsertFromMimeData(source);
}

void RichTextBox::insertFromMimeData(const QMimeData *source)
{
    if (!source)
        return;
    // Each in an edit block: a cursor changing the text outside one reads
    // the paragraph it is in anew afterwards.
    for (const char *m : {kRtfMime, kRtfMime2}) {
        if (source->hasFormat(QString::fromLatin1(m))) {
            QTextCursor c = textCursor();
            c.beginEditBlock();
            const bool read = insertRtf(c, source->data(QString::fromLatin1(m)));
            c.endEditBlock();
            if (read) {
                setTextCursor(c);
                ensureCursorVisible();
                return;
            }
        }
    }
    if (source->hasImage()) {
        // A picture from the clipboard: kept as PNG so it saves with the text.
        const QTextImageFormat f = rtfpic::fromImage(document(), qvariant_cast<QImage>(source->imageData()));
        if (!f.name().isEmpty()) {
            QTextCursor c = textCursor();
            if (m_own)
                c.beginEditBlock();
            c.insertImage(f);
            if (m_own)
                c.endEditBlock();
            setTextCursor(c);
        }
        return;
    }
    if (source->hasHtml() && acceptRichText()) {
        QTextCursor c = textCursor();
        c.beginEditBlock();
        insertPastedHtml(c, source->html());
        c.endEditBlock();
        setTextCursor(c);
        ensureCursorVisible();
        return;
    }
    // Qt's own insert takes the rest (its rich text, plain text), but only
    // with something to insert: an empty clipboard has no formats at all,
    // which Qt's insert does not survive, and an empty text would only take
    // the selection away.
    const bool qtRichText = acceptRichText() && source->hasFormat(QStringLiteral("application/x-qrichtext"));
    if (source->formats().isEmpty() || (!qtRichText && source->text().isEmpty()))
        return;
    if (m_own) {
        m_own->insertPlainText(source->text());
        return;
    }
    QTextEdit::insertFromMimeData(source);
}

// The picture an <img> of pasted HTML names, when it can be had without the
// network: a "data:" address, or a local file. Anything else is null.
static QImage pastedPicture(const QString &src)
{
    if (src.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        const int comma = src.indexOf(QLatin1Char(','));
        if (comma < 0)
            return QImage();
        const QString meta = src.mid(5, comma - 5);
        const QByteArray payload = src.mid(comma + 1).toLatin1();
        const QByteArray bytes = meta.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)
            ? QByteArray::fromBase64(payload)
            : QByteArray::fromPercentEncoding(payload);
        return QImage::fromData(bytes);
    }
    const QUrl url(src);
    if (url.isLocalFile())
        return QImage(url.toLocalFile());
    if (url.scheme().isEmpty() && src.startsWith(QLatin1Char('/')))
        return QImage(src);
    return QImage();
}

void RichTextBox::insertPastedHtml(QTextCursor &c, const QString &html)
{
    QTextDocument tmp;
    tmp.setDefaultFont(document()->defaultFont());
    tmp.setUndoRedoEnabled(false);
    // Qt gives paragraphs, headings and lists space above and below that the
    // source never named; what the source's own styles say still wins.
    tmp.setDefaultStyleSheet(QStringLiteral(
        "p, h1, h2, h3, h4, h5, h6, ul, ol, blockquote, pre, dl { margin-top: 0px; margin-bottom: 0px; }"));
    // Spacing, indents and picture sizes in the units the source wrote them.
    tmp.setHtml(pastedhtml::forQt(html));
    // Every picture is embedded as the file will keep it, or left out: a
    // picture shown but only linked would be lost at the next save.
    struct Pic { int pos; QString src; QSizeF shown; };
    QList<Pic> pics;
    for (QTextBlock b = tmp.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat img = it.fragment().charFormat().toImageFormat();
                // The size the source names (0 where it names none).
                const QSizeF shown(img.hasProperty(QTextFormat::ImageWidth) ? img.width() : 0,
                                   img.hasProperty(QTextFormat::ImageHeight) ? img.height() : 0);
                for (int i = 0; i < it.fragment().length(); ++i)
                    pics.append({it.fragment().position() + i, img.name(), shown});
            }
    for (int i = int(pics.size()) - 1; i >= 0; --i) {
        QTextCursor pc(&tmp);
        pc.setPosition(pics.at(i).pos);
        pc.setPosition(pics.at(i).pos + 1, QTextCursor::KeepAnchor);
        const QImage picture = pastedPicture(pics.at(i).src);
        QSizeF shown = pics.at(i).shown;
        // One side named: the other keeps the picture's proportions.
        if (!picture.isNull() && shown.width() > 0 && shown.height() <= 0)
            shown.setHeight(shown.width() * picture.height() / picture.width());
        else if (!picture.isNull() && shown.height() > 0 && shown.width() <= 0)
            shown.setWidth(shown.height() * picture.width() / picture.height());
        const QTextImageFormat f = rtfpic::fromImage(&tmp, picture, shown);
        if (f.name().isEmpty())
            pc.removeSelectedText();
        else
            pc.insertImage(f);
    }
    QTextCursor all(&tmp);
    all.select(QTextCursor::Document);
    c.insertFragment(all.selection());
}

QVariant RichTextBox::loadResource(int type, const QUrl &name)
{
    if (type == QTextDocument::ImageResource && name.scheme() == QLatin1String("rtfpic")) {
        const QImage img = rtfpic::cachedImage(name.toString());
        if (!img.isNull())
            return img;
    }
    return QTextEdit::loadResource(type, name);
}

// --- Pictures -----------------------------------------------------------------------

bool RichTextBox::InsertPicture(const QString &path, QString *error)
{
    const QTextImageFormat f = rtfpic::fromFile(document(), path, error);
    if (f.name().isEmpty())
        return false;
    QTextCursor c = textCursor();
    if (m_own)
        c.beginEditBlock(); // or the cursor reads its paragraph anew afterwards
    c.insertImage(f);
    if (m_own)
        c.endEditBlock();
    setTextCursor(c);
    return true;
}

// --- Wrap ---------------------------------------------------------------------------

void RichTextBox::setWrapMode(WrapMode mode)
{
    m_wrap = mode;
    keepPlaceThrough([&] {
        switch (mode) {
        case WrapNone:
            setLineWrapMode(QTextEdit::NoWrap);
            break;
        case WrapWindow:
            setLineWrapMode(QTextEdit::WidgetWidth);
            break;
        case WrapPage:
            setLineWrapMode(QTextEdit::FixedPixelWidth);
            setLineWrapColumnOrWidth(kPageTextTwips * logicalDpiX() / 1440);
            break;
        }
    });
}
