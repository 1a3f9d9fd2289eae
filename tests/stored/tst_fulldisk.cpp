// Every save of the user's data on a full disk: the message gives the real
// reason, the old file stays whole, no temporary is left and the change is
// still there to save later. On a real small file system that is full (a
// tmpfs mounted in a user namespace of its own, where the machine allows
// one) and with the write failing through the save's seam everywhere.
#include "TestEnv.h"
#include "helper_roads.h"
#include "address/AddressFile.h"
#include "address/AddressList.h"
#include "address/AddressRecord.h"
#include "core/Forms.h"
#include "core/GridFile.h"
#include "core/GridModel.h"
#include "core/frmStart.h"
#include "notes/NotesDocument.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "reminder/ReminderContent.h"
#include "richtext/RichTextBox.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cerrno>
#include <unistd.h>

namespace {

// Set in the process that runs inside the namespace: the full tmpfs.
QString realFullDisk() { return qEnvironmentVariable("MALVORIN_FULL_DISK"); }

// The seam's disk: half of the first write goes in, then it is full.
int s_writes = 0;
long nearlyFullWrite(int fd, const void *data, unsigned long size)
{
    if (s_writes++ == 0)
        return long(::write(fd, data, size / 2));
    errno = ENOSPC;
    return -1;
}

// The data folder on a full disk for one test row.
struct FullDisk {
    explicit FullDisk(TestEnv &)
    {
        if (!realFullDisk().isEmpty()) {
            dir = realFullDisk();
            QDir d(dir);
            for (const QString &f : d.entryList(QDir::Files | QDir::Hidden))
                d.remove(f);
            platform::Paths::setDataDir(dir);
        } else {
            dir = platform::Paths::dataDir();
        }
    }
    ~FullDisk() { platform::setSaveCalls(nullptr); }

    // Fills what is left of the disk (or makes every write run out).
    bool fill()
    {
        if (realFullDisk().isEmpty()) {
            static const platform::SaveCalls calls{nearlyFullWrite, ::fsync, ::close};
            s_writes = 0;
            platform::setSaveCalls(&calls);
            return true;
        }
        QFile filler(dir + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        // Down to the last byte.
        while (filler.write("f", 1) == 1) {
        }
        return true;
    }

    // What the folder holds besides the filler.
    QStringList files() const
    {
        QStringList all = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
        all.removeAll(QStringLiteral("filler"));
        return all;
    }

    QString dir;
};

} // namespace

class TestFullDisk : public QObject {
    Q_OBJECT
private slots:
    void everySaveSaysTheDiskIsFull_data()
    {
        addDataFileRoads();
    }
    void everySaveSaysTheDiskIsFull()
    {
        QFETCH(QString, road);
        QFETCH(QString, file);
        TestEnv env;
        FullDisk disk(env);
        const QString path = platform::Paths::dataFile(file);
        // The old file, as the program wrote it.
        QVERIFY(writeOldFile(road, path));
        const QByteArray old = fileBytes(path);

        RoadWindows windows;
        const QStringList before = disk.files();
        QVERIFY(before.contains(file));
        QVERIFY(disk.fill());
        QString change;
        const bool saved = changeAndSave(windows, road, path, &change);
        QVERIFY(!saved);
        const QStringList shown = env.prompts.messages();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().contains(file) && shown.first().contains(QStringLiteral("\nthe disk is full")),
                 qPrintable(shown.first()));
        QCOMPARE(fileBytes(path), old);
        // No temporary left, nothing else written.
        QCOMPARE(disk.files(), before);
        QVERIFY2(change.contains(QStringLiteral("new")), qPrintable(change));
    }

    // The same roads on a real full file system: this test runs the one
    // above again in a process of its own, in a user and mount namespace
    // with a small tmpfs as the data folder.
    void onARealFullDisk()
    {
        if (!realFullDisk().isEmpty())
            QSKIP("this process is the one inside");
        const QString unshare = QStandardPaths::findExecutable("unshare");
        if (unshare.isEmpty())
            QSKIP("no unshare here");
        QTemporaryDir mount;
        const QString script = QStringLiteral("mount -t tmpfs -o size=256k tmpfs \"$0\" || exit 77; exec \"$@\"");
        {
            QProcess probe;
            probe.start(unshare, {"-rm", "sh", "-c", script, mount.path(), "true"});
            if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
                QSKIP("this machine does not let a user mount a tmpfs of his own");
        }
        QProcess inside;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MALVORIN_FULL_DISK", mount.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        inside.setProcessEnvironment(env);
        inside.setProcessChannelMode(QProcess::MergedChannels);
        inside.start(unshare, {"-rm", "sh", "-c", script, mount.path(), QCoreApplication::applicationFilePath(),
                               "everySaveSaysTheDiskIsFull"});
        QVERIFY(inside.waitForFinished(240000));
        const QByteArray out = inside.readAll();
        QVERIFY2(inside.exitStatus() == QProcess::NormalExit && inside.exitCode() == 0, out.constData());
        QCOMPARE(out.count("PASS   : TestFullDisk::everySaveSaysTheDiskIsFull("), 6);
    }
};

QTEST_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
