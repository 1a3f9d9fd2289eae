// New windows open on the monitor the user works on, with two monitors side
// by side (Qt's offscreen platform, given two screens here): a sticker, the
// hub shown for the first time and a window the check opens all come up on
// the monitor of the window they come from, or of the pointer when no
// window of the program is active.
#include "TestEnv.h"
#include "core/AppState.h"
#include "core/Forms.h"
#include "core/ScreenPlace.h"
#include "core/StickerWindow.h"
#include "core/frmnotes.h"
#include "core/xn.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class ScreenPlaceMonitorsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    QRect left, right;

    // A plain window the user works in, active, on the given monitor.
    std::unique_ptr<QWidget> workingOn(const QRect &monitor)
    {
        auto w = std::make_unique<QWidget>();
        w->resize(300, 200);
        w->move(monitor.topLeft() + QPoint(100, 100));
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            return nullptr;
        return w;
    }

private slots:
    void initTestCase()
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        left = screens.at(0)->availableGeometry();
        right = screens.at(1)->availableGeometry();
        QCOMPARE(right.left(), left.right() + 1);
    }
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        env.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void stickerOnTheMonitorOfItsWindow_data()
    {
        QTest::addColumn<bool>("onRight");
        QTest::newRow("left") << false;
        QTest::newRow("right") << true;
    }
    void stickerOnTheMonitorOfItsWindow()
    {
        QFETCH(bool, onRight);
        const QRect monitor = onRight ? right : left;
        auto from = workingOn(monitor);
        QVERIFY(from);
        auto *sticker = new xn;
        sticker->show();
        QVERIFY(monitor.contains(sticker->geometry()));
        QVERIFY(qAbs(sticker->geometry().center().x() - monitor.center().x()) <= ScreenPlace::kCascadeStep);
        sticker->close();
    }

    void hubFirstShownOnTheMonitorOfTheActiveWindow()
    {
        auto from = workingOn(right);
        QVERIFY(from);
        frmnotes *hub = Forms::get<frmnotes>();
        hub->show();
        QVERIFY2(right.contains(hub->geometry()), qPrintable(QStringLiteral("%1,%2").arg(hub->x()).arg(hub->y())));
    }

    void noActiveWindow_followsThePointer()
    {
        QCursor::setPos(right.center());
        QTRY_COMPARE(QCursor::pos(), right.center());
        QTRY_VERIFY(!QApplication::activeWindow());
        QCOMPARE(ScreenPlace::availableArea(), right);
        QCursor::setPos(left.center());
        QTRY_COMPARE(QCursor::pos(), left.center());
        QCOMPARE(ScreenPlace::availableArea(), left);
    }
};

int main(int argc, char **argv)
{
    // Two monitors side by side, the left one the primary.
    QTemporaryDir dir;
    const QString config = dir.path() + QStringLiteral("/screens.json");
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(R"({"screens": [
        {"name": "left", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "right", "x": 1280, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    ScreenPlaceMonitorsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenplace_monitors.moc"
