// The window frame: section switching, hover looks, dragging, the clock,
// the help menu and the about box.
#include "TestEnv.h"
#include "core/AlarmState.h"
#include "core/ClockFormat.h"
#include "core/Forms.h"
#include "core/HelpWindow.h"
#include "core/SectionSpecs.h"
#include "core/SharedRoutines.h"
#include "core/frmAbout.h"
#include "core/frmdel1.h"
#include "core/frmnotes.h"
#include "helper_frame.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFontDatabase>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTest>

namespace {
// Sends a move with no button held straight to the widget, at a point in that widget's own
// coordinates, which is what the hover looks react to.
void sendMove(QWidget *w, const QPoint &pos)
{
    QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The name "background" stands for the window itself; any other name is looked up among its
// descendants and gives null when none matches.
QWidget *control(SectionWindow *w, const QString &name)
{
    if (name == QLatin1String("background"))
        return w;
    return w->findChild<QWidget *>(name);
}

// A point of the window where nothing lies over the background.
QPoint bareBackground(SectionWindow *w)
{
    // Scans a grid every 7 pixels from (2, 2), row by row, and returns the first point with no
    // child widget; (1, 1) is returned when every grid point is covered.
    for (int y = 2; y < w->height(); y += 7)
        for (int x = 2; x < w->width(); x += 7)
            if (!w->childAt(QPoint(x, y)))
                return QPoint(x, y);
    return QPoint(1, 1);
}
} // namespace

// Each slot builds its own TestEnv, and the slots that build a FrameFixture have every form
// unloaded when it goes out of scope, so no window carries over between rows.
class FrameTest : public QObject {
    Q_OBJECT
private slots:
    void switching_data();
    void switching();
    void hover_data();
    void hover();
    void hoverGroups();
    void drag_data();
    void drag();
    void manualDragWhenRefused();
    void sizeAndPlaces();
    void alarmBesideClock_data();
    void alarmBesideClock();
    void clock();
    void activation();
    void helpMenu();
    void contentsHelp();
    void aboutBox();
};

// Each action is "window:control:how": how is L, R or M (a press of that
// button, let go elsewhere) or C (a left click).
void FrameTest::switching_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("visible");

    // Each expected list holds only the section, so opening a section also takes the hub off
    // screen.
    QTest::newRow("reminder launcher, left") << QStringList{"frmnotes:imgopen1:L"} << QStringList{"frmnotes1"};
    QTest::newRow("notes launcher, right") << QStringList{"frmnotes:imgopen2:R"} << QStringList{"frmnotes2"};
    QTest::newRow("address launcher, middle") << QStringList{"frmnotes:imgopen3:M"} << QStringList{"frmnotes3"};
    QTest::newRow("password launcher") << QStringList{"frmnotes:imgopen4:L"} << QStringList{"frmnotes4"};
    // A section's card (picture, name, description) opens it like its launcher.
    QTest::newRow("reminder card, click") << QStringList{"frmnotes:imgcard1:C"} << QStringList{"frmnotes1"};
    QTest::newRow("notes card, left") << QStringList{"frmnotes:imgcard2:L"} << QStringList{"frmnotes2"};
    QTest::newRow("address card, click") << QStringList{"frmnotes:imgcard3:C"} << QStringList{"frmnotes3"};
    QTest::newRow("password card, right") << QStringList{"frmnotes:imgcard4:R"} << QStringList{"frmnotes4"};
    // Rows pair labels and buttons as the windows answer them; lblPass leads from notes nowhere on
    // a bare press, and from the password window to address, so a label's name alone does not fix
    // its target.
    QTest::newRow("reminder label reacts to a right press")
        << QStringList{"frmnotes:imgopen1:L", "frmnotes1:lblAdd:R"} << QStringList{"frmnotes3"};
    QTest::newRow("notes label ignores a bare press")
        << QStringList{"frmnotes:imgopen2:L", "frmnotes2:lblPass:R", "frmnotes2:lblPass:L"} << QStringList{"frmnotes2"};
    QTest::newRow("notes label on click") << QStringList{"frmnotes:imgopen2:L", "frmnotes2:lblNot:C"}
                                          << QStringList{"frmnotes1"};
    QTest::newRow("address to password") << QStringList{"frmnotes:imgopen3:L", "frmnotes3:lblPass:C"}
                                         << QStringList{"frmnotes4"};
    QTest::newRow("password to address") << QStringList{"frmnotes:imgopen4:L", "frmnotes4:lblPass:C"}
                                         << QStringList{"frmnotes3"};
    QTest::newRow("own section label does nothing")
        << QStringList{"frmnotes:imgopen1:L", "frmnotes1:lblRem:L", "frmnotes1:lblRem:C"} << QStringList{"frmnotes1"};
    // Nine steps visit every section window more than once, so the reload check in switching()
    // catches any window built a second time.
    QTest::newRow("round trip through every section")
        << QStringList{"frmnotes:imgopen1:L", "frmnotes1:lblNot:L", "frmnotes2:lblAdd:C", "frmnotes3:lblAdd:C",
                       "frmnotes2:lblPass:C", "frmnotes4:lblNot:C", "frmnotes1:lblPass:M", "frmnotes4:lblAdd:C",
                       "frmnotes2:lblNot:C"}
        << QStringList{"frmnotes1"};
}

