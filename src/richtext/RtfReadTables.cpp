#include "richtext/RtfReaderParts.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace rtf::reader {

// Rows are read into a QTextTable as they come. The grid's columns are the
// right edges (\cellx) met so far; a row with an edge between two known
// ones splits that column, the rows before spanning both halves. A cell
// wider than one column (LibreOffice writes merged cells so) spans them;
// \clmrg and \clvmrg cells join the cell before and the cell above.

// Joins cells as QTextTable::mergeCells does, but every paragraph keeps its
// looks: for each empty cell it joins, Qt gives the paragraph before that
// cell (the first cell's last one, or the last one of the cell before in
// the row above) the empty cell's looks. The cells the reader joins are the
// empty ones of a new row or column.
static void mergeKeepingLooks(QTextTable *table, int row, int column, int rows, int columns)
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

// Adds columns as QTextTable::insertColumns does. With a cell spanning
// rows, Qt's own call can leave holes in the grid, add rows, or never
// return (a table with merged cells read from a damaged file): every such
// cell is split into rows first and joined again after, one column wider
// when the new ones fall inside it.
static void insertColumnsKeepingSpans(QTextTable *table, int pos, int count)
{
    struct Span {
        int row, column, rows, columns;
    };
    std::vector<Span> spans;
    for (int r = 0; r < table->rows(); ++r) {
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.isValid() && cell.row() == r && cell.column() == c && cell.rowSpan() > 1)
                spans.push_back({r, c, cell.rowSpan(), cell.columnSpan()});
        }
    }
    for (const Span &s : spans)
        table->splitCell(s.row, s.column, 1, s.columns);
    table->insertColumns(pos, count);
    for (const Span &s : spans) {
        const bool inside = s.column < pos && pos < s.column + s.columns;
        mergeKeepingLooks(table, s.row, s.column >= pos ? s.column + count : s.column, s.rows,
                          inside ? s.columns + count : s.columns);
    }
}

// A border style word as the style Qt draws (the nearest for those it has not).
static int borderStyle(const QByteArray &w)
{
    if (w == "brdrnone" || w == "brdrnil" || w == "brdrtbl")
        return QTextFrameFormat::BorderStyle_None;
    if (w == "brdrdb")
        return QTextFrameFormat::BorderStyle_Double;
    if (w == "brdrdot")
        return QTextFrameFormat::BorderStyle_Dotted;
    if (w == "brdrdash" || w == "brdrdashsm")
        return QTextFrameFormat::BorderStyle_Dashed;
    if (w == "brdrdashd")
        return QTextFrameFormat::BorderStyle_DotDash;
    if (w == "brdrdashdd")
        return QTextFrameFormat::BorderStyle_DotDotDash;
    if (w == "brdrengrave")
        return QTextFrameFormat::BorderStyle_Groove;
    if (w == "brdremboss")
        return QTextFrameFormat::BorderStyle_Ridge;
    if (w == "brdrinset")
        return QTextFrameFormat::BorderStyle_Inset;
    if (w == "brdroutset")
        return QTextFrameFormat::BorderStyle_Outset;
    return QTextFrameFormat::BorderStyle_Solid;
}

