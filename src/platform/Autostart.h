#pragma once
#include <QString>

namespace platform {

// Start with login, per user: an XDG autostart entry on Linux, the per-user
// Run key on Windows. Nothing here needs administrator rights.
namespace Autostart {
// The entry's file (Linux): $XDG_CONFIG_HOME/autostart/malvorin.desktop.
QString entryPath();
// The entry keeps MALVORIN_HOME when it is set, so a start with login opens
// the data and settings the user set it up with. False, and *error says
// why, when the entry was not written: a folder or program name holding a
// line break or another control character is refused.
bool enable(const QString &programPath, QString *error = nullptr);
// False, with the reason, when the entry is there and could not be removed.
bool disable(QString *error = nullptr);
bool isEnabled();
// The Exec line for a program path, quoted so spaces and quotes in the
// path cannot split or change the command (quoted as an argument, then
// escaped as a string value: a backslash is written as four).
QString execLine(const QString &programPath);
// The Exec line that starts the program with a data folder: "/bin/sh -c"
// sets MALVORIN_HOME from its first argument (the folder's absolute path)
// and runs the program, its path the shell's $0 (both quoted as above), so
// any path starts the program; an empty folder gives execLine(programPath).
QString execLineWithHome(const QString &programPath, const QString &home);
}

} // namespace platform
