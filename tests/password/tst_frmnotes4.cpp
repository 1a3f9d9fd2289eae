// The Password window: Encrypt and Decrypt on the right box, copy, new,
// open, the save menu, the mail link, hover looks, and the frame's roads
// (section links, tray, Close) that must keep the texts.
#include "TestEnv.h"
#include "components/OleColor.h"
#include "components/QvCommand.h"
#include "core/AlarmState.h"
#include "core/AppState.h"
#include "core/CheckTimer.h"
#include "core/Forms.h"
#include "core/ProtectedFiles.h"
#include "core/Settings.h"
#include "core/SharedRoutines.h"
#include "core/TrayIcon.h"
#include "core/frmStart.h"
#include "core/frmdel1.h"
#include "password/TextCipher.h"
#include "password/frmnotes4.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "richtext/RichTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using platform::Prompts;

// The other sections, as plain windows: the links only show them.
class frmnotes1 : public QWidget { Q_OBJECT };
class frmnotes2 : public QWidget { Q_OBJECT };
class frmnotes3 : public QWidget { Q_OBJECT };

namespace {

// Gives the fake file dialog an answer that names path. Each test queues it in
// env->prompts.fileAnswers before the click that opens or saves, and that click uses it up.
Prompts::FileAnswer chosen(const QString &path) { return chosenFile(path); }

// Sends a real mouse-move event with no buttons held to a plain widget. hoverLooks uses it to
// check which surfaces clear the hover looks when the pointer passes over them.
void moveOver(QWidget *w)
{
    // The global position comes from mapToGlobal, so the local point (3, 3) and the screen point
    // describe the same spot.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Emits the label's own mouseMove signal instead of sending an event. The window then reacts as if
// the pointer moved over that picture, which showsHover reports.
void over(MouseLabel *m) { emit m->mouseMove(Qt::NoButton, QPoint(2, 2)); }

// Checks the direct parent only. A widget placed inside another container within Frame4 fails the
// check.
bool Frame4Holds(frmnotes4 *w, QWidget *child) { return child->parentWidget() == w->Frame4; }

} // namespace

// Each test function gets a fresh TestEnv from init, which cleanup destroys. popped and ended
// record, instead of performing, the menu pops and program ends that the window asks for.
class TestFrmNotes4 : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // Menus handed to frmdel1::execMenu during one test, in order. Because init replaces execMenu,
    // no menu ever blocks the test.
    QList<QMenu *> popped;
    // The number of EndProcess calls in one test. close expects 0 when the window goes to the tray
    // and 1 when the program ends.
    int ended = 0;

    // The form is always reached through Forms::get, so the tests work on the same instance that
    // the sections and the tray find.
    frmnotes4 *window() { return Forms::get<frmnotes4>(); }
    // The window shown and active, as the user types into it; null when
    // it did not become so.
    frmnotes4 *activeWindow()
    {
        frmnotes4 *w = window();
        w->show();
        // Returns null on timeout, so the caller's QVERIFY(w) fails at once instead of sending
        // keys to a window that is not there.
        if (!QTest::qWaitForWindowExposed(w))
            return nullptr;
        // The key tests move focus with setFocus and use shortcuts such as Ctrl+V, and both need
        // the window to be active.
        w->activateWindow();
        return QTest::qWaitForWindowActive(w) ? w : nullptr;
    }
    // Right box filled the way the user does it: text on the left, copied.
    void copyIn(frmnotes4 *w, const QString &text)
    {
        w->txtrt1->setText(text);
        // The copy to the right box is the step that matters, because Encrypt and Decrypt work on
        // the right box only (see emptyRightBoxStaysEmpty).
        w->imgBack_Click();
    }
    // method is 1 or 2 and picks optMethod[method - 1]. button 0 is Encrypt and 1 is Decrypt,
    // matching the captions checked in startsAsLoaded.
    void crypt(frmnotes4 *w, const QString &password, int method, int button)
    {
        // The password and method are set before the click because cmdCrypt_Click reads them when
        // it runs.
        w->txtPW->setText(password);
        w->optMethod[method - 1]->setChecked(true);
        w->cmdCrypt_Click(button);
    }

private slots:
    // QtTest runs init before every test function and before every data row.
    void init()
    {
        // Each test gets its own TestEnv, so prompts, shell calls and files start empty.
        env = std::make_unique<TestEnv>();
        popped.clear();
        // Records the menu instead of running it modally; saveMenuPops and openedFileKeepsItsForm
        // then trigger its actions by hand.
        frmdel1::execMenu = [this](QMenu *m, const QPoint &) { popped << m; };
        Forms::registerFactory(QStringLiteral("frmnotes1"), [] { return new frmnotes1; });
        Forms::registerFactory(QStringLiteral("frmnotes2"), [] { return new frmnotes2; });
        Forms::registerFactory(QStringLiteral("frmnotes3"), [] { return new frmnotes3; });
        ended = 0;
        // Counts the call instead of ending the test process.
        EndProcess = [this] { ++ended; };
    }
    void cleanup()
    {
        // env is destroyed first, so whatever it restores happens before the next init.
        env.reset();
        // Puts back a menu that really pops up at the given point.
        frmdel1::execMenu = [](QMenu *m, const QPoint &at) { m->exec(at); };
    }

    // Each function ending in _data supplies rows to the test with the same name, and QtTest runs
    // that test once per row.
    void startsAsLoaded();
    void encryptAndDecrypt_data();
    void encryptAndDecrypt();
    void emptyRightBoxStaysEmpty();
    void refusalsKeepTheRightBox_data();
    void refusalsKeepTheRightBox();
    void progressBar();
    void publicEncryptString();
    void everyCodeSurvivesBoxesAndFiles();
    void editedRightBoxIsReadFromTheBox();
    void copy();
    void cipherTextThroughTheClipboard_data();
    void cipherTextThroughTheClipboard();
    void clipboardDroppedFinalNul_data();
    void clipboardDroppedFinalNul();
    void editMenuIsExact();
    void pasteOfNothingKeepsTheText_data();
    void pasteOfNothingKeepsTheText();
    void newKeepsPasswordAndMethod();
    void open_data();
    void open();
    void saveMenuPops();
    void save_data();
    void save();
    void failedSaveIsReported();
    void openedFileKeepsItsForm_data();
    void openedFileKeepsItsForm();
    void passwordStaysInItsBox();
    void mailLink();
    void hoverLooks();
    void sectionLinksKeepTheTexts();
    void trayStepKeepsTheTexts();
    void close();
};

