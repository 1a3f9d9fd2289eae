/*
 * Registers the Address window's factory by name, then the print window's factories.
 */
#include "address/AddressSection.h"
#include "address/PrintSection.h"
#include "address/frmnotes3.h"
#include "core/Forms.h"

void InstallAddressSection()
{
    Forms::registerFactory(QStringLiteral("frmnotes3"), [] { return new frmnotes3; });
    InstallAddressPrint();
}
