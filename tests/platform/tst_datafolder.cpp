// One data folder, one program: the lock found by the folder's canonical
// path whatever way the folder is named, a lock that never goes stale the
// wrong way; the temporaries of killed saves cleared, and only those; the
// per-user folder.
#include "TestEnv.h"
#include "core/Startup.h"
#include "platform/Paths.h"
#include "platform/SingleInstance.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <csignal>
#include <unistd.h>

using platform::SingleInstance;

using W = SingleInstance::Watch;

// A copy as the program runs: its data folder locked and held.
struct RunningCopy {
    TestEnv env;
    QString dir = platform::Paths::dataDir();
    SingleInstance lock{SingleInstance::lockPathFor(dir)};
    bool start()
    {
        if (!lock.acquire())
            return false;
        platform::Paths::holdDataDir();
        return true;
    }
};

class TestDataFolder : public QObject {
    Q_OBJECT

    static bool waitForLine(QProcess &p, const QByteArray &line)
    {
        QByteArray seen;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 20000 && p.state() != QProcess::NotRunning) {
            p.waitForReadyRead(100);
            seen += p.readAllStandardOutput();
            if (seen.contains(line))
                return true;
        }
        return false;
    }

    // True once the process has its own handler for SIGTERM.
    static bool catchesSigterm(qint64 pid)
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("SigCgt:"))
                return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
        return false;
    }

