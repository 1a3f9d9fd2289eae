// The button's own mouse rules, driven through the window system the way a
// real pointer is: enter/leave, implicit grab and double-click detection are
// Qt's, so these sequences are what a user's hand produces.
#include "components/QvCommand.h"
#include "components/QvToolTip.h"
#include "helper_buttons.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// The border says which look the face shows.
QString lookOf(const QvCommand &b)
{
    // The face is classified by two pixels, top-left and bottom-right. White over shadow grey is
    // raised (hover), the reverse is sunken (pressed), and 240 grey on both is idle. Anything
    // else, such as a black focus frame, returns other(...) with both colour names, so a failing
    // compare shows what was drawn.
    const QImage face = b.faceImage();
    const QColor tl = face.pixelColor(0, 0);
    const QColor br = face.pixelColor(face.width() - 1, face.height() - 1);
    if (tl == QColor(255, 255, 255) && br == QColor(160, 160, 160))
        return "hover";
    if (tl == QColor(160, 160, 160) && br == QColor(255, 255, 255))
        return "pressed";
    if (tl == QColor(240, 240, 240) && br == QColor(240, 240, 240))
        return "idle";
    return QString("other(%1,%2)").arg(tl.name(), br.name());
}

// Builds a 240 x 120 window with the button at (20, 20), 80 x 30, and a label at (140, 60), 80 x
// 40, then logs each button signal by name into events in arrival order. MouseDown and MouseUp
// carry the button number: 1 for the left button and 2 for the right, as the sequence rows expect.
struct Fixture {
    QWidget host;
    QvCommand *button;
    QLabel *other; // something else in the window, to the right
    QStringList events;
    // Holds the last pointer position, where presses, releases and double clicks happen; it starts
    // at the off-button "out" point.
    QPoint where{150, 80};

    Fixture()
    {
        host.setFont(galleryFont());
        host.resize(240, 120);
        button = new QvCommand(&host, "cmdTest");
        button->setGeometry(20, 20, 80, 30);
        other = new QLabel("other", &host);
        other->setGeometry(140, 60, 80, 40);
        QObject::connect(button, &QvCommand::Click, [this] { events << "Click"; });
        QObject::connect(button, &QvCommand::DblClick, [this] { events << "DblClick"; });
        QObject::connect(button, &QvCommand::MouseEnter, [this] { events << "Enter"; });
        QObject::connect(button, &QvCommand::MouseExit, [this] { events << "Exit"; });
        QObject::connect(button, &QvCommand::MouseDown,
                         [this](short b, short, float, float) { events << QString("Down%1").arg(b); });
        QObject::connect(button, &QvCommand::MouseMove, [this](short, short, float, float) { events << "Move"; });
        QObject::connect(button, &QvCommand::MouseUp,
                         [this](short b, short, float, float) { events << QString("Up%1").arg(b); });
    }
    // Returns whether the window was exposed, so callers wrap it in QVERIFY; calling it on a
    // window already shown still succeeds.
    bool show()
    {
        host.show();
        return QTest::qWaitForWindowExposed(&host);
    }
    // The native window exists only once the host is shown, so win() is called only after show().
    QWindow *win() { return host.windowHandle(); }

    // Steps are space-separated tokens: "in" (50, 35) and "in2" (60, 30) lie on the button, while
    // "out" (150, 80) and "out2" (170, 90) lie on the label. Button steps act at the last
    // position, and an unknown token aborts the run through qFatal.
    void run(const QString &script)
    {
        for (const QString &step : script.split(' ', Qt::SkipEmptyParts)) {
            if (step == "in") { where = {50, 35}; QTest::mouseMove(win(), where); }
            else if (step == "in2") { where = {60, 30}; QTest::mouseMove(win(), where); }
            else if (step == "out") { where = {150, 80}; QTest::mouseMove(win(), where); }
            else if (step == "out2") { where = {170, 90}; QTest::mouseMove(win(), where); }
            else if (step == "press") QTest::mousePress(win(), Qt::LeftButton, {}, where);
            else if (step == "release") QTest::mouseRelease(win(), Qt::LeftButton, {}, where);
            else if (step == "rpress") QTest::mousePress(win(), Qt::RightButton, {}, where);
            else if (step == "rrelease") QTest::mouseRelease(win(), Qt::RightButton, {}, where);
            else if (step == "dclick") QTest::mouseDClick(win(), Qt::LeftButton, {}, where);
            else qFatal("unknown step %s", qPrintable(step));
        }
    }
};

} // namespace

