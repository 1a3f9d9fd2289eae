#include "richtext/RtfReaderParts.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace rtf::reader {

// The target of HYPERLINK "target" [\l "place"] [\o "tip"] ...; empty for
// any other field. In quotes, \\ stands for \ and \" for ".
static QString hyperlinkTarget(const QString &instruction)
{
    const QString s = instruction.trimmed();
    if (!s.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive)
        || (s.size() > 9 && !s.at(9).isSpace() && s.at(9) != QLatin1Char('"')))
        return QString();
    QString target, place;
    QChar pendingSwitch;
    for (qsizetype i = 9; i < s.size();) {
        if (s.at(i).isSpace()) {
            ++i;
            continue;
        }
        if (s.at(i) == QLatin1Char('\\') && i + 1 < s.size()) {
            pendingSwitch = s.at(i + 1).toLower();
            i += 2;
            continue;
        }
        QString arg;
        if (s.at(i) == QLatin1Char('"')) {
            for (++i; i < s.size() && s.at(i) != QLatin1Char('"'); ++i) {
                if (s.at(i) == QLatin1Char('\\') && i + 1 < s.size()
                    && (s.at(i + 1) == QLatin1Char('\\') || s.at(i + 1) == QLatin1Char('"')))
                    ++i;
                arg += s.at(i);
            }
            ++i;
        } else {
            for (; i < s.size() && !s.at(i).isSpace(); ++i)
                arg += s.at(i);
        }
        if (pendingSwitch == QLatin1Char('l'))
            place = arg;
        else if (pendingSwitch.isNull() && target.isEmpty())
            target = arg;
        pendingSwitch = QChar();
    }
    if (!place.isEmpty())
        target += QLatin1Char('#') + place;
    return target;
}

void Reader::flushInstruction()
{
    if (!m_fldinstBytes.isEmpty())
        m_fldinst += decode(m_fldinstBytes, m_fldinstCp);
    m_fldinstBytes.clear();
}

// The instruction of a field just read: a hyperlink's target is kept for
// the field's shown text.
void Reader::fieldInstruction()
{
    flushInstruction();
    const QString target = hyperlinkTarget(m_fldinst);
    m_fldinst.clear();
    if (target.isEmpty() || m_links.size() >= kMaxLinks)
        return;
    if (m_links.isEmpty() || m_links.last() != target)
        m_links.append(target);
    m_pendingLink = int(m_links.size());
}

// The kind of the field whose group the read position is in: the first word
// of its instruction, in capitals ("HYPERLINK"); empty when not known.
QByteArray Reader::fieldName()
{
    if (m_lookAheads++ >= kMaxLookAheads)
        return QByteArray();
    const QByteArrayView group(m_d + m_pos, groupEnd() - m_pos);
    qsizetype at = group.indexOf("\\fldinst");
    if (at < 0)
        return QByteArray();
    at += 8;
    QByteArray first;
    while (at < group.size() && first.size() < 16) {
        const char c = group[at];
        if (c == '\\') {
            ++at;
            while (at < group.size() && (isAlpha(group[at]) || isDigit(group[at]) || group[at] == '-'))
                ++at;
        } else if (isAlpha(c)) {
            first += c;
            ++at;
        } else if (!first.isEmpty()) {
            break;
        } else {
            ++at;
        }
    }
    return first.toUpper();
}

// Words in a field's instruction (\fldinst): its text, in any code page.
bool Reader::fieldDestWord(int id, bool hasParam, int param)
{
    State &st = top();
    if (st.dest != DFldinst)
        return false;
    if ((id == WU && hasParam) || id == WTab || id == WLine)
        flushInstruction();
    gatheredTextWord(id, hasParam, param, m_fldinst, kMaxFieldInstruction);
    return true;
}

// \u, \tab, \line, \uc and \bin in a group whose text is gathered (a
// field's instruction, a bookmark's name; the writer writes a tab and a line
// break so there too): a letter is added to `text` while it is shorter
// than `max`.
void Reader::gatheredTextWord(int id, bool hasParam, int param, QString &text, qsizetype max)
{
    State &st = top();
    if (id == WU && hasParam) {
        const int u = param < 0 ? param + 65536 : param;
        if (u > 0 && u <= 0xFFFF && text.size() < max)
            text += QChar(char16_t(u));
        m_ucSkip = st.uc;
    } else if ((id == WTab || id == WLine) && text.size() < max) {
        text += id == WTab ? QChar(u'\t') : QChar(0x2028);
    } else if (id == WUc) {
        st.uc = qBound(0, param, 16);
    } else if (id == WBin) {
        skipBinary(param);
    }
}

