/*
 * Shows a GridModel in a table view and keeps the view in step with it. The constructor records
 * the grid's shape. Each changed signal from the grid schedules at most one zero-delay sync, so a
 * burst of changes while a list loads ends in a single refresh. sync compares the recorded shape
 * with the grid's: the same shape only repaints every cell, while a new shape resets the model
 * between aboutToReset and wasReset. data reads texts and row colours from the grid on every call.
 */
#include "reminder/GridTableModel.h"

#include "core/GridFile.h"

#include <QBrush>
#include <QTimer>

GridTableModel::GridTableModel(GridModel *grid, QObject *parent) : QAbstractTableModel(parent), m_grid(grid)
{
    m_rows = grid->rows();
    m_cols = grid->cols();
    connect(grid, &GridModel::changed, this, [this] {
        // m_pending coalesces: later changes before the timer fires queue no second timer. A
        // direct sync() clears the flag, so the queued lambda then does nothing.
        if (m_pending)
            return;
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            if (m_pending)
                sync();
        });
    });
}

void GridTableModel::sync()
{
    m_pending = false;
    if (!m_grid)
        return;
    if (m_rows == m_grid->rows() && m_cols == m_grid->cols()) {
        // Same shape (a typed character, new colours): the view keeps its
        // current cell, so the next key goes to the same row.
        if (m_rows > 0 && m_cols > 0)
            emit dataChanged(index(0, 0), index(m_rows - 1, m_cols - 1));
        return;
    }
    emit aboutToReset();
    beginResetModel();
    m_rows = m_grid->rows();
    m_cols = m_grid->cols();
    endResetModel();
    emit wasReset();
}

int GridTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows; }
int GridTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_cols; }

QVariant GridTableModel::data(const QModelIndex &index, int role) const
{
    // A row past the grid's end, which can be asked for before a queued sync, gets no data.
    if (!m_grid || !index.isValid() || index.row() >= m_grid->rows())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return m_grid->text(index.row(), index.column());
    case Qt::BackgroundRole: {
        const QColor c = m_grid->rowColor(index.row());
        return QBrush(c.isValid() ? c : GridFile::plainBack());
    }
    case Qt::ForegroundRole:
        return QBrush(GridFile::textColorFor(m_grid->rowColor(index.row())));
    default:
        return QVariant();
    }
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) | (index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags);
}
