/*
 * Reads RTF bytes into a QTextDocument through a QTextCursor. read() checks the header and runs a
 * Reader, whose parse() walks the data once. Braces push and pop a stack of State values, each
 * holding a destination, character properties and paragraph properties. Control words go to
 * controlWord(), which looks up their id in words() and routes each one by the current
 * destination. Plain bytes gather in m_bytes and are decoded with one code page in flushBytes(),
 * then join m_run, which flushRun() inserts with a cached char format. A paragraph's block is
 * inserted lazily by ensureBlock() and formatted by applyPara(), and finishDocument() closes
 * whatever is still open.
 */
#include "richtext/RtfReader.h"
#include "richtext/RtfPicture.h"
#include "richtext/RtfReaderParts.h"

#include <QTextBlock>
#include <QTextDocument>

// The reader's groups, control words and text; the other concerns are in
// the files RtfReaderParts.h names.
namespace rtf::reader {

// Maps each known control word to its id. Words not in the map come back as WUnknown through
// value()'s default. Several spellings share one id, so the eleven underline styles all set c.ul.
const QHash<QByteArray, int> &words()
{
    // A function-local static, so the table is built once, on the first call, and later calls only
    // look it up.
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
            {"clbrdrr", WClbrdr}, {"nesttableprops", WNesttableprops}, {"trgaph", WTrgaph},
            {"brdrw", WBrdrw}, {"brdrcf", WBrdrcf},
            {"clcbpat", WClcbpat}, {"clcfpat", WClcfpat}, {"clshdng", WClshdng}, {"clvertalt", WClvertal},
            {"clvertalc", WClvertal}, {"clvertalb", WClvertal}, {"trrh", WTrrh},
            {"shpinst", WShpinst}, {"sp", WSp}, {"sn", WSn}, {"sv", WSv}, {"shpleft", WShpleft},
            {"shptop", WShptop}, {"shpright", WShpright}, {"shpbottom", WShpbottom}, {"fldinst", WFldinst},
            {"rtlpar", WRtlpar}, {"ltrpar", WLtrpar},
            {"levelstartat", WLevelstartat}, {"pnstart", WPnstart}, {"lfolevel", WLfolevel},
            {"listoverridestartat", WListoverridestartat}, {"bkmkstart", WBkmkstart}, {"bkmkend", WBkmkend}, {"cols", WCols},
        };
        // The table is inserted first and the loops after it. A key that appeared twice would keep
        // the id of its last insert.
        for (const auto &e : t)
            m.insert(e.n, e.w);
        // Looked up with the rest, so a word no one knows costs one lookup.
        for (const char *s : {"paperw", "paperh", "margl", "margr", "margt", "margb", "landscape", "facingp", "gutter"})
            m.insert(s, WDocPage);
        // Border styles; those Qt cannot draw are drawn solid.
        for (const char *s : {"brdrs", "brdrth", "brdrsh", "brdrdb", "brdrdot", "brdrdash", "brdrdashsm", "brdrdashd",
                              "brdrdashdd", "brdrhair", "brdrtriple", "brdrwavy", "brdrwavydb", "brdrdashdotstr",
                              "brdremboss", "brdrengrave", "brdrinset", "brdroutset", "brdrnone", "brdrnil", "brdrtbl",
                              "brdrthtnsg", "brdrtnthsg", "brdrtnthtnsg", "brdrthtnmg", "brdrtnthmg", "brdrtnthtnmg",
                              "brdrthtnlg", "brdrtnthlg", "brdrtnthtnlg", "brdrframe"})
            m.insert(s, WBrdrStyle);
        // Borders of paragraphs, characters and rows: the style words after
        // them are not a cell's.
        for (const char *s : {"brdrt", "brdrb", "brdrl", "brdrr", "brdrbtw", "brdrbar", "box", "chbrdr", "trbrdrt",
                              "trbrdrb", "trbrdrl", "trbrdrr", "trbrdrh", "trbrdrv", "cldglu", "cldgll"})
            m.insert(s, WBrdrOther);
        // Section page words share WSectPage. controlWord passes them to keepExtra, and after \*
        // they are skipped like unknown words.
        for (const char *s : {"pgwsxn", "pghsxn", "marglsxn", "margrsxn", "margtsxn", "margbsxn", "lndscpsxn",
                              "headery", "footery", "titlepg", "guttersxn"})
            m.insert(s, WSectPage);
        // Destinations whose content is not part of the text.
        const char *skip[] = {
            "stylesheet", "info", "header", "footer", "headerl", "headerr", "headerf", "footerl",
            "footerr", "footerf", "atnauthor", "atnref", "atndate",
            "pntext", "listtext", "nonshppict", "objdata", "objclass", "xe", "tc", "txe",
            "rxe", "themedata", "colorschememapping", "latentstyles",
            "datastore", "generator", "rsidtbl", "xmlnstbl", "mmathPr", "pgdsctbl",
            "revtbl", "private", "template", "userprops", "docvar", "filetbl", "listpicture",
            "fchars", "lchars", "pnseclvl", "panose", "falt", "blipuid", "picprop", "do",
            "pntxta", "pntxtb", "leveltext", "levelnumbers", "ftnsep", "ftnsepc", "ftncn",
            "aftnsep", "aftnsepc", "aftncn", "wgrffmtfilter", "xmlopen", "xmlclose",
            "nonesttables", // plain text for readers without nested tables: the cells are read instead
        };
        // WSkipDest makes controlWord skip the whole group the word opens, text and nested groups
        // included.
        for (const char *s : skip)
            m.insert(s, WSkipDest);
        return m;
    }();
    return h;
}

