#include "richtext/RtfWriter.h"
#include "richtext/ListMarkers.h"
#include "platform/FontFamily.h"
#include "richtext/RtfPicture.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfExtras.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace rtf {
namespace {

int cp1252Byte(char16_t u)
{
    static const char16_t high[32] = {
        0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
        0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    if (u >= 0xA0 && u <= 0xFF)
        return u;
    if (u < 0x80)
        return u;
    for (int i = 0; i < 32; ++i)
        if (high[i] == u)
            return 0x80 + i;
    return -1;
}

// The character attributes the format writes, resolved against the defaults.
struct Run {
    int font = 0;
    int halfPoints = 24;
    bool bold = false, italic = false, underline = false, strike = false;
    int color = 0;     // 0: automatic
    int highlight = 0; // 0: none
    int valign = 0;    // 0 baseline, 1 superscript, 2 subscript
    bool shade = false; // the background is written as shading
    bool hidden = false; // \v
};

enum ListKind { NoList, Bullet, Numbered };

constexpr int kListLevels = 9;


int listLevel(const QTextList *l)
{
    return qBound(0, l->format().property(ListLevelProperty).toInt(), kListLevels - 1);
}

// The number the first item of a list carries.
int listStart(const QTextList *l)
{
    return qBound(0, rtf::listStart(l->format()), 32767);
}

// The number style of a list level in a list table.
int nfcOf(QTextListFormat::Style st)
{
    switch (st) {
    case QTextListFormat::ListUpperRoman: return 1;
    case QTextListFormat::ListLowerRoman: return 2;
    case QTextListFormat::ListUpperAlpha: return 3;
    case QTextListFormat::ListLowerAlpha: return 4;
    case QTextListFormat::ListDisc: case QTextListFormat::ListCircle: case QTextListFormat::ListSquare: return 23;
    default: return 0;
    }
}

// Lists the older form (a bullet or a number on each paragraph) says fully:
// one level, bullets or decimal numbers with a full stop after them. Files
// with only these, and at most one numbered list, are written as they always
// were.
bool plainList(const QTextList *l)
{
    const QTextListFormat f = l->format();
    const auto st = rtf::listStyle(f);
    return listLevel(l) == 0
        && (st == QTextListFormat::ListDisc
            || (st == QTextListFormat::ListDecimal && rtf::listPrefix(f).isEmpty()
                && rtf::listSuffix(f) == QLatin1String(".")))
        && listStart(l) == 1;
}

bool bulletStyle(int st)
{
    return st == QTextListFormat::ListDisc || st == QTextListFormat::ListCircle || st == QTextListFormat::ListSquare;
}

ListKind listKind(const QTextBlock &b)
{
    const QTextList *l = b.textList();
    if (!l)
        return NoList;
    const auto st = rtf::listStyle(l->format());
    if (st == QTextListFormat::ListDisc || st == QTextListFormat::ListCircle || st == QTextListFormat::ListSquare)
        return Bullet;
    return Numbered;
}

class Writer {
public:
    Writer(const QTextDocument *doc, const QFont &def, int from, int to)
        : m_doc(doc), m_def(def), m_from(from), m_to(to)
    {
        const int end = doc->characterCount() - 1; // the final paragraph mark is not content
        if (m_to < 0 || m_to > end)
            m_to = end;
        if (m_from < 0)
            m_from = 0;
        if (m_from > m_to)
            m_from = m_to;
    }

    QByteArray run()
    {
        m_fonts.append(family(QTextCharFormat()));
        collect(); // the tables are complete before any text is written
        const QByteArray page = pageAndHeaders(); // may add fonts and colours
        // The bullets' font is numbered after every other, the headers' too:
        // a header's font given the same number would read back as Symbol.
        if (m_symbol == -2)
            m_symbol = int(m_fonts.size());
        QByteArray out;
        // One buffer for the whole file, grown in place: a second buffer
        // for the body and a copy at the end would touch twice the memory.
        out.reserve(qsizetype(qMin<qint64>(qint64(m_to - m_from) * 2 + 1024, 1 << 30)));
        m_out = &out;
        raw("{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033{\\fonttbl");
        for (int i = 0; i < m_fonts.size(); ++i) {
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
            m_needSpace = false;
            text(m_fonts[i], true);
            out += ";}";
        }
        if (m_symbol >= 0)
            out += "{\\f" + QByteArray::number(m_symbol) + "\\fnil\\fcharset2 Symbol;}";
        out += "}\r\n";
        if (!m_colors.isEmpty()) {
            out += "{\\colortbl ;";
            for (const QColor &c : m_colors)
                out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green())
                    + "\\blue" + QByteArray::number(c.blue()) + ';';
            out += "}\r\n";
        }
        writeListTable();
        out += "\\viewkind4\\uc1\r\n";
        out += page;
        m_needSpace = false;
        const qsizetype fonts = m_fonts.size(), colors = m_colors.size();
        emitBody();
        // The body uses only the fonts and colours collected beforehand.
        Q_ASSERT(fonts == m_fonts.size() && colors == m_colors.size());
        Q_UNUSED(fonts);
        Q_UNUSED(colors);
        out += "}\r\n";
        if (out.capacity() > out.size() + out.size() / 4)
            out.squeeze(); // the caller may keep it: give back the spare room
        return out;
    }

private:
    // The page and the headers and footers of the file the document was read
    // from, written back when the whole document is written: the page words,
    // then the section's words and its header and footer groups, their font
    // and colour numbers made this file's.
    QByteArray pageAndHeaders()
    {
        if (m_from != 0 || m_to != m_doc->characterCount() - 1)
            return QByteArray();
        const DocumentExtras x = documentExtras(m_doc);
        if (x.documentPage.isEmpty() && x.sectionPage.isEmpty() && x.headersFooters.isEmpty())
            return QByteArray();
        QByteArray out = pageWordsText(x.documentPage);
        if (!x.sectionPage.isEmpty() || !x.headersFooters.isEmpty()) {
            out += "\\sectd";
            out += pageWordsText(x.sectionPage);
            out += renumbered(x.headersFooters, x);
        }
        out += "\r\n";
        return out;
    }

    // `group` with its font and colour numbers (the file's) made ours.
    QByteArray renumbered(const QByteArray &group, const DocumentExtras &x)
    {
        static const QSet<QByteArray> fontWords = {"f", "af"};
        static const QSet<QByteArray> colorWords = {"cf", "cb", "highlight", "chcbpat", "chcfpat", "cbpat",
                                                    "cfpat", "brdrcf", "clcbpat", "clcfpat"};
        QByteArray out;
        out.reserve(group.size());
        const auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
        const auto digit = [](char c) { return (c >= '0' && c <= '9') || c == '-'; };
        qsizetype i = 0;
        const qsizetype n = group.size();
        while (i < n) {
            if (group[i] != '\\' || i + 1 >= n || !alpha(group[i + 1])) {
                // A symbol (\', \\, \{) goes over whole, so its characters are not read as words.
                const qsizetype len = group[i] == '\\' ? (i + 1 < n && group[i + 1] == '\'' ? 4 : 2) : 1;
                out += group.mid(i, len);
                i += len;
                continue;
            }
            qsizetype e = i + 1;
            while (e < n && alpha(group[e]))
                ++e;
            const QByteArray w = group.mid(i + 1, e - i - 1);
            qsizetype p = e;
            while (p < n && digit(group[p]))
                ++p;
            const bool hasParam = p > e;
            const int param = hasParam ? group.mid(e, p - e).toInt() : 0;
            if (hasParam && fontWords.contains(w)) {
                const QString name = x.fonts.value(param);
                out += '\\' + w + QByteArray::number(name.isEmpty() ? 0 : fontIndex(name));
            } else if (hasParam && colorWords.contains(w)) {
                const QColor c = x.colors.value(param);
                out += '\\' + w + QByteArray::number(param > 0 && c.isValid() ? colorIndex(c) : 0);
            } else if (w == "bin" && hasParam && param > 0) {
                // Binary bytes follow the word and its space: over whole.
                qsizetype end = p + (p < n && group[p] == ' ' ? 1 : 0);
                end = qMin(n, end + param);
                out += group.mid(i, end - i);
                i = end;
                continue;
            } else {
                out += group.mid(i, p - i);
            }
            i = p;
        }
        return out;
    }

    QString family(const QTextCharFormat &f) const
    {
        // The family alone: a "[foundry]" from the font list is no name
        // another program or machine knows.
        const QStringList fam = f.fontFamilies().toStringList();
        if (!fam.isEmpty() && !fam.first().isEmpty())
            return platform::plainFamilyName(fam.first());
        return platform::plainFamilyName(m_def.family());
    }

    int fontIndex(const QString &name)
    {
        int i = m_fonts.indexOf(name);
        if (i < 0) {
            m_fonts.append(name);
            i = int(m_fonts.size()) - 1;
        }
        return i;
    }

    int colorIndex(const QColor &c)
    {
        const QColor rgb = QColor(c.red(), c.green(), c.blue());
        int i = m_colors.indexOf(rgb);
        if (i < 0) {
            m_colors.append(rgb);
            i = int(m_colors.size()) - 1;
        }
        return i + 1;
    }

    // What the writer needs of a character format, by the document's format
    // index: most fragments share a few formats, and copying a format out
    // of the document for every fragment costs more than the rest.
    struct Looked {
        Run run;
        bool image = false;
        QString href; // the target of the link the text shows, if any
        QStringList marks;  // the bookmarks it is in (its anchor names)
        QStringList points; // ... that stand at a point before it
    };

    const Looked &lookUp(const QTextFragment &fr)
    {
        const int idx = fr.charFormatIndex();
        auto it = m_runs.constFind(idx);
        if (it != m_runs.constEnd())
            return it.value();
        const QTextCharFormat f = fr.charFormat();
        Looked l;
        l.image = f.isImageFormat();
        if (!l.image)
            l.run = runOf(f);
        if (f.isAnchor()) {
            l.href = f.anchorHref();
            l.marks = f.anchorNames();
            l.points = f.property(BookmarkPointProperty).toStringList();
        }
        return m_runs.insert(idx, l).value();
    }

    Run runOf(const QTextCharFormat &f)
    {
        Run r;
        r.font = fontIndex(family(f));
        double pt = f.fontPointSize();
        if (pt <= 0)
            pt = m_def.pointSizeF() > 0 ? m_def.pointSizeF() : 12;
        r.halfPoints = qBound(1, qRound(pt * 2), 32767);
        r.bold = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::DemiBold : m_def.bold();
        r.italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : m_def.italic();
        r.underline = f.fontUnderline();
        r.strike = f.fontStrikeOut();
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            r.color = colorIndex(f.foreground().color());
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush) {
            r.highlight = colorIndex(f.background().color());
            r.shade = f.boolProperty(ShadingProperty);
        }
        const auto va = f.verticalAlignment();
        r.valign = va == QTextCharFormat::AlignSuperScript ? 1 : va == QTextCharFormat::AlignSubScript ? 2 : 0;
        r.hidden = f.boolProperty(HiddenProperty);
        return r;
    }

