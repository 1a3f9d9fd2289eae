// Load-time rescaling: nothing at 96 dots per inch; at another density
// places and sizes divided by design / current width, fonts by the screen
// factor; once per window.
#include "components/QvCommand.h"
#include "components/clsResize.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

namespace {

// A solid picture of the given size in pixels.
QPixmap picture(int w, int h)
{
    QPixmap p(w, h);
    p.fill(Qt::darkGreen);
    return p;
}

// Point sizes may be fractional, such as 8.25 or 10.5, to test how fonts are rounded.
QFont pointFont(double pt)
{
    QFont f("DejaVu Sans");
    f.setPointSizeF(pt);
    return f;
}

// A window laid out like the hub: a background reference image, alarm
// pictures that keep their size, a picture button, labels, a combo box, a
// calendar, a grid and a group box with a control inside.
struct Window {
    // The form is 320 x 480 pixels; at 15 twips a pixel (96 dpi) that is 4800 twips wide, the
    // design width the tests pass.
    QWidget form;
    QLabel *reference, *imgSet, *imgStop, *picture1, *label, *inner;
    QComboBox *combo;
    QCalendarWidget *calendar;
    QTableWidget *grid;
    QGroupBox *group;
    QvCommand *button;
    QLineEdit *text;

    Window()
    {
        form.resize(320, 480);
        // The hidden reference label carries a picture exactly the size of the form.
        reference = new QLabel(&form);
        reference->setPixmap(picture(320, 480));
        reference->setGeometry(0, 0, 320, 480);
        reference->hide();
        imgSet = new QLabel(&form);
        imgSet->setPixmap(picture(40, 20));
        imgSet->setGeometry(100, 200, 40, 20);
        imgStop = new QLabel(&form);
        imgStop->setPixmap(picture(40, 20));
        imgStop->setGeometry(150, 200, 40, 20);
        picture1 = new QLabel(&form);
        picture1->setPixmap(picture(50, 50));
        picture1->setGeometry(20, 300, 50, 50);
        label = new QLabel("Reminder", &form);
        label->setGeometry(100, 40, 60, 20); // Left 1500 twips
        label->setFont(pointFont(8.25));
        combo = new QComboBox(&form);
        combo->setEditable(true);
        combo->setGeometry(20, 100, 120, 22);
        combo->setFont(pointFont(16));
        calendar = new QCalendarWidget(&form);
        calendar->setGeometry(40, 130, 200, 150);
        calendar->setFont(pointFont(11));
        grid = new QTableWidget(3, 1, &form);
        grid->setGeometry(200, 300, 100, 100);
        grid->setFont(pointFont(12));
        group = new QGroupBox("Group", &form);
        group->setGeometry(10, 400, 300, 60);
        group->setFont(pointFont(12));
        inner = new QLabel("inside", group);
        inner->setGeometry(50, 20, 100, 20);
        inner->setFont(pointFont(12));
        button = new QvCommand(&form, "cmdOK");
        button->setGeometry(200, 250, 75, 25);
        button->setFont(pointFont(12));
        text = new QLineEdit(&form);
        text->setGeometry(25, 60, 100, 20);
        text->setFont(pointFont(10.5));
    }
};

// Sets the display the resizer sees for one test and clears it again when the scope ends, so no
// test inherits another's display.
struct DisplayGuard {
    explicit DisplayGuard(int dpi, int width) { clsResize::setDisplayOverride(clsResize::Display{dpi, width}); }
    ~DisplayGuard() { clsResize::setDisplayOverride(std::nullopt); }
};

} // namespace

class TestClsResize : public QObject {
    Q_OBJECT
private slots:
    void unchangedAt96_data();
    void unchangedAt96();
    void fontFactor_data();
    void fontFactor();
    void rescalesAtAnotherDensity();
    void fixedImagesWhenAllGiven();
    void sectionWindowFigure();
    void zeroCurrentWidthKeepsPlaces();
    void onlyOncePerWindow();
    void qtScaledPictureGivesNoSecondScaling();
    void picturesByName();
};

