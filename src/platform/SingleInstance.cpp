#include "platform/SingleInstance.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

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
#include <sys/stat.h>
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
    QByteArray id = canonicalFolder(dataDir).toUtf8();
#ifdef Q_OS_UNIX
    // Another folder put under the same name later is another folder.
    struct stat st;
    if (::stat(QFile::encodeName(dataDir).constData(), &st) == 0)
        id += '\n' + QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
#endif
    const QByteArray key = QCryptographicHash::hash(id, QCryptographicHash::Sha1).toHex();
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
    if (m_folderFd >= 0) {
        ::close(m_folderFd);
        m_folderFd = -1;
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
    const QByteArray name = QFile::encodeName(path);
    bool writable = true;
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        if (errno != EACCES && errno != EROFS && errno != EPERM)
            return Result::CannotCreate;
        // A read-only folder, or another user's lock file on a shared
        // folder: flock works on a read-only handle too, so copies meet
        // whoever made the file and wherever their runtime folders are.
        writable = false;
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            // No lock file (a read-only folder): the caller falls back. One
            // that is there but cannot be opened is another user's copy.
            return errno == ENOENT ? Result::CannotCreate : Result::Busy;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Result::Busy : Result::CannotCreate;
    }
    struct stat st;
    // Readable by everyone who may write the folder, whatever the umask: a
    // user who cannot open it could not tell that a copy runs.
    if (writable && ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 0044) != 0044)
        (void)::fchmod(fd, (st.st_mode & 07777) | 0044);
    // For whoever looks: the holder's process id.
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    if (writable && ::ftruncate(fd, 0) == 0)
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

SingleInstance::Result SingleInstance::lockFolder(const QString &dataDir)
{
#ifdef Q_OS_UNIX
    // The folder itself is locked too: a copy that cannot make or see the
    // lock file (a read-only folder, a read-only mount of it, another
    // runtime folder) still meets every other copy on the same folder.
    const int fd = ::open(QFile::encodeName(dataDir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Result::CannotCreate;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        // A file system without folder locks keeps the lock file's word.
        return busy ? Result::Busy : Result::CannotCreate;
    }
    m_folderFd = fd;
    return Result::Taken;
#else
    Q_UNUSED(dataDir);
    return Result::CannotCreate;
#endif
}

bool SingleInstance::acquire()
{
    if (!m_held.isEmpty())
        return true;
    // The folder first: a copy refused there leaves no lock file behind
    // that the running copy would take for another copy's.
    const QString folder = QFileInfo(m_path).absolutePath();
    if (lockFolder(folder) == Result::Busy)
        return false;
    switch (lockAt(m_path)) {
    case Result::Taken:
        m_inFolder = true;
        return true;
    case Result::Busy:
        release();
        return false;
    case Result::CannotCreate:
        break;
    }
    // A read-only data folder with no lock file in it: besides the folder's
    // own lock, a lock in the runtime folder, named after the same folder,
    // for file systems that lock no folders.
    switch (lockAt(fallbackLockPathFor(folder))) {
    case Result::Taken:
        return true;
    case Result::Busy:
        release();
        return false;
    case Result::CannotCreate:
        break;
    }
    // No lock can be made anywhere: refusing would lock the user out of
    // their data for good.
    return true;
}

SingleInstance::Watch SingleInstance::check(const QString &dataDir)
{
    if (m_lost)
        return Watch::Lost;
#ifdef Q_OS_UNIX
    if (m_fd < 0 || !m_inFolder)
        return Watch::Held;
    bool remade = false;
    if (!Paths::dataDirProblem().isEmpty()) {
        QFileInfo folder(dataDir);
        if (folder.exists() || folder.isSymLink()) {
            // Another folder now bears the name: not ours to write into.
            m_lost = true;
            return Watch::Lost;
        }
        // The folder went, lock and all: make it again and hold it, before
        // a new copy takes the name.
        if (!makeFolder(dataDir))
            return Watch::Held;
        Paths::holdDataDir();
        remade = true;
    }
    struct stat held;
    if (::fstat(m_fd, &held) != 0)
        return Watch::Held;
    const QString canonical = lockPathFor(dataDir);
    bool missing = false;
    for (const QString &path : {dataDir + QStringLiteral("/.malvorin.lock"), canonical}) {
        struct stat now;
        if (::lstat(QFile::encodeName(path).constData(), &now) != 0) {
            missing = missing || errno == ENOENT;
            continue;
        }
        if (now.st_dev != held.st_dev || now.st_ino != held.st_ino) {
            m_lost = true;
            return Watch::Lost;
        }
    }
    if (!missing) {
        // The folder may have been renamed: the lock went with it.
        m_path = m_held = canonical;
        return remade ? Watch::Retaken : Watch::Held;
    }
    // Removed while we ran (a cleaner of hidden files): take it back while
    // the name is free, so a new copy is refused again.
    const int old = m_fd;
    m_fd = -1;
    switch (lockAt(canonical)) {
    case Result::Taken:
        ::close(old);
        m_path = canonical;
        return Watch::Retaken;
    case Result::Busy:
        m_fd = old;
        m_lost = true;
        return Watch::Lost;
    case Result::CannotCreate:
        break;
    }
    m_fd = old;
    return Watch::Held;
#else
    Q_UNUSED(dataDir);
    return Watch::Held;
#endif
}

} // namespace platform
