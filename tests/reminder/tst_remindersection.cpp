#include "FontDialogUser.h"
#include "TestEnv.h"
#include "helper_lists.h"
#include "components/QvCommand.h"
#include "core/AppState.h"
#include "core/Check.h"
#include "core/Closing.h"
#include "core/Forms.h"
#include "core/GridFile.h"
#include "core/ReminderCheck.h"
#include "core/ReminderKey.h"
#include "core/Settings.h"
#include "core/frmStart.h"
#include "core/frmdel1.h"
#include "platform/Paths.h"
#include "core/MouseLabel.h"
#include "reminder/HoverPicture.h"
#include "reminder/ReminderInstall.h"
#include "reminder/frmnotes1.h"
#include "reminder/ReminderContent.h"
#include "richtext/RichTextBox.h"
#include "richtext/RtfReader.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QPushButton>
#include <QTableView>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using P = platform::Prompts;

namespace {
const QDate kToday(2026, 3, 2);
} // namespace

class TestReminderContent : public QObject {
    Q_OBJECT
    TestEnv *env = nullptr;
    ReminderContent *w = nullptr;

    ReminderContent *open()
    {
        delete w;
        w = new ReminderContent;
        return w;
    }
    // The window opened, shown and active, as the user meets it.
    bool openActive()
    {
        open();
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            return false;
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    }
    void setTime(const QString &h, const QString &m)
    {
        w->Combo1->setEditText(h);
        w->Combo2->setEditText(m);
    }

