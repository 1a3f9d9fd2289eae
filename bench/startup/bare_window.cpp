// The yardstick: the least a Qt program does to show a window of the hub's
// size with a line of text in it (as every window of ours has), so the
// comparison measures our own start-up, not the font system's.
#include "platform/FirstPaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    platform::FirstPaintNote::install(app);
    QLabel w(QStringLiteral("07 : 30 : 00"));
    w.setWindowFlag(Qt::FramelessWindowHint);
    w.setAlignment(Qt::AlignCenter);
    w.resize(320, 480);
    w.show();
    return app.exec();
}
