#include "core/ScreenPlace.h"

#include <QTest>

// Where windows open: centred within the free area, never with the top or
// left edge off it, and notes stepping aside from one another.
class ScreenPlaceTest : public QObject {
    Q_OBJECT
private slots:
    void centred_data()
    {
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("fits") << QSize(700, 450) << QRect(0, 0, 1280, 800) << QPoint(290, 175);
        QTest::newRow("a panel at the top") << QSize(320, 480) << QRect(0, 24, 1280, 776) << QPoint(480, 172);
        QTest::newRow("a panel at the left") << QSize(194, 147) << QRect(48, 0, 1232, 800) << QPoint(567, 326);
        // 1280 x 800 at 200 %: 640 x 400 of Qt's pixels under a 24-pixel panel.
        QTest::newRow("taller than the area") << QSize(320, 480) << QRect(0, 24, 640, 376) << QPoint(160, 24);
        QTest::newRow("larger both ways") << QSize(700, 450) << QRect(0, 24, 640, 376) << QPoint(0, 24);
        QTest::newRow("larger, second screen on the right")
            << QSize(700, 450) << QRect(1280, 0, 640, 400) << QPoint(1280, 0);
    }
    void centred()
    {
        QFETCH(QSize, outer);
        QFETCH(QRect, area);
        QFETCH(QPoint, at);
        QCOMPARE(ScreenPlace::centred(outer, area), at);
    }

    void cascaded_data()
    {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QList<QPoint>>("taken");
        QTest::addColumn<QPoint>("at");
        const QPoint c(543, 326);
        QTest::newRow("free") << c << QList<QPoint>{} << c;
        QTest::newRow("free beside others") << c << QList<QPoint>{c + QPoint(30, 0), QPoint(0, 0)} << c;
        QTest::newRow("one there") << c << QList<QPoint>{c} << c + QPoint(24, 24);
        QTest::newRow("one a pixel off") << c << QList<QPoint>{c + QPoint(1, -1)} << c + QPoint(24, 24);
        QTest::newRow("two in a stack") << c << QList<QPoint>{c + QPoint(24, 24), c} << c + QPoint(48, 48);
        QTest::newRow("a gap in the stack") << c << QList<QPoint>{c, c + QPoint(48, 48)} << c + QPoint(24, 24);
        // 194 x 147 notes in a 1280 x 800 area: past the bottom edge the
        // stack goes on from the top left corner.
        QTest::newRow("past the bottom") << QPoint(600, 640) << QList<QPoint>{QPoint(600, 640)} << QPoint(0, 0);
        QTest::newRow("past the bottom, corner taken")
            << QPoint(600, 640) << QList<QPoint>{QPoint(600, 640), QPoint(0, 0)} << QPoint(24, 24);
    }
    void cascaded()
    {
        QFETCH(QPoint, start);
        QFETCH(QList<QPoint>, taken);
        QFETCH(QPoint, at);
        QCOMPARE(ScreenPlace::cascaded(start, QSize(194, 147), taken, QRect(0, 0, 1280, 800)), at);
    }
};

QTEST_MAIN(ScreenPlaceTest)
#include "tst_screenplace.moc"
