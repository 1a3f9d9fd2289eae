#include "core/frmStart.h"
#include "core/Check.h"
#include "core/Settings.h"

std::function<void()> frmStart::showHub;
std::function<void()> frmStart::hubToTray;
std::function<void()> frmStart::loadStoredReminders;

frmStart::frmStart()
{
    setObjectName(QStringLiteral("frmStart"));
}

void frmStart::Form_Load()
{
    // The timer is on from the load: a hub sent to the tray below switches
    // it off again, and must not find it switched on after it.
    Timer23.start();
    if (loadStoredReminders)
        loadStoredReminders();
    const QVariant start = GetRegSetting(QStringLiteral("Malvorin"), QStringLiteral("Reg"),
                                         QStringLiteral("Start"), QStringLiteral("0"));
    bool ok = false;
    const double n = start.toString().trimmed().toDouble(&ok);
    if (ok && n == 1.0) {
        if (hubToTray)
            hubToTray();
    } else if (showHub) {
        showHub();
    }
}

void frmStart::Form_Unload() { Timer23.stop(); }
