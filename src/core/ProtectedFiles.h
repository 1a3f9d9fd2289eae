#pragma once
#include "platform/Prompts.h"

#include <QString>
#include <QStringList>

class QWidget;

// The program's own data files may never be chosen as the target of a
// document save dialog (the planner's Save As, the Notes window, the Address
// print window): writing a document there would destroy the user's data.
namespace ProtectedFiles {
// "Vazno.rtf", "weekly.rtf", "tmp1.brf", "tmp2.brf", "address1.dat", "Msg.txt".
QStringList names();
// True when the path, made absolute and clean (and with links resolved where
// it exists), is one of those files in the data folder. Letter case counts
// where the file system's does.
bool isProtected(const QString &path);
// The refusal, shown with a critical icon and the title "Warning".
QString message();
void showRefusal(QWidget *parent);
// "The File <path> already exists." + line break + "Do you want to replace it?"
QString overwriteQuestion(const QString &path);

// The save dialog until a name is accepted: a protected path is refused and
// the dialog comes back; an existing file is replaced only after OK on the
// overwrite question, Cancel brings the dialog back. Empty on Cancel.
QString chooseSavePath(QWidget *parent, const platform::Prompts::FileRequest &request,
                       int *filterIndex = nullptr);
} // namespace ProtectedFiles
