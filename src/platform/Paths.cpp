#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {
namespace {
QString g_dataDir;
QString g_resourceDir;
QString g_settingsFile;

// The held data folder: an open handle, its identity, every name it had.
int g_heldFd = -1;
quint64 g_heldDev = 0, g_heldIno = 0;
QStringList g_heldNames;
QString g_lost;

bool isHeldDir(const QString &dir)
{
#ifdef Q_OS_UNIX
    struct stat st;
    return ::stat(QFile::encodeName(dir).constData(), &st) == 0 && S_ISDIR(st.st_mode)
           && quint64(st.st_dev) == g_heldDev && quint64(st.st_ino) == g_heldIno;
#else
    Q_UNUSED(dir);
    return true;
#endif
}

// Where the held folder is now, read from its open handle; empty when it
// was removed or the system cannot tell.
QString heldDirNow()
{
#ifdef Q_OS_LINUX
    char buf[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(g_heldFd);
    const ssize_t n = ::readlink(link.constData(), buf, sizeof buf - 1);
    if (n <= 0)
        return QString();
    const QString now = QFile::decodeName(QByteArray(buf, int(n)));
    return now.startsWith(QLatin1Char('/')) && isHeldDir(now) ? now : QString();
#else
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
    if (g_dataDir.isEmpty()) {
        QString dir = qEnvironmentVariable("MALVORIN_HOME");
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
        g_dataDir = QDir(dir).absolutePath();
    }
    if (g_heldFd >= 0 && !isHeldDir(g_dataDir)) {
        // Renamed while the program runs: the data go on where they are,
        // never into whatever now bears the old name.
        const QString now = heldDirNow();
        if (!now.isEmpty()) {
            const QString oldPrefix = g_dataDir + QLatin1Char('/');
            if (g_settingsFile.startsWith(oldPrefix))
                g_settingsFile = now + QLatin1Char('/') + g_settingsFile.mid(oldPrefix.size());
            g_dataDir = now;
            if (!g_heldNames.contains(now))
                g_heldNames << now;
        }
    }
    return g_dataDir;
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
    if (g_heldFd >= 0)
        ::close(g_heldFd);
    g_heldFd = fd;
    g_heldDev = quint64(st.st_dev);
    g_heldIno = quint64(st.st_ino);
    g_lost.clear();
    for (const QString &name : {dir, QFileInfo(dir).canonicalFilePath()})
        if (!name.isEmpty() && !g_heldNames.contains(name))
            g_heldNames << name;
#endif
}

void Paths::setDataDirLost(const QString &reason) { g_lost = reason; }

QString Paths::dataDirProblem()
{
    if (g_heldFd < 0)
        return QString();
    if (!g_lost.isEmpty())
        return g_lost;
    const QString dir = dataDir();
    if (isHeldDir(dir))
        return QString();
    return QStringLiteral("The data folder \"%1\" was removed or replaced by another folder while Malvorin was "
                          "running; nothing is saved into it.")
        .arg(QDir::toNativeSeparators(dir));
}

QString Paths::writeRefusal(const QString &path)
{
    if (g_heldFd < 0)
        return QString();
    const QString problem = dataDirProblem(); // follows a renamed folder first
    const QString folder = QFileInfo(path).absolutePath();
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (!g_heldNames.contains(folder) && (canonical.isEmpty() || !g_heldNames.contains(canonical)))
        return QString();
    if (!problem.isEmpty())
        return problem;
    if (!isHeldDir(folder))
        return QStringLiteral("The data folder was renamed to \"%1\" while Malvorin was running; \"%2\" is now "
                              "another folder, and nothing is saved into it.")
            .arg(QDir::toNativeSeparators(g_dataDir), QDir::toNativeSeparators(folder));
    return QString();
}

void Paths::setDataDir(const QString &dir)
{
    // Another folder: no longer the held one.
#ifdef Q_OS_UNIX
    if (g_heldFd >= 0)
        ::close(g_heldFd);
#endif
    g_heldFd = -1;
    g_heldNames.clear();
    g_lost.clear();
    g_dataDir.clear();
    if (!dir.isEmpty()) {
        makeFolder(dir);
        g_dataDir = QDir(dir).absolutePath();
    }
}

QString Paths::dataFile(const QString &name) { return dataDir() + QLatin1Char('/') + name; }

QString Paths::resourceDir()
{
    if (g_resourceDir.isEmpty()) {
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
        for (const QString &c : candidates) {
            if (QFileInfo(c).isDir()) {
                g_resourceDir = QDir(c).absolutePath();
                break;
            }
        }
        if (g_resourceDir.isEmpty())
            g_resourceDir = app;
    }
    return g_resourceDir;
}

void Paths::setResourceDir(const QString &dir) { g_resourceDir = dir; }

QString Paths::resource(const QString &relative) { return resourceDir() + QLatin1Char('/') + relative; }

QString Paths::settingsFile()
{
    if (g_settingsFile.isEmpty()) {
        const QString home = qEnvironmentVariable("MALVORIN_HOME");
        if (!home.isEmpty()) {
            g_settingsFile = QDir(home).absoluteFilePath(QStringLiteral("settings.ini"));
        } else {
            const QString cfg = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
            g_settingsFile = cfg + QStringLiteral("/Malvorin/Malvorin.ini");
        }
    }
    return g_settingsFile;
}

void Paths::setSettingsFile(const QString &file) { g_settingsFile = file; }

} // namespace platform