// Returns -1 for any byte that is not a hex digit. Callers drop the byte on a negative value: \'zz
// is lost entirely, and whitespace inside picture data is ignored.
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

// Maps an \fcharset value to a code page, or 0 when the value is not listed. currentCp and
// currentFontEntryCp treat 0 as "none" and fall back to m_docCp. Example: \fcharset204 gives 1251,
// which decode() opens as "windows-1251".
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

// --- groups -------------------------------------------------------------
void Reader::push()
{
    flushBytes();
    m_ucSkip = 0;
    // Past kMaxDepth no state is pushed. m_overflow counts these groups so that their closing
    // braces are absorbed by pop(), and their content is read with the deepest stacked state.
    if (int(m_stack.size()) >= kMaxDepth) {
        ++m_overflow;
        return;
    }
    // The child starts as a copy of its parent, so any formatting set inside the group disappears
    // when it is popped.
    m_stack.push_back(m_stack.back());
}

// Returns false when the outermost group closed: the document is done.
bool Reader::pop()
{
    flushBytes();
    m_ucSkip = 0;
    // The brace closes a group that was never stacked, so there is nothing to pop.
    if (m_overflow > 0) {
        --m_overflow;
        return true;
    }
    // At or below m_floor, a closing brace closes the document itself, unless a note is being
    // read.
    if (m_stack.size() <= m_floor) {
        if (m_note)
            return true; // a stray brace inside a note: the note goes on
        finishDocument(); // base state + the document's group
        return false;
    }
    // The closing state is copied before popping because the handlers compare it with the new top.
    // Each end handler runs only when the destination is really left, so a nested group inside a
    // picture does not finish it early.
    const State closing = m_stack.back();
    m_stack.pop_back();
    if (closing.dest == DPict && top().dest != DPict)
        finishPicture();
    else if (closing.dest == DPn && top().dest != DPn && closing.pnKind)
        endPnGroup(closing);
    else if (closing.dest == DFontTbl)
        m_fontOpen = false;
    else if (closing.dest == DMarker && top().dest != DMarker)
        endMarker();
    // These are separate ifs rather than part of the chain above, so they run even when an earlier
    // branch matched.
    if (closing.dest == DFldinst && top().dest != DFldinst)
        fieldInstruction();
    if (closing.dest == DBookmark && top().dest != DBookmark)
        endBookmark();
    // Once the stack drops below the size recorded in m_shape.depth, the shape's group has closed.
    if (m_shape.depth && m_stack.size() < m_shape.depth)
        finishShape();
    return true;
}