void FrameTest::switching()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, visible);
    TestEnv env;
    FrameFixture fx;
    fx.window(QStringLiteral("frmnotes"))->show();
    // first keeps the window object seen for each loaded name; a later step that finds a different
    // object under that name fails.
    QHash<QString, SectionWindow *> first;
    for (const QString &a : actions) {
        const QStringList p = a.split(QLatin1Char(':'));
        SectionWindow *w = fx.window(p[0]);
        QVERIFY2(w && w->isVisible(), qPrintable(a + QStringLiteral(": window not on screen")));
        QWidget *c = control(w, p[1]);
        QVERIFY2(c, qPrintable(a + QStringLiteral(": no such control")));
        const QPoint at(2, 2);
        if (p[2] == QLatin1String("C"))
            QTest::mouseClick(c, Qt::LeftButton, {}, at);
        else {
            const Qt::MouseButton b = p[2] == QLatin1String("L")   ? Qt::LeftButton
                                      : p[2] == QLatin1String("R") ? Qt::RightButton
                                                                   : Qt::MiddleButton;
            // A bare press: the button is let go outside the control.
            QTest::mousePress(c, b, {}, at);
            // The release at (-20, -20) lies outside the control, so the press is not completed as
            // a click.
            QTest::mouseRelease(c, b, {}, QPoint(-20, -20));
        }
        // Runs after every step, not only at the end, so a window replaced in the middle of the
        // sequence is still caught.
        for (const QString &n : Forms::loadedNames())
            if (auto *sw = qobject_cast<SectionWindow *>(Forms::find(n))) {
                if (!first.contains(n))
                    first.insert(n, sw);
                QCOMPARE(first.value(n), sw); // never reloaded
            }
    }
    // Only the final screen state is compared here; on the way, each step only needs its own
    // window to be visible.
    QCOMPARE(fx.visibleWindows(), visible);
    // created counts factory calls, so a value of 2 means a section was built twice; sections
    // never loaded have no entry and are not checked.
    for (auto it = fx.created.cbegin(); it != fx.created.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key() + QStringLiteral(" loaded more than once")));
}

// Moves over the named surfaces, then the looks of imgMini, imgExit, imgHelp
// ("a" hover, "b" normal).
void FrameTest::hover_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QString>("looks");

    // The three letters are minimise, exit and help in that order; "bbb" is every button in its
    // normal look.
    QTest::newRow("nothing yet") << "frmnotes" << QStringList{} << "bbb";
    QTest::newRow("over mini") << "frmnotes" << QStringList{"imgMini"} << "abb";
    QTest::newRow("mini again keeps hover") << "frmnotes" << QStringList{"imgMini", "imgMini"} << "abb";
    QTest::newRow("mini straight onto exit") << "frmnotes" << QStringList{"imgMini", "imgExit"} << "bab";
    QTest::newRow("exit onto help") << "frmnotes" << QStringList{"imgExit", "imgHelp"} << "bba";
    QTest::newRow("help back to mini") << "frmnotes" << QStringList{"imgHelp", "imgMini"} << "abb";
    QTest::newRow("onto the background") << "frmnotes" << QStringList{"imgExit", "background"} << "bbb";
    // A launcher leaves whatever hover was showing, while a card resets all three, as the bare
    // background does.
    QTest::newRow("a launcher keeps the hover") << "frmnotes" << QStringList{"imgMini", "imgopen2"} << "abb";
    QTest::newRow("a card is the hub's surface") << "frmnotes" << QStringList{"imgHelp", "imgcard3"} << "bbb";
    QTest::newRow("launcher, then background")
        << "frmnotes" << QStringList{"imgMini", "imgopen2", "background"} << "bbb";
    QTest::newRow("the clock keeps the hover") << "frmnotes" << QStringList{"imgHelp", "lblVreme"} << "bba";
    QTest::newRow("section: exit") << "frmnotes3" << QStringList{"imgExit"} << "bab";
    QTest::newRow("section: help then background") << "frmnotes4" << QStringList{"imgHelp", "background"} << "bbb";
    QTest::newRow("section: drag strip keeps the hover") << "frmnotes1" << QStringList{"imgMini", "Label7"} << "abb";
}

