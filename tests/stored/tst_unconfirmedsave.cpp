// A save whose new file is in place but whose folder could not be synced
// after the rename (an I/O error): every road says that the file was saved
// and what could not be confirmed, never that the save failed, and goes on
// as after a save. A folder the user may write but not list is synced
// through the file system instead: nothing to tell.
#include "TestEnv.h"
#include "helper_roads.h"
#include "address/frmPrint.h"
#include "components/QvCommand.h"
#include "core/AppState.h"
#include "core/Forms.h"
#include "core/frmAlSet.h"
#include "core/frmOptions.h"
#include "core/frmdel1.h"
#include "password/frmnotes4.h"
#include "platform/Autostart.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The file syncs; its folder reports an I/O error.
int folderSyncFails(int fd)
{
    // Uses fstat to tell a folder from a file. Any descriptor that fstat reports as a directory
    // gets -1 with errno EIO and is not synced. Every other descriptor, including one fstat cannot
    // read, goes to the real fsync, so the new file's own data is still flushed.
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EIO;
        return -1;
    }
    return ::fsync(fd);
}
// Wraps ::write in the long and unsigned long signature that SaveCalls takes. Writes are left as
// they are, so only the folder sync goes wrong.
long plainWrite(int fd, const void *data, unsigned long size) { return long(::write(fd, data, size)); }
// Writes and closes as usual; only a folder's sync fails. It is installed with setSaveCalls just
// for one road's save and set back to nullptr after it.
const platform::SaveCalls kFolderSyncFails{plainWrite, folderSyncFails, ::close};
} // namespace

