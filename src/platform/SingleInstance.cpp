#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace platform {

QString SingleInstance::defaultLockPath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    // A separate MALVORIN_HOME is a separate user of the program.
    const QString home = qEnvironmentVariable("MALVORIN_HOME");
    QString name = QStringLiteral("malvorin");
    if (!home.isEmpty())
        name += QLatin1Char('-') + QString::fromLatin1(
                    QCryptographicHash::hash(QDir(home).absolutePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
    return dir + QLatin1Char('/') + name + QStringLiteral(".lock");
}

SingleInstance::SingleInstance(const QString &lockPath) : m_path(lockPath) {}
SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire()
{
    if (m_lock && m_lock->isLocked())
        return true;
    m_lock = std::make_unique<QLockFile>(m_path);
    // Never stale by age: a copy may run for weeks. QLockFile still takes
    // over a lock whose owner process is gone.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    if (m_lock->error() == QLockFile::LockFailedError) {
        // Owner gone (killed, crashed)? removeStaleLockFile only removes a
        // lock whose process no longer runs.
        if (m_lock->removeStaleLockFile() && m_lock->tryLock(0))
            return true;
    }
    return false;
}

} // namespace platform
