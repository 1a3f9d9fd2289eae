#include "TestEnv.h"
#include "core/Settings.h"
#include "platform/Autostart.h"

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
