#include "password/frmnotes4.h"
#include "core/SectionSpecs.h"

frmnotes4::frmnotes4() : SectionWindow(sectionFrameSpec(4))
{
    setObjectName(QStringLiteral("frmnotes4"));
    addSectionLabels(this, 4);
}
