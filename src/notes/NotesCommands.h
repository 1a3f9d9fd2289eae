#pragma once
#include "richtext/RichTextBox.h"

#include <QDate>
#include <QFont>
#include <QString>

class QWidget;

// Routines of the Notes window that need no window: date and time text,
// mail hand-off, word wrap, the formatting buttons' states, indent and font.

// Today's date as the Notes window inserts it: "dddd, MMMM dd, yyyy" in the
// user's language ("Monday, January 05, 2026").
QString NotesDateText(const QDate &date);
// What Sad(kad) inserts: 1 the date, 2 the time, 3 "date / time"; empty for any other kad.
QString NotesInsertText(int kad, const QDate &date, const QString &timeText);

// Send Email: hands the saved file to the desktop's mail client. Refuses
// ("Save document before you proceed.") while the editor is untitled or has
// no file; a failure is shown with the critical icon. True when handed over.
bool SendNoteByMail(const QString &editorTitle, const QString &documentPath, QWidget *parent);

// SetWordWrap's mode: 0 lines run on to the right, 1 wrap at the editor's edge.
RichTextBox::WrapMode WrapModeFor(int mode);

// The pressed and enabled states of the formatting bars.
struct NotesToolbarState {
    // Toolbar1
    int alignment = RichTextBox::AlignLeft; // which of Left/Center/Right is pressed
    bool bold = false, italic = false, underline = false;
    bool cut = false, copy = false, paste = false, undo = false;
    // Toolbar2
    bool bullets = false;
    bool wordWrap = true;
};

// The pressed states follow the selection. A mixed bold, italic or
// underline changes no button at all; a mixed alignment or bullet leaves
// that button as it was.
void AdjustButtons2(const RichTextBox &box, NotesToolbarState *state);
// Cut/Copy need a selection, Paste something to paste, Undo something to undo.
void UpdateTB(const RichTextBox &box, NotesToolbarState *state);
// Back to a new document's formatting at the caret and on the buttons
// (font, word wrap and page width stay).
void ResetFormatting(RichTextBox *box, NotesToolbarState *state);

// One indent step, 8 millimetres in twips.
constexpr int NotesIndentStep = 454;
// Moves every selected paragraph's left indent by `delta` twips, never below zero.
void IndentSelection(RichTextBox *box, int delta);
