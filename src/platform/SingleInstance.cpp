#include "platform/SingleInstance.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace platform {

namespace {
QString canonicalFolder(const QString &dataDir)
{
    const QString canonical = QFileInfo(dataDir).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(dataDir).absolutePath()) : canonical;
}
} // namespace

QString SingleInstance::lockPathFor(const QString &dataDir)
{
    return canonicalFolder(dataDir) + QStringLiteral("/.malvorin.lock");
}

QString SingleInstance::fallbackLockPathFor(const QString &dataDir)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    const QByteArray key = QCryptographicHash::hash(canonicalFolder(dataDir).toUtf8(), QCryptographicHash::Sha1).toHex();
    return dir + QStringLiteral("/malvorin-") + QString::fromLatin1(key.left(16)) + QStringLiteral(".lock");
}

QString SingleInstance::defaultLockPath() { return lockPathFor(Paths::dataDir()); }

SingleInstance::SingleInstance(const QString &lockPath) : m_path(lockPath) {}

SingleInstance::~SingleInstance() { release(); }

void SingleInstance::release()
{
#ifdef Q_OS_UNIX
    if (m_fd >= 0) {
        // The file stays: removing it could let a third copy lock a new file
        // while a second one still waits on the old.
        ::close(m_fd);
        m_fd = -1;
    }
#endif
    m_lock.reset();
    m_held.clear();
}

SingleInstance::Result SingleInstance::lockAt(const QString &path)
{
#ifdef Q_OS_UNIX
    // Close-on-exec: a program started from ours (a browser, the mail
    // client) must not go on holding the lock after we end.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return Result::CannotCreate;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Result::Busy : Result::CannotCreate;
    }
    // For whoever looks: the holder's process id.
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    if (::ftruncate(fd, 0) == 0)
        (void)!::write(fd, pid.constData(), size_t(pid.size()));
    m_fd = fd;
    m_held = path;
    return Result::Taken;
#else
    auto lock = std::make_unique<QLockFile>(path);
    // Never stale by age: a copy may run for weeks. QLockFile still takes
    // over a lock whose owner process is gone.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        m_held = path;
        return Result::Taken;
    }
    if (lock->error() == QLockFile::LockFailedError) {
        if (lock->removeStaleLockFile() && lock->tryLock(0)) {
            m_lock = std::move(lock);
            m_held = path;
            return Result::Taken;
        }
        return Result::Busy;
    }
    return Result::CannotCreate;
#endif
}

bool SingleInstance::acquire()
{
    if (!m_held.isEmpty())
        return true;
    // A read-only data folder: the lock goes to the runtime folder, named
    // after the same canonical folder, so copies still meet there.
    const QString places[] = {m_path, fallbackLockPathFor(QFileInfo(m_path).absolutePath())};
    for (const QString &place : places) {
        switch (lockAt(place)) {
        case Result::Taken:
            return true;
        case Result::Busy:
            return false;
        case Result::CannotCreate:
            break;
        }
    }
    // No lock can be made anywhere: refusing would lock the user out of
    // their data for good.
    return true;
}

} // namespace platform
