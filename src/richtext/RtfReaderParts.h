#pragma once
// The RTF reader's own state, shared by its parts. One reader reads one
// document front to back; each concern lives in a file of its own:
//   RtfReader.cpp          groups, control words, text, fonts, colours, paragraphs
//   RtfReadLists.cpp       lists: list tables, classic \pn lists, markers, membership
//   RtfReadTables.cpp      tables: rows, cells, the column grid, merges, cell looks
//   RtfReadPictures.cpp    pictures and drawing shapes
//   RtfReadFields.cpp      fields and hyperlinks
//   RtfReadNotes.cpp       footnotes, endnotes and comments
//   RtfReadSections.cpp    sections, page words, headers and footers, what is dropped
// Nothing here is for use outside the reader: `rtf::read` is its interface.
#include "richtext/RtfExtras.h"
#include "richtext/RtfReader.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <memory>
#include <vector>

namespace rtf::reader {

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
// Bookmarks kept, the length of a name, and the pieces of text they are
// laid on (a piece a bookmark covers, all bookmarks together).
constexpr size_t kMaxBookmarks = 4096;
constexpr qsizetype kMaxBookmarkName = 256;
constexpr int kMaxBookmarkPieces = 1 << 20;
constexpr int kMaxListLevels = 9;
// Of a list marker's text kept: a label's prefix and suffix ("(", ")") are short.
constexpr qsizetype kMaxMarker = 32;
constexpr int kMaxCells = 64;       // RTF allows 63 a row
constexpr int kMaxTableRows = 2000; // a longer table goes on in another
// Tables in tables: deeper ones are read as cells of the deepest kept (each
// level of Qt's layout lays out the ones in it again).
constexpr int kMaxTableDepth = 4;

enum Dest : quint8 { DText, DFontTbl, DColorTbl, DPict, DPn, DListTable, DListOverride, DIgnore,
                     DShape, DShapeName, DShapeValue, DFldinst, DMarker, DBookmark };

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
    WBrdrStyle, WBrdrw, WBrdrcf, WBrdrOther, WTrgaph,
    WShpinst, WSp, WSn, WSv, WShpleft, WShptop, WShpright, WShpbottom, WFldinst, WRtlpar, WLtrpar,
    WLevelstartat, WPnstart, WLfolevel, WListoverridestartat, WBkmkstart, WBkmkend, WCols,
    WDocPage, WSectPage // page size and margins, of the document and of its first section
};

// Every control word the reader knows, by name.
const QHash<QByteArray, int> &words();

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Windows-1252 text, the document's code page when it names none.
QString fromCp1252(const QByteArray &bytes);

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

inline size_t qHash(const CharProps &c, size_t seed = 0)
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
    int itap = 0;       // ... of a table that deep (\itap; 0: none named, as 1)
    bool rtl = false; // right-to-left paragraph (\rtlpar)
    int pnStart = 1; // classic form: the number of its first item
    // Classic form: the texts before and after the number (\pntxtb, \pntxta).
    QString pnBefore, pnAfter;
};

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
    QString pnBefore, pnAfter; // the texts around its number
};

struct Font {
    int id = 0;
    QString name;
    int cp = 0; // 0: the document's code page
};

// --- lists ------------------------------------------------------------------
struct ListDef {
    int id = 0;
    int levels = 0;
    int nfc[kMaxListLevels] = {-1, -1, -1, -1, -1, -1, -1, -1, -1}; // number style per level
    int start[kMaxListLevels] = {1, 1, 1, 1, 1, 1, 1, 1, 1};      // first number per level
    int bullet[kMaxListLevels] = {};                                // bullet shape named, 0 unknown
    // The label's texts around the level's number, where its \leveltext
    // names one ("(" and ")" of "(II)").
    bool labelled[kMaxListLevels] = {};
    QString prefix[kMaxListLevels], suffix[kMaxListLevels];
};

struct Override {
    int listId = 0;
    int ls = 0;
    int levels = 0;                                                // \lfolevel groups met
    int start[kMaxListLevels] = {-1, -1, -1, -1, -1, -1, -1, -1, -1}; // a restart per level, -1 none
    bool startAt = false;                                           // the level met last restarts
    int levelStart = -1;                                            // ... at this number
};

