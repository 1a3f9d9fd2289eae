#pragma once

// Makes the Notes window known by its name, "frmnotes2".
void InstallNotesSection();
