#include "richtext/PagePrint.h"
#include "richtext/ListMarkers.h"
#include "richtext/RichTextBox.h"
#include "richtext/RtfExtras.h"
#include "richtext/RtfPicture.h"
#include "richtext/RtfReader.h"

#include "platform/Prompts.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>
#include <QSet>

#include <cmath>
#include <memory>
#include <vector>

namespace {
// Dots per inch of the document's own measures (a twip is 1/15 of such a dot).
constexpr double kLayoutDpi = 96.0;
// How far (in those dots) inside a page a line must reach to be drawn on it.
constexpr double kEdge = 0.5;

// Hidden text is not printed, nor kept in the printout's text: the copy
// that is printed goes without it.
void removeHiddenText(QTextDocument *doc)
{
    QList<QPair<int, int>> spans; // position, length
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().boolProperty(rtf::HiddenProperty))
                spans.append({it.fragment().position(), it.fragment().length()});
    QTextCursor c(doc);
    for (auto it = spans.crbegin(); it != spans.crend(); ++it) {
        c.setPosition(it->first);
        c.setPosition(it->first + it->second, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
}
} // namespace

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

    // A copy laid out at 96 dots per inch, the unit the document's indents,
    // list indents and pictures are measured in, then drawn scaled to the
    // printer: laid out on the printer itself, fonts would follow its
    // resolution but indents would not (an inch of indent at 1200 dpi would
    // print as a twelfth of an inch and pull the bullets off the page).
    std::unique_ptr<QTextDocument> copy(doc->clone());
    rtfpic::attachResources(copy.get());
    removeHiddenText(copy.get());
    QImage layoutDevice(1, 1, QImage::Format_RGB32);
    layoutDevice.setDotsPerMeterX(qRound(kLayoutDpi / 0.0254));
    layoutDevice.setDotsPerMeterY(qRound(kLayoutDpi / 0.0254));
    copy->documentLayout()->setPaintDevice(&layoutDevice);
    copy->setDocumentMargin(0);
    const double sx = dpiX / kLayoutDpi, sy = dpiY / kLayoutDpi;
    const QSizeF page(body.width() / sx, body.height() / sy);
    copy->setPageSize(page);
    const int pages = qMax(1, copy->pageCount());
    QAbstractTextDocumentLayout *layout = copy->documentLayout();

    // The layout draws a paragraph's lines from the last one above the clip
    // on: a paragraph that began on an earlier page would put that page's
    // last line on this one too (cut off, but whole in a PDF's text). Such
    // paragraphs are drawn here line by line, each line on the page its top
    // is on (the layout moves lines that would cross a page's end onward).
    auto pageOf = [&page](double y) { return int(std::floor((y + kEdge) / page.height())); };
    struct Spanning {
        QTextBlock block;
        int first, last; // pages of its first and last line
    };
    std::vector<Spanning> spanning;
    for (QTextBlock b = copy->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *tl = b.layout();
        if (!b.isVisible() || !tl || tl->lineCount() < 2)
            continue;
        const double top = layout->blockBoundingRect(b).top();
        const int first = pageOf(top + tl->lineAt(0).y());
        const int last = pageOf(top + tl->lineAt(tl->lineCount() - 1).y());
        if (first != last)
            spanning.push_back({b, first, last});
    }

    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !newPage())
            return i;
        painter->save();
        painter->translate(body.left(), body.top());
        painter->scale(sx, sy);
        painter->translate(0, -i * page.height());
        const QRectF clip(0, i * page.height(), page.width(), page.height());
        painter->setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext ctx;
        // The layout draws every line that touches the clip, edges included:
        // a line that begins where this page ends would go onto this page
        // too (cut off, but whole in the PDF's text). A hair inside the page
        // keeps each line on its own page.
        ctx.clip = clip.adjusted(0, kEdge, 0, -kEdge);
        ctx.palette.setColor(QPalette::Text, Qt::black);
        std::vector<QTextBlock> own; // drawn here, hidden from the layout's drawing
        for (Spanning &sp : spanning) {
            if (sp.first < i && sp.last >= i) {
                sp.block.setVisible(false);
                own.push_back(sp.block);
            }
        }
        layout->draw(painter, ctx);
        rtf::drawListMarkers(painter, copy.get(), ctx);
        for (QTextBlock &b : own) {
            b.setVisible(true);
            const QRectF r = layout->blockBoundingRect(b);
            const QBrush bg = b.blockFormat().background();
            if (bg.style() != Qt::NoBrush)
                painter->fillRect(r & clip, bg);
            painter->setPen(Qt::black);
            const QTextLayout *tl = b.layout();
            for (int n = 0; n < tl->lineCount(); ++n) {
                const QTextLine line = tl->lineAt(n);
                if (pageOf(r.top() + line.y()) == i)
                    line.draw(painter, r.topLeft());
            }
        }
        painter->restore();
    }
    return pages;
}

