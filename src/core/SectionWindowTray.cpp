// The frame's way to the tray and back, through the window's SectionTray.
#include "core/Forms.h"
#include "core/SectionTray.h"
#include "core/SectionWindow.h"
#include "core/frmStart.h"

namespace {
SectionTray *existingRoad(const SectionWindow *w)
{
    return w->findChild<SectionTray *>(QString(), Qt::FindDirectChildrenOnly);
}

SectionTray *roadOf(SectionWindow *w)
{
    if (SectionTray *r = existingRoad(w))
        return r;
    auto *r = new SectionTray(w, w->frameSpec().trayName);
    r->imgIcon[0] = QIcon(w->imgIcon[0]);
    r->imgIcon[1] = QIcon(w->imgIcon[1]);
    r->alarmShown = [w] { return w->lblAlarm->text(); };
    r->clearAlarmDisplay = [w] { w->ClearAlarmDisplay(); };
    r->restoreStep = [w] { w->RestoreFromTray(); };
    QObject::connect(r, &SectionTray::trayIconChanged, w, [w](frmSysTray *t) { w->m_frmSysTray = t; });
    return r;
}
} // namespace

void SectionWindow::imgMini_Click()
{
    // While the window is in the tray its icon's timer runs the check.
    if (frmStart *s = Forms::loaded<frmStart>())
        s->Timer23.stop();
    MinimizeToTray();
}

QString SectionWindow::trayTip() const
{
    const QString name = m_spec.trayName;
    if (lblAlarm->text().isEmpty())
        return QLatin1Char(' ') + name + QLatin1Char(' ');
    return QLatin1Char(' ') + name + QStringLiteral(" - ") + QStringLiteral("Alarm set at ") + lblAlarm->text();
}

void SectionWindow::MinimizeToTray() { roadOf(this)->MinimizeToTray(); }

void SectionWindow::UpdateTrayTip()
{
    // On screen there is no icon to update.
    if (SectionTray *r = existingRoad(this))
        r->UpdateTrayTip();
}

void SectionWindow::RestoreFromTray() { roadOf(this)->Restore(); }
