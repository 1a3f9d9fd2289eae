#include "notes/NoteFinder.h"

#include "platform/Prompts.h"
#include "richtext/RichTextBox.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

NoteFinder::NoteFinder(QTextDocument *doc, QObject *parent) : QObject(parent)
{
    setDocument(doc);
}

void NoteFinder::setDocument(QTextDocument *doc)
{
    if (doc == m_doc)
        return;
    disconnect(m_conn);
    m_doc = doc;
    m_valid = false;
    // Any edit, formatting included, may move text: read it afresh next time.
    m_conn = connect(doc, &QTextDocument::contentsChange, this, [this](int, int, int) { m_valid = false; });
}

const QString &NoteFinder::text() const
{
    if (!m_valid) {
        // toPlainText keeps one character per document position.
        m_text = m_doc->toPlainText();
        m_valid = true;
    }
    return m_text;
}

bool NoteFinder::isMatchAt(int pos, const QString &what, int options) const
{
    const QString &t = text();
    if (what.isEmpty() || pos < 0 || pos + what.size() > t.size())
        return false;
    const Qt::CaseSensitivity cs = (options & MatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (QStringView(t).mid(pos, what.size()).compare(what, cs) != 0)
        return false;
    if (options & WholeWord) {
        if (pos > 0 && isWordChar(t.at(pos - 1)))
            return false;
        const int end = pos + what.size();
        if (end < t.size() && isWordChar(t.at(end)))
            return false;
    }
    return true;
}

int NoteFinder::find(const QString &what, int from, int options) const
{
    const QString &t = text();
    if (what.isEmpty())
        return -1;
    const Qt::CaseSensitivity cs = (options & MatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    int pos = qMax(0, from);
    while (pos <= t.size() - what.size()) {
        pos = t.indexOf(what, pos, cs);
        if (pos < 0)
            return -1;
        if (!(options & WholeWord) || isMatchAt(pos, what, options))
            return pos;
        ++pos;
    }
    return -1;
}

QList<int> NoteFinder::findAll(const QString &what, int options) const
{
    QList<int> out;
    int pos = find(what, 0, options);
    while (pos >= 0) {
        out.append(pos);
        pos = find(what, pos + what.size(), options);
    }
    return out;
}

int NoteFinder::replaceAll(const QString &what, const QString &with, int options)
{
    // Whole-word boundaries are judged on the text before any replacement,
    // as a reader of the note would see them.
    const QList<int> hits = findAll(what, options);
    if (hits.isEmpty())
        return 0;
    QTextCursor c(m_doc);
    c.beginEditBlock();
    // From the last match back, so earlier positions stay where they were.
    for (int i = hits.size() - 1; i >= 0; --i) {
        c.setPosition(hits.at(i));
        c.setPosition(hits.at(i) + what.size(), QTextCursor::KeepAnchor);
        c.insertText(with);
    }
    c.endEditBlock();
    return hits.size();
}

NoteSearch::NoteSearch(QTextEdit *editor, QWidget *dialogParent)
    : m_editor(editor), m_parent(dialogParent), m_finder(editor->document())
{
}

void NoteSearch::follow()
{
    m_finder.setDocument(m_editor->document());
}

void NoteSearch::select(int pos, int len)
{
    // The box shows a match far into a long note once its layout gets
    // there, so the window does not stall laying out all before it.
    if (auto *box = qobject_cast<RichTextBox *>(m_editor)) {
        box->showSelection(pos, pos + len);
        return;
    }
    QTextCursor c = m_editor->textCursor();
    c.setPosition(pos);
    c.setPosition(pos + len, QTextCursor::KeepAnchor);
    m_editor->setTextCursor(c);
    m_editor->ensureCursorVisible();
}

void NoteSearch::notFound()
{
    m_findPos = -1;
    m_buttons = false;
    platform::Prompts::current().message(m_parent, QStringLiteral("String not found."));
}

bool NoteSearch::searchFrom(const QString &what, int from, int options)
{
    follow();
    const int pos = m_finder.find(what, from, options);
    if (pos < 0) {
        notFound();
        return false;
    }
    m_findPos = pos;
    select(pos, what.size());
    return true;
}

bool NoteSearch::find(const QString &what, int options)
{
    if (!searchFrom(what, 0, options))
        return false;
    m_buttons = true;
    return true;
}

bool NoteSearch::next(const QString &what, int options)
{
    return searchFrom(what, m_findPos < 0 ? 0 : m_findPos + 1, options);
}

bool NoteSearch::replace(const QString &what, const QString &with, int options)
{
    follow();
    // The selection as shown, or as the box will show it once laid out.
    auto *box = qobject_cast<RichTextBox *>(m_editor);
    const QTextCursor sel = m_editor->textCursor();
    const int anchor = box ? box->targetAnchor() : sel.anchor();
    const int position = box ? box->targetPosition() : sel.position();
    const int start = qMin(anchor, position);
    const bool onMatch = m_findPos >= 0 && start == m_findPos && qAbs(position - anchor) == what.size()
                         && m_finder.isMatchAt(m_findPos, what, options);
    if (!onMatch)
        return next(what, options);
    QTextCursor c(m_editor->document());
    // In one edit block the cursor is placed without laying the text out
    // up to it first.
    c.beginEditBlock();
    c.setPosition(start);
    c.setPosition(start + what.size(), QTextCursor::KeepAnchor);
    c.insertText(with);
    c.endEditBlock();
    if (box)
        box->showSelection(c.position(), c.position());
    else
        m_editor->setTextCursor(c);
    // Go on after the text just put in, so it is never matched again.
    return searchFrom(what, m_findPos + with.size(), options);
}

int NoteSearch::replaceAll(const QString &what, const QString &with, int options)
{
    follow();
    const int caret = m_editor->textCursor().position();
    const int n = m_finder.replaceAll(what, with, options);
    if (n > 0)
        select(qMin(caret, m_editor->document()->characterCount() - 1), 0);
    m_findPos = -1;
    m_buttons = false;
    platform::Prompts::current().message(m_parent, QStringLiteral("Replacing done."));
    return n;
}
