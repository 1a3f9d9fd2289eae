#pragma once
// For the start-up benchmark: when MALVORIN_FIRST_PAINT_NOTE names a file,
// the moment the first window has been painted (and its picture handed to
// the display) is written there, as nanoseconds of the monotonic clock, the
// clock the benchmark starts the program by. Header only: the benchmark's
// bare window program notes its first paint the same way.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <ctime>

namespace platform {

class FirstPaintNote : public QObject {
public:
    // Does nothing unless the variable is set.
    static void install(QApplication &app)
    {
        const QString path = qEnvironmentVariable("MALVORIN_FIRST_PAINT_NOTE");
        if (!path.isEmpty())
            app.installEventFilter(new FirstPaintNote(path, &app));
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window()->isVisible()) {
            m_seen = true;
            // Posted from inside the paint: it runs once the window's paint
            // and its flush to the display are over.
            QTimer::singleShot(0, this, [this] {
                timespec ts{};
                clock_gettime(CLOCK_MONOTONIC, &ts);
                QFile f(m_path);
                if (f.open(QIODevice::WriteOnly))
                    f.write(QByteArray::number(qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec));
                qApp->removeEventFilter(this);
            });
        }
        return false;
    }

private:
    FirstPaintNote(const QString &path, QObject *parent) : QObject(parent), m_path(path) {}
    QString m_path;
    bool m_seen = false;
};

} // namespace platform
