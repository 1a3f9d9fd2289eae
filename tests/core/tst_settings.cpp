/*
 * Tests the settings layer: GetRegSetting and SaveRegSetting over platform::SettingsStore, kept in
 * the file at platform::Paths::settingsFile. It covers first-run defaults, round trips with names
 * matched regardless of letter case, a typed integer value, recovery from a damaged file, and
 * leftover versus live lock files. It also covers four processes writing one file at once and
 * machine-wide values kept apart from per-user ones. Each test makes its own TestEnv, and reload
 * makes the store read the file afresh, as a new run would.
 */
#include "TestEnv.h"
#include "core/Settings.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// Every setting the program reads, with the default its reader passes.
struct SettingRow {
    // The section, the value name, the default its reader passes, and the root path, spelled as
    // that reader spells it.
    const char *section, *value, *def, *rootPath;
};
// The Slova rows use the root "Software" and the rest use "SOFTWARE"; both spellings must resolve.
static const SettingRow kTable[] = {
    {"Reg", "Start", "0", "SOFTWARE"},     {"Reg", "1st", "True", "SOFTWARE"},
    {"Reg", "2nd", "False", "SOFTWARE"},   {"Reg", "Vreme", "0", "SOFTWARE"},
    {"Media", "Player1", "False", "SOFTWARE"}, {"Media", "Player2", "True", "SOFTWARE"},
    {"RT1", "FN", "Arial", "SOFTWARE"},    {"RT1", "FS", "8", "SOFTWARE"},
    {"RT2", "FN", "Arial", "SOFTWARE"},    {"RT2", "FS", "8", "SOFTWARE"},
    {"Telefon", "Puta", "", "SOFTWARE"},   {"Slova", "Imslova", "Arial", "Software"},
    {"Slova", "Vslova", "10", "Software"},
};

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void firstRunGivesEveryDefault()
    {
        TestEnv env;
        // With an empty store, every read returns its own default unchanged, including Telefon's
        // empty default.
        for (const SettingRow &r : kTable)
            QCOMPARE(GetRegSetting("Malvorin", r.section, r.value, r.def, HKEY_CURRENT_USER, r.rootPath).toString(),
                     QString::fromLatin1(r.def));
    }

    void roundTripAndLetterCase_data()
    {
        QTest::addColumn<QString>("writeSection");
        QTest::addColumn<QString>("writeName");
        QTest::addColumn<QString>("writeRoot");
        QTest::addColumn<QString>("readSection");
        QTest::addColumn<QString>("readName");
        QTest::addColumn<QString>("readRoot");
        QTest::addColumn<QString>("value");
        QTest::newRow("same names") << "Reg" << "Start" << "SOFTWARE" << "Reg" << "Start" << "SOFTWARE" << "1";
        QTest::newRow("root path spelled two ways") << "Slova" << "Imslova" << "SOFTWARE" << "Slova" << "Imslova" << "Software" << "Tahoma";
        // Written in lower case and read in upper case, across section, name and root.
        QTest::newRow("section and value in other case") << "rt2" << "fn" << "software" << "RT2" << "FN" << "SOFTWARE" << "Courier New";
        QTest::newRow("empty text stays empty") << "Telefon" << "Puta" << "SOFTWARE" << "TELEFON" << "PUTA" << "SOFTWARE" << "";
        QTest::newRow("non-Latin text") << "Reg" << "Vreme" << "SOFTWARE" << "Reg" << "Vreme" << "SOFTWARE" << QString::fromUtf8("Ћирилица €");
        QTest::newRow("separators in the value") << "Media" << "Player1" << "SOFTWARE" << "Media" << "Player1" << "SOFTWARE" << "a,b;c=d\\e/f";
    }
    void roundTripAndLetterCase()
    {
        QFETCH(QString, writeSection);
        QFETCH(QString, writeName);
        QFETCH(QString, writeRoot);
        QFETCH(QString, readSection);
        QFETCH(QString, readName);
        QFETCH(QString, readRoot);
        QFETCH(QString, value);
        TestEnv env;
        QVERIFY(SaveRegSetting("Malvorin", writeSection, writeName, value, HKEY_CURRENT_USER, writeRoot));
        QCOMPARE(GetRegSetting("Malvorin", readSection, readName, "default", HKEY_CURRENT_USER, readRoot).toString(), value);
        // Another window (or a new run) reading it afresh sees the same.
        platform::SettingsStore::reload();
        QCOMPARE(GetRegSetting("malvorin", readSection, readName, "default", HKEY_CURRENT_USER, readRoot).toString(), value);
        // Writing in another case updates the one value, never a twin.
        SaveRegSetting("Malvorin", readSection.toLower(), readName.toUpper(), "second", HKEY_CURRENT_USER, readRoot.toLower());
        QCOMPARE(GetRegSetting("Malvorin", writeSection, writeName, "default", HKEY_CURRENT_USER, writeRoot).toString(),
                 QStringLiteral("second"));
    }

    void numberStoredByHandReadsAsInteger()
    {
        TestEnv env;
        // The raw "#int:1" form must come back as an int QVariant holding 1, not as that text.
        platform::SettingsStore::write("SOFTWARE/Malvorin/Reg", "Start", "#int:1");
        const QVariant v = GetRegSetting("Malvorin", "Reg", "Start", "0");
        QCOMPARE(v.typeId(), int(QMetaType::Int));
        QCOMPARE(v.toInt(), 1);
    }

    void damagedStoreFallsBackToDefaults()
    {
        TestEnv env;
        QFile f(platform::Paths::settingsFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // These bytes make the file unreadable as settings; after reload, reads give their
        // defaults and a later write still succeeds.
        f.write("\xff\xfe[[[garbage\n\x01\x02=\n[Reg\nStart");
        f.close();
        platform::SettingsStore::reload();
        QCOMPARE(regText("Reg", "Start", "0"), QStringLiteral("0"));
        QCOMPARE(regText("Media", "Player2", "True"), QStringLiteral("True"));
        // And it can be written again.
        regSave("Reg", "Vreme", "4");
        QCOMPARE(regText("Reg", "Vreme", "0"), QStringLiteral("4"));
    }

    // A lock a settings write killed half way left beside the file (QSettings'
    // own, its owner gone) never delays the next write, however young.
    void leftSettingsLockDoesNotDelayAWrite_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("ageSeconds");
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        QTest::newRow("empty, 30 s old") << QByteArray() << 30;
        QTest::newRow("empty, just made") << QByteArray() << 0;
        QTest::newRow("cut off") << QByteArray("12") << 0;
        QTest::newRow("garbage") << QByteArray("\xff\xfe not a lock") << 0;
        // Names PID 999999999 on this host; the row expects no such process to be running.
        QTest::newRow("owner of this machine gone") << "999999999\nmalvorin\n" + host + "\n" << 0;
    }
    void leftSettingsLockDoesNotDelayAWrite()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, ageSeconds);
        TestEnv env;
        // This first save creates the settings file before the lock is planted beside it.
        regSave("Reg", "Start", "0");
        const QString lock = platform::Paths::settingsFile() + ".lock";
        QVERIFY(writeBytes(lock, contents));
        QFile f(lock);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The modification time is set back by ageSeconds, so both an old-looking and a just-made
        // lock are tried.
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
        f.close();
        QElapsedTimer t;
        t.start();
        QVERIFY(SaveRegSetting("Malvorin", "Reg", "Start", "1", HKEY_CURRENT_USER, "SOFTWARE"));
        // Not a measure of speed: QLockFile waits 30 s on such a lock.
        QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
        platform::SettingsStore::reload();
        QCOMPARE(regText("Reg", "Start", "0"), QStringLiteral("1"));
        // The save also leaves no lock file behind.
        QVERIFY(!QFile::exists(lock));
    }

    // A lock a live process holds, or one naming a running process of this
    // machine, is left to QLockFile.
    void liveSettingsLockStays()
    {
        TestEnv env;
        regSave("Reg", "Start", "0");
        const QString lock = platform::Paths::settingsFile() + ".lock";
        {
            QLockFile held(lock);
            // A QLockFile held by this process is live: removeOwnerlessLock refuses and the file
            // stays.
            QVERIFY(held.tryLock(0));
            QVERIFY(!platform::SettingsStore::removeOwnerlessLock());
            QVERIFY(QFile::exists(lock));
        }
        // Made and not yet filled by its owner, who holds it.
        QVERIFY(writeBytes(lock, QByteArray()));
        const int fd = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        // An empty lock file under an exclusive flock counts as held. Once the descriptor is
        // closed, the same call removes the file and returns true.
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        QVERIFY(!platform::SettingsStore::removeOwnerlessLock());
        QVERIFY(QFile::exists(lock));
        ::close(fd);
        QVERIFY(platform::SettingsStore::removeOwnerlessLock());
        QVERIFY(!QFile::exists(lock));
        // Naming this very process.
        QVERIFY(writeBytes(lock, QByteArray::number(QCoreApplication::applicationPid()) + "\ntst_settings\n"
                                     + QSysInfo::machineHostName().toUtf8() + "\n"));
        // A lock naming this running process on this host is left in place; the test then deletes
        // it itself.
        QVERIFY(!platform::SettingsStore::removeOwnerlessLock());
        QVERIFY(QFile::exists(lock));
        QFile::remove(lock);
    }

    // Copies of the program on other data folders share one settings file:
    // four writing 3,000 values into it at the same time, none loses
    // another's value, and no lock is left behind; 20 rounds.
    void concurrentWritersLoseNothing_data()
    {
        QTest::addColumn<int>("round");
        // Each row reruns the same race, so an intermittent loss has twenty chances to show up.
        for (int round = 1; round <= 20; ++round)
            QTest::newRow(qPrintable(QStringLiteral("round %1").arg(round))) << round;
    }
    void concurrentWritersLoseNothing()
    {
        TestEnv env;
        // In memory where the system offers it: every write syncs the file,
        // and the race is in the locking, not on the disk.
        QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/malvorin-XXXXXX")
                                                                             : QString());
        QVERIFY(dir.isValid());
        const QString file = dir.filePath("Malvorin.ini");
        // 3000 / 4 gives 750 values per writer. The w0_ to w3_ prefixes keep the names distinct,
        // so the file should end with exactly 3000.
        const int writers = 4, keys = 3000;
        std::vector<std::unique_ptr<QProcess>> running;
        for (int w = 0; w < writers; ++w) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // SETTINGS_PROBE is given the file, the prefix and the count; it runs as a separate
            // process, so the locking is tested across processes.
            p->start(QStringLiteral(SETTINGS_PROBE), {file, QStringLiteral("w%1_").arg(w), QString::number(keys / writers)});
            QVERIFY(p->waitForStarted());
            running.push_back(std::move(p));
        }
        for (auto &p : running) {
            // Each writer gets up to 600000 ms (10 minutes); a nonzero exit code reports the
            // probe's standard output.
            QVERIFY(p->waitForFinished(600000));
            QVERIFY2(p->exitCode() == 0, p->readAllStandardOutput().constData());
        }
        QSettings back(file, QSettings::IniFormat);
        back.beginGroup("SOFTWARE/Malvorin/Keys");
        // All 3000 keys under SOFTWARE/Malvorin/Keys must survive, so no writer overwrote
        // another's file state.
        QCOMPARE(int(back.childKeys().size()), keys);
        QVERIFY(!QFile::exists(file + ".lock"));
    }

    void machineWideValuesAreKeptApart()
    {
        TestEnv env;
        // Saved as HKEY_LOCAL_MACHINE, while regText reads the per-user value, which must still
        // give its default of "0".
        SaveRegSetting("Malvorin", "Reg", "Start", "1", HKEY_LOCAL_MACHINE);
        QCOMPARE(regText("Reg", "Start", "0"), QStringLiteral("0"));
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
