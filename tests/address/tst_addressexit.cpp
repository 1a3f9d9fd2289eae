// Address work not yet in "address1.dat" is never lost without a question
// when the program ends: an entry edited and not saved, and a change whose
// write failed (tried once more first). Going to the tray asks nothing.
#include "TestEnv.h"
#include "helper_addresses.h"
#include "address/AddressFile.h"
#include "address/AddressList.h"
#include "address/frmnotes3.h"
#include "core/CheckTimer.h"
#include "core/Closing.h"
#include "core/Forms.h"
#include "core/SectionTray.h"
#include "core/SharedRoutines.h"
#include "core/TrayIcon.h"
#include "core/frmStart.h"
#include "core/frmnotes.h"
#include "richtext/RichTextBox.h"

#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>
#include <QtTest>

using platform::Prompts;

namespace {
// The whole text, CR LF included, that the unsaved-entry question must carry; each message shown
// is compared with it exactly.
const QString kEntryQuestion =
    QStringLiteral("The address entry on screen has changes that are not saved.\r\nThey will be lost. Continue?");
} // namespace

// Each test starts from a new TestEnv with the two-entry sample book written, a test tray icon and
// a manual CheckTimer. EndProcess is replaced by a counter, so ending the program only increments
// `ended`, and the test can then check what was asked and what was written.
class TestAddressExit : public QObject {
    Q_OBJECT
    TestEnv *env = nullptr;
    // A QPointer, so a window deleted during an end reads as null; the Cancel cases rely on this
    // to check that the window survived.
    QPointer<frmnotes3> w;
    // Calls to the replaced EndProcess: 1 means the program ended, 0 means a Cancel stopped it.
    int ended = 0;

    QString dataFile() const { return env->file(QStringLiteral("address1.dat")); }
    void open()
    {
        w = Forms::get<frmnotes3>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    // Clicks at (4, 4), inside the small picture that acts as a button.
    static void click(QWidget *picture) { QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(4, 4)); }
    static void type(QWidget *box, const QString &text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
    }
    // Typed over all the box holds.
    static void typeOver(QWidget *box, const QString &text)
    {
        box->setFocus();
        // Ctrl+A selects everything first, so the typed text replaces what the box held.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }
    // The road that ends the program, as the user takes it.
    void endBy(const QString &road)
    {
        // The road strings must match the data rows exactly; an unknown road does nothing, and
        // then the waits below fail.
        if (road == "own Close") {
            click(w->imgExit);
        } else if (road == "hub closed by the desktop") {
            frmnotes *hub = Forms::get<frmnotes>();
            hub->show();
            QVERIFY(QTest::qWaitForWindowExposed(hub));
            // Closed through its window handle rather than through the widget, which is the route
            // a close from the desktop takes.
            hub->windowHandle()->close();
        } else if (road == "tray Exit") {
            click(w->imgMini);
            // Minimising shows exactly one tray icon; a right-button press opens its menu, whose
            // last caption must be Exit, and Exit is then chosen by its index.
            QTRY_COMPARE(TestTrayIcon::shown().size(), 1);
            TestTrayIcon *icon = TestTrayIcon::shown().first();
            icon->send(TrayIcon::RightDown);
            QCOMPARE(icon->lastCaptions().last(), QStringLiteral("Exit"));
            icon->choose(icon->lastMenu.last().index);
        }
    }
    // The end came, or the one question whose Cancel stopped it was asked.
    void waitForEndOrQuestion(bool ends)
    {
        // QTRY polls because the end or the question can arrive through queued events. A run that
        // must not end has to show exactly one message.
        if (ends)
            QTRY_COMPARE(ended, 1);
        else
            QTRY_COMPARE(env->prompts.messages().size(), 1);
    }

private slots:
    void init()
    {
        env = new TestEnv;
        TestTrayIcon::install();
        CheckTimer::setManual(true);
        // The address list, the picture path and the remembered file damage are reset here, since
        // they would otherwise carry over from the previous test.
        SetAddressList({});
        PicturePath.clear();
        AddressFile::resetDamageMemory();
        ended = 0;
        // Installed before any window opens, so that no road can reach the real process exit.
        EndProcess = [this] { ++ended; };
        Forms::get<frmStart>()->Timer23.start();
        writeSampleBook();
    }
    void cleanup()
    {
        // Runs pending deleteLater deletions while the environment still exists, then deletes the
        // environment.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestTrayIcon::uninstall();
        delete env;
        env = nullptr;
    }

    void editedEntryAskedAtEveryEnd_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("edit"); // "", "notes", "phone", "new", "saved"
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("ends");

        const int ok = Prompts::Ok, cancel = Prompts::Cancel;
        QTest::newRow("nothing edited: no question") << "own Close" << "" << ok << false << true;
        QTest::newRow("notes typed, OK: ends") << "own Close" << "notes" << ok << true << true;
        QTest::newRow("notes typed, Cancel: keeps running") << "own Close" << "notes" << cancel << true << false;
        QTest::newRow("phone typed, hub closed, Cancel") << "hub closed by the desktop" << "phone" << cancel << true
                                                         << false;
        QTest::newRow("phone typed, hub closed, OK") << "hub closed by the desktop" << "phone" << ok << true << true;
        QTest::newRow("new entry typed, tray Exit, Cancel") << "tray Exit" << "new" << cancel << true << false;
        // Clicking New without typing leaves nothing to lose, so OK ends the program with no
        // question.
        QTest::newRow("an empty new entry is nothing to lose") << "own Close" << "empty new" << ok << false << true;
        QTest::newRow("typed and saved: no question") << "tray Exit" << "saved" << ok << false << true;
    }
    void editedEntryAskedAtEveryEnd()
    {
        QFETCH(QString, road);
        QFETCH(QString, edit);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, ends);
        open();
        if (edit == "notes" || edit == "saved")
            type(w->Text13, "call on Monday");
        if (edit == "phone")
            type(w->Text9, "555");
        if (edit == "new" || edit == "empty new")
            click(w->imgNew);
        if (edit == "new") {
            typeOver(w->Text1, "Cleo");
        }
        if (edit == "saved")
            click(w->imgSave);
        // Taken after any save, so the last comparison shows that no road writes the file: OK
        // drops the entry, and Cancel keeps it only in the window.
        const QByteArray fileBefore = fileBytes(dataFile());
        // The three boxes joined, so a Cancel can be shown to have kept every typed character.
        const QString typedText = w->Text13->toPlainText() + w->Text9->text() + w->Text1->text();
        env->prompts.clear();
        // One scripted answer, enough for the one question the end may ask.
        env->prompts.messageAnswers = {Prompts::Button(answer)};

