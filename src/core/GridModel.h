#pragma once
#include <QByteArray>
#include <QColor>
#include <QObject>
#include <QStringList>

#include <vector>

// Rows of text cells with a colour per row: the lists the program keeps
// (the Remind List, the Priority List) without any widget behind them.
// Row 0 is the empty placeholder row the lists keep at their top.
class GridModel : public QObject {
    Q_OBJECT
public:
    // Where a cell's text is: bytes [from, from + size) of the block a file
    // read gave, or (size < 0) the text set since, kept apart.
    struct Span {
        quint32 from = 0;
        qint32 size = 0;
    };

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
    // The whole grid at once (a file read): the cells' texts in UTF-8 in
    // `block`, cell i (row by row, `cols` to a row) at spans[i], missing ones
    // empty; colours unset; one change told. The block is kept as it is: a
    // list of many thousand rows read at start-up costs its bytes and eight
    // more a cell, not a string of its own per cell.
    void setCells(QByteArray block, std::vector<Span> spans, int rows, int cols);

signals:
    void changed();

private:
    Span &cell(int row, int col) { return m_cells[size_t(row) * size_t(m_cols) + size_t(col)]; }
    void forget(const Span &s);
    void compactOwn();

    QByteArray m_block;
    QStringList m_own;  // texts set cell by cell
    int m_ownLive = 0;  // of them, those a cell still points at
    std::vector<Span> m_cells;
    // Per row: its colour's place in the palette, from 1; 0 where none is
    // set. A list uses a handful of colours (255 at once at most: past that
    // a row takes the 255th), and a list of fifty thousand reminders is held
    // from start-up: a byte a row, not four.
    std::vector<quint8> m_colors;
    std::vector<QRgb> m_palette;
    quint8 colorIndex(QRgb rgba);
    int m_cols = 1;
};
