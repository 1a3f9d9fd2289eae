/*
 * Checks the decision FrameClose and TrayExit make when a window is closed or Exit is chosen in
 * the tray, using data tables of alarm, open stickers, stored Start value and unsaved-work
 * questions. Each test gets a fresh TestEnv whose prompts record every message shown and hand out
 * queued answers, and EndProcess is replaced with a counter so an end is counted instead of acted
 * on. Each row is judged by the outcome returned, the list of messages shown, and how often the
 * end and the tray callback ran. A last test registers questions on several widgets through
 * Closing and checks their order, and that Cancel stops the end.
 */
#include "TestEnv.h"
#include "core/AppState.h"
#include "core/CheckTimer.h"
#include "core/Closing.h"
#include "core/Settings.h"
#include "core/SharedRoutines.h"
#include "core/TrayIcon.h"

#include <QWidget>
#include <QtTest>

using platform::Prompts;

// Close and Exit: what each road shows and whether the program ends.
class tst_Closing : public QObject {
    Q_OBJECT
    TestEnv *env = nullptr;
    // How many times EndProcess was called in the current test; init sets it back to zero.
    int ended = 0;

private slots:
    void init()
    {
        // Each test gets its own TestEnv, so a Start value saved by one row is not seen by the
        // next; rows with an empty start rely on this.
        env = new TestEnv;
        TestTrayIcon::install();
        CheckTimer::setManual(true);
        ended = 0;
        // Replaces the process end with a counter, so a test can see how often the program would
        // end and still keep running.
        EndProcess = [this] { ++ended; };
    }
    void cleanup()
    {
        TestTrayIcon::uninstall();
        delete env;
    }