class TestQvCommandMouse : public QObject {
    Q_OBJECT
private slots:
    void sequences_data();
    void sequences();
    void disabledButtonRaisesNothing();
    void valueRaisesClick();
    void disablingWhileHoveredKeepsFaceAndEntersAfresh();
    void disabledCaptionIsGrey_data();
    void disabledCaptionIsGrey();
    void keysClickTheFocusedButton_data();
    void keysClickTheFocusedButton();
    void pressedLookOffsetsCaption();
    void hoverPropertiesOff();
    void toolTipLifecycle();
    void coveredPointCountsOutside();
    void clickThatHidesWindowLeavesNoHover();
};

// Each row gives a script, whether the button keeps the grab after a drag off it, the expected
// signal names joined by spaces, and the look left at the end. In these rows every Exit is
// followed by a Move, and a release off the button raises neither Click nor Up unless the capture
// is kept.
void TestQvCommandMouse::sequences_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("dontReleaseCapture");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("look");

    QTest::newRow("hover on and off") << "in out" << false << "Enter Move Exit Move" << "idle";
    QTest::newRow("hover stays inside") << "in in2" << false << "Enter Move Move" << "hover";
    QTest::newRow("click") << "in press release" << false << "Enter Move Down1 Click Up1" << "hover";
    QTest::newRow("held down") << "in press" << false << "Enter Move Down1" << "pressed";
    QTest::newRow("drag off, release outside") << "in press out release" << false
                                               << "Enter Move Down1 Exit Move" << "idle";
    QTest::newRow("drag off far, release outside") << "in press out out2 release" << false
                                                   << "Enter Move Down1 Exit Move" << "idle";
    QTest::newRow("release outside, then back") << "in press out release in" << false
                                                << "Enter Move Down1 Exit Move Enter Move" << "hover";
    QTest::newRow("release outside, back, off") << "in press out release in out" << false
                                                << "Enter Move Down1 Exit Move Enter Move Exit Move"
                                                << "idle";
    QTest::newRow("drag off and back, release inside")
        << "in press out in release" << false << "Enter Move Down1 Exit Move Enter Move Up1" << "hover";
    // The second press of a double click raises DblClick in place of Down1 and Click; only its
    // release repeats as Up1.
    QTest::newRow("double click") << "in dclick" << false << "Enter Move Down1 Click Up1 DblClick Up1"
                                  << "hover";
    QTest::newRow("double click, then off") << "in dclick out" << false
                                            << "Enter Move Down1 Click Up1 DblClick Up1 Exit Move" << "idle";
    QTest::newRow("right button") << "in rpress rrelease" << false << "Enter Move Down2 Up2" << "hover";
    QTest::newRow("click twice") << "in press release press release" << false
                                 << "Enter Move Down1 Click Up1 Down1 Click Up1" << "hover";
    // With the grab kept, leaving the button raises a Move but no Exit, and the release outside
    // still clicks.
    QTest::newRow("keep capture: release outside clicks")
        << "in press out release" << true << "Enter Move Down1 Move Click Up1" << "hover";
}

void TestQvCommandMouse::sequences()
{
    QFETCH(QString, script);
    QFETCH(bool, dontReleaseCapture);
    QFETCH(QString, expected);
    QFETCH(QString, look);
    Fixture f;
    f.button->setDontReleaseCapture(dontReleaseCapture);
    QVERIFY(f.show());
    // Starting over the window but off the button makes the first "in" a real enter; clearing
    // drops whatever the show and this move produced.
    QTest::mouseMove(f.win(), {5, 5}); // start over the window, off the button
    f.events.clear();
    f.run(script);
    QCOMPARE(f.events.join(' '), expected);
    QCOMPARE(lookOf(*f.button), look);
    // isButtonHeld must agree with the look, being true exactly in the rows that end pressed.
    QCOMPARE(f.button->isButtonHeld(), look == "pressed");
    f.run("out");
}

