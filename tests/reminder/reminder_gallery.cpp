// Pictures of the Reminder window for people, not a test:
//   reminder_gallery <folder>
// Saves each page of the window with a few entries, in a scratch data folder.
#include "core/Forms.h"
#include "core/GridFile.h"
#include "core/ReminderKey.h"
#include "core/frmStart.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "reminder/ReminderContent.h"
#include "reminder/frmnotes1.h"
#include "richtext/RichTextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // With no folder argument the pictures go to the working folder; the argument is decoded with
    // the local 8-bit encoding.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    // Data and settings point into a temporary folder, so the entries saved below never reach a
    // real data folder, and it is removed when main returns.
    QTemporaryDir home;
    platform::Paths::setDataDir(home.path());
    platform::Paths::setSettingsFile(home.path() + "/settings.ini");
    // Prompts go to this ScriptedPrompts object for the whole run; as a local of main it outlives
    // every window shown.
    platform::ScriptedPrompts prompts;
    platform::Prompts::install(&prompts);
    Forms::get<frmStart>();
    auto *w = new frmnotes1;
    ReminderContent *c = w->content;
    c->txt1->setText("Shopping");
    c->rt1->setText("Milk, bread and coffee");
    c->chkTop->setChecked(true);
    c->chkRemind->setChecked(true);
    c->rtMs2->setText("Go to the shop");
    c->SaveMessage();
    c->todo1();
    w->show();
    const char *names[] = {"remind", "priority", "todo", "weekly"};
    // Each index 0 to 3 pairs with the name at the same place; processEvents lets the page lay out
    // and paint before it is grabbed.
    for (int k = 0; k < 4; ++k) {
        c->ShowPage(k);
        app.processEvents();
        w->grab().save(out + QStringLiteral("/reminder_%1.png").arg(QLatin1String(names[k])));
    }
    // click() toggles the checked box back off and emits clicked as a user would; the result is
    // saved as a fifth picture.
    c->chkRemind->click();
    app.processEvents();
    w->grab().save(out + "/reminder_panel.png");
    return 0;
}
