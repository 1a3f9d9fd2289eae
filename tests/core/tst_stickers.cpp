/*
 * Tests sticker windows (frmstick) and notes (xn): their numbering and open count in AppState,
 * titles, pinning, the font dialog, the clock label, dragging by the clock and cascading
 * placement. Each test gets a fresh TestEnv in init. cleanup deletes the sticker windows still
 * open, drops the environment and then processes deferred deletes, so closed windows are gone
 * before the next case. Dialogs are answered through env->prompts, whose queued font and colour
 * answers are used in order and whose shown list records what was asked. With no queued answer,
 * the font dialog acts as Cancel.
 */
#include "FontDialogUser.h"
#include "TestEnv.h"
#include "core/AlarmInstall.h"
#include "core/AppState.h"
#include "core/ReminderCheck.h"
#include "core/SectionTray.h"
#include "core/ClockFormat.h"
#include "core/Forms.h"
#include "core/frmstick.h"
#include "core/xn.h"
#include "components/QvCommand.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <memory>

class StickersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // Closed windows are only destroyed once posted DeferredDelete events are processed, so counts
    // are checked after this call.
    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        // Any top-level window that is a StickerWindow, the xn notes included, is deleted before
        // the environment goes away.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<StickerWindow *>(w))
                delete w;
        env.reset();
        flushDeletes();
    }

    void numberingAndCounting()
    {
        // Each new sticker raises AppState::StickerSerial and takes its value as its number; both
        // the title and the label start as "Sticker No" plus that number.
        auto *s1 = new frmstick;
        s1->show();
        QCOMPARE(s1->windowTitle(), QStringLiteral("Sticker No1"));
        QCOMPARE(s1->txtLabel1->text(), QStringLiteral("Sticker No1"));
        // Image1_Click opens a new xn note, not another frmstick, and that note is not registered
        // as the single alarm note.
        QPointer<QWidget> n2 = s1->Image1_Click();
        QVERIFY(qobject_cast<xn *>(n2.data()));
        QVERIFY(n2->isVisible());
        QCOMPARE(n2->windowTitle(), QStringLiteral("Sticker No2"));
        QVERIFY(!Forms::isLoaded(QStringLiteral("xn"))); // not the alarm note
        auto *s3 = new frmstick;
        QCOMPARE(s3->number(), 3);
        QCOMPARE(AppState::OpenStickerCount, 3);

        // The alarm note counts too, and takes the next number.
        xn *note = Forms::get<xn>();
        QCOMPARE(note->number(), 4);
        QCOMPARE(AppState::OpenStickerCount, 4);

        // Closing s1 and the alarm note drops the count from 4 to 2 once deferred deletes run, and
        // removes the alarm note from the registry.
        s1->Image2_Click();
        note->Image2_Click();
        flushDeletes();
        QCOMPARE(AppState::OpenStickerCount, 2);
        QVERIFY(!Forms::isLoaded(QStringLiteral("xn")));
        static_cast<StickerWindow *>(n2.data())->Image2_Click();
        s3->close();
        flushDeletes();
        QCOMPARE(AppState::OpenStickerCount, 0);
        QCOMPARE(AppState::StickerSerial, 4); // never goes back

        // Numbering goes on at 5 even with no sticker open, and the new sticker starts with empty
        // text.
        auto *s5 = new frmstick;
        QCOMPARE(s5->windowTitle(), QStringLiteral("Sticker No5"));
        QVERIFY(s5->Text1->toPlainText().isEmpty());
    }

    void reminderNotesAreNewWindows()
    {
        xn *alarmNote = Forms::get<xn>();
        // Each showReminder call here builds a new xn and leaves the registered alarm note in
        // place.
        xn *a = xn::showReminder(QStringLiteral("Dentist"));
        xn *b = xn::showReminder(QStringLiteral("Call Ana"));
        QVERIFY(a != b && a != alarmNote && b != alarmNote);
        QCOMPARE(Forms::loaded<xn>(), alarmNote);
        QVERIFY(a->isVisible() && b->isVisible());
        // The text is "REMINDER:", a blank line, then the reminder. Position 1 lies inside the
        // header, which is coloured blue.
        QCOMPARE(a->Text1->toPlainText(), QStringLiteral("REMINDER:\n\nDentist"));
        // b is the third open sticker, after alarmNote and a, so it takes number 3.
        QCOMPARE(b->number(), 3);
        QCOMPARE(AppState::OpenStickerCount, 3);
        QTextCursor c(a->Text1->document());
        c.setPosition(1);
        QCOMPARE(c.charFormat().foreground().color(), QColor(0, 0, 255));
        // A late one tells when it was due.
        xn *late = xn::showReminder(QStringLiteral("Dentist"), QStringLiteral("Monday, March 02, 2026 09:30"));
        QCOMPARE(late->Text1->toPlainText(), QStringLiteral("REMINDER:\nMonday, March 02, 2026 09:30\n\nDentist"));
    }

    void openedByNameAndFromTheTray()
    {
        // After InstallAlarmWindows, the tray's NewSticker hook, the reminder hook and opening
        // frmOptions by name all work. Both hooks are cleared at the end so later tests do not
        // call into them.
        InstallAlarmWindows();
        QVERIFY(SectionTray::NewSticker);
        SectionTray::NewSticker();
        QCOMPARE(AppState::OpenStickerCount, 1);
        QWidget *options = Forms::show(QStringLiteral("frmOptions"));
        QVERIFY(options && options->isVisible());
        QCOMPARE(options->windowTitle(), QStringLiteral("Malvorin Options"));
        QVERIFY(ReminderCheck::ShowReminderNote);
        ReminderCheck::ShowReminderNote(QStringLiteral("Tea"), QString());
        QCOMPARE(AppState::OpenStickerCount, 2);
        // A reminder from the hook creates a new note, not the registered alarm note.
        QVERIFY(!Forms::isLoaded(QStringLiteral("xn")));
        SectionTray::NewSticker = nullptr;
        ReminderCheck::ShowReminderNote = nullptr;
    }

    void titleRenamesWindow()
    {
        frmstick s;
        // Typing renames the window, and so does setText, so the rename follows every text change
        // and not only key presses.
        QTest::keyClicks(s.txtLabel1, QStringLiteral("ab"));
        QCOMPARE(s.windowTitle(), s.txtLabel1->text());
        s.txtLabel1->setText(QStringLiteral("Shopping"));
        QCOMPARE(s.windowTitle(), QStringLiteral("Shopping"));
    }

    void pinSwitchesTopMost()
    {
        frmstick s;
        s.show();
        // A shown sticker starts pinned on top, with imgOff visible and imgOn hidden. Each click
        // swaps the two images and flips top-most, and the window stays visible through the flag
        // change.
        QVERIFY(s.isTopMost());
        QVERIFY(!s.imgOff->isHidden() && s.imgOn->isHidden());
        s.imgOff_Click();
        QVERIFY(!s.isTopMost());
        QVERIFY(s.imgOff->isHidden() && !s.imgOn->isHidden());
        QVERIFY(s.isVisible());
        s.imgOn_Click();
        QVERIFY(s.isTopMost());
        QVERIFY(!s.imgOff->isHidden() && s.imgOn->isHidden());
    }

    void fontDialog()
    {
        frmstick s;
        s.Text1->setPlainText(QStringLiteral("hello world"));
        QTextCursor c(s.Text1->document());
        c.setPosition(0);
        // Selects "hello" (positions 0 to 5), so the dialog's answer applies only to that word.
        c.setPosition(5, QTextCursor::KeepAnchor);
        s.Text1->setTextCursor(c);
        const QString before = s.Text1->toHtml();

        s.Image3_Click(); // unscripted: Cancel
        QCOMPARE(s.Text1->toHtml(), before);
        // The font dialog was still asked for, even though Cancel changed nothing.
        QCOMPARE(env->prompts.shown.value(0).kind, QStringLiteral("font"));

        QFont f(QStringLiteral("Courier New"));
        f.setPointSize(14);
        f.setBold(true);
        f.setItalic(true);
        env->prompts.fontAnswers << QVariant::fromValue(f);
        s.Image3_Click();
        QTextCursor in(s.Text1->document());
        // Position 2 lies inside "hello" and position 8 inside "world", which shows the formatting
        // reached only the selection.
        in.setPosition(2);
        QVERIFY(in.charFormat().fontWeight() >= QFont::Bold);
        QVERIFY(in.charFormat().fontItalic());
        QCOMPARE(in.charFormat().fontPointSize(), 14.0);
        QTextCursor out(s.Text1->document());
        out.setPosition(8);
        QVERIFY(out.charFormat().fontWeight() < QFont::Bold);

        // A mixed selection: Cancel leaves it; OK puts on what the user set
        // and each run keeps the rest (here: its own bold or plain).
        QTextCursor all(s.Text1->document());
        // The selection now mixes a bold "hello" with a plain " world", so SelBold is invalid
        // rather than true or false.
        all.select(QTextCursor::Document);
        s.Text1->setTextCursor(all);
        QVERIFY(!s.Text1->SelBold().isValid());
        const QString mixed = s.Text1->toHtml();
        s.Image3_Click();
        QCOMPARE(s.Text1->toHtml(), mixed);
        QFont g(QStringLiteral("Arial"));
        g.setPointSize(10);
        g.setUnderline(true);
        env->prompts.fontAnswers << QVariant::fromValue(g);
        // After OK with underlined Arial at 10 points, underline and size apply to the whole text,
        // while bold stays mixed: the in cursor at position 2 is still bold.
        s.Image3_Click();
        QVERIFY(!s.Text1->SelBold().isValid());
        QVERIFY(in.charFormat().fontWeight() >= QFont::Bold);
        QCOMPARE(s.Text1->SelUnderline(), QVariant(true));
        QCOMPARE(s.Text1->SelFontSize().toDouble(), 10.0);
    }

    void fontDialogKeepsMixedRuns()
    {
        frmstick s;
        // Runs the shared check through a real mouse click on Image3 and the prompts queue.
        checkColourOnlyKeepsRuns(s.Text1, [&s] { QTest::mouseClick(s.Image3, Qt::LeftButton); }, &env->prompts);
    }

    void fontDialogColour()
    {
        frmstick s;
        s.Text1->setFocus();
        QTest::keyClicks(s.Text1, QStringLiteral("red note"));
        QTest::keyClick(s.Text1, Qt::Key_A, Qt::ControlModifier);
        // The selection is made red first, so the test can check that the dialog opens preset with
        // the selection's colour.
        s.Text1->setSelColor(Qt::red);
        // Preset from the selection; OK with another colour applies it.
        env->prompts.fontAnswers << QVariant::fromValue(s.Text1->font());
        env->prompts.fontColorAnswers << QVariant::fromValue(QColor(0, 0, 200));
        QTest::mouseClick(s.Image3, Qt::LeftButton);
        QCOMPARE(env->prompts.shown.last().kind, QStringLiteral("font"));
        QCOMPARE(env->prompts.shown.last().color, QColor(Qt::red));
        QTest::keyClick(s.Text1, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(s.Text1->SelColor().value<QColor>(), QColor(0, 0, 200));
        // Cancel leaves the colour.
        QTest::mouseClick(s.Image3, Qt::LeftButton);
        QCOMPARE(s.Text1->SelColor().value<QColor>(), QColor(0, 0, 200));
    }

    void clockAndDate()
    {
        // The test clock is fixed at 13:02:09, and TimeFormatIndex 8 must print it as "13 / 2 /
        // 9", without leading zeros.
        env->clock.set(QDateTime(QDate(2026, 5, 4), QTime(13, 2, 9)));
        TimeFormatIndex = 8;
        frmstick s;
        // The label stays empty until the first tick. Timer1 runs every second, and the test calls
        // its handler directly instead of waiting.
        QVERIFY(s.lblVreme->text().isEmpty());
        QVERIFY(s.Timer1.isActive());
        QCOMPARE(s.Timer1.interval(), 1000);
        s.Timer1_Timer();
        QCOMPARE(s.lblVreme->text(), QStringLiteral("13 / 2 / 9"));
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // A mouse move over the clock sets its tooltip to the date in the locale's long form.
        QCoreApplication::sendEvent(s.lblVreme, &move);
        QCOMPARE(s.lblVreme->toolTip(), QLocale().toString(QDate(2026, 5, 4), QStringLiteral("dddd, MMMM dd, yyyy")));
    }

    void dragByClockWithAnyButton()
    {
        frmstick s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        const QPoint start = s.pos();
        const QPoint grab = s.lblVreme->mapToGlobal(QPoint(5, 5));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(grab), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QVERIFY(QCoreApplication::sendEvent(s.lblVreme, &press) || press.isAccepted());
        // Some window systems move the window themselves on a press, and then the manual drag
        // cannot be checked.
        if (s.pos() != start)
            QSKIP("the window system moves the window itself");
        // Moving 40,25 from the grab point must move the window by the same amount by the time the
        // button is released.
        const QPoint to = grab + QPoint(40, 25);
        QMouseEvent move(QEvent::MouseMove, QPointF(45, 30), QPointF(to), Qt::NoButton, Qt::RightButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(s.lblVreme, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(45, 30), QPointF(to), Qt::RightButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(s.lblVreme, &release);
        QCOMPARE(s.pos(), start + QPoint(40, 25));
    }

    // A drag follows the pointer only while the button that started it is
    // held. Steps: p = press, r = release, m = move; then the button
    // (L, R or - for none held) and, for a move, how far from the grab.
    void dragEndsWithItsButton_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QPoint>("moved");
        // Worked row: press R at the grab point, then move 40,25 with R held, so the window
        // follows. After releasing R, the move with no button held (80,50) is ignored, leaving the
        // window at 40,25.
        QTest::newRow("right drag ends at the right release")
            << "pR mR40,25 rR m-80,50" << QPoint(40, 25);
        QTest::newRow("a tap, then the pointer moves") << "pL rL m-30,30 m-60,10" << QPoint(0, 0);
        QTest::newRow("a tap, then a move with another button held") << "pL rL mR30,30" << QPoint(0, 0);
        // Pressing and releasing R in the middle keeps the left drag going. The later L move to
        // 20,10 counts, and the buttonless move after the L release does not.
        QTest::newRow("a second button during a left drag changes nothing")
            << "pL mL10,5 pR rR mL20,10 rL m-50,50" << QPoint(20, 10);
        // With no release, a move that reports no button held ends the drag, and a later move with
        // L held does not start it again.
        QTest::newRow("a release that went elsewhere still ends it") << "pL mL10,5 m-30,30 mL60,60" << QPoint(10, 5);
    }

    void dragEndsWithItsButton()
    {
        QFETCH(QString, steps);
        QFETCH(QPoint, moved);
        frmstick s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        const QPoint start = s.pos();
        const QPoint grab(5, 5);
        const auto button = [](QChar c) {
            return c == QLatin1Char('L') ? Qt::LeftButton : c == QLatin1Char('R') ? Qt::RightButton : Qt::NoButton;
        };
        // Moves take their global position from the original grab point rather than remapping,
        // because the window moves during a drag and remapping would cancel out that motion.
        const QPoint grabGlobal = s.lblVreme->mapToGlobal(grab);
        Qt::MouseButtons held;
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            // Character 1 of each step names the button; for a move, the offset starts at
            // character 2.
            const Qt::MouseButton b = button(step.at(1));
            QPoint at = grab;
            if (step.at(0) == QLatin1Char('m')) {
                const QStringList xy = step.mid(2).split(QLatin1Char(','));
                at += QPoint(xy.at(0).toInt(), xy.at(1).toInt());
                // The pointer's place on the screen, wherever the window now is.
                QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(grabGlobal + at - grab), Qt::NoButton,
                              b == Qt::NoButton ? Qt::MouseButtons() : Qt::MouseButtons(b), Qt::NoModifier);
                QCoreApplication::sendEvent(s.lblVreme, &e);
                continue;
            }
            const bool down = step.at(0) == QLatin1Char('p');
            // held tracks the buttons still down, so every event carries the right buttons state;
            // after "pL pR rR", for example, only Left is held.
            held = down ? (held | b) : (held & ~b);
            QMouseEvent e(down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, QPointF(at),
                          QPointF(s.lblVreme->mapToGlobal(at)), b, held, Qt::NoModifier);
            QCoreApplication::sendEvent(s.lblVreme, &e);
        }
        QCOMPARE(s.pos(), start + moved);
    }

    // Notes opened one after another step aside instead of covering each
    // other exactly; the first stands centred.
    void notesOpenedTogetherCascade()
    {
        auto *sticker = new frmstick;
        sticker->show();
        xn *first = xn::showReminder(QStringLiteral("one"));
        xn *second = xn::showReminder(QStringLiteral("two"));
        const QList<QPoint> places{sticker->pos(), first->pos(), second->pos()};
        // All three windows sit in different places.
        QCOMPARE(QSet<QPoint>(places.begin(), places.end()).size(), 3);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The first sticker is centred, within 2 pixels, on the primary screen's available area.
        QVERIFY((sticker->geometry().center() - area.center()).manhattanLength() <= 2);
        // Each later note steps 24 pixels right and down from the one before it.
        QCOMPARE(first->pos(), sticker->pos() + QPoint(24, 24));
        QCOMPARE(second->pos(), first->pos() + QPoint(24, 24));
        // Closing one frees its place for the next.
        delete first;
        // Deleting first freed the place at sticker + 24,24, so third takes it instead of stepping
        // past second.
        xn *third = xn::showReminder(QStringLiteral("three"));
        QCOMPARE(third->pos(), sticker->pos() + QPoint(24, 24));
    }
};

QTEST_MAIN(StickersTest)
#include "tst_stickers.moc"
