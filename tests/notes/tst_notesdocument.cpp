// The Notes document: open into the viewer and save the editor as RTF or
// plain text by the file's last letter, the protected data files, atomic
// saves that fail loudly, and which edits count as unsaved changes.
#include "TestEnv.h"
#include "notes/NotesDocument.h"
#include "platform/Prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTextCursor>
#include <QtTest>

using platform::Prompts;

namespace {

struct Fixture {
    TestEnv env;
    RichTextBox editor, viewer;
    NotesDocument doc{&editor, &viewer, nullptr};

    QString path(const QString &name) const { return env.dir.path() + QLatin1Char('/') + name; }
    void answerSave(const QString &file)
    {
        Prompts::FileAnswer a;
        a.accepted = true;
        a.fileName = file;
        env.prompts.fileAnswers.append(a);
    }
    // The message boxes shown, without the file dialogs.
    QList<platform::ScriptedPrompts::Shown> boxes() const
    {
        QList<platform::ScriptedPrompts::Shown> out;
        for (const auto &s : env.prompts.shown)
            if (s.kind == QLatin1String("message"))
                out.append(s);
        return out;
    }
    void type(const QString &text)
    {
        editor.setFocus();
        QTest::keyClicks(&editor, text);
    }
    // The editor shown, with a text file of these bytes opened and taken in.
    bool editFile(const QString &file, const QByteArray &bytes)
    {
        editor.show();
        if (!QTest::qWaitForWindowExposed(&editor))
            return false;
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return false;
        out.close();
        return doc.openFile(file) && doc.edit();
    }
    // Bold on the first `n` characters, as the toolbar does it.
    void boldFirst(int n)
    {
        editor.setSelStart(0);
        editor.setSelLength(n);
        editor.setSelBold(true);
    }
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestNotesDocument : public QObject {
    Q_OBJECT
private slots:
    void startsUntitled();
    void saveByLastLetter_data();
    void saveByLastLetter();
    void openIntoViewer_data();
    void openIntoViewer();
    void openMissingOrBadKeepsViewer();
    void openDoesNotMoveTheEditorsFile();
    void editGivesWhatAnRtfCopyGives_data();
    void editGivesWhatAnRtfCopyGives();
    void editTakesViewerDocument();
    void plainTextKeepsItsForm_data();
    void plainTextKeepsItsForm();
    void untouchedTextFileSavesItsOwnBytes_data();
    void untouchedTextFileSavesItsOwnBytes();
    void newLineTakesTheFilesLineEnd();
    void tableAsPlainText();
    void saveRefusesDataFiles();
    void saveAsksBeforeReplacing();
    void failedSaveKeepsOldFileAndChanges();
    void changeTracking();
    void formattingCountsAsChange();
    void typedKeysAgainstSavedText();
    void newEditCloseAsk_data();
    void newEditCloseAsk();
};

void TestNotesDocument::startsUntitled()
{
    Fixture f;
    QCOMPARE(f.doc.editorTitle(), QString("Untitled"));
    QCOMPARE(f.doc.viewerTitle(), QString("Untitled"));
    QVERIFY(f.doc.documentPath().isEmpty());
    QVERIFY(!f.doc.changed());
}

void TestNotesDocument::saveByLastLetter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("rtf");
    QTest::newRow("rtf") << "memo.rtf" << true;
    QTest::newRow("RTF upper") << "MEMO.RTF" << true;
    QTest::newRow("pdf ends in f") << "memo.pdf" << true;
    QTest::newRow("txt") << "memo.txt" << false;
    QTest::newRow("no extension") << "memo" << false;
}

void TestNotesDocument::saveByLastLetter()
{
    QFETCH(QString, name);
    QFETCH(bool, rtf);
    Fixture f;
    f.type("Hello world");
    f.boldFirst(5);
    QVERIFY(f.doc.changed());
    f.answerSave(f.path(name));
    QVERIFY(f.doc.saveAs());
    const QByteArray bytes = readAll(f.path(name));
    QCOMPARE(bytes.startsWith("{\\rtf"), rtf);
    if (!rtf)
        QCOMPARE(QString::fromUtf8(bytes).trimmed(), QString("Hello world"));
    QCOMPARE(f.doc.editorTitle(), name);
    QCOMPARE(f.doc.documentPath(), QFileInfo(f.path(name)).absoluteFilePath());
    QVERIFY(!f.doc.changed());
    // A text save shows what was saved: the words, all formatting gone.
    QCOMPARE(f.editor.Text(), QString("Hello world"));
    f.editor.setSelStart(0);
    f.editor.setSelLength(5);
    QCOMPARE(f.editor.SelBold(), QVariant(rtf));
    // Nothing asked on the way.
    QCOMPARE(f.env.prompts.messages(), QStringList());
}

void TestNotesDocument::openIntoViewer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::newRow("rtf") << "a.rtf" << QByteArray("{\\rtf1\\ansi {\\b Bold} plain\\par}") << "Bold plain" << true;
    QTest::newRow("text") << "a.txt" << QByteArray("{\\rtf1 not read as rtf}") << "{\\rtf1 not read as rtf}" << false;
    QTest::newRow("no extension") << "readme" << QByteArray("line one\r\nline two") << "line one\r\nline two" << false;
}

