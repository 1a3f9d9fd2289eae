#pragma once
#include "core/GridModel.h"

#include <QAbstractTableModel>
#include <QPointer>

// Shows a GridModel in a table view: one column, each row's back colour and
// the text colour that goes with it. The list itself stays in the GridModel;
// the view follows its changes (coalesced, so loading a long list is cheap).
class GridTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridTableModel(GridModel *grid, QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Cells take typing (the window's own handling; no editor opens): the
    // view then lets input methods and dead keys reach them.
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Brings the view up to date now (the list changed since the last look).
    // A change of texts or colours alone keeps the view's current cell.
    void sync();

signals:
    void aboutToReset();
    void wasReset();

private:
    QPointer<GridModel> m_grid;
    bool m_pending = false;
    int m_rows = 0;
    int m_cols = 1;
};
