#include "core/Startup.h"
#include "core/AlarmInstall.h"
#include "core/ClockFormat.h"
#include "core/Forms.h"
#include "core/ReminderCheck.h"
#include "core/SessionEnd.h"
#include "core/frmStart.h"
#include "core/frmnotes.h"
#include "platform/Autostart.h"
#include "platform/FirstPaint.h"
#include "platform/Prompts.h"
#include "platform/Paths.h"
#include "platform/ProgramLocale.h"
#include "platform/SingleInstance.h"
#include "platform/TextFile.h"
#include "richtext/EditMenu.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QFileInfo>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

void PreferX11()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void ShowAlreadyRunning()
{
    platform::Prompts::current().message(nullptr, QStringLiteral("Malvorin is already running!"),
                                         platform::Prompts::Exclamation, platform::Prompts::OkOnly,
                                         QStringLiteral("Malvorin Warning"));
}

QString DataFolderLostMessage(const QString &dataDir)
{
    return QStringLiteral("The data folder \"%1\" is now used by another copy of Malvorin, or another folder was put "
                          "in its place, while this copy was running.\n"
                          "This copy saves nothing more into it: close it and go on in the other copy.")
        .arg(QDir::toNativeSeparators(dataDir));
}

namespace {
// The lock's watch runs on a thread of its own: its calls on the data
// folder's file system (a network folder that is slow, or whose server
// stopped answering) never hold up the user-interface thread, which asks
// for a look once a second and reads the answer at its next tick. While a
// look hangs nothing more is asked, so no threads pile up; the program ends
// without waiting for it.
struct LockWatch {
    std::mutex lock;
    std::condition_variable asked;
    bool wanted = false; // a look asked for and not begun
    bool busy = false;   // a look under way
    bool stop = false;
    std::optional<platform::SingleInstance::Watch> answer; // the last look's, not yet read
    QString lostDir; // the data folder's name, once Lost
    std::function<platform::SingleInstance::Watch()> check;
};

void runLooks(const std::shared_ptr<LockWatch> &watch)
{
    std::unique_lock<std::mutex> lock(watch->lock);
    for (;;) {
        watch->asked.wait(lock, [&] { return watch->wanted || watch->stop; });
        if (watch->stop)
            return;
        watch->wanted = false;
        watch->busy = true;
        lock.unlock();
        const platform::SingleInstance::Watch found = watch->check();
        // Its name for the warning, looked up here too.
        const QString dir = found == platform::SingleInstance::Watch::Lost ? platform::Paths::dataDir() : QString();
        lock.lock();
        watch->busy = false;
        watch->answer = found;
        watch->lostDir = dir;
    }
}

void stopLooks(const std::shared_ptr<LockWatch> &watch)
{
    const std::lock_guard<std::mutex> lock(watch->lock);
    watch->stop = true;
    watch->asked.notify_one();
}
} // namespace

void WatchInstanceLock(QObject *owner, const std::function<platform::SingleInstance::Watch()> &check)
{
    // A cleaner of hidden files, or the folder renamed or replaced, must not
    // let a second copy start unnoticed: the lock is looked at every second
    // and taken back while its name is free.
    auto watch = std::make_shared<LockWatch>();
    watch->check = check;
    std::thread(runLooks, watch).detach();
    QObject::connect(owner, &QObject::destroyed, [watch] { stopLooks(watch); });
    auto *timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, watch] {
        std::optional<platform::SingleInstance::Watch> found;
        QString dir;
        {
            // Held by the watch's thread only between its looks.
            const std::lock_guard<std::mutex> lock(watch->lock);
            found.swap(watch->answer);
            dir = watch->lostDir;
            if (!watch->busy && !watch->stop) {
                watch->wanted = true;
                watch->asked.notify_one();
            }
        }
        if (found != platform::SingleInstance::Watch::Lost)
            return;
        timer->stop();
        stopLooks(watch);
        platform::Paths::setDataDirLost(DataFolderLostMessage(dir));
        platform::Prompts::current().message(nullptr, DataFolderLostMessage(dir), platform::Prompts::Exclamation,
                                             platform::Prompts::OkOnly, QStringLiteral("Malvorin Warning"));
    });
    timer->start(1000);
}

QStringList RemoveInterruptedSaves()
{
    // Every folder the program saves into at start-up's reach: the data,
    // the settings (apart from the data without MALVORIN_HOME) and the
    // login start entry.
    QStringList folders{platform::Paths::dataDir(), QFileInfo(platform::Paths::settingsFile()).absolutePath(),
                        QFileInfo(platform::Autostart::entryPath()).absolutePath()};
    // A data file that is a link is saved where it points: its temporary
    // is left beside the target.
    for (const QString &folder : QStringList(folders))
        folders += platform::linkTargetFolders(folder);
    QStringList seen, removed;
    for (const QString &folder : folders) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (canonical.isEmpty() || seen.contains(canonical))
            continue;
        seen << canonical;
        removed += platform::removeInterruptedSaves(folder);
    }
    return removed;
}

int RunProgram(QApplication &app)
{
    app.setApplicationName(QStringLiteral("Malvorin"));
    app.setOrganizationName(QStringLiteral("Malvorin"));
    app.setApplicationVersion(QStringLiteral(MALVORIN_VERSION));
    // The program lives on in the tray with no window shown.
    app.setQuitOnLastWindowClosed(false);
    platform::keepDialogsAbove();
    // No right click or paste in a one-line box waits long on a program
    // holding the clipboard that does not answer.
    editmenu::guardEveryLineBox();
    platform::FirstPaintNote::install(app);

    // Never destroyed: the lock's watch may still be looking while the
    // program ends; the system frees the lock with the process.
    static platform::SingleInstance &instance = *new platform::SingleInstance;
    if (!instance.acquire()) {
        // The running copy is not told anything, and nothing is written.
        ShowAlreadyRunning();
        return 0;
    }
    // From here on the data go only into the folder just locked.
    platform::Paths::holdDataDir();
    WatchInstanceLock(&app, [] { return instance.check(platform::Paths::dataDir()); });

    // Logout, the session's quit and termination signals end the program
    // through its own closing road.
    SessionEnd::install(app);
    // Only now, with the folder's lock held: no other copy saves into it.
    RemoveInterruptedSaves();

    // Keys and dates in the script the desktop's locale names.
    platform::useScriptOfLocaleName();

    // The clock shows the user's format from the first second.
    LoadTimeFormatIndex();

    if (!frmStart::showHub)
        frmStart::showHub = [] { Forms::get<frmnotes>()->show(); };
    if (!frmStart::hubToTray)
        frmStart::hubToTray = [] { Forms::get<frmnotes>()->Pocni(); };
    // Stored reminders load at start and fire from the one-second check.
    ReminderCheck::install();
    InstallAlarmWindows();
    Forms::get<frmStart>()->Form_Load();
    return app.exec();
}
