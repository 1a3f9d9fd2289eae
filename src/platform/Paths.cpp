#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace platform {
namespace {
QString g_dataDir;
QString g_resourceDir;
QString g_settingsFile;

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
        QDir().mkpath(dir);
        g_dataDir = QDir(dir).absolutePath();
    }
    return g_dataDir;
}

void Paths::setDataDir(const QString &dir)
{
    g_dataDir.clear();
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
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