void TestQvCommandMouse::disabledButtonRaisesNothing()
{
    Fixture f;
    f.button->setEnabled(false);
    QVERIFY(f.show());
    const QImage before = f.button->faceImage();
    f.run("in press release out");
    QVERIFY(f.events.isEmpty());
    // On a disabled button, neither hovering nor pressing redraws the face.
    QCOMPARE(f.button->faceImage(), before);
}

void TestQvCommandMouse::disablingWhileHoveredKeepsFaceAndEntersAfresh()
{
    Fixture f;
    QVERIFY(f.show());
    f.button->clearFocus(); // losing focus on disable would redraw the face
    f.run("in");
    const QImage hovered = f.button->faceImage();
    f.button->setEnabled(false);
    // Redrawn idle, its caption greyed: nothing of the hover stays.
    QVERIFY(f.button->faceImage() != hovered);
    QCOMPARE(lookOf(*f.button), QString("idle"));
    f.run("out");
    // After re-enabling with the pointer off the button, a fresh in/out pair gives an ordinary
    // Enter and Exit, so no hover state survived the disable.
    f.button->setEnabled(true);
    f.events.clear();
    f.run("in out");
    QCOMPARE(f.events.join(' '), QString("Enter Move Exit Move"));
    QCOMPARE(lookOf(*f.button), QString("idle"));
}

// setValue(true) raises Click on a button that was never shown, without any mouse signals;
// setValue(false) raises nothing.
void TestQvCommandMouse::valueRaisesClick()
{
    Fixture f;
    f.button->setValue(false);
    QVERIFY(f.events.isEmpty());
    f.button->setValue(true);
    QCOMPARE(f.events, QStringList{"Click"});
}

void TestQvCommandMouse::pressedLookOffsetsCaption()
{
    Fixture f;
    QVERIFY(f.show());
    f.run("in");
    // The caption moves by one pixel only while the button is held.
    QCOMPARE(f.button->pressOffset(), 0);
    f.run("press");
    QCOMPARE(f.button->pressOffset(), 1);
    // Inverted gradient while held: from the button-shadow grey (160) at the
    // top, one step of (255 - 160) / 30 per row.
    QCOMPARE(f.button->faceImage().pixelColor(5, 1), QColor(163, 163, 163));
    f.run("release");
    QCOMPARE(f.button->pressOffset(), 0);
    // Released, the gradient runs downward from white: 255 - 95 / 30 ≈ 251.8 on row 1, which
    // rounds to 252. Held, it was 160 + 3.17, which rounds to 163.
    QCOMPARE(f.button->faceImage().pixelColor(5, 1), QColor(252, 252, 252));
}

void TestQvCommandMouse::hoverPropertiesOff()
{
    // Hover keeps the caption colour; pressing still uses the hover colour.
    auto blueIn = [](const QImage &img) {
        // Looks for any strongly blue pixel (blue over 200, red and green under 60), the colour
        // used here to detect the hover caption.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.blue() > 200 && c.red() < 60 && c.green() < 60)
                    return true;
            }
        return false;
    };
    Fixture f;
    f.button->setUseHoverProperties(false);
    QVERIFY(f.show());
    f.run("in");
    // With hover properties off, hovering draws no blue, yet pressing still does.
    QVERIFY(!blueIn(f.button->faceImage()));
    f.run("press");
    QVERIFY(blueIn(f.button->faceImage()));
    f.run("release out");
    // A second fixture with the default settings shows blue on plain hover, for contrast.
    Fixture g;
    QVERIFY(g.show());
    g.run("in");
    QVERIFY(blueIn(g.button->faceImage()));
}

