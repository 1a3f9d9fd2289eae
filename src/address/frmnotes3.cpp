#include "address/frmnotes3.h"
#include "core/SectionSpecs.h"

frmnotes3::frmnotes3() : SectionWindow(sectionFrameSpec(3))
{
    setObjectName(QStringLiteral("frmnotes3"));
    addSectionLabels(this, 3);
}