void FrameTest::hover()
{
    QFETCH(QString, window);
    QFETCH(QStringList, moves);
    QFETCH(QString, looks);
    TestEnv env;
    FrameFixture fx;
    SectionWindow *w = fx.window(window);
    w->show();
    // The twins are distinct pictures, and a button starts as its normal twin.
    QVERIFY(w->imgMinia->pictureHandle() != w->imgMinib->pictureHandle());
    for (const QString &m : moves) {
        QWidget *c = control(w, m);
        QVERIFY2(c, qPrintable(m));
        // Background moves go to a bare grid point of the window; every named control gets (3, 3)
        // in its own coordinates.
        sendMove(c, m == QLatin1String("background") ? bareBackground(w) : QPoint(3, 3));
    }
    QString got;
    // Each row holds the shown picture, then its hover twin, then its normal twin; the shown
    // picture's handle is matched against the two twins.
    const MouseLabel *twins[3][3] = {{w->imgMini, w->imgMinia, w->imgMinib},
                                     {w->imgExit, w->imgExita, w->imgExitb},
                                     {w->imgHelp, w->imgHelpa, w->imgHelpb}};
    for (const auto &t : twins) {
        // A handle matching neither twin yields '?', which no expected string contains, so a third
        // picture fails the comparison.
        if (t[0]->pictureHandle() == t[1]->pictureHandle())
            got += QLatin1Char('a');
        else if (t[0]->pictureHandle() == t[2]->pictureHandle())
            got += QLatin1Char('b');
        else
            got += QLatin1Char('?');
    }
    QCOMPARE(got, looks);
}

void FrameTest::hoverGroups()
{
    // A window's own toolbar pictures: moving over one leaves the title
    // pictures as they are; the background restores every group.
    TestEnv env;
    FrameFixture fx;
    SectionWindow *w = fx.window(QStringLiteral("frmnotes4"));
    w->show();
    // Both toolbar pictures are made with the same last argument; the checks below expect them to
    // share one hover group, kept apart from the title pictures.
    MouseLabel *tool = w->makePictureButton(QStringLiteral("imgNew"), QStringLiteral("toolbar/new"), QRect(40, 60, 24, 24), 1);
    MouseLabel *tool2 = w->makePictureButton(QStringLiteral("imgOpen"), QStringLiteral("toolbar/open"), QRect(70, 60, 24, 24), 1);
    sendMove(w->imgMini, QPoint(2, 2));
    sendMove(tool, QPoint(2, 2));
    QVERIFY(w->showsHover(w->imgMini));
    QVERIFY(w->showsHover(tool));
    sendMove(tool2, QPoint(2, 2));
    // Within the toolbar group the hover moves from tool to tool2, while imgMini, checked next,
    // lost its hover only through the background.
    QVERIFY(!w->showsHover(tool));
    QVERIFY(w->showsHover(tool2));
    sendMove(w, bareBackground(w));
    QVERIFY(!w->showsHover(w->imgMini));
    QVERIFY(!w->showsHover(tool2));

    // A text box named as a reset surface restores the looks; another does not.
    auto *box = new QTextEdit(w);
    box->setGeometry(20, 100, 200, 100);
    auto *other = new QTextEdit(w);
    other->setGeometry(240, 100, 200, 100);
    // Only box is registered as a reset surface; other stays a plain text box that must leave the
    // hover as it is.
    w->addHoverResetSurface(box);
    box->show();
    other->show();
    sendMove(w->imgExit, QPoint(2, 2));
    // Moves go to the viewports, the widgets that receive mouse events inside a QTextEdit.
    sendMove(other->viewport(), QPoint(5, 5));
    QVERIFY(w->showsHover(w->imgExit));
    sendMove(box->viewport(), QPoint(5, 5));
    QVERIFY(!w->showsHover(w->imgExit));
}

