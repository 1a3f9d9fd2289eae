// Writes keys into one settings file through the program's settings store,
// as another copy of the program does: a test starts several at once on the
// same file and counts what it holds afterwards.
// Arguments: the settings file, a prefix for the value names, the number of
// values to write.
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    platform::Paths::setSettingsFile(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const int count = atoi(argv[3]);
    int failed = 0;
    for (int i = 0; i < count; ++i)
        if (!platform::SettingsStore::write(QStringLiteral("SOFTWARE/Malvorin/Keys"), prefix + QString::number(i),
                                            QString::number(i)))
            ++failed;
    std::printf("%d failed\n", failed);
    return failed == 0 ? 0 : 1;
}
