// Runs the program's start-up with the hub replaced by a print, so a test can
// start copies of it as separate processes and read what each one did.
#include "core/Startup.h"
#include "core/frmStart.h"
#include "platform/Prompts.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    platform::ScriptedPrompts prompts;
    platform::Prompts::install(&prompts);
    frmStart::showHub = [] { std::printf("hub shown\n"); std::fflush(stdout); };
    frmStart::hubToTray = [] { std::printf("hub to tray\n"); std::fflush(stdout); };
    const int rc = RunProgram(app);
    for (const auto &s : prompts.shown)
        std::printf("%s|%s|%s|%d|%d\n", qPrintable(s.kind), qPrintable(s.title), qPrintable(s.text), s.icon, s.buttons);
    return rc;
}