void TestFrmNotes4::startsAsLoaded()
{
    auto *w = window();
    QCOMPARE(w->frameSpec().trayName, QString("Password"));
    QVERIFY(w->txtrt1->Text().isEmpty());
    QVERIFY(w->txtText->Text().isEmpty());
    QVERIFY(w->txtPW->text().isEmpty());
    QCOMPARE(w->txtPW->echoMode(), QLineEdit::Password);
    // Method 2 is chosen when the window first loads. newKeepsPasswordAndMethod picks method 1 to
    // show that New does not reset the choice.
    QVERIFY(!w->optMethod[0]->isChecked());
    QVERIFY(w->optMethod[1]->isChecked());
    QCOMPARE(w->optMethod[0]->text(), QString("1"));
    QCOMPARE(w->optMethod[1]->text(), QString("2"));
    QVERIFY(w->PB1->isHidden());
    QCOMPARE(w->PB1->minimum(), 0);
    QCOMPARE(w->PB1->maximum(), 100);
    QCOMPARE(w->Frame4->title(), QString("Encrypt/Decrypt text "));
    QCOMPARE(w->Label6->text(), QString("Password"));
    QCOMPARE(w->findChild<MouseLabel *>("lblRem")->text(), QString("PASSWORD"));
    // Index 0 is Encrypt and index 1 is Decrypt. Both buttons share the same gradient, hover
    // colour and font.
    const char *const captions[] = {"Encrypt", "Decrypt"};
    for (int i = 0; i < 2; ++i) {
        QvCommand *b = w->cmdCrypt[i];
        QCOMPARE(b->Caption(), QLatin1String(captions[i]));
        QCOMPARE(b->GradientFromColor(), OleColor::rgb(248, 252, 255));
        QCOMPARE(b->GradientToColor(), OleColor::rgb(134, 189, 203));
        QCOMPARE(b->FontColorOnHover(), OleColor::rgb(0, 128, 128));
        QCOMPARE(b->font().family(), QString("MS Sans Serif"));
        QVERIFY(Frame4Holds(w, b));
    }
    QVERIFY(w->txtPW->parentWidget() == w->Frame4 && w->Label6->parentWidget() == w->Frame4);
    // Each toolbar picture's tooltip is compared exactly as the window sets it.
    const QList<QPair<MouseLabel *, QString>> tips = {{w->imgNew, "New"},   {w->imgOpen, "Open"},
                                                      {w->imgSave, "Save"}, {w->imgMail, "Sand Email"},
                                                      {w->imgBack, "Encrypt/Decrypt"}};
    for (const auto &t : tips) {
        QCOMPARE(t.first->toolTip(), t.second);
        // Every picture is loaded, and none shows its hover look before the pointer has moved.
        QVERIFY(!t.first->picture().isNull());
        QVERIFY(!w->showsHover(t.first));
    }
    // The save menu's items are wired.
    QVERIFY(Forms::get<frmdel1>()->mninormal->isEnabled());
    QVERIFY(Forms::get<frmdel1>()->mnuencrypted->isEnabled());
}

void TestFrmNotes4::encryptAndDecrypt_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("text");
    // The sample holds an en dash and a euro sign, which lie outside Latin-1 but inside
    // Windows-1252, plus digits and a line end.
    const QString sample = QString::fromUtf8("Dear Anna,\nthe code is 4711 – café at 5 €.\n");
    QTest::newRow("method 1") << 1 << sample;
    QTest::newRow("method 2") << 2 << sample;
    // A method-2 row for ÿ and ý. Method 1 refuses ÿ (see refusalsKeepTheRightBox).
    QTest::newRow("method 2, ÿ") << 2 << QString::fromUtf8("ÿ and ý");
}

void TestFrmNotes4::encryptAndDecrypt()
{
    QFETCH(int, method);
    QFETCH(QString, text);
    auto *w = window();
    copyIn(w, text);
    const QString typed = w->txtrt1->Text(); // paragraph ends as "\r\n"
    // The right box starts as an exact copy of the left.
    QCOMPARE(w->rightText(), typed);

    crypt(w, "tiger", method, 0);
    const QString once = w->rightText();
    // The window's result must equal TextCipher::EncryptString called with the same text, password
    // and method. The window adds and drops nothing.
    QCOMPARE(once, TextCipher::EncryptString(typed, "tiger", true, method).text);
    // Each character becomes two, so a 10-character text gives 20.
    QCOMPARE(once.size(), 2 * typed.size());
    // Pressing Encrypt again encrypts the right box again.
    w->cmdCrypt_Click(0);
    // The second encryption works on the first result, so the length doubles again: a 10-character
    // text reaches 40.
    QCOMPARE(w->rightText().size(), 4 * typed.size());
    // Two decryptions undo the two encryptions in reverse order, first back to once and then back
    // to typed.
    w->cmdCrypt_Click(1);
    QCOMPARE(w->rightText(), once);
    w->cmdCrypt_Click(1);
    QCOMPARE(w->rightText(), typed);
    // The left box and the password are left alone; no message came.
    QCOMPARE(w->txtrt1->Text(), typed);
    QCOMPARE(w->txtPW->text(), QString("tiger"));
    QVERIFY(env->prompts.shown.isEmpty());
    // After success the bar is hidden again and no busy cursor is left behind.
    QVERIFY(w->PB1->isHidden());
    QVERIFY(!QApplication::overrideCursor());
}

void TestFrmNotes4::emptyRightBoxStaysEmpty()
{
    auto *w = window();
    w->txtrt1->setText("not copied yet");
    // The left box has text that was never copied. Both buttons leave the empty right box empty,
    // and neither shows a message.
    for (int button : {0, 1}) {
        crypt(w, "pw", 2, button);
        QVERIFY(w->rightText().isEmpty());
    }
    QVERIFY(env->prompts.shown.isEmpty());
}

void TestFrmNotes4::refusalsKeepTheRightBox_data()
{
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("message");
    // The message column is a substring that the shown text must contain, not the whole text.
    QTest::newRow("empty password") << "some text" << QString() << 2 << 0 << "Enter Password.";
    QTest::newRow("empty password, decrypt") << "some text" << QString() << 1 << 1 << "Enter Password.";
    // A cipher text has two characters for each plain one, so a 3-character text cannot be
    // decrypted.
    QTest::newRow("odd length") << "abc" << "pw" << 1 << 1 << "odd number of characters";
    // These characters are not a valid code for method 2 with this password.
    QTest::newRow("method 2, no such code") << QString::fromUtf8("ÿÿÿÿ") << "pw" << 2 << 1
                                            << "cannot be decrypted with this password";
    // Cyrillic letters are outside the set the cipher handles.
    QTest::newRow("characters the cipher lacks") << QString::fromUtf8("Привет") << "pw" << 2 << 0
                                                 << "cannot encrypt";
    // ÿ is refused by method 1 with a pointer to method 2, which everyCodeSurvivesBoxesAndFiles
    // also works around by leaving out code 255.
    QTest::newRow("ÿ by method 1") << QString::fromUtf8("naïve ÿ") << "pw" << 1 << 0 << "Method 2 can encrypt";
    QTest::newRow("password the cipher lacks") << "text" << QString::fromUtf8("пароль") << 2 << 0
                                               << "password holds characters";
}

