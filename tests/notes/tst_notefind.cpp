// Find and replace in the Notes editor: options, Replace only on the current
// match, Replace All from the top that always ends, one undo step, and
// matches beyond the old 16-bit positions.
#include "TestEnv.h"
#include "notes/NoteFinder.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

class TestNoteFind : public QObject {
    Q_OBJECT
private slots:
    void find_data();
    void find();
    void replaceAll_data();
    void replaceAll();
    void replaceAllIsOneUndoStep();
    void replaceAllKeepsFormatting();
    void findNextWalksAndStops();
    void matchPast40000();
    void replaceOnlyTheCurrentMatch();
    void replaceMovesOnAfterInsertedText();
    void emptySearchText();
};

// Each row gives the note text, the search string, option flags, the start position and the
// expected start of the match, where -1 means no match.
void TestNoteFind::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("expected");

    QTest::newRow("at start") << "cat and dog" << "cat" << 0 << 0 << 0;
    QTest::newRow("any case") << "The Cat" << "cat" << 0 << 0 << 4;
    QTest::newRow("match case misses") << "The Cat" << "cat" << int(NoteFinder::MatchCase) << 0 << -1;
    QTest::newRow("match case hits") << "cat Cat" << "Cat" << int(NoteFinder::MatchCase) << 0 << 4;
    QTest::newRow("inside word") << "concatenate" << "cat" << 0 << 0 << 3;
    // WholeWord rejects the "cat" at 3 inside "concatenate" and takes the one at 12, after the
    // space.
    QTest::newRow("whole word skips inside") << "concatenate cat" << "cat" << int(NoteFinder::WholeWord) << 0 << 12;
    QTest::newRow("whole word none") << "concatenate" << "cat" << int(NoteFinder::WholeWord) << 0 << -1;
    QTest::newRow("whole word punctuation") << "(cat)." << "cat" << int(NoteFinder::WholeWord) << 0 << 1;
    // The paragraph break between the lines takes one position, so "cat" on the second line starts
    // at 4 + 1 = 5, and "cats" is not a whole word.
    QTest::newRow("whole word next line") << "cats\ncat" << "cat" << int(NoteFinder::WholeWord) << 0 << 5;
    QTest::newRow("both options") << "Cat cat CAT" << "cat" << int(NoteFinder::WholeWord | NoteFinder::MatchCase) << 0 << 4;
    // Starting at 1, the match at 0 starts too early, so the next start is 3.
    QTest::newRow("from after") << "an an an" << "an" << 0 << 1 << 3;
    QTest::newRow("from past end") << "an" << "an" << 0 << 5 << -1;
    // The space in "a b" does not match the paragraph break, so a match never spans two
    // paragraphs.
    QTest::newRow("across paragraphs no") << "a\nb" << "a b" << 0 << 0 << -1;
}

void TestNoteFind::find()
{
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(int, options);
    QFETCH(int, from);
    QFETCH(int, expected);
    QTextDocument doc;
    doc.setPlainText(text);
    // The finder works on a bare document, with no editor and no prompts, and returns only a
    // position.
    NoteFinder f(&doc);
    QCOMPARE(f.find(what, from, options), expected);
}

// The count column is the value Replace All returns: the number of replacements made.
void TestNoteFind::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("with");
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("count");

    QTest::newRow("an to and") << "an an an" << "an" << "and" << 0 << "and and and" << 3;
    QTest::newRow("a to ba ends") << "a a a" << "a" << "ba" << 0 << "ba ba ba" << 3;
    // Three replacements give six a's, so Replace All must go on after each inserted "aa" and not
    // search inside it again; otherwise it would keep finding new a's and never end.
    QTest::newRow("a to aa ends") << "aaa" << "a" << "aa" << 0 << "aaaaaa" << 3;
    // Matches are taken left to right without overlap: "aa" at 0 and at 2, never at 1, so the
    // result is "bb" with a count of 2.
    QTest::newRow("no overlap") << "aaaa" << "aa" << "b" << 0 << "bb" << 2;
    QTest::newRow("whole word") << "cat concatenate cat." << "cat" << "dog" << int(NoteFinder::WholeWord)
                                << "dog concatenate dog." << 2;
    QTest::newRow("match case") << "Cat cat CAT" << "cat" << "x" << int(NoteFinder::MatchCase) << "Cat x CAT" << 1;
    QTest::newRow("any case") << "Cat cat CAT" << "cat" << "x" << 0 << "x x x" << 3;
    QTest::newRow("to nothing") << "a-b-c" << "-" << "" << 0 << "abc" << 2;
    QTest::newRow("none") << "hello" << "xyz" << "q" << 0 << "hello" << 0;
    QTest::newRow("over lines") << "one an\nan two\nan" << "an" << "AN" << 0 << "one AN\nAN two\nAN" << 3;
}

