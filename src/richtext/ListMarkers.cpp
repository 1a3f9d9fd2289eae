/*
 * Numbers and draws list markers for lists whose real style is kept in a list-format property of
 * this code rather than in QTextListFormat's style. Before Qt 6.6 this lets a numbered list start
 * at a number other than 1. setListStyle writes the style and start, and restoreListStyles moves
 * the kept style back into the format. listItemText builds a marker's text. ownListMarkers places
 * each visible marker with its font, position and colours, and drawListMarkers paints what it
 * returns.
 */
#include "richtext/ListMarkers.h"
#include "richtext/RtfReader.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>

namespace rtf {

void drawMarkerText(QPainter *painter, const QString &text, const QFont &font, QPaintDevice *device,
                    Qt::LayoutDirection direction, const QPointF &origin)
{
    QTextLayout layout(text, font, device);
    layout.setCacheEnabled(true);
    // AlignAbsolute keeps left meaning left in either direction, so the direction only orders the
    // characters of the marker.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLeadingIncluded(true);
    layout.endLayout();
    layout.draw(painter, origin);
}

// True only for the five numbering styles; bullet and undefined styles give false.
bool numberedStyle(int style)
{
    switch (style) {
    case QTextListFormat::ListDecimal:
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha:
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman:
        return true;
    default:
        return false;
    }
}

// The number as Qt writes it in each style (letters after z go on as
// aa, ab; Roman numerals up to 4999, then "?").
QString listNumberText(int n, QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha: {
        const char base = style == QTextListFormat::ListUpperAlpha ? 'A' : 'a';
        QString s;
        // Bijective base 26. For n = 28, the first pass makes c 27 and writes "b", then c becomes
        // 1. The second pass makes c 0 and prepends "a", giving "ab". n = 26 gives "z", and n of 0
        // or less gives "".
        for (int c = n; c > 0; c /= 26) {
            --c;
            s.prepend(QLatin1Char(char(base + c % 26)));
        }
        return s;
    }
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman: {
        if (n >= 5000)
            return QStringLiteral("?");
        static const int values[] = {1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
        static const char *const digits[] = {"m", "cm", "d", "cd", "c", "xc", "l", "xl", "x", "ix", "v", "iv", "i"};
        QString s;
        // Greedy subtraction over the thirteen values. For example, 1994 takes m, cm, xc and iv,
        // giving "mcmxciv".
        for (int i = 0; i < 13 && n > 0; ++i)
            for (; n >= values[i]; n -= values[i])
                s += QLatin1String(digits[i]);
        return style == QTextListFormat::ListUpperRoman ? s.toUpper() : s;
    }
    default:
        return QString::number(n);
    }
}

QString listPrefix(const QTextListFormat &format)
{
    // An unset prefix means none. An unset suffix gives ".", so item 3 is written "3.".
    return format.hasProperty(QTextFormat::ListNumberPrefix) ? format.numberPrefix() : QString();
}

QString listSuffix(const QTextListFormat &format)
{
    return format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix() : QStringLiteral(".");
}

namespace {

// Scans only the format table, so a document with no such list is passed over without visiting any
// paragraph.
bool hasOwnMarkers(const QTextDocument *doc)
{
    const QList<QTextFormat> formats = doc->allFormats();
    for (const QTextFormat &f : formats)
        if (f.isListFormat() && f.hasProperty(ListShownStyleProperty))
            return true;
    return false;
}

bool ownMarker(const QTextList *list)
{
    return list && list->format().hasProperty(ListShownStyleProperty);
}
} // namespace

QTextListFormat::Style listStyle(const QTextListFormat &format)
{
    // The kept style wins over format.style(), which setListStyle leaves undefined for such lists.
    if (format.hasProperty(ListShownStyleProperty))
        return QTextListFormat::Style(format.intProperty(ListShownStyleProperty));
    return format.style();
}

int listStart(const QTextListFormat &format)
{
    return format.hasProperty(ListStartProperty) ? format.intProperty(ListStartProperty) : 1;
}

void setListStyle(QTextListFormat &format, QTextListFormat::Style style, int start)
{
    // Bullet lists always count from 1.
    if (!numberedStyle(style))
        start = 1;
    // ListStartProperty is the property Qt 6.6 and later number from.
    if (start != 1)
        format.setProperty(ListStartProperty, start);
    else
        format.clearProperty(ListStartProperty);
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
    // Before Qt 6.6, a list that starts elsewhere gets an undefined style so Qt does not number
    // it. Its real style is kept aside to be drawn by this code. For example, decimal from 5
    // stores Undefined plus the decimal style.
    if (start != 1) {
        format.setStyle(QTextListFormat::ListStyleUndefined);
        format.setProperty(ListShownStyleProperty, int(style));
        return;
    }
#endif
    // From Qt 6.6, or when starting at 1, the plain style is used and any kept style is removed.
    format.clearProperty(ListShownStyleProperty);
    format.setStyle(style);
}

void restoreListStyles(QTextDocument *doc)
{
    if (!hasOwnMarkers(doc))
        return;
    // Every paragraph of a list shares one QTextList, so each list is rewritten once.
    QSet<QTextList *> done;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QTextList *l = b.textList();
        if (!ownMarker(l) || done.contains(l))
            continue;
        done.insert(l);
        QTextListFormat f = l->format();
        f.setStyle(listStyle(f));
        f.clearProperty(ListShownStyleProperty);
        l->setFormat(f);
    }
}