// Every refusal shows exactly one Critical message, changes neither box, and leaves no bar or busy
// cursor.
void TestFrmNotes4::refusalsKeepTheRightBox()
{
    QFETCH(QString, right);
    QFETCH(QString, password);
    QFETCH(int, method);
    QFETCH(int, button);
    QFETCH(QString, message);
    auto *w = window();
    w->txtrt1->setText("left side");
    w->setRightText(right);
    crypt(w, password, method, button);
    QCOMPARE(env->prompts.shown.size(), 1);
    const auto &shown = env->prompts.shown.first();
    QVERIFY2(shown.text.contains(message), qPrintable(shown.text));
    QCOMPARE(shown.icon, int(Prompts::Critical));
    // The title may be empty or the program's name, and nothing else.
    QVERIFY(shown.title.isEmpty() || shown.title == QLatin1String("Malvorin"));
    QCOMPARE(w->rightText(), right);
    QCOMPARE(w->txtrt1->Text(), QString("left side"));
    QVERIFY(w->PB1->isHidden());
    QVERIFY(!QApplication::overrideCursor());
    // The message must not repeat the password that was typed.
    if (!password.isEmpty())
        QVERIFY(!shown.text.contains(password));
}

void TestFrmNotes4::progressBar()
{
    auto *w = window();
    w->show();
    QList<int> values;
    bool visibleThroughout = true;
    // Records every value the bar takes, and whether the bar was visible at each change.
    connect(w->PB1, &QProgressBar::valueChanged, this, [&](int v) {
        values << v;
        visibleThroughout = visibleThroughout && w->PB1->isVisible();
    });
    copyIn(w, "abcd");
    crypt(w, "pw", 2, 0);
    // Encrypting 4 characters gives one step per character: 100·1/4 = 25, then 50, 75 and 100.
    QCOMPARE(values, (QList<int>{25, 50, 75, 100}));
    values.clear();
    w->cmdCrypt_Click(1); // eight characters back to four
    // Decrypting the 8-character result first reports 0, then one step per pair of characters: 4
    // pairs give 25, 50, 75 and 100.
    QCOMPARE(values, (QList<int>{0, 25, 50, 75, 100}));
    QVERIFY(visibleThroughout);
    QVERIFY(w->PB1->isHidden());
    QCOMPARE(w->rightText(), QString("abcd"));
}

void TestFrmNotes4::publicEncryptString()
{
    auto *w = window();
    w->show();
    int shows = 0;
    connect(w->PB1, &QProgressBar::valueChanged, this, [&] { ++shows; });
    // With the one-character password QChar(1), each of the three letters becomes two characters,
    // six in all. Decrypting them returns "abc".
    QCOMPARE(w->EncryptString("abc", QString(QChar(1)), true, 2), QString("112122"));
    QCOMPARE(w->EncryptString("112122", QString(QChar(1)), false, 2), QString("abc"));
    // The public method drives the same progress bar as the buttons.
    QVERIFY(shows > 0);
    shows = 0;
    // No password: the text as it is, the bar untouched.
    QCOMPARE(w->EncryptString("abc", QString(), true, 1), QString("abc"));
    QCOMPARE(shows, 0);
    QVERIFY(env->prompts.shown.isEmpty());
    // A failure: its message, an empty result, the bar hidden.
    QVERIFY(w->EncryptString("abc", "pw", false, 1).isEmpty());
    QCOMPARE(env->prompts.shown.size(), 1);
    QCOMPARE(env->prompts.shown.first().icon, int(Prompts::Critical));
    QVERIFY(w->PB1->isHidden());
}

void TestFrmNotes4::everyCodeSurvivesBoxesAndFiles()
{
    // A file holding every code but 255 (which method 1 cannot keep), line
    // ends of all three kinds among them; opened, encrypted, saved, opened
    // again and decrypted: every code comes back, and the cipher file holds
    // exactly two bytes for each byte of the text.
    QByteArray plain;
    // Codes 0 to 254, which is 255 bytes.
    for (int c = 0; c < 255; ++c)
        plain.append(char(c));
    // CR LF, then a lone CR, then a lone LF: 11 more bytes, 266 in all.
    plain += "\r\nline\rend\n";
    const QString source = env->file("source.txt");
    QVERIFY(writeBytes(source, plain));
    // The whole road runs once per method, each time on the window as the previous pass left it.
    for (int method : {1, 2}) {
        auto *w = window();
        env->prompts.fileAnswers = {chosen(source)};
        w->imgOpen_Click();
        w->imgBack_Click();
        crypt(w, "key", method, 0);
        const QString cipherFile = env->file(QStringLiteral("cipher%1.txt").arg(method));
        env->prompts.fileAnswers = {chosen(cipherFile)};
        // mnuencrypted_Click saves the right box, which now holds the cipher text.
        w->mnuencrypted_Click();
        // Two bytes for each of the 266 plain bytes, so 532 bytes, equal to encryptCodes applied
        // to the raw bytes.
        QCOMPARE(fileBytes(cipherFile), TextCipher::encryptCodes(plain, "key", method));

        // New empties both boxes, so the text that follows comes only from the cipher file.
        w->imgNew_Click();
        env->prompts.fileAnswers = {chosen(cipherFile)};
        w->imgOpen_Click();
        w->imgBack_Click();
        w->cmdCrypt_Click(1);
        // The file is read byte for byte as Windows-1252, so the expected text is plain decoded
        // the same way.
        QCOMPARE(w->rightText(), platform::TextCodec::fromCp1252(plain));
        const QString back = env->file(QStringLiteral("back%1.txt").arg(method));
        env->prompts.fileAnswers = {chosen(back)};
        w->mnuencrypted_Click();
        // Saving the decrypted right box writes the original bytes back, including all three kinds
        // of line end.
        QCOMPARE(fileBytes(back), plain);
        QVERIFY(env->prompts.messages().isEmpty());
    }
}

