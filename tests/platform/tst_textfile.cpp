#include "TestEnv.h"
#include "platform/TextFile.h"
#include "platform/Autostart.h"
#include "platform/Paths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {
// The failing system calls of one test row.
QString s_call;
int s_errnum = 0;
long failingWrite(int fd, const void *data, unsigned long size)
{
    if (s_call == "write") {
        errno = s_errnum;
        return -1;
    }
    if (s_call == "write nothing")
        return 0;
    if (s_call == "short write") {
        s_call = "write"; // the next write finds the disk full
        return long(::write(fd, data, size / 3));
    }
    if (s_call == "dribble") {
        // Now a few bytes, now an interruption.
        static int turn = 0;
        if (++turn % 3 == 0) {
            errno = EINTR;
            return -1;
        }
        return long(::write(fd, data, qMin<unsigned long>(size, 7)));
    }
    return long(::write(fd, data, size));
}
int failingFsync(int fd)
{
    if (s_call != "fsync")
        return ::fsync(fd);
    errno = s_errnum;
    return -1;
}
int failingClose(int fd)
{
    ::close(fd); // closed whatever the close reports, as the system does
    if (s_call != "close")
        return 0;
    errno = s_errnum;
    return -1;
}
// The folders whose fsync a save asked for, by device and inode.
QList<QPair<dev_t, ino_t>> s_syncedFolders;
int recordingFsync(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode))
        s_syncedFolders << qMakePair(st.st_dev, st.st_ino);
    return ::fsync(fd);
}
QPair<dev_t, ino_t> folderId(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return qMakePair(st.st_dev, st.st_ino);
}
} // namespace

