/*
 * Tests how the start window chooses between the hub and the tray from the stored Start setting,
 * and how separate copies of the program behave when run as child processes. The hub and tray
 * actions are replaced with lambdas that append to a string, so Form_Load can run without showing
 * anything. The process cases start the INSTANCE_PROBE executable with its home folder in
 * MALVORIN_HOME and the offscreen platform. They then search its standard output for marker lines
 * such as "hub shown".
 */
#include "TestEnv.h"
#include "core/Forms.h"
#include "core/Settings.h"
#include "core/frmStart.h"
#include "platform/SettingsStore.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestStartup : public QObject {
    Q_OBJECT

    static bool waitForLine(QProcess &p, const QByteArray &line, int ms = 15000)
    {
        // Polls in 100 ms steps and keeps all output read so far, because a marker can arrive
        // split across two reads. It stops early once the process has exited.
        QElapsedTimer t;
        t.start();
        QByteArray seen;
        while (t.elapsed() < ms) {
            p.waitForReadyRead(100);
            seen += p.readAllStandardOutput();
            if (seen.contains(line))
                return true;
            if (p.state() == QProcess::NotRunning)
                return false;
        }
        return false;
    }

    static void startProbe(QProcess &p, const QString &home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MALVORIN_HOME", home);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(INSTANCE_PROBE));
        // A failing QVERIFY inside this helper only returns from the helper; the calling test
        // carries on.
        QVERIFY(p.waitForStarted());
    }

private slots:
    void startSettingChoosesHubOrTray_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first run") << QString() << "hub";
        QTest::newRow("0") << "0" << "hub";
        QTest::newRow("1") << "1" << "tray";
        // A value stored in the "#int:" form is expected to count as 1 as well.
        QTest::newRow("1 as a number") << "#int:1" << "tray";
        QTest::newRow("not a number") << "yes" << "hub";
        // Only 1 chooses the tray; a non-number or any other number, such as 2, falls back to the
        // hub.
        QTest::newRow("2") << "2" << "hub";
    }
    void startSettingChoosesHubOrTray()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        TestEnv env;
        // A null value leaves the key unwritten, as on a first run.
        if (!stored.isNull())
            platform::SettingsStore::write("SOFTWARE/Malvorin/Reg", "Start", stored);
        QString got;
        frmStart::showHub = [&] { got += "hub"; };
        frmStart::hubToTray = [&] { got += "tray"; };
        frmStart *s = Forms::get<frmStart>();
        s->Form_Load();
        QCOMPARE(got, expected);
        // Form_Load also starts Timer23 at one second, whichever branch it took.
        QVERIFY(s->Timer23.isActive());
        QCOMPARE(s->Timer23.interval(), 1000);
        frmStart::showHub = nullptr;
        frmStart::hubToTray = nullptr;
    }

    void secondCopyWarnsAndEndsFirstKeepsRunning()
    {
        QTemporaryDir home;
        QProcess first;
        startProbe(first, home.path());
        QVERIFY2(waitForLine(first, "hub shown"), "first copy did not start");

        QProcess second;
        startProbe(second, home.path());
        // The second copy must end by itself with exit code 0. Its warning box appears in its
        // output as one line of fields separated by |.
        QVERIFY(second.waitForFinished(15000));
        QCOMPARE(second.exitCode(), 0);
        const QByteArray out = second.readAllStandardOutput();
        QVERIFY2(out.contains("message|Malvorin Warning|Malvorin is already running!|48|0"), out.constData());
        QVERIFY(!out.contains("hub shown"));
        // The second copy wrote nothing of its own.
        QVERIFY(!QFile::exists(home.filePath("settings.ini")));
        // Starting the second copy left the first one running.
        QCOMPARE(first.state(), QProcess::Running);

        // A copy that was killed leaves its lock behind; it must not block.
        first.kill();
        first.waitForFinished();
        QProcess third;
        startProbe(third, home.path());
        QVERIFY2(waitForLine(third, "hub shown"), "a stale lock blocked the start");
        third.kill();
        third.waitForFinished();
    }

    void separateHomesRunSideBySide()
    {
        // Two different homes mean two separate locks, so both copies reach the hub.
        QTemporaryDir a, b;
        QProcess first, second;
        startProbe(first, a.path());
        QVERIFY(waitForLine(first, "hub shown"));
        startProbe(second, b.path());
        QVERIFY(waitForLine(second, "hub shown"));
        first.kill();
        second.kill();
        first.waitForFinished();
        second.waitForFinished();
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