void FrameTest::drag_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("surface");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("moveBetween"); // the pointer moves while the button is held
    QTest::addColumn<bool>("drags");

    // The hub drags from its bare background with the left button only; right and middle presses
    // with the same move must not start a move.
    QTest::newRow("hub, left") << "frmnotes" << "background" << int(Qt::LeftButton) << true << true;
    QTest::newRow("hub, right") << "frmnotes" << "background" << int(Qt::RightButton) << true << false;
    QTest::newRow("hub, middle") << "frmnotes" << "background" << int(Qt::MiddleButton) << true << false;
    QTest::newRow("reminder strip, left") << "frmnotes1" << "Label7" << int(Qt::LeftButton) << true << true;
    QTest::newRow("reminder strip, right") << "frmnotes1" << "Label7" << int(Qt::RightButton) << true << false;
    QTest::newRow("address strip, left") << "frmnotes3" << "Label16" << int(Qt::LeftButton) << true << true;
    QTest::newRow("address strip, middle") << "frmnotes3" << "Label16" << int(Qt::MiddleButton) << true << false;
    QTest::newRow("notes background, left") << "frmnotes2" << "background" << int(Qt::LeftButton) << true << true;
    QTest::newRow("password background, right") << "frmnotes4" << "background" << int(Qt::RightButton) << true << false;
    // imgMini is a title picture: a left press and move on it must not move the window.
    QTest::newRow("a title picture does not drag") << "frmnotes" << "imgMini" << int(Qt::LeftButton) << true << false;
    // A tap (press and release with no move between) never starts a move.
    QTest::newRow("hub, left tap") << "frmnotes" << "background" << int(Qt::LeftButton) << false << false;
    QTest::newRow("notes strip, left tap") << "frmnotes2" << "Label7" << int(Qt::LeftButton) << false << false;
}

void FrameTest::drag()
{
    QFETCH(QString, window);
    QFETCH(QString, surface);
    QFETCH(int, button);
    QFETCH(bool, moveBetween);
    QFETCH(bool, drags);
    TestEnv env;
    FrameFixture fx;
    int moves = 0;
    // startSystemMove is a replaceable static hook; the stub counts calls and reports success, so
    // no real window-system move happens.
    const auto saved = SectionWindow::startSystemMove;
    SectionWindow::startSystemMove = [&moves](QWidget *) {
        ++moves;
        return true;
    };
    SectionWindow *w = fx.window(window);
    w->show();
    QWidget *c = control(w, surface);
    QVERIFY(c);
    const QPoint at = surface == QLatin1String("background") ? bareBackground(w) : QPoint(3, 3);
    QTest::mousePress(c, Qt::MouseButton(button), {}, at);
    if (moveBetween) {
        const QPoint to = at + QPoint(12, 8);
        // The move event's button is NoButton while its buttons state carries the held button, as
        // Qt reports motion during a drag.
        QMouseEvent mv(QEvent::MouseMove, QPointF(to), c->mapToGlobal(QPointF(to)), Qt::NoButton,
                       Qt::MouseButtons(button), Qt::NoModifier);
        QApplication::sendEvent(c, &mv);
    }
    // The release comes back at the press point, so only the move in between can have started a
    // drag.
    QTest::mouseRelease(c, Qt::MouseButton(button), {}, at);
    // The hook is restored before comparing, because a failing QCOMPARE returns from the slot and
    // would leave the stub in place for later rows.
    SectionWindow::startSystemMove = saved;
    QCOMPARE(moves, drags ? 1 : 0);
}