void TestNotesDocument::openIntoViewer()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    Fixture f;
    writeAll(f.path(name), bytes);
    Prompts::FileAnswer a;
    a.accepted = true;
    a.fileName = f.path(name);
    f.env.prompts.fileAnswers.append(a);
    QVERIFY(f.doc.open());
    QCOMPARE(f.viewer.Text().trimmed(), text);
    QCOMPARE(f.doc.viewerTitle(), name);
    f.viewer.setSelStart(0);
    f.viewer.setSelLength(2);
    QCOMPARE(f.viewer.SelBold(), QVariant(bold));
    // The editor is not touched.
    QVERIFY(f.editor.Text().isEmpty());
    QCOMPARE(f.doc.editorTitle(), QString("Untitled"));
    QVERIFY(!f.doc.changed());
}

void TestNotesDocument::openMissingOrBadKeepsViewer()
{
    Fixture f;
    writeAll(f.path("good.rtf"), "{\\rtf1\\ansi Kept\\par}");
    QVERIFY(f.doc.openFile(f.path("good.rtf")));
    f.env.prompts.clear();
    QVERIFY(!f.doc.openFile(f.path("missing.rtf")));
    QCOMPARE(f.env.prompts.messages(), QStringList{"File not found!"});
    QCOMPARE(f.boxes().at(0).icon, int(Prompts::Information));
    // A file named RTF that is not RTF: said so, the viewer keeps its note.
    writeAll(f.path("bad.rtf"), "just words");
    f.env.prompts.clear();
    QVERIFY(!f.doc.openFile(f.path("bad.rtf")));
    QCOMPARE(f.boxes().size(), 1);
    QCOMPARE(f.viewer.Text().trimmed(), QString("Kept"));
    QCOMPARE(f.doc.viewerTitle(), QString("good.rtf"));
    // A cancelled dialog changes nothing.
    QVERIFY(!f.doc.open());
    QCOMPARE(f.viewer.Text().trimmed(), QString("Kept"));
}

void TestNotesDocument::openDoesNotMoveTheEditorsFile()
{
    Fixture f;
    f.type("mine");
    f.answerSave(f.path("mine.rtf"));
    QVERIFY(f.doc.saveAs());
    writeAll(f.path("other.rtf"), "{\\rtf1\\ansi Other\\par}");
    QVERIFY(f.doc.openFile(f.path("other.rtf")));
    QCOMPARE(f.doc.documentPath(), QFileInfo(f.path("mine.rtf")).absoluteFilePath());
    QCOMPARE(f.doc.viewerPath(), QFileInfo(f.path("other.rtf")).absoluteFilePath());
}

