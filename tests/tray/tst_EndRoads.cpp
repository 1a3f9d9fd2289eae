// Every way the desktop can close or end the program goes through the
// program's own roads: the window manager's close of the hub and the section
// windows, a notification area that goes away while a window is in it,
// termination signals, and the session's request to save before a logout.
#include "TestEnv.h"
#include "address/frmnotes3.h"
#include "core/AppState.h"
#include "core/CheckTimer.h"
#include "core/Closing.h"
#include "core/Forms.h"
#include "core/SectionTray.h"
#include "core/SessionEnd.h"
#include "core/Settings.h"
#include "core/SharedRoutines.h"
#include "core/TrayIcon.h"
#include "core/frmStart.h"
#include "core/frmnotes.h"
#include "core/frmstick.h"
#include "notes/frmnotes2.h"
#include "password/frmnotes4.h"
#include "richtext/RichTextBox.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>
#include <QtTest>

#include <csignal>

using platform::Prompts;

namespace {
const QString kNotesQuestion = QStringLiteral("Changes have been made. Continue?");
const QString kAddressQuestion =
    QStringLiteral("The address entry on screen has changes that are not saved.\r\nThey will be lost. Continue?");
} // namespace

class tst_EndRoads : public QObject {
    Q_OBJECT
    TestEnv *env = nullptr;
    int ended = 0;
    QList<int> ignoredAtStart;