// Runs at most once, guarded by m_done. It closes open destinations down to the first text state,
// keeping base and document (size 2), then flushes text, leaves tables, appends notes, formats the
// last paragraph, and settles section pages and bookmarks.
void Reader::finishDocument()
{
    if (m_done)
        return;
    flushBytes();
    // An open picture is finished the same way pop() would finish it, so its data is not lost when
    // braces are missing.
    while (m_stack.size() > 2 && m_stack.back().dest != DText) {
        const State closing = m_stack.back();
        m_stack.pop_back();
        if (closing.dest == DPict && top().dest != DPict)
            finishPicture();
    }
    flushRun();
    if (m_table) {
        // The cell has text but no paragraph mark, so its paragraph has not been formatted yet.
        if (m_content && !m_parPending)
            applyPara(); // the last cell lacked its end mark
        while (m_table)
            leaveTable();
    }
    if (!m_notes.empty() && !m_note) {
        appendNotes();
        // Read into the middle of a paragraph: the text after stays
        // a paragraph of its own, not the end of the last note.
        if (m_parPending && !m_cursor.atBlockEnd())
            ensureBlock();
    }
    // When m_parPending is true, endParagraph already formatted the last paragraph and no block is
    // pending. A trailing \par therefore leaves no empty block.
    if (!m_parPending)
        applyPara();
    settleSectionPages();
    applyBookmarks();
    m_done = true;
}