// The words of a table's rows and cells, in the text.
bool Reader::tableWord(const QByteArray &w, int id, int param, bool on)
{
    ParaProps &p = top().p;
    switch (id) {
    case WRow:
        if (m_table) {
            // A row of the outermost table: the tables in its cell end too.
            while (tableDepth() > 1) {
                flushBytes();
                flushRun();
                leaveTable();
            }
            endRow();
            return true;
        }
        m_cellPending = false;
        endParagraph();
        return true;
    case WNestrow:
        if (tableDepth() > 1) {
            endNestedRow();
            return true;
        }
        m_cellPending = false;
        endParagraph();
        return true;
    case WNesttableprops:
        // A nested table's row ends with its definition, \nestrow inside:
        // read as the row's. Outside a nested table it defines nothing.
        if (tableDepth() > 1)
            return true;
        m_cellPending = false;
        endParagraph();
        if (m_stack.size() > 2 || m_overflow > 0)
            skipGroup();
        return true;
    case WTrowd:
        m_defs.clear();
        m_def = CellDef();
        m_trleft = 0;
        m_trgaph = -1;
        m_rowHeight = 0;
        m_defBorder = false;
        m_borderSide = -1;
        return true;
    case WCellx:
        if (m_defs.size() < size_t(kMaxCells)) {
            m_def.right = param;
            m_defs.push_back(m_def);
        }
        m_def = CellDef();
        m_borderSide = -1;
        return true;
    case WTrgaph: m_trgaph = qBound(0, param, 31680); return true;
    case WClmrg: m_def.merge |= MergeNext; return true;
    case WClvmrg: m_def.merge |= VMergeNext; return true;
    case WClmgf: case WClvmgf: return true; // the first cell of a merge is a cell as any
    case WTrleft: m_trleft = qBound(-31680, param, 31680); return true;
    case WClbrdr:
        m_defBorder = true;
        m_borderSide = w == "clbrdrt" ? 0 : w == "clbrdrl" ? 1 : w == "clbrdrb" ? 2 : 3;
        m_def.borders[m_borderSide].named = true;
        return true;
    case WBrdrOther: m_borderSide = -1; return true;
    case WBrdrStyle:
        if (m_borderSide >= 0)
            m_def.borders[m_borderSide].style = borderStyle(w);
        return true;
    case WBrdrw:
        if (m_borderSide >= 0)
            m_def.borders[m_borderSide].width = qBound(0, param, 1000);
        return true;
    case WBrdrcf:
        if (m_borderSide >= 0)
            m_def.borders[m_borderSide].color = qMax(0, param);
        return true;
    case WClcbpat: m_def.cbpat = qMax(0, param); return true;
    case WClcfpat: m_def.cfpat = qMax(0, param); return true;
    case WClshdng: m_def.shading = qBound(0, param, 10000); return true;
    case WClvertal: m_def.valign = w == "clvertalc" ? 1 : w == "clvertalb" ? 2 : 0; return true;
    case WTrrh: m_rowHeight = param; return true;
    case WIntbl: p.intbl = on; return true;
    case WItap:
        p.intbl = param > 0;
        p.itap = qBound(0, param, 1 << 16);
        return true;
    case WCell:
    case WNestcell:
        // \cell ends a cell of the outermost table, \nestcell one nested in it.
        if (m_table || p.intbl) {
            endCell(id == WCell ? 1 : qMax(2, paraDepth()));
            return true;
        }
        if (m_cellPending)
            appendText(QStringLiteral(""));
        m_cellPending = true;
        return true;
    default:
        return false;
    }
}

// The tables the paragraph being read is in: \intbl is one, \itapN N.
int Reader::paraDepth()
{
    const ParaProps &p = top().p;
    return p.intbl ? qMax(1, p.itap) : 0;
}

// Brings the cursor where the paragraph being read belongs: into the
// current cell of the table it is in, nested as deep as it says, or out
// of the tables after them.
void Reader::syncTable()
{
    int want = 0;
    if (top().dest == DText && !m_note)
        want = m_forceDepth > 0 ? m_forceDepth : paraDepth();
    if (want > kMaxTableDepth) {
        if (!m_deepTold) {
            m_extras.drop(QStringLiteral("table nested more than four deep"));
            m_deepTold = true;
        }
        want = kMaxTableDepth;
    }
    while (tableDepth() > want) {
        flushRun();
        leaveTable();
    }
    if (!want)
        return;
    if (m_table && m_rowDone && m_table->rows() >= kMaxTableRows) {
        flushRun();
        leaveTable();
    }
    // Each turn goes one table deeper (or, past a hole in a damaged grid,
    // out of one): bounded all the same.
    for (int turn = 0; tableDepth() < want && turn < 4 * kMaxTableDepth; ++turn) {
        if (m_table) {
            if (m_rowDone)
                startRow();
            if (!m_cellEntered)
                enterCell();
            if (!m_table)
                continue;
            flushRun();
            pushTable();
        }
        startTable();
    }
    if (!m_table)
        return;
    if (m_rowDone)
        startRow();
    if (!m_cellEntered)
        enterCell();
}