void FrameTest::manualDragWhenRefused()
{
    // Where the platform will not move the window, it follows the mouse
    // by hand while the left button is held.
    TestEnv env;
    FrameFixture fx;
    const auto saved = SectionWindow::startSystemMove;
    // The stub refuses every move, so the window has to take its manual path.
    SectionWindow::startSystemMove = [](QWidget *) { return false; };
    SectionWindow *w = fx.window(QStringLiteral("frmnotes2"));
    w->show();
    const QPoint before = w->pos();
    QWidget *strip = w->findChild<QWidget *>(QStringLiteral("Label7"));
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(5, 5));
    // The pointer goes from (5, 5) to (45, 25) within the strip, a step of (40, 20), which the
    // window position must follow exactly.
    QMouseEvent mv(QEvent::MouseMove, QPointF(45, 25), strip->mapToGlobal(QPointF(45, 25)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &mv);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(45, 25));
    SectionWindow::startSystemMove = saved;
    QCOMPARE(w->pos(), before + QPoint(40, 20));
}

void FrameTest::sizeAndPlaces()
{
    TestEnv env;
    FrameFixture fx;
    struct Row {
        const char *name;
        QSize size;
        QRect mini, exit, help;
        int interval;
    };
    // Per window: skin size, the three title picture rectangles and the clock timer interval; the
    // notes window alone ticks every 500 ms.
    const Row rows[] = {
        {"frmnotes", {320, 480}, {296, 423, 13, 13}, {296, 449, 13, 13}, {296, 10, 13, 13}, 1000},
        {"frmnotes1", {700, 450}, {634, 407, 13, 13}, {650, 407, 13, 13}, {666, 407, 13, 13}, 1000},
        {"frmnotes2", {700, 450}, {634, 407, 13, 13}, {650, 407, 13, 13}, {666, 407, 13, 13}, 500},
        {"frmnotes3", {700, 450}, {634, 412, 13, 13}, {650, 412, 13, 13}, {666, 412, 13, 13}, 1000},
        {"frmnotes4", {700, 450}, {635, 408, 13, 13}, {651, 408, 13, 13}, {667, 408, 13, 13}, 1000},
    };
    for (const Row &r : rows) {
        SectionWindow *w = fx.window(QLatin1String(r.name));
        QVERIFY(w->windowFlags().testFlag(Qt::FramelessWindowHint));
        w->show();
        w->resize(200, 100); // any resize ends at the skin's size
        QCOMPARE(w->size(), r.size);
        // The pixmap of sizeRef must be exactly the window size, so the skin and the window cannot
        // drift apart.
        QCOMPARE(w->sizeRef->pixmap().size(), r.size);
        QCOMPARE(w->imgMini->geometry(), r.mini);
        QCOMPARE(w->imgExit->geometry(), r.exit);
        QCOMPARE(w->imgHelp->geometry(), r.help);
        QCOMPARE(w->clockTimer->interval(), r.interval);
        QVERIFY(w->clockTimer->isActive());
        QCOMPARE(w->imgMini->toolTip(), QStringLiteral("Minimize to Tray"));
        QCOMPARE(w->imgExit->toolTip(), QStringLiteral("Close"));
        // Only the hub's help picture reads "Help"; every section window says "Help/Options".
        QCOMPARE(w->imgHelp->toolTip(), QLatin1String(r.name) == QLatin1String("frmnotes")
                                            ? QStringLiteral("Help") : QStringLiteral("Help/Options"));
        QVERIFY(w->imgSet->isVisible());
        QVERIFY(!w->imgStop->isVisible());
        // The hover and normal twins stay hidden; the shown picture only borrows their pictures.
        QVERIFY(!w->imgMinia->isVisible() && !w->imgMinib->isVisible());
    }
    auto *hub = Forms::get<frmnotes>();
    QCOMPARE(hub->imgopen1->geometry(), QRect(288, 32, 25, 89));
    QCOMPARE(hub->imgopen4->geometry(), QRect(288, 312, 25, 73));
    QCOMPARE(hub->windowTitle(), QStringLiteral("Malvorin"));
    // The hub has no dragLabel; drag_data moves it from its bare background instead.
    QVERIFY(!hub->dragLabel);
}

void FrameTest::alarmBesideClock_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("format");
    // The longest clock formats: seconds and the day-half, with ":" and "/".
    for (const char *w : {"frmnotes", "frmnotes1", "frmnotes2", "frmnotes3", "frmnotes4"})
        for (int f : {0, 2, 9})
            QTest::newRow(qPrintable(QStringLiteral("%1, format %2").arg(QLatin1String(w)).arg(f)))
                << QString::fromLatin1(w) << f;
}

