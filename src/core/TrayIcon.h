#pragma once
#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QMenu;
class QPoint;

// One icon in the desktop's notification area: the part of the tray
// component that talks to the desktop. Mouse activity comes out as the
// classic mouse message numbers (0x0200 move, 0x0202 left up, 0x0203 left
// double click, 0x0204 right down, 0x0205 right up, 0x0206 right double
// click), which the tray component decodes. Tests put TestTrayIcon in its
// place, so no test needs a desktop.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    enum Message {
        MouseMove = 0x0200,
        LeftDown = 0x0201,
        LeftUp = 0x0202,
        LeftDoubleClick = 0x0203,
        RightDown = 0x0204,
        RightUp = 0x0205,
        RightDoubleClick = 0x0206,
    };

    // One visible line of the popup menu; `index` is the item's index in
    // the tray component's menu.
    struct MenuLine {
        int index = 0;
        QString caption;
        bool separator = false;
        bool enabled = true;
        bool isDefault = false; // drawn bold
    };

    using QObject::QObject;
    ~TrayIcon() override = default;

    virtual void setToolTip(const QString &tip) = 0;
    virtual void setIcon(const QIcon &icon) = 0;
    virtual void setVisible(bool visible) = 0;
    // Pops the menu up at the pointer and returns when it has closed: the
    // chosen line's index, or -1 when nothing was chosen.
    virtual int popupMenu(const QList<MenuLine> &lines) = 0;
    // Whether the desktop has a notification area now.
    virtual bool areaAvailable() const = 0;

    // A new icon, not yet shown: the desktop's own unless tests installed
    // another kind.
    static TrayIcon *create();
    using Factory = std::function<TrayIcon *()>;
    static void setFactory(Factory factory); // empty: the desktop's
    // Whether icons made by create() have a notification area to go to.
    static bool isAreaAvailable();
    static void setAreaCheck(std::function<bool()> check); // empty: the desktop's
    // The popup menu of these lines (each item carries its line's index as
    // data; the default line bold and the menu's default action).
    static QMenu *buildMenu(const QList<MenuLine> &lines);

signals:
    void mouseMessage(int message);
};

// The notification area of the desktop, through QSystemTrayIcon. When the
// area appears only later (a panel started after the program), Qt puts an
// icon that was set visible there by itself.
class SystemTrayIcon : public TrayIcon {
    Q_OBJECT
public:
    SystemTrayIcon();
    ~SystemTrayIcon() override;
    void setToolTip(const QString &tip) override;
    void setIcon(const QIcon &icon) override;
    void setVisible(bool visible) override;
    int popupMenu(const QList<MenuLine> &lines) override;
    bool areaAvailable() const override;

private:
    class QSystemTrayIcon *m_icon;
};

// A notification area for tests: records the tip, icon, visibility and
// every menu shown, answers menus from a script, and sends mouse messages
// when told to.
class TestTrayIcon : public TrayIcon {
    Q_OBJECT
public:
    TestTrayIcon();
    ~TestTrayIcon() override;
    void setToolTip(const QString &tip) override
    {
        this->tip = tip;
        ++tipSends;
    }
    void setIcon(const QIcon &icon) override
    {
        this->icon = icon;
        ++iconSends;
    }
    void setVisible(bool visible) override { this->visible = visible; }
    int popupMenu(const QList<MenuLine> &lines) override;
    bool areaAvailable() const override { return available; }

    // What the user sees of this icon.
    QString tip;
    QIcon icon;
    bool visible = false;
    QList<MenuLine> lastMenu;
    int menusShown = 0;
    // How often the tip and the picture were sent to the desktop.
    int tipSends = 0;
    int iconSends = 0;
    // Answers for the next menus (an index, or -1 for none); an empty list
    // closes the menu with nothing chosen.
    QList<int> choices;
    // Runs while the menu is up, with the lines shown (tests read the tip here).
    std::function<void(TestTrayIcon *)> whileMenuOpen;
    // When set, the real menu is built and handed to it to open and answer
    // as the user would (the item triggered is the choice); `choices` is
    // then not used.
    std::function<void(QMenu *, const QPoint &)> execMenu;

    // Sends a mouse message as the desktop would.
    void send(int message) { emit mouseMessage(message); }
    // Chooses line `index` of the menu: pops it up and answers it.
    void choose(int index);
    // Captions of the last menu, separators as "-".
    QStringList lastCaptions() const;

    // Installs this kind for every new tray icon; uninstall() goes back to
    // the desktop's. `available` is the fake desktop's notification area.
    static void install();
    static void uninstall();
    static bool available;
    // Icons alive now, oldest first / those the user can see.
    static QList<TestTrayIcon *> all();
    static QList<TestTrayIcon *> shown();
};
