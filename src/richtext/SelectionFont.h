#pragma once
#include "platform/FontChoice.h"

class RichTextBox;

// The font dialog's preset from the box's selection (or the caret): each
// attribute that has one value over it; a mixed one is marked so and holds
// `standIn`'s value (`standInColor` for the colour) only for the dialog to
// start from.
platform::FontChoice SelectionFontChoice(const RichTextBox &box, const QFont &standIn,
                                         const QColor &standInColor);

// Puts the attributes the user set in the dialog onto the selection (or the
// caret's format), in one step; every run keeps the rest of its own look.
void ApplyFontChoice(RichTextBox *box, const platform::FontChoice &choice);
