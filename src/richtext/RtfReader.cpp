#include "richtext/RtfReader.h"
#include "richtext/ListMarkers.h"
#include "richtext/RtfExtras.h"
#include "richtext/RtfPicture.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <memory>
#include <vector>

namespace rtf {
namespace {

// Limits that keep any input in bounds.
constexpr int kMaxDepth = 1000;       // deeper groups are read as part of their parent
constexpr int kMaxTableEntries = 32767;
constexpr qsizetype kMaxFontName = 256;
constexpr qsizetype kMaxCachedFormats = 1024;
constexpr int kMaxBulletsPerList = 32;
constexpr size_t kMaxNotes = 32767;
// Bound of a picture's control words kept as they came.
constexpr qsizetype kMaxPictHeader = 4096;
// Bounds of what is looked at ahead of reading (to tell what a group holds)
// and of the header and footer groups kept.
constexpr qsizetype kMaxLookAhead = 1 << 20;
constexpr int kMaxLookAheads = 4096;
constexpr qsizetype kMaxKeptHeaders = 16 << 20;
// Bound of a field's instruction (a hyperlink's target) kept.
constexpr qsizetype kMaxFieldInstruction = 8192;
constexpr qsizetype kMaxLinks = 32767;

enum Dest : quint8 { DText, DFontTbl, DColorTbl, DPict, DPn, DListTable, DListOverride, DIgnore,
                     DShape, DShapeName, DShapeValue, DFldinst, DMarker };

enum Word : int {
    WUnknown = 0, WRtf, WAnsi, WMac, WPc, WPca, WAnsicpg, WDeff, WFonttbl, WF, WFcharset, WCpg,
    WColortbl, WRed, WGreen, WBlue, WPict, WPngblip, WJpegblip, WEmfblip, WWmetafile, WDibitmap,
    WWbitmap, WMacpict, WPmmetafile, WPicw, WPich, WPicwgoal, WPichgoal, WPicscalex, WPicscaley,
    WBin, WPlain, WB, WI, WUl, WUlnone, WStrike, WStriked, WV, WFs, WCf, WHighlight, WCb, WUc, WU,
    WPard, WPar, WLine, WTab, WQl, WQr, WQc, WQj, WLi, WRi, WFi, WPn, WPnlvlblt, WPnlvlbody,
    WPnlvlcont, WListtable, WListoverridetable, WList, WListid, WListlevel, WLevelnfc, WLs,
    WListoverride, WCell, WRow, WEmdash, WEndash, WLquote, WRquote, WLdblquote, WRdblquote,
    WBullet, WEmspace, WEnspace, WQmspace, WShppict, WFldrslt, WField, WShp, WShprslt, WObject,
    WResult, WSkipDest,
    WSuper, WSub, WNosupersub, WUp, WDn, WChcbpat, WDeleted, WSb, WSa, WSl, WSlmult, WIlvl,
    WPage, WPagebb, WSect, WSectd, WSbknone, WSbkcol, WSbkpage, WSbkeven, WSbkodd, WColumn, WChftn, WFootnote, WChatn, WAnnotation, WAtnid,
    WPnlvl, WPndec, WPnucrm, WPnlcrm, WPnucltr, WPnlcltr,
    WFtnnar, WFtnnalc, WFtnnauc, WFtnnrlc, WFtnnruc, WAftnnar, WAftnnalc, WAftnnauc, WAftnnrlc, WAftnnruc,
    WTrowd, WCellx, WClmgf, WClmrg, WClvmgf, WClvmrg, WIntbl, WItap, WTrleft, WClbrdr, WClcbpat, WClcfpat, WClshdng, WClvertal, WTrrh, WNestcell, WNestrow, WNesttableprops,
    WShpinst, WSp, WSn, WSv, WShpleft, WShptop, WShpright, WShpbottom, WFldinst, WRtlpar, WLtrpar,
    WLevelstartat, WPnstart,
    WDocPage, WSectPage // page size and margins, of the document and of its first section
};

// Unknown words in a picture group that other programs need to draw it.
const QSet<QByteArray> &keptPictWords()
{
    static const QSet<QByteArray> s = {"picbmp", "picbpp", "wbmbitspixel", "wbmplanes", "wbmwidthbytes",
                                       "piccropl", "piccropr", "piccropt", "piccropb", "picscaled"};
    return s;
}

const QHash<QByteArray, int> &words()
{
    static const QHash<QByteArray, int> h = [] {
        QHash<QByteArray, int> m;
        const struct { const char *n; int w; } t[] = {
            {"rtf", WRtf}, {"ansi", WAnsi}, {"mac", WMac}, {"pc", WPc}, {"pca", WPca},
            {"ansicpg", WAnsicpg}, {"deff", WDeff}, {"fonttbl", WFonttbl}, {"f", WF},
            {"fcharset", WFcharset}, {"cpg", WCpg}, {"colortbl", WColortbl}, {"red", WRed},
            {"green", WGreen}, {"blue", WBlue}, {"pict", WPict}, {"pngblip", WPngblip},
            {"jpegblip", WJpegblip}, {"emfblip", WEmfblip}, {"wmetafile", WWmetafile},
            {"dibitmap", WDibitmap}, {"wbitmap", WWbitmap}, {"macpict", WMacpict},
            {"pmmetafile", WPmmetafile}, {"picw", WPicw}, {"pich", WPich}, {"picwgoal", WPicwgoal},
            {"pichgoal", WPichgoal}, {"picscalex", WPicscalex}, {"picscaley", WPicscaley},
            {"bin", WBin}, {"plain", WPlain}, {"b", WB}, {"i", WI}, {"ul", WUl}, {"ulnone", WUlnone},
            {"uld", WUl}, {"uldb", WUl}, {"ulw", WUl}, {"ulth", WUl}, {"uldash", WUl},
            {"uldashd", WUl}, {"uldashdd", WUl}, {"ulwave", WUl}, {"ulhwave", WUl}, {"ululdbwave", WUl},
            {"ulthd", WUl}, {"ulthdash", WUl}, {"ulldash", WUl}, {"ulthldash", WUl},
            {"strike", WStrike}, {"striked", WStriked}, {"v", WV}, {"fs", WFs}, {"cf", WCf},
            {"highlight", WHighlight}, {"cb", WCb}, {"uc", WUc}, {"u", WU}, {"pard", WPard},
            {"par", WPar}, {"line", WLine}, {"tab", WTab}, {"ql", WQl}, {"qr", WQr}, {"qc", WQc},
            {"qj", WQj}, {"li", WLi}, {"ri", WRi}, {"fi", WFi}, {"pn", WPn}, {"pnlvlblt", WPnlvlblt},
            {"pnlvlbody", WPnlvlbody}, {"pnlvlcont", WPnlvlcont}, {"listtable", WListtable},
            {"listoverridetable", WListoverridetable}, {"list", WList}, {"listid", WListid},
            {"listlevel", WListlevel}, {"levelnfc", WLevelnfc}, {"levelnfcn", WLevelnfc}, {"ls", WLs},
            {"listoverride", WListoverride}, {"cell", WCell}, {"nestcell", WNestcell}, {"row", WRow},
            {"nestrow", WNestrow}, {"emdash", WEmdash}, {"endash", WEndash}, {"lquote", WLquote},
            {"rquote", WRquote}, {"ldblquote", WLdblquote}, {"rdblquote", WRdblquote},
            {"bullet", WBullet}, {"emspace", WEmspace}, {"enspace", WEnspace}, {"qmspace", WQmspace},
            {"shppict", WShppict}, {"fldrslt", WFldrslt}, {"field", WField}, {"shp", WShp},
            {"shprslt", WShprslt}, {"object", WObject}, {"result", WResult},
            {"super", WSuper}, {"sub", WSub}, {"nosupersub", WNosupersub}, {"up", WUp}, {"dn", WDn},
            {"chcbpat", WChcbpat}, {"deleted", WDeleted}, {"sb", WSb}, {"sa", WSa}, {"sl", WSl},
            {"slmult", WSlmult}, {"ilvl", WIlvl}, {"page", WPage}, {"pagebb", WPagebb}, {"sect", WSect}, {"sectd", WSectd},
            {"sbknone", WSbknone}, {"sbkcol", WSbkcol}, {"sbkpage", WSbkpage}, {"sbkeven", WSbkeven},
            {"sbkodd", WSbkodd},
            {"column", WColumn}, {"chftn", WChftn}, {"footnote", WFootnote}, {"chatn", WChatn},
            {"annotation", WAnnotation}, {"atnid", WAtnid}, {"pnlvl", WPnlvl}, {"pndec", WPndec},
            {"pnucrm", WPnucrm}, {"pnlcrm", WPnlcrm}, {"pnucltr", WPnucltr}, {"pnlcltr", WPnlcltr},
            {"ftnnar", WFtnnar}, {"ftnnalc", WFtnnalc}, {"ftnnauc", WFtnnauc}, {"ftnnrlc", WFtnnrlc},
            {"ftnnruc", WFtnnruc}, {"aftnnar", WAftnnar}, {"aftnnalc", WAftnnalc}, {"aftnnauc", WAftnnauc},
            {"aftnnrlc", WAftnnrlc}, {"aftnnruc", WAftnnruc},
            {"trowd", WTrowd}, {"cellx", WCellx}, {"clmgf", WClmgf}, {"clmrg", WClmrg},
            {"clvmgf", WClvmgf}, {"clvmrg", WClvmrg}, {"intbl", WIntbl}, {"itap", WItap},
            {"trleft", WTrleft}, {"clbrdrt", WClbrdr}, {"clbrdrl", WClbrdr}, {"clbrdrb", WClbrdr},
            {"clbrdrr", WClbrdr}, {"nesttableprops", WNesttableprops},
            {"clcbpat", WClcbpat}, {"clcfpat", WClcfpat}, {"clshdng", WClshdng}, {"clvertalt", WClvertal},
            {"clvertalc", WClvertal}, {"clvertalb", WClvertal}, {"trrh", WTrrh},
            {"shpinst", WShpinst}, {"sp", WSp}, {"sn", WSn}, {"sv", WSv}, {"shpleft", WShpleft},
            {"shptop", WShptop}, {"shpright", WShpright}, {"shpbottom", WShpbottom}, {"fldinst", WFldinst},
            {"rtlpar", WRtlpar}, {"ltrpar", WLtrpar},
            {"levelstartat", WLevelstartat}, {"pnstart", WPnstart},
        };
        for (const auto &e : t)
            m.insert(e.n, e.w);
        // Looked up with the rest, so a word no one knows costs one lookup.
        for (const char *s : {"paperw", "paperh", "margl", "margr", "margt", "margb", "landscape", "facingp", "gutter"})
            m.insert(s, WDocPage);
        for (const char *s : {"pgwsxn", "pghsxn", "marglsxn", "margrsxn", "margtsxn", "margbsxn", "lndscpsxn",
                              "headery", "footery", "titlepg", "guttersxn"})
            m.insert(s, WSectPage);
        // Destinations whose content is not part of the text.
        const char *skip[] = {
            "stylesheet", "info", "header", "footer", "headerl", "headerr", "headerf", "footerl",
            "footerr", "footerf", "atnauthor", "atnref", "atndate",
            "pntext", "listtext", "nonshppict", "objdata", "objclass", "xe", "tc", "txe",
            "rxe", "bkmkstart", "bkmkend", "themedata", "colorschememapping", "latentstyles",
            "datastore", "generator", "rsidtbl", "xmlnstbl", "mmathPr", "pgdsctbl",
            "revtbl", "private", "template", "userprops", "docvar", "filetbl", "listpicture",
            "fchars", "lchars", "pnseclvl", "panose", "falt", "blipuid", "picprop", "do",
            "pntxta", "pntxtb", "leveltext", "levelnumbers", "ftnsep", "ftnsepc", "ftncn",
            "aftnsep", "aftnsepc", "aftncn", "wgrffmtfilter", "xmlopen", "xmlclose",
            "nonesttables", // plain text for readers without nested tables: the cells are read instead
        };
        for (const char *s : skip)
            m.insert(s, WSkipDest);
        return m;
    }();
    return h;
}

struct CharProps {
    int font = -1; // -1: the document's default font
    int fs = 24;
    bool b = false, i = false, ul = false, strike = false, hidden = false;
    bool deleted = false; // a tracked deletion: not part of the live text
    int cf = 0, hl = 0;
    int valign = 0; // 0 baseline, 1 superscript, 2 subscript
    bool shade = false; // the background came as shading, not highlighting
    int link = 0;       // in a hyperlink's shown text: its target's place in m_links, plus one
    bool unseen() const { return deleted; }
    bool operator==(const CharProps &o) const
    {
        return font == o.font && fs == o.fs && b == o.b && i == o.i && ul == o.ul && strike == o.strike
            && hidden == o.hidden && deleted == o.deleted && cf == o.cf && hl == o.hl && valign == o.valign
            && shade == o.shade && link == o.link;
    }
    bool operator!=(const CharProps &o) const { return !(*this == o); }
};

size_t qHash(const CharProps &c, size_t seed = 0)
{
    return qHashMulti(seed, c.font, c.fs, c.cf, c.hl, c.link,
                      (c.shade << 8) | (c.valign << 6) | (c.deleted << 5) | (c.b << 4) | (c.i << 3) | (c.ul << 2) | (c.strike << 1) | c.hidden);
}

struct ParaProps {
    int align = 0; // 0 left, 1 right, 2 centre, 3 justify
    int li = 0, ri = 0, fi = 0;
    int sb = 0, sa = 0, sl = 0; // spacing before, after, between lines (twips)
    bool slmult = false;        // sl is a multiple of single spacing (240 = 1)
    bool pagebb = false;        // a page break before the paragraph
    int list = 0; // classic form: 0 none, else a QTextListFormat::Style
    int ls = 0;   // list-table reference
    int ilvl = 0; // list level, 0 the outermost
    bool intbl = false; // the paragraph is in a table cell
    bool rtl = false; // right-to-left paragraph (\rtlpar)
    int pnStart = 1; // classic form: the number of its first item
};

constexpr int kMaxListLevels = 9;

struct State {
    CharProps c;
    ParaProps p;
    Dest dest = DText;
    int uc = 1;
    int pnKind = 0;  // classic list in a \pn group: 0 none, 1 bullets, 2 numbers
    int pnStyle = 0; // its number style (a QTextListFormat::Style), 0 decimal
    int pnLevel = 0; // and its level
    int pnStart = 1;  // the number its first item carries
    int pnBullet = 0; // the bullet its text names (a QTextListFormat::Style), 0 unknown
};

struct Font {
    int id = 0;
    QString name;
    int cp = 0; // 0: the document's code page
};

struct ListDef {
    int id = 0;
    int levels = 0;
    int nfc[kMaxListLevels] = {-1, -1, -1, -1, -1, -1, -1, -1, -1}; // number style per level
    int start[kMaxListLevels] = {1, 1, 1, 1, 1, 1, 1, 1, 1};      // first number per level
    int bullet[kMaxListLevels] = {};                                // bullet shape named, 0 unknown
};

struct Override {
    int listId = 0;
    int ls = 0;
};

struct Picture {
    QByteArray header;
    // The words that describe the picture (type, size, scale, bitmap form)
    // met after the header reached its bound: one of each, the last, so a
    // long run of other words cannot push them out.
    QList<QPair<QByteArray, QByteArray>> late;
    QByteArray bytes;
    // Characters of type words in the header: they do not count to its
    // bound, so a type word a save writes in front (found from the bytes)
    // leaves the same words kept when the file is read again.
    qsizetype typeChars = 0;
    int kind = 0; // 0 unknown, 1 png, 2 jpeg, 3 metafile, 4 dib
    int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
    bool tooBig = false;
    int half = -1; // pending high nibble
    int depth = 0;
};

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int charsetToCodePage(int cs)
{
    switch (cs) {
    case 0: return 1252;
    case 2: return 1252; // symbol: bytes kept as they are
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    default: return 0;
    }
}

// Joins cells as QTextTable::mergeCells does, but every paragraph keeps its
// looks: for each empty cell it joins, Qt gives the paragraph before that
// cell (the first cell's last one, or the last one of the cell before in
// the row above) the empty cell's looks. The cells the reader joins are the
// empty ones of a new row or column.
void mergeKeepingLooks(QTextTable *table, int row, int column, int rows, int columns)
{
    struct Kept {
        QTextCursor at; // moves with the text as Qt takes the cells' marks out
        QTextBlockFormat looks;
        QTextCharFormat font;
        QPointer<QTextList> list;
    };
    std::vector<Kept> kept;
    std::vector<int> joined; // where each empty cell joined starts
    for (int r = row; r < row + rows; ++r) {
        for (int c = column; c < column + columns; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.isValid() && cell.row() == r && cell.column() == c && (r != row || c != column)
                && cell.firstPosition() == cell.lastPosition())
                joined.push_back(cell.firstPosition());
        }
    }
    const QTextDocument *doc = table->document();
    for (int at : joined) {
        const QTextBlock before = doc->findBlock(at - 1);
        // A paragraph that is itself an empty cell going goes with it: the
        // one before both is the one that keeps its looks.
        if (std::find(joined.begin(), joined.end(), before.position()) == joined.end())
            kept.push_back({QTextCursor(before), before.blockFormat(), before.charFormat(), before.textList()});
    }
    table->mergeCells(row, column, rows, columns);
    for (Kept &k : kept) {
        if (k.at.blockFormat() != k.looks)
            k.at.setBlockFormat(k.looks);
        // A cell's first paragraph takes its font from the cell's own format.
        if (!k.font.isTableCellFormat() && k.at.blockCharFormat() != k.font)
            k.at.setBlockCharFormat(k.font);
        if (k.list && k.at.currentList() != k.list)
            k.list->add(k.at.block());
    }
}

// Adds columns as QTextTable::insertColumns does. In a table of one column
// with a cell spanning three rows or more, Qt's own call leaves holes in
// the grid and adds rows: such cells are split first and joined again after.
void insertColumnsKeepingSpans(QTextTable *table, int pos, int count)
{
    std::vector<std::pair<int, int>> spans; // first row, rows
    if (table->columns() == 1) {
        for (int r = 0; r < table->rows();) {
            const int rows = qMax(1, table->cellAt(r, 0).rowSpan());
            if (rows > 1) {
                spans.emplace_back(r, rows);
                table->splitCell(r, 0, 1, 1);
            }
            r += rows;
        }
    }
    table->insertColumns(pos, count);
    for (const auto &[row, rows] : spans)
        mergeKeepingLooks(table, row, pos == 0 ? count : 0, rows, 1);
}

class Reader {
public:
    Reader(const QByteArray &data, QTextCursor &cursor, const ReadOptions &opt)
        : m_d(data.constData()), m_n(data.size()), m_cursor(cursor), m_opt(opt)
    {
    }

