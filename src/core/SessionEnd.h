#pragma once

class QGuiApplication;

// The ends of the program that come from outside it: the desktop session's
// request to save before a logout, its order to quit, and the termination
// signals. Each goes through the program's own closing road.
namespace SessionEnd {

// SIGTERM, SIGINT and SIGHUP end the program through ShutDownAll, without
// questions. The handler only notes the signal; the end runs on the event
// loop, so never in the middle of a file write. A signal the program was
// started with ignored (nohup, a background job) stays ignored.
void installSignalHandlers();

// The session asks to save before it ends: the same unsaved-work questions
// as Close. False when the user chose Cancel (the logout is cancelled).
bool answerSaveRequest();

// What a termination signal does once the event loop has it: open dialogs
// and menus are closed first (their callers see Cancel), then ShutDownAll.
void endOnSignal();

// Connects the application's commit-data request (Cancel cancels the
// logout) and its quit request (the session ending: ShutDownAll).
void install(QGuiApplication &app);

} // namespace SessionEnd
