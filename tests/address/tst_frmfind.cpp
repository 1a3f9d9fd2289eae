// The Find dialog of the Address Print window: the buttons it enables, where
// each search starts, the keys, Replace that touches only a match and moves on
// after the new text, Replace All in one pass that always ends, long texts,
// and a closed dialog coming back empty.
#include "TestEnv.h"
#include "address/frmFind.h"
#include "address/frmPrint.h"
#include "core/Forms.h"
#include "richtext/RichTextBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QToolBar>
#include <QtTest>

using platform::Prompts;

namespace {

// The Find picture on the Print window's toolbar.
QWidget *findOnToolbar(frmPrint *w) { return w->tb1->widgetForAction(w->button("find")); }

// The Print window holding `text`, and its Find dialog opened from the
// toolbar, both on screen; the dialog active.
frmFind *openFind(const QString &text)
{
    // Forms::get gives the Print window, creating it if needed. The text is set before the window
    // is shown, so every search runs on exactly `text`.
    frmPrint *w = Forms::get<frmPrint>();
    w->rtb->setText(text);
    if (!showForUser(w))
        return nullptr;
    // The dialog is reached only through a click on the toolbar picture, as a user would open it.
    // Forms::loaded then hands it back, or null if the click opened nothing.
    QTest::mouseClick(findOnToolbar(w), Qt::LeftButton);
    frmFind *f = Forms::loaded<frmFind>();
    // Null unless both windows really reached the screen, so a test using the result works on a
    // visible, active dialog.
    return f && showForUser(f) ? f : nullptr;
}

// Relies on the dialog's parent widget being the Print window. Reading the selection shows which
// match the last search marked.
QString selected(frmFind *f) { return static_cast<frmPrint *>(f->parentWidget())->rtb->SelText(); }
RichTextBox *box() { return Forms::loaded<frmPrint>()->rtb; }

// Where the caret stands before character `pos` of the text, in the box's page.
QPoint caretPoint(int pos)
{
    // A cursor on the box's own document is moved to `pos`. For example, pos 7 in "alpha beta
    // alpha" is the gap inside "beta".
    QTextCursor c(box()->document());
    c.setPosition(pos);
    // The centre of the caret rectangle is in viewport coordinates, which is what the mouse clicks
    // on box()->viewport() expect.
    return box()->cursorRect(c).center();
}

// Find Next, Replace, Replace All enabled, as "NRA" with "-" for off.
QString buttons(frmFind *f)
{
    // For example, "N--" means only Find Next is enabled, and "NRA" means all three are.
    return QString(f->FindNextButton->isEnabled() ? "N" : "-") + (f->ReplaceButton->isEnabled() ? "R" : "-")
         + (f->ReplaceAllButton->isEnabled() ? "A" : "-");
}

} // namespace

class TestFrmFind : public QObject {
    Q_OBJECT
private slots:
    void startsEmpty();
    void findFromTheTop();
    void findNotFound();
    void findNextWalksAndStartsAgain();
    void options_data();
    void options();
    void typingDisablesButF3StillRuns();
    void keys();
    void replaceMatchThenNext();
    void replaceLeavesOtherTextAlone();
    void replaceWithTextHoldingTheSearch();
    void replaceAll_data();
    void replaceAll();
    void longText();
    void escapeClosesAndReopensEmpty();
};

void TestFrmFind::startsEmpty()
{
    TestEnv env;
    frmFind *f = openFind("text");
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QString("Find"));
    QVERIFY(f->windowFlags() & Qt::Tool);
    QVERIFY(f->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(f->isVisible());
    QCOMPARE(f->Text1->text(), QString());
    QCOMPARE(f->Text2->text(), QString());
    QVERIFY(!f->Check1->isChecked());
    QVERIFY(!f->Check2->isChecked());
    QCOMPARE(f->Check1->text(), QString("&Case sensitive"));
    QCOMPARE(f->Check2->text(), QString("&Whole word only"));
    QVERIFY(f->FindButton->isEnabled());
    QVERIFY(f->Command5->isEnabled());
    QCOMPARE(buttons(f), QString("---"));
    // Before any search FindPos is 0, the same value a match at the very start gives; only the -1
    // of a miss is told apart.
    QCOMPARE(f->FindPos(), 0);
    QCOMPARE(f->Command5->text(), QString("Cancel"));
    // Tab order.
    const QList<QWidget *> order = {f->Text1,   f->FindNextButton, f->Text2,  f->ReplaceButton, f->ReplaceAllButton,
                                    f->Command5, f->Check1,        f->Check2, f->FindButton};
    // For each widget in the list, the next widget in the focus chain that takes Tab focus must be
    // the next one listed. Labels and other widgets without Tab focus are skipped.
    for (int i = 0; i + 1 < order.size(); ++i) {
        QWidget *next = order[i]->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        QCOMPARE(next, order[i + 1]);
    }
}

