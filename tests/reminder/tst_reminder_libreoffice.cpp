/*
 * Drives the reminder window as a user would: it types and saves two messages with the first kept
 * on top, creates a weekly planner, and then hands both saved RTF files to LibreOffice in a single
 * headless conversion. It compares the plain text that comes back line by line. The test clock is
 * fixed at 15 October 2004, so the dates in the saved text are predictable. convert needs soffice
 * on the path, which initTestCase checks before any test runs.
 */
#include "TestEnv.h"
#include "core/Forms.h"
#include "core/GridFile.h"
#include "core/ReminderKey.h"
#include "core/frmStart.h"
#include "platform/Paths.h"
#include "reminder/ReminderContent.h"
#include "richtext/RichTextBox.h"
#include "components/QvCommand.h"
#include "reminder/HoverPicture.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The To-Do list and a generated planner as another program reads them:
// LibreOffice turns the saved RTF into plain text.
class TestReminderLibreOffice : public QObject {
    Q_OBJECT

    // Converts the files in one run of LibreOffice; the text of each, by line.
    QList<QStringList> convert(const QStringList &rtfs)
    {
        const QString soffice = QStandardPaths::findExecutable("soffice");
        QTemporaryDir out;
        // The throwaway profile passed as UserInstallation keeps the conversion from reading or
        // writing the user's own LibreOffice profile.
        QTemporaryDir profile;
        QProcess p;
        p.setProcessEnvironment(referenceProgramEnvironment());
        const QStringList args{"-env:UserInstallation=file://" + profile.path(), "--headless", "--norestore",
                               "--convert-to", "txt:Text (encoded):UTF8", "--outdir", out.path()};
        // All files go to one start, so LibreOffice launches once; outputs are matched back by
        // base name, so two inputs with the same base name would share one output file.
        p.start(soffice, args + rtfs);
        // Waits up to three minutes; on timeout an empty list comes back, which the caller's size
        // check turns into a failure.
        if (!p.waitForFinished(180000)) {
            p.kill();
            return {};
        }
        QList<QStringList> result;
        for (const QString &rtf : rtfs) {
        // LibreOffice names each output after the input's complete base name, e.g. Vazno.rtf
        // becomes Vazno.txt in out.
        QFile f(out.path() + "/" + QFileInfo(rtf).completeBaseName() + ".txt");
        if (!f.open(QIODevice::ReadOnly)) {
            // A missing output still yields one entry holding stderr, so results stay in step with
            // inputs and the failing comparison shows why.
            result << QStringList{"(no output) " + QString::fromLocal8Bit(p.readAllStandardError())};
            continue;
        }
        QString text = QString::fromUtf8(f.readAll());
        // A leading byte-order mark is dropped so the first line compares equal.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        text.replace("\r\n", "\n");
        // LibreOffice's RTF import keeps a run of blanks as blank plus a
        // six-per-em space each; count them as the blanks they are.
        text.remove(QChar(0x2006));
        QStringList lines = text.split('\n');
        // Trailing empty lines are cut, so the line counts below do not depend on how many final
        // newlines the export writes.
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        result << lines;
        }
        return result;
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("soffice").isEmpty())
            QSKIP("skipped: LibreOffice (soffice) is not installed");
    }

    void todoAndPlanner()
    {
        TestEnv env;
        env.clock.set(QDateTime(QDate(2004, 10, 15), QTime(9, 0)));
        Forms::get<frmStart>();
        ReminderContent w;
        QVERIFY(showForUser(&w));
        // Two messages typed and saved, the first kept on top of the list.
        QVERIFY(typeOver(w.txt1, "Shopping"));
        QVERIFY(typeOver(w.rt1, "Milk and bread"));
        QTest::mouseClick(w.chkTop, Qt::LeftButton);
        QVERIFY(w.chkTop->isChecked());
        QTest::mouseClick(w.imgSave, Qt::LeftButton);
        QVERIFY(typeOver(w.txt1, "Call"));
        QVERIFY(typeOver(w.rt1, "Phone the garage"));
        QTest::mouseClick(w.imgSave, Qt::LeftButton);
        QVERIFY(env.prompts.messages().isEmpty());
        // A new planner for the week of the day the calendar shows (today).
        QCOMPARE(w.MonthView1->selectedDate(), QDate(2004, 10, 15));
        QTest::mouseClick(w.cmdmenu[3], Qt::LeftButton);
        QTest::mouseClick(w.Button4, Qt::LeftButton);
        // The planner must be on disk before conversion, since convert only reads what LibreOffice
        // writes.
        QVERIFY(QFileInfo::exists(platform::Paths::dataFile("weekly.rtf")));

        const QString D = ReminderKey::dateText(QDate(2004, 10, 15));
        // A rule of 19 underscores, the separator the exported text shows around each entry's
        // parts.
        const QString R(19, '_');
        const QList<QStringList> texts =
            convert({platform::Paths::dataFile("Vazno.rtf"), platform::Paths::dataFile("weekly.rtf")});
        QCOMPARE(texts.size(), 2);
        const QStringList todo = texts.at(0);
        // 18 lines are two entries of nine; the second is checked at 9 to 15 and 17, leaving its
        // Saved line at 16, which carries the save time.
        QCOMPARE(todo.size(), 18);
        const QStringList first = todo.mid(0, 9);
        QCOMPARE(first.mid(0, 7), (QStringList{"", "Shopping", R, "", "Milk and bread", "", "    To do: " + D}));
        QVERIFY2(first.at(7).startsWith("    Saved: "), qPrintable(first.at(7)));
        QCOMPARE(first.at(8), R);
        QCOMPARE(todo.mid(9, 6), (QStringList{"", "Call", R, "", "Phone the garage", ""}));
        QCOMPARE(todo.at(15), "    To do: " + D);
        QCOMPARE(todo.at(17), R);

        const QStringList plan = texts.at(1);
        const QString rule(33, '_');
        // The header names Sunday 10 to Saturday 16 October; each of the seven days adds its name,
        // two empty lines and a 33-underscore rule, giving 5 + 28 = 33 lines.
        QStringList expected{"WEEKLY PLANNER", "", "WEEK No: 42 / Oktober 2004", "From Oktober 10 To 16", rule};
        for (const char *day : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
            expected << day << "" << "" << rule;
        QCOMPARE(plan, expected);
    }
};

QTEST_MAIN(TestReminderLibreOffice)
#include "tst_reminder_libreoffice.moc"