// Skips the rest of the current group, whose state was pushed.
// Returns true when the group's closing brace was met.
bool Reader::skipGroup()
{
    // Depth starts at 1 because the group's opening brace has already been read.
    int depth = 1;
    while (m_pos < m_n) {
        const char c = m_d[m_pos];
        if (c == '\\') {
            if (m_pos + 1 < m_n) {
                const char n = m_d[m_pos + 1];
                // Escaped braces and backslashes are stepped over in pairs so they never change
                // the depth.
                if (n == '\\' || n == '{' || n == '}') {
                    m_pos += 2;
                    continue;
                }
                // \bin with a count: its raw bytes may hold braces, so they are skipped by length
                // instead of scanned. m_pos moves past "\bin" and readNumber reads the count.
                if (n == 'b' && m_pos + 4 < m_n && m_d[m_pos + 2] == 'i' && m_d[m_pos + 3] == 'n'
                    && (isDigit(m_d[m_pos + 4]) || m_d[m_pos + 4] == '-')) {
                    m_pos += 4;
                    const qint64 len = readNumber();
                    skipBinary(len);
                    continue;
                }
            }
            // Any other backslash skips only itself. The letters that follow are scanned as
            // ordinary bytes, which cannot change the depth.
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
    // Undoes the push that opened the skipped group. A group beyond the depth limit is uncounted
    // instead, and the stack never drops below base plus document.
    if (m_overflow > 0)
        --m_overflow;
    else if (m_stack.size() > 2)
        m_stack.pop_back();
    m_ucSkip = 0;
    // Returns false when the data ended before the group's closing brace.
    return depth == 0;
}

void Reader::skipNested()
{
    // At document level (stack size 2, no overflow) nothing is skipped, so a skip word there
    // cannot swallow the rest of the document.
    if (m_stack.size() > 2 || m_overflow > 0)
        skipGroup();
}

// Where the group the read position is in ends (after its brace).
qsizetype Reader::groupEnd() const
{
    // Scans ahead without moving m_pos, stopping after kMaxLookAhead bytes. If that limit or the
    // end of the data comes first, the position returned is not after a brace.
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

// Reads an optional minus sign and digits. Only the first 10 digits count and the rest are
// consumed, so the value fits in qint64 before it is clamped. Example: "99999999999" accumulates
// 9999999999, which is clamped to 2147483647. A lone "-" returns 0.
qint64 Reader::readNumber()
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
    // One space after the number is its delimiter and is not text.
    if (m_pos < m_n && m_d[m_pos] == ' ')
        ++m_pos;
    return neg ? -v : v;
}

void Reader::skipBinary(qint64 len)
{
    // A negative count skips nothing, and the count is clamped to the remaining data, so m_pos
    // never passes m_n.
    if (len < 0)
        len = 0;
    len = qMin<qint64>(len, m_n - m_pos);
    m_pos += len;
}

// --- text -------------------------------------------------------------
int Reader::currentCp()
{
    // Uses the current font's code page when it has one, otherwise the document's. A font id below
    // 0 resolves to \deff in fontSlot.
    const int idx = fontSlot(top().c.font);
    if (idx >= 0 && m_fonts[idx].cp)
        return m_fonts[idx].cp;
    return m_docCp;
}

// Returns an index into m_fonts, or -1 when the id is not in the font table.
int Reader::fontSlot(int id)
{
    if (id < 0)
        id = m_deff;
    auto it = m_fontIndex.constFind(id);
    return it == m_fontIndex.constEnd() ? -1 : it.value();
}

// Font names are decoded with the code page of the entry being read, which is always the last one.
// Its \fcharset or \cpg precedes its name.
int Reader::currentFontEntryCp()
{
    if (!m_fonts.isEmpty() && m_fonts.last().cp)
        return m_fonts.last().cp;
    return m_docCp;
}

QString Reader::decode(const QByteArray &bytes, int cp)
{
    // Code page 0, meaning none known, and 1252 use the built-in table and no decoder.
    if (cp == 1252 || cp == 0)
        return fromCp1252(bytes);
    auto it = m_decoders.find(cp);
    // Decoders are created once per code page and cached. A codec Qt cannot open is cached as
    // nullptr, so it is not looked up again and its text falls back to the 1252 table.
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
    // Each call decodes a complete chunk. Resetting the decoder keeps an incomplete multibyte
    // sequence at the end of one chunk from joining the next, unrelated chunk.
    d.resetState();
    return s;
}

QString fromCp1252(const QByteArray &bytes)
{
    // Produces exactly one UTF-16 unit per byte. Bytes 0x80 to 0x9F are looked up in the 32-entry
    // table, and every other byte becomes the code point of the same value.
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

void Reader::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    // Every pending byte was gathered under the single code page m_bytesCp, because textByte and
    // parse flush whenever the code page changes.
    const QString s = decode(m_bytes, m_bytesCp);
    m_bytes.clear();
    appendText(s);
}

// Routes one byte by the current destination. Bytes in destinations with no case here are dropped.
void Reader::textByte(char ch, bool escaped)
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
            // A change of code page flushes first, so the buffer never mixes two encodings.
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
        // An unescaped ';' ends a font entry. An escaped one, written as \'3b, is part of the
        // name.
        if (ch == ';' && !escaped) {
            flushBytes();
            if (!m_fonts.isEmpty())
                m_fonts.last().name = m_fonts.last().name.trimmed();
            tablesChanged();
            m_fontOpen = false;
            return;
        }
        // Bytes are kept only while an entry is open and its name is under the cap. appendText
        // truncates to kMaxFontName after decoding.
        if (m_fontOpen && !m_fonts.isEmpty() && m_fonts.last().name.size() < kMaxFontName) {
            m_bytesCp = currentFontEntryCp();
            m_bytes.append(ch);
        }
        return;
    case DColorTbl:
        // Each ';' appends one entry. An entry with no \red, \green or \blue before it is an
        // invalid QColor, which charFormat never applies.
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
    case DBookmark:
        if (m_ucSkip > 0) {
            --m_ucSkip;
            return;
        }
        if (m_bookmarkBytes.size() + m_bookmarkName.size() < kMaxBookmarkName)
            m_bookmarkBytes.append(ch);
        return;
    // Two hex digits make one byte: the first waits in half (-1 when none waits). For example, 'a'
    // then '3' appends 0xA3.
    case DPict: {
        const int v = hexValue(ch);
        if (v < 0 || m_pict.tooBig)
            return;
        if (m_pict.half < 0) {
            m_pict.half = v;
        } else {
            // Past the size cap, all picture data is discarded and tooBig makes every later digit
            // a no-op.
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
        // Marker bytes become the Latin-1 character of their value, with no code page applied.
        if (m_marker.size() < kMaxMarker)
            m_marker += QChar(uchar(ch));
        return;
    default:
        return;
    }
}

// A character a control symbol stands for (\~, \-, \_): in a bookmark's
// name as in the text, since the writer writes it so there too.
void Reader::symbolText(QChar c)
{
    // Text gathered so far under the old state goes out before the symbol, keeping order.
    flushBytes();
    if (top().dest == DBookmark) {
        // Pending name bytes are decoded first, so the symbol lands after them in the name.
        if (!m_bookmarkBytes.isEmpty())
            m_bookmarkName += decode(m_bookmarkBytes, m_bookmarkCp);
        m_bookmarkBytes.clear();
        if (m_bookmarkName.size() < kMaxBookmarkName)
            m_bookmarkName += c;
        return;
    }
    appendText(QString(c));
}

void Reader::appendText(const QString &s)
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
    // Text is what inserts a pending paragraph's block, so a paragraph with no text after its mark
    // never gets one.
    ensureBlock();
    if (m_spaceAfterMark) {
        // A note's number stands apart from its text, as shown there.
        m_spaceAfterMark = false;
        // The space is skipped when the text already starts with whitespace or is raised or
        // lowered (valign not 0).
        if (!s.isEmpty() && !s.at(0).isSpace() && top().c.valign == 0)
            appendRun(QStringLiteral(" "));
    }
    // A cell ended without a new one here, so its text is set off with a tab.
    if (m_cellPending) {
        m_cellPending = false;
        appendRun(QStringLiteral("\t"));
    }
    appendRun(s);
}

void Reader::appendRun(const QString &s)
{
    // Consecutive text with equal properties joins one run. A change of properties inserts the old
    // run first, with its own format.
    if (!m_run.isEmpty() && m_runProps != top().c)
        flushRun();
    if (m_run.isEmpty())
        m_runProps = top().c;
    m_run += s;
    // m_content records that the paragraph has text. applyPara uses it to decide whether to set
    // the block's char format.
    m_content = true;
}

void Reader::flushRun()
{
    if (m_run.isEmpty())
        return;
    // The format of the last inserted text is kept so that ensureBlock can pass it to insertBlock
    // without the cursor looking it up.
    m_tailFormat = charFormat(m_runProps);
    m_cursor.insertText(m_run, m_tailFormat);
    m_tailKnown = true;
    m_run.clear();
}

// Hidden text keeps its place and its own attributes, but takes (next to)
// no room and leaves no ink, on screen and on paper. Its colour keeps its
// value with no opacity, so it is written back as it came.
static void hide(QTextCharFormat &f)
{
    // Stretch 1 and letter spacing of 1 percent leave the text almost no width.
    f.setProperty(HiddenProperty, true);
    f.setFontStretch(1);
    f.setFontLetterSpacingType(QFont::PercentageSpacing);
    f.setFontLetterSpacing(1);
    // A set colour keeps its RGB with alpha 0. Otherwise NoBrush marks "no colour", so shownFormat
    // can tell the two cases apart.
    if (f.hasProperty(QTextFormat::ForegroundBrush)) {
        QColor c = f.foreground().color();
        c.setAlpha(0);
        f.setForeground(c);
    } else {
        f.setForeground(QBrush(Qt::NoBrush));
    }
}

// Formats by the properties they come from. A document has a few and
// switches among them all the time; building one anew for each run of
// text costs more than inserting the text.
QTextCharFormat Reader::charFormat(const CharProps &c)
{
    // Cached by CharProps. When the cache reaches kMaxCachedFormats it is cleared whole, not
    // trimmed.
    auto it = m_formats.constFind(c);
    if (it != m_formats.constEnd())
        return it.value();
    QTextCharFormat f;
    const int slot = fontSlot(c.font);
    // A font missing from the table, or one with a blank name, takes m_opt.defaultFamily.
    QString family = slot >= 0 ? m_fonts[slot].name.trimmed() : QString();
    if (family.isEmpty())
        family = m_opt.defaultFamily;
    f.setFontFamilies(QStringList{family});
    // fs counts half points: \fs24 gives 12 pt.
    f.setFontPointSize(c.fs / 2.0);
    f.setFontWeight(c.b ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.i);
    f.setFontUnderline(c.ul);
    f.setFontStrikeOut(c.strike);
    if (c.cf >= 0 && c.cf < m_colors.size() && m_colors[c.cf].isValid())
        f.setForeground(m_colors[c.cf]);
    // Highlight index 0 is never applied, while colour index 0 is applied when the table entry is
    // valid.
    if (c.hl > 0 && c.hl < m_colors.size() && m_colors[c.hl].isValid()) {
        f.setBackground(m_colors[c.hl]);
        if (c.shade)
            f.setProperty(ShadingProperty, true);
    }
    if (c.valign)
        f.setVerticalAlignment(c.valign == 1 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
    // link is 1-based into m_links, and 0 means no link.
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

static QTextBlockFormat paraFormat(const ParaProps &p)
{
    QTextBlockFormat bf;
    switch (p.align) {
    case 1: bf.setAlignment(Qt::AlignRight); break;
    case 2: bf.setAlignment(Qt::AlignHCenter); break;
    case 3: bf.setAlignment(Qt::AlignJustify); break;
    default: bf.setAlignment(Qt::AlignLeft); break;
    }
    // RTF lengths are twips, which are divided by 15: \li1440 (one inch) gives a margin of 96.
    bf.setLeftMargin(p.li / 15.0);
    bf.setRightMargin(p.ri / 15.0);
    bf.setTextIndent(p.fi / 15.0);
    // Spacing only where the document sets it, so paragraphs without
    // keep the format they always had.
    if (p.sb)
        bf.setTopMargin(p.sb / 15.0);
    if (p.sa)
        bf.setBottomMargin(p.sa / 15.0);
    // With \slmult, sl counts 240ths of a line: \sl360\slmult1 gives 150 percent. Without it, a
    // positive sl is a minimum height and a negative one an exact height, both in twips divided by
    // 15.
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

void Reader::ensureBlock()
{
    syncTable();
    // A paragraph mark only sets m_parPending, and its block goes in here when the next text
    // arrives.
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
            // List paragraphs reuse the previous block format here, and applyPara sets their own
            // at the paragraph's end.
            if (!listKindOf(top().p))
                m_blockFormat = paraFormat(top().p);
            m_cursor.insertBlock(m_blockFormat, m_tailFormat);
        } else {
            m_cursor.insertBlock();
        }
        m_tailKnown = false;
    }
}

void Reader::applyPara()
{
    const ParaProps &p = top().p;
    // Builds the paragraph's format from the current props, then layers on a pending section
    // start, a page break and list membership.
    QTextBlockFormat bf = paraFormat(p);
    if (m_sectBefore) {
        // A section that starts on a new page forces a break before the paragraph.
        m_breakBefore = m_breakBefore || m_sbkPage;
        m_sectBefore = false;
        markSectionPage(bf);
    }
    if (m_breakBefore) {
        bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        m_breakBefore = false;
    }
    const ListPlace list = joinList(p, bf);
    // A new block takes the format of the block before it, and most
    // paragraphs share one format: setting it again would walk the
    // document's block tree for nothing.
    if (!m_blockFormatKnown || bf != m_blockFormat) {
        m_cursor.setBlockFormat(bf);
        m_blockFormat = bf;
    }
    // An empty paragraph takes the current character format as its block char format, so the empty
    // line keeps that font's height.
    if (!m_content && m_table) {
        // A cell's first block holds its spans, and its format is the
        // cell's: the shading and alignment there are the row's alone
        // (one read into a cell joined to the one above would stay).
        QTextCharFormat cf = charFormat(top().c);
        const QTextTableCell cell = m_table->cellAt(m_cursor);
        // Only in the cell's first block are background and vertical alignment stripped from the
        // merged format.
        if (cell.isValid() && cell.firstPosition() == m_cursor.block().position()) {
            cf.clearProperty(QTextFormat::BackgroundBrush);
            cf.clearProperty(QTextFormat::TextVerticalAlignment);
        }
        m_cursor.mergeBlockCharFormat(cf);
    } else if (!m_content) {
        m_cursor.setBlockCharFormat(charFormat(top().c));
    }
    if (list.kind && !list.continues)
        startList(p, list);
    // The block's format is now known, so the next ensureBlock can insert with it directly.
    m_blockFormatKnown = true;
    m_prevInList = list.kind != 0;
}

void Reader::endParagraph()
{
    // Text and its run are flushed first so they land in the block that is about to be formatted.
    flushBytes();
    flushRun();
    m_cellPending = false;
    m_spaceAfterMark = false;
    // For an empty paragraph, as in \par\par, this inserts the block the previous mark left
    // pending, so the empty line exists.
    ensureBlock();
    applyPara();
    m_paraMarker.clear();
    m_parPending = true;
    m_content = false;
}

// The cursor went elsewhere: what was known of its block no longer holds.
void Reader::cursorMoved()
{
    // Clearing these flags makes ensureBlock fall back to a plain insertBlock and applyPara set
    // the format again.
    m_content = false;
    m_blockFormatKnown = false;
    m_tailKnown = false;
}

void Reader::run()
{
    m_stack.reserve(64);
    // The base state sits below the document's group, which is why the stack never drops below
    // size 2.
    m_stack.push_back(State()); // base, below the document's group
    parse();
    // Unclosed groups: end the document where the data ends.
    if (!m_done)
        finishDocument();
}

void Reader::parse()
{
    // Tells controlWord whether a word is the first in its group, which is what makes \* apply.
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
            // Fast path: all plain bytes up to the next backslash, brace or line break join the
            // buffer in one append.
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
            // Names are cut to 32 letters for the lookup. fromRawData points into the data without
            // copying.
            const QByteArray w = QByteArray::fromRawData(m_d + s, qMin<qsizetype>(e - s, 32));
            m_pos = e;
            bool hasParam = false;
            qint64 param = 0;
            // A parameter starts with a digit, or with '-' followed by a digit. Otherwise one
            // space ends the word and is consumed, so "\b-" has no parameter and the '-' stays as
            // text.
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
        // \* does not clear groupStart, so the word after it still counts as first in the group.
        case '*':
            m_starred = true;
            continue; // still at the start of the group
        case '\'': {
            // Two hex digits follow \'. If either is invalid, both are consumed and no byte
            // results.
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
        // Escaped specials become literal text bytes, but they are not flagged as escaped.
        case '\\':
        case '{':
        case '}':
            textByte(n);
            break;
        case '~': symbolText(QChar(0x00A0)); break;
        case '-': symbolText(QChar(0x00AD)); break;
        case '_': symbolText(QChar(0x2011)); break;
        // A backslash before a line break marks the end of a paragraph in text.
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
    // Pending bytes are flushed before any state change, so they keep the formatting they were
    // read under.
    flushBytes();
    const int id = words().value(w, WUnknown);
    // \* counts only when it opened this group and this is the group's first word.
    const bool starred = m_starred && groupStart;
    m_starred = false;
    State &st = top();
    // A flag word with no parameter or a nonzero one turns on, so \b turns bold on and \b0 turns
    // it off.
    const bool on = !hasParam || param != 0;

    if (m_ucSkip > 0 && id != WU) {
        // A control word ends the fallback of a Unicode character.
        m_ucSkip = 0;
    }

    // Text and formatting words, most of a file, are none of keepExtra's.
    const bool maybeExtra = id == WSkipDest || id == WSect || id == WObject || id == WShp || id == WField
        || id == WDocPage || id == WSectPage;
    if (maybeExtra && keepExtra(w, id, hasParam, param, groupStart))
        return;

    if (markerWord(w, id, hasParam, param) || bookmarkWord(id, hasParam, param))
        return;

    // Skip destinations are always skipped. Unknown words and page words are skipped only when
    // they open a starred group.
    if (id == WSkipDest || (starred && (id == WUnknown || id == WDocPage || id == WSectPage))) {
        if (m_stack.size() > 2 || m_overflow > 0)
            skipGroup();
        return;
    }

    if (noteGroupWord(id))
        return;

    // A shape's and a field's own destinations take every word in them,
    // before either looks at the words that open them.
    if (shapeDestWord(id, param) || fieldDestWord(id, hasParam, param) || shapeWord(id) || fieldWord(id))
        return;

    if (id == WRtlpar || id == WLtrpar) {
        if (st.dest == DText)
            st.p.rtl = id == WRtlpar;
        return;
    }

    // Words that belong to a table destination.
    switch (st.dest) {
    case DFontTbl:
        // Each \f opens a new entry. m_fontIndex maps its id to the slot, and a repeated id points
        // to the later slot.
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
            // Each channel is clamped to 0 to 255, and any channel marks the entry as set.
            const int v = qBound(0, param, 255);
            (id == WRed ? m_red : id == WGreen ? m_green : m_blue) = v;
            m_colorSet = true;
        }
        return;
    case DPict:
        pictureWord(w, id, hasParam, param);
        return;
    case DPn: case DListTable: case DListOverride:
        listWord(id, param);
        return;
    default:
        break;
    }

    switch (id) {
    // Skipped here for every destination that reached this switch, so binary data is never read as
    // text.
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
    // A \pn group starts with kind, style and level cleared.
    case WPn: st.dest = DPn; st.pnKind = 0; st.pnStyle = 0; st.pnLevel = 0; return;
    // A picture is read only from text, and a \pict in any other destination is ignored.
    case WPict:
        if (st.dest == DText) {
            m_pict = Picture();
            st.dest = DPict;
        }
        return;
    // These words keep the current destination, so the text in their groups reaches the document.
    case WShppict: case WFldrslt: case WField: case WShp: case WShprslt: case WObject: case WResult:
        return; // their text is shown
    default:
        break;
    }
    // Everything below formats text, so it applies only in a text destination.
    if (st.dest != DText)
        return;

    if (tableWord(w, id, param, on) || sectionWord(id, param) || noteMarkWord(id))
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
    // \fs with no parameter resets to 24 half points (12 pt), and values are clamped to 1 to 3276.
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

} // namespace rtf::reader

namespace rtf {

using namespace reader;

QTextCharFormat shownFormat(QTextCharFormat f)
{
    // Undoes hide(): formats without the hidden mark come back unchanged.
    if (!f.boolProperty(HiddenProperty))
        return f;
    f.clearProperty(HiddenProperty);
    f.clearProperty(QTextFormat::FontStretch);
    f.clearProperty(QTextFormat::FontLetterSpacing);
    f.clearProperty(QTextFormat::FontLetterSpacingType);
    // NoBrush means no colour was set before hiding, so none is set now; otherwise the colour
    // regains full opacity.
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
    // A UTF-8 byte-order mark and leading whitespace are allowed before "{\rtf".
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
    // looksLikeRtf guarantees a '{' exists, so start is never -1. The body shares data's bytes.
    qsizetype start = data.indexOf('{');
    const QByteArray body = QByteArray::fromRawData(data.constData() + start, data.size() - start);
    // Read into an empty document, the file's page and headers become the
    // document's; inserted into text, they are not the text's to take.
    QTextDocument *doc = cursor.document();
    const bool whole = doc && doc->isEmpty();
    // The edit block makes the whole read a single undo step.
    cursor.beginEditBlock();
    Reader reader(body, cursor, options);
    reader.run();
    cursor.endEditBlock();
    // Page setup and other extras reach the document only when it was empty before the read.
    if (whole)
        setDocumentExtras(doc, reader.extras());
    return true;
}

} // namespace rtf
