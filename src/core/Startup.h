#pragma once
#include "platform/SingleInstance.h"

#include <QStringList>
#include <functional>

class QApplication;
class QObject;

// Where both X11 and Wayland are offered, use X11: only there do stickers stay
// on top and windows go where they are put. An explicit QT_QPA_PLATFORM wins.
void PreferX11();

// Main: refuses a second copy, reads the clock format, loads the start window
// (which shows the hub or sends it to the tray) and runs the event loop.
int RunProgram(QApplication &app);

// Removes the temporaries the program's own saves left when they were killed
// half way (in the data, settings and login start folders, and the folders
// their links lead files into; nothing else); returns their names.
QStringList RemoveInterruptedSaves();

// The second copy's message, shown before it ends.
void ShowAlreadyRunning();

// Runs `check` (the lock's watch) every second while `owner` lives; the
// first Lost refuses every later save into the data folder and shows
// DataFolderLostMessage under "Malvorin Warning".
void WatchInstanceLock(QObject *owner, const std::function<platform::SingleInstance::Watch()> &check);
QString DataFolderLostMessage(const QString &dataDir);
