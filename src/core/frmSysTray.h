#pragma once
#include "core/CheckTimer.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class TrayIcon;

// One item of the tray menu. A caption of "-" makes a separator.
struct TrayMenuItem {
    QString caption;
    QString key;
    bool visible = true;
    bool enabled = true;
};

// The tray component: one icon in the notification area with its tip, its
// popup menu and a one-second timer. A window that goes to the tray makes
// one for itself, fills the menu and listens to its events; when the window
// comes back it unloads it, which takes the icon away. The component knows
// nothing of the windows: it reports clicks and menu choices, and the owner
// decides what they mean. While it is loaded its Timer1 holds a switch on
// the one-second check, so the check goes on while the program is in the
// tray (still once a second, see CheckTimer).
class frmSysTray : public QObject {
    Q_OBJECT
public:
    // The component goes (and its icon with it) when `owner` goes.
    explicit frmSysTray(QObject *owner = nullptr);
    ~frmSysTray() override;

    // The tip: at most 63 characters are kept, as the tray always allowed.
    static constexpr int MaxTipLength = 63;
    QString ToolTip();
    void setToolTip(const QString &sTip);
    // The picture shown. It stays the caller's; equal pictures (the same
    // cache key) are not sent again.
    QIcon IconHandle();
    void setIconHandle(const QIcon &hIcon);

    // Appends an item (the first call reuses the empty item 0) and returns
    // its index; bDefault makes it the bold default item.
    int AddMenuItem(const QString &sCaption, const QString &sKey = QString(), bool bDefault = false);
    // Enables or disables item lIndex; an index not in the menu does nothing.
    void EnableMenuItem(int lIndex, bool bState);
    // Removes item iIndex, moving the later items up; item 0 only loses its
    // caption. An index not in the menu does nothing. Returns 0.
    int RemoveMenuItem(int iIndex);
    int DefaultMenuIndex() const { return m_defaultIndex; }
    // An index not in the menu makes item 0 the default.
    void setDefaultMenuIndex(int lIndex);
    // Pops the menu up at the pointer; returns when it has closed. A
    // choice raises MenuClick.
    void ShowMenu();

    // The menu items; the owner may hide one through its visible flag.
    QList<TrayMenuItem> mnuSysTray;
    // Its switch on the one-second check, on from the load.
    QString lblVreme;
    CheckTimerSwitch Timer1{this, &lblVreme};

    // Additions for the owners here:
    // Back to a menu holding only the empty item 0, no default, so the same
    // icon can take a new menu (a window never gets a second icon).
    void ResetMenu();
    // Takes the icon away and stops the timer at once; the object goes
    // when the event loop next runs (it may be unloaded from its own event).
    void Unload();
    bool isUnloaded() const { return m_unloaded; }
    // Whether the desktop has a notification area for the icon.
    bool areaAvailable();
    // The mouse message numbers the icon reports (see TrayIcon).
    void mouseMessage(int message);
    TrayIcon *icon() { return m_icon; }

    // The component's own picture, shown until the owner sets another.
    static QIcon ownIcon();

signals:
    void SysTrayMouseDown(int eButton);
    void SysTrayMouseUp(int eButton);
    void SysTrayMouseMove();
    void SysTrayDoubleClick(int eButton);
    void MenuClick(int lIndex, const QString &sKey);

private:
    void load();
    bool validIndex(int lIndex) const { return lIndex >= 0 && lIndex < mnuSysTray.size(); }

    TrayIcon *m_icon = nullptr;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_menuOpen = false; // ShowMenu has not returned yet
    bool m_menuStarted = false;
    int m_defaultIndex = 0;
    QString m_tip;
    QIcon m_picture;
};

// The pictures the frame windows give their tray icon: the normal one and
// the one while an alarm is armed.
QIcon TrayPicture(bool alarm);
