#include "richtext/RtfReaderParts.h"

namespace rtf::reader {

static void setPageWord(QList<QPair<QByteArray, int>> &words, const QByteArray &w, int value)
{
    for (auto &p : words) {
        if (p.first == w) {
            p.second = value;
            return;
        }
    }
    words.append({QByteArray(w.constData(), w.size()), value});
}

DocumentExtras Reader::extras() const
{
    DocumentExtras x = m_extras;
    if (!x.headersFooters.isEmpty()) {
        for (const Font &f : m_fonts)
            x.fonts.insert(f.id, f.name.trimmed());
        for (int i = 0; i < m_colors.size(); ++i)
            if (m_colors[i].isValid())
                x.colors.insert(i, m_colors[i]);
    }
    return x;
}

// Page words and the first section's headers and footers are kept for
// the writer and the printer; objects, drawings, shapes without a
// picture and fields other than links, which are read as their text or
// not at all, are counted. True when the word was taken here.
bool Reader::keepExtra(const QByteArray &w, int id, bool hasParam, int param, bool groupStart)
{
    if (m_note)
        return false;
    const bool inGroup = m_stack.size() > 2 || m_overflow > 0;
    if (groupStart && inGroup && id == WSkipDest) {
        static const QSet<QByteArray> headerWords = {"header", "footer", "headerl", "headerr", "headerf",
                                                     "footerl", "footerr", "footerf"};
        if (headerWords.contains(w)) {
            keepHeaderGroup();
            return true;
        }
        if (w == "atnauthor") {
            QByteArray name;
            while (m_pos < m_n && name.size() < 256 && m_d[m_pos] != '}' && m_d[m_pos] != '{' && m_d[m_pos] != '\\')
                name += m_d[m_pos++];
            m_atnAuthor = fromCp1252(name).trimmed();
            skipGroup();
            return true;
        }
    }
    if (top().dest != DText)
        return false;
    if (id == WDocPage || id == WSectPage) {
        const bool page = id == WDocPage;
        // The document's page comes before its sections; once one is met,
        // later sections are told apart against the page as it stood.
        if (page && m_sections > 0)
            return true;
        const int value = hasParam ? qBound(0, param, 169344) : 1;
        if (page || m_sections == 0)
            setPageWord(page ? m_extras.documentPage : m_extras.sectionPage, w, value);
        else
            setPageWord(m_sectionWords, w, value);
        return true;
    }
    switch (id) {
    case WObject:
        if (groupStart)
            m_extras.drop(QStringLiteral("embedded object"));
        break;
    case WShp:
        if (groupStart && !groupHolds(QByteArrayLiteral("\\pict")))
            m_extras.drop(QStringLiteral("shape"));
        break;
    case WField:
        if (groupStart) {
            // A link is kept as a link. A SHAPE field only wraps the drawing
            // in its result (LibreOffice writes every inline picture so):
            // the drawing is kept as its picture, or counted as a shape.
            const QByteArray name = fieldName();
            if (name != "HYPERLINK" && name != "SHAPE")
                m_extras.drop(QStringLiteral("field"));
        }
        break;
    default:
        if (id == WSkipDest && groupStart && w == "do")
            m_extras.drop(QStringLiteral("drawing"));
        break;
    }
    return false;
}

// A header or footer group: the first section's are kept as they came;
// another section's that differ are counted as lost. One the file cut off
// is lost too: written back unclosed, it would swallow the text after it.
void Reader::keepHeaderGroup()
{
    const qsizetype open = m_groupOpen;
    if (!skipGroup()) {
        m_extras.drop(QStringLiteral("headers and footers"));
        return;
    }
    const QByteArray group(m_d + open, m_pos - open);
    if (m_sections == 0 && !m_content && m_extras.headersFooters.size() + group.size() <= kMaxKeptHeaders)
        m_extras.headersFooters += group;
    else if (m_lookAheads++ >= kMaxLookAheads || !m_extras.headersFooters.contains(group))
        m_extras.drop(QStringLiteral("headers and footers"));
}

// Looking ahead is bounded in length and in number, so no input makes
// the reading slow; past the bounds a group counts as lost.
bool Reader::groupHolds(const QByteArray &needle)
{
    if (m_lookAheads++ >= kMaxLookAheads)
        return false;
    return QByteArrayView(m_d + m_pos, groupEnd() - m_pos).indexOf(needle) >= 0;
}

// Once the whole document is in: a paragraph keeps its section's page only
// where that page differs from the one before it, as the written file reads
// back (a paragraph made from one that began a section took its mark too).
void Reader::settleSectionPages()
{
    if (m_sections == 0)
        return;
    QTextDocument *doc = m_cursor.document();
    PageSetup before = pageSetupOf(m_extras.documentPage, m_extras.sectionPage);
    const int end = m_readWhole ? doc->characterCount() : m_cursor.position();
    for (QTextBlock b = doc->findBlock(m_readFrom); b.isValid() && b.position() <= end; b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        if (!bf.hasProperty(SectionPageProperty))
            continue;
        const PageSetup page = pageSetupOf(m_extras.documentPage, sectionWordsOf(bf.property(SectionPageProperty).toByteArray()));
        // The document's first paragraph begins no section after another.
        if (page != before && b.position() > 0 && doc->frameAt(b.position()) == doc->rootFrame()) {
            before = page;
            continue;
        }
        QTextBlockFormat plain = bf;
        plain.clearProperty(SectionPageProperty);
        QTextCursor(b).setBlockFormat(plain);
    }
}

// The first paragraph of a section whose page differs from the section's
// before it carries the section's page words; in a table, where no section
// is kept to begin, the page is named as lost.
void Reader::markSectionPage(QTextBlockFormat &bf)
{
    if (m_sections == 0 || m_note)
        return;
    // Compared with the page of the text before: sections with no text of
    // their own show no page.
    const PageWords &before = m_sectionShown ? m_shownSectionWords : m_extras.sectionPage;
    const bool differs = pageSetupOf(m_extras.documentPage, m_sectionWords) != pageSetupOf(m_extras.documentPage, before);
    if (m_table) {
        // Not kept: the page of the text before stays the one the next
        // section is compared with, as it is when read back.
        if (differs)
            m_extras.drop(QStringLiteral("section page"));
        return;
    }
    m_shownSectionWords = m_sectionWords;
    m_sectionShown = true;
    if (differs)
        bf.setProperty(SectionPageProperty, pageWordsText(m_sectionWords));
}

// Breaks of pages, sections and columns in the text.
bool Reader::sectionWord(int id, int param)
{
    switch (id) {
    case WPage:
        // Ends the paragraph; the next one starts a page.
        if (m_content)
            endParagraph();
        m_breakBefore = true;
        return true;
    case WSect:
        // A section starts a page unless its break says otherwise; its
        // words follow \sect, so the next paragraph decides.
        if (m_content)
            endParagraph();
        if (!m_note) {
            m_columnsTold = false;
            // A section goes on with the words of the one before it, unless
            // \sectd sets them back.
            if (m_sections == 0)
                m_sectionWords = m_extras.sectionPage;
            ++m_sections;
        }
        m_sectBefore = true;
        return true;
    case WCols:
        // Text in columns is shown in one: named as lost, once a section.
        if (param > 1 && !m_columnsTold && !m_note) {
            m_extras.drop(QStringLiteral("column layout"));
            m_columnsTold = true;
        }
        return true;
    case WSectd:
        m_sbkPage = true;
        if (m_sections > 0)
            m_sectionWords.clear();
        return true;
    case WSbkpage: case WSbkeven: case WSbkodd: m_sbkPage = true; return true;
    case WSbknone: case WSbkcol: m_sbkPage = false; return true;
    case WColumn:
        if (m_content)
            endParagraph();
        return true;
    default:
        return false;
    }
}

} // namespace rtf::reader
