/*
 * Helpers for the rich-text tests. describeDocument turns a QTextDocument into plain text, one
 * line per paragraph, so that tests can compare documents as strings. It walks every block in
 * order, printing a table's shape at the table's first block, then the paragraph format with any
 * list and cell data, then one indented line per fragment. Pictures are given by kind, size and
 * byte count; text runs by font and attributes. Lengths are multiplied by 15 and rounded so they
 * compare as integers, and escaped keeps odd characters readable on one line. The fixture
 * functions load sample files from the test source tree.
 */
#include "helper_richtext.h"
#include "TestEnv.h"
#include "richtext/ListMarkers.h"
#include "richtext/RtfPicture.h"
#include "richtext/RtfReader.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>
#include <QTextTable>

// Printable ASCII passes through unchanged. Every other character becomes \x followed by four hex
// digits, and so does the backslash itself, so an escape can't be mistaken for text: a newline
// prints as \x000a, a backslash as \x005c, é as \x00e9.
static QString escaped(const QString &s)
{
    QString out;
    for (QChar c : s) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != QLatin1Char('\\'))
            out += c;
        else
            out += QStringLiteral("\\x%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out;
}

QString cellLooks(const QTextTableCell &cell)
{
    QString out;
    const QTextCharFormat f = cell.format();
    // Shading is reported only when the cell's format sets a background, so an unshaded cell adds
    // nothing; top alignment also prints nothing.
    if (f.hasProperty(QTextFormat::BackgroundBrush))
        out += QStringLiteral(" bg=") + f.background().color().name();
    if (f.verticalAlignment() == QTextCharFormat::AlignMiddle)
        out += QStringLiteral(" valign=middle");
    else if (f.verticalAlignment() == QTextCharFormat::AlignBottom)
        out += QStringLiteral(" valign=bottom");
    return out;
}

