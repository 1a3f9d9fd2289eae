#pragma once
#include "core/SectionWindow.h"

// The frame values of the hub and of the four section windows
// (1 Reminder, 2 Notes, 3 Address, 4 Password).
FrameSpec hubFrameSpec();
FrameSpec sectionFrameSpec(int section);

// The section-switch labels lblNot, lblAdd, lblPass and the own-section
// label lblRem of section window `section`, at their places. The Reminder
// window's labels react to a press of any button, the others' to a click.
void addSectionLabels(SectionWindow *window, int section);

// The window name of a section: "frmnotes1" ... "frmnotes4".
QString sectionWindowName(int section);