private slots:
    // Every way of naming the folder meets the lock of the first copy.
    void anyNameOfTheFolderMeetsTheSameLock_data()
    {
        QTest::addColumn<QString>("secondName"); // relative to the temporary root
        QTest::newRow("the same path") << "data";
        QTest::newRow("through a link") << "link";
        QTest::newRow("another spelling") << "data/../data/./";
        QTest::newRow("a link to a parent") << "up/data";
    }
    void anyNameOfTheFolderMeetsTheSameLock()
    {
        QFETCH(QString, secondName);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("data"));
        QVERIFY(QFile::link(root.filePath("data"), root.filePath("link")));
        QVERIFY(QFile::link(root.path(), root.filePath("up")));

        SingleInstance first(SingleInstance::lockPathFor(root.filePath("data")));
        QVERIFY(first.acquire());
        QCOMPARE(QFileInfo(first.heldPath()).absolutePath(), QFileInfo(root.filePath("data")).canonicalFilePath());
        {
            SingleInstance second(SingleInstance::lockPathFor(root.filePath(secondName)));
            QCOMPARE(second.lockPath(), first.lockPath());
            QVERIFY(!second.acquire());
        }
        // Another runtime folder changes nothing: the lock is not there.
        qputenv("XDG_RUNTIME_DIR", root.path().toUtf8());
        SingleInstance third(SingleInstance::lockPathFor(root.filePath(secondName)));
        QVERIFY(!third.acquire());
        qunsetenv("XDG_RUNTIME_DIR");
    }

    // A lock file left behind never blocks: its holder is the running
    // process itself, whatever the file says.
    void leftLockNeverBlocks_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("owner dead") << QByteArray("999999\nmalvorin\nhost\n");
        QTest::newRow("process id now used by another program") << QByteArray::number(getppid()) + "\nmalvorin\n";
        QTest::newRow("our own process id") << QByteArray::number(QCoreApplication::applicationPid()) + "\n";
        QTest::newRow("garbage") << QByteArray("\xff\xfe not a lock");
        QTest::newRow("empty") << QByteArray();
    }
    void leftLockNeverBlocks()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir dir;
        const QString path = SingleInstance::lockPathFor(dir.path());
        QVERIFY(writeBytes(path, contents));
        SingleInstance instance(path);
        QVERIFY(instance.acquire());
        QCOMPARE(fileBytes(path), QByteArray::number(QCoreApplication::applicationPid()) + "\n");
    }

    void lockGoesWhenTheCopyEnds()
    {
        QTemporaryDir dir;
        const QString path = SingleInstance::lockPathFor(dir.path());
        {
            SingleInstance first(path);
            QVERIFY(first.acquire());
        }
        SingleInstance next(path);
        QVERIFY(next.acquire());
    }

    // A read-only folder: the lock goes to the runtime folder under the
    // folder's canonical name, so two copies still meet.
    void readOnlyFolderLocksInTheRuntimeFolder()
    {
        if (::geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QTemporaryDir root, runtime;
        QVERIFY(QDir(root.path()).mkpath("data"));
        QVERIFY(QFile::link(root.filePath("data"), root.filePath("link")));
        QFile::setPermissions(root.filePath("data"), QFile::ReadOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        SingleInstance first(SingleInstance::lockPathFor(root.filePath("data")));
        QVERIFY(first.acquire());
        QVERIFY(first.heldPath().startsWith(runtime.path()));
        SingleInstance second(SingleInstance::lockPathFor(root.filePath("link")));
        QVERIFY(!second.acquire());
        qunsetenv("XDG_RUNTIME_DIR");
        QFile::setPermissions(root.filePath("data"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A copy that cannot see the lock file (a read-only mount of the folder,
    // another runtime folder) still meets the first: the folder itself is
    // locked. Here the second copy's lock file is another name in the same
    // folder; a read-only folder with two runtime folders, as a user.
    void folderItselfIsLocked()
    {
        QTemporaryDir dir;
        SingleInstance first(SingleInstance::lockPathFor(dir.path()));
        QVERIFY(first.acquire());
        SingleInstance blind(dir.path() + QStringLiteral("/.other.lock"));
        QVERIFY(!blind.acquire());
        if (::geteuid() == 0)
            return; // root writes into read-only folders
        QTemporaryDir root, run1, run2;
        QVERIFY(QDir(root.path()).mkpath("data"));
        QFile::setPermissions(root.filePath("data"), QFile::ReadOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", run1.path().toUtf8());
        SingleInstance one(SingleInstance::lockPathFor(root.filePath("data")));
        const bool oneTaken = one.acquire();
        qputenv("XDG_RUNTIME_DIR", run2.path().toUtf8());
        SingleInstance two(SingleInstance::lockPathFor(root.filePath("data")));
        const bool twoTaken = two.acquire();
        qunsetenv("XDG_RUNTIME_DIR");
        QFile::setPermissions(root.filePath("data"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(oneTaken);
        QVERIFY(!twoTaken);
    }

    // Another user on a shared folder must be able to open the lock file to
    // find a copy running: it is made readable by all, whatever the umask.
    void lockFileReadableByOthers()
    {
        QTemporaryDir dir;
        const mode_t old = ::umask(077);
        SingleInstance instance(SingleInstance::lockPathFor(dir.path()));
        const bool taken = instance.acquire();
        ::umask(old);
        QVERIFY(taken);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(instance.heldPath()).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0044, mode_t(0044));
    }

    // A lock file this user cannot open at all is another user's: refused,
    // never a lock of our own elsewhere.
    void lockFileThatCannotBeOpenedMeansAnotherCopy()
    {
        if (::geteuid() == 0)
            QSKIP("root opens any file");
        QTemporaryDir dir, runtime;
        const QString path = SingleInstance::lockPathFor(dir.path());
        QVERIFY(writeBytes(path, "4242\n"));
        QVERIFY(QFile::setPermissions(path, QFile::Permissions()));
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        SingleInstance instance(path);
        const bool taken = instance.acquire();
        qunsetenv("XDG_RUNTIME_DIR");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(!taken);
        QVERIFY(QDir(runtime.path()).isEmpty());
    }

    // A read-only folder that holds a lock file: the file is locked through
    // a read-only handle, so copies with other runtime folders meet there.
    void readOnlyFolderWithALockFileLocksIt()
    {
        if (::geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QTemporaryDir root, run1, run2;
        QVERIFY(QDir(root.path()).mkpath("data"));
        const QString path = SingleInstance::lockPathFor(root.filePath("data"));
        QVERIFY(writeBytes(path, ""));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther);
        QFile::setPermissions(root.filePath("data"), QFile::ReadOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", run1.path().toUtf8());
        SingleInstance first(path);
        const bool firstTaken = first.acquire();
        qputenv("XDG_RUNTIME_DIR", run2.path().toUtf8());
        SingleInstance second(path);
        const bool secondTaken = second.acquire();
        qunsetenv("XDG_RUNTIME_DIR");
        QFile::setPermissions(root.filePath("data"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(firstTaken);
        QCOMPARE(first.heldPath(), path);
        QVERIFY(!secondTaken);
    }

    // The running copy looks at its lock now and then: removed, it is made
    // again and locked (a new copy is then refused); another copy's lock in
    // its place, or another folder under the name, is Lost; a renamed
    // folder is followed, and nothing is saved under the old name.
    void lockWatchedWhileRunning()
    {
        RunningCopy copy;
        QVERIFY(copy.start());
        SingleInstance &first = copy.lock;
        const QString dir = copy.dir;
        QCOMPARE(first.check(dir), W::Held);

        // A cleaner removes the lock file.
        QVERIFY(QFile::remove(first.heldPath()));
        QCOMPARE(first.check(platform::Paths::dataDir()), W::Retaken);
        QVERIFY(QFile::exists(first.heldPath()));
        {
            SingleInstance second(SingleInstance::lockPathFor(dir));
            QVERIFY(!second.acquire());
        }
        QCOMPARE(first.check(platform::Paths::dataDir()), W::Held);

        // The folder renamed: followed, the lock with it; the data go on
        // into it, and the old name, made again by someone, gets nothing.
        const QString moved = dir + "-renamed";
        QVERIFY(QDir().rename(dir, moved));
        QCOMPARE(platform::Paths::dataDir(), moved);
        QCOMPARE(first.check(platform::Paths::dataDir()), W::Held);
        QCOMPARE(first.heldPath(), SingleInstance::lockPathFor(moved));
        QVERIFY(QDir().mkpath(dir));
        QString error;
        QVERIFY(!platform::saveFileAtomic(dir + "/tmp2.brf", "stale list", &error));
        QVERIFY2(error.contains("renamed"), qPrintable(error));
        QVERIFY(!QFile::exists(dir + "/tmp2.brf"));
        QVERIFY(platform::saveFileAtomic(platform::Paths::dataFile("tmp2.brf"), "list", &error));
        QCOMPARE(fileBytes(moved + "/tmp2.brf"), QByteArray("list"));

        // With the lock file gone, a new copy still meets the folder's own
        // lock, and leaves nothing in the lock's place.
        QVERIFY(QFile::remove(first.heldPath()));
        {
            SingleInstance other(SingleInstance::lockPathFor(moved));
            QVERIFY(!other.acquire());
            QVERIFY(!QFile::exists(SingleInstance::lockPathFor(moved)));
        }
        // Another copy's lock file put in place of ours.
        QVERIFY(writeBytes(SingleInstance::lockPathFor(moved), "4242\n"));
        QCOMPARE(first.check(platform::Paths::dataDir()), W::Lost);
        QCOMPARE(first.check(platform::Paths::dataDir()), W::Lost); // for good
        QVERIFY(QDir(dir).removeRecursively());
    }

    // The folder itself removed while the program runs: made again and
    // locked; another folder put under its name: Lost, and saves refused.
    void folderRemovedOrReplacedWhileRunning()
    {
        RunningCopy copy;
        QVERIFY(copy.start());
        SingleInstance &first = copy.lock;
        const QString dir = copy.dir;
        QVERIFY(QDir(dir).removeRecursively());
        QCOMPARE(first.check(platform::Paths::dataDir()), W::Retaken);
        QVERIFY(QFile::exists(dir + "/.malvorin.lock"));
        QVERIFY(platform::saveFileAtomic(platform::Paths::dataFile("tmp1.brf"), "kept"));
        QCOMPARE(fileBytes(dir + "/tmp1.brf"), QByteArray("kept"));

        // Replaced: the folder moved away for good and another put there.
        QVERIFY(QDir().rename(dir, dir + "-away"));
        QVERIFY(QDir(dir + "-away").removeRecursively());
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(writeBytes(dir + "/tmp1.brf", "someone else's"));
        QCOMPARE(first.check(platform::Paths::dataDir()), W::Lost);
        QString error;
        QVERIFY(!platform::saveFileAtomic(platform::Paths::dataFile("tmp1.brf"), "ours", &error));
        QVERIFY2(!error.isEmpty(), "no reason given");
        QCOMPARE(fileBytes(dir + "/tmp1.brf"), QByteArray("someone else's"));
    }

    // The running program's watch: the first Lost warns once, under
    // "Malvorin Warning", and from then on nothing is saved into the folder.
    void lostLockWarnsAndStopsSaving()
    {
        TestEnv env;
        platform::Paths::holdDataDir();
        QVERIFY(platform::saveFileAtomic(platform::Paths::dataFile("tmp2.brf"), "before"));
        QObject owner;
        int checks = 0;
        WatchInstanceLock(&owner, [&] {
            ++checks;
            return checks < 2 ? SingleInstance::Watch::Held : SingleInstance::Watch::Lost;
        });
        QTRY_VERIFY_WITH_TIMEOUT(!env.prompts.shown.isEmpty(), 10000);
        QCOMPARE(env.prompts.shown.size(), 1);
        QCOMPARE(env.prompts.shown.at(0).title, QStringLiteral("Malvorin Warning"));
        QCOMPARE(env.prompts.shown.at(0).text, DataFolderLostMessage(platform::Paths::dataDir()));
        QString error;
        QVERIFY(!platform::saveFileAtomic(platform::Paths::dataFile("tmp2.brf"), "after", &error));
        QCOMPARE(error, DataFolderLostMessage(platform::Paths::dataDir()));
        QCOMPARE(fileBytes(env.file("tmp2.brf")), QByteArray("before"));
        // Other folders are not this copy's business.
        QTemporaryDir elsewhere;
        QVERIFY(platform::saveFileAtomic(elsewhere.filePath("letter.txt"), "text"));
    }

    // Start-up removes the temporaries the program's own saves left, found
    // by their marked names, and nothing a person may have named: a real
    // start of the program over a data folder holding both.
    void startRemovesOnlyItsOwnTemporaries()
    {
        QTemporaryDir home, config;
        const QString autostart = config.filePath("autostart");
        QVERIFY(QDir().mkpath(autostart));
        const QByteArray book("\"Ann\"\r\n\"\"\r\n");
        QVERIFY(writeBytes(home.filePath("address1.dat"), book));

        // Copies people make, and what other programs leave.
        const QStringList theirs{
            "address1.dat.2024v1", "address1.dat.copy01", "Msg.txt.old123", "tmp2.brf.June24",
            "settings.ini.bak001", "weekly.rtf.August", "address1.dat.Backup", "address1.dat.bak",
            "address1.dat~", "Vazno.rtf.orig", "tmp1.brf.OLDONE", "address1.dat.backup",
            "address1.dat.ZLIkcQ", "tmp2.brf.a1b2c3", "settings.ini.AbCdEf", ".address1.dat.swp",
            "tmp2.brf.damaged-20260101-101010", "address1tmp.dat", "letter.rtf",
            // The marker without the rest of the shape.
            ".address1.dat.malvorin-save-x", "address1.dat.malvorin-save-12-abcdef",
            ".address1.dat.malvorin-save-12-abcdefg", ".address1.dat.malvorin-save--abcdef"};
        for (const QString &name : theirs)
            QVERIFY(writeBytes(home.filePath(name), "theirs"));

        // A save another running process is making here right now (this
        // test is that process) stays too.
        const QString running = platform::saveTemporaryName("letter.rtf", QCoreApplication::applicationPid(), "run123");
        QVERIFY(writeBytes(home.filePath(running), "half"));
        // A link with our name: what it points to is never touched.
        QTemporaryDir outside;
        QVERIFY(writeBytes(outside.filePath("precious"), "keep"));
        const QString link = platform::saveTemporaryName("tmp1.brf", 999999999, "lnk000");
        QVERIFY(QFile::link(outside.filePath("precious"), home.filePath(link)));

        // A data file that is a link (kept in another folder, say synced
        // elsewhere): its saves go where it points, their temporaries too.
        QTemporaryDir linked;
        QVERIFY(writeBytes(linked.filePath("tmp1.brf"), " 1  1 \r\n\r\n"));
        QVERIFY(QFile::link(linked.filePath("tmp1.brf"), home.filePath("tmp1.brf")));
        const QStringList theirsThere{"tmp1.brf.bak", ".tmp1.brf.malvorin-save-x", "notes.txt"};
        for (const QString &name : theirsThere)
            QVERIFY(writeBytes(linked.filePath(name), "theirs"));
        const QString runningThere = platform::saveTemporaryName("tmp1.brf", QCoreApplication::applicationPid(), "run456");
        QVERIFY(writeBytes(linked.filePath(runningThere), "half"));

        // Real leftovers: saves killed half way.
        const QStringList killedSaves{home.filePath("address1.dat"), home.filePath("tmp2.brf"),
                                      home.filePath("Vazno.rtf"), home.filePath("letter.rtf"),
                                      autostart + "/malvorin.desktop", home.filePath("tmp1.brf")};
        QStringList ours;
        for (const QString &path : killedSaves) {
            // Where the save writes: a link's target's folder.
            const QFileInfo written(QFileInfo(path).isSymLink() ? QFileInfo(path).symLinkTarget() : path);
            const QString folder = written.absolutePath();
            const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            QProcess probe;
            probe.start(QStringLiteral(SAVE_PROBE), {path, "300000"});
            QVERIFY(probe.waitForStarted());
            QVERIFY2(waitForLine(probe, "mid-save"), qPrintable(path));
            probe.kill();
            QVERIFY(probe.waitForFinished());
            QStringList after = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            for (const QString &b : before)
                after.removeAll(b);
            QCOMPARE(after.size(), 1);
            QVERIFY2(platform::isInterruptedSave(after.first()), qPrintable(after.first()));
            ours << folder + "/" + after.first();
        }
        QCOMPARE(fileBytes(home.filePath("address1.dat")), book);

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MALVORIN_HOME", home.path());
        env.insert("XDG_CONFIG_HOME", config.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(MALVORIN_PROGRAM));
        QVERIFY(program.waitForStarted());
        // SIGTERM is taken through the event loop, which runs after the
        // start's clean-up: once the program catches it, ending it with it
        // shows the start is through.
        QTRY_VERIFY_WITH_TIMEOUT(catchesSigterm(program.processId()), 20000);
        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);

        for (const QString &path : ours)
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        for (const QString &name : theirs)
            QVERIFY2(fileBytes(home.filePath(name)) == "theirs", qPrintable(name));
        QCOMPARE(fileBytes(home.filePath(running)), QByteArray("half"));
        QVERIFY(QFileInfo(home.filePath(link)).isSymLink());
        QCOMPARE(fileBytes(outside.filePath("precious")), QByteArray("keep"));
        QCOMPARE(fileBytes(home.filePath("address1.dat")), book);
        for (const QString &name : theirsThere)
            QVERIFY2(fileBytes(linked.filePath(name)) == "theirs", qPrintable(name));
        QCOMPARE(fileBytes(linked.filePath(runningThere)), QByteArray("half"));
        QVERIFY(QFileInfo(home.filePath("tmp1.brf")).isSymLink());
        QCOMPARE(fileBytes(linked.filePath("tmp1.brf")), QByteArray(" 1  1 \r\n\r\n"));
    }

    // The settings file apart from the data (as without MALVORIN_HOME):
    // its folder is cleaned the same way.
    void settingsFolderApartIsCleanedToo()
    {
        TestEnv env;
        QTemporaryDir config; // not the user's own login start folder
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        const QString settingsDir = QFileInfo(platform::Paths::settingsFile()).absolutePath();
        QVERIFY(settingsDir != platform::Paths::dataDir());
        const QString ours = platform::saveTemporaryName("settings.ini", 999999999, "a1b2c3");
        QVERIFY(writeBytes(settingsDir + "/" + ours, "half"));
        QVERIFY(writeBytes(settingsDir + "/settings.ini.backup", "theirs"));
        QVERIFY(writeBytes(env.file("tmp2.brf.June24"), "theirs"));
        QCOMPARE(RemoveInterruptedSaves(), QStringList{ours});
        QCOMPARE(fileBytes(settingsDir + "/settings.ini.backup"), QByteArray("theirs"));
        QCOMPARE(fileBytes(env.file("tmp2.brf.June24")), QByteArray("theirs"));
        qunsetenv("XDG_CONFIG_HOME");
    }

    // A save still leaves no temporary of its own behind.
    void saveLeavesOnlyTheFile()
    {
        TestEnv env;
        QVERIFY(platform::saveFileAtomic(env.file("tmp2.brf"), "old"));
        QVERIFY(platform::saveFileAtomic(env.file("tmp2.brf"), "new"));
        QCOMPARE(QDir(platform::Paths::dataDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"tmp2.brf"});
        QCOMPARE(fileBytes(env.file("tmp2.brf")), QByteArray("new"));
    }

    void perUserFolderIsNotDoubled()
    {
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        QCOMPARE(platform::Paths::perUserDataDir(), data.path() + "/Malvorin");
        qunsetenv("XDG_DATA_HOME");
        const QString home = QDir::homePath();
        QCOMPARE(platform::Paths::perUserDataDir(), home + "/.local/share/Malvorin");
    }

    void earlierDoubledFolderMovesUp()
    {
        QTemporaryDir data;
        const QString dir = data.path() + "/Malvorin";
        QVERIFY(QDir().mkpath(dir + "/Malvorin"));
        QVERIFY(platform::saveFileAtomic(dir + "/Malvorin/tmp2.brf", "earlier reminders"));
        QVERIFY(platform::saveFileAtomic(dir + "/Malvorin/address1.dat", "earlier book"));
        QVERIFY(platform::saveFileAtomic(dir + "/address1.dat", "newer book"));
        platform::Paths::bringInEarlierPerUserFiles(dir);
        QCOMPARE(fileBytes(dir + "/tmp2.brf"), QByteArray("earlier reminders"));
        // A file already in the new place is never replaced; the old one stays.
        QCOMPARE(fileBytes(dir + "/address1.dat"), QByteArray("newer book"));
        QCOMPARE(fileBytes(dir + "/Malvorin/address1.dat"), QByteArray("earlier book"));
        QVERIFY(!QFileInfo::exists(dir + "/Malvorin/tmp2.brf"));
    }
};

QTEST_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