void TestNotesDocument::editTakesViewerDocument()
{
    Fixture f;
    writeAll(f.path("letter.rtf"), "{\\rtf1\\ansi {\\b Dear} friend\\par}");
    QVERIFY(f.doc.openFile(f.path("letter.rtf")));
    QVERIFY(f.doc.edit());
    QCOMPARE(f.editor.Text().trimmed(), QString("Dear friend"));
    f.editor.setSelStart(0);
    f.editor.setSelLength(4);
    QCOMPARE(f.editor.SelBold(), QVariant(true));
    QCOMPARE(f.doc.editorTitle(), QString("letter.rtf"));
    // So Send Email can mail it at once.
    QCOMPARE(f.doc.documentPath(), QFileInfo(f.path("letter.rtf")).absoluteFilePath());
    QVERIFY(!f.doc.changed());
}

void TestNotesDocument::editGivesWhatAnRtfCopyGives_data()
{
    QTest::addColumn<QString>("file");
    const QString dir = testSourceDir() + QStringLiteral("/richtext/");
    for (const char *name : {"align.rtf", "bullets-listtable.rtf", "colors.rtf", "fonts.rtf", "indents.rtf",
                             "picture-png.rtf", "styles.rtf", "table.rtf", "unicode.rtf"})
        QTest::newRow(name) << dir + QStringLiteral("fixtures/") + QLatin1String(name);
    QTest::newRow("LibreOffice's file") << dir + QStringLiteral("interop/libreoffice-features.rtf");
    QTest::newRow("plain text in the viewer's font") << QString();
}

void TestNotesDocument::editGivesWhatAnRtfCopyGives()
{
    QFETCH(QString, file);
    Fixture f;
    // The viewer's own font differs from the editor's: text that carries no
    // font of its own keeps the viewer's look.
    QFont viewerFont(QStringLiteral("DejaVu Serif"));
    viewerFont.setPointSizeF(11);
    f.viewer.setFont(viewerFont);
    if (file.isEmpty()) {
        writeAll(f.path("plain.txt"), "first line\r\nsecond line\r\n");
        file = f.path("plain.txt");
    }
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    QVERIFY(f.doc.openFile(file));
    // What the editor held after writing the viewer to RTF and reading it.
    RichTextBox reference;
    reference.document()->setDefaultFont(f.editor.document()->defaultFont());
    QVERIFY(reference.loadRtfBytes(f.viewer.rtfBytes()));
    QVERIFY(f.doc.edit());
    QCOMPARE(f.editor.Text(), reference.Text());
    QCOMPARE(f.editor.rtfBytes(), reference.rtfBytes());
    QVERIFY(!f.doc.changed());
    // The copy is the editor's own: typing there leaves the viewer alone.
    const QString viewerText = f.viewer.Text();
    f.type("x");
    QCOMPARE(f.viewer.Text(), viewerText);
    QVERIFY(f.doc.changed());
}

void TestNotesDocument::saveRefusesDataFiles()
{
    Fixture f;
    f.type("note");
    writeAll(f.env.file("Vazno.rtf"), "{\\rtf1 to-do}");
    f.answerSave(f.env.file("Vazno.rtf"));
    f.answerSave(f.env.file("weekly.rtf"));
    f.answerSave(f.env.file("tmp2.brf"));
    f.answerSave(f.path("backup.rtf"));
    QVERIFY(f.doc.saveAs());
    const QString refusal = "Can't overwrite files needed for Malvorin. Choose a different name for backup file.";
    QCOMPARE(f.env.prompts.messages(), (QStringList{refusal, refusal, refusal}));
    QCOMPARE(f.boxes().at(0).title, QString("Warning"));
    QCOMPARE(f.boxes().at(0).icon, int(Prompts::Critical));
    QCOMPARE(readAll(f.env.file("Vazno.rtf")), QByteArray("{\\rtf1 to-do}"));
    QVERIFY(!QFile::exists(f.env.file("weekly.rtf")));
    QVERIFY(readAll(f.path("backup.rtf")).startsWith("{\\rtf"));
}

