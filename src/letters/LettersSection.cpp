#include "letters/LettersSection.h"

void InstallLettersSection()
{
}