void TestFrmNotes4::editedRightBoxIsReadFromTheBox()
{
    auto *w = window();
    // Set directly, the right box keeps its lone CR exactly as given, as long as nobody edits it.
    w->setRightText("a\rb");
    QCOMPARE(w->rightText(), QString("a\rb"));
    // The user types into the box: from now on the box's own text counts.
    QTextCursor c(w->txtText->document());
    c.movePosition(QTextCursor::End);
    c.insertText("c");
    // Once the user has typed, the text comes from the document, where the CR became a paragraph
    // break that reads back as CR LF.
    QCOMPARE(w->rightText(), QString("a\r\nbc"));
    // A line break typed with Shift+Enter counts as a line end.
    c.insertText(QString(QChar::LineSeparator) + "d");
    QCOMPARE(w->rightText(), QString("a\r\nbc\r\nd"));
}

void TestFrmNotes4::copy()
{
    auto *w = window();
    w->show();
    w->setRightText("kept");
    // With the left box empty, the copy is refused with an Information message and the right box
    // keeps its text.
    w->imgBack_Click();
    QCOMPARE(env->prompts.messages(), QStringList{"Write or load text you want to encrypt/decrypt."});
    QCOMPARE(env->prompts.shown.first().icon, int(Prompts::Information));
    QCOMPARE(w->rightText(), QString("kept"));

    w->txtrt1->setText("new text");
    w->imgBack_Click();
    QCOMPARE(w->rightText(), QString("new text"));
    // After a successful copy, focus moves to the password box.
    QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->txtPW));
}

// A cipher text copied and pasted with the keys, within a box, into the
// other box and through the clipboard, keeps every character: lone line
// feeds and returns included, so it still decrypts.
void TestFrmNotes4::cipherTextThroughTheClipboard_data()
{
    QTest::addColumn<QByteArray>("plain"); // the file opened, Windows-1252
    QTest::addColumn<int>("method");
    QTest::addColumn<bool>("loneLineEnd"); // its cipher text holds a CR or LF alone
    // The first three rows give method-1 cipher texts with an unpaired CR or LF, which the regular
    // expression below checks. The copy and paste steps are therefore tested on exactly those
    // characters.
    QTest::newRow("CAF\u00c9, method 1: a lone CR") << QByteArray("Lunch at CAF\xc9") << 1 << true;
    QTest::newRow("\u00c6SOP, method 1: a lone LF") << QByteArray("\xc6SOP fables") << 1 << true;
    QTest::newRow("\u00cfle, method 1: a lone LF") << QByteArray("\xcfle de R\xe9") << 1 << true;
    QTest::newRow("accented, method 2") << QByteArray("Cr\xe8me br\xfbl\xe9\x65") << 2 << false;
    QTest::newRow("lines, method 1") << QByteArray("first\nsecond\r\nthird") << 1 << false;
}