void TestNotesDocument::saveAsksBeforeReplacing()
{
    Fixture f;
    f.type("new words");
    writeAll(f.path("old.txt"), "old words");
    f.answerSave(f.path("old.txt"));
    f.answerSave(f.path("old.txt"));
    f.env.prompts.messageAnswers = {Prompts::Cancel, Prompts::Ok};
    QVERIFY(f.doc.saveAs());
    const QString question = "The File " + f.path("old.txt") + " already exists.\nDo you want to replace it?";
    QCOMPARE(f.env.prompts.messages(), (QStringList{question, question}));
    QCOMPARE(f.boxes().at(0).buttons, int(Prompts::OkCancel));
    QCOMPARE(QString::fromUtf8(readAll(f.path("old.txt"))).trimmed(), QString("new words"));
    // Cancelling the dialog itself writes nothing.
    f.type(" more");
    QVERIFY(!f.doc.saveAs());
    QVERIFY(f.doc.changed());
}

void TestNotesDocument::failedSaveKeepsOldFileAndChanges()
{
    Fixture f;
    f.type("precious");
    // A folder stands where the file would go: the save cannot replace it.
    QVERIFY(QDir().mkpath(f.path("taken.rtf")));
    writeAll(f.path("taken.rtf/inside.txt"), "kept");
    f.answerSave(f.path("taken.rtf"));
    f.env.prompts.messageAnswers = {Prompts::Ok};  // the replace question
    QVERIFY(!f.doc.saveAs());
    QVERIFY(f.doc.changed());
    QCOMPARE(f.doc.editorTitle(), QString("Untitled"));
    QVERIFY(f.doc.documentPath().isEmpty());
    QCOMPARE(f.boxes().last().icon, int(Prompts::Critical));
    QCOMPARE(readAll(f.path("taken.rtf/inside.txt")), QByteArray("kept"));
    QCOMPARE(f.editor.Text(), QString("precious"));
    // Into a folder that does not exist: same.
    f.env.prompts.clear();
    QVERIFY(!f.doc.saveTo(f.path("no/such/folder/x.txt")));
    QVERIFY(f.doc.changed());
    QCOMPARE(f.boxes().size(), 1);
}

void TestNotesDocument::changeTracking()
{
    Fixture f;
    f.type("ab");
    QVERIFY(f.doc.changed());
    // Typed and deleted again: the text is as it was.
    QTest::keyClick(&f.editor, Qt::Key_Backspace);
    QTest::keyClick(&f.editor, Qt::Key_Backspace);
    QVERIFY(!f.doc.changed());
    f.type("saved");
    f.answerSave(f.path("s.rtf"));
    QVERIFY(f.doc.saveAs());
    QVERIFY(!f.doc.changed());
    f.type("!");
    QVERIFY(f.doc.changed());
    f.editor.Undo();
    QVERIFY(!f.doc.changed());
    // An insertion at the caret (the letters window) is an edit.
    f.editor.setSelRTF("{\\rtf1\\ansi Dear Sir\\par}");
    QVERIFY(f.doc.changed());
}

void TestNotesDocument::formattingCountsAsChange()
{
    Fixture f;
    f.type("Hello world");
    f.answerSave(f.path("f.rtf"));
    QVERIFY(f.doc.saveAs());
    f.boldFirst(5);
    QVERIFY(f.doc.changed());
    // Undone back to the saved state: nothing to save.
    f.editor.Undo();
    QVERIFY(!f.doc.changed());
    // The toolbar's own formatting commands say so too.
    f.editor.setSelStart(0);
    f.editor.setSelLength(5);
    f.editor.setSelAlignment(RichTextBox::AlignCenter);
    f.doc.markFormatted();
    QVERIFY(f.doc.changed());
}

