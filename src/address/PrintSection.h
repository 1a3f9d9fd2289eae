#pragma once

// Makes the Address Print window and its Find dialog known by their names
// ("frmPrint", "frmFind") and gives the print menu's two items their work.
void InstallAddressPrint();