class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << "Hello\r\nWorld" << QByteArray("Hello\r\nWorld");
        QTest::newRow("cp1252 letters") << QString::fromUtf8("Café Šž") << QByteArray("Caf\xe9 \x8a\x9e");
        QTest::newRow("cp1252 punctuation") << QString::fromUtf8("€ – — “x” ‘y’ … •")
                                            << QByteArray("\x80 \x96 \x97 \x93x\x94 \x91y\x92 \x85 \x95");
        QTest::newRow("no-break space") << QString::fromUtf8("a\u00a0b") << QByteArray("a\xa0" "b");
        QTest::newRow("đ is not in cp1252") << QString::fromUtf8("Đurđa") << QByteArray("\xef\xbb\xbf") + QString::fromUtf8("Đurđa").toUtf8();
        QTest::newRow("cyrillic needs utf-8") << QString::fromUtf8("Ђорђе") << QByteArray("\xef\xbb\xbf") + QString::fromUtf8("Ђорђе").toUtf8();
        QTest::newRow("mixed needs utf-8") << QString::fromUtf8("€ and 漢字") << QByteArray("\xef\xbb\xbf") + QString::fromUtf8("€ and 漢字").toUtf8();
        QTest::newRow("empty") << QString("") << QByteArray();
        // Windows-1252 bytes another reading would take for something else
        // are written as UTF-8 with a mark.
        const auto utf8 = [](const QString &t) { return QByteArray("\xef\xbb\xbf") + t.toUtf8(); };
        QTest::newRow("cp1252 that is valid UTF-8 stays cp1252") << QString::fromUtf8("CAFÉ–BAR") << QByteArray("CAF\xc9\x96" "BAR");
        QTest::newRow("cp1252 that reads as another real letter") << QString::fromUtf8("IRMÃ’S") << utf8(QString::fromUtf8("IRMÃ’S"));
        QTest::newRow("leading ÿþ") << QString::fromUtf8("ÿþx") << utf8(QString::fromUtf8("ÿþx"));
        QTest::newRow("leading ï»¿") << QString::fromUtf8("ï»¿x") << utf8(QString::fromUtf8("ï»¿x"));
        QTest::newRow("leading U+FEFF") << QString(QChar(0xFEFF)) + "x" << utf8(QString(QChar(0xFEFF)) + "x");
        QTest::newRow("é before a letter stays cp1252") << QString::fromUtf8("CAFÉ BAR") << QByteArray("CAF\xc9 BAR");
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(TextCodec::encode(text), bytes);
        QCOMPARE(TextCodec::decode(bytes), text);
    }

    void decodesWhatOthersWrote_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("utf-8 without bom") << QString::fromUtf8("Ђ€").toUtf8() << QString::fromUtf8("Ђ€");
        QTest::newRow("utf-16le bom") << QByteArray("\xff\xfe" "A\0\x10\x04", 6) << QString::fromUtf8("AА");
        QTest::newRow("utf-16be bom") << QByteArray("\xfe\xff\0A\x04\x10", 6) << QString::fromUtf8("AА");
        // Half a surrogate pair alone cannot be written back by any encoding.
        QTest::newRow("utf-16le, a lone surrogate") << QByteArray("\xff\xfe" "A\0\x61\xdf" "B\0", 8)
                                                    << QString::fromUtf8("A\uFFFDB");
        // Looks like a start of UTF-8 but is not: Windows-1252.
        QTest::newRow("invalid utf-8 is cp1252") << QByteArray("na\xefve \xc3") << QString::fromUtf8("naïve Ã");
        QTest::newRow("undefined cp1252 bytes kept") << QByteArray("\x81\x8d") << QString(QChar(0x81)) + QChar(0x8d);
    }
    void decodesWhatOthersWrote()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(TextCodec::decode(bytes), text);
    }

    // UTF-8 into which another editor put a Windows-1252 byte: the UTF-8
    // reads as UTF-8, the stray byte as Windows-1252, and the caller is told.
    // Windows-1252 text whose bytes only by chance form a UTF-8 sequence
    // stays Windows-1252, without a word.
    void mixedEncodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("mixed");
        QTest::newRow("UTF-8 names, one typed \u00e9") << QByteArray("Zo\xc3\xab M\xc3\xbcller, caf\xe9")
                                                  << QString::fromUtf8("Zo\u00eb M\u00fcller, caf\u00e9") << true;
        QTest::newRow("one of each") << QByteArray("Zo\xc3\xab \x80") << QString::fromUtf8("Zo\u00eb \u20ac") << true;
        QTest::newRow("UTF-8 mark and a stray byte") << QByteArray("\xef\xbb\xbfZo\xc3\xab caf\xe9")
                                                     << QString::fromUtf8("Zo\u00eb caf\u00e9") << true;
        QTest::newRow("valid UTF-8") << QByteArray("Zo\xc3\xab") << QString::fromUtf8("Zo\u00eb") << false;
        QTest::newRow("plain Windows-1252") << QByteArray("caf\xe9 na\xefve") << QString::fromUtf8("caf\u00e9 na\u00efve") << false;
        QTest::newRow("German quotes after \u00df") << QByteArray("\x84Stra\xdf\x93")
                                                << QString::fromUtf8("\u201eStra\u00df\u201c") << false;
        QTest::newRow("capital before a dash") << QByteArray("\xc2\x96 \xe9") << QString::fromUtf8("\u00c2\u2013 \u00e9") << false;
        QTest::newRow("more strays than UTF-8") << QByteArray("\xc3\xa9 \xe9 \xe8") << QString::fromUtf8("\u00c3\u00a9 \u00e9 \u00e8") << false;
        QTest::newRow("cut UTF-8 sequence") << QByteArray("Zo\xc3\xab M\xc3\xbcller \xe2\x82")
                                            << QString::fromUtf8("Zo\u00eb M\u00fcller \u00e2\u201a") << true;
        // Windows-1252 whose capitals (or small accented letters) before
        // closing quotes, dashes and the like form UTF-8: never mixed.
        QTest::newRow("capital before a closing quote") << QByteArray("\x93" "CAF\xc9\x94")
                                                       << QString::fromUtf8("\u201cCAF\u00c9\u201d") << false;
        QTest::newRow("with a UTF-8 look elsewhere") << QByteArray("\x93" "CAF\xc9\x94 Zo\xc3\xab M\xc3\xbcller")
                                                    << QString::fromUtf8("\u201cCAF\u00c9\u201d Zo\u00c3\u00ab M\u00c3\u00bcller") << false;
        QTest::newRow("small letter before a quote and an ellipsis") << QByteArray("\x84" "caf\xe9\x94\x85")
                                                                    << QString::fromUtf8("\u201ecaf\u00e9\u201d\u2026") << false;
        QTest::newRow("Portuguese capital \u00c3 before a quote") << QByteArray("\x93IRM\xc3\x94")
                                                                 << QString::fromUtf8("\u201cIRM\u00c3\u201d") << false;
        QTest::newRow("UTF-8 quotes and a stray byte") << QByteArray("\xe2\x80\x9cZo\xc3\xab\xe2\x80\x9d caf\xe9")
                                                      << QString::fromUtf8("\u201cZo\u00eb\u201d caf\u00e9") << true;
    }
    void mixedEncodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, mixed);
        bool found = !mixed;
        QCOMPARE(TextCodec::decode(bytes, &found), text);
        QCOMPARE(found, mixed);
        QCOMPARE(TextCodec::decode(bytes), text);
    }

    // Folders the program makes (the data folder, the login start folder)
    // outlast a power cut with the first file saved into them: that save
    // syncs the folder, and each folder made above it into the one above,
    // up to the first that was there. Later saves sync the folder alone.
    void newFoldersOutlastAPowerCut()
    {
        TestEnv env;
        QTemporaryDir root;
        const platform::SaveCalls recording{[](int fd, const void *d, unsigned long n) { return long(::write(fd, d, n)); },
                                            recordingFsync, ::close};
        setSaveCalls(&recording);
        const QString data = root.filePath("a/b/data");
        Paths::setDataDir(data);
        s_syncedFolders.clear();
        QVERIFY(saveFileAtomic(Paths::dataFile("tmp2.brf"), " 1  1 \r\n\r\n"));
        QCOMPARE(s_syncedFolders, (QList<QPair<dev_t, ino_t>>{folderId(data), folderId(root.filePath("a/b")),
                                                               folderId(root.filePath("a")), folderId(root.path())}));
        s_syncedFolders.clear();
        QVERIFY(saveFileAtomic(Paths::dataFile("tmp1.brf"), " 1  1 \r\n\r\n"));
        QCOMPARE(s_syncedFolders, (QList<QPair<dev_t, ino_t>>{folderId(data)}));

        // The login start entry into a configuration folder not there yet.
        qputenv("XDG_CONFIG_HOME", root.filePath("config").toUtf8());
        s_syncedFolders.clear();
        QString error;
        const bool written = Autostart::enable("/opt/m/malvorin", &error);
        qunsetenv("XDG_CONFIG_HOME");
        setSaveCalls(nullptr);
        QVERIFY2(written, qPrintable(error));
        QCOMPARE(s_syncedFolders, (QList<QPair<dev_t, ino_t>>{folderId(root.filePath("config/autostart")),
                                                               folderId(root.filePath("config")), folderId(root.path())}));
    }

    void fileRoundTrip()
    {
        TestEnv env;
        const QString path = env.file("Msg.txt");
        const QString text = QString::fromUtf8("Wake up — ☀ Ђ\r\nline two");
        QVERIFY(writeTextFile(path, text));
        QString back;
        QVERIFY(readTextFile(path, &back));
        QCOMPARE(back, text);
        QString err;
        QVERIFY(!readTextFile(env.file("missing.txt"), &back, &err));
        QVERIFY(!err.isEmpty());
    }

    void failedSaveLeavesOldFileWhole()
    {
        TestEnv env;
        const QString path = env.file("tmp2.brf");
        const QByteArray old("3 1\r\n\r\nkey\r\ntext\r\n");
        QVERIFY(saveFileAtomic(path, old));
        QString err;
        {
            WriteLimit limit(64); // the disk is full after 64 bytes
            QVERIFY(!saveFileAtomic(path, QByteArray(100000, 'x'), &err));
            // A small file the disk cannot hold whole fails too (no buffer
            // may hide the short write).
            QVERIFY(!saveFileAtomic(path, QByteArray(80, 'y'), &err));
        }
        QVERIFY(!err.isEmpty());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), old);
        // No temporary file is left beside it.
        QCOMPARE(QDir(env.file("")).entryList(QDir::Files), QStringList{"tmp2.brf"});
        // A save into a folder that does not exist fails too, and says so.
        QVERIFY(!saveFileAtomic(env.file("no/such/folder/x.txt"), "x", &err));
    }

    // A write, fsync or close that fails: the save fails with that error's
    // reason, the old file is whole and no temporary is left.
    void failingCallFailsTheSave_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("errnum");
        QTest::addColumn<QString>("reason");
        QTest::newRow("write: disk full") << "write" << ENOSPC << "the disk is full";
        QTest::newRow("write: short, then disk full") << "short write" << ENOSPC << "the disk is full";
        QTest::newRow("write: nothing taken, no error") << "write nothing" << 0 << "the disk is full";
        QTest::newRow("write: quota") << "write" << EDQUOT << "disk quota exceeded";
        QTest::newRow("fsync: quota") << "fsync" << EDQUOT << "disk quota exceeded";
        QTest::newRow("fsync: disk full") << "fsync" << ENOSPC << "the disk is full";
        QTest::newRow("fsync: i/o error") << "fsync" << EIO << saveErrorText(EIO);
        QTest::newRow("close: quota") << "close" << EDQUOT << "disk quota exceeded";
        QTest::newRow("close: i/o error") << "close" << EIO << saveErrorText(EIO);
    }
    void failingCallFailsTheSave()
    {
        QFETCH(QString, call);
        QFETCH(int, errnum);
        QFETCH(QString, reason);
        TestEnv env;
        const QString path = env.file("address1.dat");
        const QByteArray old("\"Ann\"\r\n");
        QVERIFY(saveFileAtomic(path, old));
        s_call = call;
        s_errnum = errnum;
        const SaveCalls calls{failingWrite, failingFsync, failingClose};
        setSaveCalls(&calls);
        QString err;
        const bool saved = saveFileAtomic(path, QByteArray(5000, 'x'), &err);
        setSaveCalls(nullptr);
        QVERIFY(!saved);
        QCOMPARE(err, reason);
        QCOMPARE(fileBytes(path), old);
        QCOMPARE(QDir(env.file("")).entryList(QDir::Files | QDir::Hidden), QStringList{"address1.dat"});
    }

    // Writes the system cuts short or interrupts still save every byte.
    void shortAndInterruptedWritesSaveEverything()
    {
        TestEnv env;
        const QString path = env.file("tmp1.brf");
        QByteArray bytes;
        for (int i = 0; i < 3000; ++i)
            bytes += char('a' + i % 26);
        s_call = "dribble";
        const SaveCalls calls{failingWrite, failingFsync, failingClose};
        setSaveCalls(&calls);
        const bool saved = saveFileAtomic(path, bytes);
        setSaveCalls(nullptr);
        QVERIFY(saved);
        QCOMPARE(fileBytes(path), bytes);
    }

    // A data file that is a link: the file it points to gets the bytes and
    // keeps its permissions, the link stays a link, nothing is left over.
    void linkedFileIsSavedWhereItPoints()
    {
        TestEnv env;
        QTemporaryDir elsewhere;
        QVERIFY(QDir().mkpath(elsewhere.filePath("sub")));
        const QString real = elsewhere.filePath("sub/book.dat");
        QVERIFY(writeBytes(real, "old"));
        QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QFile::link(real, elsewhere.filePath("hop")));  // a chain of two links
        QVERIFY(QFile::link(elsewhere.filePath("hop"), env.file("address1.dat")));
        QString err;
        QVERIFY2(saveFileAtomic(env.file("address1.dat"), "new", &err), qPrintable(err));
        QVERIFY(QFileInfo(env.file("address1.dat")).isSymLink());
        QVERIFY(QFileInfo(elsewhere.filePath("hop")).isSymLink());
        QCOMPARE(fileBytes(real), QByteArray("new"));
        // Owner, group and others as they were (the user's own bits depend on who runs this).
        QCOMPARE(int(QFile::permissions(real)) & 0x7077, int(QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(QDir(elsewhere.filePath("sub")).entryList(QDir::Files | QDir::Hidden), QStringList{"book.dat"});
        QCOMPARE(QDir(env.file("")).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"address1.dat"});
    }

    // The temporary's name is one that start-up can tell for ours.
    void temporaryNamesAreMarked_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ours");
        QTest::newRow("ours") << saveTemporaryName("address1.dat", 4242, "a1b2c3") << true;
        QTest::newRow("ours, a long name cut") << saveTemporaryName(QString(300, QChar(0x0416)), 7, "zzzzzz") << true;
        QTest::newRow("a copy with a chosen word") << "address1.dat.Backup" << false;
        QTest::newRow("six letters and digits") << "address1.dat.2024v1" << false;
        QTest::newRow("six letters") << "address1.dat.ZLIkcQ" << false;
        QTest::newRow("no process id") << ".address1.dat.malvorin-save--a1b2c3" << false;
        QTest::newRow("seven letters") << ".address1.dat.malvorin-save-1-a1b2c3d" << false;
        QTest::newRow("no dot before") << "address1.dat.malvorin-save-1-a1b2c3" << false;
    }
    void temporaryNamesAreMarked()
    {
        QFETCH(QString, name);
        QFETCH(bool, ours);
        QCOMPARE(isInterruptedSave(name), ours);
        QVERIFY(QFile::encodeName(name).size() <= 255);
    }

    void damagedFileIsCopiedAsideOnce()
    {
        TestEnv env;
        const QString path = env.file("Vazno.rtf");
        QVERIFY(saveFileAtomic(path, "not rtf at all"));
        const QString copy = keepDamagedCopy(path);
        QVERIFY(!copy.isEmpty());
        QCOMPARE(keepDamagedCopy(path).isEmpty(), false);
        QFile f(copy);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("not rtf at all"));
        QVERIFY(keepDamagedCopy(env.file("missing")).isEmpty());
    }
};

QTEST_MAIN(TestTextFile)
#include "tst_textfile.moc"