// Keys anywhere in a saved note: the mark says "changed" whenever the text
// differs from the saved one and, where letters are only typed, erased and
// undone, exactly then.
void TestNotesDocument::typedKeysAgainstSavedText()
{
    Fixture f;
    // Few letters, so that a typed one often matches its neighbours.
    for (const char *line : {"abba baab", "aab bba", "ba ab"}) {
        f.type(QString::fromLatin1(line));
        QTest::keyClick(&f.editor, Qt::Key_Return);
    }
    f.answerSave(f.path("k.rtf"));
    QVERIFY(f.doc.saveAs());
    const QString saved = f.editor.Text();
    const Qt::Key moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
    quint32 seed = 12345;
    const auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(n));
    };
    int same = 0;
    const auto check = [&](bool exact, int step) {
        const bool differs = f.editor.Text() != saved;
        same += differs ? 0 : 1;
        if (differs || exact)
            QVERIFY2(f.doc.changed() == differs, qPrintable(QStringLiteral("step %1").arg(step)));
    };
    // Edits at a few places, then undone back to the save.
    for (int round = 0; round < 400; ++round) {
        for (int edits = 1 + next(3); edits > 0; --edits) {
            for (int m = next(5); m > 0; --m)
                QTest::keyClick(&f.editor, moves[next(6)]);
            const int what = next(4);
            if (what < 2)
                QTest::keyClicks(&f.editor, QString(1 + next(2), QLatin1Char(char('a' + next(2)))));
            else
                QTest::keyClick(&f.editor, what == 2 ? Qt::Key_Backspace : Qt::Key_Delete);
            check(true, round);
        }
        while (f.editor.document()->isModified() && f.editor.CanUndo()) {
            f.editor.Undo();
            check(true, round);
        }
        QCOMPARE(f.editor.Text(), saved);
        QVERIFY(!f.doc.changed());
    }
    QVERIFY(same >= 400);
    // The last letter erased and its neighbour typed once more before it:
    // as long as before, another text.
    QTest::keyClick(&f.editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&f.editor, Qt::Key_Left);
    QTest::keyClick(&f.editor, Qt::Key_Backspace);
    QTest::keyClick(&f.editor, Qt::Key_Left);
    QTest::keyClick(&f.editor, 'a');
    QVERIFY(f.editor.Text() != saved);
    QVERIFY(f.doc.changed());
    f.editor.Undo();
    f.editor.Undo();
    QVERIFY(!f.doc.changed());
    // Typing over selections too: never "unchanged" with another text.
    for (int i = 0; i < 600; ++i) {
        const int what = next(10);
        if (what < 3)
            QTest::keyClick(&f.editor, char('a' + next(2)));
        else if (what < 5)
            QTest::keyClick(&f.editor, what == 3 ? Qt::Key_Backspace : Qt::Key_Delete);
        else if (what < 8)
            QTest::keyClick(&f.editor, moves[next(6)]);
        else
            QTest::keyClick(&f.editor, Qt::Key_Left, Qt::ShiftModifier);
        check(false, i);
    }
}

void TestNotesDocument::newEditCloseAsk_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("formatOnly");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("New typed, Yes") << "new" << false << int(Prompts::Yes) << true;
    QTest::newRow("New typed, No") << "new" << false << int(Prompts::No) << false;
    QTest::newRow("New bold, No") << "new" << true << int(Prompts::No) << false;
    QTest::newRow("Edit typed, Yes") << "edit" << false << int(Prompts::Yes) << true;
    QTest::newRow("Edit bold, No") << "edit" << true << int(Prompts::No) << false;
    QTest::newRow("Close typed, OK") << "close" << false << int(Prompts::Ok) << true;
    QTest::newRow("Close bold, Cancel") << "close" << true << int(Prompts::Cancel) << false;
}

void TestNotesDocument::newEditCloseAsk()
{
    QFETCH(QString, command);
    QFETCH(bool, formatOnly);
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    Fixture f;
    f.type("Some text");
    f.answerSave(f.path("n.rtf"));
    QVERIFY(f.doc.saveAs());
    if (formatOnly)
        f.boldFirst(4);
    else
        f.type(" more");
    QVERIFY(f.doc.changed());
    f.env.prompts.messageAnswers = {Prompts::Button(answer)};
    bool went = false;
    if (command == "new")
        went = f.doc.newDocument();
    else if (command == "edit")
        went = f.doc.edit();
    else
        went = f.doc.askDiscard(true);
    QCOMPARE(went, goesOn);
    QCOMPARE(f.env.prompts.messages(), QStringList{"Changes have been made. Continue?"});
    QCOMPARE(f.boxes().at(0).title, QString("Save Changes"));
    QCOMPARE(f.boxes().at(0).icon, int(Prompts::Exclamation));
    QCOMPARE(f.boxes().at(0).buttons,
             int(command == "close" ? Prompts::OkCancel : Prompts::YesNo));
    if (command == "new" && goesOn) {
        QVERIFY(f.editor.Text().isEmpty());
        QCOMPARE(f.doc.editorTitle(), QString("Untitled"));
        QVERIFY(f.doc.documentPath().isEmpty());
        QVERIFY(!f.doc.changed());
    }
    if (!goesOn) {
        QVERIFY(f.doc.changed());
        QVERIFY(f.editor.Text().startsWith("Some text"));
    }
}

