/*
 * Tests the once-a-second alarm and reminder check, driven by a test clock. Each case gets a fresh
 * TestEnv and a reset check, moves time only through env->clock followed by
 * CheckAlarmAndReminders, and reads the results from recorded shell calls, recorded sound plays
 * and the loaded forms. The cases cover which tick fires a 07:30 alarm, and how the sound is sent
 * to the desktop's handler or the program's own player. They also cover the fallback notice shown
 * in the xn note or in frmAlarm, and how reminders, the start window and several timer owners
 * behave while the alarm fires. The player is chosen by storing Player1 and Player2 under Media.
 */
#include "TestEnv.h"
#include "components/QvCommand.h"
#include "core/AlarmState.h"
#include "core/AppState.h"
#include "core/Check.h"
#include "core/CheckTimer.h"
#include "core/Forms.h"
#include "core/GridFile.h"
#include "core/ReminderCheck.h"
#include "core/ReminderKey.h"
#include "core/Settings.h"
#include "core/frmAlarm.h"
#include "core/frmOptions.h"
#include "core/frmStart.h"
#include "core/xn.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <memory>

class AlarmCheckTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Only the day varies, so a gap such as day 1 to day 3 stays inside one month.
    QDateTime at(int day, int h, int m, int s) { return QDateTime(QDate(2026, 3, day), QTime(h, m, s)); }
    // The clock is set before the check runs, because each test relies on the check seeing the new
    // time.
    void tickAt(const QDateTime &t)
    {
        env->clock.set(t);
        CheckAlarmAndReminders();
    }
    // An empty sound path, which the tests expect to mean AlarmState::defaultSoundFile.
    void arm0730() { AlarmState::arm(QStringLiteral("07:30:00"), QTime(7, 30), QString()); }
    int fired() const
    {
        // Default player: each firing opens the sound once.
        return env->shell.calls.size();
    }
    // Forms closed through deleteLater stay loaded until deferred deletes are delivered. This
    // delivers them so that isLoaded sees the close.
    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    // The check's last-seen second and the reminder hook are cleared, so no case starts from the
    // previous one's point in time.
    void init()
    {
        env = std::make_unique<TestEnv>();
        ResetCheck();
        ReminderCheckStep = nullptr;
    }
    // The hook is cleared before the environment goes, and pending deletes then run, so this
    // case's forms are gone before the next init.
    void cleanup()
    {
        ReminderCheckStep = nullptr;
        env.reset();
        flushDeletes();
    }

    // Which ticks fire the 07:30 alarm, armed at 07:00 on day 1. Each tick
    // is "day h m s"; `expect` is the tick index that fires (-1: none).
    void firesOnce_data()
    {
        QTest::addColumn<QList<QDateTime>>("ticks");
        QTest::addColumn<int>("expect");
        QTest::newRow("on its second") << QList<QDateTime>{at(1, 7, 29, 59), at(1, 7, 30, 0), at(1, 7, 30, 1)} << 1;
        QTest::newRow("never before") << QList<QDateTime>{at(1, 7, 29, 58), at(1, 7, 29, 59)} << -1;
        // 07:30:00 itself is never ticked. The step from 07:29:59 to 07:30:01 spans it, so the
        // second tick fires.
        QTest::newRow("tick skipped") << QList<QDateTime>{at(1, 7, 29, 59), at(1, 7, 30, 1), at(1, 7, 30, 2)} << 1;
        // The check jumps from day 1 07:00 to day 3 09:00, past 07:30. The alarm fires on that
        // waking tick, once, and is disarmed, so day 4 at 07:30 stays quiet.
        QTest::newRow("machine asleep over it")
            << QList<QDateTime>{at(1, 7, 0, 0), at(3, 9, 0, 0), at(4, 7, 30, 0)} << 1;
        // The first 07:30:00 tick fires, and the repeat of the same second adds nothing.
        QTest::newRow("same second twice") << QList<QDateTime>{at(1, 7, 30, 0), at(1, 7, 30, 0)} << 0;
        // The step back from 07:29 to 07:20 fires nothing, and 07:30 still fires when it is
        // reached at index 3.
        QTest::newRow("clock back before it")
            << QList<QDateTime>{at(1, 7, 29, 0), at(1, 7, 20, 0), at(1, 7, 29, 59), at(1, 7, 30, 0)} << 3;
        QTest::newRow("clock back onto it") << QList<QDateTime>{at(1, 7, 29, 0), at(1, 7, 30, 0)} << 1;
        // After falling back to 06:00, the long last step from 07:29:59 to 07:30:05 spans 07:30:00
        // and fires there.
        QTest::newRow("clock back after a long gap")
            << QList<QDateTime>{at(1, 7, 29, 0), at(1, 6, 0, 0), at(1, 7, 29, 59), at(1, 7, 30, 5)} << 3;
    }
    // The 07:00 tick before arming gives the check a last-seen second. Afterwards each tick may
    // add at most one shell call, only one tick may fire, and AlarmOn stays true exactly when none
    // fired.
    void firesOnce()
    {
        QFETCH(QList<QDateTime>, ticks);
        QFETCH(int, expect);
        env->clock.set(at(1, 7, 0, 0));
        CheckAlarmAndReminders(); // the tick before arming
        arm0730();
        int firedAt = -1;
        for (int i = 0; i < ticks.size(); ++i) {
            const int before = fired();
            tickAt(ticks[i]);
            if (fired() > before) {
                QCOMPARE(firedAt, -1); // fires once
                QCOMPARE(fired() - before, 1);
                firedAt = i;
            }
        }
        QCOMPARE(firedAt, expect);
        QCOMPARE(AppState::AlarmOn, expect < 0);
    }

    void jumpBackAfterArmingFiresAtNextOccurrence()
    {
        // Armed at 07:40 for 07:30: not due until tomorrow; the clock is
        // then set back to 07:25, and the alarm rings at 07:30 today.
        tickAt(at(1, 7, 40, 0));
        arm0730();
        tickAt(at(1, 7, 40, 1));
        QCOMPARE(fired(), 0);
        // Stepping back to 07:25 puts today's 07:30 ahead again, so reaching it counts as the
        // occurrence.
        tickAt(at(1, 7, 25, 0));
        tickAt(at(1, 7, 29, 59));
        QCOMPARE(fired(), 0);
        tickAt(at(1, 7, 30, 0));
        QCOMPARE(fired(), 1);
        QVERIFY(!AppState::AlarmOn);
    }

    // Armed at 08:00 for 07:30, the next seconds and day 2's 07:29:59 stay quiet, and only day 2
    // at 07:30 rings.
    void passedTimeWaitsForTomorrow()
    {
        tickAt(at(1, 8, 0, 0));
        arm0730();
        for (int s = 1; s < 5; ++s)
            tickAt(at(1, 8, 0, s));
        tickAt(at(2, 7, 29, 59));
        QCOMPARE(fired(), 0);
        tickAt(at(2, 7, 30, 0));
        QCOMPARE(fired(), 1);
    }

    // With the default player, the sound path goes to the shell as its only argument and nothing
    // reaches the program's player. The note shows Msg.txt with CRLF made into one newline, and
    // its character at position 1 is bold red. frmAlarm never loads, and the alarm is disarmed.
    void defaultPlayerOpensSoundAndShowsNote()
    {
        platform::saveFileAtomic(env->file(QStringLiteral("Msg.txt")), "Alarm time: 07:30:00\r\nWake up");
        tickAt(at(1, 7, 29, 59));
        arm0730();
        tickAt(at(1, 7, 30, 0));
        QCOMPARE(env->shell.calls.size(), 1);
        QCOMPARE(env->shell.calls[0].args, QStringList{AlarmState::defaultSoundFile()});
        QCOMPARE(AppState::AlarmSoundFile, AlarmState::defaultSoundFile()); // kept afterwards
        QVERIFY(env->sound.played.isEmpty());
        xn *note = Forms::loaded<xn>();
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->Text1->toPlainText(), QStringLiteral("Alarm time: 07:30:00\nWake up"));
        QTextCursor c(note->Text1->document());
        c.setPosition(1);
        QVERIFY(c.charFormat().fontWeight() >= QFont::Bold);
        QCOMPARE(c.charFormat().foreground().color(), QColor(255, 0, 0));
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmAlarm")));
        QVERIFY(!AppState::AlarmOn);
    }

    // An existing chosen file is handed to the shell unchanged, and the program's player stays
    // silent.
    void chosenSoundIsOpened()
    {
        const QString bell = env->file(QStringLiteral("bell.mp3"));
        platform::saveFileAtomic(bell, "ID3");
        tickAt(at(1, 7, 29, 59));
        AlarmState::arm(QStringLiteral("07:30:00"), QTime(7, 30), bell);
        tickAt(at(1, 7, 30, 0));
        QCOMPARE(env->shell.calls.value(0).args, QStringList{bell});
        QVERIFY(env->sound.played.isEmpty());
    }

    // The chosen sound cannot be played by the desktop: the program's own
    // player plays "Alarm.wav" and the note says why. `handler` is what the
    // desktop's handler does: "none" (the file is missing, nothing is
    // started), "refused" (cannot start), "fails" (starts, then fails),
    // "plays".
    void soundFallsBackToAlarmWav_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("notice"); // empty: no fallback
        QTest::newRow("chosen file missing")
            << "none" << "The sound file \"bell.mp3\" was not found; \"Alarm.wav\" played instead.";
        QTest::newRow("handler cannot start")
            << "refused" << "The sound \"bell.mp3\" could not be played; \"Alarm.wav\" played instead.";
        QTest::newRow("handler fails") << "fails"
                                       << "The sound \"bell.mp3\" could not be played; \"Alarm.wav\" played instead.";
        QTest::newRow("handler plays it") << "plays" << "";
    }
    // bell.mp3 is written unless the case is "none", and a shell result of false stands for a
    // handler that cannot start. For "fails" and "plays", the fallback waits for handlerEnded.
    // Only a failure then plays Alarm.wav, once and not looping, and appends the notice to the
    // note after a blank line.
    void soundFallsBackToAlarmWav()
    {
        QFETCH(QString, handler);
        QFETCH(QString, notice);
        const QString bell = env->file(QStringLiteral("bell.mp3"));
        if (handler != QLatin1String("none"))
            platform::saveFileAtomic(bell, "ID3");
        platform::saveFileAtomic(env->file(QStringLiteral("Msg.txt")), "Alarm time: 07:30:00\r\nWake up");
        env->shell.result = handler != QLatin1String("refused");
        tickAt(at(1, 7, 29, 59));
        AlarmState::arm(QStringLiteral("07:30:00"), QTime(7, 30), bell);
        tickAt(at(1, 7, 30, 0));
        // When the file is missing, nothing is handed to the shell.
        QCOMPARE(env->shell.calls.size(), handler == QLatin1String("none") ? 0 : 1);
        if (handler == QLatin1String("fails") || handler == QLatin1String("plays")) {
            QVERIFY(env->sound.played.isEmpty()); // not before the handler is done
            env->shell.handlerEnded(handler == QLatin1String("plays"));
        }
        xn *note = Forms::loaded<xn>();
        QVERIFY(note && note->isVisible());
        if (notice.isEmpty()) {
            QVERIFY(env->sound.played.isEmpty());
            QCOMPARE(note->Text1->toPlainText(), QStringLiteral("Alarm time: 07:30:00\nWake up"));
            return;
        }
        QCOMPARE(env->sound.played, QStringList{AlarmState::defaultSoundFile()});
        QVERIFY(!env->sound.looping);
        QCOMPARE(note->Text1->toPlainText(), "Alarm time: 07:30:00\nWake up\n\n" + notice);
        QVERIFY(!AppState::AlarmOn);
    }

    // The program's own player: a chosen file that has gone plays
    // "Alarm.wav" rather than a beep.
    void malvorinPlayerWithMissingSoundPlaysAlarmWav()
    {
        // Player1 True with Player2 False selects the program's own player, which opens frmAlarm
        // and plays looping instead of calling the shell.
        regSave(QStringLiteral("Media"), QStringLiteral("Player1"), QStringLiteral("True"));
        regSave(QStringLiteral("Media"), QStringLiteral("Player2"), QStringLiteral("False"));
        tickAt(at(1, 7, 29, 59));
        AlarmState::arm(QStringLiteral("07:30:00"), QTime(7, 30), env->file(QStringLiteral("gone.wav")));
        tickAt(at(1, 7, 30, 0));
        QCOMPARE(env->sound.played, QStringList{AlarmState::defaultSoundFile()});
        QVERIFY(env->sound.looping);
        QCOMPARE(Forms::loaded<frmAlarm>()->notice(),
                 QStringLiteral("The sound file \"gone.wav\" was not found; \"Alarm.wav\" played instead."));
    }

    // The program's own player tries the chosen sound; when the player
    // says it cannot play it, "Alarm.wav" rings instead and the player's
    // face says why.
    void malvorinPlayerFallsBackWhenChosenSoundFails()
    {
        regSave(QStringLiteral("Media"), QStringLiteral("Player1"), QStringLiteral("True"));
        regSave(QStringLiteral("Media"), QStringLiteral("Player2"), QStringLiteral("False"));
        const QString bell = env->file(QStringLiteral("bell.mp3"));
        platform::saveFileAtomic(bell, "ID3\x04");
        tickAt(at(1, 7, 29, 59));
        AlarmState::arm(QStringLiteral("07:30:00"), QTime(7, 30), bell);
        tickAt(at(1, 7, 30, 0));
        frmAlarm *player = Forms::loaded<frmAlarm>();
        QVERIFY(player && player->isVisible());
        QCOMPARE(env->sound.played, QStringList{bell});
        QCOMPARE(player->notice(), QString());
        // fail reports an error for the sound now playing. Its reason is quoted in the notice in
        // brackets, and the player moves on to Alarm.wav.
        env->sound.fail(QStringLiteral("it is not a WAVE sound"));
        QCOMPARE(env->sound.played, (QStringList{bell, AlarmState::defaultSoundFile()}));
        QVERIFY(env->sound.playing && env->sound.looping);
        QCOMPARE(player->notice(), QStringLiteral("The sound \"bell.mp3\" could not be played (it is not a WAVE "
                                                  "sound); \"Alarm.wav\" played instead."));
        // "Alarm.wav" failing in turn starts nothing more.
        env->sound.fail(QStringLiteral("it holds no sound"));
        // There are still two plays, so no third attempt follows the failure of Alarm.wav.
        QCOMPARE(env->sound.played.size(), 2);
        player->close();
        QVERIFY(!env->sound.playing);
    }

    // What the notice says when the chosen sound did not play depends on
    // what the sound player tells of "Alarm.wav" and of the machine before
    // playing it: never that a sound played that could not be heard. Both
    // players: the desktop's (the note) and the program's own (its face).
    // `chosen`: "" for none ("Alarm.wav"), "bell.mp3" (there), "gone.mp3"
    // (missing); the desktop's handler fails on whatever it is given.
    void noticeSaysWhatPlayed_data()
    {
        QTest::addColumn<bool>("ownPlayer");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("noOutput");     // Sound::whyNoOutput
        QTest::addColumn<QString>("alarmWavWhy");  // Sound::whyNotPlayable("Alarm.wav")
        QTest::addColumn<QString>("chosenWhy");    // Sound::whyNotPlayable(chosen)
        QTest::addColumn<QString>("notice");
        const QString noDevice = "no sound device could be opened (Connection refused)";
        QTest::newRow("desktop: Alarm.wav fails there, ours plays it")
            << false << "" << "" << "" << ""
            << "The desktop's player could not play \"Alarm.wav\"; the program's own player played it.";
        QTest::newRow("desktop: Alarm.wav fails there, no device")
            << false << "" << noDevice << "" << ""
            << "The desktop's player could not play \"Alarm.wav\", and no sound device could be opened (Connection "
               "refused), so the alarm could not sound.";
        QTest::newRow("desktop: Alarm.wav fails there and here")
            << false << "" << "" << "it is silent" << ""
            << "The desktop's player could not play \"Alarm.wav\"; the program's own player could not play it "
               "either (it is silent).";
        QTest::newRow("desktop: chosen fails, no device")
            << false << "bell.mp3" << noDevice << "" << ""
            << "The sound \"bell.mp3\" could not be played, and no sound device could be opened (Connection "
               "refused), so the alarm could not sound.";
        QTest::newRow("desktop: chosen missing, no device")
            << false << "gone.mp3" << noDevice << "" << ""
            << "The sound file \"gone.mp3\" was not found, and no sound device could be opened (Connection "
               "refused), so the alarm could not sound.";
        QTest::newRow("desktop: chosen fails, Alarm.wav cannot play")
            << false << "bell.mp3" << "" << "it is silent" << ""
            << "The sound \"bell.mp3\" could not be played; \"Alarm.wav\" could not be played either (it is "
               "silent).";
        QTest::newRow("own: no device") << true << "bell.mp3" << noDevice << "" << ""
                                        << "No sound device could be opened (Connection refused), so the alarm "
                                           "could not sound.";
        QTest::newRow("own: no device, nothing chosen")
            << true << "" << noDevice << "" << ""
            << "No sound device could be opened (Connection refused), so the alarm could not sound.";
        QTest::newRow("own: chosen cannot play") << true << "bell.mp3" << "" << "" << "it holds no sound"
                                                 << "The sound \"bell.mp3\" could not be played (it holds no sound); "
                                                    "\"Alarm.wav\" played instead.";
        QTest::newRow("own: neither can play")
            << true << "bell.mp3" << "" << "it is silent" << "it holds no sound"
            << "The sound \"bell.mp3\" could not be played (it holds no sound); \"Alarm.wav\" could not be played "
               "either (it is silent).";
        QTest::newRow("own: chosen missing, no device")
            << true << "gone.mp3" << noDevice << "" << ""
            << "No sound device could be opened (Connection refused), so the alarm could not sound.";
    }
    // The fake sound gives noOutput as the reason no device opens, and per-file reasons through
    // unplayable, where an empty reason means the file plays. The shell accepts every call, and
    // any handler it started is then failed, so the desktop path always ends in the fallback.
    void noticeSaysWhatPlayed()
    {
        QFETCH(bool, ownPlayer);
        QFETCH(QString, chosen);
        QFETCH(QString, noOutput);
        QFETCH(QString, alarmWavWhy);
        QFETCH(QString, chosenWhy);
        QFETCH(QString, notice);
        regSave(QStringLiteral("Media"), QStringLiteral("Player1"), ownPlayer ? QStringLiteral("True") : QStringLiteral("False"));
        regSave(QStringLiteral("Media"), QStringLiteral("Player2"), ownPlayer ? QStringLiteral("False") : QStringLiteral("True"));
        const QString path = chosen.isEmpty() ? QString() : env->file(chosen);
        if (chosen == QLatin1String("bell.mp3"))
            platform::saveFileAtomic(path, "ID3");
        env->sound.noOutput = noOutput;
        // Alarm.wav is entered in every row, even with an empty reason, so each row sets its
        // playability explicitly.
        env->sound.unplayable.insert(AlarmState::defaultSoundFile(), alarmWavWhy);
        if (!path.isEmpty())
            env->sound.unplayable.insert(path, chosenWhy);
        platform::saveFileAtomic(env->file(QStringLiteral("Msg.txt")), "Alarm time: 07:30:00\r\nWake up");
        env->shell.result = true;
        tickAt(at(1, 7, 29, 59));
        AlarmState::arm(QStringLiteral("07:30:00"), QTime(7, 30), path);
        tickAt(at(1, 7, 30, 0));
        if (ownPlayer) {
            frmAlarm *player = Forms::loaded<frmAlarm>();
            QVERIFY(player && player->isVisible());
            QCOMPARE(player->notice(), notice);
            // Only "Alarm.wav", or the system's beep in its name.
            QCOMPARE(env->sound.played, QStringList{AlarmState::defaultSoundFile()});
            QVERIFY(env->sound.looping);
            return;
        }
        // A missing chosen file starts no handler, so only a handler that is still pending is
        // ended as failed.
        if (!env->shell.pending.isEmpty())
            env->shell.handlerEnded(false);
        xn *note = Forms::loaded<xn>();
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->Text1->toPlainText(), "Alarm time: 07:30:00\nWake up\n\n" + notice);
        // Even when the notice says no device could be opened, Alarm.wav was still handed to the
        // sound player once.
        QCOMPARE(env->sound.played, QStringList{AlarmState::defaultSoundFile()});
    }

    // The desktop's handler plays the sound for seconds and then fails; the
    // user has closed the alarm note meanwhile: no second alarm, no note
    // without the message. A handler failing while the note stands adds
    // the reason to that note (soundFallsBackToAlarmWav).
    void lateHandlerFailureAfterNoteClosed()
    {
        const QString bell = env->file(QStringLiteral("bell.mp3"));
        platform::saveFileAtomic(bell, "ID3");
        platform::saveFileAtomic(env->file(QStringLiteral("Msg.txt")), "Alarm time: 07:30:00\r\nWake up");
        tickAt(at(1, 7, 29, 59));
        AlarmState::arm(QStringLiteral("07:30:00"), QTime(7, 30), bell);
        tickAt(at(1, 7, 30, 0));
        QCOMPARE(env->shell.calls.size(), 1);
        xn *note = Forms::loaded<xn>();
        QVERIFY(note && note->isVisible());
        // Clicking Image2 closes the note, and QTRY_VERIFY waits until the deferred deletion
        // unloads it.
        QTest::mouseClick(note->Image2, Qt::LeftButton);
        QTRY_VERIFY(!Forms::isLoaded(QStringLiteral("xn")));
        QCOMPARE(AppState::OpenStickerCount, 0);
        env->clock.set(at(1, 7, 30, 5));
        // The handler fails five seconds later with no note open. That failure must neither play
        // Alarm.wav nor open a note again.
        env->shell.handlerEnded(false);
        QCoreApplication::processEvents();
        QVERIFY(env->sound.played.isEmpty());
        QVERIFY(!Forms::isLoaded(QStringLiteral("xn")));
        QCOMPARE(AppState::OpenStickerCount, 0);
    }

    // A stored reminder no language reads is told about in a message; while
    // that message waits for the user, the alarm and the other reminders
    // still fire on their second.
    void unreadableReminderMessageHoldsNothing()
    {
        // A fixed English locale makes the ReminderKey::format text in the grid read the same on
        // every machine. Row 1 holds a key text that is expected to be unreadable, and row 3 a
        // 07:10 key followed by "Tea".
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QDate day(2026, 3, 1);
        GridModel list;
        const QStringList rows{"", "Blursday, Smarch 02, 2026/07:05:00", "odd",
                               ReminderKey::format(day, QTime(7, 10)), "Tea"};
        list.setSize(int(rows.size()), 1);
        for (int r = 0; r < rows.size(); ++r)
            list.setText(r, 0, rows.at(r));
        QVERIFY(GridFile::WriteGridFile(env->file(QStringLiteral("tmp2.brf")), list));
        ReminderCheck::instance().reset();
        ReminderCheck::install();
        ReminderCheck::LoadStoredReminders();
        QStringList notes;
        const auto savedNote = ReminderCheck::ShowReminderNote;
        ReminderCheck::ShowReminderNote = [&notes](const QString &m, const QString &) { notes << m; };
        // With the real message box, the prompt runs its own modal event loop, and the timer below
        // acts as the user inside that loop.
        platform::Prompts::install(nullptr); // the real message box

        QString told;
        int alarmsWhileOpen = -1, soundsWhileOpen = -1;
        QStringList notesWhileOpen;
        QTimer user;
        user.setInterval(20);
        // Every 20 ms the timer looks for a modal QMessageBox. Once one is up, it records the
        // box's text, ticks to 07:30 while the box is open, and counts the alarms, sounds and
        // notes so far. It then lets the sound finish and presses Return.
        connect(&user, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            user.stop();
            told = box->text();
            // The seconds go by while the message stands.
            tickAt(QDateTime(day, QTime(7, 30, 0)));
            alarmsWhileOpen = fired();
            soundsWhileOpen = int(env->sound.played.size());
            env->sound.finish();
            notesWhileOpen = notes;
            QTest::keyClick(box, Qt::Key_Return);
        });
        user.start();
        env->clock.set(QDateTime(day, QTime(7, 0, 0)));
        arm0730();
        tickAt(QDateTime(day, QTime(7, 0, 1)));
        // The tick at 07:00:01 raises the message, and QTRY waits until its text was read and the
        // box has closed.
        QTRY_VERIFY(!told.isEmpty() && !QApplication::activeModalWidget());

        // The prompts, note hook and locale are restored before any check below, so a failing
        // comparison leaves no global state changed for later cases.
        platform::Prompts::install(&env->prompts);
        ReminderCheck::ShowReminderNote = savedNote;
        QLocale::setDefault(QLocale::system());
        ReminderCheck::instance().reset();
        QVERIFY(told.startsWith(QStringLiteral("A stored reminder could not be read")));
        // The alarm fired, its sound played and the readable reminder showed while the message was
        // still open.
        QCOMPARE(alarmsWhileOpen, 1);
        QCOMPARE(soundsWhileOpen, 1);
        QCOMPARE(notesWhileOpen, QStringList{QStringLiteral("Tea")});
    }

    // The program's own player loops the chosen file until its window is closed. It calls no
    // shell, opens no note, and loads frmOptions without showing it; after deferred deletes,
    // frmAlarm is unloaded.
    void malvorinPlayerRingsUntilClosed()
    {
        regSave(QStringLiteral("Media"), QStringLiteral("Player1"), QStringLiteral("True"));
        regSave(QStringLiteral("Media"), QStringLiteral("Player2"), QStringLiteral("False"));
        tickAt(at(1, 7, 29, 59));
        const QString bell = env->file(QStringLiteral("bell.wav"));
        platform::saveFileAtomic(bell, "RIFF");
        AlarmState::arm(QStringLiteral("07:30:00"), QTime(7, 30), bell);
        tickAt(at(1, 7, 30, 0));
        frmAlarm *player = Forms::loaded<frmAlarm>();
        QVERIFY(player && player->isVisible());
        QCOMPARE(env->sound.played, QStringList{bell});
        QVERIFY(env->sound.playing && env->sound.looping);
        QVERIFY(env->shell.calls.isEmpty());
        QVERIFY(!Forms::isLoaded(QStringLiteral("xn")));
        QVERIFY(!Forms::loaded<frmOptions>()->isVisible()); // read unseen
        QVERIFY(!AppState::AlarmOn);
        player->close();
        QVERIFY(!env->sound.playing);
        flushDeletes();
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmAlarm")));
    }

    void malvorinPlayerWithoutChosenSoundPlaysAlarmWav()
    {
        regSave(QStringLiteral("Media"), QStringLiteral("Player1"), QStringLiteral("True"));
        regSave(QStringLiteral("Media"), QStringLiteral("Player2"), QStringLiteral("False"));
        tickAt(at(1, 7, 29, 59));
        arm0730();
        tickAt(at(1, 7, 30, 0));
        QCOMPARE(env->sound.played, QStringList{AlarmState::defaultSoundFile()});
    }

    // With both flags False, the alarm takes the default player's path: one shell call and an xn
    // note.
    void neitherPlayerStoredActsAsDefault()
    {
        regSave(QStringLiteral("Media"), QStringLiteral("Player1"), QStringLiteral("False"));
        regSave(QStringLiteral("Media"), QStringLiteral("Player2"), QStringLiteral("False"));
        tickAt(at(1, 7, 29, 59));
        arm0730();
        tickAt(at(1, 7, 30, 0));
        QCOMPARE(env->shell.calls.size(), 1);
        QVERIFY(Forms::isLoaded(QStringLiteral("xn")));
    }

    // Without Msg.txt the note shows only the alarm-time line. The alarm is disarmed, so day 2 at
    // 07:30 adds no second call.
    void missingMessageStillShowsNoteAndDisarms()
    {
        tickAt(at(1, 7, 29, 59));
        arm0730();
        tickAt(at(1, 7, 30, 0));
        xn *note = Forms::loaded<xn>();
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->Text1->toPlainText(), QStringLiteral("Alarm time: 07:30:00"));
        QVERIFY(!AppState::AlarmOn);
        tickAt(at(2, 7, 30, 0));
        QCOMPARE(fired(), 1);
    }

    // A firing while the first note is open reuses that xn, keeping its number and the sticker
    // count, and replaces its text. Once it is closed and deleted, the next firing makes a new
    // note numbered one higher.
    void alarmNoteReusedThenRecreated()
    {
        platform::saveFileAtomic(env->file(QStringLiteral("Msg.txt")), "first");
        tickAt(at(1, 7, 29, 59));
        arm0730();
        tickAt(at(1, 7, 30, 0));
        xn *note = Forms::loaded<xn>();
        QVERIFY(note);
        const int number = note->number();
        QCOMPARE(AppState::OpenStickerCount, 1);

        platform::saveFileAtomic(env->file(QStringLiteral("Msg.txt")), "second");
        arm0730();
        tickAt(at(2, 7, 30, 0));
        QCOMPARE(Forms::loaded<xn>(), note);
        QCOMPARE(note->number(), number);
        QCOMPARE(note->Text1->toPlainText(), QStringLiteral("second"));
        QCOMPARE(AppState::OpenStickerCount, 1);

        note->Image2_Click();
        flushDeletes();
        QCOMPARE(AppState::OpenStickerCount, 0);
        QVERIFY(!Forms::isLoaded(QStringLiteral("xn")));
        arm0730();
        tickAt(at(3, 7, 30, 0));
        QVERIFY(Forms::loaded<xn>());
        QCOMPARE(Forms::loaded<xn>()->number(), number + 1);
        QCOMPARE(AppState::OpenStickerCount, 1);
    }

    // Firing empties the start window's alarm label, while lblVreme is left with text.
    void startWindowLabelEmptiedOnFiring()
    {
        frmStart *start = Forms::get<frmStart>();
        start->lblAlarm = QStringLiteral("07:30:00");
        tickAt(at(1, 7, 29, 59));
        arm0730();
        tickAt(at(1, 7, 30, 0));
        QVERIFY(start->lblAlarm.isEmpty());
        QVERIFY(!start->lblVreme.isEmpty());
    }

    // Two ticks in the same second run the reminder step once. The jump to 07:00:03 then gives one
    // span from 07:00:01, the second after the last one checked, through 07:00:03.
    void reminderStepSeesEachSecondOnce()
    {
        QList<CheckSpan> spans;
        ReminderCheckStep = [&] { spans << CurrentCheckSpan(); };
        tickAt(at(1, 7, 0, 0));
        tickAt(at(1, 7, 0, 0));
        tickAt(at(1, 7, 0, 3));
        QCOMPARE(spans.size(), 2);
        QCOMPARE(spans[0].first, at(1, 7, 0, 0));
        QCOMPARE(spans[1].first, at(1, 7, 0, 1));
        QCOMPARE(spans[1].last, at(1, 7, 0, 3));
    }

    // However many owners have the check switched on, each second is
    // checked once and the alarm fires once.
    void twoOwnersFireOnce()
    {
        frmStart *start = Forms::get<frmStart>();
        CheckTimerSwitch other(nullptr, nullptr);
        // In manual mode the test drives CheckTimer::tick itself. With two switches on, two ticks
        // at the same second must still fire once.
        CheckTimer::setManual(true);
        start->Timer23.start();
        other.start();
        QCOMPARE(CheckTimer::switchesOn(), 2);
        tickAt(at(1, 7, 29, 59));
        arm0730();
        env->clock.set(at(1, 7, 30, 0));
        CheckTimer::tick();
        CheckTimer::tick();
        QCOMPARE(fired(), 1);
        // Stopping both switches and leaving manual mode returns the shared CheckTimer to its
        // normal state for later cases.
        other.stop();
        start->Timer23.stop();
        CheckTimer::setManual(false);
    }
};

QTEST_MAIN(AlarmCheckTest)
#include "tst_alarmcheck.moc"