    void run();

private:
    enum NoteKind { Footnote, Endnote, Comment };
    void parse();
    State &top() { return m_stack.back(); }

    // --- text -------------------------------------------------------------
    int currentCp()
    {
        const int idx = fontSlot(top().c.font);
        if (idx >= 0 && m_fonts[idx].cp)
            return m_fonts[idx].cp;
        return m_docCp;
    }

    int fontSlot(int id)
    {
        if (id < 0)
            id = m_deff;
        auto it = m_fontIndex.constFind(id);
        return it == m_fontIndex.constEnd() ? -1 : it.value();
    }

    QString decode(const QByteArray &bytes, int cp)
    {
        if (cp == 1252 || cp == 0)
            return fromCp1252(bytes);
        auto it = m_decoders.find(cp);
        if (it == m_decoders.end()) {
            QByteArray name;
            switch (cp) {
            case 932: name = "Shift_JIS"; break;
            case 936: name = "GBK"; break;
            case 949: name = "windows-949"; break;
            case 950: name = "Big5"; break;
            case 437: name = "IBM437"; break;
            case 850: name = "IBM850"; break;
            case 10000: name = "macintosh"; break;
            case 65001: name = "UTF-8"; break;
            default: name = "windows-" + QByteArray::number(cp); break;
            }
            auto dec = std::make_shared<QStringDecoder>(name.constData());
            it = m_decoders.insert(cp, dec->isValid() ? dec : nullptr);
        }
        if (!it.value())
            return fromCp1252(bytes);
        QStringDecoder &d = *it.value();
        QString s = d.decode(bytes);
        d.resetState();
        return s;
    }

