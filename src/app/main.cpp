#include "core/Forms.h"
#include "core/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    PreferX11();
    QApplication app(argc, argv);
    return RunProgram(app);
}