void TestFrmNotes4::cipherTextThroughTheClipboard()
{
    QFETCH(QByteArray, plain);
    QFETCH(int, method);
    QFETCH(bool, loneLineEnd);
    // Keys and clicks go to a real active window here, so the focus and shortcut steps behave as
    // they do for a user.
    frmnotes4 *w = activeWindow();
    QVERIFY(w);
    const QString source = env->file("plain.txt");
    QVERIFY(writeBytes(source, plain));
    env->prompts.fileAnswers = {chosen(source)};
    QTest::mouseClick(w->imgOpen, Qt::LeftButton);
    QTest::mouseClick(w->imgBack, Qt::LeftButton);
    w->txtPW->setFocus();
    // The password "C" is typed with keys, not set.
    QTest::keyClicks(w->txtPW, "C");
    QTest::mouseClick(w->optMethod[method - 1], Qt::LeftButton);
    QTest::mouseClick(w->cmdCrypt[0], Qt::LeftButton);
    const QString cipher = w->rightText();
    QCOMPARE(cipher.size(), 2 * plain.size());
    // Matches a CR that is not followed by LF, or an LF that is not preceded by CR.
    static const QRegularExpression lone(QStringLiteral("\r(?!\n)|(?<!\r)\n"));
    QCOMPARE(cipher.contains(lone), loneLineEnd);

    // Ctrl+A, Ctrl+C in the right box: the clipboard holds the exact text.
    w->txtText->setFocus();
    QTest::keyClick(w->txtText, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w->txtText, Qt::Key_C, Qt::ControlModifier);
    // The clipboard must hold the cipher text character for character, with no line ends joined or
    // split.
    QCOMPARE(QGuiApplication::clipboard()->text(), cipher);

    // Pasted into the emptied right box, it decrypts.
    QTest::mouseClick(w->imgNew, Qt::LeftButton);
    w->txtText->setFocus();
    QTest::keyClick(w->txtText, Qt::Key_V, Qt::ControlModifier);
    // Pasted into the emptied box, the text reads back exactly as it was copied.
    QCOMPARE(w->rightText(), cipher);
    QTest::mouseClick(w->cmdCrypt[1], Qt::LeftButton);
    QCOMPARE(w->rightText(), platform::TextCodec::fromCp1252(plain));

    // Pasted between two typed words in the left box, cut out again with
    // Shift+arrows and Ctrl+X, pasted alone, copied across: the same.
    w->txtrt1->setFocus();
    QTest::keyClick(w->txtrt1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w->txtrt1, Qt::Key_Delete);
    // The left box is emptied and "ab" typed, then one Left puts the cursor between the two
    // letters, where the paste goes.
    QTest::keyClicks(w->txtrt1, "ab");
    QTest::keyClick(w->txtrt1, Qt::Key_Left);
    QTest::keyClick(w->txtrt1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w->leftText(), "a" + cipher + "b");
    QTest::keyClick(w->txtrt1, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(w->txtrt1, Qt::Key_Right);
    // The count of positions to select comes from the document, not from cipher.size().
    // characterCount counts one extra end-of-document position, and 2 more are for "a" and "b", so
    // the selection covers exactly the pasted part as the box holds it.
    const int shown = w->txtrt1->document()->characterCount() - 1 - 2;
    for (int i = 0; i < shown; ++i)
        QTest::keyClick(w->txtrt1, Qt::Key_Right, Qt::ShiftModifier);
    // Cutting must leave "ab" and put the unchanged cipher text back on the clipboard.
    QTest::keyClick(w->txtrt1, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(w->leftText(), QString("ab"));
    QCOMPARE(QGuiApplication::clipboard()->text(), cipher);
    QTest::keyClick(w->txtrt1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w->txtrt1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w->leftText(), cipher);
    // Copied across to the right box and decrypted, the text gives the plain file's text once
    // more.
    QTest::mouseClick(w->imgBack, Qt::LeftButton);
    QTest::mouseClick(w->cmdCrypt[1], Qt::LeftButton);
    QCOMPARE(w->rightText(), platform::TextCodec::fromCp1252(plain));
    QVERIFY(env->prompts.messages().isEmpty());
}

// A cipher text that ends in code 0 ("\u0178" with "a", method 1, is 01 00)
// comes back from another program's clipboard without that 0: pasted with
// Ctrl+V, it still decrypts.
void TestFrmNotes4::clipboardDroppedFinalNul_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("cipher");
    QTest::newRow("\u0178, method 1") << QStringLiteral("\u0178") << 1 << QString(QChar(1)) + QChar(0);
    // For method 2 the full cipher is not given. The test only requires that it ends in code 0.
    QTest::newRow("ends in code 0, method 2") << QStringLiteral("ab") + QChar(0) << 2
                                              << QString(); // only its end is told
}

void TestFrmNotes4::clipboardDroppedFinalNul()
{
    QFETCH(QString, plain);
    QFETCH(int, method);
    QFETCH(QString, cipher);
    frmnotes4 *w = activeWindow();
    QVERIFY(w);
    // The plain text enters the left box by a real paste, not by setText.
    QGuiApplication::clipboard()->setText(plain);
    w->txtrt1->setFocus();
    QTest::keyClick(w->txtrt1, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(w->imgBack, Qt::LeftButton);
    w->txtPW->setFocus();
    // Ctrl+A selects any earlier password, so typing "a" replaces it.
    QTest::keyClick(w->txtPW, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->txtPW, "a");
    QTest::mouseClick(w->optMethod[method - 1], Qt::LeftButton);
    QTest::mouseClick(w->cmdCrypt[0], Qt::LeftButton);
    // The exact cipher is compared only for the row that gives one.
    if (method == 1)
        QCOMPARE(w->rightText(), cipher);
    QVERIFY(w->rightText().endsWith(QChar(0)));
    const QString copied = w->rightText();

    // Another program hands it back as a C string: without the final 0.
    QGuiApplication::clipboard()->setText(copied.chopped(1));
    QTest::mouseClick(w->imgNew, Qt::LeftButton);
    w->txtText->setFocus();
    QTest::keyClick(w->txtText, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w->rightText(), copied.chopped(1));
    // The pasted text is one character short, so Ÿ's 2-character cipher arrives as 1, an odd
    // length. It still decrypts with no message, unlike the odd-length text set directly in
    // refusalsKeepTheRightBox.
    QTest::mouseClick(w->cmdCrypt[1], Qt::LeftButton);
    QCOMPARE(w->rightText(), plain);
    QVERIFY(env->prompts.messages().isEmpty());
}

// The right click's edit menu carries the exact text too: its Copy puts a
// text with lone line ends on the clipboard as it is, its Paste puts it
// into the other box as it is.
void TestFrmNotes4::editMenuIsExact()
{
    frmnotes4 *w = activeWindow();
    QVERIFY(w);
    // One lone LF, one lone CR and one CR LF. All are ASCII, so fromLatin1 below gives the exact
    // text.
    const QByteArray plain("one\ntwo\rthree\r\nfour");
    const QString source = env->file("lone.txt");
    QVERIFY(writeBytes(source, plain));
    env->prompts.fileAnswers = {chosen(source)};
    QTest::mouseClick(w->imgOpen, Qt::LeftButton);
    QTest::mouseClick(w->imgBack, Qt::LeftButton);
    const QString exact = QString::fromLatin1(plain);
    QCOMPARE(w->rightText(), exact);

    // chooseInContextMenu returns a name for the menu it opened. "editMenu" is what both boxes
    // must show.
    QCOMPARE(chooseInContextMenu(w->txtText, QStringLiteral("Select All")), QStringLiteral("editMenu"));
    bool enabled = false;
    // enabled reports whether the chosen item was enabled, so a greyed-out Copy cannot pass
    // silently.
    QCOMPARE(chooseInContextMenu(w->txtText, QStringLiteral("&Copy"), &enabled), QStringLiteral("editMenu"));
    QVERIFY(enabled);
    QCOMPARE(QGuiApplication::clipboard()->text(), exact);
    QCOMPARE(chooseInContextMenu(w->txtrt1, QStringLiteral("Select All")), QStringLiteral("editMenu"));
    QCOMPARE(chooseInContextMenu(w->txtrt1, QStringLiteral("&Paste"), &enabled), QStringLiteral("editMenu"));
    QVERIFY(enabled);
    // The menu's Paste over the whole selection replaces the left text with the exact text, lone
    // line ends included.
    QCOMPARE(w->leftText(), exact);
}

// A paste with nothing to paste (an empty clipboard, only a format no box
// reads, an empty text) leaves the box's text and its selection as they
// were, by the keys and by the menu.
void TestFrmNotes4::pasteOfNothingKeepsTheText_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("road");
    // 3 contents times 3 ways of pasting gives 9 rows.
    for (const char *content : {"nothing", "an unknown format", "an empty text"})
        for (const char *road : {"Ctrl+V", "Shift+Insert", "the menu's Paste"})
            QTest::addRow("%s, %s", content, road) << content << road;
}

void TestFrmNotes4::pasteOfNothingKeepsTheText()
{
    QFETCH(QString, content);
    QFETCH(QString, road);
    frmnotes4 *w = activeWindow();
    QVERIFY(w);
    QVERIFY(typeOver(w->txtText, QStringLiteral("keep this")));
    // Two Shift+Left presses select the last two characters, "is", so the test can also check that
    // the selection survives.
    QTest::keyClick(w->txtText, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(w->txtText, Qt::Key_Left, Qt::ShiftModifier);
    // Puts on the clipboard whatever the content row names: nothing at all, an unknown format, or
    // an empty text.
    QGuiApplication::clipboard()->setMimeData(contentWithNothingToPaste(content));
    QVERIFY(pasteBy(w->txtText, road));
    QCOMPARE(w->rightText(), QStringLiteral("keep this"));
    QCOMPARE(w->txtText->SelText(), QStringLiteral("is"));
}

void TestFrmNotes4::newKeepsPasswordAndMethod()
{
    auto *w = window();
    copyIn(w, "something");
    w->txtPW->setText("pw");
    w->optMethod[0]->setChecked(true);
    // New empties both boxes but keeps the password and the method 1 chosen above, which is not
    // the default.
    w->imgNew_Click();
    QVERIFY(w->leftText().isEmpty());
    QVERIFY(w->rightText().isEmpty());
    QCOMPARE(w->txtPW->text(), QString("pw"));
    QVERIFY(w->optMethod[0]->isChecked());
}

void TestFrmNotes4::open_data()
{
    QTest::addColumn<QByteArray>("bytes");  // file content; empty: no file
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("left");      // expected left text afterwards
    QTest::addColumn<bool>("message");
    // With no answer queued the dialog counts as cancelled, and the left box keeps "before".
    QTest::newRow("cancel") << QByteArray("x") << true << "before" << false;
    // A null QByteArray means no file is written at all. The "empty file" row writes a real file
    // with no bytes.
    QTest::newRow("missing file") << QByteArray() << false << "before" << true;
    QTest::newRow("windows-1252") << QByteArray("caf\xe9\r\n") << false << QString::fromUtf8("café\r\n") << false;
    // Byte for byte: without a byte-order mark every byte is its
    // Windows-1252 character, even where the bytes would be valid UTF-8.
    QTest::newRow("utf-8 with a mark") << QByteArray("\xef\xbb\xbf\xd0\x96\n") << false << QString::fromUtf8("Ж\n") << false;
    QTest::newRow("utf-8 bytes without a mark") << QByteArray("\xd0\x96\n") << false << QString::fromUtf8("Ð–\n") << false;
    // A 0xFF byte, which the cipher files can contain, reads as ÿ.
    QTest::newRow("cipher text ÿes") << QByteArray("\xff" "es") << false << QString::fromUtf8("ÿes") << false;
    // An empty file replaces "before" with nothing, and no message is shown.
    QTest::newRow("empty file") << QByteArray("") << false << "" << false;
}

void TestFrmNotes4::open()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cancel);
    QFETCH(QString, left);
    QFETCH(bool, message);
    auto *w = window();
    w->setLeftText("before");
    const QString path = env->file("in.txt");
    if (!bytes.isNull())
        QVERIFY(writeBytes(path, bytes));
    if (!cancel)
        env->prompts.fileAnswers = {chosen(path)};
    w->imgOpen_Click();
    // The first prompt is an open dialog with this filter string, whether it was answered or
    // cancelled.
    QCOMPARE(env->prompts.shown.first().kind, QString("open"));
    QCOMPARE(env->prompts.shown.first().text, QString("Text (*.txt)|*.txt|All Files (*.*)|*.*"));
    QCOMPARE(w->leftText(), left);
    // Only the missing file gives a message.
    QCOMPARE(env->prompts.messages().size(), message ? 1 : 0);
}

