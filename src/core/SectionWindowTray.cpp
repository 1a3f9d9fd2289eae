// The frame's way to the tray and back. Until the tray icon is built the
// window is only hidden; the check keeps running on the start window's timer
// so no reminder is missed.
#include "core/Forms.h"
#include "core/SectionWindow.h"
#include "core/frmStart.h"

void SectionWindow::imgMini_Click()
{
    MinimizeToTray();
}

QString SectionWindow::trayTip() const
{
    const QString name = m_spec.trayName;
    if (lblAlarm->text().isEmpty())
        return QLatin1Char(' ') + name + QLatin1Char(' ');
    return QLatin1Char(' ') + name + QStringLiteral(" - ") + QStringLiteral("Alarm set at ") + lblAlarm->text();
}

void SectionWindow::MinimizeToTray()
{
    hide();
}

void SectionWindow::UpdateTrayTip() {}

void SectionWindow::RestoreFromTray()
{
    show();
    raise();
    activateWindow();
    if (frmStart *s = Forms::loaded<frmStart>())
        s->Timer23.start();
}
