/*
 * Tests the window registry, shutdown, the file check, the help lookup and top-most switching,
 * each case against a fresh TestEnv. The RECORDING_WINDOW classes add their own class name to
 * g_unloaded when Form_Unload runs. init clears that list before every test, so each case sees
 * only its own unloads and their order. Hooks such as EndProcess and HelpViewer are replaced with
 * lambdas that record calls, and some cases clear them again before returning.
 */
#include "TestEnv.h"
#include "core/Forms.h"
#include "core/SharedRoutines.h"
#include "core/frmAlSet.h"
#include "core/frmStart.h"
#include "core/frmstick.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QWidget>
#include <QtTest>

// Stand-ins for windows that record their unload.
static QStringList g_unloaded;
// Each use defines a QWidget subclass with Form_Unload marked Q_INVOKABLE, so the meta-object
// system can reach it. The call only appends the stringified class name, which is how the tests
// see whether an unload happened and in what order.
#define RECORDING_WINDOW(Name)                                                  \
    class Name : public QWidget {                                               \
        Q_OBJECT                                                                \
    public:                                                                     \
        Q_INVOKABLE void Form_Unload() { g_unloaded << QStringLiteral(#Name); } \
    };
RECORDING_WINDOW(frmnotes1)
RECORDING_WINDOW(frmnotes3)
RECORDING_WINDOW(frmpisma)

class TestShared : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so g_unloaded only holds what the
    // current case caused.
    void init() { g_unloaded.clear(); }

    void windowsExistOnceAndUnloadingNeverCreates()
    {
        TestEnv env;
        QVERIFY(!Forms::isLoaded("frmnotes1"));
        // Unloading a window that was never loaded must do nothing: it neither creates the window
        // nor calls Form_Unload, as the empty g_unloaded confirms.
        Forms::unload("frmnotes1");
        QVERIFY(!Forms::isLoaded("frmnotes1"));
        QVERIFY(g_unloaded.isEmpty());
        // get creates the window on first use and returns the same pointer afterwards, while
        // loaded only looks it up and never creates it.
        frmnotes1 *a = Forms::get<frmnotes1>();
        QCOMPARE(Forms::get<frmnotes1>(), a);
        QCOMPARE(Forms::loaded<frmnotes1>(), a);
        Forms::unload<frmnotes1>();
        QCOMPARE(g_unloaded, QStringList{"frmnotes1"});
        QVERIFY(!Forms::loaded<frmnotes1>());
        // Deleted behind the registry's back: no dangling entry.
        delete Forms::get<frmnotes1>();
        // The lookup has to notice the plain delete by itself; a stale entry would make this check
        // fail.
        QVERIFY(!Forms::isLoaded("frmnotes1"));
    }

    void windowsByNameComeFromTheirFactory()
    {
        TestEnv env;
        int made = 0;
        // The factory counts its calls, so the test can prove that show builds once and byName
        // reuses the result. It captures made by reference, so it is unregistered with nullptr at
        // the end, before made goes out of scope.
        Forms::registerFactory("frmnotes3", [&] { ++made; return new frmnotes3; });
        // A name with no factory gives null rather than a new window.
        QVERIFY(!Forms::byName("frmUnknown"));
        QWidget *w = Forms::show("frmnotes3");
        QVERIFY(w && w->isVisible());
        QCOMPARE(Forms::byName("frmnotes3"), w);
        QCOMPARE(made, 1);
        Forms::registerFactory("frmnotes3", nullptr);
    }

    void shutDownUnloadsLoadedWindowsInOrder()
    {
        TestEnv env;
        bool ended = false;
        // EndProcess is replaced, so ShutDownAll reports the end of the process through ended
        // instead of stopping the test runner.
        EndProcess = [&] { ended = true; };
        // The four recording windows are loaded in the order frmpisma, frmAlSet, frmnotes3,
        // frmnotes1, and the expected unload order below is exactly the reverse.
        Forms::get<frmpisma>();
        // The real alarm dialog: its unload is seen as its end.
        QObject::connect(Forms::get<frmAlSet>(), &QObject::destroyed, [] { g_unloaded << QStringLiteral("frmAlSet"); });
        Forms::get<frmnotes3>();
        Forms::get<frmnotes1>();
        frmstick *sticker = Forms::get<frmstick>();
        Forms::get<frmStart>();
        ShutDownAll();
        QVERIFY(ended);
        QCOMPARE(g_unloaded, (QStringList{"frmnotes1", "frmnotes3", "frmAlSet", "frmpisma"}));
        // frmStart is closed as well, even though nothing records its unload.
        QVERIFY(!Forms::isLoaded("frmStart"));
        // Stickers are not unloaded: they end with the process.
        QCOMPARE(Forms::loaded<frmstick>(), sticker);
        // frmnotes2 was never loaded, and shutting down must not create it.
        QVERIFY(!Forms::isLoaded("frmnotes2"));
    }

    void fileExists_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("exists");
        QTest::newRow("file") << "a.txt" << true;
        QTest::newRow("read-only file") << "ro.txt" << true;
        QTest::newRow("folder") << "sub" << false;
        QTest::newRow("missing") << "b.txt" << false;
        // The file exists but its name starts with a dot, and FileExists must report false for it.
        QTest::newRow("hidden") << ".hidden" << false;
        QTest::newRow("wildcard match") << "sub/*.wav" << true;
        // The ? wildcard matches one character, so both a.txt and x.txt match this pattern.
        QTest::newRow("question mark") << "?.txt" << true;
        QTest::newRow("wildcard no match") << "sub/*.mp3" << false;
        QTest::newRow("wildcard in missing folder") << "nope/*.wav" << false;
        // The empty row passes a null QString to FileExists rather than the bare base folder; see
        // the conditional below.
        QTest::newRow("empty") << "" << false;
    }
    void fileExists()
    {
        QFETCH(QString, relative);
        QFETCH(bool, exists);
        TestEnv env;
        const QString base = env.file("");
        QDir().mkpath(base + "sub");
        platform::saveFileAtomic(base + "a.txt", "a");
        platform::saveFileAtomic(base + "ro.txt", "r");
        // Leaves only read permission for the owner, which shows that existence does not depend on
        // the file being writable.
        QFile(base + "ro.txt").setPermissions(QFileDevice::ReadOwner);
        platform::saveFileAtomic(base + ".hidden", "h");
        platform::saveFileAtomic(base + "sub/Alarm.wav", "w");
        platform::saveFileAtomic(base + "x.txt", "x");
        QCOMPARE(FileExists(relative.isEmpty() ? QString() : base + relative), exists);
    }

    void helpIsFalseWhenMissing()
    {
        TestEnv env;
        int shown = 0;
        // The counter reports success, so the test sees whether ShowHtmlHelp reached a viewer
        // without opening one.
        HelpViewer = [&](const QString &, int) { ++shown; return true; };
        const QString missing = env.file("nowhere/malvorin.chm");
        // Resources point at a folder that does not exist, so no bundled help can be found.
        platform::Paths::setResourceDir(env.file("no-resources"));
        QVERIFY(!ShowHtmlHelp(missing, nullptr, 0));
        QCOMPARE(shown, 0);
        // Once help/index.html sits in the same folder as the requested .chm, ShowHtmlHelp
        // succeeds even though the .chm itself still does not exist.
        QDir().mkpath(env.file("help"));
        platform::saveFileAtomic(env.file("help/index.html"), "<html></html>");
        QVERIFY(ShowHtmlHelp(env.file("malvorin.chm"), nullptr, 0));
        QCOMPARE(shown, 1);
        // Both globals are reset so later tests do not inherit them.
        HelpViewer = nullptr;
        platform::Paths::setResourceDir(QString());
    }

    void topMostKeepsPlaceAndVisibility()
    {
        QWidget w;
        w.setGeometry(100, 120, 200, 150);
        w.show();
        // Changing window flags on a shown widget hides it in Qt, so the test checks that
        // MakeTopMost leaves the widget visible and keeps its size.
        MakeTopMost(&w);
        QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(w.isVisible());
        QCOMPARE(w.geometry().size(), QSize(200, 150));
        MakeNotTopMost(&w);
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(w.isVisible());
        MakeTopMost(nullptr); // nothing to do, no crash
    }
};

QTEST_MAIN(TestShared)
#include "tst_shared.moc"
