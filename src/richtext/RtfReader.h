#pragma once
#include <QByteArray>
#include <QString>
#include <QTextFormat>
#include <QTextCharFormat>

class QTextCursor;

namespace rtf {

// Table cell edges (twips) this close are one edge, when read and when written.
constexpr int kTableEdgeSlack = 4;
// The farthest a table's cell edges reach from its left edge (twips, 88 in).
constexpr int kTableWidest = 31680 * 4;
// Where a cell's right edge that would stand at `want` is placed, after the
// edge `prev` of a table whose left edge is `left`: past `prev`, and within
// the widest edge; past that, just apart from the one before. Read and
// written alike, so a table reads back to the edges it was written with.
inline int tableEdge(qint64 left, qint64 prev, qint64 want)
{
    return int(qBound<qint64>(prev + 1, want, qMax(left + kTableWidest, prev + kTableEdgeSlack + 1)));
}
// On a QTextListFormat: the level of a nested list, 1 the first below the
// outermost (the outermost leaves it unset).
constexpr int ListLevelProperty = QTextFormat::UserProperty + 0x530;
// On a character format with a background: true when it was read as
// shading (\cb, \chcbpat), which other word processors show; it is written
// back so. Without it the background is written as highlighting.
constexpr int ShadingProperty = QTextFormat::UserProperty + 0x531;
// On a character format: the text is hidden (\v). It stays in the document,
// drawn with no width and no ink, and is written back hidden.
constexpr int HiddenProperty = QTextFormat::UserProperty + 0x540;
// `format` as shown text: hidden text's own attributes without the hiding.
QTextCharFormat shownFormat(QTextCharFormat format);
// On a QTextListFormat: the number its first item carries when not 1. It is
// the property Qt itself numbers from (6.6 and later).
constexpr int ListStartProperty = 0x3004;
// On a list paragraph's block format: its first-line indent (points,
// negative: hanging) as the document gave it. The marker stands in that
// room and the text starts at the left indent, so the block's own first-line
// indent is 0.
constexpr int ListFirstIndentProperty = QTextFormat::UserProperty + 0x532;
// On a QTextTableFormat: the table's left edge from the margin (twips,
// \trleft) as the document gave it; the table is shown there when it is
// right of the margin.
constexpr int TableLeftProperty = QTextFormat::UserProperty + 0x534;
// On a QTextTableFormat: the room between a cell's edge and its text
// (twips, \trgaph) as the document gave it, written back so word
// processors place the table where it was; -1 when the document gave none.
constexpr int TableGapProperty = QTextFormat::UserProperty + 0x53a;
// On a table cell's format with borders of its own: their widths (twips,
// QList<int>: top, left, bottom, right) as the document gave them; Qt's
// own width properties hold what is drawn, at least a pixel.
constexpr int CellBorderTwipsProperty = QTextFormat::UserProperty + 0x53b;

// A cell's border properties by side, in RTF's order: top, left, bottom, right.
inline constexpr QTextFormat::Property kCellBorderStyles[4] = {
    QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellLeftBorderStyle,
    QTextFormat::TableCellBottomBorderStyle, QTextFormat::TableCellRightBorderStyle};
inline constexpr QTextFormat::Property kCellBorderWidths[4] = {
    QTextFormat::TableCellTopBorder, QTextFormat::TableCellLeftBorder, QTextFormat::TableCellBottomBorder,
    QTextFormat::TableCellRightBorder};
inline constexpr QTextFormat::Property kCellBorderBrushes[4] = {
    QTextFormat::TableCellTopBorderBrush, QTextFormat::TableCellLeftBorderBrush,
    QTextFormat::TableCellBottomBorderBrush, QTextFormat::TableCellRightBorderBrush};

// On a paragraph's block format: it begins a section whose page (size,
// orientation, margins) differs from the section's before it: the section's
// page words as RTF writes them ("\\pgwsxn16838\\pghsxn11906\\lndscpsxn").
// The first section's page is the document's (DocumentExtras).
constexpr int SectionPageProperty = QTextFormat::UserProperty + 0x550;

// On a character format: the bookmarks among its anchor names that stand
// at a point (nothing between their ends), on the character after the
// point; they are written back as points.
constexpr int BookmarkPointProperty = QTextFormat::UserProperty + 0x551;

// True when `data` starts like an RTF document ("{\rtf", after blanks).
bool looksLikeRtf(const QByteArray &data);

struct ReadOptions {
    QString defaultFamily = QStringLiteral("Arial"); // for text whose font is missing
};

// Reads the RTF document `data` and inserts it at `cursor`. Tolerant of what
// other programs write; bounded in depth, numbers and picture size, and
// non-recursive, so no input can crash or hang it. Returns false (inserting
// nothing) only when `data` is not RTF at all.
bool read(const QByteArray &data, QTextCursor &cursor, QString *error = nullptr,
          const ReadOptions &options = ReadOptions());

} // namespace rtf
