#include "core/GridModel.h"

GridModel::GridModel(QObject *parent) : QObject(parent) { clear(); }

void GridModel::setSize(int rows, int cols)
{
    rows = qMax(0, rows);
    cols = qMax(1, cols);
    if (cols != m_cols) {
        QStringList cells;
        cells.reserve(qsizetype(rows) * cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                cells.append(r < this->rows() && c < m_cols ? m_cells.at(qsizetype(r) * m_cols + c) : QString());
        m_cells = std::move(cells);
        m_cols = cols;
    } else {
        m_cells.resize(qsizetype(rows) * cols);
    }
    m_colors.resize(rows);
    emit changed();
}

QString GridModel::text(int row, int col) const
{
    if (row < 0 || row >= rows() || col < 0 || col >= m_cols)
        return QString();
    return m_cells.at(qsizetype(row) * m_cols + col);
}

void GridModel::setText(int row, int col, const QString &text)
{
    if (row < 0 || row >= rows() || col < 0 || col >= m_cols)
        return;
    m_cells[qsizetype(row) * m_cols + col] = text;
    emit changed();
}

QColor GridModel::rowColor(int row) const
{
    return (row >= 0 && row < m_colors.size()) ? m_colors.at(row) : QColor();
}

void GridModel::setRowColor(int row, const QColor &color)
{
    if (row >= 0 && row < m_colors.size())
        m_colors[row] = color;
}

void GridModel::insertRow(int row)
{
    row = qBound(0, row, rows());
    m_cells.insert(qsizetype(row) * m_cols, m_cols, QString());
    m_colors.insert(row, QColor());
    emit changed();
}

void GridModel::removeRow(int row)
{
    if (row < 0 || row >= rows())
        return;
    m_cells.remove(qsizetype(row) * m_cols, m_cols);
    m_colors.removeAt(row);
    emit changed();
}

void GridModel::clear()
{
    m_cells = QStringList{QString()};
    m_colors = {QColor()};
    m_cols = 1;
    emit changed();
}

void GridModel::setCells(QStringList cells, int rows, int cols)
{
    rows = qMax(1, rows);
    m_cols = qMax(1, cols);
    cells.resize(qsizetype(rows) * m_cols);
    m_cells = std::move(cells);
    m_colors = QList<QColor>(rows);
    emit changed();
}

void GridModel::assign(const GridModel &other)
{
    m_cells = other.m_cells;
    m_colors = other.m_colors;
    m_cols = other.m_cols;
    emit changed();
}
