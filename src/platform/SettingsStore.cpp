#include "platform/SettingsStore.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSysInfo>
#include <memory>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {
std::unique_ptr<QSettings> g_settings;
QString g_file;

// Every copy of the program reads the settings file only while it holds
// this lock shared, and writes it only while it holds it alone: an flock on
// a file of its own beside the settings, made once and never removed
// (removing it could let two copies lock two files). So no copy reads the
// file while another replaces it (QSettings would keep the old text under
// the new file's size and time, and write it back over the other copy's
// values), and while one copy looks at QSettings' own lock, no other is
// between making that lock and locking it: a lock nobody holds is one a
// killed write left. The system frees it when its process ends.
class StoreLock {
public:
    explicit StoreLock(bool alone)
    {
        const QFileInfo settings(Paths::settingsFile());
        const QByteArray path = QFile::encodeName(settings.absolutePath() + QStringLiteral("/.")
                                                  + settings.fileName() + QStringLiteral(".malvorin-lock"));
        m_fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (m_fd < 0 && errno == ENOENT && makeFolder(settings.absolutePath()))
            m_fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (m_fd < 0)
            return;
        int rc;
        while ((rc = ::flock(m_fd, alone ? LOCK_EX : LOCK_SH)) != 0 && errno == EINTR) {
        }
        if (rc != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~StoreLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;
    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// The store, read afresh; only while the StoreLock is held.
QSettings &store()
{
    const QString file = Paths::settingsFile();
    if (!g_settings || g_file != file) {
        makeFolder(QFileInfo(file).absolutePath());
        g_settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
        g_file = file;
    } else {
        g_settings->sync(); // pick up another window's (or process's) writes
    }
    return *g_settings;
}

// A lock file's first lines as QLockFile writes them: process id, program
// name, host name. True when they name a process running on this machine.
bool namesRunningProcess(const QByteArray &contents)
{
    const QList<QByteArray> lines = contents.split('\n');
    if (lines.size() < 3)
        return false;
    bool ok = false;
    const qint64 pid = lines.at(0).toLongLong(&ok);
    if (!ok || pid <= 0 || pid > 0x7fffffff)
        return false;
    if (QString::fromUtf8(lines.at(2)) != QSysInfo::machineHostName())
        return true; // another machine's process: not ours to judge
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

QStringList splitPath(const QString &keyPath)
{
    QString p = keyPath;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// Walks the groups case-insensitively; returns the stored spelling of the
// path (or the given spelling where nothing is stored yet).
QString resolveGroup(QSettings &s, const QStringList &parts)
{
    QStringList resolved;
    bool exists = true;
    for (const QString &part : parts) {
        QString found = part;
        if (exists) {
            s.beginGroup(resolved.join(QLatin1Char('/')));
            const QStringList groups = s.childGroups();
            s.endGroup();
            exists = false;
            for (const QString &g : groups) {
                if (g.compare(part, Qt::CaseInsensitive) == 0) {
                    found = g;
                    exists = true;
                    break;
                }
            }
        }
        resolved << found;
    }
    return resolved.join(QLatin1Char('/'));
}

QString resolveKey(QSettings &s, const QString &group, const QString &name)
{
    s.beginGroup(group);
    const QStringList keys = s.childKeys();
    s.endGroup();
    for (const QString &k : keys)
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return k;
    return name;
}
} // namespace

QVariant SettingsStore::read(const QString &keyPath, const QString &name)
{
    const StoreLock lock(false);
    QSettings &s = store();
    const QString group = resolveGroup(s, splitPath(keyPath));
    const QString key = resolveKey(s, group, name);
    const QString full = group.isEmpty() ? key : group + QLatin1Char('/') + key;
    if (!s.contains(full))
        return {};
    const QVariant v = s.value(full);
    // "#int:1" marks a value stored as a number, as a hand-made DWORD was.
    const QString text = v.toString();
    if (text.startsWith(QLatin1String("#int:"))) {
        bool ok = false;
        const int n = text.mid(5).toInt(&ok);
        return ok ? QVariant(n) : QVariant();
    }
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return text;
}

namespace {
// Removes QSettings' lock when it is a dead one; only while the StoreLock
// is held alone. QSettings locks its file with QLockFile while it writes. A
// write killed between making the lock and writing its owner in it leaves
// an empty lock, which QLockFile takes for a live one for 30 seconds.
// QLockFile holds an flock on its lock from a moment after making it; with
// the StoreLock held alone, no writer is in that moment, so a lock whose flock
// is free has no owner left, unless its text names a running process.
bool removeDeadLock()
{
    const QByteArray path = QFile::encodeName(Paths::settingsFile() + QStringLiteral(".lock"));
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool removed = false;
    struct stat held {}, named {};
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        QByteArray contents(4096, '\0');
        const ssize_t n = ::read(fd, contents.data(), size_t(contents.size()));
        contents.resize(n > 0 ? int(n) : 0);
        // Still the same file (not replaced meanwhile by a new lock).
        if (n >= 0 && !namesRunningProcess(contents) && ::stat(path.constData(), &named) == 0
            && named.st_ino == held.st_ino && named.st_dev == held.st_dev)
            removed = ::unlink(path.constData()) == 0;
    }
    ::close(fd);
    return removed;
}

// Writes what was set, with the StoreLock held alone. QSettings would look
// at the file again by itself later (an event it posted to itself), outside
// the lock: that event goes. A write that failed leaves nothing pending,
// which QSettings would write again by itself, outside this lock.
bool syncWrite(QSettings &s, const StoreLock &lock)
{
    if (lock.held())
        removeDeadLock();
    s.sync();
    QCoreApplication::removePostedEvents(&s, QEvent::UpdateRequest);
    if (s.status() == QSettings::NoError) {
        // QSettings renames the new file into place without syncing its
        // folder (nor those the program made above it). Settings writes
        // report nothing, as the registry's did.
        syncFolderOf(Paths::settingsFile());
        return true;
    }
    g_settings.reset();
    return false;
}
} // namespace

bool SettingsStore::write(const QString &keyPath, const QString &name, const QString &value)
{
    const StoreLock lock(true);
    QSettings &s = store();
    const QString group = resolveGroup(s, splitPath(keyPath));
    const QString key = resolveKey(s, group, name);
    s.setValue(group.isEmpty() ? key : group + QLatin1Char('/') + key, value);
    return syncWrite(s, lock);
}

bool SettingsStore::remove(const QString &keyPath, const QString &name)
{
    const StoreLock lock(true);
    QSettings &s = store();
    const QString group = resolveGroup(s, splitPath(keyPath));
    const QString key = resolveKey(s, group, name);
    s.remove(group.isEmpty() ? key : group + QLatin1Char('/') + key);
    return syncWrite(s, lock);
}

bool SettingsStore::removeOwnerlessLock()
{
    const StoreLock lock(true);
    return lock.held() && removeDeadLock();
}

void SettingsStore::reload() { g_settings.reset(); }

} // namespace platform
