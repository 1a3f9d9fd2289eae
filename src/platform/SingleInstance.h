#pragma once
#include <QString>
#include <memory>

class QLockFile;

namespace platform {

// One copy of the program per data folder. The lock lives in the data folder
// itself, found by its canonical path, so a link to the folder, another
// spelling of it, another runtime folder or another user on a shared folder
// still meets the same lock. The lock is held by the running process itself
// (released by the system when the process ends however it ends), so a copy
// that crashed or was killed, or a process id used again by another
// program, never blocks a new start.
class SingleInstance {
public:
    // The lock file of a data folder: ".malvorin.lock" in its canonical path.
    static QString lockPathFor(const QString &dataDir);
    // Where the lock goes when the data folder is read-only and holds no
    // lock file: the user's runtime (or temp) folder, named after the
    // canonical path and the folder's device and inode.
    static QString fallbackLockPathFor(const QString &dataDir);
    // The lock of the data folder in use (Paths::dataDir()).
    static QString defaultLockPath();
    explicit SingleInstance(const QString &lockPath = defaultLockPath());
    ~SingleInstance();
    // True when this process now holds the lock (no other copy runs). A
    // lock file that exists but cannot be locked, or not even opened (made
    // by another user), means another copy. Where no lock can be made at
    // all the program still starts.
    bool acquire();
    QString lockPath() const { return m_path; }
    // The file actually locked (the fallback when the folder is read-only).
    QString heldPath() const { return m_held; }

    // What check() found.
    enum class Watch {
        Held,    // the lock file under the folder's names is the one held
        Retaken, // it had been removed (or the folder with it): made anew and locked
        Lost,    // another file (another copy's lock) or another folder is there now
    };
    // Run now and then while the program runs, with the data folder as the
    // program uses it (Paths::dataDir(), which follows a renamed folder).
    // Once Lost, always Lost: this copy's lists may be older than the
    // other copy's files.
    Watch check(const QString &dataDir);

private:
    enum class Result { Taken, Busy, CannotCreate };
    Result lockAt(const QString &path);
    Result lockFolder(const QString &dataDir);
    void release();

    QString m_path;
    QString m_held;
    int m_fd = -1;
    int m_folderFd = -1; // the data folder itself, locked beside the file
    bool m_inFolder = false;
    bool m_lost = false;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace platform