void TestFrmNotes4::saveMenuPops()
{
    auto *w = window();
    // Right and middle presses do not pop the save menu; only a left press does.
    emit w->imgSave->mouseDown(Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    emit w->imgSave->mouseDown(Qt::MiddleButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(popped.isEmpty());
    emit w->imgSave->mouseDown(Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(popped.size(), 1);
    QMenu *m = popped.first();
    // The menu that pops is frmdel1's mnusave, not a copy.
    QCOMPARE(m, Forms::get<frmdel1>()->mnusave);
    QCOMPARE(m->actions().at(0)->text(), QString("Save Text on the &Left"));
    QCOMPARE(m->actions().at(1)->text(), QString("Save Text on the &Right"));
    // Choosing an item saves that side of the window.
    w->txtrt1->setText("left");
    w->setRightText("right");
    const QString path = env->file("menu.txt");
    env->prompts.fileAnswers = {chosen(path)};
    // Item 1 saves the right box. The file is new, so no question is asked.
    m->actions().at(1)->trigger();
    QCOMPARE(fileBytes(path), QByteArray("right"));
    env->prompts.fileAnswers = {chosen(path)};
    // The second save goes to the same file, so the "already exists" question comes and Ok answers
    // it.
    env->prompts.messageAnswers = {Prompts::Ok};
    m->actions().at(0)->trigger();
    QCOMPARE(fileBytes(path), QByteArray("left"));
}

void TestFrmNotes4::save_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<QString>("name");          // file chosen first
    QTest::addColumn<QByteArray>("existing");   // null: not there
    QTest::addColumn<QList<int>>("answers");    // to the questions, in turn
    QTest::addColumn<QStringList>("seen");      // messages shown
    QTest::addColumn<QByteArray>("expected");   // the file afterwards
    const QString replace = "already exists";
    QTest::newRow("left") << true << "a.txt" << QByteArray() << QList<int>{} << QStringList{}
                          << QByteArray("left text");
    QTest::newRow("right") << false << "a.txt" << QByteArray() << QList<int>{} << QStringList{}
                           << QByteArray("right text");
    // A name without an extension is kept as chosen; ".txt" is not added.
    QTest::newRow("no extension added") << true << "plain" << QByteArray() << QList<int>{} << QStringList{}
                                        << QByteArray("left text");
    QTest::newRow("replace: OK") << true << "a.txt" << QByteArray("old") << QList<int>{Prompts::Ok}
                                 << QStringList{replace} << QByteArray("left text");
    // Cancel on the replace question leaves the old bytes in place.
    QTest::newRow("replace: Cancel") << true << "a.txt" << QByteArray("old") << QList<int>{Prompts::Cancel}
                                     << QStringList{replace} << QByteArray("old");
    // The program refuses this name as one of its own files. With no second file answer queued,
    // the dialog that comes back counts as cancelled.
    QTest::newRow("program's own file") << false << "address1.dat" << QByteArray("entries") << QList<int>{}
                                        << QStringList{"Can't overwrite files needed"} << QByteArray("entries");
}

void TestFrmNotes4::save()
{
    QFETCH(bool, left);
    QFETCH(QString, name);
    QFETCH(QByteArray, existing);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, seen);
    QFETCH(QByteArray, expected);
    auto *w = window();
    w->txtrt1->setText("left text");
    w->setRightText("right text");
    const QString path = env->file(name);
    if (!existing.isNull())
        QVERIFY(writeBytes(path, existing));
    // One answer to the dialog; a refused or declined name brings it back,
    // and then Cancel ends.
    env->prompts.fileAnswers = {chosen(path)};
    for (int a : answers)
        env->prompts.messageAnswers << Prompts::Button(a);
    // mninormal_Click saves the left box and mnuencrypted_Click saves the right.
    left ? w->mninormal_Click() : w->mnuencrypted_Click();
    // Saving offers only the .txt filter, while opening also offers all files.
    QCOMPARE(env->prompts.shown.first().text, QString("Text (*.txt)|*.txt"));
    const QStringList messages = env->prompts.messages();
    QCOMPARE(messages.size(), seen.size());
    // Messages are matched in order, each by substring.
    for (int i = 0; i < seen.size(); ++i)
        QVERIFY2(messages.at(i).contains(seen.at(i)), qPrintable(messages.at(i)));
    QCOMPARE(fileBytes(path), expected);
}

// A file opened on the left and saved again through the save menu keeps
// its encoding and its line ends: untouched it is written back byte for
// byte; typed into, the lines it had keep their ends and a new line takes
// the file's first.
void TestFrmNotes4::openedFileKeepsItsForm_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("typed"); // at the end; "\n" presses Return
    QTest::addColumn<QByteArray>("saved");
    // FF FE followed by the string's UTF-16 code units as they lie in memory.
    const auto utf16 = [](const QString &s) {
        return QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(s.utf16()), s.size() * 2);
    };
    QTest::newRow("UTF-16, untouched") << utf16(QString::fromUtf8("Zo\u00eb \u0416\r\nend")) << QString()
                                       << utf16(QString::fromUtf8("Zo\u00eb \u0416\r\nend"));
    // A stray last byte after the UTF-16 text is written back unchanged.
    QTest::newRow("UTF-16, odd last byte, untouched") << utf16("ab\ncd") + "x" << QString() << utf16("ab\ncd") + "x";
    QTest::newRow("UTF-16, one letter typed") << utf16("ab\ncd") << "e" << utf16("ab\ncde");
    // The typed letter goes after the final LF, on a new last line.
    QTest::newRow("LF, one letter typed") << QByteArray("one\ntwo\n") << "x" << QByteArray("one\ntwo\nx");
    QTest::newRow("mixed, untouched") << QByteArray("a\r\nb\nc\rd") << QString() << QByteArray("a\r\nb\nc\rd");
    // The file's first line end is LF, so the line started with Return also ends in LF: "c\nd".
    QTest::newRow("mixed, a line typed") << QByteArray("a\nb\r\nc") << "\nd" << QByteArray("a\nb\r\nc\nd");
}