// A list open at one level.
struct ListLevel {
    QPointer<QTextList> list; // Qt deletes a list whose last item a later format took out
    int kind = 0;
    int items = 0;
    qint64 key = 0; // the list it was read from (listKey)
};

// The list a paragraph goes in, as found before its format is set.
struct ListPlace {
    int kind = 0;  // 0 outside lists, else a QTextListFormat::Style
    int level = 0;
    bool continues = false; // it goes on a list already open
};

// --- pictures and shapes ----------------------------------------------------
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

// Drawing shapes (\shp) carry their picture in the property "pib"; the
// shape's bounds give its size. One picture per shape: a shape that gave
// one has its fallback (\shprslt) skipped.
struct Shape {
    size_t depth = 0; // the stack size inside the shape's group; 0: none open
    int left = 0, top = 0, right = 0, bottom = 0;
    Picture pic;
    bool hasPic = false;
};

// --- tables -----------------------------------------------------------------
enum CellMerge : quint8 { MergeNext = 1, VMergeNext = 2 };
// One side of a cell's border: its style (a QTextFrameFormat::BorderStyle,
// -1 when the side was named without one), width (twips, 0: none given)
// and colour (colour table; 0: none given).
struct CellBorder {
    bool named = false;
    int style = -1;
    int width = 0;
    int color = 0;
};

struct CellDef {
    int right = 0;
    CellBorder borders[4]; // top, left, bottom, right (\clbrdrt/l/b/r)
    quint8 merge = 0;
    quint8 valign = 0;       // 0 top, 1 centre, 2 bottom
    int cbpat = 0, cfpat = 0; // shading colours (colour table; 0: none)
    int shading = 0;          // of the pattern colour, hundredths of a percent
};

// A table the reader is inside while it reads one nested in a cell of it:
// where it was in that table, and its row's definition.
struct OuterTable {
    QTextTable *table = nullptr;
    std::vector<CellDef> defs;
    CellDef def;
    int trleft = 0, trgaph = -1, rowHeight = 0;
    bool defBorder = false;
    std::vector<int> edges;
    int left = 0, gap = -1;
    bool tableBorder = false;
    int row = -1;
    bool rowDone = true;
    std::vector<int> rowCols;
    int cell = 0;
};

// --- bookmarks --------------------------------------------------------------
// A bookmark (\bkmkstart ... \bkmkend): the text between is the target of
// the document's links to its name. Its ends follow the text as it is read.
struct Bookmark {
    QString name;
    QTextCursor start, end;
    bool ended = false;
};

// --- notes ------------------------------------------------------------------
enum NoteKind { Footnote, Endnote, Comment };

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

class Reader {
public:
    Reader(const QByteArray &data, QTextCursor &cursor, const ReadOptions &opt)
        : m_d(data.constData()), m_n(data.size()), m_cursor(cursor), m_opt(opt), m_readFrom(cursor.position()),
          m_readWhole(cursor.document() && cursor.document()->isEmpty())
    {
    }

    void run();
    DocumentExtras extras() const;

private:
    // --- groups, words and text (RtfReader.cpp) ---------------------------------
    void parse();
    void controlWord(const QByteArray &w, bool hasParam, int param, bool groupStart);
    State &top() { return m_stack.back(); }
    void push();
    bool pop();
    void finishDocument();
    bool skipGroup();
    void skipNested();
    qsizetype groupEnd() const;
    qint64 readNumber();
    void skipBinary(qint64 len);

    int currentCp();
    int fontSlot(int id);
    int currentFontEntryCp();
    QString decode(const QByteArray &bytes, int cp);
    void flushBytes();
    void textByte(char ch, bool escaped = false);
    void symbolText(QChar c);
    void appendText(const QString &s);
    void appendRun(const QString &s);
    void flushRun();
    QTextCharFormat charFormat(const CharProps &c);
    // The font or colour table changed: formats made before may be stale.
    void tablesChanged() { m_formats.clear(); }

    void ensureBlock();
    void applyPara();
    void endParagraph();
    void cursorMoved();

