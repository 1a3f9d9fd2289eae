#pragma once
#include "core/SectionWindow.h"

// The Address window.
class frmnotes3 : public SectionWindow {
    Q_OBJECT
public:
    frmnotes3();
};