        endBy(road);

        waitForEndOrQuestion(ends);
        QCOMPARE(ended, ends ? 1 : 0);
        QCOMPARE(env->prompts.messages(), asked ? QStringList{kEntryQuestion} : QStringList());
        if (asked) {
            QCOMPARE(env->prompts.shown.at(0).buttons, int(Prompts::OkCancel));
            QCOMPARE(env->prompts.shown.at(0).title, QStringLiteral("Save Changes"));
        }
        if (!ends) {
            // Everything as it was: the window, what was typed, the file.
            QVERIFY(w);
            QCOMPARE(w->Text13->toPlainText() + w->Text9->text() + w->Text1->text(), typedText);
            QVERIFY(w->hasUnsavedEntry());
        }
        QCOMPARE(fileBytes(dataFile()), fileBefore);
    }

    // Going to the tray ends nothing: no question, the entry stays as typed.
    void trayAsksNothing()
    {
        open();
        type(w->Text13, "later");
        click(w->imgMini);
        // QTRY is used because the window can hide only after events are processed.
        QTRY_VERIFY(!w->isVisible());
        QVERIFY(env->prompts.shown.isEmpty());
        QVERIFY(w->hasUnsavedEntry());
    }

    // A change whose write failed is written at the end when it can be;
    // else the user is asked, told why, and Cancel keeps the program.
    void failedWriteRetriedAtTheEnd_data()
    {
        QTest::addColumn<bool>("stillFailing");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("the disk has room again: written, no question") << false << int(Prompts::Ok) << true;
        QTest::newRow("still failing, Cancel: keeps running") << true << int(Prompts::Cancel) << false;
        QTest::newRow("still failing, OK: ends") << true << int(Prompts::Ok) << true;
    }
    void failedWriteRetriedAtTheEnd()
    {
        QFETCH(bool, stillFailing);
        QFETCH(int, answer);
        QFETCH(bool, ends);
        open();
        const QByteArray before = fileBytes(dataFile());
        type(w->Text13, "changed notes");
        {
            // While the limit exists the save fails, which leaves the change in the list but not
            // in the file.
            WriteLimit limit(64);
            click(w->imgSave);
        }
        QCOMPARE(env->prompts.messages().size(), 1);
        QVERIFY(env->prompts.messages().at(0).contains("could not be saved"));
        QVERIFY(env->prompts.messages().at(0).contains("kept while Malvorin runs"));
        QCOMPARE(fileBytes(dataFile()), before);
        QVERIFY(w->hasUnwrittenList());
        QVERIFY(!w->hasUnsavedEntry()); // the entry is in the list, only not in the file
        env->prompts.clear();
        env->prompts.messageAnswers = {Prompts::Button(answer)};
        {
            // A limit exists only for the still-failing rows, so the retry at the end fails or
            // succeeds depending on the row.
            std::unique_ptr<WriteLimit> limit(stillFailing ? new WriteLimit(64) : nullptr);
            click(w->imgExit);
            // The wait happens inside the scope so the retry meets the limit; leaving the scope
            // earlier would let it write.
            waitForEndOrQuestion(ends);
        }
        QCOMPARE(ended, ends ? 1 : 0);
        if (stillFailing) {
            QCOMPARE(env->prompts.messages().size(), 1);
            QVERIFY(env->prompts.messages().at(0).startsWith("The address list could not be saved"));
            QVERIFY(env->prompts.messages().at(0).endsWith("Changes made to it since will be lost. Continue?"));
            QCOMPARE(fileBytes(dataFile()), before);
        } else {
            QVERIFY(env->prompts.shown.isEmpty());
            const auto entries = AddressFile::read(dataFile()).entries;
            QCOMPARE(entries.size(), 2);
            QVERIFY(entries.last()[AddressRecord::Notes].startsWith(QStringLiteral("changed notes")));
        }
    }

    // The ends that ask nothing (a termination signal) still try the
    // failed write once more.
    void shutDownWritesWhatFailedBefore()
    {
        open();
        type(w->Text13, "late");
        {
            WriteLimit limit(64);
            click(w->imgSave);
        }
        env->prompts.clear();
        // This end asks nothing and counts the end at once, so no QTRY is needed; it must still
        // write the failed change.
        ShutDownAll();
        QCOMPARE(ended, 1);
        QVERIFY(env->prompts.shown.isEmpty());
        QVERIFY(AddressFile::read(dataFile()).entries.last()[AddressRecord::Notes].startsWith(QStringLiteral("late")));
    }

    // The file could not be read at load: no write is made for the run, so
    // the message says the change goes with the program, and the end asks.
    void blockedFileNeverPromisesToKeep()
    {
        QVERIFY(QFile::remove(dataFile()));
        // A folder in the file's place makes the file unreadable at load, and it is then blocked
        // for the whole run.
        QVERIFY(QDir().mkpath(dataFile())); // a folder where the file should be
        open();
        QVERIFY(AddressFile::isDataFileBlocked());
        env->prompts.clear();
        typeOver(w->Text1, "Dan");
        typeOver(w->Text2, "Roe");
        click(w->imgAdd);
        QCOMPARE(env->prompts.messages().size(), 1);
        const QString told = env->prompts.messages().at(0);
        QVERIFY(told.contains("could not be saved"));
        // The message must not promise a later save, since no write is made while the file is
        // blocked.
        QVERIFY2(!told.contains("is kept while Malvorin runs and is saved"), qPrintable(told));
        QVERIFY(told.contains("lost when Malvorin ends"));
        QVERIFY(told.contains("Backup"));

        env->prompts.clear();
        // Cancel at the exit question must stop the end and leave the folder where it was.
        env->prompts.messageAnswers = {Prompts::Cancel};
        click(w->imgExit);
        QTRY_COMPARE(env->prompts.messages().size(), 1);
        QVERIFY(env->prompts.messages().at(0).contains("could not be read earlier"));
        QCOMPARE(ended, 0);
        QVERIFY(QFileInfo(dataFile()).isDir());
    }
};

QTEST_MAIN(TestAddressExit)
#include "tst_addressexit.moc"