    static QString fromCp1252(const QByteArray &bytes)
    {
        static const char16_t high[32] = {
            0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D, 0x017D, 0x8F,
            0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D, 0x017E, 0x0178};
        QString s(bytes.size(), Qt::Uninitialized);
        QChar *out = s.data();
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const uchar b = uchar(bytes[i]);
            out[i] = (b >= 0x80 && b < 0xA0) ? QChar(high[b - 0x80]) : QChar(b);
        }
        return s;
    }

    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        const QString s = decode(m_bytes, m_bytesCp);
        m_bytes.clear();
        appendText(s);
    }

    void textByte(char ch, bool escaped = false)
    {
        State &st = top();
        switch (st.dest) {
        case DText:
            if (m_ucSkip > 0) {
                --m_ucSkip;
                return;
            }
            if (st.c.unseen())
                return;
            {
                const int cp = currentCp();
                if (!m_bytes.isEmpty() && cp != m_bytesCp)
                    flushBytes();
                m_bytesCp = cp;
                m_bytes.append(ch);
            }
            return;
        case DFontTbl:
            if (m_ucSkip > 0) {
                --m_ucSkip;
                return;
            }
            if (ch == ';' && !escaped) {
                flushBytes();
                if (!m_fonts.isEmpty())
                    m_fonts.last().name = m_fonts.last().name.trimmed();
                tablesChanged();
                m_fontOpen = false;
                return;
            }
            if (m_fontOpen && !m_fonts.isEmpty() && m_fonts.last().name.size() < kMaxFontName) {
                m_bytesCp = currentFontEntryCp();
                m_bytes.append(ch);
            }
            return;
        case DColorTbl:
            if (ch == ';' && !escaped) {
                if (m_colors.size() < kMaxTableEntries)
                    m_colors.append(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
                tablesChanged();
                m_colorSet = false;
                m_red = m_green = m_blue = 0;
            }
            return;
        case DShapeName:
            if (m_shapeName.size() < 64)
                m_shapeName.append(ch);
            return;
        case DFldinst:
            if (m_ucSkip > 0) {
                --m_ucSkip;
                return;
            }
            if (m_fldinstBytes.size() + m_fldinst.size() < kMaxFieldInstruction)
                m_fldinstBytes.append(ch);
            return;
        case DPict: {
            const int v = hexValue(ch);
            if (v < 0 || m_pict.tooBig)
                return;
            if (m_pict.half < 0) {
                m_pict.half = v;
            } else {
                if (m_pict.bytes.size() >= rtfpic::kMaxBytes) {
                    m_pict.tooBig = true;
                    m_pict.bytes.clear();
                    return;
                }
                m_pict.bytes.append(char((m_pict.half << 4) | v));
                m_pict.half = -1;
            }
            return;
        }
        case DMarker:
            if (m_ucSkip > 0) {
                --m_ucSkip;
                return;
            }
            if (m_marker.size() < 8)
                m_marker += QChar(uchar(ch));
            return;
        default:
            return;
        }
    }

    // --- list markers -------------------------------------------------------
    // The text of a list level (\leveltext) or of a classic bullet (\pntxtb)
    // names the bullet shown; the rest of these groups is not read.
    bool markerWord(const QByteArray &w, int id, bool hasParam, int param)
    {
        State &st = top();
        if (st.dest == DMarker) {
            if (id == WU && hasParam) {
                const int u = param < 0 ? param + 65536 : param;
                if (m_marker.size() < 8 && u > 0 && u <= 0xFFFF)
                    m_marker += QChar(char16_t(u));
                m_ucSkip = st.uc;
            }
            return true;
        }
        if (id == WSkipDest && m_overflow == 0
            && ((st.dest == DListTable && w == "leveltext") || (st.dest == DPn && w == "pntxtb")
                || (st.dest == DText && w == "listtext" && m_stack.size() > 2))) {
            m_marker.clear();
            st.dest = DMarker;
            return true;
        }
        return false;
    }

    void endMarker()
    {
        State &st = top();
        if (st.dest == DText) {
            m_paraMarker = m_marker; // the paragraph's own marker (\listtext)
            m_marker.clear();
            return;
        }
        const int bullet = bulletOfMarker(m_marker);
        m_marker.clear();
        if (st.dest == DPn) {
            st.pnBullet = bullet;
        } else if (st.dest == DListTable && !m_lists.isEmpty()) {
            ListDef &l = m_lists.last();
            const int lv = qMax(0, l.levels - 1);
            if (lv < kMaxListLevels)
                l.bullet[lv] = bullet;
        }
    }

    int currentFontEntryCp()
    {
        if (!m_fonts.isEmpty() && m_fonts.last().cp)
            return m_fonts.last().cp;
        return m_docCp;
    }

    void appendText(const QString &s)
    {
        State &st = top();
        if (st.dest == DFontTbl) {
            if (m_fontOpen && !m_fonts.isEmpty()) {
                QString &name = m_fonts.last().name;
                name += s;
                name.truncate(kMaxFontName);
                tablesChanged();
            }
            return;
        }
        if (st.dest != DText || st.c.unseen())
            return;
        ensureBlock();
        if (m_spaceAfterMark) {
            // A note's number stands apart from its text, as shown there.
            m_spaceAfterMark = false;
            if (!s.isEmpty() && !s.at(0).isSpace() && top().c.valign == 0)
                appendRun(QStringLiteral(" "));
        }
        if (m_cellPending) {
            m_cellPending = false;
            appendRun(QStringLiteral("\t"));
        }
        appendRun(s);
    }

    void appendRun(const QString &s)
    {
        if (!m_run.isEmpty() && m_runProps != top().c)
            flushRun();
        if (m_run.isEmpty())
            m_runProps = top().c;
        m_run += s;
        m_content = true;
    }

    void flushRun()
    {
        if (m_run.isEmpty())
            return;
        m_tailFormat = charFormat(m_runProps);
        m_cursor.insertText(m_run, m_tailFormat);
        m_tailKnown = true;
        m_run.clear();
    }

    // Formats by the properties they come from. A document has a few and
    // switches among them all the time; building one anew for each run of
    // text costs more than inserting the text.
    QTextCharFormat charFormat(const CharProps &c)
    {
        auto it = m_formats.constFind(c);
        if (it != m_formats.constEnd())
            return it.value();
        QTextCharFormat f;
        const int slot = fontSlot(c.font);
        QString family = slot >= 0 ? m_fonts[slot].name.trimmed() : QString();
        if (family.isEmpty())
            family = m_opt.defaultFamily;
        f.setFontFamilies(QStringList{family});
        f.setFontPointSize(c.fs / 2.0);
        f.setFontWeight(c.b ? QFont::Bold : QFont::Normal);
        f.setFontItalic(c.i);
        f.setFontUnderline(c.ul);
        f.setFontStrikeOut(c.strike);
        if (c.cf >= 0 && c.cf < m_colors.size() && m_colors[c.cf].isValid())
            f.setForeground(m_colors[c.cf]);
        if (c.hl > 0 && c.hl < m_colors.size() && m_colors[c.hl].isValid()) {
            f.setBackground(m_colors[c.hl]);
            if (c.shade)
                f.setProperty(ShadingProperty, true);
        }
        if (c.valign)
            f.setVerticalAlignment(c.valign == 1 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
        if (c.link > 0 && c.link <= m_links.size()) {
            f.setAnchor(true);
            f.setAnchorHref(m_links[c.link - 1]);
        }
        if (c.hidden)
            hide(f);
        if (m_formats.size() >= kMaxCachedFormats)
            m_formats.clear();
        m_formats.insert(c, f);
        return f;
    }

    // Hidden text keeps its place and its own attributes, but takes (next to)
    // no room and leaves no ink, on screen and on paper. Its colour keeps its
    // value with no opacity, so it is written back as it came.
    static void hide(QTextCharFormat &f)
    {
        f.setProperty(HiddenProperty, true);
        f.setFontStretch(1);
        f.setFontLetterSpacingType(QFont::PercentageSpacing);
        f.setFontLetterSpacing(1);
        if (f.hasProperty(QTextFormat::ForegroundBrush)) {
            QColor c = f.foreground().color();
            c.setAlpha(0);
            f.setForeground(c);
        } else {
            f.setForeground(QBrush(Qt::NoBrush));
        }
    }

    // The font or colour table changed: formats made before may be stale.
    void tablesChanged() { m_formats.clear(); }

    // --- paragraphs ---------------------------------------------------------
    void ensureBlock()
    {
        syncTable();
        if (m_parPending) {
            m_parPending = false;
            // What insertBlock() would look up (the block's format, the
            // format of the text before the caret) is known when the
            // paragraph ended in a run of ours: two walks of the document's
            // trees saved per paragraph. A paragraph outside lists goes in
            // with the format its properties give so far, which spares
            // setting it again at its end (list membership is left to
            // applyPara).
            if (m_blockFormatKnown && m_tailKnown) {
                if (!listKindOf(top().p))
                    m_blockFormat = paraFormat(top().p);
                m_cursor.insertBlock(m_blockFormat, m_tailFormat);
            } else {
                m_cursor.insertBlock();
            }
            m_tailKnown = false;
        }
    }

    // The list style of a paragraph: 0 outside lists, else a
    // QTextListFormat::Style. A reference to a list we do not know shows as
    // bullets, the text being what matters.
    int listKindOf(const ParaProps &p)
    {
        if (p.list)
            return p.list;
        if (!p.ls)
            return 0;
        for (const Override &o : m_overrides) {
            if (o.ls != p.ls)
                continue;
            for (const ListDef &l : m_lists)
                if (l.id == o.listId) {
                    const int lv = qBound(0, p.ilvl, kMaxListLevels - 1);
                    if (l.nfc[lv] == 23 && l.bullet[lv])
                        return l.bullet[lv];
                    return styleOfNfc(l.nfc[lv], p.ilvl);
                }
            break;
        }
        // A list the tables do not describe: what its marker shows ("o" is
        // a bullet, "o." a letter).
        const int bullet = bulletOfMarker(m_paraMarker);
        if (bullet && !m_paraMarker.contains(QLatin1Char('.')) && !m_paraMarker.contains(QLatin1Char(')')))
            return bullet;
        if (const int style = markerNumber(m_paraMarker).first)
            return style;
        if (bullet)
            return bullet;
        return bulletStyle(p.ilvl);
    }

    // The number style and number a list marker's text shows ("5.", "(c)",
    // "iv."), or {0, 1} when it shows no number.
    static QPair<int, int> markerNumber(const QString &marker)
    {
        QString t;
        for (const QChar ch : marker)
            if (ch.isLetterOrNumber() && ch.unicode() < 0x80)
                t += ch;
            else if (!t.isEmpty())
                break;
        if (t.isEmpty() || t.size() > 6)
            return {0, 1};
        bool ok = false;
        if (const int n = t.toInt(&ok); ok)
            return {QTextListFormat::ListDecimal, qBound(0, n, 32767)};
        const QString roman = t.toLower();
        if (roman.size() > 1 || roman == QLatin1String("i")) {
            static const QString numerals = QStringLiteral("ivxlc");
            static const int values[] = {1, 5, 10, 50, 100};
            int n = 0, prev = 0;
            for (int i = roman.size() - 1; i >= 0; --i) {
                const int at = int(numerals.indexOf(roman[i]));
                if (at < 0)
                    return {0, 1};
                const int v = values[at];
                n += v < prev ? -v : v;
                prev = qMax(prev, v);
            }
            return {t[0].isUpper() ? QTextListFormat::ListUpperRoman : QTextListFormat::ListLowerRoman, qMax(1, n)};
        }
        if (t.size() == 1 && t[0].isLetter())
            return {t[0].isUpper() ? QTextListFormat::ListUpperAlpha : QTextListFormat::ListLowerAlpha,
                    t[0].toLower().unicode() - 'a' + 1};
        return {0, 1};
    }

    // The number the first item of a paragraph's list carries.
    int listStartOf(const ParaProps &p) const
    {
        if (p.list)
            return p.pnStart;
        for (const Override &o : m_overrides) {
            if (o.ls != p.ls)
                continue;
            for (const ListDef &l : m_lists)
                if (l.id == o.listId)
                    return l.start[qBound(0, p.ilvl, kMaxListLevels - 1)];
            break;
        }
        return markerNumber(m_paraMarker).second;
    }

    // The bullet shape a list marker's text shows, 0 when it is no bullet
    // we know (the marker's font decides what Symbol and Wingdings show).
    static int bulletOfMarker(const QString &marker)
    {
        for (const QChar ch : marker) {
            switch (ch.unicode()) {
            case 0x2022: case 0x00B7: case 0x25CF: case 0xF0B7: return QTextListFormat::ListDisc;
            case 0x25E6: case 0x25CB: case 'o': case 0xF06F: return QTextListFormat::ListCircle;
            case 0x25AA: case 0x25A0: case 0x00A7: case 0xF0A7: return QTextListFormat::ListSquare;
            default: break;
            }
        }
        return 0;
    }

    // Bullets change shape with depth, as word processors show them.
    static int bulletStyle(int level)
    {
        static const int shapes[3] = {QTextListFormat::ListDisc, QTextListFormat::ListCircle, QTextListFormat::ListSquare};
        return shapes[qBound(0, level, kMaxListLevels - 1) % 3];
    }

    static int styleOfNfc(int nfc, int level)
    {
        switch (nfc) {
        case 1: return QTextListFormat::ListUpperRoman;
        case 2: return QTextListFormat::ListLowerRoman;
        case 3: return QTextListFormat::ListUpperAlpha;
        case 4: return QTextListFormat::ListLowerAlpha;
        case 23: return bulletStyle(level);
        case 255: return 0;
        default: return QTextListFormat::ListDecimal;
        }
    }

    static QTextBlockFormat paraFormat(const ParaProps &p)
    {
        QTextBlockFormat bf;
        switch (p.align) {
        case 1: bf.setAlignment(Qt::AlignRight); break;
        case 2: bf.setAlignment(Qt::AlignHCenter); break;
        case 3: bf.setAlignment(Qt::AlignJustify); break;
        default: bf.setAlignment(Qt::AlignLeft); break;
        }
        bf.setLeftMargin(p.li / 15.0);
        bf.setRightMargin(p.ri / 15.0);
        bf.setTextIndent(p.fi / 15.0);
        // Spacing only where the document sets it, so paragraphs without
        // keep the format they always had.
        if (p.sb)
            bf.setTopMargin(p.sb / 15.0);
        if (p.sa)
            bf.setBottomMargin(p.sa / 15.0);
        if (p.sl > 0 && p.slmult)
            bf.setLineHeight(p.sl * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else if (p.sl > 0)
            bf.setLineHeight(p.sl / 15.0, QTextBlockFormat::MinimumHeight);
        else if (p.sl < 0)
            bf.setLineHeight(-p.sl / 15.0, QTextBlockFormat::FixedHeight);
        if (p.pagebb)
            bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        if (p.rtl)
            bf.setLayoutDirection(Qt::RightToLeft);
        return bf;
    }

    static bool isBullet(int kind)
    {
        return kind == QTextListFormat::ListDisc || kind == QTextListFormat::ListCircle
            || kind == QTextListFormat::ListSquare;
    }

    void applyPara()
    {
        const ParaProps &p = top().p;
        QTextBlockFormat bf = paraFormat(p);
        if (m_sectBefore) {
            m_breakBefore = m_breakBefore || m_sbkPage;
            m_sectBefore = false;
        }
        if (m_breakBefore) {
            bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            m_breakBefore = false;
        }
        const int kind = listKindOf(p);
        const int level = qBound(0, p.ilvl, kMaxListLevels - 1);
        // A paragraph outside lists, or at a shallower level, ends the
        // deeper lists: a later item there starts a list of its own.
        if (!kind || !m_prevInList)
            m_levelCount = 0;
        else if (m_levelCount > level + 1)
            m_levelCount = level + 1;
        ListLevel *at = level < m_levelCount ? &m_levels[level] : nullptr;
        bool continues = false;
        if (kind)
            continues = at && at->list && at->kind == kind && at->ls == p.ls
                && (!isBullet(kind) || at->items < kMaxBulletsPerList);
        // A numbered list the document interrupted (the same \ls after other
        // paragraphs or another list) goes on counting where it stopped.
        if (kind && !continues && p.ls && level == 0 && !isBullet(kind)) {
            const auto known = m_lsLists.constFind(p.ls);
            if (known != m_lsLists.constEnd() && known.value().list && known.value().kind == kind) {
                m_levels[0] = known.value();
                m_levelCount = 1;
                at = &m_levels[0];
                continues = true;
            }
        }
        // The marker stands in the hanging room: the text starts at the
        // left indent, as other word processors place it.
        if (kind && p.fi < 0) {
            bf.setTextIndent(0);
            bf.setProperty(ListFirstIndentProperty, p.fi / 15.0);
        }
        // Joining a list costs the list's length (Qt marks all its items
        // changed), so a long list built item by item takes the square of its
        // length. The new block is already in the list it continues (it took
        // the previous block's format): the format goes in with the list's
        // index at once, with no leaving and joining again. Bullets, which
        // need no count, go in lists of a bounded length: they show and save
        // the same.
        if (continues) {
            bf.setObjectIndex(at->list->objectIndex());
            ++at->items;
        }
        if (continues && level == 0 && p.ls)
            m_lsLists.insert(p.ls, *at);
        // A new block takes the format of the block before it, and most
        // paragraphs share one format: setting it again would walk the
        // document's block tree for nothing.
        if (!m_blockFormatKnown || bf != m_blockFormat) {
            m_cursor.setBlockFormat(bf);
            m_blockFormat = bf;
        }
        if (!m_content && m_table) {
            // A cell's first block holds its spans, and its format is the
            // cell's: the shading and alignment there are the row's alone
            // (one read into a cell joined to the one above would stay).
            QTextCharFormat cf = charFormat(top().c);
            const QTextTableCell cell = m_table->cellAt(m_cursor);
            if (cell.isValid() && cell.firstPosition() == m_cursor.block().position()) {
                cf.clearProperty(QTextFormat::BackgroundBrush);
                cf.clearProperty(QTextFormat::TextVerticalAlignment);
            }
            m_cursor.mergeBlockCharFormat(cf);
        } else if (!m_content) {
            m_cursor.setBlockCharFormat(charFormat(top().c));
        }
        if (kind && !continues) {
            QTextListFormat lf;
            const int start = isBullet(kind) ? 1 : listStartOf(p);
            setListStyle(lf, QTextListFormat::Style(kind), start);
            // The paragraph's own indent places the list; a nested level
            // whose paragraph has none is indented by its depth.
            lf.setIndent(level && !p.li ? level : 0);
            if (level)
                lf.setProperty(ListLevelProperty, level);
            for (int k = m_levelCount; k < level; ++k)
                m_levels[k] = ListLevel(); // levels skipped over hold no list
            m_levels[level].list = m_cursor.createList(lf);
            m_levels[level].kind = kind;
            m_levels[level].items = 1;
            m_levels[level].ls = p.ls;
            if (p.ls && level == 0)
                m_lsLists.insert(p.ls, m_levels[0]);
            m_levelCount = level + 1;
            m_blockFormat = m_cursor.blockFormat(); // now with the new list's index
        }
        m_blockFormatKnown = true;
        m_prevInList = kind != 0;
    }

    void endParagraph()
    {
        flushBytes();
        flushRun();
        m_cellPending = false;
        m_spaceAfterMark = false;
        ensureBlock();
        applyPara();
        m_paraMarker.clear();
        m_parPending = true;
        m_content = false;
    }

    // --- pictures -----------------------------------------------------------
    void finishPicture()
    {
        Picture pic = std::move(m_pict);
        m_pict = Picture();
        if (pic.tooBig || pic.bytes.isEmpty())
            return;
        const State &st = top();
        if (st.dest == DShapeValue) {
            // A shape's picture: shown where the shape ends, at its size.
            m_shape.pic = std::move(pic);
            m_shape.hasPic = true;
            return;
        }
        if (st.dest != DText || st.c.unseen() || st.c.hidden)
            return;
        const int sx = qBound(1, pic.scalex, 1000), sy = qBound(1, pic.scaley, 1000);
        for (const auto &item : pic.late)
            pic.header += item.second;
        if (pic.kind == 0)
            detectKind(pic);
        const bool metric = pic.kind == 3;
        auto twips = [&](int goal, int size, int scale) -> int {
            qint64 t = goal > 0 ? goal : (metric ? qint64(size) * 1440 / 2540 : qint64(size) * 15);
            t = t * scale / 100;
            return int(qBound<qint64>(0, t, qint64(rtfpic::kMaxPixels) * 15));
        };
        const int wt = twips(pic.goalw, pic.picw, sx), ht = twips(pic.goalh, pic.pich, sy);
        rtfpic::Kind kind = rtfpic::Opaque;
        QByteArray bytes = pic.bytes;
        QByteArray header = pic.header;
        if (pic.kind == 1) {
            kind = rtfpic::Png;
        } else if (pic.kind == 2) {
            kind = rtfpic::Jpeg;
        } else if (pic.kind == 4) {
            // A device-independent bitmap: shown and kept as PNG. One that
            // cannot be decoded, or not encoded as PNG (too wide for it),
            // stays a box and is written back as it came.
            const QImage img = dibToImage(pic.bytes);
            QByteArray png;
            if (!img.isNull()) {
                QBuffer buf(&png);
                buf.open(QIODevice::WriteOnly);
                if (!img.save(&buf, "PNG") || png.size() > rtfpic::kMaxBytes)
                    png.clear();
            }
            if (!png.isEmpty()) {
                bytes = png;
                header = "\\pngblip\\picw" + QByteArray::number(img.width()) + "\\pich"
                    + QByteArray::number(img.height()) + "\\picwgoal" + QByteArray::number(wt ? wt : img.width() * 15)
                    + "\\pichgoal" + QByteArray::number(ht ? ht : img.height() * 15);
                kind = rtfpic::Png;
            }
        }
        ensureBlock();
        flushBytes();
        flushRun();
        m_cursor.insertImage(rtfpic::makeFormat(m_cursor.document(), kind, bytes, header, wt, ht));
        m_tailKnown = false;
        m_content = true;
    }

    // A picture group without a type word: the type its bytes show, written
    // into its header so the picture is shown and saved as what it is.
    static void detectKind(Picture &pic)
    {
        const QByteArray &b = pic.bytes;
        auto u32 = [&b](int o) {
            return quint32(uchar(b[o])) | quint32(uchar(b[o + 1])) << 8 | quint32(uchar(b[o + 2])) << 16
                | quint32(uchar(b[o + 3])) << 24;
        };
        QByteArray word;
        if (b.startsWith("\x89PNG\r\n\x1a\n")) {
            pic.kind = 1;
            word = "\\pngblip";
        } else if (b.startsWith("\xff\xd8\xff")) {
            pic.kind = 2;
            word = "\\jpegblip";
        } else if (b.size() >= 44 && u32(0) == 1 && b.mid(40, 4) == " EMF") {
            pic.kind = 3;
            word = "\\emfblip";
        } else if (b.size() >= 18 && (b.startsWith(QByteArray("\x01\x00\x09\x00", 4))
                                      || b.startsWith(QByteArray("\x02\x00\x09\x00", 4)))) {
            pic.kind = 3;
            word = "\\wmetafile8";
        } else if (b.size() >= 14 + 40 && b.startsWith("BM") && !dibToImage(b.mid(14)).isNull()) {
            // A whole bitmap file: the picture is the bitmap inside it.
            pic.bytes = b.mid(14);
            pic.kind = 4;
            word = "\\dibitmap0";
        } else if (b.size() >= 40 && (u32(0) == 40 || u32(0) == 108 || u32(0) == 124) && !dibToImage(b).isNull()) {
            pic.kind = 4;
            word = "\\dibitmap0";
        }
        pic.header.prepend(word);
        pic.typeChars += word.size();
    }

    static QImage dibToImage(const QByteArray &dib)
    {
        if (dib.size() < 40)
            return QImage();
        auto u32 = [&](int o) { return quint32(uchar(dib[o])) | quint32(uchar(dib[o + 1])) << 8 | quint32(uchar(dib[o + 2])) << 16 | quint32(uchar(dib[o + 3])) << 24; };
        auto u16 = [&](int o) { return quint32(uchar(dib[o])) | quint32(uchar(dib[o + 1])) << 8; };
        const quint32 hsize = u32(0);
        if (hsize < 12 || hsize > quint32(dib.size()))
            return QImage();
        quint32 bits = hsize >= 40 ? u16(14) : u16(10);
        quint32 used = hsize >= 40 ? u32(32) : 0;
        quint32 compression = hsize >= 40 ? u32(16) : 0;
        quint32 palette = used ? used : (bits <= 8 ? (1u << bits) : 0);
        if (palette > 256)
            palette = 256;
        quint32 offset = 14 + hsize + palette * (hsize == 12 ? 3 : 4);
        if (compression == 3 && hsize == 40)
            offset += 12;
        // A cut-off bitmap gets its missing pixels as zeros (black): the image
        // reader would leave them as whatever memory held, which would then be
        // shown and saved.
        qsizetype need = dib.size();
        if (compression == 0 || compression == 3) {
            const qint64 w = hsize >= 40 ? qint64(qint32(u32(4))) : qint64(u16(4));
            const qint64 h = hsize >= 40 ? qint64(qint32(u32(8))) : qint64(u16(6));
            const qint64 rowBytes = (qAbs(w) * bits + 31) / 32 * 4;
            // Width and height come from the file: bound each before the
            // product so it cannot overflow.
            if (rowBytes > rtfpic::kMaxBytes || qAbs(h) > rtfpic::kMaxBytes)
                return QImage();
            const qint64 bytes = qint64(offset) - 14 + rowBytes * qAbs(h);
            if (bytes > rtfpic::kMaxBytes)
                return QImage();
            need = qMax(need, qsizetype(bytes));
        }
        QByteArray file("BM");
        const quint32 total = 14 + quint32(need);
        for (quint32 v : {total, 0u, offset})
            for (int k = 0; k < 4; ++k)
                file.append(char((v >> (8 * k)) & 0xff));
        file.append(dib);
        file.append(need - dib.size(), '\0');
        QImage img;
        img.loadFromData(file, "BMP");
        return img;
    }

    // --- tables -------------------------------------------------------------
    // Rows are read into a QTextTable as they come. The grid's columns are the
    // right edges (\cellx) met so far; a row with an edge between two known
    // ones splits that column, the rows before spanning both halves. A cell
    // wider than one column (LibreOffice writes merged cells so) spans them;
    // \clmrg and \clvmrg cells join the cell before and the cell above.
    enum CellMerge : quint8 { MergeNext = 1, VMergeNext = 2 };
    struct CellDef {
        int right = 0;
        quint8 merge = 0;
        quint8 valign = 0;       // 0 top, 1 centre, 2 bottom
        int cbpat = 0, cfpat = 0; // shading colours (colour table; 0: none)
        int shading = 0;          // of the pattern colour, hundredths of a percent
    };
    static constexpr int kMaxCells = 64;       // RTF allows 63 a row
    static constexpr int kMaxTableRows = 2000; // a longer table goes on in another

    // Brings the cursor where the paragraph being read belongs: into the
    // table's current cell, or out of the table after it.
    void syncTable()
    {
        const bool want = (top().p.intbl || m_forceCell) && top().dest == DText && !m_note;
        if (!want) {
            if (m_table) {
                flushRun();
                leaveTable();
            }
            return;
        }
        if (m_table && m_rowDone && m_table->rows() >= kMaxTableRows) {
            flushRun();
            leaveTable();
        }
        if (!m_table)
            startTable();
        if (m_rowDone)
            startRow();
        if (!m_cellEntered)
            enterCell();
    }

    // Lists do not run into a table, from cell to cell, or out of it (a
    // numbered list goes on counting by its list-table reference): which
    // paragraphs lie between two cells' items changes as cells and columns
    // are added, and a paragraph the table cut off or a cell left without
    // its mark is written back with one.
    void endListsAtTable() { m_prevInList = false; }

    void startTable()
    {
        flushRun();
        endListsAtTable();
        QTextTableFormat tf;
        tf.setCellSpacing(0);
        tf.setCellPadding(4);
        tf.setBorder(0);
        // Inserted at the end of the paragraph before: the table follows it
        // and the block Qt keeps after a table takes the next paragraph.
        m_table = m_cursor.insertTable(1, 1, tf);
        m_edges.clear();
        m_left = m_defs.empty() ? 0 : m_trleft;
        m_row = -1;
        m_rowDone = true;
        m_tableBorder = false;
        m_parPending = false;
        m_content = false;
    }

    // The grid column whose right edge is `x`, made when missing.
    int edgeColumn(int x)
    {
        for (int j = 0; j < int(m_edges.size()); ++j) {
            if (qAbs(m_edges[j] - x) <= kTableEdgeSlack)
                return j;
            if (m_edges[j] > x) {
                if (m_table->columns() >= kMaxCells)
                    return j;
                // Split column j: its cells so far span both halves (the
                // new one on the right, so each cell keeps its text first).
                insertColumnsKeepingSpans(m_table, j + 1, 1);
                for (int r = 0; r < m_table->rows(); ++r) {
                    const QTextTableCell c = m_table->cellAt(r, j);
                    if (c.isValid() && c.row() == r && c.column() + c.columnSpan() - 1 == j)
                        mergeKeepingLooks(m_table, r, c.column(), c.rowSpan(), c.columnSpan() + 1);
                }
                m_edges.insert(m_edges.begin() + j, x);
                return j;
            }
        }
        if (m_edges.empty() && m_table->columns() == 1) {
            m_edges.push_back(x); // the column the table was made with
            return 0;
        }
        if (m_table->columns() >= kMaxCells)
            return m_table->columns() - 1;
        insertColumnsKeepingSpans(m_table, m_table->columns(), 1);
        m_edges.push_back(x);
        return m_table->columns() - 1;
    }

    void startRow()
    {
        m_rowDone = false;
        m_cell = 0;
        m_cellEntered = false;
        m_rowCols.clear();
        m_tableBorder = m_tableBorder || m_defBorder;
        if (m_rowHeight)
            m_extras.drop(QStringLiteral("row height")); // Qt's tables have none
        // The grid first, the rows before this one spanning new columns.
        std::vector<int> ends;
        if (m_edges.size() == size_t(m_table->columns()) || m_row < 0) {
            int prev = m_left;
            // The edges are bounded as a whole (88 in from the table's left),
            // not each from the one before: a merged cell written back as one
            // wider cell then reads to the same edge.
            for (const CellDef &d : m_defs) {
                const int x = tableEdge(m_left, prev, d.right);
                prev = x;
                ends.push_back(edgeColumn(x));
            }
        } // else a table without widths: cells are placed as they come
        if (m_row >= 0)
            m_table->appendRows(1);
        ++m_row;
        for (size_t i = 0; i < ends.size(); ++i) {
            const int start = i ? ends[i - 1] + 1 : 0;
            const int end = ends[i];
            if (start > end) { // squeezed out by the bound on columns
                m_rowCols.push_back(m_rowCols.empty() ? 0 : m_rowCols.back());
                continue;
            }
            if ((m_defs[i].merge & MergeNext) && !m_rowCols.empty()) {
                mergeKeepingLooks(m_table, m_row, m_rowCols.back(), 1, end - m_rowCols.back() + 1);
                m_rowCols.push_back(m_rowCols.back());
                continue;
            }
            if (end > start)
                mergeKeepingLooks(m_table, m_row, start, 1, end - start + 1);
            m_rowCols.push_back(start);
        }
        if (m_row > 0) {
            for (size_t i = 0; i < m_rowCols.size(); ++i) {
                if (!(m_defs[i].merge & VMergeNext) || (i && m_rowCols[i] == m_rowCols[i - 1]))
                    continue;
                const QTextTableCell cur = m_table->cellAt(m_row, m_rowCols[i]);
                const QTextTableCell above = m_table->cellAt(m_row - 1, m_rowCols[i]);
                if (cur.isValid() && above.isValid() && above.column() == cur.column()
                    && above.columnSpan() == cur.columnSpan() && cur.row() == m_row)
                    mergeKeepingLooks(m_table, above.row(), cur.column(), m_row - above.row() + 1, cur.columnSpan());
            }
        }
    }

    // Puts the cursor at the end of the row's current cell; a cell mark
    // past the row's cells adds a column.
    void enterCell()
    {
        int col = 0;
        if (size_t(m_cell) < m_rowCols.size()) {
            col = m_rowCols[m_cell];
        } else {
            if (!m_rowCols.empty()) {
                const QTextTableCell last = m_table->cellAt(m_row, m_rowCols.back());
                col = last.column() + last.columnSpan();
            }
            if (col >= m_table->columns()) {
                if (m_table->columns() < kMaxCells) {
                    insertColumnsKeepingSpans(m_table, m_table->columns(), 1);
                    if (m_edges.size() + 1 == size_t(m_table->columns())) {
                        // An inch wide, within the widest edge as a row's edges are.
                        const int prev = m_edges.empty() ? m_left : m_edges.back();
                        m_edges.push_back(tableEdge(m_left, prev, qint64(prev) + 1440));
                    }
                }
                col = qMin(col, m_table->columns() - 1);
            }
            while (m_rowCols.size() <= size_t(m_cell))
                m_rowCols.push_back(col);
        }
        const QTextTableCell c = m_table->cellAt(m_row, col);
        m_cursor.setPosition(c.lastCursorPosition().position());
        // A cell that holds text already (one joined to the cell above or
        // before) takes what follows as paragraphs of its own.
        m_parPending = c.firstPosition() != c.lastPosition();
        // A mark of a cell joined to the one above or before, with nothing
        // of its own, leaves that cell's paragraph as it is, also an empty one.
        const bool joined = c.row() != m_row || (m_cell > 0 && m_rowCols[m_cell] == m_rowCols[m_cell - 1]);
        m_joinedAt = m_parPending || joined ? m_cursor.position() : -1;
        m_cellEntered = true;
        endListsAtTable();
        cursorMoved();
    }

    // The cursor went elsewhere: what was known of its block no longer holds.
    void cursorMoved()
    {
        m_content = false;
        m_blockFormatKnown = false;
        m_tailKnown = false;
    }

    void endCell()
    {
        flushBytes();
        flushRun();
        m_cellPending = false;
        m_spaceAfterMark = false;
        m_forceCell = true;
        syncTable();
        // The cell's mark ends a paragraph, an empty one after a paragraph
        // mark too; a cell joined to another adds none unless it has text.
        if (m_joinedAt != m_cursor.position()) {
            ensureBlock();
            applyPara();
        }
        m_joinedAt = -1;
        m_forceCell = false;
        m_parPending = false;
        m_content = false;
        ++m_cell;
        m_cellEntered = false;
    }

    void endRow()
    {
        if (m_content || !m_bytes.isEmpty() || !m_run.isEmpty())
            endCell(); // text after the last cell's mark
        flushBytes();
        flushRun();
        applyCellLooks();
        m_rowDone = true;
        m_cellEntered = false;
        m_parPending = false;
        m_content = false;
    }

    // A cell's shading from its colour words: the background, with the
    // pattern colour mixed in by its share (white and black when unnamed).
    QColor cellShading(const CellDef &d) const
    {
        auto color = [this](int i) { return i > 0 && i < m_colors.size() ? m_colors[i] : QColor(); };
        const QColor back = color(d.cbpat);
        if (d.shading <= 0)
            return back;
        const QColor bg = back.isValid() ? back : QColor(Qt::white);
        const QColor fg = color(d.cfpat).isValid() ? color(d.cfpat) : QColor(Qt::black);
        const double p = qMin(d.shading, 10000) / 10000.0;
        return QColor(qRound(fg.red() * p + bg.red() * (1 - p)), qRound(fg.green() * p + bg.green() * (1 - p)),
                      qRound(fg.blue() * p + bg.blue() * (1 - p)));
    }

    // The row's cells take their shading and vertical alignment once their
    // text is in (a cell's first paragraph shares the cell's format). A cell
    // Qt made by copying another loses what it copied.
    void applyCellLooks()
    {
        if (!m_table || m_row < 0)
            return;
        for (size_t i = 0; i < m_rowCols.size(); ++i) {
            if (i && m_rowCols[i] == m_rowCols[i - 1])
                continue; // joined to the cell before
            QTextTableCell cell = m_table->cellAt(m_row, m_rowCols[i]);
            if (!cell.isValid() || cell.row() != m_row)
                continue; // joined to the cell above
            const CellDef d = i < m_defs.size() ? m_defs[i] : CellDef();
            const QColor shade = cellShading(d);
            const auto valign = d.valign == 1 ? QTextCharFormat::AlignMiddle
                : d.valign == 2 ? QTextCharFormat::AlignBottom : QTextCharFormat::AlignNormal;
            QTextTableCellFormat f = cell.format().toTableCellFormat();
            const bool hasShade = f.hasProperty(QTextFormat::BackgroundBrush);
            if (hasShade == shade.isValid() && (!hasShade || f.background().color() == shade)
                && f.verticalAlignment() == valign)
                continue;
            if (shade.isValid())
                f.setBackground(shade);
            else
                f.clearBackground();
            if (valign == QTextCharFormat::AlignNormal)
                f.clearProperty(QTextFormat::TextVerticalAlignment);
            else
                f.setVerticalAlignment(valign);
            cell.setFormat(f);
        }
    }

    void leaveTable()
    {
        endListsAtTable();
        if (!m_rowDone)
            applyCellLooks();
        QTextTableFormat tf = m_table->format();
        if (m_edges.size() == size_t(m_table->columns())) {
            QList<QTextLength> widths;
            int prev = m_left;
            for (int e : m_edges) {
                widths.append(QTextLength(QTextLength::FixedLength, (e - prev) / 15.0));
                prev = e;
            }
            tf.setColumnWidthConstraints(widths);
        } else {
            // No widths given: the page's text width shared out, as written.
            tf.setColumnWidthConstraints(QList<QTextLength>(m_table->columns(), QTextLength(QTextLength::FixedLength, 9360 / m_table->columns() / 15.0)));
        }
        if (m_tableBorder) {
            tf.setBorder(1);
            tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            tf.setBorderBrush(Qt::black);
            tf.setBorderCollapse(true);
        }
        if (m_left) {
            // Shown where it stands when right of the margin; written back as it came.
            tf.setProperty(TableLeftProperty, m_left);
            if (m_left > 0)
                tf.setLeftMargin(m_left / 15.0);
        }
        m_table->setFormat(tf);
        m_cursor.setPosition(m_table->lastPosition() + 1);
        m_table = nullptr;
        m_parPending = false;
        m_cellEntered = false;
        cursorMoved();
    }

    // --- groups -------------------------------------------------------------
    void push()
    {
        flushBytes();
        m_ucSkip = 0;
        if (int(m_stack.size()) >= kMaxDepth) {
            ++m_overflow;
            return;
        }
        m_stack.push_back(m_stack.back());
    }

    // Returns false when the outermost group closed: the document is done.
    bool pop()
    {
        flushBytes();
        m_ucSkip = 0;
        if (m_overflow > 0) {
            --m_overflow;
            return true;
        }
        if (m_stack.size() <= m_floor) {
            if (m_note)
                return true; // a stray brace inside a note: the note goes on
            finishDocument(); // base state + the document's group
            return false;
        }
        const State closing = m_stack.back();
        m_stack.pop_back();
        if (closing.dest == DPict && top().dest != DPict)
            finishPicture();
        else if (closing.dest == DPn && top().dest != DPn && closing.pnKind) {
            ParaProps &p = top().p;
            p.ilvl = closing.pnLevel;
            p.list = closing.pnKind == 1 ? (closing.pnBullet ? closing.pnBullet : bulletStyle(closing.pnLevel))
                                         : closing.pnStyle ? closing.pnStyle : int(QTextListFormat::ListDecimal);
            p.pnStart = closing.pnStart;
        }
        else if (closing.dest == DFontTbl)
            m_fontOpen = false;
        else if (closing.dest == DMarker && top().dest != DMarker)
            endMarker();
        if (closing.dest == DFldinst && top().dest != DFldinst)
            fieldInstruction();
        if (m_shape.depth && m_stack.size() < m_shape.depth)
            finishShape();
        return true;
    }

    void finishDocument()
    {
        if (m_done)
            return;
        flushBytes();
        while (m_stack.size() > 2 && m_stack.back().dest != DText) {
            const State closing = m_stack.back();
            m_stack.pop_back();
            if (closing.dest == DPict && top().dest != DPict)
                finishPicture();
        }
        flushRun();
        if (m_table) {
            if (m_content && !m_parPending)
                applyPara(); // the last cell lacked its end mark
            leaveTable();
        }
        if (!m_notes.empty() && !m_note) {
            appendNotes();
            // Read into the middle of a paragraph: the text after stays
            // a paragraph of its own, not the end of the last note.
            if (m_parPending && !m_cursor.atBlockEnd())
                ensureBlock();
        }
        if (!m_parPending)
            applyPara();
        m_done = true;
    }

    // Skips the rest of the current group, whose state was pushed.
    // Returns true when the group's closing brace was met.
    bool skipGroup()
    {
        int depth = 1;
        while (m_pos < m_n) {
            const char c = m_d[m_pos];
            if (c == '\\') {
                if (m_pos + 1 < m_n) {
                    const char n = m_d[m_pos + 1];
                    if (n == '\\' || n == '{' || n == '}') {
                        m_pos += 2;
                        continue;
                    }
                    if (n == 'b' && m_pos + 4 < m_n && m_d[m_pos + 2] == 'i' && m_d[m_pos + 3] == 'n'
                        && (isDigit(m_d[m_pos + 4]) || m_d[m_pos + 4] == '-')) {
                        m_pos += 4;
                        const qint64 len = readNumber();
                        skipBinary(len);
                        continue;
                    }
                }
                ++m_pos;
            } else if (c == '{') {
                ++depth;
                ++m_pos;
            } else if (c == '}') {
                ++m_pos;
                if (--depth == 0)
                    break;
            } else {
                ++m_pos;
            }
        }
        if (m_overflow > 0)
            --m_overflow;
        else if (m_stack.size() > 2)
            m_stack.pop_back();
        m_ucSkip = 0;
        return depth == 0;
    }

    // --- notes ----------------------------------------------------------------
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

    QString markOf(NoteKind kind, int n) const
    {
        if (kind == Comment)
            return QLatin1Char('[') + m_atnId + QString::number(n) + QLatin1Char(']');
        return noteNumber(n, m_numberStyle[kind]);
    }

    // Is the note whose mark is at the read position an endnote? Its group
    // follows the mark closely; an endnote's starts with \ftnalt.
    bool endnoteAhead() const
    {
        const QByteArrayView ahead(m_d + m_pos, qMin<qsizetype>(m_n - m_pos, 256));
        const qsizetype at = ahead.indexOf("\\footnote");
        return at >= 0 && startsEndnote(m_pos + at + 9);
    }

    bool startsEndnote(qsizetype at) const
    {
        while (at < m_n && (m_d[at] == ' ' || m_d[at] == '\r' || m_d[at] == '\n'))
            ++at;
        return QByteArrayView(m_d + at, qMin<qsizetype>(m_n - at, 7)) == "\\ftnalt";
    }

    void recordNote(NoteKind kind)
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
    void appendNotes()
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

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    qint64 readNumber()
    {
        bool neg = false;
        if (m_pos < m_n && m_d[m_pos] == '-') {
            neg = true;
            ++m_pos;
        }
        qint64 v = 0;
        int digits = 0;
        while (m_pos < m_n && isDigit(m_d[m_pos])) {
            if (digits < 10)
                v = v * 10 + (m_d[m_pos] - '0');
            ++digits;
            ++m_pos;
        }
        v = qMin<qint64>(v, 2147483647);
        if (m_pos < m_n && m_d[m_pos] == ' ')
            ++m_pos;
        return neg ? -v : v;
    }

    void skipBinary(qint64 len)
    {
        if (len < 0)
            len = 0;
        len = qMin<qint64>(len, m_n - m_pos);
        m_pos += len;
    }

    void controlWord(const QByteArray &w, bool hasParam, int param, bool groupStart);

    // --- shapes and fields --------------------------------------------------
    // Drawing shapes (\shp) carry their picture in the property "pib"; the
    // shape's bounds give its size. One picture per shape: a shape that gave
    // one has its fallback (\shprslt) skipped.
    struct Shape {
        size_t depth = 0; // the stack size inside the shape's group; 0: none open
        int left = 0, top = 0, right = 0, bottom = 0;
        Picture pic;
        bool hasPic = false;
    };

    void skipNested()
    {
        if (m_stack.size() > 2 || m_overflow > 0)
            skipGroup();
    }

    void flushInstruction()
    {
        if (!m_fldinstBytes.isEmpty())
            m_fldinst += decode(m_fldinstBytes, m_fldinstCp);
        m_fldinstBytes.clear();
    }

    bool shapeOrFieldWord(int id, bool hasParam, int param)
    {
        State &st = top();
        switch (st.dest) {
        case DShape:
            switch (id) {
            case WShpleft: m_shape.left = param; break;
            case WShptop: m_shape.top = param; break;
            case WShpright: m_shape.right = param; break;
            case WShpbottom: m_shape.bottom = param; break;
            case WSn: st.dest = DShapeName; m_shapeName.clear(); break;
            case WSv:
                if (m_shapeName == "pib" && !m_shape.hasPic)
                    st.dest = DShapeValue;
                else
                    skipNested();
                break;
            case WBin: skipBinary(param); break;
            default: break;
            }
            return true;
        case DShapeValue:
            if (id == WPict) {
                m_pict = Picture();
                st.dest = DPict;
            } else if (id == WBin) {
                skipBinary(param);
            }
            return true;
        case DFldinst:
            if (id == WU && hasParam) {
                flushInstruction();
                const int u = param < 0 ? param + 65536 : param;
                if (u > 0 && u <= 0xFFFF && m_fldinst.size() < kMaxFieldInstruction)
                    m_fldinst += QChar(char16_t(u));
                m_ucSkip = st.uc;
            } else if (id == WUc) {
                st.uc = qBound(0, param, 16);
            } else if (id == WBin) {
                skipBinary(param);
            }
            return true;
        case DShapeName:
            if (id == WBin)
                skipBinary(param);
            return true;
        default:
            break;
        }
        switch (id) {
        case WShp:
            if (st.dest == DText && !m_shape.depth && m_overflow == 0 && m_stack.size() > 2) {
                m_shape = Shape();
                m_shape.depth = m_stack.size();
            }
            return true;
        case WShpinst:
            if (st.dest == DText && m_shape.depth && m_overflow == 0)
                st.dest = DShape;
            else
                skipNested();
            return true;
        case WShprslt:
            if (m_shape.depth && m_shape.hasPic)
                skipNested();
            return true; // otherwise its text is shown
        case WSp: case WSn: case WSv:
            skipNested();
            return true;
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
        case WRtlpar: case WLtrpar:
            if (st.dest == DText)
                st.p.rtl = id == WRtlpar;
            return true;
        default:
            return false;
        }
    }

    void finishShape()
    {
        Shape shape = std::move(m_shape);
        m_shape = Shape();
        if (!shape.hasPic)
            return;
        Picture &pic = shape.pic;
        const qint64 w = qint64(shape.right) - shape.left, h = qint64(shape.bottom) - shape.top;
        if (w > 0 && h > 0) {
            // The shape's size stands for the picture's own, and is saved with it.
            static const QRegularExpression sizeWord(QStringLiteral("\\\\pic(wgoal|hgoal|scalex|scaley)-?[0-9]*"));
            pic.header = QString::fromLatin1(pic.header).remove(sizeWord).toLatin1();
            pic.late.erase(std::remove_if(pic.late.begin(), pic.late.end(),
                                          [](const QPair<QByteArray, QByteArray> &p) {
                                              return p.first.startsWith("picwgoal") || p.first.startsWith("pichgoal")
                                                  || p.first.startsWith("picscale");
                                          }),
                           pic.late.end());
            const qint64 most = qint64(rtfpic::kMaxPixels) * 15;
            pic.goalw = int(qMin(w, most));
            pic.goalh = int(qMin(h, most));
            pic.scalex = pic.scaley = 100;
            pic.late.append({"picwgoal", "\\picwgoal" + QByteArray::number(pic.goalw)});
            pic.late.append({"pichgoal", "\\pichgoal" + QByteArray::number(pic.goalh)});
        }
        m_pict = std::move(pic);
        finishPicture();
    }

    // The instruction of a field just read: a hyperlink's target is kept for
    // the field's shown text.
    void fieldInstruction()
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

    const char *m_d;
    qsizetype m_n;
    qsizetype m_pos = 0;
    QTextCursor &m_cursor;
    ReadOptions m_opt;

    std::vector<State> m_stack;
    int m_overflow = 0;
    int m_ucSkip = 0;
    bool m_starred = false;
    bool m_done = false;

    int m_docCp = 1252;
    int m_deff = 0;
    QList<Font> m_fonts;
    QHash<int, int> m_fontIndex;
    bool m_fontOpen = false;
    QList<QColor> m_colors;
    bool m_colorSet = false;
    int m_red = 0, m_green = 0, m_blue = 0;
    QList<ListDef> m_lists;
    QList<Override> m_overrides;

    QByteArray m_bytes;
    int m_bytesCp = 1252;
    QHash<int, std::shared_ptr<QStringDecoder>> m_decoders;

    QString m_run;
    CharProps m_runProps;
    QHash<CharProps, QTextCharFormat> m_formats;

    bool m_parPending = false;
    bool m_content = false;
    bool m_cellPending = false;
    // The lists open at each level (the first m_levelCount are current).
    struct ListLevel {
        QPointer<QTextList> list; // Qt deletes a list whose last item a later format took out
        int kind = 0;
        int items = 0;
        int ls = 0; // the list-table reference it was read from
    };
    ListLevel m_levels[kMaxListLevels];
    QHash<int, ListLevel> m_lsLists; // the outermost list read for each \ls
    QString m_marker;                // a list marker's text being read
    QString m_paraMarker;            // the marker the paragraph's text names
    int m_levelCount = 0;
    bool m_breakBefore = false; // the paragraph being read starts a page
    bool m_sectBefore = false;  // ... or a section
    bool m_sbkPage = true;      // sections start a page (\sbkpage, the default)

    // Footnotes, endnotes and comments: their text is kept apart while the
    // body is read and follows the body, each after its mark.
    struct Note {
        NoteKind kind = Footnote;
        qsizetype start = 0, end = 0; // its bytes, inside its group
        State state;                  // where its group began
        QString mark;
        QString author;       // a comment's author, as the file names them
        bool hasMark = false; // its text carries its own mark (\chftn)
    };
    std::vector<Note> m_notes;
    const Note *m_note = nullptr; // the note being read, if any
    bool m_spaceAfterMark = false; // its mark was just read
    int m_marks[3] = {0, 0, 0};   // marks met in the body, by kind
    int m_numberStyle[2] = {0, 0}; // footnote and endnote numbering: see noteNumber
    QString m_atnId;              // the initials of the comment's author
    size_t m_floor = 2;           // a group closing below this depth ends the text
    // The format of the block the cursor is in, as this reader last set it.
    QTextBlockFormat m_blockFormat;
    bool m_blockFormatKnown = false;
    bool m_prevInList = false; // the paragraph just ended is in m_list
    QTextCharFormat m_tailFormat; // of the last run inserted, when m_tailKnown
    bool m_tailKnown = false;
    Picture m_pict;

    // What the document holds besides its text (see keepExtra).
    DocumentExtras m_extras;
    qsizetype m_groupOpen = 0; // where the group last opened began (its brace)
    int m_sections = 0;        // section breaks met in the body
    QString m_atnAuthor;       // the author of the comment whose mark comes next
    int m_lookAheads = 0;      // groups looked into ahead of reading

public:
    DocumentExtras extras() const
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

private:
    // Text and formatting words, most of a file, are none of keepExtra's.
    static bool maybeExtra(int id)
    {
        return id == WSkipDest || id == WSect || id == WObject || id == WShp || id == WField
            || id == WDocPage || id == WSectPage;
    }

    // Page words and the first section's headers and footers are kept for
    // the writer and the printer; objects, drawings, shapes without a
    // picture and fields other than links, which are read as their text or
    // not at all, are counted. True when the word was taken here.
    bool keepExtra(const QByteArray &w, int id, bool hasParam, int param, bool groupStart)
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
            if (page || m_sections == 0)
                setPageWord(page ? m_extras.documentPage : m_extras.sectionPage, w,
                            hasParam ? qBound(0, param, 169344) : 1);
            return true;
        }
        switch (id) {
        case WSect: ++m_sections; break;
        case WObject:
            if (groupStart)
                m_extras.drop(QStringLiteral("embedded object"));
            break;
        case WShp:
            if (groupStart && !groupHolds(QByteArrayLiteral("\\pict")))
                m_extras.drop(QStringLiteral("shape"));
            break;
        case WField:
            if (groupStart && !linkField())
                m_extras.drop(QStringLiteral("field"));
            break;
        default:
            if (id == WSkipDest && groupStart && w == "do")
                m_extras.drop(QStringLiteral("drawing"));
            break;
        }
        return false;
    }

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

    // A header or footer group: the first section's are kept as they came;
    // another section's that differ are counted as lost. One the file cut off
    // is lost too: written back unclosed, it would swallow the text after it.
    void keepHeaderGroup()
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

    // Where the group the read position is in ends (after its brace).
    qsizetype groupEnd() const
    {
        int depth = 1;
        qsizetype at = m_pos;
        const qsizetype end = qMin(m_n, m_pos + kMaxLookAhead);
        while (at < end && depth > 0) {
            const char c = m_d[at];
            if (c == '\\' && at + 1 < m_n && (m_d[at + 1] == '\\' || m_d[at + 1] == '{' || m_d[at + 1] == '}'))
                at += 2;
            else {
                depth += c == '{' ? 1 : c == '}' ? -1 : 0;
                ++at;
            }
        }
        return at;
    }

    // Looking ahead is bounded in length and in number, so no input makes
    // the reading slow; past the bounds a group counts as lost.
    bool groupHolds(const QByteArray &needle)
    {
        if (m_lookAheads++ >= kMaxLookAheads)
            return false;
        return QByteArrayView(m_d + m_pos, groupEnd() - m_pos).indexOf(needle) >= 0;
    }

    // The field whose group the read position is in is a link.
    bool linkField()
    {
        if (m_lookAheads++ >= kMaxLookAheads)
            return false;
        const QByteArrayView group(m_d + m_pos, groupEnd() - m_pos);
        qsizetype at = group.indexOf("\\fldinst");
        if (at < 0)
            return false;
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
        return first.toUpper() == "HYPERLINK";
    }
    // The table being read, and the row definition (\trowd ... \cellx) in force.
    QTextTable *m_table = nullptr;
    std::vector<CellDef> m_defs;
    CellDef m_def;              // of the cell whose \cellx comes next
    int m_trleft = 0;
    int m_rowHeight = 0;        // \trrh: Qt's tables have no row heights
    bool m_defBorder = false;   // the row's cells have borders
    std::vector<int> m_edges;   // the grid's column right edges, twips
    int m_left = 0;             // the table's left edge
    bool m_tableBorder = false;
    int m_row = -1;
    bool m_rowDone = true;      // the next cell starts a row
    std::vector<int> m_rowCols; // the grid column of each cell of the row
    int m_cell = 0;             // cell marks met in the row
    bool m_cellEntered = false;
    bool m_forceCell = false;
    int m_joinedAt = -1;        // where a joined cell's own text would start

    Shape m_shape;
    QByteArray m_shapeName; // of the shape property being read
    QString m_fldinst;      // the field instruction being read
    QByteArray m_fldinstBytes; // its bytes not decoded yet
    int m_fldinstCp = 1252;
    int m_pendingLink = 0;  // the link the next field result shows, if any
    QStringList m_links;    // hyperlink targets, by CharProps::link - 1
};

