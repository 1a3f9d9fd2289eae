#pragma once

// Makes the Password window known by its name, "frmnotes4".
void InstallPasswordSection();
