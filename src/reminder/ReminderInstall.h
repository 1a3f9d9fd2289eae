#pragma once

// Makes the Reminder window known by its name, "frmnotes1".
void InstallReminderSection();
