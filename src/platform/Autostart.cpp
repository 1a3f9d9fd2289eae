#include "platform/Autostart.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <unistd.h>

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
    // Not through "env": it takes a program path with "=" in it for one
    // more variable and starts nothing, and not every env knows "--". The
    // shell gets the path and the folder as arguments, never as its text.
    return QStringLiteral("/bin/sh -c ") + execLine(QStringLiteral("MALVORIN_HOME=\"$1\"; export MALVORIN_HOME; exec \"$0\""))
           + QLatin1Char(' ') + execLine(programPath) + QLatin1Char(' ') + execLine(absolute);
}

QString execLine(const QString &programPath)
{
    // Desktop Entry quoting: the argument in double quotes, with \ " ` $
    // escaped by a backslash inside; a literal % is written %%. The Exec
    // value is a string value too, whose own escaping is undone first when
    // the entry is read: every backslash of the quoted argument is doubled
    // again, so a literal backslash is written as four.
    const QString twoBackslashes(2, QLatin1Char('\\'));
    QString q;
    for (QChar c : programPath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$'))
            q += twoBackslashes; // \" read as a string, "\"" as a word
        else if (c == QLatin1Char('\\'))
            q += twoBackslashes + QLatin1Char('\\'); // with c itself: four
        else if (c == QLatin1Char('%'))
            q += QLatin1Char('%');
        q += c;
    }
    return QLatin1Char('"') + q + QLatin1Char('"');
}

static QString unwritableReason(const QString &text)
{
    // A line break would end the entry's line; the other control characters
    // have no escape in a Desktop Entry value.
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            QString shown = text;
            for (QChar &s : shown)
                if (s.unicode() < 0x20 || s.unicode() == 0x7f)
                    s = QLatin1Char('?');
            return QStringLiteral("The name \"%1\" holds a line break or another control character, which a "
                                  "start-with-login entry cannot hold.")
                .arg(shown);
        }
    }
    return QString();
}

#ifdef Q_OS_WIN
static const char *kRunKey = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
bool enable(const QString &programPath, QString *error)
{
    Q_UNUSED(error);
    QSettings s(QString::fromLatin1(kRunKey), QSettings::NativeFormat);
    s.setValue(QStringLiteral("Malvorin"), QDir::toNativeSeparators(programPath));
    s.sync();
    return s.status() == QSettings::NoError;
}
bool disable(QString *error)
{
    Q_UNUSED(error);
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
bool enable(const QString &programPath, QString *error)
{
    const QString home = qEnvironmentVariable("MALVORIN_HOME");
    for (const QString &name : {programPath, home}) {
        const QString reason = unwritableReason(name);
        if (!reason.isEmpty()) {
            if (error)
                *error = reason;
            return false;
        }
    }
    const QString path = entryPath();
    makeFolder(QFileInfo(path).absolutePath());
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=Malvorin\nExec=")
                         + execLineWithHome(programPath, home) + QStringLiteral("\nX-GNOME-Autostart-enabled=true\n");
    return saveFileAtomic(path, text.toUtf8(), error);
}
bool disable(QString *error)
{
    const QString path = entryPath();
    if (::unlink(QFile::encodeName(path).constData()) != 0) {
        if (errno == ENOENT)
            return true;
        if (error)
            *error = saveErrorText(errno);
        return false;
    }
    // Gone for good: a power cut must not bring it back.
    syncFolderOf(path);
    return true;
}
bool isEnabled() { return QFile::exists(entryPath()); }
#endif

} // namespace Autostart
} // namespace platform
