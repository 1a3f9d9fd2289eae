/*
 * Registers a factory that creates the Reminder window when it is asked for by name.
 */
#include "reminder/ReminderInstall.h"
#include "reminder/frmnotes1.h"
#include "core/Forms.h"

void InstallReminderSection()
{
    Forms::registerFactory(QStringLiteral("frmnotes1"), [] { return new frmnotes1; });
}
