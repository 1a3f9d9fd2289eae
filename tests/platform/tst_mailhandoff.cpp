// Handing a file to the desktop's mail client: the real hand-off, with a
// stand-in "xdg-email" first on the PATH that records its arguments and ends
// the way a mail client set-up can end.
#include "ProcessEndWatch.h"
#include "platform/Shell.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestMailHandoff : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void failureReported_data();
    void failureReported();

private:
    QTemporaryDir m_bin;
    QByteArray m_oldPath;
};

void TestMailHandoff::initTestCase()
{
    QVERIFY(m_bin.isValid());
    m_oldPath = qgetenv("PATH");
    qputenv("PATH", m_bin.path().toLocal8Bit() + ':' + m_oldPath);
}

void TestMailHandoff::cleanupTestCase() { qputenv("PATH", m_oldPath); }

void TestMailHandoff::failureReported_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("said"); // what the stand-in writes to its error output
    QTest::addColumn<QString>("expected"); // empty: no failure is reported
    QTest::newRow("no mail client set up") << 3 << QByteArray("xdg-email: no method available for opening 'mailto:'")
                                           << "No mail program is set up on this computer.\nxdg-email: no method available for opening 'mailto:'";
    QTest::newRow("action failed, silent") << 4 << QByteArray() << "The mail program failed (status 4).";
    QTest::newRow("file gone") << 2 << QByteArray() << "The file to attach was not found.";
    QTest::newRow("client took the mail") << 0 << QByteArray() << QString();
}

void TestMailHandoff::failureReported()
{
    QFETCH(int, status);
    QFETCH(QByteArray, said);
    QFETCH(QString, expected);
    const QString record = m_bin.filePath(QStringLiteral("args.txt"));
    QFile::remove(record);
    QFile script(m_bin.filePath(QStringLiteral("xdg-email")));
    QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record.toLocal8Bit() + "'\n");
    if (!said.isEmpty())
        script.write("echo \"" + said + "\" >&2\n");
    script.write("exit " + QByteArray::number(status) + "\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // A name that a shell would split and run: it must arrive as one argument.
    const QString attachment = m_bin.filePath(QStringLiteral("my notes; touch gotcha.rtf"));
    QStringList reports;
    ProcessEndWatch ends(QStringLiteral("xdg-email"));
    platform::DesktopShell shell;
    QVERIFY(shell.mailAttachment(attachment, [&reports](const QString &d) { reports << d; }));
    const auto recorded = [&record] {
        QFile f(record);
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    };
    QTRY_COMPARE(recorded(), QStringLiteral("--attach\n") + attachment + QLatin1Char('\n'));
    QVERIFY(!QFile::exists(m_bin.filePath(QStringLiteral("gotcha.rtf"))));
    if (expected.isEmpty()) {
        // Once its end is handled, a client that took the mail has reported nothing.
        QTRY_COMPARE(ends.ended(), 1);
        QVERIFY(reports.isEmpty());
    } else {
        QTRY_COMPARE(reports, QStringList{expected});
        QTRY_COMPARE(ends.ended(), 1);
        QCOMPARE(reports, QStringList{expected}); // once
    }
}

QTEST_MAIN(TestMailHandoff)
#include "tst_mailhandoff.moc"