// A field's groups: the instruction is read for a link's target, the
// result is shown (as the link's text when it is one).
bool Reader::fieldWord(int id)
{
    State &st = top();
    switch (id) {
    case WField:
        m_pendingLink = 0;
        return true;
    case WFldinst:
        if (st.dest == DText && m_overflow == 0) {
            st.dest = DFldinst;
            m_fldinst.clear();
            m_fldinstBytes.clear();
            m_fldinstCp = currentCp();
        } else {
            skipNested();
        }
        return true;
    case WFldrslt:
        if (st.dest == DText && m_pendingLink) {
            st.c.link = m_pendingLink;
            m_pendingLink = 0;
        }
        return true;
    default:
        return false;
    }
}

// --- bookmarks ------------------------------------------------------------

// The words of a bookmark's end: its name is read as text, in any code page.
bool Reader::bookmarkWord(int id, bool hasParam, int param)
{
    State &st = top();
    if (st.dest == DBookmark) {
        if ((id == WU && hasParam) || id == WTab || id == WLine) {
            if (!m_bookmarkBytes.isEmpty())
                m_bookmarkName += decode(m_bookmarkBytes, m_bookmarkCp);
            m_bookmarkBytes.clear();
        }
        gatheredTextWord(id, hasParam, param, m_bookmarkName, kMaxBookmarkName);
        return true;
    }
    if (id != WBkmkstart && id != WBkmkend)
        return false;
    if (st.dest == DText && m_overflow == 0) {
        // Where it stands: after the text read so far, in the table cell
        // (or out of the table) its paragraph is, as its text would be.
        flushRun();
        syncTable();
        st.dest = DBookmark;
        m_bookmarkEnd = id == WBkmkend;
        m_bookmarkName.clear();
        m_bookmarkBytes.clear();
        m_bookmarkCp = currentCp();
    } else if (m_stack.size() > 2 || m_overflow > 0) {
        skipGroup();
    }
    return true;
}

void Reader::endBookmark()
{
    if (!m_bookmarkBytes.isEmpty())
        m_bookmarkName += decode(m_bookmarkBytes, m_bookmarkCp);
    m_bookmarkBytes.clear();
    const QString name = m_bookmarkName.trimmed().left(kMaxBookmarkName);
    m_bookmarkName.clear();
    if (name.isEmpty())
        return;
    if (m_bookmarkEnd) {
        for (auto it = m_bookmarks.rbegin(); it != m_bookmarks.rend(); ++it)
            if (!it->ended && it->name == name) {
                it->end = QTextCursor(m_cursor);
                it->end.setKeepPositionOnInsert(true);
                it->ended = true;
                break;
            }
        return;
    }
    if (m_bookmarks.size() >= kMaxBookmarks) {
        m_extras.drop(QStringLiteral("bookmark"));
        return;
    }
    Bookmark b;
    b.name = name;
    // Text read after it goes after it.
    b.start = QTextCursor(m_cursor);
    b.start.setKeepPositionOnInsert(true);
    m_bookmarks.push_back(b);
}

// Each bookmark becomes an anchor name of the text it covers (Qt's
// anchors, which links to "#name" go to), added to the names already
// there. One with nothing between its ends names the character after it.
void Reader::applyBookmarks()
{
    if (m_bookmarks.empty())
        return;
    QTextDocument *doc = m_cursor.document();
    const int last = doc->characterCount() - 1;
    int pieces = 0;
    for (const Bookmark &bm : m_bookmarks) {
        int from = bm.start.position();
        int to = bm.ended ? bm.end.position() : from;
        const bool point = to <= from;
        if (point) {
            // The next character of text, past paragraph marks.
            while (from < last && doc->characterAt(from) == QChar::ParagraphSeparator)
                ++from;
            to = from + 1;
        }
        to = qMin(to, last);
        if (from >= to || pieces >= kMaxBookmarkPieces) {
            m_extras.drop(QStringLiteral("bookmark"));
            continue;
        }
        // The pieces first: setting a format splits the fragments walked.
        struct Piece { int start, end; QStringList names, points; };
        std::vector<Piece> todo;
        for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fr = it.fragment();
                const int s = qMax(from, fr.position()), e = qMin(to, fr.position() + fr.length());
                if (s >= e)
                    continue;
                const QTextCharFormat had = fr.charFormat();
                QStringList names = had.anchorNames();
                if (names.contains(bm.name))
                    continue;
                names.append(bm.name);
                QStringList points = had.property(BookmarkPointProperty).toStringList();
                if (point)
                    points.append(bm.name);
                todo.push_back({s, e, names, points});
            }
        }
        pieces += int(qMin<size_t>(todo.size(), kMaxBookmarkPieces));
        QTextCursor c(doc);
        for (const Piece &p : todo) {
            QTextCharFormat f;
            f.setAnchor(true);
            f.setAnchorNames(p.names);
            if (!p.points.isEmpty())
                f.setProperty(BookmarkPointProperty, p.points);
            c.setPosition(p.start);
            c.setPosition(p.end, QTextCursor::KeepAnchor);
            c.mergeCharFormat(f);
        }
    }
}

} // namespace rtf::reader
