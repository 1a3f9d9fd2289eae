#include "notes/NotesCommands.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

void AdjustButtons2(const RichTextBox &box, NotesToolbarState *s)
{
    const QVariant b = box.SelBold(), i = box.SelItalic(), u = box.SelUnderline();
    if (!b.isValid() || !i.isValid() || !u.isValid())
        return;
    s->bold = b.toBool();
    s->italic = i.toBool();
    s->underline = u.toBool();
    const QVariant a = box.SelAlignment();
    if (a.isValid())
        s->alignment = a.toInt();
    const QVariant bl = box.SelBullet();
    if (bl.isValid())
        s->bullets = bl.toBool();
}

void UpdateTB(const RichTextBox &box, NotesToolbarState *s)
{
    s->undo = box.CanUndo();
    s->copy = s->cut = box.SelLength() > 0;
    s->paste = box.CanPaste();
}

void ResetFormatting(RichTextBox *box, NotesToolbarState *s)
{
    s->alignment = RichTextBox::AlignLeft;
    s->bold = s->italic = s->underline = false;
    s->bullets = false;
    box->setSelAlignment(RichTextBox::AlignLeft);
    box->setSelIndent(0);
    box->setSelBullet(false);
    box->setSelColor(QColor(Qt::black));
    box->setSelBold(false);
    box->setSelItalic(false);
    box->setSelUnderline(false);
}

void IndentSelection(RichTextBox *box, int delta)
{
    // Each paragraph moves from its own indent, so differing indents each
    // move by one step.
    box->shiftSelIndent(delta);
}

QFont FontFromSelection(const RichTextBox &box, const QFont &last)
{
    QFont f = last;
    const QVariant italic = box.SelItalic(), bold = box.SelBold(), name = box.SelFontName(),
                   size = box.SelFontSize(), strike = box.SelStrikethru(), under = box.SelUnderline();
    if (italic.isValid()) f.setItalic(italic.toBool());
    if (bold.isValid()) f.setBold(bold.toBool());
    if (name.isValid() && !name.toString().isEmpty()) f.setFamily(name.toString());
    if (size.isValid() && size.toDouble() > 0) f.setPointSizeF(size.toDouble());
    if (strike.isValid()) f.setStrikeOut(strike.toBool());
    if (under.isValid()) f.setUnderline(under.toBool());
    return f;
}

void ApplyFontToSelection(RichTextBox *box, const QFont &f)
{
    box->setSelItalic(f.italic());
    box->setSelBold(f.bold());
    box->setSelFontName(f.family());
    if (f.pointSizeF() > 0)
        box->setSelFontSize(f.pointSizeF());
    box->setSelStrikethru(f.strikeOut());
    box->setSelUnderline(f.underline());
}
