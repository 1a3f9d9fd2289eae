#include "richtext/PagePrint.h"
#include "richtext/RichTextBox.h"
#include "richtext/RtfPicture.h"

#include "platform/Prompts.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

QPrinter *CurrentPrinter()
{
    static QPrinter *printer = new QPrinter(QPrinter::HighResolution);
    return printer;
}

bool ChoosePrinter(QWidget *parent)
{
    return platform::Prompts::current().choosePrinter(parent, CurrentPrinter());
}

int PrintPages(const QTextDocument *doc, QPainter *painter, const QRectF &paper, double dpiX, double dpiY,
               int leftTwips, int topTwips, int rightTwips, int bottomTwips, const std::function<bool()> &newPage)
{
    if (!doc || !painter || !painter->isActive() || dpiX <= 0 || dpiY <= 0)
        return -1;
    const QRectF body(paper.left() + leftTwips * dpiX / 1440.0, paper.top() + topTwips * dpiY / 1440.0,
                      paper.width() - (double(leftTwips) + rightTwips) * dpiX / 1440.0,
                      paper.height() - (double(topTwips) + bottomTwips) * dpiY / 1440.0);
    // Margins that leave less than a tenth of an inch: nothing can be laid out.
    if (body.width() < dpiX / 10 || body.height() < dpiY / 10)
        return -1;

    // A copy laid out for the printer, so the box on screen stays as it is.
    std::unique_ptr<QTextDocument> copy(doc->clone());
    rtfpic::attachResources(copy.get());
    copy->documentLayout()->setPaintDevice(painter->device());
    copy->setDocumentMargin(0);
    copy->setPageSize(body.size());
    const int pages = qMax(1, copy->pageCount());

    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !newPage())
            return i;
        painter->save();
        painter->translate(body.left(), body.top() - i * body.height());
        const QRectF clip(0, i * body.height(), body.width(), body.height());
        painter->setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = clip;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        copy->documentLayout()->draw(painter, ctx);
        painter->restore();
    }
    return pages;
}

int PrintRTFTo(QPrinter *printer, const QTextDocument *doc, int leftTwips, int topTwips, int rightTwips,
               int bottomTwips)
{
    if (!printer || !doc)
        return -1;
    // Coordinates from the edge of the paper, not of the printable area.
    printer->setFullPage(true);
    QPainter painter;
    if (!painter.begin(printer))
        return -1;
    const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
    const int pages = PrintPages(doc, &painter, QRectF(0, 0, paper.width(), paper.height()), printer->logicalDpiX(),
                                 printer->logicalDpiY(), leftTwips, topTwips, rightTwips, bottomTwips,
                                 [printer] { return printer->newPage(); });
    if (pages < 0)
        printer->abort();
    painter.end();
    return pages;
}

void PrintRTF(RichTextBox *box, int leftTwips, int topTwips, int rightTwips, int bottomTwips)
{
    if (!box)
        return;
    PrintRTFTo(CurrentPrinter(), box->document(), leftTwips, topTwips, rightTwips, bottomTwips);
}
