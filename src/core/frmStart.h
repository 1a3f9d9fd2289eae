#pragma once
#include "core/CheckTimer.h"
#include "core/GridModel.h"

#include <QObject>
#include <QString>

// The start window: never seen, loaded first and kept until the end. It owns
// the one-second timer that drives the alarm and reminder check, and the
// hidden copy of the Remind List that the check scans.
class frmStart : public QObject {
    Q_OBJECT
public:
    frmStart();

    QString lblVreme;   // its own clock text, written every tick
    // Its switch on the one-second check (see CheckTimer): on while a window
    // is on screen, off while one is in the tray.
    CheckTimerSwitch Timer23{this, &lblVreme};
    GridModel MS2;      // hidden copy of the Remind List
    QString lblAlarm;   // emptied when the alarm stops

    // Step 1 to 4 of start-up, after the single-instance check: read
    // "Start", then send the hub to the tray or show it.
    void Form_Load();
    // Reads the stored reminders into MS2 unless done since the load: right
    // after the hub's first paint, or at the check's first tick when that
    // comes first (so a reminder due at start still fires on it).
    void loadStoredRemindersOnce();
    Q_INVOKABLE void Form_Unload();

    // Start-up hooks that later parts of the program fill in (the hub's
    // Pocni / Show, and loading the stored reminders).
    static std::function<void()> showHub;
    static std::function<void()> hubToTray;
    static std::function<void()> loadStoredReminders;

private:
    bool m_remindersLoaded = true;
};