void TestQvCommandMouse::toolTipLifecycle()
{
    Fixture f;
    QVERIFY(f.show());
    f.run("in out");
    QVERIFY(!f.button->toolTipWindow()); // empty tip: never a window

    f.button->setToolTip("Opens a new sticker");
    f.button->setToolTipStyle(1);
    f.button->setToolTipIcon(2);
    f.button->setToolTipBackColor(OleColor::rgb(255, 255, 255));
    f.events.clear();
    f.run("in");
    // The tip is held through a QPointer, so the check after leaving sees the tip window
    // destroyed, not just hidden.
    QPointer<QvToolTip> tip = f.button->toolTipWindow();
    QVERIFY(tip);
    QCOMPARE(f.events.first(), QString("Enter"));
    QCOMPARE(tip->text(), QString("Opens a new sticker"));
    QVERIFY(tip->isBalloon());
    QVERIFY(tip->hasTitle()); // an icon alone still sets the (empty) title
    QCOMPARE(tip->icon(), 2);
    QCOMPARE(tip->title(), QString());
    QCOMPARE(tip->backColor(), QColor(255, 255, 255));
    QCOMPARE(tip->foreColor(), QColor(0, 0, 0));
    // The tip window exists at once but becomes visible only later, so the test polls for up to 3
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), 3000);

    f.button->setToolTip("Changed"); // a live tip shows the new text at once
    QCOMPARE(tip->text(), QString("Changed"));

    f.run("out");
    // Leaving the button destroys the tip: the pointer has gone null and the button reports no
    // window.
    QVERIFY(!tip);
    QVERIFY(!f.button->toolTipWindow());

    // Plain rectangular tip without title.
    f.button->setToolTipStyle(0);
    f.button->setToolTipIcon(0);
    f.run("in");
    QVERIFY(f.button->toolTipWindow());
    QVERIFY(!f.button->toolTipWindow()->isBalloon());
    QVERIFY(!f.button->toolTipWindow()->hasTitle());
    f.run("press");
    QVERIFY(!f.button->toolTipWindow()->isVisible()); // a press hides the tip
    f.run("release out");
}

void TestQvCommandMouse::coveredPointCountsOutside()
{
    Fixture f;
    auto *cover = new QLabel("cover", &f.host);
    cover->setGeometry(60, 20, 60, 40);
    QVERIFY(f.show());
    // The cover is raised over the button's right half and takes the pointer at (70, 30), though
    // that point lies inside the button's rectangle. Enter comes only at (30, 30), which only the
    // button covers.
    cover->raise();
    QTest::mouseMove(f.win(), {70, 30}); // over the cover, inside the button's rectangle
    QVERIFY(f.events.isEmpty());
    QTest::mouseMove(f.win(), {30, 30});
    QCOMPARE(f.events.join(' '), QString("Enter Move"));
}

void TestQvCommandMouse::clickThatHidesWindowLeavesNoHover()
{
    Fixture f;
    // Click hides the host while the pointer is still over the button. The button must then report
    // no hover, and the face must be idle when the window is shown again.
    QObject::connect(f.button, &QvCommand::Click, &f.host, &QWidget::hide);
    QVERIFY(f.show());
    f.run("in press release");
    QVERIFY(!f.host.isVisible());
    QVERIFY(!f.button->isHovering());
    QVERIFY(f.show());
    QCOMPARE(lookOf(*f.button), QString("idle"));
}

namespace {
// The darkest grey level inside the face's border: the caption's ink.
int captionInk(const QvCommand &b)
{
    // Skipping two pixels on each side leaves out the border. qGray weights the three channels, so
    // the result is a brightness from 0 to 255.
    const QImage face = b.faceImage();
    int darkest = 255;
    for (int y = 2; y < face.height() - 2; ++y)
        for (int x = 2; x < face.width() - 2; ++x)
            darkest = qMin(darkest, qGray(face.pixel(x, y)));
    return darkest;
}
} // namespace

// Steps run in order: show, off and on set the enabled state, caption changes the text, and any
// other step is a pointer script for run. The grey column says whether the caption ink should end
// up grey.
void TestQvCommandMouse::disabledCaptionIsGrey_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("grey");
    QTest::newRow("enabled") << QStringList{} << false;
    QTest::newRow("disabled before showing") << QStringList{"off", "show"} << true;
    QTest::newRow("disabled while shown") << QStringList{"show", "off"} << true;
    QTest::newRow("disabled, then enabled again") << QStringList{"off", "show", "on"} << false;
    QTest::newRow("pointer over a disabled button") << QStringList{"show", "off", "in"} << true;
    QTest::newRow("caption changed while disabled") << QStringList{"show", "off", "caption"} << true;
}

