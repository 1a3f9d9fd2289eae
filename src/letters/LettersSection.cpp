#include "letters/LettersSection.h"
#include "letters/frmpisma.h"
#include "core/Forms.h"
#include "notes/frmnotes2.h"

void InstallLettersSection()
{
    // Opened only from the Notes window, which owns it.
    Forms::registerFactory(QStringLiteral("frmpisma"), [] { return new frmpisma(Forms::loaded<frmnotes2>()); });
}
