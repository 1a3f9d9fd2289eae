#pragma once
#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QTextBlock>
#include <QTextListFormat>

class QPainter;
class QTextDocument;

namespace rtf {

// Decimal, letters or roman numbers (not a bullet).
bool numberedStyle(int style);
// A list item's number drawn as Qt's layout draws it, its line's top left at `origin`.
void drawMarkerText(QPainter *painter, const QString &text, const QFont &font, QPaintDevice *device,
                    Qt::LayoutDirection direction, const QPointF &origin);

// Qt before 6.6 numbers every list from 1. A numbered list whose first
// number is another keeps its number style in this property and Qt's own
// style is ListStyleUndefined, for which Qt draws no marker: drawListMarkers
// draws the marker instead, where and as Qt would. Whatever reads a list's
// style (the writer, the clipboard's HTML) reads listStyle().
constexpr int ListShownStyleProperty = QTextFormat::UserProperty + 0x533;

// The number or bullet style of a list, whoever draws its markers.
QTextListFormat::Style listStyle(const QTextListFormat &format);
// The number its first item carries.
int listStart(const QTextListFormat &format);
// Gives `format` the style and first number (1 for bullets).
void setListStyle(QTextListFormat &format, QTextListFormat::Style style, int start = 1);
// Every list in `doc` with its own style back in Qt's (for Qt's exporters).
void restoreListStyles(QTextDocument *doc);

// The texts around a numbered list's number: none before and a full stop
// after, as Qt shows them, unless the list names its own ("(", ")").
QString listPrefix(const QTextListFormat &format);
QString listSuffix(const QTextListFormat &format);
// The number `n` as a list of `style` writes it ("c", "IV", "12").
QString listNumberText(int n, QTextListFormat::Style style);

// The marker text a numbered list item shows ("5.", "c."), prefix and
// suffix included; empty for bullets and paragraphs outside lists.
QString listItemText(const QTextBlock &block);

// A marker Qt's layout leaves to us, in the layout's coordinates.
struct ListMarker {
    QTextBlock block;
    QString text;
    QFont font;
    QRectF rect;        // the room it takes
    QPointF origin;     // where its one-line layout is drawn
    QBrush brush;       // its colour
    QBrush background;  // the selection's under a selected marker, else none
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

// The markers whose first line meets context.clip (all when it is null),
// coloured as the context's palette and selections say.
QList<ListMarker> ownListMarkers(const QTextDocument *doc, const QAbstractTextDocumentLayout::PaintContext &context);
// Draws them with `painter`, after the layout has drawn the document.
void drawListMarkers(QPainter *painter, const QTextDocument *doc,
                     const QAbstractTextDocumentLayout::PaintContext &context);

} // namespace rtf
