/*
 * Chooses where the program hands files, addresses and mail, and provides two versions.
 * DesktopShell passes each target to the desktop; on Unix it runs xdg-open or xdg-email with the
 * target as a separate argument. RecordingShell only records each call and answers with its
 * `result` field. current() returns whatever install() set, otherwise a DesktopShell that lives as
 * long as the program. openChecked on the desktop watches the handler to its end and reports once,
 * while RecordingShell keeps the callbacks until handlerEnded() runs them.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <memory>
#include <utility>

namespace platform {
namespace {
DesktopShell g_desktop;
// Not owned; while it is nullptr, current() falls back to g_desktop.
Shell *g_current = nullptr;
}

void Shell::openChecked(const QString &target, std::function<void(bool ok)> done)
{
    // The base version knows only whether the start succeeded, so `done` runs at once, before
    // openChecked returns.
    const bool ok = open(target);
    if (done)
        done(ok);
}

Shell &Shell::current() { return g_current ? *g_current : g_desktop; }
void Shell::install(Shell *shell) { g_current = shell; }

bool DesktopShell::open(const QString &target)
{
    if (target.isEmpty())
        return false;
#ifdef Q_OS_WIN
    // An existing path becomes a file URL; anything else, such as "mailto:x", is parsed as an
    // address.
    const QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(target) : QUrl(target);
    return QDesktopServices::openUrl(url);
#else
    // xdg-open takes the target as one argument; no shell sees it.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {target});
#endif
}

void DesktopShell::openChecked(const QString &target, std::function<void(bool ok)> done)
{
#ifdef Q_OS_WIN
    Shell::openChecked(target, std::move(done));
#else
    if (target.isEmpty()) {
        if (done)
            done(false);
        return;
    }
    // xdg-open's exit status says whether a handler was found and ran.
    auto *p = new QProcess;
    // Both signal handlers share this flag, so `done` and deleteLater run at most once even if
    // both signals fire.
    auto reported = std::make_shared<bool>(false);
    auto report = [p, done, reported](bool ok) {
        if (*reported)
            return;
        *reported = true;
        if (done)
            done(ok);
        // deleteLater rather than delete, because report runs inside one of p's own signals.
        p->deleteLater();
    };
    QObject::connect(p, &QProcess::finished, p, [p, report](int code, QProcess::ExitStatus status) {
        report(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(p, &QProcess::errorOccurred, p, [report](QProcess::ProcessError e) {
        // Only a failed start is reported here; a crash still ends in finished, which reports it
        // through CrashExit.
        if (e == QProcess::FailedToStart)
            report(false);
    });
    // With all three streams on the null device, the handler cannot block on a pipe nobody reads.
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    p->start(QStringLiteral("xdg-open"), {target});
#endif
}

bool DesktopShell::start(const QString &program, const QStringList &args)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, args);
}

QString DesktopShell::mailFailure(int exitCode)
{
    // Maps xdg-email's exit codes; any other code, e.g. 4, gives the generic text with "status 4".
    switch (exitCode) {
    case 1: return QStringLiteral("The mail program was called the wrong way.");
    case 2: return QStringLiteral("The file to attach was not found.");
    case 3: return QStringLiteral("No mail program is set up on this computer.");
    case 5: return QStringLiteral("The file to attach could not be read.");
    default: return QStringLiteral("The mail program failed (status %1).").arg(exitCode);
    }
}

bool DesktopShell::mailAttachment(const QString &absolutePath, const Failed &failed)
{
#ifdef Q_OS_WIN
    Q_UNUSED(failed);
    return QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:")));
#else
    // Watched to its end, which comes when the mail client has taken the
    // message over (or at once, when none is set up). Never parented and
    // never deleted before it ends: deleting it would end the mail client.
    auto *p = new QProcess;
    p->setProgram(QStringLiteral("xdg-email"));
    p->setArguments({QStringLiteral("--attach"), absolutePath});
    p->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(p, &QProcess::finished, p, [p, failed](int code, QProcess::ExitStatus status) {
        // Deleted only later, from the event loop, so reading its standard error below is still
        // valid.
        p->deleteLater();
        if (!failed || (status == QProcess::NormalExit && code == 0))
            return;
        // Its own words: the last line it wrote about the failure.
        const QStringList lines = QString::fromLocal8Bit(p->readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The last non-empty line, trimmed and cut to at most 300 characters.
        QString said = lines.isEmpty() ? QString() : lines.last().trimmed().left(300);
        if (status != QProcess::NormalExit)
            failed(QStringLiteral("The mail program stopped unexpectedly."));
        else
            failed(said.isEmpty() ? mailFailure(code) : mailFailure(code) + QLatin1Char('\n') + said);
    });
    p->start();
    // If the start fails within 5 seconds, p is deleted here, finished never arrives, and `failed`
    // is not called.
    if (!p->waitForStarted(5000)) {
        delete p;
        return false;
    }
    return true;
#endif
}

bool RecordingShell::open(const QString &target)
{
    calls.append({QStringLiteral("xdg-open"), {target}});
    return result;
}

void RecordingShell::openChecked(const QString &target, std::function<void(bool ok)> done)
{
    calls.append({QStringLiteral("xdg-open"), {target}});
    if (!result) {
        if (done)
            done(false);
        return;
    }
    // Held until handlerEnded(); a null `done` is stored too and skipped then.
    pending.append(std::move(done));
}

void RecordingShell::handlerEnded(bool ok)
{
    // pending is emptied before any callback runs, so a `done` that calls openChecked again waits
    // for the next handlerEnded().
    const QList<std::function<void(bool)>> ending = std::exchange(pending, {});
    for (const auto &done : ending)
        if (done)
            done(ok);
}

bool RecordingShell::start(const QString &program, const QStringList &args)
{
    calls.append({program, args});
    return result;
}

bool RecordingShell::mailAttachment(const QString &absolutePath, const Failed &failed)
{
    calls.append({QStringLiteral("xdg-email"), {QStringLiteral("--attach"), absolutePath}});
    // The failure is reported only after a "successful" start, and at once, where the desktop
    // would report it later.
    if (result && !mailFailure.isEmpty() && failed)
        failed(mailFailure);
    return result;
}

} // namespace platform
