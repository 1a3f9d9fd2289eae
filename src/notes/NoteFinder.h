#pragma once
#include <QList>
#include <QObject>
#include <QString>

class QTextDocument;
class QTextEdit;
class QWidget;

// Finds and replaces text in a note. Positions are document positions (a
// paragraph end and a picture count one character each), held in int so a
// match far down a long note is found like any other.
class NoteFinder : public QObject {
    Q_OBJECT
public:
    // Same numbers as the rich-text box's find options.
    enum Option { WholeWord = 2, MatchCase = 4 };

    explicit NoteFinder(QTextDocument *doc, QObject *parent = nullptr);
    // The editor may be given a fresh document (a file opened into it).
    void setDocument(QTextDocument *doc);
    QTextDocument *document() const { return m_doc; }

    // First match of `what` at or after `from`, or -1. An empty `what` never matches.
    int find(const QString &what, int from, int options) const;
    // Whether the `what.size()` characters at `pos` are a match.
    bool isMatchAt(int pos, const QString &what, int options) const;
    // Every match from the top, each starting after the end of the one before.
    QList<int> findAll(const QString &what, int options) const;
    // Replaces every match from the top as one undo step. Text that a
    // replacement put in is never searched again, so it always ends.
    // Returns how many were replaced.
    int replaceAll(const QString &what, const QString &with, int options);

    // The document's plain text as the finder sees it (kept until the next edit).
    const QString &text() const;

    static bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

private:
    QTextDocument *m_doc = nullptr;
    QMetaObject::Connection m_conn;
    mutable QString m_text;
    mutable bool m_valid = false;
};

// The find and replace panel's work on the editor: the position of the last
// match, and which of Replace, Replace All and Next may be pressed. Messages
// go through platform::Prompts.
class NoteSearch {
public:
    explicit NoteSearch(QTextEdit *editor, QWidget *dialogParent = nullptr);

    int findPos() const { return m_findPos; }   // -1: no match
    bool buttonsEnabled() const { return m_buttons; }

    // The panel opened or the search text changed: the three buttons wait for a Find.
    void disableButtons() { m_buttons = false; }

    bool find(const QString &what, int options);   // from the top
    bool next(const QString &what, int options);   // after the last match (the top when none)
    // Replaces the selection only when it is the current match, then looks
    // for the next one; otherwise only looks for the next one.
    bool replace(const QString &what, const QString &with, int options);
    int replaceAll(const QString &what, const QString &with, int options);

    NoteFinder &finder() { return m_finder; }

private:
    void follow();
    bool searchFrom(const QString &what, int from, int options);
    void select(int pos, int len);
    void notFound();

    QTextEdit *m_editor;
    QWidget *m_parent;
    NoteFinder m_finder;
    int m_findPos = -1;
    bool m_buttons = false;
};
