#pragma once

class QWidget;
class RichTextBox;

// The print dialog for the program's printer; false on Cancel.
bool NotesChoosePrinter(QWidget *parent);
// The whole box, page by page, on the program's printer, with margins in
// twips from the paper's edges.
void NotesPrint(RichTextBox *box, int leftTwips, int topTwips, int rightTwips, int bottomTwips);
