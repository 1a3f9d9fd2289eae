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
#include <QLocale>
#include <QSignalSpy>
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
    std::function<void(const QString &, const QString &)> savedNote;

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
        // Keys and notes in English names whatever the desktop speaks.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        notes.clear();
        GridFile::resetDamageMemory();
        ReminderCheck::instance().reset();
        ResetCheck();
        savedNote = ReminderCheck::ShowReminderNote;
        ReminderCheck::ShowReminderNote = [this](const QString &m, const QString &due) {
            notes << ReminderCheck::noteText(m, due);
        };
        frmStart::showHub = [] {};
        frmStart::hubToTray = [] {};
    }
    void cleanup()
    {
        ReminderCheck::ShowReminderNote = savedNote;
        QLocale::setDefault(QLocale::system());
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
        QCOMPARE(notes, QStringList{"REMINDER:\nSunday, March 01, 2026 20:00\n\nYesterday"});
        QCOMPARE(fileRows(tmp2()), (QStringList{"", key(23, 0), "Later"}));
    }

    void twoOfOneMinuteBothFire()
    {
        start(QDateTime(kDay, QTime(10, 0)), {"", key(10, 15), "First", key(10, 15), "Second"});
        tickAt(QTime(10, 15, 0));
        QCOMPARE(env->sound.played.size(), 1); // one sound for both
        env->sound.finish();
        tickAt(QTime(10, 15, 1));
        QCOMPARE(env->sound.played.size(), 1);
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

    // Keys that can never fire are told about once, stay where they are
    // and block nothing.
    void invalidKeysStay()
    {
        start(QDateTime(kDay, QTime(7, 0)),
              {"", "Monday, March 02, 2026/7:5:00", "old", "Blursday, Smarch 02, 2026/07:05:00", "odd", key(7, 10),
               "good"});
        tickAt(QTime(7, 0, 1));
        QTRY_COMPARE(env->prompts.shown.size(), 1);
        QCOMPARE(env->prompts.shown.at(0).icon, int(platform::Prompts::Exclamation));
        const QString told = env->prompts.shown.at(0).text;
        QVERIFY(told.startsWith("2 stored reminders could not be read"));
        QVERIFY(told.contains("Monday, March 02, 2026/7:5:00\nold"));
        QVERIFY(told.contains("Blursday, Smarch 02, 2026/07:05:00\nodd"));
        tickAt(QTime(7, 10, 0));
        env->sound.finish();
        QCOMPARE(notes, QStringList{"REMINDER:\n\ngood"});
        QCOMPARE(fileRows(tmp2()),
                 (QStringList{"", "Monday, March 02, 2026/7:5:00", "old", "Blursday, Smarch 02, 2026/07:05:00", "odd"}));
        tickAt(QTime(7, 11, 0));
        QCoreApplication::processEvents();
        QCOMPARE(env->prompts.shown.size(), 1); // once, not again after the list changed
    }

    // A reminder that fires more than a minute late tells its due time.
    void lateNoteTellsDueTime_data()
    {
        QTest::addColumn<QDateTime>("due");
        QTest::addColumn<QDateTime>("firstTick"); // the program starts here
        QTest::addColumn<QString>("note");
        QTest::newRow("on its second") << QDateTime(kDay, QTime(12, 0)) << QDateTime(kDay, QTime(12, 0))
                                       << "REMINDER:\n\nLunch";
        QTest::newRow("a minute late") << QDateTime(kDay, QTime(12, 0)) << QDateTime(kDay, QTime(12, 1))
                                       << "REMINDER:\n\nLunch";
        QTest::newRow("a minute and a second late")
            << QDateTime(kDay, QTime(12, 0)) << QDateTime(kDay, QTime(12, 1, 1))
            << "REMINDER:\nMonday, March 02, 2026 12:00\n\nLunch";
        QTest::newRow("two hours late") << QDateTime(kDay, QTime(12, 0)) << QDateTime(kDay, QTime(14, 0))
                                        << "REMINDER:\nMonday, March 02, 2026 12:00\n\nLunch";
        QTest::newRow("days late") << QDateTime(kDay.addDays(-3), QTime(23, 59)) << QDateTime(kDay, QTime(8, 0))
                                   << "REMINDER:\nFriday, February 27, 2026 23:59\n\nLunch";
    }
    void lateNoteTellsDueTime()
    {
        QFETCH(QDateTime, due);
        QFETCH(QDateTime, firstTick);
        QFETCH(QString, note);
        start(firstTick.addSecs(-1), {"", ReminderKey::format(due), "Lunch"});
        env->clock.set(firstTick);
        CheckAlarmAndReminders();
        env->sound.finish();
        QCOMPARE(notes, QStringList{note});
        QCOMPARE(fileRows(tmp2()), QStringList{""});
    }

    // After a long time off five reminders are due at once: one sound, one
    // note listing them in time order, and the file is left empty.
    void fiveOverdueOneListing()
    {
        start(QDateTime(kDay, QTime(9, 0)),
              {"", keyOn(kDay.addDays(-1), 18, 0), "Gym", keyOn(kDay.addDays(-3), 8, 30), "Pay rent", key(8, 0),
               "Water plants", keyOn(kDay.addDays(-1), 9, 0), "Call Ana", key(8, 59), "Stand-up"});
        QSignalSpy fired(&ReminderCheck::instance(), &ReminderCheck::fired);
        tickAt(QTime(9, 0, 1));
        QCOMPARE(env->sound.played.size(), 1);
        QVERIFY(notes.isEmpty());
        env->sound.finish();
        QCOMPARE(notes, QStringList{"REMINDER:\n\n5 reminders are due:\n\n"
                                    "Friday, February 27, 2026 08:30\nPay rent\n\n"
                                    "Sunday, March 01, 2026 09:00\nCall Ana\n\n"
                                    "Sunday, March 01, 2026 18:00\nGym\n\n"
                                    "Monday, March 02, 2026 08:00\nWater plants\n\n"
                                    "Monday, March 02, 2026 08:59\nStand-up"});
        QCOMPARE(fired.size(), 5);
        QCOMPARE(fileRows(tmp2()), QStringList{""});
        QCOMPARE(rowsOf(ms2()), QStringList{""});
        QVERIFY(!AppState::RemindPending);
        for (int s = 2; s < 5; ++s)
            tickAt(QTime(9, 0, s));
        QCOMPARE(env->sound.played.size(), 1);
        QCOMPARE(notes.size(), 1);
    }

    // Up to three due at once come as their own notes, more as one list;
    // always one sound, and what is not due yet stays.
    void overdueTogether_data()
    {
        QTest::addColumn<int>("due");
        QTest::addColumn<bool>("separate"); // else one note lists them
        QTest::newRow("one") << 1 << true;
        QTest::newRow("two") << 2 << true;
        QTest::newRow("three") << 3 << true;
        QTest::newRow("four") << 4 << false;
        QTest::newRow("thirty") << 30 << false;
    }
    void overdueTogether()
    {
        QFETCH(int, due);
        QFETCH(bool, separate);
        QStringList rows{""};
        for (int i = 0; i < due; ++i)
            rows << keyOn(kDay.addDays(-3), 6, i) << QStringLiteral("Overdue %1").arg(i);
        rows << key(20, 0) << "Tonight";
        start(QDateTime(kDay, QTime(9, 0)), rows);
        tickAt(QTime(9, 0, 1));
        env->sound.finish();
        QCOMPARE(env->sound.played.size(), 1);
        const auto minute = [](int i) { return QStringLiteral("06:%1").arg(i, 2, 10, QLatin1Char('0')); };
        if (separate) {
            QStringList expected;
            for (int i = 0; i < due; ++i)
                expected << QStringLiteral("REMINDER:\nFriday, February 27, 2026 %1\n\nOverdue %2").arg(minute(i)).arg(i);
            QCOMPARE(notes, expected);
        } else {
            QCOMPARE(notes.size(), 1);
            QVERIFY(notes.at(0).startsWith(QStringLiteral("REMINDER:\n\n%1 reminders are due:\n\n").arg(due)));
            const QString listed = notes.at(0) + "\n\n";
            for (int i = 0; i < due; ++i)
                QCOMPARE(listed.count(QStringLiteral("2026 %1\nOverdue %2\n\n").arg(minute(i)).arg(i)), 1);
        }
        QCOMPARE(fileRows(tmp2()), (QStringList{"", key(20, 0), "Tonight"}));
    }

    // More due at once than the check holds ahead (thousands after a long
    // time off), written latest first among thousands still to come: all
    // the due ones go in one round, in time order; the rest stay, and the
    // next fires at its minute, alone.
    void thousandsDueAtOnce()
    {
        const int due = 2500, later = 2000;
        const QDateTime overdue(kDay.addDays(-10), QTime(0, 0));
        const QDateTime next(kDay, QTime(9, 1));
        QStringList rows{""}, staying{""};
        for (int i = due - 1; i >= 0; --i) {
            rows << ReminderKey::format(overdue.addSecs(60LL * i)) << QStringLiteral("Overdue %1").arg(i);
            if (i % 5 == 0) {
                const int j = i * later / due;
                for (int k = j; k < j + later / (due / 5); ++k) {
                    const QString k2 = ReminderKey::format(next.addSecs(60LL * (later - 1 - k)));
                    rows << k2 << QStringLiteral("Later %1").arg(later - 1 - k);
                    staying << k2 << QStringLiteral("Later %1").arg(later - 1 - k);
                }
            }
        }
        QCOMPARE(rows.size(), 1 + 2 * (due + later));
        start(QDateTime(kDay, QTime(9, 0)), rows);
        QSignalSpy fired(&ReminderCheck::instance(), &ReminderCheck::fired);
        tickAt(QTime(9, 0, 1));
        env->sound.finish();
        QCOMPARE(env->sound.played.size(), 1);
        QCOMPARE(fired.size(), due);
        QCOMPARE(notes.size(), 1);
        const QString note = notes.at(0);
        QVERIFY(note.startsWith(QStringLiteral("REMINDER:\n\n%1 reminders are due:\n\n").arg(due)));
        int at = 0;
        for (int i = 0; i < due; ++i) {
            const int found = note.indexOf(QStringLiteral("\nOverdue %1\n").arg(i), at);
            QVERIFY2(found > at || (i == due - 1 && note.endsWith(QStringLiteral("\nOverdue %1").arg(i))),
                     qPrintable(QStringLiteral("Overdue %1 is missing or out of order").arg(i)));
            at = qMax(at, found);
        }
        QCOMPARE(fileRows(tmp2()), staying);
        for (int s = 2; s < 60; ++s)
            tickAt(QTime(9, 0, s));
        QCOMPARE(env->sound.played.size(), 1);
        tickAt(QTime(9, 1, 0));
        env->sound.finish();
        QCOMPARE(env->sound.played.size(), 2);
        QCOMPARE(fired.size(), due + 1);
        QCOMPARE(notes.last(), QStringLiteral("REMINDER:\n\nLater 0"));
        QCOMPARE(fileRows(tmp2()).size(), staying.size() - 2);
    }

    // Keys written while the desktop spoke another language still fire.
    void keysOfAnotherLanguageFire_data()
    {
        QTest::addColumn<QLocale>("written");
        QTest::addColumn<QLocale>("running");
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("German keys, English desktop") << german << english;
        QTest::newRow("English keys, German desktop") << english << german;
        QTest::newRow("French keys, German desktop") << QLocale(QLocale::French, QLocale::France) << german;
    }
    void keysOfAnotherLanguageFire()
    {
        QFETCH(QLocale, written);
        QFETCH(QLocale, running);
        for (const QLocale &l : {written, running})
            if (l.monthName(3) == QLocale::c().monthName(3) && l.language() != QLocale::English)
                QSKIP(qPrintable("The month and day names of " + l.name() + " are not available here"));
        const QString dateFormat = QStringLiteral("dddd, MMMM dd, yyyy");
        const QString k1 = written.toString(kDay, dateFormat) + "/09:30:00";
        const QString k2 = written.toString(kDay.addDays(1), dateFormat) + "/09:30:00";
        QLocale::setDefault(running);
        QVERIFY(ReminderKey::format(kDay, QTime(9, 30)) != k1);
        start(QDateTime(kDay, QTime(9, 0)), {"", k1, "Today", k2, "Tomorrow"});
        tickAt(QTime(9, 29, 59));
        QVERIFY(env->sound.played.isEmpty());
        tickAt(QTime(9, 30, 0));
        env->sound.finish();
        QCOMPARE(notes, QStringList{"REMINDER:\n\nToday"});
        QCOMPARE(fileRows(tmp2()), (QStringList{"", k2, "Tomorrow"}));
        QVERIFY(env->prompts.shown.isEmpty()); // nothing reported as unreadable
    }

    // Clock changes of the zone: a time the clock skips fires when the clock
    // goes on after the gap, like a late reminder, and its note names the
    // time the key names; the times after it, and one the clock passes
    // twice, fire on their tick (the doubled one at its first passing) and
    // not a second before.
    void clockChanges_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QTime>("time"); // the key's, in Berlin
        QTest::addColumn<QDateTime>("fires"); // the moment, UTC
        QTest::addColumn<QDateTime>("notYet"); // nothing fires here yet
        QTest::addColumn<bool>("namesDue"); // the note tells the key's time
        const auto utc = [](const QDate &d, int h, int m) { return QDateTime(d, QTime(h, m), Qt::UTC); };
        for (const int year : {2026, 2027}) {
            // The last Sundays of March and October.
            const QDate spring = year == 2026 ? QDate(2026, 3, 29) : QDate(2027, 3, 28);
            const QDate autumn = year == 2026 ? QDate(2026, 10, 25) : QDate(2027, 10, 31);
            const auto row = [year](const char *name) -> QTestData & { return QTest::addRow("%d %s", year, name); };
            // 02:30 does not exist: the clock shows 03:00 at 01:00 UTC.
            row("skipped") << spring << QTime(2, 30) << utc(spring, 1, 0) << utc(spring, 0, 59) << true;
            row("skip's first minute") << spring << QTime(2, 0) << utc(spring, 1, 0) << utc(spring, 0, 59) << true;
            row("before the skip") << spring << QTime(1, 59) << utc(spring, 0, 59) << utc(spring, 0, 58) << false;
            row("just after the skip") << spring << QTime(3, 0) << utc(spring, 1, 0) << utc(spring, 0, 59) << false;
            row("after the skip") << spring << QTime(3, 30) << utc(spring, 1, 30) << utc(spring, 1, 29) << false;
            row("passed twice") << autumn << QTime(2, 30) << utc(autumn, 0, 30) << utc(autumn, 0, 29) << false;
            row("after the double hour") << autumn << QTime(3, 0) << utc(autumn, 2, 0) << utc(autumn, 1, 59) << false;
        }
    }
    void clockChanges()
    {
        QFETCH(QDate, day);
        QFETCH(QTime, time);
        QFETCH(QDateTime, fires);
        QFETCH(QDateTime, notYet);
        QFETCH(bool, namesDue);
        const Zone berlin("Europe/Berlin");
        const QString k = ReminderKey::format(day, time);
        const QString later = keyOn(day.addDays(1), 9, 0);
        start(QDateTime(day.addDays(-1), QTime(12, 0)), {"", k, "Due", later, "Later"});
        CheckAlarmAndReminders();
        QCoreApplication::processEvents(); // a report would come after the check
        QVERIFY2(env->prompts.shown.isEmpty(), qPrintable(env->prompts.messages().join('\n')));
        env->clock.set(notYet.addSecs(59));
        CheckAlarmAndReminders();
        QVERIFY(env->sound.played.isEmpty());
        env->clock.set(fires);
        CheckAlarmAndReminders();
        QCOMPARE(env->sound.played.size(), 1);
        env->sound.finish();
        const QString due = namesDue ? ReminderKey::dateText(day) + time.toString(" hh:mm") : QString();
        QCOMPARE(notes, QStringList{ReminderCheck::noteText("Due", due)});
        QCOMPARE(fileRows(tmp2()), (QStringList{"", later, "Later"}));
    }

    // A time the clock passes twice fires once: at its first passing, and
    // not again in the hour the clock repeats. Every second of the night,
    // as the check meets them.
    void doubledHourFiresOnce()
    {
        const Zone berlin("Europe/Berlin");
        const QDate autumn(2027, 10, 31);
        const QString k = ReminderKey::format(autumn, QTime(2, 30));
        start(QDateTime(autumn.addDays(-1), QTime(22, 0)), {"", k, "Once", keyOn(autumn, 9, 0), "Later"});
        QSignalSpy fired(&ReminderCheck::instance(), &ReminderCheck::fired);
        QList<QDateTime> firedAt;
        for (QDateTime t(autumn, QTime(0, 0), Qt::UTC); t < QDateTime(autumn, QTime(2, 0), Qt::UTC);
             t = t.addSecs(1)) {
            env->clock.set(t.toLocalTime());
            CheckAlarmAndReminders();
            if (env->sound.played.size() > firedAt.size()) {
                firedAt << t;
                env->sound.finish();
            }
        }
        QCOMPARE(firedAt, QList<QDateTime>{QDateTime(autumn, QTime(0, 30), Qt::UTC)});
        QCOMPARE(fired.size(), 1);
        QCOMPARE(notes, QStringList{"REMINDER:\n\nOnce"});
        QCOMPARE(fileRows(tmp2()), (QStringList{"", keyOn(autumn, 9, 0), "Later"}));
        QVERIFY(env->prompts.shown.isEmpty());
    }

    // A reminder keeps the time its key names when the zone of the machine
    // changes while the program runs (a journey): it fires at that time on
    // the new zone's clock.
    void zoneChangedWhileRunning()
    {
        const QDate day(2026, 7, 1);
        Zone zone("Europe/Berlin");
        start(QDateTime(day, QTime(8, 0)), {"", keyOn(day, 12, 0), "Lunch"});
        CheckAlarmAndReminders();
        const QDateTime noonInBerlin = QDateTime(day, QTime(12, 0)).toUTC();
        zone.set("America/New_York");
        env->clock.set(noonInBerlin.toUTC());
        CheckAlarmAndReminders();
        QVERIFY(env->sound.played.isEmpty());
        env->clock.set(QDateTime(day, QTime(11, 59, 59)));
        CheckAlarmAndReminders();
        QVERIFY(env->sound.played.isEmpty());
        env->clock.set(QDateTime(day, QTime(12, 0)));
        CheckAlarmAndReminders();
        env->sound.finish();
        QCOMPARE(notes, QStringList{"REMINDER:\n\nLunch"});
    }

    // A key read while the machine's zone has no gap there keeps its time
    // when the zone changes to one whose clock skips it: it fires when the
    // new zone's clock goes on after the gap, naming its own time.
    void zoneChangedToOneThatSkips()
    {
        const QDate spring(2027, 3, 28);
        Zone zone("America/New_York");
        start(QDateTime(spring.addDays(-1), QTime(12, 0)), {"", keyOn(spring, 2, 30), "Night"});
        CheckAlarmAndReminders();
        zone.set("Europe/Berlin");
        env->clock.set(QDateTime(spring, QTime(0, 59, 59), Qt::UTC).toLocalTime());
        CheckAlarmAndReminders();
        QCoreApplication::processEvents(); // a report would come after the check
        QVERIFY(env->sound.played.isEmpty());
        QVERIFY(env->prompts.shown.isEmpty());
        env->clock.set(QDateTime(spring, QTime(1, 0), Qt::UTC).toLocalTime());
        CheckAlarmAndReminders();
        env->sound.finish();
        QCOMPARE(notes, QStringList{ReminderCheck::noteText("Night", ReminderKey::dateText(spring) + " 02:30")});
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
