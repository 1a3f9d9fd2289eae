#pragma once
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/Sound.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QTemporaryDir>
#include <functional>

class QAction;
class QProcessEnvironment;
class QMenu;
class QMimeData;
class QPoint;

// Everything a test needs so that nothing touches the real user: its own data
// folder and settings file, a clock that stands still, scripted dialogs, a
// shell and a sound that only record. Restores the real ones when it goes.
struct TestEnv {
    TestEnv();
    ~TestEnv();
    QString file(const QString &name) const; // path in the data folder

    QTemporaryDir dir;
    platform::FakeClock clock;
    platform::ScriptedPrompts prompts;
    platform::RecordingShell shell;
    platform::FakeSound sound;
};

// While it lives, no file of this process may grow past `bytes`: writes
// beyond fail as on a full disk (also for root), so tests can make a save
// fail for real.
struct WriteLimit {
    explicit WriteLimit(qint64 bytes);
    ~WriteLimit();
private:
    qint64 m_old = -1;
};

// Before the QApplication is made: Qt's offscreen platform with one screen
// of `pixels` at `dpi` dots per inch (Qt scales the windows by dpi / 96),
// its description written into `dir`. False when it cannot be written.
bool useOffscreenScreen(const QTemporaryDir &dir, const QSize &pixels, int dpi);

// The folder of committed fixtures and reference files of the tests.
QString testSourceDir();
// The environment for another program a test compares with (LibreOffice):
// a fixed locale, so that its units, number forms and texts do not follow
// the language of the session the suite runs in, and a home of its own.
QProcessEnvironment referenceProgramEnvironment();

// A file's bytes; "<missing>" when it cannot be read, so a missing file never
// compares equal to an empty one.
QByteArray fileBytes(const QString &path);
// The answer of an open or save dialog in which the user chose `path`.
platform::Prompts::FileAnswer chosenFile(const QString &path);
// Writes the bytes to the file, making its folder first; false on failure.
bool writeBytes(const QString &path, const QByteArray &bytes);
// The number of pages in a PDF file written by the printer; -1 when the file
// cannot be read.
int pdfPageCount(const QString &path);

// A word of a PDF's text layer with its box in points (1/72 inch) from the
// top left corner of its page; pages count from 1.
struct PdfWord {
    QString text;
    int page = 0;
    QRectF box;
};
// Every word of the PDF's text layer, in the order the file holds them
// (poppler's pdftotext); empty when it cannot be read.
QList<PdfWord> pdfWords(const QString &path);
// One page of the PDF as a grey image at `dpi` (poppler's pdftoppm); null on failure.
QImage pdfPageImage(const QString &path, int page, int dpi);

// A popup menu's exec as the user answers it: the real menu opens, and
// `item` in it is clicked with the mouse.
std::function<void(QMenu *, const QPoint &)> clickInMenu(QAction *item);

class QComboBox;
class QWidget;

// Shows the window and waits until it is on screen and active, so that the
// user's clicks and keys reach it. False when it never got there.
bool showForUser(QWidget *window);
// The user fills a box: a click into it, everything selected and typed over
// key by key (a line break is Return; a letter beyond ASCII comes as its text
// alone, as from another keyboard). Works for line edits, text boxes and
// editable combo boxes. False when the box did not take the focus.
bool typeOver(QWidget *box, const QString &text);
// The user chooses item `index` of a combo box: a click opens its list, a
// click on the item chooses it. False when the list did not open.
bool chooseItem(QComboBox *box, int index);
// The button the user sees for a toolbar action (nullptr: none shown).
QWidget *buttonFor(QAction *action);
// The same for a menu built while it opens: the item with this caption is
// clicked (an item greyed out takes the click and the menu stays; Escape
// then closes it).
std::function<void(QMenu *, const QPoint &)> clickInMenu(const QString &caption);
// The real menu opens and the user closes it with Escape, choosing nothing.
std::function<void(QMenu *, const QPoint &)> escapeMenu();
// A right click on the middle of `box` as the window system gives it (the
// box's window shown); in the menu that opens, the item with `caption` is
// clicked when it is enabled, else the menu is closed with Escape. Returns
// the menu's object name, or "<no menu>" when none opened; `enabled` tells
// whether the item was there and enabled.
QString chooseInContextMenu(QWidget *box, const QString &caption, bool *enabled = nullptr);
// Clipboard content with nothing a box can paste: "nothing" (no formats at
// all, as on X11 while nobody holds the clipboard), "an unknown format",
// "an empty text" or "a picture" (nothing for a box of one line).
QMimeData *contentWithNothingToPaste(const QString &what);
// The user pastes into `box` by `road`: "Ctrl+V", "Shift+Insert" or "the
// menu's Paste" (a right click, the menu's Paste clicked where enabled).
// False when the menu that opened was not the program's own edit menu.
bool pasteBy(QWidget *box, const QString &road);
