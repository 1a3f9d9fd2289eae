#pragma once
#include <QString>

namespace platform {

// Where the program keeps its data files ("tmp2.brf", "Vazno.rtf", ...) and
// where it finds its own resources (skins, "Alarm.wav", help pages).
class Paths {
public:
    // MALVORIN_HOME when set; else the program's own folder when writable;
    // else the per-user application data folder. Created when missing.
    static QString dataDir();
    // The per-user data folder: "Malvorin" in the user's data folder
    // (~/.local/share/Malvorin).
    static QString perUserDataDir();
    // Moves the files of the earlier, doubled per-user folder into `dir`.
    static void bringInEarlierPerUserFiles(const QString &dir);
    // Tests point this at a temporary folder; an empty path restores the rule above.
    static void setDataDir(const QString &dir);
    // dataDir() + "/" + name
    static QString dataFile(const QString &name);

    // The running copy holds its data folder (its lock is in it): from
    // then on dataDir() is that directory, by device and inode. Renamed
    // while the program runs, it is followed to its new name; when its name
    // leads to no folder or to another directory, nothing is saved there.
    // Called again after the folder was made anew.
    static void holdDataDir();
    // Why a save to this path is refused: it lies in the data folder (by
    // any name the held folder had) and that name no longer leads to the
    // held directory, or the folder was given up (setDataDirLost). Empty
    // when the save may go ahead, and always while no folder is held.
    static QString writeRefusal(const QString &path);
    // The held folder was taken over (another copy locked it): every later
    // save into it is refused with this reason.
    static void setDataDirLost(const QString &reason);
    // The reason given by setDataDirLost, or the held folder's name no
    // longer leading to it; empty when all is well.
    static QString dataDirProblem();

    // The program's resources: beside the program, else in the build or
    // installed share folder. Found once, then kept.
    static QString resourceDir();
    static void setResourceDir(const QString &dir);
    static QString resource(const QString &relative);

    // The settings file. MALVORIN_HOME keeps it beside the data, so a
    // separate home is a separate user; otherwise the per-user config folder.
    static QString settingsFile();
    static void setSettingsFile(const QString &file);
};

} // namespace platform