// Trades the table being read and its row's definition for `o`'s.
void Reader::swapTableState(OuterTable &o)
{
    std::swap(o.table, m_table);
    std::swap(o.defs, m_defs);
    std::swap(o.def, m_def);
    std::swap(o.trleft, m_trleft);
    std::swap(o.trgaph, m_trgaph);
    std::swap(o.rowHeight, m_rowHeight);
    std::swap(o.defBorder, m_defBorder);
    std::swap(o.edges, m_edges);
    std::swap(o.left, m_left);
    std::swap(o.gap, m_gap);
    std::swap(o.tableBorder, m_tableBorder);
    std::swap(o.row, m_row);
    std::swap(o.rowDone, m_rowDone);
    std::swap(o.rowCols, m_rowCols);
    std::swap(o.cell, m_cell);
    m_borderSide = -1;
}

// Keeps the table being read and its row's definition while a table nested
// in its current cell is read (whose rows define themselves after their
// cells); leaveTable brings them back.
void Reader::pushTable()
{
    OuterTable o;
    swapTableState(o);
    m_outerTables.push_back(std::move(o));
}

void Reader::startTable()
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
    m_gap = m_defs.empty() ? -1 : m_trgaph;
    m_row = -1;
    m_rowDone = true;
    m_tableBorder = false;
    m_parPending = false;
    m_content = false;
}

// The grid column whose right edge is `x`, made when missing.
int Reader::edgeColumn(int x)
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

void Reader::startRow()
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
    // A nested table's row is defined after its cells: they are placed as
    // they come, and its widths and looks set at its end.
    if (m_outerTables.empty() && (m_edges.size() == size_t(m_table->columns()) || m_row < 0)) {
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

// A cell of the grid; a hole in it (one Qt left) is in no row.
static bool wholeCell(const QTextTableCell &cell)
{
    return cell.isValid() && cell.row() >= 0 && cell.column() >= 0;
}

// The last whole cell at or before (row, column), reading rows backwards.
QTextTableCell Reader::lastCellBefore(int row, int column) const
{
    for (int r = qMin(row, m_table->rows() - 1); r >= 0; --r) {
        for (int c = r == row ? qMin(column, m_table->columns() - 1) : m_table->columns() - 1; c >= 0; --c) {
            const QTextTableCell cell = m_table->cellAt(r, c);
            if (wholeCell(cell))
                return cell;
        }
    }
    return QTextTableCell();
}

// Puts the cursor at the end of the row's current cell; a cell mark
// past the row's cells adds a column.
void Reader::enterCell()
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
    QTextTableCell c = m_table->cellAt(m_row, col);
    if (!wholeCell(c)) {
        // A grid with a hole: never made so, but a damaged file must not
        // take the program down if Qt ever leaves one. The text goes in the
        // nearest cell before; with none, after the table.
        c = lastCellBefore(m_row, col);
        if (!wholeCell(c)) {
            leaveTable();
            return;
        }
    }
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

void Reader::endCell(int depth)
{
    flushBytes();
    flushRun();
    m_cellPending = false;
    m_spaceAfterMark = false;
    m_forceDepth = depth;
    syncTable();
    // The cell's mark ends a paragraph, an empty one after a paragraph
    // mark too; a cell joined to another adds none unless it has text.
    if (m_joinedAt != m_cursor.position()) {
        ensureBlock();
        applyPara();
    }
    m_joinedAt = -1;
    m_forceDepth = 0;
    m_parPending = false;
    m_content = false;
    ++m_cell;
    m_cellEntered = false;
}

void Reader::endRow()
{
    if (m_content || !m_bytes.isEmpty() || !m_run.isEmpty())
        endCell(tableDepth()); // text after the last cell's mark
    flushBytes();
    flushRun();
    applyCellLooks();
    m_rowDone = true;
    m_cellEntered = false;
    m_parPending = false;
    m_content = false;
}

// The end of a nested table's row (\nestrow, its definition just read):
// the first row defined gives the table's column widths.
void Reader::endNestedRow()
{
    if (m_edges.empty() && !m_defs.empty()) {
        m_left = m_trleft;
        int prev = m_left;
        for (const CellDef &d : m_defs) {
            prev = tableEdge(m_left, prev, d.right);
            m_edges.push_back(prev);
        }
    }
    m_tableBorder = m_tableBorder || m_defBorder;
    endRow();
}

// A cell's shading from its colour words: the background, with the
// pattern colour mixed in by its share (white and black when unnamed).
QColor Reader::cellShading(const CellDef &d) const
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
void Reader::applyCellLooks()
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
        const bool bordered = std::any_of(std::begin(d.borders), std::end(d.borders),
                                          [](const CellBorder &b) { return b.named; });
        if (hasShade == shade.isValid() && (!hasShade || f.background().color() == shade)
            && f.verticalAlignment() == valign && !bordered && !f.hasProperty(kCellBorderStyles[0]))
            continue;
        if (shade.isValid())
            f.setBackground(shade);
        else
            f.clearBackground();
        if (valign == QTextCharFormat::AlignNormal)
            f.clearProperty(QTextFormat::TextVerticalAlignment);
        else
            f.setVerticalAlignment(valign);
        setCellBorders(f, bordered ? d.borders : nullptr);
        cell.setFormat(f);
    }
}

