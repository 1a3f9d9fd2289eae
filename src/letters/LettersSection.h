#pragma once

// Makes the Letters Templates window known by its name, "frmpisma".
void InstallLettersSection();
