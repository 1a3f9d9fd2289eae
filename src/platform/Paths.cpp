#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {
namespace {
// What Paths keeps. The lock's watch reads and changes it from a thread of
// its own, so every part is read and written under `lock`, which is never
// held during a call on the file system (a hung network folder must not
// hold up the user-interface thread by way of it). Never destroyed: that
// thread may still run while the program ends.
struct State {
    QMutex lock;
    QString dataDir;
    QString resourceDir;
    QString settingsFile;
    // The held data folder: an open handle, its identity, every name it had.
    int heldFd = -1;
    quint64 heldDev = 0, heldIno = 0;
    QStringList heldNames;
    QString lost;
};
State &state()
{
    static State *s = new State;
    return *s;
}

struct Held {
    int fd = -1;
    quint64 dev = 0, ino = 0;
};
Held held()
{
    State &s = state();
    const QMutexLocker lock(&s.lock);
    return {s.heldFd, s.heldDev, s.heldIno};
}

bool isHeldDir(const QString &dir, const Held &h)
{
#ifdef Q_OS_UNIX
    struct stat st;
    return ::stat(QFile::encodeName(dir).constData(), &st) == 0 && S_ISDIR(st.st_mode)
           && quint64(st.st_dev) == h.dev && quint64(st.st_ino) == h.ino;
#else
    Q_UNUSED(dir);
    Q_UNUSED(h);
    return true;
#endif
}

// Where the held folder is now, read from its open handle; empty when it
// was removed or the system cannot tell.
QString heldDirNow(const Held &h)
{
#ifdef Q_OS_LINUX
    char buf[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(h.fd);
    const ssize_t n = ::readlink(link.constData(), buf, sizeof buf - 1);
    if (n <= 0)
        return QString();
    const QString now = QFile::decodeName(QByteArray(buf, int(n)));
    return now.startsWith(QLatin1Char('/')) && isHeldDir(now, h) ? now : QString();
#else
    Q_UNUSED(h);
    return QString();
#endif
}

bool writableDir(const QString &dir)
{
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        return false;
    // isWritable() can lie (ACLs, read-only mounts): try it.
    QTemporaryFile probe(dir + QStringLiteral("/.malvorin-probe-XXXXXX"));
    return probe.open();
}

QString appDir()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}
} // namespace

QString Paths::perUserDataDir()
{
    // The generic folder plus our name: the application folder would add
    // the organisation's name too, and both are "Malvorin".
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return QDir::homePath() + QStringLiteral("/.malvorin");
    return base + QStringLiteral("/Malvorin");
}

void Paths::bringInEarlierPerUserFiles(const QString &dir)
{
    // Earlier versions kept the per-user data one folder deeper
    // (".../Malvorin/Malvorin"). Their files move up so an update finds the
    // user's reminders and addresses; a file already in the new place wins.
    const QString earlier = dir + QStringLiteral("/Malvorin");
    const QFileInfo info(earlier);
    if (!info.isDir() || info.isSymLink())
        return;
    QDir old(earlier);
    const QFileInfoList files = old.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &f : files) {
        if (f.isSymLink())
            continue;
        const QString target = dir + QLatin1Char('/') + f.fileName();
        if (!QFileInfo::exists(target))
            QFile::rename(f.absoluteFilePath(), target);
    }
    old.rmdir(earlier);
}

QString Paths::dataDir()
{
    State &s = state();
    QString dir;
    {
        const QMutexLocker lock(&s.lock);
        dir = s.dataDir;
    }
    if (dir.isEmpty()) {
        dir = qEnvironmentVariable("MALVORIN_HOME");
        if (dir.isEmpty()) {
            const QString own = appDir();
            if (writableDir(own)) {
                dir = own;
            } else {
                dir = perUserDataDir();
                bringInEarlierPerUserFiles(dir);
            }
        }
        makeFolder(dir);
        const QString absolute = QDir(dir).absolutePath();
        const QMutexLocker lock(&s.lock);
        if (s.dataDir.isEmpty())
            s.dataDir = absolute;
        dir = s.dataDir;
    }
    const Held h = held();
    if (h.fd >= 0 && !isHeldDir(dir, h)) {
        // Renamed while the program runs: the data go on where they are,
        // never into whatever now bears the old name.
        const QString now = heldDirNow(h);
        if (!now.isEmpty()) {
            const QMutexLocker lock(&s.lock);
            if (s.heldFd == h.fd && s.dataDir == dir) {
                const QString oldPrefix = dir + QLatin1Char('/');
                if (s.settingsFile.startsWith(oldPrefix))
                    s.settingsFile = now + QLatin1Char('/') + s.settingsFile.mid(oldPrefix.size());
                s.dataDir = now;
                if (!s.heldNames.contains(now))
                    s.heldNames << now;
            }
            dir = s.dataDir;
        }
    }
    return dir;
}

