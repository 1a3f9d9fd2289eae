#include "TestEnv.h"
#include "components/clsResize.h"
#include "core/Forms.h"
#include "core/SectionWindow.h"
#include "core/frmnotes.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

// With Qt scaling the whole desktop by 2 (as for Xft.dpi 192 or
// QT_SCALE_FACTOR=2), the windows keep the layout and font sizes they have
// at 96 dots per inch: Qt enlarges texts and skins alike.
class TestFrameQtScaled : public QObject {
    Q_OBJECT
private slots:
    void resolutionLeftIs96()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
        QCOMPARE(clsResize::display().logicalDpiX, 96);
        QVERIFY(clsResize::IsSmallFonts());
    }

    void hubKeepsItsDesign()
    {
        TestEnv env;
        frmnotes *hub = Forms::get<frmnotes>();
        const QRect launcher = hub->imgopen1->geometry();
        const QFont clock = hub->lblVreme->font();
        hub->show();
        QCOMPARE(hub->size(), QSize(320, 480));
        QCOMPARE(hub->imgopen1->geometry(), launcher);
        QCOMPARE(hub->lblVreme->font().pointSize(), 16);
        QCOMPARE(hub->lblVreme->font(), clock);
    }

    void picturesDrawnAtTwiceTheSize()
    {
        // The build draws every picture a second time at 2x; the skin and
        // the title pictures take those and keep their size in the layout.
        TestEnv env;
        frmnotes *hub = Forms::get<frmnotes>();
        const QPixmap skin = hub->sizeRef->pixmap();
        QCOMPARE(skin.devicePixelRatio(), 2.0);
        QCOMPARE(skin.size(), QSize(640, 960));
        QCOMPARE(hub->sizeRef->size(), QSize(320, 480));
        QCOMPARE(hub->imgExit->picture().devicePixelRatio(), 2.0);
        QCOMPARE(hub->imgExit->size(), QSize(13, 13));
    }
};

int main(int argc, char **argv)
{
    // A 200 % desktop's screen (2560 x 1600): the windows fit as designed.
    QTemporaryDir dir;
    if (!useOffscreenScreen(dir, QSize(2560, 1600), 96))
        return 1;
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestFrameQtScaled test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_frame_qtscaled.moc"
