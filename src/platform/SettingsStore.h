#pragma once
#include <QString>
#include <QVariant>

namespace platform {

// A per-user store of short text values under "key path" + "name", standing
// where the program once used the registry. Every part of a path and every
// value name matches without regard to letter case, as the registry did:
// "SOFTWARE/Malvorin/Slova" and "Software/Malvorin/Slova" are one key.
// Backed by an INI file through QSettings.
class SettingsStore {
public:
    // The value, or an invalid QVariant when there is none. A stored integer
    // (written by hand as a number) reads back as an int.
    static QVariant read(const QString &keyPath, const QString &name);
    // False when the store could not be written.
    static bool write(const QString &keyPath, const QString &name, const QString &value);
    static bool remove(const QString &keyPath, const QString &name);
    // Removes the settings file's write lock when no process holds it and it
    // names no running process of this machine (a write killed half way);
    // true when it went. Writes do this first, so such a lock never delays
    // them. Every copy of the program writes, and looks at that lock, only
    // while it holds the store's own lock (".<file>.malvorin-lock") alone, so a
    // lock another copy has just made and not yet locked is never taken
    // for a dead one.
    static bool removeOwnerlessLock();
    // Drops the cached store, e.g. after a test swapped the settings file.
    static void reload();
};

} // namespace platform
