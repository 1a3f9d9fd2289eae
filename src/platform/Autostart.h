#pragma once
#include <QString>

namespace platform {

// Start with login, per user: an XDG autostart entry on Linux, the per-user
// Run key on Windows. Nothing here needs administrator rights.
namespace Autostart {
// The entry's file (Linux): $XDG_CONFIG_HOME/autostart/malvorin.desktop.
QString entryPath();
bool enable(const QString &programPath);
bool disable();
bool isEnabled();
// The Exec line for a program path, quoted so spaces and quotes in the
// path cannot split or change the command.
QString execLine(const QString &programPath);
}

} // namespace platform
