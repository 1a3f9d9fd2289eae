// The frame's way to the tray and back; the road itself is SectionTray.
#include "core/Forms.h"
#include "core/SectionTray.h"
#include "core/SectionWindow.h"
#include "core/frmOptions.h"
#include "core/frmstick.h"

namespace {
// The tray menu's "options" and "nalep", once for the whole program.
void installTrayHooks()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    SectionTray::ShowOptions = [] {
        frmOptions *w = Forms::get<frmOptions>();
        w->show();
        w->raise();
        w->activateWindow();
    };
    if (!SectionTray::NewSticker)
        SectionTray::NewSticker = [] { (new frmstick)->show(); };
}

// The icon's own ways back ("open", a double click, the window brought back
// from the task bar) go through the window's restore step too, and the
// window's m_frmSysTray follows the icon whichever way it comes and goes.
void wireRoad(SectionWindow *w)
{
    if (w->trayRoad->restoreStep)
        return;
    w->trayRoad->restoreStep = [w] { w->RestoreFromTray(); };
    QObject::connect(w->trayRoad, &SectionTray::trayIconChanged, w, [w](frmSysTray *t) { w->m_frmSysTray = t; });
}
} // namespace

void SectionWindow::imgMini_Click()
{
    installTrayHooks();
    wireRoad(this);
    trayRoad->TrayStep();
    m_frmSysTray = trayRoad->tray();
}

QString SectionWindow::trayTip() const
{
    return lblAlarm->text().isEmpty() ? trayRoad->tipWithoutAlarm() : trayRoad->tipWithAlarm(lblAlarm->text());
}

void SectionWindow::MinimizeToTray()
{
    installTrayHooks();
    wireRoad(this);
    trayRoad->MinimizeToTray();
    m_frmSysTray = trayRoad->tray();
}

void SectionWindow::UpdateTrayTip() { trayRoad->UpdateTrayTip(); }

void SectionWindow::RestoreFromTray()
{
    trayRoad->Restore();
    m_frmSysTray = trayRoad->tray();
}