void TestNoteFind::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(QString, with);
    QFETCH(int, options);
    QFETCH(QString, expected);
    QFETCH(int, count);
    // The TestEnv collects the messages the search shows, so the test can check them through
    // env.prompts.
    TestEnv env;
    QTextEdit edit;
    edit.setPlainText(text);
    // A caret placed by hand is not a match: nothing goes in there.
    QTextCursor c = edit.textCursor();
    c.setPosition(1);
    edit.setTextCursor(c);
    NoteSearch s(&edit);
    QCOMPARE(s.replaceAll(what, with, options), count);
    QCOMPARE(edit.toPlainText(), expected);
    // Replace All reports once when it ends, whatever the count, including 0 for the "none" row.
    QCOMPARE(env.prompts.messages(), QStringList{"Replacing done."});
    QVERIFY(!s.buttonsEnabled());
    QCOMPARE(s.findPos(), -1);
}

void TestNoteFind::replaceAllIsOneUndoStep()
{
    QTextEdit edit;
    edit.setPlainText("an an an");
    // Clearing the stacks keeps setPlainText off the undo history, so the undo below can only
    // reverse the replacement.
    edit.document()->clearUndoRedoStacks();
    TestEnv env;
    NoteSearch s(&edit);
    s.replaceAll("an", "and", 0);
    QCOMPARE(edit.toPlainText(), QString("and and and"));
    edit.undo();
    QCOMPARE(edit.toPlainText(), QString("an an an"));
    // One undo restores all three replacements and leaves nothing more to undo, so they were
    // recorded as a single step.
    QVERIFY(!edit.document()->isUndoAvailable());
}