namespace {
// The part of `doc` from `from` to `to` (where sections begin; -1: the end),
// to print on a page of its own. Its lists number on as in the whole.
std::unique_ptr<QTextDocument> sectionCopy(const QTextDocument *doc, int from, int to)
{
    std::unique_ptr<QTextDocument> part(doc->clone());
    const int end = part->characterCount() - 1;
    if (to < 0 || to > end)
        to = end;
    QSet<QTextList *> seen;
    for (QTextBlock b = part->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
        QTextList *l = b.textList();
        if (!l || seen.contains(l))
            continue;
        seen.insert(l);
        const int n = l->itemNumber(b);
        if (n > 0 && rtf::numberedStyle(rtf::listStyle(l->format()))) {
            QTextListFormat f = l->format();
            rtf::setListStyle(f, rtf::listStyle(f), rtf::listStart(f) + n);
            l->setFormat(f);
        }
    }
    QTextCursor c(part.get());
    if (to < end) {
        // From the mark that ends the part's last paragraph.
        c.setPosition(to - 1);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    if (from > 0) {
        const QTextBlock first = part->findBlock(from);
        QTextBlockFormat bf = first.blockFormat();
        const QTextCharFormat cf = first.charFormat();
        c.setPosition(0);
        c.setPosition(from, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        // Its first paragraph is the section's own, on the first page.
        bf.setPageBreakPolicy(bf.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
        c.setPosition(0);
        c.setBlockFormat(bf);
        c.setBlockCharFormat(cf);
    }
    return part;
}
} // namespace

int PrintRTFTo(QPrinter *printer, const QTextDocument *doc, int leftTwips, int topTwips, int rightTwips,
               int bottomTwips)
{
    if (!printer || !doc)
        return -1;
    // Coordinates from the edge of the paper, not of the printable area.
    printer->setFullPage(true);
    // A document that names its page and margins (an RTF file's) is printed
    // on that page with those margins, each section on its own; the
    // printer's own layout comes back afterwards for the next job.
    const QPageLayout layoutBefore = printer->pageLayout();
    struct Restore {
        QPrinter *printer;
        QPageLayout layout;
        bool on = false;
        ~Restore()
        {
            if (on)
                printer->setPageLayout(layout);
        }
    } restore{printer, layoutBefore};
    const QList<rtf::SectionPage> sections = rtf::sectionPages(doc);
    QPainter painter;
    int total = 0;
    for (int i = 0; i < sections.size(); ++i) {
        const rtf::PageSetup &setup = sections.at(i).page;
        if (setup.hasSize()) {
            const double a = setup.width * 25.4 / 1440.0, b = setup.height * 25.4 / 1440.0;
            restore.on = true;
            printer->setPageOrientation(QPageLayout::Portrait);
            printer->setPageSize(QPageSize(QSizeF(qMin(a, b), qMax(a, b)), QPageSize::Millimeter));
            printer->setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        } else if (i > 0) {
            printer->setPageLayout(layoutBefore);
        }
        const bool own = setup.hasMargins();
        if (i == 0) {
            if (!painter.begin(printer))
                return -1;
        } else if (!printer->newPage()) {
            break;
        }
        std::unique_ptr<QTextDocument> part;
        if (sections.size() > 1)
            part = sectionCopy(doc, sections.at(i).position, i + 1 < sections.size() ? sections.at(i + 1).position : -1);
        const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
        const int pages = PrintPages(part ? part.get() : doc, &painter, QRectF(0, 0, paper.width(), paper.height()),
                                     printer->logicalDpiX(), printer->logicalDpiY(), own ? setup.left : leftTwips,
                                     own ? setup.top : topTwips, own ? setup.right : rightTwips,
                                     own ? setup.bottom : bottomTwips, [printer] { return printer->newPage(); });
        if (pages < 0) {
            if (i == 0) {
                printer->abort();
                painter.end();
                return -1;
            }
            ++total; // a section whose margins leave no room: its page stays blank
            continue;
        }
        total += pages;
    }
    painter.end();
    return total;
}

void PrintRTF(RichTextBox *box, int leftTwips, int topTwips, int rightTwips, int bottomTwips)
{
    if (!box)
        return;
    PrintRTFTo(CurrentPrinter(), box->document(), leftTwips, topTwips, rightTwips, bottomTwips);
}