void TestFrmNotes4::openedFileKeepsItsForm()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, typed);
    QFETCH(QByteArray, saved);
    auto *w = window();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QString source = env->file("in.txt");
    QVERIFY(writeBytes(source, file));
    env->prompts.fileAnswers = {chosen(source)};
    QTest::mouseClick(w->imgOpen, Qt::LeftButton);
    if (!typed.isEmpty()) {
        w->txtrt1->setFocus();
        QTest::keyClick(w->txtrt1, Qt::Key_End, Qt::ControlModifier);
        for (const QChar c : typed) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(w->txtrt1, Qt::Key_Return);
            else
                QTest::keyClick(w->txtrt1, c.toLatin1());
        }
    }
    const QString target = env->file("out.txt");
    env->prompts.fileAnswers = {chosen(target)};
    // The click pops the save menu, which is recorded in popped; item 0 then saves the left box.
    QTest::mouseClick(w->imgSave, Qt::LeftButton);
    QCOMPARE(popped.size(), 1);
    popped.first()->actions().at(0)->trigger();
    // Bytes are compared as spaced hex, so a failure shows which bytes differ.
    QCOMPARE(fileBytes(target).toHex(' '), saved.toHex(' '));
    QCOMPARE(env->prompts.messages(), QStringList());
}

void TestFrmNotes4::failedSaveIsReported()
{
    auto *w = window();
    // 4000 characters, more than the write limit below lets through.
    w->txtrt1->setText(QString(4000, QChar('x')));
    const QString path = env->file("full.txt");
    // The file already exists, so the replace question is asked first and answered Ok.
    QVERIFY(writeBytes(path, "old content"));
    env->prompts.fileAnswers = {chosen(path)};
    env->prompts.messageAnswers = {Prompts::Ok};
    {
        // The save runs while a WriteLimit of 1000 is in force. The limit ends at the closing
        // brace.
        WriteLimit limit(1000);
        w->mninormal_Click();
    }
    const QStringList messages = env->prompts.messages();
    QCOMPARE(messages.size(), 2); // the replace question, then the failure
    QVERIFY2(messages.at(1).contains("could not be saved"), qPrintable(messages.at(1)));
    QCOMPARE(env->prompts.shown.last().icon, int(Prompts::Critical));
    // The failed write leaves the old content whole.
    QCOMPARE(fileBytes(path), QByteArray("old content"));

    // A folder that is not there.
    env->prompts.clear();
    // A folder that does not exist gives no replace question, only the failure message.
    env->prompts.fileAnswers = {chosen(env->file("no/such/folder/x.txt"))};
    w->mnuencrypted_Click();
    QCOMPARE(env->prompts.messages().size(), 1);
    QVERIFY(env->prompts.messages().first().contains("could not be saved"));
}

