/*
 * Registers with Forms the factories that create the alarm windows by name, and fills the
 * SectionTray sticker hook and the ReminderCheck note hook. Each hook is only filled when it is
 * empty, so a hook set earlier is kept.
 */
#include "core/AlarmInstall.h"
#include "core/Forms.h"
#include "core/ReminderCheck.h"
#include "core/SectionTray.h"
#include "core/frmAlSet.h"
#include "core/frmAlarm.h"
#include "core/frmOptions.h"
#include "core/frmstick.h"
#include "core/xn.h"

void InstallAlarmWindows()
{
    Forms::registerFactory(QStringLiteral("frmOptions"), [] { return new frmOptions; });
    Forms::registerFactory(QStringLiteral("frmAlSet"), [] { return new frmAlSet; });
    Forms::registerFactory(QStringLiteral("frmAlarm"), [] { return new frmAlarm; });
    Forms::registerFactory(QStringLiteral("xn"), [] { return new xn; });
    if (!SectionTray::NewSticker)
        SectionTray::NewSticker = [] { frmstick::create(); };
    if (!ReminderCheck::ShowReminderNote)
        ReminderCheck::ShowReminderNote = [](const QString &message, const QString &due) {
            xn::showReminder(message, due);
        };
}
