/*
 * Registers a factory that creates the Password window under the name frmnotes4.
 */
#include "password/PasswordSection.h"
#include "password/frmnotes4.h"
#include "core/Forms.h"

void InstallPasswordSection()
{
    Forms::registerFactory(QStringLiteral("frmnotes4"), [] { return new frmnotes4; });
}