void TestFrmNotes4::passwordStaysInItsBox()
{
    const QString password = "Zebra-Crossing-42";
    // A test tray icon is installed so that imgMini_Click has a tray to go to.
    TestTrayIcon::install();
    auto *w = window();
    w->show();
    QTest::keyClicks(w->txtPW, password);
    QCOMPARE(w->txtPW->text(), password);
    // Echo mode shows one star per character: 17 for this password.
    QCOMPARE(w->txtPW->displayText(), QString(password.size(), QChar('*')));
    // The steps below are encrypt, a refused decrypt, both saves, the tray and back, and
    // unloading. They cover every road on which the password could be shown or written.
    copyIn(w, "a secret note");
    w->cmdCrypt_Click(0);
    w->setRightText("odd");
    w->cmdCrypt_Click(1); // a failure message
    env->prompts.fileAnswers = {chosen(env->file("l.txt"))};
    w->mninormal_Click();
    env->prompts.fileAnswers = {chosen(env->file("r.txt"))};
    w->mnuencrypted_Click();
    w->imgMini_Click();
    w->RestoreFromTray();
    // Unloading comes before the scan, so anything the window writes when it unloads is included.
    Forms::unload<frmnotes4>();
    // At least one message was shown, so the check below is not run on an empty list.
    QVERIFY(!env->prompts.messages().isEmpty());
    for (const auto &s : env->prompts.shown)
        QVERIFY(!s.text.contains(password) && !s.title.contains(password));
    // Nothing the program wrote holds it: data files, settings.
    QStringList files{platform::Paths::settingsFile()};
    QDirIterator it(env->dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // At least the settings file, l.txt and r.txt.
    QVERIFY(files.size() >= 3);
    for (const QString &f : files) {
        const QByteArray bytes = fileBytes(f);
        QVERIFY2(!bytes.contains(password.toUtf8()), qPrintable(f));
        const QByteArray utf16(reinterpret_cast<const char *>(password.utf16()), password.size() * 2);
        // The password must appear in neither UTF-8 nor raw UTF-16 form.
        QVERIFY2(!bytes.contains(utf16), qPrintable(f));
    }
    // env is destroyed before the tray icon is uninstalled.
    env.reset();
    TestTrayIcon::uninstall();
}

void TestFrmNotes4::mailLink()
{
    auto *w = window();
    // The click signal and the direct slot call below must both reach the shell.
    emit w->imgMail->clicked();
    QCOMPARE(env->shell.calls.size(), 1);
    const auto &call = env->shell.calls.first();
    QCOMPARE(call.args.size(), 1);
    QVERIFY(call.args.first().startsWith("mailto:"));
    // Exactly one shell call, whose single argument is the window's own mailto target.
    QCOMPARE(call.args.first(), frmnotes4::mailTarget());
    QVERIFY(env->prompts.shown.isEmpty());
    // No mail program: the user is told.
    env->shell.result = false;
    w->imgMail_Click();
    QCOMPARE(env->prompts.messages(), QStringList{"The mail program could not be started."});
}

void TestFrmNotes4::hoverLooks()
{
    auto *w = window();
    w->show();
    const QList<MouseLabel *> tools = {w->imgNew, w->imgOpen, w->imgSave, w->imgMail, w->imgBack};
    // Each tool is hovered in turn, and only that one shows its hover look: moving onto a tool
    // clears the other tools.
    for (MouseLabel *t : tools) {
        over(t);
        for (MouseLabel *o : tools)
            QCOMPARE(w->showsHover(o), o == t);
    }
    // Toolbar and title pictures leave each other alone.
    over(w->imgExit);
    QVERIFY(w->showsHover(w->imgExit));
    // imgBack, the last tool in the loop, keeps its look while imgExit is hovered.
    QVERIFY(w->showsHover(w->imgBack));
    over(w->imgNew);
    QVERIFY(w->showsHover(w->imgExit));
    // The right box does not restore them; the left box, the frame, the
    // password box and the background do.
    moveOver(w->txtText->viewport());
    QVERIFY(w->showsHover(w->imgNew) && w->showsHover(w->imgExit));
    // Each of these surfaces clears both the toolbar look (imgSave) and the title look (imgHelp).
    // A failure names the surface.
    const QList<QWidget *> surfaces = {w->txtrt1->viewport(), w->Frame4, w->txtPW, w};
    for (QWidget *s : surfaces) {
        over(w->imgSave);
        over(w->imgHelp);
        moveOver(s);
        QVERIFY2(!w->showsHover(w->imgSave) && !w->showsHover(w->imgHelp), qPrintable(s->objectName()));
    }
}

void TestFrmNotes4::sectionLinksKeepTheTexts()
{
    // Label names paired with the window names registered in init.
    const QList<QPair<QString, QString>> links = {
        {"lblNot", "frmnotes1"}, {"lblAdd", "frmnotes2"}, {"lblPass", "frmnotes3"}};
    auto *w = window();
    w->show();
    copyIn(w, "kept across sections");
    w->txtPW->setText("pw");
    w->optMethod[0]->setChecked(true);
    for (const auto &l : links) {
        auto *label = w->findChild<MouseLabel *>(l.first);
        QVERIFY(label);
        // The link hides this window and shows the other section.
        emit label->clicked();
        QVERIFY(!w->isVisible());
        auto *other = qobject_cast<QWidget *>(Forms::find(l.second));
        QVERIFY(other && other->isVisible());
        other->hide();
        w->show();
        // After coming back the same instance is still loaded, so nothing was rebuilt and the
        // texts survive.
        QCOMPARE(Forms::loaded<frmnotes4>(), w);
    }
    QCOMPARE(w->leftText(), QString("kept across sections"));
    QCOMPARE(w->rightText(), QString("kept across sections"));
    QCOMPARE(w->txtPW->text(), QString("pw"));
    QVERIFY(w->optMethod[0]->isChecked());
}

void TestFrmNotes4::trayStepKeepsTheTexts()
{
    TestTrayIcon::install();
    // CheckTimer is switched to manual, and switched back at the end.
    CheckTimer::setManual(true);
    auto *w = window();
    w->show();
    // Timer23 is started so the test can check that the tray step stops it.
    Forms::get<frmStart>()->Timer23.start();
    copyIn(w, "to the tray");
    w->txtPW->setText("pw");
    w->cmdCrypt_Click(0);
    const QString cipher = w->rightText();
    emit w->imgMini->clicked();
    QVERIFY(!w->isVisible());
    // Going to the tray stops Timer23.
    QVERIFY(!Forms::get<frmStart>()->Timer23.isActive());
    QVERIFY(w->m_frmSysTray);
    QCOMPARE(TestTrayIcon::shown().size(), 1);
    // The tray tip has a space on each side of the name.
    QCOMPARE(TestTrayIcon::shown().first()->tip, QString(" Password "));
    w->RestoreFromTray();
    QVERIFY(w->isVisible());
    // After the restore, both boxes and the password hold what they had.
    QCOMPARE(w->rightText(), cipher);
    QCOMPARE(w->leftText(), QString("to the tray"));
    QCOMPARE(w->txtPW->text(), QString("pw"));
    env.reset();
    TestTrayIcon::uninstall();
    CheckTimer::setManual(false);
}

void TestFrmNotes4::close()
{
    TestTrayIcon::install();
    auto *w = window();
    w->show();
    // An armed alarm: refused, the window stays.
    AlarmState::arm(QStringLiteral("07:30:00"), QTime(7, 30), QString());
    // Form_Activate runs after each change of the alarm and before imgExit_Click, as it would when
    // the window is activated.
    w->Form_Activate();
    w->imgExit_Click();
    QVERIFY(env->prompts.messages().first().startsWith("The alarm is set."));
    QVERIFY(w->isVisible());
    AlarmState::disarm();
    w->Form_Activate();
    // "Start" is "1": to the tray.
    regSave("Reg", "Start", "1");
    w->imgExit_Click();
    QVERIFY(!w->isVisible());
    QCOMPARE(ended, 0);
    w->RestoreFromTray();
    // Otherwise the program ends, with no question about the texts.
    regSave("Reg", "Start", "0");
    env->prompts.clear();
    // Unsaved text in the right box still brings no question.
    w->setRightText("unsaved");
    w->imgExit_Click();
    QCOMPARE(ended, 1);
    QVERIFY(env->prompts.shown.isEmpty());
    // Ending the program also unloads the form.
    QVERIFY(!Forms::isLoaded("frmnotes4"));
    env.reset();
    TestTrayIcon::uninstall();
}

// QTEST_MAIN builds the application object and runs every private slot, with init and cleanup
// around each.
QTEST_MAIN(TestFrmNotes4)
#include "tst_frmnotes4.moc"
