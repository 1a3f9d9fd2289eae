#pragma once
#include <QObject>
#include <QString>
#include <functional>

// Ending the program: the frame windows' Close, the tray menu's Exit, and
// the questions about unsaved work that come before any end.

namespace Closing {
// A window's own unsaved-changes question. It asks only when the window
// holds unsaved text, saves or drops it as answered, and returns false
// when the user chose Cancel (the program must keep running).
using Question = std::function<bool()>;
// A window with unsaved work (Reminder, Notes) registers its question once
// here (a frame window may instead override its confirmClose()); it is
// dropped when the window goes.
void registerQuestion(QObject *window, Question question);
// A question asked only on the roads that end the program (not when the
// window merely goes to the tray or is hidden): the Address window's entry
// not yet saved and its list that could not be written.
void registerEndQuestion(QObject *window, Question question);
// Drops both questions of the window.
void unregisterQuestion(QObject *window);
// The window's own question; true when it has none.
bool askWindow(QObject *window);
// The window's question as its Close asks it: a frame window's
// confirmClose() (by default its registered question), else askWindow.
bool askOwn(QObject *window);
// That question of every loaded section window and every registered
// window, each once, Reminder before Notes before the rest, skipping
// `alreadyAsked`, then each window's end question (alreadyAsked's too);
// stops at the first Cancel (false).
bool askAll(const QObject *alreadyAsked = nullptr);
} // namespace Closing

// Asks every window with unsaved work, then ends the program through
// ShutDownAll. False (and nothing ended) when the user chose Cancel.
bool EndProgram(const QObject *alreadyAsked = nullptr);

// What a Close or an Exit came to.
enum class CloseOutcome {
    Refused,   // an alarm is armed: the message was shown, nothing changed
    Cancelled, // an unsaved-changes question or the sticker question said no
    ToTray,    // the window went to the tray instead
    Ended,     // the program was ended
};

// Close of a frame window (its "Close" picture). `alarmShown` is the time
// the window's alarm label shows (empty: none); `trayStep` is the window's
// own tray step (its imgMini_Click). Steps: refuse while an alarm shows;
// the window's own unsaved-changes question; to the tray while stickers are
// open or when the program starts in the tray ("Start" is 1); else end the
// program (asking the other windows with unsaved work first).
CloseOutcome FrameClose(QObject *window, const QString &alarmShown, const std::function<void()> &trayStep);

// The tray menu's "Exit": refuse while the alarm is armed; ask before
// closing open stickers; else end the program.
CloseOutcome TrayExit();

// The messages of these roads.
QString CloseAlarmMessage();
QString ExitAlarmMessage();
QString ExitStickersQuestion();