// A plain-text file opened, edited with the keys and saved over keeps its
// encoding, its byte-order mark or the lack of one, and its line ends; a
// new document is saved in the program's own form.
void TestNotesDocument::plainTextKeepsItsForm_data()
{
    QTest::addColumn<QByteArray>("file"); // null: a new document
    QTest::addColumn<QByteArray>("saved");
    const auto utf16 = [](const char *t) {
        const QString s = QString::fromUtf8(t);
        return QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(s.utf16()), s.size() * 2);
    };
    QTest::newRow("UTF-8 without a mark, LF") << QByteArray("Zo\xc3\xab\nline two") << QByteArray("Zo\xc3\xab\nline two plus \xc3\xbc");
    QTest::newRow("UTF-8 with a mark, CR LF") << QByteArray("\xef\xbb\xbfZo\xc3\xab\r\nend")
                                              << QByteArray("\xef\xbb\xbfZo\xc3\xab\r\nend plus \xc3\xbc");
    QTest::newRow("UTF-16 with its mark, LF") << utf16("Zo\xc3\xab\nend") << utf16("Zo\xc3\xab\nend plus \xc3\xbc");
    QTest::newRow("Windows-1252, CR LF") << QByteArray("caf\xe9\r\nend") << QByteArray("caf\xe9\r\nend plus \xfc");
    QTest::newRow("Windows-1252, LF") << QByteArray("caf\xe9\nend") << QByteArray("caf\xe9\nend plus \xfc");
    // Plain ASCII is UTF-8 as much as anything: it stays so, as text files
    // here are.
    QTest::newRow("ASCII, LF") << QByteArray("one\ntwo") << QByteArray("one\ntwo plus \xc3\xbc");
    // Every line keeps its own end; the new text goes on the last line.
    QTest::newRow("mixed line ends") << QByteArray("a\r\nb\nc\rd") << QByteArray("a\r\nb\nc\rd plus \xc3\xbc");
    QTest::newRow("new document") << QByteArray() << QByteArray("\r\nend plus \xfc");
}

void TestNotesDocument::plainTextKeepsItsForm()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    Fixture f;
    f.editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.editor));
    const QString path = f.path("note.txt");
    if (!file.isNull()) {
        writeAll(path, file);
        QVERIFY(f.doc.openFile(path));
        QVERIFY(f.doc.edit());
    }
    f.editor.setFocus();
    QTest::keyClick(&f.editor, Qt::Key_End, Qt::ControlModifier);
    if (file.isNull()) {
        QTest::keyClick(&f.editor, Qt::Key_Return);
        QTest::keyClicks(&f.editor, "end");
    }
    QTest::keyClicks(&f.editor, " plus ");
    QTest::sendKeyEvent(QTest::Click, &f.editor, Qt::Key_unknown, QString::fromUtf8("ü"), Qt::NoModifier);
    f.answerSave(path);
    f.env.prompts.messageAnswers << Prompts::Ok; // replace the file
    QVERIFY(f.doc.saveAs());
    QCOMPARE(readAll(path), saved);
    // Saved again unchanged, it stays the same.
    f.answerSave(path);
    f.env.prompts.messageAnswers << Prompts::Ok;
    QVERIFY(f.doc.saveAs());
    QCOMPARE(readAll(path), saved);
}

