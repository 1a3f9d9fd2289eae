#pragma once
#include "core/GridModel.h"

#include <QByteArray>
#include <QColor>
#include <QString>

class QWidget;

// The ".brf" grid text files of the Remind List ("tmp2.brf") and the Priority
// List ("tmp1.brf"): a counts line (" R  C "), then one line per cell, row by
// row, every line ending CR LF, in Windows-1252 (UTF-8 with a byte-order
// mark when that would not read back the same). A line break inside a cell
// is stored as the character 0x0B (a lone CR as 0x0C), so a cell stays one
// line; files without such cells are exactly what older versions wrote.
class GridFile {
public:
    enum Status {
        Ok,         // read (a short file reads with its missing cells empty)
        Missing,    // no such file: the empty list
        Empty,      // a file without a single byte: the empty list
        Damaged,    // counts line not numbers, or absurd: the empty list
        Overlong,   // the declared cells read, but text (not blanks) follows them: kept aside like a damaged file
        Unreadable, // there, but could not be opened: the empty list
        Cut,        // ends before its declared cells (an editor's dropped last line end and empty last
                    // cell aside): read, the rest empty; kept aside
        Mixed       // UTF-8 with stray Windows-1252 bytes: read each as itself; kept aside
    };

    // The file's bytes for a grid, and back. decode() never allocates more
    // than the file could hold.
    static QByteArray encode(const GridModel &grid);
    static Status decode(const QByteArray &bytes, GridModel *grid);

    // Writes atomically: on failure the old file stays whole and false comes
    // back with the reason.
    static bool WriteGridFile(const QString &path, const GridModel &grid, QString *error = nullptr);
    // The texts only; every row white with black text.
    static Status ReadGridFile(const QString &path, GridModel *grid, QString *error = nullptr);
    // The lists: the texts with their colours. A damaged or unreadable file
    // is copied aside once and the user told, before anything can be saved
    // over it.
    static Status ReadRemindGridFile(const QString &path, GridModel *grid, QWidget *parent = nullptr);
    static Status ReadPriorityGridFile(const QString &path, GridModel *grid, QWidget *parent = nullptr);

    static bool IsOdd(int n) { return n % 2 != 0; }

    // Row colours of the lists: key rows (odd) and the others.
    static QColor remindKeyBack() { return QColor(0xB0, 0xC8, 0xA0); } // &HA0C8B0
    static QColor priorityKeyBack() { return QColor(0xFF, 0x00, 0x00); } // 255
    static QColor plainBack() { return QColor(Qt::white); }
    // Text colour that goes with a row's back colour.
    static QColor textColorFor(const QColor &back)
    {
        return back == priorityKeyBack() ? QColor(Qt::white) : QColor(Qt::black);
    }
    static void colourRemind(GridModel *grid);
    static void colourPriority(GridModel *grid);

    // Damaged files: the first time a list file fails to load it is copied
    // aside (a dated copy beside it) and the user told. When no copy could be
    // made the file is not written over in this run.
    static void keepAsideOnce(const QString &path, Status status, QWidget *parent);
    static bool isWriteBlocked(const QString &path);
    // Forgets the above (tests).
    static void resetDamageMemory();

    // Limits a file may declare before it counts as damaged.
    static constexpr qint64 kMaxCols = 1000;
    static constexpr qint64 kSlackCells = 65536;
};
