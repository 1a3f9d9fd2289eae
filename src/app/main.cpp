#include "address/AddressSection.h"
#include "core/Startup.h"
#include "notes/NotesSection.h"
#include "password/PasswordSection.h"
#include "reminder/ReminderInstall.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    PreferX11();
    QApplication app(argc, argv);
    InstallReminderSection();
    InstallNotesSection();
    InstallAddressSection();
    InstallPasswordSection();
    return RunProgram(app);
}
