// The program's address book saved over and over, two versions in turn,
// with the program's handling of termination signals in place, so a test
// can send SIGTERM at any moment of a save and read what is left.
#include "address/AddressFile.h"
#include "address/AddressList.h"
#include "core/SessionEnd.h"
#include "platform/Prompts.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    platform::ScriptedPrompts prompts;
    platform::Prompts::install(&prompts);
    SessionEnd::installSignalHandlers();

    ReadAddressFile();
    const QVector<AddressRecord> before = Addresses.mid(0, AddressCount);
    QVector<AddressRecord> after = before;
    for (AddressRecord &r : after)
        r[AddressRecord::Notes] += QStringLiteral(" (changed)");

    int saves = 0;
    QTimer again;
    again.setInterval(0);
    QObject::connect(&again, &QTimer::timeout, [&] {
        SetAddressList(saves % 2 ? before : after);
        if (!SaveAddressFile())
            std::printf("save failed\n");
        if (saves++ == 0)
            std::printf("saving\n");
        std::fflush(stdout);
    });
    again.start();
    const int rc = app.exec();
    std::printf("saves %d, messages %d\n", saves, int(prompts.shown.size()));
    return rc;
}