void TestFrmFind::findFromTheTop()
{
    TestEnv env;
    // With no option ticked, the lower-case search also matches "Email" at 0. The second "email"
    // starts at 20, after the 20 characters of "Email at the start, ".
    frmFind *f = openFind("Email at the start, email later");
    QVERIFY(typeOver(f->Text1, "email"));
    QTest::mouseClick(f->FindButton, Qt::LeftButton);
    QCOMPARE(f->FindPos(), 0);
    QCOMPARE(selected(f), QString("Email"));
    // A successful Find turns on all three buttons.
    QCOMPARE(buttons(f), QString("NRA"));
    QVERIFY(env.prompts.messages().isEmpty());
    // Find always starts from the top again.
    QTest::mouseClick(f->FindNextButton, Qt::LeftButton);
    // Find Next goes on from the first match to the one at 20.
    QCOMPARE(f->FindPos(), 20);
    QTest::mouseClick(f->FindButton, Qt::LeftButton);
    // The Find button starts from position 0 again, not from the last match.
    QCOMPARE(f->FindPos(), 0);
}

void TestFrmFind::findNotFound()
{
    TestEnv env;
    frmFind *f = openFind("nothing here");
    QVERIFY(typeOver(f->Text1, "zebra"));
    QTest::mouseClick(f->FindButton, Qt::LeftButton);
    // A miss shows one plain message with OK only and the shown title.
    QCOMPARE(env.prompts.messages(), QStringList{"String not found."});
    QCOMPARE(env.prompts.shown[0].icon, int(Prompts::NoIcon));
    QCOMPARE(env.prompts.shown[0].buttons, int(Prompts::OkOnly));
    QCOMPARE(env.prompts.shown[0].title, QString("Malvorin"));
    QCOMPARE(buttons(f), QString("---"));
    // After a miss FindPos is -1, every button is off and the text is unchanged.
    QCOMPARE(f->FindPos(), -1);
    QCOMPARE(box()->Text(), QString("nothing here"));
    // An empty search text finds nothing either.
    QVERIFY(typeOver(f->Text1, QString()));
    // An empty search text counts as a miss and adds a second message.
    QTest::mouseClick(f->FindButton, Qt::LeftButton);
    QCOMPARE(env.prompts.messages().size(), 2);
}

void TestFrmFind::findNextWalksAndStartsAgain()
{
    TestEnv env;
    // The newline counts as one character, so the three matches are at 0, 4 and 8.
    frmFind *f = openFind("cat cat\ncat");
    QVERIFY(typeOver(f->Text1, "cat"));
    QTest::mouseClick(f->FindButton, Qt::LeftButton);
    QList<int> seen{f->FindPos()};
    QTest::mouseClick(f->FindNextButton, Qt::LeftButton);
    seen << f->FindPos();
    QTest::mouseClick(f->FindNextButton, Qt::LeftButton);
    seen << f->FindPos();
    QCOMPARE(seen, (QList<int>{0, 4, 8}));
    QVERIFY(env.prompts.messages().isEmpty());
    // After the last one: the message; Find Next stays, the others go off.
    QTest::mouseClick(f->FindNextButton, Qt::LeftButton);
    // Past the last match Find Next shows the miss message and sets FindPos to -1.
    QCOMPARE(env.prompts.messages(), QStringList{"String not found."});
    QCOMPARE(f->FindPos(), -1);
    // Only Find Next stays on after the miss.
    QCOMPARE(buttons(f), QString("N--"));
    // Then from the top again, Replace still off until the next Find.
    QTest::mouseClick(f->FindNextButton, Qt::LeftButton);
    // Find Next from -1 starts at the top again and finds position 0. Replace and Replace All stay
    // off, since only the Find button turns them on.
    QCOMPARE(f->FindPos(), 0);
    QCOMPARE(selected(f), QString("cat"));
    QCOMPARE(buttons(f), QString("N--"));
}