void TestClsResize::unchangedAt96_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("800") << 800;
    QTest::newRow("1024") << 1024;
    QTest::newRow("1280") << 1280;
}

// At 96 dots per inch nothing changes, at every screen width, even though 4800 design and 3840
// current twips would otherwise mean a ratio of 1.25.
void TestClsResize::unchangedAt96()
{
    QFETCH(int, width);
    DisplayGuard guard(96, width);
    Window w;
    QList<QRect> before;
    QList<QFont> fonts;
    // findChildren also returns the label inside the group box; no widgets are added, so the lists
    // stay aligned by index.
    const auto all = w.form.findChildren<QWidget *>();
    for (QWidget *c : all) {
        before << c->geometry();
        fonts << c->font();
    }
    clsResize r;
    r.ResizeForm(&w.form, 4800, 3840, w.reference, w.imgSet, w.imgStop);
    for (int i = 0; i < all.size(); ++i) {
        QCOMPARE(all[i]->geometry(), before[i]);
        QCOMPARE(all[i]->font(), fonts[i]);
    }
}

void TestClsResize::fontFactor_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("expected");
    QTest::newRow("1280: 12 -> 7") << 1280 << 12.0 << 7;
    QTest::newRow("640: 6 -> 7") << 640 << 6.0 << 7;
    QTest::newRow("1024: 16 -> 13") << 1024 << 16.0 << 13;
    QTest::newRow("1024: 8.25 -> 6") << 1024 << 8.25 << 6;
    QTest::newRow("1600: 9 -> 4") << 1600 << 9.0 << 4;
    QTest::newRow("1600: 11 -> 6") << 1600 << 11.0 << 6;
    QTest::newRow("1600: 10.5 -> 5") << 1600 << 10.5 << 5;
    QTest::newRow("1600: 8.25 -> 4") << 1600 << 8.25 << 4;
    QTest::newRow("800: 8 -> 8") << 800 << 8.0 << 8;
}

void TestClsResize::fontFactor()
{
    QFETCH(int, screenWidth);
    QFETCH(double, points);
    QFETCH(int, expected);
    QCOMPARE(clsResize::scaledPointSize(points, clsResize::fontRatio(screenWidth)), expected);
    // The factors fit screen width / 800 rounded to two places: 1366 / 800 = 1.7075 gives 1.71,
    // and 1024 / 800 = 1.28.
    QCOMPARE(clsResize::fontRatio(1366), 1.71f);
    QCOMPARE(clsResize::fontRatio(1600), 2.0f);
    QCOMPARE(clsResize::fontRatio(1284), 1.6f); // 1.605 goes to the even 1.60
    // A zero width gives a factor of 0, not a division error.
    QCOMPARE(clsResize::fontRatio(0), 0.0f);
}

