/*
 * Chooses the program's printer and prints a rich-text box. When the shared page printer header is
 * present, both calls pass straight to it. Otherwise Qt paginates a copy of the box's document on
 * one program-wide printer.
 */
#include "notes/NotesPrint.h"

#include "richtext/RichTextBox.h"

#if __has_include("richtext/PagePrint.h")
#include "richtext/PagePrint.h"

bool NotesChoosePrinter(QWidget *parent) { return ChoosePrinter(parent); }

void NotesPrint(RichTextBox *box, int l, int t, int r, int b) { PrintRTF(box, l, t, r, b); }

#else
// Until the shared page printer is in: Qt's own pagination of the document.
#include "platform/Prompts.h"

#include <QMarginsF>
#include <memory>
#include <QPageLayout>
#include <QPrinter>
#include <QTextDocument>

static QPrinter *notesPrinter()
{
    // A function-local static, so the dialog and printing use the same printer object and its
    // settings last between calls.
    static QPrinter printer(QPrinter::HighResolution);
    return &printer;
}

bool NotesChoosePrinter(QWidget *parent)
{
    return platform::Prompts::current().choosePrinter(parent, notesPrinter());
}

void NotesPrint(RichTextBox *box, int l, int t, int r, int b)
{
    if (!box)
        return;
    QPrinter *printer = notesPrinter();
    // 1440 twips make an inch, so 720 becomes 0.5 in.
    printer->setPageMargins(QMarginsF(l / 1440.0, t / 1440.0, r / 1440.0, b / 1440.0), QPageLayout::Inch);
    // The clone is freed when the unique_ptr leaves scope.
    std::unique_ptr<QTextDocument> copy(box->document()->clone());
    copy->print(printer);
}
#endif