    // A reminder composed as the user does it: message, Remind Me, time
    // typed, event message, OK (the calendar keeps today).
    void composeReminder(const QString &hour, const QString &minute, const QString &event)
    {
        w->show();
        QTest::keyClicks(w->rt1, "Call the bank");
        QTest::mouseClick(w->chkRemind, Qt::LeftButton);
        QVERIFY(w->Frame3->isVisibleTo(w));
        for (auto [box, text] : {std::pair{w->Combo1, hour}, std::pair{w->Combo2, minute}}) {
            QTest::keyClick(box->lineEdit(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box->lineEdit(), text);
        }
        QTest::keyClicks(w->rtMs2, event);
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        QVERIFY(w->Frame2->isVisibleTo(w));
    }

private slots:
    void init()
    {
        env = new TestEnv;
        env->clock.set(QDateTime(kToday, QTime(9, 0)));
        GridFile::resetDamageMemory();
        ReminderCheck::instance().reset();
        ResetCheck();
        Forms::get<frmStart>();
        w = nullptr;
    }
    void cleanup()
    {
        delete w;
        w = nullptr;
        delete env;
    }

    void firstStart()
    {
        open();
        QCOMPARE(rowsOf(w->MS1), QStringList{""});
        QCOMPARE(rowsOf(w->MS3), QStringList{""});
        QVERIFY(w->pageActive(2));
        QVERIFY(!w->pageActive(0) && !w->pageActive(1));
        QCOMPARE(w->Label5->text(), QStringLiteral("00:00:00"));
        QCOMPARE(w->rt1->font().family(), QStringLiteral("Arial"));
        QCOMPARE(w->rt1->font().pointSizeF(), 8.0);
        QCOMPARE(w->MonthView1->selectedDate(), kToday);
        QCOMPARE(w->Combo1->count(), 24);
        QCOMPARE(w->Combo2->itemText(59), QStringLiteral("59"));
        QVERIFY(w->Frame2->isVisibleTo(w) && !w->Frame3->isVisibleTo(w) && !w->Frame1->isVisibleTo(w));
        QVERIFY(env->prompts.shown.isEmpty());
    }

    // The time boxes while typing, then OK pads them.
    void typedTimeThenOk()
    {
        open();
        w->chkRemind->click();
        QVERIFY(w->Frame3->isVisibleTo(w));
        QVERIFY(!w->imgSave->isEnabled());
        w->Combo1->setEditText("7");
        QCOMPARE(w->Label5->text(), QStringLiteral("7:00:00"));
        w->Combo2->setEditText("5");
        QCOMPARE(w->Label5->text(), QStringLiteral("7:5:00"));
        QVERIFY(w->ReminderOK());
        QCOMPARE(w->Label5->text(), QStringLiteral("07:05:00"));
        QCOMPARE(w->Combo1->currentText(), QStringLiteral("07"));
        QCOMPARE(w->rtMs2->text(), QStringLiteral("Message not set"));
        QVERIFY(w->imgSave->isEnabled());
        w->rt1->setText("Body");
        env->prompts.messageAnswers = {P::Yes}; // 07:05 has passed at nine: saved anyway
        QVERIFY(w->SaveMessage());
        QCOMPARE(rowsOf(w->MS3), (QStringList{"", ReminderKey::dateText(kToday) + "/07:05:00", "Message not set"}));
    }

    // A time already gone asks before it is saved; No keeps everything as
    // it was, Yes saves (and the check fires it at once).
    void pastTimeAsks_data()
    {
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::addColumn<bool>("asked");
        QTest::newRow("untouched midnight") << "00" << "00" << true;
        QTest::newRow("a minute ago") << "09" << "14" << true;
        QTest::newRow("this minute") << "09" << "15" << false;
        QTest::newRow("later today") << "18" << "30" << false;
    }
    void pastTimeAsks()
    {
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        QFETCH(bool, asked);
        env->clock.set(QDateTime(kToday, QTime(9, 15, 40)));
        open();
        const QString todoBefore = w->rt1a->toPlainText();
        composeReminder(hour, minute, "Bank");
        env->prompts.clear();
        const QString key = ReminderKey::dateText(kToday) + "/" + hour + ":" + minute + ":00";
        if (asked) {
            env->prompts.messageAnswers = {P::No};
            QTest::mouseClick(w->imgSave, Qt::LeftButton);
            QCOMPARE(env->prompts.messages(), QStringList{"This time has already passed. Save it anyway?"});
            QCOMPARE(env->prompts.shown.at(0).icon, int(P::Question));
            QCOMPARE(env->prompts.shown.at(0).buttons, int(P::YesNo));
            // The composer as it was; nothing stored.
            QCOMPARE(w->rt1->toPlainText(), QStringLiteral("Call the bank"));
            QVERIFY(w->chkRemind->isChecked());
            QCOMPARE(w->rtMs2->text(), QStringLiteral("Bank"));
            QCOMPARE(w->Combo1->currentText(), hour);
            QCOMPARE(w->Combo2->currentText(), minute);
            QCOMPARE(w->Label5->text(), hour + ":" + minute + ":00");
            QVERIFY(w->Frame2->isVisibleTo(w));
            QCOMPARE(w->rt1a->toPlainText(), todoBefore);
            QCOMPARE(rowsOf(w->MS3), QStringList{""});
            QVERIFY(!QFile::exists(env->file("tmp2.brf")));
            env->prompts.clear();
            env->prompts.messageAnswers = {P::Yes};
        }
        QTest::mouseClick(w->imgSave, Qt::LeftButton);
        QCOMPARE(env->prompts.shown.size(), asked ? 1 : 0);
        QCOMPARE(rowsOf(w->MS3), (QStringList{"", key, "Bank"}));
        QCOMPARE(fileRows(env->file("tmp2.brf")), rowsOf(w->MS3));
        QVERIFY(w->rt1->toPlainText().isEmpty());
    }

    // The question compares moments, not wall-clock numbers, where the
    // clock is changed (Berlin): a time the clock skips tomorrow has not
    // passed, nor a doubled one before its first passing; the calendar is
    // moved to the day with its arrow keys.
    void pastTimeAroundClockChanges_data()
    {
        QTest::addColumn<QDateTime>("now"); // UTC
        QTest::addColumn<int>("daysAhead");
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::addColumn<bool>("asked");
        const QDate spring(2027, 3, 28), autumn(2027, 10, 31);
        const auto utc = [](const QDate &d, int h, int m) { return QDateTime(d, QTime(h, m), Qt::UTC); };
        QTest::newRow("skipped time, the day before") << utc(spring.addDays(-1), 10, 0) << 1 << "02" << "30" << false;
        QTest::newRow("skipped time, just before the skip") << utc(spring, 0, 59) << 0 << "02" << "30" << false;
        QTest::newRow("skipped time, clock gone on") << utc(spring, 1, 5) << 0 << "02" << "30" << true;
        QTest::newRow("an hour before the skip, after it") << utc(spring, 1, 5) << 0 << "01" << "30" << true;
        QTest::newRow("doubled time, the day before") << utc(autumn.addDays(-1), 10, 0) << 1 << "02" << "30" << false;
        QTest::newRow("doubled time, before its first passing") << utc(autumn, 0, 15) << 0 << "02" << "30" << false;
        QTest::newRow("doubled time, after its second passing") << utc(autumn, 1, 45) << 0 << "02" << "30" << true;
    }
    void pastTimeAroundClockChanges()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, daysAhead);
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        QFETCH(bool, asked);
        const Zone berlin("Europe/Berlin");
        env->clock.set(now.toLocalTime());
        QVERIFY(openActive()); // activation resets the calendar to today
        QAbstractItemView *days = w->MonthView1->findChild<QAbstractItemView *>("qt_calendar_calendarview");
        QVERIFY(days);
        for (int i = 0; i < daysAhead; ++i)
            QTest::keyClick(days, Qt::Key_Right);
        const QDate day = now.toLocalTime().date().addDays(daysAhead);
        QCOMPARE(w->MonthView1->selectedDate(), day);
        composeReminder(hour, minute, "Bank");
        env->prompts.clear();
        env->prompts.messageAnswers = {P::No};
        QTest::mouseClick(w->imgSave, Qt::LeftButton);
        if (asked) {
            QCOMPARE(env->prompts.messages(), QStringList{"This time has already passed. Save it anyway?"});
            QCOMPARE(rowsOf(w->MS3), QStringList{""});
        } else {
            QCOMPARE(env->prompts.messages(), QStringList{});
            QCOMPARE(rowsOf(w->MS3), (QStringList{"", ReminderKey::dateText(day) + "/" + hour + ":" + minute + ":00", "Bank"}));
        }
    }

    // New asks to save the message first; a save turned down at the
    // past-time question keeps the message instead of clearing it.
    void newKeepsMessageWhenSaveTurnedDown()
    {
        open();
        composeReminder("07", "00", "Bank");
        env->prompts.clear();
        env->prompts.messageAnswers = {P::Yes, P::No};
        QTest::mouseClick(w->imgNew, Qt::LeftButton);
        QCOMPARE(env->prompts.messages(),
                 (QStringList{"Save changes?", "This time has already passed. Save it anyway?"}));
        QCOMPARE(w->rt1->toPlainText(), QStringLiteral("Call the bank"));
        QVERIFY(w->chkRemind->isChecked());
        QCOMPARE(w->rtMs2->text(), QStringLiteral("Bank"));
        QCOMPARE(rowsOf(w->MS3), QStringList{""});
    }

    // The time boxes as the user meets them: typed with keys, Tab to the
    // next box, Enter, then OK and Save with the mouse. What was typed is
    // what is stored: the boxes never complete it from their lists.
    void typedTimeKeys_data()
    {
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::addColumn<QString>("stored");
        QTest::newRow("9 and 5") << "9" << "5" << "09:05:00";
        QTest::newRow("1 and 2") << "1" << "2" << "01:02:00";
        QTest::newRow("2 and 1") << "2" << "1" << "02:01:00";
        QTest::newRow("0 and 3") << "0" << "3" << "00:03:00";
        QTest::newRow("07 and 30") << "07" << "30" << "07:30:00";
        QTest::newRow("23 and 59") << "23" << "59" << "23:59:00";
        QTest::newRow("12 and 0") << "12" << "0" << "12:00:00";
    }
    void typedTimeKeys()
    {
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        QFETCH(QString, stored);
        // Every time in the table is still to come today.
        env->clock.set(QDateTime(kToday, QTime(0, 0)));
        QVERIFY(openActive());
        QTest::mouseClick(w->chkRemind, Qt::LeftButton);
        QVERIFY(w->Frame3->isVisibleTo(w));
        w->Combo1->setFocus();
        QTRY_VERIFY(w->Combo1->hasFocus() || w->Combo1->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), hour, Qt::NoModifier, 1);
        QCOMPARE(w->Combo1->currentText(), hour);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(w->Combo2->hasFocus() || w->Combo2->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), minute, Qt::NoModifier, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(w->Combo2->currentText(), minute);
        QCOMPARE(w->Combo1->currentText(), hour);
        QCOMPARE(w->Combo2->count(), 60); // Enter added nothing to the list
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        QVERIFY(!w->Frame3->isVisibleTo(w));
        QCOMPARE(w->Label5->text(), stored);
        w->rt1->setFocus();
        QTest::keyClicks(w->rt1, "Dentist");
        QTest::mouseClick(w->imgSave, Qt::LeftButton);
        QCOMPARE(rowsOf(w->MS3), (QStringList{"", ReminderKey::dateText(kToday) + "/" + stored, "Message not set"}));
        QCOMPARE(fileRows(env->file("tmp2.brf")), rowsOf(w->MS3));
        QVERIFY(env->prompts.messages().isEmpty());
    }

    // Times that can never fire: refused, the panel stays, no entry.
    void refusedTimes_data()
    {
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::newRow("empty") << "" << "5";
        QTest::newRow("24") << "24" << "5";
        QTest::newRow("7.5") << "7.5" << "5";
        QTest::newRow("abc") << "abc" << "5";
        QTest::newRow("minute 60") << "7" << "60";
    }
    void refusedTimes()
    {
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        open();
        w->chkRemind->click();
        setTime(hour, minute);
        env->prompts.clear();
        QVERIFY(!w->ReminderOK());
        QCOMPARE(env->prompts.messages(), QStringList{"Invalid input for time."});
        QCOMPARE(env->prompts.shown.first().icon, int(P::Critical));
        QVERIFY(w->Frame3->isVisibleTo(w));
        // Saving anyway (the close question) stores nothing.
        w->rt1->setText("Body");
        QVERIFY(!w->SaveMessage());
        QCOMPARE(rowsOf(w->MS3), QStringList{""});
        QVERIFY(!QFile::exists(env->file("tmp2.brf")));
        QVERIFY(!AppState::RemindPending);
    }

    void saveBothLists()
    {
        open();
        w->txt1->setText("Shopping");
        w->rt1->setText("Milk and bread");
        w->chkTop->setChecked(true);
        w->chkRemind->click();
        setTime("18", "30");
        w->rtMs2->setText("Buy milk");
        QVERIFY(w->ReminderOK());
        QVERIFY(w->SaveMessage());
        const QString D = ReminderKey::dateText(kToday);
        QCOMPARE(rowsOf(w->MS1), (QStringList{"", D, "Milk and bread"}));
        QCOMPARE(rowsOf(w->MS3), (QStringList{"", D + "/18:30:00", "Buy milk"}));
        QCOMPARE(fileRows(env->file("tmp1.brf")), rowsOf(w->MS1));
        QCOMPARE(fileRows(env->file("tmp2.brf")), rowsOf(w->MS3));
        QCOMPARE(rowsOf(Forms::get<frmStart>()->MS2), rowsOf(w->MS3));
        QCOMPARE(w->MS3.rowColor(1), GridFile::remindKeyBack());
        QCOMPARE(w->MS1.rowColor(1), GridFile::priorityKeyBack());
        QVERIFY(AppState::RemindPending);
        const QString todo = w->rt1a->toPlainText();
        QVERIFY(todo.contains("Shopping\n___________________\n"));
        QVERIFY(todo.contains("Milk and bread"));
        QVERIFY(todo.contains("    To do: " + D));
        QVERIFY(todo.contains("    Saved: "));
        QVERIFY(QFile::exists(env->file("Vazno.rtf")));
        QVERIFY(w->pageActive(2));
        QVERIFY(!w->chkTop->isChecked() && !w->chkRemind->isChecked());
        QVERIFY(w->rt1->toPlainText().isEmpty());
        QCOMPARE(w->txt1->text(), QStringLiteral("Shopping"));
        QCOMPARE(w->Label5->text(), QStringLiteral("18:30:00"));

        // and the saved reminder fires from the check
        ReminderCheck::install();
        QStringList notes;
        const auto savedNote = ReminderCheck::ShowReminderNote;
        ReminderCheck::ShowReminderNote = [&](const QString &m, const QString &) { notes << m; };
        env->clock.set(QDateTime(kToday, QTime(18, 30)));
        CheckAlarmAndReminders();
        env->sound.finish();
        ReminderCheck::ShowReminderNote = savedNote;
        QCOMPARE(notes, QStringList{"Buy milk"});
    }

    // The event message has no limit: a pasted long text is kept whole and
    // saved whole into the Remind List file.
    void longEventMessageKeptWhole()
    {
        open();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::keyClicks(w->rt1, "Body");
        QTest::mouseClick(w->chkRemind, Qt::LeftButton);
        QString message;
        for (int i = 0; message.size() < 100000; ++i)
            message += QStringLiteral("word%1 ").arg(i % 10);
        message.truncate(100000);
        QGuiApplication::clipboard()->setText(message);
        w->rtMs2->setFocus();
        QTest::keyClick(w->rtMs2, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w->rtMs2, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->rtMs2->text().size(), 100000);
        setTime("18", "30");
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        QVERIFY(w->SaveMessage());
        QCOMPARE(fileRows(env->file("tmp2.brf")).value(2).size(), 100000);
        QCOMPARE(fileRows(env->file("tmp2.brf")).value(2), message);
    }

    // A list file that cannot be written: the user is told, and the hidden
    // copy takes the list as it is rather than the stale file.
    void failedSaveKeepsTheList()
    {
        QDir().mkpath(env->file("tmp2.brf")); // a folder where the file should be
        open();
        QCOMPARE(env->prompts.messages().size(), 1); // could not be read
        env->prompts.clear();
        w->rt1->setText("Body");
        w->chkRemind->click();
        setTime("10", "00");
        w->rtMs2->setText("Still here");
        QVERIFY(w->ReminderOK());
        QVERIFY(w->SaveMessage());
        QCOMPARE(env->prompts.messages().size(), 1);
        QVERIFY(env->prompts.messages().first().contains("tmp2.brf"));
        QCOMPARE(env->prompts.shown.first().icon, int(P::Critical));
        const QStringList expected{"", ReminderKey::dateText(kToday) + "/10:00:00", "Still here"};
        QCOMPARE(rowsOf(w->MS3), expected);
        QCOMPARE(rowsOf(Forms::get<frmStart>()->MS2), expected);
        QVERIFY(QFileInfo(env->file("tmp2.brf")).isDir());
    }

    void cancelKeepsMessage()
    {
        open();
        w->rt1->setText("Keep me");
        w->chkRemind->click();
        w->rtMs2->setText("event");
        w->ReminderCancel();
        QCOMPARE(w->rt1->toPlainText(), QStringLiteral("Keep me"));
        QVERIFY(w->rtMs2->text().isEmpty());
        QVERIFY(!w->chkRemind->isChecked());
        QVERIFY(w->Frame2->isVisibleTo(w) && w->imgSave->isEnabled());
    }

    // The date saved is the date shown after the window comes back.
    void dateLabelFollowsCalendar()
    {
        open();
        w->MonthView1->setSelectedDate(kToday.addDays(5));
        w->DateClick();
        QCOMPARE(w->Label9->text(), QLocale::system().toString(kToday.addDays(5), QLocale::ShortFormat));
        w->Form_Activate();
        QCOMPARE(w->MonthView1->selectedDate(), kToday);
        QCOMPARE(w->Label9->text(), QLocale::system().toString(kToday, QLocale::ShortFormat));
    }

    void newMessageAsks()
    {
        open();
        w->rt1->setText("Draft");
        env->prompts.messageAnswers = {P::No};
        w->NewMessage();
        QCOMPARE(env->prompts.messages(), QStringList{"Save changes?"});
        QVERIFY(w->rt1->toPlainText().isEmpty());
        QCOMPARE(w->txt1->text(), QStringLiteral("Title"));
        QVERIFY(!QFile::exists(env->file("Vazno.rtf")));
    }

    void closeQuestion()
    {
        open();
        w->rt1->setText("Unsaved");
        env->prompts.messageAnswers = {P::Yes};
        QVERIFY(w->askSaveBeforeQuit());
        QCOMPARE(env->prompts.messages(), QStringList{"Save changes before you quit?"});
        QVERIFY(w->rt1a->toPlainText().contains("Unsaved"));
        QVERIFY(QFile::exists(env->file("Vazno.rtf")));
        QCOMPARE(regText("RT1", "FN", "x"), QStringLiteral("Arial"));
        // nothing changed: no question
        env->prompts.clear();
        QVERIFY(w->askSaveBeforeQuit());
        QVERIFY(env->prompts.messages().isEmpty());
        // Cancel (Escape or the question's close box) keeps the program
        // and the message, unsaved: the question comes again.
        w->rt1->setText("Still writing");
        env->prompts.clear();
        env->prompts.messageAnswers = {P::Cancel};
        QVERIFY(!w->askSaveBeforeQuit());
        QCOMPARE(env->prompts.shown.value(0).buttons, int(P::YesNoCancel));
        QCOMPARE(w->rt1->toPlainText(), QStringLiteral("Still writing"));
        QVERIFY(!w->rt1a->toPlainText().contains("Still writing"));
        env->prompts.clear();
        env->prompts.messageAnswers = {P::No};
        QVERIFY(w->askSaveBeforeQuit());
        QCOMPARE(env->prompts.messages(), QStringList{"Save changes before you quit?"});
        QVERIFY(!w->rt1a->toPlainText().contains("Still writing"));
    }

    void typing()
    {
        const QString key = ReminderKey::format(kToday, QTime(10, 0));
        writeList(env->file("tmp2.brf"), {"", key, "Text"});
        writeList(env->file("tmp1.brf"), {"", "Monday", "Prio"});
        open();
        QCOMPARE(w->currentRow(true), 2); // the last row after a load
        w->typeInList(true, 's');
        QCOMPARE(w->MS3.text(2), QStringLiteral("Texts"));
        w->typeInList(true, 8);
        QCOMPARE(w->MS3.text(2), QStringLiteral("Text"));
        w->typeInList(true, 13); // last row: back to row 1
        QCOMPARE(w->currentRow(true), 1);
        env->prompts.clear();
        w->typeInList(true, 'x');
        QCOMPARE(env->prompts.messages(), QStringList{"Can't edit this field."});
        QCOMPARE(env->prompts.shown.first().title, QStringLiteral("Remind List"));
        QCOMPARE(w->MS3.text(1), key);
        w->setCurrentRow(true, 0);
        w->typeInList(true, 'x');
        QCOMPARE(w->MS3.text(0), QString());
        // the Priority List lets its dates be edited
        w->setCurrentRow(false, 1);
        w->typeInList(false, '!');
        QCOMPARE(w->MS1.text(1), QStringLiteral("Monday!"));
        // nothing is stored until Save
        QCOMPARE(fileRows(env->file("tmp1.brf")), (QStringList{"", "Monday", "Prio"}));
        w->sv1();
        QCOMPARE(fileRows(env->file("tmp1.brf")), (QStringList{"", "Monday!", "Prio"}));
    }

    // Typed text that is more than one plain key: an accent from a dead key
    // (the compose handling's commit, as Qt delivers it), a key whose text
    // is an accented letter, an input method's commit and an emoji (two
    // UTF-16 units) land whole in the cell, Backspace takes the emoji whole,
    // and all of it comes back from the files after a restart. A typed
    // form feed or vertical tab is no text for a cell.
    void typingBeyondPlainKeys()
    {
        const QString key = ReminderKey::format(kToday, QTime(10, 0));
        writeList(env->file("tmp2.brf"), {"", key, "Text"});
        writeList(env->file("tmp1.brf"), {"", "Monday", "Prio"});
        QVERIFY(openActive());
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600
        QCOMPARE(emoji.size(), 2);
        const auto commit = [](QWidget *to, const QString &preedit, const QString &text) {
            QInputMethodEvent composing(preedit, {});
            QApplication::sendEvent(to, &composing);
            QInputMethodEvent done;
            done.setCommitString(text);
            QApplication::sendEvent(to, &done);
        };
        for (const bool remind : {true, false}) {
            QTest::mouseClick(w->cmdmenu[remind ? 0 : 1], Qt::LeftButton);
            QTableView *view = remind ? w->MS3Grid : w->MS1Grid;
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                              view->visualRect(view->model()->index(2, 0)).center());
            QCOMPARE(w->currentRow(remind), 2);
            view->setFocus();
            QTRY_VERIFY(view->hasFocus());
            // us-intl: dead_acute, then e; the compose handling eats both keys
            // and commits the composed letter.
            QTest::sendKeyEvent(QTest::Click, view, Qt::Key_Dead_Acute, QString(), Qt::NoModifier);
            commit(view, QString::fromUtf8("\xC2\xB4"), QString::fromUtf8("\xC3\xA9"));
            // A layout with its own key for the letter.
            QTest::sendKeyEvent(QTest::Click, view, Qt::Key_Agrave, QString::fromUtf8("\xC3\xA0"), Qt::NoModifier);
            // An input method's word.
            commit(view, QString::fromUtf8("\xE6\x97\xA5"), QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC"));
            QTest::sendKeyEvent(QTest::Click, view, Qt::Key_unknown, emoji + emoji, Qt::NoModifier);
            QTest::keyClick(view, Qt::Key_Backspace);
            // Form feed and vertical tab, as keys and in a commit.
            QTest::sendKeyEvent(QTest::Click, view, Qt::Key_unknown, QStringLiteral("\f"), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Click, view, Qt::Key_unknown, QStringLiteral("\v"), Qt::NoModifier);
            commit(view, QString(), QStringLiteral("\v!\f"));
            const QString want = (remind ? QStringLiteral("Text") : QStringLiteral("Prio"))
                                 + QString::fromUtf8("\xC3\xA9\xC3\xA0\xE6\x97\xA5\xE6\x9C\xAC") + emoji + "!";
            QTRY_COMPARE((remind ? w->MS3 : w->MS1).text(2), want);
            QCOMPARE(w->currentRow(remind), 2);
            // The question by which the desktop's input method (and the
            // compose handling of dead keys) decides to serve the cell.
            QInputMethodQueryEvent enabled(Qt::ImEnabled);
            QApplication::sendEvent(view, &enabled);
            QVERIFY(enabled.value(Qt::ImEnabled).toBool());
        }
        QVERIFY(env->prompts.messages().isEmpty());
        QTest::mouseClick(w->imgso, Qt::LeftButton);
        QTest::mouseClick(w->imgsoo, Qt::LeftButton);
        const QString tail = QString::fromUtf8("\xC3\xA9\xC3\xA0\xE6\x97\xA5\xE6\x9C\xAC") + emoji + "!";
        // A restart: the window reads the files again.
        open();
        QCOMPARE(rowsOf(w->MS3), (QStringList{"", key, "Text" + tail}));
        QCOMPARE(rowsOf(w->MS1), (QStringList{"", "Monday", "Prio" + tail}));
        QCOMPARE(rowsOf(Forms::get<frmStart>()->MS2), rowsOf(w->MS3));
    }

    // Form feed and vertical tab pasted into a message are the list file's
    // own line-break marks: the lists take them as line breaks and say so,
    // so what the list shows is what comes back after a restart.
    void pastedFileMarksInMessages()
    {
        QVERIFY(openActive());
        QGuiApplication::clipboard()->setText(QStringLiteral("Pay\frent\vtoday"));
        w->rt1->setFocus();
        QTest::keyClick(w->rt1, Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY(w->rt1->toPlainText().startsWith("Pay"));
        QTest::mouseClick(w->chkTop, Qt::LeftButton);
        QTest::mouseClick(w->chkRemind, Qt::LeftButton);
        for (auto [box, text] : {std::pair{w->Combo1, QString("18")}, std::pair{w->Combo2, QString("30")}}) {
            QTest::keyClick(box->lineEdit(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box->lineEdit(), text);
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("Call\vhome\fnow"));
        w->rtMs2->setFocus();
        QTest::keyClick(w->rtMs2, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        env->prompts.clear();
        QTest::mouseClick(w->imgSave, Qt::LeftButton);
        QCOMPARE(env->prompts.messages(),
                 QStringList{"The message held a form feed or vertical tab. The list keeps each as a line break, "
                             "as its file stores it."});
        const QString key = ReminderKey::format(kToday, QTime(18, 30));
        const QStringList remind{"", key, "Call\nhome\nnow"};
        QCOMPARE(rowsOf(w->MS3), remind);
        QCOMPARE(rowsOf(w->MS1).mid(2), QStringList{"Pay\nrent\ntoday"});
        open();
        QCOMPARE(rowsOf(w->MS3), remind);
        QCOMPARE(rowsOf(w->MS1).mid(2), QStringList{"Pay\nrent\ntoday"});
    }

    // A word typed into a list cell lands whole in that cell, however the
    // keys are spaced; Enter moves on and the typing follows.
    void typingWordsIntoCells()
    {
        const QString key = ReminderKey::format(kToday, QTime(10, 0));
        writeList(env->file("tmp2.brf"), {"", key, "Text", key, "More"});
        writeList(env->file("tmp1.brf"), {"", "Monday", "Prio"});
        QVERIFY(openActive());
        struct Case {
            bool remind;
            int row;
            QString typed;
            QString result;
        };
        const Case cases[] = {{true, 2, " at noon", "Text at noon"},
                              {true, 4, "!", "More!"},
                              {false, 1, " late", "Monday late"},
                              {false, 2, " today", "Prio today"}};
        for (const Case &c : cases) {
            QTest::mouseClick(w->cmdmenu[c.remind ? 0 : 1], Qt::LeftButton);
            QTableView *view = c.remind ? w->MS3Grid : w->MS1Grid;
            const QRect cell = view->visualRect(view->model()->index(c.row, 0));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            QCOMPARE(w->currentRow(c.remind), c.row);
            view->setFocus();
            QTest::keyClicks(view, c.typed, Qt::NoModifier, 5);
            QTRY_COMPARE((c.remind ? w->MS3 : w->MS1).text(c.row), c.result);
            QCOMPARE(w->currentRow(c.remind), c.row);
        }
        // Enter on a text row goes to the next row, where typing goes on.
        QTest::mouseClick(w->cmdmenu[1], Qt::LeftButton);
        QTest::keyClick(w->MS1Grid, Qt::Key_Return);
        QTRY_COMPARE(w->currentRow(false), 1);
        QTest::keyClicks(w->MS1Grid, "!", Qt::NoModifier, 5);
        QTRY_COMPARE(w->MS1.text(1), QStringLiteral("Monday late!"));
        QVERIFY(env->prompts.messages().isEmpty());
        // Saved, the file holds what was typed.
        QTest::mouseClick(w->imgsoo, Qt::LeftButton);
        QCOMPARE(fileRows(env->file("tmp1.brf")), (QStringList{"", "Monday late!", "Prio today"}));
    }

    void clearItems()
    {
        const QString k1 = ReminderKey::format(kToday, QTime(10, 0));
        const QString k2 = ReminderKey::format(kToday, QTime(11, 0));
        writeList(env->file("tmp2.brf"), {"", k1, "one", k2, "two"});
        writeList(env->file("tmp1.brf"), {"", "Monday", "Prio"});
        open();
        // wrong page
        w->ShowPage(1);
        env->prompts.clear();
        w->clearSelectedReminder();
        w->clearAllReminders();
        QCOMPARE(env->prompts.messages(), (QStringList{"Select Reminder panel first.", "Select Reminder panel first."}));
        QCOMPARE(w->MS3.rows(), 5);
        // even row
        w->setCurrentRow(false, 2);
        env->prompts.clear();
        w->clearSelectedPriority();
        QCOMPARE(env->prompts.messages(), QStringList{"Select the first cell (red colored) to delete entire priority."});
        w->setCurrentRow(false, 1);
        w->clearSelectedPriority();
        QCOMPARE(fileRows(env->file("tmp1.brf")), QStringList{""});

        w->ShowPage(0);
        w->setCurrentRow(true, 1);
        w->clearSelectedReminder();
        QCOMPARE(rowsOf(w->MS3), (QStringList{"", k2, "two"}));
        QCOMPARE(fileRows(env->file("tmp2.brf")), rowsOf(w->MS3));
        QCOMPARE(rowsOf(Forms::get<frmStart>()->MS2), rowsOf(w->MS3));
        env->prompts.clear();
        env->prompts.messageAnswers = {P::No, P::Yes};
        w->clearAllReminders();
        QCOMPARE(w->MS3.rows(), 3);
        w->clearAllReminders();
        QCOMPARE(env->prompts.messages(), (QStringList{"Clear All Reminders?", "Clear All Reminders?"}));
        QCOMPARE(env->prompts.shown.first().title, QStringLiteral("Clear"));
        QCOMPARE(fileRows(env->file("tmp2.brf")), QStringList{""});
        QCOMPARE(Forms::get<frmStart>()->MS2.rows(), 1);
    }

    // The right button pops the holder's clear menu without selecting; the
    // chosen item acts on the row selected before.
    void clearMenuByRightButton()
    {
        const QString k1 = ReminderKey::format(kToday, QTime(10, 0));
        const QString k2 = ReminderKey::format(kToday, QTime(11, 0));
        writeList(env->file("tmp2.brf"), {"", k1, "one", k2, "two"});
        open();
        w->resize(700, 430);
        w->show();
        w->ShowPage(0);
        w->setCurrentRow(true, 1);
        QStringList shown;
        const auto savedExec = frmdel1::execMenu;
        frmdel1::execMenu = [&](QMenu *menu, const QPoint &at) {
            shown << menu->title();
            clickInMenu(w->mnuclr1)(menu, at);
        };
        const QRect lastRow = w->MS3Grid->visualRect(w->MS3Grid->model()->index(4, 0));
        QTest::mousePress(w->MS3Grid->viewport(), Qt::RightButton, {}, lastRow.center());
        frmdel1::execMenu = savedExec;
        QCOMPARE(shown, QStringList{"Brisi"});
        QCOMPARE(rowsOf(w->MS3), (QStringList{"", k2, "two"}));
        QCOMPARE(fileRows(env->file("tmp2.brf")), rowsOf(w->MS3));
    }

    // The check takes a fired entry off the window's list too, keeping the
    // other entries and their unsaved edits in order.
    void firedEntryLeavesTheWindowList()
    {
        const QString k1 = ReminderKey::format(kToday, QTime(9, 30));
        const QString k2 = ReminderKey::format(kToday, QTime(12, 0));
        writeList(env->file("tmp2.brf"), {"", k1, "Stand-up", k2, "Lunch"});
        ReminderCheck::install();
        Forms::get<frmStart>()->Form_Load();
        Forms::get<frmStart>()->Timer23.stop();
        open();
        QVERIFY(QMetaObject::invokeMethod(w, "RemoveFiredReminders", Q_ARG(QStringList, QStringList{k1}),
                                          Q_ARG(QStringList, QStringList{"Stand-up"})));
        QCOMPARE(rowsOf(w->MS3), (QStringList{"", k2, "Lunch"}));
        QCOMPARE(fileRows(env->file("tmp2.brf")), rowsOf(w->MS3));
        QCOMPARE(rowsOf(Forms::get<frmStart>()->MS2), rowsOf(w->MS3));
    }

    // Several overdue while the window is open: all leave its list, the
    // hidden copy and the file together; its later entry stays.
    void overdueLeaveTheOpenWindow()
    {
        InstallReminderSection();
        QStringList rows{""};
        for (int i = 0; i < 5; ++i)
            rows << ReminderKey::format(kToday.addDays(-2), QTime(7, i)) << QStringLiteral("Missed %1").arg(i);
        const QString later = ReminderKey::format(kToday, QTime(17, 0));
        rows << later << "Later";
        writeList(env->file("tmp2.brf"), rows);
        ReminderCheck::install();
        QStringList notes;
        const auto savedNote = ReminderCheck::ShowReminderNote;
        ReminderCheck::ShowReminderNote = [&](const QString &m, const QString &) { notes << m; };
        frmStart::showHub = [] {};
        Forms::get<frmStart>()->Form_Load();
        Forms::get<frmStart>()->Timer23.stop();
        auto *win = Forms::get<frmnotes1>();
        QCOMPARE(rowsOf(win->content->MS3), rows);
        env->clock.set(QDateTime(kToday, QTime(9, 0, 5)));
        CheckAlarmAndReminders();
        env->sound.finish();
        ReminderCheck::ShowReminderNote = savedNote;
        QCOMPARE(env->sound.played.size(), 1);
        QCOMPARE(notes.size(), 1);
        QVERIFY(notes.at(0).startsWith("5 reminders are due:"));
        QCOMPARE(rowsOf(win->content->MS3), (QStringList{"", later, "Later"}));
        QCOMPARE(fileRows(env->file("tmp2.brf")), rowsOf(win->content->MS3));
        QCOMPARE(rowsOf(Forms::get<frmStart>()->MS2), rowsOf(win->content->MS3));
    }

    // The check fires while the window was never opened: the window is
    // made unseen, with its files, and its list follows.
    void windowMadeUnseenByTheCheck()
    {
        InstallReminderSection();
        const QString k1 = ReminderKey::format(kToday, QTime(9, 30));
        const QString k2 = ReminderKey::format(kToday, QTime(12, 0));
        writeList(env->file("tmp2.brf"), {"", k1, "Stand-up", k2, "Lunch"});
        ReminderCheck::install();
        const auto savedNote = ReminderCheck::ShowReminderNote;
        ReminderCheck::ShowReminderNote = [](const QString &, const QString &) {};
        frmStart::showHub = [] {};
        Forms::get<frmStart>()->Form_Load();
        Forms::get<frmStart>()->Timer23.stop();
        QVERIFY(!Forms::isLoaded("frmnotes1"));
        env->clock.set(QDateTime(kToday, QTime(9, 30)));
        CheckAlarmAndReminders();
        env->sound.finish();
        ReminderCheck::ShowReminderNote = savedNote;
        auto *win = qobject_cast<frmnotes1 *>(Forms::find("frmnotes1"));
        QVERIFY(win);
        QVERIFY(!win->isVisible());
        QCOMPARE(rowsOf(win->content->MS3), (QStringList{"", k2, "Lunch"}));
        QCOMPARE(fileRows(env->file("tmp2.brf")), rowsOf(win->content->MS3));

        // Close asks about the unsaved message first; Yes saves it.
        win->content->rt1->setText("Unsaved words");
        env->prompts.clear();
        env->prompts.messageAnswers = {P::Yes};
        QVERIFY(win->confirmClose());
        QCOMPARE(env->prompts.messages(), QStringList{"Save changes before you quit?"});
        QVERIFY(win->content->rt1a->toPlainText().contains("Unsaved words"));
        // the same question when the program ends from elsewhere (tray Exit)
        win->content->rt1->setText("More words");
        env->prompts.clear();
        env->prompts.messageAnswers = {P::No};
        QVERIFY(Closing::askAll());
        QCOMPARE(env->prompts.messages(), QStringList{"Save changes before you quit?"});
    }

    void toolbarHover()
    {
        open();
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(w->imgNew, &enter);
        QCoreApplication::sendEvent(w->imgSave, &enter);
        QVERIFY(w->imgNew->isHover() && w->imgSave->isHover());
        w->ResetHoverImages();
        QVERIFY(!w->imgNew->isHover() && !w->imgSave->isHover());
        QCOMPARE(w->imgFind->toolTip(), QStringLiteral("Find in To-Do List"));
    }

    void toolbarPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("tip");
        QTest::newRow("new") << "imgNew" << QRect(46, 5, 32, 32) << "New";
        QTest::newRow("save") << "imgSave" << QRect(96, 5, 32, 32) << "Save Message";
        QTest::newRow("clear") << "imgDel" << QRect(146, 5, 32, 32) << "Clear";
        QTest::newRow("find") << "imgFind" << QRect(198, 5, 32, 32) << "Find in To-Do List";
        QTest::newRow("sticker") << "imgNot" << QRect(249, 5, 32, 32) << "Create Sticker";
    }
    void toolbarPictures()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, tip);
        InstallReminderSection();
        auto *win = qobject_cast<frmnotes1 *>(Forms::show("frmnotes1"));
        QVERIFY(win && QTest::qWaitForWindowExposed(win));
        auto *pic = win->findChild<HoverPicture *>(name);
        QVERIFY(pic);
        QCOMPARE(pic->geometry(), place);
        QCOMPARE(pic->toolTip(), tip);
        // Nothing of the window lies over it: a press there reaches it.
        QCOMPARE(win->childAt(pic->mapTo(win, QPoint(16, 16))), pic);
        // A drawing of its own, unlike the other four and unlike the title
        // pictures (Clear is no Close, Find is no Help).
        const QImage own = pic->pixmap().toImage();
        for (HoverPicture *other : win->findChildren<HoverPicture *>())
            if (other != pic)
                QVERIFY2(other->pixmap().toImage() != own, qPrintable(other->objectName()));
        for (MouseLabel *title : {win->imgExit, win->imgHelp})
            QVERIFY(title->picture().toImage().scaled(32, 32) != own);
        // Its hover look differs from its normal look; a disabled one is grey.
        QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
        QCoreApplication::sendEvent(pic, &enter);
        QVERIFY(pic->isHover() && pic->pixmap().toImage() != own);
        pic->setEnabled(false);
        const QImage grey = pic->pixmap().toImage();
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x) {
                const QColor c = grey.pixelColor(x, y);
                QVERIFY(c.alpha() == 0 || (c.red() == c.green() && c.green() == c.blue()));
            }
        pic->setEnabled(true);
        Forms::unload("frmnotes1");
    }

    void dateLabelShowsItsBlank()
    {
        open();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The user ticks Remind Me and confirms the time: the reminder panel.
        w->chkRemind->setFocus();
        QTest::keyClick(w->chkRemind, Qt::Key_Space);
        QTRY_VERIFY(w->Frame3->isVisible());
        auto *caption = w->Frame3->findChild<QLabel *>(QStringLiteral("lblDateSet"));
        QVERIFY(caption);
        QCOMPARE(caption->text(), QStringLiteral("Date set to: "));
        const QFontMetrics fm(caption->font());
        // The caption shows whole, and the date starts after its blank.
        QVERIFY(fm.horizontalAdvance(caption->text()) <= caption->width());
        QVERIFY(w->Label9->x() - caption->x() >= fm.horizontalAdvance(QStringLiteral("Date set to: ")));
        QVERIFY(!w->Label9->text().isEmpty());
        QVERIFY(w->Label9->geometry().right() < w->Frame3->width());
    }

    void calendarInsideItsPanel_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("default style") << QString();
        QTest::newRow("windows style") << QStringLiteral("windows"); // taller headers and buttons
    }
    void calendarInsideItsPanel()
    {
        QFETCH(QString, style);
        // A month with six weeks: 31 May 2026, a Sunday, starts the sixth.
        env->clock.set(QDateTime(QDate(2026, 5, 14), QTime(9, 0)));
        const QString styleBefore = QApplication::style()->name();
        if (!style.isEmpty()) {
            if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
                QSKIP("the style is not available");
            QApplication::setStyle(style);
        }
        const auto restoreStyle = qScopeGuard([&] { QApplication::setStyle(styleBefore); });
        InstallReminderSection();
        auto *win = qobject_cast<frmnotes1 *>(Forms::show("frmnotes1"));
        QVERIFY(win && QTest::qWaitForWindowExposed(win));
        QCalendarWidget *cal = win->content->MonthView1;
        const QRect r(cal->mapTo(win, QPoint(0, 0)), cal->size());
        // The skin's white working area, above the bottom bar with the clock.
        QVERIFY2(QRect(10, 48, 680, 335).contains(r),
                 qPrintable(QString("calendar at %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        // Clear of the panels above it and of the pages beside it.
        for (QWidget *panel : {static_cast<QWidget *>(win->content->Frame2), static_cast<QWidget *>(win->content->Frame3),
                               static_cast<QWidget *>(win->content->Frame1), static_cast<QWidget *>(win->content->OwnerFrame)})
            QVERIFY2(!panel->geometry().intersects(cal->geometry()), qPrintable(panel->objectName()));
        // All six weeks of the month show whole: the cell of the 31st lies
        // inside what the calendar's table shows.
        QCOMPARE(cal->monthShown(), 5);
        auto *view = cal->findChild<QTableView *>();
        QVERIFY(view);
        QAbstractItemModel *m = view->model();
        QModelIndex last;
        for (int col = 0; col < m->columnCount(); ++col)
            if (m->index(m->rowCount() - 1, col).data().toString() == QLatin1String("31"))
                last = m->index(m->rowCount() - 1, col);
        QVERIFY(last.isValid());
        const QRect cell = view->visualRect(last);
        QVERIFY2(view->viewport()->rect().contains(cell),
                 qPrintable(QString("the 31st at %1,%2 %3x%4, viewport %5x%6")
                                .arg(cell.x()).arg(cell.y()).arg(cell.width()).arg(cell.height())
                                .arg(view->viewport()->width()).arg(view->viewport()->height())));
        // Tall enough for its number.
        QVERIFY2(cell.height() >= QFontMetrics(view->font()).height(), qPrintable(QString::number(cell.height())));
        Forms::unload("frmnotes1");
    }

    // ---- To-Do page

    void todoSaveClearReload()
    {
        open();
        w->rt1a->setText("First line\nsecond line");
        QVERIFY(w->saveTodo());
        open();
        QCOMPARE(w->rt1a->toPlainText(), QStringLiteral("First line\nsecond line"));
        env->prompts.clear();
        w->clearTodoSelection();
        QCOMPARE(env->prompts.messages(), QStringList{"Select text you want to clear."});
        env->prompts.clear();
        env->prompts.messageAnswers = {P::No};
        w->clearTodoList();
        QCOMPARE(env->prompts.messages(), QStringList{"Clear all?"});
        QCOMPARE(env->prompts.shown.first().icon, int(P::Exclamation));
        QVERIFY(!w->rt1a->toPlainText().isEmpty());
        env->prompts.messageAnswers = {P::Yes};
        w->clearTodoList();
        QVERIFY(w->rt1a->toPlainText().isEmpty());
        open();
        QVERIFY(w->rt1a->toPlainText().isEmpty());
        w->ShowPage(0);
        env->prompts.clear();
        w->clearTodoList();
        QCOMPARE(env->prompts.messages(), QStringList{"Select To-Do panel first."});
    }

    void todoFindPanel()
    {
        open();
        w->rt1a->setText("apple pie\nApple tart");
        w->openFind();
        QVERIFY(w->Frame1->isVisibleTo(w) && !w->Frame2->isVisibleTo(w));
        w->Text1->setText("apple");
        w->find();
        QCOMPARE(w->rt1a->textCursor().selectionStart(), 0);
        w->findNext();
        QCOMPARE(w->rt1a->textCursor().selectionStart(), 10);
        env->prompts.clear();
        w->findNext();
        QCOMPARE(env->prompts.messages(), QStringList{"String not found."});
        QCOMPARE(w->finder.FindPos, -1);
        w->Check1->setChecked(true);
        w->Text1->setText("Apple");
        w->find();
        QCOMPARE(w->rt1a->textCursor().selectionStart(), 10);
        w->closeFind();
        QVERIFY(w->Frame2->isVisibleTo(w));
    }

    // Enter in the search box finds; F3 there and in the page finds the next;
    // F3 in the page with an empty search box does nothing.
    void findKeys()
    {
        open();
        w->rt1a->setText("one two one two");
        w->openFind();
        QTest::keyClicks(w->Text1, "two");
        QTest::keyClick(w->Text1, Qt::Key_Return);
        QCOMPARE(w->finder.FindPos, 4);
        QTest::keyClick(w->Text1, Qt::Key_F3);
        QCOMPARE(w->finder.FindPos, 12);
        w->closeFind();
        env->prompts.clear();
        QTest::keyClick(w->rt1a, Qt::Key_F3);
        QCOMPARE(env->prompts.messages(), QStringList{"String not found."});
        w->Text1->clear();
        env->prompts.clear();
        QTest::keyClick(w->rt1a, Qt::Key_F3);
        QVERIFY(env->prompts.messages().isEmpty());
        QCOMPARE(w->finder.FindPos, -1);
        // Enter in an empty list changes nothing
        w->setCurrentRow(true, 0);
        w->typeInList(true, 13);
        QCOMPARE(w->MS3.rows(), 1);
        QCOMPARE(w->currentRow(true), 0);
    }

    void unreadableTodoKeptAside()
    {
        QDir().mkpath(platform::Paths::dataDir());
        QFile f(env->file("Vazno.rtf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("this is not rich text");
        f.close();
        open();
        QCOMPARE(env->prompts.messages().size(), 1);
        const QStringList copies = QDir(platform::Paths::dataDir()).entryList({"Vazno.rtf.damaged-*"});
        QCOMPARE(copies.size(), 1);
    }

    // A To-Do list and a planner whose table words come in a broken order
    // (damaged files that took the program down, or froze it, each time the
    // window opened): the window opens with every word of them, asks
    // nothing and leaves both files as they are; the To-Do list's Save then
    // writes every word back.
    void damagedTablesReadWhole()
    {
        QDir().mkpath(platform::Paths::dataDir());
        const auto put = [this](const QString &fixture, const QString &name) {
            QFile in(testSourceDir() + QStringLiteral("/richtext/fixtures/") + fixture);
            QFile out(env->file(name));
            if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
                return QByteArray();
            const QByteArray bytes = in.readAll();
            out.write(bytes);
            return bytes;
        };
        const QByteArray todo = put(QStringLiteral("table-damaged-merges.rtf"), QStringLiteral("Vazno.rtf"));
        const QByteArray week = put(QStringLiteral("table-damaged-split.rtf"), QStringLiteral("weekly.rtf"));
        QVERIFY(!todo.isEmpty() && !week.isEmpty());
        const auto bytesOf = [this](const QString &name) {
            QFile f(env->file(name));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QVERIFY(openActive());
        QVERIFY(env->prompts.messages().isEmpty());
        const QStringList words = {"one", "two", "three", "four"};
        for (const QString &word : words) {
            QVERIFY2(w->rt1a->toPlainText().contains(word), qPrintable(word));
            QVERIFY2(word == "four" || w->rt2->toPlainText().contains(word), qPrintable(word));
        }
        QCOMPARE(bytesOf("Vazno.rtf"), todo);
        QCOMPARE(bytesOf("weekly.rtf"), week);

        QTest::mouseClick(w->cmdmenu[2], Qt::LeftButton);
        QTRY_VERIFY(w->pageActive(2) && w->imstodo->isVisible());
        QTest::mouseClick(w->imstodo, Qt::LeftButton);
        QTRY_VERIFY(bytesOf("Vazno.rtf") != todo);
        QTextDocument saved;
        QTextCursor c(&saved);
        QVERIFY(rtf::read(bytesOf("Vazno.rtf"), c));
        QCOMPARE(saved.toPlainText(), w->rt1a->toPlainText());
        QVERIFY(env->prompts.messages().isEmpty());
    }

    // ---- Weekly planner

    void plannerNewSaveAs()
    {
        open();
        w->MonthView1->setSelectedDate(QDate(2004, 10, 15));
        w->todo1(); // empty page: no question
        QVERIFY(env->prompts.messages().isEmpty());
        QVERIFY(w->rt2->toPlainText().startsWith("WEEKLY PLANNER\n\nWEEK No: 42 / Oktober 2004\nFrom Oktober 10 To 16\n"));
        QVERIFY(!w->rt2->isHidden()); // built on a page not shown, it shows with its page
        QVERIFY(QFile::exists(env->file("weekly.rtf")));
        const QByteArray before = [&] { QFile f(env->file("weekly.rtf")); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        w->MonthView1->setSelectedDate(QDate(2004, 1, 1));
        env->prompts.messageAnswers = {P::No};
        w->todo1();
        QCOMPARE(env->prompts.messages(), QStringList{"Overwrite current planner."});
        QCOMPARE(env->prompts.shown.first().title, QStringLiteral("New Planner"));
        QVERIFY(w->rt2->toPlainText().contains("Oktober 10"));
        QFile f(env->file("weekly.rtf"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);

        // Save As refuses the data files and asks again
        const QString dir = platform::Paths::dataDir();
        env->prompts.clear();
        env->prompts.fileAnswers = {{true, dir + "/./Vazno.rtf", 1}, {true, dir + "/myweek", 1}};
        w->todo4();
        QCOMPARE(env->prompts.messages().first(),
                 QStringLiteral("Can't overwrite files needed for Malvorin. Choose a different name for backup file."));
        QVERIFY(QFile::exists(dir + "/myweek"));
    }

    void fontDialogsColour()
    {
        open();
        // The message composer: preset from the body's selection, applied on OK.
        w->rt1->setFocus();
        QTest::keyClicks(w->rt1, "call the bank");
        QTest::keyClick(w->rt1, Qt::Key_A, Qt::ControlModifier);
        w->rt1->setSelColor(Qt::blue);
        env->prompts.fontAnswers = {QVariant::fromValue(QFont("DejaVu Sans", 11))};
        env->prompts.fontColorAnswers = {QVariant::fromValue(QColor(200, 0, 0))};
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QCOMPARE(env->prompts.shown.last().color, QColor(Qt::blue));
        QTest::keyClick(w->rt1, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(w->rt1->SelColor().value<QColor>(), QColor(200, 0, 0));
        // The weekly planner likewise.
        QTest::mouseClick(w->cmdmenu[3], Qt::LeftButton);
        w->rt2->setFocus();
        QTest::keyClicks(w->rt2, "Monday");
        QTest::keyClick(w->rt2, Qt::Key_A, Qt::ControlModifier);
        w->rt2->setSelColor(QColor(0, 100, 0));
        env->prompts.fontAnswers = {QVariant::fromValue(QFont("DejaVu Sans", 11))};
        env->prompts.fontColorAnswers = {QVariant::fromValue(QColor(0, 0, 90))};
        QTest::mouseClick(w->Button6, Qt::LeftButton);
        QCOMPARE(env->prompts.shown.last().color, QColor(0, 100, 0));
        QTest::keyClick(w->rt2, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(w->rt2->SelColor().value<QColor>(), QColor(0, 0, 90));
    }

    void fontDialogsKeepMixedRuns()
    {
        open();
        QTest::mouseClick(w->cmdmenu[3], Qt::LeftButton);
        struct Box { RichTextBox *box; QWidget *button; };
        for (const Box &b : {Box{w->rt1, w->Command2}, Box{w->rt2, w->Button6}}) {
            // A font chosen in an earlier run of the dialog does not reach a
            // mixed selection that takes only a colour.
            b.box->setText(QStringLiteral("earlier"));
            b.box->selectAll();
            env->prompts.fontAnswers = {QVariant::fromValue(QFont(QStringLiteral("Liberation Serif"), 20))};
            QTest::mouseClick(b.button, Qt::LeftButton);
            QCOMPARE(b.box->SelFontSize().toDouble(), 20.0);
            checkColourOnlyKeepsRuns(b.box, [&b] { QTest::mouseClick(b.button, Qt::LeftButton); }, &env->prompts);
        }
    }

    void plannerFontCancel()
    {
        open();
        w->rt2->setText("text");
        w->rt2->selectAll();
        const QString before = w->rt2->toHtml();
        env->prompts.fontAnswers = {QVariant()};
        w->todo5();
        QCOMPARE(w->rt2->toHtml(), before);
    }
};

QTEST_MAIN(TestReminderContent)
#include "tst_remindersection.moc"
