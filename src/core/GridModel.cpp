#include "core/GridModel.h"

GridModel::GridModel(QObject *parent) : QObject(parent) { clear(); }

void GridModel::setSize(int rows, int cols)
{
    rows = qMax(0, rows);
    cols = qMax(1, cols);
    m_cols = cols;
    while (m_cells.size() > rows) {
        m_cells.removeLast();
        m_colors.removeLast();
    }
    while (m_cells.size() < rows) {
        m_cells.append(QStringList());
        m_colors.append(QColor());
    }
    for (QStringList &r : m_cells) {
        while (r.size() > cols)
            r.removeLast();
        while (r.size() < cols)
            r.append(QString());
    }
    emit changed();
}

QString GridModel::text(int row, int col) const
{
    if (row < 0 || row >= m_cells.size() || col < 0 || col >= m_cols)
        return QString();
    return m_cells.at(row).at(col);
}

void GridModel::setText(int row, int col, const QString &text)
{
    if (row < 0 || row >= m_cells.size() || col < 0 || col >= m_cols)
        return;
    m_cells[row][col] = text;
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
    row = qBound(0, row, int(m_cells.size()));
    QStringList r;
    for (int i = 0; i < m_cols; ++i)
        r.append(QString());
    m_cells.insert(row, r);
    m_colors.insert(row, QColor());
    emit changed();
}

void GridModel::removeRow(int row)
{
    if (row < 0 || row >= m_cells.size())
        return;
    m_cells.removeAt(row);
    m_colors.removeAt(row);
    emit changed();
}

void GridModel::clear()
{
    m_cells = {QStringList{QString()}};
    m_colors = {QColor()};
    m_cols = 1;
    emit changed();
}

void GridModel::assign(const GridModel &other)
{
    m_cells = other.m_cells;
    m_colors = other.m_colors;
    m_cols = other.m_cols;
    emit changed();
}
