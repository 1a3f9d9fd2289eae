#include "address/frmnotes3.h"
#include "core/SectionSpecs.h"

#include <QProgressBar>

frmnotes3::frmnotes3() : SectionWindow(sectionFrameSpec(3))
{
    setObjectName(QStringLiteral("frmnotes3"));
    addSectionLabels(this, 3);
    PB1 = new QProgressBar(this);
    PB1->setObjectName(QStringLiteral("PB1"));
    PB1->hide();
}

AddressRecord frmnotes3::shownEntry() const
{
    return AddressRecord();
}

void frmnotes3::UpisiTmp()
{
}