    // --- lists (RtfReadLists.cpp) -----------------------------------------------
    bool listWord(int id, int param);
    bool markerWord(const QByteArray &w, int id, bool hasParam, int param);
    void endMarker();
    void endPnGroup(const State &closing);
    int listKindOf(const ParaProps &p);
    int listStartOf(const ParaProps &p) const;
    const Override *overrideOf(const ParaProps &p) const;
    const ListDef *listDefOf(const ParaProps &p) const;
    qint64 listKey(const ParaProps &p) const;
    void listLabel(const ParaProps &p, QTextListFormat &lf) const;
    ListPlace joinList(const ParaProps &p, QTextBlockFormat &bf);
    void startList(const ParaProps &p, const ListPlace &place);

    // --- tables (RtfReadTables.cpp) ---------------------------------------------
    bool tableWord(const QByteArray &w, int id, int param, bool on);
    void syncTable();
    // Lists do not run into a table, from cell to cell, or out of it (a
    // numbered list goes on counting by its list-table reference): which
    // paragraphs lie between two cells' items changes as cells and columns
    // are added, and a paragraph the table cut off or a cell left without
    // its mark is written back with one.
    void endListsAtTable() { m_prevInList = false; }
    void startTable();
    int edgeColumn(int x);
    void startRow();
    void enterCell();
    QTextTableCell lastCellBefore(int row, int column) const;
    // Tables the paragraph is in: 0 none, 1 a table, 2 a table in its cell...
    int paraDepth();
    int tableDepth() const { return int(m_outerTables.size()) + (m_table ? 1 : 0); }
    void swapTableState(OuterTable &o);
    void pushTable();
    void endCell(int depth);
    void endRow();
    void endNestedRow();
    QColor cellShading(const CellDef &d) const;
    void applyCellLooks();
    void setCellBorders(QTextTableCellFormat &f, const CellBorder *borders) const;
    void leaveTable();

    // --- pictures and shapes (RtfReadPictures.cpp) ------------------------------
    void pictureWord(const QByteArray &w, int id, bool hasParam, int param);
    bool shapeDestWord(int id, int param);
    bool shapeWord(int id);
    void finishPicture();
    void finishShape();

    // --- fields (RtfReadFields.cpp) ---------------------------------------------
    bool fieldDestWord(int id, bool hasParam, int param);
    bool bookmarkWord(int id, bool hasParam, int param);
    void endBookmark();
    void applyBookmarks();
    bool fieldWord(int id);
    void flushInstruction();
    void gatheredTextWord(int id, bool hasParam, int param, QString &text, qsizetype max);
    void fieldInstruction();
    QByteArray fieldName();

    // --- notes (RtfReadNotes.cpp) -----------------------------------------------
    bool noteGroupWord(int id);
    bool noteMarkWord(int id);
    QString markOf(NoteKind kind, int n) const;
    bool endnoteAhead() const;
    bool startsEndnote(qsizetype at) const;
    void recordNote(NoteKind kind);
    void appendNotes();

    // --- sections, page and what is dropped (RtfReadSections.cpp) ---------------
    bool sectionWord(int id, int param);
    void settleSectionPages();
    void markSectionPage(QTextBlockFormat &bf);
    bool keepExtra(const QByteArray &w, int id, bool hasParam, int param, bool groupStart);
    void keepHeaderGroup();
    bool groupHolds(const QByteArray &needle);

    // The input and where reading stands.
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
    qsizetype m_groupOpen = 0; // where the group last opened began (its brace)
    int m_lookAheads = 0;      // groups looked into ahead of reading

    // Fonts, colours and text.
    int m_docCp = 1252;
    int m_deff = 0;
    QList<Font> m_fonts;
    QHash<int, int> m_fontIndex;
    bool m_fontOpen = false;
    QList<QColor> m_colors;
    bool m_colorSet = false;
    int m_red = 0, m_green = 0, m_blue = 0;

    QByteArray m_bytes;
    int m_bytesCp = 1252;
    QHash<int, std::shared_ptr<QStringDecoder>> m_decoders;

    QString m_run;
    CharProps m_runProps;
    QHash<CharProps, QTextCharFormat> m_formats;

