#pragma once

// Makes the Address Print window and its Find dialog known by their names
// ("frmPrint", "frmFind").
void InstallAddressPrint();
