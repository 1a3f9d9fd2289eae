#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace platform {
namespace {
DesktopShell g_desktop;
Shell *g_current = nullptr;
}

Shell &Shell::current() { return g_current ? *g_current : g_desktop; }
void Shell::install(Shell *shell) { g_current = shell; }

bool DesktopShell::open(const QString &target)
{
    if (target.isEmpty())
        return false;
#ifdef Q_OS_WIN
    const QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(target) : QUrl(target);
    return QDesktopServices::openUrl(url);
#else
    // xdg-open takes the target as one argument; no shell sees it.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {target});
#endif
}

bool DesktopShell::start(const QString &program, const QStringList &args)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, args);
}

bool DesktopShell::mailAttachment(const QString &absolutePath)
{
#ifdef Q_OS_WIN
    return QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:")));
#else
    return QProcess::startDetached(QStringLiteral("xdg-email"), {QStringLiteral("--attach"), absolutePath});
#endif
}

bool RecordingShell::open(const QString &target)
{
    calls.append({QStringLiteral("xdg-open"), {target}});
    return result;
}

bool RecordingShell::start(const QString &program, const QStringList &args)
{
    calls.append({program, args});
    return result;
}

bool RecordingShell::mailAttachment(const QString &absolutePath)
{
    calls.append({QStringLiteral("xdg-email"), {QStringLiteral("--attach"), absolutePath}});
    return result;
}

} // namespace platform