    void frameClose_data()
    {
        QTest::addColumn<QString>("alarmShown");
        QTest::addColumn<int>("stickers");
        QTest::addColumn<QString>("start"); // "" = never stored
        QTest::addColumn<int>("unsaved");   // 0 none, 1 answered so it may close, 2 Cancel
        // Holds a CloseOutcome cast to int, so it can sit in a table column and compare as a plain
        // int.
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("shown");

        const QString alarmMsg = CloseAlarmMessage();
        const int ended = int(CloseOutcome::Ended), toTray = int(CloseOutcome::ToTray),
                  refused = int(CloseOutcome::Refused), cancelled = int(CloseOutcome::Cancelled);
        QTest::newRow("plain: ends without a question") << "" << 0 << "" << 0 << ended << QStringList();
        QTest::newRow("Start 0: ends") << "" << 0 << "0" << 0 << ended << QStringList();
        QTest::newRow("alarm shown: refused") << "07:30:00" << 0 << "" << 0 << refused << QStringList{alarmMsg};
        // The alarm is looked at before anything else: with two stickers, Start 1 and a Cancel
        // waiting, only the alarm message shows.
        QTest::newRow("alarm beats stickers and unsaved") << "07:30:00" << 2 << "1" << 2 << refused
                                                          << QStringList{alarmMsg};
        QTest::newRow("a sticker open: to the tray") << "" << 1 << "" << 0 << toTray << QStringList();
        QTest::newRow("Start 1: to the tray") << "" << 0 << "1" << 0 << toTray << QStringList();
        // Start is read as a number: "1.0" counts as 1 and goes to the tray, while "yes" in the
        // next row counts as 0 and ends.
        QTest::newRow("Start 1.0 reads as 1") << "" << 0 << "1.0" << 0 << toTray << QStringList();
        QTest::newRow("Start junk reads as 0") << "" << 0 << "yes" << 0 << ended << QStringList();
        QTest::newRow("unsaved, answered: ends") << "" << 0 << "" << 1 << ended << QStringList{"Save?"};
        QTest::newRow("unsaved, Cancel: keeps running") << "" << 0 << "" << 2 << cancelled << QStringList{"Save?"};
        // The unsaved question comes first, and only an answer that lets the window close goes on
        // to the tray.
        QTest::newRow("unsaved asked before going to the tray") << "" << 1 << "" << 1 << toTray
                                                                << QStringList{"Save?"};
    }
    void frameClose()
    {
        QFETCH(QString, alarmShown);
        QFETCH(int, stickers);
        QFETCH(QString, start);
        QFETCH(int, unsaved);
        QFETCH(int, outcome);
        QFETCH(QStringList, shown);

        AppState::OpenStickerCount = stickers;
        // The alarm is on whenever a caption is passed, so the refusal rows can also check that
        // the flag is still set afterwards.
        AppState::AlarmOn = !alarmShown.isEmpty();
        // Start is written only when the row gives a value; an empty one leaves the setting
        // unstored.
        if (!start.isNull() && !start.isEmpty())
            regSave(QStringLiteral("Reg"), QStringLiteral("Start"), start);
        QWidget window;
        int asked = 0;
        // The question is registered for the window being closed and returns true unless the
        // prompt was answered with Cancel.
        if (unsaved)
            Closing::registerQuestion(&window, [&] {
                ++asked;
                return Prompts::current().message(&window, QStringLiteral("Save?"), Prompts::Question,
                                            Prompts::YesNoCancel) != Prompts::Cancel;
            });
        // One scripted answer: unsaved 2 gets Cancel, so the question returns false and the close
        // is Cancelled; unsaved 1 gets No, which is not Cancel, so the close goes on. Rows with no
        // question never use it.
        env->prompts.messageAnswers = {unsaved == 2 ? Prompts::Cancel : Prompts::No};
        int trayed = 0;
        // The lambda counts calls to the tray road; only a ToTray outcome may call it, and only
        // once.
        const CloseOutcome got = FrameClose(&window, alarmShown, [&] { ++trayed; });

        QCOMPARE(int(got), outcome);
        QCOMPARE(env->prompts.messages(), shown);
        QCOMPARE(ended, outcome == int(CloseOutcome::Ended) ? 1 : 0);
        QCOMPARE(trayed, outcome == int(CloseOutcome::ToTray) ? 1 : 0);
        QVERIFY(asked <= 1); // its own question is never asked twice
        if (!alarmShown.isEmpty()) {
            // In those rows the alarm refusal is the first and only message.
            const auto &m = env->prompts.shown.at(0);
            QCOMPARE(m.icon, int(Prompts::Information));
            QCOMPARE(m.buttons, int(Prompts::OkOnly));
            QCOMPARE(m.title, QStringLiteral("Malvorin"));
            QVERIFY(AppState::AlarmOn); // still armed
        }
    }

    void trayExit_data()
    {
        QTest::addColumn<bool>("alarmOn");
        QTest::addColumn<int>("stickers");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("answer"); // to the sticker question
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("shown");

        const int ended = int(CloseOutcome::Ended), refused = int(CloseOutcome::Refused),
                  cancelled = int(CloseOutcome::Cancelled);
        // Exit asks its own sticker question and never goes to the tray, so Start plays no part in
        // these rows.
        const QString q = ExitStickersQuestion();
        QTest::newRow("nothing: ends") << false << 0 << "0" << 0 << ended << QStringList();
        QTest::newRow("Start 1 does not matter") << false << 0 << "1" << 0 << ended << QStringList();
        QTest::newRow("alarm armed: refused") << true << 2 << "0" << 0 << refused << QStringList{ExitAlarmMessage()};
        QTest::newRow("stickers, No: stays") << false << 2 << "0" << int(Prompts::No) << cancelled << QStringList{q};
        QTest::newRow("stickers, Yes: ends") << false << 2 << "0" << int(Prompts::Yes) << ended << QStringList{q};
    }
    void trayExit()
    {
        QFETCH(bool, alarmOn);
        QFETCH(int, stickers);
        QFETCH(QString, start);
        QFETCH(int, answer);
        QFETCH(int, outcome);
        QFETCH(QStringList, shown);
        AppState::AlarmOn = alarmOn;
        AppState::OpenStickerCount = stickers;
        regSave(QStringLiteral("Reg"), QStringLiteral("Start"), start);
        // A zero answer means no question is expected, so nothing is queued.
        if (answer)
            env->prompts.messageAnswers = {Prompts::Button(answer)};

        QCOMPARE(int(TrayExit()), outcome);
        QCOMPARE(env->prompts.messages(), shown);
        QCOMPARE(ended, outcome == int(CloseOutcome::Ended) ? 1 : 0);
        if (!shown.isEmpty()) {
            const auto &m = env->prompts.shown.at(0);
            QCOMPARE(m.icon, int(Prompts::Information));
            // The alarm refusal is an OK-only box under the program title; the sticker question is
            // a Yes/No box under an Exit title.
            QCOMPARE(m.buttons, int(alarmOn ? Prompts::OkOnly : Prompts::YesNo));
            QCOMPARE(m.title, alarmOn ? QStringLiteral("Malvorin") : QStringLiteral("Exit Malvorin"));
        }
    }

