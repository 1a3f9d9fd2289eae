#include "TestEnv.h"
#include "helper_lists.h"
#include "core/AppState.h"
#include "core/Check.h"
#include "core/Forms.h"
#include "core/GridFile.h"
#include "core/ReminderCheck.h"
#include "core/ReminderKey.h"
#include "core/frmStart.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {
const QDate kDay(2026, 3, 2);
QString key(int h, int m) { return ReminderKey::format(kDay, QTime(h, m)); }
QString keyOn(const QDate &d, int h, int m) { return ReminderKey::format(d, QTime(h, m)); }
} // namespace

// The reminder step as the program runs it: "tmp2.brf" from an earlier run
// loaded at start, the check driven second by second by the test clock.
class TestReminderFiring : public QObject {
    Q_OBJECT
    TestEnv *env = nullptr;
    QStringList notes;
    std::function<void(const QString &)> savedNote;

    void start(const QDateTime &now, const QStringList &rows)
    {
        env->clock.set(now);
        writeList(env->file("tmp2.brf"), rows);
        ReminderCheck::install();
        Forms::get<frmStart>()->Form_Load();
        Forms::get<frmStart>()->Timer23.stop(); // the test drives the ticks
    }
    void tickAt(const QTime &t)
    {
        env->clock.set(QDateTime(kDay, t));
        CheckAlarmAndReminders();
    }
    QString tmp2() const { return env->file("tmp2.brf"); }
    GridModel &ms2() { return Forms::get<frmStart>()->MS2; }

private slots:
    void init()
    {
        env = new TestEnv;
        notes.clear();
        GridFile::resetDamageMemory();
        ReminderCheck::instance().reset();
        ResetCheck();
        savedNote = ReminderCheck::ShowReminderNote;
        ReminderCheck::ShowReminderNote = [this](const QString &m) { notes << ReminderCheck::noteText(m); };
        frmStart::showHub = [] {};
        frmStart::hubToTray = [] {};
    }
    void cleanup()
    {
        ReminderCheck::ShowReminderNote = savedNote;
        delete env;
    }

    void firesAfterRestart()
    {
        start(QDateTime(kDay, QTime(14, 4, 30)), {"", key(14, 5), "Dentist", key(16, 0), "Call mum"});
        QVERIFY(AppState::RemindPending);
        QCOMPARE(ms2().rows(), 5);

        tickAt(QTime(14, 4, 59));
        QVERIFY(env->sound.played.isEmpty());
        tickAt(QTime(14, 5, 0));
        QCOMPARE(env->sound.played.size(), 1);
        QVERIFY(env->sound.played.first().endsWith("Alarm.wav"));
        QVERIFY(notes.isEmpty()); // the note follows the sound
        tickAt(QTime(14, 5, 1));  // no second start while it plays
        QCOMPARE(env->sound.played.size(), 1);

        env->sound.finish();
        QCOMPARE(notes, QStringList{"REMINDER:\n\nDentist"});
        QCOMPARE(rowsOf(ms2()), (QStringList{"", key(16, 0), "Call mum"}));
        QCOMPARE(fileRows(tmp2()), (QStringList{"", key(16, 0), "Call mum"}));
        QVERIFY(AppState::RemindPending);

        tickAt(QTime(14, 5, 2));
        QCOMPARE(env->sound.played.size(), 1); // fired once only
        tickAt(QTime(16, 0, 0));
        env->sound.finish();
        QCOMPARE(notes.size(), 2);
        QCOMPARE(notes.last(), QStringLiteral("REMINDER:\n\nCall mum"));
        QCOMPARE(fileRows(tmp2()), QStringList{""});
        QCOMPARE(QFile(tmp2()).size(), qint64(10)); // " 1  1 " CR LF, CR LF
        QVERIFY(!AppState::RemindPending);
    }