void TestFrmFind::options_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<int>("pos");
    // The expected pos traces each case. For example, in "concatenate cat" the "cat" at 3 sits
    // inside a word, so with Whole word the match is at 12. In "Cat; cat", Case sensitive skips
    // "Cat" at 0 and the match is at 5.
    QTest::newRow("any case") << "First Name " << "first" << false << false << 0;
    QTest::newRow("case sensitive") << "Cat cat" << "cat" << true << false << 4;
    QTest::newRow("case sensitive misses") << "CAT" << "cat" << true << false << -1;
    QTest::newRow("inside a word") << "concatenate cat" << "cat" << false << false << 3;
    QTest::newRow("whole word") << "concatenate cat" << "cat" << false << true << 12;
    QTest::newRow("whole word misses") << "concatenate" << "cat" << false << true << -1;
    QTest::newRow("both") << "Cat; cat" << "cat" << true << true << 5;
}

void TestFrmFind::options()
{
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(int, pos);
    TestEnv env;
    frmFind *f = openFind(text);
    QVERIFY(typeOver(f->Text1, what));
    if (matchCase)
        QTest::mouseClick(f->Check1, Qt::LeftButton);
    if (wholeWord)
        QTest::mouseClick(f->Check2, Qt::LeftButton);
    QCOMPARE(f->Check1->isChecked(), matchCase);
    QCOMPARE(f->Check2->isChecked(), wholeWord);
    // options() reports Case sensitive as 4 and Whole word as 2, or-ed together; ticking both
    // gives 6.
    QCOMPARE(f->options(), (matchCase ? 4 : 0) | (wholeWord ? 2 : 0));
    QTest::mouseClick(f->FindButton, Qt::LeftButton);
    QCOMPARE(f->FindPos(), pos);
    // Exactly one message for a miss and none for a hit.
    QCOMPARE(env.prompts.messages().size(), pos < 0 ? 1 : 0);
}

void TestFrmFind::typingDisablesButF3StillRuns()
{
    TestEnv env;
    frmFind *f = openFind("ab ab xy xy");
    QVERIFY(typeOver(f->Text1, "ab"));
    QTest::mouseClick(f->FindButton, Qt::LeftButton);
    QCOMPARE(buttons(f), QString("NRA"));
    // Any change to the search text turns all three buttons off until the next Find.
    QTest::keyClicks(f->Text1, "c");
    QCOMPARE(buttons(f), QString("---"));
    QVERIFY(typeOver(f->Text1, "xy"));
    // F3 still searches with the new text although the buttons are off. In "ab ab xy xy" the first
    // "xy" is at 6, and the buttons stay off afterwards.
    QTest::keyClick(f->Text1, Qt::Key_F3);
    QCOMPARE(f->FindPos(), 6);
    QCOMPARE(selected(f), QString("xy"));
    QCOMPARE(buttons(f), QString("---"));
    QVERIFY(env.prompts.messages().isEmpty());
}

void TestFrmFind::keys()
{
    TestEnv env;
    frmFind *f = openFind("one two one");
    QVERIFY(typeOver(f->Text1, "one"));
    // Enter in the search text: Find, once.
    QTest::keyClick(f->Text1, Qt::Key_Return);
    // Return in the search box runs Find from the top, exactly once.
    QCOMPARE(f->FindPos(), 0);
    QCOMPARE(buttons(f), QString("NRA"));
    // F3 in the replacement text: Find Next.
    QTest::keyClick(f->Text2, Qt::Key_F3);
    // F3 in the replacement box runs Find Next: in "one two one" the second "one" starts at 8.
    QCOMPARE(f->FindPos(), 8);
    // Enter in the replacement text: nothing.
    QTest::keyClick(f->Text2, Qt::Key_Return);
    // Return in the replacement box neither searches nor replaces, so both the position and the
    // text stay as they were.
    QCOMPARE(f->FindPos(), 8);
    QCOMPARE(box()->Text(), QString("one two one"));
    // Enter on a check box: Find; F3 there: Find Next.
    QTest::keyClick(f->Check1, Qt::Key_Enter);
    // Return on a check box runs Find, which goes back to 0; F3 on the other box runs Find Next,
    // which goes to 8.
    QCOMPARE(f->FindPos(), 0);
    QTest::keyClick(f->Check2, Qt::Key_F3);
    QCOMPARE(f->FindPos(), 8);
    QVERIFY(env.prompts.messages().isEmpty());
    // One press, one search: a miss shows one message.
    QVERIFY(typeOver(f->Text1, "zzz"));
    QTest::keyClick(f->Text1, Qt::Key_Return);
    QCOMPARE(env.prompts.messages().size(), 1);
    QTest::keyClick(f->Text1, Qt::Key_F3);
    QCOMPARE(env.prompts.messages().size(), 2);
}