    void texts()
    {
        // The texts are compared exactly, including the \r\n line breaks.
        QCOMPARE(CloseAlarmMessage(), QStringLiteral("The alarm is set.\r\nMinimaze program to system tray, or\r\n"
                                                     "disable alarm before you quit."));
        QCOMPARE(ExitAlarmMessage(), QStringLiteral("The alarm is set.\r\nDisable alarm before you quit."));
    }

    // Before the program ends by any road, every window with unsaved work
    // asks, and Cancel in any of them keeps the program running.
    void everyUnsavedWindowAsksBeforeTheEnd()
    {
        QWidget address, notes, reminder;
        QStringList asked;
        Prompts::Button notesAnswer = Prompts::Cancel;
        // notesAnswer is captured by reference, so changing it later changes what this question
        // returns.
        Closing::registerQuestion(&notes, [&] {
            asked << QStringLiteral("notes");
            return notesAnswer != Prompts::Cancel;
        });
        Closing::registerQuestion(&reminder, [&] {
            asked << QStringLiteral("reminder");
            return true;
        });

        // The tray's Exit: both asked; Notes says Cancel, nothing ends.
        QCOMPARE(TrayExit(), CloseOutcome::Cancelled);
        // Cancel in the first question stops the round, so reminder is never asked and the
        // expected list is just notes.
        QCOMPARE(asked, (QStringList{"notes", "reminder"}.mid(0, 1)));
        QCOMPARE(ended, 0);

        // Close of a window with no question of its own asks the others.
        asked.clear();
        notesAnswer = Prompts::No;
        // The window being closed has no question of its own, so the registered ones run in
        // registration order; both now let it end, and an empty tray callback is passed.
        QCOMPARE(FrameClose(&address, QString(), {}), CloseOutcome::Ended);
        QCOMPARE(asked, (QStringList{"notes", "reminder"}));
        QCOMPARE(ended, 1);

        // Close of a window with a question asks it once, then the others.
        asked.clear();
        // Closing reminder puts its own question first, then the rest; each one is asked once.
        QCOMPARE(FrameClose(&reminder, QString(), {}), CloseOutcome::Ended);
        QCOMPARE(asked, (QStringList{"reminder", "notes"}));

        // A window that is gone asks nothing.
        asked.clear();
        {
            // gone is destroyed at the end of this block, so its question must be dropped and
            // never run.
            QWidget gone;
            Closing::registerQuestion(&gone, [&] {
                asked << QStringLiteral("gone");
                return false;
            });
        }
        // EndProgram returns true because notes and reminder both answer so that it may end.
        QVERIFY(EndProgram());
        QCOMPARE(asked, (QStringList{"notes", "reminder"}));
        // Removes the two registrations so they do not outlive the local widgets.
        Closing::unregisterQuestion(&notes);
        Closing::unregisterQuestion(&reminder);
    }
};

QTEST_MAIN(tst_Closing)
#include "tst_Closing.moc"
