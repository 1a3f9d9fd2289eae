// Every text the program writes reads back identical: the same texts,
// chosen to trip a reader that guesses (Windows-1252 bytes that look like
// UTF-8 or like a byte-order mark, characters Windows-1252 lacks, lone line
// ends), through each writer and the reader the program uses for its file.
#include "TestEnv.h"
#include "address/frmPrint.h"
#include "core/Forms.h"
#include "core/GridFile.h"
#include "core/frmAlSet.h"
#include "core/frmdel1.h"
#include "notes/NotesDocument.h"
#include "password/frmnotes4.h"
#include "platform/TextFile.h"
#include "richtext/RichTextBox.h"

#include <QMenu>
#include <QToolBar>
#include <QtTest>

namespace {

// What a rich-text box holds as text: its paragraphs, whatever line end
// the file gave them.
QString paragraphs(const RichTextBox &box) { return box.document()->toPlainText(); }

} // namespace

class TestStoredText : public QObject {
    Q_OBJECT
private slots:
    void everyWriterReadsBack_data();
    void everyWriterReadsBack();
};

void TestStoredText::everyWriterReadsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("accented capital before a typographic dash and quote")
        << QString::fromUtf8("Lunch at CAFÉ–BAR with ANDRÉ’S team");
    QTest::newRow("bytes that read as UTF-8") << QString::fromUtf8("Ã© and Â£ as typed");
    QTest::newRow("leading ÿþ") << QString::fromUtf8("ÿþ is where it starts");
    QTest::newRow("leading þÿ") << QString::fromUtf8("þÿ is where it starts");
    QTest::newRow("leading ï»¿") << QString::fromUtf8("ï»¿ begins this one");
    QTest::newRow("leading U+FEFF") << QString(QChar(0xFEFF)) + QStringLiteral("after a zero-width no-break space");
    QTest::newRow("outside Windows-1252") << QString::fromUtf8("Đurđa, Ђорђе, 漢字 and 😀");
    QTest::newRow("lone LF") << QString::fromUtf8("first\nsecond é");
    QTest::newRow("lone CR") << QString::fromUtf8("first\rsecond é");
    QTest::newRow("plain") << QStringLiteral("Dentist at 10");
}

void TestStoredText::everyWriterReadsBack()
{
    QFETCH(QString, text);
    TestEnv env;

    // The Remind and Priority lists ("tmp2.brf", "tmp1.brf").
    {
        GridModel grid;
        grid.setSize(3, 1);
        grid.setText(1, 0, QStringLiteral("Monday, March 02, 2026/07:30:00"));
        grid.setText(2, 0, text);
        const QString path = env.file(QStringLiteral("tmp2.brf"));
        QVERIFY(GridFile::WriteGridFile(path, grid));
        GridModel back;
        QCOMPARE(GridFile::ReadRemindGridFile(path, &back), GridFile::Ok);
        QCOMPARE(back.text(2), text);
        QCOMPARE(back.text(1), grid.text(1));
    }

    // The alarm's "Msg.txt", read by the note that shows it: lines end in
    // CR LF in that file, a line feed alone included.
    {
        const QString path = env.file(QStringLiteral("Msg.txt"));
        QVERIFY(platform::saveFileAtomic(path, frmAlSet::MessageFileBytes(QStringLiteral("07:30:00"), text)));
        QString back;
        QVERIFY(platform::readTextFile(path, &back));
        QString expected = text;
        expected.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        QCOMPARE(back, QStringLiteral("Alarm time: 07:30:00\r\n") + expected);
    }

    // Notes: the editor saved as plain text, opened into the viewer.
    {
        RichTextBox editor, viewer;
        NotesDocument doc(&editor, &viewer, nullptr);
        editor.setText(text);
        const QString path = env.file(QStringLiteral("note.txt"));
        QVERIFY(doc.saveTo(path));
        QVERIFY(doc.openFile(path));
        QCOMPARE(paragraphs(viewer), paragraphs(editor));
        QString lines = text;
        lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QCOMPARE(paragraphs(viewer), lines);
    }

    // The Print window's Save As to a text file, read back by a new box.
    {
        frmPrint *w = Forms::get<frmPrint>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->rtb->setText(text);
        const QString shown = paragraphs(*w->rtb);
        const QString path = env.file(QStringLiteral("print.txt"));
        env.prompts.fileAnswers = {chosenFile(path)};
        QTest::mouseClick(w->tb1->widgetForAction(w->button(QStringLiteral("save"))), Qt::LeftButton);
        RichTextBox back;
        QVERIFY(back.LoadFile(path, RichTextBox::TextFile));
        QCOMPARE(paragraphs(back), shown);
        QCOMPARE(paragraphs(*w->rtb), shown);
        Forms::unload(QStringLiteral("frmPrint"));
    }

    // The Password window: a side saved, then opened again, exact.
    {
        frmnotes4 *w = Forms::get<frmnotes4>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->setLeftText(text);
        const QString path = env.file(QStringLiteral("secret.txt"));
        env.prompts.fileAnswers = {chosenFile(path)};
        // Save, and in its menu the item for the left side.
        const auto savedExec = frmdel1::execMenu;
        frmdel1::execMenu = clickInMenu(Forms::get<frmdel1>()->mninormal);
        QTest::mouseClick(w->imgSave, Qt::LeftButton);
        frmdel1::execMenu = savedExec;
        QTest::mouseClick(w->imgNew, Qt::LeftButton);
        env.prompts.fileAnswers = {chosenFile(path)};
        QTest::mouseClick(w->imgOpen, Qt::LeftButton);
        QCOMPARE(w->leftText(), text);
        Forms::unload(QStringLiteral("frmnotes4"));
    }
    QVERIFY2(env.prompts.messages().isEmpty(), qPrintable(env.prompts.messages().join(QLatin1Char('|'))));
}

QTEST_MAIN(TestStoredText)
#include "tst_storedtext.moc"