void TestQvCommandMouse::disabledCaptionIsGrey()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, grey);
    Fixture f;
    f.button->setCaption("Save");
    f.button->setFocusPolicy(Qt::NoFocus); // no focus frame over the caption
    for (const QString &s : steps) {
        if (s == "show")
            QVERIFY(f.show());
        else if (s == "off" || s == "on")
            f.button->setEnabled(s == "on");
        else if (s == "caption")
            f.button->setCaption("Saved");
        else
            f.run(s);
    }
    // A final show makes sure rows without a show step are also drawn and exposed before the ink
    // is read.
    QVERIFY(f.show());
    const int ink = captionInk(*f.button);
    // Grey ink must lie between 90 and 150, while enabled black text must reach below 60.
    if (grey)
        QVERIFY2(ink >= 90 && ink <= 150, qPrintable(QString("caption ink %1").arg(ink)));
    else
        QVERIFY2(ink < 60, qPrintable(QString("caption ink %1").arg(ink)));
}

void TestQvCommandMouse::keysClickTheFocusedButton_data()
{
    QTest::addColumn<QString>("keys"); // p: press, r: release, c: press and release
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("expected"); // events, then the look
    QTest::newRow("space") << "c" << int(Qt::Key_Space) << 0 << true << "Click/idle";
    QTest::newRow("space held: pressed, no click yet") << "p" << int(Qt::Key_Space) << 0 << true << "/pressed";
    QTest::newRow("space held, then let go") << "pr" << int(Qt::Key_Space) << 0 << true << "Click/idle";
    QTest::newRow("return") << "c" << int(Qt::Key_Return) << 0 << true << "Click/idle";
    QTest::newRow("keypad enter") << "c" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << "Click/idle";
    QTest::newRow("twice return") << "cc" << int(Qt::Key_Return) << 0 << true << "Click Click/idle";
    // Control+Return, a letter key, or a key sent while the line edit has focus raises no Click.
    QTest::newRow("control+return") << "c" << int(Qt::Key_Return) << int(Qt::ControlModifier) << true << "/idle";
    QTest::newRow("a letter") << "c" << int(Qt::Key_A) << 0 << true << "/idle";
    QTest::newRow("space in another control") << "c" << int(Qt::Key_Space) << 0 << false << "/idle";
    QTest::newRow("return in another control") << "c" << int(Qt::Key_Return) << 0 << false << "/idle";
}

void TestQvCommandMouse::keysClickTheFocusedButton()
{
    QFETCH(QString, keys);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, focused);
    QFETCH(QString, expected);
    Fixture f;
    // The edit is created after the button, so Backtab from it lands on the button; clicking into
    // the edit keeps focus away from the button.
    auto *edit = new QLineEdit(&f.host);
    edit->setGeometry(20, 70, 80, 24);
    QVERIFY(f.show());
    f.host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.host));
    // The user tabs to the button, or clicks into the box.
    if (focused) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Backtab);
        QTRY_VERIFY(f.button->hasFocus());
    } else {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTRY_VERIFY(edit->hasFocus());
    }
    f.events.clear();
    // Keys go to whichever widget has focus, as a real keyboard's would, not straight to the
    // button.
    QWidget *target = QApplication::focusWidget();
    const auto mods = Qt::KeyboardModifiers(modifiers);
    for (const QChar k : keys) {
        if (k == 'p')
            QTest::keyPress(target, Qt::Key(key), mods);
        else if (k == 'r')
            QTest::keyRelease(target, Qt::Key(key), mods);
        else
            QTest::keyClick(target, Qt::Key(key), mods);
    }
    // Keys give Click alone: no mouse events.
    QString look = lookOf(*f.button);
    if (look.startsWith("other")) // the focus frame around an idle face
        look = "idle";
    // The expected string is the joined events, a slash, then the look; "/pressed" means no event
    // yet with the face sunken.
    QCOMPARE(f.events.join(' ') + "/" + look, expected);
}

QTEST_MAIN(TestQvCommandMouse)
#include "tst_qvcommand_mouse.moc"