void Paths::holdDataDir()
{
#ifdef Q_OS_UNIX
    settingsFile(); // found now, so that it follows the folder too
    const QString dir = dataDir();
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    const QString canonical = QFileInfo(dir).canonicalFilePath();
    int old = -1;
    {
        State &s = state();
        const QMutexLocker lock(&s.lock);
        old = s.heldFd;
        s.heldFd = fd;
        s.heldDev = quint64(st.st_dev);
        s.heldIno = quint64(st.st_ino);
        s.lost.clear();
        for (const QString &name : {dir, canonical})
            if (!name.isEmpty() && !s.heldNames.contains(name))
                s.heldNames << name;
    }
    if (old >= 0)
        ::close(old);
#endif
}

void Paths::setDataDirLost(const QString &reason)
{
    State &s = state();
    const QMutexLocker lock(&s.lock);
    s.lost = reason;
}

QString Paths::dataDirProblem()
{
    {
        State &s = state();
        const QMutexLocker lock(&s.lock);
        if (s.heldFd < 0)
            return QString();
        if (!s.lost.isEmpty())
            return s.lost;
    }
    const QString dir = dataDir();
    if (isHeldDir(dir, held()))
        return QString();
    return QStringLiteral("The data folder \"%1\" was removed or replaced by another folder while Malvorin was "
                          "running; nothing is saved into it.")
        .arg(QDir::toNativeSeparators(dir));
}

QString Paths::writeRefusal(const QString &path)
{
    if (held().fd < 0)
        return QString();
    const QString problem = dataDirProblem(); // follows a renamed folder first
    const QString folder = QFileInfo(path).absolutePath();
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    QStringList names;
    QString dataDirNow;
    {
        State &s = state();
        const QMutexLocker lock(&s.lock);
        names = s.heldNames;
        dataDirNow = s.dataDir;
    }
    if (!names.contains(folder) && (canonical.isEmpty() || !names.contains(canonical)))
        return QString();
    if (!problem.isEmpty())
        return problem;
    if (!isHeldDir(folder, held()))
        return QStringLiteral("The data folder was renamed to \"%1\" while Malvorin was running; \"%2\" is now "
                              "another folder, and nothing is saved into it.")
            .arg(QDir::toNativeSeparators(dataDirNow), QDir::toNativeSeparators(folder));
    return QString();
}

void Paths::setDataDir(const QString &dir)
{
    // Another folder: no longer the held one.
    State &s = state();
    int old = -1;
    {
        const QMutexLocker lock(&s.lock);
        old = s.heldFd;
        s.heldFd = -1;
        s.heldNames.clear();
        s.lost.clear();
        s.dataDir.clear();
    }
#ifdef Q_OS_UNIX
    if (old >= 0)
        ::close(old);
#endif
    if (!dir.isEmpty()) {
        makeFolder(dir);
        const QString absolute = QDir(dir).absolutePath();
        const QMutexLocker lock(&s.lock);
        s.dataDir = absolute;
    }
}

QString Paths::dataFile(const QString &name) { return dataDir() + QLatin1Char('/') + name; }

QString Paths::resourceDir()
{
    State &s = state();
    {
        const QMutexLocker lock(&s.lock);
        if (!s.resourceDir.isEmpty())
            return s.resourceDir;
    }
    const QString app = appDir();
    QStringList candidates;
    const QString env = qEnvironmentVariable("MALVORIN_RESOURCES");
    if (!env.isEmpty())
        candidates << env;
    if (!app.isEmpty())
        candidates << app + QStringLiteral("/resources")
                   << app + QStringLiteral("/../resources")
                   << app + QStringLiteral("/../../resources")
                   << app + QStringLiteral("/../share/malvorin");
    const QString bin = qEnvironmentVariable("MALVORIN_BINARY_DIR");
    if (!bin.isEmpty())
        candidates << bin + QStringLiteral("/resources");
    candidates << QStringLiteral("/usr/share/malvorin") << QStringLiteral("/usr/local/share/malvorin");
    QString found = app;
    for (const QString &c : candidates) {
        if (QFileInfo(c).isDir()) {
            found = QDir(c).absolutePath();
            break;
        }
    }
    const QMutexLocker lock(&s.lock);
    if (s.resourceDir.isEmpty())
        s.resourceDir = found;
    return s.resourceDir;
}

void Paths::setResourceDir(const QString &dir)
{
    State &s = state();
    const QMutexLocker lock(&s.lock);
    s.resourceDir = dir;
}

QString Paths::resource(const QString &relative) { return resourceDir() + QLatin1Char('/') + relative; }

QString Paths::settingsFile()
{
    State &s = state();
    const QMutexLocker lock(&s.lock);
    if (s.settingsFile.isEmpty()) {
        const QString home = qEnvironmentVariable("MALVORIN_HOME");
        if (!home.isEmpty()) {
            s.settingsFile = QDir(home).absoluteFilePath(QStringLiteral("settings.ini"));
        } else {
            const QString cfg = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
            s.settingsFile = cfg + QStringLiteral("/Malvorin/Malvorin.ini");
        }
    }
    return s.settingsFile;
}

void Paths::setSettingsFile(const QString &file)
{
    State &s = state();
    const QMutexLocker lock(&s.lock);
    s.settingsFile = file;
}

} // namespace platform
