// One data folder, one program: the lock found by the folder's canonical
// path whatever way the folder is named, a lock that never goes stale the
// wrong way; the temporaries of killed saves cleared; the per-user folder.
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

        // Another copy's lock file put in place of ours.
        QVERIFY(QFile::remove(first.heldPath()));
        {
            SingleInstance other(SingleInstance::lockPathFor(moved));
            QVERIFY(other.acquire());
            QCOMPARE(first.check(platform::Paths::dataDir()), W::Lost);
        }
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

    // Only the temporaries of the program's own files go, nothing else.
    void interruptedSavesRemovedAtStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        QTest::newRow("address book") << "address1.dat.ZLIkcQ" << true;
        QTest::newRow("remind list") << "tmp2.brf.a1b2c3" << true;
        QTest::newRow("priority list") << "tmp1.brf.Q9X0ab" << true;
        QTest::newRow("to-do") << "Vazno.rtf.0aZ9bY" << true;
        QTest::newRow("settings") << "settings.ini.AbCdEf" << true;
        QTest::newRow("print copy") << "address1tmp.dat.x7Y8z9" << true;
        QTest::newRow("a word someone chose") << "address1.dat.backup" << false;
        QTest::newRow("a word in capitals") << "address1.dat.OLDONE" << false;
        QTest::newRow("seven characters") << "address1.dat.ZLIkcQq" << false;
        QTest::newRow("five characters") << "address1.dat.ZLIkc" << false;
        QTest::newRow("not a letter") << "address1.dat.ZL-kcQ" << false;
        QTest::newRow("someone else's file") << "letter.rtf.ZLIkcQ" << false;
        QTest::newRow("the data file itself") << "address1.dat" << false;
        QTest::newRow("a damaged copy kept aside") << "tmp2.brf.damaged-20260101-101010" << false;
    }
    void interruptedSavesRemovedAtStart()
    {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        TestEnv env;
        QVERIFY(writeBytes(env.file("address1.dat"), "\"Ann\"\r\n"));
        QVERIFY(writeBytes(env.file(name), "half a save"));
        const QStringList gone = RemoveInterruptedSaves();
        QCOMPARE(gone, removed ? QStringList{name} : QStringList());
        QCOMPARE(QFile::exists(env.file(name)), !removed);
        if (name != "address1.dat")
            QCOMPARE(fileBytes(env.file("address1.dat")), QByteArray("\"Ann\"\r\n"));
    }

    void interruptedSaveLinksAndFoldersStay()
    {
        TestEnv env;
        QTemporaryDir outside;
        QVERIFY(writeBytes(outside.filePath("precious"), "keep"));
        QVERIFY(writeBytes(env.file("x"), "x"));
        QVERIFY(QFile::link(outside.filePath("precious"), env.file("tmp2.brf.Ab12Cd")));
        QVERIFY(QDir().mkpath(env.file("tmp1.brf.Ab12Cd")));
        QCOMPARE(RemoveInterruptedSaves(), QStringList());
        QCOMPARE(fileBytes(outside.filePath("precious")), QByteArray("keep"));
        QVERIFY(QFileInfo(env.file("tmp1.brf.Ab12Cd")).isDir());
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
