/*
 * Registers a factory that makes a new Notes window under "frmnotes2".
 */
#include "notes/NotesSection.h"
#include "notes/frmnotes2.h"
#include "core/Forms.h"

void InstallNotesSection()
{
    Forms::registerFactory(QStringLiteral("frmnotes2"), [] { return new frmnotes2; });
}