QString describeDocument(const QTextDocument *doc)
{
    QString out;
    const QFont def = doc->defaultFont();
    // Holds the previous block's table, so the T line is written once, at the first block of a
    // table, and not again for each of its cells.
    const QTextTable *lastTable = nullptr;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        // A table: its shape once, then each paragraph's cell.
        const QTextTable *table = QTextCursor(b).currentTable();
        if (table && table != lastTable) {
            QStringList widths;
            for (const QTextLength &w : table->format().columnWidthConstraints())
                widths.append(QString::number(qRound(w.rawValue() * 15)));
            out += QStringLiteral("T rows=%1 cols=%2 widths=%3 border=%4\n")
                       .arg(table->rows())
                       .arg(table->columns())
                       .arg(widths.join(QLatin1Char(',')))
                       .arg(table->format().border());
            // The left offset is inserted just before the T line's trailing newline, so it stays
            // on that line.
            if (table->format().hasProperty(rtf::TableLeftProperty))
                out.insert(out.size() - 1, QStringLiteral(" left=%1").arg(table->format().intProperty(rtf::TableLeftProperty)));
        }
        lastTable = table;
        const QTextBlockFormat bf = b.blockFormat();
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        out += QStringLiteral("P %1 li=%2 fi=%3 ri=%4")
                   .arg(a & Qt::AlignHCenter ? "center" : a & Qt::AlignJustify ? "justify" : a & Qt::AlignRight ? "right" : "left")
                   .arg(qRound(bf.leftMargin() * 15))
                   .arg(qRound((b.textList() && bf.hasProperty(rtf::ListFirstIndentProperty) && !bf.textIndent()
                                    ? bf.doubleProperty(rtf::ListFirstIndentProperty) : bf.textIndent()) * 15))
                   .arg(qRound(bf.rightMargin() * 15));
        if (bf.topMargin())
            out += QStringLiteral(" sb=%1").arg(qRound(bf.topMargin() * 15));
        if (bf.bottomMargin())
            out += QStringLiteral(" sa=%1").arg(qRound(bf.bottomMargin() * 15));
        // A proportional line height is printed as its percentage, unscaled; minimum and fixed
        // heights are lengths and are multiplied by 15.
        if (bf.lineHeightType() == QTextBlockFormat::ProportionalHeight)
            out += QStringLiteral(" lines=%1%").arg(bf.lineHeight());
        else if (bf.lineHeightType() == QTextBlockFormat::MinimumHeight)
            out += QStringLiteral(" sl>=%1").arg(qRound(bf.lineHeight() * 15));
        else if (bf.lineHeightType() == QTextBlockFormat::FixedHeight)
            out += QStringLiteral(" sl=%1").arg(qRound(bf.lineHeight() * 15));
        if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            out += QStringLiteral(" page-before");
        // The section value is stored as bytes and printed as Latin-1.
        if (bf.hasProperty(rtf::SectionPageProperty))
            out += QStringLiteral(" section=") + QString::fromLatin1(bf.property(rtf::SectionPageProperty).toByteArray());
        if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter)
            out += QStringLiteral(" page-after");
        if (bf.layoutDirection() == Qt::RightToLeft)
            out += QStringLiteral(" rtl");
        if (const QTextList *l = b.textList()) {
            switch (rtf::listStyle(l->format())) {
            case QTextListFormat::ListDisc: out += QStringLiteral(" bullet"); break;
            case QTextListFormat::ListCircle: out += QStringLiteral(" circle"); break;
            case QTextListFormat::ListSquare: out += QStringLiteral(" square"); break;
            case QTextListFormat::ListLowerAlpha: out += QStringLiteral(" lower-alpha"); break;
            case QTextListFormat::ListUpperAlpha: out += QStringLiteral(" upper-alpha"); break;
            case QTextListFormat::ListLowerRoman: out += QStringLiteral(" lower-roman"); break;
            case QTextListFormat::ListUpperRoman: out += QStringLiteral(" upper-roman"); break;
            default: out += QStringLiteral(" numbered"); break;
            }
            // Level 0 prints nothing, and a start value appears only when the list format sets one
            // explicitly.
            if (const int level = l->format().property(rtf::ListLevelProperty).toInt())
                out += QStringLiteral(" level=%1").arg(level);
            if (l->format().hasProperty(rtf::ListStartProperty))
                out += QStringLiteral(" start=%1").arg(l->format().intProperty(rtf::ListStartProperty));
            // Item numbers print 1-based, since itemNumber counts from 0. A disc list prints none,
            // as its items carry no number.
            if (rtf::listStyle(l->format()) != QTextListFormat::ListDisc)
                out += QStringLiteral(" item=%1").arg(l->itemNumber(b) + 1);
        }
        if (table) {
            // Looking the cell up by the block's position finds the cell that holds this
            // paragraph. A span is printed only when the cell covers more than one row or column.
            const QTextTableCell cell = table->cellAt(b.position());
            out += QStringLiteral(" cell=%1,%2").arg(cell.row()).arg(cell.column());
            if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
                out += QStringLiteral(" span=%1x%2").arg(cell.rowSpan()).arg(cell.columnSpan());
            out += cellLooks(cell);
        }
        out += QLatin1Char('\n');
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QTextCharFormat cf = fr.charFormat();
            // A picture gets its own PIC line, and continue skips the text attributes, which do
            // not apply to it.
            if (cf.isImageFormat()) {
                const QTextImageFormat f = cf.toImageFormat();
                out += QStringLiteral("  PIC kind=%1 %2x%3 bytes=%4")
                           .arg(f.property(rtfpic::PropKind).toInt())
                           .arg(qRound(f.width() * 15))
                           .arg(qRound(f.height() * 15))
                           .arg(f.property(rtfpic::PropBytes).toByteArray().size());
                if (f.isAnchor())
                    out += QStringLiteral(" href=\"%1\"").arg(escaped(f.anchorHref()));
                out += QLatin1Char('\n');
                continue;
            }
            const QStringList fam = cf.fontFamilies().toStringList();
            // A run with no family or point size of its own prints the document default's. An
            // inherited font therefore describes the same as that font set explicitly.
            QString attrs = QStringLiteral("font=%1 size=%2")
                                .arg(fam.isEmpty() ? def.family() : fam.first())
                                .arg(cf.fontPointSize() > 0 ? cf.fontPointSize() : def.pointSizeF());
            // Any weight from DemiBold up counts as bold.
            if (cf.fontWeight() >= QFont::DemiBold) attrs += QStringLiteral(" b");
            if (cf.fontItalic()) attrs += QStringLiteral(" i");
            if (cf.fontUnderline()) attrs += QStringLiteral(" u");
            if (cf.fontStrikeOut()) attrs += QStringLiteral(" s");
            // A foreground is printed only when one is set and its brush draws something.
            if (cf.hasProperty(QTextFormat::ForegroundBrush) && cf.foreground().style() != Qt::NoBrush)
                attrs += QStringLiteral(" color=") + cf.foreground().color().name();
            if (cf.hasProperty(QTextFormat::BackgroundBrush))
                attrs += QStringLiteral(" bg=") + cf.background().color().name();
            if (cf.verticalAlignment() == QTextCharFormat::AlignSuperScript) attrs += QStringLiteral(" super");
            if (cf.verticalAlignment() == QTextCharFormat::AlignSubScript) attrs += QStringLiteral(" sub");
            if (cf.boolProperty(rtf::HiddenProperty)) attrs += QStringLiteral(" hidden");
            // The link target is printed when there is one, or when the anchor has no names at
            // all, so such an anchor still shows href="".
            if (cf.isAnchor() && (!cf.anchorHref().isEmpty() || cf.anchorNames().isEmpty()))
                attrs += QStringLiteral(" href=\"%1\"").arg(escaped(cf.anchorHref()));
            // Bookmarks: the names the text is in, those at a point marked so.
            if (cf.isAnchor() && !cf.anchorNames().isEmpty()) {
                // Names listed in the point property get an "@", which tells a bookmark at a
                // single point from one that spans text. For example, names a and b, with b a
                // point, print bookmarks=a,@b.
                const QStringList points = cf.property(rtf::BookmarkPointProperty).toStringList();
                QStringList names;
                for (const QString &n : cf.anchorNames())
                    names << (points.contains(n) ? QStringLiteral("@") + n : n);
                attrs += QStringLiteral(" bookmarks=") + escaped(names.join(QLatin1Char(',')));
            }
            out += QStringLiteral("  \"%1\" %2\n").arg(escaped(fr.text()), attrs);
        }
    }
    return out;
}

QString fixturePath(const QString &name)
{
    // Fixtures live under richtext/fixtures inside the directory that testSourceDir returns.
    return testSourceDir() + QStringLiteral("/richtext/fixtures/") + name;
}

QByteArray readFixture(const QString &name)
{
    QFile f(fixturePath(name));
    // A file that can't be opened gives an empty array, the same as an empty file, so tests that
    // need content must check for it.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}
