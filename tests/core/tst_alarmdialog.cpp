/*
 * Drives the alarm-setting dialog frmAlSet through its own widgets, mouse clicks and key presses,
 * with a fresh TestEnv for each test so that prompts, files and settings start empty. armedBefore
 * seeds an earlier alarm and its "Msg.txt", which every refused or failed OK must leave untouched;
 * openDialog shows the dialog as the user would meet it; pressOk clicks OK and waits until the
 * dialog unloads or a prompt appears. The tests check that hour and minute are validated before
 * anything is written, that a failed write of the message file keeps the earlier alarm, that a
 * chosen sound takes effect only on OK, and how Enter, Tab, Ctrl+Tab and Esc behave.
 */
#include "TestEnv.h"
#include "core/AlarmState.h"
#include "core/AppState.h"
#include "core/Forms.h"
#include "core/Settings.h"
#include "core/frmAlSet.h"
#include "components/QvCommand.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QLabel>
#include "richtext/RichTextBox.h"
#include <QTest>
#include <memory>

#include <cerrno>

class AlarmDialogTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // The "<missing>" marker makes an unreadable or absent file fail any byte comparison visibly
    // instead of matching an empty expectation.
    QByteArray msgBytes()
    {
        QByteArray b;
        if (!platform::readFile(env->file(QStringLiteral("Msg.txt")), &b))
            return "<missing>";
        return b;
    }
    // An alarm armed earlier, with its message file.
    void armedBefore()
    {
        // These values are the baseline that refused and failed cases compare against afterwards:
        // time text 08:15:00, QTime 8:15 and an old sound path.
        AlarmState::arm(QStringLiteral("08:15:00"), QTime(8, 15), QStringLiteral("/sounds/old.wav"));
        platform::saveFileAtomic(env->file(QStringLiteral("Msg.txt")), "Alarm time: 08:15:00\r\nold");
    }
    QString touch(const QString &name)
    {
        // The four bytes only need to exist on disk, since the dialog refuses a chosen sound whose
        // file cannot be found.
        const QString path = env->dir.path() + QLatin1Char('/') + name;
        platform::saveFileAtomic(path, "RIFF");
        return path;
    }

    // The dialog as the user meets it, on screen and active.
    frmAlSet *openDialog()
    {
        frmAlSet *d = Forms::get<frmAlSet>();
        // Null when showForUser reports failure, so each caller's QVERIFY(d) stops the test before
        // any widget is used.
        return showForUser(d) ? d : nullptr;
    }
    // A click on OK, answered when the dialog has gone (true) or has said
    // something (false).
    bool pressOk(frmAlSet *d)
    {
        // Cleared first so that the wait below only sees prompts raised by this click.
        env->prompts.clear();
        QTest::mouseClick(d->imgOK, Qt::LeftButton);
        // A timeout with neither outcome counts as a refusal, because false is returned.
        if (!QTest::qWaitFor([this] { return !Forms::isLoaded(QStringLiteral("frmAlSet")) || !env->prompts.shown.isEmpty(); }))
            return false;
        // Checked again because the wait also ends on a prompt while the dialog is still loaded,
        // which is the refused case.
        return !Forms::isLoaded(QStringLiteral("frmAlSet"));
    }

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void loadShowsMidnight()
    {
        frmAlSet *d = openDialog();
        QVERIFY(d);
        // 24 hour entries and 60 minute entries; item 7 reading "07" shows the lists are padded to
        // two digits.
        QCOMPARE(d->Combo1->count(), 24);
        QCOMPARE(d->Combo2->count(), 60);
        QCOMPARE(d->Combo2->itemText(7), QStringLiteral("07"));
        QCOMPARE(d->Label5->text(), QStringLiteral("00 : 00 : 00"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Alarm Time Set:  00 : 00 : 00"));
        QVERIFY(typeOver(d->Combo1, QStringLiteral("9")));
        // The title follows the typed text as it stands, unpadded: "9" shows as "9 : 00 : 00".
        QCOMPARE(d->windowTitle(), QStringLiteral("Alarm Time Set:  9 : 00 : 00"));
        QVERIFY(env->prompts.shown.isEmpty());
    }

    void closingFromTheFrameIsCancel()
    {
        armedBefore();
        frmAlSet *d = openDialog();
        QVERIFY(d);
        QVERIFY(typeOver(d->Combo1, QStringLiteral("5")));
        d->close(); // the window manager's close
        // Flushes deferred deletions so the closed dialog is really unloaded before isLoaded is
        // asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::isLoaded(QStringLiteral("frmAlSet")));
        QCOMPARE(AppState::AlarmTimeText, QStringLiteral("08:15:00"));
        // A newly got dialog starts again at "00", neither the typed 5 nor the armed 08.
        QCOMPARE(Forms::get<frmAlSet>()->Combo1->currentText(), QStringLiteral("00"));
    }

    void typingChecksEachBox()
    {
        frmAlSet *d = openDialog();
        QVERIFY(d);
        QVERIFY(typeOver(d->Combo1, QStringLiteral("24")));
        QCOMPARE(env->prompts.messages(), QStringList{QStringLiteral("Invalid input for time.")});
        // A refused entry is reported with the Critical icon.
        QCOMPARE(env->prompts.shown[0].icon, int(platform::Prompts::Critical));
        // Not taken: the time stays at the last hour that was one, the "2"
        // typed first.
        QCOMPARE(d->Label5->text(), QStringLiteral("2 : 00 : 00"));
        env->prompts.clear();
        QVERIFY(typeOver(d->Combo2, QStringLiteral("59")));
        QVERIFY(env->prompts.shown.isEmpty());
        // A letter in the minute box is refused with a single prompt, just as an out-of-range hour
        // is.
        QVERIFY(typeOver(d->Combo2, QStringLiteral("x")));
        QCOMPARE(env->prompts.messages().size(), 1);
    }

    // OK: the time is checked before anything changes. Passing times arm the
    // alarm and write "Msg.txt"; refused ones leave the earlier alarm, its
    // message file and the dialog's message as they were.
    void ok_data()
    {
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("armed"); // empty: refused
        QTest::addColumn<QByteArray>("bytes");
        // Single digits are padded to 07:05:00, and an empty message is written as "Message not
        // set".
        QTest::newRow("single digits") << "7" << "5" << "" << "07:05:00"
                                       << QByteArray("Alarm time: 07:05:00\r\nMessage not set");
        // A newline typed in the message is written as CRLF.
        QTest::newRow("last minute") << "23" << "59" << "Wake\nup" << "23:59:00"
                                     << QByteArray("Alarm time: 23:59:00\r\nWake\r\nup");
        // Empty boxes are taken as zero, giving midnight.
        QTest::newRow("empty boxes") << "" << "" << "x" << "00:00:00" << QByteArray("Alarm time: 00:00:00\r\nx");
        QTest::newRow("leading zeros") << "007" << "00" << "x" << "07:00:00"
                                       << QByteArray("Alarm time: 07:00:00\r\nx");
        // When the message needs characters outside cp1252, the expected file starts with a UTF-8
        // byte-order mark before the time line.
        QTest::newRow("not cp1252") << "6" << "0" << QString::fromUtf8("\xe2\x82\xac \xd0\x96") << "06:00:00"
                                    << QByteArray("\xef\xbb\xbf" "Alarm time: 06:00:00\r\n\xe2\x82\xac \xd0\x96");
        // Refused rows carry an empty "armed" and empty bytes; the bytes are never compared, since
        // refusals compare against the old file instead.
        QTest::newRow("hour 24") << "24" << "00" << "x" << "" << QByteArray();
        QTest::newRow("minute 60") << "10" << "60" << "x" << "" << QByteArray();
        QTest::newRow("fraction") << "7.5" << "00" << "x" << "" << QByteArray();
        QTest::newRow("sign") << "-1" << "00" << "x" << "" << QByteArray();
        // An explicit plus sign is refused like a minus, so only plain digits pass.
        QTest::newRow("plus") << "+7" << "00" << "x" << "" << QByteArray();
        QTest::newRow("letters") << "ab" << "00" << "x" << "" << QByteArray();
    }
    void ok()
    {
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        QFETCH(QString, message);
        QFETCH(QString, armed);
        QFETCH(QByteArray, bytes);
        armedBefore();
        // Read before the dialog opens so that the refused branch can prove the file unchanged
        // byte for byte.
        const QByteArray oldBytes = msgBytes();
        frmAlSet *d = openDialog();
        QVERIFY(d);
        QVERIFY(typeOver(d->Combo1, hour));
        QVERIFY(typeOver(d->Combo2, minute));
        QVERIFY(typeOver(d->rt1, message));
        const bool passed = pressOk(d);
        QCOMPARE(passed, !armed.isEmpty());
        if (passed) {
            QVERIFY(!Forms::isLoaded(QStringLiteral("frmAlSet")));
            QVERIFY(AppState::AlarmOn);
            QCOMPARE(AppState::AlarmTimeText, armed);
            QCOMPARE(AppState::AlarmTime, QTime::fromString(armed, QStringLiteral("hh:mm:ss")));
            QCOMPARE(AppState::AlarmSoundFile, QString()); // no sound chosen: "Alarm.wav"
            QCOMPARE(msgBytes(), bytes);
            QVERIFY(env->prompts.shown.isEmpty());
            // No file whose name begins "Msg.txt." may be left in the data folder once the save
            // has finished.
            QVERIFY(!QDir(env->file(QString())).entryList(QDir::Files).join(QLatin1Char(' ')).contains(
                QLatin1String("Msg.txt.")));
        } else {
            QCOMPARE(env->prompts.messages(), QStringList{QStringLiteral("Invalid input for time.")});
            QVERIFY(Forms::isLoaded(QStringLiteral("frmAlSet")));
            QVERIFY(AppState::AlarmOn);
            QCOMPARE(AppState::AlarmTimeText, QStringLiteral("08:15:00"));
            QCOMPARE(AppState::AlarmTime, QTime(8, 15));
            QCOMPARE(AppState::AlarmSoundFile, QStringLiteral("/sounds/old.wav"));
            QCOMPARE(msgBytes(), oldBytes);
            // The typed message stays in the dialog so the user can correct the time without
            // retyping it.
            QCOMPARE(d->rt1->toPlainText(), message);
        }
    }

    void secondOkAfterRefusalWritesOneTimeLine()
    {
        frmAlSet *d = openDialog();
        QVERIFY(d);
        QVERIFY(typeOver(d->Combo1, QStringLiteral("25")));
        QVERIFY(typeOver(d->rt1, QStringLiteral("Tea")));
        // Two refusals in a row; the later success must still write exactly one "Alarm time" line
        // before "Tea".
        QVERIFY(!pressOk(d));
        QVERIFY(!pressOk(d));
        QVERIFY(typeOver(d->Combo1, QStringLiteral("16")));
        QVERIFY(pressOk(d));
        QCOMPARE(msgBytes(), QByteArray("Alarm time: 16:00:00\r\nTea"));
    }

    void writeFailureChangesNothing_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("disk full") << true;
        QTest::newRow("folder in the way") << false;
    }
    void writeFailureChangesNothing()
    {
        QFETCH(bool, diskFull);
        if (diskFull)
            armedBefore();
        else {
            AlarmState::arm(QStringLiteral("08:15:00"), QTime(8, 15), QStringLiteral("/sounds/old.wav"));
            // Creating "Msg.txt/x" makes "Msg.txt" a folder, so the save fails with EISDIR and no
            // earlier file exists.
            QDir().mkpath(env->file(QStringLiteral("Msg.txt")) + QStringLiteral("/x"));
        }
        const QByteArray oldBytes = msgBytes();
        frmAlSet *d = openDialog();
        QVERIFY(d);
        QVERIFY(typeOver(d->Combo1, QStringLiteral("9")));
        QVERIFY(typeOver(d->rt1, QStringLiteral("a message longer than the disk allows")));
        bool passed = true;
        {
            // The write limit lives only for the click; leaving the scope lifts it before the
            // checks read the file. It stays null in the folder case.
            std::unique_ptr<WriteLimit> limit(diskFull ? new WriteLimit(8) : nullptr);
            passed = pressOk(d);
        }
        QVERIFY(!passed);
        // Why, as every save says.
        const QString why = platform::saveErrorText(diskFull ? EFBIG : EISDIR);
        QCOMPARE(env->prompts.messages(),
                 QStringList{QStringLiteral("The alarm message could not be saved to \"%1\", so the alarm is not set:\n%2")
                                 .arg(env->file(QStringLiteral("Msg.txt")), why)});
        QVERIFY(Forms::isLoaded(QStringLiteral("frmAlSet")));
        QCOMPARE(AppState::AlarmTimeText, QStringLiteral("08:15:00"));
        QCOMPARE(AppState::AlarmTime, QTime(8, 15));
        QCOMPARE(AppState::AlarmSoundFile, QStringLiteral("/sounds/old.wav"));
        QVERIFY(AppState::AlarmOn);
        QCOMPARE(msgBytes(), oldBytes);
        // Disk full leaves only the old "Msg.txt"; in the folder case "Msg.txt" is a directory, so
        // no files are listed at all.
        QCOMPARE(QDir(env->file(QString())).entryList(QDir::Files).size(), diskFull ? 1 : 0);
    }

    void soundChoiceTakesEffectOnOkOnly()
    {
        armedBefore();
        const QString bell = touch(QStringLiteral("bell.wav"));
        frmAlSet *d = openDialog();
        QVERIFY(d);
        // The queued answer is taken by the next file prompt the dialog opens.
        env->prompts.fileAnswers << platform::Prompts::FileAnswer{true, bell, 1};
        QTest::mouseClick(d->imgMed, Qt::LeftButton);
        QCOMPARE(d->chosenSound(), bell);
        // With no player setting saved, the filter offers wav, mid, mp3 and m3u plus all files.
        QCOMPARE(env->prompts.shown.value(0).text,
                 QStringLiteral("Media Files (*.wav;*.mid;*.mp3;*.m3u)|*.wav;*.mid;*.mp3;*.m3u|All Files (*.*)|*.*"));
        // The choice is held by the dialog alone; the armed alarm keeps its old sound until OK.
        QCOMPARE(AppState::AlarmSoundFile, QStringLiteral("/sounds/old.wav"));
        QTest::mouseClick(d->imgCanc, Qt::LeftButton);
        QTRY_VERIFY(!Forms::isLoaded(QStringLiteral("frmAlSet")));
        QVERIFY(AppState::AlarmOn);
        QCOMPARE(AppState::AlarmTimeText, QStringLiteral("08:15:00"));
        QCOMPARE(AppState::AlarmSoundFile, QStringLiteral("/sounds/old.wav"));

        d = openDialog();
        QVERIFY(d);
        env->prompts.fileAnswers << platform::Prompts::FileAnswer{true, bell, 1};
        QTest::mouseClick(d->imgMed, Qt::LeftButton);
        QVERIFY(typeOver(d->Combo1, QStringLiteral("6")));
        QVERIFY(pressOk(d));
        QCOMPARE(AppState::AlarmSoundFile, bell);
    }

    // The keys of the dialog as the user meets them: Enter in the time boxes
    // sets the alarm (OK); in the message, Enter and Tab type into it and
    // Ctrl+Tab goes on to the next control; Esc closes without setting.
    void keys()
    {
        frmAlSet *d = Forms::get<frmAlSet>();
        d->show();
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        d->rt1->setFocus();
        QTest::keyClicks(d->rt1, QStringLiteral("Tea"));
        QTest::keyClick(d->rt1, Qt::Key_Return);
        QTest::keyClick(d->rt1, Qt::Key_Tab);
        QTest::keyClicks(d->rt1, QStringLiteral("now"));
        // Inside the message, Return and Tab are typed as a newline and a tab instead of acting on
        // the dialog.
        QCOMPARE(d->rt1->toPlainText(), QStringLiteral("Tea\n\tnow"));
        QVERIFY(Forms::isLoaded(QStringLiteral("frmAlSet")));
        QTest::keyClick(d->rt1, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(d->rt1->toPlainText(), QStringLiteral("Tea\n\tnow"));
        QVERIFY(!d->rt1->hasFocus());
        // Ctrl+Tab leaves the message without typing and lands on imgMed, the next control in tab
        // order.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d->imgMed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(d->rt1->hasFocus());
        // Ctrl+Shift+Backtab goes back past the message box to the minute box.
        QTest::keyClick(d->rt1, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QWidget *back = QApplication::focusWidget();
        // Focus may land on the editable combo box's inner line edit rather than the box itself.
        QVERIFY(back == d->Combo2 || d->Combo2->isAncestorOf(back));
        QCOMPARE(d->rt1->toPlainText(), QStringLiteral("Tea\n\tnow"));

        d->Combo1->setFocus();
        // Each backspace removes one digit of the shown "00", so the hour becomes "7".
        QTest::keyClicks(d->Combo1->lineEdit(), QStringLiteral("\b\b7"));
        QTest::keyClick(d->Combo1->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY(!Forms::isLoaded(QStringLiteral("frmAlSet")));
        QVERIFY(AppState::AlarmOn);
        QCOMPARE(AppState::AlarmTimeText, QStringLiteral("07:00:00"));
        // The tab survives into the file and the newline is written as CRLF.
        QCOMPARE(msgBytes(), QByteArray("Alarm time: 07:00:00\r\nTea\r\n\tnow"));

        // Re-armed so that Esc can be shown to leave 08:15:00 in place despite the typed minute
        // 45.
        armedBefore();
        d = Forms::get<frmAlSet>();
        d->show();
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        d->Combo2->setFocus();
        QTest::keyClicks(d->Combo2->lineEdit(), QStringLiteral("\b\b45"));
        QTest::keyClick(d->Combo2->lineEdit(), Qt::Key_Escape);
        QTRY_VERIFY(!Forms::isLoaded(QStringLiteral("frmAlSet")));
        QCOMPARE(AppState::AlarmTimeText, QStringLiteral("08:15:00"));
    }

    void soundChoiceRefusals()
    {
        frmAlSet *d = openDialog();
        QVERIFY(d);
        // The answer names a file that does not exist, which is refused with "File not found." and
        // leaves no choice.
        env->prompts.fileAnswers << platform::Prompts::FileAnswer{true, env->dir.path() + QStringLiteral("/gone.wav"), 1};
        QTest::mouseClick(d->imgMed, Qt::LeftButton);
        QCOMPARE(env->prompts.messages(), QStringList{QStringLiteral("File not found.")});
        QCOMPARE(d->chosenSound(), QString());
        env->prompts.clear();
        // With no answer queued, the file prompt comes back cancelled; only that prompt is
        // recorded and the choice stays empty.
        QTest::mouseClick(d->imgMed, Qt::LeftButton); // cancelled dialog
        QCOMPARE(env->prompts.shown.size(), 1);
        QCOMPARE(d->chosenSound(), QString());

        // The program's own player is offered only what it plays.
        Forms::unload(QStringLiteral("frmOptions"));
        // Player1 on and Player2 off select the program's own player, whose filter narrows to WAVE
        // sounds only.
        regSave(QStringLiteral("Media"), QStringLiteral("Player1"), QStringLiteral("True"));
        regSave(QStringLiteral("Media"), QStringLiteral("Player2"), QStringLiteral("False"));
        env->prompts.clear();
        const QString bell = touch(QStringLiteral("bell.wav"));
        env->prompts.fileAnswers << platform::Prompts::FileAnswer{true, bell, 1};
        QTest::mouseClick(d->imgMed, Qt::LeftButton);
        QCOMPARE(env->prompts.shown.value(0).text, QStringLiteral("Wave Sounds (*.wav)|*.wav"));
        QCOMPARE(d->chosenSound(), bell);
    }
};

// Because QtWidgets headers are included, QTEST_MAIN builds a QApplication, which the dialog's
// widgets require.
QTEST_MAIN(AlarmDialogTest)
#include "tst_alarmdialog.moc"
