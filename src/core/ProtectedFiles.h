#pragma once
#include <QString>

class QWidget;

// The program's own data files in the data folder ("Vazno.rtf",
// "weekly.rtf", "tmp1.brf", "tmp2.brf", "address1.dat", "Msg.txt"): no save
// dialog for a user document may write over them.
bool IsProtectedDataFile(const QString &path);

// "Can't overwrite files needed for Malvorin. Choose a different name for
// backup file." with the critical icon and the title "Warning".
void ShowProtectedFileMessage(QWidget *parent);
