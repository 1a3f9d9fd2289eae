/*
 * Starts the program: PreferX11 runs before the QApplication exists, each section installs itself,
 * then RunProgram runs the application and returns its exit code.
 */
#include "address/AddressSection.h"
#include "core/Startup.h"
#include "letters/LettersSection.h"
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
    InstallLettersSection();
    return RunProgram(app);
}