    // A document's lists are written in one form: the older one where it
    // says them all (see plainList) and they number alone, else every list
    // in a list table, where each list is its own and word processors count
    // it as it was: in a file that has both, a reader numbers the older
    // lists with the table's, or on from the list before.
    // In the table: one list per outermost list with the lists nested in it,
    // each level its own style, first number and label.
    struct ListUnit {
        int nfc[kListLevels] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
        int style[kListLevels] = {};                             // the QTextListFormat::Style
        int start[kListLevels] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
        QString prefix[kListLevels], suffix[kListLevels];
        const QTextList *outer = nullptr;
    };

    // Consecutive list paragraphs, met in order, as runs of their lists.
    void endListRun()
    {
        if (!m_run.isEmpty())
            m_listRuns.push_back(m_run);
        m_run.clear();
    }

    // The form of all lists, once every run is known. The table is needed
    // for what the older form cannot say: nested lists, other styles, other
    // starts and labels, where a list begins and ends (a list met again after
    // other paragraphs goes on counting, and two numbered lists count each
    // from its own start, where a reader of the older form counts on).
    void chooseListForm()
    {
        bool table = false;
        QSet<const QTextList *> met, numbered;
        for (const QList<const QTextList *> &run : m_listRuns) {
            // A list met again, after other paragraphs or other lists.
            for (const QTextList *l : run) {
                const bool counts = !bulletStyle(rtf::listStyle(l->format()));
                table = table || !plainList(l) || (counts && met.contains(l));
                if (counts && listLevel(l) == 0)
                    numbered.insert(l);
                met.insert(l);
            }
        }
        // A numbered list written from an item after its first numbers on
        // from that item, which the table says.
        for (const QTextList *l : std::as_const(numbered))
            table = table || firstNumber(l) != listStart(l);
        table = table || numbered.size() > 1;
        if (table)
            for (const QList<const QTextList *> &run : m_listRuns)
                joinUnits(run);
        m_listRuns.clear();
    }

