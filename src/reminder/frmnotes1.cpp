#include "reminder/frmnotes1.h"
#include "core/SectionSpecs.h"

frmnotes1::frmnotes1() : SectionWindow(sectionFrameSpec(1))
{
    setObjectName(QStringLiteral("frmnotes1"));
    addSectionLabels(this, 1);
}