void TestNoteFind::replaceAllKeepsFormatting()
{
    QTextEdit edit;
    edit.setPlainText("plain BOLD plain");
    QTextCursor c(edit.document());
    // Only "BOLD" at positions 6 to 10 is made bold; the search without MatchCase still finds it
    // as "bold".
    c.setPosition(6);
    c.setPosition(10, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.mergeCharFormat(bold);
    TestEnv env;
    NoteSearch s(&edit);
    QCOMPARE(s.replaceAll("bold", "strong", 0), 1);
    QCOMPARE(edit.toPlainText(), QString("plain strong plain"));
    QTextCursor r(edit.document());
    // A cursor's char format comes from the character before it, so position 8 checks a letter
    // inside "strong" (6 to 12), which must keep the bold weight.
    r.setPosition(8);
    QCOMPARE(r.charFormat().fontWeight(), int(QFont::Bold));
    r.setPosition(3);
    QVERIFY(r.charFormat().fontWeight() != int(QFont::Bold));
}

void TestNoteFind::findNextWalksAndStops()
{
    TestEnv env;
    QTextEdit edit;
    edit.setPlainText("an an an");
    NoteSearch s(&edit);
    QVERIFY(s.find("an", 0));
    QCOMPARE(s.findPos(), 0);
    QVERIFY(s.buttonsEnabled());
    QCOMPARE(edit.textCursor().selectedText(), QString("an"));
    QVERIFY(s.next("an", 0));
    QCOMPARE(s.findPos(), 3);
    QVERIFY(s.next("an", 0));
    QCOMPARE(s.findPos(), 6);
    QCOMPARE(edit.textCursor().selectionStart(), 6);
    // After the last match at 6 there is none left, so Next fails, shows one message, clears the
    // position and disables the buttons.
    QVERIFY(!s.next("an", 0));
    QCOMPARE(s.findPos(), -1);
    QVERIFY(!s.buttonsEnabled());
    QCOMPARE(env.prompts.messages(), QStringList{"String not found."});
    // After "not found" Next starts again at the top.
    QVERIFY(s.next("an", 0));
    QCOMPARE(s.findPos(), 0);
    // A failed Find says so and selects nothing new.
    QVERIFY(!s.find("zz", 0));
    // The first message came from the failed Next; the failed Find adds the second.
    QCOMPARE(env.prompts.messages().size(), 2);
}

void TestNoteFind::matchPast40000()
{
    TestEnv env;
    QTextEdit edit;
    QString text;
    // Each padded line is 36 characters long, so 1500 of them put the first "needle" at 54000,
    // which the check below confirms.
    for (int i = 0; i < 1500; ++i)
        text += QStringLiteral("filler line number %1 of the note\n").arg(i, 4, 10, QLatin1Char('0'));
    text += QStringLiteral("needle here\n");
    for (int i = 0; i < 500; ++i)
        text += QStringLiteral("more filler %1\n").arg(i);
    text += QStringLiteral("needle again");
    edit.setPlainText(text);
    const int first = text.indexOf("needle");
    QVERIFY(first > 40000);
    NoteSearch s(&edit);
    // The search is for "NEEDLE" without MatchCase, so the lowercase text must still match at that
    // large offset.
    QVERIFY(s.find("NEEDLE", 0));
    QCOMPARE(s.findPos(), first);
    QCOMPARE(edit.textCursor().selectionStart(), first);
    QVERIFY(s.next("needle", 0));
    QCOMPARE(s.findPos(), text.lastIndexOf("needle"));
    // Replaces the last one; none follows it.
    QVERIFY(!s.replace("needle", "pin", 0));
    QCOMPARE(edit.toPlainText().count("pin"), 1);
    // Replace All then changes only the first "needle", which is the only one left.
    QCOMPARE(s.replaceAll("needle", "pin", 0), 1);
    QCOMPARE(edit.toPlainText().count("pin"), 2);
    QCOMPARE(edit.toPlainText().count("needle"), 0);
}

void TestNoteFind::replaceOnlyTheCurrentMatch()
{
    TestEnv env;
    QTextEdit edit;
    edit.setPlainText("one cat two cat");
    NoteSearch s(&edit);
    // Nothing found yet: Replace only looks, it puts nothing at the caret.
    QVERIFY(s.replace("cat", "dog", 0));
    QCOMPARE(edit.toPlainText(), QString("one cat two cat"));
    QCOMPARE(s.findPos(), 4);
    // The user selects other text: still not the match, nothing replaced.
    QTextCursor c = edit.textCursor();
    c.setPosition(0);
    c.setPosition(3, QTextCursor::KeepAnchor);
    edit.setTextCursor(c);
    QVERIFY(s.replace("cat", "dog", 0));
    QCOMPARE(edit.toPlainText(), QString("one cat two cat"));
    // The search moves on past the earlier match at 4 to the one at 12, even though the user's
    // selection sits before it.
    QCOMPARE(s.findPos(), 12);
    // On the match it replaces and selects the next one.
    QVERIFY(s.find("cat", 0));
    QVERIFY(s.replace("cat", "dog", 0));
    QCOMPARE(edit.toPlainText(), QString("one dog two cat"));
    // "dog" has the same length as "cat", so the second match stays at 12.
    QCOMPARE(s.findPos(), 12);
    // The match at 12 is replaced even though the call returns false, because no further match
    // exists.
    QVERIFY(!s.replace("cat", "dog", 0));
    QCOMPARE(edit.toPlainText(), QString("one dog two dog"));
    QCOMPARE(env.prompts.messages(), QStringList{"String not found."});
}

void TestNoteFind::replaceMovesOnAfterInsertedText()
{
    TestEnv env;
    QTextEdit edit;
    edit.setPlainText("a a");
    NoteSearch s(&edit);
    QVERIFY(s.find("a", 0));
    QVERIFY(s.replace("a", "ba", 0));
    QCOMPARE(edit.toPlainText(), QString("ba a"));
    // The search resumes after the inserted "ba" at position 2, so it finds the "a" at 3 rather
    // than the "a" inside "ba" at 1.
    QCOMPARE(s.findPos(), 3);
    // Here too the last match is replaced while the call reports that nothing follows it.
    QVERIFY(!s.replace("a", "ba", 0));
    QCOMPARE(edit.toPlainText(), QString("ba ba"));
}

void TestNoteFind::emptySearchText()
{
    TestEnv env;
    QTextEdit edit;
    edit.setPlainText("abc");
    NoteSearch s(&edit);
    // An empty search string finds nothing, and Replace All makes no changes and returns 0.
    QVERIFY(!s.find(QString(), 0));
    QCOMPARE(s.replaceAll(QString(), "x", 0), 0);
    QCOMPARE(edit.toPlainText(), QString("abc"));
}

// Creates the application object the QTextEdit widgets need and runs every private slot as a test.
QTEST_MAIN(TestNoteFind)
#include "tst_notefind.moc"
