// A window with one QvCommand for the desktop test: appends every event the
// button raises to the log file (one a line) and keeps the current look
// (idle, hover, pressed) in the look file.
#include "components/QvCommand.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QTimer>

namespace {
// Names the button's look from two corner pixels of its face image. White top-left with grey (160)
// bottom-right is hover, and the reverse is pressed. Any other pair is idle, and no image at all
// gives "none".
QString lookOf(const QvCommand &b)
{
    const QImage face = b.faceImage();
    if (face.isNull())
        return "none";
    const QColor tl = face.pixelColor(0, 0);
    const QColor br = face.pixelColor(face.width() - 1, face.height() - 1);
    if (tl == QColor(255, 255, 255) && br == QColor(160, 160, 160))
        return "hover";
    if (tl == QColor(160, 160, 160) && br == QColor(255, 255, 255))
        return "pressed";
    return "idle";
}
} // namespace

// Needs the log path and the look path as its first two arguments; missing arguments or a log that
// cannot be opened end the probe with code 2.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QFile log(QString::fromLocal8Bit(argv[1]));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 2;
    const QString lookPath = QString::fromLocal8Bit(argv[2]);
    // Each line is flushed at once, so a reader sees every event while the probe keeps running.
    auto write = [&log](const QString &line) {
        log.write(line.toUtf8() + '\n');
        log.flush();
    };

    QWidget window;
    window.setWindowTitle("QvCommand probe");
    window.setFixedSize(300, 150);
    auto *button = new QvCommand(&window, "cmdProbe");
    button->setGeometry(20, 20, 100, 30);
    QObject::connect(button, &QvCommand::Click, [&] { write("Click"); });
    QObject::connect(button, &QvCommand::DblClick, [&] { write("DblClick"); });
    QObject::connect(button, &QvCommand::MouseEnter, [&] { write("Enter"); });
    QObject::connect(button, &QvCommand::MouseExit, [&] { write("Exit"); });
    QObject::connect(button, &QvCommand::MouseDown,
                     [&](short b, short, float, float) { write(QString("Down%1").arg(b)); });
    QObject::connect(button, &QvCommand::MouseUp,
                     [&](short b, short, float, float) { write(QString("Up%1").arg(b)); });
    QString shown;
    QTimer poll;
    // Every 20 ms the look is checked, and the look file is rewritten only when it changed.
    // QSaveFile replaces the file on commit, so a reader never finds a half-written line.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QString look = lookOf(*button);
        if (look == shown)
            return;
        shown = look;
        QSaveFile f(lookPath);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(look.toUtf8() + '\n');
            f.commit();
        }
    });
    poll.start(20);
    window.show();
    return app.exec();
}
