#pragma once
#include "core/SectionWindow.h"

// The hub: the small skinned window that opens the four sections through
// four launcher areas lying over its picture; each section's card beside
// its launcher (named imgcard1..imgcard4) opens the section as well.
class frmnotes : public SectionWindow {
    Q_OBJECT
public:
    frmnotes();

    MouseLabel *imgopen1, *imgopen2, *imgopen3, *imgopen4;

    // Sends the hub to the tray without showing it first (start-up).
    void Pocni();
    // A press of any button on launcher n (1..4): shows its section, hides the hub.
    void imgopen_MouseDown(int n);
    Q_INVOKABLE void Form_Unload() {}
};