void FrameTest::alarmBesideClock()
{
    QFETCH(QString, window);
    QFETCH(int, format);
    TestEnv env;
    FrameFixture fx;
    // The fixed time has two digits in every field, so the clock text is at its widest for each
    // format.
    env.clock.set(QDateTime(QDate(2026, 3, 5), QTime(22, 58, 48)));
    // TimeFormatIndex is global state read by every clock tick, which is why it is set back to 0
    // at the end of the slot.
    TimeFormatIndex = format;
    SectionWindow *w = fx.window(window);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    AlarmState::arm(QStringLiteral("23:45:00"), QTime(23, 45), QString());
    // One tick lets the window lay out its alarm label beside the clock without waiting for the
    // timer.
    w->clockTick();
    // QTRY_VERIFY keeps processing events until the label shows, since showing it may go through
    // queued work.
    QTRY_VERIFY(w->lblAlarm->isVisible());
    QCOMPARE(w->lblAlarm->text(), QStringLiteral("23:45:00"));
    const QRect clock = w->lblVreme->geometry(), alarm = w->lblAlarm->geometry();
    // The armed time and the clock lie apart, both inside the window.
    QVERIFY2(!clock.intersects(alarm), qPrintable(QStringLiteral("clock %1,%2 %3x%4 under the alarm %5,%6 %7x%8")
                                                      .arg(clock.x()).arg(clock.y()).arg(clock.width()).arg(clock.height())
                                                      .arg(alarm.x()).arg(alarm.y()).arg(alarm.width()).arg(alarm.height())));
    QVERIFY(w->rect().contains(clock) && w->rect().contains(alarm));
    // Both texts fit their labels whole.
    const int clockText = QFontMetrics(w->lblVreme->font()).horizontalAdvance(w->lblVreme->text());
    QVERIFY2(clockText <= clock.width(),
             qPrintable(QStringLiteral("\"%1\" is %2 px in a %3 px clock").arg(w->lblVreme->text()).arg(clockText).arg(clock.width())));
    QVERIFY(QFontMetrics(w->lblAlarm->font()).horizontalAdvance(w->lblAlarm->text()) <= alarm.width());
    // The time is clear of the stop picture, and both texts of the title
    // pictures.
    QVERIFY(!w->imgStop->geometry().intersects(alarm));
    for (QWidget *other : {static_cast<QWidget *>(w->imgMini), static_cast<QWidget *>(w->imgExit),
                           static_cast<QWidget *>(w->imgHelp)})
        QVERIFY2(!other->geometry().intersects(alarm) && !other->geometry().intersects(clock),
                 qPrintable(other->objectName()));
    // Puts the shared alarm and clock format back for the next row.
    AlarmState::disarm();
    TimeFormatIndex = 0;
}

void FrameTest::clock()
{
    TestEnv env;
    FrameFixture fx;
    env.clock.set(QDateTime(QDate(2026, 3, 5), QTime(13, 5, 9)));
    SectionWindow *hub = fx.window(QStringLiteral("frmnotes"));
    SectionWindow *notes = fx.window(QStringLiteral("frmnotes2"));
    QCOMPARE(hub->lblVreme->text(), QString()); // empty until the first tick
    hub->clockTick();
    // Format 0 at 13:05:09 gives two-digit fields joined by " : ".
    QCOMPARE(hub->lblVreme->text(), QStringLiteral("13 : 05 : 09"));
    TimeFormatIndex = 7;
    notes->clockTick(); // hidden windows tick too
    QCOMPARE(notes->lblVreme->text(), FormatClockAt(7, QTime(13, 5, 9)));
    // Format 7 shows hours and minutes only, with no leading zero on the minute.
    QCOMPARE(notes->lblVreme->text(), QStringLiteral("13 : 5"));
    TimeFormatIndex = 42;
    hub->clockTick();
    // For this index the text is only compared with FormatClock, not with a fixed string.
    QCOMPARE(hub->lblVreme->text(), FormatClock(42));
    // The clock's timer writes it on its own.
    TimeFormatIndex = 0;
    env.clock.set(QDateTime(QDate(2026, 3, 5), QTime(8, 0, 1)));
    // QTRY_COMPARE_WITH_TIMEOUT keeps the event loop running for up to 3000 ms, room for several
    // 500 ms ticks of the notes timer.
    QTRY_COMPARE_WITH_TIMEOUT(notes->lblVreme->text(), QStringLiteral("08 : 00 : 01"), 3000);
    // The date tooltip, day with two digits.
    sendMove(notes->lblVreme, QPoint(3, 3));
    // The expected text uses the system locale, so day and month names follow the machine's
    // language; the next check pins the two-digit day.
    QCOMPARE(notes->lblVreme->toolTip(),
             QLocale::system().toString(QDate(2026, 3, 5), QStringLiteral("dddd, MMMM dd, yyyy")));
    QVERIFY(notes->lblVreme->toolTip().contains(QStringLiteral("05, 2026")));
    // The digital face is not installed here: Arial at 16 points.
    QCOMPARE(hub->lblVreme->font().pointSize(), 16);
    // The family is checked only where the digital face is absent; elsewhere only the size is
    // pinned.
    if (!QFontDatabase::hasFamily(QStringLiteral("Digital SF")))
        QCOMPARE(hub->lblVreme->font().family(), QStringLiteral("Arial"));
}