    void firesInSkippedSecond()
    {
        start(QDateTime(kDay, QTime(9, 0)), {"", key(9, 30), "Meeting"});
        tickAt(QTime(9, 29, 59));
        tickAt(QTime(9, 30, 2)); // seconds 00 and 01 never came
        QCOMPARE(env->sound.played.size(), 1);
        env->sound.finish();
        QCOMPARE(notes, QStringList{"REMINDER:\n\nMeeting"});
        QCOMPARE(fileRows(tmp2()), QStringList{""});
    }

    void firesWhenMissedWhileClosed()
    {
        start(QDateTime(kDay, QTime(8, 0)), {"", keyOn(kDay.addDays(-1), 20, 0), "Yesterday", key(23, 0), "Later"});
        tickAt(QTime(8, 0, 1));
        env->sound.finish();
        QCOMPARE(notes, QStringList{"REMINDER:\n\nYesterday"});
        QCOMPARE(fileRows(tmp2()), (QStringList{"", key(23, 0), "Later"}));
    }

    void twoOfOneMinuteBothFire()
    {
        start(QDateTime(kDay, QTime(10, 0)), {"", key(10, 15), "First", key(10, 15), "Second"});
        tickAt(QTime(10, 15, 0));
        env->sound.finish();
        QCOMPARE(fileRows(tmp2()), (QStringList{"", key(10, 15), "Second"}));
        tickAt(QTime(10, 15, 1));
        env->sound.finish();
        QCOMPARE(notes, (QStringList{"REMINDER:\n\nFirst", "REMINDER:\n\nSecond"}));
        QCOMPARE(fileRows(tmp2()), QStringList{""});
        QCOMPARE(rowsOf(ms2()), QStringList{""});
        QVERIFY(!AppState::RemindPending);
    }

    // A message that reads like a key is a text row, never a key.
    void messageEqualToKey()
    {
        start(QDateTime(kDay, QTime(11, 0)), {"", key(12, 0), key(11, 30), key(11, 30), "Real one"});
        tickAt(QTime(11, 30, 0));
        env->sound.finish();
        QCOMPARE(notes, QStringList{"REMINDER:\n\nReal one"});
        QCOMPARE(fileRows(tmp2()), (QStringList{"", key(12, 0), key(11, 30)}));
        // only its own key: a text row equal to a due key does not fire
        tickAt(QTime(11, 45, 0));
        QCOMPARE(env->sound.played.size(), 1);
        tickAt(QTime(12, 0, 0));
        env->sound.finish();
        QCOMPARE(notes.last(), "REMINDER:\n\n" + key(11, 30));
        QCOMPARE(fileRows(tmp2()), QStringList{""});
    }

    // Keys that can never fire stay where they are and block nothing.
    void invalidKeysStay()
    {
        start(QDateTime(kDay, QTime(7, 0)), {"", "Monday, March 02, 2026/7:5:00", "old", key(7, 10), "good"});
        tickAt(QTime(7, 10, 0));
        env->sound.finish();
        QCOMPARE(notes, QStringList{"REMINDER:\n\ngood"});
        QCOMPARE(fileRows(tmp2()), (QStringList{"", "Monday, March 02, 2026/7:5:00", "old"}));
    }

    // A sound that never reports its end does not hold the reminders up.
    void soundWithoutEnd()
    {
        ReminderCheck::soundTimeoutMs = 50;
        start(QDateTime(kDay, QTime(6, 0)), {"", key(6, 0), "Wake"});
        tickAt(QTime(6, 0, 0));
        QTRY_COMPARE(notes, QStringList{"REMINDER:\n\nWake"});
        ReminderCheck::soundTimeoutMs = 20000;
        QCOMPARE(fileRows(tmp2()), QStringList{""});
    }

    void nothingStored()
    {
        start(QDateTime(kDay, QTime(6, 0)), {""});
        QFile::remove(tmp2());
        Forms::unloadAll();
        Forms::get<frmStart>()->Form_Load();
        QVERIFY(!AppState::RemindPending);
        tickAt(QTime(6, 0, 0));
        QVERIFY(env->sound.played.isEmpty());
        QVERIFY(!QFile::exists(tmp2()));
    }
};

QTEST_MAIN(TestReminderFiring)
#include "tst_reminderfiring.moc"
