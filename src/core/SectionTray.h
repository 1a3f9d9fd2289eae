#pragma once
#include "core/frmSysTray.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

// A frame window's road to the notification area and back: its tray icon
// while it is there (with the tip, the picture and the menu that say
// whether an alarm is armed), what the icon's clicks and menu items do,
// and the way back. While the window is in the tray the start window's
// switch on the one-second check is off and the icon's is on.
//
// Where the desktop has no notification area the window is minimised
// instead of hidden, so it is never running out of reach; its icon still
// shows when an area turns up, and bringing the window back either way
// ends the tray state.
class SectionTray : public QObject {
    Q_OBJECT
public:
    // `trayName`: "Malvorin" for the hub, else the section's name.
    SectionTray(QWidget *window, const QString &trayName);
    ~SectionTray() override;

    // What the window supplies.
    std::function<QString()> alarmShown;     // the text of its lblAlarm
    std::function<void()> clearAlarmDisplay; // its ClearAlarmDisplay (default: disarm)
    std::function<void()> restoreStep;       // its way back (default: Restore)
    // The icon's pictures, plain and with an alarm set: asked of
    // `pictureSource` when first used, painted when it gives none, so
    // start-up reads and paints no tray picture.
    QIcon imgIcon[2];
    std::function<QIcon(int)> pictureSource;

    // The frame's tray step: the start window's switch off, then
    // MinimizeToTray.
    void TrayStep();
    // Gives the window its tray icon (reusing the one it has) and hides it.
    void MinimizeToTray();
    // The icon back to the no-alarm look: plain tip and picture, and the
    // "Disable Alarm" item hidden.
    void UpdateTrayTip();
    // Once a second while in the tray: when the notification area has gone
    // away and the window is hidden, the window comes back minimised.
    void followTrayArea();
    // The way back ("open", a double click): shows the window, takes the
    // icon away and switches the start window's check back on.
    void Restore();
    // imgIcon[i], painted now when it is still empty.
    const QIcon &trayPicture(int i);

    bool inTray() const { return !m_frmSysTray.isNull() && !m_frmSysTray->isUnloaded(); }
    // The window's tray icon while it is in the tray (m_frmSysTray), else nullptr.
    frmSysTray *tray() const { return inTray() ? m_frmSysTray.data() : nullptr; }
    QWidget *window() const { return m_window; }
    QString trayName() const { return m_name; }

    QString tipWithoutAlarm() const;
    QString tipWithAlarm(const QString &alarm) const;
    QString firstMenuItem() const;

    // The tray icon's events.
    void onMouseDown(int eButton);
    void onDoubleClick(int eButton);
    void onMouseMove();
    void onMenuClick(int lIndex, const QString &sKey);

    // Hooks of the program's other parts: a new sticker ("nalep") and the
    // options dialog ("options"); the latter shows the options dialog (not modal) by default.
    static std::function<void()> NewSticker;
    static std::function<void()> ShowOptions;

signals:
    // The window got its tray icon, or lost it (nullptr).
    void trayIconChanged(frmSysTray *icon);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    QString m_name;
    QPointer<frmSysTray> m_frmSysTray;
    bool m_restoring = false;
    bool m_minimising = false;

    void comeBack();
    void minimiseWhenMapped();
};