void FrameTest::activation()
{
    // Showing runs the window's activation step once; coming back to it
    // from another of the program's windows runs it again.
    TestEnv env;
    FrameFixture fx;
    SectionWindow *w = fx.window(QStringLiteral("frmnotes3"));
    int runs = 0;
    // runs counts each emission of activated and is captured by reference for the length of this
    // slot.
    connect(w, &SectionWindow::activated, this, [&runs] { ++runs; });
    w->show();
    QCOMPARE(runs, 1);
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow()); // its activation event has been handled
    QCOMPARE(runs, 1); // the activation that follows showing is the same one
    // A second top-level window takes the activation away, so coming back to w counts as a new
    // activation.
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    QCOMPARE(runs, 2);
    // The return to w came from another window of this process, which ActivationFromOwnWindow is
    // expected to report.
    QVERIFY(ActivationFromOwnWindow());
}

void FrameTest::helpMenu()
{
    TestEnv env;
    FrameFixture fx;
    QStringList popped;
    const auto saved = frmdel1::execMenu;
    // execMenu is a replaceable hook; the stub records each menu's object name instead of running
    // a blocking popup.
    frmdel1::execMenu = [&popped](QMenu *m, const QPoint &) { popped << m->objectName(); };
    SectionWindow *hub = fx.window(QStringLiteral("frmnotes"));
    SectionWindow *rem = fx.window(QStringLiteral("frmnotes1"));
    hub->show();
    QTest::mousePress(hub->imgHelp, Qt::RightButton);
    QTest::mousePress(hub->imgHelp, Qt::MiddleButton);
    // processEvents lets any queued popup happen before the check that right and middle presses
    // asked for none.
    QCoreApplication::processEvents();
    QVERIFY(popped.isEmpty());
    QTest::mousePress(hub->imgHelp, Qt::LeftButton);
    QTest::mousePress(rem->imgHelp, Qt::LeftButton);
    QCoreApplication::processEvents();
    frmdel1::execMenu = saved;
    // One popup per left press, from the hub and from the reminder window, both of the same help
    // menu.
    QCOMPARE(popped, (QStringList{"mnuhelp", "mnuhelp"}));
    auto *holder = Forms::loaded<frmdel1>();
    // The holder form is loaded but never shown; it carries the menus.
    QVERIFY(holder && !holder->isVisible());
    // poppedFrom keeps the window of the latest popup, here the reminder window.
    QCOMPARE(holder->poppedFrom(), rem);
    QStringList items;
    for (QAction *a : holder->mnuhelp->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(items, (QStringList{"&Contents...", "-", "&Options...", "-", "&About..."}));
    QCOMPARE(holder->mnustampa->actions().size(), 2);
    QCOMPARE(holder->mnusave->actions().at(1)->text(), QStringLiteral("Save Text on the &Right"));
    // The heading line of the date menu does nothing.
    holder->mnuinsert->trigger();
}

void FrameTest::contentsHelp()
{
    TestEnv env;
    QTemporaryDir res;
    // An empty temporary folder serves as the resource directory, so no help pages exist yet.
    platform::Paths::setResourceDir(res.path());
    auto *holder = Forms::get<frmdel1>();
    // No help pages: nothing opens, nothing is said.
    holder->mnuh1->trigger();
    QVERIFY(!Forms::isLoaded(QStringLiteral("frmHelp")));
    QCOMPARE(env.prompts.shown.size(), 0);
    // With the pages, the start page shows in the help window.
    QDir(res.path()).mkpath(QStringLiteral("help"));
    for (const char *page : {"index.html", "hub.html"}) {
        QFile f(res.path() + QStringLiteral("/help/") + QLatin1String(page));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Each page's heading is its own file name, which the checks below look for in the browser
        // text.
        f.write(QByteArray("<html><body><h1>") + page + "</h1><a href=\"hub.html\">hub</a></body></html>");
    }
    holder->mnuh1->trigger();
    auto *help = Forms::loaded<frmHelp>();
    QVERIFY(help && help->isVisible());
    QVERIFY(help->browser->toPlainText().contains(QStringLiteral("index.html")));
    // Opening page index 1 of the help folder must show hub.html, whose heading names it; the
    // start page's link text is only "hub".
    QVERIFY(help->open(HelpFolder(), 1));
    QVERIFY(help->browser->toPlainText().contains(QStringLiteral("hub.html")));
    // Clears the resource directory override set above.
    platform::Paths::setResourceDir(QString());
    // The shipped pages: one a window, all reachable from the start page.
    if (qEnvironmentVariableIsEmpty("MALVORIN_SOURCE_DIR"))
        return;
    const QString shipped = qEnvironmentVariable("MALVORIN_SOURCE_DIR") + QStringLiteral("/resources/help");
    // Page indices 0 to 7 must each name a file in the source tree's help folder; the whole block
    // is skipped when MALVORIN_SOURCE_DIR is unset.
    for (int c = 0; c < 8; ++c)
        QVERIFY2(QFileInfo(shipped + QLatin1Char('/') + frmHelp::pageFor(c)).isFile(), qPrintable(frmHelp::pageFor(c)));
}

void FrameTest::aboutBox()
{
    TestEnv env;
    // versionText drops leading zeros in each part ("02" becomes 2) and pads a single number out
    // to three parts.
    QCOMPARE(frmAbout::versionText(QStringLiteral("4.02.1")), QStringLiteral("Ver. 4.2.1"));
    QCOMPARE(frmAbout::versionText(QStringLiteral("7")), QStringLiteral("Ver. 7.0.0"));
    // Opened from the help menu: modal, loaded afresh, unloaded after.
    QStringList seen;
    const auto saved = frmAbout::execBox;
    // execBox stands in for running the box modally and records its Label1 text.
    frmAbout::execBox = [&seen](frmAbout *box) { seen << box->Label1->text(); };
    Forms::get<frmdel1>()->mnuabout->trigger();
    Forms::get<frmdel1>()->mnuabout->trigger();
    frmAbout::execBox = saved;
    // Two triggers give two entries, each with the build's own version string.
    QCOMPARE(seen, (QStringList{frmAbout::versionText(QStringLiteral(MALVORIN_VERSION)),
                                frmAbout::versionText(QStringLiteral(MALVORIN_VERSION))}));
    // After each run the about form is unloaded, so no frmAbout is left loaded.
    QVERIFY(!Forms::isLoaded(QStringLiteral("frmAbout")));

    // Closing: Esc or a click on the banner; not other keys, not the labels.
    frmAbout box;
    // This box is built directly, outside Forms, and must have the fixed 379 x 137 size.
    QCOMPARE(box.size(), QSize(379, 137));
    box.show();
    // Return, Enter, Space and a letter each leave the box open; only Escape, below, closes it.
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_A}) {
        QTest::keyClick(&box, k);
        QVERIFY(box.isVisible());
    }
    QTest::mouseClick(box.Label1, Qt::LeftButton);
    QTest::mouseClick(box.Label3, Qt::LeftButton);
    QVERIFY(box.isVisible());
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(!box.isVisible());
    box.show();
    // A click on the box's own surface at (20, 20) closes it, unlike the clicks on Label1 and
    // Label3 above.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!box.isVisible());
    QVERIFY(QString::fromUtf8(frmAbout::makerNotice()).contains(QStringLiteral("All rights reserved")));
}

// QTEST_MAIN supplies main(); the .moc include carries the meta-object code for FrameTest.
QTEST_MAIN(FrameTest)
#include "tst_frame.moc"
