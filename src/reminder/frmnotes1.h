#pragma once
#include "core/SectionWindow.h"

// The Reminder window.
class frmnotes1 : public SectionWindow {
    Q_OBJECT
public:
    frmnotes1();
};