    // The number the first item written of a list carries.
    int firstNumber(const QTextList *l)
    {
        if (!l->count())
            return listStart(l);
        if (l->item(0).position() >= m_from)
            return listStart(l);
        const QTextBlock met = m_firstMet.value(l);
        return int(qBound<qint64>(0, qint64(listStart(l)) + qMax(0, l->itemNumber(met)), qint64(32767)));
    }

    void joinUnits(const QList<const QTextList *> &run)
    {
        int cur = -1; // the unit this run's lists join
        // The list whose items a level of the unit shows last: an item of a
        // level ends the deeper levels' lists, as readers count them.
        const QTextList *owner[kListLevels] = {};
        const auto shown = [&owner](int level, const QTextList *l) {
            owner[level] = l;
            std::fill(owner + level + 1, owner + kListLevels, nullptr);
        };
        for (const QTextList *l : run) {
            const int level = qBound(0, listLevel(l), kListLevels - 1);
            if (const auto known = m_unitOf.constFind(l); known != m_unitOf.constEnd()) {
                if ((level == 0 || cur < 0) && cur != known.value()) {
                    cur = known.value();
                    std::fill(owner, owner + kListLevels, nullptr);
                }
                shown(level, l);
                continue;
            }
            const QTextListFormat f = l->format();
            const int style = rtf::listStyle(f);
            const int nfc = nfcOf(QTextListFormat::Style(style));
            const int start = bulletStyle(style) ? 1 : firstNumber(l);
            const QString prefix = nfc == 23 ? QString() : rtf::listPrefix(f);
            const QString suffix = nfc == 23 ? QString() : rtf::listSuffix(f);
            // Bullets of one shape in a row are one list (a long one is read
            // as several): they show the same.
            const bool sameBullets = cur >= 0 && level == 0 && nfc == 23 && m_units[cur].outer
                && m_units[cur].nfc[0] == 23 && m_units[cur].style[0] == style;
            // Another numbered list right after one of the same level, no
            // item of a level above between: read back as one list, it would
            // number on.
            const bool numbersOn = level > 0 && cur >= 0 && nfc != 23 && owner[level] && owner[level] != l;
            if (cur < 0 || numbersOn || (level == 0 && m_units[cur].outer && m_units[cur].outer != l && !sameBullets)
                || (m_units[cur].nfc[level] >= 0
                    && (m_units[cur].style[level] != style || m_units[cur].start[level] != start
                        || m_units[cur].prefix[level] != prefix || m_units[cur].suffix[level] != suffix))) {
                m_units.append(ListUnit());
                cur = int(m_units.size()) - 1;
                std::fill(owner, owner + kListLevels, nullptr);
            }
            shown(level, l);
            ListUnit &u = m_units[cur];
            if (level == 0 && !u.outer)
                u.outer = l;
            u.nfc[level] = nfc;
            u.style[level] = style;
            u.start[level] = start;
            u.prefix[level] = prefix;
            u.suffix[level] = suffix;
            m_unitOf.insert(l, cur);
        }
    }

    // Text of a label in a list level's \leveltext, whose length counts it
    // character by character.
    static QByteArray labelText(const QString &s)
    {
        QByteArray out;
        for (const QChar ch : s) {
            const ushort u = ch.unicode();
            if (u == '\\' || u == '{' || u == '}')
                out += '\\' + QByteArray(1, char(u));
            else if (u >= 0x20 && u < 0x80)
                out += char(u);
            else if (u >= 0x80)
                out += "\\u" + QByteArray::number(qint16(u)) + " ?";
        }
        return out;
    }

    static int labelLength(const QString &s)
    {
        int n = 0;
        for (const QChar ch : s)
            n += ch.unicode() >= 0x20;
        return n;
    }

    static QByteArray escapedByte(int v)
    {
        static const char hex[] = "0123456789abcdef";
        return QByteArray("\\'") + hex[(v >> 4) & 15] + hex[v & 15];
    }

    void writeListTable()
    {
        if (m_units.isEmpty())
            return;
        QByteArray &out = *m_out;
        out += "{\\*\\listtable";
        for (int u = 0; u < m_units.size(); ++u) {
            out += "{\\list\\listtemplateid" + QByteArray::number(u + 1);
            for (int level = 0; level < kListLevels; ++level) {
                const int nfc = m_units[u].nfc[level] < 0 ? 0 : m_units[u].nfc[level];
                const QByteArray n = QByteArray::number(nfc);
                out += "{\\listlevel\\levelnfc" + n + "\\levelnfcn" + n + "\\leveljc0\\levelfollow0\\levelstartat"
                    + QByteArray::number(m_units[u].start[level]);
                if (nfc == 23) {
                    // The shape the list shows; levels with no list of their
                    // own take the shape of their depth.
                    static const char *const shapes[3] = {"\\u8226 ?", "\\u9702 ?", "\\u9642 ?"};
                    const int st = m_units[u].style[level];
                    const int shape = st == QTextListFormat::ListDisc ? 0 : st == QTextListFormat::ListCircle ? 1
                        : st == QTextListFormat::ListSquare ? 2 : level % 3;
                    out += QByteArray("{\\leveltext\\'01") + shapes[shape] + ";}{\\levelnumbers;}";
                } else {
                    // The label: its texts around the level's number ("(II)").
                    const bool own = m_units[u].nfc[level] >= 0;
                    const QString prefix = own ? m_units[u].prefix[level] : QString();
                    const QString suffix = own ? m_units[u].suffix[level] : QStringLiteral(".");
                    const int before = qMin(labelLength(prefix), 100), after = qMin(labelLength(suffix), 100);
                    out += "{\\leveltext" + escapedByte(before + 1 + after) + labelText(prefix) + escapedByte(level)
                        + labelText(suffix) + ";}{\\levelnumbers" + escapedByte(before + 1) + ";}";
                }
                out += "\\fi-360\\li" + QByteArray::number(720 * (level + 1)) + '}';
            }
            out += "\\listid" + QByteArray::number(u + 1) + '}';
        }
        out += "}\r\n{\\*\\listoverridetable";
        for (int u = 0; u < m_units.size(); ++u)
            out += "{\\listoverride\\listid" + QByteArray::number(u + 1) + "\\listoverridecount0\\ls"
                + QByteArray::number(u + 1) + '}';
        out += "}\r\n";
    }

