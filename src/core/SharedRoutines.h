#pragma once
#include <QPixmap>
#include <QString>
#include <functional>

class QWidget;

// True when the path names an ordinary file (not a folder, not hidden). A
// "*" or "?" in the last element matches any such file. Errors read false.
bool FileExists(const QString &path);

// Keeps the window above ordinary windows, or lets it go; position, size
// and visibility stay as they are.
void MakeTopMost(QWidget *window);
void MakeNotTopMost(QWidget *window);

// Ends the program in order: unloads the section windows and the other data
// windows (frmnotes1, frmnotes2, frmnotes3, frmnotes4, frmAlarm, frmAlSet,
// frmPrint, frmpisma, frmStart), skipping any not loaded, then ends the
// process. Tests replace the last step.
void ShutDownAll();
extern std::function<void()> EndProcess;

// Opens the help at its first page (context 0) or at a topic; false when the
// help is missing. "malvorin.chm" in the program folder names the help pages.
bool ShowHtmlHelp(const QString &helpFile, QWidget *owner, int context);
// Shows the help pages; filled in by the help window.
extern std::function<bool(const QString &helpDir, int context)> HelpViewer;
// The folder the help pages are kept in.
QString HelpFolder();

// The screen-wide pointer shows work while the thread is busy and is the
// default again afterwards, whatever happens.
struct WaitCursor {
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// The tile behind a toolbar picture drawn by the program: a rounded square
// filling the size, lighter in its hover look. The caller paints the symbol.
QPixmap toolTile(const QSize &size, bool hover);
