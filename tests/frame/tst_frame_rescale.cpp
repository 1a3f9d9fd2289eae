#include "TestEnv.h"
#include "components/clsResize.h"
#include "core/Forms.h"
#include "core/frmAbout.h"
#include "core/frmnotes.h"
#include "core/MouseLabel.h"

#include <QtTest>

// The hub, the sections and the about box rescale once while they load, and
// only on a desktop that is not at 96 dots per inch.
class TestFrameRescale : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { clsResize::setDisplayOverride(std::nullopt); }

    void hubAtNinetySixIsUnchanged()
    {
        TestEnv env;
        clsResize::setDisplayOverride(clsResize::Display{96, 1024});
        frmnotes *hub = Forms::get<frmnotes>();
        const QRect geo = hub->imgopen1->geometry();
        const int points = hub->lblVreme->font().pointSize();
        hub->show();
        QCOMPARE(hub->imgopen1->geometry(), geo);
        QCOMPARE(hub->lblVreme->font().pointSize(), points);
    }

    void hubAtAnotherDensityRescalesFontsOnce()
    {
        TestEnv env;
        clsResize::setDisplayOverride(clsResize::Display{120, 1024});
        frmnotes *hub = Forms::get<frmnotes>();
        const QRect geo = hub->imgopen1->geometry();
        QCOMPARE(hub->lblVreme->font().pointSize(), 16);
        hub->show();
        // Pictures and skin are measured in the same logical pixels Qt lays
        // out in, so places stay; fonts take the screen-width factor: 1024
        // pixels give 1.28, held as the single 1.27999997, and 16 points
        // divided by it are 12.5000003, so 13.
        QCOMPARE(hub->imgopen1->geometry(), geo);
        QCOMPARE(hub->lblVreme->font().pointSize(), 13);
        hub->hide();
        hub->show();
        QCOMPARE(hub->lblVreme->font().pointSize(), 13);
    }

    void aboutBoxRescalesWhileItLoads()
    {
        TestEnv env;
        clsResize::setDisplayOverride(clsResize::Display{120, 1280});
        frmAbout *box = Forms::get<frmAbout>();
        QVERIFY(box->property(clsResize::doneProperty()).toBool());
    }
};

QTEST_MAIN(TestFrameRescale)
#include "tst_frame_rescale.moc"