class TestUnconfirmedSave : public QObject {
    Q_OBJECT
private slots:
    // Four roads besides the rows that addDataFileRoads adds. Each row gives the road and a file
    // name. The login row's name is never used, because its path comes from Autostart::entryPath.
    void everyRoadSaysTheFileIsSaved_data()
    {
        addDataFileRoads();
        QTest::newRow("alarm message") << "alarm" << "Msg.txt";
        QTest::newRow("Print window, Save As") << "print" << "print.txt";
        QTest::newRow("Password window, save") << "password" << "secret.txt";
        QTest::newRow("start with login") << "login" << "malvorin.desktop";
    }
    void everyRoadSaysTheFileIsSaved()
    {
        QFETCH(QString, road);
        QFETCH(QString, file);
        TestEnv env;
        QTemporaryDir config;
        // Set before the path is taken, so anything that reads XDG_CONFIG_HOME lands in the
        // temporary folder, which goes when `config` does. It is unset again before the checks.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        const QString path = road == "login" ? platform::Autostart::entryPath() : platform::Paths::dataFile(file);
        RoadWindows windows;
        // True only for rows outside the four named here, that is, the addDataFileRoads rows.
        // Those start from a file that writeOldFile puts in place, and they are changed and saved
        // through changeAndSave, which also fills `change`.
        const bool oldFile = road != "alarm" && road != "print" && road != "password" && road != "login";
        if (oldFile)
            QVERIFY(writeOldFile(road, path));

        // Installed only after the old file is written, so only the road's own save meets the
        // failing folder sync.
        platform::setSaveCalls(&kFolderSyncFails);
        QString change = QStringLiteral("new");
        bool saved = false;
        if (oldFile) {
            saved = changeAndSave(windows, road, path, &change);
        } else if (road == "alarm") {
            frmAlSet *d = Forms::get<frmAlSet>();
            QVERIFY(showForUser(d));
            QVERIFY(typeOver(d->Combo1, QStringLiteral("9")));
            QVERIFY(typeOver(d->rt1, QStringLiteral("new words")));
            QTest::mouseClick(d->imgOK, Qt::LeftButton);
            QTRY_VERIFY(!Forms::isLoaded(QStringLiteral("frmAlSet")));
            // Success is read from AppState once the form has unloaded: the alarm is on, and its
            // time text is 09:00:00 from the 9 typed into Combo1.
            saved = AppState::AlarmOn && AppState::AlarmTimeText == QStringLiteral("09:00:00");
        } else if (road == "print") {
            frmPrint *w = Forms::get<frmPrint>();
            QVERIFY(showForUser(w));
            w->rtb->setFocus();
            QTest::keyClicks(w->rtb, "new words");
            // The file dialog's answer is queued before the click, so the Save As prompt returns
            // `path` at once without a real dialog.
            env.prompts.fileAnswers = {chosenFile(path)};
            QTest::mouseClick(w->tb1->widgetForAction(w->button(QStringLiteral("save"))), Qt::LeftButton);
            saved = fileBytes(path).contains("new words");
            Forms::unload(QStringLiteral("frmPrint"));
        } else if (road == "password") {
            frmnotes4 *w = Forms::get<frmnotes4>();
            QVERIFY(showForUser(w));
            w->setLeftText(QStringLiteral("new words"));
            env.prompts.fileAnswers = {chosenFile(path)};
            // The password save opens frmdel1's menu. execMenu is swapped for one that clicks
            // mninormal inside the menu, then put back.
            const auto savedExec = frmdel1::execMenu;
            frmdel1::execMenu = clickInMenu(Forms::get<frmdel1>()->mninormal);
            QTest::mouseClick(w->imgSave, Qt::LeftButton);
            frmdel1::execMenu = savedExec;
            saved = fileBytes(path).contains("new words");
            Forms::unload(QStringLiteral("frmnotes4"));
        } else {
            frmOptions *o = Forms::get<frmOptions>();
            QVERIFY(showForUser(o));
            // Clicks only when the box is unchecked, because a click on a checked box would clear
            // it. The click lands at the left edge, half way down the box.
            if (!o->Check1->isChecked())
                QTest::mouseClick(o->Check1, Qt::LeftButton, {}, QPoint(4, o->Check1->height() / 2));
            QVERIFY(o->Check1->isChecked());
            QTest::mouseClick(o->imgOK, Qt::LeftButton);
            QTRY_VERIFY(!Forms::isLoaded(QStringLiteral("frmOptions")));
            // The login road counts as saved when the autostart entry holds an Exec= line.
            saved = fileBytes(path).contains("Exec=");
        }
        platform::setSaveCalls(nullptr);
        qunsetenv("XDG_CONFIG_HOME");

        // Checked only after the save calls and environment are back to normal. For the four named
        // roads `change` is never touched, so its check matters only for changeAndSave rows.
        QVERIFY(saved);
        QVERIFY2(change.contains(QStringLiteral("new")), qPrintable(change));
        // The saved text must be in the file, except on the login road, whose entry holds no typed
        // words.
        QVERIFY2(fileBytes(path).contains("new") || road == "login", fileBytes(path).constData());
        const QStringList shown = env.prompts.messages();
        // Exactly one message is shown, and it is the saved-but-unconfirmed text naming the folder
        // and the text for EIO. Any failure message or a second notice makes the count wrong.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first(), platform::savedUnconfirmedText(path, QStringLiteral(
            "the system could not confirm that it will outlast a power cut (the folder \"%1\" could not be synced: %2)")
                                                                    .arg(QFileInfo(path).absolutePath(),
                                                                         platform::saveErrorText(EIO))));
    }

    // A folder the user may write but not list (mode 0300) cannot be opened
    // to sync: the file system is synced through the saved file, and the
    // save says nothing more. As root, the save runs as nobody.
    void folderWritableButNotListable()
    {
        // The folder is made under the system temp path, with `dropbox` inside it holding an old
        // file. The save has to replace that file in place.
        QTemporaryDir root(QDir::tempPath() + "/malvorin-wx-XXXXXX");
        const QString dir = root.filePath("dropbox");
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(writeBytes(dir + "/tmp2.brf", "old"));
        const QString path = dir + "/tmp2.brf";
        QString error;
        // Mode 0300 leaves write and search but takes away listing. The mode goes back to 0700
        // before `saved` is checked, so QTemporaryDir can still remove the folder when the check
        // fails.
        if (::geteuid() != 0) {
            QVERIFY(::chmod(QFile::encodeName(dir).constData(), 0300) == 0);
            const bool saved = platform::saveFileAtomic(path, "new list", &error);
            ::chmod(QFile::encodeName(dir).constData(), 0700);
            QVERIFY(saved);
        } else {
            // File permissions do not hold root back, so as root the save runs in the probe
            // program under setpriv. It runs with uid and gid 65534, the user the comment above
            // calls nobody, with no extra groups.
            const QString setpriv = QStandardPaths::findExecutable("setpriv");
            if (setpriv.isEmpty())
                QSKIP("root, and no setpriv to save as another user");
            // The probe where nobody may run it, the folder nobody's.
            const QString probe = root.filePath("save_probe");
            QVERIFY(QFile::copy(QStringLiteral(SAVE_PROBE), probe));
            // The outer folder is opened to 0755 so that the other user can enter it and run the
            // probe. The file and `dropbox` are handed to that user before the folder gets 0300.
            QVERIFY(::chmod(QFile::encodeName(root.path()).constData(), 0755) == 0);
            QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
            QVERIFY(::chown(QFile::encodeName(dir).constData(), 65534, 65534) == 0);
            QVERIFY(::chmod(QFile::encodeName(dir).constData(), 0300) == 0);
            QProcess p;
            p.start(setpriv, {"--reuid=65534", "--regid=65534", "--clear-groups", probe, "--save", path, "new list"});
            // Waits up to 60 s. The probe prints "saved|" followed by the error text, which is
            // empty for a silent save, and mid(6) takes what follows that six-character prefix.
            QVERIFY(p.waitForFinished(60000));
            const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
            ::chmod(QFile::encodeName(dir).constData(), 0700);
            QVERIFY2(p.exitCode() == 0, qPrintable(out + p.readAllStandardError()));
            QVERIFY2(out.startsWith("saved|"), qPrintable(out));
            error = out.mid(6);
        }
        // Both branches must end the same way: no error text, and the file holding exactly the new
        // bytes.
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(fileBytes(path), QByteArray("new list"));
    }
};

QTEST_MAIN(TestUnconfirmedSave)
#include "tst_unconfirmedsave.moc"
