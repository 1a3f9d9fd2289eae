#include "TestEnv.h"
#include "core/Settings.h"
#include "platform/Autostart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestAutostart : public QObject {
    Q_OBJECT
private slots:
    void execLineQuotesThePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/opt/malvorin/malvorin" << "\"/opt/malvorin/malvorin\"";
        QTest::newRow("spaces") << "/home/a b/malvorin" << "\"/home/a b/malvorin\"";
        QTest::newRow("shell characters") << "/x/$(rm -rf ~)`id`\"q\\" << "\"/x/\\$(rm -rf ~)\\`id\\`\\\"q\\\\\"";
        QTest::newRow("percent") << "/x/100%/m" << "\"/x/100%%/m\"";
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
        QTest::newRow("not set") << QString() << "\"/opt/m/malvorin\"";
        QTest::newRow("a folder") << "/data/my notes" << "env \"MALVORIN_HOME=/data/my notes\" \"/opt/m/malvorin\"";
        QTest::newRow("shell characters stay text") << "/d/$(id)`x`%\"q"
                                                    << "env \"MALVORIN_HOME=/d/\\$(id)\\`x\\`%%\\\"q\" \"/opt/m/malvorin\"";
        QTest::newRow("relative made absolute") << "rel/home"
                                                << "env \"MALVORIN_HOME=" + QDir::currentPath() + "/rel/home\" \"/opt/m/malvorin\"";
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
