#pragma once
#include <QString>
#include <memory>

class QLockFile;

namespace platform {

// One copy of the program per user. A lock file that holds the owner's
// process id: a lock left by a copy that crashed or was killed is seen as
// stale and taken over, so it never blocks a new start.
class SingleInstance {
public:
    // The lock file's default place: the user's runtime (or temp) folder.
    static QString defaultLockPath();
    explicit SingleInstance(const QString &lockPath = defaultLockPath());
    ~SingleInstance();
    // True when this process now holds the lock (no other copy runs).
    bool acquire();
    QString lockPath() const { return m_path; }
private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace platform
