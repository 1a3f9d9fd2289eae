// SIGTERM while the address book is being saved: the process ends through
// the program's own shut-down with exit code 0, and the file is the old or
// the new one, whole, never a part; no temporary is left beside it.
#include "TestEnv.h"
#include "helper_addresses.h"
#include "address/AddressFile.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// Each data row loads the old book into a temporary home and starts the save probe. It waits for
// "saving", sleeps the row's delay and sends SIGTERM. It then checks the exit, the output, the
// file's bytes and the directory listing.
class TestAddressSignal : public QObject {
    Q_OBJECT

    static QVector<AddressRecord> book(int count)
    {
        // Builds `count` records with first names zero-padded to five digits, for example i = 7
        // gives "First00007". Each record has a two-line note, a two-line address and an e-mail,
        // so every record adds a good number of bytes to the formatted file.
        QVector<AddressRecord> list;
        list.reserve(count);
        for (int i = 0; i < count; ++i) {
            AddressRecord r = entry(QStringLiteral("First%1").arg(i, 5, 10, QLatin1Char('0')),
                                    QStringLiteral("Second%1").arg(i), QStringLiteral("Notes of %1\nline two").arg(i));
            r[AddressRecord::Address] = QStringLiteral("%1 Long Street\nSpringfield").arg(i);
            r[AddressRecord::Email] = QStringLiteral("person%1@example.org").arg(i);
            list << r;
        }
        return list;
    }

    // The two exact file images the probe may leave behind. initTestCase formats them once, and
    // every data row compares against them.
    QByteArray oldBytes, newBytes;

private slots:
    void initTestCase()
    {
        // Thirty thousand records make the formatted file large, so the save is not instantaneous
        // and the longer delays still fall inside it.
        const QVector<AddressRecord> oldBook = book(30000);
        QVector<AddressRecord> newBook = oldBook;
        for (AddressRecord &r : newBook)
            r[AddressRecord::Notes] += QStringLiteral(" (changed)");
        oldBytes = AddressFile::format(oldBook, oldBook.size());
        newBytes = AddressFile::format(newBook, newBook.size());
        // If the old and new images were equal, the final check could not tell a finished save
        // from an untouched file.
        QVERIFY(oldBytes != newBytes);
    }

    void sigtermDuringSaveLeavesAWholeFile_data()
    {
        // Each delay counts from the moment the probe prints "saving", so 0 sends the signal at
        // once and 400 ms gives the save that long to run.
        QTest::addColumn<int>("delayMs"); // after the first save is done
        QTest::newRow("at once") << 0;
        QTest::newRow("3 ms") << 3;
        QTest::newRow("11 ms") << 11;
        QTest::newRow("37 ms") << 37;
        QTest::newRow("120 ms") << 120;
        QTest::newRow("400 ms") << 400;
    }
    void sigtermDuringSaveLeavesAWholeFile()
    {
        QFETCH(int, delayMs);
        QTemporaryDir home;
        const QString path = home.filePath("address1.dat");
        // The file starts as the old image; after the signal it must still equal this or equal the
        // new image.
        QVERIFY(writeBytes(path, oldBytes));

        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The probe reads its data directory from this variable, so it works inside the temporary
        // directory. The offscreen platform lets it run with no display.
        env.insert("MALVORIN_HOME", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(SAVE_PROBE));
        QVERIFY(probe.waitForStarted());
        QByteArray out;
        QElapsedTimer t;
        t.start();
        // Polls in 50 ms steps for at most 60 s, stopping early if the probe exits, until the
        // probe reports that the save has begun.
        while (!out.contains("saving\n") && t.elapsed() < 60000 && probe.state() == QProcess::Running) {
            probe.waitForReadyRead(50);
            out += probe.readAllStandardOutput();
        }
        QVERIFY2(out.contains("saving\n"), out.constData());
        QTest::qSleep(delayMs);
        ::kill(pid_t(probe.processId()), SIGTERM);
        // The signal is sent through the process id. The probe then has 30 s to go through its own
        // shut-down.
        QVERIFY(probe.waitForFinished(30000));
        out += probe.readAllStandardOutput();

        // A normal exit with code 0 shows the signal was handled rather than killing the process.
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        QVERIFY2(!out.contains("save failed"), out.constData());
        // The probe's own report must show no message boxes were raised during the shut-down.
        QVERIFY2(out.contains("messages 0"), out.constData());
        const QByteArray left = fileBytes(path);
        QVERIFY2(left == oldBytes || left == newBytes,
                 qPrintable(QStringLiteral("%1 bytes left, old %2, new %3").arg(left.size()).arg(oldBytes.size()).arg(newBytes.size())));
        // Hidden files are listed too, so a leftover temporary of any name, dot-files included,
        // makes this list longer than the one expected name.
        QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"address1.dat"});
    }
};

QTEST_MAIN(TestAddressSignal)
#include "tst_addresssignal.moc"
