/*
 * Builds and pops the hidden window's five popup menus. The constructor fills each QMenu through
 * item(), which sets caption, object name and enabled state; it connects only the help menu's
 * three actions to this class's slots, enables the Date menu's heading, and leaves every other
 * action disabled. popup() stores the calling window, picks the QMenu with menu() and passes it
 * with the cursor position to execMenu.
 */
#include "core/frmdel1.h"
#include "core/Forms.h"
#include "core/HelpWindow.h"
#include "core/SharedRoutines.h"
#include "core/frmAbout.h"
#include "core/frmOptions.h"
#include "platform/Paths.h"

#include <QCursor>

// The default runs QMenu::exec, which blocks until the menu closes, so popup() returns only
// afterwards; an empty function makes popup() show nothing.
std::function<void(QMenu *, const QPoint &)> frmdel1::execMenu = [](QMenu *m, const QPoint &at) { m->exec(at); };

namespace {
// Every action is made here, so each carries an object name matching its member; an & in the
// caption marks its shortcut letter.
QAction *item(QMenu *m, const char *caption, const char *name, bool enabled)
{
    QAction *a = m->addAction(QString::fromUtf8(caption));
    a->setObjectName(QLatin1String(name));
    a->setEnabled(enabled);
    return a;
}
} // namespace

frmdel1::frmdel1()
{
    setObjectName(QStringLiteral("frmdel1"));
    InstallHelpViewer();

    // Menus are children of this widget, so Qt deletes them, and their actions, along with it.
    mnuhelp = new QMenu(QStringLiteral("help"), this);
    mnuhelp->setObjectName(QStringLiteral("mnuhelp"));
    mnuh1 = item(mnuhelp, "&Contents...", "mnuh1", true);
    mnuhelp->addSeparator();
    mnuh2 = item(mnuhelp, "&Options...", "mnuh2", true);
    mnuhelp->addSeparator();
    mnuabout = item(mnuhelp, "&About...", "mnuabout", true);
    connect(mnuh1, &QAction::triggered, this, &frmdel1::mnuh1_Click);
    connect(mnuh2, &QAction::triggered, this, &frmdel1::mnuh2_Click);
    connect(mnuabout, &QAction::triggered, this, &frmdel1::mnuabout_Click);

    mnibrisi = new QMenu(QStringLiteral("Brisi"), this);
    mnibrisi->setObjectName(QStringLiteral("mnibrisi"));
    mnusamo = item(mnibrisi, "Clear To-Do &Selection", "mnusamo", false);
    mnusve = item(mnibrisi, "Clear To-Do &List", "mnusve", false);
    mnibrisi->addSeparator();
    mnuclpr1 = item(mnibrisi, "Clear Selected &Priority", "mnuclpr1", false);
    mnuclpr2 = item(mnibrisi, "Clear &All Priorities", "mnuclpr2", false);
    mnibrisi->addSeparator();
    mnuclr1 = item(mnibrisi, "Clear Selected &Reminder", "mnuclr1", false);
    mnuclr2 = item(mnibrisi, "Clear All Re&minders", "mnuclr2", false);

    mnudate = new QMenu(QStringLiteral("Date"), this);
    mnudate->setObjectName(QStringLiteral("mnudate"));
    // A heading line: choosing it does nothing.
    mnuinsert = item(mnudate, "Insert", "mnuinsert", true);
    mnudate->addSeparator();
    mnuid = item(mnudate, "&Date", "mnuid", false);
    mnuit = item(mnudate, "&Time", "mnuit", false);
    mnuidt = item(mnudate, "Date &and Time", "mnuidt", false);

    mnustampa = new QMenu(QStringLiteral("Print"), this);
    mnustampa->setObjectName(QStringLiteral("mnustampa"));
    mnup1 = item(mnustampa, "Print &All", "mnup1", false);
    mnup2 = item(mnustampa, "Print &Current", "mnup2", false);

    mnusave = new QMenu(QStringLiteral("Save"), this);
    mnusave->setObjectName(QStringLiteral("mnusave"));
    mninormal = item(mnusave, "Save Text on the &Left", "mninormal", false);
    mnuencrypted = item(mnusave, "Save Text on the &Right", "mnuencrypted", false);
}

QMenu *frmdel1::menu(Menu m) const
{
    switch (m) {
    case Help: return mnuhelp;
    case Brisi: return mnibrisi;
    case Date: return mnudate;
    case Stampa: return mnustampa;
    case Save: return mnusave;
    }
    // Reached only by a value outside the enum; popup() then shows nothing.
    return nullptr;
}

void frmdel1::popup(Menu m, QWidget *from)
{
    // Stored before the menu opens so a triggered action can read poppedFrom(); the QPointer
    // becomes null if that window is destroyed.
    m_from = from;
    if (QMenu *mm = menu(m); mm && execMenu)
        execMenu(mm, QCursor::pos());
}

void frmdel1::mnuh1_Click()
{
    // A missing help is ignored without a word.
    ShowHtmlHelp(platform::Paths::resource(QStringLiteral("malvorin.chm")), this, 0);
}

void frmdel1::mnuh2_Click()
{
    // The one options dialog, shown modeless (again, when already open).
    frmOptions *w = Forms::get<frmOptions>();
    w->show();
    w->raise();
    w->activateWindow();
}

void frmdel1::mnuabout_Click() { frmAbout::ShowModal(); }
