#include "core/ProtectedFiles.h"

#include "platform/Paths.h"
#include "platform/Prompts.h"

#include <QDir>
#include <QFileInfo>

bool IsProtectedDataFile(const QString &path)
{
    static const char *const names[] = {"Vazno.rtf", "weekly.rtf", "tmp1.brf",
                                        "tmp2.brf", "address1.dat", "Msg.txt"};
    if (path.isEmpty())
        return false;
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const char *n : names) {
        const QString own = QDir::cleanPath(
            QFileInfo(platform::Paths::dataFile(QLatin1String(n))).absoluteFilePath());
        if (target == own)
            return true;
    }
    return false;
}

void ShowProtectedFileMessage(QWidget *parent)
{
    platform::Prompts::current().message(
        parent,
        QStringLiteral("Can't overwrite files needed for Malvorin. Choose a different name for backup file."),
        platform::Prompts::Critical, platform::Prompts::OkOnly, QStringLiteral("Warning"));
}
