#pragma once
#include <QRectF>
#include <functional>

class QPainter;
class QPrinter;
class QTextDocument;
class QWidget;
class RichTextBox;

// Page printing of rich text with margins in twips (1440 to the inch)
// measured from the edges of the paper.

// The printer the program prints on; the print dialogs choose it.
QPrinter *CurrentPrinter();

// The print dialog (through the prompts seam) for the current printer;
// false when the user cancels.
bool ChoosePrinter(QWidget *parent = nullptr);

// Prints the whole content of `box`, page by page, on the current printer.
// The box is not changed; a failure ends the job silently.
void PrintRTF(RichTextBox *box, int leftTwips, int topTwips, int rightTwips, int bottomTwips);

// The same on a given printer; the number of pages printed, or -1 when
// nothing could be printed (no printer, margins that leave no room).
int PrintRTFTo(QPrinter *printer, const QTextDocument *doc, int leftTwips, int topTwips, int rightTwips,
               int bottomTwips);

// The page engine itself: lays out `doc` in the paper less the margins and
// draws page after page with `painter`, calling `newPage` between pages.
// `paper` is the whole sheet in the painter's device pixels.
int PrintPages(const QTextDocument *doc, QPainter *painter, const QRectF &paper, double dpiX, double dpiY,
               int leftTwips, int topTwips, int rightTwips, int bottomTwips, const std::function<bool()> &newPage);
