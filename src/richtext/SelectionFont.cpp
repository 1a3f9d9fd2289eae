/*
 * Moves font attributes between a RichTextBox's selection and a platform::FontChoice.
 * SelectionFontChoice reads each Sel* getter of the box into a preset, and marks an attribute as
 * mixed when its QVariant comes back invalid. ApplyFontChoice turns only the attributes flagged in
 * `changed` into a single QTextCharFormat and merges it onto the box. The two functions share
 * nothing except FontChoice's font, color, mixed and changed members.
 */
#include "richtext/SelectionFont.h"

#include "platform/FontFamily.h"
#include "richtext/RichTextBox.h"

#include <QTextCharFormat>

using platform::FontChoice;

FontChoice SelectionFontChoice(const RichTextBox &box, const QFont &standIn, const QColor &standInColor)
{
    FontChoice c;
    c.font = standIn;
    c.color = standInColor;
    const auto read = [&c](const QVariant &v, int attr, const auto &set) {
        if (v.isValid())
            set(v);
        else
            c.mixed |= attr;
    };
    read(box.SelFontName(), FontChoice::Family, [&c](const QVariant &v) {
        if (!v.toString().isEmpty())
            c.font.setFamily(v.toString());
    });
    read(box.SelFontSize(), FontChoice::Size, [&c](const QVariant &v) {
        if (v.toDouble() > 0)
            c.font.setPointSizeF(v.toDouble());
    });
    read(box.SelBold(), FontChoice::Bold, [&c](const QVariant &v) { c.font.setBold(v.toBool()); });
    read(box.SelItalic(), FontChoice::Italic, [&c](const QVariant &v) { c.font.setItalic(v.toBool()); });
    read(box.SelUnderline(), FontChoice::Underline, [&c](const QVariant &v) { c.font.setUnderline(v.toBool()); });
    read(box.SelStrikethru(), FontChoice::StrikeOut, [&c](const QVariant &v) { c.font.setStrikeOut(v.toBool()); });
    read(box.SelColor(), FontChoice::Color, [&c](const QVariant &v) { c.color = v.value<QColor>(); });
    return c;
}

void ApplyFontChoice(RichTextBox *box, const FontChoice &choice)
{
    QTextCharFormat f;
    if (choice.changed & FontChoice::Family)
        f.setFontFamilies(QStringList{platform::plainFamilyName(choice.font.family())});
    // A size of zero or less is skipped. Anything larger than 1638 points is cut down, so 2000
    // becomes 1638.
    if ((choice.changed & FontChoice::Size) && choice.font.pointSizeF() > 0)
        f.setFontPointSize(qMin(choice.font.pointSizeF(), 1638.0));
    if (choice.changed & FontChoice::Bold)
        f.setFontWeight(choice.font.weight() >= QFont::DemiBold ? QFont::Bold : QFont::Normal);
    if (choice.changed & FontChoice::Italic)
        f.setFontItalic(choice.font.italic());
    if (choice.changed & FontChoice::Underline)
        f.setFontUnderline(choice.font.underline());
    if (choice.changed & FontChoice::StrikeOut)
        f.setFontStrikeOut(choice.font.strikeOut());
    if ((choice.changed & FontChoice::Color) && choice.color.isValid())
        f.setForeground(QColor(choice.color.red(), choice.color.green(), choice.color.blue()));
    // A format with no properties means nothing was flagged, and then no merge is made.
    if (!f.properties().isEmpty())
        box->mergeCurrentCharFormat(f);
}
