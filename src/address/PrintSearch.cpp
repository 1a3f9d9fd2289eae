#include "address/PrintSearch.h"

#include "address/AddressPrintLayout.h"
#include "platform/Prompts.h"

#include <QTextCursor>
#include <QTextEdit>

PrintSearch::PrintSearch(QTextEdit *box, QWidget *dialogParent)
    : m_box(box), m_parent(dialogParent), m_finder(box->document())
{
}

void PrintSearch::notFound()
{
    FindPos = -1;
    platform::Prompts::current().message(m_parent, QStringLiteral("String not found."));
}

int PrintSearch::searchFrom(const QString &what, int from, int options)
{
    // The box may have been given a fresh document (a file opened into it).
    m_finder.setDocument(m_box->document());
    const int pos = m_finder.find(what, qMax(0, from), options);
    if (pos >= 0) {
        QTextCursor c = m_box->textCursor();
        c.setPosition(pos);
        c.setPosition(pos + int(what.size()), QTextCursor::KeepAnchor);
        m_box->setTextCursor(c);
        m_box->ensureCursorVisible();
    }
    FindPos = pos;
    return pos;
}

bool PrintSearch::Find(const QString &what, int options)
{
    FindPos = 0;
    if (searchFrom(what, 0, options) < 0) {
        nextEnabled = replaceEnabled = false;
        notFound();
        return false;
    }
    nextEnabled = replaceEnabled = true;
    return true;
}

bool PrintSearch::FindNext(const QString &what, int options)
{
    if (searchFrom(what, FindPos + 1, options) < 0) {
        replaceEnabled = false;
        notFound();
        return false;
    }
    return true;
}

bool PrintSearch::Replace(const QString &what, const QString &with, int options)
{
    m_finder.setDocument(m_box->document());
    QTextCursor sel = m_box->textCursor();
    const int start = sel.selectionStart();
    int from = FindPos + 1;
    // Only a match is replaced: a caret or a selection the user made since
    // the search is the user's own text.
    if (sel.hasSelection() && sel.selectionEnd() - start == what.size() && m_finder.isMatchAt(start, what, options)) {
        // The new text takes the look of the text it replaces.
        QTextCursor c(m_box->document());
        c.setPosition(start);
        c.setPosition(sel.selectionEnd(), QTextCursor::KeepAnchor);
        c.insertText(with);
        m_box->setTextCursor(c);
        from = start + int(with.size());
    }
    if (searchFrom(what, from, options) < 0) {
        replaceEnabled = false;
        notFound();
        return false;
    }
    return true;
}

int PrintSearch::ReplaceAll(const QString &what, const QString &with, int options)
{
    m_finder.setDocument(m_box->document());
    int n = 0;
    if (m_finder.find(what, 0, options) >= 0) {
        // Begun at the top, where the replacing starts its own edit.
        PrintTextChange change(m_box, QTextCursor(m_box->document()));
        n = m_finder.replaceAll(what, with, options);
    }
    FindPos = -1;
    replaceEnabled = false;
    platform::Prompts::current().message(m_parent, QStringLiteral("Replacing done."));
    return n;
}