// A text file opened, taken into the editor and saved over without a change
// is written back byte for byte, whatever its bytes held.
void TestNotesDocument::untouchedTextFileSavesItsOwnBytes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("typedAndUndone");
    const QByteArray utf16odd = QByteArray("\xff\xfe" "a\0b\0\r\0\n\0c\0", 12) + QByteArray(1, 'x');
    for (bool undo : {false, true}) {
        const char *how = undo ? ", typed and undone" : "";
        QTest::newRow(qPrintable(QStringLiteral("mixed line ends%1").arg(how))) << QByteArray("one\r\ntwo\nthree\rfour\r\n") << undo;
        QTest::newRow(qPrintable(QStringLiteral("line separator%1").arg(how))) << QByteArray("one\xe2\x80\xa8two\r\nZo\xc3\xab") << undo;
        QTest::newRow(qPrintable(QStringLiteral("UTF-8 mark and an invalid byte%1").arg(how)))
            << QByteArray("\xef\xbb\xbfZo\xc3\xab\r\ncaf\xe9\xff\r\n") << undo;
        QTest::newRow(qPrintable(QStringLiteral("UTF-16 with an odd last byte%1").arg(how))) << utf16odd << undo;
    }
}

void TestNotesDocument::untouchedTextFileSavesItsOwnBytes()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, typedAndUndone);
    Fixture f;
    const QString path = f.path("note.txt");
    QVERIFY(f.editFile(path, file));
    if (typedAndUndone) {
        f.type("xy");
        QTest::keyClick(&f.editor, Qt::Key_Backspace);
        QTest::keyClick(&f.editor, Qt::Key_Backspace);
    }
    f.answerSave(path);
    f.env.prompts.messageAnswers << Prompts::Ok; // replace the file
    QVERIFY(f.doc.saveAs());
    QCOMPARE(readAll(path).toHex(' '), file.toHex(' '));
}

// A line typed into a file with mixed line ends ends as the file's first
// line does; the file's own lines keep theirs.
void TestNotesDocument::newLineTakesTheFilesLineEnd()
{
    Fixture f;
    const QString path = f.path("note.txt");
    QVERIFY(f.editFile(path, "one\ntwo\r\nthree\rfour"));
    f.editor.setFocus();
    QTest::keyClick(&f.editor, Qt::Key_Down);
    QTest::keyClick(&f.editor, Qt::Key_End);
    QTest::keyClick(&f.editor, Qt::Key_Return);
    QTest::keyClicks(&f.editor, "new");
    f.answerSave(path);
    f.env.prompts.messageAnswers << Prompts::Ok;
    QVERIFY(f.doc.saveAs());
    QCOMPARE(readAll(path), QByteArray("one\ntwo\r\nnew\nthree\rfour"));
}

// A table pasted from a web page and saved as plain text: cells separated
// by tabs, rows by line ends, none of the document's own cell marks.
void TestNotesDocument::tableAsPlainText()
{
    Fixture f;
    f.editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.editor));
    auto *data = new QMimeData;
    data->setHtml(QStringLiteral("<p>Phone list</p><table border=1><tr><td>Name</td><td>Phone</td></tr>"
                                 "<tr><td>Ren\u00e9e</td><td>555 0101</td></tr></table><p>end</p>"));
    data->setText(QStringLiteral("Phone list\nName\tPhone\nRen\u00e9e\t555 0101\nend"));
    QGuiApplication::clipboard()->setMimeData(data);
    f.editor.setFocus();
    QTest::keyClick(&f.editor, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(f.editor.document()->toRawText().contains(QChar(0xFDD0)));
    const QString path = f.path("table.txt");
    f.answerSave(path);
    QVERIFY(f.doc.saveAs());
    const QByteArray bytes = readAll(path);
    QVERIFY2(bytes.startsWith("Phone list\r\nName\tPhone\r\nRen\xe9" "e\t555 0101\r\n"), bytes.toHex(' ').constData());
    QVERIFY(bytes.endsWith("\r\nend"));
    QVERIFY(!bytes.startsWith("\xef\xbb\xbf"));
    QVERIFY(!bytes.contains('?'));
}

QTEST_MAIN(TestNotesDocument)
#include "tst_notesdocument.moc"