    // Paragraphs.
    bool m_parPending = false;
    bool m_content = false;
    bool m_cellPending = false;
    // The format of the block the cursor is in, as this reader last set it.
    QTextBlockFormat m_blockFormat;
    bool m_blockFormatKnown = false;
    QTextCharFormat m_tailFormat; // of the last run inserted, when m_tailKnown
    bool m_tailKnown = false;
    bool m_breakBefore = false; // the paragraph being read starts a page
    bool m_sectBefore = false;  // ... or a section
    bool m_sbkPage = true;      // sections start a page (\sbkpage, the default)

    // Lists: the tables, and the lists open at each level (the first
    // m_levelCount are current).
    QList<ListDef> m_lists;
    QList<Override> m_overrides;
    ListLevel m_levels[kMaxListLevels];
    QHash<qint64, ListLevel> m_lsLists; // the outermost list read for each list (listKey)
    QString m_marker;                // a list marker's text being read
    bool m_markerAfter = false;      // ... the text after a classic number (\pntxta)
    QString m_paraMarker;            // the marker the paragraph's text names
    int m_levelCount = 0;
    bool m_prevInList = false; // the paragraph just ended is in m_list

    // Notes.
    std::vector<Note> m_notes;
    const Note *m_note = nullptr; // the note being read, if any
    bool m_spaceAfterMark = false; // its mark was just read
    int m_marks[3] = {0, 0, 0};   // marks met in the body, by kind
    int m_numberStyle[2] = {0, 0}; // footnote and endnote numbering: see noteNumber
    QString m_atnId;              // the initials of the comment's author
    QString m_atnAuthor;          // the author of the comment whose mark comes next
    size_t m_floor = 2;           // a group closing below this depth ends the text

    // Pictures and shapes.
    Picture m_pict;
    Shape m_shape;
    QByteArray m_shapeName; // of the shape property being read

    // What the document holds besides its text (see keepExtra).
    DocumentExtras m_extras;
    int m_sections = 0; // section breaks met in the body
    // The page words of the section being read (after the first), and of
    // the last one whose text was read (none yet: the first's).
    PageWords m_sectionWords, m_shownSectionWords;
    bool m_sectionShown = false;
    bool m_columnsTold = false; // the section's columns are named as lost
    int m_readFrom = 0;         // where the text read begins in the document
    bool m_readWhole = false;   // ... which was empty: all of it is the text read

    // The table being read (the innermost), and the row definition
    // (\trowd ... \cellx) in force.
    QTextTable *m_table = nullptr;
    std::vector<CellDef> m_defs;
    CellDef m_def;              // of the cell whose \cellx comes next
    int m_trleft = 0;
    int m_rowHeight = 0;        // \trrh: Qt's tables have no row heights
    bool m_defBorder = false;   // the row's cells have borders
    int m_borderSide = -1;      // the side of m_def the border words apply to
    int m_trgaph = -1;          // \trgaph of the row (-1: not given)
    int m_gap = -1;             // ... of the table's first row
    std::vector<int> m_edges;   // the grid's column right edges, twips
    int m_left = 0;             // the table's left edge
    bool m_tableBorder = false;
    int m_row = -1;
    bool m_rowDone = true;      // the next cell starts a row
    std::vector<int> m_rowCols; // the grid column of each cell of the row
    int m_cell = 0;             // cell marks met in the row
    bool m_cellEntered = false;
    int m_forceDepth = 0;       // a cell mark of a table this deep ends the paragraph
    int m_joinedAt = -1;        // where a joined cell's own text would start
    // The tables around the one being read, whose cell holds it, outermost first.
    std::vector<OuterTable> m_outerTables;
    bool m_deepTold = false;    // a table past kMaxTableDepth is named as lost

    // Fields.
    QString m_fldinst;         // the field instruction being read
    QByteArray m_fldinstBytes; // its bytes not decoded yet
    int m_fldinstCp = 1252;
    int m_pendingLink = 0;  // the link the next field result shows, if any
    QStringList m_links;    // hyperlink targets, by CharProps::link - 1

    // Bookmarks, in the order they begin.
    std::vector<Bookmark> m_bookmarks;
    QByteArray m_bookmarkBytes; // the name being read, not decoded yet
    QString m_bookmarkName;
    int m_bookmarkCp = 1252;
    bool m_bookmarkEnd = false; // ... is where one ends
};

} // namespace rtf::reader
