#include "platform/Autostart.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace platform {
namespace Autostart {

QString entryPath()
{
    QString cfg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (cfg.isEmpty())
        cfg = QDir::homePath() + QStringLiteral("/.config");
    return cfg + QStringLiteral("/autostart/malvorin.desktop");
}

QString execLineWithHome(const QString &programPath, const QString &home)
{
    if (home.isEmpty())
        return execLine(programPath);
    // A login start runs in another folder: a relative home is made absolute.
    const QString absolute = QDir(home).absolutePath();
    return QStringLiteral("env ") + execLine(QStringLiteral("MALVORIN_HOME=") + absolute) + QLatin1Char(' ')
           + execLine(programPath);
}

QString execLine(const QString &programPath)
{
    // Desktop Entry quoting: inside double quotes, escape \ " ` $ with a
    // backslash; a literal % is written %%.
    QString q;
    for (QChar c : programPath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            q += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            q += QLatin1Char('%');
        q += c;
    }
    return QLatin1Char('"') + q + QLatin1Char('"');
}

#ifdef Q_OS_WIN
static const char *kRunKey = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
bool enable(const QString &programPath)
{
    QSettings s(QString::fromLatin1(kRunKey), QSettings::NativeFormat);
    s.setValue(QStringLiteral("Malvorin"), QDir::toNativeSeparators(programPath));
    s.sync();
    return s.status() == QSettings::NoError;
}
bool disable()
{
    QSettings s(QString::fromLatin1(kRunKey), QSettings::NativeFormat);
    s.remove(QStringLiteral("Malvorin"));
    return true;
}
bool isEnabled()
{
    QSettings s(QString::fromLatin1(kRunKey), QSettings::NativeFormat);
    return s.contains(QStringLiteral("Malvorin"));
}
#else
bool enable(const QString &programPath)
{
    const QString path = entryPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=Malvorin\nExec=")
                         + execLineWithHome(programPath, qEnvironmentVariable("MALVORIN_HOME"))
                         + QStringLiteral("\nX-GNOME-Autostart-enabled=true\n");
    return saveFileAtomic(path, text.toUtf8());
}
bool disable()
{
    const QString path = entryPath();
    return !QFile::exists(path) || QFile::remove(path);
}
bool isEnabled() { return QFile::exists(entryPath()); }
#endif

} // namespace Autostart
} // namespace platform
