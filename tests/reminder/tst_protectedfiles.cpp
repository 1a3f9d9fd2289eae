/*
 * Checks ProtectedFiles: which paths inside the data folder are refused for saving, that the
 * answer follows the path's cleaned form whether or not the file exists, and that relative names
 * resolve against the working folder. It also drives chooseSavePath through scripted dialog and
 * message answers, checking the order of messages and that the dialog repeats until a name is
 * accepted or cancelled.
 */
#include "TestEnv.h"
#include "core/ProtectedFiles.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestProtectedFiles : public QObject {
    Q_OBJECT
private slots:
    void rule_data()
    {
        // Dot segments, a doubled separator and an up-and-back step must still hit the listed
        // names, while another letter case, another name or a subfolder must not.
        QTest::addColumn<QString>("relative"); // to the data folder
        QTest::addColumn<bool>("refused");
        QTest::newRow("Vazno.rtf") << "Vazno.rtf" << true;
        QTest::newRow("weekly.rtf") << "weekly.rtf" << true;
        QTest::newRow("tmp1.brf") << "tmp1.brf" << true;
        QTest::newRow("tmp2.brf") << "tmp2.brf" << true;
        QTest::newRow("address1.dat") << "address1.dat" << true;
        QTest::newRow("Msg.txt") << "Msg.txt" << true;
        QTest::newRow("dot segment") << "./Vazno.rtf" << true;
        QTest::newRow("doubled separator") << "/weekly.rtf" << true; // data dir + "//weekly.rtf"
        QTest::newRow("up and back") << "../data/tmp2.brf" << true;
        QTest::newRow("other letter case") << "VAZNO.RTF" << false; // another file on Linux
        QTest::newRow("other name") << "weekly2.rtf" << false;
        QTest::newRow("subfolder") << "sub/Vazno.rtf" << false;
    }
    void rule()
    {
        QFETCH(QString, relative);
        QFETCH(bool, refused);
        TestEnv env;
        QDir().mkpath(platform::Paths::dataDir() + "/sub");
        const QString path = platform::Paths::dataDir() + "/" + relative;
        QCOMPARE(ProtectedFiles::isProtected(path), refused);
        // existing or not, the answer is the same
        QFile f(QDir::cleanPath(path));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(ProtectedFiles::isProtected(path), refused);
    }

    void relativeToWorkingFolder()
    {
        TestEnv env;
        const QString old = QDir::currentPath();
        // While the data folder is the working folder a bare name resolves into it; an empty name
        // is not protected.
        QDir::setCurrent(platform::Paths::dataDir());
        QVERIFY(ProtectedFiles::isProtected("Vazno.rtf"));
        QVERIFY(!ProtectedFiles::isProtected("notes.rtf"));
        QDir::setCurrent(old);
        QVERIFY(!ProtectedFiles::isProtected(""));
    }

    // The dialog comes back after a refusal and after Cancel on the
    // overwrite question; nothing is accepted until a name is.
    void chooseSavePath()
    {
        TestEnv env;
        const QString dir = platform::Paths::dataDir();
        QFile f(dir + "/plan.rtf");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        using P = platform::Prompts;
        // weekly.rtf is refused with a message; plan.rtf exists, and Cancel on the overwrite
        // question reopens the dialog; the second plan.rtf gets Ok and is returned.
        env.prompts.fileAnswers = {{true, dir + "/weekly.rtf", 1}, {true, dir + "/plan.rtf", 1},
                                   {true, dir + "/plan.rtf", 1}};
        env.prompts.messageAnswers = {P::Ok, P::Cancel, P::Ok};
        QCOMPARE(ProtectedFiles::chooseSavePath(nullptr, {}), dir + "/plan.rtf");
        QCOMPARE(env.prompts.messages(),
                 (QStringList{ProtectedFiles::message(), ProtectedFiles::overwriteQuestion(dir + "/plan.rtf"),
                              ProtectedFiles::overwriteQuestion(dir + "/plan.rtf")}));
        // The overwrite question is shown as a critical Warning.
        QCOMPARE(env.prompts.shown.at(1).title, QStringLiteral("Warning"));
        QCOMPARE(env.prompts.shown.at(1).icon, int(P::Critical));
        // Cancel in the dialog ends it
        env.prompts.clear();
        // With the scripted answers cleared the dialog ends as cancelled and an empty path comes
        // back.
        QCOMPARE(ProtectedFiles::chooseSavePath(nullptr, {}), QString());
    }
};

QTEST_MAIN(TestProtectedFiles)
#include "tst_protectedfiles.moc"
