#pragma once
#include <QColor>
#include <QList>
#include <QObject>
#include <QStringList>

// Rows of text cells with a colour per row: the lists the program keeps
// (the Remind List, the Priority List) without any widget behind them.
// Row 0 is the empty placeholder row the lists keep at their top.
class GridModel : public QObject {
    Q_OBJECT
public:
    explicit GridModel(QObject *parent = nullptr);

    int rows() const { return int(m_colors.size()); }
    int cols() const { return m_cols; }
    // Resizes, keeping what fits; new cells are empty.
    void setSize(int rows, int cols);
    QString text(int row, int col = 0) const;
    void setText(int row, int col, const QString &text);
    QColor rowColor(int row) const;
    void setRowColor(int row, const QColor &color);
    void insertRow(int row);
    void removeRow(int row);
    // One placeholder row, one column.
    void clear();
    void assign(const GridModel &other);
    // The whole grid at once (a file read): `cells` row by row, `cols` to a
    // row (missing ones empty), colours unset; one change told.
    void setCells(QStringList cells, int rows, int cols);

signals:
    void changed();

private:
    // Row by row, m_cols to a row: one block for a list of many thousand
    // rows rather than one per row.
    QStringList m_cells;
    QList<QColor> m_colors;
    int m_cols = 1;
};
