/*
 * Tests frmSysTray on its own against the tests' notification area, with the check timer in manual
 * mode. Creating one shows nothing; its first AddMenuItem loads it, showing the icon and starting
 * Timer1. The tests then check that the tip is cut and unchanged values are not resent, and how
 * raw mouse messages become the four mouse signals. They also cover how items are removed,
 * disabled and made default, and that ShowMenu builds a real QMenu, reports the chosen item
 * through MenuClick and never opens two menus at once. Finally, Unload or the owner's deletion
 * must take the icon away.
 */
#include "TestEnv.h"
#include "core/Check.h"
#include "core/CheckTimer.h"
#include "core/TrayIcon.h"
#include "core/frmSysTray.h"

#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

// The tray component on the tests' notification area.
class tst_frmSysTray : public QObject {
    Q_OBJECT
    TestEnv *env = nullptr;

    // The cast relies on the icon being a TestTrayIcon, the kind this suite installs in init.
    static TestTrayIcon *iconOf(frmSysTray &t) { return static_cast<TestTrayIcon *>(t.icon()); }

private slots:
    void init()
    {
        env = new TestEnv;
        TestTrayIcon::install();
        CheckTimer::setManual(true);
    }
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestTrayIcon::uninstall();
        delete env;
    }

    // AddMenuItem returns the new item's index (0, 1, 2 here); true as the third argument marks
    // the default, read back by DefaultMenuIndex.
    void loadsOnFirstUseWithItsOwnIconAndTip()
    {
        frmSysTray t;
        QVERIFY(TestTrayIcon::all().isEmpty()); // created, not loaded: nothing shown
        QVERIFY(!t.Timer1.isActive());
        QCOMPARE(t.AddMenuItem(QStringLiteral("Show Notes"), QStringLiteral("open"), true), 0);
        QCOMPARE(TestTrayIcon::shown().size(), 1);
        TestTrayIcon *icon = iconOf(t);
        QCOMPARE(icon->tip, QStringLiteral("Malvorin"));
        QCOMPARE(icon->icon.cacheKey(), frmSysTray::ownIcon().cacheKey());
        QVERIFY(t.Timer1.isActive());
        QCOMPARE(t.Timer1.interval(), 1000);
        QCOMPARE(CheckTimer::switchesOn(), 1); // its timer runs the check
        QCOMPARE(t.AddMenuItem(QStringLiteral("-")), 1);
        QCOMPARE(t.AddMenuItem(QStringLiteral("Exit"), QStringLiteral("close")), 2);
        QCOMPARE(t.mnuSysTray.size(), 3);
        QCOMPARE(t.mnuSysTray.at(0).key, QStringLiteral("open"));
        QCOMPARE(t.DefaultMenuIndex(), 0);
    }

    // A 70-character tip is cut to 63 on both the icon and ToolTip(). The resend check compares
    // the cut value, so setting the 70 x's again, or the 63 x's, sends nothing; only a different
    // text is sent.
    void tipIsCutAndUnchangedValuesAreNotSentAgain()
    {
        frmSysTray t;
        t.AddMenuItem(QStringLiteral("A"));
        TestTrayIcon *icon = iconOf(t);
        const QString seventy(70, QLatin1Char('x'));
        t.setToolTip(seventy);
        QCOMPARE(icon->tip, QString(63, QLatin1Char('x')));
        QCOMPARE(t.ToolTip(), QString(63, QLatin1Char('x')));
        const int tips = icon->tipSends;
        t.setToolTip(seventy);
        t.setToolTip(QString(63, QLatin1Char('x')));
        QCOMPARE(icon->tipSends, tips);
        t.setToolTip(QStringLiteral(" Notes "));
        QCOMPARE(icon->tipSends, tips + 1);

        // Pictures are compared by QIcon cache key: the same icon is not sent again, and a
        // different one is sent once.
        const QIcon pic = TrayPicture(true);
        t.setIconHandle(pic);
        const int icons = icon->iconSends;
        t.setIconHandle(pic);
        QCOMPARE(icon->iconSends, icons);
        QCOMPARE(t.IconHandle().cacheKey(), pic.cacheKey());
        t.setIconHandle(TrayPicture(false));
        QCOMPARE(icon->iconSends, icons + 1);
    }

    // Button 1 is the left button and 2 the right. A left press raises nothing, and the left
    // release raises SysTrayMouseDown. The right press raises down and the right release up, and
    // 0x0207 raises no signal.
    void mouseMessages_data()
    {
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("button");
        QTest::newRow("move") << 0x0200 << "move" << 0;
        QTest::newRow("left press: nothing") << 0x0201 << "" << 0;
        QTest::newRow("left release: down(1)") << 0x0202 << "down" << 1;
        QTest::newRow("left double") << 0x0203 << "double" << 1;
        QTest::newRow("right press: down(2)") << 0x0204 << "down" << 2;
        QTest::newRow("right release: up(2)") << 0x0205 << "up" << 2;
        QTest::newRow("right double") << 0x0206 << "double" << 2;
        QTest::newRow("other") << 0x0207 << "" << 0;
    }
    void mouseMessages()
    {
        QFETCH(int, message);
        QFETCH(QString, event);
        QFETCH(int, button);
        frmSysTray t;
        t.AddMenuItem(QStringLiteral("A"));
        QSignalSpy down(&t, &frmSysTray::SysTrayMouseDown), up(&t, &frmSysTray::SysTrayMouseUp),
            move(&t, &frmSysTray::SysTrayMouseMove), dbl(&t, &frmSysTray::SysTrayDoubleClick);
        iconOf(t)->send(message);
        // At most one signal per message: one for a named event, none for an empty one.
        QCOMPARE(down.size() + up.size() + move.size() + dbl.size(), event.isEmpty() ? 0 : 1);
        if (event == QLatin1String("down"))
            QCOMPARE(down.at(0).at(0).toInt(), button);
        if (event == QLatin1String("up"))
            QCOMPARE(up.at(0).at(0).toInt(), button);
        if (event == QLatin1String("double"))
            QCOMPARE(dbl.at(0).at(0).toInt(), button);
        if (event == QLatin1String("move"))
            QCOMPARE(move.size(), 1);
    }

    // RemoveMenuItem(0) only blanks the caption, keeping the key and the count of three. Any other
    // valid index drops the item and moves the later ones up, so C becomes index 1. Indices 7 and
    // -1 are ignored.
    void removeEnableAndDefault()
    {
        frmSysTray t;
        for (const char *c : {"A", "B", "C"})
            t.AddMenuItem(QLatin1String(c), QString::fromLatin1(c).toLower());
        t.RemoveMenuItem(0);
        QCOMPARE(t.mnuSysTray.size(), 3);
        QCOMPARE(t.mnuSysTray.at(0).caption, QString());
        QCOMPARE(t.mnuSysTray.at(0).key, QStringLiteral("a")); // only the caption goes

        frmSysTray u;
        for (const char *c : {"A", "B", "C"})
            u.AddMenuItem(QLatin1String(c), QString::fromLatin1(c).toLower());
        u.RemoveMenuItem(1);
        QCOMPARE(u.mnuSysTray.size(), 2);
        QCOMPARE(u.mnuSysTray.at(1).caption, QStringLiteral("C"));
        QCOMPARE(u.mnuSysTray.at(1).key, QStringLiteral("c"));
        u.RemoveMenuItem(7);
        u.RemoveMenuItem(-1);
        QCOMPARE(u.mnuSysTray.size(), 2);

        // EnableMenuItem(9) names no item and changes nothing.
        u.EnableMenuItem(1, false);
        u.EnableMenuItem(9, false); // not an item: nothing
        QVERIFY(!u.mnuSysTray.at(1).enabled);
        u.setDefaultMenuIndex(1);
        QCOMPARE(u.DefaultMenuIndex(), 1);
        // An out-of-range default reads back as 0.
        u.setDefaultMenuIndex(99);
        QCOMPARE(u.DefaultMenuIndex(), 0);
    }

    // The menu pops up for real; the user clicks an item in it.
    void showMenuRaisesMenuClickWithTheKey()
    {
        frmSysTray t;
        t.AddMenuItem(QStringLiteral("Show Notes"), QStringLiteral("open"));
        t.AddMenuItem(QStringLiteral("-"));
        t.AddMenuItem(QStringLiteral("Hidden"), QStringLiteral("hidden"));
        t.AddMenuItem(QStringLiteral("Exit"), QStringLiteral("close"));
        t.AddMenuItem(QStringLiteral("About"), QStringLiteral("about"));
        // Item 2 is hidden and item 3 greyed out, so the menu shows four lines while the items
        // keep their mnuSysTray indices.
        t.mnuSysTray[2].visible = false;
        t.EnableMenuItem(3, false);
        QSignalSpy click(&t, &frmSysTray::MenuClick);
        TestTrayIcon *icon = iconOf(t);

        // What the real menu shows: no item was marked, so item 0 is the
        // bold default all the same; the greyed-out one takes no click.
        QStringList shown;
        bool bold = false;
        QList<bool> enabled;
        // execMenu stands in for the user: it records each action's text, enabled state and the
        // default action, then tries to click Exit.
        icon->execMenu = [&](QMenu *menu, const QPoint &at) {
            for (QAction *a : menu->actions()) {
                shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
                enabled << a->isEnabled();
            }
            bold = menu->defaultAction() && menu->defaultAction()->text() == QLatin1String("Show Notes")
                && menu->defaultAction()->font().bold();
            clickInMenu(QStringLiteral("Exit"))(menu, at);
        };
        t.ShowMenu();
        QCOMPARE(shown, (QStringList{"Show Notes", "-", "Exit", "About"}));
        QCOMPARE(icon->lastCaptions(), shown);
        QVERIFY(bold);
        QCOMPARE(enabled, (QList<bool>{true, true, false, true}));
        // Clicking the disabled Exit raises no MenuClick.
        QCOMPARE(click.size(), 0);

        icon->execMenu = clickInMenu(QStringLiteral("About"));
        t.ShowMenu();
        QCOMPARE(click.size(), 1);
        // About is fourth in the shown menu, but MenuClick carries its mnuSysTray index, 4,
        // together with its key.
        QCOMPARE(click.at(0).at(0).toInt(), 4);
        QCOMPARE(click.at(0).at(1).toString(), QStringLiteral("about"));

        icon->execMenu = escapeMenu(); // closed without a choice
        t.ShowMenu();
        QCOMPARE(click.size(), 1);

        // The default was the last item and went: nothing is bold.
        t.setDefaultMenuIndex(4);
        // Default index 4 now points past the last item, so no action is made default.
        t.RemoveMenuItem(4);
        QAction *defaultAction = nullptr;
        icon->execMenu = [&](QMenu *menu, const QPoint &at) {
            defaultAction = menu->defaultAction();
            escapeMenu()(menu, at);
        };
        t.ShowMenu();
        QVERIFY(!defaultAction);
        for (const auto &line : icon->lastMenu)
            QVERIFY(!line.isDefault);
    }

    void oneMenuAtATime()
    {
        // A second right press while the menu is open (it came before the
        // menu showed) opens no second menu over it.
        frmSysTray t;
        t.AddMenuItem(QStringLiteral("Show Notes"), QStringLiteral("open"));
        TestTrayIcon *icon = iconOf(t);
        // whileMenuOpen calls ShowMenu from inside the open menu and menusShown stays 1. Once the
        // hook is cleared a later call opens a second menu, so the guard lasts only while a menu
        // is up.
        icon->whileMenuOpen = [&t](TestTrayIcon *) { t.ShowMenu(); };
        t.ShowMenu();
        QCOMPARE(icon->menusShown, 1);
        icon->whileMenuOpen = {};
        t.ShowMenu();
        QCOMPARE(icon->menusShown, 2);
    }

    // Unload hides the icon, stops Timer1 and ignores later messages at once. The frmSysTray
    // itself goes only when deferred deletes are flushed, as the QPointer shows, and takes the
    // icon object with it.
    void unloadTakesTheIconAwayAtOnce()
    {
        auto *t = new frmSysTray;
        t->AddMenuItem(QStringLiteral("A"), QStringLiteral("a"));
        TestTrayIcon *icon = iconOf(*t);
        QSignalSpy down(t, &frmSysTray::SysTrayMouseDown);
        QPointer<frmSysTray> guard(t);
        t->Unload();
        QVERIFY(!icon->visible);
        QVERIFY(TestTrayIcon::shown().isEmpty());
        QVERIFY(!t->Timer1.isActive());
        icon->send(0x0204);
        QCOMPARE(down.size(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        QVERIFY(TestTrayIcon::all().isEmpty());
    }

    // A frmSysTray made with a parent is deleted with it, and its icon leaves the shown list.
    void goesWithItsOwner()
    {
        auto *owner = new QObject;
        auto *t = new frmSysTray(owner);
        t->AddMenuItem(QStringLiteral("A"));
        QCOMPARE(TestTrayIcon::shown().size(), 1);
        delete owner;
        QVERIFY(TestTrayIcon::shown().isEmpty());
        QVERIFY(!t->Timer1.isActive());
    }
};

// Supplies main for this suite; the moc include follows for the Q_OBJECT class in this .cpp.
QTEST_MAIN(tst_frmSysTray)
#include "tst_frmSysTray.moc"