// At 120 dpi places and sizes are divided by 4800 / 3840 = 1.25, and fonts by the 1.28 factor of a
// 1024-wide screen.
void TestClsResize::rescalesAtAnotherDensity()
{
    DisplayGuard guard(120, 1024);
    Window w;
    const QRect gridBefore = w.grid->geometry();
    const QFont gridFont = w.grid->font();
    const int comboHeight = w.combo->height();
    const int calendarLeft = w.calendar->x();
    clsResize r;
    // The hub at 120 dpi: the 320-pixel picture measures 3840 twips.
    r.ResizeForm(&w.form, 4800, 3840, nullptr, w.imgSet, w.imgStop);

    QCOMPARE(w.label->geometry(), QRect(80, 32, 48, 16)); // Left 1500 twips -> 1200
    QCOMPARE(w.label->font().pointSize(), 6);             // 8.25 -> 8 -> 6.25 -> 6
    QCOMPARE(w.text->geometry(), QRect(20, 48, 80, 16));
    QCOMPARE(w.text->font().pointSize(), 8);              // 10.5 -> 10 (even) -> 7.8 -> 8
    QCOMPARE(w.button->geometry(), QRect(160, 200, 60, 20));
    QCOMPARE(w.button->font().pointSize(), 9);            // 12 / 1.28 = 9.4
    // Combo box: width, place and font, not height.
    QCOMPARE(w.combo->geometry(), QRect(16, 80, 96, comboHeight));
    // 16 points divided by 1.28 is 12.5, which goes to 13.
    QCOMPARE(w.combo->font().pointSize(), 13);
    // Calendar: 8 points, left edge kept, no week numbers.
    QCOMPARE(w.calendar->font().pointSize(), 8);
    QCOMPARE(w.calendar->x(), calendarLeft);
    QCOMPARE(w.calendar->y(), 104);
    // The designed 200 x 150 divided by 1.25.
    QCOMPARE(w.calendar->size(), QSize(160, 120));
    QCOMPARE(w.calendar->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    // A grid is left exactly as designed.
    QCOMPARE(w.grid->geometry(), gridBefore);
    QCOMPARE(w.grid->font(), gridFont);
    // Frames: place and size, own font kept; controls inside rescaled too.
    QCOMPARE(w.group->geometry(), QRect(8, 320, 240, 48));
    QCOMPARE(w.group->font().pointSize(), 12);
    QCOMPARE(w.inner->geometry(), QRect(40, 16, 80, 16));
    QCOMPARE(w.inner->font().pointSize(), 9);
    // One fixed-size argument absent: every image only moves.
    QCOMPARE(w.picture1->geometry(), QRect(16, 240, 50, 50));
    QCOMPARE(w.imgSet->geometry(), QRect(80, 160, 40, 20));
    QCOMPARE(w.reference->geometry(), QRect(0, 0, 320, 480));
}

// With all three fixed-size images given, only those three keep their size, and other pictures
// shrink by 1.25 (50 to 40). At 800 wide the font factor is 1, so 8.25 just rounds to 8.
void TestClsResize::fixedImagesWhenAllGiven()
{
    DisplayGuard guard(120, 800);
    Window w;
    clsResize r;
    r.ResizeForm(&w.form, 4800, 3840, w.reference, w.imgSet, w.imgStop);
    QCOMPARE(w.imgSet->geometry(), QRect(80, 160, 40, 20));  // moved only
    QCOMPARE(w.imgStop->geometry(), QRect(120, 160, 40, 20));
    QCOMPARE(w.reference->size(), QSize(320, 480));
    QCOMPARE(w.picture1->geometry(), QRect(16, 240, 40, 40)); // every other image resized
    QCOMPARE(w.label->font().pointSize(), 8);                // factor 1 at 800 wide
}

// Places are converted at 15 twips a pixel, so 600 pixels are 9000 twips. Divided by 10530 / 8400
// = 1.2536 this gives 7179.49 twips, and 7179.49 / 15 = 478.6 rounds to pixel 479.
void TestClsResize::sectionWindowFigure()
{
    DisplayGuard guard(120, 800);
    QWidget form;
    auto *label = new QLabel("x", &form);
    label->setGeometry(600, 0, 30, 15); // Left 9000 twips
    clsResize r;
    r.ResizeForm(&form, 10530, 8400, nullptr, nullptr, nullptr);
    QCOMPARE(label->x(), 479); // 7179.49 twips
}

// A current width of 0 leaves places and sizes as designed instead of dividing by zero. Fonts
// still follow the screen factor, which is 2 at 1600 wide.
void TestClsResize::zeroCurrentWidthKeepsPlaces()
{
    DisplayGuard guard(144, 1600);
    Window w;
    const QRect label = w.label->geometry();
    clsResize r;
    r.ResizeForm(&w.form, 4800, 0, w.reference, w.imgSet, w.imgStop);
    QCOMPARE(w.label->geometry(), label);
    QCOMPARE(w.label->font().pointSize(), 4); // 8 / 2
    // The calendar font is still set to its fixed 8 points.
    QCOMPARE(w.calendar->font().pointSize(), 8);
}

// A second call leaves the window as the first call left it, whether it comes from another
// clsResize object or the same one. So the record of finished windows is not held per object
// alone.
void TestClsResize::onlyOncePerWindow()
{
    DisplayGuard guard(120, 1024);
    Window w;
    clsResize r;
    r.ResizeForm(&w.form, 4800, 3840, w.reference, w.imgSet, w.imgStop);
    const QRect label = w.label->geometry();
    const QFont font = w.label->font();
    clsResize other;
    other.ResizeForm(&w.form, 4800, 3840, w.reference, w.imgSet, w.imgStop);
    r.ResizeForm(&w.form, 4800, 3840, w.reference, w.imgSet, w.imgStop);
    QCOMPARE(w.label->geometry(), label);
    QCOMPARE(w.label->font(), font);
}

void TestClsResize::qtScaledPictureGivesNoSecondScaling()
{
    // On a real 120-dpi desktop Qt has already scaled the window and its
    // pictures: the reference image measures its design width, positions
    // stay, only the font step applies.
    DisplayGuard guard(120, 1280);
    Window w;
    // The 320-pixel picture measures 4800 twips here even with the display set to 120 dpi, so
    // passing it as the current width makes the ratio 1.
    QCOMPARE(clsResize::twipsWidth(w.reference), 4800);
    clsResize r;
    r.ResizeForm(&w.form, 4800, clsResize::twipsWidth(w.reference), w.reference, w.imgSet, w.imgStop);
    QCOMPARE(w.label->geometry(), QRect(100, 40, 60, 20));
    QCOMPARE(w.button->font().pointSize(), 7); // 12 / 1.6
}

void TestClsResize::picturesByName()
{
    // A control that paints its own picture (no QLabel pixmap) counts as a
    // picture by its name; one passed as fixed-size keeps its size anyway.
    DisplayGuard guard(120, 800);
    QWidget form;
    auto *imgHelp = new QLabel(&form);
    imgHelp->setObjectName("imgHelp");
    imgHelp->setGeometry(100, 100, 20, 20);
    imgHelp->setFont(pointFont(12));
    auto *imgSet = new QLabel(&form);
    imgSet->setObjectName("imgSet");
    imgSet->setGeometry(100, 50, 40, 20);
    auto *lblAlarm = new QLabel(&form);
    lblAlarm->setObjectName("lblAlarm");
    lblAlarm->setGeometry(10, 10, 50, 15);
    lblAlarm->setFont(pointFont(12));
    auto *shape = new QWidget(&form);
    shape->setProperty("resizeKind", "shape");
    shape->setGeometry(50, 50, 50, 50);
    // Kinds come from the name or the resizeKind property: "imgHelp" is an image, "lblAlarm" a
    // label, and a "shape" property makes a shape.
    QCOMPARE(clsResize::kindOf(imgHelp), clsResize::Image);
    QCOMPARE(clsResize::kindOf(lblAlarm), clsResize::Label);
    QCOMPARE(clsResize::kindOf(shape), clsResize::Shape);
    // image5 is the reference image, and imgSet plus a fresh unnamed label are the other two
    // fixed-size images, so all three are given.
    auto *image5 = new QLabel(&form);
    image5->setPixmap(picture(320, 480));
    clsResize r;
    r.ResizeForm(&form, 4800, 3840, image5, imgSet, new QLabel(&form));
    // imgHelp is not among the fixed three, so it shrinks like any picture: 100, 100, 20, 20
    // divided by 1.25.
    QCOMPARE(imgHelp->geometry(), QRect(80, 80, 16, 16));
    QCOMPARE(imgHelp->font().pointSize(), 12); // pictures keep their font
    QCOMPARE(imgSet->geometry(), QRect(80, 40, 40, 20));
    QCOMPARE(lblAlarm->geometry(), QRect(8, 8, 40, 12));
    QCOMPARE(lblAlarm->font().pointSize(), 12); // factor 1 at 800 wide
    QCOMPARE(shape->geometry(), QRect(40, 40, 40, 40));
}

QTEST_MAIN(TestClsResize)
#include "tst_clsresize.moc"
