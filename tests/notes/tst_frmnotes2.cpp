// The Notes window: formatting buttons that follow the selection, the font
// and colour dialogs, indent, printing the viewer to PDF, pictures that leave
// the clipboard alone, the date menu, the close question and the find panel.
#include "FontDialogUser.h"
#include "TestEnv.h"
#include "components/QvCommand.h"
#include "core/Closing.h"
#include "core/Forms.h"
#include "core/SharedRoutines.h"
#include "core/Settings.h"
#include "core/frmdel1.h"
#include "notes/NoteFinder.h"
#include "notes/NotesDocument.h"
#include "notes/NotesSection.h"
#include "notes/frmnotes2.h"
#include "richtext/ListMarkers.h"
#include "richtext/RichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QToolBar>
#include <QMenu>
#include <QTimer>
#include <QtTest>

using platform::Prompts;

namespace {

// A toolbar button pressed with the mouse.
void press(QToolBar *bar, QAction *action)
{
    // The click goes to the toolbar's own button widget for the action, the same way a user's
    // click does, not through QAction::trigger. If the toolbar has no widget for the action,
    // QVERIFY fails the test and returns from this helper only, so the caller keeps running.
    QWidget *button = bar->widgetForAction(action);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The whole editor selected with the keyboard.
void selectAllKeys(RichTextBox *box)
{
    // Focus has to move to the editor first, or the Ctrl+A key event would not reach the editor's
    // own key handling.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
}

// Sets the start first and then the length, so a call such as select(box, 1, 3) is expected to
// cover characters 1 to 3. A length of 0 just places the caret at start.
void select(RichTextBox *box, int start, int len)
{
    box->setSelStart(start);
    box->setSelLength(len);
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name, and init runs before every test.
class TestFrmNotes2 : public QObject {
    Q_OBJECT
private slots:
    // A fixed US English locale before every test makes day names, month names and number texts
    // the same on any machine; dateMenu compares against English names.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void startsAsLoaded();
    void typedRightAfterOpeningIsSaved();
    void toolbarFollowsSelection();
    void toolbarButtonsFormatAndCount();
    void clipboardAndUndoButtons();
    void fontDialog();
    void colorDialogCancel();
    void indentStopsAtZero();
    void indentOverSelectionIsOneUndoStep_data();
    void indentOverSelectionIsOneUndoStep();
    void listFromFiveThroughIndentAndBullets();
    void formatButtonsShowWhatTheySet_data();
    void formatButtonsShowWhatTheySet();
    void wordWrapAndPageWidth();
    void newResetsFormatting();
    void printViewer_data();
    void printViewer();
    void printEmptyViewer();
    void insertImageKeepsClipboard();
    void dateMenu();
    void closeAsksAboutChanges();
    void findPanel();
    void mailUsesEditorsFile();
    void toolbarPictureHover();
    void toolbarPictures_data();
    void toolbarPictures();
    void fontDialogKeepsDocumentsFont_data();
    void fontDialogKeepsDocumentsFont();
    void realFontDialogColourOnMixedSelection();
    void newLeavesDocumentUnchanged_data();
    void newLeavesDocumentUnchanged();
    void failingMailClientReported();
    void doublePageKeepsFindPanel();
    void findPanelBoxMenus();
    void textBackAtSnapshotIsUnchanged_data();
    void textBackAtSnapshotIsUnchanged();
    void savingOverAskedWhenSomethingIsLost_data();
    void savingOverAskedWhenSomethingIsLost();
    void lossQuestionAnswers_data();
    void lossQuestionAnswers();
};

// The font settings are written before the window is fetched, because the test expects the editor
// to start with the stored family and size.
void TestFrmNotes2::startsAsLoaded()
{
    TestEnv env;
    regSave("RT2", "FN", "DejaVu Sans");
    regSave("RT2", "FS", "14");
    auto *w = Forms::get<frmnotes2>();
    QCOMPARE(w->Label3->text(), QString("Untitled"));
    QCOMPARE(w->Label1->text(), QString("Untitled"));
    QCOMPARE(w->rt1->font().family(), QString("DejaVu Sans"));
    QCOMPARE(w->rt1->font().pointSizeF(), 14.0);
    QVERIFY(!w->document()->changed());
    QVERIFY(w->tbLeft->isChecked());
    QVERIFY(w->tbWrap->isChecked());
    QVERIFY(!w->tbBold->isChecked());
    QVERIFY(!w->tbUndo->isEnabled());
    QVERIFY(!w->tbCut->isEnabled());
    QVERIFY(!w->Frame1->isVisible());
    // The tooltip is compared exactly, so its trailing space is part of what is expected.
    QCOMPARE(w->tbSingle->toolTip(), QString("Single Page "));
    QCOMPARE(w->imgFind->toolTip(), QString("Letters template"));
}

// A newcomer's first words: Notes opened as the hub opens it, typed into at
// once (the keys go where the window sends them) and saved.
void TestFrmNotes2::typedRightAfterOpeningIsSaved()
{
    TestEnv env;
    // The window is opened by its name through Forms::show, the way the hub opens it, with the
    // Notes section installed first.
    InstallNotesSection();
    QWidget *shown = Forms::show(QStringLiteral("frmnotes2"));
    auto *w = qobject_cast<frmnotes2 *>(shown);
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Keys go to the window handle rather than to rt1, so the test checks that the window itself
    // routes typing into the editor. Iterating a QByteArray does not visit the closing NUL, so
    // only the eleven letters and the space are typed.
    for (char c : QByteArray("first words"))
        QTest::keyClick(w->windowHandle(), c);
    env.prompts.fileAnswers.append(chosenFile(env.file("first.rtf")));
    QTest::mouseClick(w->imgSave, Qt::LeftButton);
    const QByteArray saved = fileBytes(env.file("first.rtf"));
    QVERIFY2(saved.contains("first words"), saved.constData());
}

void TestFrmNotes2::toolbarFollowsSelection()
{
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    // "Hello world" fills positions 0 to 10 and the paragraph break is at 11, so "Second" starts
    // at 12.
    w->rt1->setText("Hello world\nSecond line");
    select(w->rt1, 0, 5);
    w->rt1->setSelBold(true);
    w->rt1->setSelItalic(true);
    w->rt1->setSelAlignment(RichTextBox::AlignCenter);
    // Uniform selections: the buttons show the attributes.
    select(w->rt1, 1, 3);
    QVERIFY(w->tbBold->isChecked());
    QVERIFY(w->tbItalic->isChecked());
    QVERIFY(!w->tbUnderline->isChecked());
    QVERIFY(w->tbCenter->isChecked());
    QVERIFY(!w->tbLeft->isChecked());
    // Positions 12 to 17 are "Second", which has none of the formatting given to "Hello", so the
    // buttons go back to plain and left aligned.
    select(w->rt1, 12, 6);
    QVERIFY(!w->tbBold->isChecked());
    QVERIFY(!w->tbItalic->isChecked());
    QVERIFY(w->tbLeft->isChecked());
    select(w->rt1, 1, 3);
    QVERIFY(w->tbBold->isChecked());
    // Partly bold: no button moves, not even alignment or bullets.
    select(w->rt1, 0, 11);
    QVERIFY(w->tbBold->isChecked());
    QVERIFY(w->tbItalic->isChecked());
    QVERIFY(w->tbCenter->isChecked());
    // Mixed alignment alone: the character buttons follow, alignment stays.
    w->rt1->setText("a\nb");
    select(w->rt1, 0, 1);
    w->rt1->setSelAlignment(RichTextBox::AlignRight);
    select(w->rt1, 0, 1);
    QVERIFY(w->tbRight->isChecked());
    select(w->rt1, 0, 3);
    // The alignment is mixed, so tbRight keeps the state from the previous selection. Bold is
    // uniformly off, so tbBold follows and shows unpressed.
    QVERIFY(w->tbRight->isChecked());
    QVERIFY(!w->tbBold->isChecked());
    // Bullets follow too.
    select(w->rt1, 2, 0);
    // With the caret at 2, only the second paragraph becomes a bullet. A caret at 0 in the first
    // paragraph then shows the button off, and selecting "b" shows it on.
    w->rt1->setSelBullet(true);
    select(w->rt1, 0, 0);
    QVERIFY(!w->tbBullets->isChecked());
    select(w->rt1, 2, 1);
    QVERIFY(w->tbBullets->isChecked());
}

void TestFrmNotes2::toolbarButtonsFormatAndCount()
{
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    w->rt1->setText("Hello world");
    // Saving clears the changed flag, so the check after the Bold button shows that the button
    // alone marks the document changed.
    w->document()->saveTo(env.file("x.rtf"));
    QVERIFY(!w->document()->changed());
    select(w->rt1, 0, 5);
    w->tbBold->trigger();
    QCOMPARE(w->rt1->SelBold(), QVariant(true));
    QVERIFY(w->document()->changed());
    w->tbCenter->trigger();
    QCOMPARE(w->rt1->SelAlignment(), QVariant(int(RichTextBox::AlignCenter)));
    w->tbBullets->trigger();
    QCOMPARE(w->rt1->SelBullet(), QVariant(true));
    // Bold on a partly bold selection makes it wholly one thing.
    select(w->rt1, 0, 11);
    QVERIFY(w->tbBold->isChecked());
    w->tbBold->trigger();
    QCOMPARE(w->rt1->SelBold(), QVariant(false));
}

void TestFrmNotes2::clipboardAndUndoButtons()
{
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    // The clipboard is emptied first, so Paste can only become enabled through the Cut that
    // follows.
    QApplication::clipboard()->clear();
    w->rt1->setFocus();
    // Typing enables Undo, but with no selection there is nothing to cut yet.
    QTest::keyClicks(w->rt1, "abc def");
    QVERIFY(w->tbUndo->isEnabled());
    QVERIFY(!w->tbCut->isEnabled());
    select(w->rt1, 0, 3);
    QVERIFY(w->tbCut->isEnabled());
    QVERIFY(w->tbCopy->isEnabled());
    // Cutting the first three characters, "abc", leaves " def". Pasting at the caret, now at 0,
    // puts them back.
    w->tbCut->trigger();
    QCOMPARE(w->rt1->Text(), QString(" def"));
    QVERIFY(w->tbPaste->isEnabled());
    w->tbPaste->trigger();
    QCOMPARE(w->rt1->Text(), QString("abc def"));
    // Several levels of undo.
    w->tbUndo->trigger();
    QCOMPARE(w->rt1->Text(), QString(" def"));
    w->tbUndo->trigger();
    QCOMPARE(w->rt1->Text(), QString("abc def"));
}

void TestFrmNotes2::fontDialog()
{
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    w->rt1->setText("Hello world");
    w->document()->saveTo(env.file("x.rtf"));
    select(w->rt1, 0, 11);
    const QVariant before = w->rt1->SelFontName();
    // Cancel: nothing changes, nothing is stored.
    env.prompts.fontAnswers = {QVariant()};
    w->tbFont->trigger();
    QCOMPARE(w->rt1->SelFontName(), before);
    // regText returns its third argument when nothing is stored, so getting "none" back shows that
    // no font name was written.
    QCOMPARE(regText("RT2", "FN", "none"), QString("none"));
    QVERIFY(!w->document()->changed());
    // Partly bold and cancelled: still nothing.
    select(w->rt1, 0, 5);
    w->rt1->setSelBold(true);
    // Saving again after making "Hello" bold resets the changed flag before the cancelled dialog
    // on the mixed selection.
    w->document()->saveTo(env.file("x.rtf"));
    select(w->rt1, 0, 11);
    env.prompts.fontAnswers = {QVariant()};
    w->tbFont->trigger();
    select(w->rt1, 0, 11);
    // An invalid SelBold means mixed bold, so a cancelled dialog did not flatten the partly bold
    // text.
    QVERIFY(!w->rt1->SelBold().isValid());
    // OK: the selection takes the font and it becomes the Notes font.
    QFont f("DejaVu Serif");
    f.setPointSizeF(16);
    f.setItalic(true);
    env.prompts.fontAnswers = {QVariant::fromValue(f)};
    select(w->rt1, 0, 11);
    w->tbFont->trigger();
    select(w->rt1, 0, 11);
    QCOMPARE(w->rt1->SelFontName().toString(), QString("DejaVu Serif"));
    QCOMPARE(w->rt1->SelFontSize().toDouble(), 16.0);
    QCOMPARE(w->rt1->SelItalic(), QVariant(true));
    QCOMPARE(regText("RT2", "FN", ""), QString("DejaVu Serif"));
    // The point size is stored as the text "16", next to the family under the same RT2 key group.
    QCOMPARE(regText("RT2", "FS", ""), QString("16"));
    QVERIFY(w->document()->changed());
}

void TestFrmNotes2::colorDialogCancel()
{
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    w->rt1->setText("red");
    select(w->rt1, 0, 3);
    // An empty QVariant stands for a cancelled colour dialog, and the text must then not turn red.
    // The next answer is a real colour, which the selection takes.
    env.prompts.colorAnswers = {QVariant()};
    w->tbColor->trigger();
    // The same three characters are selected again before SelColor is read.
    select(w->rt1, 0, 3);
    QVERIFY(w->rt1->SelColor().value<QColor>() != QColor(Qt::red));
    env.prompts.colorAnswers = {QVariant::fromValue(QColor(Qt::red))};
    w->tbColor->trigger();
    select(w->rt1, 0, 3);
    QCOMPARE(w->rt1->SelColor().value<QColor>(), QColor(Qt::red));
}

void TestFrmNotes2::indentStopsAtZero()
{
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    // "one\ntwo" makes two paragraphs: "one" at 0 to 2, the break at 3 and "two" from 4. select(0,
    // 7) spans both.
    w->rt1->setText("one\ntwo");
    select(w->rt1, 0, 0);
    w->tbIndentMore->trigger();
    select(w->rt1, 0, 0);
    QCOMPARE(w->rt1->SelIndent().toInt(), NotesIndentStep);
    // Both paragraphs, with different indents: each moves one step.
    select(w->rt1, 0, 7);
    // The paragraphs stand at one step and zero steps, and each moves up one step: the first to 2
    // and the second to 1.
    w->tbIndentMore->trigger();
    select(w->rt1, 0, 0);
    QCOMPARE(w->rt1->SelIndent().toInt(), 2 * NotesIndentStep);
    select(w->rt1, 4, 0);
    QCOMPARE(w->rt1->SelIndent().toInt(), NotesIndentStep);
    select(w->rt1, 0, 7);
    // Four presses of Less would go below zero. The first paragraph drops 2 → 0 and the second 1 →
    // 0, and both stay at 0 for the remaining presses.
    for (int i = 0; i < 4; ++i)
        w->tbIndentLess->trigger();
    select(w->rt1, 0, 0);
    QCOMPARE(w->rt1->SelIndent().toInt(), 0);
    select(w->rt1, 4, 0);
    QCOMPARE(w->rt1->SelIndent().toInt(), 0);
}

void TestFrmNotes2::indentOverSelectionIsOneUndoStep_data()
{
    QTest::addColumn<int>("upFromEnd");      // Shift+Up presses from the end of the text
    QTest::addColumn<bool>("more");          // Increase Indent, else Decrease Indent
    QTest::addColumn<QList<int>>("after");   // every paragraph's indent in steps
    // The text's indents before: 1, 0, 2, 0, 1 steps.
    QTest::newRow("more over three") << 2 << true << QList<int>{1, 0, 3, 1, 2};
    QTest::newRow("more over all") << 4 << true << QList<int>{2, 1, 3, 1, 2};
    QTest::newRow("less over all") << 4 << false << QList<int>{0, 0, 1, 0, 0};
}

void TestFrmNotes2::indentOverSelectionIsOneUndoStep()
{
    QFETCH(int, upFromEnd);
    QFETCH(bool, more);
    QFETCH(QList<int>, after);
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    w->show();
    // Real key and mouse events need an exposed window.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->rt1->setFocus();
    const QList<int> before{1, 0, 2, 0, 1};
    const QStringList lines{"first line", "second", "third paragraph", "fourth", "fifth"};
    // A Return before every line after the first makes five separate paragraphs.
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(w->rt1, Qt::Key_Return);
        QTest::keyClicks(w->rt1, lines.at(i));
    }
    // The starting indents, one paragraph at a time with the caret in it.
    for (int i = 0; i < lines.size(); ++i) {
        // For paragraph i the caret goes to the start of the text and then down i lines, staying
        // in column 0. Indent More is then pressed before[i] times, each as its own command.
        QTest::keyClick(w->rt1, Qt::Key_Home, Qt::ControlModifier);
        for (int d = 0; d < i; ++d)
            QTest::keyClick(w->rt1, Qt::Key_Down);
        for (int s = 0; s < before.at(i); ++s)
            press(w->Toolbar2, w->tbIndentMore);
    }
    // Reads every paragraph's left margin and turns it back into whole indent steps: the margin is
    // scaled by 15, rounded, and divided by NotesIndentStep.
    const auto indents = [w] {
        QList<int> steps;
        for (QTextBlock b = w->rt1->document()->begin(); b.isValid(); b = b.next())
            steps << qRound(b.blockFormat().leftMargin() * 15) / NotesIndentStep;
        return steps;
    };
    QCOMPARE(indents(), before);
    QTest::keyClick(w->rt1, Qt::Key_End, Qt::ControlModifier);
    for (int u = 0; u < upFromEnd; ++u)
        QTest::keyClick(w->rt1, Qt::Key_Up, Qt::ShiftModifier);
    // The selection is recorded so the test can check that the indent command leaves the user's
    // selection as it was.
    const int selStart = w->rt1->SelStart(), selLength = w->rt1->SelLength();
    QVERIFY(selLength > 0);
    press(w->Toolbar2, more ? w->tbIndentMore : w->tbIndentLess);
    QCOMPARE(indents(), after);
    // The selection is still the one the user made.
    QCOMPARE(w->rt1->SelStart(), selStart);
    QCOMPARE(w->rt1->SelLength(), selLength);
    // One Undo takes the whole command back, not one paragraph of it.
    QTest::keyClick(w->rt1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(indents(), before);
    QCOMPARE(w->rt1->toPlainText(), lines.join(QLatin1Char('\n')));
}

// A list numbered from 5 keeps showing and saving 5 and 6 through the
// indent buttons; the bullets button takes an item out and back in as a
// bullet, and leaves the others their numbers.
void TestFrmNotes2::formatButtonsShowWhatTheySet_data()
{
    // The button column is the action's text as the toolbar shows it. The test looks the action up
    // in either toolbar by that text.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("mixed"); // the selection's last word italic, the rest not
    QTest::newRow("bold") << "Bold" << false;
    QTest::newRow("italic") << "Italic" << false;
    QTest::newRow("underline") << "Underline" << false;
    QTest::newRow("bullets") << "Insert Bullets" << false;
    QTest::newRow("centre") << "Center" << false;
    QTest::newRow("right") << "Right" << false;
    QTest::newRow("bold, italic mixed") << "Bold" << true;
    QTest::newRow("underline, italic mixed") << "Underline" << true;
    QTest::newRow("centre, italic mixed") << "Center" << true;
}

// A click on a format button over typed, selected text: the text takes the
// format and the button shows it pressed; a second click takes both back.
void TestFrmNotes2::formatButtonsShowWhatTheySet()
{
    QFETCH(QString, button);
    QFETCH(bool, mixed);
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->rt1->setFocus();
    QTest::keyClicks(w->rt1, QStringLiteral("Hello world"));
    if (mixed) {
        // Ctrl+Shift+Left selects the last word, "world", for the Italic button. End then drops
        // the selection before the whole line is selected.
        QTest::keyClick(w->rt1, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        press(w->Toolbar1, w->tbItalic);
        QTest::keyClick(w->rt1, Qt::Key_End);
    }
    QTest::keyClick(w->rt1, Qt::Key_Home, Qt::ShiftModifier);
    // SelItalic is invalid only when the selection mixes italic and plain text, so this confirms
    // the mixed row set up what it meant to.
    QCOMPARE(w->rt1->SelItalic().isValid(), !mixed);
    QAction *action = nullptr;
    QToolBar *bar = nullptr;
    // Both formatting toolbars are searched; if two actions had the same text, the last one found
    // would be used.
    for (QToolBar *b : {w->Toolbar1, w->Toolbar2})
        for (QAction *a : b->actions())
            if (a->text() == button)
                action = a, bar = b;
    QVERIFY(action);
    // Checks the attribute that matches the button on the current selection. Buttons not named
    // earlier are taken as alignments, either Center or Right.
    const auto formatted = [&] {
        if (button == QLatin1String("Bold"))
            return w->rt1->SelBold() == QVariant(true);
        if (button == QLatin1String("Italic"))
            return w->rt1->SelItalic() == QVariant(true);
        if (button == QLatin1String("Underline"))
            return w->rt1->SelUnderline() == QVariant(true);
        if (button == QLatin1String("Insert Bullets"))
            return w->rt1->SelBullet() == QVariant(true);
        const int align = button == QLatin1String("Center") ? RichTextBox::AlignCenter : RichTextBox::AlignRight;
        return w->rt1->SelAlignment() == QVariant(align);
    };
    // An alignment button stays pressed on a second click; the others let go.
    const bool toggles = action->isCheckable() && !action->actionGroup();
    for (const bool second : {false, true}) {
        // On the first click on is always true. On the second click, Bold gives on = false (a
        // toggle), while Center gives on = true (it stays pressed).
        const bool on = !(second && toggles);
        press(bar, action);
        QCOMPARE(formatted(), on);
        QCOMPARE(action->isChecked(), on);
    }
}

void TestFrmNotes2::listFromFiveThroughIndentAndBullets()
{
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The RTF list's level starts at 5 and the two paragraphs are its items, so their markers
    // should read "5." and "6.".
    QVERIFY(w->rt1->loadRtfBytes(
        "{\\rtf1\\ansi{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0\\levelstartat5"
        "{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}\\fi-360\\li720}\\listid1}}"
        "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}"
        "\\pard\\ls1\\fi-360\\li720 five\\par six\\par}"));
    // Each marker becomes its text, '@', and the rounded right edge of its box, so a change of
    // indent shows up as a different string even when the number stays the same.
    const auto markers = [w] {
        QStringList out;
        for (const rtf::ListMarker &m : rtf::ownListMarkers(w->rt1->document(), {}))
            out << m.text + QLatin1Char('@') + QString::number(qRound(m.rect.right()));
        return out;
    };
    const QStringList before = markers();
    QCOMPARE(before.size(), 2);
    QVERIFY(before[0].startsWith(QLatin1String("5.@")) && before[1].startsWith(QLatin1String("6.@")));
    w->rt1->setFocus();
    // Ctrl+Home then Ctrl+Shift+End selects the whole list before Indent More is pressed.
    QTest::keyClick(w->rt1, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(w->rt1, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    press(w->Toolbar2, w->tbIndentMore);
    const QStringList indented = markers();
    QCOMPARE(indented.size(), 2);
    // After indenting, the first marker still reads "5." but its position has moved. The saved RTF
    // still carries the start value of 5.
    QVERIFY2(indented[0].startsWith(QLatin1String("5.@")) && indented[0] != before[0], qPrintable(indented[0]));
    QVERIFY(w->rt1->rtfBytes().contains("\\levelstartat5"));
    press(w->Toolbar2, w->tbIndentLess);
    QCOMPARE(markers(), before);
    // The bullets button takes "six" out of the list; "five" is still 5.
    const QTextBlock six = w->rt1->document()->findBlockByNumber(1);
    QCOMPARE(six.text(), QStringLiteral("six"));
    QTest::keyClick(w->rt1, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(w->rt1, Qt::Key_Down);
    QVERIFY(w->tbBullets->isChecked());
    // With the caret in "six" the bullets button shows pressed. Pressing it takes "six" out of the
    // list, and only "five" keeps a marker, still "5.".
    press(w->Toolbar2, w->tbBullets);
    QVERIFY(!six.textList());
    QVERIFY(!w->tbBullets->isChecked());
    QCOMPARE(markers(), before.mid(0, 1));
    QVERIFY(w->rt1->rtfBytes().contains("\\levelstartat5"));
    // Pressed again, the button makes it a bullet.
    press(w->Toolbar2, w->tbBullets);
    QVERIFY(six.textList());
    QCOMPARE(rtf::listStyle(six.textList()->format()), QTextListFormat::ListDisc);
    QVERIFY(w->tbBullets->isChecked());
    QCOMPARE(markers(), before.mid(0, 1));
}

void TestFrmNotes2::wordWrapAndPageWidth()
{
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    QCOMPARE(w->rt1->wrapMode(), RichTextBox::WrapWindow);
    // tbWrap switches between wrapping at the window edge and no wrapping. Starting from
    // WrapWindow, two triggers return to it.
    w->tbWrap->trigger();
    QCOMPARE(w->rt1->wrapMode(), RichTextBox::WrapNone);
    w->tbWrap->trigger();
    QCOMPARE(w->rt1->wrapMode(), RichTextBox::WrapWindow);
    const int single = w->rt1->width();
    w->tbDouble->trigger();
    const int wide = w->rt1->width();
    // In double page the editor's right edge lines up with the right edge of the viewer, rt1a.
    QCOMPARE(w->rt1->x() + wide, w->rt1a->x() + w->rt1a->width());
    // Double Page is not a toggle: a second trigger keeps the wide editor, and only Single Page
    // restores the width.
    w->tbDouble->trigger();
    QCOMPARE(w->rt1->width(), wide);
    w->tbSingle->trigger();
    QCOMPARE(w->rt1->width(), single);
}

void TestFrmNotes2::newResetsFormatting()
{
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    w->tbWrap->trigger(); // off
    w->tbDouble->trigger();
    const int wide = w->rt1->width();
    w->rt1->setSelBold(true);
    w->rt1->setSelAlignment(RichTextBox::AlignRight);
    // AdjustButtons2 is called directly so the buttons show the bold set on the line before,
    // before New is clicked.
    w->AdjustButtons2();
    QVERIFY(w->tbBold->isChecked());
    // The Yes queued here answers the question New asks. After it, character and paragraph
    // formatting are back to plain and left aligned, but wrap stays off and the double width is
    // kept.
    env.prompts.messageAnswers = {Prompts::Yes};
    w->imgNew_Click();
    QVERIFY(!w->tbBold->isChecked());
    QVERIFY(w->tbLeft->isChecked());
    QCOMPARE(w->rt1->SelBold(), QVariant(false));
    QCOMPARE(w->rt1->SelAlignment(), QVariant(int(RichTextBox::AlignLeft)));
    QVERIFY(!w->tbWrap->isChecked());
    QCOMPARE(w->rt1->width(), wide);
}

void TestFrmNotes2::printViewer_data()
{
    QTest::addColumn<int>("pages");
    QTest::newRow("one page") << 1;
    QTest::newRow("three pages") << 3;
}

void TestFrmNotes2::printViewer()
{
    QFETCH(int, pages);
    // Eight paragraphs are placed on each page, so the page count follows from the row: 1 page
    // means 8 paragraphs, 3 pages mean 24.
    const int paragraphs = 8 * pages;
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    QString text;
    for (int i = 0; i < paragraphs; ++i)
        text += QStringLiteral("Paragraph %1 of the printed note, long enough to fill most of a line.\n").arg(i + 1);
    // The trailing newline is dropped so the file does not end in an empty paragraph.
    text.chop(1);
    QFile note(env.file("print.txt"));
    QVERIFY(note.open(QIODevice::WriteOnly));
    note.write(text.toUtf8());
    note.close();
    // openFile loads the text into the viewer, rt1a, which is what Print prints.
    QVERIFY(w->document()->openFile(env.file("print.txt")));
    // Font size fixed so the page count does not hang on the default font.
    select(w->rt1a, 0, w->rt1a->document()->characterCount() - 1);
    w->rt1a->setSelFontName("DejaVu Sans");
    w->rt1a->setSelFontSize(12);
    // Each page's part starts on a new page, whatever the printer's fonts.
    for (int p = 1; p < pages; ++p) {
        // For three pages, paragraphs 8 and 16 get a forced break before them. Each group of eight
        // then starts on its own page, whatever fonts the printer ends up using.
        QTextCursor c(w->rt1a->document()->findBlockByNumber(p * 8));
        QTextBlockFormat bf = c.blockFormat();
        bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        c.setBlockFormat(bf);
    }
    const QString pdf = env.dir.path() + "/out.pdf";
    // The queued true accepts the print dialog. onPrinter then points the printer at a PDF file on
    // A4, so the pages can be counted from the file.
    env.prompts.printAnswers = {true};
    env.prompts.onPrinter = [pdf](QPrinter *p) {
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
        p->setPageSize(QPageSize(QPageSize::A4));
    };
    // The editor's text is not what gets printed.
    w->rt1->setText("editor text");
    w->imgPrint_Click();
    // No message box may appear during a successful print.
    QCOMPARE(env.prompts.messages(), QStringList());
    QCOMPARE(pdfPageCount(pdf), pages);
}

void TestFrmNotes2::printEmptyViewer()
{
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    w->rt1->setText("only the editor");
    // Cancelled dialog: nothing at all.
    w->imgPrint_Click();
    QCOMPARE(env.prompts.messages(), QStringList());
    env.prompts.printAnswers = {true};
    const QString pdf = env.dir.path() + "/none.pdf";
    env.prompts.onPrinter = [pdf](QPrinter *p) {
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
    };
    w->imgPrint_Click();
    // With the dialog accepted but the viewer empty, a message is shown instead and no PDF file is
    // written, even though the editor holds text.
    QCOMPARE(env.prompts.messages(), QStringList{"Nothing to print."});
    QVERIFY(!QFile::exists(pdf));
}

void TestFrmNotes2::insertImageKeepsClipboard()
{
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    // A 20 × 10 blue image is saved as PNG so the insert has a real picture file to load.
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::blue);
    const QString png = env.dir.path() + "/pic.png";
    QVERIFY(img.save(png));
    QApplication::clipboard()->setText("user's clipboard");
    w->rt1->setText("ab");
    // The caret sits between "a" and "b", so the picture lands at position 1.
    select(w->rt1, 1, 0);
    Prompts::FileAnswer a;
    a.accepted = true;
    a.fileName = png;
    env.prompts.fileAnswers = {a};
    w->imgSlika_Click();
    QCOMPARE(env.prompts.shown.at(0).title, QString("Insert Image"));
    // After the insert there are three characters, "a", the picture and "b"; the picture appears
    // in plain text as the object replacement character.
    QCOMPARE(w->rt1->document()->characterCount() - 1, 3);
    QCOMPARE(w->rt1->document()->toPlainText().at(1), QChar(QChar::ObjectReplacementCharacter));
    QCOMPARE(QApplication::clipboard()->text(), QString("user's clipboard"));
    QVERIFY(w->document()->changed());
    // Cancelled: clipboard still the user's, nothing inserted.
    w->imgSlika_Click();
    QCOMPARE(QApplication::clipboard()->text(), QString("user's clipboard"));
    QCOMPARE(w->rt1->document()->characterCount() - 1, 3);
    // Not a picture: said so, nothing inserted.
    QFile bad(env.dir.path() + "/bad.jpg");
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    // The same accepted answer is reused with a .jpg file whose bytes are not an image. One
    // message is expected and the text stays at three characters.
    a.fileName = bad.fileName();
    env.prompts.fileAnswers = {a};
    env.prompts.clear();
    w->imgSlika_Click();
    QCOMPARE(env.prompts.messages().size(), 1);
    QCOMPARE(w->rt1->document()->characterCount() - 1, 3);
}

void TestFrmNotes2::dateMenu()
{
    TestEnv env;
    // The test clock is fixed, so the date and time the menus insert can be compared against known
    // text.
    env.clock.set(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
    auto *w = Forms::get<frmnotes2>();
    // clockTick fills lblVreme, and its text is then used as the expected time string.
    w->clockTick();
    const QString time = w->lblVreme->text();
    QVERIFY(!time.isEmpty());
    w->rt1->setText("[]");
    // The caret between the two brackets shows that the long date is inserted at the caret.
    select(w->rt1, 1, 0);
    frmdel1 *menus = Forms::get<frmdel1>();
    menus->mnuid->trigger();
    QCOMPARE(w->rt1->Text(), QString("[Thursday, March 05, 2026]"));
    w->rt1->setText("x");
    // "x" is selected, so the inserted time replaces it and becomes the whole text.
    select(w->rt1, 0, 1);
    menus->mnuit->trigger();
    QCOMPARE(w->rt1->Text(), time);
    w->rt1->setText("");
    menus->mnuidt->trigger();
    QCOMPARE(w->rt1->Text(), "Thursday, March 05, 2026 / " + time);
    QVERIFY(w->document()->changed());
    // Sad(7) is called here, and the text is expected to stay exactly as the last menu item left
    // it.
    w->Sad(7);
    QCOMPARE(w->rt1->Text(), "Thursday, March 05, 2026 / " + time);
}

void TestFrmNotes2::closeAsksAboutChanges()
{
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    // A window with nothing typed allows discarding without showing any prompt.
    QVERIFY(w->confirmDiscard());
    QVERIFY(env.prompts.shown.isEmpty());
    w->rt1->setFocus();
    QTest::keyClicks(w->rt1, "unsaved");
    env.prompts.messageAnswers = {Prompts::Cancel};
    QVERIFY(!w->confirmClose());
    // The close question offers OK and Cancel, and Cancel makes confirmClose return false.
    QCOMPARE(env.prompts.shown.at(0).buttons, int(Prompts::OkCancel));
    // The Close picture: Cancel keeps the program running.
    env.prompts.messageAnswers = {Prompts::Cancel};
    bool ended = false;
    // EndProcess is replaced so the test can tell whether the Close picture would have ended the
    // program.
    EndProcess = [&ended] { ended = true; };
    w->imgExit_Click();
    QVERIFY(!ended);
    QCOMPARE(env.prompts.messages().last(), QString("Changes have been made. Continue?"));
    // Every road that ends the program asks too.
    env.prompts.messageAnswers = {Prompts::Cancel};
    // Closing::askAll asks every open window; a Cancel here means the program does not close.
    QVERIFY(!Closing::askAll());
    env.prompts.messageAnswers = {Prompts::Ok};
    QVERIFY(w->confirmDiscard());
}

// The find panel's boxes pop up the program's own edit menu on a right
// click (Qt's would ask the program holding the clipboard first), with the
// items enabled by the box's own state, and its Paste pastes.
void TestFrmNotes2::findPanelBoxMenus()
{
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    QVERIFY(showForUser(w));
    press(w->Toolbar2, w->tbFind);
    QVERIFY(w->Frame1->isVisible());
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    for (QLineEdit *box : {w->Text1, w->Text2}) {
        // The window is active again once the menu before has gone.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // typeOver puts "word" into the box. Home then Shift+End selects it, so Paste will replace
        // the whole text.
        QVERIFY(typeOver(box, "word"));
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
        QStringList enabled, all;
        bool seen = false;
        // The menu runs its own loop: looked at, and its Paste chosen, from
        // inside it.
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(QApplication::activePopupWidget());
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            seen = menu->objectName() == QLatin1String("editMenu");
            QAction *paste = nullptr;
            for (QAction *a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                all << a->text();
                if (a->isEnabled())
                    enabled << a->text();
                if (a->text() == QLatin1String("&Paste"))
                    paste = a;
            }
            QVERIFY(paste);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
        });
        // A right click as the window system gives it, which makes the
        // context menu event.
        const QPoint at = box->mapTo(w, box->rect().center());
        // The point is mapped from the box into window coordinates because the click is sent to
        // the window handle.
        QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, at);
        QTRY_VERIFY(seen);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(all, (QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}));
        // Redo is the only disabled item, because nothing has been undone in the box. Pasting then
        // replaces the selected "word" with "pasted".
        QCOMPARE(enabled, (QStringList{"&Undo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}));
        QCOMPARE(box->text(), QStringLiteral("pasted"));
    }
    w->hide();
}

void TestFrmNotes2::findPanel()
{
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    QVERIFY(showForUser(w));
    // "an an an" has its three matches at positions 0, 3 and 6.
    w->rt1->setText("an an an");
    // The second "an" selected with the keys, then the Find picture.
    QTest::mouseClick(w->rt1->viewport(), Qt::LeftButton);
    QTest::keyClick(w->rt1, Qt::Key_Home, Qt::ControlModifier);
    // Three presses of Right put the caret at 3, and two presses of Shift+Right select positions 3
    // and 4, the second "an".
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(w->rt1, Qt::Key_Right);
    QTest::keyClick(w->rt1, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(w->rt1, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(w->rt1->SelStart(), 3);
    QCOMPARE(w->rt1->SelLength(), 2);
    QVERIFY(buttonFor(w->tbFind));
    QTest::mouseClick(buttonFor(w->tbFind), Qt::LeftButton);
    QVERIFY(w->Frame1->isVisible());
    // Opening the panel copies the selection into the find box and leaves the replace box empty.
    // Replace stays disabled until a Find has run.
    QCOMPARE(w->Text1->text(), QString("an"));
    QVERIFY(w->Text2->text().isEmpty());
    QVERIFY(!w->ReplaceButton->isEnabled());
    QVERIFY(typeOver(w->Text2, "and"));
    QTest::mouseClick(w->FindButton, Qt::LeftButton);
    QVERIFY(w->ReplaceAllButton->isEnabled());
    // Find starts from the beginning of the text, so it stops at 0 even though the selection was
    // at 3. F3 in the editor then moves on to 3.
    QCOMPARE(w->search()->findPos(), 0);
    QTest::keyClick(w->rt1, Qt::Key_F3);
    QCOMPARE(w->search()->findPos(), 3);
    QTest::mouseClick(w->ReplaceAllButton, Qt::LeftButton);
    QCOMPARE(w->rt1->Text(), QString("and and and"));
    QCOMPARE(env.prompts.messages(), QStringList{"Replacing done."});
    // After Replace All, Find Next is disabled until another Find runs.
    QVERIFY(!w->FindNextButton->isEnabled());
    // Typing a new search text waits for a Find.
    QTest::mouseClick(w->FindButton, Qt::LeftButton);
    QVERIFY(w->FindNextButton->isEnabled());
    QTest::mouseClick(w->Text1, Qt::LeftButton);
    QTest::keyClick(w->Text1, Qt::Key_End);
    QTest::keyClicks(w->Text1, "d");
    // Adding "d" to the find box changes the search text, which disables Find Next again until the
    // next Find.
    QVERIFY(!w->FindNextButton->isEnabled());
    QTest::mouseClick(w->Check4, Qt::LeftButton);
    QTest::mouseClick(w->Check3, Qt::LeftButton);
    QVERIFY(w->Check4->isChecked() && w->Check3->isChecked());
    QVERIFY(typeOver(w->Text1, "AND"));
    env.prompts.clear();
    // With Check4 and Check3 both checked, Return in the find box runs the search for "AND" over
    // "and and and", and the test expects "String not found.".
    QTest::keyClick(w->Text1, Qt::Key_Return);
    QCOMPARE(env.prompts.messages(), QStringList{"String not found."});
    // Command5 hides the find panel.
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    QVERIFY(!w->Frame1->isVisible());
    w->hide();
}

void TestFrmNotes2::mailUsesEditorsFile()
{
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    w->rt1->setText("mail me");
    w->document()->saveTo(env.file("mail.rtf"));
    QFile other(env.file("other.txt"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("viewer file");
    other.close();
    // The viewer now shows other.txt while the editor still holds mail.rtf. Mail must attach the
    // editor's saved file, given as an absolute path after --attach.
    QVERIFY(w->document()->openFile(env.file("other.txt")));
    w->imgMail_Click();
    QCOMPARE(env.shell.calls.size(), 1);
    QCOMPARE(env.shell.calls.at(0).args,
             (QStringList{"--attach", QFileInfo(env.file("mail.rtf")).absoluteFilePath()}));
    QCOMPARE(w->Label3->text(), QString("mail.rtf"));
    QCOMPARE(w->Label1->text(), QString("other.txt"));
}

void TestFrmNotes2::toolbarPictureHover()
{
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    // The mouseMove signal is emitted directly, which calls the window's hover handling without
    // real mouse movement.
    const auto over = [](MouseLabel *m) { emit m->mouseMove(Qt::NoButton, QPoint(2, 2)); };
    over(w->imgOpen);
    QVERIFY(w->showsHover(w->imgOpen));
    over(w->imgSave);
    QVERIFY(!w->showsHover(w->imgOpen));
    QVERIFY(w->showsHover(w->imgSave));
    // imgFind is restored only by imgMail and the background.
    over(w->imgFind);
    over(w->imgSlika);
    QVERIFY(w->showsHover(w->imgFind));
    QVERIFY(w->showsHover(w->imgSlika));
    QVERIFY(!w->showsHover(w->imgSave));
    over(w->imgMail);
    QVERIFY(!w->showsHover(w->imgFind));
    QVERIFY(!w->showsHover(w->imgSlika));
    // Every list names imgMail.
    over(w->imgNew);
    QVERIFY(!w->showsHover(w->imgMail));
    // The viewer page restores them all.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w->rt1a->viewport(), &move);
    QVERIFY(!w->showsHover(w->imgNew));
}

void TestFrmNotes2::toolbarPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("tip");
    // The pictures are 32 pixels wide and 4 apart, so each left edge is 36 more than the one
    // before: 40, 76, 112, and so on up to 256.
    QTest::newRow("new") << "imgNew" << 40 << "New";
    QTest::newRow("open") << "imgOpen" << 76 << "Open";
    QTest::newRow("save") << "imgSave" << 112 << "Save";
    QTest::newRow("print") << "imgPrint" << 148 << "Print";
    QTest::newRow("insert image") << "imgSlika" << 184 << "Insert Image";
    QTest::newRow("letters template") << "imgFind" << 220 << "Letters template";
    QTest::newRow("send email") << "imgMail" << 256 << "Send Email";
}

void TestFrmNotes2::toolbarPictures()
{
    QFETCH(QString, name);
    QFETCH(int, left);
    QFETCH(QString, tip);
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *pic = w->findChild<MouseLabel *>(name);
    QVERIFY(pic);
    QCOMPARE(pic->geometry(), QRect(left, 4, 32, 32));
    QCOMPARE(pic->toolTip(), tip);
    // childAt at the picture's centre must return the picture itself, which shows that no other
    // widget covers it.
    QCOMPARE(w->childAt(pic->geometry().center()), pic);
    // A drawing of its own in the shared tile style, no two alike.
    const QImage own = pic->picture().toImage();
    QCOMPARE(own.size(), QSize(32, 32));
    // The pixel at (16, 3), near the top edge, must match the same pixel of toolTile, the shared
    // background tile. The loop after it requires every picture to differ from each of the others.
    QCOMPARE(own.pixelColor(16, 3), toolTile(QSize(32, 32), false).toImage().pixelColor(16, 3));
    for (const char *other : {"imgNew", "imgOpen", "imgSave", "imgPrint", "imgSlika", "imgFind", "imgMail"})
        if (name != QLatin1String(other))
            QVERIFY2(w->findChild<MouseLabel *>(QLatin1String(other))->picture().toImage() != own, other);
    // The formatting bars stay clear of the bottom bar's drag strip.
    QVERIFY(!w->Toolbar2->geometry().intersects(w->dragLabel->geometry()));
}

void TestFrmNotes2::fontDialogKeepsDocumentsFont_data()
{
    QTest::addColumn<QByteArray>("rtf");      // the document as another program wrote it
    QTest::addColumn<QString>("family");      // the family the dialog shows
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QString>("answer");      // the family the user leaves or picks
    QTest::addColumn<QString>("stored");      // in the settings and the saved file
    // The header declares two font families, f0 and f1, and a colour table whose entry 1 is the
    // dark red 192,0,0 used by every row.
    const QByteArray head = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Calibri;}{\\f1\\froman Times New Roman;}}"
                            "{\\colortbl;\\red192\\green0\\blue0;}\r\n";
    QTest::newRow("Calibri bold italic underlined, kept")
        << head + "\\pard\\f0\\fs22\\b\\i\\ul\\cf1 Quarterly figures\\par}" << "Calibri" << true << true << true
        << "Calibri" << "Calibri";
    QTest::newRow("Times New Roman italic, kept")
        << head + "\\pard\\f1\\fs24\\i\\cf1 Quarterly figures\\par}" << "Times New Roman" << false << true << false
        << "Times New Roman" << "Times New Roman";
    // The answer family carries a foundry in square brackets. The stored family, in both the
    // settings and the saved file, is expected without the bracketed part.
    QTest::newRow("family picked with its foundry")
        << head + "\\pard\\f0\\fs22\\b\\cf1 Quarterly figures\\par}" << "Calibri" << true << false << false
        << "Nimbus Sans [urw]" << "Nimbus Sans";
}

void TestFrmNotes2::fontDialogKeepsDocumentsFont()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(QString, answer);
    QFETCH(QString, stored);
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    // The RTF bytes are read as Latin-1 into a QString before being given to the editor.
    QVERIFY(w->rt1->setTextRTF(QString::fromLatin1(rtf)));
    selectAllKeys(w->rt1);
    // The user leaves the font as shown (or picks another family) and
    // picks green.
    QFont chosen(answer);
    chosen.setPointSizeF(w->rt1->SelFontSize().toDouble());
    chosen.setBold(bold);
    chosen.setItalic(italic);
    chosen.setUnderline(underline);
    env.prompts.fontAnswers = {QVariant::fromValue(chosen)};
    // A second answer is queued for the colour the dialog returns with the font, here green
    // 0,128,0.
    env.prompts.fontColorAnswers = {QVariant::fromValue(QColor(0, 128, 0))};
    press(w->Toolbar2, w->tbFont);
    QCOMPARE(env.prompts.shown.size(), 1);
    const auto &shown = env.prompts.shown.at(0);
    QCOMPARE(shown.kind, QString("font"));
    // The dialog has to open showing the document's own family, style flags and red colour, not
    // the Notes defaults.
    QCOMPARE(shown.font.family(), family);
    QCOMPARE(shown.font.bold(), bold);
    QCOMPARE(shown.font.italic(), italic);
    QCOMPARE(shown.font.underline(), underline);
    QCOMPARE(shown.color, QColor(192, 0, 0)); // preset from the selection

    selectAllKeys(w->rt1);
    QCOMPARE(w->rt1->SelFontName().toString(), stored);
    QCOMPARE(w->rt1->SelBold(), QVariant(bold));
    QCOMPARE(w->rt1->SelItalic(), QVariant(italic));
    QCOMPARE(w->rt1->SelUnderline(), QVariant(underline));
    QCOMPARE(w->rt1->SelColor().value<QColor>(), QColor(0, 128, 0));
    QCOMPARE(regText("RT2", "FN", ""), stored);

    // The saved file names the family alone and keeps the look.
    QVERIFY(w->document()->saveTo(env.file("font.rtf")));
    const QByteArray bytes = fileBytes(env.file("font.rtf"));
    // The family appears in the saved font table as " name;". No '[' may appear anywhere in the
    // file, so the foundry suffix never reaches it.
    QVERIFY2(bytes.contains(" " + stored.toLatin1() + ";"), bytes.constData());
    QVERIFY(!bytes.contains("["));
    QVERIFY(bytes.contains("\\red0\\green128\\blue0;"));
    // A control word on its own, not the start of a longer one (\\blue).
    const auto has = [&bytes](const char *word) {
        return QString::fromLatin1(bytes).contains(
            QRegularExpression(QStringLiteral("\\\\%1(?![a-z])").arg(QLatin1String(word))));
    };
    QCOMPARE(has("b"), bold);
    QCOMPARE(has("i"), italic);
    QCOMPARE(has("ul"), underline);
}

void TestFrmNotes2::realFontDialogColourOnMixedSelection()
{
    // The test runs only where the third run's family is not installed on the machine.
    if (QFontDatabase::families().contains(QStringLiteral("Cambria")))
        QSKIP("this machine has Cambria installed");
    TestEnv env;
    platform::WidgetPrompts real;
    // The real widget prompts are installed so the actual font dialog opens. env.prompts is put
    // back after each dialog.
    platform::Prompts::install(&real);
    auto *w = Forms::get<frmnotes2>();
    QVERIFY(w->rt1->setTextRTF(QStringLiteral(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}{\\f1 DejaVu Serif;}{\\f2 Cambria;}"
        "{\\f3 Liberation Sans;}}\\pard\\f0\\fs28\\b\\i one \\f1\\fs36\\i0 two \\f2\\fs22\\b0\\ul three"
        "\\ul0\\f3\\fs18  four\\par}")));
    const QString text = w->rt1->Text();
    // QTextCursor::charFormat gives the format of the character before the cursor, so the cursor
    // goes one character into the word. For "one" at 0 that is position 1, which reads the format
    // of "o".
    const auto runFormat = [&](const char *word) {
        QTextCursor c(w->rt1->document());
        c.setPosition(int(text.indexOf(QLatin1String(word))) + 1);
        return c.charFormat();
    };

    // First the user makes "four" 20 points, with the keys in the size box.
    select(w->rt1, int(text.indexOf(QLatin1String("four"))), 4);
    // whenShown runs the callback once the dialog appears, which types 20 into its size box. The
    // keyed size must reach both the text and the stored FS setting.
    whenShown<platform::FontColorDialog>([](platform::FontColorDialog *dlg) { typeSize(dlg, QStringLiteral("20")); });
    press(w->Toolbar2, w->tbFont);
    QCOMPARE(runFormat("four").fontPointSize(), 20.0);
    QCOMPARE(regText("RT2", "FS", ""), QString("20"));

    // Then all of it, mixed, takes only a colour.
    selectAllKeys(w->rt1);
    // "?" is not a family name, so the later check shows that the family box really showed an
    // empty text for the mixed selection.
    QString shownFamily = QStringLiteral("?");
    whenShown<platform::FontColorDialog>([&](platform::FontColorDialog *dlg) {
        shownFamily = familyBox(dlg)->text();
        pickColour(dlg, QStringLiteral("#c00020"), [](platform::FontColorDialog *again) {
            QTest::mouseClick(okButton(again), Qt::LeftButton);
        });
    });
    press(w->Toolbar2, w->tbFont);
    platform::Prompts::install(&env.prompts);
    QCOMPARE(shownFamily, QString());

    struct Expect { const char *word; QString family; double points; bool bold, italic, underline; };
    // Each RTF \fs value is in half points: 28 gives 14 and 36 gives 18. Bold is still on at "two"
    // because only \i0 comes before it, and "four" keeps the 20 points set earlier.
    const QList<Expect> runs = {{"one", "DejaVu Sans", 14, true, true, false},
                                {"two", "DejaVu Serif", 18, true, false, false},
                                {"three", "Cambria", 11, false, false, true},
                                {"four", "Liberation Sans", 20, false, false, false}};
    for (const Expect &e : runs) {
        const QTextCharFormat f = runFormat(e.word);
        QCOMPARE(f.fontFamilies().toStringList().value(0), e.family);
        QCOMPARE(f.fontPointSize(), e.points);
        // Bold is read as a weight of DemiBold or more, not as an exact weight value.
        QCOMPARE(f.fontWeight() >= QFont::DemiBold, e.bold);
        QCOMPARE(f.fontItalic(), e.italic);
        QCOMPARE(f.fontUnderline(), e.underline);
        QCOMPARE(f.foreground().color(), QColor(0xc0, 0x00, 0x20));
    }
    // A selection of several fonts gives no Notes font: the stored one stays.
    QCOMPARE(regText("RT2", "FN", ""), QString("Liberation Sans"));
    QCOMPARE(regText("RT2", "FS", ""), QString("20"));

    // Once more with the keys: Shift+Tab to "Color...", the colour dialog
    // cancelled, OK. No run takes the family of the dialog before.
    platform::Prompts::install(&real);
    selectAllKeys(w->rt1);
    whenShown<platform::FontColorDialog>([](platform::FontColorDialog *dlg) {
        // An empty colour string stands for cancelling the colour dialog. Every run must keep the
        // colour from the pass before and its own family and size.
        pickColourByKeys(dlg, QString(), [](platform::FontColorDialog *again) {
            QTest::mouseClick(okButton(again), Qt::LeftButton);
        });
    });
    press(w->Toolbar2, w->tbFont);
    platform::Prompts::install(&env.prompts);
    for (const Expect &e : runs) {
        const QTextCharFormat f = runFormat(e.word);
        QCOMPARE(f.fontFamilies().toStringList().value(0), e.family);
        QCOMPARE(f.fontPointSize(), e.points);
        QCOMPARE(f.foreground().color(), QColor(0xc0, 0x00, 0x20));
    }
}

void TestFrmNotes2::newLeavesDocumentUnchanged_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("boldFirst");
    QTest::newRow("fresh window") << QString() << false;
    QTest::newRow("after typing") << "a few words" << false;
    QTest::newRow("after bold text") << "bold words" << true;
}

void TestFrmNotes2::newLeavesDocumentUnchanged()
{
    QFETCH(QString, typed);
    QFETCH(bool, boldFirst);
    TestEnv env;
    // A QPointer becomes null if the window is deleted, so the QVERIFY after Cancel can show that
    // the window is still there.
    QPointer<frmnotes2> w = Forms::get<frmnotes2>();
    const QString question = QStringLiteral("Changes have been made. Continue?");
    // Close runs once the click is over.
    const auto clickClose = [&w] {
        QTest::mouseClick(w->imgExit, Qt::LeftButton);
        // Processing events lets the close triggered by the click run before the prompts are
        // checked.
        QCoreApplication::processEvents();
    };
    w->rt1->setFocus();
    if (boldFirst)
        press(w->Toolbar1, w->tbBold);
    if (!typed.isEmpty()) {
        QTest::keyClicks(w->rt1, typed);
        // Close asks about the typed words; Cancel keeps them.
        env.prompts.messageAnswers = {Prompts::Cancel};
        clickClose();
        QVERIFY(env.prompts.messages().contains(question));
        QVERIFY(w);
        env.prompts.clear();
    }
    // New: Yes to the same question about the typed words.
    env.prompts.messageAnswers = {Prompts::Yes};
    QTest::mouseClick(w->imgNew, Qt::LeftButton);
    // New asks its question only when something was typed: no message for the fresh window, one
    // for each of the other rows.
    QCOMPARE(env.prompts.messages().size(), typed.isEmpty() ? 0 : 1);
    QVERIFY(w->rt1->Text().isEmpty());
    QVERIFY(!w->tbBold->isChecked());
    // After New the document counts as unchanged, so the Close that follows asks nothing.
    QVERIFY(!w->document()->changed());
    // Close right after New asks nothing.
    env.prompts.clear();
    clickClose();
    QVERIFY(!env.prompts.messages().contains(question));
}

void TestFrmNotes2::failingMailClientReported()
{
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    w->rt1->setFocus();
    QTest::keyClicks(w->rt1, "mail me");
    QVERIFY(w->document()->saveTo(env.file("mail.rtf")));
    env.shell.mailFailure = QStringLiteral("No mail program is set up on this computer.");
    QTest::mouseClick(w->imgMail, Qt::LeftButton);
    QCOMPARE(env.shell.calls.size(), 1);
    QCOMPARE(env.prompts.shown.size(), 1);
    QCOMPARE(env.prompts.shown.at(0).text, QString("No mail program is set up on this computer."));
    QCOMPARE(env.prompts.shown.at(0).icon, int(Prompts::Critical));
    QCOMPARE(env.prompts.shown.at(0).title, Prompts::appTitle());
    // A client that could not be started at all is reported the same way.
    env.prompts.clear();
    env.shell.mailFailure.clear();
    // With no failure text but a false result, the client counts as not started, and a critical
    // message is still expected.
    env.shell.result = false;
    QTest::mouseClick(w->imgMail, Qt::LeftButton);
    QCOMPARE(env.prompts.shown.size(), 1);
    QCOMPARE(env.prompts.shown.at(0).icon, int(Prompts::Critical));
}

void TestFrmNotes2::doublePageKeepsFindPanel()
{
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    press(w->Toolbar2, w->tbFind);
    QVERIFY(w->Frame1->isVisible());
    press(w->Toolbar2, w->tbDouble);
    // The editor spans both pages; the panel is still what shows at its place.
    QVERIFY(w->rt1->geometry().contains(w->Frame1->geometry().center()));
    QWidget *top = w->childAt(w->Frame1->geometry().center());
    QVERIFY(top == w->Frame1 || w->Frame1->isAncestorOf(top));
    // Typing into it still works.
    QTest::mouseClick(w->Text1, Qt::LeftButton);
    QTest::keyClicks(w->Text1, "word");
    QCOMPARE(w->Text1->text(), QString("word"));
    // Single Page and Double Page again: still on top.
    press(w->Toolbar2, w->tbSingle);
    press(w->Toolbar2, w->tbDouble);
    top = w->childAt(w->Frame1->geometry().center());
    QVERIFY(top == w->Frame1 || w->Frame1->isAncestorOf(top));
    w->hide();
}

void TestFrmNotes2::textBackAtSnapshotIsUnchanged_data()
{
    // How the editor got its document.
    QTest::addColumn<QString>("road");
    QTest::newRow("Edit of an empty viewer") << "edit";
    QTest::newRow("Open, then Edit") << "open";
    QTest::newRow("Save as RTF") << "save rtf";
    QTest::newRow("Save as plain text") << "save txt";
    QTest::newRow("paste, then erased") << "paste";
    QTest::newRow("New") << "new";
}

// A letter typed and erased again leaves the text as it was taken over,
// saved or started: New then asks nothing. The window is shown, so a
// document put into the editor is laid out as the user sees it.
void TestFrmNotes2::textBackAtSnapshotIsUnchanged()
{
    QFETCH(QString, road);
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Each call appends one accepted answer for a file in the test directory, so several dialogs
    // are answered in order.
    const auto answerFile = [&env](const QString &name) {
        Prompts::FileAnswer a;
        a.accepted = true;
        a.fileName = env.file(name);
        env.prompts.fileAnswers.append(a);
    };
    // Typing 'x' at the end must mark the document changed, and Backspace must clear the mark
    // again, because the text matches the snapshot once more.
    const auto typeAndErase = [w] {
        QTest::keyClick(w->rt1, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(w->rt1, Qt::Key_X);
        QVERIFY(w->document()->changed());
        QTest::keyClick(w->rt1, Qt::Key_Backspace);
    };
    w->rt1->setFocus();
    if (road == "edit") {
        QTest::keyClicks(w->rt1, "typed before");
        env.prompts.messageAnswers = {Prompts::Yes};
        // Yes answers the question about the typed text. The viewer is empty, so Button1 leaves
        // the editor empty too.
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        QVERIFY(w->rt1->Text().isEmpty());
    } else if (road == "open") {
        QFile file(env.file("a.rtf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 First line\\par\\b Second\\b0  line\\par}");
        file.close();
        answerFile("a.rtf");
        QTest::mouseClick(w->imgOpen, Qt::LeftButton);
        // Text joins paragraphs with "\r\n", so the two RTF paragraphs read as one string with a
        // CRLF between them.
        QCOMPARE(w->rt1a->Text(), QString("First line\r\nSecond line"));
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        QCOMPARE(w->rt1->Text(), QString("First line\r\nSecond line"));
    } else if (road.startsWith("save")) {
        QTest::keyClicks(w->rt1, "to be saved");
        answerFile(road.endsWith("txt") ? "s.txt" : "s.rtf");
        QTest::mouseClick(w->imgSave, Qt::LeftButton);
        QVERIFY(QFile::exists(env.file(road.endsWith("txt") ? "s.txt" : "s.rtf")));
    } else if (road == "paste") {
        QTest::keyClicks(w->rt1, "one two");
        answerFile("p.rtf");
        QTest::mouseClick(w->imgSave, Qt::LeftButton);
        // Ctrl+Shift+Left selects "two", which is copied and pasted at the end to give "one
        // twotwo". Three Backspaces remove the pasted copy, and the text is back to the saved
        // snapshot.
        QTest::keyClick(w->rt1, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(w->rt1, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(w->rt1, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(w->rt1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->rt1->Text(), QString("one twotwo"));
        QVERIFY(w->document()->changed());
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(w->rt1, Qt::Key_Backspace);
        QCOMPARE(w->rt1->Text(), QString("one two"));
        QVERIFY(!w->document()->changed());
    } else {
        QTest::keyClicks(w->rt1, "old words");
        env.prompts.messageAnswers = {Prompts::Yes};
        QTest::mouseClick(w->imgNew, Qt::LeftButton);
        QVERIFY(w->rt1->Text().isEmpty());
    }
    // Whatever route was taken, this text is the snapshot the document compares against.
    const QString before = w->rt1->Text();
    env.prompts.clear();
    typeAndErase();
    QCOMPARE(w->rt1->Text(), before);
    QVERIFY(!w->document()->changed());
    // In the middle of the text too.
    QTest::keyClick(w->rt1, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(w->rt1, Qt::Key_Right);
    QTest::keyClick(w->rt1, Qt::Key_Y);
    QCOMPARE(w->document()->changed(), true);
    QTest::keyClick(w->rt1, Qt::Key_Backspace);
    QVERIFY(!w->document()->changed());
    // Because the document is unchanged, New clears the editor without asking.
    QTest::mouseClick(w->imgNew, Qt::LeftButton);
    QVERIFY(env.prompts.messages().isEmpty());
    QVERIFY(w->rt1->Text().isEmpty());
    w->hide();
}

// --- saving over a file that held what Notes cannot keep ----------------------

namespace {

// The common RTF start for the loss tests: one font and a CRLF. Every row adds its body and the
// closing brace.
const QByteArray kRtfHead = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n";

// `rtf` written to `name`, opened into the viewer, taken into the editor
// and a word added at its end, all as the user does it.
void openEditAndType(TestEnv &env, frmnotes2 *w, const QString &name, const QByteArray &rtf)
{
    QFile file(env.file(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(rtf);
    file.close();
    Prompts::FileAnswer a;
    a.accepted = true;
    a.fileName = env.file(name);
    // The answer list is replaced rather than added to, so the Open dialog gets exactly this file.
    env.prompts.fileAnswers = {a};
    QTest::mouseClick(w->imgOpen, Qt::LeftButton);
    // Button1 takes the viewer's document into the editor. Label3 then has to show the file's
    // name, which makes the later save land on that same file.
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    QCOMPARE(w->Label3->text(), name);
    w->rt1->setFocus();
    QTest::keyClick(w->rt1, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(w->rt1, " added");
    QVERIFY(w->document()->changed());
}

// The save dialog answered with `name`, then the message boxes with `answers`;
// the Save picture clicked.
void saveAs(TestEnv &env, frmnotes2 *w, const QStringList &names, const QList<Prompts::Button> &answers)
{
    // Clears earlier prompts and answers, then queues one accepted file answer per name in order.
    // Message answers are consumed in the order the boxes appear.
    env.prompts.clear();
    env.prompts.fileAnswers.clear();
    for (const QString &name : names) {
        Prompts::FileAnswer a;
        a.accepted = true;
        a.fileName = env.file(name);
        env.prompts.fileAnswers.append(a);
    }
    env.prompts.messageAnswers = answers;
    QTest::mouseClick(w->imgSave, Qt::LeftButton);
}

// %1 is filled with a summary of what would be lost, such as "1 embedded object" or "headers and
// footers".
const QString kLossQuestion = QStringLiteral("This document holds things Notes cannot keep: %1. Saving over it will lose them.");

} // namespace

void TestFrmNotes2::savingOverAskedWhenSomethingIsLost_data()
{
    QTest::addColumn<QByteArray>("rtf");
    // The header with one font is common to most rows. Each row lists what would be lost, and an
    // empty entry means only the replace question is asked.
    QTest::addColumn<QString>("lost"); // empty: nothing is asked
    const QByteArray par = "\\pard\\plain\\f0\\fs20 Dear friend, see you in november.\\par\r\n";
    QTest::newRow("our own") << kRtfHead + par + "}" << QString();
    QTest::newRow("a header and a page we carry")
        << kRtfHead + "\\paperw11906\\paperh8391\\landscape\\sectd{\\header\\pard\\plain\\f0 Head\\par}{\\footer\\pard\\plain\\f0 Foot\\par}\r\n" + par + "}"
        << QString();
    // A file read from the test source tree. If it cannot be opened, QVERIFY stops the data
    // function.
    QFile lo(testSourceDir() + QStringLiteral("/richtext/interop/libreoffice-page-header.rtf"));
    QVERIFY(lo.open(QIODevice::ReadOnly));
    QTest::newRow("LibreOffice's letter with header and footer") << lo.readAll() << QString();
    QTest::newRow("a link") << kRtfHead + "{\\field{\\*\\fldinst HYPERLINK \"https://example.org\"}{\\fldrslt here}}" + par + "}"
                            << QString();
    QTest::newRow("an embedded object")
        << kRtfHead + par + "{\\object\\objemb{\\*\\objclass Excel.Sheet.8}{\\*\\objdata 0105000002000000}{\\result Sheet}}\\par}"
        << QStringLiteral("1 embedded object");
    // The tables are kept, so only the PAGE field counts as lost.
    QTest::newRow("two tables we keep and a page field")
        << kRtfHead + "\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\row"
                      "\\trowd\\cellx2000\\cellx4000\\pard\\intbl c\\cell d\\cell\\row\\pard between\\par"
                      "\\trowd\\cellx2000\\pard\\intbl e\\cell\\row\\pard Page {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}"
        << QStringLiteral("1 field");
    QTest::newRow("tables alone, which are kept")
        << kRtfHead + "\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\row\\pard after\\par}"
        << QString();
    QTest::newRow("a comment")
        << kRtfHead + "\\pard november{\\*\\atnid JS}{\\*\\atnauthor Jo Smith}\\chatn{\\*\\annotation\\pard Check this.} here.\\par}"
        << QStringLiteral("1 comment");
    // Only the header of the second section counts as lost, summarised as headers and footers.
    QTest::newRow("a second section's own header")
        << kRtfHead + "\\sectd{\\header\\pard First head\\par}\\pard one\\par\\sect\\sectd{\\header\\pard Other head\\par}\\pard two\\par}"
        << QStringLiteral("headers and footers");
    // A drawing object and a shape with no picture are each counted once, giving "1 drawing, 1
    // shape".
    QTest::newRow("a drawing and a shape without a picture")
        << kRtfHead + "\\pard {\\*\\do\\dobxcolumn\\dprect\\dpx0\\dpy0\\dpxsize100\\dpysize100}"
                      "{\\shp{\\*\\shpinst\\shpleft0{\\sp{\\sn shapeType}{\\sv 1}}}}text\\par}"
        << QStringLiteral("1 drawing, 1 shape");
}

// Saving over the file a document came from asks first when that file held
// something Notes could not keep, and only then.
void TestFrmNotes2::savingOverAskedWhenSomethingIsLost()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, lost);
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    openEditAndType(env, w, "letter.rtf", rtf);
    // Saved under a new name: the old file keeps what it held; nothing asked.
    saveAs(env, w, {"copy.rtf"}, {});
    QVERIFY(env.prompts.messages().isEmpty());
    QVERIFY(fileBytes(env.file("copy.rtf")).contains("added"));
    // Over the opened file: the replace question, then the loss question.
    saveAs(env, w, {"letter.rtf"}, {Prompts::Ok, Prompts::SaveAnyway});
    const QStringList shown = env.prompts.messages();
    if (lost.isEmpty()) {
        QCOMPARE(shown.size(), 1);
    } else {
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1), kLossQuestion.arg(lost));
        QCOMPARE(env.prompts.shown.last().buttons, int(Prompts::SaveAsAnywayCancel));
    }
    // Either way the file ends up saved with the added word and the document is clean.
    QVERIFY(fileBytes(env.file("letter.rtf")).contains("added"));
    QVERIFY(!w->document()->changed());
    w->hide();
}

void TestFrmNotes2::lossQuestionAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Cancel") << int(Prompts::Cancel);
    QTest::newRow("Save anyway") << int(Prompts::SaveAnyway);
    QTest::newRow("Save As") << int(Prompts::SaveAs);
}

void TestFrmNotes2::lossQuestionAnswers()
{
    QFETCH(int, answer);
    TestEnv env;
    auto *w = Forms::get<frmnotes2>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // A paragraph followed by an embedded object whose result text is "42". Its data bytes are
    // used only as given.
    const QByteArray original = kRtfHead + "\\pard\\plain\\f0 Numbers{\\object\\objemb{\\*\\objdata 0105}{\\result 42}}\\par}";
    openEditAndType(env, w, "sheet.rtf", original);
    // Save As is answered with another name for its second dialog.
    saveAs(env, w, {"sheet.rtf", "other.rtf"}, {Prompts::Ok, Prompts::Button(answer)});
    QCOMPARE(env.prompts.messages().size(), 2);
    QCOMPARE(env.prompts.messages().at(1), kLossQuestion.arg("1 embedded object"));
    switch (answer) {
    case Prompts::Cancel:
        // Nothing saved: the file's bytes as they were, the note still unsaved.
        QCOMPARE(fileBytes(env.file("sheet.rtf")), original);
        QVERIFY(!QFile::exists(env.file("other.rtf")));
        QVERIFY(w->document()->changed());
        QCOMPARE(w->Label3->text(), QString("sheet.rtf"));
        break;
    case Prompts::SaveAnyway:
        // The object's result text is kept as plain text, so the saved file reads "Numbers42
        // added".
        QVERIFY(fileBytes(env.file("sheet.rtf")).contains("Numbers42 added"));
        QVERIFY(!QFile::exists(env.file("other.rtf")));
        QVERIFY(!w->document()->changed());
        // Asked once for this document: the next save over it asks only to replace.
        QTest::keyClicks(w->rt1, " again");
        // After Save anyway, only the replace question remains for this document, so exactly one
        // message is shown.
        saveAs(env, w, {"sheet.rtf"}, {Prompts::Ok});
        QCOMPARE(env.prompts.messages().size(), 1);
        QVERIFY(fileBytes(env.file("sheet.rtf")).contains("added again"));
        break;
    default:
        // The save dialog again; the other name is saved, the file left whole.
        QCOMPARE(env.prompts.shown.count(), 4); // save, replace, loss, save
        QCOMPARE(env.prompts.shown.last().kind, QString("save"));
        QCOMPARE(fileBytes(env.file("sheet.rtf")), original);
        QVERIFY(fileBytes(env.file("other.rtf")).contains("Numbers42 added"));
        QCOMPARE(w->Label3->text(), QString("other.rtf"));
        QVERIFY(!w->document()->changed());
        break;
    }
    w->hide();
}

// QTEST_MAIN builds the application object and runs every test slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestFrmNotes2)
#include "tst_frmnotes2.moc"
