#include "richtext/RtfReaderParts.h"

#include <algorithm>

namespace rtf::reader {

static QString noteNumber(int n, int style)
{
    switch (style) {
    case 1: case 2: { // a, b, ... z, aa, ab, ...
        QString s;
        for (int v = n; v > 0; v = (v - 1) / 26)
            s.prepend(QChar((style == 1 ? 'a' : 'A') + (v - 1) % 26));
        return s;
    }
    case 3: case 4: {
        if (n <= 0 || n >= 4000)
            return QString::number(n);
        static const struct { int v; const char *r; } t[] = {
            {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"},
            {50, "l"}, {40, "xl"}, {10, "x"}, {9, "ix"}, {5, "v"}, {4, "iv"}, {1, "i"}};
        QString s;
        for (const auto &e : t)
            for (; n >= e.v; n -= e.v)
                s += QLatin1String(e.r);
        return style == 4 ? s.toUpper() : s;
    }
    default:
        return QString::number(n);
    }
}

QString Reader::markOf(NoteKind kind, int n) const
{
    if (kind == Comment)
        return QLatin1Char('[') + m_atnId + QString::number(n) + QLatin1Char(']');
    return noteNumber(n, m_numberStyle[kind]);
}

// Is the note whose mark is at the read position an endnote? Its group
// follows the mark closely; an endnote's starts with \ftnalt.
bool Reader::endnoteAhead() const
{
    const QByteArrayView ahead(m_d + m_pos, qMin<qsizetype>(m_n - m_pos, 256));
    const qsizetype at = ahead.indexOf("\\footnote");
    return at >= 0 && startsEndnote(m_pos + at + 9);
}

bool Reader::startsEndnote(qsizetype at) const
{
    while (at < m_n && (m_d[at] == ' ' || m_d[at] == '\r' || m_d[at] == '\n'))
        ++at;
    return QByteArrayView(m_d + at, qMin<qsizetype>(m_n - at, 7)) == "\\ftnalt";
}

void Reader::recordNote(NoteKind kind)
{
    Note note;
    note.state = top();
    note.start = m_pos;
    if (kind == Footnote && startsEndnote(m_pos))
        kind = Endnote;
    note.kind = kind;
    if (kind == Comment) {
        // Notes shows its text after the body, not as a comment: a save
        // writes it as text.
        note.author = m_atnAuthor;
        m_extras.drop(QStringLiteral("comment"));
    }
    const bool closed = skipGroup();
    note.end = closed ? m_pos - 1 : m_pos;
    note.hasMark = kind != Comment
        && QByteArrayView(m_d + note.start, note.end - note.start).indexOf("\\chftn") >= 0;
    // A note without an automatic number has a mark of its own, written
    // in its text and before its group: it takes no number.
    if (note.hasMark || kind == Comment) {
        int count = 1;
        for (const Note &n : m_notes)
            count += n.kind == kind && (n.hasMark || kind == Comment);
        note.mark = markOf(kind, count);
    }
    m_notes.push_back(std::move(note));
}

// The notes follow the body: footnotes, then endnotes, then comments,
// each in the order met, each paragraph of their own.
void Reader::appendNotes()
{
    std::stable_sort(m_notes.begin(), m_notes.end(), [](const Note &a, const Note &b) { return a.kind < b.kind; });
    const qsizetype pos = m_pos, n = m_n;
    const size_t depth = m_stack.size();
    const int overflow = m_overflow;
    for (const Note &note : m_notes) {
        flushBytes();
        flushRun();
        if (m_content)
            endParagraph();
        State st = note.state;
        st.p = ParaProps();
        st.dest = DText;
        m_stack.push_back(st);
        m_floor = m_stack.size();
        m_note = &note;
        if (note.kind == Comment)
            appendText(note.mark + QLatin1Char(' ')
                       + (note.author.isEmpty() ? QString() : note.author + QStringLiteral(": ")));
        m_pos = note.start;
        m_n = note.end;
        m_ucSkip = 0;
        parse();
        flushBytes();
        flushRun();
        if (m_content)
            endParagraph(); // with the note's own paragraph format
        while (m_stack.size() > depth)
            m_stack.pop_back();
        m_overflow = overflow;
    }
    flushBytes();
    flushRun();
    m_note = nullptr;
    m_floor = 2;
    m_pos = pos;
    m_n = n;
}

// A note's or a comment's group, and the initials of a comment's author.
bool Reader::noteGroupWord(int id)
{
    if (id != WFootnote && id != WAnnotation && id != WAtnid)
        return false;
    if (m_stack.size() <= 2 && m_overflow == 0)
        return true; // not a group of its own
    if (id == WAtnid) {
        // The author's initials, shown in the comment's mark.
        QByteArray initials;
        while (m_pos < m_n && initials.size() < 16 && m_d[m_pos] != '}' && m_d[m_pos] != '{' && m_d[m_pos] != '\\')
            initials += m_d[m_pos++];
        m_atnId = fromCp1252(initials).trimmed();
        skipGroup();
        return true;
    }
    const State &st = top();
    // A note inside a note is read where it stands.
    if (m_note && st.dest == DText)
        return true;
    if (st.dest == DText && !st.c.unseen() && !st.c.hidden && m_notes.size() < kMaxNotes)
        recordNote(id == WAnnotation ? Comment : Footnote);
    else
        skipGroup();
    return true;
}

// Notes' marks in the text and how they are numbered.
bool Reader::noteMarkWord(int id)
{
    switch (id) {
    case WChftn:
        if (m_note) {
            appendText(m_note->mark);
            m_spaceAfterMark = true;
        }
        else if (endnoteAhead())
            appendText(markOf(Endnote, ++m_marks[Endnote]));
        else
            appendText(markOf(Footnote, ++m_marks[Footnote]));
        return true;
    case WChatn:
        // The comment's mark leads its text after the body; in the body it
        // would read as part of the word it follows.
        if (!m_note)
            ++m_marks[Comment];
        return true;
    case WFtnnar: case WFtnnalc: case WFtnnauc: case WFtnnrlc: case WFtnnruc:
        m_numberStyle[Footnote] = id - WFtnnar;
        return true;
    case WAftnnar: case WAftnnalc: case WAftnnauc: case WAftnnrlc: case WAftnnruc:
        m_numberStyle[Endnote] = id - WAftnnar;
        return true;
    default:
        return false;
    }
}

} // namespace rtf::reader
