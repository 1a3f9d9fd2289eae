#include "notes/frmnotes2.h"
#include "core/SectionSpecs.h"

frmnotes2::frmnotes2() : SectionWindow(sectionFrameSpec(2))
{
    setObjectName(QStringLiteral("frmnotes2"));
    addSectionLabels(this, 2);
}
