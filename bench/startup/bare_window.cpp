// The yardstick: the least a Qt program does to show a window of the hub's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowFlag(Qt::FramelessWindowHint);
    w.resize(320, 480);
    w.show();
    return app.exec();
}
