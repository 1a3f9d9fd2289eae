// The desktop's opener as the alarm uses it: whether the handler did its
// work reaches the caller, and the target travels as one argument.
#include "ProcessEndWatch.h"
#include "platform/Shell.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestShell : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QByteArray savedPath;

    // A stand-in for the desktop's opener that writes its arguments, one a
    // line, and ends with `code`.
    void fakeOpener(int code)
    {
        QFile f(dir.filePath("xdg-open"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\nexit %2\n")
                    .arg(dir.filePath("args"))
                    .arg(code)
                    .toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        savedPath = qgetenv("PATH");
        // Only the stand-in is found; without it, no opener at all.
        qputenv("PATH", dir.path().toUtf8());
    }
    void cleanupTestCase() { qputenv("PATH", savedPath); }
    void cleanup()
    {
        QFile::remove(dir.filePath("xdg-open"));
        QFile::remove(dir.filePath("args"));
    }

    void handlerOutcomeReported_data()
    {
        QTest::addColumn<int>("exitCode"); // -1: no opener on the system
        QTest::addColumn<bool>("ok");
        QTest::newRow("no opener") << -1 << false;
        QTest::newRow("handler fails") << 4 << false;
        QTest::newRow("handler plays") << 0 << true;
    }
    void handlerOutcomeReported()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, ok);
        if (exitCode >= 0)
            fakeOpener(exitCode);
        const QString target = QStringLiteral("/music/-x $(id) 'a'.mp3");
        int answers = 0;
        bool got = !ok;
        ProcessEndWatch ends(QStringLiteral("xdg-open"));
        platform::DesktopShell shell;
        shell.openChecked(target, [&](bool result) {
            ++answers;
            got = result;
        });
        QTRY_COMPARE(answers, 1);
        QCOMPARE(got, ok);
        if (exitCode >= 0) {
            QFile args(dir.filePath("args"));
            QVERIFY(args.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(args.readAll()), target + "\n");
        }
        QTRY_COMPARE(ends.ended(), 1); // nothing can come from it after this
        QCOMPARE(answers, 1);          // told once
    }
};

QTEST_GUILESS_MAIN(TestShell)
#include "tst_shell.moc"
