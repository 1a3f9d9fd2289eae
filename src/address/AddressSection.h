#pragma once

// Makes the Address window known by its name, "frmnotes3".
void InstallAddressSection();
