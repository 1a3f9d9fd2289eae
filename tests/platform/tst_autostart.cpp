#include "TestEnv.h"
#include "core/Settings.h"
#include "platform/Autostart.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

class TestAutostart : public QObject {
    Q_OBJECT
private slots:
    void execLineQuotesThePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/opt/malvorin/malvorin" << "\"/opt/malvorin/malvorin\"";
        QTest::newRow("spaces") << "/home/a b/malvorin" << "\"/home/a b/malvorin\"";
        // Quoted as an argument (\" \` \$ \\), then each backslash doubled
        // for the string value: a literal backslash is four.
        QTest::newRow("shell characters") << "/x/$(rm -rf ~)`id`\"q\\" << "\"/x/\\\\$(rm -rf ~)\\\\`id\\\\`\\\\\"q\\\\\\\\\"";
        QTest::newRow("percent") << "/x/100%/m" << "\"/x/100%%/m\"";
        QTest::newRow("two backslashes") << "/d/a\\\\b" << "\"/d/a\\\\\\\\\\\\\\\\b\"";
        QTest::newRow("ending in a backslash") << "/d/c\\" << "\"/d/c\\\\\\\\\"";
    }
    void execLineQuotesThePath()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        QCOMPARE(platform::Autostart::execLine(path), exec);
    }

    // A login start opens the data the user set the entry up with.
    void loginStartKeepsTheDataFolder_data()
    {
        QTest::addColumn<QString>("home"); // MALVORIN_HOME when the entry is made; null: not set
        QTest::addColumn<QString>("exec");
        // The shell sets the folder from its first argument and runs its $0:
        // both stay arguments, never shell text.
        const QString sh = "/bin/sh -c \"MALVORIN_HOME=\\\\\"\\\\$1\\\\\"; export MALVORIN_HOME; exec \\\\\"\\\\$0\\\\\"\" \"/opt/m/malvorin\" ";
        QTest::newRow("not set") << QString() << "\"/opt/m/malvorin\"";
        QTest::newRow("a folder") << "/data/my notes" << sh + "\"/data/my notes\"";
        QTest::newRow("shell characters stay text") << "/d/$(id)`x`%\"q"
                                                    << sh + "\"/d/\\\\$(id)\\\\`x\\\\`%%\\\\\"q\"";
        QTest::newRow("relative made absolute") << "rel/home" << sh + "\"" + QDir::currentPath() + "/rel/home\"";
    }
    void loginStartKeepsTheDataFolder()
    {
        QFETCH(QString, home);
        QFETCH(QString, exec);
        TestEnv env;
        QTemporaryDir cfg;
        qputenv("XDG_CONFIG_HOME", cfg.path().toUtf8());
        if (home.isNull())
            qunsetenv("MALVORIN_HOME");
        else
            qputenv("MALVORIN_HOME", home.toUtf8());
        SetRunEntry("/opt/m/malvorin");
        qunsetenv("MALVORIN_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        const QByteArray text = fileBytes(cfg.path() + "/autostart/malvorin.desktop");
        QVERIFY2(text.contains("\nExec=" + exec.toUtf8() + "\n"), text.constData());
    }

    // A name with a line break or another control character cannot be
    // written into the entry: refused with the reason, nothing written.
    void unwritableFolderNameIsRefused_data()
    {
        QTest::addColumn<QString>("home");
        QTest::newRow("line break") << "/d/a\nExec=/bin/evil";
        QTest::newRow("carriage return") << "/d/a\rb";
        QTest::newRow("tab") << "/d/a\tb";
        QTest::newRow("escape") << "/d/a\x1b[1mb";
    }
    void unwritableFolderNameIsRefused()
    {
        QFETCH(QString, home);
        TestEnv env;
        QTemporaryDir cfg;
        qputenv("XDG_CONFIG_HOME", cfg.path().toUtf8());
        qputenv("MALVORIN_HOME", home.toUtf8());
        QString error;
        const bool written = SetRunEntry("/opt/m/malvorin", &error);
        qunsetenv("MALVORIN_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        QVERIFY(!written);
        QVERIFY2(error.contains("control character"), qPrintable(error));
        QVERIFY(!QFile::exists(cfg.path() + "/autostart/malvorin.desktop"));
    }

    // The entry, run by a real Desktop Entry launcher with a home and
    // configuration of its own, starts the program on the folder it was made
    // with: the program locks that folder (its lock file holds its process
    // id) and no other folder is made beside it. Any folder name, and any
    // program path: a copy of the program in a folder with "=" in its name.
    void launcherStartsTheProgramOnTheFolder_data()
    {
        QTest::addColumn<QString>("name");          // the data folder; null: MALVORIN_HOME not set
        QTest::addColumn<QString>("programFolder"); // the copy's folder; null: the program where it was built
        QTest::newRow("two backslashes") << "a\\\\b" << QString();
        QTest::newRow("ending in a backslash") << "ends\\" << QString();
        QTest::newRow("quotes, dollar, percent") << "q\"$HOME`id`%u 100%" << QString();
        QTest::newRow("all of them") << "x\\\"y\\\\$z%%\\" << QString();
        QTest::newRow("= in the program's path") << "data" << "malvorin=v2";
        QTest::newRow("= in both paths") << "home=2" << "m=v2 a=b";
        QTest::newRow("= in the program's path, no data folder set") << QString() << "malvorin=v2";
    }
    void launcherStartsTheProgramOnTheFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, programFolder);
        const QString gio = QStandardPaths::findExecutable("gio");
        if (gio.isEmpty())
            QSKIP("gio (libglib2.0-bin) is not installed");
        QTemporaryDir root, cfg, runtime, userHome;
        QString program = MALVORIN_PROGRAM;
        if (!programFolder.isNull()) {
            QVERIFY(QDir(root.path()).mkpath(programFolder));
            program = root.path() + "/" + programFolder + "/malvorin";
            QVERIFY(QFile::copy(MALVORIN_PROGRAM, program));
        }
        // Without MALVORIN_HOME the copy keeps its data in its own folder.
        const QString home = name.isNull() ? QFileInfo(program).absolutePath() : root.path() + "/" + name;
        qputenv("XDG_CONFIG_HOME", cfg.path().toUtf8());
        if (name.isNull())
            qunsetenv("MALVORIN_HOME");
        else
            qputenv("MALVORIN_HOME", home.toUtf8());
        QString error;
        const bool written = SetRunEntry(program, &error);
        qunsetenv("MALVORIN_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        QVERIFY2(written, qPrintable(error));

        QProcess launcher;
        QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
        pe.remove("MALVORIN_HOME");
        pe.insert("QT_QPA_PLATFORM", "offscreen");
        pe.insert("XDG_RUNTIME_DIR", runtime.path());
        pe.insert("HOME", userHome.path());
        pe.insert("XDG_CONFIG_HOME", cfg.path());
        pe.insert("XDG_DATA_HOME", userHome.path() + "/data");
        pe.insert("XDG_CACHE_HOME", userHome.path() + "/cache");
        launcher.setProcessEnvironment(pe);
        launcher.start(gio, {"launch", cfg.path() + "/autostart/malvorin.desktop"});
        QVERIFY(launcher.waitForFinished(30000));
        QVERIFY2(launcher.exitCode() == 0, launcher.readAllStandardError().constData());

        const QString lock = home + "/.malvorin.lock";
        QTRY_VERIFY_WITH_TIMEOUT(fileBytes(lock).endsWith('\n'), 30000);
        const qint64 pid = fileBytes(lock).trimmed().toLongLong();
        QVERIFY(pid > 0);
        // The process holding the folder is the program at that path.
        QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath(),
                 QFileInfo(program).canonicalFilePath());
        const QStringList made = QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        ::kill(pid_t(pid), SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(::kill(pid_t(pid), 0) != 0, 30000);
        QStringList expected;
        if (!name.isNull())
            expected << name;
        if (!programFolder.isNull() && !expected.contains(programFolder))
            expected << programFolder;
        expected.sort();
        QCOMPARE(made, expected);
    }

    void enableAndDisableThePerUserEntry()
    {
        TestEnv env;
        QTemporaryDir cfg;
        qputenv("XDG_CONFIG_HOME", cfg.path().toUtf8());
        QVERIFY(!HasRunEntry());
        SetRunEntry("/opt/my apps/malvorin");
        QVERIFY(HasRunEntry());
        QFile f(cfg.path() + "/autostart/malvorin.desktop");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QVERIFY(text.contains("\nExec=\"/opt/my apps/malvorin\"\n"));
        DeleteRunEntry();
        QVERIFY(!HasRunEntry());
        DeleteRunEntry(); // deleting what is not there is fine
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_MAIN(TestAutostart)
#include "tst_autostart.moc"