void TestFrmFind::replaceMatchThenNext()
{
    TestEnv env;
    frmFind *f = openFind("one two one two");
    QVERIFY(typeOver(f->Text1, "one"));
    QVERIFY(typeOver(f->Text2, "1"));
    QTest::mouseClick(f->FindButton, Qt::LeftButton);
    QTest::mouseClick(f->ReplaceButton, Qt::LeftButton);
    // Replace changes the selected match only, so "one two one two" becomes "1 two one two".
    QCOMPARE(box()->Text(), QString("1 two one two"));
    // The next search resumes after the inserted "1". In the new text the next "one" is at 6.
    QCOMPARE(f->FindPos(), 6);
    QCOMPARE(selected(f), QString("one"));
    QVERIFY(env.prompts.messages().isEmpty());
    QTest::mouseClick(f->ReplaceButton, Qt::LeftButton);
    QCOMPARE(box()->Text(), QString("1 two 1 two"));
    // The second Replace changes the last "one" and then finds no further match, so it shows the
    // miss message and leaves only Find Next on.
    QCOMPARE(env.prompts.messages(), QStringList{"String not found."});
    QCOMPARE(buttons(f), QString("N--"));
}

void TestFrmFind::replaceLeavesOtherTextAlone()
{
    TestEnv env;
    frmFind *f = openFind("alpha beta alpha");
    QVERIFY(typeOver(f->Text1, "alpha"));
    QVERIFY(typeOver(f->Text2, "X"));
    QTest::mouseClick(f->FindButton, Qt::LeftButton);
    // The user clicks elsewhere (no selection), then presses Replace: the
    // text is not touched, the next match is selected.
    QTest::mouseClick(box()->viewport(), Qt::LeftButton, {}, caretPoint(7));
    // The click puts the caret inside "beta" with nothing selected.
    QCOMPARE(box()->SelLength(), 0);
    QTest::mouseClick(f->ReplaceButton, Qt::LeftButton);
    // With no selection Replace changes nothing and only searches on. It selects the "alpha" at
    // 11.
    QCOMPARE(box()->Text(), QString("alpha beta alpha"));
    QCOMPARE(f->FindPos(), 11);
    // A selection of other text is left alone too.
    QTest::mouseClick(box()->viewport(), Qt::LeftButton, {}, caretPoint(6));
    QTest::mouseClick(box()->viewport(), Qt::LeftButton, Qt::ShiftModifier, caretPoint(10));
    // A shift-click selects "beta", text that is not the search string.
    QCOMPARE(box()->SelText(), QString("beta"));
    QTest::mouseClick(f->ReplaceButton, Qt::LeftButton);
    // Replace leaves a selection that is not a match untouched. The search that follows runs out
    // and shows the miss message.
    QCOMPARE(box()->Text(), QString("alpha beta alpha"));
    QCOMPARE(env.prompts.messages(), QStringList{"String not found."});
}

void TestFrmFind::replaceWithTextHoldingTheSearch()
{
    TestEnv env;
    frmFind *f = openFind("a b a");
    QVERIFY(typeOver(f->Text1, "a"));
    QVERIFY(typeOver(f->Text2, "aa"));
    QTest::mouseClick(f->FindButton, Qt::LeftButton);
    QTest::mouseClick(f->ReplaceButton, Qt::LeftButton);
    // The first "a" becomes "aa", giving "aa b a".
    QCOMPARE(box()->Text(), QString("aa b a"));
    // The search goes on after the inserted "aa", so the next match is at 5. It would not be at 1,
    // where the new text itself holds an "a".
    QCOMPARE(f->FindPos(), 5);
    QTest::mouseClick(f->ReplaceButton, Qt::LeftButton);
    // The last "a" becomes "aa"; nothing is found after it, so the miss message appears.
    QCOMPARE(box()->Text(), QString("aa b aa"));
    QCOMPARE(env.prompts.messages(), QStringList{"String not found."});
}

void TestFrmFind::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("expected");
    // The rows cover a replacement that contains the search text and one equal to it, both of
    // which must still end. They also cover an empty replacement that deletes, a case-blind match
    // and line breaks.
    QTest::newRow("three") << "red, red and red" << "red" << "blue" << "blue, blue and blue";
    QTest::newRow("new text holds the search") << "x x x" << "x" << "xx" << "xx xx xx";
    QTest::newRow("same text") << "ab ab" << "ab" << "ab" << "ab ab";
    QTest::newRow("empty deletes") << "a-b-c-" << "-" << "" << "abc";
    QTest::newRow("any case") << "Tea tea TEA" << "tea" << "milk" << "milk milk milk";
    // The box gives its text back with "\r\n" line breaks, so the expected text uses them although
    // the input has "\n".
    QTest::newRow("lines") << "x\nx\nx" << "x" << "yx" << "yx\r\nyx\r\nyx";
}

