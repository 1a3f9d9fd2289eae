/*
 * Makes tray icons through a replaceable factory and a replaceable area check, both kept in
 * function-local statics, so tests can put TestTrayIcon in place of the desktop's icon; with
 * either left empty, QSystemTrayIcon is used. buildMenu turns MenuLine lists into a QMenu whose
 * actions carry their line's index, and both icon kinds' popupMenu map the chosen action back
 * through that index. SystemTrayIcon turns Qt's activation reasons into mouse messages over a
 * queued connection and installs one application-wide filter for right double clicks. Each
 * TestTrayIcon enters a static list when built and leaves it when destroyed, and answers menus
 * from scripted choices or an execMenu callback.
 */
#include "core/TrayIcon.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <memory>

namespace {
// Built on first use, so setFactory works whatever the order of static initialisation across
// files; it stays empty until setFactory is called.
TrayIcon::Factory &factory()
{
    static TrayIcon::Factory f;
    return f;
}
std::function<bool()> &areaCheck()
{
    static std::function<bool()> f;
    return f;
}
// Each TestTrayIcon appends itself in its constructor and removes every occurrence in its
// destructor, so the list holds only live icons, oldest first.
QList<TestTrayIcon *> &testIcons()
{
    static QList<TestTrayIcon *> list;
    return list;
}
} // namespace

TrayIcon *TrayIcon::create()
{
    // A default-constructed std::function tests false, which is what uninstall() sets, so that
    // brings back the desktop's icon.
    if (factory())
        return factory()();
    return new SystemTrayIcon;
}

void TrayIcon::setFactory(Factory f) { factory() = std::move(f); }

bool TrayIcon::isAreaAvailable()
{
    if (areaCheck())
        return areaCheck()();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::setAreaCheck(std::function<bool()> check) { areaCheck() = std::move(check); }

// The menu has no parent and the caller deletes it. Separator lines get no action, so their index
// can never be returned as a choice.
QMenu *TrayIcon::buildMenu(const QList<MenuLine> &lines)
{
    auto *menu = new QMenu;
    menu->setObjectName(QStringLiteral("mnuPopup"));
    for (const MenuLine &line : lines) {
        if (line.separator) {
            menu->addSeparator();
            continue;
        }
        QAction *a = menu->addAction(line.caption);
        // popupMenu reads this back: choosing the line with index 5 returns 5, whatever its
        // position in the menu.
        a->setData(line.index);
        a->setEnabled(line.enabled);
        if (line.isDefault) {
            QFont f = a->font();
            f.setBold(true);
            a->setFont(f);
            menu->setDefaultAction(a);
        }
    }
    return menu;
}

// ---- the desktop's notification area

namespace {
// Qt's icon in an X11 notification area opens the menu on a right press,
// but a second right press within the double-click time reaches it as a
// double click, which it drops: a user's quick second right click opened
// nothing. Such a double click is handed to the icon as the press it is.
class RightDoubleClickAsPress : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // Objects are matched by class name, so only Qt's own tray widget is touched and every
        // other object's events pass through.
        if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
            || !watched->inherits("QSystemTrayIconSys"))
            return false;
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::RightButton)
            return false;
        if (type == QEvent::MouseButtonPress) {
            // Should the press come as well, nothing more is needed.
            m_lastPress = me->timestamp();
            return false;
        }
        // The same timestamp as the last press means the press was already delivered, so sending
        // another would open the menu twice.
        if (me->timestamp() == m_lastPress)
            return false;
        QMouseEvent press(QEvent::MouseButtonPress, me->position(), me->scenePosition(), me->globalPosition(),
                          me->button(), me->buttons(), me->modifiers(), me->pointingDevice());
        press.setTimestamp(me->timestamp());
        QCoreApplication::sendEvent(watched, &press);
        // Returning true swallows the double click; the widget sees only the press built from it,
        // with the same positions, buttons and timestamp.
        return true;
    }

private:
    quint64 m_lastPress = 0;
};
} // namespace

