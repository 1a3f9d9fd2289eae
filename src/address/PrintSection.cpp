#include "address/PrintSection.h"

#include "address/frmFind.h"
#include "address/frmPrint.h"
#include "core/Forms.h"
#include "core/frmdel1.h"

#include <QApplication>

namespace {
const char *const kWired = "malvorinPrintMenuWired";

// The print menu lives in the menu holder; its items fill the print window
// whichever window popped the menu (only the Address window does).
void wirePrintMenu()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    frmdel1 *holder = Forms::get<frmdel1>();
    if (holder->property(kWired).toBool())
        return;
    holder->setProperty(kWired, true);
    holder->mnup1->setEnabled(true);
    holder->mnup2->setEnabled(true);
    QObject::connect(holder->mnup1, &QAction::triggered, holder, [] { Forms::get<frmPrint>()->stampaAll(); });
    QObject::connect(holder->mnup2, &QAction::triggered, holder, [] { Forms::get<frmPrint>()->stampa(); });
}
} // namespace

void InstallAddressPrint()
{
    Forms::registerFactory(QStringLiteral("frmPrint"), [] { return new frmPrint; });
    Forms::registerFactory(QStringLiteral("frmFind"), [] { return new frmFind; });
    wirePrintMenu();
}
