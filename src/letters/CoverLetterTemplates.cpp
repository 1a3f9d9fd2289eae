#include "letters/TemplateCatalogue.h"

QList<TemplateText> coverLetterTemplates()
{
    return {};
}
