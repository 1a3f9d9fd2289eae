/*
 * Registers factories that create the print window and its Find dialog by name.
 */
#include "address/PrintSection.h"

#include "address/frmFind.h"
#include "address/frmPrint.h"
#include "core/Forms.h"

void InstallAddressPrint()
{
    Forms::registerFactory(QStringLiteral("frmPrint"), [] { return new frmPrint; });
    Forms::registerFactory(QStringLiteral("frmFind"), [] { return new frmFind; });
}