void Reader::run()
{
    m_stack.reserve(64);
    m_stack.push_back(State()); // base, below the document's group
    parse();
    // Unclosed groups: end the document where the data ends.
    if (!m_done)
        finishDocument();
}

void Reader::parse()
{
    bool groupStart = false;
    while (m_pos < m_n && !m_done) {
        const char c = m_d[m_pos];
        if (c == '{') {
            m_groupOpen = m_pos;
            ++m_pos;
            push();
            groupStart = true;
            m_starred = false;
            continue;
        }
        if (c == '}') {
            ++m_pos;
            groupStart = false;
            if (!pop())
                break;
            continue;
        }
        if (c == '\r' || c == '\n') {
            ++m_pos;
            continue;
        }
        if (c != '\\') {
            State &st = top();
            if (st.dest == DText && m_ucSkip == 0 && !st.c.unseen()) {
                // A run of plain text in one go.
                const int cp = currentCp();
                if (!m_bytes.isEmpty() && cp != m_bytesCp)
                    flushBytes();
                m_bytesCp = cp;
                const qsizetype start = m_pos;
                while (m_pos < m_n) {
                    const char x = m_d[m_pos];
                    if (x == '\\' || x == '{' || x == '}' || x == '\r' || x == '\n')
                        break;
                    ++m_pos;
                }
                m_bytes.append(m_d + start, m_pos - start);
            } else if (st.dest == DPict) {
                while (m_pos < m_n) {
                    const char x = m_d[m_pos];
                    if (x == '\\' || x == '{' || x == '}')
                        break;
                    textByte(x);
                    ++m_pos;
                }
            } else {
                textByte(c);
                ++m_pos;
            }
            groupStart = false;
            continue;
        }
        // A backslash: control word or symbol.
        if (m_pos + 1 >= m_n) {
            ++m_pos;
            break;
        }
        const char n = m_d[m_pos + 1];
        if (isAlpha(n)) {
            qsizetype s = m_pos + 1;
            qsizetype e = s;
            while (e < m_n && isAlpha(m_d[e]))
                ++e;
            const QByteArray w = QByteArray::fromRawData(m_d + s, qMin<qsizetype>(e - s, 32));
            m_pos = e;
            bool hasParam = false;
            qint64 param = 0;
            if (m_pos < m_n && (isDigit(m_d[m_pos]) || (m_d[m_pos] == '-' && m_pos + 1 < m_n && isDigit(m_d[m_pos + 1])))) {
                hasParam = true;
                param = readNumber();
            } else if (m_pos < m_n && m_d[m_pos] == ' ') {
                ++m_pos;
            }
            const bool gs = groupStart;
            groupStart = false;
            controlWord(w, hasParam, int(qBound(qint64(-2147483647), param, qint64(2147483647))), gs);
            continue;
        }
        m_pos += 2;
        switch (n) {
        case '*':
            m_starred = true;
            continue; // still at the start of the group
        case '\'': {
            if (m_pos + 1 < m_n) {
                const int hi = hexValue(m_d[m_pos]), lo = hexValue(m_d[m_pos + 1]);
                m_pos += 2;
                if (hi >= 0 && lo >= 0)
                    textByte(char(hi * 16 + lo), true);
            } else {
                m_pos = m_n;
            }
            break;
        }
        case '\\':
        case '{':
        case '}':
            textByte(n);
            break;
        case '~': flushBytes(); appendText(QString(QChar(0x00A0))); break;
        case '-': flushBytes(); appendText(QString(QChar(0x00AD))); break;
        case '_': flushBytes(); appendText(QString(QChar(0x2011))); break;
        case '\r':
        case '\n':
            if (top().dest == DText)
                endParagraph();
            break;
        case '\t': flushBytes(); appendText(QStringLiteral("\t")); break;
        default:
            break;
        }
        groupStart = false;
    }
}

