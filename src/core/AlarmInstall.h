#pragma once

// Makes the alarm road's windows reachable by name (options, alarm dialog,
// player, alarm note) and fills the hooks that open stickers and reminder
// notes. Called once at start, before the start window loads.
void InstallAlarmWindows();
