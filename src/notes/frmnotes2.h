#pragma once
#include "core/SectionWindow.h"

// The Notes window.
class frmnotes2 : public SectionWindow {
    Q_OBJECT
public:
    frmnotes2();
};
