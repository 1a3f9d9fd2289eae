#pragma once
#include <QString>
#include <memory>

class QLockFile;

namespace platform {

// One copy of the program per data folder. The lock lives in the data folder
// itself, found by its canonical path, so a link to the folder, another
// spelling of it or another runtime folder still meets the same lock. The
// lock is held by the running process itself (released by the system when
// the process ends however it ends), so a copy that crashed or was killed,
// or a process id used again by another program, never blocks a new start.
class SingleInstance {
public:
    // The lock file of a data folder: ".malvorin.lock" in its canonical path.
    static QString lockPathFor(const QString &dataDir);
    // Where the lock goes when the data folder itself is read-only: the
    // user's runtime (or temp) folder, named after the canonical path.
    static QString fallbackLockPathFor(const QString &dataDir);
    // The lock of the data folder in use (Paths::dataDir()).
    static QString defaultLockPath();
    explicit SingleInstance(const QString &lockPath = defaultLockPath());
    ~SingleInstance();
    // True when this process now holds the lock (no other copy runs). Where
    // no lock can be made at all the program still starts.
    bool acquire();
    QString lockPath() const { return m_path; }
    // The file actually locked (the fallback when the folder is read-only).
    QString heldPath() const { return m_held; }
private:
    enum class Result { Taken, Busy, CannotCreate };
    Result lockAt(const QString &path);
    void release();

    QString m_path;
    QString m_held;
    int m_fd = -1;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace platform