void Reader::controlWord(const QByteArray &w, bool hasParam, int param, bool groupStart)
{
    flushBytes();
    const int id = words().value(w, WUnknown);
    const bool starred = m_starred && groupStart;
    m_starred = false;
    State &st = top();
    const bool on = !hasParam || param != 0;

    if (m_ucSkip > 0 && id != WU) {
        // A control word ends the fallback of a Unicode character.
        m_ucSkip = 0;
    }

    if (maybeExtra(id) && keepExtra(w, id, hasParam, param, groupStart))
        return;

    if (markerWord(w, id, hasParam, param))
        return;

    if (id == WSkipDest || (starred && (id == WUnknown || id == WDocPage || id == WSectPage))) {
        if (m_stack.size() > 2 || m_overflow > 0)
            skipGroup();
        return;
    }

    if (id == WFootnote || id == WAnnotation || id == WAtnid) {
        if (m_stack.size() <= 2 && m_overflow == 0)
            return; // not a group of its own
        if (id == WAtnid) {
            // The author's initials, shown in the comment's mark.
            QByteArray initials;
            while (m_pos < m_n && initials.size() < 16 && m_d[m_pos] != '}' && m_d[m_pos] != '{' && m_d[m_pos] != '\\')
                initials += m_d[m_pos++];
            m_atnId = fromCp1252(initials).trimmed();
            skipGroup();
            return;
        }
        // A note inside a note is read where it stands.
        if (m_note && st.dest == DText)
            return;
        if (st.dest == DText && !st.c.unseen() && !st.c.hidden && m_notes.size() < kMaxNotes)
            recordNote(id == WAnnotation ? Comment : Footnote);
        else
            skipGroup();
        return;
    }

    if (shapeOrFieldWord(id, hasParam, param))
        return;

    // Words that belong to a table destination.
    switch (st.dest) {
    case DFontTbl:
        if (id == WF) {
            if (m_fonts.size() < kMaxTableEntries) {
                Font f;
                f.id = param;
                m_fonts.append(f);
                tablesChanged();
                m_fontIndex.insert(param, int(m_fonts.size()) - 1);
                m_fontOpen = true;
            }
            return;
        }
        if (id == WFcharset && !m_fonts.isEmpty()) {
            m_fonts.last().cp = charsetToCodePage(param);
            return;
        }
        if (id == WCpg && !m_fonts.isEmpty()) {
            if (param > 0 && param < 70000)
                m_fonts.last().cp = param;
            return;
        }
        if (id == WUc) {
            st.uc = qBound(0, param, 16);
            return;
        }
        if (id == WU && hasParam) {
            int u = param < 0 ? param + 65536 : param;
            if (u > 0 && u <= 0xFFFF)
                appendText(QString(QChar(char16_t(u))));
            m_ucSkip = st.uc;
        }
        return;
    case DColorTbl:
        if (id == WRed || id == WGreen || id == WBlue) {
            const int v = qBound(0, param, 255);
            (id == WRed ? m_red : id == WGreen ? m_green : m_blue) = v;
            m_colorSet = true;
        }
        return;
    case DPict:
        switch (id) {
        case WPngblip: m_pict.kind = 1; break;
        case WJpegblip: m_pict.kind = 2; break;
        case WEmfblip: case WWmetafile: case WMacpict: case WPmmetafile: case WWbitmap: m_pict.kind = 3; break;
        case WDibitmap: m_pict.kind = 4; break;
        case WPicw: m_pict.picw = param; break;
        case WPich: m_pict.pich = param; break;
        case WPicwgoal: m_pict.goalw = param; break;
        case WPichgoal: m_pict.goalh = param; break;
        case WPicscalex: m_pict.scalex = param; break;
        case WPicscaley: m_pict.scaley = param; break;
        case WBin: {
            qint64 len = qBound(qint64(0), qint64(param), qint64(m_n - m_pos));
            if (m_pict.bytes.size() + len > rtfpic::kMaxBytes) {
                m_pict.tooBig = true;
                m_pict.bytes.clear();
            } else if (!m_pict.tooBig) {
                m_pict.bytes.append(m_d + m_pos, len);
            }
            m_pos += len;
            return;
        }
        default: break;
        }
        {
            QByteArray item = '\\' + w;
            if (hasParam)
                item += QByteArray::number(param);
            if (m_pict.header.size() - m_pict.typeChars < kMaxPictHeader) {
                m_pict.header += item;
                if (id >= WPngblip && id <= WPmmetafile)
                    m_pict.typeChars += item.size();
            } else if ((id >= WPngblip && id <= WPicscaley) || keptPictWords().contains(w)) {
                auto it = std::find_if(m_pict.late.begin(), m_pict.late.end(),
                                       [&w](const QPair<QByteArray, QByteArray> &p) { return p.first == w; });
                if (it != m_pict.late.end())
                    m_pict.late.erase(it);
                m_pict.late.append({w, item});
            }
        }
        return;
    case DPn:
        switch (id) {
        case WPnlvlblt: st.pnKind = 1; st.pnLevel = 0; break;
        case WPnlvlbody: st.pnKind = 2; st.pnLevel = 0; break;
        case WPnlvl: st.pnKind = 2; st.pnLevel = qBound(0, param - 1, kMaxListLevels - 1); break;
        case WPnlvlcont: st.pnKind = 0; break;
        case WPndec: st.pnStyle = QTextListFormat::ListDecimal; break;
        case WPnucrm: st.pnStyle = QTextListFormat::ListUpperRoman; break;
        case WPnlcrm: st.pnStyle = QTextListFormat::ListLowerRoman; break;
        case WPnucltr: st.pnStyle = QTextListFormat::ListUpperAlpha; break;
        case WPnlcltr: st.pnStyle = QTextListFormat::ListLowerAlpha; break;
        case WPnstart: st.pnStart = qBound(0, param, 32767); break;
        default: break;
        }
        return;
    case DListTable:
        if (id == WList && m_lists.size() < kMaxTableEntries)
            m_lists.append(ListDef());
        else if (id == WListlevel && !m_lists.isEmpty())
            ++m_lists.last().levels;
        else if (id == WLevelnfc && !m_lists.isEmpty()) {
            ListDef &l = m_lists.last();
            const int lv = qMax(0, l.levels - 1);
            if (lv < kMaxListLevels && l.nfc[lv] < 0)
                l.nfc[lv] = param;
        }
        else if (id == WListid && !m_lists.isEmpty())
            m_lists.last().id = param;
        else if (id == WLevelstartat && !m_lists.isEmpty()) {
            ListDef &l = m_lists.last();
            const int lv = qMax(0, l.levels - 1);
            if (lv < kMaxListLevels)
                l.start[lv] = qBound(0, param, 32767);
        }
        return;
    case DListOverride:
        if (id == WListoverride && m_overrides.size() < kMaxTableEntries)
            m_overrides.append(Override());
        else if (id == WListid && !m_overrides.isEmpty())
            m_overrides.last().listId = param;
        else if (id == WLs && !m_overrides.isEmpty())
            m_overrides.last().ls = param;
        return;
    default:
        break;
    }

    switch (id) {
    case WBin:
        skipBinary(param);
        return;
    case WAnsi: m_docCp = 1252; return;
    case WMac: m_docCp = 10000; return;
    case WPc: m_docCp = 437; return;
    case WPca: m_docCp = 850; return;
    case WAnsicpg:
        if (param > 0 && param < 70000)
            m_docCp = param;
        return;
    case WDeff: m_deff = param; tablesChanged(); return;
    case WFonttbl: st.dest = DFontTbl; return;
    case WColortbl: st.dest = DColorTbl; return;
    case WListtable: st.dest = DListTable; return;
    case WListoverridetable: st.dest = DListOverride; return;
    case WPn: st.dest = DPn; st.pnKind = 0; st.pnStyle = 0; st.pnLevel = 0; return;
    case WPict:
        if (st.dest == DText) {
            m_pict = Picture();
            st.dest = DPict;
        }
        return;
    case WShppict: case WFldrslt: case WField: case WShp: case WShprslt: case WObject: case WResult:
        return; // their text is shown
    default:
        break;
    }
    if (st.dest != DText)
        return;

    CharProps &c = st.c;
    ParaProps &p = st.p;
    switch (id) {
    case WPlain: {
        const int link = c.link; // still the link's text
        c = CharProps();
        c.link = link;
        return;
    }
    case WF: c.font = param; return;
    case WFs: c.fs = hasParam ? qBound(1, param, 3276) : 24; return;
    case WB: c.b = on; return;
    case WI: c.i = on; return;
    case WUl: c.ul = on; return;
    case WUlnone: c.ul = false; return;
    case WStrike: case WStriked: c.strike = on; return;
    case WV: c.hidden = on; return;
    case WDeleted: c.deleted = on; return;
    case WSuper: c.valign = 1; return;
    case WSub: c.valign = 2; return;
    case WNosupersub: c.valign = 0; return;
    case WUp: c.valign = (!hasParam || param > 0) ? 1 : 0; return;
    case WDn: c.valign = (!hasParam || param > 0) ? 2 : 0; return;
    case WSb: p.sb = qBound(0, param, 31680); return;
    case WSa: p.sa = qBound(0, param, 31680); return;
    case WSl: p.sl = qBound(-31680, param, 31680); return;
    case WSlmult: p.slmult = on; return;
    case WIlvl: p.ilvl = qBound(0, param, kMaxListLevels - 1); return;
    case WPagebb: p.pagebb = on; return;
    case WPage:
        // Ends the paragraph; the next one starts a page.
        if (m_content)
            endParagraph();
        m_breakBefore = true;
        return;
    case WSect:
        // A section starts a page unless its break says otherwise; its
        // words follow \sect, so the next paragraph decides.
        if (m_content)
            endParagraph();
        m_sectBefore = true;
        return;
    case WSectd: m_sbkPage = true; return;
    case WSbkpage: case WSbkeven: case WSbkodd: m_sbkPage = true; return;
    case WSbknone: case WSbkcol: m_sbkPage = false; return;
    case WColumn:
        if (m_content)
            endParagraph();
        return;
    case WChftn:
        if (m_note) {
            appendText(m_note->mark);
            m_spaceAfterMark = true;
        }
        else if (endnoteAhead())
            appendText(markOf(Endnote, ++m_marks[Endnote]));
        else
            appendText(markOf(Footnote, ++m_marks[Footnote]));
        return;
    case WChatn:
        // The comment's mark leads its text after the body; in the body it
        // would read as part of the word it follows.
        if (!m_note)
            ++m_marks[Comment];
        return;
    case WFtnnar: case WFtnnalc: case WFtnnauc: case WFtnnrlc: case WFtnnruc:
        m_numberStyle[Footnote] = id - WFtnnar;
        return;
    case WAftnnar: case WAftnnalc: case WAftnnauc: case WAftnnrlc: case WAftnnruc:
        m_numberStyle[Endnote] = id - WAftnnar;
        return;
    case WCf: c.cf = qMax(0, param); return;
    case WHighlight: c.hl = qMax(0, param); c.shade = false; return;
    case WCb: case WChcbpat: c.hl = qMax(0, param); c.shade = true; return;
    case WUc: st.uc = qBound(0, param, 16); return;
    case WU: {
        if (!hasParam)
            return;
        int u = param;
        if (u < 0)
            u += 65536;
        if (u >= 0 && u <= 0xFFFF && u != 0)
            appendText(QString(QChar(char16_t(u))));
        m_ucSkip = st.uc;
        return;
    }
    case WPard: p = ParaProps(); return;
    case WPar: endParagraph(); return;
    case WRow:
        if (m_table) {
            endRow();
            return;
        }
        m_cellPending = false;
        endParagraph();
        return;
    case WNestrow: m_cellPending = false; endParagraph(); return;
    case WNesttableprops:
        // A nested table's row ends with its properties (\nestrow inside
        // them): its cells stay a line of the outer cell.
        m_cellPending = false;
        endParagraph();
        if (m_stack.size() > 2 || m_overflow > 0)
            skipGroup();
        return;
    case WTrowd:
        m_defs.clear();
        m_def = CellDef();
        m_trleft = 0;
        m_rowHeight = 0;
        m_defBorder = false;
        return;
    case WCellx:
        if (m_defs.size() < size_t(kMaxCells)) {
            m_def.right = param;
            m_defs.push_back(m_def);
        }
        m_def = CellDef();
        return;
    case WClmrg: m_def.merge |= MergeNext; return;
    case WClvmrg: m_def.merge |= VMergeNext; return;
    case WClmgf: case WClvmgf: return; // the first cell of a merge is a cell as any
    case WTrleft: m_trleft = qBound(-31680, param, 31680); return;
    case WClbrdr: m_defBorder = true; return;
    case WClcbpat: m_def.cbpat = qMax(0, param); return;
    case WClcfpat: m_def.cfpat = qMax(0, param); return;
    case WClshdng: m_def.shading = qBound(0, param, 10000); return;
    case WClvertal: m_def.valign = w == "clvertalc" ? 1 : w == "clvertalb" ? 2 : 0; return;
    case WTrrh: m_rowHeight = param; return;
    case WIntbl: p.intbl = on; return;
    case WItap: p.intbl = param > 0; return;
    case WCell:
        if (m_table || p.intbl) {
            endCell();
            return;
        }
        [[fallthrough]];
    case WNestcell:
        if (m_cellPending)
            appendText(QStringLiteral(""));
        m_cellPending = true;
        return;
    case WLine: appendText(QString(QChar(0x2028))); return;
    case WTab: appendText(QStringLiteral("\t")); return;
    case WQl: p.align = 0; return;
    case WQr: p.align = 1; return;
    case WQc: p.align = 2; return;
    case WQj: p.align = 3; return;
    case WLi: p.li = qBound(-31680, param, 31680); return;
    case WRi: p.ri = qBound(-31680, param, 31680); return;
    case WFi: p.fi = qBound(-31680, param, 31680); return;
    case WLs: p.ls = param; return;
    case WEmdash: appendText(QString(QChar(0x2014))); return;
    case WEndash: appendText(QString(QChar(0x2013))); return;
    case WLquote: appendText(QString(QChar(0x2018))); return;
    case WRquote: appendText(QString(QChar(0x2019))); return;
    case WLdblquote: appendText(QString(QChar(0x201C))); return;
    case WRdblquote: appendText(QString(QChar(0x201D))); return;
    case WBullet: appendText(QString(QChar(0x2022))); return;
    case WEmspace: appendText(QString(QChar(0x2003))); return;
    case WEnspace: appendText(QString(QChar(0x2002))); return;
    case WQmspace: appendText(QString(QChar(0x2005))); return;
    default: return;
    }
}

} // namespace