QString listItemText(const QTextBlock &block)
{
    const QTextList *l = block.textList();
    if (!l)
        return QString();
    const QTextListFormat f = l->format();
    const QTextListFormat::Style style = listStyle(f);
    if (!numberedStyle(style))
        return QString();
    // Lists without the kept style are numbered by Qt's own itemText.
    if (!ownMarker(l))
        return l->itemText(block);
    // itemNumber counts from 0, so the first item of a list starting at 5 gets 0 + 5 = 5.
    const int n = l->itemNumber(block) + listStart(f);
    const QString prefix = listPrefix(f);
    const QString suffix = listSuffix(f);
    const QString number = listNumberText(n, style);
    // For right-to-left paragraphs the parts are joined in reverse order.
    return block.textDirection() == Qt::RightToLeft ? suffix + number + prefix : prefix + number + suffix;
}

QList<ListMarker> ownListMarkers(const QTextDocument *doc, const QAbstractTextDocumentLayout::PaintContext &context)
{
    QList<ListMarker> out;
    // A null page size or no such list gives an empty result.
    if (!doc || doc->pageSize().isNull() || !hasOwnMarkers(doc))
        return out;
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    const QRectF clip = context.clip;
    QTextBlock b = doc->begin();
    if (clip.isValid()) {
        // From the paragraph at the top of the clip, or from the start of
        // the table it is in: a table's paragraphs go cell by cell, not
        // from the top down.
        const int at = layout->hitTest(clip.topLeft(), Qt::FuzzyHit);
        if (at >= 0) {
            int from = at;
            // Climbs to the outermost frame under the root and starts at its first position.
            for (QTextFrame *f = doc->frameAt(at); f && f != doc->rootFrame(); f = f->parentFrame())
                from = f->firstPosition();
            const QTextBlock first = doc->findBlock(from);
            if (first.isValid())
                b = first.previous().isValid() ? first.previous() : first;
        }
    }
    for (; b.isValid(); b = b.next()) {
        if (!b.isVisible())
            continue;
        const QRectF box = layout->blockBoundingRect(b);
        // Stops at the first root-level paragraph below the clip. Paragraphs inside tables never
        // stop the walk, because cells do not run top to bottom.
        if (clip.isValid() && box.top() > clip.bottom() && doc->frameAt(b.position()) == doc->rootFrame())
            break;
        const QTextList *list = b.textList();
        const QTextLayout *tl = b.layout();
        // Skips paragraphs of lists that Qt numbers itself and paragraphs without laid-out lines.
        if (!ownMarker(list) || !tl || tl->lineCount() == 0)
            continue;
        const QTextLine line = tl->lineAt(0);
        // Placed as Qt places its own: right-aligned a space before the first
        // line's text (left of it from right to left), in the font of the
        // paragraph's first character, on whole pixels.
        const QRectF textRect = line.naturalTextRect();
        // Both offsets are rounded to whole pixels before they are added. For right-to-left text
        // the anchor then moves to the right edge of the first line's text.
        QPointF pos = box.topLeft().toPoint();
        pos += textRect.topLeft().toPoint();
        const Qt::LayoutDirection dir = b.textDirection();
        if (dir == Qt::RightToLeft)
            pos.rx() += textRect.width();
        // Leaves out markers whose first line lies wholly above or below the clip.
        if (clip.isValid() && (pos.y() + line.height() < clip.top() || pos.y() > clip.bottom()))
            continue;
        const QTextCharFormat cf = QTextCursor(b).charFormat();
        ListMarker m;
        m.block = b;
        m.direction = dir;
        m.text = listItemText(b);
        m.font = cf.font();
        if (layout->paintDevice())
            m.font = QFont(m.font, layout->paintDevice());
        const QFontMetrics fm(m.font);
        const QSizeF size(fm.horizontalAdvance(m.text), fm.height());
        m.rect = QRectF(pos, size);
        qreal xoff = fm.horizontalAdvance(QLatin1Char(' '));
        // Left to right, the marker's right edge sits one space before the text. With pos.x 40, a
        // space 4 wide and a marker 20 wide, the box starts at 40 - 4 - 20 = 16. Right to left, it
        // starts one space after the text's right edge.
        if (dir == Qt::LeftToRight)
            xoff = -xoff - size.width();
        // The vertical shift is zero, since the box's height is fm.height().
        m.rect.translate(xoff, (fm.height() / 2) - (size.height() / 2));
        // The origin keeps the line's top, and drawMarkerText uses it as the layout's top-left
        // corner.
        m.origin = QPointF(m.rect.left(), pos.y());
        // A selection that takes in the paragraph's start from the one
        // before takes in its marker; the last such selection is the one shown.
        const QTextCharFormat *selection = nullptr;
        for (const auto &s : context.selections) {
            const int start = s.cursor.selectionStart() - b.position();
            const int end = s.cursor.selectionEnd() - b.position();
            // start < 0 means the selection begins in an earlier paragraph. end >= 1 means it
            // covers at least this paragraph's first character.
            if (start < 0 && end >= 1)
                selection = &s.format;
        }
        if (selection) {
            m.brush = selection->foreground();
            m.background = selection->background();
        } else {
            m.brush = cf.foreground();
            // A paragraph with no colour of its own takes the palette's text colour.
            if (m.brush.style() == Qt::NoBrush)
                m.brush = context.palette.text();
        }
        out.append(m);
    }
    return out;
}

void drawListMarkers(QPainter *painter, const QTextDocument *doc,
                     const QAbstractTextDocumentLayout::PaintContext &context)
{
    const QList<ListMarker> markers = ownListMarkers(doc, context);
    for (const ListMarker &m : markers) {
        // save and restore keep each marker's pen and render hint from reaching the next marker or
        // the caller.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(m.brush, 0));
        // The background is filled only when a selection supplied one.
        if (m.background.style() != Qt::NoBrush)
            painter->fillRect(m.rect, m.background);
        // Laid out for the document's paint device, so the text metrics agree with the box
        // computed in ownListMarkers.
        drawMarkerText(painter, m.text, m.font, doc->documentLayout()->paintDevice(), m.direction, m.origin);
        painter->restore();
    }
}

} // namespace rtf