void TestFrmFind::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(QString, with);
    QFETCH(QString, expected);
    TestEnv env;
    frmFind *f = openFind(text);
    QVERIFY(typeOver(f->Text1, what));
    QVERIFY(typeOver(f->Text2, with));
    QTest::mouseClick(f->FindButton, Qt::LeftButton);
    QCOMPARE(buttons(f), QString("NRA"));
    QTest::mouseClick(f->ReplaceAllButton, Qt::LeftButton);
    QCOMPARE(box()->Text(), expected);
    // Replace All ends with one "Replacing done." message and no miss message.
    QCOMPARE(env.prompts.messages(), QStringList{"Replacing done."});
    // Afterwards only Find Next is on and FindPos is -1.
    QCOMPARE(buttons(f), QString("N--"));
    QCOMPARE(f->FindPos(), -1);
    // One step to undo.
    QTest::keyClick(box(), Qt::Key_Z, Qt::ControlModifier);
    // One Ctrl+Z restores the whole original text, so all replacements form one undo step. The
    // original is compared in its "\r\n" form.
    QCOMPARE(box()->Text(), QString(text).replace("\n", "\r\n"));
}

void TestFrmFind::longText()
{
    TestEnv env;
    // The first "needle" starts at 40000. The second starts at 40000 + 6 + 100 = 40106.
    const QString text = QString(40000, QLatin1Char('.')) + "needle" + QString(100, QLatin1Char('.')) + "needle";
    frmFind *f = openFind(text);
    QVERIFY(typeOver(f->Text1, "needle"));
    QTest::mouseClick(f->FindButton, Qt::LeftButton);
    QCOMPARE(f->FindPos(), 40000);
    QTest::mouseClick(f->FindNextButton, Qt::LeftButton);
    QCOMPARE(f->FindPos(), 40106);
    QVERIFY(typeOver(f->Text2, "pin"));
    // Replace on the selected second needle puts "pin" at the very end. No match follows, so the
    // miss message appears.
    QTest::mouseClick(f->ReplaceButton, Qt::LeftButton);
    QCOMPARE(box()->Text().right(3), QString("pin"));
    QCOMPARE(env.prompts.messages(), QStringList{"String not found."});
}

void TestFrmFind::escapeClosesAndReopensEmpty()
{
    TestEnv env;
    frmFind *f = openFind("text text");
    QVERIFY(typeOver(f->Text1, "text"));
    QVERIFY(typeOver(f->Text2, "word"));
    QTest::mouseClick(f->Check1, Qt::LeftButton);
    QVERIFY(f->Check1->isChecked());
    QTest::mouseClick(f->FindButton, Qt::LeftButton);
    // The QPointer turns null only when the dialog object is destroyed, so this tells a closed
    // dialog from a hidden one.
    QPointer<frmFind> gone(f);
    QTest::keyClick(f->Text1, Qt::Key_Escape);
    // QTRY_VERIFY waits, since the dialog may be deleted later in the event loop.
    QTRY_VERIFY(gone.isNull());
    QVERIFY(!Forms::isLoaded("frmFind"));
    // Closing the dialog leaves its Print window loaded.
    QVERIFY(Forms::isLoaded("frmPrint"));
    // Opening it again from the toolbar builds a fresh dialog.
    QTest::mouseClick(findOnToolbar(Forms::loaded<frmPrint>()), Qt::LeftButton);
    frmFind *again = Forms::loaded<frmFind>();
    QVERIFY(again);
    QCOMPARE(again->Text1->text(), QString());
    QCOMPARE(again->Text2->text(), QString());
    QVERIFY(!again->Check1->isChecked());
    QCOMPARE(buttons(again), QString("---"));
    // The new dialog has empty boxes, the options off, every button off and FindPos back at 0.
    QCOMPARE(again->FindPos(), 0);
    // Enter on the Cancel button presses that button, not Find.
    gone = again;
    // Return on the Cancel button closes the dialog without running a search, so no miss message
    // appears.
    QTest::keyClick(again->Command5, Qt::Key_Return);
    QTRY_VERIFY(gone.isNull());
    QVERIFY(env.prompts.messages().isEmpty());
}

QTEST_MAIN(TestFrmFind)
#include "tst_frmfind.moc"