SystemTrayIcon::SystemTrayIcon() : m_icon(new QSystemTrayIcon)
{
    // The filter is installed once per process, however many icons are made; without an
    // application the flag stays false and a later icon tries again. Parented to qApp, it is
    // deleted with it.
    static bool doubleClicksAsPresses = false;
    if (!doubleClicksAsPresses && qApp) {
        doubleClicksAsPresses = true;
        qApp->installEventFilter(new RightDoubleClickAsPress(qApp));
    }
    // Queued: whatever the owner does about a click (even ending the
    // program, which destroys this icon) must not run inside the desktop
    // icon's own mouse handling.
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // A receiver of RightDown may delete this icon; self is checked before RightUp is
                // emitted on it. Context gives RightDown then RightUp, Trigger gives only LeftUp.
                QPointer<SystemTrayIcon> self(this);
                switch (reason) {
                case QSystemTrayIcon::Trigger:
                    emit mouseMessage(LeftUp);
                    break;
                case QSystemTrayIcon::DoubleClick:
                    emit mouseMessage(LeftDoubleClick);
                    break;
                case QSystemTrayIcon::Context:
                    emit mouseMessage(RightDown);
                    if (self)
                        emit mouseMessage(RightUp);
                    break;
                // Any other reason, a middle click for one, sends no message.
                default:
                    break;
                }
            },
            Qt::QueuedConnection);
}

SystemTrayIcon::~SystemTrayIcon()
{
    m_icon->hide();
    delete m_icon;
}

void SystemTrayIcon::setToolTip(const QString &tip) { m_icon->setToolTip(tip); }
void SystemTrayIcon::setIcon(const QIcon &icon) { m_icon->setIcon(icon); }
void SystemTrayIcon::setVisible(bool visible) { m_icon->setVisible(visible); }
// Asks Qt directly; an area check installed with setAreaCheck is not consulted here.
bool SystemTrayIcon::areaAvailable() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

int SystemTrayIcon::popupMenu(const QList<MenuLine> &lines)
{
    std::unique_ptr<QMenu> menu(buildMenu(lines));
    // exec runs a nested event loop in which the icon can be destroyed; that case answers -1 and
    // no member is touched.
    QPointer<SystemTrayIcon> self(this);
    QAction *chosen = menu->exec(QCursor::pos());
    if (!self || !chosen)
        return -1;
    return chosen->data().toInt();
}

// ---- the tests' notification area

bool TestTrayIcon::available = true;

TestTrayIcon::TestTrayIcon() { testIcons().append(this); }
TestTrayIcon::~TestTrayIcon() { testIcons().removeAll(this); }

// With choices {2, -1}, the first menu answers 2, the second -1, and any later one -1 because the
// list is empty.
int TestTrayIcon::popupMenu(const QList<MenuLine> &lines)
{
    lastMenu = lines;
    ++menusShown;
    if (whileMenuOpen)
        whileMenuOpen(this);
    if (execMenu) {
        std::unique_ptr<QMenu> menu(buildMenu(lines));
        int chosen = -1;
        // chosen is captured by reference; the menu, and with it this connection, is destroyed
        // before the function returns.
        connect(menu.get(), &QMenu::triggered, this, [&chosen](QAction *a) { chosen = a->data().toInt(); });
        QPointer<TestTrayIcon> self(this);
        execMenu(menu.get(), QPoint(40, 40));
        return self ? chosen : -1;
    }
    return choices.isEmpty() ? -1 : choices.takeFirst();
}

void TestTrayIcon::choose(int index)
{
    // Only this one answer is queued; whether a menu opens depends on what the receiver of
    // mouseMessage does with RightDown.
    choices = {index};
    send(RightDown);
}

QStringList TestTrayIcon::lastCaptions() const
{
    QStringList out;
    for (const MenuLine &l : lastMenu)
        out << (l.separator ? QStringLiteral("-") : l.caption);
    return out;
}

void TestTrayIcon::install()
{
    setFactory([] { return new TestTrayIcon; });
    // The lambda reads available at each call, so a test can change the area's presence after
    // install().
    setAreaCheck([] { return available; });
}

void TestTrayIcon::uninstall()
{
    setFactory({});
    setAreaCheck({});
    // Put back to true so the next test starts with an area present.
    available = true;
}

QList<TestTrayIcon *> TestTrayIcon::all() { return testIcons(); }

QList<TestTrayIcon *> TestTrayIcon::shown()
{
    QList<TestTrayIcon *> out;
    for (TestTrayIcon *t : testIcons())
        if (t->visible)
            out << t;
    return out;
}