    // First pass: font and colour tables in order of first use.
    void collect()
    {
        const bool tables = !m_doc->rootFrame()->childFrames().isEmpty();
        QSet<const QTextTable *> shadesMet;
        QTextBlock b = m_doc->findBlock(m_from);
        int cellAt = -1; // the first position of the cell the block before is in
        // Positions are counted along: asking a block for its position walks
        // the document's block tree every time.
        for (int bpos = b.isValid() ? b.position() : 0; b.isValid() && bpos <= m_to; bpos += b.length(), b = b.next()) {
            if (besideTable(b, bpos))
                continue;
            // A list read does not run into a table, from cell to cell or out
            // of it: one that does goes on after a break.
            const QTextTable *inTable = tables ? tableAt(bpos) : nullptr;
            const int cell = inTable ? inTable->cellAt(bpos).firstPosition() : -1;
            if (cell != cellAt && !m_run.isEmpty())
                endListRun();
            cellAt = cell;
            if (const QTextList *l = b.textList()) {
                if (m_run.isEmpty() || m_run.last() != l)
                    m_run.append(l);
                if (!m_firstMet.contains(l))
                    m_firstMet.insert(l, b);
            } else if (!m_run.isEmpty()) {
                endListRun();
            }
            if (listKind(b) != NoList && m_symbol < 0)
                m_symbol = -2; // placed after the text fonts
            // A table nested in a cell: its own cells' colours too.
            const auto *own = inTable ? qobject_cast<const QTextTable *>(m_doc->frameAt(bpos)) : nullptr;
            if (own && own != inTable && !shadesMet.contains(own)) {
                shadesMet.insert(own);
                collectShading(own);
            }
            if (inTable && !shadesMet.contains(inTable)) {
                shadesMet.insert(inTable);
                collectShading(inTable);
            }
            if (b.length() == 1 && !emptyInTable(bpos))
                runOf(b.charFormat());
            int pos = bpos;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fr = it.fragment();
                const int len = fr.length();
                const int start = pos;
                pos += len;
                if (start >= m_to || start + len <= m_from)
                    continue;
                lookUp(fr);
            }
        }
        endListRun();
        chooseListForm();
    }

    void word(const QByteArray &w)
    {
        *m_out += w;
        m_needSpace = true;
    }

    void raw(const char *s)
    {
        *m_out += s;
        m_needSpace = false;
    }

    void text(const QString &s, bool inTable = false)
    {
        QByteArray &o = *m_out;
        for (qsizetype i = 0; i < s.size(); ++i) {
            const char16_t u = s.at(i).unicode();
            if (u >= 0x20 && u < 0x7F) {
                if (m_needSpace) {
                    o += ' ';
                    m_needSpace = false;
                }
                if (inTable && u == ';') {
                    o += "\\'3b";
                    continue;
                }
                if (u == '\\' || u == '{' || u == '}')
                    o += '\\';
                o += char(u);
                continue;
            }
            switch (u) {
            case u'\t':
                if (inTable)
                    raw("\\'09");
                else
                    word("\\tab");
                continue;
            case 0x2028: word("\\line"); continue;
            case 0x00A0: raw("\\~"); continue;
            case 0x00AD: raw("\\-"); continue;
            case 0x2011: raw("\\_"); continue;
            case 0xFFFC: continue; // an object without a picture: nothing to keep
            case 0x2029: word("\\line"); continue;
            default: break;
            }
            const int b = cp1252Byte(u);
            if (b >= 0) {
                static const char hex[] = "0123456789abcdef";
                o += "\\'";
                o += hex[b >> 4];
                o += hex[b & 15];
                m_needSpace = false;
                continue;
            }
            // Outside Windows-1252: Unicode escape, '?' for readers that lack it.
            word("\\u" + QByteArray::number(int(qint16(u))));
            o += '?';
            m_needSpace = false;
        }
    }

    void setRun(const Run &r)
    {
        if (r.font != m_cur.font)
            word("\\f" + QByteArray::number(r.font));
        if (r.halfPoints != m_cur.halfPoints)
            word("\\fs" + QByteArray::number(r.halfPoints));
        if (r.bold != m_cur.bold)
            word(r.bold ? "\\b" : "\\b0");
        if (r.italic != m_cur.italic)
            word(r.italic ? "\\i" : "\\i0");
        if (r.underline != m_cur.underline)
            word(r.underline ? "\\ul" : "\\ulnone");
        if (r.strike != m_cur.strike)
            word(r.strike ? "\\strike" : "\\strike0");
        if (r.color != m_cur.color)
            word("\\cf" + QByteArray::number(r.color));
        if (r.highlight != m_cur.highlight || r.shade != m_cur.shade) {
            if (m_cur.highlight && (r.shade != m_cur.shade || !r.highlight))
                word(m_cur.shade ? "\\chcbpat0" : "\\highlight0");
            if (r.highlight)
                word((r.shade ? "\\chcbpat" : "\\highlight") + QByteArray::number(r.highlight));
        }
        if (r.valign != m_cur.valign)
            word(r.valign == 1 ? "\\super" : r.valign == 2 ? "\\sub" : "\\nosupersub");
        if (r.hidden != m_cur.hidden)
            word(r.hidden ? "\\v" : "\\v0");
        m_cur = r;
    }

    void picture(const QTextImageFormat &f)
    {
        const QByteArray bytes = f.property(rtfpic::PropBytes).toByteArray();
        const QByteArray header = f.property(rtfpic::PropHeader).toByteArray();
        // A picture of a type nobody named still goes out with its bytes.
        if (bytes.isEmpty())
            return;
        *m_out += "{\\pict";
        *m_out += header;
        *m_out += "\r\n";
        static const char hex[] = "0123456789abcdef";
        QByteArray &o = *m_out;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const uchar c = uchar(bytes.at(i));
            o += hex[c >> 4];
            o += hex[c & 15];
            if ((i + 1) % 64 == 0 && i + 1 < bytes.size())
                o += "\r\n";
        }
        *m_out += '}';
        m_needSpace = false;
    }

    // A list item's place in its list, 0 the first. Counted on from the
    // first item met: asking a list for it searches the list, and a long
    // list would write in the square of its length.
    int itemIndex(const QTextBlock &b)
    {
        const QTextList *l = b.textList();
        auto it = m_itemNumbers.find(l);
        if (it == m_itemNumbers.end())
            it = m_itemNumbers.insert(l, l->itemNumber(b) - 1);
        return ++it.value();
    }

    // What a list item shows, as text for readers without list tables
    // (\listtext); readers with them number the item themselves.
    void listText(const QTextBlock &b)
    {
        const QTextList *l = b.textList();
        const QTextListFormat f = l->format();
        const auto style = rtf::listStyle(f);
        const int index = itemIndex(b);
        if (style == QTextListFormat::ListDisc) {
            raw("{\\listtext\\f");
            word(QByteArray::number(m_symbol) + "\\'B7\\tab");
            raw("}");
            return;
        }
        raw("{\\listtext\\f0 ");
        if (style == QTextListFormat::ListCircle)
            text(QStringLiteral("o"));
        else if (style == QTextListFormat::ListSquare)
            text(QString(QChar(0x25AA)));
        else
            text(rtf::listPrefix(f) + rtf::listNumberText(int(qMin<qint64>(qint64(listStart(l)) + index, 32767)), style)
                 + rtf::listSuffix(f));
        raw("\\tab}");
    }

    void paragraph(const QTextBlock &b, const QTextBlockFormat &bf)
    {
        word("\\pard");
        const ListKind lk = listKind(b);
        const auto unit = lk == NoList ? m_unitOf.constEnd() : m_unitOf.constFind(b.textList());
        if (unit != m_unitOf.constEnd()) {
            listText(b);
            word("\\ls" + QByteArray::number(unit.value() + 1));
            if (const int level = listLevel(b.textList()))
                word("\\ilvl" + QByteArray::number(level));
        } else if (lk == Bullet) {
            raw("{\\pntext\\f");
            word(QByteArray::number(m_symbol) + "\\'B7\\tab");
            raw("}{\\*\\pn\\pnlvlblt\\pnf");
            word(QByteArray::number(m_symbol) + "\\pnindent0{\\pntxtb\\'B7}}");
            m_needSpace = false;
        } else if (lk == Numbered) {
            const int n = itemIndex(b) + 1;
            raw("{\\pntext\\f0 ");
            *m_out += QByteArray::number(n) + ".\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pndec{\\pntxta.}}";
            m_needSpace = false;
        }
        const Qt::Alignment al = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (al & Qt::AlignHCenter)
            word("\\qc");
        else if (al & Qt::AlignJustify)
            word("\\qj");
        else if (al & Qt::AlignRight)
            word("\\qr");
        if (bf.layoutDirection() == Qt::RightToLeft)
            word("\\rtlpar");
        int fi = qRound(bf.textIndent() * 15);
        if (!fi && b.textList() && bf.hasProperty(ListFirstIndentProperty))
            fi = qRound(bf.doubleProperty(ListFirstIndentProperty) * 15); // the marker's room
        const int li = qRound(bf.leftMargin() * 15);
        const int ri = qRound(bf.rightMargin() * 15);
        // An item of a list in the table says its indents even when none:
        // a reader would take the list level's instead.
        const bool own = unit != m_unitOf.constEnd();
        if (fi || own)
            word("\\fi" + QByteArray::number(fi));
        if (li || own)
            word("\\li" + QByteArray::number(li));
        if (ri)
            word("\\ri" + QByteArray::number(ri));
        if (const int sb = qRound(bf.topMargin() * 15))
            word("\\sb" + QByteArray::number(sb));
        if (const int sa = qRound(bf.bottomMargin() * 15))
            word("\\sa" + QByteArray::number(sa));
        switch (bf.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            word("\\sl" + QByteArray::number(qRound(bf.lineHeight() * 240 / 100)) + "\\slmult1");
            break;
        case QTextBlockFormat::MinimumHeight:
            word("\\sl" + QByteArray::number(qRound(bf.lineHeight() * 15)) + "\\slmult0");
            break;
        case QTextBlockFormat::FixedHeight:
            word("\\sl-" + QByteArray::number(qRound(bf.lineHeight() * 15)) + "\\slmult0");
            break;
        default:
            break;
        }
    }



    // A link is a field around the text it shows; its group restores the
    // character format of the text before it.
    void openLink(const QString &href)
    {
        // A quote would end the target and a backslash starts a switch:
        // both go with the field's own escape. Control characters, which no
        // link holds as they are, go in percent form.
        QString target;
        for (QChar c : href) {
            if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
                target += QLatin1Char('\\');
            // Characters the text would write as control symbols (a no-break
            // space as \~) are not read back inside the instruction: they go
            // percent-encoded, as in any address.
            const char16_t u = c.unicode();
            if (u < 0x20 || u == 0x00A0 || u == 0x00AD || u == 0x2011 || u == 0x2028 || u == 0x2029 || u == 0xFFFC)
                target += QString::fromLatin1(QUrl::toPercentEncoding(QString(c)));
            else
                target += c;
        }
        bool place = false;
        if (target.startsWith(QLatin1Char('#'))) {
            place = true;
            target.remove(0, 1);
        }
        raw(place ? "{\\field{\\*\\fldinst HYPERLINK \\\\l \"" : "{\\field{\\*\\fldinst HYPERLINK \"");
        text(target);
        raw("\"}{\\fldrslt");
        m_needSpace = true;
        m_linkOpen = href;
        m_beforeLink = m_cur;
    }

    // Bookmarks: the text with an anchor name is the bookmark's; it begins
    // where the name first stands and ends where it no longer does. Ends
    // are written before beginnings.
    // A bookmark at a point is written whole before the text it stands on.
    void bookmarks(const QStringList &names, const QStringList &points = QStringList())
    {
        for (qsizetype i = 0; i < m_openMarks.size();) {
            if (names.contains(m_openMarks.at(i)) && !points.contains(m_openMarks.at(i))) {
                ++i;
                continue;
            }
            bookmarkWord("bkmkend", m_openMarks.at(i));
            m_openMarks.removeAt(i);
        }
        for (const QString &n : names) {
            if (n.isEmpty() || m_openMarks.contains(n) || (points.contains(n) && m_pointsMet.contains(n)))
                continue;
            bookmarkWord("bkmkstart", n);
            if (points.contains(n)) {
                bookmarkWord("bkmkend", n);
                m_pointsMet.insert(n);
            } else {
                m_openMarks.append(n);
            }
        }
        if (!names.isEmpty() || !m_pointsMet.isEmpty())
            for (auto it = m_pointsMet.begin(); it != m_pointsMet.end();)
                it = names.contains(*it) ? std::next(it) : m_pointsMet.erase(it);
    }

    void bookmarkWord(const char *w, const QString &name)
    {
        raw("{\\*\\");
        raw(w);
        raw(" ");
        text(name);
        raw("}");
    }

    void closeLink()
    {
        if (m_linkOpen.isEmpty())
            return;
        raw("}}");
        m_cur = m_beforeLink;
        m_linkOpen.clear();
    }

    // One paragraph: its format, then its runs. Returns whether it has any
    // text in the range written.
    bool block(const QTextBlock &b, int bpos, bool &pageAfter, bool inCell)
    {
            const QTextBlockFormat bf = b.blockFormat();
            paragraph(b, bf);
            if (inCell) {
                word("\\intbl");
                if (m_depth > 1)
                    word("\\itap" + QByteArray::number(m_depth));
            }
            // The break opens the paragraph it goes before: read back, a
            // break with no text before it in its paragraph starts the next.
            const auto breaks = bf.pageBreakPolicy();
            // A section that begins here has begun its page (see sectionBreak).
            if (((breaks & QTextFormat::PageBreak_AlwaysBefore) || pageAfter) && sectionBreak(b).isEmpty())
                word("\\page");
            pageAfter = breaks & QTextFormat::PageBreak_AlwaysAfter;
            bool any = false;
            int pos = bpos;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fr = it.fragment();
                const int fpos = pos;
                pos += fr.length();
                const int s = qMax(fpos, m_from);
                const int e = qMin(fpos + fr.length(), m_to);
                if (s >= e)
                    continue;
                any = true;
                const Looked &l = lookUp(fr);
                if (l.href != m_linkOpen)
                    closeLink();
                bookmarks(l.marks, l.points);
                if (l.href != m_linkOpen && !l.href.isEmpty())
                    openLink(l.href);
                const QString t = (s == fpos && e == fpos + fr.length()) ? fr.text() : fr.text().mid(s - fpos, e - s);
                if (l.image) {
                    // Hidden text's pictures are not read: one shown goes
                    // out after the hidden text has ended.
                    if (m_cur.hidden) {
                        Run r = m_cur;
                        r.hidden = false;
                        setRun(r);
                    }
                    const QTextImageFormat img = fr.charFormat().toImageFormat();
                    for (QChar c : t)
                        if (c == QChar::ObjectReplacementCharacter)
                            picture(img);
                    continue;
                }
                if (m_cellShade && l.run.highlight == m_cellShade && !l.run.shade) {
                    // Text typed into an empty cell takes the cell's format,
                    // its background too: that is the cell's, not the text's.
                    Run r = l.run;
                    r.highlight = 0;
                    setRun(r);
                } else {
                    setRun(l.run);
                }
                text(t);
            }
            closeLink();
            // An empty paragraph's own format, but not in a cell: Qt keeps a
            // cell's spans there, and merging cells moves it about.
            if (!any && b.length() == 1 && !inCell)
                setRun(runOf(b.charFormat()));
            return any;
    }

    // An empty paragraph Qt keeps before a table that opens the range: not
    // written, so its font is not wanted either (nor its list). The one
    // after a table that ends the document goes out with its looks.
    bool besideTable(const QTextBlock &b, int bpos) const
    {
        if (b.length() != 1 || m_doc->rootFrame()->childFrames().isEmpty())
            return false;
        if (bpos <= m_from && tableAt(bpos + 1))
            return !b.textList(); // an empty list item has its number: it is the text's
        return false;
    }

    bool emptyInTable(int bpos) const
    {
        if (m_doc->rootFrame()->childFrames().isEmpty())
            return false;
        return qobject_cast<const QTextTable *>(m_doc->frameAt(bpos)) != nullptr;
    }

    // The table a block belongs to, when the whole table is in the range
    // written (part of a table is written as its paragraphs).
    const QTextTable *tableAt(int bpos) const
    {
        const QTextFrame *f = m_doc->frameAt(bpos);
        while (f && f->parentFrame() && f->parentFrame() != m_doc->rootFrame())
            f = f->parentFrame();
        const auto *t = qobject_cast<const QTextTable *>(f);
        if (!t || t->firstPosition() - 1 < m_from || t->lastPosition() + 1 > m_to)
            return nullptr;
        return t;
    }

    // The cells' background colours, row by row.
    void collectShading(const QTextTable *t)
    {
        for (int r = 0; r < t->rows(); ++r)
            for (int c = 0; c < t->columns(); ++c) {
                const QTextTableCell cell = t->cellAt(r, c);
                if (cell.row() == r && cell.column() == c) {
                    const QTextTableCellFormat f = cell.format().toTableCellFormat();
                    cellShading(f);
                    for (const auto brush : kCellBorderBrushes)
                        if (f.hasProperty(brush))
                            colorIndex(f.brushProperty(brush).color());
                }
            }
    }

    // A cell's borders: each side as the cell has it, or, for a cell with
    // none of its own, single ones on every side when the table has a border.
    void cellBorders(const QTextTableCellFormat &f, bool tableBorder)
    {
        static const char *const sides[4] = {"\\clbrdrt", "\\clbrdrl", "\\clbrdrb", "\\clbrdrr"};
        if (!f.hasProperty(kCellBorderStyles[0])) {
            if (tableBorder)
                raw("\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10");
            return;
        }
        const QList<int> twips = f.property(CellBorderTwipsProperty).value<QList<int>>();
        for (int side = 0; side < 4; ++side) {
            const int style = f.intProperty(kCellBorderStyles[side]);
            if (style == QTextFrameFormat::BorderStyle_None)
                continue;
            QByteArray out = sides[side];
            out += borderStyleWord(style);
            const double width = f.hasProperty(kCellBorderWidths[side]) ? f.doubleProperty(kCellBorderWidths[side]) : 0;
            int tw = width > 0 ? qBound(1, qRound(width * 15), 1000) : 10;
            if (side < twips.size() && qMax(1.0, twips.at(side) / 15.0) == width)
                tw = twips.at(side); // as the document gave it
            out += "\\brdrw" + QByteArray::number(tw);
            if (f.hasProperty(kCellBorderBrushes[side]))
                out += "\\brdrcf" + QByteArray::number(colorIndex(f.brushProperty(kCellBorderBrushes[side]).color()));
            raw(out);
        }
    }

    static const char *borderStyleWord(int style)
    {
        switch (style) {
        case QTextFrameFormat::BorderStyle_Double: return "\\brdrdb";
        case QTextFrameFormat::BorderStyle_Dotted: return "\\brdrdot";
        case QTextFrameFormat::BorderStyle_Dashed: return "\\brdrdash";
        case QTextFrameFormat::BorderStyle_DotDash: return "\\brdrdashd";
        case QTextFrameFormat::BorderStyle_DotDotDash: return "\\brdrdashdd";
        case QTextFrameFormat::BorderStyle_Groove: return "\\brdrengrave";
        case QTextFrameFormat::BorderStyle_Ridge: return "\\brdremboss";
        case QTextFrameFormat::BorderStyle_Inset: return "\\brdrinset";
        case QTextFrameFormat::BorderStyle_Outset: return "\\brdroutset";
        default: return "\\brdrs";
        }
    }

    // \clcbpat's colour number for a cell's background; 0 for none.
    int cellShading(const QTextCharFormat &f)
    {
        if (!f.hasProperty(QTextFormat::BackgroundBrush) || f.background().style() == Qt::NoBrush)
            return 0;
        return colorIndex(f.background().color());
    }

    // A cell spanning columns whose right edge lies past the widest edge.
    static bool pastBound(const QList<int> &edges, int left, int c, int span)
    {
        return span > 1 && edges.at(qMin(c + span, int(edges.size())) - 1) > left + kTableWidest;
    }

    // A table as RTF rows: each row defines its cells (right edges from the
    // column widths, vertical merges), then gives their paragraphs. A cell
    // spanning columns is written as one wider cell, as LibreOffice does.
    void table(const QTextTable *t, bool &pageAfter)
    {
        const int cols = t->columns();
        const QList<QTextLength> widths = t->format().columnWidthConstraints();
        QList<int> edges;
        const QTextTableFormat tf = t->format();
        const int left = tf.hasProperty(TableLeftProperty) ? tf.intProperty(TableLeftProperty)
                                                             : qRound(tf.leftMargin() * 15);
        int x = left;
        for (int c = 0; c < cols; ++c) {
            const QTextLength w = c < widths.size() ? widths.at(c) : QTextLength();
            int tw = 0;
            if (w.type() == QTextLength::FixedLength)
                tw = qRound(w.rawValue() * 15);
            else if (w.type() == QTextLength::PercentageLength)
                tw = qRound(w.rawValue() * 9360 / 100);
            x += tw > 0 ? tw : 9360 / cols; // a page's text width shared out
            // The reader's bound, so the file reads back to these same edges.
            x = tableEdge(left, edges.isEmpty() ? left : edges.last(), x);
            edges.append(x);
        }
        // The column edges some cell ends at. A cell spanning an edge no
        // cell ends at (two cells joined in a one-row table) goes out joined
        // as well: as one wider cell its column would not come back.
        QVector<bool> ends(cols, false);
        for (int r = 0; r < t->rows(); ++r) {
            for (int c = 0; c < cols;) {
                const int span = qMax(1, t->cellAt(r, c).columnSpan());
                ends[qMin(c + span, cols) - 1] = true;
                c += span;
            }
        }
        const auto joinedOut = [&](int c, int span) {
            if (pastBound(edges, left, c, span))
                return true;
            for (int k = c; k < qMin(c + span, cols) - 1; ++k)
                if (!ends.at(k))
                    return true;
            return false;
        };
        const bool borders = t->format().border() > 0;
        // The room a word processor leaves inside cells, as it came; 108
        // (Word's own) for a table no document gave.
        const int gap = tf.hasProperty(TableGapProperty) ? tf.intProperty(TableGapProperty) : 108;
        // A row's definition: before its cells in the outermost table; after
        // them in a nested one, where RTF has it.
        const auto rowDefinition = [&](int r) {
            raw("\\trowd");
            if (gap >= 0)
                word("\\trgaph" + QByteArray::number(gap));
            if (left)
                word("\\trleft" + QByteArray::number(left));
            for (int c = 0; c < cols;) {
                const QTextTableCell cell = t->cellAt(r, c);
                const int span = qMax(1, cell.columnSpan());
                if (cell.row() < r)
                    raw("\\clvmrg");
                else if (cell.rowSpan() > 1)
                    raw("\\clvmgf");
                const QTextCharFormat look = cell.format();
                if (look.verticalAlignment() == QTextCharFormat::AlignMiddle)
                    raw("\\clvertalc");
                else if (look.verticalAlignment() == QTextCharFormat::AlignBottom)
                    raw("\\clvertalb");
                cellBorders(look.toTableCellFormat(), borders);
                if (const int shade = cellShading(look))
                    word("\\clcbpat" + QByteArray::number(shade));
                if (joinedOut(c, span)) {
                    // Past the widest edge one wider cell would read back
                    // narrower: the columns it spans go out joined.
                    word("\\clmgf\\cellx" + QByteArray::number(edges.at(c)));
                    for (int k = c + 1; k < qMin(c + span, cols); ++k)
                        word("\\clmrg\\cellx" + QByteArray::number(edges.at(k)));
                } else {
                    word("\\cellx" + QByteArray::number(edges.at(qMin(c + span, cols) - 1)));
                }
                c += span;
            }
        };
        ++m_depth;
        const bool nested = m_depth > 1;
        QByteArray pard = "\\pard\\intbl";
        if (nested)
            pard += "\\itap" + QByteArray::number(m_depth);
        const QByteArray mark = nested ? "\\nestcell\r\n" : "\\cell\r\n";
        for (int r = 0; r < t->rows(); ++r) {
            if (!nested) {
                rowDefinition(r);
                raw("\r\n");
            }
            for (int c = 0; c < cols;) {
                const QTextTableCell cell = t->cellAt(r, c);
                const int span = qMax(1, cell.columnSpan());
                const int joined = joinedOut(c, span) ? qMin(c + span, cols) - c - 1 : 0;
                c += span;
                if (cell.row() < r) {
                    word(pard);
                    raw(mark.constData());
                    for (int k = 0; k < joined; ++k)
                        raw((pard + mark).constData());
                    continue;
                }
                m_cellShade = cellShading(cell.format());
                cellText(t, cell, pageAfter, pard);
                m_cellShade = 0;
                raw(mark.constData());
                for (int k = 0; k < joined; ++k)
                    raw((pard + mark).constData());
            }
            if (nested) {
                raw("{\\*\\nesttableprops");
                rowDefinition(r);
                raw("\\nestrow}{\\nonesttables\\par}\r\n");
            } else {
                raw("\\row\r\n");
            }
        }
        --m_depth;
    }

    // The table nested in `t` that holds the position, if any.
    const QTextTable *nestedTable(const QTextTable *t, int pos) const
    {
        for (const QTextFrame *f = m_doc->frameAt(pos); f && f != t; f = f->parentFrame())
            if (f->parentFrame() == t)
                return qobject_cast<const QTextTable *>(f);
        return nullptr;
    }

    // A cell's paragraphs, and the tables nested in it. The empty paragraph
    // Qt keeps before a table that opens the cell is not written: read back,
    // the table opens the cell again.
    void cellText(const QTextTable *t, const QTextTableCell &cell, bool &pageAfter, const QByteArray &pard)
    {
        QTextBlock b = m_doc->findBlock(cell.firstPosition());
        bool first = true, marked = true;
        while (b.isValid() && b.position() <= cell.lastPosition()) {
            if (const QTextTable *inner = nestedTable(t, b.position())) {
                if (!marked)
                    raw("\\par\r\n");
                const int shade = m_cellShade;
                table(inner, pageAfter);
                m_cellShade = shade;
                b = m_doc->findBlock(inner->lastPosition() + 1);
                marked = true;
                first = false;
                continue;
            }
            // (An empty list item has its number: it is the text's.)
            if (first && b.length() == 1 && !b.textList() && b.next().isValid()
                && b.next().position() <= cell.lastPosition() && nestedTable(t, b.next().position())) {
                b = b.next();
                first = false;
                continue;
            }
            if (!marked)
                raw("\\par\r\n");
            block(b, b.position(), pageAfter, true);
            marked = false;
            first = false;
            b = b.next();
        }
        if (marked)
            word(pard); // the cell's mark after a nested table ends a paragraph of this cell
    }

    // The end of the section before a paragraph that begins one with a page
    // of its own, with that page's words (after the mark of the paragraph
    // before, as word processors write it); empty for any other paragraph.
    QByteArray sectionBreak(const QTextBlock &b) const
    {
        const QTextBlockFormat bf = b.blockFormat();
        if (!bf.hasProperty(SectionPageProperty) || b.position() == 0
            || m_doc->frameAt(b.position()) != m_doc->rootFrame())
            return QByteArray();
        QByteArray out = "\\sect\\sectd";
        if (!(bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
            out += "\\sbknone";
        out += pageWordsText(sectionWordsOf(bf.property(SectionPageProperty).toByteArray()));
        return out;
    }

    void emitBody()
    {
        m_cur = Run(); // RTF's own defaults
        m_cur.font = 0;
        QTextBlock b = m_doc->findBlock(m_from);
        bool first = true;
        bool lastEmpty = false;
        int count = 0;
        bool pageAfter = false; // the paragraph before ends its page
        const bool tables = !m_doc->rootFrame()->childFrames().isEmpty();
        bool afterTable = false;
        bool opening = true; // the first paragraph of the range
        for (int bpos = b.isValid() ? b.position() : 0; b.isValid() && bpos <= m_to; bpos += b.length(), b = b.next()) {
            if (const QTextTable *t = tables ? tableAt(bpos) : nullptr) {
                // Qt keeps an empty paragraph before a table that starts the
                // document: it is not the user's, and reading makes it again.
                if (!first && !afterTable)
                    raw("\\par\r\n");
                first = false;
                opening = false;
                table(t, pageAfter);
                afterTable = true;
                lastEmpty = false; // the row's end is the last mark
                b = m_doc->findBlock(t->lastPosition());
                bpos = b.position();
                continue;
            }
            const QByteArray section = sectionBreak(b);
            if (afterTable) {
                afterTable = false;
                // ... and one after a table that ends it: only its looks go
                // out, with no mark, or it would read back with the last
                // cell's alignment, list, indents and font.
                if (b.length() == 1 && bpos + 1 >= m_doc->characterCount()) {
                    block(b, bpos, pageAfter, false);
                    break;
                }
                first = true; // the row's end closed the paragraph before
                if (!section.isEmpty())
                    raw(section + "\r\n");
            }
            const bool firstOfAll = opening;
            opening = false;
            if (firstOfAll && b.length() == 1 && tables && !b.textList() && tableAt(bpos + 1)) {
                first = false;
                afterTable = true; // no paragraph mark before the table either
                continue;
            }
            if (!first)
                raw(section.isEmpty() ? QByteArray("\\par\r\n") : "\\par" + section + "\r\n");
            first = false;
            ++count;
            lastEmpty = !block(b, bpos, pageAfter, false);
        }
        bookmarks({});
        // A trailing empty paragraph needs its own mark: the reader drops a
        // final mark with nothing after it (other programs end every file so).
        if (count > 1 && lastEmpty)
            raw("\\par");
        raw("\r\n");
    }

    const QTextDocument *m_doc;
    QFont m_def;
    int m_from, m_to;
    QStringList m_fonts;
    QList<QColor> m_colors;
    int m_cellShade = 0; // the colour number of the cell being written's background
    QHash<int, Looked> m_runs;
    QHash<const QTextList *, int> m_itemNumbers;
    QList<const QTextList *> m_run;            // the lists of the list paragraphs just met
    std::vector<QList<const QTextList *>> m_listRuns; // the runs before
    QHash<const QTextList *, QTextBlock> m_firstMet; // each list's first item written
    QList<ListUnit> m_units;                   // the list table
    int m_depth = 0;                           // tables the text being written is in
    QHash<const QTextList *, int> m_unitOf;    // a list's place in it
    int m_symbol = -1;
    QByteArray *m_out = nullptr;
    bool m_needSpace = false;
    Run m_cur;
    QString m_linkOpen; // the target of the link being written
    QStringList m_openMarks; // the bookmarks begun and not ended
    QSet<QString> m_pointsMet; // points written, on the text still going on
    Run m_beforeLink;   // the format its group restores
};

} // namespace

QByteArray write(const QTextDocument *doc, const QFont &defaultFont, int from, int to)
{
    return Writer(doc, defaultFont, from, to).run();
}

} // namespace rtf
