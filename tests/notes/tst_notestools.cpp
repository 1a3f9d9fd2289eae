// Notes tools that reach outside the editor: the date and time texts that
// Sad inserts, the mail hand-off, the word-wrap modes and the rule that
// decides between RTF and plain text.
#include "TestEnv.h"
#include "notes/NotesCommands.h"
#include "notes/NotesDocument.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestNotesTools : public QObject {
    Q_OBJECT
private slots:
    // Set once before any test, so the expected date texts below, with English day and month
    // names, don't hang on the machine's own locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void insertText_data();
    void insertText();
    void mailRefusesUnsaved_data();
    void mailRefusesUnsaved();
    void mailHandsOverAbsolutePath();
    void mailFailureIsShown();
    void wrapModes();
    void fileType_data();
    void fileType();
};

void TestNotesTools::insertText_data()
{
    // kad picks what is inserted: 1 the date, 2 the time, 3 both joined by " / ", and any other
    // value, such as 4 or 0, gives an empty text.
    QTest::addColumn<int>("kad");
    QTest::addColumn<QString>("expected");
    QTest::newRow("date") << 1 << "Monday, January 05, 2026";
    QTest::newRow("time") << 2 << "9:07:03 AM";
    QTest::newRow("both") << 3 << "Monday, January 05, 2026 / 9:07:03 AM";
    QTest::newRow("other") << 4 << "";
    QTest::newRow("zero") << 0 << "";
}

void TestNotesTools::insertText()
{
    QFETCH(int, kad);
    QFETCH(QString, expected);
    // Only the date is formatted here; the time comes in as a ready text and comes out unchanged,
    // so 5 January 2026 reads "Monday, January 05, 2026".
    QCOMPARE(NotesInsertText(kad, QDate(2026, 1, 5), "9:07:03 AM"), expected);
}

void TestNotesTools::mailRefusesUnsaved_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("withPath");
    // A title starting with "untitled", in any case, counts as unsaved even with a path, and a
    // note without a path counts as unsaved whatever its title.
    QTest::newRow("untitled") << "Untitled" << false;
    QTest::newRow("untitled with path") << "Untitled" << true;
    QTest::newRow("title starting untitled, any case") << "untitled notes.rtf" << true;
    QTest::newRow("no path") << "memo.rtf" << false;
}

void TestNotesTools::mailRefusesUnsaved()
{
    QFETCH(QString, title);
    QFETCH(bool, withPath);
    TestEnv env;
    // An empty file really exists at the path, so the refusal comes from the title or the missing
    // path, not from a missing file.
    const QString path = env.file(title);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // Refused: nothing is run, and exactly one exclamation prompt asks to save first.
    QVERIFY(!SendNoteByMail(title, withPath ? path : QString(), nullptr));
    QVERIFY(env.shell.calls.isEmpty());
    QCOMPARE(env.prompts.shown.size(), 1);
    QCOMPARE(env.prompts.shown.at(0).text, QString("Save document before you proceed."));
    QCOMPARE(env.prompts.shown.at(0).title, QString("Send Email"));
    QCOMPARE(env.prompts.shown.at(0).icon, int(platform::Prompts::Exclamation));
}

void TestNotesTools::mailHandsOverAbsolutePath()
{
    TestEnv env;
    // A name a shell would take apart: it must arrive as one argument.
    QDir().mkpath(env.dir.path() + "/my notes");
    // The name holds a space, a semicolon, quotes and $HOME.
    const QString path = env.dir.path() + "/my notes/a; rm -rf $HOME 'x'.rtf";
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 x}");
    f.close();
    // The path handed over is relative to this folder and goes through "..", so it must reach the
    // mail program as the plain absolute path of the same file.
    QDir::setCurrent(env.dir.path());
    QVERIFY(SendNoteByMail("a; rm -rf $HOME 'x'.rtf", "my notes/../my notes/a; rm -rf $HOME 'x'.rtf", nullptr));
    QCOMPARE(env.shell.calls.size(), 1);
    QCOMPARE(env.shell.calls.at(0).program, QString("xdg-email"));
    // One call, with "--attach" and the whole path as a single argument.
    QCOMPARE(env.shell.calls.at(0).args, (QStringList{"--attach", QFileInfo(path).absoluteFilePath()}));
    QVERIFY(env.prompts.shown.isEmpty());
}

void TestNotesTools::mailFailureIsShown()
{
    TestEnv env;
    const QString path = env.file("memo.rtf");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // The stubbed shell reports failure, so the note counts as not sent and a critical prompt
    // shows.
    env.shell.result = false;
    QVERIFY(!SendNoteByMail("memo.rtf", path, nullptr));
    QCOMPARE(env.prompts.shown.size(), 1);
    QCOMPARE(env.prompts.shown.at(0).icon, int(platform::Prompts::Critical));
    // A file that went away is not handed over.
    env.prompts.clear();
    env.shell.calls.clear();
    env.shell.result = true;
    // With the shell set to succeed again, the removed file is refused before any call is made,
    // again with a critical prompt.
    QVERIFY(QFile::remove(path));
    QVERIFY(!SendNoteByMail("memo.rtf", path, nullptr));
    QVERIFY(env.shell.calls.isEmpty());
    QCOMPARE(env.prompts.shown.at(0).icon, int(platform::Prompts::Critical));
}

void TestNotesTools::wrapModes()
{
    // Setting 0 turns wrapping off; setting 1 wraps at the window's width.
    QCOMPARE(WrapModeFor(0), RichTextBox::WrapNone);
    QCOMPARE(WrapModeFor(1), RichTextBox::WrapWindow);
}

void TestNotesTools::fileType_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("type");
    QTest::newRow("rtf") << "/x/memo.rtf" << int(RichTextBox::RtfFile);
    QTest::newRow("RTF") << "/x/MEMO.RTF" << int(RichTextBox::RtfFile);
    // The rows expect any name ending in f or F, even a.pdf, to count as RTF.
    QTest::newRow("pdf ends in f") << "/x/a.pdf" << int(RichTextBox::RtfFile);
    QTest::newRow("txt") << "/x/memo.txt" << int(RichTextBox::TextFile);
    QTest::newRow("no extension") << "/x/memo" << int(RichTextBox::TextFile);
    // An "rtf" folder doesn't count when the file name itself ends otherwise; a name with no
    // extension is plain text.
    QTest::newRow("folder ending f") << "/x/rtf/memo" << int(RichTextBox::TextFile);
}

void TestNotesTools::fileType()
{
    QFETCH(QString, path);
    QFETCH(int, type);
    // The enum is cast to int to match the int column of the data rows.
    QCOMPARE(int(NotesDocument::fileTypeFor(path)), type);
}

QTEST_MAIN(TestNotesTools)
#include "tst_notestools.moc"
