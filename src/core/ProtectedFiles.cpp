/*
 * Guards save dialogs against the program's own data files. A path is compared, in a resolved
 * form, with each of names() placed in the data folder by platform::Paths. chooseSavePath reopens
 * the prompt's save dialog until it gets an acceptable name, refusing protected paths and asking
 * before an existing file is replaced.
 */
#include "core/ProtectedFiles.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString normalised(const QString &path)
{
    const QFileInfo fi(path);
    // canonicalFilePath is empty for a path that does not exist, so a new file name falls through
    // to its folder's resolved form.
    const QString canonical = fi.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // Not there yet: resolve the folder, keep the name.
    const QString dir = QFileInfo(fi.absolutePath()).canonicalFilePath();
    if (!dir.isEmpty())
        return QDir::cleanPath(dir + QLatin1Char('/') + fi.fileName());
    // The folder is missing too, so the path is only made absolute and cleaned, with links left
    // unresolved.
    return QDir::cleanPath(fi.absoluteFilePath());
}
} // namespace

namespace ProtectedFiles {

QStringList names()
{
    return {QStringLiteral("Vazno.rtf"), QStringLiteral("weekly.rtf"), QStringLiteral("tmp1.brf"),
            QStringLiteral("tmp2.brf"),  QStringLiteral("address1.dat"), QStringLiteral("Msg.txt")};
}

bool isProtected(const QString &path)
{
    // A blank or whitespace-only path is never treated as protected.
    if (path.trimmed().isEmpty())
        return false;
    const QString target = normalised(path);
    for (const QString &name : names())
        if (target == normalised(platform::Paths::dataFile(name)))
            return true;
    return false;
}

QString message()
{
    return QStringLiteral("Can't overwrite files needed for Malvorin. Choose a different name for backup file.");
}

void showRefusal(QWidget *parent)
{
    platform::Prompts::current().message(parent, message(), platform::Prompts::Critical, platform::Prompts::OkOnly,
                                         QStringLiteral("Warning"));
}

QString overwriteQuestion(const QString &path)
{
    return QStringLiteral("The File ") + path + QStringLiteral(" already exists.\nDo you want to replace it?");
}

QString chooseSavePath(QWidget *parent, const platform::Prompts::FileRequest &request, int *filterIndex)
{
    auto &prompts = platform::Prompts::current();
    // Each round needs an answer from the user; a script that runs out
    // answers Cancel, so this always ends.
    for (;;) {
        const auto answer = prompts.saveFile(parent, request);
        // Cancel or an empty name ends the loop with an empty result and leaves filterIndex
        // untouched.
        if (!answer.accepted || answer.fileName.isEmpty())
            return QString();
        if (isProtected(answer.fileName)) {
            showRefusal(parent);
            continue;
        }
        // Any answer but Ok to the overwrite question reopens the dialog rather than ending the
        // loop.
        if (QFileInfo::exists(answer.fileName)
            && prompts.message(parent, overwriteQuestion(answer.fileName), platform::Prompts::NoIcon,
                               platform::Prompts::OkCancel) != platform::Prompts::Ok)
            continue;
        if (filterIndex)
            *filterIndex = answer.filterIndex;
        return answer.fileName;
    }
}

} // namespace ProtectedFiles
