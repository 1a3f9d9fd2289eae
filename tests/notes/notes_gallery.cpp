// Pictures of the Notes window for people to look at: the editor with
// formatted text, the viewer, and the find panel open.
#include "TestEnv.h"
#include "core/Forms.h"
#include "notes/frmnotes2.h"
#include "richtext/RichTextBox.h"

#include <QApplication>
#include <QDir>
#include <QFrame>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    w->rt1->setTextRTF(QStringLiteral(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red200\\green0\\blue0;}"
        "\\f0\\fs20 {\\b Shopping} for the {\\i weekend}\\par {\\cf1 Call the plumber}\\par"
        "\\qc Centred line\\par}"));
    w->rt1a->setTextRTF(QStringLiteral("{\\rtf1\\ansi A note opened into the viewer page.\\par}"));
    w->show();
    w->clockTick();
    app.processEvents();
    w->grab().save(out + QStringLiteral("/notes_window.png"));
    w->rt1->setSelStart(0);
    w->rt1->setSelLength(8);
    w->openFindPanel();
    app.processEvents();
    w->grab().save(out + QStringLiteral("/notes_find_panel.png"));
    return 0;
}