    // The window as the user has it: shown, on the desktop.
    static SectionWindow *openWindow(const QString &name)
    {
        SectionWindow *w = nullptr;
        if (name == "hub")
            w = Forms::get<frmnotes>();
        else if (name == "Notes")
            w = Forms::get<frmnotes2>();
        else if (name == "Address")
            w = Forms::get<frmnotes3>();
        else if (name == "Password")
            w = Forms::get<frmnotes4>();
        w->show();
        w->activateWindow();
        return QTest::qWaitForWindowExposed(w) ? w : nullptr;
    }
    // Types into the window's main text as the user would.
    static QString typeInto(SectionWindow *w, const QString &name, const QString &text)
    {
        if (name == "Notes") {
            auto *editor = static_cast<frmnotes2 *>(w)->rt1;
            editor->setFocus();
            QTest::keyClicks(editor, text);
            return editor->toPlainText();
        }
        if (name == "Address") {
            auto *notes = static_cast<frmnotes3 *>(w)->Text13;
            notes->setFocus();
            QTest::keyClicks(notes, text);
            return notes->toPlainText();
        }
        return QString();
    }
    static QString textOf(SectionWindow *w, const QString &name)
    {
        if (name == "Notes")
            return static_cast<frmnotes2 *>(w)->rt1->toPlainText();
        if (name == "Address")
            return static_cast<frmnotes3 *>(w)->Text13->toPlainText();
        return QString();
    }

private slots:
    void initTestCase()
    {
        for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
            struct sigaction old {};
            ::sigaction(sig, nullptr, &old);
            if (old.sa_handler == SIG_IGN)
                ignoredAtStart << sig;
        }
        SessionEnd::install(*qApp);
    }
    void init()
    {
        env = new TestEnv;
        TestTrayIcon::install();
        TestTrayIcon::available = true;
        CheckTimer::setManual(true);
        ended = 0;
        EndProcess = [this] { ++ended; };
        Forms::get<frmStart>()->Timer23.start();
    }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<StickerWindow *>(w))
                delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestTrayIcon::uninstall();
        delete env;
    }

    // The window manager's close (Alt+F4, a task bar's Close) is the
    // window's own Close: the alarm refusal, its unsaved question, the road
    // to the tray, else the end. The window is never just hidden.
    void windowManagerCloseIsTheOwnClose_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("setUp");   // "", "sticker", "start1", "alarm"
        QTest::addColumn<int>("answer");      // to the question, when one comes
        QTest::addColumn<QString>("question"); // shown, or empty
        QTest::addColumn<QString>("outcome"); // "ended", "stays", "tray"

        const int ok = Prompts::Ok, cancel = Prompts::Cancel;
        QTest::newRow("hub, nothing unsaved: ends") << "hub" << "" << "" << ok << "" << "ended";
        QTest::newRow("hub, a sticker open: to the tray") << "hub" << "" << "sticker" << ok << "" << "tray";
        QTest::newRow("hub, Start 1: to the tray") << "hub" << "" << "start1" << ok << "" << "tray";
        QTest::newRow("hub, alarm set: refused") << "hub" << "" << "alarm" << ok
                                                 << CloseAlarmMessage() << "stays";
        QTest::newRow("Notes typed, Cancel: keeps window and text")
            << "Notes" << "a line to keep" << "" << cancel << kNotesQuestion << "stays";
        QTest::newRow("Notes typed, OK: ends") << "Notes" << "gone" << "" << ok << kNotesQuestion << "ended";
        QTest::newRow("Notes typed, a sticker open: asked, then the tray")
            << "Notes" << "kept" << "sticker" << ok << kNotesQuestion << "tray";
        QTest::newRow("Address typed, Cancel: keeps window and text")
            << "Address" << "call back" << "" << cancel << kAddressQuestion << "stays";
        QTest::newRow("Address typed, a sticker open: no question on the way to the tray")
            << "Address" << "call back" << "sticker" << ok << "" << "tray";
        QTest::newRow("Password: ends") << "Password" << "" << "" << ok << "" << "ended";
    }
    void windowManagerCloseIsTheOwnClose()
    {
        QFETCH(QString, window);
        QFETCH(QString, typed);
        QFETCH(QString, setUp);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QString, outcome);

        if (setUp == "start1")
            regSave(QStringLiteral("Reg"), QStringLiteral("Start"), QStringLiteral("1"));
        QPointer<SectionWindow> w = openWindow(window);
        QVERIFY(w);
        if (setUp == "alarm")
            w->setAlarmCaption(QStringLiteral("07:30:00"));
        QPointer<frmstick> sticker;
        if (setUp == "sticker") {
            sticker = frmstick::create();
            QVERIFY(QTest::qWaitForWindowExposed(sticker));
            w->activateWindow();
        }
        const QString before = typeInto(w, window, typed);
        env->prompts.clear(); // what the windows said when they opened
        env->prompts.messageAnswers = {Prompts::Button(answer)};

        // What the desktop does on Alt+F4: asks the window to close.
        w->windowHandle()->close();

        if (outcome == "ended") {
            QTRY_COMPARE(ended, 1);
        } else {
            // The close has run its course once the window is in the tray,
            // or once the question that stops it is asked.
            if (outcome == "tray")
                QTRY_VERIFY(w && w->trayRoad && w->trayRoad->inTray());
            else
                QTRY_COMPARE(env->prompts.messages().size(), 1);
            QCOMPARE(ended, 0);
            QVERIFY(w);
        }
        QCOMPARE(env->prompts.messages(), question.isEmpty() ? QStringList() : QStringList{question});
        if (outcome == "stays") {
            QVERIFY(w->isVisible());
            QVERIFY(!w->trayRoad || !w->trayRoad->inTray());
            QCOMPARE(textOf(w, window), before);
        } else if (outcome == "tray") {
            QVERIFY(!w->isVisible());
            QVERIFY(w->trayRoad && w->trayRoad->inTray());
            QCOMPARE(TestTrayIcon::shown().size(), 1);
            QCOMPARE(textOf(w, window), before);
            if (setUp == "sticker")
                QVERIFY(sticker && sticker->isVisible());
        }
    }

    // The notification area goes away (its panel crashed) while the window
    // is in it: within a second the window is back, minimised, as when there
    // was no area at start; the icon stays set to show, so it returns with a
    // new area, and the way back still works.
    void trayAreaGoingAwayBringsTheWindowBack_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("hub") << "hub";
        QTest::newRow("Notes") << "Notes";
    }
    void trayAreaGoingAwayBringsTheWindowBack()
    {
        QFETCH(QString, window);
        QPointer<SectionWindow> w = openWindow(window);
        QVERIFY(w);
        QTest::mouseClick(w->imgMini, Qt::LeftButton, {}, QPoint(4, 4));
        QTRY_VERIFY(!w->isVisible());
        QVERIFY(w->trayRoad->inTray());

        CheckTimer::tick();
        QVERIFY(!w->isVisible()); // an area is there: the window stays in it

        TestTrayIcon::available = false;
        CheckTimer::tick();
        QTRY_VERIFY(w->isVisible());
        QTRY_VERIFY(w->isMinimized());
        QVERIFY(w->trayRoad->inTray());
        QCOMPARE(TestTrayIcon::shown().size(), 1);

        // The area is back: the icon is there; un-minimising is the way back.
        TestTrayIcon::available = true;
        CheckTimer::tick();
        QCOMPARE(TestTrayIcon::shown().size(), 1);
        QVERIFY(w->isMinimized());
        w->showNormal();
        QTRY_VERIFY(!w->trayRoad->inTray());
        QVERIFY(TestTrayIcon::shown().isEmpty());
        QVERIFY(Forms::get<frmStart>()->Timer23.isActive());
    }

    // SIGTERM, SIGINT and SIGHUP end the program as Exit does, without a
    // question, from the event loop.
    void signalsEndThroughTheShutDown_data()
    {
        QTest::addColumn<int>("sig");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void signalsEndThroughTheShutDown()
    {
        QFETCH(int, sig);
        if (ignoredAtStart.contains(sig))
            QSKIP("the signal was ignored when the test started, as it stays for the program");
        QPointer<SectionWindow> notes = openWindow("Notes");
        typeInto(notes, "Notes", "unsaved");
        ::raise(sig);
        QCOMPARE(ended, 0); // not inside the handler
        QTRY_COMPARE(ended, 1);
        QVERIFY(env->prompts.shown.isEmpty());
        QVERIFY(!notes); // unloaded by the shut-down
    }

    // A signal while a dialog is open: the dialog is closed (its caller
    // sees Cancel) and the end comes after the dialog's loop has unwound.
    void signalDuringADialog()
    {
        QPointer<SectionWindow> hub = openWindow("hub");
        QMessageBox box(QMessageBox::Question, "Malvorin", "Continue?", QMessageBox::Ok | QMessageBox::Cancel, hub);
        QTimer::singleShot(50, [] { ::raise(SIGTERM); });
        int endedWhileOpen = -1;
        QTimer::singleShot(20000, &box, [&] { box.done(QMessageBox::Ok); }); // a safety net only
        const int result = box.exec();
        endedWhileOpen = ended;
        QCOMPARE(result, int(QMessageBox::Cancel));
        QCOMPARE(endedWhileOpen, 0);
        QTRY_COMPARE(ended, 1);
    }

    // The session asks to save before a logout: the same questions as Close;
    // Cancel cancels the logout and nothing ends. Its later order to quit
    // ends the program through the shut-down.
    void sessionSaveRequestAsksTheQuestions_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("logoutGoesOn");
        QTest::newRow("OK") << int(Prompts::Ok) << true;
        QTest::newRow("Cancel") << int(Prompts::Cancel) << false;
    }
    void sessionSaveRequestAsksTheQuestions()
    {
        QFETCH(int, answer);
        QFETCH(bool, logoutGoesOn);
        QPointer<SectionWindow> notes = openWindow("Notes");
        typeInto(notes, "Notes", "draft");
        env->prompts.messageAnswers = {Prompts::Button(answer)};
        QCOMPARE(SessionEnd::answerSaveRequest(), logoutGoesOn);
        QCOMPARE(env->prompts.messages(), QStringList{kNotesQuestion});
        QCOMPARE(ended, 0);
        QVERIFY(notes && notes->isVisible());

        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        QCOMPARE(ended, 1);
        QCOMPARE(env->prompts.messages().size(), 1); // no more questions
    }
};

QTEST_MAIN(tst_EndRoads)
#include "tst_EndRoads.moc"