QTextCharFormat shownFormat(QTextCharFormat f)
{
    if (!f.boolProperty(HiddenProperty))
        return f;
    f.clearProperty(HiddenProperty);
    f.clearProperty(QTextFormat::FontStretch);
    f.clearProperty(QTextFormat::FontLetterSpacing);
    f.clearProperty(QTextFormat::FontLetterSpacingType);
    if (f.foreground().style() == Qt::NoBrush) {
        f.clearForeground();
    } else {
        QColor c = f.foreground().color();
        c.setAlpha(255);
        f.setForeground(c);
    }
    return f;
}

bool looksLikeRtf(const QByteArray &data)
{
    qsizetype i = 0;
    if (data.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    return data.mid(i, 5) == "{\\rtf";
}

bool read(const QByteArray &data, QTextCursor &cursor, QString *error, const ReadOptions &options)
{
    if (!looksLikeRtf(data)) {
        if (error)
            *error = QStringLiteral("The file is not in rich-text format (RTF).");
        return false;
    }
    qsizetype start = data.indexOf('{');
    const QByteArray body = QByteArray::fromRawData(data.constData() + start, data.size() - start);
    // Read into an empty document, the file's page and headers become the
    // document's; inserted into text, they are not the text's to take.
    QTextDocument *doc = cursor.document();
    const bool whole = doc && doc->isEmpty();
    cursor.beginEditBlock();
    Reader reader(body, cursor, options);
    reader.run();
    cursor.endEditBlock();
    if (whole)
        setDocumentExtras(doc, reader.extras());
    return true;
}

} // namespace rtf