// Sets a cell's borders as the document gave them (none: the cell has no
// borders of its own). A side not named has none: the table's border is
// only for cells that give none.
void Reader::setCellBorders(QTextTableCellFormat &f, const CellBorder *borders) const
{
    QList<int> twips;
    for (int side = 0; side < 4; ++side) {
        f.clearProperty(kCellBorderWidths[side]);
        f.clearProperty(kCellBorderBrushes[side]);
        if (!borders) {
            f.clearProperty(kCellBorderStyles[side]);
            continue;
        }
        const CellBorder &b = borders[side];
        const int width = b.width ? b.width : 10;
        twips.append(width);
        if (!b.named || b.style == QTextFrameFormat::BorderStyle_None) {
            f.setProperty(kCellBorderStyles[side], QTextFrameFormat::BorderStyle_None);
            f.setProperty(kCellBorderWidths[side], 0.0);
            continue;
        }
        f.setProperty(kCellBorderStyles[side], b.style < 0 ? QTextFrameFormat::BorderStyle_Solid : b.style);
        // At least a pixel, as word processors draw a hairline.
        f.setProperty(kCellBorderWidths[side], qMax(1.0, width / 15.0));
        if (b.color > 0 && b.color < m_colors.size() && m_colors[b.color].isValid())
            f.setProperty(kCellBorderBrushes[side], QBrush(m_colors[b.color]));
    }
    if (borders)
        f.setProperty(CellBorderTwipsProperty, QVariant::fromValue(twips));
    else
        f.clearProperty(CellBorderTwipsProperty);
}

void Reader::leaveTable()
{
    endListsAtTable();
    if (!m_rowDone)
        applyCellLooks();
    QTextTableFormat tf = m_table->format();
    const bool nested = !m_outerTables.empty();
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
        // Each cell draws the borders the document gave it: those of rows
        // without any are none, not the table's.
        for (int r = 0; r < m_table->rows(); ++r) {
            for (int c = 0; c < m_table->columns(); ++c) {
                QTextTableCell cell = m_table->cellAt(r, c);
                if (!wholeCell(cell) || cell.row() != r || cell.column() != c)
                    continue;
                QTextTableCellFormat f = cell.format().toTableCellFormat();
                if (f.hasProperty(kCellBorderStyles[0]))
                    continue;
                const CellBorder none[4];
                setCellBorders(f, none);
                cell.setFormat(f);
            }
        }
    }
    tf.setProperty(TableGapProperty, m_gap);
    if (m_left && !nested) {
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
    if (nested) {
        // Back in the cell that holds it, in the paragraph Qt keeps after it.
        swapTableState(m_outerTables.back());
        m_outerTables.pop_back();
        m_cellEntered = true;
        m_joinedAt = -1;
        m_content = false;
    }
    cursorMoved();
}

} // namespace rtf::reader
