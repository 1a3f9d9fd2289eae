/*
 * Carries the rich-text box's selection formatting over to the toolbar state and applies the
 * formatting commands to the box. AdjustButtons2 and UpdateTB only read the box and write the
 * state struct. ResetFormatting writes both the struct and the box, so the buttons and the caret
 * agree. IndentSelection passes its step straight to the box.
 */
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
    // Cut and Copy always share one enabled state, taken from the selection length.
    s->copy = s->cut = box.SelLength() > 0;
    s->paste = box.CanPaste();
}

void ResetFormatting(RichTextBox *box, NotesToolbarState *s)
{
    // The struct is reset first and the box then gets the same values, so a button never shows a
    // format the caret lacks.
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

