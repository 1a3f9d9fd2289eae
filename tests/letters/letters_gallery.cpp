// A picture of the Letters Templates window showing a sample letter beside
// the Notes window, for people to look at.
#include "TestEnv.h"
#include "core/Forms.h"
#include "letters/LettersSection.h"
#include "letters/frmpisma.h"
#include "notes/NotesSection.h"
#include "notes/frmnotes2.h"

#include <QApplication>
#include <QDir>
#include <QTreeWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    TestEnv env;
    InstallNotesSection();
    InstallLettersSection();
    auto *notes = Forms::get<frmnotes2>();
    notes->show();
    notes->imgFind_Click();
    auto *w = Forms::loaded<frmpisma>();
    if (!w)
        return 1;
    const QList<QTreeWidgetItem *> found =
        w->TV1->findItems(QStringLiteral("Job offer..."), Qt::MatchExactly | Qt::MatchRecursive);
    if (!found.isEmpty()) {
        w->TV1->setCurrentItem(found.first());
        w->TV1_Click();
    }
    app.processEvents();
    w->grab().save(out + QStringLiteral("/letters_window.png"));
    return 0;
}
