#pragma once
#include "core/SectionWindow.h"

// The Password window.
class frmnotes4 : public SectionWindow {
    Q_OBJECT
public:
    frmnotes4();
};
