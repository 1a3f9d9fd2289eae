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

void WatchInstanceLock(QObject *owner, const std::function<platform::SingleInstance::Watch()> &check)
{
    // A cleaner of hidden files, or the folder renamed or replaced, must not
    // let a second copy start unnoticed: the lock is looked at every second
    // and taken back while its name is free.
    auto *timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, check] {
        if (check() != platform::SingleInstance::Watch::Lost)
            return;
        timer->stop();
        const QString dir = platform::Paths::dataDir();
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

    static platform::SingleInstance instance;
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
