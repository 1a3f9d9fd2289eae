// Saves a file through the program's atomic save and stops half way: the
// write writes half of the bytes, says "mid-save" and waits to be killed,
// so a test can leave the exact temporary a killed save leaves.
// Arguments: the file's path, the number of bytes.
// With "--save PATH TEXT" it saves the text whole instead (as the user the
// test runs it as) and prints "saved|<what could not be confirmed>" or
// "failed|<reason>".
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

namespace {
long halfThenWait(int fd, const void *data, unsigned long size)
{
    const ssize_t n = ::write(fd, data, size / 2);
    std::printf("mid-save\n");
    std::fflush(stdout);
    for (;;)
        ::pause();
    return long(n);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--save") {
        QString error;
        const bool saved = platform::saveFileAtomic(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]), &error);
        std::printf("%s|%s\n", saved ? "saved" : "failed", qPrintable(error));
        return 0;
    }
    if (argc < 3)
        return 2;
    const platform::SaveCalls calls{halfThenWait, ::fsync, ::close};
    platform::setSaveCalls(&calls);
    platform::saveFileAtomic(QString::fromLocal8Bit(argv[1]), QByteArray(atoi(argv[2]), 'n'));
    return 1; // never reached: the test kills it mid-save
}
