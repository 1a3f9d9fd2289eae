/*
 * Stores a grid as one vector of spans, row by row with m_cols to a row, plus one palette index
 * per row; the length of that index vector is the row count. A span either points into the byte
 * block a file read handed over or, with negative size, indexes m_own, the strings set cell by
 * cell since; the block itself is never edited. Overwriting or removing cells marks their own
 * strings dead through forget(), and compactOwn() rebuilds the list once most of them are dead.
 */
#include "core/GridModel.h"

#include <QStringDecoder>

GridModel::GridModel(QObject *parent) : QObject(parent) { clear(); }

void GridModel::setSize(int rows, int cols)
{
    rows = qMax(0, rows);
    cols = qMax(1, cols);
    if (cols != m_cols) {
        // With a new width every cell moves: going from 3 to 2 columns, cell (1,1) goes from index
        // 4 to index 3, so the grid is laid out afresh.
        std::vector<Span> cells(size_t(rows) * size_t(cols));
        for (int r = 0; r < rows && r < this->rows(); ++r)
            for (int c = 0; c < cols; ++c) {
                if (c < m_cols)
                    cells[size_t(r) * size_t(cols) + size_t(c)] = cell(r, c);
            }
        for (int r = 0; r < this->rows(); ++r)
            for (int c = cols; c < m_cols; ++c)
                forget(cell(r, c));
        // Columns from cols on were already forgotten in the loop above; c < cols keeps each own
        // string from being counted off twice.
        for (int r = rows; r < this->rows(); ++r)
            for (int c = 0; c < m_cols && c < cols; ++c)
                forget(cell(r, c));
        m_cells = std::move(cells);
        m_cols = cols;
    } else {
        for (int r = rows; r < this->rows(); ++r)
            for (int c = 0; c < m_cols; ++c)
                forget(cell(r, c));
        m_cells.resize(size_t(rows) * size_t(cols));
    }
    m_colors.resize(size_t(rows), 0);
    compactOwn();
    emit changed();
}

QString GridModel::text(int row, int col) const
{
    if (row < 0 || row >= rows() || col < 0 || col >= m_cols)
        return QString();
    const Span &s = m_cells[size_t(row) * size_t(m_cols) + size_t(col)];
    // Negative size: from is an index into m_own, not a byte offset.
    if (s.size < 0)
        return m_own.at(qsizetype(s.from));
    // A text may begin with U+FEFF: kept, not taken for a byte-order mark.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8(QByteArrayView(m_block.constData() + s.from, s.size));
}

void GridModel::forget(const Span &s)
{
    if (s.size < 0) {
        m_own[qsizetype(s.from)] = QString();
        --m_ownLive;
    }
}

void GridModel::compactOwn()
{
    // Texts of removed cells are dropped once they are most of the kept ones.
    if (m_own.size() < 64 || m_ownLive * 2 >= m_own.size())
        return;
    QStringList own;
    own.reserve(m_ownLive);
    for (Span &s : m_cells)
        if (s.size < 0) {
            own.append(m_own.at(qsizetype(s.from)));
            s.from = quint32(own.size() - 1);
        }
    m_own = std::move(own);
    m_ownLive = int(m_own.size());
}

void GridModel::setText(int row, int col, const QString &text)
{
    if (row < 0 || row >= rows() || col < 0 || col >= m_cols)
        return;
    Span &s = cell(row, col);
    if (s.size < 0) {
        m_own[qsizetype(s.from)] = text;
    } else {
        // A cell still pointing into the block gets a new own string; its old bytes stay in the
        // block until the block is replaced.
        m_own.append(text);
        ++m_ownLive;
        s.from = quint32(m_own.size() - 1);
        s.size = -1;
    }
    emit changed();
}

quint8 GridModel::colorIndex(QRgb rgba)
{
    for (size_t i = 0; i < m_palette.size(); ++i)
        if (m_palette[i] == rgba)
            return quint8(i + 1);
    if (m_palette.size() >= 255) {
        // Full: the colours no row uses any more make room.
        std::vector<QRgb> used;
        // moved maps an old palette index to its new one, and holds 0 while unseen, so colours are
        // renumbered in the order rows first use them: if rows use only 3 and 7, these become 1
        // and 2, and the new colour gets 3.
        std::vector<quint8> moved(m_palette.size() + 1, 0);
        for (quint8 &c : m_colors) {
            if (c == 0)
                continue;
            if (moved[c] == 0) {
                used.push_back(m_palette[size_t(c - 1)]);
                moved[c] = quint8(used.size());
            }
            c = moved[c];
        }
        m_palette = std::move(used);
        if (m_palette.size() >= 255)
            return 255; // 255 colours in rows at once: the last one stands in
    }
    m_palette.push_back(rgba);
    return quint8(m_palette.size());
}

QColor GridModel::rowColor(int row) const
{
    if (row < 0 || row >= rows() || m_colors[size_t(row)] == 0)
        return QColor();
    return QColor::fromRgba(m_palette[size_t(m_colors[size_t(row)] - 1)]);
}

void GridModel::setRowColor(int row, const QColor &color)
{
    if (row < 0 || row >= rows())
        return;
    m_colors[size_t(row)] = color.isValid() ? colorIndex(color.rgba()) : 0;
}

void GridModel::insertRow(int row)
{
    row = qBound(0, row, rows());
    // An empty span (size 0) reads as empty text.
    m_cells.insert(m_cells.begin() + ptrdiff_t(row) * m_cols, size_t(m_cols), Span());
    m_colors.insert(m_colors.begin() + row, 0);
    emit changed();
}

void GridModel::removeRow(int row)
{
    if (row < 0 || row >= rows())
        return;
    const auto first = m_cells.begin() + ptrdiff_t(row) * m_cols;
    for (auto it = first; it != first + m_cols; ++it)
        forget(*it);
    m_cells.erase(first, first + m_cols);
    m_colors.erase(m_colors.begin() + row);
    compactOwn();
    emit changed();
}

void GridModel::clear()
{
    m_block.clear();
    m_own.clear();
    m_ownLive = 0;
    m_cells.assign(1, Span());
    m_colors.assign(1, 0);
    m_palette.clear();
    m_cols = 1;
    emit changed();
}

void GridModel::setCells(QByteArray block, std::vector<Span> spans, int rows, int cols)
{
    // At least one row and one column, whatever the file declared; missing spans become empty.
    rows = qMax(1, rows);
    m_cols = qMax(1, cols);
    spans.resize(size_t(rows) * size_t(m_cols));
    m_block = std::move(block);
    m_own.clear();
    m_ownLive = 0;
    m_cells = std::move(spans);
    m_colors.assign(size_t(rows), 0);
    m_palette.clear();
    emit changed();
}

void GridModel::assign(const GridModel &other)
{
    m_block = other.m_block;
    m_own = other.m_own;
    m_ownLive = other.m_ownLive;
    m_cells = other.m_cells;
    m_colors = other.m_colors;
    m_palette = other.m_palette;
    m_cols = other.m_cols;
    emit changed();
}
