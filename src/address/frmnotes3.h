#pragma once
#include "address/AddressRecord.h"
#include "core/SectionWindow.h"

class QProgressBar;

// The Address window.
class frmnotes3 : public SectionWindow {
    Q_OBJECT
public:
    frmnotes3();

    // The entry as the window's controls show it, unsaved edits included
    // (what Print Current lays out).
    AddressRecord shownEntry() const;
    // Writes the list to "address1tmp.dat" in the data folder.
    void UpisiTmp();
    // Progress of Print All; hidden otherwise.
    QProgressBar *PB1 = nullptr;
};
